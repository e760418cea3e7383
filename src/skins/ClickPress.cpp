/*
 * Remembers one left-button press: press arms it, release reports a click and always disarms it,
 * and the event for a press that became a window move disarms it without a click.
 */
#include "skins/ClickPress.h"

#include "platform/SurfaceDrag.h"

#include <QMouseEvent>
#include <QRect>

namespace zac {

void ClickPress::press(const QMouseEvent *event)
{
    // A press of another button also clears an earlier left press.
    m_pressed = event->button() == Qt::LeftButton;
}

bool ClickPress::release(const QMouseEvent *event, const QRect &rect)
{
    // A release of another button, or one outside rect, is no click, but the press is forgotten
    // all the same.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect.contains(event->position().toPoint());
    m_pressed = false;
    return click;
}

bool ClickPress::becameDrag(const QEvent *event)
{
    if (event->type() != SurfaceDrag::pressBecameDrag()) {
        return false;
    }
    m_pressed = false;
    return true;
}

} // namespace zac
