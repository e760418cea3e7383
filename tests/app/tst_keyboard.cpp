// The keyboard reaches every control of every window: Tab and Shift+Tab walk each window in reading
// order, Space and Return act on a focused picture button, the access keys the captions show work,
// a drop-down opened by keyboard is walked with Tab and the arrows and closed with Escape, which
// gives the focus back to the caption that opened it, and the focus frame shows in every skin.
#include "alarm/MessageWindow.h"
#include "app/MainWindow.h"
#include "faces/Face.h"
#include "info/InfoWindows.h"
#include "options/OptionsWindow.h"
#include "reminders/AddReminderWindow.h"
#include "reminders/ReminderWindow.h"
#include "skins/ControlRole.h"
#include "skins/SkinChooser.h"
#include "support/AppRig.h"
#include "support/Windows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <iterator>

using namespace zac;
using zac::test::child;
using zac::test::topLevel;

namespace {

using Rig = zac::test::LiveAppRig;

// The control that has the keyboard focus, by its name: a part that takes the focus for its control
// (a spin box's editor) is named by its control.
QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    while (focus && (focus->objectName().isEmpty() || focus->objectName().startsWith(QLatin1String("qt_")))) {
        focus = focus->parentWidget();
    }
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

QString activeName()
{
    return QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : QStringLiteral("(none)");
}

// Presses key where the keyboard's events go: the focused control, else the active window.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

// The controls the focus stops at on presses of key, from the current one until it comes back to
// it: a time or date field takes Tab through its hours, minutes and seconds first, so one control
// met on several presses in a row counts once.
QStringList cycle(int key)
{
    const QString first = focusName();
    QStringList names{first};
    for (int i = 0; i < 40; ++i) {
        press(key);
        const QString name = focusName();
        if (name == first && names.last() != first) {
            return names;
        }
        if (name != names.last()) {
            names << name;
        }
    }
    names << QStringLiteral("(the focus never came back)");
    return names;
}

// The offscreen platform leaves a tool window's owner active when the program asks to activate the
// tool window (the Options window, a drop-down); a desktop activates it, as this does.
void activate(QWidget *window)
{
    window->activateWindow();
    if (QApplication::activeWindow() != window) {
        QApplication::setActiveWindow(window);
    }
}

// Shows the window as the program does, and waits until it is the active one.
QWidget *open(Rig &rig, const QString &name, int page)
{
    if (name == "Form6") {
        rig.options()->showOptions();
        if (page > 0) {
            constexpr const char *tabs[] = {"Label29", "Label28", "Label27", "Label3", "lblPrefs"};
            ControlRole::of(child(rig.options(), tabs[page - 1]))->act();
        }
    } else if (name == "Form8") {
        rig.options(); // the Add Reminder window comes with the Options window
        topLevel<AddReminderWindow>("Form8")->open();
    } else if (name == "Form2") {
        rig.app->infoWindows()->showAbout();
    } else if (name == "frmSkin") {
        rig.app->skinChooser()->open();
    } else if (name == "frmMessage") {
        topLevel<MessageWindow>("frmMessage")->showMessage(QStringLiteral("Tea"));
    } else if (name == "frmMissed") {
        rig.app->missedWindow()->showMessage(QStringLiteral("An alarm rang while the computer slept"));
    } else if (name == "frmReminder") {
        topLevel<ReminderWindow>("frmReminder")->announce({QStringLiteral("Call home")});
    }
    QWidget *window = topLevel(qPrintable(name));
    if (window) {
        activate(window);
    }
    return window;
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT
private slots:
    // Each window's controls, as one reads them: top to bottom, left to right. A window starts at
    // its first control (the Options window at its page's first, Add Reminder at the note, which
    // each opening empties for typing).
    void tabWalksEachWindowInReadingOrder_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("chain");
        // The top band (Preferences tab, close button), the row of tabs, the page, OK and Cancel.
        const QStringList top{"lblPrefs", "Image10", "Label29", "Label28", "Label27", "Label3"};
        const QStringList buttons{"Image4", "Image2"};
        QTest::newRow("Options: Alarm") << "Form6" << 1
                                        << QStringList{"Combo1",    "text2",       "Text1",
                                                       "lstAlarms", "ImgNewAlarm", "ImgRemoveAlarm"} +
                                               buttons + top;
        QTest::newRow("Options: Action") << "Form6" << 2 << QStringList{"Combo2"} + buttons + top;
        QTest::newRow("Options: Reminder")
            << "Form6" << 3 << QStringList{"ListView1", "ImgAdd", "ImgRemove"} + buttons + top;
        QTest::newRow("Options: About") << "Form6" << 4 << QStringList{"Label13", "Label11"} + buttons + top;
        // The ring limit is off while the sound does not repeat, the wake for reminders while the
        // wake for alarms is.
        QTest::newRow("Options: Preferences")
            << "Form6" << 5
            << QStringList{"txtSnooze",       "chkRingUntilAnswered", "cboNotify",
                           "chkMissedReport", "cboClockFormat",       "chkWakeForAlarms"} +
                   buttons + top;
        QTest::newRow("Add Reminder") << "Form8" << 0
                                      << QStringList{"Text1", "ImgOk", "ImgCancel", "Image1", "text2", "dtpReminder"};
        QTest::newRow("About") << "Form2" << 0 << QStringList{"Image1", "Label6", "Label4", "Image2"};
        QTest::newRow("skin chooser") << "frmSkin" << 0
                                      << QStringList{"Image4", "Label1", "Label2", "Label3", "Image3"};
        QTest::newRow("alarm message") << "frmMessage" << 0 << QStringList{"txtMessage", "ImgSnooze", "Image4"};
        QTest::newRow("reminder note") << "frmReminder" << 0 << QStringList{"txtMessage", "ImgSnooze", "Image1"};
        QTest::newRow("missed report") << "frmMissed" << 0 << QStringList{"txtMessage", "Image4"};
    }
    void tabWalksEachWindowInReadingOrder()
    {
        QFETCH(QString, window);
        QFETCH(int, page);
        QFETCH(QStringList, chain);
        Rig rig;
        QWidget *w = open(rig, window, page);
        QVERIFY(w);
        QCOMPARE(activeName(), window);
        QCOMPARE(cycle(Qt::Key_Tab), chain);
        // Shift+Tab goes the same way back.
        QStringList back{chain.first()};
        std::copy(chain.crbegin(), chain.crend() - 1, std::back_inserter(back));
        QCOMPARE(cycle(Qt::Key_Backtab), back);
        QCOMPARE(activeName(), window);
    }

