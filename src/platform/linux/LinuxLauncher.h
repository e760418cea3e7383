#pragma once

#include "platform/Launcher.h"

namespace zac {

// Hands documents and web addresses to the desktop's opener (xdg-open, reached through Qt) and
// starts programs directly with their arguments as a list, so that no shell ever reads them.
class LinuxLauncher final : public Launcher
{
public:
    bool openUrl(const QUrl &url) override;

    // The show mode is not passed on: X11 and Wayland give the starting program, not the
    // starter, the say over its first window, and most programs ignore hints anyway.
    bool startProgram(const QString &program, const QStringList &arguments, const QString &workingDir,
                      ShowMode show) override;
};

} // namespace zac
