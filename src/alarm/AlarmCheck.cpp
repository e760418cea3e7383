#include "alarm/AlarmCheck.h"

#include "alarm/AlarmSchedule.h"
#include "alarm/AlarmSettings.h"
#include "common/SecondTicker.h"
#include "common/TickerGap.h"
#include "common/WallTime.h"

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
    connect(&settings, &AlarmSettings::activeChanged, &ticker, &SecondTicker::nextSecondChanged);
    connect(&settings, &AlarmSettings::frequencyChanged, &ticker, &SecondTicker::nextSecondChanged);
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
    if (!ringing()) {
        return {};
    }
    return schedule().nextAfter(WallTime::of(after)).reading();
}

void AlarmCheck::forgetFirings()
{
    m_firedAt.clear();
}

void AlarmCheck::checkSecond(const QDateTime &second, quint64 wakeUp, bool repeated)
{
    const qint64 wall = WallTime::of(second).key();
    if (!repeated) {
        m_firedAt.removeIf([wall](qint64 firedAt) { return firedAt <= wall - rememberSeconds || firedAt > wall; });
    }
    if (!ringing()) {
        return;
    }
    // An alarm time that was never set matches nothing; a weekday or weekend alarm keeps its time
    // on the other days and simply stays silent.
    if (!schedule().ringsAt(WallTime::of(second))) {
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
    const AlarmSchedule now = schedule();
    if (now.stepMinutes() == 0) {
        return;
    }
    moveOn(now.movedOn(m_settings.alarmTime().time()));
}

void AlarmCheck::catchUp(const TickerGap &gap)
{
    if (!ringing()) {
        return;
    }
    const AlarmSchedule now = schedule();
    if (now.stepMinutes() == 0) {
        return;
    }
    // The next time after the last one missed is the first at or after the resumed second,
    // which the ticker reports next: an alarm due right then still rings.
    const AlarmSchedule::Span missed = now.between(WallTime::of(gap.lastReported), WallTime::of(gap.resumed));
    if (missed.total > 0) {
        moveOn(now.movedOn(missed.last.time()));
    }
}

bool AlarmCheck::ringing() const
{
    return m_settings.alarmEnabled() && m_settings.active();
}

AlarmSchedule AlarmCheck::schedule() const
{
    return AlarmSchedule(m_settings.alarmTime().time(), m_settings.frequency());
}

void AlarmCheck::moveOn(const QTime &alarmTime)
{
    m_advancing = true;
    m_settings.setAlarmTime(AlarmTime(alarmTime));
    m_advancing = false;
}

} // namespace zac
