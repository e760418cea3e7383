#include "registry/SettingsFile.h"

#include "common/TextFile.h"
#include "common/ValueListReader.h"

#include <utility>

namespace zac {

namespace {

std::optional<double> asNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace

SettingsFile::SettingsFile(QString path) : m_path(std::move(path))
{
}

bool SettingsFile::read()
{
    m_startupSetting = QStringLiteral("2");
    m_skinSetting = QStringLiteral("0");
    const auto text = TextFile::read(m_path);
    if (!text) {
        return false;
    }
    // Each value that can be read is kept; only what is missing or unusable falls back.
    const QStringList values = ValueListReader::read(*text, 2);
    bool complete = values.size() == 2;
    if (!values.isEmpty() && asNumber(values.at(0))) {
        m_startupSetting = values.at(0);
    } else {
        complete = false;
    }
    if (values.size() >= 2) {
        m_skinSetting = values.at(1);
    }
    return complete;
}

bool SettingsFile::write(QString *error) const
{
    const QString crlf = QStringLiteral("\r\n");
    return TextFile::write(m_path, m_startupSetting + crlf + m_skinSetting + crlf, error);
}

int SettingsFile::startupToggle() const
{
    const auto number = asNumber(m_startupSetting);
    return number && *number == startupOff ? startupOff : startupOn;
}

} // namespace zac
