/*
 * Tests EasyRegistry against SqliteRegistryStore, and each test slot starts from a store file of
 * its own that init() makes through freshStore(). The tests drive an EasyRegistry object through
 * cd, makeKey, setValueOf, valueOf, dirKey, dirValue, deleteKey and deleteValue. They check
 * outcomes both through that object and through the raw store calls openKey, queryValue and
 * setValue, whose type numbers differ from the object's codes. attempt() turns every RegistryError
 * into a Caught record, so that number, source and description can be compared directly or through
 * EXPECT_ERROR. Some tests reach SQLite itself: WriteProtection swaps in a read-only default file
 * system, one test holds an exclusive transaction from a second connection, and one runs two
 * writer processes on one file.
 */
#include "registry/ByteArrayValue.h"
#include "registry/EasyRegistry.h"
#include "registry/RegistryError.h"
#include "registry/SqliteRegistryStore.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <sqlite3.h>

using namespace zac;

namespace {

// Expected source texts: apiSource goes with number 0x80040100 for every failure a store call
// reports, and letSource goes with the set form's own checks of type and value, numbered
// 0x80040003 and 0x80040004.
const QString apiSource = QStringLiteral("EasyRegistry[API Call]");
const QString letSource = QStringLiteral("EasyRegistry [Let ValueOf]");
// Description for store result 2, also raised when a key or value named in cd, valueOf, deleteKey
// or deleteValue is absent.
const QString notThere = QStringLiteral("Key/Value does not exist.");
// Description shared by results that have no text of their own (6, 234 and 1018 in
// apiErrors_data); the tests also expect it for store calls made at the top level, where no key is
// open.
const QString undefined = QStringLiteral("Undefined key error code!");
// Raised with number 0x80040003 when setValueOf gets a value whose kind or range does not suit the
// type code.
const QString mismatch = QStringLiteral("Type passed doesn't match Value passed.");

// Outcome of one call; a default Caught means nothing was thrown, and its zero number and empty
// strings are exactly what the error-free rows of cd_data expect.
struct Caught
{
    bool thrown = false;
    quint32 number = 0;
    QString source;
    QString description;
};

// Runs call once and returns what a thrown RegistryError carried; exceptions of any other type are
// not caught here and leave the test function.
Caught attempt(const std::function<void()> &call)
{
    try {
        call();
    } catch (const RegistryError &e) {
        // Returning from the handler means thrown is true only when the call actually raised;
        // falling through to the end gives the default record.
        return Caught{true, e.number(), e.source(), e.description()};
    }
    return Caught{};
}

// Runs call in a lambda capturing by reference, so call may use locals and may even be two
// statements joined by a semicolon, as in readOnlyStoreBecomesWritable. The description is
// compared before number and source, so a wrong error is reported by its text first. Each QVERIFY2
// or QCOMPARE returns from the test function on failure, and the do/while makes the whole macro
// one statement.
#define EXPECT_ERROR(call, num, src, desc)                                                                             \
    do {                                                                                                               \
        const Caught caught = attempt([&] { call; });                                                                  \
        QVERIFY2(caught.thrown, "no error raised");                                                                    \
        QCOMPARE(caught.description, QString(desc));                                                                   \
        QCOMPARE(caught.number, quint32(num));                                                                         \
        QCOMPARE(caught.source, QString(src));                                                                         \
    } while (false)

// While it lives, store files open for reading only, as a write-protected file or folder makes
// them (a test running as root could write any file): the default file system of SQLite is
// wrapped so that a main database asked for reading and writing is opened for reading.
class WriteProtection
{
public:
    // Copies SQLite's current default file system, replaces only its open method and registers the
    // copy as the new default. Connections opened afterwards without naming a file system then
    // pass through open(), while every other method stays the base's.
    WriteProtection()
    {
        // Kept in a static because open() is a plain function pointer and must reach the base
        // without help from its file system argument.
        s_base = sqlite3_vfs_find(nullptr);
        // The copy keeps the base's szOsFile, so SQLite allocates file objects large enough for
        // the base's xOpen to fill.
        m_vfs = *s_base;
        m_vfs.zName = "zac-write-protection";
        m_vfs.xOpen = &open;
        // The 1 makes it the default; connections already open keep the file system they were
        // opened with.
        sqlite3_vfs_register(&m_vfs, 1);
    }
    // Unregistering the copy and registering the base as default again restores normal opening.
    // Connections opened through m_vfs still point at this member, so in
    // readOnlyStoreBecomesWritable the store and registry are declared after the guard and are
    // destroyed before it.
    ~WriteProtection()
    {
        sqlite3_vfs_unregister(&m_vfs);
        sqlite3_vfs_register(s_base, 1);
    }
    // Not copyable, because SQLite holds the address of m_vfs and a copy would register or
    // unregister a second struct.
    WriteProtection(const WriteProtection &) = delete;
    WriteProtection &operator=(const WriteProtection &) = delete;

    // Whether files opened from now on are protected.
    void setOn(bool on) { s_on = on; }

private:
    // With protection on, a main database asked for READWRITE has READWRITE and CREATE cleared and
    // READONLY set: MAIN_DB|READWRITE|CREATE becomes MAIN_DB|READONLY, so later writes on that
    // connection fail. Journals, other files and every open made while s_on is false pass through
    // unchanged.
    static int open(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
    {
        if (s_on && (flags & SQLITE_OPEN_MAIN_DB) && (flags & SQLITE_OPEN_READWRITE)) {
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
        // The wrapper's own pointer, the first parameter, is ignored; the base gets itself as its
        // file system argument.
        return s_base->xOpen(s_base, name, file, flags, outFlags);
    }

    // Both statics are shared by every instance; s_on starts true, so protection holds from
    // construction until setOn(false).
    static inline sqlite3_vfs *s_base = nullptr;
    static inline bool s_on = true;
    // The struct actually registered; its address must stay valid while SQLite holds it.
    sqlite3_vfs m_vfs{};
};

// Builds a ByteArrayValue from bound pairs and element bytes; the rows below pass one pair per
// dimension, {{5, 7}} with three bytes or {{0, 1}, {0, 1}} with four.
ByteArrayValue bytesWithBounds(QList<QPair<int, int>> bounds, QByteArray elements)
{
    return ByteArrayValue{std::move(bounds), std::move(elements)};
}

} // namespace

// Each slot runs after init(), which replaces m_store with a new file named store1.sqlite,
// store2.sqlite and so on in m_dir, so no test sees another's keys or values. m_dir lives as long
// as the test object, so the files stay until it ends.
class TestEasyRegistry : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::shared_ptr<SqliteRegistryStore> m_store;
    int m_storeCount = 0;

