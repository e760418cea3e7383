// Several alarms through the real windows (offscreen, platform fakes, a fake clock): two alarms
// made in the Options window's list, each with its time and message, ring at their seconds after
// the program was restarted; the list edits the alarm chosen in it, Remove takes it away for good,
// and the tray tooltip names the next ring.

#include "alarm/AlarmSettings.h"
#include "alarm/MessageWindow.h"
#include "app/Application.h"
#include "app/MainWindow.h"
#include "options/OptionsWindow.h"
#include "support/FakeClock.h"
#include "support/FakePlatform.h"
#include "support/Windows.h"

#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

using namespace zac;
using zac::test::child;
using zac::test::click;
using zac::test::FakeClock;
using zac::test::topLevel;

namespace {

// One run of the program on a config folder that outlives it.
struct Run
{
    Run(const QString &config, const QTime &start) : clock(QDate(2026, 12, 14), start), ticker(clock)
    {
        fakes = std::make_unique<FakePlatform>();
        app = std::make_unique<Application>(clock, ticker, std::move(fakes->platform),
                                            AppPaths(QStringLiteral(ZAC_APP_DIR), config));
        app->start();
        app->load();
        QCoreApplication::processEvents();
    }
    void advance(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            clock.advance(1);
            ticker.process();
        }
    }
    OptionsWindow *options() const { return app->optionsWindow(); }
    QTableView *list() const { return child<QTableView>(options(), "lstAlarms"); }
    MessageWindow *message() const { return topLevel<MessageWindow>("frmMessage"); }
    // Sets the chosen alarm's time and message as the user does, and presses OK.
    void setChosen(const QTime &time, const QString &message) const
    {
        child<QTimeEdit>(options(), "text2")->setTime(time);
        child<QLineEdit>(options(), "Text1")->setText(message);
        click(child<QWidget>(options(), "Image4"));
    }
    QString cell(int row, int column) const { return list()->model()->index(row, column).data().toString(); }

    FakeClock clock;
    SecondTicker ticker;
    std::unique_ptr<FakePlatform> fakes;
    std::unique_ptr<Application> app;
};

} // namespace

class AlarmListE2eTest : public QObject
{
    Q_OBJECT
private slots:
    void twoAlarmsMadeInTheWindowRingAfterARestart()
    {
        QTemporaryDir config;
        {
            Run run(config.path(), QTime(6, 50));
            run.options()->showOptions();
            QCOMPARE(run.list()->model()->rowCount(), 1);
            run.setChosen(QTime(7, 0, 5), QStringLiteral("first"));

            run.options()->showOptions();
            click(child<QWidget>(run.options(), "ImgNewAlarm"));
            QCOMPARE(run.list()->model()->rowCount(), 2);
            QCOMPARE(run.list()->currentIndex().row(), 1);
            // The pages show the new alarm: its own message, empty, and the picker at the current time.
            QCOMPARE(child<QLineEdit>(run.options(), "Text1")->text(), QString());
            QCOMPARE(child<QTimeEdit>(run.options(), "text2")->time(), QTime(6, 50));
            run.setChosen(QTime(7, 0, 40), QStringLiteral("second"));
            QCOMPARE(run.cell(0, 2), QStringLiteral("first"));
            QCOMPARE(run.cell(1, 2), QStringLiteral("second"));
            QVERIFY(!run.cell(1, 0).isEmpty());
            // The main window shows the alarm that rings first and counts the other.
            auto *main = topLevel<MainWindow>("Form1");
            QVERIFY(main->moreAlarmsText().contains(QLatin1String("1")));
            QVERIFY(run.fakes->trayIcon->tip().contains(QLatin1String("7:00:05")));
        }
        // The program restarts; nothing was changed since the last OK.
        Run run(config.path(), QTime(7, 0));
        QCOMPARE(run.list()->model()->rowCount(), 2);
        run.advance(4);
        QVERIFY(!run.message() || !run.message()->isVisible());
        run.advance(1);
        QVERIFY(run.message() && run.message()->isVisible());
        QCOMPARE(run.message()->text(), QStringLiteral("first"));
        click(child<QWidget>(run.message(), "Image4"));
        run.advance(34);
        QVERIFY(!run.message()->isVisible());
        run.advance(1);
        QVERIFY(run.message()->isVisible());
        QCOMPARE(run.message()->text(), QStringLiteral("second"));
    }

    // The Alarm and Action pages edit the alarm chosen in the list; the first keeps its values.
    void thePagesEditTheChosenAlarm()
    {
        QTemporaryDir config;
        Run run(config.path(), QTime(6, 50));
        run.options()->showOptions();
        run.setChosen(QTime(7, 0), QStringLiteral("first"));
        run.options()->showOptions();
        click(child<QWidget>(run.options(), "ImgNewAlarm"));
        child<QLineEdit>(run.options(), "Text1")->setText(QStringLiteral("draft"));
        QCOMPARE(run.cell(0, 2), QStringLiteral("first"));
        QCOMPARE(run.cell(1, 2), QStringLiteral("draft"));
        // Choosing the first row shows the first alarm again.
        run.list()->setCurrentIndex(run.list()->model()->index(0, 0));
        QCOMPARE(child<QLineEdit>(run.options(), "Text1")->text(), QStringLiteral("first"));
        QCOMPARE(child<QTimeEdit>(run.options(), "text2")->time(), QTime(7, 0));

        // Remove takes the chosen alarm away; the one left is chosen.
        run.list()->setCurrentIndex(run.list()->model()->index(1, 0));
        click(child<QWidget>(run.options(), "ImgRemoveAlarm"));
        QCOMPARE(run.list()->model()->rowCount(), 1);
        QCOMPARE(child<QLineEdit>(run.options(), "Text1")->text(), QStringLiteral("first"));
        // The own switch in the list: off, the alarm does not ring.
        const QModelIndex first = run.list()->model()->index(0, 0);
        QVERIFY(run.list()->model()->setData(first, Qt::Unchecked, Qt::CheckStateRole));
        QVERIFY(!run.options()->chosenAlarm().active());
        run.advance(10 * 60 + 5);
        QVERIFY(!run.message() || !run.message()->isVisible());
    }
};

QTEST_MAIN(AlarmListE2eTest)
#include "tst_alarmlist_e2e.moc"
