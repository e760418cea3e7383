#include "app/SkinSwitch.h"

#include "app/MainWindow.h"
#include "app/SettingsSaver.h"
#include "platform/Platform.h"
#include "skins/SkinApplier.h"
#include "skins/SkinChooser.h"
#include "skins/SkinTable.h"

#include <QAction>
#include <QPixmapCache>

namespace zac {

SkinSwitch::SkinSwitch(const Artwork &artwork, SkinApplier &skins, SettingsSaver &settings, QObject *parent)
    : QObject(parent), m_artwork(artwork), m_skins(skins), m_settings(settings)
{
}

void SkinSwitch::connectSkinsItem(QAction *item)
{
    item->setEnabled(true);
    connect(item, &QAction::triggered, this, &SkinSwitch::openSkinChooser);
}

SkinChooser *SkinSwitch::skinChooser()
{
    if (!m_skinChooser) {
        m_skinChooser = new SkinChooser(m_artwork, m_mainWindow);
        m_skins.registerWindow(m_skinChooser);
        connect(m_skinChooser, &SkinChooser::skinSelected, this, &SkinSwitch::selectSkin);
        connect(m_skinChooser, &SkinChooser::cancelled, this, [this] {
            m_skins.dropPrepared();
            dropSkinPictures();
        });
    }
    return m_skinChooser;
}

void SkinSwitch::openSkinChooser()
{
    if (!m_mainWindow) {
        return;
    }
    m_mainWindow->menuClose();
    prepareSkins();
    skinChooser()->open();
}

// While the user looks at the previews, the other skins' pictures are decoded, so that the choice
// dresses every window at once.
void SkinSwitch::prepareSkins()
{
    for (const Skin &skin : skins()) {
        if (skin.setting != m_settings.file().skinSetting()) {
            m_skins.prepare(skin);
        }
    }
}

void SkinSwitch::selectSkin(const QString &setting)
{
    m_settings.file().setSkinSetting(setting);
    applySkin(setting);
    m_settings.write();
    dropSkinPictures();
}

// Once the chooser has closed, the pictures decoded for skins that are not shown go: the windows
// keep those they show (a picture is shared, not copied), the cache lets go of the rest.
void SkinSwitch::dropSkinPictures()
{
    QPixmapCache::clear();
    Platform::releaseUnusedMemory();
}

void SkinSwitch::applySkin(const QString &setting)
{
    const auto skin = skinForSetting(setting);
    if (!skin) {
        return;
    }
    const QStringList unreadable = m_skins.apply(*skin);
    for (const QString &file : unreadable) {
        qWarning("Skin picture could not be read: %s", qPrintable(file));
    }
}

} // namespace zac
