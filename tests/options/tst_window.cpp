/*
 * Tests the Options window: five pages switched by tab images and labels, the alarm page's time
 * picker and frequency box, and the action page's type box with its file and web fields. It also
 * covers the OK, Cancel and Close controls. Everything runs against an AlarmSettings model and a
 * FakePlatform whose media player and file chooser are scripted. init makes fresh fakes, a model,
 * an owner widget and the window for each test, then shows it. Tests act through click, pick and
 * key events, then check both widget state and the model. Some edits reach the model at once,
 * while the time and displayed message wait for OK.
 */
#include "alarm/AlarmSettings.h"
#include "common/ProductInfo.h"
#include "options/ActionPage.h"
#include "options/AlarmPage.h"
#include "options/OptionsWindow.h"
#include "skins/Artwork.h"
#include "skins/ClickLabel.h"
#include "support/FakePlatform.h"
#include "support/Layout.h"
#include "support/Windows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>

using namespace zac;
using zac::test::child;
using zac::test::click;
using zac::test::pick;
namespace layout = zac::test::layout;

namespace {

// Picks an item of a combo box as the user would: opens its list, moves to the item and
// presses Return there.
} // namespace

class TestOptions : public QObject
{
    Q_OBJECT

    const Artwork m_artwork{QStringLiteral(ZAC_APP_DIR)};
    // Held in unique_ptrs so cleanup can destroy them in a chosen order after the window that was
    // given references to them.
    std::unique_ptr<FakePlatform> m_fakes;
    std::unique_ptr<AlarmSettings> m_alarm;
    std::unique_ptr<QWidget> m_owner;
    OptionsWindow *m_window = nullptr;

    QWidget *page(int index)
    {
        // Every page is named Picture1 and told apart by its integer "index" property, 1 to 5. The
        // loop returns null when no page carries the index.
        for (QWidget *p : m_window->findChildren<QWidget *>("Picture1")) {
            if (p->property("index").toInt() == index) {
                return p;
            }
        }
        return nullptr;
    }

private slots:
    void init()
    {
        m_fakes = std::make_unique<FakePlatform>();
        m_alarm = std::make_unique<AlarmSettings>();
        m_owner = std::make_unique<QWidget>();
        m_owner->resize(347, 237);
        m_owner->show();
        m_window = new OptionsWindow(m_artwork, *m_alarm, *m_fakes->mediaPlayer, *m_fakes->fileChooser, m_owner.get());
        m_window->showOptions();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanup()
    {
        // The owner and what was built on it go first, then the model and fakes whose references
        // the window holds.
        m_owner.reset();
        m_alarm.reset();
        m_fakes.reset();
    }

    // What the window set up when it was made, before the user touches anything.
    void startsOnTheAlarmPageWithBeepSelected()
    {
        QCOMPARE(m_window->objectName(), QString("Form6"));
        QCOMPARE(m_window->size(), layout::optionsWindow.px());
        // The window opens on page 1, the alarm page, with the other four pages hidden.
        QCOMPARE(m_window->currentPage(), 1);
        QVERIFY(page(1)->isVisible() && !page(2)->isVisible() && !page(3)->isVisible() && !page(4)->isVisible() &&
                !page(5)->isVisible());
        auto *combo1 = child<QComboBox>(m_window, "Combo1");
        QCOMPARE(combo1->currentText(), QString("Once"));
        // Ten frequencies in all: index 2 is "Every 10 Minute", index 8 is "Weekdays" and index 9
        // is "Weekends".
        QCOMPARE(combo1->count(), 10);
        QCOMPARE(combo1->itemText(2), QString("Every 10 Minute"));
        QCOMPARE(combo1->itemText(8), QString("Weekdays"));
        QCOMPARE(combo1->itemText(9), QString("Weekends"));
        QCOMPARE(m_alarm->frequency(), QString("Once"));
        QCOMPARE(m_alarm->action(), AlarmAction::Beep);
        QCOMPARE(child<QComboBox>(m_window, "Combo2")->currentText(), QString("Play Beep Sound"));
        QCOMPARE(child<QLabel>(m_window, "Label15")->text(), QString("Beep sound will be played"));
        QCOMPARE(child<QLineEdit>(m_window, "Text4")->text(), ProductInfo::webSite());
        m_window->showPage(2);
        // On the action page with Beep chosen, the file and web rows stay hidden, even though
        // Text4 already holds the web site.
        for (const char *hidden : {"Label18", "Text5", "Command5", "Command3", "Label19", "Text4"}) {
            QVERIFY2(!child(m_window, hidden)->isVisible(), hidden);
        }
        for (const char *shown : {"Combo2", "Label1", "Label15", "Line1", "lblCopyRight"}) {
            QVERIFY2(child(m_window, shown)->isVisible(), shown);
        }
    }

    void pageSwitch_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("index");
        // Each row gives a control and the page it opens. Images and labels both switch, and
        // Label29 returns to page 1.
        QTest::newRow("Action image") << "Image3" << 2;
        QTest::newRow("Reminder label") << "Label27" << 3;
        QTest::newRow("About image") << "Image6" << 4;
        QTest::newRow("Alarm label") << "Label29" << 1;
        QTest::newRow("Preferences image") << "ImgPrefs" << 5;
        QTest::newRow("Preferences label") << "lblPrefs" << 5;
    }
    void pageSwitch()
    {
        QFETCH(QString, control);
        QFETCH(int, index);
        // Starts on a page other than the target (2 when the target is 1, otherwise 1), so the
        // click has to change the page.
        m_window->showPage(index == 1 ? 2 : 1);
        click(child(m_window, qPrintable(control)));
        QCOMPARE(m_window->currentPage(), index);
        // These are parallel arrays indexed by page minus 1. Only the current page's tab image
        // hides, and every under-image stays shown. For index 2, Image3 hides while Image8 shows.
        const char *tabImages[] = {"Image1", "Image3", "Image5", "Image6", "ImgPrefs"};
        const char *under[] = {"Image7", "Image8", "Image9", "Image11", "ImgPrefsOn"};
        for (int i = 1; i <= 5; ++i) {
            QCOMPARE(page(i)->isVisible(), i == index);
            QCOMPARE(child(m_window, tabImages[i - 1])->isVisible(), i != index);
            QVERIFY(child(m_window, under[i - 1])->isVisible());
        }
        // Hiding and showing again keeps the page.
        m_window->hide();
        m_window->showOptions();
        QCOMPARE(m_window->currentPage(), index);
    }

