/*
 * Keeps a registry of keys and typed values in one SQLite file. Keys are rows of reg_keys linked
 * by parent id, and values are rows of reg_values tied to a key id; both are matched by their
 * case-folded name. Each public call first opens the file lazily through ensureOpen or
 * ensureWritable, then turns its handle into a key row id through resolve, then works through
 * cached prepared statements that a Reset object rewinds on return. Each change runs inside a
 * Transaction, which begins its own immediate transaction unless beginChanges has set m_grouped;
 * in that case endChanges commits or rolls back the whole group. failure turns SQLite result codes
 * into registry results, with a fallback chosen by each call.
 */
#include "registry/SqliteRegistryStore.h"

#include "registry/RegistryName.h"

#include <QDir>
#include <QFileInfo>
#include <array>
#include <sqlite3.h>
#include <utility>

namespace zac {

namespace {

// A predefined key: the handle value callers pass for it, the fixed key-table row it stands for,
// and the name stored in that row.
struct Root
{
    RegistryKey handle;
    qint64 id;
    const char *name;
};

// The roots are rows 1 to 6 of the key table, created with the file.
constexpr std::array<Root, 6> roots{{
    {RegistryRoot::classesRoot, 1, "HKEY_CLASSES_ROOT"},
    {RegistryRoot::currentUser, 2, "HKEY_CURRENT_USER"},
    {RegistryRoot::localMachine, 3, "HKEY_LOCAL_MACHINE"},
    {RegistryRoot::users, 4, "HKEY_USERS"},
    {RegistryRoot::dynData, 5, "HKEY_DYN_DATA"},
    {RegistryRoot::currentConfig, 6, "HKEY_CURRENT_CONFIG"},
}};

constexpr int schemaVersion = 1;

// Names are compared in their case-folded form; the name itself keeps the case it was given.
QByteArray folded(const QString &name)
{
    return RegistryName::folded(name).toUtf8();
}

void bindText(sqlite3_stmt *stmt, int index, const QByteArray &utf8)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so a temporary such as the result of
    // folded(name) may be destroyed right after the bind.
    sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

QString columnText(sqlite3_stmt *stmt, int column)
{
    // The text is fetched before its byte count, so the count is that of the UTF-8 form. A NULL
    // column gives a null pointer and 0 bytes, which is an empty string.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(stmt, column));
}

QByteArray columnBlob(sqlite3_stmt *stmt, int column)
{
    // An empty blob comes back as a null pointer with 0 bytes, which makes an empty QByteArray.
    const auto *data = static_cast<const char *>(sqlite3_column_blob(stmt, column));
    return QByteArray(data, sqlite3_column_bytes(stmt, column));
}

// Resets a cached statement when the call that used it returns.
class Reset
{
public:
    explicit Reset(sqlite3_stmt *stmt) : m_stmt(stmt) {}
    ~Reset()
    {
        if (m_stmt) {
            // Rewinding ends a query left unfinished, such as a SELECT that stopped at its first
            // row. Clearing the bindings keeps one call's parameters from reaching the next call
            // that uses the same cached statement.
            sqlite3_reset(m_stmt);
            sqlite3_clear_bindings(m_stmt);
        }
    }
    Reset(const Reset &) = delete;
    Reset &operator=(const Reset &) = delete;

private:
    sqlite3_stmt *m_stmt;
};

// The components of a path below a key. One trailing "\" is tolerated; an empty component
// anywhere else makes the path bad.
bool splitPath(const QString &subPath, QStringList *parts)
{
    // An empty path means the key itself. Examples: "Software\Zac\" gives Software and Zac;
    // "Software\\Zac" has an empty middle component and fails; "\" splits into two empties, loses
    // the last one and still fails on the first.
    if (subPath.isEmpty()) {
        parts->clear();
        return true;
    }
    *parts = subPath.split(QLatin1Char('\\'));
    if (parts->size() > 1 && parts->last().isEmpty()) {
        parts->removeLast();
    }
    for (const QString &part : std::as_const(*parts)) {
        if (part.isEmpty()) {
            return false;
        }
    }
    return true;
}

} // namespace

// Rolls back in its destructor unless commit succeeded, so each early return in a write call
// undoes that call's partial changes. When nested inside a group it neither begins, commits nor
// rolls back, and leaves all three to endChanges.
class SqliteRegistryStore::Transaction
{
public:
    explicit Transaction(SqliteRegistryStore &store) : m_store(store)
    {
        // Within a group of changes the group's transaction holds this call too.
        m_nested = m_store.m_grouped;
        if (!m_nested) {
            // IMMEDIATE takes the write lock at the start, so a second writer waits here, up to
            // the busy timeout, rather than failing partway through its changes.
            m_result = sqlite3_exec(m_store.m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            m_open = m_result == SQLITE_OK;
        }
    }
    ~Transaction()
    {
        if (m_open) {
            sqlite3_exec(m_store.m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // Also SQLITE_OK when nested, because nothing was begun.
    int beginResult() const { return m_result; }
    int commit()
    {
        if (m_nested) {
            return SQLITE_OK;
        }
        const int rc = sqlite3_exec(m_store.m_db, "COMMIT", nullptr, nullptr, nullptr);
        // After a failed COMMIT m_open stays true, so the destructor still issues the ROLLBACK.
        if (rc == SQLITE_OK) {
            m_open = false;
        }
        return rc;
    }

private:
    SqliteRegistryStore &m_store;
    int m_result = SQLITE_OK;
    bool m_open = false;
    bool m_nested = false;
};

// Nothing touches the file here; ensureOpen does that at the first call.
SqliteRegistryStore::SqliteRegistryStore(QString path, int busyTimeoutMs)
    : m_path(std::move(path)), m_busyTimeoutMs(busyTimeoutMs)
{
}

SqliteRegistryStore::~SqliteRegistryStore()
{
    closeDatabase();
}

QString SqliteRegistryStore::defaultPath(const QString &configFolder)
{
    return configFolder + QStringLiteral("/registry.sqlite");
}

void SqliteRegistryStore::closeDatabase()
{
    // Statements are finalized before the close, since sqlite3_close refuses a connection that
    // still has unfinalized statements.
    for (auto &entry : m_statements) {
        sqlite3_finalize(entry.second);
    }
    m_statements.clear();
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
    // Clearing m_ready makes the next call reopen the file and check the schema again.
    m_ready = false;
    m_grouped = false; // a group's transaction ends with its connection, unkept
}

long SqliteRegistryStore::failure(int sqliteResult, long fallback) const
{
    // Extended result codes are on, so only the low byte is compared. SQLITE_READONLY_DBMOVED
    // becomes SQLITE_READONLY and so accessDenied. SQLITE_BUSY or SQLITE_IOERR_WRITE match no
    // case, and the caller's fallback, such as cannotWrite, comes back.
    switch (sqliteResult & 0xff) {
    case SQLITE_NOMEM:
        return RegistryResult::outOfMemory;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return RegistryResult::corruptDatabase;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return RegistryResult::accessDenied;
    case SQLITE_CANTOPEN:
        return RegistryResult::cannotOpen;
    default:
        return fallback;
    }
}

// The file is opened at the first call, not at construction, so a store that cannot be used
// right now (locked while being created, a folder not yet there) is tried again by later calls.
void SqliteRegistryStore::releaseMemory()
{
    if (m_db) {
        // Without an open connection nothing is cached, so there is nothing to free.
        sqlite3_db_release_memory(m_db);
    }
}

long SqliteRegistryStore::ensureOpen()
{
    // m_ready is set only once the schema check has passed. An open connection whose schema step
    // failed skips the reopen below and retries only createSchema.
    if (m_ready) {
        return RegistryResult::success;
    }
    if (!m_db) {
        // If the folder cannot be made, this is not checked here; the open below then fails and
        // reports it.
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        const QByteArray file = QFile::encodeName(m_path);
        int rc = sqlite3_open_v2(file.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // A write-protected file opens for reading only, with success all the same.
        m_readOnly = rc == SQLITE_OK && sqlite3_db_readonly(m_db, "main") == 1;
        // Opening for writing can fail where reading would succeed, for instance when the file can
        // only be read; a read-only connection is tried before giving up.
        if (rc != SQLITE_OK) {
            sqlite3_close(m_db);
            m_db = nullptr;
            rc = sqlite3_open_v2(file.constData(), &m_db, SQLITE_OPEN_READONLY, nullptr);
            m_readOnly = true;
        }
        if (rc != SQLITE_OK) {
            const long result = failure(rc, RegistryResult::cannotOpen);
            // sqlite3_open_v2 can hand back a connection even when it fails, and closeDatabase
            // frees it and resets the flags.
            closeDatabase();
            return result;
        }
        // Without a busy timeout a file locked by another process would fail at once instead of
        // waiting.
        sqlite3_busy_timeout(m_db, m_busyTimeoutMs);
        sqlite3_extended_result_codes(m_db, 1);
        // A change the call reported as made survives a power cut: each commit reaches the disk.
        sqlite3_exec(m_db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    }
    // Runs on each call until it succeeds, so a schema that could not be set up before is tried
    // again.
    const long result = createSchema();
    m_ready = result == RegistryResult::success;
    return result;
}

// A store that could only be opened for reading is opened anew when a write is asked for: the
// file or its folder may have become writable since, and the session should not need a restart.
long SqliteRegistryStore::ensureWritable()
{
    const long opened = ensureOpen();
    if (!m_readOnly) {
        return opened;
    }
    // closeDatabase also clears m_grouped, so a group cannot stay open across the reopen.
    closeDatabase(); // the handles stay valid: they stand for key rows, not for the connection
    if (const long rc = ensureOpen()) {
        return rc;
    }
    // The reopen can come out read-only again, and then the write is refused.
    return m_readOnly ? RegistryResult::accessDenied : RegistryResult::success;
}

long SqliteRegistryStore::createSchema()
{
    // Changing the journal mode writes to the file, so a read-only connection skips it.
    if (!m_readOnly) {
        // Readers never block the writer, and another process's reads never block ours.
        sqlite3_stmt *wal = nullptr;
        int rc = sqlite3_prepare_v2(m_db, "PRAGMA journal_mode=WAL", -1, &wal, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(wal);
        }
        sqlite3_finalize(wal);
        // Only a file that is not a database, or is damaged, stops here. Any other failure to
        // switch to WAL is ignored, and the store goes on in its current journal mode.
        if ((rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT) {
            return RegistryResult::corruptDatabase;
        }
    }
    sqlite3_stmt *version = nullptr;
    int rc = sqlite3_prepare_v2(m_db, "PRAGMA user_version", -1, &version, nullptr);
    int found = -1;
    if (rc == SQLITE_OK && (rc = sqlite3_step(version)) == SQLITE_ROW) {
        found = sqlite3_column_int(version, 0);
        rc = SQLITE_OK;
    }
    sqlite3_finalize(version);
    if (rc != SQLITE_OK) {
        return failure(rc, RegistryResult::cannotOpen);
    }
    if (found == schemaVersion) {
        return RegistryResult::success;
    }
    if (found > schemaVersion) {
        // Made by a newer program: reading it could misread it.
        return RegistryResult::corruptDatabase;
    }
    // A new or older file needs the tables written, which a read-only connection cannot do. A
    // fresh empty file has user_version 0, for example.
    if (m_readOnly) {
        return RegistryResult::accessDenied;
    }

    Transaction transaction(*this);
    if (transaction.beginResult() != SQLITE_OK) {
        return failure(transaction.beginResult(), RegistryResult::cannotOpen);
    }
    // IF NOT EXISTS here and INSERT OR IGNORE below make a rerun harmless after an earlier try
    // stopped halfway. UNIQUE(parent, folded) keeps sibling key names unique regardless of case.
    // UNIQUE(key, folded) is the conflict target of setValue's upsert.
    static const char *const schema = "CREATE TABLE IF NOT EXISTS reg_keys("
                                      " id INTEGER PRIMARY KEY,"
                                      " parent INTEGER NOT NULL,"
                                      " name TEXT NOT NULL,"
                                      " folded TEXT NOT NULL,"
                                      " UNIQUE(parent, folded));"
                                      "CREATE TABLE IF NOT EXISTS reg_values("
                                      " key INTEGER NOT NULL,"
                                      " name TEXT NOT NULL,"
                                      " folded TEXT NOT NULL,"
                                      " type INTEGER NOT NULL,"
                                      " data BLOB NOT NULL,"
                                      " UNIQUE(key, folded));"
                                      "PRAGMA user_version = 1;";
    rc = sqlite3_exec(m_db, schema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        return failure(rc, RegistryResult::cannotOpen);
    }
    sqlite3_stmt *insert = nullptr;
    // The roots get parent 0, which is no row's id, so they never show up as anyone's subkey. A
    // failed prepare leaves rc set, the loop stops at once, and finalizing the null statement does
    // nothing.
    rc = sqlite3_prepare_v2(m_db, "INSERT OR IGNORE INTO reg_keys(id, parent, name, folded) VALUES(?, 0, ?, ?)", -1,
                            &insert, nullptr);
    for (const Root &root : roots) {
        if (rc != SQLITE_OK) {
            break;
        }
        const QString name = QString::fromLatin1(root.name);
        sqlite3_bind_int64(insert, 1, root.id);
        bindText(insert, 2, name.toUtf8());
        bindText(insert, 3, folded(name));
        // On a failed step the connection's error code is what failure maps.
        rc = sqlite3_step(insert) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(m_db);
        // Rewinds the statement so the next root can bind and step it.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    if (rc != SQLITE_OK) {
        return failure(rc, RegistryResult::cannotOpen);
    }
    rc = transaction.commit();
    return rc == SQLITE_OK ? RegistryResult::success : failure(rc, RegistryResult::cannotOpen);
}

sqlite3_stmt *SqliteRegistryStore::statement(const char *sql)
{
    // The cache is keyed by the SQL text, so every call site with the same text shares one
    // statement, which Reset rewinds after each use.
    auto found = m_statements.find(sql);
    if (found != m_statements.end()) {
        return found->second;
    }
    sqlite3_stmt *stmt = nullptr;
    // On failure null is returned and the error stays on the connection; each caller reads it
    // through sqlite3_errcode.
    if (sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    m_statements.emplace(sql, stmt);
    return stmt;
}

RegistryKey SqliteRegistryStore::newHandle(qint64 keyId, quint32 access)
{
    // Handles are 0x100, 0x104, 0x108 and so on; none is reused while this object lives.
    const RegistryKey handle = m_nextHandle;
    m_nextHandle += 4;
    m_handles.insert(handle, Handle{keyId, access});
    return handle;
}

long SqliteRegistryStore::resolve(RegistryKey key, bool forWriting, qint64 *keyId)
{
    // Root handles need no open: their rows always exist. They refuse writing only when the file
    // is read-only. An opened handle also needs a write bit in the access it was opened with.
    for (const Root &root : roots) {
        if (root.handle == key) {
            *keyId = root.id;
            return forWriting && m_readOnly ? RegistryResult::accessDenied : RegistryResult::success;
        }
    }
    const auto found = m_handles.constFind(key);
    if (found == m_handles.constEnd()) {
        return RegistryResult::invalidHandle;
    }
    if (forWriting && (m_readOnly || (found->access & RegistryAccess::writeBits) == 0)) {
        return RegistryResult::accessDenied;
    }
    *keyId = found->keyId;
    return RegistryResult::success;
}

// Whether a key still exists (another handle or process may have deleted it).
long SqliteRegistryStore::keyExists(qint64 keyId, long failureResult)
{
    sqlite3_stmt *stmt = statement("SELECT 1 FROM reg_keys WHERE id = ?");
    if (!stmt) {
        return failure(sqlite3_errcode(m_db), failureResult);
    }
    Reset reset(stmt);
    sqlite3_bind_int64(stmt, 1, keyId);
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        return RegistryResult::success;
    }
    // keyDeleted means the row is gone; callers turn it into their own result where they need
    // another one.
    return rc == SQLITE_DONE ? RegistryResult::keyDeleted : failure(rc, failureResult);
}

// child may point at the same variable as the parent id, as openKey and deleteKey pass it. parent
// is bound before child is written, so that is allowed.
long SqliteRegistryStore::findChild(qint64 parent, const QString &name, qint64 *child, long failureResult)
{
    sqlite3_stmt *stmt = statement("SELECT id FROM reg_keys WHERE parent = ? AND folded = ?");
    if (!stmt) {
        return failure(sqlite3_errcode(m_db), failureResult);
    }
    Reset reset(stmt);
    sqlite3_bind_int64(stmt, 1, parent);
    bindText(stmt, 2, folded(name));
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        *child = sqlite3_column_int64(stmt, 0);
        return RegistryResult::success;
    }
    return rc == SQLITE_DONE ? RegistryResult::notFound : failure(rc, failureResult);
}

long SqliteRegistryStore::openKey(RegistryKey parent, const QString &subPath, quint32 access, RegistryKey *key)
{
    // Any write bit in the requested access makes the file be opened for writing, even when the
    // caller only reads through the new handle.
    const bool writing = (access & RegistryAccess::writeBits) != 0;
    if (const long rc = writing ? ensureWritable() : ensureOpen()) {
        return rc;
    }
    qint64 id = 0;
    // The parent only needs to be found, not written, so forWriting is false. The new handle's
    // rights come from access alone.
    if (const long rc = resolve(parent, false, &id)) {
        return rc;
    }
    if (writing && m_readOnly) {
        return RegistryResult::accessDenied;
    }
    QStringList parts;
    if (!splitPath(subPath, &parts)) {
        return RegistryResult::badKeyName;
    }
    // An empty path opens a second handle to the same key, so the key is checked first; a deleted
    // one is reported as not found.
    if (parts.isEmpty()) {
        if (const long rc = keyExists(id, RegistryResult::cannotOpen)) {
            return rc == RegistryResult::keyDeleted ? RegistryResult::notFound : rc;
        }
    }
    // Each component is looked up inside the previous one. The first missing component returns
    // notFound, and no handle is made.
    for (const QString &part : std::as_const(parts)) {
        if (const long rc = findChild(id, part, &id, RegistryResult::cannotOpen)) {
            return rc;
        }
    }
    *key = newHandle(id, access);
    return RegistryResult::success;
}

long SqliteRegistryStore::closeKey(RegistryKey key)
{
    for (const Root &root : roots) {
        if (root.handle == key) {
            return RegistryResult::success;
        }
    }
    // Closing a root always succeeds. Closing any other handle twice gives invalidHandle the
    // second time.
    return m_handles.remove(key) ? RegistryResult::success : RegistryResult::invalidHandle;
}

long SqliteRegistryStore::subKeys(RegistryKey key, QStringList *names)
{
    if (const long rc = ensureOpen()) {
        return rc;
    }
    qint64 id = 0;
    if (const long rc = resolve(key, false, &id)) {
        return rc;
    }
    // Checked first so that a deleted key reports keyDeleted instead of an empty list.
    if (const long rc = keyExists(id, RegistryResult::cannotRead)) {
        return rc;
    }
    // Ordered by the folded name, so the listing is alphabetical regardless of case. names is
    // written only when the whole listing succeeded.
    sqlite3_stmt *stmt = statement("SELECT name FROM reg_keys WHERE parent = ? ORDER BY folded");
    if (!stmt) {
        return failure(sqlite3_errcode(m_db), RegistryResult::cannotRead);
    }
    Reset reset(stmt);
    sqlite3_bind_int64(stmt, 1, id);
    QStringList found;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        found.append(columnText(stmt, 0));
    }
    if (rc != SQLITE_DONE) {
        return failure(rc, RegistryResult::cannotRead);
    }
    *names = std::move(found);
    return RegistryResult::success;
}

long SqliteRegistryStore::values(RegistryKey key, QList<RegistryValueEntry> *entries)
{
    if (const long rc = ensureOpen()) {
        return rc;
    }
    qint64 id = 0;
    if (const long rc = resolve(key, false, &id)) {
        return rc;
    }
    if (const long rc = keyExists(id, RegistryResult::cannotRead)) {
        return rc;
    }
    // Values are listed in the order they were first written.
    sqlite3_stmt *stmt = statement("SELECT name, type, data FROM reg_values WHERE key = ? ORDER BY rowid");
    if (!stmt) {
        return failure(sqlite3_errcode(m_db), RegistryResult::cannotRead);
    }
    Reset reset(stmt);
    sqlite3_bind_int64(stmt, 1, id);
    QList<RegistryValueEntry> found;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        found.append(
            RegistryValueEntry{columnText(stmt, 0), quint32(sqlite3_column_int64(stmt, 1)), columnBlob(stmt, 2)});
    }
    if (rc != SQLITE_DONE) {
        return failure(rc, RegistryResult::cannotRead);
    }
    *entries = std::move(found);
    return RegistryResult::success;
}

long SqliteRegistryStore::queryValue(RegistryKey key, const QString &name, quint32 *type, QByteArray *data)
{
    if (const long rc = ensureOpen()) {
        return rc;
    }
    qint64 id = 0;
    if (const long rc = resolve(key, false, &id)) {
        return rc;
    }
    sqlite3_stmt *stmt = statement("SELECT type, data FROM reg_values WHERE key = ? AND folded = ?");
    if (!stmt) {
        return failure(sqlite3_errcode(m_db), RegistryResult::cannotRead);
    }
    Reset reset(stmt);
    sqlite3_bind_int64(stmt, 1, id);
    bindText(stmt, 2, folded(name));
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        *type = quint32(sqlite3_column_int64(stmt, 0));
        *data = columnBlob(stmt, 1);
        return RegistryResult::success;
    }
    if (rc != SQLITE_DONE) {
        return failure(rc, RegistryResult::cannotRead);
    }
    // The key is checked only after a miss, to tell a missing value (notFound) from a deleted key
    // (keyDeleted), so a hit costs one query.
    const long exists = keyExists(id, RegistryResult::cannotRead);
    return exists == RegistryResult::success ? RegistryResult::notFound : exists;
}

long SqliteRegistryStore::setValue(RegistryKey key, const QString &name, quint32 type, const QByteArray &data)
{
    if (const long rc = ensureWritable()) {
        return rc;
    }
    qint64 id = 0;
    if (const long rc = resolve(key, true, &id)) {
        return rc;
    }
    Transaction transaction(*this);
    if (transaction.beginResult() != SQLITE_OK) {
        return failure(transaction.beginResult(), RegistryResult::cannotWrite);
    }
    // Checked inside the immediate transaction, so no other process can delete the key between
    // this check and the insert.
    if (const long rc = keyExists(id, RegistryResult::cannotWrite)) {
        return rc;
    }
    // Replacing keeps the stored name and the value's place in the listing.
    sqlite3_stmt *stmt =
        statement("INSERT INTO reg_values(key, name, folded, type, data) VALUES(?, ?, ?, ?, ?)"
                  " ON CONFLICT(key, folded) DO UPDATE SET type = excluded.type, data = excluded.data");
    if (!stmt) {
        return failure(sqlite3_errcode(m_db), RegistryResult::cannotWrite);
    }
    {
        Reset reset(stmt);
        sqlite3_bind_int64(stmt, 1, id);
        bindText(stmt, 2, name.toUtf8());
        bindText(stmt, 3, folded(name));
        // Bound as a 64-bit integer so types above 2147483647 keep their value.
        sqlite3_bind_int64(stmt, 4, type);
        // A null QByteArray would bind as SQL NULL, which the NOT NULL data column rejects.
        // Pointing at "" stores a zero-length blob instead.
        sqlite3_bind_blob(stmt, 5, data.isNull() ? "" : data.constData(), int(data.size()), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE) {
            return failure(rc, RegistryResult::cannotWrite);
        }
    }
    const int rc = transaction.commit();
    return rc == SQLITE_OK ? RegistryResult::success : failure(rc, RegistryResult::cannotWrite);
}

long SqliteRegistryStore::createKey(RegistryKey parent, const QString &subPath, RegistryKey *key)
{
    if (const long rc = ensureWritable()) {
        return rc;
    }
    qint64 id = 0;
    if (const long rc = resolve(parent, true, &id)) {
        return rc;
    }
    QStringList parts;
    if (!splitPath(subPath, &parts)) {
        return RegistryResult::badKeyName;
    }
    // Every missing component is created in this one transaction. Outside a group, a failure
    // halfway leaves none of the chain behind.
    Transaction transaction(*this);
    if (transaction.beginResult() != SQLITE_OK) {
        return failure(transaction.beginResult(), RegistryResult::cannotWrite);
    }
    if (const long rc = keyExists(id, RegistryResult::cannotWrite)) {
        return rc;
    }
    // Existing components are reused and missing ones inserted. An empty path creates nothing and
    // returns a new handle to the parent key itself.
    for (const QString &part : std::as_const(parts)) {
        qint64 child = 0;
        const long found = findChild(id, part, &child, RegistryResult::cannotWrite);
        if (found == RegistryResult::notFound) {
            sqlite3_stmt *stmt = statement("INSERT INTO reg_keys(parent, name, folded) VALUES(?, ?, ?)");
            if (!stmt) {
                return failure(sqlite3_errcode(m_db), RegistryResult::cannotWrite);
            }
            Reset reset(stmt);
            sqlite3_bind_int64(stmt, 1, id);
            bindText(stmt, 2, part.toUtf8());
            bindText(stmt, 3, folded(part));
            const int rc = sqlite3_step(stmt);
            if (rc != SQLITE_DONE) {
                return failure(rc, RegistryResult::cannotWrite);
            }
            // The new row's id comes from INTEGER PRIMARY KEY and becomes the parent of the next
            // component.
            child = sqlite3_last_insert_rowid(m_db);
        } else if (found != RegistryResult::success) {
            return found;
        }
        id = child;
    }
    const int rc = transaction.commit();
    if (rc != SQLITE_OK) {
        return failure(rc, RegistryResult::cannotWrite);
    }
    *key = newHandle(id, RegistryAccess::allAccess);
    return RegistryResult::success;
}

long SqliteRegistryStore::deleteKey(RegistryKey parent, const QString &name)
{
    if (const long rc = ensureWritable()) {
        return rc;
    }
    qint64 id = 0;
    if (const long rc = resolve(parent, true, &id)) {
        return rc;
    }
    QStringList parts;
    if (!splitPath(name, &parts) || parts.isEmpty()) {
        // An empty name gives invalidParameter. A malformed one, such as "\" (parts holds one
        // empty string), gives badKeyName.
        return parts.isEmpty() ? RegistryResult::invalidParameter : RegistryResult::badKeyName;
    }
    Transaction transaction(*this);
    if (transaction.beginResult() != SQLITE_OK) {
        return failure(transaction.beginResult(), RegistryResult::cannotWrite);
    }
    // The name may be a path; only its last component is deleted, and the keys above it stay.
    for (const QString &part : std::as_const(parts)) {
        if (const long rc = findChild(id, part, &id, RegistryResult::cannotWrite)) {
            return rc;
        }
    }
    {
        // A key that still has subkeys is refused, as the system's registry does.
        sqlite3_stmt *stmt = statement("SELECT 1 FROM reg_keys WHERE parent = ? LIMIT 1");
        if (!stmt) {
            return failure(sqlite3_errcode(m_db), RegistryResult::cannotWrite);
        }
        Reset reset(stmt);
        sqlite3_bind_int64(stmt, 1, id);
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            return RegistryResult::accessDenied;
        }
        if (rc != SQLITE_DONE) {
            return failure(rc, RegistryResult::cannotWrite);
        }
    }
    // The values go first, then the key row, both in the same transaction. A root can never be
    // reached here, since a non-empty name always leads to a child row.
    for (const char *sql : {"DELETE FROM reg_values WHERE key = ?", "DELETE FROM reg_keys WHERE id = ?"}) {
        sqlite3_stmt *stmt = statement(sql);
        if (!stmt) {
            return failure(sqlite3_errcode(m_db), RegistryResult::cannotWrite);
        }
        Reset reset(stmt);
        sqlite3_bind_int64(stmt, 1, id);
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE) {
            return failure(rc, RegistryResult::cannotWrite);
        }
    }
    const int rc = transaction.commit();
    return rc == SQLITE_OK ? RegistryResult::success : failure(rc, RegistryResult::cannotWrite);
}

long SqliteRegistryStore::deleteValue(RegistryKey key, const QString &name)
{
    if (const long rc = ensureWritable()) {
        return rc;
    }
    qint64 id = 0;
    if (const long rc = resolve(key, true, &id)) {
        return rc;
    }
    Transaction transaction(*this);
    if (transaction.beginResult() != SQLITE_OK) {
        return failure(transaction.beginResult(), RegistryResult::cannotWrite);
    }
    if (const long rc = keyExists(id, RegistryResult::cannotWrite)) {
        return rc;
    }
    sqlite3_stmt *stmt = statement("DELETE FROM reg_values WHERE key = ? AND folded = ?");
    if (!stmt) {
        return failure(sqlite3_errcode(m_db), RegistryResult::cannotWrite);
    }
    {
        Reset reset(stmt);
        sqlite3_bind_int64(stmt, 1, id);
        bindText(stmt, 2, folded(name));
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE) {
            return failure(rc, RegistryResult::cannotWrite);
        }
    }
    // Counts the rows removed by the DELETE just run. At zero the value was not there, and the
    // transaction is rolled back without any change.
    if (sqlite3_changes(m_db) == 0) {
        return RegistryResult::notFound;
    }
    const int rc = transaction.commit();
    return rc == SQLITE_OK ? RegistryResult::success : failure(rc, RegistryResult::cannotWrite);
}

long SqliteRegistryStore::beginChanges()
{
    // Groups do not nest; a second begin is refused and the open group is left as it is.
    if (m_grouped) {
        return RegistryResult::invalidParameter;
    }
    // Must come before m_grouped is set, because reopening a read-only store closes the
    // connection, and closing clears m_grouped.
    if (const long rc = ensureWritable()) {
        return rc;
    }
    const int rc = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        return failure(rc, RegistryResult::cannotWrite);
    }
    m_grouped = true;
    return RegistryResult::success;
}

long SqliteRegistryStore::endChanges(bool commit)
{
    if (!m_grouped) {
        return RegistryResult::invalidParameter;
    }
    // Cleared first, so the group ends even when the commit fails.
    m_grouped = false;
    if (commit) {
        const int rc = sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) {
            return RegistryResult::success;
        }
        // A failed COMMIT can leave the transaction open. ROLLBACK ends it, so the next call can
        // begin its own transaction.
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return failure(rc, RegistryResult::cannotWrite);
    }
    // The result of a requested rollback is not checked; discarding the group always reports
    // success.
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return RegistryResult::success;
}

} // namespace zac
