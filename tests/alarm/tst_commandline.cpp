// Command lines: how they are taken apart, and what is started or opened for them, against a
// launcher that only records what it is asked to do.

#include "alarm/CommandLine.h"
#include "alarm/WebAddress.h"
#include "support/FakeLauncher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zac;

namespace {

// Writes a one-line shell script header and then sets owner-only permissions, adding the owner's
// execute bit only when asked. The execute bit decides whether later tests see the file as a
// program to start or as a document to open. A failing check here leaves only this helper, and
// QTest still marks the running test as failed.
void writeFile(const QString &path, bool executable)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write("#!/bin/sh\n");
    file.close();
    // Permissions are set after the file is closed and replace any the file had, so the result is
    // exactly read and write for the owner, plus execute when requested.
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (executable) {
        permissions |= QFileDevice::ExeOwner;
    }
    QVERIFY(file.setPermissions(permissions));
}

} // namespace

// QTest runs initTestCase once, then init and cleanup around every test function, and feeds each
// test the rows of the _data function with the same name. The fixture folders are built once,
// while PATH, the current folder and the log are reset for every test so that rows cannot affect
// one another.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Rows describe what parseCommandLine gives back: the program, the parameters, the working
    // folder and the line with the quotes around the program removed.
    void parse_data();
    void parse();

    // The opener tests check the lines whose program is the opener: what they hand to openUrl, and
    // what they refuse without starting anything.
    void openerOpensWebAndMailAddresses_data();
    void openerOpensWebAndMailAddresses();
    void openerRefusesEverythingElse_data();
    void openerRefusesEverythingElse();
    void openerThatCannotOpenIsNotRetried();

    // The start tests check how a resolved program, its argument list, its working folder and the
    // show mode reach the launcher's start entry.
    void programIsStartedWithArgumentList_data();
    void programIsStartedWithArgumentList();
    void programInGivenWorkingFolder();
    void documentIsOpenedWithTheOpener();
    void failedFirstAttemptStartsTheWholeLine_data();
    void failedFirstAttemptStartsTheWholeLine();
    void emptyLineStartsNothing();

    void webAddresses_data();
    void webAddresses();

private:
    // Holds every fixture folder, and QTemporaryDir removes it with its contents when the test
    // object is destroyed.
    QTemporaryDir m_dir;
    QString m_tools; // "<dir>/My Tools": an executable "run", a document "notes.txt"
    QString m_bin;   // "<dir>/bin": the only folder on PATH, with the executable "zac-tool"
    QString m_other; // "<dir>/other", not on PATH: the executables "zac-other" and "run"
    // The PATH found at start-up, put back by cleanup after each test because init overwrites it.
    QByteArray m_savedPath;
    // The current folder found at start-up, restored by cleanup because init moves it to the
    // fixture folder.
    QString m_savedCurrent;
    // Handed to each FakeLauncher; the tests compare it with the exact entries expected, so a
    // missing or extra launcher call fails the test. init empties it before every test.
    QStringList m_log;
};

// The folder name "My Tools" holds a blank so that quoting matters, and "run" exists in two
// folders, so the logged path shows which folder was searched.
void CommandLineTest::initTestCase()
{
    // Every later path is built on this folder, so nothing can run without it.
    QVERIFY(m_dir.isValid());
    m_tools = m_dir.filePath(QStringLiteral("My Tools"));
    m_bin = m_dir.filePath(QStringLiteral("bin"));
    m_other = m_dir.filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(m_tools));
    QVERIFY(QDir().mkpath(m_bin));
    QVERIFY(QDir().mkpath(m_other));
    writeFile(m_tools + QStringLiteral("/run"), true);
    writeFile(m_tools + QStringLiteral("/notes.txt"), false);
    writeFile(m_bin + QStringLiteral("/zac-tool"), true);
    writeFile(m_other + QStringLiteral("/zac-other"), true);
    writeFile(m_other + QStringLiteral("/run"), true);
    // Saved only after the fixture is built and before init first changes them, so cleanup
    // restores the real values.
    m_savedPath = qgetenv("PATH");
    m_savedCurrent = QDir::currentPath();
}

