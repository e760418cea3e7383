#include "support/FakePlatform.h"

namespace zac {

namespace {

// Hands the new fake to its owner and keeps a typed pointer to it.
template <typename Fake, typename Service> Fake *install(std::unique_ptr<Service> &slot)
{
    auto fake = std::make_unique<Fake>();
    Fake *raw = fake.get();
    slot = std::move(fake);
    return raw;
}

} // namespace

FakePlatform::FakePlatform()
    : launcher(install<FakeLauncher>(platform.launcher)), sounds(install<FakeSounds>(platform.sounds)),
      mediaPlayer(install<FakeMediaPlayer>(platform.mediaPlayer)), power(install<FakePower>(platform.power)),
      trayIcon(install<FakeTrayIcon>(platform.trayIcon)), windowDrag(install<FakeWindowDrag>(platform.windowDrag)),
      fileChooser(install<FakeFileChooser>(platform.fileChooser))
{
}

} // namespace zac
