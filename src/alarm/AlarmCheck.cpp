#include "alarm/AlarmCheck.h"

#include "alarm/AdvanceAlarmTime.h"
#include "alarm/AlarmFrequency.h"
#include "alarm/AlarmSettings.h"
#include "common/SecondTicker.h"
#include "common/TimeText.h"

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
    if (!m_settings.alarmEnabled()) {
        return {};
    }
    // The check matches the time text, so only a time whose text reads back the same can match.
    const std::optional<QTime> time = parseTimeText(m_settings.alarmTime());
    if (!time || timeText(*time) != m_settings.alarmTime()) {
        return {};
    }
    QDateTime next(after.date(), *time, QTimeZone::utc());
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
    const QString clockText = timeText(second.time());
    // An alarm time that was never set is empty and must not match anything (the clock's text
    // never is empty, but the check says so rather than rely on it).
    if (m_settings.alarmTime().isEmpty() || clockText != m_settings.alarmTime()) {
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
    if (m_settings.alarmTime() != clockText) {
        return;
    }
    const int step = alarmStepFor(m_settings.frequency());
    if (step == 0) {
        return;
    }
    const AdvancedAlarmTime next = advanceAlarmTime(m_settings.alarmTime(), step, m_settings.timeSuffix());
    m_advancing = true;
    m_settings.setTimeSuffix(next.timeSuffix);
    m_settings.setAlarmTime(next.alarmTime);
    m_advancing = false;
}

} // namespace zac
