#pragma once

#include <QDateTime>
#include <QObject>
#include <functional>

namespace zac {

class AlarmSettings;
class SecondTicker;

// Fires the alarm: for each second the ticker reports, while the alarm is on, it compares the
// second's time text with the alarm time; on equality it runs the selected action and moves a
// repeating alarm on by its step.
//
// The ticker reports every wall-clock second exactly once, so a "Once" alarm fires once per
// occurrence (never twice in its second), a second skipped by a late tick or a daylight-saving
// jump forward still fires, and seconds that passed while the alarm was off, the machine was
// suspended or the clock was set are not caught up.
class AlarmCheck : public QObject
{
    Q_OBJECT
public:
    // runAction starts the selected action and returns; it is called once per firing.
    AlarmCheck(AlarmSettings &settings, SecondTicker &ticker, std::function<void()> runAction,
               QObject *parent = nullptr);

    // Checks one wall-clock second (a wall reading: only its time() counts). The ticker calls it.
    void checkSecond(const QDateTime &second);

signals:
    // The alarm went off: its action has been started and a repeating alarm not yet moved on.
    void fired();

private:
    AlarmSettings &m_settings;
    SecondTicker &m_ticker;
    std::function<void()> m_runAction;
    quint64 m_lastActionWakeUp = 0;
};

} // namespace zac
