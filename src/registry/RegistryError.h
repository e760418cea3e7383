#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace zac {

// A failure of a registry operation: a 32-bit number, the source that raised it and a
// description. Class errors count from the object-error base; every failure of the store
// shares one number and differs only by its description.
class RegistryError final : public std::exception
{
public:
    static constexpr quint32 objectErrorBase = 0x80040000u;
    static constexpr quint32 apiErrorNumber = objectErrorBase + 0x100u;

    // The class's own errors.
    enum ClassError {
        NoCurrentKey = 1,
        InvalidKeyRoot = 2,
        TypeMismatch = 3,
        UnknownType = 4,
    };

    RegistryError(quint32 number, QString source, QString description);

    static RegistryError classError(ClassError code);
    // A non-zero result of a store call.
    static RegistryError apiError(long result);

    quint32 number() const { return m_number; }
    const QString &source() const { return m_source; }
    const QString &description() const { return m_description; }
    // One line for the user: description, number and source.
    QString message() const;

    const char *what() const noexcept override { return m_what.constData(); }

private:
    quint32 m_number;
    QString m_source;
    QString m_description;
    QByteArray m_what;
};

} // namespace zac