void CommandLineTest::init()
{
    // Known surroundings: PATH finds only the test's own tool, and relative paths start at the
    // test folder.
    qputenv("PATH", QFile::encodeName(m_bin));
    // With the fixture folder current, the relative line "bin/zac-tool" resolves into m_bin.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    m_log.clear();
}

void CommandLineTest::cleanup()
{
    // Put back after every test so that a failing test does not leave the process with the test's
    // PATH or current folder.
    qputenv("PATH", m_savedPath);
    QDir::setCurrent(m_savedCurrent);
}

// Example traced in the row "quoted path with blanks": the quotes are removed, so the program is
// C:\My Tools\run.exe, and the two blanks before "/q" are dropped from the parameters. The folder
// runs up to the last backslash, giving "C:\My Tools", and the rebuilt line keeps both blanks.
void CommandLineTest::parse_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("workingFolder");
    QTest::addColumn<QString>("replacedLine");

    // The working folder is the program up to its last separator, without that separator.
    QTest::newRow("path") << R"(C:\Tools\run.exe)" << R"(C:\Tools\run.exe)" << "" << R"(C:\Tools)"
                          << R"(C:\Tools\run.exe)";
    // A separator right after the drive colon is kept, so the folder is "C:\" and not "C:".
    QTest::newRow("drive root") << R"(C:\run.exe)" << R"(C:\run.exe)" << "" << R"(C:\)" << R"(C:\run.exe)";
    // A program without any separator has an empty working folder.
    QTest::newRow("name and document") << R"(notepad.exe C:\notes.txt)" << "notepad.exe" << R"(C:\notes.txt)" << ""
                                       << R"(notepad.exe C:\notes.txt)";
    QTest::newRow("quoted path with blanks") << R"("C:\My Tools\run.exe"  /q)" << R"(C:\My Tools\run.exe)" << "/q"
                                             << R"(C:\My Tools)" << R"(C:\My Tools\run.exe  /q)";
    // Parsing treats the opener like any other program; it is only recognised when the line is
    // executed.
    QTest::newRow("opener") << "Start.exe http://www.zorvane.com" << "Start.exe" << "http://www.zorvane.com" << ""
                            << "Start.exe http://www.zorvane.com";

    // An unquoted path with blanks is cut at the first blank.
    QTest::newRow("unquoted path with blanks") << R"(C:\My Tools\run.exe /q)" << R"(C:\My)" << R"(Tools\run.exe /q)"
                                               << R"(C:\)" << R"(C:\My Tools\run.exe /q)";
    // Without a closing quote the whole line, opening quote included, is the program; its folder
    // ends at the last separator of that whole line, which may be the slash of a switch.
    QTest::newRow("no closing quote") << R"("C:\My Tools\run.exe)" << R"("C:\My Tools\run.exe)" << ""
                                      << R"("C:\My Tools)" << R"("C:\My Tools\run.exe)";
    QTest::newRow("no closing quote, switch") << R"("C:\My Tools\run.exe /q)" << R"("C:\My Tools\run.exe /q)" << ""
                                              << R"("C:\My Tools\run.exe )" << R"("C:\My Tools\run.exe /q)";
    // A separator in the first place is kept, so the folder is the root itself.
    QTest::newRow("backslash first") << R"(\run.exe)" << R"(\run.exe)" << "" << R"(\)" << R"(\run.exe)";
    QTest::newRow("slash first") << "/x" << "/x" << "" << "/" << "/x";
    QTest::newRow("unix path") << "/usr/bin/x" << "/usr/bin/x" << "" << "/usr/bin" << "/usr/bin/x";
    QTest::newRow("unix path, parameters") << "/usr/bin/x --flag /tmp/a b" << "/usr/bin/x" << "--flag /tmp/a b"
                                           << "/usr/bin" << "/usr/bin/x --flag /tmp/a b";
    QTest::newRow("quoted unix path") << R"("/opt/My Apps/tool" -a "b c")" << "/opt/My Apps/tool" << R"(-a "b c")"
                                      << "/opt/My Apps" << R"(/opt/My Apps/tool -a "b c")";
    // Backslash and slash both count as separators, and the later of the two ends the folder.
    QTest::newRow("last of either separator") << R"(C:\Tools/sub\run.exe)" << R"(C:\Tools/sub\run.exe)" << ""
                                              << R"(C:\Tools/sub)" << R"(C:\Tools/sub\run.exe)";
    QTest::newRow("slash after a colon") << "C:/run.exe" << "C:/run.exe" << "" << "C:/" << "C:/run.exe";
    // Separators in the parameters do not make a working folder.
    QTest::newRow("separators after the program") << "notepad.exe /tmp/a.txt" << "notepad.exe" << "/tmp/a.txt" << ""
                                                  << "notepad.exe /tmp/a.txt";
    // "C:run.exe" has no separator at all, so no folder is derived from the drive.
    QTest::newRow("drive without separator") << "C:run.exe" << "C:run.exe" << "" << "" << "C:run.exe";
    // The folder is cut before the trailing separator, giving "dir".
    QTest::newRow("trailing separator") << "dir/ arg" << "dir/" << "arg" << "dir" << "dir/ arg";
    // Only the leading blanks of the parameters go; the ones inside stay.
    QTest::newRow("blanks inside parameters") << "prog    a   b  " << "prog" << "a   b  " << "" << "prog    a   b  ";
    QTest::newRow("quoted program, no parameters") << R"("C:\My Tools\run.exe")" << R"(C:\My Tools\run.exe)" << ""
                                                   << R"(C:\My Tools)" << R"(C:\My Tools\run.exe)";
    // Only the two quote characters go, so the blank after them stays and the line becomes " x".
    QTest::newRow("empty quotes") << R"("" x)" << "" << "x" << "" << " x";
    // The cut falls on the blank in the first place, so the program is empty and "prog" becomes
    // the parameters.
    QTest::newRow("blank first") << " prog" << "" << "prog" << "" << " prog";
    QTest::newRow("empty") << "" << "" << "" << "" << "";
}

