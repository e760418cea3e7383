#include "common/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <utility>

namespace zac {

AppPaths::AppPaths(QString appFolder, QString configFolder, QString executableFolder)
    : m_appFolder(std::move(appFolder)), m_configFolder(std::move(configFolder)),
      m_executableFolder(executableFolder.isEmpty() ? m_appFolder : std::move(executableFolder))
{
}

AppPaths AppPaths::forRunningProgram()
{
    const QString executableFolder = QCoreApplication::applicationDirPath();
    return AppPaths(assetFolderFor(executableFolder),
                    QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation), executableFolder);
}

QString AppPaths::assetFolderFor(const QString &executableFolder)
{
    // In the build tree the assets lie beside the executable; an installed program keeps them in
    // <prefix>/share/zorvane-alarm-clock beside <prefix>/bin, wherever the prefix is.
    const QDir beside(executableFolder);
    if (beside.exists(QStringLiteral("images"))) {
        return executableFolder;
    }
    const QString installed = QDir::cleanPath(executableFolder + QStringLiteral("/../share/zorvane-alarm-clock"));
    return QDir(installed).exists(QStringLiteral("images")) ? installed : executableFolder;
}

QString AppPaths::partFileFor(const QString &executableFolder, const QString &name)
{
    const QString beside = executableFolder + QLatin1Char('/') + name;
    if (QFile::exists(beside)) {
        return beside;
    }
    return QDir::cleanPath(executableFolder + QStringLiteral("/../lib/zorvane-alarm-clock/") + name);
}

QString AppPaths::asset(const QString &name) const
{
    return m_appFolder + QLatin1Char('/') + name;
}

QString AppPaths::userFile(const QString &name) const
{
    QDir().mkpath(m_configFolder);
    removeStaleTemporaries(name);
    const QString path = m_configFolder + QLatin1Char('/') + name;
    if (!QFile::exists(path)) {
        const QString old = asset(name);
        if (QFile::exists(old)) {
            QFile::copy(old, path);
        }
    }
    return path;
}

// An atomic save writes "<name>.XXXXXX" beside the file and renames it over the file; a process
// killed in between leaves it behind. Only that exact form is removed (six letters or digits after
// the name and a dot), only in the config folder, so nothing else there is touched.
void AppPaths::removeStaleTemporaries(const QString &name) const
{
    static const QRegularExpression suffix(QRegularExpression::anchoredPattern(QStringLiteral("\\.[A-Za-z0-9]{6}")));
    const QDir folder(m_configFolder);
    const QStringList candidates = folder.entryList({name + QStringLiteral(".??????")},
                                                    QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive);
    for (const QString &candidate : candidates) {
        if (candidate.startsWith(name) && suffix.match(QStringView(candidate).mid(name.size())).hasMatch()) {
            QFile::remove(folder.filePath(candidate));
        }
    }
}

} // namespace zac
