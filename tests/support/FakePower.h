#pragma once

#include "platform/Power.h"

namespace zac {

// Counts power-off requests; nothing is ever powered off.
class FakePower final : public Power
{
public:
    void requestPowerOff() override;
    int requestCount() const;

private:
    int m_requests = 0;
};

} // namespace zac