    // A fresh store file with \HKEY_LOCAL_MACHINE\SOFTWARE\A\B and an empty \HKEY_CURRENT_USER\TEST.
    std::shared_ptr<SqliteRegistryStore> freshStore()
    {
        // The counter is raised before use, so the first file is store1.sqlite and no name is
        // reused.
        auto store =
            std::make_shared<SqliteRegistryStore>(m_dir.filePath(QStringLiteral("store%1.sqlite").arg(++m_storeCount)));
        // makeKey builds every missing level of a path below the current key and does not move the
        // current key, so setup needs an explicit cd before each root.
        EasyRegistry setup(store);
        setup.cd(QStringLiteral("\\HKEY_LOCAL_MACHINE"));
        setup.makeKey(QStringLiteral("SOFTWARE\\A\\B"));
        setup.cd(QStringLiteral("\\HKEY_CURRENT_USER"));
        setup.makeKey(QStringLiteral("TEST"));
        return store;
    }

    // The type and bytes the store holds for a value of \HKEY_CURRENT_USER\TEST.
    std::pair<quint32, QByteArray> stored(const QString &name)
    {
        // Reads the raw store record, bypassing EasyRegistry, so tests see the exact bytes and
        // store type (1 text, 3 binary, 4 dword in the rows below). If the key or value cannot be
        // opened or read, the type is 0xffffffff, which setValueOf uses to prove nothing was
        // written.
        RegistryKey key = 0;
        quint32 type = 0;
        QByteArray data;
        if (m_store->openKey(RegistryRoot::currentUser, QStringLiteral("TEST"), RegistryAccess::read, &key) != 0 ||
            m_store->queryValue(key, name, &type, &data) != 0) {
            type = 0xffffffff;
        }
        m_store->closeKey(key);
        return {type, data};
    }

private slots:
    // QTest runs init() before every test function, so each starts with a fresh store and a
    // checked temporary directory.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_store = freshStore();
    }

    // Every store failure shares one number; the description tells them apart.
    void apiErrors_data()
    {
        // result is the raw code a store call returns; the row name repeats it.
        QTest::addColumn<long>("result");
        QTest::addColumn<QString>("description");
        QTest::newRow("2") << 2L << notThere;
        QTest::newRow("5") << 5L << "Access to Registry Denied.";
        QTest::newRow("14") << 14L << "Out of memory.";
        QTest::newRow("87") << 87L << "Invalid Parameter.";
        QTest::newRow("1009") << 1009L << "Corrupt Registry Database!";
        QTest::newRow("1010") << 1010L << "Key name is bad.";
        QTest::newRow("1011") << 1011L << "Cannot Open Key.";
        QTest::newRow("1012") << 1012L << "Cannot Read Key.";
        QTest::newRow("1013") << 1013L << "Cannot Write Key.";
        QTest::newRow("6, a null key") << 6L << undefined;
        QTest::newRow("234, too little room") << 234L << undefined;
        QTest::newRow("1018, key deleted") << 1018L << undefined;
    }
    // apiError turns any result into a RegistryError with the single number 0x80040100 and
    // apiSource, and picks only the description by result; what() carries the same description as
    // UTF-8.
    void apiErrors()
    {
        QFETCH(long, result);
        QFETCH(QString, description);
        const RegistryError error = RegistryError::apiError(result);
        QCOMPARE(error.number(), 0x80040100u);
        QCOMPARE(error.source(), apiSource);
        QCOMPARE(error.description(), description);
        QCOMPARE(QString::fromUtf8(error.what()), description);
    }

    // A new object stands at the top level: no current key, the six roots listed in a fixed order,
    // and no values, shown as an empty optional rather than an empty list.
    void newObjectIsAtTopLevel()
    {
        EasyRegistry registry(m_store);
        QCOMPARE(registry.currentKey(), QString());
        const auto keys = registry.dirKey();
        QVERIFY(keys.has_value());
        QCOMPARE(*keys, (QStringList{"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE", "HKEY_USERS",
                                     "HKEY_DYN_DATA", "HKEY_CURRENT_CONFIG"}));
        QVERIFY(!registry.dirValue().has_value());
    }

