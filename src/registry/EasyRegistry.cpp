/*
 * Gives shell-like navigation over a RegistryBackend. A text path is trimmed and split into
 * absolute components by absoluteParts, and its first component is matched to one of six root
 * handles. The rest is opened through the backend, and the open key is kept in m_key with its
 * upper-cased path in m_currentPath. Reads and listings reopen the current key for reading only
 * and then return it to full access; keepFullAccess restores full access if the read throws.
 * Writes and deletes act on whatever key is open, listings turn raw bytes into text by value type,
 * and check() turns every non-success backend result into a thrown RegistryError.
 */
#include "registry/EasyRegistry.h"

#include "registry/ByteArrayValue.h"
#include "registry/RegistryError.h"
#include "registry/RegistryName.h"

#include <QtGlobal>
#include <cmath>
#include <utility>

namespace zac {

namespace {

// These handles are in the same order as rootNames(), so the index from rootIndex selects both the
// handle and the shown name.
constexpr std::array<RegistryKey, 6> rootHandles{RegistryRoot::classesRoot,  RegistryRoot::currentUser,
                                                 RegistryRoot::localMachine, RegistryRoot::users,
                                                 RegistryRoot::dynData,      RegistryRoot::currentConfig};

// A listing reads names into a buffer of 1024 characters and data into one of 1024 bytes;
// anything longer makes the listing fail with the store's "more data" result.
constexpr qsizetype listingNameLimit = 1023;
// The name limit is one below its 1024-character buffer, leaving room for a terminating character.
constexpr qsizetype listingDataLimit = 1024;

const QChar separator = QLatin1Char('\\');

// Paths lose leading and trailing blanks (spaces), not other white space.
QString trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' ')) {
        ++begin;
    }
    while (end > begin && text.at(end - 1) == QLatin1Char(' ')) {
        --end;
    }
    return text.mid(begin, end - begin);
}

// Each byte becomes upper-case hex without padding, separated by spaces: bytes 0x0A 0xFF give "A
// FF".
QString hexBytes(const QByteArray &data)
{
    QStringList parts;
    parts.reserve(data.size());
    for (const char byte : data) {
        parts.append(QString::number(quint8(byte), 16).toUpper());
    }
    return parts.join(QLatin1Char(' '));
}

// The bytes read as an unsigned little-endian number.
quint64 littleEndian(const QByteArray &data)
{
    quint64 number = 0;
    // Only the first eight bytes count, as a quint64 holds no more. The highest of them is shifted
    // in first, so byte 0 ends lowest: bytes 0x01 0x02 give 0x0201 = 513.
    for (qsizetype k = qMin<qsizetype>(data.size(), 8) - 1; k >= 0; --k) {
        number = (number << 8) | quint8(data.at(k));
    }
    return number;
}

// Four hexadecimal digits for each pair of bytes: eight for a DWORD.
QString dwordHex(const QByteArray &data)
{
    // The digit count rounds the bytes up to whole pairs: 4 or 3 bytes give 8 digits and 1 byte
    // gives 4, zero-padded. Bytes 01 02 00 00 give "00000201".
    const int digits = int(4 * ((qMin<qsizetype>(data.size(), 8) + 1) / 2));
    return QStringLiteral("%1").arg(littleEndian(data), digits, 16, QLatin1Char('0')).toUpper();
}

// At least ten digits with a comma after every three: 0,000,000,001. The separator does not
// follow the user's locale, so the listing reads the same everywhere.
QString groupedDecimal(quint64 number)
{
    const QString digits = QString::number(number).rightJustified(10, QLatin1Char('0'));
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that starts a group of three counted from the right. For
        // example, 513 pads to 0000000513 and becomes 0,000,000,513.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += QLatin1Char(',');
        }
        grouped += digits.at(i);
    }
    return grouped;
}

} // namespace

EasyRegistry::EasyRegistry(std::shared_ptr<RegistryBackend> backend) : m_backend(std::move(backend))
{
}

