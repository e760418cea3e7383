#include "platform/linux/LinuxLauncher.h"

#include <QDesktopServices>
#include <QProcess>

namespace zac {

bool LinuxLauncher::openUrl(const QUrl &url)
{
    // An address without a scheme would leave the opener guessing whether it is a file or a
    // site; the caller decides that, not the desktop.
    if (!url.isValid() || url.isRelative())
        return false;
    return QDesktopServices::openUrl(url);
}

bool LinuxLauncher::startProgram(const QString &program, const QStringList &arguments, const QString &workingDir,
                                 ShowMode show)
{
    Q_UNUSED(show);
    if (program.isEmpty())
        return false;
    // startDetached reports a program that cannot be run and a working folder that cannot be
    // entered, because the child tells the parent before it execs.
    return QProcess::startDetached(program, arguments, workingDir);
}

} // namespace zac