    // Each row hands its paths to cd() in order, stops at the first error, then checks that error
    // and the key left current. Names come back upper-cased and without trailing backslashes. ".."
    // climbs one level, but only when it is the whole path, and a failed cd keeps the key held
    // before it.
    void cd_data()
    {
        QTest::addColumn<QStringList>("paths"); // each handed to cd() in turn
        QTest::addColumn<QString>("current");   // currentKey() afterwards
        QTest::addColumn<quint32>("number");    // 0: no error
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("description");

        // Lower case with a trailing backslash; the shown path comes back as
        // \HKEY_LOCAL_MACHINE\SOFTWARE.
        const QString software = QStringLiteral("\\hkey_local_machine\\software\\");
        QTest::newRow("lower case, trailing backslash")
            << QStringList{software} << "\\HKEY_LOCAL_MACHINE\\SOFTWARE" << 0u << ""
            << "";
        QTest::newRow("parent") << QStringList{software, ".."} << "\\HKEY_LOCAL_MACHINE" << 0u << ""
                                << "";
        QTest::newRow("parent of a root is the top level") << QStringList{software, "..", ".."} << "" << 0u << ""
                                                           << "";
        // Three ".." from SOFTWARE: the first reaches the root, the second reaches the top level,
        // and the third has nowhere to go and raises 0x80040001.
        QTest::newRow("parent at the top level")
            << QStringList{software, "..", "..", ".."} << "" << 0x80040001u << "EasyRegistry"
            << "No current Key.";
        // At the top level a relative path is taken from the roots, so "HKEY_CURRENT_USER" works
        // and "SOFTWARE" in a row below is an invalid root.
        QTest::newRow("relative at the top level is absolute")
            << QStringList{"HKEY_CURRENT_USER"} << "\\HKEY_CURRENT_USER" << 0u << ""
            << "";
        QTest::newRow("relative below a key appends") << QStringList{"\\HKEY_LOCAL_MACHINE\\SOFTWARE", "a\\b"}
                                                      << "\\HKEY_LOCAL_MACHINE\\SOFTWARE\\A\\B" << 0u << ""
                                                      << "";
        QTest::newRow("blanks trimmed") << QStringList{"   \\HKEY_USERS  "} << "\\HKEY_USERS" << 0u << ""
                                        << "";
        QTest::newRow("backslash alone is the top level")
            << QStringList{"\\HKEY_LOCAL_MACHINE\\SOFTWARE\\A", "\\"} << "" << 0u << ""
            << "";
        QTest::newRow("absolute from below a key")
            << QStringList{"\\HKEY_LOCAL_MACHINE\\SOFTWARE\\A", "\\HKEY_CURRENT_USER\\TEST"}
            << "\\HKEY_CURRENT_USER\\TEST" << 0u << ""
            << "";
        QTest::newRow("every root opens")
            << QStringList{"\\HKEY_CLASSES_ROOT", "\\HKEY_USERS", "\\HKEY_DYN_DATA", "\\HKEY_CURRENT_CONFIG"}
            << "\\HKEY_CURRENT_CONFIG" << 0u << ""
            << "";
        QTest::newRow("unknown root") << QStringList{"\\HKEY_PERFORMANCE_DATA"} << "" << 0x80040002u << "EasyRegistry"
                                      << "Invalid Key root.";
        QTest::newRow("relative unknown root at the top level")
            << QStringList{"SOFTWARE"} << "" << 0x80040002u << "EasyRegistry"
            << "Invalid Key root.";
        QTest::newRow("missing key") << QStringList{"\\HKEY_LOCAL_MACHINE\\NOWHERE"} << "" << 0x80040100u << apiSource
                                     << notThere;
        QTest::newRow("a failed move stays at the key")
            << QStringList{"\\HKEY_LOCAL_MACHINE\\SOFTWARE", "NOWHERE"} << "\\HKEY_LOCAL_MACHINE\\SOFTWARE"
            << 0x80040100u << apiSource << notThere;
        // A doubled backslash inside a path gives an empty component, which the store refuses as a
        // bad name.
        QTest::newRow("empty component") << QStringList{"\\HKEY_CURRENT_USER\\\\TEST"} << "" << 0x80040100u << apiSource
                                         << "Key name is bad.";
        QTest::newRow("relative with a trailing backslash")
            << QStringList{"\\HKEY_LOCAL_MACHINE\\SOFTWARE", "a\\"} << "\\HKEY_LOCAL_MACHINE\\SOFTWARE\\A" << 0u << ""
            << "";
        QTest::newRow("relative with a trailing backslash, then its parent")
            << QStringList{"\\HKEY_LOCAL_MACHINE\\SOFTWARE", "a\\", ".."} << "\\HKEY_LOCAL_MACHINE\\SOFTWARE" << 0u
            << ""
            << "";
        // One trailing backslash is dropped, but two leave an empty last component, so the move
        // fails and SOFTWARE stays current.
        QTest::newRow("relative with two trailing backslashes: bad, stays")
            << QStringList{"\\HKEY_LOCAL_MACHINE\\SOFTWARE", "A\\\\"} << "\\HKEY_LOCAL_MACHINE\\SOFTWARE" << 0x80040100u
            << apiSource << "Key name is bad.";
        QTest::newRow("absolute with two trailing backslashes: bad")
            << QStringList{"\\HKEY_CURRENT_USER\\TEST\\\\"} << "" << 0x80040100u << apiSource << "Key name is bad.";
        QTest::newRow("empty path below a key: bad, stays")
            << QStringList{"\\HKEY_CURRENT_USER\\TEST", ""} << "\\HKEY_CURRENT_USER\\TEST" << 0x80040100u << apiSource
            << "Key name is bad.";
        // "B\.." is looked up as a name, not as the way back to A, so it is missing.
        QTest::newRow(".. only as the whole path")
            << QStringList{"\\HKEY_LOCAL_MACHINE\\SOFTWARE\\A", "B\\.."} << "\\HKEY_LOCAL_MACHINE\\SOFTWARE\\A"
            << 0x80040100u << apiSource << notThere;
    }
    // caught ends as the first error raised or, if none was raised, as the default record, which
    // is what the error-free rows compare against. When a key is current afterwards, writing a
    // value proves cd left a writable key open, since the set form fails when no key is open.
    void cd()
    {
        QFETCH(QStringList, paths);
        QFETCH(QString, current);
        QFETCH(quint32, number);
        QFETCH(QString, source);
        QFETCH(QString, description);

        EasyRegistry registry(m_store);
        Caught caught;
        for (const QString &path : std::as_const(paths)) {
            caught = attempt([&] { registry.cd(path); });
            if (caught.thrown) {
                break;
            }
        }
        QCOMPARE(caught.number, number);
        QCOMPARE(caught.source, source);
        QCOMPARE(caught.description, description);
        QCOMPARE(registry.currentKey(), current);
        if (!current.isEmpty()) {
            // The key reached (or kept) is open for use.
            registry.setValueOf(QStringLiteral("probe"), EasyRegistry::typeString, QStringLiteral("x"));
        }
    }