EasyRegistry::~EasyRegistry()
{
    // Closing happens only when a key is open. The destructor must not throw, so a failed close is
    // only logged.
    if (!m_currentPath.isEmpty() && m_backend->closeKey(m_key) != RegistryResult::success) {
        qWarning("Registry key %s could not be closed", qPrintable(m_currentPath));
    }
}

const QStringList &EasyRegistry::rootNames()
{
    static const QStringList names{
        QStringLiteral("HKEY_CLASSES_ROOT"), QStringLiteral("HKEY_CURRENT_USER"), QStringLiteral("HKEY_LOCAL_MACHINE"),
        QStringLiteral("HKEY_USERS"),        QStringLiteral("HKEY_DYN_DATA"),     QStringLiteral("HKEY_CURRENT_CONFIG"),
    };
    return names;
}

// Every backend result passes through here; any code but success becomes an exception carrying
// that code.
void EasyRegistry::check(long result) const
{
    if (result != RegistryResult::success) {
        throw RegistryError::apiError(result);
    }
}

// A read that fails while the key is open for reading only puts the key back as cd() left
// it, so the object stays usable; the read's own error is what the caller sees.
void EasyRegistry::keepFullAccess(const std::function<void()> &read)
{
    try {
        read();
    } catch (const RegistryError &) {
        if (!m_currentPath.isEmpty()) {
            try {
                // Errors while restoring are swallowed, so the read's error is the one that
                // propagates. If restoring also fails, the key stays open for reading only.
                openKeyPath(m_currentPath, RegistryAccess::allAccess);
            } catch (const RegistryError &) {
            }
        }
        throw;
    }
}

void EasyRegistry::cd(const QString &directory)
{
    openKeyPath(directory, RegistryAccess::allAccess);
}

// The new key is opened before the old one is closed, so a failed move leaves the object
// where it was, with its key still open.
void EasyRegistry::openKeyPath(const QString &path, quint32 access)
{
    // Only spaces are trimmed, so " .. " still means the parent.
    const QString p = trimBlanks(path);
    // "\" returns to the top level. The state is cleared before the close is checked, so even a
    // failed close leaves the object at the top level.
    if (p == separator) {
        if (!m_currentPath.isEmpty()) {
            const RegistryKey old = std::exchange(m_key, 0);
            m_currentPath.clear();
            check(m_backend->closeKey(old));
        }
        return;
    }
    if (p == QStringLiteral("..")) {
        // There is no parent above the top level.
        if (m_currentPath.isEmpty()) {
            throw RegistryError::classError(RegistryError::NoCurrentKey);
        }
        // The parent, or "\" itself for a root.
        const qsizetype cut = m_currentPath.lastIndexOf(separator);
        // From \HKEY_CURRENT_USER\SOFTWARE the last separator is at 18, which gives
        // \HKEY_CURRENT_USER. From \HKEY_CURRENT_USER itself it is at 0, which gives "\", the top
        // level.
        openKeyPath(cut > 0 ? m_currentPath.left(cut) : QString(separator), access);
        return;
    }

    // parts.first() is the root name. For a relative path at the top level it is the path's own
    // first component.
    const QStringList parts = absoluteParts(p);
    const qsizetype index = rootIndex(parts.first());
    if (index < 0) {
        throw RegistryError::classError(RegistryError::InvalidKeyRoot);
    }
    // An empty component, as in "A\\B", is refused with the store's bad-name code before anything
    // is opened.
    if (parts.contains(QString())) {
        check(RegistryResult::badKeyName);
    }
    RegistryKey opened = 0;
    // The subpath goes to the backend as the components were given; only the stored path below is
    // upper-cased.
    check(m_backend->openKey(rootHandles[size_t(index)], parts.mid(1).join(separator), access, &opened));
    const bool hadKey = !m_currentPath.isEmpty();
    const RegistryKey old = std::exchange(m_key, opened);
    // The stored path is rebuilt from the canonical root name and upper-cased components, so
    // "hkey_current_user\Software\" typed at the top level is stored as
    // \HKEY_CURRENT_USER\SOFTWARE.
    m_currentPath = separator + rootNames().at(index);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        m_currentPath += separator + RegistryName::upper(parts.at(i));
    }
    // The first open from the top level has no old key to close, since m_key was 0 there.
    if (hadKey) {
        check(m_backend->closeKey(old));
    }
}

