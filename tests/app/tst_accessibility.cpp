// The program as a screen reader and a keyboard user meet it: every control one can act on is an
// accessible object with a role and a name (buttons, the alarm switch as a check box with its state,
// the menu strip's items, the Options window's tabs, the reminder list as a table, the stopwatch as a
// timer), Tab walks through them, Space acts, Escape closes, and the focus shows.
#include "app/Application.h"
#include "app/MainWindow.h"
#include "options/OptionsWindow.h"
#include "skins/ControlRole.h"
#include "support/AppRig.h"
#include "support/FakeClock.h"
#include "support/FakePlatform.h"
#include "support/Windows.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zac;
using zac::test::FakeClock;
using zac::test::topLevel;

namespace {

using Rig = zac::test::LiveAppRig;

// Every visible object under an accessible one, depth first, as a screen reader walks a window.
void collect(QAccessibleInterface *node, QList<QAccessibleInterface *> &all)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (child && !child->state().invisible) {
            all << child;
            collect(child, all);
        }
    }
}

QList<QAccessibleInterface *> tree(QWidget *window)
{
    // Only the window's descendants are collected; the window's own interface is not in the
    // returned list.
    QList<QAccessibleInterface *> all;
    collect(QAccessible::queryAccessibleInterface(window), all);
    return all;
}

// Returns the first match in depth-first order, or nullptr when none matches. Role and name must
// both match, so a "Help" menu item and a "Help" button are told apart by role alone.
QAccessibleInterface *find(QWidget *window, QAccessible::Role role, const QString &name)
{
    for (QAccessibleInterface *node : tree(window)) {
        if (node->role() == role && node->text(QAccessible::Name) == name) {
            return node;
        }
    }
    return nullptr;
}

// Builds the text for a failure message: the role as its integer value, the spoken name, and the
// objectName of the backing object, or an empty string when there is no backing object.
QString describe(QAccessibleInterface *node)
{
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(int(node->role()))
        .arg(node->text(QAccessible::Name), node->object() ? node->object()->objectName() : QString());
}

