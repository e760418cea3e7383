#pragma once

#include "info/AdvertisementWindow.h"

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace zac {

class AboutWindow;
class Artwork;
class HelpMenu;
class Launcher;

// The windows that inform rather than act: the Help drop-down, the About window and the
// advertisement window, with the manual and the links they open. The main window asks through
// the slots below; menuClose is the main window's "close every drop-down".
class InfoWindows final : public QObject
{
    Q_OBJECT
public:
    InfoWindows(QWidget *mainWindow, const Artwork &artwork, Launcher &launcher, QString appFolder,
                std::function<void()> menuClose);
    ~InfoWindows() override;

    HelpMenu *helpMenu() const { return m_helpMenu; }
    // The main window's "&Help" strip label, framed while the Help drop-down is open.
    void setHelpLabel(QLabel *label) { m_helpLabel = label; }
    // Made at its first use: most runs never show it.
    AboutWindow *aboutWindow();

    // Starts loading the advertisement page, unless the machine is offline; the window appears
    // beside the main window only when the page has loaded.
    void startAdvertisement(const QUrl &url, bool online);

signals:
    // A window made after start-up, to be dressed in the skin the others wear.
    void windowMade(QWidget *window);

public slots:
    // The "&Help" label: closes the other drop-downs, shows the Help drop-down below the label
    // and frames the label until the drop-downs are closed.
    void openHelpMenu();
    // Hides the Help drop-down (part of closing every drop-down).
    void closeHelpMenu();
    // The manual in the browser: Help Contents, the Help tool image and F1.
    void openHelp();
    // The About window, centred over the main window.
    void showAbout();
    // The maker's web site in the browser.
    void openWebPage();

private:
    QWidget *m_main;
    const Artwork &m_artwork;
    Launcher &m_launcher;
    QString m_appFolder;
    std::function<void()> m_menuClose;
    HelpMenu *m_helpMenu;
    AboutWindow *m_about = nullptr;
    QPointer<AdvertisementWindow> m_advertisement;
    QPointer<QLabel> m_helpLabel;
};

} // namespace zac
