/*
 * Counts power-off requests; nothing else happens.
 */
#include "support/FakePower.h"

namespace zac {

void FakePower::requestPowerOff()
{
    ++m_requests;
}

int FakePower::requestCount() const
{
    return m_requests;
}

} // namespace zac
