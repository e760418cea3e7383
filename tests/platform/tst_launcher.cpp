/*
 * Checks that LinuxLauncher starts programs without any shell interpreting them. Each case starts
 * the argument recorder, whose path comes from ZAC_ARGRECORDER. The recorder writes a record to
 * the file named by ZAC_ARGRECORDER_OUT, and the test reads that record back through
 * readArgRecord. init gives every test function and data row a fresh temporary folder and output
 * path, so a record can never come from an earlier case. Arguments, program paths and working
 * folders full of shell syntax must arrive unchanged, and no MARK file may appear. Failed starts
 * must return false and leave no record behind.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/ArgRecord.h"
#include "platform/linux/LinuxLauncher.h"

using namespace zac;

// Starts a real child process (the argument recorder) and reads back what reached it.
class LinuxLauncherTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, replacing the folder and the output path.
    void init();
    void argumentsArriveVerbatim_data();
    void argumentsArriveVerbatim();
    void emptyWorkingDirKeepsCurrentFolder();
    void programPathWithBlanksAndMetacharacters();
    void programFoundThroughPath();
    void failuresAreReported_data();
    void failuresAreReported();

private:
    // Returns nullopt if no record file appears within 15 seconds; otherwise it returns whatever
    // readArgRecord makes of the file.
    std::optional<ArgRecord> waitForRecord();

    // Kept behind a pointer so init can replace it. Destroying the old QTemporaryDir removes the
    // previous row's folder, because auto-removal is on by default.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_out;
};

void LinuxLauncherTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_out = m_dir->filePath(QStringLiteral("record"));
    // Set in this process's environment, so the recorder started from here can find where to
    // write.
    qputenv("ZAC_ARGRECORDER_OUT", QFile::encodeName(m_out));
}

std::optional<ArgRecord> LinuxLauncherTest::waitForRecord()
{
    if (!QTest::qWaitFor([this] { return QFile::exists(m_out); }, 15000))
        return std::nullopt;
    return readArgRecord(m_out);
}

void LinuxLauncherTest::argumentsArriveVerbatim_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Each of these would be changed, split or run by a shell.
    QTest::newRow("blanks") << QStringList{QStringLiteral("a b"), QStringLiteral("  lead and trail  ")};
    QTest::newRow("quotes") << QStringList{QStringLiteral("\"q\""), QStringLiteral("'s'"), QStringLiteral("\"open")};
    QTest::newRow("substitution") << QStringList{QStringLiteral("$(touch MARK)"), QStringLiteral("`touch MARK`"),
                                                 QStringLiteral("${HOME}"), QStringLiteral("$HOME")};
    QTest::newRow("separators") << QStringList{QStringLiteral(";"), QStringLiteral("; touch MARK"),
                                               QStringLiteral("&&"), QStringLiteral("|"), QStringLiteral("&")};
    QTest::newRow("redirection") << QStringList{QStringLiteral(">MARK"), QStringLiteral("<"), QStringLiteral("2>&1")};
    QTest::newRow("globs and tilde") << QStringList{QStringLiteral("*"), QStringLiteral("?"), QStringLiteral("~"),
                                                    QStringLiteral("[a-z]")};
    QTest::newRow("backslashes") << QStringList{QStringLiteral("C:\\My Tools\\run.exe"), QStringLiteral("\\")};
    // Empty strings must survive as separate arguments rather than being dropped. The embedded
    // line break must stay inside one argument.
    QTest::newRow("empty and line breaks") << QStringList{QString(), QStringLiteral("one\ntwo"), QString()};
    QTest::newRow("non-ASCII") << QStringList{QStringLiteral("Grüße"), QStringLiteral("日本")};
    // A start with no arguments at all must also give an empty list.
    QTest::newRow("none") << QStringList{};
}

void LinuxLauncherTest::argumentsArriveVerbatim()
{
    QFETCH(QStringList, arguments);
    // A working folder with a blank, holding a file so that a glob would have something to expand to.
    const QString work = m_dir->filePath(QStringLiteral("work dir"));
    QVERIFY(QDir().mkpath(work));
    QVERIFY(QFile(work + QStringLiteral("/afile")).open(QIODevice::WriteOnly));

    LinuxLauncher launcher;
    // ZAC_ARGRECORDER is a string macro giving the recorder's path.
    QVERIFY(launcher.startProgram(QStringLiteral(ZAC_ARGRECORDER), arguments, work, ShowMode::NormalNoActivate));

    const auto record = waitForRecord();
    QVERIFY(record);
    QCOMPARE(record->arguments, arguments);
    QCOMPARE(record->workingDir, work);
    // A MARK file in the work folder or in the test's current folder would mean a shell ran one of
    // the touch commands or redirections.
    QVERIFY(!QFile::exists(work + QStringLiteral("/MARK")));
    QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("MARK"))));
}

void LinuxLauncherTest::emptyWorkingDirKeepsCurrentFolder()
{
    LinuxLauncher launcher;
    // An empty working directory must leave the child in the test's own current folder, as the
    // comparison below checks.
    QVERIFY(launcher.startProgram(QStringLiteral(ZAC_ARGRECORDER), {QStringLiteral("x")}, QString(), ShowMode::Hidden));
    const auto record = waitForRecord();
    QVERIFY(record);
    QCOMPARE(record->workingDir, QDir::currentPath());
}

void LinuxLauncherTest::programPathWithBlanksAndMetacharacters()
{
    // The program's own path is not split or interpreted either.
    const QString folder = m_dir->filePath(QStringLiteral("my tools; touch MARK"));
    QVERIFY(QDir().mkpath(folder));
    const QString program = folder + QStringLiteral("/run $(x) me");
    QVERIFY(QFile::copy(QStringLiteral(ZAC_ARGRECORDER), program));
    // The mode bits are copied from the recorder so that the copy can be executed.
    QVERIFY(QFile::setPermissions(program, QFile::permissions(QStringLiteral(ZAC_ARGRECORDER))));

    LinuxLauncher launcher;
    QVERIFY(launcher.startProgram(program, {QStringLiteral("/q")}, m_dir->path(), ShowMode::NormalNoActivate));
    const auto record = waitForRecord();
    QVERIFY(record);
    // The recorder reports the path it was started as, so any splitting of the path would show up
    // here.
    QCOMPARE(record->program, program);
    QCOMPARE(record->arguments, QStringList{QStringLiteral("/q")});
    // MARK here would mean the "; touch MARK" part of the folder name had been run.
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("MARK"))));
}

void LinuxLauncherTest::programFoundThroughPath()
{
    // A bare program name ("notepad.exe file" on the other system) is looked up on PATH.
    const QByteArray oldPath = qgetenv("PATH");
    // Puts the recorder's folder first on PATH, so that the bare name below resolves to it.
    qputenv("PATH", QFile::encodeName(QFileInfo(QStringLiteral(ZAC_ARGRECORDER)).path()) + ':' + oldPath);
    LinuxLauncher launcher;
    const bool started = launcher.startProgram(QStringLiteral("zac_argrecorder"), {QStringLiteral("p")}, QString(),
                                               ShowMode::NormalNoActivate);
    // PATH is restored before the check, because a failing QVERIFY returns at once and would
    // otherwise leave PATH changed for later tests.
    qputenv("PATH", oldPath);
    QVERIFY(started);
    const auto record = waitForRecord();
    QVERIFY(record);
    QCOMPARE(record->arguments, QStringList{QStringLiteral("p")});
}

void LinuxLauncherTest::failuresAreReported_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("workingDir");
    QTest::newRow("missing program") << QStringLiteral("/nonexistent/zac-no-such-program") << QString();
    QTest::newRow("program not on PATH") << QStringLiteral("zac-no-such-program-anywhere") << QString();
    // A marker that failuresAreReported replaces with a real file that has no execute permission.
    QTest::newRow("not executable") << QStringLiteral("NOT_EXECUTABLE") << QString();
    QTest::newRow("missing working folder")
        << QStringLiteral(ZAC_ARGRECORDER) << QStringLiteral("/nonexistent/zac-folder");
    // An empty program name must fail too.
    QTest::newRow("empty program") << QString() << QString();
}

void LinuxLauncherTest::failuresAreReported()
{
    QFETCH(QString, program);
    QFETCH(QString, workingDir);
    if (program == QLatin1String("NOT_EXECUTABLE")) {
        program = m_dir->filePath(QStringLiteral("plain.txt"));
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file's content is a shell command line. It is created without execute permission, so
        // the start must be refused rather than the file being run as a script.
        file.write("echo hi > MARK\n");
    }
    LinuxLauncher launcher;
    QVERIFY(!launcher.startProgram(program, {QStringLiteral("x")}, workingDir, ShowMode::NormalNoActivate));
    // No record may exist, even in the missing-folder row where the program itself exists.
    QVERIFY(!QFile::exists(m_out));
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("MARK"))));
}

QTEST_GUILESS_MAIN(LinuxLauncherTest)
#include "tst_launcher.moc"
