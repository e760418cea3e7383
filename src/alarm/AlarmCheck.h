#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

namespace zac {

class AlarmSchedule;
class AlarmSettings;
class SecondTicker;
struct TickerGap;

// Fires the alarm: for each second the ticker reports, while the alarm is on, it compares the
// second's time of day with the alarm time; on equality it runs the selected action and moves a
// repeating alarm on by its step.
//
// Each occurrence of the alarm time fires once: the ticker reports every wall-clock second
// once, so a "Once" alarm never fires twice in its second; a second skipped by a late tick (up
// to the ticker's replay of a minute) or a daylight-saving jump forward still fires; when the
// clocks go back, the repeated hour is checked again and an alarm fires there unless it already
// fired at that wall time before the change. Seconds that passed while the alarm was off, the
// machine was suspended, the clock was set or the program was held up for longer than the replay
// are not caught up: after such a gap in the ticker's report a repeating alarm moves on
// to its first time at or after the second the ticker resumed at, on its own grid (its time plus
// a whole number of steps), without running its action for the times it missed (the missed report
// lists them). The alarm switched off is no gap: a repeating alarm waits at its time then, as a
// user who switched it off may expect. When it rings is the schedule's answer (AlarmSchedule).
class AlarmCheck : public QObject
{
    Q_OBJECT
public:
    // runAction starts the selected action and returns; it is called once per firing.
    AlarmCheck(AlarmSettings &settings, SecondTicker &ticker, std::function<void()> runAction,
               QObject *parent = nullptr);
    ~AlarmCheck() override;

    // The first wall second after `after` (wall readings) at which the alarm can go off, or
    // invalid while it is off or its time is one the clock never shows. The sleeping ticker
    // wakes for it.
    QDateTime nextSecond(const QDateTime &after) const;

    // Checks one wall-clock second (a wall reading: only its date() and time() count), as the
    // ticker reports it.
    void checkSecond(const QDateTime &second, quint64 wakeUp, bool repeated);
    // Moves a repeating alarm past the times it missed in a gap of the ticker's report.
    void catchUp(const TickerGap &gap);

signals:
    // The alarm went off: its action has been started and a repeating alarm not yet moved on.
    void fired();

private:
    AlarmSchedule schedule() const;
    // The check is on and so is the alarm's own switch.
    bool ringing() const;
    void forgetFirings();
    // Sets the alarm time as the check moving the alarm on, which is no new alarm.
    void moveOn(const QTime &alarmTime);

    AlarmSettings &m_settings;
    QPointer<SecondTicker> m_ticker;
    std::function<void()> m_runAction;
    quint64 m_lastActionWakeUp = 0;
    // Wall seconds (as seconds on a linear scale) at which the action ran lately, so a repeated
    // hour does not run it again at the same wall time.
    QList<qint64> m_firedAt;
    bool m_advancing = false;
};

} // namespace zac
