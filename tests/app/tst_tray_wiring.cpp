// The tray and the drag handler as the program wires them, on the offscreen platform with the
// platform's fakes: the icon at start-up, the menu's commands with the main window hidden, Exit,
// and which surfaces of the real windows drag them.
#include "app/Application.h"
#include "app/MainWindow.h"
#include "common/SecondTicker.h"
#include "reminders/ReminderWindow.h"
#include "support/FakeClock.h"
#include "support/FakePlatform.h"
#include "support/Windows.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace zac;
using zac::test::topLevel;

namespace {

// A point of the widget where no child lies, so a press there reaches the widget itself. Not
// (0, 0): the test's pointer takes that for "the middle".
QPoint freePoint(QWidget *widget)
{
    for (int y = 0; y < widget->height(); ++y)
        for (int x = 1; x < widget->width(); ++x)
            if (!widget->childAt(x, y))
                return {x, y};
    return {-1, -1};
}

QWidget *control(QWidget *window, const QString &name, int index)
{
    return name.isEmpty() ? window : test::child(window, qPrintable(name), index);
}

} // namespace

class TestTrayWiring : public QObject
{
    Q_OBJECT

    // Each test starts the program afresh: the alarms and their switch are kept in the config folder.
    std::unique_ptr<QTemporaryDir> m_config;
    QTemporaryDir m_appFolder; // the build's program folder, with a manual of its own
    test::FakeClock m_clock{QDate(2026, 12, 14), QTime(6, 59, 58)};
    SecondTicker m_ticker{m_clock};
    std::unique_ptr<FakePlatform> m_fakes;
    std::unique_ptr<Application> m_app;

    QWidget *main() const { return topLevel("Form1"); }
    QMenu *menu() const { return m_fakes->trayIcon->menu(); }
    QAction *item(const char *name) const { return menu()->findChild<QAction *>(QLatin1String(name)); }

    // Where the program was asked to open its manual.
    int manualOpenings() const
    {
        return int(m_fakes->log.filter(QRegularExpression(QStringLiteral("^openUrl file:.*/help/index.html$"))).size());
    }

private slots:
    void initTestCase()
    {
        // The manual is built apart from the tests: a stand-in beside links to the rest.
        const QDir app(QStringLiteral(ZAC_APP_DIR));
        for (const QString &entry : app.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (entry != QLatin1String("help")) {
                QVERIFY(QFile::link(app.filePath(entry), m_appFolder.filePath(entry)));
            }
        }
        QVERIFY(QDir(m_appFolder.path()).mkpath(QStringLiteral("help")));
        QFile manual(m_appFolder.filePath(QStringLiteral("help/index.html")));
        QVERIFY(manual.open(QIODevice::WriteOnly));
        manual.write("<html><body>manual</body></html>");
    }

    void init()
    {
        m_fakes = std::make_unique<FakePlatform>();
        m_config = std::make_unique<QTemporaryDir>();
        m_app = std::make_unique<Application>(m_clock, m_ticker, std::move(m_fakes->platform),
                                              AppPaths(m_appFolder.path(), m_config->path()));
        m_app->load();
        QVERIFY(main());
        QVERIFY(QTest::qWaitForWindowExposed(main()));
    }

    void cleanup()
    {
        m_app.reset();
        m_fakes.reset();
    }

    void iconAtStartUp()
    {
        FakeTrayIcon &icon = *m_fakes->trayIcon;
        QVERIFY(icon.isShown());
        QCOMPARE(icon.showCount(), 1);
        QCOMPARE(icon.tip(), QStringLiteral("Zorvane Alarm Clock"));
        QVERIFY(!icon.icon().isNull());
        QVERIFY(menu());
        QCOMPARE(menu()->objectName(), QStringLiteral("mPopupSys"));
        // The view items that have a face to show are enabled; none is alive without one.
        const bool faces = main()->metaObject()->indexOfMethod("showFace(zac::Face)") >= 0;
        QVERIFY(item("mNormal")->isEnabled());
        QCOMPARE(item("mStop")->isEnabled(), faces);
        QCOMPARE(item("mAnalog")->isEnabled(), faces);
    }

