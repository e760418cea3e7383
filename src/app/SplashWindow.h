#pragma once

#include "skins/PictureBox.h"

#include <QTimer>
#include <functional>

class QLabel;

namespace zac {

class Artwork;

// The window shown while the program starts: a progress bar that grows in three timed steps,
// then, 2.2 s after launch, hands over to the main window.
class SplashWindow final : public PictureBox
{
    Q_OBJECT
public:
    SplashWindow(const Artwork &artwork, std::function<void()> showMainWindow);

    // Width of the progress bar in pixels.
    int barWidth() const;

public slots:
    // The four timers' work; public so tests can run each step without waiting.
    void onTimer1();
    void onTimer2();
    void onTimer3();
    void onTimer4();

private:
    QTimer *addTimer(const char *name, int interval, void (SplashWindow::*slot)());

    std::function<void()> m_showMainWindow;
    PictureBox *m_bar = nullptr;
};

} // namespace zac
