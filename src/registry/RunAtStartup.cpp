/*
 * Registers the program for log-in as a Run value in the registry store and as an autostart
 * desktop entry. enable and disable first make sure the Run key exists, then change the value,
 * then write or remove the entry. The value is written under one letter case and read or deleted
 * under the other, which the case-blind store matches. Registry failures arrive as RegistryError
 * and become one translated text.
 */
#include "registry/RunAtStartup.h"

#include "registry/EasyRegistry.h"
#include "registry/RegistryError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <utility>

namespace zac {

const QString RunAtStartup::runKey =
    QStringLiteral("\\HKEY_LOCAL_MACHINE\\SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\RUN");
const QString RunAtStartup::valueName = QStringLiteral("ZorvaneAlarmClock");
const QString RunAtStartup::otherCaseName = QStringLiteral("ZorvaneAlarmCLock");
const QString RunAtStartup::entryFileName = QStringLiteral("ZorvaneAlarmClock.desktop");

RunAtStartup::RunAtStartup(std::shared_ptr<RegistryBackend> registry, Program program, QString autostartFolder)
    : m_registry(std::move(registry)), m_program(std::move(program)), m_entry(std::move(autostartFolder), entryFileName)
{
}

QString RunAtStartup::runValueData() const
{
    const QFileInfo executable(m_program.executablePath);
    // A relative path is first made absolute against the current folder: "bin/alarm" started from
    // "/opt/clock" gives "/opt/clock/bin/alarm".
    return QDir::toNativeSeparators(executable.absolutePath()) + QDir::separator() + executable.fileName();
}

bool RunAtStartup::hasRunValue(EasyRegistry &registry)
{
    try {
        qint32 type = 0;
        // The data is not used; only whether the lookup throws matters.
        registry.valueOf(otherCaseName, type);
        return true;
    } catch (const RegistryError &e) {
        // Only not-found means the value is absent; every other store failure is passed on to the
        // caller.
        if (e.description() == RegistryError::apiError(RegistryResult::notFound).description()) {
            return false;
        }
        throw;
    }
}

// A store starts out empty, so the Run key is made before it is used.
void RunAtStartup::prepareRunKey()
{
    EasyRegistry registry(m_registry);
    // rootEnd is the backslash after the root name, searched from index 1 to skip the leading one,
    // so cd goes to "\HKEY_LOCAL_MACHINE" and makeKey creates the rest below it.
    const qsizetype rootEnd = runKey.indexOf(QLatin1Char('\\'), 1);
    registry.cd(runKey.left(rootEnd));
    registry.makeKey(runKey.mid(rootEnd + 1));
}

bool RunAtStartup::enable(QString *error)
{
    try {
        prepareRunKey();
        EasyRegistry registry(m_registry);
        registry.cd(runKey);
        registry.setValueOf(valueName, EasyRegistry::typeString, runValueData());
        qint32 type = 0;
        // Reading the value back under the other-case name throws when the store did not keep the
        // write, so that case counts as a failure too.
        registry.valueOf(otherCaseName, type);
    } catch (const RegistryError &e) {
        if (error) {
            *error = QCoreApplication::translate("zac::RunAtStartup", "The registry store could not be changed: %1")
                         .arg(e.message());
        }
        return false;
    }

    QString why;
    if (!m_entry.write(m_program.executablePath, m_program.name, m_program.iconPath, &why)) {
        try {
            EasyRegistry registry(m_registry);
            registry.cd(runKey);
            // Only the Run value is taken back; the Run key made by prepareRunKey stays.
            registry.deleteValue(otherCaseName);
        } catch (const RegistryError &) {
            // The entry decides what happens at log-in; a Run value left behind starts nothing.
        }
        if (error) {
            *error = QCoreApplication::translate("zac::RunAtStartup", "The autostart entry %1 could not be written: %2")
                         .arg(m_entry.path(), why);
        }
        return false;
    }
    return true;
}

bool RunAtStartup::disable(QString *error)
{
    try {
        prepareRunKey();
        EasyRegistry registry(m_registry);
        registry.cd(runKey);
        // The value is written before it is removed, so that the removal never fails for want of
        // it. Where there is none, nothing needs removing, and every start that finds the setting
        // off is spared two synced writes.
        if (hasRunValue(registry)) {
            registry.setValueOf(valueName, EasyRegistry::typeString, runValueData());
            registry.deleteValue(otherCaseName);
        }
    } catch (const RegistryError &e) {
        if (error) {
            *error = QCoreApplication::translate("zac::RunAtStartup", "The registry store could not be changed: %1")
                         .arg(e.message());
        }
        return false;
    }

    QString why;
    // The entry is removed even when no Run value was found; a failure here leaves the Run value
    // already deleted.
    if (!m_entry.remove(&why)) {
        if (error) {
            *error = QCoreApplication::translate("zac::RunAtStartup", "The autostart entry %1 could not be removed: %2")
                         .arg(m_entry.path(), why);
        }
        return false;
    }
    return true;
}

} // namespace zac
