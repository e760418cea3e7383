#pragma once

#include "registry/RegistryBackend.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace zac {

// What the get form of valueOf returns: the value as text, its bytes and, for a DWORD, the number.
struct RegistryValue
{
    QString text;
    QByteArray bytes;
    double number = 0;
};

// A listing of the current key's values: row 0 the names, row 1 the data as text, row 2 the
// type codes ("0", "1", "2"); column i describes value i.
using RegistryListing = std::array<QStringList, 3>;

// Works with the registry by path, the way a shell works with folders: cd() moves between keys,
// dirKey() and dirValue() list the current key, valueOf() reads and writes its values.
// Paths are trimmed; "\" is the top level, ".." the parent, "\ROOT\A\B" an absolute path and
// "A\B" a path below the current key, with one trailing "\" allowed. Names are matched by the
// rule of RegistryName, and the current key is shown upper-cased by the same rule. Every failure is thrown as a
// RegistryError and leaves the member at once. After a failed cd() the object stays at the key
// it was at. Objects are independent and hold at most one open key.
class EasyRegistry
{
public:
    // Type codes of valueOf.
    static constexpr qint32 typeString = 0;
    static constexpr qint32 typeBinary = 1;
    static constexpr qint32 typeDword = 2;

    explicit EasyRegistry(std::shared_ptr<RegistryBackend> backend);
    ~EasyRegistry();
    EasyRegistry(const EasyRegistry &) = delete;
    EasyRegistry &operator=(const EasyRegistry &) = delete;

    // The root names in listing order.
    static const QStringList &rootNames();

    // The absolute path of the current key in upper case (RegistryName::upper); empty at the top
    // level. Given to cd(), it names the same key.
    QString currentKey() const { return m_currentPath; }
    void cd(const QString &directory);
    // The subkeys of the current key (the six roots at the top level); nothing when there are none.
    std::optional<QStringList> dirKey();
    // The values of the current key; nothing at the top level or when there are none.
    std::optional<RegistryListing> dirValue();

    // Writes a value of the current key. STRING takes a QString, DWORD a double holding a whole
    // number from 0 to 4294967295, BINARY a one-dimensional byte array (QByteArray or
    // ByteArrayValue); any other kind of value is refused, also a whole number of integer type.
    void setValueOf(const QString &name, qint32 valueType, const QVariant &value);
    // Reads a value of the current key; valueType receives 1 for binary, 2 for DWORD, 0 otherwise.
    RegistryValue valueOf(const QString &name, qint32 &valueType);

    // Creates a path of keys below the current key, taken as given; the current key stays.
    void makeKey(const QString &directory);
    void deleteKey(const QString &name);
    void deleteValue(const QString &name);

private:
    void openKeyPath(const QString &path, quint32 access);
    QStringList absoluteParts(const QString &path) const;
    static qsizetype rootIndex(const QString &name);
    void check(long result) const;
    void keepFullAccess(const std::function<void()> &read);

    std::shared_ptr<RegistryBackend> m_backend;
    QString m_currentPath;
    RegistryKey m_key = 0;
};

} // namespace zac
