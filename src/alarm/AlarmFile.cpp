/*
 * Turns the alarm's values into the seven-line alarm file text and back. linesFor fills lines that
 * do not apply with fixed words. text quotes each line where needed and ends it with CR LF.
 * unsavable refuses values that no quoting can carry, and save checks it before TextFile writes
 * anything. open reads through TextFile and hands the text to parse, which splits it as a value
 * list and accepts it only with at least seven values and a readable first line.
 */
#include "alarm/AlarmFile.h"

#include "alarm/ActionTypes.h"
#include "common/TextFile.h"
#include "common/TimeText.h"
#include "common/ValueListReader.h"
#include "common/ValueListWriter.h"

#include <QCoreApplication>
#include <utility>

namespace zac {

namespace {

// Every line, the last included, ends with this, so a file of seven values ends in CR LF.
const QLatin1String crlf("\r\n");

// The untranslated English text the file keeps for an action's type; empty for AlarmAction::None,
// which no entry names.
QString actionTextOf(AlarmAction action)
{
    for (const ActionType &type : actionTypes) {
        if (type.action == action) {
            return QLatin1String(type.text);
        }
    }
    return {};
}

// Translates in the AlarmFile context, the same one QT_TRANSLATE_NOOP marks the value names with
// in unsavable.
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
    // With a beep action text, say, the media file, program and web address lines become N/A,
    // NOEXE and NOURL.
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

QString AlarmFile::text(const AlarmFileValues &lines)
{
    QString text;
    for (const QString *value : {&lines.alarmTime, &lines.soundFile, &lines.actionFile, &lines.message,
                                 &lines.frequency, &lines.actionText, &lines.webAddress}) {
        // Values go out in the struct's field order, the order parse reads them back by index.
        text += ValueListWriter::field(*value).value_or(*value) + crlf;
    }
    return text;
}

std::optional<QString> AlarmFile::unsavable(const AlarmFileValues &lines)
{
    const std::pair<const char *, const QString *> named[] = {
        {QT_TRANSLATE_NOOP("zac::AlarmFile", "alarm time"), &lines.alarmTime},
        {QT_TRANSLATE_NOOP("zac::AlarmFile", "media file"), &lines.soundFile},
        {QT_TRANSLATE_NOOP("zac::AlarmFile", "program"), &lines.actionFile},
        {QT_TRANSLATE_NOOP("zac::AlarmFile", "message"), &lines.message},
        {QT_TRANSLATE_NOOP("zac::AlarmFile", "frequency"), &lines.frequency},
        {QT_TRANSLATE_NOOP("zac::AlarmFile", "action"), &lines.actionText},
        {QT_TRANSLATE_NOOP("zac::AlarmFile", "web address"), &lines.webAddress},
    };
    for (const auto &[name, value] : named) {
        // The first refusable value in file order is the one the message names, so the user
        // corrects them one at a time.
        if (!ValueListWriter::field(*value)) {
            return tr("The %1 \"%2\" cannot be kept in an alarm file: a value with a double quote must not begin "
                      "with one, nor hold a comma, a line break or leading blanks. Change it and save again.")
                .arg(tr(name), TextFile::excerpt(*value));
        }
    }
    return std::nullopt;
}

std::optional<AlarmFileValues> AlarmFile::parse(const QString &text, QString *error)
{
    const QStringList values = ValueListReader::read(text, valueCount);
    // More than seven values pass this check; only indexes 0 to 6 are used below.
    if (values.size() < valueCount) {
        if (error) {
            *error = tr("It holds %1 of the 7 values of an alarm file.").arg(values.size());
        }
        return std::nullopt;
    }
    // The word for "no alarm time" is no time of day, but it is what a file saved without one holds.
    if (values[0] != QLatin1String(noAlarmTime) && !parseTimeText(values[0])) {
        if (error) {
            *error = tr("Its first value, \"%1\", is not an alarm time such as 7:30:00 AM.")
                         .arg(TextFile::excerpt(values[0]));
        }
        return std::nullopt;
    }
    return AlarmFileValues{values[0], values[1], values[2], values[3], values[4], values[5], values[6]};
}

bool AlarmFile::save(const QString &path, const AlarmFileValues &lines, QString *error)
{
    if (const std::optional<QString> why = unsavable(lines)) {
        if (error) {
            *error = *why;
        }
        return false;
    }
    return TextFile::write(path, text(lines), error);
}

std::optional<AlarmFileValues> AlarmFile::open(const QString &path, QString *error)
{
    const std::optional<QString> text = TextFile::read(path, error);
    if (!text) {
        return std::nullopt;
    }
    // A failed read has already filled error, so only a parse failure sets it here.
    return parse(*text, error);
}

} // namespace zac