// Each row checks all four fields, so a change in how quotes, blanks or separators are handled
// shows up in the field it affects.
void CommandLineTest::parse()
{
    QFETCH(QString, line);
    QFETCH(QString, program);
    QFETCH(QString, parameters);
    QFETCH(QString, workingFolder);
    QFETCH(QString, replacedLine);

    const ParsedCommandLine parsed = parseCommandLine(line);
    QCOMPARE(parsed.program, program);
    QCOMPARE(parsed.parameters, parameters);
    QCOMPARE(parsed.workingFolder, workingFolder);
    QCOMPARE(parsed.line, replacedLine);
}

void CommandLineTest::openerOpensWebAndMailAddresses_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("url");

    QTest::newRow("http") << "Start.exe http://www.zorvane.com" << "http://www.zorvane.com";
    QTest::newRow("https with query") << "Start.exe https://example.org/a?b=c#d" << "https://example.org/a?b=c#d";
    QTest::newRow("no scheme") << "Start.exe www.zorvane.com" << "http://www.zorvane.com";
    QTest::newRow("no scheme, port and path") << "Start.exe localhost:8080/x" << "http://localhost:8080/x";
    QTest::newRow("capital scheme") << "Start.exe HTTPS://Example.org/" << "https://example.org/";
    QTest::newRow("mail") << "Start.exe mailto:support@zorvane.com" << "mailto:support@zorvane.com";
    QTest::newRow("opener in small letters") << "start.exe http://x.org" << "http://x.org";
    QTest::newRow("opener in capitals, blanks") << "START.EXE    http://x.org" << "http://x.org";
    QTest::newRow("quoted opener") << R"("Start.exe" http://x.org)" << "http://x.org";
}

// Exactly one openUrl entry and no start entry are expected, so an opener line never also starts a
// program.
void CommandLineTest::openerOpensWebAndMailAddresses()
{
    QFETCH(QString, line);
    QFETCH(QString, url);

    FakeLauncher launcher(m_log);
    QCOMPARE(executeCommandLine(line, ShowMode::Hidden, launcher), launchResult::started);
    QCOMPARE(m_log, QStringList{QStringLiteral("openUrl ") + url});
}

