/*
 * Holds one alarm's values behind setters that all go through assign, so each signal is sent only
 * when its value really changes. assignFrom copies another alarm through those same setters.
 * pickActionText turns the action type box's text into the selected action.
 */
#include "alarm/AlarmSettings.h"

#include "alarm/ActionTypes.h"
#include "alarm/AlarmFrequency.h"
#include "common/ProductInfo.h"

namespace zac {

namespace {

// Stores the value and reports it only when it really changed, so a widget that writes back
// what it was just shown does not start a loop of updates.
template <typename T, typename Signal> void assign(AlarmSettings *settings, T &field, const T &value, Signal signal)
{
    if (field == value) {
        return;
    }
    field = value;
    // The pointer to the signal member is called on settings with the value now stored.
    emit(settings->*signal)(field);
}

} // namespace

// A new alarm's action text is the text of the default action, so the text and the action agree
// from the start.
AlarmSettings::AlarmSettings(QObject *parent)
    : QObject(parent), m_frequency(onceFrequency()), m_webAddress(ProductInfo::webSite()),
      m_actionText(actionTypeText(defaultAction))
{
}

void AlarmSettings::setAlarmTime(const AlarmTime &alarmTime)
{
    assign(this, m_alarmTime, alarmTime, &AlarmSettings::alarmTimeChanged);
}

void AlarmSettings::setPickedTime(const QTime &pickedTime)
{
    assign(this, m_pickedTime, pickedTime, &AlarmSettings::pickedTimeChanged);
}

void AlarmSettings::setFrequency(const QString &frequency)
{
    assign(this, m_frequency, frequency, &AlarmSettings::frequencyChanged);
}

void AlarmSettings::setAlarmMessage(const QString &alarmMessage)
{
    assign(this, m_alarmMessage, alarmMessage, &AlarmSettings::alarmMessageChanged);
}

void AlarmSettings::setDisplayedMessage(const QString &displayedMessage)
{
    assign(this, m_displayedMessage, displayedMessage, &AlarmSettings::displayedMessageChanged);
}

void AlarmSettings::setActionFile(const QString &actionFile)
{
    assign(this, m_actionFile, actionFile, &AlarmSettings::actionFileChanged);
}

void AlarmSettings::setSoundFile(const QString &soundFile)
{
    assign(this, m_soundFile, soundFile, &AlarmSettings::soundFileChanged);
}

void AlarmSettings::setWebAddress(const QString &webAddress)
{
    assign(this, m_webAddress, webAddress, &AlarmSettings::webAddressChanged);
}

void AlarmSettings::setAlarmEnabled(bool alarmEnabled)
{
    // AlarmList calls this to keep all alarms alike, and the change comes back to the list through
    // alarmEnabledChanged.
    assign(this, m_alarmEnabled, alarmEnabled, &AlarmSettings::alarmEnabledChanged);
}

void AlarmSettings::setActive(bool active)
{
    assign(this, m_active, active, &AlarmSettings::activeChanged);
}

void AlarmSettings::assignFrom(const AlarmSettings &other)
{
    // alarmEnabled is left out because the list keeps it equal for every alarm; going through the
    // setters means listeners hear only the values that differ.
    setAlarmTime(other.m_alarmTime);
    setPickedTime(other.m_pickedTime);
    setFrequency(other.m_frequency);
    setAlarmMessage(other.m_alarmMessage);
    setDisplayedMessage(other.m_displayedMessage);
    setActionFile(other.m_actionFile);
    setSoundFile(other.m_soundFile);
    setWebAddress(other.m_webAddress);
    // The action and its text are copied as they are, not through pickActionText, so the other
    // alarm's command line survives the copy.
    setAction(other.m_action);
    setActionText(other.m_actionText);
    setActive(other.m_active);
}

void AlarmSettings::setAction(AlarmAction action)
{
    assign(this, m_action, action, &AlarmSettings::actionChanged);
}

void AlarmSettings::setActionText(const QString &actionText)
{
    assign(this, m_actionText, actionText, &AlarmSettings::actionTextChanged);
}

void AlarmSettings::pickActionText()
{
    const ActionType *type = actionTypeNamed(m_actionText);
    // A typed text that names no action type leaves both the action and the command line as they
    // were.
    if (!type) {
        return;
    }
    // Picked again, the same type empties the command line again.
    if (type->action == AlarmAction::Media || type->action == AlarmAction::Program) {
        setActionFile(QString());
    }
    setAction(type->action);
}

} // namespace zac
