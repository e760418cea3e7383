#pragma once

#include <QObject>
#include <QString>

class QAction;

namespace zac {

class Artwork;
class MainWindow;
class SettingsSaver;
class SkinApplier;
class SkinChooser;

// Switching skins: the skin chooser (made at its first use), the skin settings.ini names at
// start-up, and a choice that dresses every window at once and is kept in settings.ini.
class SkinSwitch final : public QObject
{
    Q_OBJECT
public:
    SkinSwitch(const Artwork &artwork, SkinApplier &skins, SettingsSaver &settings, QObject *parent = nullptr);

    // The main window owns the chooser and closes its drop-downs when the chooser opens.
    void setMainWindow(MainWindow *mainWindow) { m_mainWindow = mainWindow; }

    // The skin chooser; made at its first use.
    SkinChooser *skinChooser();
    // Takes over a menu's "Skins" item: enables it; it opens the skin chooser.
    void connectSkinsItem(QAction *item);
    // Dresses the windows in the skin of a setting ("0", "1", "2"); any other setting changes nothing.
    void applySkin(const QString &setting);

public slots:
    // Skins on the menu strip and in the tray menu: closes the drop-downs, shows the skin chooser.
    void openSkinChooser();
    // A skin the chooser selected: every window takes it and settings.ini keeps it.
    void selectSkin(const QString &setting);

private:
    void prepareSkins();
    void dropSkinPictures();

    const Artwork &m_artwork;
    SkinApplier &m_skins;
    SettingsSaver &m_settings;
    MainWindow *m_mainWindow = nullptr;
    SkinChooser *m_skinChooser = nullptr;
};

} // namespace zac
