#include "common/ValueListWriter.h"

namespace zac {

std::optional<QString> ValueListWriter::field(const QString &value)
{
    const bool splits =
        value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n'));
    const bool trimmed = value.isEmpty() || value.front() == QLatin1Char(' ') || value.front() == QLatin1Char('\t');
    const bool needsQuotes = splits || trimmed;
    if (value.contains(QLatin1Char('"'))) {
        // A quote inside quotes would end the value; a bare value that begins with one is read
        // as a quoted value.
        if (needsQuotes || value.front() == QLatin1Char('"')) {
            return std::nullopt;
        }
        return value;
    }
    return needsQuotes ? QLatin1Char('"') + value + QLatin1Char('"') : value;
}

} // namespace zac