    // Minimize hides into the tray; the icon and the Normal View item bring the window back.
    void minimizeAndBack()
    {
        QWidget *minimize = control(main(), QStringLiteral("Label15"), 0);
        QVERIFY(minimize);
        test::click(minimize);
        QVERIFY(main()->isHidden());
        m_fakes->trayIcon->click(TrayIcon::Activation::LeftClick);
        QVERIFY(main()->isVisible());

        main()->hide();
        item("mNormal")->trigger();
        QVERIFY(main()->isVisible());
    }

    // Set Alarm from the menu shows the Options window and leaves the main window hidden.
    void setAlarmWhileHidden()
    {
        main()->hide();
        m_fakes->trayIcon->click(TrayIcon::Activation::RightClick);
        QCOMPARE(m_fakes->trayIcon->menuOpenCount(), 1);
        item("mAlarm")->trigger();
        QWidget *options = topLevel("Form6");
        QVERIFY(options);
        QVERIFY(options->isVisible());
        QVERIFY(main()->isHidden());
    }

    // About from the menu shows the About window, with the main window hidden.
    void aboutWhileHidden()
    {
        main()->hide();
        QVERIFY(item("mAbout")->isEnabled());
        item("mAbout")->trigger();
        QWidget *about = topLevel("Form2");
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QVERIFY(main()->isHidden());
    }

