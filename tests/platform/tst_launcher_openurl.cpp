#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/ArgRecord.h"
#include "platform/linux/LinuxLauncher.h"

using namespace zac;

// Opens addresses and documents through the real desktop opener (Qt hands them to xdg-open),
// with the argument recorder registered as the user's preferred application for them: the
// address must arrive at that application, intact, as one argument.
class LinuxLauncherOpenUrlTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void opensWithPreferredApplication_data();
    void opensWithPreferredApplication();
    void relativeAddressIsRefused();

private:
    QTemporaryDir m_home;
    QString m_out;
};

void LinuxLauncherOpenUrlTest::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QFAIL("no X11 display: this test runs inside tests/desktop-session.sh");
    QVERIFY(m_home.isValid());
    // A private set of user preferences, so neither the machine's nor another test's handlers answer.
    const QString config = m_home.filePath(QStringLiteral("config"));
    const QString data = m_home.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(config));
    QVERIFY(QDir().mkpath(data + QStringLiteral("/applications")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));

    QFile entry(data + QStringLiteral("/applications/zac-recorder.desktop"));
    QVERIFY(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Recorder\nExec=" ZAC_ARGRECORDER " %u\n"
                "MimeType=x-scheme-handler/https;x-scheme-handler/mailto;text/html;\n");
    entry.close();
    QFile prefs(config + QStringLiteral("/mimeapps.list"));
    QVERIFY(prefs.open(QIODevice::WriteOnly));
    prefs.write("[Default Applications]\nx-scheme-handler/https=zac-recorder.desktop\n"
                "x-scheme-handler/mailto=zac-recorder.desktop\ntext/html=zac-recorder.desktop\n");
}

void LinuxLauncherOpenUrlTest::init()
{
    m_out = m_home.filePath(QStringLiteral("record-%1").arg(QTest::currentDataTag()));
    qputenv("ZAC_ARGRECORDER_OUT", QFile::encodeName(m_out));
}

void LinuxLauncherOpenUrlTest::opensWithPreferredApplication_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::newRow("web address with query")
        << QUrl(QStringLiteral("https://www.example.com/alarm?x=1&y=two%20words#top"));
    QTest::newRow("mail address") << QUrl(QStringLiteral("mailto:support@example.com?subject=Alarm%20clock"));
    QTest::newRow("document with blanks") << QUrl(); // a file made in the test
}

void LinuxLauncherOpenUrlTest::opensWithPreferredApplication()
{
    QFETCH(QUrl, url);
    QString document;
    if (url.isEmpty()) {
        const QString folder = m_home.filePath(QStringLiteral("help docs"));
        QVERIFY(QDir().mkpath(folder));
        document = folder + QStringLiteral("/manual & index.html");
        QFile file(document);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<!DOCTYPE html><html><head><title>Help</title></head><body>Help</body></html>\n");
        file.close();
        url = QUrl::fromLocalFile(document);
    }

    LinuxLauncher launcher;
    QVERIFY(launcher.openUrl(url));

    QVERIFY(QTest::qWaitFor([this] { return QFile::exists(m_out); }, 30000));
    const auto record = readArgRecord(m_out);
    QVERIFY(record);
    QCOMPARE(record->arguments.size(), 1);
    if (document.isEmpty()) {
        QCOMPARE(QUrl(record->arguments.first()), url);
    } else {
        // The opener may hand over the path or the file address; either must name the document.
        const QString received = record->arguments.first();
        QCOMPARE(received.startsWith(QLatin1String("file:")) ? QUrl(received).toLocalFile() : received, document);
    }
}

void LinuxLauncherOpenUrlTest::relativeAddressIsRefused()
{
    LinuxLauncher launcher;
    QVERIFY(!launcher.openUrl(QUrl(QStringLiteral("www.example.com"))));
    QVERIFY(!launcher.openUrl(QUrl()));
}

QTEST_MAIN(LinuxLauncherOpenUrlTest)
#include "tst_launcher_openurl.moc"
