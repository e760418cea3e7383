#include "alarm/AlarmCheck.h"

#include "alarm/AdvanceAlarmTime.h"
#include "alarm/AlarmFrequency.h"
#include "alarm/AlarmSettings.h"
#include "common/SecondTicker.h"
#include "common/TickerGap.h"

#include <QTimeZone>

namespace zac {

namespace {

// How far back firings are remembered: longer than any repeated stretch a change of the UTC
// offset makes (one hour almost everywhere, two at most).
constexpr qint64 rememberSeconds = 3 * 60 * 60;

} // namespace

AlarmCheck::AlarmCheck(AlarmSettings &settings, SecondTicker &ticker, std::function<void()> runAction, QObject *parent)
    : QObject(parent), m_settings(settings), m_ticker(&ticker), m_runAction(std::move(runAction))
{
    connect(&ticker, &SecondTicker::secondStarted, this, &AlarmCheck::checkSecond);
    ticker.setNextSecond(this, [this](const QDateTime &after) { return nextSecond(after); });
    connect(&settings, &AlarmSettings::alarmTimeChanged, &ticker, &SecondTicker::nextSecondChanged);
    connect(&settings, &AlarmSettings::alarmEnabledChanged, &ticker, &SecondTicker::nextSecondChanged);
    connect(&ticker, &SecondTicker::resumedAfterGap, this, &AlarmCheck::catchUp);
    // An alarm time the user sets (or an alarm file brings) is a new alarm: what the old one
    // did in the first pass of a repeated hour does not hold it back.
    connect(&settings, &AlarmSettings::alarmTimeChanged, this, [this] {
        if (!m_advancing) {
            forgetFirings();
        }
    });
}

AlarmCheck::~AlarmCheck()
{
    if (m_ticker) {
        m_ticker->setNextSecond(this, {});
    }
}

QDateTime AlarmCheck::nextSecond(const QDateTime &after) const
{
    if (!m_settings.alarmEnabled() || !m_settings.alarmTime().isSet()) {
        return {};
    }
    QDateTime next(after.date(), m_settings.alarmTime().time(), QTimeZone::utc());
    if (next <= after) {
        next = next.addDays(1);
    }
    return next;
}

void AlarmCheck::forgetFirings()
{
    m_firedAt.clear();
}

void AlarmCheck::checkSecond(const QDateTime &second, quint64 wakeUp, bool repeated)
{
    const qint64 wall = second.toSecsSinceEpoch();
    if (!repeated) {
        m_firedAt.removeIf([wall](qint64 firedAt) { return firedAt <= wall - rememberSeconds || firedAt > wall; });
    }
    if (!m_settings.alarmEnabled()) {
        return;
    }
    // An alarm time that was never set must not match anything.
    if (!m_settings.alarmTime().isShownAt(second.time())) {
        return;
    }
    // A weekday or weekend alarm keeps its time on the other days and simply stays silent.
    if (!alarmRingsOnDay(m_settings.frequency(), second.date())) {
        return;
    }

    // The action runs once per occurrence. A replayed stretch (the hour skipped by a
    // daylight-saving change) can hold several times of a repeating alarm: the action runs
    // once for them all, so a program is not started four times in one instant. In the hour
    // the clocks repeat, a wall time at which the alarm already went off is not a new
    // occurrence. Either way a repeating alarm still moves on past the time.
    const bool alreadyFired = repeated && m_firedAt.contains(wall);
    if (!alreadyFired && wakeUp != m_lastActionWakeUp) {
        m_lastActionWakeUp = wakeUp;
        m_firedAt.append(wall);
        if (m_runAction) {
            m_runAction();
        }
        emit fired();
    }

    // The action may have changed the alarm (a window it opened, say): only an alarm still at
    // this second is moved on, and the frequency counts as it stands now.
    if (!m_settings.alarmTime().isShownAt(second.time())) {
        return;
    }
    const int step = alarmStepFor(m_settings.frequency());
    if (step == 0) {
        return;
    }
    moveOn(advanceAlarmTime(m_settings.alarmTime().time(), step));
}

void AlarmCheck::catchUp(const TickerGap &gap)
{
    if (!m_settings.alarmEnabled() || !m_settings.alarmTime().isSet()) {
        return;
    }
    const int step = alarmStepFor(m_settings.frequency());
    const MissedAlarms missedTimes =
        missedOccurrences(m_settings.alarmTime().time(), step, gap.lastReported, gap.resumed);
    if (missedTimes.count == 0) {
        return;
    }
    // The next time after the last one missed is the first at or after the resumed second,
    // which the ticker reports next: an alarm due right then still rings.
    if (step > 0) {
        moveOn(advanceAlarmTime(missedTimes.last.time(), step));
    }
    emit missed(missedTimes);
}

void AlarmCheck::moveOn(const QTime &alarmTime)
{
    m_advancing = true;
    m_settings.setAlarmTime(AlarmTime(alarmTime));
    m_advancing = false;
}

} // namespace zac