    // Type codes 0, 1 and 2 ask for string, binary and dword; storedType and storedBytes give the
    // raw record expected, or 0 and empty when the set form must refuse. A dword takes only a
    // double holding a whole number from 0 to 4294967295 and is stored as four little-endian
    // bytes, so 1.0 becomes 01 00 00 00; 2^32, -1, 1.5, NaN and int or unsigned kinds are refused.
    // Strings are stored as UTF-8 plus one zero byte: "Grüße" is seven bytes and a terminator,
    // eight in all.
    void setValueOf_data()
    {
        QTest::addColumn<qint32>("type");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("error"); // empty: written
        QTest::addColumn<quint32>("storedType");
        QTest::addColumn<QByteArray>("storedBytes");

        const QByteArray none;
        // A literal without zero bytes may omit its length; the ones with \x00 pass it, or
        // QByteArray would stop at the first zero.
        QTest::newRow("dword largest") << 2 << QVariant(4294967295.0) << "" << 4u << QByteArray("\xff\xff\xff\xff");
        QTest::newRow("dword one") << 2 << QVariant(1.0) << "" << 4u << QByteArray("\x01\x00\x00\x00", 4);
        QTest::newRow("dword 2^32") << 2 << QVariant(4294967296.0) << mismatch << 0u << none;
        QTest::newRow("dword -1") << 2 << QVariant(-1.0) << mismatch << 0u << none;
        QTest::newRow("dword 1.5") << 2 << QVariant(1.5) << mismatch << 0u << none;
        QTest::newRow("dword integer kind") << 2 << QVariant(5) << mismatch << 0u << none;
        QTest::newRow("dword unsigned kind") << 2 << QVariant(5u) << mismatch << 0u << none;
        QTest::newRow("dword not a number") << 2 << QVariant(qQNaN()) << mismatch << 0u << none;
        QTest::newRow("dword text") << 2 << QVariant(QStringLiteral("5")) << mismatch << 0u << none;
        // Binary takes a one-dimensional ByteArrayValue whatever its bounds, or a plain
        // QByteArray, but not two dimensions, no elements, or text.
        QTest::newRow("binary bounds 5 to 7")
            << 1 << QVariant::fromValue(bytesWithBounds({{5, 7}}, QByteArray("\x01\x02\x03"))) << "" << 3u
            << QByteArray("\x01\x02\x03");
        QTest::newRow("binary plain bytes")
            << 1 << QVariant(QByteArray("\x01\x0a\xff")) << "" << 3u << QByteArray("\x01\x0a\xff");
        QTest::newRow("binary two dimensions")
            << 1 << QVariant::fromValue(bytesWithBounds({{0, 1}, {0, 1}}, QByteArray("abcd"))) << mismatch << 0u
            << none;
        QTest::newRow("binary empty") << 1 << QVariant(QByteArray()) << mismatch << 0u << none;
        QTest::newRow("binary without storage")
            << 1 << QVariant::fromValue(bytesWithBounds({{0, 0}}, QByteArray())) << mismatch << 0u << none;
        QTest::newRow("binary text") << 1 << QVariant(QStringLiteral("abc")) << mismatch << 0u << none;
        QTest::newRow("string abc") << 0 << QVariant(QStringLiteral("abc")) << "" << 1u << QByteArray("abc\0", 4);
        QTest::newRow("string empty") << 0 << QVariant(QString()) << "" << 1u << QByteArray("\0", 1);
        QTest::newRow("string non-ASCII") << 0 << QVariant(QStringLiteral("Grüße")) << "" << 1u
                                          << QByteArray("Gr\xc3\xbc\xc3\x9f"
                                                        "e\0",
                                                        8);
        QTest::newRow("string given bytes") << 0 << QVariant(QByteArray("abc")) << mismatch << 0u << none;
        QTest::newRow("string given a number") << 0 << QVariant(3.0) << mismatch << 0u << none;
        // Any code other than 0, 1 or 2, such as 7 or -1, gets this description with number
        // 0x80040004.
        QTest::newRow("code 7") << 7 << QVariant(QStringLiteral("abc"))
                                << "Type passed doesn't exist. Use STRING, DWORD or BINARY." << 0u << none;
        QTest::newRow("code -1") << -1 << QVariant(1.0) << "Type passed doesn't exist. Use STRING, DWORD or BINARY."
                                 << 0u << none;
    }
    void setValueOf()
    {
        QFETCH(qint32, type);
        QFETCH(QVariant, value);
        QFETCH(QString, error);
        QFETCH(quint32, storedType);
        QFETCH(QByteArray, storedBytes);

        EasyRegistry registry(m_store);
        registry.cd(QStringLiteral("\\HKEY_CURRENT_USER\\TEST"));
        // Written to \HKEY_CURRENT_USER\TEST as "v", then read back by stored(). On refusal the
        // expected number follows from the description, and stored() must report no value at all.
        const Caught caught = attempt([&] { registry.setValueOf(QStringLiteral("v"), type, value); });
        if (error.isEmpty()) {
            QVERIFY2(!caught.thrown, qPrintable(caught.description));
            const auto [t, bytes] = stored(QStringLiteral("v"));
            QCOMPARE(t, storedType);
            QCOMPARE(bytes, storedBytes);
        } else {
            QVERIFY(caught.thrown);
            QCOMPARE(caught.description, error);
            QCOMPARE(caught.source, letSource);
            QCOMPARE(caught.number, error == mismatch ? 0x80040003u : 0x80040004u);
            QCOMPARE(stored(QStringLiteral("v")).first, 0xffffffffu); // nothing written
        }
    }

