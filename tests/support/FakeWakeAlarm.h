#pragma once

#include "platform/WakeAlarm.h"

#include <QList>
#include <optional>

namespace zac {

// The real-time clock's wake alarm, set in memory and answered at once (or, with `silent`, never).
class FakeWakeAlarm final : public WakeAlarm
{
    Q_OBJECT
public:
    using WakeAlarm::WakeAlarm;

    QString unavailableReason() const override { return reason; }
    void check() override
    {
        ++checks;
        emit availabilityChanged();
    }
    void setWakeTime(qint64 at) override
    {
        moment = at;
        requests.append(at);
        if (!silent) {
            emit answered({});
        }
    }
    void clearWakeTime() override
    {
        moment.reset();
        requests.append(0);
        if (!silent) {
            emit answered({});
        }
    }

    QString reason;
    bool silent = false;
    int checks = 0;
    std::optional<qint64> moment; // the armed moment, seconds since 1970
    QList<qint64> requests;       // every request in order; 0 for a clear
};

} // namespace zac