    // OK commits the picked time, its suffix and the displayed message; Cancel and Close undo
    // nothing, and leave the committed fields as the last OK left them.
    void okCommitsCancelAndCloseUndoNothing()
    {
        QSignalSpy left(m_window, &OptionsWindow::left);
        auto *time = child<QTimeEdit>(m_window, "text2");
        // 19:30 shows as "7:30:00 PM": 12-hour time with seconds and a " PM" suffix.
        time->setTime(QTime(19, 30, 0));
        QCOMPARE(m_window->alarmPage()->pickerText(), QString("7:30:00 PM"));
        child<QLineEdit>(m_window, "Text1")->setText("Wake up");
        QCOMPARE(m_alarm->alarmMessage(), QString("Wake up")); // at once
        // The displayed message stays empty until OK commits it.
        QCOMPARE(m_alarm->displayedMessage(), QString());

        // Label26 is the OK caption, so this click commits and hides the window.
        click(child(m_window, "Label26"));
        QVERIFY(!m_window->isVisible());
        QCOMPARE(m_alarm->alarmTime().text(), QString("7:30:00 PM"));
        QCOMPARE(m_alarm->alarmTime().text().right(3), QString(" PM"));
        QCOMPARE(m_alarm->displayedMessage(), QString("Wake up"));
        QCOMPARE(left.size(), 1);

        // Image2, Label25 and Image10 are the leaving controls besides OK. In each round, the time
        // stays at the 7:30 PM from the earlier OK, as does the displayed message. The alarm
        // message and frequency keep the new values, because they are written as they change.
        for (const char *leave : {"Image2", "Label25", "Image10"}) {
            m_window->showOptions();
            time->setTime(QTime(6, 0, 0));
            child<QLineEdit>(m_window, "Text1")->setText(QString("Changed ") + leave);
            pick(child<QComboBox>(m_window, "Combo1"), "Every 10 Minute");
            click(child(m_window, leave));
            QVERIFY(!m_window->isVisible());
            QCOMPARE(m_alarm->alarmTime().text(), QString("7:30:00 PM"));
            QCOMPARE(m_alarm->alarmTime().text().right(3), QString(" PM"));
            QCOMPARE(m_alarm->displayedMessage(), QString("Wake up"));
            QCOMPARE(m_alarm->alarmMessage(), QString("Changed ") + leave);
            QCOMPARE(m_alarm->frequency(), QString("Every 10 Minute"));
        }
        // One left signal from OK plus one for each of the three leaving controls gives 4.
        QCOMPARE(left.size(), 4);
        // Image4 commits the picker time still set to 6:00 from the last round, which gives
        // "6:00:00 AM".
        click(child(m_window, "Image4"));
        QCOMPARE(m_alarm->alarmTime().text(), QString("6:00:00 AM"));
        QCOMPARE(m_alarm->alarmTime().text().right(3), QString(" AM"));
    }

