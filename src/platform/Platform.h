#pragma once

#include <memory>

#include "common/WakeTimer.h"

#include "platform/FileChooser.h"
#include "platform/Launcher.h"
#include "platform/MediaPlayer.h"
#include "platform/Notifications.h"
#include "platform/Power.h"
#include "platform/SleepWatcher.h"
#include "platform/Sounds.h"
#include "platform/TrayIcon.h"
#include "platform/WakeAlarm.h"
#include "platform/WindowDrag.h"

namespace zac {

// The operating-system services the windows use. The program builds the real ones for this
// platform; tests put fakes in their place.
struct Platform
{
    std::unique_ptr<Launcher> launcher;
    std::unique_ptr<Sounds> sounds;
    std::unique_ptr<MediaPlayer> mediaPlayer;
    std::unique_ptr<Power> power;
    std::unique_ptr<TrayIcon> trayIcon;
    std::unique_ptr<WindowDrag> windowDrag;
    std::unique_ptr<FileChooser> fileChooser;
    // The desktop's notifications and the machine's sleep; either may be missing.
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<SleepWatcher> sleepWatcher;
    // The real-time clock's wake alarm, through the privileged helper; may be missing.
    std::unique_ptr<WakeAlarm> wakeAlarm;
    // The folder where the desktop looks for programs to start at log-in.
    QString autostartFolder;

    // The real services of the platform this program was built for. beepPath is the bundled
    // beep sound; the parts loaded when needed lie by the executable in executableFolder (by
    // default the running program's).
    static Platform createNative(const QString &beepPath, const QString &executableFolder = {});

    // The timer the second ticker sleeps on: one that follows the wall clock where the platform
    // has one.
    static std::unique_ptr<WakeTimer> createWakeTimer();

    // Gives the memory the allocator keeps free back to the system (start-up leaves much of it).
    static void releaseUnusedMemory();

    // Settings the windowing system must see before the application object exists.
    static void prepareProcess();
};

} // namespace zac
