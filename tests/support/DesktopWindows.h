#pragma once

#include <QList>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace zac::test {

// What the X server shows of a program started as its own process, asked through the desktop
// session's tools (xdotool, xwininfo), the way a user's desktop sees it. display empty means the
// test's own $DISPLAY.

// Runs a tool of the desktop session and gives its standard output (empty when it did not end
// within 10 s).
inline QString run(const QString &program, const QStringList &arguments, const QString &display = {})
{
    QProcess process;
    if (!display.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        process.setProcessEnvironment(env);
    }
    process.start(program, arguments);
    if (!process.waitForFinished(10000)) {
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// An X window as xwininfo describes it.
struct WindowInfo
{
    QRect geometry;
    bool viewable = false;
};

inline WindowInfo windowInfo(quint32 id, const QString &display = {})
{
    const QString text = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(id)}, display);
    const auto field = [&](const char *name) {
        const auto match = QRegularExpression(QLatin1String(name) + QStringLiteral(":\\s*(-?\\d+)")).match(text);
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    };
    WindowInfo info;
    info.geometry =
        QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
    info.viewable = text.contains(QStringLiteral("IsViewable"));
    return info;
}

// The windows of the process, all or only the visible ones.
inline QList<quint32> windowsOf(qint64 pid, const QString &display = {}, bool onlyVisible = false)
{
    QStringList arguments{QStringLiteral("search")};
    if (onlyVisible) {
        arguments << QStringLiteral("--onlyvisible");
    }
    arguments << QStringLiteral("--pid") << QString::number(pid);
    QList<quint32> ids;
    for (const QString &line : run(QStringLiteral("xdotool"), arguments, display).split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty()) {
            ids << line.trimmed().toUInt();
        }
    }
    return ids;
}

// The sizes of the process's visible windows (its tray icon is a small window of its own).
inline QList<QSize> visibleWindowSizes(qint64 pid, const QString &display = {})
{
    QList<QSize> sizes;
    for (quint32 id : windowsOf(pid, display, true)) {
        sizes << windowInfo(id, display).geometry.size();
    }
    return sizes;
}

// The process's visible windows of this size.
inline QList<quint32> visibleWindowsOfSize(qint64 pid, QSize size, const QString &display = {})
{
    QList<quint32> found;
    for (quint32 id : windowsOf(pid, display, true)) {
        if (windowInfo(id, display).geometry.size() == size) {
            found << id;
        }
    }
    return found;
}

} // namespace zac::test
