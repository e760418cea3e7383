// Reading the command line: the times and moments people type, and what a command line asks for
// or why it is refused (before anything reaches the clock).

#include "alarm/AlarmFrequency.h"
#include "remote/ClockCommandLine.h"
#include "remote/CommandNames.h"
#include "remote/CommandTimes.h"

#include <QFile>
#include <QProcess>

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace zac;

namespace {

// Fixed reference moment handed to every parse, so relative forms and bare times are resolved
// against it instead of the system clock. It is 10:00, so 19:30 is still to come that day and 9:00
// has already gone.
const QDateTime now(QDate(2026, 12, 13), QTime(10, 0, 0));

} // namespace

// Each private slot is one QtTest case. A slot named X_data fills a table of rows, and QtTest then
// runs X once per row, with QFETCH reading that row's columns.
class CommandLineTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before every other slot. The C locale makes AM/PM words and number forms
    // independent of the machine's language, so the expected texts hold anywhere.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // An invalid QTime() in the time column means the text must be refused. The 12-hour rows check
    // the mapping: 12 AM becomes hour 0, 12 PM stays 12, and 7:30 PM becomes 19:30.
    void time_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTime>("time");
        QTest::newRow("7:30") << "7:30" << QTime(7, 30);
        QTest::newRow("7:30 PM") << "7:30 PM" << QTime(19, 30);
        QTest::newRow("7:30pm") << "7:30pm" << QTime(19, 30);
        QTest::newRow("19:30") << "19:30" << QTime(19, 30);
        QTest::newRow("19:30:15") << "19:30:15" << QTime(19, 30, 15);
        // Seconds and a blank before the AM/PM marker are accepted, so the text the program itself
        // shows parses back to the same time.
        QTest::newRow("program's own form") << "7:05:00 AM" << QTime(7, 5);
        QTest::newRow("12:00 AM is midnight") << "12:00 AM" << QTime(0, 0);
        QTest::newRow("12:00 PM is noon") << "12:00 PM" << QTime(12, 0);
        QTest::newRow("0:15") << "0:15" << QTime(0, 15);
        // Hours run from 0 to 23, so 24:00 is refused rather than read as midnight.
        QTest::newRow("24:00") << "24:00" << QTime();
        // With AM or PM the hour must be 1 to 12. So 13 and 0 are refused here, although each is a
        // valid hour without the marker.
        QTest::newRow("13:00 PM") << "13:00 PM" << QTime();
        QTest::newRow("0:30 AM") << "0:30 AM" << QTime();
        QTest::newRow("7:60") << "7:60" << QTime();
        // A bare hour without minutes, a word and an empty text all give no time.
        QTest::newRow("7") << "7" << QTime();
        QTest::newRow("seven") << "seven" << QTime();
        QTest::newRow("empty") << "" << QTime();
    }
    void time()
    {
        QFETCH(QString, text);
        QFETCH(QTime, time);
        // value_or(QTime()) turns an empty optional into an invalid time, so one comparison covers
        // both accepted and refused rows.
        QCOMPARE(CommandTimes::parseTime(text).value_or(QTime()), time);
    }

    // An invalid QDateTime in the when column means refusal. Relative offsets count from now. ISO
    // text is read as local time unless it carries a zone. The day/month/year form takes either
    // clock style.
    void moment_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("when");
        QTest::newRow("+10m") << "+10m" << now.addSecs(600);
        QTest::newRow("+2h") << "+2h" << now.addSecs(7200);
        // Units combine: 1h30m is 3600 + 1800 = 5400 seconds, so 10:00 becomes 11:30.
        QTest::newRow("+1h30m") << "+1h30m" << now.addSecs(5400);
        // Days are expected as calendar days through addDays, not as a count of seconds.
        QTest::newRow("+1d") << "+1d" << now.addDays(1);
        QTest::newRow("ISO") << "2026-12-24T19:30" << QDateTime(QDate(2026, 12, 24), QTime(19, 30));
        QTest::newRow("ISO with a blank") << "2026-12-24 19:30:15" << QDateTime(QDate(2026, 12, 24), QTime(19, 30, 15));
        // The Z time is converted to local time in the expected value, so the row passes in any
        // system time zone.
        QTest::newRow("ISO in UTC") << "2026-12-24T19:30:00Z"
                                    << QDateTime(QDate(2026, 12, 24), QTime(19, 30), QTimeZone::utc()).toLocalTime();
        QTest::newRow("date form and 12-hour time")
            << "24/12/2026 7:30 PM" << QDateTime(QDate(2026, 12, 24), QTime(19, 30));
        QTest::newRow("date form and 24-hour time")
            << "24/12/2026 19:30" << QDateTime(QDate(2026, 12, 24), QTime(19, 30));
        QTest::newRow("a time still to come today") << "19:30" << QDateTime(now.date(), QTime(19, 30));
        // At 10:00, 9:00 has passed that day, so a bare 9:00 falls on the next day instead of
        // being refused as past.
        QTest::newRow("a time gone today is tomorrow's") << "9:00" << QDateTime(now.date().addDays(1), QTime(9, 0));
        QTest::newRow("past") << "2026-12-01 09:00" << QDateTime();
        // A moment must lie after now; +0m is now itself and is refused.
        QTest::newRow("now itself") << "+0m" << QDateTime();
        QTest::newRow("no unit") << "+10" << QDateTime();
        QTest::newRow("words") << "tomorrow" << QDateTime();
        // A day that does not exist in the month is refused, not rolled over into the next month.
        QTest::newRow("bad date") << "31/02/2027 7:30" << QDateTime();
    }
    void moment()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, when);
        // parseMoment returns both the moment and an error text.
        const auto moment = CommandTimes::parseMoment(text, now);
        QCOMPARE(moment.when, when);
        // Ties the two together: an accepted text carries no error, and a refused one always
        // carries a non-empty error.
        QCOMPARE(moment.error.isEmpty(), when.isValid());
    }

    // Every refusal names what is wrong; nothing is asked of the clock.
    void commandLine_data()
    {
        // Arguments exclude the program name, which the test slot adds. The outcome goes through
        // int for the table column. The error is a fragment to find; an empty fragment is
        // contained in any text, so those rows check only the outcome.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("error");
        using O = ClockCommandLine::Outcome;
        // With no arguments the program simply runs.
        QTest::newRow("nothing") << QStringList{} << int(O::Run) << "";
        QTest::newRow("--help") << QStringList{"--help"} << int(O::Help) << "";
        // Asking for help wins even after a command option.
        QTest::newRow("-h with commands") << QStringList{"--quit", "-h"} << int(O::Help) << "";
        QTest::newRow("--version") << QStringList{"--version"} << int(O::Version) << "";
        // Toolkit options such as -platform with its value are not reported as unknown; --tray is
        // also taken as a run option.
        QTest::newRow("toolkit options pass") << QStringList{"-platform", "offscreen", "--tray"} << int(O::Run) << "";
        QTest::newRow("unknown option") << QStringList{"--alarms"} << int(O::Error) << "Unknown option 'alarms'";
        // An option that takes a value and comes last is refused, and the refusal names the
        // option.
        QTest::newRow("missing value") << QStringList{"--alarm"} << int(O::Error) << "Missing value after '--alarm'";
        QTest::newRow("bad time") << QStringList{"--alarm", "25:00"} << int(O::Error) << "\"25:00\" is not a time";
        // Options that describe the one alarm may appear only once.
        QTest::newRow("two alarms") << QStringList{"--alarm", "7:00", "--alarm", "8:00"} << int(O::Error)
                                    << "--alarm is given more than once";
        // Frequency and action options need --alarm TIME on the same line; on their own they are
        // refused.
        QTest::newRow("frequency alone") << QStringList{"--frequency", "Once"} << int(O::Error)
                                         << "--frequency goes with --alarm TIME";
        QTest::newRow("action alone") << QStringList{"--beep"} << int(O::Error) << "--beep goes with --alarm TIME";
        QTest::newRow("two actions") << QStringList{"--alarm", "7:00", "--beep", "--shutdown"} << int(O::Error)
                                     << "Give one action";
        // A web target must use the http or https scheme; a file address and a script address are
        // both refused.
        QTest::newRow("web: file address") << QStringList{"--alarm", "7:00", "--web", "file:///etc/passwd"}
                                           << int(O::Error) << "only http and https addresses are opened";
        QTest::newRow("web: script") << QStringList{"--alarm", "7:00", "--web", "javascript:alert(1)"} << int(O::Error)
                                     << "only http and https addresses are opened";
        QTest::newRow("web: https") << QStringList{"--alarm", "7:00", "--web", "https://example.org/"} << int(O::Run)
                                    << "";
        // The media file must exist at the moment the line is parsed.
        QTest::newRow("media: missing file") << QStringList{"--alarm", "7:00", "--media", "/nonexistent/song.mp3"}
                                             << int(O::Error) << "There is no media file";
        // A command made only of blanks counts as empty.
        QTest::newRow("program: empty") << QStringList{"--alarm", "7:00", "--program", " "} << int(O::Error)
                                        << "--program needs a command";
        QTest::newRow("on and off") << QStringList{"--alarm-on", "--alarm-off"} << int(O::Error) << "contradict";
        QTest::newRow("show and hide") << QStringList{"--show", "--hide"} << int(O::Error) << "contradict";
        QTest::newRow("json alone") << QStringList{"--json"} << int(O::Error) << "--json goes with --list";
        QTest::newRow("quit and more") << QStringList{"--quit", "--list"} << int(O::Error) << "give it alone";
        // Free words are taken only as the note of --remind; anywhere else the first one is named
        // in the refusal.
        QTest::newRow("note without --remind") << QStringList{"Tea"} << int(O::Error) << "Unexpected \"Tea\"";
        // now is fixed, so this moment stays in the past however late the test runs.
        QTest::newRow("remind: past") << QStringList{"--remind", "2026-01-01 9:00", "Old"} << int(O::Error)
                                      << "has already passed";
        QTest::newRow("snooze") << QStringList{"--snooze"} << int(O::Run) << "";
        // The snooze minutes are optional. When given, they must be a whole number from 1 to 60,
        // and a second word after them is refused as not a number.
        QTest::newRow("snooze 5") << QStringList{"--snooze", "5"} << int(O::Run) << "";
        QTest::newRow("snooze 0") << QStringList{"--snooze", "0"} << int(O::Error) << "from 1 to 60";
        QTest::newRow("snooze 61") << QStringList{"--snooze", "61"} << int(O::Error) << "from 1 to 60";
        QTest::newRow("snooze five") << QStringList{"--snooze", "five"} << int(O::Error) << "\"five\" is not a number";
        QTest::newRow("snooze 5 10") << QStringList{"--snooze", "5", "10"} << int(O::Error) << "is not a number";
        QTest::newRow("snooze and stop") << QStringList{"--snooze", "--stop"} << int(O::Error) << "contradict";
        // Snoozing and adding a reminder are two separate commands, and one line carries only one
        // of them.
        QTest::newRow("snooze and remind")
            << QStringList{"--snooze", "--remind", "+1h", "x"} << int(O::Error) << "two commands";
        QTest::newRow("stop") << QStringList{"--stop"} << int(O::Run) << "";
        QTest::newRow("remind: words") << QStringList{"--remind", "soon", "Tea"} << int(O::Error)
                                       << "\"soon\" is not a date and time";
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, outcome);
        QFETCH(QString, error);
        ClockCommandLine commandLine;
        // parse expects the full argument list with the program name first, as the application
        // receives it, so the name is added to each row here.
        arguments.prepend(QStringLiteral("AlarmClock"));
        QCOMPARE(int(commandLine.parse(arguments, now)), outcome);
        // QVERIFY2 prints the actual error text when the fragment is not found.
        QVERIFY2(commandLine.error().contains(error), qPrintable(commandLine.error()));
    }

    // The media file is created empty; only its existence is checked when the line is read.
    void alarmRequest()
    {
        QTemporaryDir dir;
        QFile song(dir.filePath(QStringLiteral("song.mp3")));
        QVERIFY(song.open(QIODevice::WriteOnly));
        song.close();
        // A relative media file is made absolute: the clock has its own current folder.
        QVERIFY(QDir::setCurrent(dir.path()));
        ClockCommandLine commandLine;
        // 6:45 PM becomes 18:45. A frequency typed in lower case is stored in its listed spelling,
        // "Every 10 Minute".
        QCOMPARE(commandLine.parse({"AlarmClock", "--alarm", "6:45 PM", "--frequency", "every 10 minute", "--message",
                                    "Tea, now", "--media", "song.mp3", "--alarm-on"},
                                   now),
                 ClockCommandLine::Outcome::Run);
        const ClockRequest &request = commandLine.request();
        QVERIFY(request.hasCommands());
        QVERIFY(request.alarm);
        QCOMPARE(request.alarm->time, QTime(18, 45));
        QCOMPARE(request.alarm->frequency, std::optional<QString>(QStringLiteral("Every 10 Minute")));
        QCOMPARE(request.alarm->message, std::optional<QString>(QStringLiteral("Tea, now")));
        // The action is kept by its option name, not as an AlarmAction value.
        QCOMPARE(request.alarm->action, std::optional<QString>(QStringLiteral("media")));
        // song.fileName() is the absolute path built from the temporary folder, so the relative
        // "song.mp3" must have been made absolute against the current folder.
        QCOMPARE(request.alarm->target, song.fileName());
        QCOMPARE(request.alarmEnabled, std::optional<bool>(true));
    }

    // Every word after the moment is joined with single blanks into the note: "Tea", "is", "ready"
    // gives "Tea is ready". The moment +10m from 10:00 is 10:10.
    void reminderRequest()
    {
        ClockCommandLine commandLine;
        QCOMPARE(commandLine.parse({"AlarmClock", "--remind", "+10m", "Tea", "is", "ready"}, now),
                 ClockCommandLine::Outcome::Run);
        QCOMPARE(commandLine.request().remindAt, std::optional<QDateTime>(now.addSecs(600)));
        QCOMPARE(commandLine.request().remindNote, QStringLiteral("Tea is ready"));
        // Control characters of the note become blanks where it enters, as in the Add Reminder window.
        QCOMPARE(commandLine.parse({"AlarmClock", "--remind", "+10m", "Tea\x1b[31m", "is\nready\a"}, now),
                 ClockCommandLine::Outcome::Run);
        // Trace: ESC becomes a blank, giving "Tea [31m". The newline and BEL in the next word give
        // "is ready ". The words are joined with one blank. The same object is parsed again, and
        // the new note replaces the old one.
        QCOMPARE(commandLine.request().remindNote, QStringLiteral("Tea [31m is ready "));
    }

    // Every frequency is taken by its name in any letter case; the action options are the actions.
    void frequenciesAndActions()
    {
        // Pins the number of frequencies at 10, so adding or removing one makes this test fail
        // until the count is changed here.
        QCOMPARE(alarmFrequencies.size(), 10);
        for (const QString &frequency : alarmFrequencies) {
            ClockCommandLine commandLine;
            // Each frequency is typed in upper case and must come back in the exact spelling of
            // the list.
            QCOMPARE(commandLine.parse({"AlarmClock", "--alarm", "7:00", "--frequency", frequency.toUpper()}, now),
                     ClockCommandLine::Outcome::Run);
            QCOMPARE(commandLine.request().alarm->frequency, std::optional<QString>(frequency));
        }
        for (const CommandNames::Action &action : CommandNames::actions) {
            ClockCommandLine commandLine;
            QStringList arguments{"AlarmClock", "--alarm", "7:00", QStringLiteral("--") + QLatin1String(action.name)};
            // Actions that take a value get one that passes their checks. Media needs an existing
            // file, so a file from the source tree is used. Any other valued action gets an https
            // address, which passes the web scheme check and is also a non-empty command.
            if (action.valueName) {
                arguments << (action.action == AlarmAction::Media ? QStringLiteral(ZAC_SOURCE_DIR "/README.md")
                                                                  : QStringLiteral("https://example.org/"));
            }
            QCOMPARE(commandLine.parse(arguments, now), ClockCommandLine::Outcome::Run);
            QCOMPARE(commandLine.request().alarm->action, std::optional<QString>(QLatin1String(action.name)));
            // The name-to-action lookup must give back the same action that the table pairs with
            // that name.
            QCOMPARE(CommandNames::actionNamed(QLatin1String(action.name)), std::optional(action.action));
        }
    }

    // --help, the manual page and the bash completion list what the program takes: the options,
    // every frequency and every action (the last two are made from the same lists at build time).
    void listsAgree()
    {
        ClockCommandLine commandLine;
        // simplified() folds the help's line breaks and runs of blanks into single blanks, so a
        // frequency with blanks still matches even when it wraps.
        const QString help = commandLine.helpText().simplified(); // the help wraps its lines
        for (const QString &frequency : alarmFrequencies) {
            QVERIFY2(help.contains(frequency), qPrintable(frequency));
        }
        for (const QString &name : commandLine.optionNames()) {
            QVERIFY2(help.contains(QStringLiteral("--") + name), qPrintable(name));
        }
        for (const QString &name : CommandNames::actionNames()) {
            // Every action name is also an option name, so the option checks below cover the
            // actions too.
            QVERIFY(commandLine.optionNames().contains(name));
        }

        // The manual page lives in the build folder, because it is generated there.
        QFile man(QStringLiteral(ZAC_BINARY_DIR "/packaging/AlarmClock.1"));
        QVERIFY(man.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(man.readAll());
        // No '@' may remain, so no substitution marker from the build step is left in the page.
        QVERIFY(!page.contains(QLatin1Char('@')));
        for (const QString &frequency : alarmFrequencies) {
            QVERIFY2(page.contains(QStringLiteral(".BR \"%1\"").arg(frequency)), qPrintable(frequency));
        }
        for (const QString &name : commandLine.optionNames()) {
            // The page writes each hyphen as "\-", so every option is searched with its leading
            // dashes and inner hyphens written that way.
            QVERIFY2(page.contains(QStringLiteral("\\-\\-") + QString(name).replace('-', "\\-")), qPrintable(name));
        }
        for (const QString &name : CommandNames::actionNames()) {
            QVERIFY2(page.contains(QStringLiteral(".BR \"%1\"").arg(name)), qPrintable(name));
        }

        // What bash completes after --frequency and after a dash.
        const auto complete = [](const QStringList &words) {
            QProcess bash;
            // In a bash -c script, $0 is the first word after the script, here the completion
            // file, and the words passed along become $@. COMP_WORDS holds them, and COMP_CWORD
            // points at the last one as the word being completed. The script then prints each
            // reply from _AlarmClock on its own line.
            bash.start(QStringLiteral("bash"),
                       QStringList{QStringLiteral("-c"),
                                   QStringLiteral("source \"$0\" && COMP_WORDS=(\"$@\") && COMP_CWORD=$(($# - 1)) && "
                                                  "_AlarmClock && printf '%s\\n' \"${COMPREPLY[@]}\""),
                                   QStringLiteral(ZAC_BINARY_DIR "/packaging/AlarmClock.bash")} +
                           words);
            // The wait is capped at 20 seconds, so a stuck shell cannot hang the test.
            bash.waitForFinished(20000);
            // SkipEmptyParts drops the empty piece after the final newline; an empty reply gives
            // an empty list.
            return QString::fromUtf8(bash.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        };
        QStringList frequencies;
        for (const QString &frequency : alarmFrequencies) {
            // Completion replies escape each blank with a backslash, so the expected frequencies
            // are escaped the same way.
            frequencies << QString(frequency).replace(QLatin1Char(' '), QLatin1String("\\ "));
        }
        // Completing an empty word after --frequency must offer every frequency, in the order of
        // the list.
        QCOMPARE(complete({"AlarmClock", "--frequency", ""}), frequencies);
        QStringList options;
        for (const QString &name : commandLine.optionNames()) {
            options << QStringLiteral("--") + name;
        }
        // Both lists are sorted, so only the set of options is compared, not the order bash gives
        // them in.
        QStringList completed = complete({"AlarmClock", "--"});
        completed.sort();
        options.sort();
        QCOMPARE(completed, options);
    }

    void snoozeRequest()
    {
        ClockCommandLine commandLine;
        // The minutes given are stored as they are: 7 stays 7.
        QCOMPARE(commandLine.parse({"AlarmClock", "--snooze", "7"}, now), ClockCommandLine::Outcome::Run);
        QCOMPARE(commandLine.request().snoozeMinutes, std::optional<int>(7));
        QVERIFY(commandLine.request().hasCommands());
        QCOMPARE(commandLine.parse({"AlarmClock", "--snooze"}, now), ClockCommandLine::Outcome::Run);
        QCOMPARE(commandLine.request().snoozeMinutes, std::optional<int>(0)); // the preferred minutes
        // The same object is parsed a third time. The snooze minutes from the previous parse do
        // not carry over into the --stop request.
        QCOMPARE(commandLine.parse({"AlarmClock", "--stop"}, now), ClockCommandLine::Outcome::Run);
        QVERIFY(commandLine.request().stop);
        QVERIFY(!commandLine.request().snoozeMinutes);
    }

    // --tray changes only how the program starts; it is not a command for a running clock.
    void startingIsNoCommand()
    {
        ClockCommandLine commandLine;
        QCOMPARE(commandLine.parse({"AlarmClock", "--tray"}, now), ClockCommandLine::Outcome::Run);
        QVERIFY(commandLine.request().startInTray);
        QVERIFY(!commandLine.request().hasCommands());
    }
};

// Builds main() around a non-GUI application object. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
