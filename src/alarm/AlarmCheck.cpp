#include "alarm/AlarmCheck.h"

#include "alarm/AdvanceAlarmTime.h"
#include "alarm/AlarmFrequency.h"
#include "alarm/AlarmSettings.h"
#include "common/SecondTicker.h"
#include "common/TimeText.h"

namespace zac {

AlarmCheck::AlarmCheck(AlarmSettings &settings, SecondTicker &ticker, std::function<void()> runAction, QObject *parent)
    : QObject(parent), m_settings(settings), m_ticker(ticker), m_runAction(std::move(runAction))
{
    connect(&ticker, &SecondTicker::secondStarted, this, &AlarmCheck::checkSecond);
}

void AlarmCheck::checkSecond(const QDateTime &second)
{
    if (!m_settings.alarmEnabled()) {
        return;
    }
    const QString clockText = timeText(second.time());
    // An alarm time that was never set is empty and must not match anything (the clock's text
    // never is empty, but the check says so rather than rely on it).
    if (m_settings.alarmTime().isEmpty() || clockText != m_settings.alarmTime()) {
        return;
    }

    // A replayed stretch (the hour skipped by a daylight-saving change) can hold several times
    // of a repeating alarm: the action runs once for them all, while the time still moves on
    // past each, so a program is not started four times in one instant.
    const quint64 wakeUp = m_ticker.wakeUp();
    if (wakeUp == 0 || wakeUp != m_lastActionWakeUp) {
        m_lastActionWakeUp = wakeUp;
        if (m_runAction) {
            m_runAction();
        }
        emit fired();
    }

    // The action may have changed the alarm (a window it opened, say): only an alarm still at
    // this second is moved on, and the frequency counts as it stands now.
    if (m_settings.alarmTime() != clockText) {
        return;
    }
    const int step = alarmStepFor(m_settings.frequency());
    if (step == 0) {
        return;
    }
    const AdvancedAlarmTime next = advanceAlarmTime(m_settings.alarmTime(), step, m_settings.timeSuffix());
    m_settings.setTimeSuffix(next.timeSuffix);
    m_settings.setAlarmTime(next.alarmTime);
}

} // namespace zac
