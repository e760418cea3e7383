// The four ways to the alarm files in the running program: the Open File and Save Setting tool
// images and the File drop-down's Open and Save.

#include "alarm/AlarmSettings.h"
#include "app/Application.h"
#include "app/FileMenu.h"
#include "app/MainWindow.h"
#include "support/FakeClock.h"
#include "support/FakePlatform.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zac;
using zac::test::FakeClock;

namespace {

// findChildren also finds widgets in child windows, so only a widget whose top-level window is the
// given one counts.
QWidget *named(QWidget *window, const char *name)
{
    for (QWidget *w : window->findChildren<QWidget *>(QLatin1String(name))) {
        if (w->window() == window) {
            return w;
        }
    }
    return nullptr;
}

// A disabled or missing widget fails the test instead of silently ignoring the click.
void click(QWidget *w)
{
    QVERIFY(w);
    QVERIFY(w->isEnabled());
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// A missing file reads as "<absent>", which never equals real file content.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

} // namespace

class TestAlarmFileMenu : public QObject
{
    Q_OBJECT
private slots:
    // One application goes through all four routes in turn, and the file chooser answers each
    // request from its queue.
    void toolImagesAndFileMenu()
    {
        QTemporaryDir config;
        QTemporaryDir files;
        FakeClock clock(QDate(2026, 12, 14), QTime(9, 0));
        FakePlatform fakes;
        FakeFileChooser *chooser = fakes.fileChooser;
        Application app(clock, std::move(fakes.platform), AppPaths(QStringLiteral(ZAC_APP_DIR), config.path()));
        app.load();
        MainWindow *main = app.mainWindow();
        FileMenu *menu = main->fileMenu();

        // Save Setting writes the alarm as it stands.
        app.alarm().setAlarmTime("7:30:00 AM");
        app.alarm().setDisplayedMessage("Tea, now");
        const QString first = files.filePath("first.dat");
        chooser->queueAnswer(first);
        menu->show();
        click(named(main, "Image3"));
        QVERIFY(menu->isHidden());
        // Seven lines, each ending in CRLF: the time, N/A, NOEXE, the quoted message, the
        // frequency, the action text and NOURL.
        QCOMPARE(bytesOf(first),
                 QByteArray("7:30:00 AM\r\nN/A\r\nNOEXE\r\n\"Tea, now\"\r\nOnce\r\nPlay Beep Sound\r\nNOURL\r\n"));

        // File > Save does the same.
        const QString second = files.filePath("second");
        chooser->queueAnswer(second);
        menu->show();
        click(named(menu, "Label4"));
        QVERIFY(menu->isHidden());
        QCOMPARE(bytesOf(second), bytesOf(first));

        // Open File and File > Open read a file back.
        app.alarm().setAlarmEnabled(false);
        // The extension is in capitals, matching the chooser's "*.DAT" filter.
        QFile other(files.filePath("other.DAT"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("9:15:00 PM\r\nN/A\r\nNOEXE\r\nLate\r\nEvery Hour\r\nShut Down Windows\r\nNOURL\r\n");
        other.close();
        chooser->queueAnswer(other.fileName());
        click(named(main, "Image2"));
        QCOMPARE(app.alarm().alarmTime(), QString("9:15:00 PM"));
        QCOMPARE(app.alarm().action(), AlarmAction::Shutdown);
        // Label8 shows the message read from the file.
        QCOMPARE(named(main, "Label8")->property("text").toString(), QString("Late"));
        QVERIFY(!app.alarm().alarmEnabled());

        chooser->queueAnswer(first);
        menu->show();
        click(named(menu, "Label3"));
        QVERIFY(menu->isHidden());
        QCOMPARE(app.alarm().alarmTime(), QString("7:30:00 AM"));
        QCOMPARE(app.alarm().displayedMessage(), QString("Tea, now"));
        QCOMPARE(app.alarm().action(), AlarmAction::Beep);

        // Every route asked the chooser once, each time with the same DAT filter.
        QCOMPARE(chooser->requests().size(), 4);
        for (const auto &request : chooser->requests()) {
            QCOMPARE(request.filter, QString("DAT (*.DAT)"));
        }
    }
};

QTEST_MAIN(TestAlarmFileMenu)
#include "tst_alarm_filemenu.moc"
