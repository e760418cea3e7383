#pragma once

class QEvent;
class QMouseEvent;
class QRect;

namespace zac {

// The left-button press of a surface that may end in a click. A click is a press and a release
// of the left button inside the surface, unless the press became a move of the window in
// between: a surface the user dragged the window by must not also act (switch the alarm off,
// choose a skin).
class ClickPress final
{
public:
    void press(const QMouseEvent *event);
    // Whether this release ends a click; it ends the press either way.
    bool release(const QMouseEvent *event, const QRect &rect);
    // True for the event that says the press has become a window move (then forgotten).
    bool becameDrag(const QEvent *event);

private:
    bool m_pressed = false;
};

} // namespace zac