    // Values as another writer of the store may have left them, read by the get form.
    void valueOf_data()
    {
        // Records are written straight into the store and read through the get form, which returns
        // code 0, 1 or 2 with text, bytes and number. Text drops one trailing zero byte if
        // present, and store type 2 is read as text too. A dword shows eight upper-case hex digits
        // of its little-endian bytes, so 0d 0c 0b 0a reads as 0A0B0C0D, with number 168496141.
        // Binary shows each byte in upper-case hex without leading zeros, space-separated, so 01
        // 0a ff gives "1 A FF". Number stays 0 for every non-dword.
        QTest::addColumn<quint32>("storedType");
        QTest::addColumn<QByteArray>("storedBytes");
        QTest::addColumn<qint32>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<double>("number");

        QTest::newRow("text abc") << 1u << QByteArray("abc\0", 4) << 0 << "abc" << QByteArray("abc") << 0.0;
        QTest::newRow("text without terminator") << 1u << QByteArray("abc") << 0 << "abc" << QByteArray("abc") << 0.0;
        QTest::newRow("text of one zero byte") << 1u << QByteArray("\0", 1) << 0 << "" << QByteArray() << 0.0;
        QTest::newRow("other type read as text")
            << 2u << QByteArray("%HOME%\0", 7) << 0 << "%HOME%" << QByteArray("%HOME%") << 0.0;
        QTest::newRow("dword 1") << 4u << QByteArray("\x01\x00\x00\x00", 4) << 2 << "00000001"
                                 << QByteArray("\x01\x00\x00\x00", 4) << 1.0;
        QTest::newRow("dword largest") << 4u << QByteArray("\xff\xff\xff\xff") << 2 << "FFFFFFFF"
                                       << QByteArray("\xff\xff\xff\xff") << 4294967295.0;
        QTest::newRow("dword 0x0A0B0C0D") << 4u << QByteArray("\x0d\x0c\x0b\x0a") << 2 << "0A0B0C0D"
                                          << QByteArray("\x0d\x0c\x0b\x0a") << double(0x0A0B0C0D);
        QTest::newRow("binary 1 10 255") << 3u << QByteArray("\x01\x0a\xff") << 1 << "1 A FF"
                                         << QByteArray("\x01\x0a\xff") << 0.0;
        QTest::newRow("binary of length zero") << 3u << QByteArray() << 1 << "" << QByteArray() << 0.0;
        QTest::newRow("text of length zero") << 1u << QByteArray() << 0 << "" << QByteArray() << 0.0;
    }
    void valueOf()
    {
        QFETCH(quint32, storedType);
        QFETCH(QByteArray, storedBytes);
        QFETCH(qint32, code);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(double, number);

        // The raw key is closed before EasyRegistry reads, and the value is written as "v" but
        // read as "V", so the lookup ignores letter case.
        RegistryKey key = 0;
        QCOMPARE(m_store->openKey(RegistryRoot::currentUser, QStringLiteral("TEST"), RegistryAccess::allAccess, &key),
                 0L);
        QCOMPARE(m_store->setValue(key, QStringLiteral("v"), storedType, storedBytes), 0L);
        m_store->closeKey(key);

        EasyRegistry registry(m_store);
        registry.cd(QStringLiteral("\\HKEY_CURRENT_USER\\TEST"));
        qint32 type = -1;
        const RegistryValue value = registry.valueOf(QStringLiteral("V"), type);
        QCOMPARE(type, code);
        QCOMPARE(value.text, text);
        QCOMPARE(value.bytes, bytes);
        QCOMPARE(value.number, number);
        // The key is open for writing again afterwards.
        registry.setValueOf(QStringLiteral("after"), EasyRegistry::typeString, QStringLiteral("ok"));
    }

    // A round trip through the object: text comes back without the terminator the store keeps, a
    // dword comes back as hex text, raw bytes and a number, and a missing name raises the store's
    // not-there error.
    void writtenValuesReadBack()
    {
        EasyRegistry registry(m_store);
        registry.cd(QStringLiteral("\\HKEY_CURRENT_USER\\TEST"));
        registry.setValueOf(QStringLiteral("abc"), EasyRegistry::typeString, QStringLiteral("abc"));
        qint32 type = -1;
        RegistryValue value = registry.valueOf(QStringLiteral("abc"), type);
        QCOMPARE(type, 0);
        QCOMPARE(value.text, QStringLiteral("abc"));
        QCOMPARE(value.bytes, QByteArray("abc"));
        QCOMPARE(value.number, 0.0);

        registry.setValueOf(QStringLiteral("one"), EasyRegistry::typeDword, 1.0);
        value = registry.valueOf(QStringLiteral("one"), type);
        QCOMPARE(type, 2);
        QCOMPARE(value.text, QStringLiteral("00000001"));
        QCOMPARE(value.bytes, QByteArray("\x01\x00\x00\x00", 4));
        QCOMPARE(value.number, 1.0);

        EXPECT_ERROR(registry.valueOf(QStringLiteral("missing"), type), 0x80040100u, apiSource, notThere);
    }

    // dirValue gives three parallel lists: names, shown values and type codes as text, with values
    // in the order written here. A dword shows its hex digits and then its decimal value padded to
    // ten digits with comma groups, so 1 gives "00000001 (0,000,000,001)". The empty binary shows
    // empty text and an empty code, and the unterminated "xyz" of store type 2 shows as "xy", one
    // byte short.
    void dirValueListsEveryKind()
    {
        EasyRegistry registry(m_store);
        registry.cd(QStringLiteral("\\HKEY_CURRENT_USER\\TEST"));
        QVERIFY(!registry.dirValue().has_value());

        registry.setValueOf(QStringLiteral("Text"), EasyRegistry::typeString, QStringLiteral("abc"));
        registry.setValueOf(QStringLiteral("One"), EasyRegistry::typeDword, 1.0);
        registry.setValueOf(QStringLiteral("Max"), EasyRegistry::typeDword, 4294967295.0);
        registry.setValueOf(QStringLiteral("Bytes"), EasyRegistry::typeBinary, QByteArray("\x01\x0a\xff"));
        RegistryKey key = 0;
        m_store->openKey(RegistryRoot::currentUser, QStringLiteral("TEST"), RegistryAccess::allAccess, &key);
        // Written through the raw store because the set form refuses empty binary and cannot
        // produce store type 2 or text without its terminator.
        m_store->setValue(key, QStringLiteral("Empty"), RegistryType::binary, QByteArray());
        m_store->setValue(key, QStringLiteral("Unterminated"), RegistryType::expandableText, QByteArray("xyz"));
        m_store->closeKey(key);

        const auto listing = registry.dirValue();
        QVERIFY(listing.has_value());
        QCOMPARE((*listing)[0], (QStringList{"Text", "One", "Max", "Bytes", "Empty", "Unterminated"}));
        QCOMPARE((*listing)[1],
                 (QStringList{"abc", "00000001 (0,000,000,001)", "FFFFFFFF (4,294,967,295)", "1 A FF", "", "xy"}));
        QCOMPARE((*listing)[2], (QStringList{"0", "2", "2", "1", "", "0"}));
        QCOMPARE(registry.currentKey(), QStringLiteral("\\HKEY_CURRENT_USER\\TEST"));
    }