// Every path comes to one form here: the components of the absolute path, the root first. A
// path not starting with "\" lies below the current key (or names a root at the top level);
// one trailing "\" is allowed, any other empty component is left in for the caller to refuse.
QStringList EasyRegistry::absoluteParts(const QString &path) const
{
    QString p = path;
    // Only one trailing separator is removed: "A\\" keeps an empty last component, which
    // openKeyPath then refuses.
    if (p.size() > 1 && p.endsWith(separator)) {
        p.chop(1);
    }
    if (!p.startsWith(separator)) {
        // At the top level this gives "\" + path, so a relative name there is taken as a root.
        p = (m_currentPath.isEmpty() ? QString() : m_currentPath) + separator + p;
    }
    // The leading separator is dropped before splitting: "\HKEY_USERS\X" gives HKEY_USERS, X.
    return p.mid(1).split(separator);
}

qsizetype EasyRegistry::rootIndex(const QString &name)
{
    // Both sides are folded by RegistryName, so a root name is accepted in any case.
    const QString folded = RegistryName::folded(name);
    for (qsizetype i = 0; i < rootNames().size(); ++i) {
        if (RegistryName::folded(rootNames().at(i)) == folded) {
            return i;
        }
    }
    return -1;
}

std::optional<QStringList> EasyRegistry::dirKey()
{
    if (m_currentPath.isEmpty()) {
        return rootNames();
    }
    QStringList names;
    // The key is reopened for reading only during the listing and with full access afterwards. If
    // the listing throws, keepFullAccess restores full access before rethrowing.
    openKeyPath(m_currentPath, RegistryAccess::read);
    keepFullAccess([&] { check(m_backend->subKeys(m_key, &names)); });
    openKeyPath(m_currentPath, RegistryAccess::allAccess);
    // A key without subkeys reports nothing rather than an empty list.
    if (names.isEmpty()) {
        return std::nullopt;
    }
    return names;
}

std::optional<RegistryListing> EasyRegistry::dirValue()
{
    if (m_currentPath.isEmpty()) {
        return std::nullopt;
    }
    QList<RegistryValueEntry> entries;
    openKeyPath(m_currentPath, RegistryAccess::read);
    keepFullAccess([&] {
        check(m_backend->values(m_key, &entries));
        for (const RegistryValueEntry &entry : std::as_const(entries)) {
            // One oversized name or data block fails the whole listing with "more data" instead of
            // cutting the listing short.
            if (entry.name.toUtf8().size() > listingNameLimit || entry.data.size() > listingDataLimit) {
                check(RegistryResult::moreData);
            }
        }
    });
    openKeyPath(m_currentPath, RegistryAccess::allAccess);
    if (entries.isEmpty()) {
        return std::nullopt;
    }

    RegistryListing listing;
    for (QStringList &row : listing) {
        row.reserve(entries.size());
    }
    for (const RegistryValueEntry &entry : std::as_const(entries)) {
        QString data;
        QString type;
        // Empty data leaves both the text and the type code empty, whatever the value's type.
        if (!entry.data.isEmpty()) {
            if (entry.type == RegistryType::binary) {
                type = QStringLiteral("1");
                data = hexBytes(entry.data);
            } else if (entry.type == RegistryType::dword) {
                type = QStringLiteral("2");
                // A DWORD shows as hex followed by grouped decimal: bytes 01 02 00 00 give
                // "00000201 (0,000,000,513)".
                data = dwordHex(entry.data) + QStringLiteral(" (") + groupedDecimal(littleEndian(entry.data)) +
                       QLatin1Char(')');
            } else {
                type = QStringLiteral("0");
                // Any other type is shown as UTF-8 text without its last byte, the terminator that
                // setValueOf appends.
                data = QString::fromUtf8(entry.data.left(entry.data.size() - 1));
            }
        }
        listing[0].append(entry.name);
        listing[1].append(data);
        listing[2].append(type);
    }
    return listing;
}

