#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

#include "platform/WindowDrag.h"

class QWidget;
class QWindow;

namespace zac {

// Moves a window without a title bar. The window manager's own move (startSystemMove) is used
// where there is one: it follows the pointer across the whole screen and honours the desktop's
// snapping. Where it is refused (no window manager, or a platform that cannot do it) the window
// follows the pointer through a mouse grab until the left button is released.
//
// drag() returns before the move has ended: the window manager, or the grab, runs the move from
// the event loop.
class QtWindowDrag final : public QObject, public WindowDrag
{
    Q_OBJECT
public:
    enum class Mode {
        SystemMoveFirst, // the window manager's move, else following the pointer
        PointerOnly,     // always follow the pointer ourselves
    };

    explicit QtWindowDrag(Mode mode = Mode::SystemMoveFirst, QObject *parent = nullptr);

    void drag(QWidget *window) override;

    // Whether a window follows the pointer through our own grab right now.
    bool isFollowingPointer() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followPointer(QWidget *window);
    void stopFollowing();
    void forgetSystemMove();

    Mode m_mode;
    // The window the window manager moves, from the request until a press or release reaches the
    // window again. The manager takes the pointer, so the program misses the release: afterwards
    // Qt still believes the button held and reports a move with it, which must not start a second
    // move with the button up (the window would stick to the pointer until the next click).
    QPointer<QWindow> m_systemMoving;
    QPointer<QWidget> m_window; // the window following the pointer, if any
    QPoint m_grabOffset;        // pointer position minus window position when the drag began
};

} // namespace zac
