#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

// What the fuzz targets share: a property check that stops the run with both sides printed, and
// a scratch file of this process in memory-backed storage, for the readers that take a path.
namespace zac::fuzz {

[[noreturn]] inline void fail(const char *what, const QString &got, const QString &expected)
{
    std::fprintf(stderr, "property failed: %s\n  got:      \"%s\"\n  expected: \"%s\"\n", what,
                 got.toUtf8().toPercentEncoding(" ").constData(), expected.toUtf8().toPercentEncoding(" ").constData());
    std::abort();
}

inline void expectEqual(const char *what, const QString &got, const QString &expected)
{
    if (got != expected) {
        fail(what, got, expected);
    }
}

inline void expect(const char *what, bool holds)
{
    if (!holds) {
        fail(what, QString(), QString());
    }
}

// A file name of this process in /dev/shm (or the temp folder where there is none), so the
// readers that take a path read real files without wearing out a disk.
inline QString scratchPath(const char *name)
{
    const QString folder = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    return QStringLiteral("%1/zac-fuzz-%2-%3").arg(folder).arg(::getpid()).arg(QLatin1String(name));
}

// The bytes split at the first zero byte: the first part and the rest (empty when there is no
// zero). Lets one input carry two texts.
inline std::pair<QByteArray, QByteArray> splitAtZero(const QByteArray &bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    if (zero < 0) {
        return {bytes, QByteArray()};
    }
    return {bytes.left(zero), bytes.mid(zero + 1)};
}

} // namespace zac::fuzz
