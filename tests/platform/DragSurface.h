#pragma once

#include <QMouseEvent>
#include <QWidget>

#include "platform/WindowDrag.h"

namespace zac {

// A frameless window whose child surface starts a drag the way the program's surfaces do: on a
// move with the left button alone held. It counts the presses and moves it sees itself; moves
// with the button held must stop reaching it while the window follows the pointer.
class DragSurface : public QWidget
{
public:
    explicit DragSurface(WindowDrag &drag) : m_drag(drag)
    {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        resize(240, 160);
        m_surface = new Surface(*this);
        m_surface->setGeometry(20, 20, 200, 120);
    }

    QWidget *surface() const { return m_surface; }
    int presses = 0;
    int movesSeen = 0;     // every move over the surface (it tracks the pointer)
    int dragMovesSeen = 0; // moves with the left button held

private:
    class Surface : public QWidget
    {
    public:
        explicit Surface(DragSurface &owner) : QWidget(&owner), m_owner(owner) { setMouseTracking(true); }

    protected:
        void mousePressEvent(QMouseEvent *) override { ++m_owner.presses; }
        void mouseMoveEvent(QMouseEvent *event) override
        {
            ++m_owner.movesSeen;
            if (event->buttons() == Qt::LeftButton) {
                ++m_owner.dragMovesSeen;
                m_owner.m_drag.drag(this);
            }
        }

    private:
        DragSurface &m_owner;
    };

    WindowDrag &m_drag;
    Surface *m_surface;
};

} // namespace zac