    // The listing refuses a value whose data exceeds 1024 bytes or whose name reaches 1024
    // characters, raising the undefined description; the rows sit one on each side of both limits.
    void dirValueRefusesWhatDoesNotFitItsBuffers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("dataBytes");
        QTest::addColumn<bool>("listed");
        QTest::newRow("1024 bytes of data") << "v" << 1024 << true;
        QTest::newRow("1025 bytes of data") << "v" << 1025 << false;
        QTest::newRow("name of 1023 characters") << QString(1023, QLatin1Char('n')) << 4 << true;
        QTest::newRow("name of 1024 characters") << QString(1024, QLatin1Char('n')) << 4 << false;
    }
    void dirValueRefusesWhatDoesNotFitItsBuffers()
    {
        QFETCH(QString, name);
        QFETCH(int, dataBytes);
        QFETCH(bool, listed);
        EasyRegistry registry(m_store);
        registry.cd(QStringLiteral("\\HKEY_CURRENT_USER\\TEST"));
        // Binary filled with 0x7f gives exactly dataBytes of data; the name rows carry four bytes,
        // well under the data limit.
        registry.setValueOf(name, EasyRegistry::typeBinary, QByteArray(dataBytes, '\x7f'));
        if (listed) {
            QCOMPARE(registry.dirValue()->at(0), QStringList{name});
        } else {
            EXPECT_ERROR(registry.dirValue(), 0x80040100u, apiSource, undefined);
        }
        // The get form has no such limit, and the key is still usable.
        qint32 type = -1;
        // The get form returns all 1025 bytes even where the listing refused them.
        QCOMPARE(registry.valueOf(name, type).bytes.size(), dataBytes);
        registry.setValueOf(QStringLiteral("after"), EasyRegistry::typeString, QStringLiteral("ok"));
    }

    void topLevelRefusesValueAndKeyOperations()
    {
        EasyRegistry registry(m_store);
        qint32 type = 0;
        // With no key open at the top level, every value and key call reaches the store with
        // nothing to act on and raises the undefined description.
        EXPECT_ERROR(registry.valueOf(QStringLiteral("x"), type), 0x80040100u, apiSource, undefined);
        EXPECT_ERROR(registry.setValueOf(QStringLiteral("x"), 0, QStringLiteral("y")), 0x80040100u, apiSource,
                     undefined);
        EXPECT_ERROR(registry.makeKey(QStringLiteral("X")), 0x80040100u, apiSource, undefined);
        EXPECT_ERROR(registry.deleteKey(QStringLiteral("X")), 0x80040100u, apiSource, undefined);
        EXPECT_ERROR(registry.deleteValue(QStringLiteral("x")), 0x80040100u, apiSource, undefined);
        // Class errors of the set form come before the store is asked.
        EXPECT_ERROR(registry.setValueOf(QStringLiteral("x"), 9, QStringLiteral("y")), 0x80040004u, letSource,
                     "Type passed doesn't exist. Use STRING, DWORD or BINARY.");
    }

    // Key names keep the case they were made with, the current path shows them upper-cased, and
    // MixedCase lists before TEST although it was made after it. A value written again under
    // another case replaces the data but keeps its first spelling, and folding covers non-ASCII
    // letters such as Ä.
    void namesIgnoreLetterCase()
    {
        EasyRegistry registry(m_store);
        registry.cd(QStringLiteral("\\HKEY_CURRENT_USER"));
        registry.makeKey(QStringLiteral("MixedCase\\Child"));
        QCOMPARE(*registry.dirKey(), (QStringList{"MixedCase", "TEST"}));
        registry.cd(QStringLiteral("mixedcase"));
        QCOMPARE(registry.currentKey(), QStringLiteral("\\HKEY_CURRENT_USER\\MIXEDCASE"));
        QCOMPARE(*registry.dirKey(), QStringList{"Child"});

        registry.setValueOf(QStringLiteral("ZorvaneAlarmClock"), 0, QStringLiteral("first"));
        registry.setValueOf(QStringLiteral("ZORVANEALARMCLOCK"), 0, QStringLiteral("second"));
        qint32 type = 0;
        QCOMPARE(registry.valueOf(QStringLiteral("zorvanealarmclock"), type).text, QStringLiteral("second"));
        QCOMPARE(registry.dirValue()->at(0), QStringList{"ZorvaneAlarmClock"}); // the name keeps its first case
        // Case folding reaches beyond ASCII.
        registry.setValueOf(QStringLiteral("Ärger"), 0, QStringLiteral("x"));
        QCOMPARE(registry.valueOf(QStringLiteral("äRGER"), type).text, QStringLiteral("x"));

        // Deleted under yet another casing ("CLock"), the value is gone for every spelling.
        registry.deleteValue(QStringLiteral("ZorvaneAlarmCLock"));
        EXPECT_ERROR(registry.valueOf(QStringLiteral("ZorvaneAlarmClock"), type), 0x80040100u, apiSource, notThere);
    }

    // One rule for every name, in cd() as in the store: simple case folding, so a key made as
    // "Straße" is entered by any case of it, and the path shown names the same key again.
    void pathsFollowTheNamesRule_data()
    {
        // made is the name given to makeKey, entered is the path handed to cd, and shown is the
        // currentKey expected after it. In the shown path ß and ı stay as they are, while the
        // final ς becomes Σ.
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("shown");
        QTest::newRow("sharp s") << "Straße"
                                 << "straße"
                                 << "\\HKEY_CURRENT_USER\\TEST\\STRAßE";
        QTest::newRow("sharp s, upper case") << "Straße"
                                             << "STRAßE"
                                             << "\\HKEY_CURRENT_USER\\TEST\\STRAßE";
        QTest::newRow("dotless i keeps its letter") << "Kırmızı"
                                                    << "kırmızı"
                                                    << "\\HKEY_CURRENT_USER\\TEST\\KıRMıZı";
        QTest::newRow("Greek final sigma") << "Λόγος"
                                           << "λόγος"
                                           << "\\HKEY_CURRENT_USER\\TEST\\ΛΌΓΟΣ";
        QTest::newRow("root in lower case") << "Ä"
                                            << "\\hkey_current_user\\test\\ä"
                                            << "\\HKEY_CURRENT_USER\\TEST\\Ä";
    }
    // After entering, ".." and dirKey show the name as made, and cd to the shown path reaches the
    // same key, where "V" finds the value written as "v".
    void pathsFollowTheNamesRule()
    {
        QFETCH(QString, made);
        QFETCH(QString, entered);
        QFETCH(QString, shown);
        EasyRegistry registry(m_store);
        registry.cd(QStringLiteral("\\HKEY_CURRENT_USER\\TEST"));
        registry.makeKey(made);
        registry.cd(entered);
        QCOMPARE(registry.currentKey(), shown);
        registry.setValueOf(QStringLiteral("v"), EasyRegistry::typeString, QStringLiteral("x"));
        registry.cd(QStringLiteral(".."));
        QCOMPARE(*registry.dirKey(), QStringList{made});
        registry.cd(shown);
        qint32 type = 0;
        QCOMPARE(registry.valueOf(QStringLiteral("V"), type).text, QStringLiteral("x"));
        // A different name by the rule is a different key.
        if (made == QStringLiteral("Straße")) {
            registry.cd(QStringLiteral(".."));
            // Straße and STRASSE differ under simple folding, since ß is not expanded to SS, so
            // the second name is missing.
            EXPECT_ERROR(registry.cd(QStringLiteral("STRASSE")), 0x80040100u, apiSource, notThere);
        }
    }

    // The same text serves as key name, value name and data; each comes back unchanged, and both
    // listings still work and hold it alone.
    void namesAreDataNotSql()
    {
        EasyRegistry registry(m_store);
        registry.cd(QStringLiteral("\\HKEY_CURRENT_USER\\TEST"));
        const QString hostile = QStringLiteral("x'); DROP TABLE reg_values; --");
        registry.makeKey(hostile);
        registry.setValueOf(hostile, 0, hostile);
        qint32 type = 0;
        QCOMPARE(registry.valueOf(hostile, type).text, hostile);
        QCOMPARE(*registry.dirKey(), QStringList{hostile});
        QCOMPARE((*registry.dirValue())[0], QStringList{hostile});
    }

    // makeKey builds missing levels, opens a level that already exists without error and leaves
    // the current key alone. deleteKey refuses a key with subkeys as access denied, matches names
    // without regard to case and takes a key's values with it; deleting what is missing raises
    // not-there.
    void makeAndDeleteKeys()
    {
        EasyRegistry registry(m_store);
        registry.cd(QStringLiteral("\\HKEY_CURRENT_USER\\TEST"));
        QVERIFY(!registry.dirKey().has_value());
        registry.makeKey(QStringLiteral("One\\Two\\Three"));
        registry.makeKey(QStringLiteral("One\\Two")); // already there: opened, not an error
        QCOMPARE(registry.currentKey(), QStringLiteral("\\HKEY_CURRENT_USER\\TEST"));
        QCOMPARE(*registry.dirKey(), QStringList{"One"});

        // A key with subkeys stays.
        EXPECT_ERROR(registry.deleteKey(QStringLiteral("One")), 0x80040100u, apiSource, "Access to Registry Denied.");
        registry.cd(QStringLiteral("One\\Two"));
        registry.setValueOf(QStringLiteral("v"), 0, QStringLiteral("x"));
        registry.deleteKey(QStringLiteral("three"));
        QVERIFY(!registry.dirKey().has_value());
        EXPECT_ERROR(registry.deleteKey(QStringLiteral("Three")), 0x80040100u, apiSource, notThere);
        EXPECT_ERROR(registry.deleteValue(QStringLiteral("nothing")), 0x80040100u, apiSource, notThere);
        registry.cd(QStringLiteral(".."));
        registry.deleteKey(QStringLiteral("Two")); // its values go with it
        EXPECT_ERROR(registry.cd(QStringLiteral("Two")), 0x80040100u, apiSource, notThere);
    }

    // After second deletes B, first still holds its handle: writing raises the undefined
    // description and listing raises not-there, yet cd to the top level still succeeds.
    void keyDeletedUnderAnotherObject()
    {
        EasyRegistry first(m_store);
        first.cd(QStringLiteral("\\HKEY_LOCAL_MACHINE\\SOFTWARE\\A\\B"));
        EasyRegistry second(m_store);
        second.cd(QStringLiteral("\\HKEY_LOCAL_MACHINE\\SOFTWARE\\A"));
        second.deleteKey(QStringLiteral("B"));
        EXPECT_ERROR(first.setValueOf(QStringLiteral("v"), 0, QStringLiteral("x")), 0x80040100u, apiSource, undefined);
        EXPECT_ERROR(first.dirValue(), 0x80040100u, apiSource, notThere);
        first.cd(QStringLiteral("\\"));
        QCOMPARE(first.currentKey(), QString());
    }

    void changesLastBeyondTheObjectAndTheStore()
    {
        // The inner scope ends the object and reset() drops the test's reference to the store; a
        // new store on the same path then reads the dword, looked up in another case.
        const QString path = m_store->path();
        {
            EasyRegistry registry(m_store);
            registry.cd(QStringLiteral("\\HKEY_CURRENT_USER\\TEST"));
            registry.setValueOf(QStringLiteral("kept"), EasyRegistry::typeDword, 42.0);
        }
        m_store.reset();
        auto reopened = std::make_shared<SqliteRegistryStore>(path);
        EasyRegistry registry(reopened);
        registry.cd(QStringLiteral("\\HKEY_CURRENT_USER\\TEST"));
        qint32 type = 0;
        QCOMPARE(registry.valueOf(QStringLiteral("KEPT"), type).number, 42.0);
    }

    void fileThatIsNotADatabase()
    {
        const QString path = m_dir.filePath(QStringLiteral("garbage.sqlite"));
        // 200 copies of a 37-byte line make 7400 bytes of text with no database header.
        const QByteArray garbage = QByteArray("This is a text file, not a database.\n").repeated(200);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(garbage);
        }
        auto store = std::make_shared<SqliteRegistryStore>(path);
        EasyRegistry registry(store);
        // The store reports corruption from the first key it opens.
        EXPECT_ERROR(registry.cd(QStringLiteral("\\HKEY_CURRENT_USER")), 0x80040100u, apiSource,
                     "Corrupt Registry Database!");
        QCOMPARE(registry.dirKey()->size(), 6); // the top level needs no store
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), garbage); // left as it was
    }

    // A store opened while its file could only be read serves reads, refuses writes, and takes
    // writes again once the file can be written, without a new store or a restart.
    void readOnlyStoreBecomesWritable()
    {
        // Made before the store, so files the store opens from here on are opened for reading; the
        // raw read then succeeds.
        WriteProtection protection;
        auto store = std::make_shared<SqliteRegistryStore>(m_store->path());
        RegistryKey key = 0;
        QCOMPARE(store->openKey(RegistryRoot::currentUser, QStringLiteral("TEST"), RegistryAccess::read, &key), 0L);
        QCOMPARE(store->closeKey(key), 0L);
        EasyRegistry registry(store);
        // Two statements in one check: whichever throws first ends it, so the denial may come from
        // cd or from setValueOf. The next check shows cd alone is refused too, so it asks for more
        // than reading.
        EXPECT_ERROR(registry.cd(QStringLiteral("\\HKEY_CURRENT_USER\\TEST"));
                     registry.setValueOf(QStringLiteral("v"), 0, QStringLiteral("x")), 0x80040100u, apiSource,
                     "Access to Registry Denied.");
        EXPECT_ERROR(registry.cd(QStringLiteral("\\HKEY_CURRENT_USER\\TEST")), 0x80040100u, apiSource,
                     "Access to Registry Denied.");

        // Protection off affects only files opened from now on, so success here needs the same
        // store to open the file anew.
        protection.setOn(false);
        registry.cd(QStringLiteral("\\HKEY_CURRENT_USER\\TEST"));
        registry.setValueOf(QStringLiteral("v"), 0, QStringLiteral("x"));
        registry.makeKey(QStringLiteral("Later"));
        qint32 type = 0;
        QCOMPARE(registry.valueOf(QStringLiteral("v"), type).text, QStringLiteral("x"));
        // m_store is a separate store on the same file, so it sees the write with its terminator:
        // "x" and a zero byte.
        QCOMPARE(stored(QStringLiteral("v")).second, QByteArray("x", 2));
    }

    void lockedStoreFailsAndRecovers()
    {
        // A second store on the same file; its cd runs before the lock is taken, so the key is
        // already current when writes start failing.
        auto store = std::make_shared<SqliteRegistryStore>(m_store->path(), 50);
        EasyRegistry registry(store);
        registry.cd(QStringLiteral("\\HKEY_CURRENT_USER\\TEST"));

        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(m_store->path()).constData(), &other), SQLITE_OK);
        // BEGIN EXCLUSIVE takes SQLite's write lock at once on a separate connection, so both
        // writes below fail as Cannot Write Key until COMMIT releases it.
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_ERROR(registry.setValueOf(QStringLiteral("v"), 0, QStringLiteral("x")), 0x80040100u, apiSource,
                     "Cannot Write Key.");
        EXPECT_ERROR(registry.makeKey(QStringLiteral("K")), 0x80040100u, apiSource, "Cannot Write Key.");
        QCOMPARE(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);

        // The same object writes successfully once the lock is gone, with no new store.
        registry.setValueOf(QStringLiteral("v"), 0, QStringLiteral("x"));
        qint32 type = 0;
        QCOMPARE(registry.valueOf(QStringLiteral("v"), type).text, QStringLiteral("x"));
    }

    // Two writer processes each add count values under their own prefix, racing both to create the
    // file and to commit each value. Afterwards the listing must hold all 300 names, spot-checked
    // at i = 0, 37, 74, 111 and 148, and SHARED must exist once, though each process ran makeKey
    // on it 150 times.
    void twoProcessesWriteTheSameStore()
    {
        const QString path = m_dir.filePath(QStringLiteral("shared.sqlite"));
        const int count = 150;
        QProcess first;
        QProcess second;
        first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Both start on a file that does not exist yet, so they also race to create it.
        first.start(QStringLiteral(ZAC_REGISTRY_WRITER), {path, QStringLiteral("first"), QString::number(count)});
        second.start(QStringLiteral(ZAC_REGISTRY_WRITER), {path, QStringLiteral("second"), QString::number(count)});
        // Each wait allows 60000 ms; a nonzero exit code means a writer stopped before writing all
        // its values.
        QVERIFY(first.waitForFinished(60000));
        QVERIFY(second.waitForFinished(60000));
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);

        auto store = std::make_shared<SqliteRegistryStore>(path);
        EasyRegistry registry(store);
        registry.cd(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE\\SHARED"));
        const auto listing = registry.dirValue();
        QVERIFY(listing.has_value());
        QCOMPARE((*listing)[0].size(), 2 * count);
        qint32 type = 0;
        for (int i = 0; i < count; i += 37) {
            QCOMPARE(registry.valueOf(QStringLiteral("first%1").arg(i), type).number, double(i));
            QCOMPARE(registry.valueOf(QStringLiteral("second%1").arg(i), type).number, double(i));
        }
        registry.cd(QStringLiteral(".."));
        QCOMPARE(*registry.dirKey(), QStringList{"SHARED"}); // made once, not twice
    }
};

// Builds main around a QCoreApplication, as the tests need no GUI.
QTEST_GUILESS_MAIN(TestEasyRegistry)
#include "tst_easyregistry.moc"
