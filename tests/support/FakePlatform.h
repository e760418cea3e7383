#pragma once

#include "platform/Platform.h"
#include "support/FakeFileChooser.h"
#include "support/FakeLauncher.h"
#include "support/FakeMediaPlayer.h"
#include "support/FakeNotifications.h"
#include "support/FakePower.h"
#include "support/FakeSleepWatcher.h"
#include "support/FakeSounds.h"
#include "support/FakeTrayIcon.h"
#include "support/FakeWakeAlarm.h"
#include "support/FakeWindowDrag.h"

#include <QTemporaryDir>

namespace zac {

// A Platform made of fakes, with typed pointers to them for the assertions. The pointers stay
// valid while the services live, also after `platform` has been moved into the code under test.
// The launcher, the sounds, the media player and the power service write into one log.
struct FakePlatform
{
    FakePlatform();
    FakePlatform(const FakePlatform &) = delete;
    FakePlatform &operator=(const FakePlatform &) = delete;

    QStringList log;
    Platform platform;
    FakeLauncher *launcher;
    FakeSounds *sounds;
    FakeMediaPlayer *mediaPlayer;
    FakePower *power;
    FakeTrayIcon *trayIcon;
    FakeWindowDrag *windowDrag;
    FakeFileChooser *fileChooser;
    FakeNotifications *notifications;
    FakeSleepWatcher *sleepWatcher;
    FakeWakeAlarm *wakeAlarm;
    // platform.autostartFolder lies in here, so tests never touch the user's own.
    QTemporaryDir autostart;
};

} // namespace zac