    // F1 in any window opens the manual, also in the windows opened from the tray while the main
    // window is hidden.
    void helpKeyInEveryWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("mainHidden");
        QTest::newRow("main window") << "Form1" << false;
        QTest::newRow("Options") << "Form6" << true;
        QTest::newRow("About") << "Form2" << true;
        QTest::newRow("Add Reminder") << "Form8" << true;
        QTest::newRow("reminder") << "frmReminder" << true;
        QTest::newRow("Options, main shown") << "Form6" << false;
    }

    void helpKeyInEveryWindow()
    {
        QFETCH(QString, window);
        QFETCH(bool, mainHidden);
        if (mainHidden)
            main()->hide();
        if (window == QLatin1String("Form6") || window == QLatin1String("Form8"))
            item("mAlarm")->trigger();
        if (window == QLatin1String("Form8")) {
            QWidget *options = topLevel("Form6");
            QWidget *tab = control(options, QStringLiteral("Image5"), 0);
            QTest::mouseClick(tab, Qt::LeftButton, {}, tab->rect().center());
            QWidget *add = control(options, QStringLiteral("ImgAdd"), 0);
            QVERIFY(add && add->isVisible());
            QTest::mouseClick(add, Qt::LeftButton, {}, add->rect().center());
        }
        if (window == QLatin1String("Form2"))
            item("mAbout")->trigger();
        if (window == QLatin1String("frmReminder"))
            topLevel<ReminderWindow>("frmReminder")->announce({QStringLiteral("Milk")});
        QWidget *top = topLevel(window.toLatin1().constData());
        QVERIFY(top);
        QVERIFY(top->isVisible());
        QCOMPARE(main()->isHidden(), mainHidden);

        QWidget *target = top->focusWidget() ? top->focusWidget() : top;
        QTest::keyClick(target, Qt::Key_F1);
        QCOMPARE(manualOpenings(), 1);
        // F1 with a modifier is another key.
        QTest::keyClick(target, Qt::Key_F1, Qt::ShiftModifier);
        QCOMPARE(manualOpenings(), 1);
    }

    void exitTakesTheIcon()
    {
        item("mPopExit")->trigger();
        QVERIFY(!m_fakes->trayIcon->isShown());
        QVERIFY(m_fakes->trayIcon->hideCount() >= 1);
        QVERIFY(main()->isHidden());
        QVERIFY(m_fakes->mediaPlayer->stopCount() >= 1);
    }

    // Dragging the window by the alarm switch moves it and leaves the alarm as it was; the
    // release lands on the switch again, as when the window follows the pointer.
    void draggingBySwitchKeepsTheAlarm_data()
    {
        QTest::addColumn<bool>("alarmOn");
        QTest::addColumn<QString>("name");
        QTest::newRow("Alarm OFF caption") << true << "Label9";
        QTest::newRow("off switch picture") << true << "Image6";
        QTest::newRow("Alarm ON caption") << false << "Label6";
    }

    void draggingBySwitchKeepsTheAlarm()
    {
        QFETCH(bool, alarmOn);
        QFETCH(QString, name);
        auto *window = static_cast<MainWindow *>(main());
        if (!alarmOn) {
            QWidget *off = control(window, QStringLiteral("Label9"), 0);
            QTest::mouseClick(off, Qt::LeftButton, {}, off->rect().center());
        }
        QCOMPARE(window->alarmOn(), alarmOn);
        QWidget *w = control(window, name, 0);
        QVERIFY(w && w->isVisible());
        const QPoint at = w->rect().center();
        const int before = m_fakes->windowDrag->dragCount();
        QTest::mousePress(w, Qt::LeftButton, {}, at);
        QTest::mouseMove(w, at + QPoint(80, 0));
        QTest::mouseRelease(w, Qt::LeftButton, {}, at);
        QCOMPARE(m_fakes->windowDrag->dragCount(), before + 1);
        QCOMPARE(window->alarmOn(), alarmOn);

        // A click without a move still switches.
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
        QCOMPARE(window->alarmOn(), !alarmOn);
    }

    void surfacesOfTheWindows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name"); // empty: the window itself
        QTest::addColumn<int>("index");    // of a page of the Options window
        QTest::addColumn<bool>("drags");
        const QStringList mainSurfaces{"picNormal", "Picture1", "Picture5", "Picture4", "Label2",  "timenow",
                                       "Label3",    "Label1",   "Label4",   "Label7",   "Label5",  "Label8",
                                       "Image7",    "Label6",   "Image6",   "Label9",   "Label11", "Label12"};
        QTest::newRow("Form1 itself") << "Form1"
                                      << "" << 0 << true;
        for (const QString &name : mainSurfaces)
            QTest::addRow("Form1 %s", qPrintable(name)) << "Form1" << name << 0 << true;
        for (const char *name : {"Label10", "Label13", "Label14", "Label15", "Label16", "Image1", "Image2", "Image3",
                                 "Image4", "Image10", "Image11"})
            QTest::addRow("Form1 %s", name) << "Form1" << QString::fromLatin1(name) << 0 << false;
        QTest::newRow("Form6 itself") << "Form6"
                                      << "" << 0 << true;
        QTest::newRow("Form6 page 1") << "Form6"
                                      << "Picture1" << 1 << true;
        QTest::newRow("Form6 Combo1") << "Form6"
                                      << "Combo1" << 0 << false;
        QTest::newRow("Form6 close") << "Form6"
                                     << "Image10" << 0 << false;
    }

    void surfacesOfTheWindows()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(bool, drags);
        if (window == QLatin1String("Form6")) {
            item("mAlarm")->trigger();
            QVERIFY(QTest::qWaitForWindowExposed(topLevel("Form6")));
        }
        QWidget *top = topLevel(window.toLatin1().constData());
        QVERIFY(top);
        QWidget *w = control(top, name, index);
        QVERIFY2(w, qPrintable(name));
        QVERIFY2(w->isVisible(), qPrintable(name));
        const QPoint at = freePoint(w);
        QVERIFY2(at.x() >= 0, "no free point");

        const int before = m_fakes->windowDrag->dragCount();
        QTest::mousePress(w, Qt::LeftButton, {}, at);
        QTest::mouseMove(w, at + QPoint(5, 3));
        QTest::mouseRelease(w, Qt::LeftButton, {}, at + QPoint(5, 3));
        QCOMPARE(m_fakes->windowDrag->dragCount() - before, drags ? 1 : 0);
        if (drags)
            QCOMPARE(m_fakes->windowDrag->draggedWindows().last().data(), top);
    }
};

QTEST_MAIN(TestTrayWiring)
#include "tst_tray_wiring.moc"
