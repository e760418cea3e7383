#include "registry/LastRunRecord.h"

#include "registry/EasyRegistry.h"
#include "registry/ProgramKey.h"
#include "registry/RegistryError.h"

namespace zac {

// Stored as ISO 8601 text in UTC, so a change of zone or daylight saving between two runs does not
// move it.
const QString LastRunRecord::valueName = QStringLiteral("LastRun");

LastRunRecord::LastRunRecord(std::shared_ptr<RegistryBackend> store) : m_store(std::move(store))
{
}

std::optional<QDateTime> LastRunRecord::read() const
{
    if (!m_store) {
        return std::nullopt;
    }
    try {
        EasyRegistry registry(m_store);
        if (!ProgramKey::enter(registry, false)) {
            return std::nullopt;
        }
        qint32 type = 0;
        const RegistryValue value = registry.valueOf(valueName, type);
        if (type != EasyRegistry::typeString) {
            return std::nullopt;
        }
        const QDateTime moment = QDateTime::fromString(value.text, Qt::ISODateWithMs);
        if (!moment.isValid()) {
            return std::nullopt;
        }
        return moment.toUTC();
    } catch (const RegistryError &) {
        return std::nullopt;
    }
}

bool LastRunRecord::write(const QDateTime &moment) const
{
    if (!m_store) {
        return false;
    }
    try {
        EasyRegistry registry(m_store);
        ProgramKey::enter(registry, true);
        registry.setValueOf(valueName, EasyRegistry::typeString, moment.toUTC().toString(Qt::ISODateWithMs));
        return true;
    } catch (const RegistryError &) {
        return false;
    }
}

bool LastRunRecord::clear() const
{
    if (!m_store) {
        return false;
    }
    try {
        EasyRegistry registry(m_store);
        if (!ProgramKey::enter(registry, false)) {
            return true;
        }
        // An empty text rather than no value: the store's removal fails where there is none.
        registry.setValueOf(valueName, EasyRegistry::typeString, QString());
        return true;
    } catch (const RegistryError &) {
        return false;
    }
}

} // namespace zac
