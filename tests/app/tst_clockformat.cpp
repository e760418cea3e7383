// The program under German and American English, with the clock format of the preferences: the
// windows show times the user's way, the stored form stays the same.
#include "app/Application.h"
#include "app/MainWindow.h"
#include "options/AlarmPage.h"
#include "options/OptionsWindow.h"
#include "registry/Preferences.h"
#include "support/AppRig.h"
#include "support/FakeClock.h"
#include "support/FakePlatform.h"
#include "support/Windows.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

using namespace zac;
using zac::test::FakeClock;
using zac::test::topLevel;

namespace {

// Builds the program on fakes whose clock starts at a fixed time, and reads what the main window's
// labels show.
struct Rig : zac::test::AppRig
{
    // Starts at 18:59:58, so one advance(1) brings the clock to 18:59:59: "18:59:59" in 24-hour
    // form, "6:59:59 PM" in 12-hour form.
    Rig() : AppRig(QTime(18, 59, 58)) {}
    // Moving the fake clock alone redraws nothing; processing the ticker delivers the second to
    // the program.
    void advance(int seconds)
    {
        clock.advance(seconds);
        ticker.process();
    }
    MainWindow *main() const { return topLevel<MainWindow>("Form1"); }
    OptionsWindow *options() const { return app->optionsWindow(); }
    // Takes only labels whose top-level window is the main window itself, so a same-named label in
    // a child window is skipped; gives an empty string when none matches.
    QString shown(const char *name) const
    {
        for (auto *label : main()->findChildren<QLabel *>(QLatin1String(name))) {
            if (label->window() == main()) {
                return label->text();
            }
        }
        return {};
    }
};

} // namespace

class TestClockFormat : public QObject
{
    Q_OBJECT
private slots:
    // Puts the default locale back to C, so one row's locale does not carry into the next row or
    // test.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Auto follows the locale (en_US 12-hour, de_DE and fr_FR 24-hour), while TwelveHour and
    // TwentyFourHour override it either way.
    void windowsShowTimesTheUsersWay_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("alarm");
        QTest::addColumn<QString>("picker");
        QTest::newRow("en_US") << "en_US" << int(ClockFormat::Auto) << "6:59:59 PM"
                               << "7:05:00 PM"
                               << "7:05:00 PM";
        QTest::newRow("de_DE") << "de_DE" << int(ClockFormat::Auto) << "18:59:59"
                               << "19:05:00"
                               << "19:05:00";
        QTest::newRow("fr_FR") << "fr_FR" << int(ClockFormat::Auto) << "18:59:59"
                               << "19:05:00"
                               << "19:05:00";
        QTest::newRow("de_DE, 12 chosen") << "de_DE" << int(ClockFormat::TwelveHour) << "6:59:59 PM"
                                          << "7:05:00 PM"
                                          << "7:05:00 PM";
        QTest::newRow("en_US, 24 chosen") << "en_US" << int(ClockFormat::TwentyFourHour) << "18:59:59"
                                          << "19:05:00"
                                          << "19:05:00";
    }
    void windowsShowTimesTheUsersWay()
    {
        QFETCH(QString, locale);
        QFETCH(int, format);
        QFETCH(QString, now);
        QFETCH(QString, alarm);
        QFETCH(QString, picker);
        // The locale is set before the Rig is built, so the program starts under it.
        QLocale::setDefault(QLocale(locale));
        Rig rig;
        rig.app->preferences().setClockFormat(ClockFormat(format));
        rig.main()->show();
        QVERIFY(QTest::qWaitForWindowExposed(rig.main()));
        // Events are processed first so the shown window settles before the tick redraws the
        // current time.
        QCoreApplication::processEvents();
        rig.advance(1);
        QCOMPARE(rig.shown("timenow"), now);

        OptionsWindow *options = rig.options();
        options->showOptions();
        auto *field = options->findChild<QTimeEdit *>();
        QVERIFY(field);
        field->setTime(QTime(19, 5, 0));
        QCOMPARE(field->text(), picker);
        // What the alarm check compares and the files keep is the one stored form.
        QCOMPARE(options->alarmPage()->pickerText(), QString("7:05:00 PM"));
        // Confirming the options sets the alarm, which the main window's Label1 then shows in the
        // chosen format.
        options->ok();
        QCOMPARE(rig.shown("Label1"), alarm);
    }
};

QTEST_MAIN(TestClockFormat)
#include "tst_clockformat.moc"