// Each row is something other than an http or https address with a host, or a mailto address with
// something after the colon. Local paths, other schemes and an empty remainder all fall into it.
void CommandLineTest::openerRefusesEverythingElse_data()
{
    QTest::addColumn<QString>("line");

    QTest::newRow("windows program") << R"(Start.exe C:\Windows\notepad.exe)";
    QTest::newRow("program path") << "Start.exe /usr/bin/xterm";
    QTest::newRow("program with arguments") << "Start.exe /bin/sh -c 'touch /tmp/x'";
    // An existing executable is refused when it is named by path, even though its folder is on
    // PATH.
    QTest::newRow("tool found on PATH, by path") << "Start.exe " + m_bin + "/zac-tool";
    QTest::newRow("document") << "Start.exe " + m_tools + "/notes.txt";
    QTest::newRow("relative path") << "Start.exe ./run.sh";
    QTest::newRow("home path") << "Start.exe ~/run.sh";
    QTest::newRow("network share") << R"(Start.exe \\server\share\run.exe)";
    QTest::newRow("relative windows path") << R"(Start.exe Tools\run.exe)";
    QTest::newRow("file scheme") << "Start.exe file:///etc/passwd";
    QTest::newRow("file scheme, no slashes") << "Start.exe file:run.sh";
    QTest::newRow("javascript") << "Start.exe javascript:alert(1)";
    QTest::newRow("data") << "Start.exe data:text/html,<b>hi</b>";
    QTest::newRow("ftp") << "Start.exe ftp://example.org/x";
    QTest::newRow("another scheme") << "Start.exe vscode://open?x=1";
    // A web scheme alone is not enough: a host and the "//" after the scheme are both needed.
    QTest::newRow("http without host") << "Start.exe http://";
    QTest::newRow("http without slashes") << "Start.exe http:example.org";
    QTest::newRow("scheme-relative") << "Start.exe //example.org/x";
    QTest::newRow("mail without address") << "Start.exe mailto:";
    // With nothing after the opener there is nothing to open, and the line is refused and not
    // started.
    QTest::newRow("nothing") << "Start.exe";
    QTest::newRow("only blanks") << "Start.exe    ";
}

void CommandLineTest::openerRefusesEverythingElse()
{
    QFETCH(QString, line);

    FakeLauncher launcher(m_log);
    // Kept as an int so that the same value goes to both the comparison and launchSucceeded.
    const int result = executeCommandLine(line, ShowMode::Hidden, launcher);
    QCOMPARE(result, launchResult::refused);
    QVERIFY(!launchSucceeded(result));
    // Nothing is opened, and no direct start follows the refusal.
    QCOMPARE(m_log, QStringList());
}

// A failed openUrl gives noOpener after one attempt, and no start of the whole line follows it.
void CommandLineTest::openerThatCannotOpenIsNotRetried()
{
    FakeLauncher launcher(m_log);
    launcher.openUrlSucceeds = false;
    QCOMPARE(executeCommandLine(QStringLiteral("Start.exe http://x.org"), ShowMode::Hidden, launcher),
             launchResult::noOpener);
    QCOMPARE(m_log, QStringList{QStringLiteral("openUrl http://x.org")});
}

// The show mode is stored as an int and turned back into a ShowMode by the test.
void CommandLineTest::programIsStartedWithArgumentList_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("show");
    QTest::addColumn<QString>("started");

    // Logged as "start <program> [<arg>|<arg>...] in <working folder> <show>".
    QTest::newRow("quoted path with blanks")
        << QStringLiteral(R"("%1/run" -a "b c" d)").arg(m_tools) << int(ShowMode::NormalNoActivate)
        << QStringLiteral("start %1/run [-a|b c|d] in %1 NormalNoActivate").arg(m_tools);
    // Parameters are split into arguments: nothing in them reaches a shell.
    QTest::newRow("shell characters stay arguments")
        << QStringLiteral(R"("%1/run" ; rm -rf x && $(y) | z)").arg(m_tools) << int(ShowMode::Hidden)
        << QStringLiteral("start %1/run [;|rm|-rf|x|&&|$(y)|||z] in %1 Hidden").arg(m_tools);
    // The bare name is resolved through PATH to its absolute path in m_bin. The working folder
    // stays empty, which shows as the two blanks after "in".
    QTest::newRow("name found on PATH") << "zac-tool x y" << int(ShowMode::NormalNoActivate)
                                        << QStringLiteral("start %1/zac-tool [x|y] in  NormalNoActivate").arg(m_bin);
    // A relative path is taken from the current folder and handed on absolute, while its own
    // folder becomes the working folder.
    QTest::newRow("relative path") << "bin/zac-tool a" << int(ShowMode::NormalNoActivate)
                                   << QStringLiteral("start %1/zac-tool [a] in bin NormalNoActivate").arg(m_bin);
}

