#include "platform/SurfaceDrag.h"

#include "platform/WindowDrag.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace zac {

namespace {

// The widget a press at this point is delivered to first: the deepest child under it that takes
// mouse events, or the window itself.
QWidget *firstReceiver(QWidget *widget, const QPointF &globalPos)
{
    QWidget *window = widget->window();
    QWidget *child = window->childAt(window->mapFromGlobal(globalPos.toPoint()));
    return child ? child : window;
}

} // namespace

SurfaceDrag::SurfaceDrag(WindowDrag &drag, QObject *parent) : QObject(parent), m_drag(drag)
{
}

void SurfaceDrag::mark(QWidget *widget)
{
    widget->setProperty(property, true);
}

bool SurfaceDrag::isSurface(const QWidget *widget)
{
    return widget->property(property).toBool();
}

QEvent::Type SurfaceDrag::pressBecameDrag()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

bool SurfaceDrag::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        if (!watched->isWidgetType())
            break;
        auto *widget = static_cast<QWidget *>(watched);
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A press travels on to the parents when a child does not take it; only the widget the
        // pointer is on may start a move.
        if (firstReceiver(widget, mouse->globalPosition()) != widget)
            break;
        if (mouse->button() == Qt::LeftButton && mouse->buttons() == Qt::LeftButton && isSurface(widget)) {
            m_pressed = widget;
            m_pressPos = mouse->globalPosition().toPoint();
        } else {
            m_pressed = nullptr; // another button joined in or the press is elsewhere
        }
        break;
    }
    case QEvent::MouseMove: {
        if (!m_pressed || watched != m_pressed)
            break;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->buttons() != Qt::LeftButton || mouse->globalPosition().toPoint() == m_pressPos)
            break;
        QWidget *surface = m_pressed;
        m_pressed = nullptr;
        QEvent becameDrag(pressBecameDrag());
        QCoreApplication::sendEvent(surface, &becameDrag);
        m_drag.drag(surface->window());
        break;
    }
    case QEvent::MouseButtonRelease:
        if (watched == m_pressed && !(static_cast<QMouseEvent *>(event)->buttons() & Qt::LeftButton))
            m_pressed = nullptr;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zac