    void typedFrequencyTakesEffectAtOnce()
    {
        auto *combo1 = child<QComboBox>(m_window, "Combo1");
        // Each keystroke in the editable box is written to the model at once: the "x" is appended
        // to "Once", which gives "Oncex".
        QTest::keyClicks(combo1->lineEdit(), "x");
        QCOMPARE(m_alarm->frequency(), QString("Oncex"));
        combo1->lineEdit()->clear();
        QTest::keyClicks(combo1->lineEdit(), "every minute");
        QCOMPARE(m_alarm->frequency(), QString("every minute"));
        // An alarm file (or any other writer) changes the model: the page follows.
        m_alarm->setFrequency("Every Hour");
        QCOMPARE(combo1->currentText(), QString("Every Hour"));
    }

    void combo2Click_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("action");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<bool>("fileEmptied");
        QTest::addColumn<QString>("explanation");
        // The columns are: the text picked, the action expected, which of the six optional widgets
        // must show, whether the file box is emptied, and the Label15 text. Media and Program
        // empty the file box, while Beep, Browser and Shutdown keep it.
        QTest::newRow("beep") << "Play Beep Sound" << int(AlarmAction::Beep) << QStringList{} << false
                              << "Beep sound will be played";
        QTest::newRow("media") << "Play Mp3, Midi, Wav" << int(AlarmAction::Media)
                               << QStringList{"Label18", "Text5", "Command5"} << true
                               << "MP3, Midi, or Wav will be played";
        QTest::newRow("program") << "Launch An Application Program" << int(AlarmAction::Program)
                                 << QStringList{"Label18", "Text5", "Command3"} << true
                                 << "Please browse for a program to execute";
        QTest::newRow("browser") << "Launch Browser To A Website" << int(AlarmAction::Browser)
                                 << QStringList{"Label19", "Text4"} << false << "Enter the Web Destination URL";
        QTest::newRow("shutdown") << "Shut Down Windows" << int(AlarmAction::Shutdown) << QStringList{} << false
                                  << "This action will shut down your PC automatically";
    }
    void combo2Click()
    {
        QFETCH(QString, type);
        QFETCH(int, action);
        QFETCH(QStringList, visible);
        QFETCH(bool, fileEmptied);
        QFETCH(QString, explanation);
        m_window->showPage(2);
        // The file and web address are filled before picking, so any emptying or clearing can be
        // seen.
        m_alarm->setActionFile("/usr/bin/xterm");
        m_alarm->setWebAddress("https://example.org/");
        // Picking the same type twice repeats its row: the file box is emptied again.
        for (int round = 0; round < 2; ++round) {
            pick(child<QComboBox>(m_window, "Combo2"), type);
            QCOMPARE(int(m_alarm->action()), action);
            for (const char *name : {"Label18", "Text5", "Command5", "Command3", "Label19", "Text4"}) {
                QCOMPARE(child(m_window, name)->isVisible(), visible.contains(name));
            }
            QCOMPARE(child<QLineEdit>(m_window, "Text5")->text(), fileEmptied ? QString() : QString("/usr/bin/xterm"));
            // The model's action file mirrors the file box after each pick.
            QCOMPARE(m_alarm->actionFile(), child<QLineEdit>(m_window, "Text5")->text());
            QCOMPARE(child<QLabel>(m_window, "Label15")->text(), explanation);
            // The web address survives every choice.
            QCOMPARE(child<QLineEdit>(m_window, "Text4")->text(), QString("https://example.org/"));
            // The file is refilled so the second round can show the same pick emptying it again.
            m_alarm->setActionFile("/usr/bin/xterm");
        }
    }

    // Typing never chooses: whatever the box completes or matches, leaving it the ways a user does
    // (focus moves elsewhere, Return, Tab) keeps the text exactly as typed, and the action, the
    // page and the file box stay as they were.
    void leavingTypedTextChoosesNothing_data()
    {
        // The rows are 3 ways of leaving times 7 texts, 21 in all. The texts include single
        // letters that could complete to an item, exact item names, and a name in a different
        // case.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("leave");
        for (const char *leave : {"focus out", "Return", "Tab"}) {
            for (const char *typed : {"S", "L", "Shut Down Windows", "launch an application program"}) {
                QTest::addRow("Combo2, %s, %s", typed, leave) << "Combo2" << typed << leave;
            }
            for (const char *typed : {"e", "every minute", "Every 10 Minute"}) {
                QTest::addRow("Combo1, %s, %s", typed, leave) << "Combo1" << typed << leave;
            }
        }
    }
    void leavingTypedTextChoosesNothing()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, leave);
        m_alarm->setActionFile("/usr/bin/xterm");
        const bool actionBox = box == "Combo2";
        m_window->showPage(actionBox ? 2 : 1);
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        auto *combo = child<QComboBox>(m_window, qPrintable(box));
        // Somewhere else to go on the same page.
        auto *elsewhere = new QLineEdit(page(actionBox ? 2 : 1));
        elsewhere->setGeometry(10, 160, 60, 20);
        elsewhere->show();
        // This tab order makes Tab move from the combo to the extra field.
        QWidget::setTabOrder(combo, elsewhere);
        QSignalSpy actionChanged(m_alarm.get(), &AlarmSettings::actionChanged);

        combo->setFocus();
        QTRY_VERIFY(combo->hasFocus());
        combo->lineEdit()->clear();
        QTest::keyClicks(combo->lineEdit(), typed);
        if (leave == "focus out") {
            elsewhere->setFocus();
            QTRY_VERIFY(elsewhere->hasFocus());
        } else {
            // The key goes to QApplication::focusWidget(), so it reaches whichever widget Qt gave
            // focus to inside the combo.
            QTest::keyClick(QApplication::focusWidget(), leave == "Tab" ? Qt::Key_Tab : Qt::Key_Return);
            if (leave == "Tab") {
                QTRY_VERIFY(elsewhere->hasFocus());
            }
        }

        QCOMPARE(combo->currentText(), typed);
        QCOMPARE(actionChanged.size(), 0);
        QCOMPARE(m_alarm->action(), AlarmAction::Beep);
        QCOMPARE(m_alarm->actionFile(), QString("/usr/bin/xterm"));
        QCOMPARE(child<QLabel>(m_window, "Label15")->text(), QString("Beep sound will be played"));
        QVERIFY(!child(m_window, "Text5")->isVisible());
        // Combo1 writes typed text to the frequency as it is typed, so its frequency equals the
        // text. Combo2 leaves the frequency at "Once".
        QCOMPARE(m_alarm->frequency(), actionBox ? QString("Once") : typed);
    }

    // A pick from the list chooses, with the mouse or the keyboard, and so do the arrow keys that
    // step through the items; the wheel over the box chooses nothing.
    void onlyTheListChooses()
    {
        m_window->showPage(2);
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        auto *combo2 = child<QComboBox>(m_window, "Combo2");
        QAbstractItemView *list = combo2->view();
        combo2->showPopup();
        QTRY_VERIFY(list->isVisible());
        // Row 1 of the type list is the media action.
        const QModelIndex media = combo2->model()->index(1, 0);
        QTest::mouseMove(list->viewport(), list->visualRect(media).center());
        QTest::qWait(QApplication::doubleClickInterval() + 50); // a release right after opening counts as no pick
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(media).center());
        QTRY_COMPARE(m_alarm->action(), AlarmAction::Media);

        combo2->setFocus();
        QTRY_VERIFY(combo2->hasFocus());
        // Down moves from Media (row 1) to Program (row 2), and the model changes at once.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(m_alarm->action(), AlarmAction::Program);
        QCOMPARE(child<QLabel>(m_window, "Label15")->text(), QString("Please browse for a program to execute"));

        // A delta of -120 is one wheel notch downward. Afterwards both the box and the model must
        // still be on Program.
        QWheelEvent wheel(QPointF(10, 10), combo2->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo2, &wheel);
        QCOMPARE(combo2->currentText(), QString("Launch An Application Program"));
        QCOMPARE(m_alarm->action(), AlarmAction::Program);
    }

    // Typing A or P in the time picker sets the half of the day, in whichever section the cursor is.
    void timePickerTakesAAndP_data()
    {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("picked");
        // The section is passed as an int column and cast back with QDateTimeEdit::Section in the
        // test.
        const int ampm = QDateTimeEdit::AmPmSection;
        const int hour = QDateTimeEdit::HourSection;
        QTest::newRow("P in the AM/PM section") << QTime(7, 30, 0) << ampm << "P"
                                                << "7:30:00 PM";
        QTest::newRow("p in small letters") << QTime(7, 30, 0) << ampm << "p"
                                            << "7:30:00 PM";
        QTest::newRow("A") << QTime(19, 30, 5) << ampm << "A"
                           << "7:30:05 AM";
        QTest::newRow("P when already PM") << QTime(19, 30, 0) << ampm << "P"
                                           << "7:30:00 PM";
        // At 12:00, A gives 12:00:00 AM. At 0:15, P gives 12:15:00 PM, so the switch moves the
        // hour by 12 both ways. The hour-section row shows that P works outside the AM/PM section.
        QTest::newRow("A at noon") << QTime(12, 0, 0) << ampm << "a"
                                   << "12:00:00 AM";
        QTest::newRow("P at midnight") << QTime(0, 15, 0) << ampm << "P"
                                       << "12:15:00 PM";
        QTest::newRow("P in the hour section") << QTime(6, 0, 0) << hour << "P"
                                               << "6:00:00 PM";
    }
    void timePickerTakesAAndP()
    {
        QFETCH(QTime, start);
        QFETCH(int, section);
        QFETCH(QString, keys);
        QFETCH(QString, picked);
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        auto *picker = child<QTimeEdit>(m_window, "text2");
        picker->setTime(start);
        picker->setFocus();
        QTRY_VERIFY(picker->hasFocus());
        picker->setCurrentSection(QDateTimeEdit::Section(section));
        QTest::keyClicks(picker, keys);
        QCOMPARE(m_window->alarmPage()->pickerText(), picked);
        // The other keys still work as before.
        picker->setCurrentSection(QDateTimeEdit::MinuteSection);
        QTest::keyClick(picker, Qt::Key_Up);
        // The minute goes up by one and wraps at 60; from 7:30 it becomes 31.
        QCOMPARE(picker->time().minute(), (start.minute() + 1) % 60);
    }

    // The access keys of the skinned buttons are shown and work: Alt+O is OK, Alt+C is Cancel.
    void accessKeysOfTheButtons()
    {
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QCOMPARE(child<ClickLabel>(m_window, "Label26")->text(), QStringLiteral("OK"));
        // Access key index 0 marks the first letter, O for OK and C for Cancel.
        QCOMPARE(child<ClickLabel>(m_window, "Label26")->accessKeyIndex(), 0);
        QCOMPARE(child<ClickLabel>(m_window, "Label25")->text(), QStringLiteral("Cancel"));
        QCOMPARE(child<ClickLabel>(m_window, "Label25")->accessKeyIndex(), 0);
        QSignalSpy left(m_window, &OptionsWindow::left);
        // 21:15 set through the page and committed with Alt+O reads "9:15:00 PM".
        m_window->alarmPage()->setPickerTime(QTime(21, 15, 0));
        QTest::keyClick(m_window, Qt::Key_O, Qt::AltModifier);
        QCOMPARE(left.size(), 1);
        QVERIFY(!m_window->isVisible());
        QCOMPARE(m_alarm->alarmTime().text(), QString("9:15:00 PM"));

        m_window->showOptions();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        m_window->alarmPage()->setPickerTime(QTime(6, 0, 0));
        // Alt+C leaves the stored time at 9:15 PM, even though the picker shows 6:00.
        QTest::keyClick(m_window, Qt::Key_C, Qt::AltModifier);
        QCOMPARE(left.size(), 2);
        QVERIFY(!m_window->isVisible());
        QCOMPARE(m_alarm->alarmTime().text(), QString("9:15:00 PM"));
    }

    void typingIntoCombo2RunsNothing()
    {
        m_window->showPage(2);
        auto *combo2 = child<QComboBox>(m_window, "Combo2");
        combo2->lineEdit()->clear();
        // Typing a full type name does not choose it: the action stays Beep and the web field
        // stays hidden. actionText still returns the typed text.
        QTest::keyClicks(combo2->lineEdit(), "Launch Browser To A Website");
        QCOMPARE(m_alarm->action(), AlarmAction::Beep);
        QVERIFY(!child(m_window, "Text4")->isVisible());
        QCOMPARE(m_window->actionPage()->actionText(), QString("Launch Browser To A Website"));
        // Running the choice on the typed text acts on it, as an alarm file does.
        m_window->actionPage()->combo2Click();
        QCOMPARE(m_alarm->action(), AlarmAction::Browser);
        // A text naming no type changes nothing.
        m_window->actionPage()->setActionText("Play Something");
        m_window->actionPage()->combo2Click();
        QCOMPARE(m_alarm->action(), AlarmAction::Browser);
    }

    void mediaBrowseCommitsAtOnce()
    {
        m_window->showPage(2);
        pick(child<QComboBox>(m_window, "Combo2"), "Play Mp3, Midi, Wav");
        // The player is already playing when Browse is pressed, and browsing must stop it.
        m_fakes->mediaPlayer->openAndPlay("/music/old.mp3");
        // The fake chooser returns this path on its next request. The blank in the name has to
        // survive as it is.
        m_fakes->fileChooser->queueAnswer("/music/wake up.mp3");
        click(child(m_window, "Command5"));
        QVERIFY(!m_fakes->mediaPlayer->isPlaying());
        QCOMPARE(m_alarm->soundFile(), QString("/music/wake up.mp3"));
        QCOMPARE(child<QLineEdit>(m_window, "Text5")->text(), QString("/music/wake up.mp3"));
        QCOMPARE(m_alarm->actionFile(), QString("/music/wake up.mp3"));
        // The chooser is asked with the media filter, which includes the four extensions checked
        // next.
        QCOMPARE(m_fakes->fileChooser->requests().last().filter, ActionPage::mediaFilter());
        QVERIFY(ActionPage::mediaFilter().contains("*.mp3 *.wav *.mid *.midi"));

        // A cancelled chooser leaves the player stopped and the sound file as it was.
        m_fakes->mediaPlayer->openAndPlay("/music/wake up.mp3");
        // No answer is queued for this request.
        click(child(m_window, "Command5"));
        QVERIFY(!m_fakes->mediaPlayer->isPlaying());
        QCOMPARE(m_alarm->soundFile(), QString("/music/wake up.mp3"));
    }

    void programBrowse()
    {
        m_window->showPage(2);
        pick(child<QComboBox>(m_window, "Combo2"), "Launch An Application Program");
        m_fakes->fileChooser->queueAnswer("/usr/bin/xclock");
        click(child(m_window, "Command3"));
        QCOMPARE(m_alarm->actionFile(), QString("/usr/bin/xclock"));
        QCOMPARE(m_fakes->fileChooser->requests().last().filter, ActionPage::programFilter());
        click(child(m_window, "Command3")); // cancelled
        QCOMPARE(m_alarm->actionFile(), QString("/usr/bin/xclock"));
        // Browsing for a program does not stop the media player: stopCount stays 0.
        QCOMPARE(m_fakes->mediaPlayer->stopCount(), 0);
        // A path with a blank goes in double quotes, so the command line keeps it whole.
        m_fakes->fileChooser->queueAnswer("/home/me/My Tools/wake up");
        click(child(m_window, "Command3"));
        // A chosen path containing a blank is stored and shown wrapped in double quotes.
        QCOMPARE(m_alarm->actionFile(), QString("\"/home/me/My Tools/wake up\""));
        QCOMPARE(child<QLineEdit>(m_window, "Text5")->text(), QString("\"/home/me/My Tools/wake up\""));
    }
};

QTEST_MAIN(TestOptions)
#include "tst_window.moc"
