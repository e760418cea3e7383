#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zac {

// The seven values of an alarm file, in file order.
struct AlarmFileValues
{
    QString alarmTime;
    QString soundFile;
    QString actionFile;
    QString message;
    QString frequency;
    QString actionText;
    QString webAddress;

    bool operator==(const AlarmFileValues &) const = default;
};

// An alarm saved to a file the user names: seven CR LF lines (alarm time, media file, program,
// message, frequency, action text, web address), with fixed words in the lines that do not apply.
// Reading takes the file as a value list, like settings.ini. Files with unquoted values (written by
// hand, or by a version that did not quote) still open: an unquoted comma ends a value, and every
// later value is then taken one piece further on.
class AlarmFile
{
public:
    static constexpr int valueCount = 7;

    // The words written where a line does not apply.
    static constexpr char noAlarmTime[] = "0:00:00 AM";
    static constexpr char noSoundFile[] = "N/A";
    static constexpr char noProgram[] = "NOEXE";
    static constexpr char noMessage[] = "Message";
    static constexpr char noWebAddress[] = "NOURL";

    // The file chooser's filter. The chooser matches it without regard to letter case.
    static QString filter();

    // What the alarm shows now, turned into the seven lines: the action text decides which of
    // the media file, the program and the web address are kept; empty time and message become
    // their words.
    static AlarmFileValues linesFor(const AlarmFileValues &current);

    // The file's text: each line, quoted where it must be, followed by CR LF. A line that no
    // form can carry (see unsavable) is written as it is.
    static QString text(const AlarmFileValues &lines);

    // Why the lines cannot be saved, naming the value, or nothing when they can. The file format
    // has no escape for a double quote: a value holding one is written bare, and reads back whole
    // only when it does not begin with the quote and holds no comma, line end or leading blank.
    // Such a value is refused rather than saved in a file that would open differently.
    static std::optional<QString> unsavable(const AlarmFileValues &lines);

    // Reads the seven values. Nothing when the text is not an alarm file: fewer than seven
    // values, or a first value that is no alarm time. error says why.
    static std::optional<AlarmFileValues> parse(const QString &text, QString *error = nullptr);

    // Writes the lines to path, atomically: a failed write keeps the old file, and lines that
    // are unsavable are not written at all. error says why.
    static bool save(const QString &path, const AlarmFileValues &lines, QString *error = nullptr);
    // Reads and parses path. error says why nothing came back.
    static std::optional<AlarmFileValues> open(const QString &path, QString *error = nullptr);
};

} // namespace zac
