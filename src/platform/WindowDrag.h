#pragma once

class QWidget;

namespace zac {

// Moves a window without a title bar: the window follows the pointer until the left button
// is released.
class WindowDrag
{
public:
    virtual ~WindowDrag() = default;

    // Called from a left-button press or move on one of the window's surfaces.
    virtual void drag(QWidget *window) = 0;
};

} // namespace zac
