#include "alarm/AlarmFile.h"

#include "alarm/ActionTypes.h"
#include "common/TextFile.h"
#include "common/TimeText.h"
#include "common/ValueListReader.h"

#include <QCoreApplication>

namespace zac {

namespace {

const QLatin1String crlf("\r\n");

QString actionTextOf(AlarmAction action)
{
    for (const ActionType &type : actionTypes) {
        if (type.action == action) {
            return QLatin1String(type.text);
        }
    }
    return {};
}

QString tr(const char *text)
{
    return QCoreApplication::translate("zac::AlarmFile", text);
}

} // namespace

QString AlarmFile::filter()
{
    return QStringLiteral("DAT (*.DAT)");
}

AlarmFileValues AlarmFile::linesFor(const AlarmFileValues &current)
{
    AlarmFileValues lines = current;
    if (lines.alarmTime.isEmpty()) {
        lines.alarmTime = QLatin1String(noAlarmTime);
    }
    if (current.actionText != actionTextOf(AlarmAction::Media)) {
        lines.soundFile = QLatin1String(noSoundFile);
    }
    if (current.actionText != actionTextOf(AlarmAction::Program)) {
        lines.actionFile = QLatin1String(noProgram);
    }
    if (lines.message.isEmpty()) {
        lines.message = QLatin1String(noMessage);
    }
    if (current.actionText != actionTextOf(AlarmAction::Browser)) {
        lines.webAddress = QLatin1String(noWebAddress);
    }
    return lines;
}

QString AlarmFile::quoted(const QString &value)
{
    if (value.contains(QLatin1Char('"'))) {
        return value;
    }
    const bool splits =
        value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n'));
    const bool trimmed = value.isEmpty() || value.front() == QLatin1Char(' ') || value.front() == QLatin1Char('\t');
    if (!splits && !trimmed) {
        return value;
    }
    return QLatin1Char('"') + value + QLatin1Char('"');
}

QString AlarmFile::text(const AlarmFileValues &lines)
{
    QString text;
    for (const QString *value : {&lines.alarmTime, &lines.soundFile, &lines.actionFile, &lines.message,
                                 &lines.frequency, &lines.actionText, &lines.webAddress}) {
        text += quoted(*value) + crlf;
    }
    return text;
}

std::optional<AlarmFileValues> AlarmFile::parse(const QString &text, QString *error)
{
    const QStringList values = ValueListReader::read(text, valueCount);
    if (values.size() < valueCount) {
        if (error) {
            *error = tr("It holds %1 of the 7 values of an alarm file.").arg(values.size());
        }
        return std::nullopt;
    }
    // The word for "no alarm time" is no time of day, but it is what a file saved without one holds.
    if (values[0] != QLatin1String(noAlarmTime) && !parseTimeText(values[0])) {
        if (error) {
            *error = tr("Its first value, \"%1\", is not an alarm time such as 7:30:00 AM.").arg(values[0]);
        }
        return std::nullopt;
    }
    return AlarmFileValues{values[0], values[1], values[2], values[3], values[4], values[5], values[6]};
}

bool AlarmFile::save(const QString &path, const AlarmFileValues &lines, QString *error)
{
    return TextFile::write(path, text(lines), error);
}

std::optional<AlarmFileValues> AlarmFile::open(const QString &path, QString *error)
{
    const std::optional<QString> text = TextFile::read(path, error);
    if (!text) {
        return std::nullopt;
    }
    return parse(*text, error);
}

} // namespace zac
