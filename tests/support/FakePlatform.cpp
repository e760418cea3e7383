/*
 * Builds a Platform made entirely of fakes through install, keeping a typed pointer to each; four
 * of them write into the one log.
 */
#include "support/FakePlatform.h"

namespace zac {

namespace {

// Hands the new fake to its owner and keeps a typed pointer to it.
template <typename Fake, typename Service, typename... Args>
Fake *install(std::unique_ptr<Service> &slot, Args &...args)
{
    // args are passed on as lvalues, so a fake that takes a QStringList reference binds to the log
    // itself.
    auto fake = std::make_unique<Fake>(args...);
    // Taken before the move: the object stays where it is when the slot takes ownership, so the
    // pointer stays valid while the slot holds it.
    Fake *raw = fake.get();
    slot = std::move(fake);
    return raw;
}

} // namespace

// Members start in declaration order, and log and platform come before the pointers, so both exist
// when each install runs.
FakePlatform::FakePlatform()
    : launcher(install<FakeLauncher>(platform.launcher, log)), sounds(install<FakeSounds>(platform.sounds, log)),
      mediaPlayer(install<FakeMediaPlayer>(platform.mediaPlayer, log)), power(install<FakePower>(platform.power, log)),
      trayIcon(install<FakeTrayIcon>(platform.trayIcon)), windowDrag(install<FakeWindowDrag>(platform.windowDrag)),
      fileChooser(install<FakeFileChooser>(platform.fileChooser)),
      notifications(install<FakeNotifications>(platform.notifications)),
      sleepWatcher(install<FakeSleepWatcher>(platform.sleepWatcher)),
      wakeAlarm(install<FakeWakeAlarm>(platform.wakeAlarm))
{
    platform.autostartFolder = autostart.filePath(QStringLiteral("autostart"));
}

} // namespace zac
