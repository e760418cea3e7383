#include "common/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <utility>

namespace zac {

AppPaths::AppPaths(QString appFolder, QString configFolder)
    : m_appFolder(std::move(appFolder)), m_configFolder(std::move(configFolder))
{
}

AppPaths AppPaths::forRunningProgram()
{
    return AppPaths(assetFolderFor(QCoreApplication::applicationDirPath()),
                    QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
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

QString AppPaths::asset(const QString &name) const
{
    return m_appFolder + QLatin1Char('/') + name;
}

QString AppPaths::userFile(const QString &name) const
{
    QDir().mkpath(m_configFolder);
    const QString path = m_configFolder + QLatin1Char('/') + name;
    if (!QFile::exists(path)) {
        const QString old = asset(name);
        if (QFile::exists(old)) {
            QFile::copy(old, path);
        }
    }
    return path;
}

} // namespace zac
