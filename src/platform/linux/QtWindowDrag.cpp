#include "platform/linux/QtWindowDrag.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace zac {

QtWindowDrag::QtWindowDrag(Mode mode, QObject *parent) : QObject(parent), m_mode(mode)
{
}

void QtWindowDrag::drag(QWidget *window)
{
    if (!window)
        return;
    QWidget *top = window->window(); // the whole window moves, never the surface under the pointer
    // Surfaces call this on every move with the button held; the first call already started the move.
    if (m_window == top)
        return;
    QWindow *handle = top->windowHandle();
    if (!handle || m_systemMoving == handle)
        return;
    if (m_mode == Mode::SystemMoveFirst && handle->startSystemMove()) {
        forgetSystemMove();
        m_systemMoving = handle;
        handle->installEventFilter(this);
        return;
    }
    followPointer(top);
}

bool QtWindowDrag::isFollowingPointer() const
{
    return !m_window.isNull();
}

void QtWindowDrag::followPointer(QWidget *window)
{
    // A drag asked for after the button went up would leave the window stuck to the pointer.
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton))
        return;
    stopFollowing();
    m_window = window;
    m_grabOffset = QCursor::pos() - window->pos();
    window->installEventFilter(this);
    // The grab keeps the moves and the release coming when the pointer outruns the window.
    window->grabMouse();
}

void QtWindowDrag::stopFollowing()
{
    if (!m_window)
        return;
    m_window->removeEventFilter(this);
    m_window->releaseMouse();
    m_window = nullptr;
}

void QtWindowDrag::forgetSystemMove()
{
    if (m_systemMoving)
        m_systemMoving->removeEventFilter(this);
    m_systemMoving = nullptr;
}

bool QtWindowDrag::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_systemMoving) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
            forgetSystemMove();
        return QObject::eventFilter(watched, event);
    }
    if (watched != m_window)
        return QObject::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A release we never saw (another grab took it) ends the move at the next motion.
        if (mouse->buttons() & Qt::LeftButton)
            m_window->move(mouse->globalPosition().toPoint() - m_grabOffset);
        else
            stopFollowing();
        return true; // the surfaces would otherwise start the drag again
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return true;
        m_window->move(mouse->globalPosition().toPoint() - m_grabOffset);
        stopFollowing();
        return true;
    }
    case QEvent::Hide:
        stopFollowing();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zac
