#pragma once

#include "faces/ClockGeometry.h"
#include "faces/HandAngles.h"
#include "skins/PictureBox.h"

#include <QElapsedTimer>
#include <QTimer>

class QLabel;

namespace zac {

class Artwork;
class CaptionFeed;
class Clock;
class OnScreen;
class SecondTicker;

// The analog face: hour, minute and second hands over the built-in dial, the digital time
// below the centre, and the face's own title, minimise, exit and View controls. It covers the
// client area of the main window, and the hands turn about its centre.
//
// The hands are painted on the display's frame grid, each time a hand's tip has moved into another
// pixel of the screen, and only while the face can be seen; otherwise no drawing timer runs.
class AnalogFace final : public PictureBox
{
    Q_OBJECT
public:
    AnalogFace(QWidget *parent, const Artwork &artwork);

    // The clock the hands follow and the ticker that feeds the digital time.
    void setTimeSource(const Clock *clock, SecondTicker *ticker);

    const ClockGeometry &clockGeometry() const { return m_geometry; }
    // The hands as last drawn.
    const HandAngles &shownAngles() const { return m_angles; }
    bool isAnimating() const { return m_frameTimer.isActive(); }
    // Frames painted so far (for measuring).
    quint64 framesPainted() const { return m_frames; }
    // The time between two frames while the face is seen: whole display frames, as many as the
    // second hand's tip takes to move a whole pixel on the screen.
    double frameIntervalMs() const;

    // Reads the clock and redraws the hands at once.
    void printClock();

signals:
    void menuCloseRequested();
    void minimizeRequested();
    void exitRequested();
    void viewMenuRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void animate(bool onScreen);
    void nextFrame();
    void armFrameTimer();
    HandAngles readClock() const;
    QRegion handRegion(double length, double angle) const;

    const Clock *m_clock = nullptr;
    OnScreen *m_onScreen;
    CaptionFeed *m_captions;
    QLabel *m_time = nullptr;
    QLabel *m_titleToFit = nullptr; // the title, until it is fitted to its text at the first show
    ClockGeometry m_geometry;
    HandAngles m_angles; // as drawn
    QTimer m_frameTimer;
    QElapsedTimer m_frameClock;
    double m_displayPeriodMs = 1000.0 / 60;
    quint64 m_frames = 0;
};

} // namespace zac
