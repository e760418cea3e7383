/*
 * Judges a folder left behind by an interrupted save. Each saved file, the registry value and the
 * alarm list read back from the SQLite store must equal one of two reference states whole, and the
 * store must pass SQLite's integrity check. check() records which state each part matches and
 * keeps the first problem it finds as the message. Finally it counts and deletes every file that
 * the saves do not produce themselves.
 */
#include "SaveCheck.h"

#include "SaveCycle.h"
#include "alarm/AlarmList.h"
#include "alarm/AlarmStore.h"
#include "registry/EasyRegistry.h"
#include "registry/RegistryError.h"
#include "registry/SqliteRegistryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <memory>
#include <sqlite3.h>

namespace zac {

namespace {
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as this marker, so a file missing both here and in a
    // reference counts as matching it.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool integrityOk(const QString &path, QString *said)
{
    sqlite3 *db = nullptr;
    bool ok = false;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            *said = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
            ok = *said == QLatin1String("ok");
        } else {
            *said = QString::fromUtf8(sqlite3_errmsg(db));
        }
        sqlite3_finalize(statement);
    }
    // Called even when opening failed, since sqlite3_open_v2 can hand back a handle then too;
    // closing a null handle does nothing.
    sqlite3_close(db);
    return ok;
}
} // namespace

SaveCheck::SaveCheck(QString reference0, QString reference1) : m_reference{std::move(reference0), std::move(reference1)}
{
}

SaveCheck::Result SaveCheck::check(const QString &folder) const
{
    Result result;
    const QDir dir(folder);
    for (int i = 0; i < SaveCycle::fileCount; ++i) {
        const QString name = QLatin1String(SaveCycle::fileNames[i]);
        const QByteArray bytes = bytesOf(dir.filePath(name));
        for (int state = 0; state < 2; ++state) {
            // Both references are compared, so a file equal to both ends with state 1, the later
            // match.
            if (bytes == bytesOf(QDir(m_reference[state]).filePath(name))) {
                result.fileState[i] = state;
            }
        }
        // Only the first problem is kept: each later check writes its own only while the message
        // is still empty.
        if (result.fileState[i] < 0 && result.problem.isEmpty()) {
            result.problem = QStringLiteral("%1 is neither state whole (%2 bytes)").arg(name).arg(bytes.size());
        }
    }

    const QString storePath = SqliteRegistryStore::defaultPath(folder);
    QString said;
    result.storeSound = integrityOk(storePath, &said);
    if (!result.storeSound && result.problem.isEmpty()) {
        result.problem = QStringLiteral("registry store: %1").arg(said);
    }
    try {
        EasyRegistry registry(std::make_shared<SqliteRegistryStore>(storePath));
        registry.cd(QStringLiteral("\\HKEY_CURRENT_USER\\") + QLatin1String(SaveCycle::registryKey));
        qint32 type = -1;
        const QString text = registry.valueOf(QLatin1String(SaveCycle::registryValue), type).text;
        for (int state = 0; state < 2; ++state) {
            if (text == SaveCycle::registryText(state)) {
                result.registryState = state;
            }
        }
        if (result.registryState < 0 && result.problem.isEmpty()) {
            result.problem = QStringLiteral("registry value is neither state (%1 characters)").arg(text.size());
        }
    } catch (const RegistryError &e) {
        // A RegistryError from reading the value becomes the problem instead of ending the check,
        // so the alarm list and the stray files are still examined.
        if (result.problem.isEmpty()) {
            result.problem = QStringLiteral("registry value unreadable: %1").arg(e.description());
        }
    }

    {
        AlarmList alarms;
        AlarmStore store(std::make_shared<SqliteRegistryStore>(storePath), alarms);
        QString problem;
        // The store's own complaint while loading is kept, to explain a list that matches neither
        // state.
        QObject::connect(&store, &AlarmStore::problem, [&problem](const QString &text) { problem = text; });
        store.load();
        const QStringList lines = SaveCycle::alarmLines(alarms);
        for (int state = 0; state < 2; ++state) {
            if (lines == SaveCycle::alarmLines(state)) {
                result.alarmState = state;
            }
        }
        if (result.alarmState < 0 && result.problem.isEmpty()) {
            result.problem =
                QStringLiteral("alarm list is neither state (%1 alarms) %2").arg(lines.size()).arg(problem);
        }
    }

    // What the saves themselves keep: the three files, the store and its journal files.
    QSet<QString> expected;
    for (const char *name : SaveCycle::fileNames) {
        expected << QLatin1String(name);
    }
    const QString store = QFileInfo(storePath).fileName();
    expected << store << store + QLatin1String("-wal") << store + QLatin1String("-shm")
             << store + QLatin1String("-journal");
    // Hidden files are listed too, so a leftover dot file is also counted as stray.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (!expected.contains(name)) {
            ++result.strayFiles;
            // Removed as well as counted, so a later check of the same folder does not count it
            // again.
            QFile::remove(dir.filePath(name));
        }
    }
    return result;
}

} // namespace zac