// Presses Tab `steps` times and records the focused widget's objectName after each press. The
// starting focus is not in the list. A key goes to the window when nothing has focus, and an empty
// string is recorded if focus is lost.
QStringList focusChain(QWidget *window, int steps)
{
    QStringList names;
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
        names << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    return names;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    // The role is stored as an int so that it fits a QTest column. Each row pairs the spoken name
    // with the objectName of the widget that must carry it. "Minimize" and "Help" appear twice
    // with different roles, once as menu item and once as button.
    void mainWindowControls_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("object");
        QTest::newRow("File") << int(QAccessible::MenuItem) << "File"
                              << "Label10";
        QTest::newRow("View") << int(QAccessible::MenuItem) << "View"
                              << "Label13";
        QTest::newRow("Skins") << int(QAccessible::MenuItem) << "Skins"
                               << "Label14";
        QTest::newRow("Minimize item") << int(QAccessible::MenuItem) << "Minimize"
                                       << "Label15";
        QTest::newRow("Help item") << int(QAccessible::MenuItem) << "Help"
                                   << "Label16";
        QTest::newRow("Set Alarm") << int(QAccessible::Button) << "Set Alarm"
                                   << "Image1";
        QTest::newRow("Open File") << int(QAccessible::Button) << "Open File"
                                   << "Image2";
        QTest::newRow("Save Setting") << int(QAccessible::Button) << "Save Setting"
                                      << "Image3";
        QTest::newRow("Help tool") << int(QAccessible::Button) << "Help"
                                   << "Image4";
        QTest::newRow("Minimize") << int(QAccessible::Button) << "Minimize"
                                  << "Image11";
        QTest::newRow("Exit") << int(QAccessible::Button) << "Exit"
                              << "Image10";
        QTest::newRow("alarm switch") << int(QAccessible::CheckBox) << "Alarm"
                                      << "Label6";
    }
    void mainWindowControls()
    {
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, object);
        // Each test builds its own Rig as a local, so no window or alarm state carries over from
        // one test to the next.
        Rig rig;
        QAccessibleInterface *node = find(rig.main(), QAccessible::Role(role), name);
        QVERIFY2(node, qPrintable(name));
        QCOMPARE(node->object()->objectName(), object);
        // Focusable and offering at least one action: both a keyboard user and a screen reader can
        // reach and operate the control.
        QVERIFY(node->state().focusable);
        QVERIFY(node->actionInterface());
        QVERIFY(!node->actionInterface()->actionNames().isEmpty());
        // One object: the pictures and captions it is made of are not read out again.
        QCOMPARE(node->childCount(), 0);
    }

    // Nothing a user can act on is left without a name or with a role that says nothing.
    void everyActionableObjectHasANameAndARole()
    {
        Rig rig;
        // Creates the windows up front so that topLevel finds windows that have never been shown.
        rig.makeEveryWindow();
        QAccessibleInterface *stopwatchPage = nullptr;
        Q_UNUSED(stopwatchPage);
        // Each window is shown before its tree is walked, because collect skips invisible objects.
        // It is hidden again before the next window is checked.
        for (const char *name : {"Form1", "Form6", "Form2", "Form8", "frmSkin"}) {
            QWidget *window = topLevel(name);
            QVERIFY2(window, name);
            window->show();
            for (QAccessibleInterface *node : tree(window)) {
                QAccessibleActionInterface *actions = node->actionInterface();
                // Only press and toggle count as acting; any other action name leaves the object
                // judged by focusability alone.
                const bool acts =
                    actions && (actions->actionNames().contains(QAccessibleActionInterface::pressAction()) ||
                                actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
                // Objects that neither act nor take focus, such as plain captions, are exempt from
                // both checks.
                if (!acts && !node->state().focusable) {
                    continue;
                }
                // Scroll bars are the one role allowed to have no name.
                QVERIFY2(!node->text(QAccessible::Name).trimmed().isEmpty() || node->role() == QAccessible::ScrollBar,
                         qPrintable(QStringLiteral("%1 in %2").arg(describe(node), name)));
                // Client, Graphic and StaticText are rejected for anything actionable, since these
                // roles tell the user nothing about what pressing it does.
                QVERIFY2(node->role() != QAccessible::Client && node->role() != QAccessible::Graphic &&
                             node->role() != QAccessible::StaticText,
                         qPrintable(QStringLiteral("%1 in %2").arg(describe(node), name)));
            }
            window->hide();
        }
    }

    // Each window is announced for what it is: the main window a frame, a window that asks
    // something of the user a dialog, a note that wants attention now an alert.
    void windowRoles_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("role");
        // Only the main window expects the Window role. Windows that ask for input expect Dialog,
        // and notes expect AlertMessage.
        QTest::newRow("main") << "Form1" << int(QAccessible::Window);
        QTest::newRow("Options") << "Form6" << int(QAccessible::Dialog);
        QTest::newRow("Add Reminder") << "Form8" << int(QAccessible::Dialog);
        QTest::newRow("About") << "Form2" << int(QAccessible::Dialog);
        QTest::newRow("skin chooser") << "frmSkin" << int(QAccessible::Dialog);
        QTest::newRow("message") << "frmMessage" << int(QAccessible::AlertMessage);
        QTest::newRow("reminder") << "frmReminder" << int(QAccessible::AlertMessage);
        QTest::newRow("missed") << "frmMissed" << int(QAccessible::AlertMessage);
        QTest::newRow("unsaved at Exit") << "frmUnsaved" << int(QAccessible::AlertMessage);
    }
    void windowRoles()
    {
        QFETCH(QString, window);
        QFETCH(int, role);
        Rig rig;
        rig.makeEveryWindow();
        QWidget *w = topLevel(qPrintable(window));
        QVERIFY2(w, qPrintable(window));
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(w);
        QCOMPARE(int(node->role()), role);
        // The accessible name must be the window title.
        QCOMPARE(node->text(QAccessible::Name), w->windowTitle());
        // A non-empty title is required, so the name check above cannot pass by comparing two
        // empty strings.
        QVERIFY(!w->windowTitle().isEmpty());
    }

    // Every field is named by the caption before it (its words without the colon); a list of
    // choices gives its current choice as the value, not as its name.
    void fieldsNamedByTheirCaptions_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        // The expected name is the caption's words without the colon. For example, the caption
        // before txtSnooze yields "Snooze for".
        QTest::newRow("frequency") << "Form6"
                                   << "Combo1" << int(QAccessible::ComboBox) << "Frequency";
        QTest::newRow("alarm time") << "Form6"
                                    << "text2" << int(QAccessible::SpinBox) << "Set Time";
        QTest::newRow("message") << "Form6"
                                 << "Text1" << int(QAccessible::EditableText) << "Message";
        QTest::newRow("action type") << "Form6"
                                     << "Combo2" << int(QAccessible::ComboBox) << "Action Type";
        QTest::newRow("file") << "Form6"
                              << "Text5" << int(QAccessible::EditableText) << "File";
        QTest::newRow("web address") << "Form6"
                                     << "Text4" << int(QAccessible::EditableText) << "Destination Url";
        QTest::newRow("snooze minutes") << "Form6"
                                        << "txtSnooze" << int(QAccessible::SpinBox) << "Snooze for";
        QTest::newRow("ring limit") << "Form6"
                                    << "txtRingLimit" << int(QAccessible::SpinBox) << "for at most";
        QTest::newRow("notifications") << "Form6"
                                       << "cboNotify" << int(QAccessible::ComboBox) << "Notifications";
        QTest::newRow("clock format") << "Form6"
                                      << "cboClockFormat" << int(QAccessible::ComboBox) << "Show times";
        QTest::newRow("reminder table") << "Form6"
                                        << "ListView1" << int(QAccessible::Table) << "Reminders";
        // "text2" and "Text1" exist in both Form6 and Form8; each row is resolved within its own
        // window.
        QTest::newRow("reminder time") << "Form8"
                                       << "text2" << int(QAccessible::SpinBox) << "Set Time";
        QTest::newRow("reminder date") << "Form8"
                                       << "dtpReminder" << int(QAccessible::SpinBox) << "Set Date";
        QTest::newRow("reminder note") << "Form8"
                                       << "Text1" << int(QAccessible::EditableText) << "Reminder Note";
    }
    void fieldsNamedByTheirCaptions()
    {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(int, role);
        QFETCH(QString, name);
        Rig rig;
        rig.makeEveryWindow();
        // The child lookup is scoped to the named top-level window, so the same objectName in two
        // windows resolves separately.
        QWidget *w = zac::test::child(topLevel(qPrintable(window)), qPrintable(field));
        QVERIFY2(w, qPrintable(field));
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(w);
        QCOMPARE(int(node->role()), role);
        QCOMPARE(node->text(QAccessible::Name), name);
        // Only combo boxes get these extra checks: the Value must be the current choice, and a
        // show-menu action must be offered to open the list.
        if (auto *box = qobject_cast<QComboBox *>(w)) {
            QCOMPARE(node->text(QAccessible::Value), box->currentText());
            QVERIFY(node->actionInterface());
            QVERIFY(node->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
        }
    }

    void alarmSwitchIsACheckBoxWithItsState()
    {
        Rig rig;
        QAccessibleInterface *alarm = find(rig.main(), QAccessible::CheckBox, "Alarm");
        QVERIFY(alarm);
        QVERIFY(alarm->state().checkable);
        // Before anything changes, the checked state must mirror the main window's alarm flag.
        QCOMPARE(bool(alarm->state().checked), rig.main()->alarmOn());
        const bool before = rig.main()->alarmOn();
        QVERIFY(alarm->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        // The switch is toggled through the accessibility action, the same path a screen reader
        // takes, not through a mouse click.
        alarm->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(rig.main()->alarmOn(), !before);
        // The state is read again after the toggle, so the interface must report the new value and
        // not a cached one.
        QCOMPARE(bool(alarm->state().checked), !before);
        // A second toggle restores the start, so the test holds whichever state the rig begins in.
        alarm->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(rig.main()->alarmOn(), before);
    }

    void optionsWindowTabsButtonsAndTable()
    {
        Rig rig;
        OptionsWindow *options = rig.options();
        // The Options window must be shown before the search, since collect skips invisible
        // objects.
        options->showOptions();
        for (const char *tab : {"Alarm", "Action", "Reminder", "About us..."}) {
            QAccessibleInterface *node = find(options, QAccessible::PageTab, tab);
            QVERIFY2(node, tab);
            // Only the "Alarm" tab is checked when the window first opens.
            QCOMPARE(bool(node->state().checked), QString(tab) == "Alarm");
        }
        for (const char *button : {"OK", "Cancel"}) {
            QVERIFY2(find(options, QAccessible::Button, button), button);
        }
        QAccessibleInterface *reminder = find(options, QAccessible::PageTab, "Reminder");
        // Pressing the tab through its action must switch the page and mark that tab checked.
        reminder->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(options->currentPage(), 3);
        QVERIFY(reminder->state().checked);
        QAccessibleInterface *list = nullptr;
        // The loop keeps the last Table found in depth-first order, not the first. Tables on
        // hidden pages are already left out by collect.
        for (QAccessibleInterface *node : tree(options)) {
            if (node->role() == QAccessible::Table) {
                list = node;
            }
        }
        QVERIFY(list);
        QAccessibleTableInterface *table = list->tableInterface();
        QVERIFY(table);
        // The reminder table must expose three columns to a screen reader.
        QCOMPARE(table->columnCount(), 3);
        QVERIFY(find(options, QAccessible::Button, "Add"));
        QVERIFY(find(options, QAccessible::Button, "Remove"));
    }

    void stopwatchReadsAsATimer()
    {
        Rig rig;
        // The label is found by objectName anywhere under the main window.
        QWidget *display = rig.main()->findChild<QWidget *>("lblRunStopWatch");
        QVERIFY(display);
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(display);
        // A label, not a clock: the desktop's accessibility bus knows no clock and would call it unknown.
        QCOMPARE(node->role(), QAccessible::StaticText);
        QCOMPARE(node->text(QAccessible::Name), QString("Stop Watch"));
        // The Value holds the displayed time, "00:00:00" while the stopwatch has not run.
        QCOMPARE(node->text(QAccessible::Value), QString("00:00:00"));
    }

    // Tab walks the main window's controls in reading order, Space acts on the focused one, and
    // the focus shows as a frame over the control.
    void keyboardReachesAndActs()
    {
        Rig rig;
        MainWindow *main = rig.main();
        // The window is activated and the test waits until it is active, so that key clicks and
        // focusWidget refer to this window.
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        // The first control has the focus when the window becomes active.
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Label10"));
        // From Label10, twelve Tab presses visit the eleven other controls in reading order and
        // wrap back to Label10, so the focus order forms a closed cycle of twelve.
        const QStringList chain = focusChain(main, 12);
        QCOMPARE(chain, (QStringList{"Label13", "Label14", "Label15", "Label16", "Image1", "Image2", "Image3", "Image4",
                                     "Image11", "Image10", "Label6", "Label10"}));
        // Shift+Tab goes back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        // One Backtab from Label10 lands on Label6, the last control in the cycle.
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Label6"));

        // The focus frame shows over the focused control, and only there.
        QWidget *focused = QApplication::focusWidget();
        // The frame is a child of the focused widget named "focusFrame", and its geometry equals
        // the widget's rect, so it covers the control exactly.
        auto *frame = focused->findChild<QWidget *>("focusFrame");
        QVERIFY(frame && frame->isVisible());
        QCOMPARE(frame->geometry(), focused->rect());

        // Space on the alarm switch switches the alarm.
        const bool before = main->alarmOn();
        // Space and Return both act on the alarm switch; each press flips the flag once.
        QTest::keyClick(focused, Qt::Key_Space);
        QCOMPARE(main->alarmOn(), !before);
        QTest::keyClick(focused, Qt::Key_Return);
        QCOMPARE(main->alarmOn(), before);

        // Return on the bell opens the Options window.
        QSignalSpy setAlarm(main, &MainWindow::setAlarmRequested);
        QWidget *bell = nullptr;
        // Every "Image1" under main is searched, and the one whose window() is main is kept, so a
        // same-named widget in a window parented to main is skipped.
        for (auto *w : main->findChildren<QWidget *>("Image1")) {
            if (w->window() == main) {
                bell = w;
            }
        }
        // Moving focus off Label6 must hide the frame that is a child of Label6, which checks that
        // the frame shows "only there".
        bell->setFocus(Qt::TabFocusReason);
        QVERIFY(!frame->isVisible());
        QTest::keyClick(bell, Qt::Key_Return);
        // Return on the bell must emit setAlarmRequested exactly once and leave the Options window
        // visible.
        QCOMPARE(setAlarm.count(), 1);
        QVERIFY(rig.options()->isVisible());
    }

    void escapeCloses_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("Options") << "Form6";
        QTest::newRow("About") << "Form2";
        QTest::newRow("Add Reminder") << "Form8";
        QTest::newRow("skin chooser") << "frmSkin";
    }
    void escapeCloses()
    {
        QFETCH(QString, window);
        Rig rig;
        rig.makeEveryWindow();
        QWidget *w = topLevel(qPrintable(window));
        // The window must be shown and made active before Escape is sent, so the key reaches that
        // window.
        w->show();
        // The offscreen platform leaves a tool window's owner active; a desktop activates the window.
        QApplication::setActiveWindow(w);
        QCOMPARE(QApplication::activeWindow(), w);
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }

    void escapeClosesTheDropDown()
    {
        Rig rig;
        MainWindow *main = rig.main();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        // Alt+F on the main window opens the File drop-down, which is a separate top-level window
        // named "frmmenu".
        QTest::keyClick(main, Qt::Key_F, Qt::AltModifier);
        QWidget *fileMenu = topLevel("frmmenu");
        QVERIFY(fileMenu && fileMenu->isVisible());
        // Escape is sent to the main window, not to the drop-down, and the drop-down must still
        // close.
        QTest::keyClick(main, Qt::Key_Escape);
        QVERIFY(!fileMenu->isVisible());
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
