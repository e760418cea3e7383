#pragma once

#include "registry/RegistryBackend.h"

#include <QHash>
#include <map>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace zac {

// The registry kept in one SQLite file. Several processes may use the same file at once: each
// change is one immediate transaction, and a process that finds the file locked waits up to
// the busy timeout before the call fails with "Cannot Read Key." or "Cannot Write Key.".
// A file that is not a database makes every call fail with "Corrupt Registry Database!".
// A file that can only be read serves reads; each write tries to open it for writing again.
// Key handles belong to this object; all SQL uses bound parameters.
class SqliteRegistryStore final : public RegistryBackend
{
public:
    static constexpr int defaultBusyTimeoutMs = 3000;

    explicit SqliteRegistryStore(QString path, int busyTimeoutMs = defaultBusyTimeoutMs);
    ~SqliteRegistryStore() override;
    SqliteRegistryStore(const SqliteRegistryStore &) = delete;
    SqliteRegistryStore &operator=(const SqliteRegistryStore &) = delete;

    // registry.sqlite in the given config folder.
    static QString defaultPath(const QString &configFolder);

    const QString &path() const { return m_path; }

    // Gives back the memory of the database's page cache; it fills again as calls need it.
    void releaseMemory() override;

    long openKey(RegistryKey parent, const QString &subPath, quint32 access, RegistryKey *key) override;
    long closeKey(RegistryKey key) override;
    long subKeys(RegistryKey key, QStringList *names) override;
    long values(RegistryKey key, QList<RegistryValueEntry> *entries) override;
    long queryValue(RegistryKey key, const QString &name, quint32 *type, QByteArray *data) override;
    long setValue(RegistryKey key, const QString &name, quint32 type, const QByteArray &data) override;
    long createKey(RegistryKey parent, const QString &subPath, RegistryKey *key) override;
    long deleteKey(RegistryKey parent, const QString &name) override;
    long deleteValue(RegistryKey key, const QString &name) override;
    long beginChanges() override;
    long endChanges(bool commit) override;

private:
    struct Handle
    {
        qint64 keyId = 0;
        quint32 access = 0;
    };
    class Transaction;

    long ensureOpen();
    long ensureWritable();
    long createSchema();
    void closeDatabase();
    // The key a handle stands for; fails for unknown handles and for write access on a
    // read-only handle or file.
    long resolve(RegistryKey key, bool forWriting, qint64 *keyId);
    long keyExists(qint64 keyId, long failure);
    long findChild(qint64 parent, const QString &name, qint64 *child, long failure);
    RegistryKey newHandle(qint64 keyId, quint32 access);
    sqlite3_stmt *statement(const char *sql);
    long failure(int sqliteResult, long fallback) const;

    QString m_path;
    int m_busyTimeoutMs;
    sqlite3 *m_db = nullptr;
    bool m_ready = false;
    bool m_readOnly = false;
    bool m_grouped = false; // between beginChanges() and endChanges(): the calls share one transaction
    std::map<std::string, sqlite3_stmt *> m_statements;
    QHash<RegistryKey, Handle> m_handles;
    RegistryKey m_nextHandle = 0x100;
};

} // namespace zac
