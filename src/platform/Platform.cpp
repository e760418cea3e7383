#include "platform/Platform.h"

#include "common/AppPaths.h"
#include "common/QtWakeTimer.h"
#include "platform/DisplayChoice.h"

#include "platform/AutostartEntry.h"
#include "platform/linux/DBusNotifications.h"
#include "platform/linux/HelperWakeAlarm.h"
#include "platform/linux/LinuxLauncher.h"
#include "platform/linux/LinuxPower.h"
#include "platform/linux/LoadedSound.h"
#include "platform/linux/LogindSleepWatcher.h"
#include "platform/linux/QtFileChooser.h"
#include "platform/linux/QtTrayIcon.h"
#include "platform/linux/QtWindowDrag.h"
#include "platform/linux/SoundModule.h"
#include "platform/linux/TimerFdWakeTimer.h"

#include <malloc.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zac {

// CMake builds this file with the linux/ implementations; another port brings its own.
void Platform::prepareProcess()
{
    if (const auto platform = DisplayChoice::platformFor(DisplayChoice::currentSession())) {
        qputenv("QT_QPA_PLATFORM", *platform);
    }
    // The clock repaints a small window once a second. Through X shared memory every repaint
    // is answered by a completion event, which wakes the program twice more each second; plain
    // image transfer costs nothing noticeable at this size and lets an idle clock sleep.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
}

std::unique_ptr<WakeTimer> Platform::createWakeTimer()
{
    auto timer = std::make_unique<TimerFdWakeTimer>();
    if (timer->isValid()) {
        return timer;
    }
    return std::make_unique<QtWakeTimer>();
}

void Platform::releaseUnusedMemory()
{
    malloc_trim(0);
}

Platform Platform::createNative(const QString &beepPath, const QString &executableFolder)
{
    Platform platform;
    platform.launcher = std::make_unique<LinuxLauncher>();
    // The sound stack comes with the first sound, or when one is readied ahead of an alarm.
    const auto soundModule = std::make_shared<SoundModuleLoader>(
        AppPaths::partFileFor(executableFolder.isEmpty() ? QCoreApplication::applicationDirPath() : executableFolder,
                              QLatin1String(soundModuleName)));
    platform.sounds = std::make_unique<LoadedSounds>(soundModule, beepPath);
    platform.mediaPlayer = std::make_unique<LoadedMediaPlayer>(soundModule);
    platform.power = std::make_unique<LinuxPower>();
    platform.trayIcon = std::make_unique<QtTrayIcon>();
    platform.windowDrag = std::make_unique<QtWindowDrag>();
    platform.fileChooser = std::make_unique<QtFileChooser>();
    // The icon lies among the other bundled files, beside the beep.
    const QString icon = QFileInfo(beepPath).dir().filePath(QStringLiteral("images/icon.png"));
    platform.notifications = std::make_unique<DBusNotifications>(QDBusConnection::sessionBus(), icon);
    platform.sleepWatcher = std::make_unique<LogindSleepWatcher>(QDBusConnection::systemBus());
    platform.wakeAlarm = std::make_unique<HelperWakeAlarm>(QDBusConnection::systemBus());
    platform.autostartFolder = AutostartEntry::defaultFolder();
    return platform;
}

} // namespace zac
