/*
 * A Qt Test suite for the main window's normal view and its File drop-down. Before each test, init
 * builds a fresh FakePlatform and a MainWindow that is given the fakes' media player and tray
 * icon, then shows the window and waits for it to be exposed. Tests drive it with the click and
 * hover helpers and with key presses, watch its request signals through spies or counting slots,
 * and check sizes and positions against the layout tables, plus frames, palettes, cursors and
 * visibility. Many controls only come alive once their request signal has a receiver, so tests
 * connect first and then poll with QTRY before clicking.
 */
#include "app/FileMenu.h"
#include "app/MainWindow.h"
#include "skins/Artwork.h"
#include "support/FakePlatform.h"
#include "support/Layout.h"
#include "support/Windows.h"

#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

using namespace zac;
using zac::test::child;
using zac::test::click;
using zac::test::hover;
namespace layout = zac::test::layout;

namespace {

// Whether the caption is drawn boxed, the look a strip caption has while its drop-down is open;
// the static cast assumes w is a QLabel, so pass only labels.
bool framed(QWidget *w)
{
    return static_cast<QLabel *>(w)->frameShape() == QFrame::Box;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

    const Artwork m_artwork{QStringLiteral(ZAC_APP_DIR)};
    // Rebuilt for every test; cleanup resets it only after the window, because the window was
    // built with this platform's media player and tray icon.
    std::unique_ptr<FakePlatform> m_fakes;
    std::unique_ptr<MainWindow> m_window;

private slots:
    void init()
    {
        m_fakes = std::make_unique<FakePlatform>();
        m_window = std::make_unique<MainWindow>(m_artwork, *m_fakes->mediaPlayer, m_fakes->trayIcon);
        m_window->show();
        // Clicks, grabs and position checks need the window mapped, so the test waits for exposure
        // rather than only calling show.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        m_window.reset();
        m_fakes.reset();
    }

    // Every control of the normal view is there, in its place, with its text and tooltip.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tip");
        // The expected position comes from layout::mainWindow::placeOf(name), converted to pixels
        // with px(), so each row checks the widget against the layout table.
        auto row = [](const char *name, const char *caption, const char *tip) {
            QTest::newRow(name) << QString(name) << layout::mainWindow::placeOf(name).px() << QString(caption)
                                << QString(tip);
        };
        row("Label10", "&File", "File");
        row("Label13", "&View", "Change View");
        row("Label14", "&Skins", "Change skin");
        row("Label15", "&Minimize", "Minimize");
        row("Label16", "&Help", "Help");
        row("Image1", "", "Set Alarm");
        row("Image2", "", "Open File");
        row("Image3", "", "Save Setting");
        row("Image4", "", "Help");
        row("Picture4", "", "");
        row("Image11", "", "Minimize");
        row("Image10", "", "Exit");
        row("Label2", "Current Time :", "");
        row("timenow", "", "");
        row("Label3", "Alarm Time    :", "");
        row("Label1", "", "");
        row("Label4", "Sound File     :", "");
        row("Label7", "", "");
        row("Label5", "Message       :", "");
        row("Label8", "", "");
        row("Image5", "", "On Alarm");
        row("Image7", "", "");
        row("Label6", "Alarm ON", "On Alarm");
        row("Image6", "", "Off Alarm ");
        row("Image8", "", "");
        row("Label9", "Alarm OFF", "");
        row("Label12", "F1 - Help", "");
        row("Picture1", "", "");
        row("Picture5", "", "");
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, pos);
        QFETCH(QString, caption);
        QFETCH(QString, tip);
        auto *picNormal = child(m_window.get(), "picNormal");
        // Searched under picNormal only, so every control in the table must sit inside the normal
        // view's panel.
        QWidget *w = picNormal->findChild<QWidget *>(name);
        QVERIFY(w);
        QCOMPARE(w->pos(), pos);
        QCOMPARE(w->toolTip(), tip);
        // An empty caption means the caption is not checked, not that it must be empty; the
        // pictures carry no caption.
        if (!caption.isEmpty()) {
            QCOMPARE(w->property("caption").toString(), caption);
        }
    }

    void windowAndValueLabels()
    {
        QCOMPARE(m_window->objectName(), QString("Form1"));
        QCOMPARE(m_window->size(), layout::mainWindow::normalView.px());
        QVERIFY(m_window->windowFlags() & Qt::FramelessWindowHint);
        auto *message = child<QLabel>(m_window.get(), "Label8");
        QCOMPARE(message->size(), layout::mainWindow::twoLineValue.px());
        // Compared exactly, so a point size rounded to a whole number would fail here.
        QCOMPARE(child<QLabel>(m_window.get(), "timenow")->font().pointSizeF(), 9.75);
        QCOMPARE(child<QLabel>(m_window.get(), "Label1")->palette().color(QPalette::WindowText), QColor(64, 64, 64));
        QCOMPARE(child<QLabel>(m_window.get(), "Label10")->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QVERIFY(child(m_window.get(), "Image6")->cursor().shape() != Qt::ArrowCursor);
        QCOMPARE(child(m_window.get(), "Label10")->cursor().shape(), Qt::ArrowCursor);

        // The window shows the given text as it is, with no formatting, and the next checks
        // compare it character for character.
        m_window->showCurrentTime("7:05:00 AM");
        m_window->showMessage("Wake up");
        QCOMPARE(child<QLabel>(m_window.get(), "timenow")->text(), QString("7:05:00 AM"));
        QCOMPARE(message->text(), QString("Wake up"));
    }

    // A second click on File keeps the drop-down open and framed instead of closing it.
    void fileTwiceStaysOpen()
    {
        auto *file = child(m_window.get(), "Label10");
        click(file);
        FileMenu *menu = m_window->fileMenu();
        QVERIFY(menu->isVisible());
        QVERIFY(framed(file));
        // The drop-down opens at the window's position plus the fileDropDown offset, so it moves
        // along with the window.
        QCOMPARE(menu->pos(), m_window->pos() + layout::mainWindow::fileDropDown.px());
        click(file);
        QVERIFY(menu->isVisible());
        QVERIFY(framed(file));
    }

    // Opening another drop-down, or clicking a value label, a caption, a lamp or the
    // background, closes the File drop-down and removes its frame.
    void otherClicksCloseTheDropDown_data()
    {
        QTest::addColumn<QString>("target");
        for (const char *name : {"Label13", "Label16", "Label14", "timenow", "Label1", "Label7", "Label8", "Label2",
                                 "Label12", "Image7", "Picture4", "picNormal", "Picture1"}) {
            QTest::newRow(name) << QString(name);
        }
    }
    void otherClicksCloseTheDropDown()
    {
        QFETCH(QString, target);
        auto *file = child(m_window.get(), "Label10");
        click(file);
        QVERIFY(m_window->fileMenu()->isVisible());
        QWidget *w = child(m_window.get(), qPrintable(target));
        // QTest::mouseClick sends the press to picNormal itself at (200, 60), which tests a click
        // on the bare panel rather than on one of its children.
        if (target == "picNormal") {
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(200, 60));
        } else {
            click(w);
        }
        QVERIFY(!m_window->fileMenu()->isVisible());
        QVERIFY(!framed(file));
    }

    // The hovered item stays highlighted after the drop-down closes and opens again; hovering
    // another item moves the highlight and returns the first item's text to navy (0, 0, 128).
    void hoverPersistsAcrossClosing()
    {
        FileMenu *menu = m_window->fileMenu();
        click(child(m_window.get(), "Label10"));
        auto *open = child<QLabel>(menu, "Label3");
        auto *exit = child<QLabel>(menu, "Label1");
        // Open is alive only while something answers it.
        connect(m_window.get(), &MainWindow::openFileRequested, this, [] {});
        // Polled with QTRY, because the item does not become enabled within the connect call
        // itself.
        QTRY_VERIFY(open->isEnabled());
        hover(open);
        QCOMPARE(menu->highlighted(), QString("Label3"));
        QCOMPARE(open->palette().color(QPalette::Window), QColor(0, 0, 128));
        QCOMPARE(open->palette().color(QPalette::WindowText), QColor(0, 255, 255));
        QCOMPARE(exit->palette().color(QPalette::WindowText), QColor(0, 0, 128));

        // The drop-down is closed through menuClose and then reopened with a click, so the
        // highlight has to survive a full close.
        m_window->menuClose();
        click(child(m_window.get(), "Label10"));
        QCOMPARE(menu->highlighted(), QString("Label3"));
        QCOMPARE(open->palette().color(QPalette::WindowText), QColor(0, 255, 255));

        hover(exit);
        QCOMPARE(menu->highlighted(), QString("Label1"));
        QCOMPARE(open->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    }

    void fileMenuItems()
    {
        FileMenu *menu = m_window->fileMenu();
        QCOMPARE(menu->size(), layout::fileMenu::window.px());
        QCOMPARE(child<QLabel>(menu, "Label2")->text(), QString("Set Alarm"));
        for (const auto &item : layout::fileMenu::items) {
            // Each item's geometry is checked against its place in the fileMenu table, sized to a
            // standard drop-down item.
            QCOMPARE(child<QLabel>(menu, item.name.data())->geometry(), layout::px(item.place, layout::dropDownItem));
        }
        QCOMPARE(child<QLabel>(menu, "mnuExportReminders")->text(), QString("Export Reminders..."));
        QCOMPARE(child<QLabel>(menu, "mnuImportReminders")->text(), QString("Import Reminders..."));
        // The separator lies just above Exit; the edges reach the bottom of the taller drop-down.
        QCOMPARE(child(menu, "Picture2")->y(), tw(1395));
        // The edge picture runs the full height of the drop-down, which is taller because of the
        // export and import items.
        QCOMPARE(child(menu, "Image1")->height(), menu->height());

        // The spy is itself a receiver of setAlarmRequested, and that is what lets Set Alarm come
        // alive in the next check.
        QSignalSpy setAlarm(m_window.get(), &MainWindow::setAlarmRequested);
        QTRY_VERIFY(child(menu, "Label2")->isEnabled()); // alive once something listens
        click(child(m_window.get(), "Label10"));
        click(child(menu, "Label2"));
        QCOMPARE(setAlarm.size(), 1);
        QVERIFY(!menu->isVisible());

        // Exit emits unloaded and stops the player; the count is checked with >= because more than
        // one stop call is allowed.
        QSignalSpy unloaded(m_window.get(), &MainWindow::unloaded);
        click(child(m_window.get(), "Label10"));
        click(child(menu, "Label1"));
        QCOMPARE(unloaded.size(), 1);
        QVERIFY(m_fakes->mediaPlayer->stopCount() >= 1);
    }

    // A control that only asks for something is shown disabled (faded, ordinary pointer) while
    // nothing answers its request, and comes alive as soon as something does.
    void requestControlsLiveOnlyWhileConnected_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("inFileMenu");
        // An index into the requests array below; for example 7 selects exportRemindersRequested.
        QTest::addColumn<int>("request");
        // Whether a live control shows a pointer other than the arrow; Skins and Help keep the
        // arrow even when live.
        QTest::addColumn<bool>("hand");
        QTest::newRow("Set Alarm image") << "Image1" << false << 0 << true;
        QTest::newRow("Open File image") << "Image2" << false << 1 << true;
        QTest::newRow("Save Setting image") << "Image3" << false << 2 << true;
        QTest::newRow("Help image") << "Image4" << false << 3 << true;
        // View is not in the table: the main window opens its own View drop-down, so it is live
        // from the start.
        QTest::newRow("Skins") << "Label14" << false << 5 << false;
        QTest::newRow("Help") << "Label16" << false << 6 << false;
        QTest::newRow("File > Set Alarm") << "Label2" << true << 0 << true;
        QTest::newRow("File > Open") << "Label3" << true << 1 << true;
        QTest::newRow("File > Save") << "Label4" << true << 2 << true;
        QTest::newRow("File > Export Reminders") << "mnuExportReminders" << true << 7 << true;
        QTest::newRow("File > Import Reminders") << "mnuImportReminders" << true << 8 << true;
    }
    void requestControlsLiveOnlyWhileConnected()
    {
        QFETCH(QString, name);
        QFETCH(bool, inFileMenu);
        QFETCH(int, request);
        QFETCH(bool, hand);
        using Request = void (MainWindow::*)();
        // The order must match the request column; index 4, viewMenuRequested, is not used by any
        // row.
        const Request requests[] = {&MainWindow::setAlarmRequested,       &MainWindow::openFileRequested,
                                    &MainWindow::saveFileRequested,       &MainWindow::helpRequested,
                                    &MainWindow::viewMenuRequested,       &MainWindow::skinsRequested,
                                    &MainWindow::helpMenuRequested,       &MainWindow::exportRemindersRequested,
                                    &MainWindow::importRemindersRequested};
        if (inFileMenu) {
            // The File drop-down is opened so that its item is shown when it is grabbed and
            // clicked.
            click(child(m_window.get(), "Label10"));
        }
        QWidget *control =
            child(inFileMenu ? static_cast<QWidget *>(m_window->fileMenu()) : m_window.get(), qPrintable(name));
        QVERIFY(!control->isEnabled());
        QCOMPARE(control->cursor().shape(), Qt::ArrowCursor);
        // The picture of the dead control, kept so it can be compared with the picture of the live
        // one.
        const QImage dead = control->grab().toImage();

        int asked = 0;
        const QMetaObject::Connection connection =
            connect(m_window.get(), requests[request], this, [&asked] { ++asked; });
        QTRY_VERIFY(control->isEnabled());
        QCOMPARE(control->cursor().shape() != Qt::ArrowCursor, hand);
        QVERIFY(control->grab().toImage() != dead); // a dead control looks it
        if (inFileMenu) {
            // File is clicked again before each click on an item, so the drop-down is surely open
            // when the item is clicked.
            click(child(m_window.get(), "Label10"));
        }
        click(control);
        QCOMPARE(asked, 1);

        disconnect(connection);
        // Once the only receiver is gone the control is disabled again, and the click below no
        // longer counts, so asked stays at 1.
        QTRY_VERIFY(!control->isEnabled());
        if (inFileMenu) {
            click(child(m_window.get(), "Label10"));
        }
        click(control);
        QCOMPARE(asked, 1);
    }

    // The access keys of the strip follow their labels: a dead label's key does nothing.
    void accessKeyOfADeadLabelDoesNothing()
    {
        // Access keys go through Qt's shortcut handling, which acts on the active window, so the
        // test waits until the window is active.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        int views = 0;
        // Pressed while Label13 is still dead and before the counter is connected; the count of 1
        // at the end comes only from the press made while the label is live.
        QTest::keyClick(m_window.get(), Qt::Key_V, Qt::AltModifier);
        const auto connection = connect(m_window.get(), &MainWindow::viewMenuRequested, this, [&views] { ++views; });
        QTRY_VERIFY(child(m_window.get(), "Label13")->isEnabled());
        QTest::keyClick(m_window.get(), Qt::Key_V, Qt::AltModifier);
        QCOMPARE(views, 1);
        disconnect(connection);
    }

    // A drop-down is in its place when it appears, never first at its old place.
    void dropDownIsPlacedBeforeItShows()
    {
        struct ShowWatcher : QObject
        {
            // Stays at (-1, -1) if the drop-down never receives a Show event.
            QPoint shownAt{-1, -1};
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() == QEvent::Show) {
                    shownAt = static_cast<QWidget *>(watched)->pos();
                }
                // Returning false lets the Show event go on, so watching does not change how the
                // drop-down behaves.
                return false;
            }
        } watcher;
        // The window is moved away from its first place, so a drop-down shown first at an older
        // position would record the wrong point.
        m_window->move(150, 120);
        m_window->fileMenu()->installEventFilter(&watcher);
        click(child(m_window.get(), "Label10"));
        QCOMPARE(watcher.shownAt, m_window->pos() + layout::mainWindow::fileDropDown.px());
    }

    void alarmSwitch()
    {
        auto visible = [this](const char *name) { return child(m_window.get(), name)->isVisible(); };
        QSignalSpy switched(m_window.get(), &MainWindow::alarmSwitched);
        // On at start: the lit upper lamp and the clickable lower switch.
        QVERIFY(visible("Image6") && visible("Image7") && !visible("Image5") && !visible("Image8"));

        // The switch only reports the choice; the alarm silences its own media when switched off.
        m_fakes->mediaPlayer->openAndPlay("/tmp/wake.wav");
        // With the alarm off, Image5 and Image8 show and Image6 and Image7 hide, the reverse of
        // the state at start.
        click(child(m_window.get(), "Label9"));
        QVERIFY(!visible("Image6") && !visible("Image7") && visible("Image5") && visible("Image8"));
        QVERIFY(!m_window->alarmOn());
        // A stop count of 0 shows that switching off only reports the choice and leaves the
        // playing media alone.
        QCOMPARE(m_fakes->mediaPlayer->stopCount(), 0);

        click(child(m_window.get(), "Image5"));
        QVERIFY(visible("Image6") && visible("Image7") && !visible("Image5") && !visible("Image8"));

        click(child(m_window.get(), "Image6"));
        click(child(m_window.get(), "Label6"));
        // Label9, Image5, Image6 and Label6 each emit once, in turn off, on, off and on, which
        // gives four signals that start with false and end with true.
        QCOMPARE(switched.size(), 4);
        QCOMPARE(switched.at(0).at(0).toBool(), false);
        QCOMPARE(switched.at(3).at(0).toBool(), true);
    }

    void minimizeHidesIntoTheTray()
    {
        m_fakes->trayIcon->show(QIcon(), "Zorvane Alarm Clock");
        click(child(m_window.get(), "Label10"));
        // With a tray icon shown, Minimize hides the window and also closes the open File
        // drop-down.
        click(child(m_window.get(), "Label15"));
        QVERIFY(!m_window->isVisible());
        QVERIFY(!m_window->fileMenu()->isVisible());

        m_window->show();
        // Image11 is the second way to minimize, tried after the window is shown again.
        click(child(m_window.get(), "Image11"));
        QVERIFY(!m_window->isVisible());
    }

    // Without an icon in a notification area, hiding would lose the window: it is minimized.
    void minimizeWithoutTrayMinimizes()
    {
        click(child(m_window.get(), "Label15"));
        // No tray icon is shown in this test, and either form of the minimized state is accepted.
        QVERIFY(m_window->isMinimized() || m_window->windowState() & Qt::WindowMinimized);
    }

    void exitStopsThePlayerAndUnloads()
    {
        QSignalSpy unloaded(m_window.get(), &MainWindow::unloaded);
        m_fakes->mediaPlayer->openAndPlay("/tmp/wake.wav");
        // The Exit picture stops the playing media, emits unloaded once and hides the window.
        click(child(m_window.get(), "Image10"));
        QCOMPARE(unloaded.size(), 1);
        QVERIFY(!m_fakes->mediaPlayer->isPlaying());
        QVERIFY(!m_window->isVisible());
    }
};

// The class is declared with Q_OBJECT in this source file, so the moc output included below is
// needed for it to build.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