// Only the started result and the single start entry are checked, so any extra launcher call fails
// the row.
void CommandLineTest::programIsStartedWithArgumentList()
{
    QFETCH(QString, line);
    QFETCH(int, show);
    QFETCH(QString, started);

    FakeLauncher launcher(m_log);
    QCOMPARE(executeCommandLine(line, ShowMode(show), launcher), launchResult::started);
    QCOMPARE(m_log, QStringList{started});
}

// The fourth argument is the working folder: it is both searched for a bare program name and
// passed on as the folder to start in.
void CommandLineTest::programInGivenWorkingFolder()
{
    FakeLauncher launcher(m_log);
    // Not on PATH and not in the current folder: found only in the given working folder.
    QCOMPARE(executeCommandLine(QStringLiteral("zac-other a"), ShowMode::NormalNoActivate, launcher, m_other),
             launchResult::started);
    QCOMPARE(m_log, QStringList{QStringLiteral("start %1/zac-other [a] in %1 NormalNoActivate").arg(m_other)});

    // The log is emptied so the second call is checked on its own.
    m_log.clear();
    // The given folder replaces the one derived from the program's path.
    QCOMPARE(executeCommandLine(QStringLiteral(R"("%1/run")").arg(m_tools), ShowMode::Hidden, launcher, m_other),
             launchResult::started);
    QCOMPARE(m_log, QStringList{QStringLiteral("start %1/run [] in %2 Hidden").arg(m_tools, m_other)});
}

// A file without the execute bit is not started; it goes to openUrl as a file URL built by
// QUrl::fromLocalFile, and the result is started.
void CommandLineTest::documentIsOpenedWithTheOpener()
{
    FakeLauncher launcher(m_log);
    const QString notes = m_tools + QStringLiteral("/notes.txt");
    QCOMPARE(executeCommandLine(QLatin1Char('"') + notes + QLatin1Char('"'), ShowMode::NormalNoActivate, launcher),
             launchResult::started);
    QCOMPARE(m_log, QStringList{QStringLiteral("openUrl ") + QUrl::fromLocalFile(notes).toString()});
}

// startResults gives the outcomes the launcher reports to its start calls in order. expectedLog
// holds the entries of both attempts, the first attempt's entry being present only when it reached
// the launcher.
void CommandLineTest::failedFirstAttemptStartsTheWholeLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("openUrlSucceeds");
    QTest::addColumn<QList<bool>>("startResults");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("expectedLog");

    // The unquoted path is cut at its first blank; "<dir>/My" does not exist.
    QTest::newRow("unquoted path with blanks")
        << QStringLiteral("%1/run -q").arg(m_tools) << true << QList<bool>{} << launchResult::fileNotFound
        << QStringList{QStringLiteral("start %1/My [Tools/run|-q] in  NormalNoActivate").arg(m_dir.path())};
    // The direct start takes the line without the quotes around the program (other quotes stay),
    // so a path with blanks falls apart there.
    QTest::newRow("missing program, quoted")
        << R"("/no/such dir/prog" "a b" c)" << true << QList<bool>{} << launchResult::fileNotFound
        << QStringList{QStringLiteral("start /no/such [dir/prog|a b|c] in  NormalNoActivate")};
    // Without a closing quote nothing was removed, and the open quote holds the rest together.
    QTest::newRow("no closing quote")
        << R"("/no/such dir/prog a)" << true << QList<bool>{} << launchResult::fileNotFound
        << QStringList{QStringLiteral("start /no/such dir/prog a [] in  NormalNoActivate")};
    // The result is the first attempt's, also when the direct start works.
    QTest::newRow("program that cannot start")
        << QStringLiteral(R"("%1/run" x)").arg(m_other) << true << QList<bool>{false, true}
        << launchResult::cannotStart
        << QStringList{QStringLiteral("start %1/run [x] in %1 NormalNoActivate").arg(m_other),
                       QStringLiteral("start %1/run [x] in  NormalNoActivate").arg(m_other)};
    // openUrl fails, so the whole line is started directly. With its quotes removed the path
    // splits at the blank in "My Tools", giving program "<dir>/My" and the argument
    // "Tools/notes.txt", and the result stays noOpener.
    QTest::newRow("document nobody opens")
        << QStringLiteral(R"("%1/notes.txt")").arg(m_tools) << false << QList<bool>{false} << launchResult::noOpener
        << QStringList{QStringLiteral("openUrl ") + QUrl::fromLocalFile(m_tools + "/notes.txt").toString(),
                       QStringLiteral("start %1/My [Tools/notes.txt] in  NormalNoActivate").arg(m_dir.path())};
}

