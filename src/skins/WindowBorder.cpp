/*
 * Keeps a one-pixel outline on top of a window: the border covers the window's whole rect, follows
 * its size through an event filter on the window, and raises itself again whenever a child is
 * added.
 */
#include "skins/WindowBorder.h"

#include <QEvent>
#include <QPainter>

namespace zac {

WindowBorder::WindowBorder(QWidget *window, const QColor &colour) : QWidget(window), m_colour(colour)
{
    setObjectName(QStringLiteral("windowBorder"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(window->rect());
    raise();
    window->installEventFilter(this);
}

bool WindowBorder::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
        } else if (event->type() == QEvent::ChildAdded) {
            raise();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WindowBorder::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(m_colour);
    painter.setBrush(Qt::NoBrush);
    // Shrinking the rect by one pixel keeps the right and bottom lines inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace zac
