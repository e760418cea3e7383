/*
 * Builds the RegistryError values that the registry code throws. The constructor keeps the number,
 * source and description, plus a UTF-8 copy for what(). classError numbers the class's own codes
 * up from the object-error base. apiError gives every store result the same number and a
 * description picked by its code.
 */
#include "registry/RegistryError.h"

#include <utility>

namespace zac {

RegistryError::RegistryError(quint32 number, QString source, QString description)
    : m_number(number), m_source(std::move(source)), m_description(std::move(description)),
      m_what(m_description.toUtf8())
{
}

RegistryError RegistryError::classError(ClassError code)
{
    QString source = QStringLiteral("EasyRegistry");
    QString description;
    switch (code) {
    case NoCurrentKey:
        description = QStringLiteral("No current Key.");
        break;
    case InvalidKeyRoot:
        description = QStringLiteral("Invalid Key root.");
        break;
    case TypeMismatch:
        source += QStringLiteral(" [Let ValueOf]");
        description = QStringLiteral("Type passed doesn't match Value passed.");
        break;
    case UnknownType:
        source += QStringLiteral(" [Let ValueOf]");
        description = QStringLiteral("Type passed doesn't exist. Use STRING, DWORD or BINARY.");
        break;
    }
    // TypeMismatch (3), for example, gives 0x80040003 with the source "EasyRegistry [Let
    // ValueOf]".
    return RegistryError(objectErrorBase + quint32(code), source, description);
}

RegistryError RegistryError::apiError(long result)
{
    QString description;
    switch (result) {
    case 2:
        description = QStringLiteral("Key/Value does not exist.");
        break;
    case 5:
        description = QStringLiteral("Access to Registry Denied.");
        break;
    case 14:
        description = QStringLiteral("Out of memory.");
        break;
    case 87:
        description = QStringLiteral("Invalid Parameter.");
        break;
    case 1009:
        description = QStringLiteral("Corrupt Registry Database!");
        break;
    case 1010:
        description = QStringLiteral("Key name is bad.");
        break;
    case 1011:
        description = QStringLiteral("Cannot Open Key.");
        break;
    case 1012:
        description = QStringLiteral("Cannot Read Key.");
        break;
    case 1013:
        description = QStringLiteral("Cannot Write Key.");
        break;
    // Codes without a case of their own, such as invalidHandle (6) or keyDeleted (1018), share
    // this text; callers tell failures apart by description, because the number is the same for
    // all of them.
    default:
        description = QStringLiteral("Undefined key error code!");
        break;
    }
    return RegistryError(apiErrorNumber, QStringLiteral("EasyRegistry[API Call]"), description);
}

QString RegistryError::message() const
{
    // A not-found failure reads "Key/Value does not exist. (error 0x80040100, EasyRegistry[API
    // Call])".
    return QStringLiteral("%1 (error 0x%2, %3)").arg(m_description, QString::number(m_number, 16).toUpper(), m_source);
}

} // namespace zac
