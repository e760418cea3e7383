#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace zac {

// How a started program's window should appear.
enum class ShowMode {
    Hidden,           // start without showing a window
    NormalNoActivate, // normal size and place, without taking the keyboard focus
};

// Starts programs and hands documents and web addresses to the desktop's opener.
class Launcher
{
public:
    virtual ~Launcher() = default;

    // Opens a document or web address with the user's preferred application.
    virtual bool openUrl(const QUrl &url) = 0;

    // Starts a program detached, with an argument list (never through a shell).
    // An empty workingDir keeps the current folder. Returns false when it could not start.
    virtual bool startProgram(const QString &program, const QStringList &arguments, const QString &workingDir,
                              ShowMode show) = 0;
};

} // namespace zac
