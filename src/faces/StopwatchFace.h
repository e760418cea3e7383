#pragma once

#include "skins/PictureBox.h"

#include <QTimer>
#include <memory>

class QLabel;

namespace zac {

class Artwork;
class CaptionFeed;
class Clock;
class OnScreen;
class SecondTicker;
class Stopwatch;

// The stopwatch face: the running display with GO, STOP and RESET, the current time and date in
// a thin frame beside it, and the face's View and exit controls.
//
// The stopwatch itself measures elapsed time; the face only looks at it. While the face can be
// seen and the stopwatch runs, the display is refreshed each time a whole second of the
// stopwatch's own count completes; otherwise nothing wakes for it, and the value is read again
// when the face comes back into view.
class StopwatchFace final : public PictureBox
{
    Q_OBJECT
public:
    StopwatchFace(QWidget *parent, const Artwork &artwork);
    ~StopwatchFace() override;

    // The clock the stopwatch measures with and the ticker that feeds the time and date. Call it
    // once, before the stopwatch is used: it starts a new stopwatch.
    void setTimeSource(const Clock *clock, SecondTicker *ticker);

    // Null until a time source is set.
    Stopwatch *stopwatch() const { return m_stopwatch.get(); }
    bool isRefreshing() const { return m_refresh.isActive(); }

    void go();
    void stop();
    void reset();

signals:
    void menuCloseRequested();
    void exitRequested();
    void viewMenuRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void showTimeAndDate(const QDateTime &now);

    std::unique_ptr<Stopwatch> m_stopwatch;
    OnScreen *m_onScreen;
    CaptionFeed *m_captions;
    QLabel *m_display = nullptr;
    bool m_displayToFit = false; // the display's font is sized to it at the first show
    QLabel *m_time = nullptr;
    QLabel *m_date = nullptr;
    QTimer m_refresh;
};

} // namespace zac
