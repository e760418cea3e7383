#pragma once

#include "alarm/AlarmTime.h"

#include <QObject>
#include <QString>
#include <QTime>

namespace zac {

// What the alarm does when it goes off. The Options window keeps exactly one selected, so one
// value stands for its five exclusive choices; None (nothing at all) is never chosen there.
enum class AlarmAction { None, Beep, Media, Browser, Program, Shutdown };

// One alarm of the program (AlarmList holds them all). Windows show and edit these fields and the
// alarm check and the actions read them, so an edit takes effect at once, without waiting for OK.
//
// A new alarm is on, repeats "Once", beeps, has no time, message or files yet, and its web
// address is the maker's site (the build's one, as About shows it); the windows show these values rather than choose
// their own.
class AlarmSettings : public QObject
{
    Q_OBJECT
public:
    static constexpr AlarmAction defaultAction = AlarmAction::Beep;

    explicit AlarmSettings(QObject *parent = nullptr);

    // None until an alarm time is first set (by OK or an alarm file); an alarm without a time
    // never fires. The alarm check moves a repeating alarm on through this setter too.
    AlarmTime alarmTime() const { return m_alarmTime; }
    void setAlarmTime(const AlarmTime &alarmTime);

    // The time the Options window's picker shows: what OK makes the alarm time. An alarm file
    // sets it with the alarm time; the alarm check moving the alarm on leaves it alone.
    QTime pickedTime() const { return m_pickedTime; }
    void setPickedTime(const QTime &pickedTime);

    // One of alarmFrequencies or whatever the user typed; only the exact repeating texts repeat.
    QString frequency() const { return m_frequency; }
    void setFrequency(const QString &frequency);

    // The message the actions show when the alarm goes off.
    QString alarmMessage() const { return m_alarmMessage; }
    void setAlarmMessage(const QString &alarmMessage);

    // The copy of the message shown in the main window; it follows alarmMessage only on OK or
    // when an alarm file is opened, so the two can differ while the Options window is being edited.
    QString displayedMessage() const { return m_displayedMessage; }
    void setDisplayedMessage(const QString &displayedMessage);

    // The command line of the program action.
    QString actionFile() const { return m_actionFile; }
    void setActionFile(const QString &actionFile);

    // The media file of the media action.
    QString soundFile() const { return m_soundFile; }
    void setSoundFile(const QString &soundFile);

    // The web address of the browser action.
    QString webAddress() const { return m_webAddress; }
    void setWebAddress(const QString &webAddress);

    // Whether the alarm check runs at all (the main window's Alarm ON / Alarm OFF, one switch for
    // every alarm: the list keeps its alarms alike); firing never switches it off.
    bool alarmEnabled() const { return m_alarmEnabled; }
    void setAlarmEnabled(bool alarmEnabled);

    // The alarm's own switch, beside it in the list: an alarm switched off never rings, whatever
    // the check does. A new alarm is on.
    bool active() const { return m_active; }
    void setActive(bool active);

    // Takes every value of another alarm but the check's switch, as setting each would.
    void assignFrom(const AlarmSettings &other);

    AlarmAction action() const { return m_action; }
    void setAction(AlarmAction action);

    // The action type box's text as shown and saved in alarm files. It may have been typed or
    // come from a file and then names no type, or names one that is not the selected action:
    // typing chooses nothing, only pickActionText() does.
    QString actionText() const { return m_actionText; }
    void setActionText(const QString &actionText);

    // Acts on actionText as picking it from the type box does: a text that names an action type
    // selects that action, and a media or program pick starts with an empty command line (the
    // file box shows actionFile). A text that names no type changes nothing.
    void pickActionText();

signals:
    void alarmTimeChanged(const zac::AlarmTime &alarmTime);
    void pickedTimeChanged(const QTime &pickedTime);
    void frequencyChanged(const QString &frequency);
    void alarmMessageChanged(const QString &alarmMessage);
    void displayedMessageChanged(const QString &displayedMessage);
    void actionFileChanged(const QString &actionFile);
    void soundFileChanged(const QString &soundFile);
    void webAddressChanged(const QString &webAddress);
    void alarmEnabledChanged(bool alarmEnabled);
    void activeChanged(bool active);
    void actionChanged(zac::AlarmAction action);
    void actionTextChanged(const QString &actionText);

private:
    AlarmTime m_alarmTime;
    // A time picker starts at midnight.
    QTime m_pickedTime{0, 0};
    QString m_frequency;
    QString m_alarmMessage;
    QString m_displayedMessage;
    QString m_actionFile;
    QString m_soundFile;
    QString m_webAddress;
    bool m_alarmEnabled = true;
    bool m_active = true;
    AlarmAction m_action = defaultAction;
    QString m_actionText;
};

} // namespace zac
