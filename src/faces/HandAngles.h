#pragma once

namespace zac {

// The directions of the three hands, in degrees from twelve o'clock, clockwise. An angle may be
// negative: -90 points where 270 does.
struct HandAngles
{
    double hour = 0;
    double minute = 0;
    double second = 0;

    // The hands for a time of day given as seconds since local midnight, with the fraction: the
    // hour hand moves with the minutes, the minute hand with the seconds, and the second hand
    // sweeps.
    static HandAngles at(double secondsSinceMidnight);
};

// Number reduced by the whole multiple of divisor nearest to it (a tie going to the even
// multiple): the result lies between -divisor/2 and +divisor/2.
double fMod(double number, double divisor);

} // namespace zac
