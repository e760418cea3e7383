#pragma once

#include "platform/Power.h"

#include <QStringList>

namespace zac {

// Writes "requestPowerOff" into a log that the test may share with the other fakes; nothing is
// ever powered off.
class FakePower final : public Power
{
public:
    explicit FakePower(QStringList &log) : m_log(log) {}
    void requestPowerOff() override { m_log << QStringLiteral("requestPowerOff"); }

private:
    QStringList &m_log;
};

} // namespace zac
