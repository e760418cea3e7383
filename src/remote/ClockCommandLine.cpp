/*
 * Builds one parser with every option and its translated help, then turns an argument list into a
 * ClockRequest or an error text. parse first clears the earlier result and lets the parser check
 * the syntax. It then answers help and version, and only after that checks for options given twice
 * or contradicting each other. readAlarm, readAnswer and readReminder run in that order and report
 * through fail; readReminder relies on readAnswer having decided whether the positional words are
 * snooze minutes. The toolkit's own options are registered too, hidden from the help, so the
 * parser accepts them instead of reporting them as unknown.
 */
#include "remote/ClockCommandLine.h"

#include "alarm/AlarmFrequency.h"
#include "alarm/WebAddress.h"
#include "reminders/ReminderFile.h"
#include "remote/CommandNames.h"
#include "remote/CommandTimes.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace zac {

namespace {

// Translates under the class's context, so these free functions share their translations with the
// members' messages.
QString tr(const char *text)
{
    return QCoreApplication::translate("zac::ClockCommandLine", text);
}

// Options of the toolkit itself ("-platform offscreen", "-style fusion"): the toolkit reads them,
// so they must not be taken for mistakes.
const QStringList toolkitValueOptions{QStringLiteral("platform"),     QStringLiteral("platformtheme"),
                                      QStringLiteral("plugin"),       QStringLiteral("qwindowgeometry"),
                                      QStringLiteral("qwindowtitle"), QStringLiteral("qwindowicon"),
                                      QStringLiteral("display"),      QStringLiteral("geometry"),
                                      QStringLiteral("style"),        QStringLiteral("stylesheet"),
                                      QStringLiteral("session"),      QStringLiteral("name"),
                                      QStringLiteral("title")};
// Options without a value; the constructor registers both lists hidden from the help.
const QStringList toolkitFlagOptions{QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
                                     QStringLiteral("dograb"), QStringLiteral("sync")};

// What an action option does, for the help.
QString actionHelp(AlarmAction action)
{
    // Gives the help line for each action option. None has no option of its own and yields an
    // empty text.
    switch (action) {
    case AlarmAction::Beep:
        return tr("With --alarm: the alarm beeps.");
    case AlarmAction::Media:
        return tr("With --alarm: the alarm plays a media file.");
    case AlarmAction::Program:
        return tr("With --alarm: the alarm starts a program (never through a shell).");
    case AlarmAction::Browser:
        return tr("With --alarm: the alarm opens an http or https address.");
    case AlarmAction::Shutdown:
        return tr("With --alarm: the alarm shuts the computer down.");
    case AlarmAction::None:
        break;
    }
    return {};
}

// "a, b or c" in the user's language.
QString listed(QStringList names)
{
    // names must hold at least one entry for takeLast. ["a", "b", "c"] gives "a, b or c", and a
    // single name is returned alone without "or".
    const QString last = names.takeLast();
    return names.isEmpty() ? last : tr("%1 or %2").arg(names.join(QStringLiteral(", ")), last);
}

} // namespace