// Every row must count as failed, even the one whose direct start succeeds, because the returned
// result is that of the first attempt.
void CommandLineTest::failedFirstAttemptStartsTheWholeLine()
{
    QFETCH(QString, line);
    QFETCH(bool, openUrlSucceeds);
    QFETCH(QList<bool>, startResults);
    QFETCH(int, result);
    QFETCH(QStringList, expectedLog);

    FakeLauncher launcher(m_log);
    launcher.openUrlSucceeds = openUrlSucceeds;
    launcher.startResults = startResults;
    // The show mode is fixed here, which is why every expected start entry ends in
    // NormalNoActivate.
    const int actual = executeCommandLine(line, ShowMode::NormalNoActivate, launcher);
    QCOMPARE(actual, result);
    QVERIFY(!launchSucceeded(actual));
    QCOMPARE(m_log, expectedLog);
}

// Neither an empty line nor one of blanks only reaches the launcher, and both report fileNotFound.
void CommandLineTest::emptyLineStartsNothing()
{
    FakeLauncher launcher(m_log);
    QCOMPARE(executeCommandLine(QString(), ShowMode::NormalNoActivate, launcher), launchResult::fileNotFound);
    QCOMPARE(executeCommandLine(QStringLiteral("   "), ShowMode::NormalNoActivate, launcher),
             launchResult::fileNotFound);
    QCOMPARE(m_log, QStringList());
}

void CommandLineTest::webAddresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("web");  // what the browser action opens; empty when refused
    QTest::addColumn<QString>("mail"); // what the opener opens; empty when refused

    QTest::newRow("http") << "http://example.org" << "http://example.org" << "http://example.org";
    QTest::newRow("blanks around") << "  https://example.org/  " << "https://example.org/" << "https://example.org/";
    QTest::newRow("host only") << "example.org" << "http://example.org" << "http://example.org";
    QTest::newRow("host and port") << "example.org:8080" << "http://example.org:8080" << "http://example.org:8080";
    QTest::newRow("ipv4") << "192.168.1.1/admin" << "http://192.168.1.1/admin" << "http://192.168.1.1/admin";
    QTest::newRow("ipv6") << "[::1]:8080" << "http://[::1]:8080" << "http://[::1]:8080";
    QTest::newRow("mail") << "mailto:a@b.org" << "" << "mailto:a@b.org";
    QTest::newRow("drive path") << R"(C:\x)" << "" << "";
    QTest::newRow("drive path, slash") << "C:/x" << "" << "";
    QTest::newRow("absolute path") << "/usr/bin/x" << "" << "";
    QTest::newRow("file url") << "file:///home/u/x" << "" << "";
    QTest::newRow("javascript in capitals") << "JavaScript:alert(1)" << "" << "";
    QTest::newRow("quoted") << R"("http://example.org")" << "" << "";
    QTest::newRow("empty") << "" << "" << "";
}

// A refused text gives no address, which is compared as an empty string, so each column can hold
// the refusal as "".
void CommandLineTest::webAddresses()
{
    QFETCH(QString, text);
    QFETCH(QString, web);
    QFETCH(QString, mail);

    const auto asWeb = webAddressToOpen(text, WebSchemes::Web);
    QCOMPARE(asWeb ? asWeb->toString() : QString(), web);
    const auto asMail = webAddressToOpen(text, WebSchemes::WebAndMail);
    QCOMPARE(asMail ? asMail->toString() : QString(), mail);
}

// Runs the tests with a QCoreApplication, no GUI. The moc output is included because the Q_OBJECT
// class is declared in this file.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
