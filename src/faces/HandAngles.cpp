#include "faces/HandAngles.h"

#include "faces/ClockGeometry.h"

namespace zac {

double fMod(double number, double divisor)
{
    const int n = roundHalfEven(number / divisor);
    return number - n * divisor;
}

HandAngles HandAngles::at(double secondsSinceMidnight)
{
    // Single precision is plenty for a time of day: steps of 1/128 s keep the sweep smooth.
    const double t = static_cast<float>(secondsSinceMidnight);
    HandAngles a;
    a.hour = fMod(t / 3600.0, 12.0) / 12.0 * 360.0;
    a.minute = fMod(t / 60.0, 60.0) / 60.0 * 360.0;
    a.second = fMod(t, 60.0) / 60.0 * 360.0;
    return a;
}

} // namespace zac
