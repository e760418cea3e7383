#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace zac {

// A key handle of the store. The six roots have fixed handles; 0 is no key at all.
using RegistryKey = quintptr;

namespace RegistryRoot {
constexpr RegistryKey classesRoot = 0x80000000u;
constexpr RegistryKey currentUser = 0x80000001u;
constexpr RegistryKey localMachine = 0x80000002u;
constexpr RegistryKey users = 0x80000003u;
constexpr RegistryKey currentConfig = 0x80000005u;
constexpr RegistryKey dynData = 0x80000006u;
} // namespace RegistryRoot

// Stored value types.
namespace RegistryType {
constexpr quint32 none = 0;
constexpr quint32 text = 1; // zero-terminated text
constexpr quint32 expandableText = 2;
constexpr quint32 binary = 3;
constexpr quint32 dword = 4; // four bytes, least significant first
} // namespace RegistryType

// Access a key is opened with.
namespace RegistryAccess {
constexpr quint32 read = 0x20019;
constexpr quint32 allAccess = 0xF003F;
// The bits that allow changing a key: set value, create subkey, delete.
constexpr quint32 writeBits = 0x0002 | 0x0004 | 0x10000;
} // namespace RegistryAccess

// Results of store calls. 0 is success; the rest follow the system's error numbers, so that a
// store backed by the operating system's own registry reports the same way.
namespace RegistryResult {
constexpr long success = 0;
constexpr long notFound = 2;
constexpr long accessDenied = 5;
constexpr long invalidHandle = 6;
constexpr long outOfMemory = 14;
constexpr long invalidParameter = 87;
constexpr long moreData = 234;
constexpr long corruptDatabase = 1009;
constexpr long badKeyName = 1010;
constexpr long cannotOpen = 1011;
constexpr long cannotRead = 1012;
constexpr long cannotWrite = 1013;
constexpr long keyDeleted = 1018;
} // namespace RegistryResult

struct RegistryValueEntry
{
    QString name;
    quint32 type = RegistryType::none;
    QByteArray data;
};

// The store behind EasyRegistry: roots, keys with subkeys, and named typed values, all names
// matched without regard to letter case. Paths below a key are components separated by "\".
// Every call returns a result code and changes nothing when it fails.
class RegistryBackend
{
public:
    virtual ~RegistryBackend() = default;

    // Opens subPath below parent (an empty subPath opens parent itself) as a new handle.
    virtual long openKey(RegistryKey parent, const QString &subPath, quint32 access, RegistryKey *key) = 0;
    virtual long closeKey(RegistryKey key) = 0;
    // The names of the key's subkeys and its values with their data, each as stored.
    virtual long subKeys(RegistryKey key, QStringList *names) = 0;
    virtual long values(RegistryKey key, QList<RegistryValueEntry> *entries) = 0;
    virtual long queryValue(RegistryKey key, const QString &name, quint32 *type, QByteArray *data) = 0;
    // Creates or replaces a value; a value of the same name in another letter case is replaced.
    virtual long setValue(RegistryKey key, const QString &name, quint32 type, const QByteArray &data) = 0;
    // Creates every missing key along subPath and opens the last one with full access.
    virtual long createKey(RegistryKey parent, const QString &subPath, RegistryKey *key) = 0;
    // Removes a subkey that has no subkeys of its own, with its values.
    virtual long deleteKey(RegistryKey parent, const QString &name) = 0;
    virtual long deleteValue(RegistryKey key, const QString &name) = 0;
    // Gives back memory the backend keeps only to be quicker (caches); by default there is none.
    virtual void releaseMemory() {}

    // Makes the calls until endChanges() one change: all of them are kept, or (when the program
    // dies first, or commit is false) none is. A backend whose calls cannot be grouped keeps each
    // call as it comes.
    virtual long beginChanges() { return RegistryResult::success; }
    virtual long endChanges(bool commit)
    {
        (void)commit;
        return RegistryResult::success;
    }
};

} // namespace zac
