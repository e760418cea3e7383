#include "skins/FocusFrame.h"

#include <QPainter>

namespace zac {

FocusFrame::FocusFrame(QWidget *control) : QWidget(control)
{
    setObjectName(QStringLiteral("focusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(control->rect());
}

void FocusFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Dark dots on a light outline: visible over the light panels and the dark title bands alike.
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace zac