ClockCommandLine::ClockCommandLine()
{
    m_parser.setApplicationDescription(
        tr("A desktop alarm clock in the notification area. Without commands it starts the clock; with commands it "
           "tells the running clock what to do, starting it in the tray first when none runs."));
    // Makes single-dash words such as -platform or -style count as long options, which is the form
    // the toolkit's options are written in.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Registers an option and records its last name, which is the long one for options with two
    // names, in help order. The hidden toolkit options below bypass this, so they stay out of
    // optionNames.
    const auto add = [this](const QStringList &names, const QString &description, const QString &value = {}) {
        m_parser.addOption(QCommandLineOption(names, description, value));
        m_optionNames << names.constLast();
    };
    add({QStringLiteral("h"), QStringLiteral("help")}, tr("Print this help and end."));
    add({QStringLiteral("v"), QStringLiteral("version")}, tr("Print the version and end."));
    add({QStringLiteral("show")}, tr("Show the clock's window."));
    add({QStringLiteral("hide")}, tr("Hide the clock's window in the tray."));
    add({QStringLiteral("quit")}, tr("End the running clock."));
    add({QStringLiteral("tray")}, tr("Start the clock hidden in the tray (when it is not running yet)."));
    add({QStringLiteral("alarm")},
        tr("Set the alarm to TIME (7:30, 7:30 PM, 19:30, 19:30:15), as OK in the Options window would."),
        QStringLiteral("TIME"));
    QStringList frequencies;
    // The help lists each frequency in the form shownFrequency gives it, not by its stored name.
    for (const QString &frequency : alarmFrequencies) {
        frequencies << shownFrequency(frequency);
    }
    add({QStringLiteral("frequency")},
        tr("With --alarm: how often it repeats: %1 (any letter case); any other text rings once a day.")
            .arg(listed(frequencies)),
        QStringLiteral("TEXT"));
    add({QStringLiteral("message")}, tr("With --alarm: the message shown when it rings."), QStringLiteral("TEXT"));
    // Adds one option per entry of CommandNames::actions. An entry with a valueName takes a value;
    // one without it is a plain flag.
    for (const CommandNames::Action &action : CommandNames::actions) {
        add({QLatin1String(action.name)}, actionHelp(action.action),
            action.valueName ? QLatin1String(action.valueName) : QString());
    }
    add({QStringLiteral("alarm-on")}, tr("Switch the alarm on."));
    add({QStringLiteral("alarm-off")}, tr("Switch the alarm off."));
    add({QStringLiteral("remind")},
        tr("Add a reminder at WHEN (\"DATE TIME\" in your date form, ISO 8601, a time alone, or +10m, +2h) with the "
           "NOTE that follows."),
        QStringLiteral("WHEN"));
    add({QStringLiteral("snooze")},
        tr("Snooze the ringing alarm: for the MINUTES that follow (1 to 60), or for your preferred minutes."));
    add({QStringLiteral("stop")}, tr("Stop the ringing (or snoozed) alarm."));
    add({QStringLiteral("list")}, tr("Print the alarm and the reminders."));
    add({QStringLiteral("json")}, tr("With --list: print them as JSON, for programs."));
    // Registered only so parsing accepts them. The value options take their argument, so that
    // argument is not left behind as a positional word.
    for (const QString &name : toolkitValueOptions) {
        QCommandLineOption option(name, QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        m_parser.addOption(option);
    }
    for (const QString &name : toolkitFlagOptions) {
        QCommandLineOption option(name, QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        m_parser.addOption(option);
    }
    // Both entries describe the same positional word list; whether it is a note or minutes depends
    // on whether --remind or --snooze was given.
    m_parser.addPositionalArgument(QStringLiteral("NOTE"), tr("With --remind: the reminder's note."),
                                   QStringLiteral("[NOTE]"));
    m_parser.addPositionalArgument(QStringLiteral("MINUTES"), tr("With --snooze: for how long."),
                                   QStringLiteral("[MINUTES]"));
}

ClockCommandLine::Outcome ClockCommandLine::fail(const QString &error)
{
    m_error = error;
    return Outcome::Error;
}

ClockCommandLine::Outcome ClockCommandLine::parse(const QStringList &arguments, const QDateTime &now)
{
    // Cleared first so that a reused object never carries a request or an error over from an
    // earlier call.
    m_request = {};
    m_error.clear();
    // Unknown options and options missing their value stop here, with the parser's own message.
    if (!m_parser.parse(arguments)) {
        return fail(m_parser.errorText());
    }
    // Help and version are checked before anything else, so --help still prints the help even when
    // other options contradict each other.
    if (m_parser.isSet(QStringLiteral("help"))) {
        return Outcome::Help;
    }
    if (m_parser.isSet(QStringLiteral("version"))) {
        return Outcome::Version;
    }
    // Each of these takes a single value; given twice, as in --alarm 7:30 --alarm 8:00, the
    // command fails instead of picking one of them.
    for (const char *once : {"alarm", "frequency", "message", "media", "program", "web", "remind"}) {
        if (m_parser.values(QLatin1String(once)).size() > 1) {
            return fail(tr("--%1 is given more than once").arg(QLatin1String(once)));
        }
    }
    m_request.startInTray = m_parser.isSet(QStringLiteral("tray"));
    m_request.show = m_parser.isSet(QStringLiteral("show"));
    m_request.hide = m_parser.isSet(QStringLiteral("hide"));
    m_request.quit = m_parser.isSet(QStringLiteral("quit"));
    if (m_request.show && m_request.hide) {
        return fail(tr("--show and --hide contradict each other"));
    }
    const bool on = m_parser.isSet(QStringLiteral("alarm-on"));
    const bool off = m_parser.isSet(QStringLiteral("alarm-off"));
    if (on && off) {
        return fail(tr("--alarm-on and --alarm-off contradict each other"));
    }
    // alarmEnabled is set only when one of the two options was given: --alarm-on gives true and
    // --alarm-off gives false. With neither, it keeps the reset state.
    if (on || off) {
        m_request.alarmEnabled = on;
    }
    // The order matters, because readReminder reads the snoozeMinutes that readAnswer sets to tell
    // whether the positional words were minutes.
    if (!readAlarm() || !readAnswer() || !readReminder(now)) {
        return Outcome::Error;
    }
    m_request.list = m_parser.isSet(QStringLiteral("list"));
    m_request.json = m_parser.isSet(QStringLiteral("json"));
    if (m_request.json && !m_request.list) {
        return fail(tr("--json goes with --list"));
    }
    // --quit combined with any other command is refused. --tray is not in this list, and --json
    // needs --list, which is.
    if (m_request.quit && (m_request.show || m_request.hide || m_request.alarm || m_request.alarmEnabled ||
                           m_request.remindAt || m_request.list || m_request.snoozeMinutes || m_request.stop)) {
        return fail(tr("--quit ends the clock: give it alone"));
    }
    return Outcome::Run;
}

bool ClockCommandLine::readAlarm()
{
    // Stays empty unless --alarm gives a valid time. Each detail below is copied into it when it
    // exists, and the detail's name is always collected for the error below.
    std::optional<AlarmRequest> alarm;
    if (m_parser.isSet(QStringLiteral("alarm"))) {
        const QString text = m_parser.value(QStringLiteral("alarm"));
        const auto time = CommandTimes::parseTime(text);
        if (!time) {
            fail(tr("\"%1\" is not a time: give, for example, 7:30, 7:30 PM, 19:30 or 19:30:15").arg(text));
            return false;
        }
        alarm = AlarmRequest{*time, {}, {}, {}, {}};
    }
    // Collects the names of detail options given, so that without --alarm one error can name all
    // of them.
    QStringList detailsWithoutAlarm;
    if (m_parser.isSet(QStringLiteral("frequency"))) {
        const QString frequency = CommandNames::frequencyNamed(m_parser.value(QStringLiteral("frequency")));
        if (alarm) {
            alarm->frequency = frequency;
        }
        detailsWithoutAlarm << QStringLiteral("--frequency");
    }
    if (m_parser.isSet(QStringLiteral("message"))) {
        if (alarm) {
            alarm->message = m_parser.value(QStringLiteral("message"));
        }
        detailsWithoutAlarm << QStringLiteral("--message");
    }
    for (const CommandNames::Action &option : CommandNames::actions) {
        const QString name = QLatin1String(option.name);
        if (!m_parser.isSet(name)) {
            continue;
        }
        detailsWithoutAlarm << QStringLiteral("--") + name;
        if (!alarm) {
            continue;
        }
        // A second action option next to an alarm is an error, and the message lists every action
        // name, not only the ones given.
        if (alarm->action) {
            QStringList options;
            for (const QString &other : CommandNames::actionNames()) {
                options << QStringLiteral("--") + other;
            }
            fail(tr("Give one action: %1").arg(listed(options)));
            return false;
        }
        alarm->action = name;
        // Only actions with a valueName carry a target; the others leave it empty.
        if (option.valueName) {
            alarm->target = m_parser.value(name);
        }
    }
    // Without --alarm, any detail is an error, for example "--message, --media goes with --alarm
    // TIME". With no details at all, there is simply no alarm to set.
    if (!alarm) {
        if (!detailsWithoutAlarm.isEmpty()) {
            fail(tr("%1 goes with --alarm TIME").arg(detailsWithoutAlarm.join(QStringLiteral(", "))));
            return false;
        }
        return true;
    }
    if (alarm->action == QLatin1String("media")) {
        // The running clock may have another current folder than this terminal.
        const QFileInfo file(alarm->target);
        if (!file.isFile()) {
            fail(tr("There is no media file \"%1\"").arg(alarm->target));
            return false;
        }
        alarm->target = file.absoluteFilePath();
    } else if (alarm->action == QLatin1String("program") && alarm->target.trimmed().isEmpty()) {
        fail(tr("--program needs a command"));
        return false;
    } else if (alarm->action == QLatin1String("web") && !webAddressToOpen(alarm->target)) {
        fail(tr("\"%1\" is not a web address the alarm may open: only http and https addresses are opened")
                 .arg(alarm->target));
        return false;
    }
    // The alarm is stored only after every check has passed, so an error leaves the request
    // without a half-read alarm.
    m_request.alarm = alarm;
    return true;
}

bool ClockCommandLine::readAnswer()
{
    // stop is recorded even without --snooze, so a lone --stop needs nothing further here.
    m_request.stop = m_parser.isSet(QStringLiteral("stop"));
    if (!m_parser.isSet(QStringLiteral("snooze"))) {
        return true;
    }
    if (m_request.stop) {
        fail(tr("--snooze and --stop contradict each other"));
        return false;
    }
    // Both options read the positional words, one as minutes and one as a note, so a single
    // command cannot tell them apart.
    if (m_parser.isSet(QStringLiteral("remind"))) {
        fail(tr("Give --snooze and --remind in two commands: the words after them would be mistaken"));
        return false;
    }
    const QStringList words = m_parser.positionalArguments();
    // Set before the words are read, so --snooze with no words yields 0, the case the help
    // describes as the preferred minutes.
    m_request.snoozeMinutes = 0;
    if (words.isEmpty()) {
        return true;
    }
    bool number = false;
    const int minutes = words.first().toInt(&number);
    // Exactly one word from 1 to 60 is accepted. "10" passes, while "10 20", "ten", "0" and "61"
    // all fail, and the error quotes every word.
    if (words.size() > 1 || !number || minutes < 1 || minutes > 60) {
        fail(tr("\"%1\" is not a number of minutes from 1 to 60").arg(words.join(QLatin1Char(' '))));
        return false;
    }
    m_request.snoozeMinutes = minutes;
    return true;
}

bool ClockCommandLine::readReminder(const QDateTime &now)
{
    const QStringList words = m_parser.positionalArguments();
    // readAnswer has already refused --snooze together with --remind, so returning here never
    // drops a reminder.
    if (m_request.snoozeMinutes) {
        return true; // the words were the minutes
    }
    if (!m_parser.isSet(QStringLiteral("remind"))) {
        // Positional words given without --remind or --snooze are refused rather than silently
        // dropped.
        if (!words.isEmpty()) {
            fail(tr("Unexpected \"%1\": a note goes after --remind WHEN").arg(words.join(QLatin1Char(' '))));
            return false;
        }
        return true;
    }
    // Relative forms such as +10m count from the now passed to parse, not from the system clock;
    // an unreadable WHEN comes back with parseMoment's own message.
    const auto moment = CommandTimes::parseMoment(m_parser.value(QStringLiteral("remind")), now);
    if (!moment.when.isValid()) {
        fail(moment.error);
        return false;
    }
    m_request.remindAt = moment.when;
    // The words of the note, also when the shell split them, on one line: a line break or other
    // control character becomes a blank, as in the Add Reminder window.
    m_request.remindNote = ReminderFile::singleLine(words.join(QLatin1Char(' ')));
    return true;
}

} // namespace zac
