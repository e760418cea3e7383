/*
 * Checks the arithmetic behind the analog face without a running application: the dial geometry
 * for a client size, half-to-even rounding, the fMod reduction, the hand angles for a time of day,
 * and where hand tips land. The geometry rows set the radius to half the smaller side, rounded
 * half to even, and set the hour, minute and second hands to 0.4, 0.55 and 0.65 of that radius.
 * The angle rows fix the reduced, sometimes negative values the face draws. A sweep over the whole
 * day then checks that the reduction never changes the direction a hand points.
 */
#include "faces/ClockGeometry.h"
#include "faces/HandAngles.h"

#include <QTest>
#include <cmath>

using namespace zac;

namespace {

// The direction an angle points to, in [0, 360).
double direction(double degrees)
{
    // std::fmod keeps the dividend's sign, so -90 stays -90 here and the next line lifts it to
    // 270.
    const double d = std::fmod(degrees, 360.0);
    return d < 0 ? d + 360.0 : d;
}

// Whole milliseconds since midnight as fractional seconds, so the half-second row reaches
// HandAngles::at as 0.5.
double secondsOf(const QTime &t)
{
    return t.msecsSinceStartOfDay() / 1000.0;
}

} // namespace

class TestClock : public QObject
{
    Q_OBJECT
private slots:
    // The centre is half the width and half the height. For 210 x 216 the radius is 105, so the
    // hands are 42, 57.75 and 68.25 long. Portrait holds only when the height exceeds the width.
    void geometry_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("portrait");
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<int>("radius");
        QTest::addColumn<double>("hour");
        QTest::addColumn<double>("minute");
        QTest::addColumn<double>("second");
        QTest::newRow("analog client 210 x 216")
            << QSize(210, 216) << true << QPointF(105, 108) << 105 << 42.0 << 57.75 << 68.25;
        // 117.5 and 118.5 both round to the even 118.
        QTest::newRow("345 x 235") << QSize(345, 235) << false << QPointF(172.5, 117.5) << 118 << 47.2 << 64.9 << 76.7;
        QTest::newRow("347 x 237") << QSize(347, 237) << false << QPointF(173.5, 118.5) << 118 << 47.2 << 64.9 << 76.7;
        QTest::newRow("square is not portrait")
            << QSize(211, 211) << false << QPointF(105.5, 105.5) << 106 << 42.4 << 58.3 << 68.9;
        QTest::newRow("213 square rounds down to even")
            << QSize(213, 213) << false << QPointF(106.5, 106.5) << 106 << 42.4 << 58.3 << 68.9;
        QTest::newRow("stopwatch client")
            << QSize(313, 144) << false << QPointF(156.5, 72) << 72 << 28.8 << 39.6 << 46.8;
        // An empty client gives zeros throughout.
        QTest::newRow("empty") << QSize(0, 0) << false << QPointF(0, 0) << 0 << 0.0 << 0.0 << 0.0;
    }
    void geometry()
    {
        QFETCH(QSize, client);
        QFETCH(bool, portrait);
        QFETCH(QPointF, centre);
        QFETCH(int, radius);
        QFETCH(double, hour);
        QFETCH(double, minute);
        QFETCH(double, second);
        const ClockGeometry g = ClockGeometry::forClientSize(client);
        QCOMPARE(g.portrait, portrait);
        QCOMPARE(g.centre(), centre);
        QCOMPARE(g.radius, radius);
        QCOMPARE(g.hourHandLength, hour);
        QCOMPARE(g.minuteHandLength, minute);
        QCOMPARE(g.secondHandLength, second);
    }

    // Ties go to the even neighbour on both signs, so -0.5 gives 0 and -1.5 gives -2; other values
    // round to the nearest.
    void roundsHalvesToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("rounded");
        QTest::newRow("105.5") << 105.5 << 106;
        QTest::newRow("106.5") << 106.5 << 106;
        QTest::newRow("117.5") << 117.5 << 118;
        QTest::newRow("118.5") << 118.5 << 118;
        QTest::newRow("0.5") << 0.5 << 0;
        QTest::newRow("1.5") << 1.5 << 2;
        QTest::newRow("-0.5") << -0.5 << 0;
        QTest::newRow("-1.5") << -1.5 << -2;
        QTest::newRow("106.4") << 106.4 << 106;
        QTest::newRow("106.6") << 106.6 << 107;
    }
    void roundsHalvesToEven()
    {
        QFETCH(double, value);
        QFETCH(int, rounded);
        QCOMPARE(roundHalfEven(value), rounded);
    }

    // The reduction keeps the value within half a divisor of zero; halves go to the even side.
    void fModTable_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<double>("divisor");
        QTest::addColumn<double>("result");
        // Each row fits number minus divisor times the quotient rounded half to even. For example,
        // 9 / 12 = 0.75 rounds to 1 and leaves -3, and 90 / 60 = 1.5 rounds to 2 and leaves -30.
        QTest::newRow("9 h") << 9.0 << 12.0 << -3.0;
        QTest::newRow("18 h") << 18.0 << 12.0 << -6.0;
        QTest::newRow("6 h is a tie to 0") << 6.0 << 12.0 << 6.0;
        QTest::newRow("30 s is a tie to 0") << 30.0 << 60.0 << 30.0;
        QTest::newRow("90 s is a tie to 2") << 90.0 << 60.0 << -30.0;
        QTest::newRow("150 s is a tie to 2") << 150.0 << 60.0 << 30.0;
        QTest::newRow("fraction kept") << 61.25 << 60.0 << 1.25;
        QTest::newRow("zero") << 0.0 << 60.0 << 0.0;
    }
    void fModTable()
    {
        QFETCH(double, number);
        QFETCH(double, divisor);
        QFETCH(double, result);
        QCOMPARE(fMod(number, divisor), result);
    }

    // The raw angles, quirks included, and where each hand points.
    void handAngles_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<double>("hour");
        QTest::addColumn<double>("minute");
        QTest::addColumn<double>("second");
        // The hour angle is fMod(hours, 12) x 30, and the minute and second angles are fMod(value,
        // 60) x 6. At 18:00, 1.5 rounds to 2, which leaves -6 hours and so -180 degrees.
        QTest::newRow("midnight: all up") << QTime(0, 0) << 0.0 << 0.0 << 0.0;
        QTest::newRow("3 o'clock: hour right") << QTime(3, 0) << 90.0 << 0.0 << 0.0;
        QTest::newRow("9 o'clock: hour drawn at -90") << QTime(9, 0) << -90.0 << 0.0 << 0.0;
        QTest::newRow("18 o'clock: hour straight down") << QTime(18, 0) << -180.0 << 0.0 << 0.0;
        QTest::newRow("noon") << QTime(12, 0) << 0.0 << 0.0 << 0.0;
        QTest::newRow("30 s: second down") << QTime(0, 0, 30) << 0.25 << 3.0 << 180.0;
        QTest::newRow("90 s: second at -180") << QTime(0, 1, 30) << 0.75 << 9.0 << -180.0;
        QTest::newRow("hour moves half a degree a minute") << QTime(0, 1) << 0.5 << 6.0 << 0.0;
        QTest::newRow("minute moves a tenth of a degree a second")
            << QTime(0, 0, 1) << 1.0 / 3600 / 12 * 360 << 0.1 << 6.0;
        QTest::newRow("second sweeps") << QTime(0, 0, 0, 500) << 0.5 / 3600 / 12 * 360 << 0.05 << 3.0;
        // 10:10:45 is about 10.179 h, reduced to -1.821 h, which is -54.625 degrees. 10.75 minutes
        // give 64.5 degrees, and 45 s reduce to -15 s, which is -90 degrees.
        QTest::newRow("10:10:45") << QTime(10, 10, 45) << -55.0 + 45.0 / 120 << 64.5 << -90.0;
        // 86399 s is 23.9997 h. The quotient by 12 rounds to 2, which leaves -1/3600 h, that is
        // -1/120 degree.
        QTest::newRow("last second of the day") << QTime(23, 59, 59) << 360.0 / 43200 * -1 << -0.1 << -6.0;
    }
    void handAngles()
    {
        QFETCH(QTime, time);
        QFETCH(double, hour);
        QFETCH(double, minute);
        QFETCH(double, second);
        const HandAngles a = HandAngles::at(secondsOf(time));
        QVERIFY2(qAbs(a.hour - hour) < 1e-6, qPrintable(QString::number(a.hour)));
        QVERIFY2(qAbs(a.minute - minute) < 1e-6, qPrintable(QString::number(a.minute)));
        QVERIFY2(qAbs(a.second - second) < 1e-6, qPrintable(QString::number(a.second)));
    }

    // The reduction never changes where a hand points: every time of day gives the direction
    // of the plain remainder.
    void directionsMatchThePlainRemainder()
    {
        // A step of 7 s shares no factor with 60, so across the day the samples reach every second
        // of the minute.
        for (int s = 0; s < 86400; s += 7) {
            const HandAngles a = HandAngles::at(s);
            QCOMPARE(direction(a.hour), direction(std::fmod(s / 3600.0, 12.0) * 30.0));
            QCOMPARE(direction(a.minute), direction(std::fmod(s / 60.0, 60.0) * 6.0));
            QCOMPARE(direction(a.second), direction(std::fmod(s, 60.0) * 6.0));
        }
    }

    // The tips on the 210 x 216 face: y points down, angles grow clockwise.
    void tips_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<QPointF>("tip");
        // The hour length is 42 here. Angle 0 puts the tip 42 above the centre at (105, 108), and
        // 90 puts it 42 to the right.
        QTest::newRow("up") << 0.0 << QPointF(105, 108 - 42);
        QTest::newRow("right") << 90.0 << QPointF(105 + 42, 108);
        QTest::newRow("down") << 180.0 << QPointF(105, 108 + 42);
        QTest::newRow("-180 is down") << -180.0 << QPointF(105, 108 + 42);
        QTest::newRow("-90 is left") << -90.0 << QPointF(105 - 42, 108);
        QTest::newRow("270 is left") << 270.0 << QPointF(105 - 42, 108);
    }
    void tips()
    {
        QFETCH(double, angle);
        QFETCH(QPointF, tip);
        const ClockGeometry g = ClockGeometry::forClientSize(QSize(210, 216));
        const QPointF p = g.tip(g.hourHandLength, angle);
        QVERIFY2(qAbs(p.x() - tip.x()) < 1e-9 && qAbs(p.y() - tip.y()) < 1e-9,
                 qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
    }
};

// No application object is created, since every test here only computes values.
QTEST_APPLESS_MAIN(TestClock)
#include "tst_clock.moc"
