/*
 * Works out the hands' centre and lengths from a client size, and turns an angle into a point.
 */
#include "faces/ClockGeometry.h"

#include <cmath>

namespace zac {

namespace {

constexpr double radiansPerDegree = 3.14159265358979 / 180.0;

} // namespace

int roundHalfEven(double value)
{
    // The default floating-point rounding mode rounds halves to even.
    return static_cast<int>(std::nearbyint(value));
}

ClockGeometry ClockGeometry::forClientSize(const QSize &client)
{
    ClockGeometry g;
    g.portrait = client.height() > client.width();
    g.centreX = client.width() / 2.0;
    g.centreY = client.height() / 2.0;
    // For 300 by 211 the shorter side gives 105.5, which rounds to 106, making the hands 42.4,
    // 58.3 and 68.9 long.
    g.radius = static_cast<qint16>(roundHalfEven((g.portrait ? client.width() : client.height()) / 2.0));
    g.hourHandLength = g.radius * 0.4;
    g.minuteHandLength = g.radius * 0.55;
    g.secondHandLength = g.radius * 0.65;
    return g;
}

QPointF ClockGeometry::tip(double length, double angleDegrees) const
{
    const double radians = angleDegrees * radiansPerDegree;
    // x uses the sine and y the negative cosine, so 90 degrees points right of centre and 180
    // straight down.
    return {centreX + std::sin(radians) * length, centreY - std::cos(radians) * length};
}

} // namespace zac