void EasyRegistry::setValueOf(const QString &name, qint32 valueType, const QVariant &value)
{
    const auto mismatch = [] { return RegistryError::classError(RegistryError::TypeMismatch); };
    QByteArray data;
    quint32 type = RegistryType::none;
    switch (valueType) {
    case typeBinary:
        if (value.metaType() == QMetaType::fromType<QByteArray>()) {
            data = value.toByteArray();
        } else if (value.metaType() == QMetaType::fromType<ByteArrayValue>()) {
            const auto array = value.value<ByteArrayValue>();
            if (array.dimensions() != 1) {
                throw mismatch();
            }
            data = array.elements;
        } else {
            throw mismatch();
        }
        if (data.isEmpty()) {
            throw mismatch(); // an array without storage has no dimension
        }
        type = RegistryType::binary;
        break;
    case typeDword: {
        if (value.metaType() != QMetaType::fromType<double>()) {
            throw mismatch();
        }
        const double number = value.toDouble();
        // Fractions, negatives, NaN and anything above 4294967295 are refused, so the cast below
        // stays in range: 3.0 passes, while 3.5 and -1 do not.
        if (number != std::floor(number) || number < 0 || number > 4294967295.0) {
            throw mismatch();
        }
        const auto whole = quint32(number);
        // The number is stored low byte first: 513 becomes 01 02 00 00, which littleEndian reads
        // back.
        for (int k = 0; k < 4; ++k) {
            data.append(char((whole >> (8 * k)) & 0xff));
        }
        type = RegistryType::dword;
        break;
    }
    case typeString:
        if (value.metaType() != QMetaType::fromType<QString>()) {
            throw mismatch();
        }
        data = value.toString().toUtf8();
        // Text is stored with a terminating zero byte, which valueOf and dirValue drop again.
        data.append('\0');
        type = RegistryType::text;
        break;
    default:
        throw RegistryError::classError(RegistryError::UnknownType);
    }
    // The value is written to the key as currently open. At the top level m_key is 0, and the
    // backend's result for that handle decides.
    check(m_backend->setValue(m_key, name, type, data));
}

RegistryValue EasyRegistry::valueOf(const QString &name, qint32 &valueType)
{
    // At the top level there is no key to reopen, and the query runs against handle 0.
    if (!m_currentPath.isEmpty()) {
        openKeyPath(m_currentPath, RegistryAccess::read);
    }
    quint32 type = RegistryType::none;
    QByteArray data;
    keepFullAccess([&] { check(m_backend->queryValue(m_key, name, &type, &data)); });

    // Any type other than binary or DWORD, none included, is reported as a string.
    valueType = type == RegistryType::binary ? typeBinary : type == RegistryType::dword ? typeDword : typeString;
    RegistryValue result;
    if (!data.isEmpty()) {
        if (type == RegistryType::binary) {
            result.text = hexBytes(data);
            result.bytes = data;
        } else if (type == RegistryType::dword) {
            result.text = dwordHex(data);
            result.bytes = data;
            result.number = double(littleEndian(data));
        } else {
            // The terminator is dropped only when it is present.
            if (data.endsWith('\0')) {
                data.chop(1);
            }
            result.text = QString::fromUtf8(data);
            result.bytes = data;
        }
    }
    // The key goes back to full access, as cd() left it; after a failed read, keepFullAccess has
    // already done this.
    if (!m_currentPath.isEmpty()) {
        openKeyPath(m_currentPath, RegistryAccess::allAccess);
    }
    return result;
}

void EasyRegistry::makeKey(const QString &directory)
{
    RegistryKey created = 0;
    // The path goes to the backend as given, neither trimmed nor split, relative to the open key.
    check(m_backend->createKey(m_key, directory, &created));
    // The created key is closed at once, so the object stays on its current key.
    check(m_backend->closeKey(created));
}

void EasyRegistry::deleteKey(const QString &name)
{
    // The name goes to the backend as given; the object stays on its current key.
    check(m_backend->deleteKey(m_key, name));
}

void EasyRegistry::deleteValue(const QString &name)
{
    check(m_backend->deleteValue(m_key, name));
}

} // namespace zac