    // Space and Return act on the focused control as a click does; the access keys the captions
    // show ("&OK": Alt+O) act in every window.
    void keysAct_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("focus"); // empty: the key goes to the window
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("pageAfter"); // the Options window's page afterwards; 0: not asked

        const int none = Qt::NoModifier;
        const int alt = Qt::AltModifier;
        QTest::newRow("Options: Space on OK") << "Form6" << 1 << "Image4" << int(Qt::Key_Space) << none << true << 0;
        QTest::newRow("Options: Return on Cancel")
            << "Form6" << 1 << "Image2" << int(Qt::Key_Return) << none << true << 0;
        QTest::newRow("Options: Space on a tab")
            << "Form6" << 1 << "Label28" << int(Qt::Key_Space) << none << false << 2;
        QTest::newRow("Options: Return on the close button")
            << "Form6" << 2 << "Image10" << int(Qt::Key_Return) << none << true << 0;
        QTest::newRow("Options: Alt+O") << "Form6" << 3 << "" << int(Qt::Key_O) << alt << true << 0;
        QTest::newRow("Options: Alt+C") << "Form6" << 5 << "" << int(Qt::Key_C) << alt << true << 0;
        QTest::newRow("Add Reminder: Return on Cancel")
            << "Form8" << 0 << "ImgCancel" << int(Qt::Key_Return) << none << true << 0;
        QTest::newRow("Add Reminder: Alt+C") << "Form8" << 0 << "" << int(Qt::Key_C) << alt << true << 0;
        QTest::newRow("About: Space on OK") << "Form2" << 0 << "Image2" << int(Qt::Key_Space) << none << true << 0;
        QTest::newRow("About: Alt+O") << "Form2" << 0 << "" << int(Qt::Key_O) << alt << true << 0;
        QTest::newRow("skin chooser: Return on a skin")
            << "frmSkin" << 0 << "Label2" << int(Qt::Key_Return) << none << true << 0;
        QTest::newRow("skin chooser: Alt+C") << "frmSkin" << 0 << "" << int(Qt::Key_C) << alt << true << 0;
        QTest::newRow("alarm message: Space on OK")
            << "frmMessage" << 0 << "Image4" << int(Qt::Key_Space) << none << true << 0;
        QTest::newRow("alarm message: Alt+O") << "frmMessage" << 0 << "" << int(Qt::Key_O) << alt << true << 0;
        QTest::newRow("missed report: Return on OK")
            << "frmMissed" << 0 << "Image4" << int(Qt::Key_Return) << none << true << 0;
        QTest::newRow("reminder note: Alt+O") << "frmReminder" << 0 << "" << int(Qt::Key_O) << alt << true << 0;
    }
    void keysAct()
    {
        QFETCH(QString, window);
        QFETCH(int, page);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, closes);
        QFETCH(int, pageAfter);
        Rig rig;
        QWidget *w = open(rig, window, page);
        QVERIFY(w);
        QWidget *target = w;
        if (!focus.isEmpty()) {
            // Reached with Tab, as a user does.
            for (int i = 0; i < 20 && focusName() != focus; ++i) {
                press(Qt::Key_Tab);
            }
            QCOMPARE(focusName(), focus);
            target = QApplication::focusWidget();
        }
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w->isVisible(), !closes);
        if (pageAfter != 0) {
            QCOMPARE(rig.options()->currentPage(), pageAfter);
        }
    }

    // Reminders added from the keyboard alone; the list of them is one stop for Tab (the arrows
    // move through its rows), so Tab goes on from it to Add and Remove.
    void reminderListIsOneStop()
    {
        Rig rig;
        for (const char *note : {"Tea", "Post"}) {
            open(rig, "Form8", 0);
            QCOMPARE(focusName(), QString("Text1"));
            QTest::keyClicks(QApplication::focusWidget(), QLatin1String(note));
            press(Qt::Key_A, Qt::AltModifier);
            QVERIFY(!topLevel("Form8")->isVisible());
        }
        open(rig, "Form6", 3);
        auto *list = child<QAbstractItemView>(rig.options(), "ListView1");
        QCOMPARE(list->model()->rowCount(), 2);
        for (int i = 0; i < 10 && focusName() != "ListView1"; ++i) {
            press(Qt::Key_Tab);
        }
        QCOMPARE(focusName(), QString("ListView1"));
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        QCOMPARE(list->currentIndex().row(), 1);
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QString("ImgAdd"));
        press(Qt::Key_Backtab);
        QCOMPARE(focusName(), QString("ListView1"));
        press(Qt::Key_Backtab);
        QCOMPARE(focusName(), QString("Label3"));
    }

    // Snooze's access key, in both windows that show it.
    void snoozeKey()
    {
        Rig rig;
        auto *reminder = qobject_cast<ReminderWindow *>(open(rig, "frmReminder", 0));
        QSignalSpy reminderSnooze(reminder, &ReminderWindow::snoozeRequested);
        QTest::keyClick(reminder, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(reminderSnooze.count(), 1);
        auto *message = qobject_cast<MessageWindow *>(open(rig, "frmMessage", 0));
        QSignalSpy messageSnooze(message, &MessageWindow::snoozeRequested);
        QTest::keyClick(message, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(messageSnooze.count(), 1);
        QCOMPARE(reminderSnooze.count(), 1);
    }

    // A drop-down of the menu strip opened by keyboard takes the focus on its first item; Tab and
    // the arrows walk its items, Escape closes it and gives the focus back to the strip's caption.
    void dropDownWalkedByKeyboard_data()
    {
        QTest::addColumn<int>("face");
        QTest::addColumn<int>("accessKey");
        QTest::addColumn<QString>("dropDown");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QStringList>("items");
        const int normal = int(Face::Normal);
        QTest::newRow("File") << normal << int(Qt::Key_F) << "frmmenu"
                              << "Label10"
                              << QStringList{"Label2", "Label3", "Label4", "mnuExportReminders", "mnuImportReminders",
                                             "Label1"};
        QTest::newRow("View") << normal << int(Qt::Key_V) << "frmview"
                              << "Label13" << QStringList{"Label4", "Label2", "Label1"};
        QTest::newRow("Help") << normal << int(Qt::Key_H) << "Form3"
                              << "Label16" << QStringList{"lblHelpCont", "lblAbout", "lblWebPage"};
        // The faces show View of their own, with its access key.
        QTest::newRow("View of the analog clock") << int(Face::Analog) << int(Qt::Key_V) << "frmview"
                                                  << "lblAnalogView" << QStringList{"Label4", "Label2", "Label1"};
        QTest::newRow("View of the stopwatch") << int(Face::StopWatch) << int(Qt::Key_V) << "frmview"
                                               << "Label8stop" << QStringList{"Label4", "Label2", "Label1"};
    }
    void dropDownWalkedByKeyboard()
    {
        QFETCH(int, face);
        QFETCH(int, accessKey);
        QFETCH(QString, dropDown);
        QFETCH(QString, opener);
        QFETCH(QStringList, items);
        Rig rig;
        MainWindow *main = rig.main();
        main->showFace(Face(face));
        activate(main);
        if (face != int(Face::Normal)) {
            // The strip and its access keys are not shown with a face.
            QTest::keyClick(main, Qt::Key_F, Qt::AltModifier);
            QVERIFY(!topLevel("frmmenu")->isVisible());
        }
        QTest::keyClick(main, Qt::Key(accessKey), Qt::AltModifier);
        QWidget *menu = topLevel(qPrintable(dropDown));
        QVERIFY(menu && menu->isVisible());
        activate(menu);
        QCOMPARE(focusName(), items.first());
        QCOMPARE(cycle(Qt::Key_Tab), items);
        press(Qt::Key_Down);
        QCOMPARE(focusName(), items.at(1));
        press(Qt::Key_Up);
        press(Qt::Key_Up);
        QCOMPARE(focusName(), items.last());
        // The focused item is lit, as the one under the pointer is.
        auto *lit = qobject_cast<QLabel *>(QApplication::focusWidget());
        QVERIFY(lit);
        QVERIFY(lit->palette().color(QPalette::Window) != QColor(Qt::transparent));

        press(Qt::Key_Escape);
        QVERIFY(!menu->isVisible());
        // The main window becomes active again when the window system says so.
        QTRY_COMPARE(activeName(), QString("Form1"));
        QCOMPARE(focusName(), opener);
        // The strip's caption no longer shows its drop-down open.
        QCOMPARE(child<QLabel>(main, qPrintable(opener))->frameShape(), QFrame::NoFrame);
        QVERIFY(child(main, qPrintable(opener))->isVisible());
        // Return on the caption opens it again, with the focus on its first item.
        press(Qt::Key_Return);
        QVERIFY(menu->isVisible());
        activate(menu);
        QCOMPARE(focusName(), items.first());
    }

    void returnOnADropDownItemActs()
    {
        Rig rig;
        MainWindow *main = rig.main();
        activate(main);
        QTest::keyClick(main, Qt::Key_F, Qt::AltModifier);
        QWidget *menu = topLevel("frmmenu");
        activate(menu);
        QCOMPARE(focusName(), QString("Label2"));
        QSignalSpy setAlarm(main, &MainWindow::setAlarmRequested);
        press(Qt::Key_Return);
        QCOMPARE(setAlarm.count(), 1);
        QVERIFY(!menu->isVisible());
        QVERIFY(rig.options()->isVisible());
    }

    // The focus frame shows over a focused picture button, caption and tab in each of the skins:
    // the control's edge looks clearly different with the focus than without it.
    void focusShowsInEverySkin_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        for (const char *skin : {"0", "1", "2"}) {
            const QByteArray tag = QByteArray("skin ") + skin + ": ";
            QTest::newRow(tag + "tool picture") << skin << "Form1"
                                                << "Image1";
            QTest::newRow(tag + "strip caption") << skin << "Form1"
                                                 << "Label10";
            QTest::newRow(tag + "close picture") << skin << "Form1"
                                                 << "Image10";
            QTest::newRow(tag + "Options OK") << skin << "Form6"
                                              << "Image4";
            QTest::newRow(tag + "Options tab") << skin << "Form6"
                                               << "Label28";
            QTest::newRow(tag + "note OK") << skin << "frmMessage"
                                           << "Image4";
        }
    }
    void focusShowsInEverySkin()
    {
        QFETCH(QString, skin);
        QFETCH(QString, window);
        QFETCH(QString, control);
        Rig rig;
        rig.app->selectSkin(skin);
        QWidget *w = window == "Form1" ? rig.main() : open(rig, window, window == "Form6" ? 1 : 0);
        activate(w);
        QWidget *c = child(w, qPrintable(control));
        QVERIFY(c);
        c->clearFocus();
        const QImage plain = c->grab().toImage().convertToFormat(QImage::Format_RGB32);
        c->setFocus(Qt::TabFocusReason);
        QVERIFY(c->hasFocus());
        const QImage focused = c->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(focused.size(), plain.size());

        int edge = 0;
        int changed = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                if (x != 0 && y != 0 && x != plain.width() - 1 && y != plain.height() - 1) {
                    continue;
                }
                ++edge;
                const QColor a = plain.pixelColor(x, y);
                const QColor b = focused.pixelColor(x, y);
                const int distance = qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
                // A change one sees at a glance, not a shade.
                changed += distance >= 192;
            }
        }
        QVERIFY2(changed * 4 >= edge,
                 qPrintable(QStringLiteral("%1 of %2 edge pixels stand out").arg(changed).arg(edge)));
        // Inside the edge the control looks as it did.
        QCOMPARE(focused.copy(plain.rect().adjusted(1, 1, -1, -1)), plain.copy(plain.rect().adjusted(1, 1, -1, -1)));
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
