#pragma once

#include <QPointF>
#include <QSize>

namespace zac {

// Where the analog hands turn and how long they are, for a client area of a given size. The
// hands turn about the centre of the client area; their lengths follow the shorter side.
struct ClockGeometry
{
    bool portrait = false; // taller than wide; a square is not portrait
    int radius = 0;        // half the shorter side, a half rounded to the even neighbour
    double centreX = 0;
    double centreY = 0;
    double hourHandLength = 0;
    double minuteHandLength = 0;
    double secondHandLength = 0;

    static ClockGeometry forClientSize(const QSize &client);

    // The tip of a hand of the given length pointing at angleDegrees (0 is twelve o'clock,
    // growing clockwise), in client coordinates with y pointing down.
    QPointF tip(double length, double angleDegrees) const;
    QPointF centre() const { return {centreX, centreY}; }
};

// Rounds to the nearest whole number, a half going to the even neighbour (105.5 -> 106, 106.5 -> 106).
int roundHalfEven(double value);

} // namespace zac
