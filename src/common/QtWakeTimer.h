#pragma once

#include "common/WakeTimer.h"

#include <QTimer>
#include <functional>

namespace zac {

// The portable wake timer: a Qt timer. Qt's timers run on a clock that does not follow changes
// of the wall clock, so a long sleep is cut into stretches of at most a minute, after each of
// which the wall clock is read again; a set clock or a suspend is noticed within that minute.
class QtWakeTimer final : public WakeTimer
{
    Q_OBJECT
public:
    // now reads the wall clock the moments refer to (milliseconds since the epoch, UTC); by
    // default the system's.
    using Now = std::function<qint64()>;
    explicit QtWakeTimer(Now now = {}, QObject *parent = nullptr);

    void wakeAt(qint64 utcMs) override;
    void cancel() override;
    bool isArmed() const override { return m_armed; }
    qint64 armedAt() const override { return m_at; }

private:
    void startStretch();

    Now m_now;
    QTimer m_timer;
    qint64 m_at = 0;
    bool m_armed = false;
};

} // namespace zac
