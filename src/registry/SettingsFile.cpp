#include "registry/SettingsFile.h"

#include "common/TextFile.h"
#include "common/ValueListReader.h"
#include "common/ValueListWriter.h"

#include <QCoreApplication>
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

// Values kept as read are written in the form the reader needs to read them back the same
// (quoted where a comma, a line end or a leading blank would otherwise split or trim them).
bool SettingsFile::write(QString *error) const
{
    QString text;
    for (const QString &value : {m_startupSetting, m_skinSetting}) {
        const std::optional<QString> field = ValueListWriter::field(value);
        if (!field) {
            if (error) {
                *error = QCoreApplication::translate(
                             "zac::SettingsFile", "the value \"%1\" cannot be written so that it reads back the same")
                             .arg(TextFile::excerpt(value));
            }
            return false;
        }
        text += *field + QStringLiteral("\r\n");
    }
    return TextFile::write(m_path, text, error);
}

int SettingsFile::startupToggle() const
{
    const auto number = asNumber(m_startupSetting);
    return number && *number == startupOff ? startupOff : startupOn;
}

} // namespace zac
