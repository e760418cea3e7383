#include "skins/ClickLabel.h"

#include "skins/Palette.h"

#include <QMouseEvent>

namespace zac {

ClickLabel::ClickLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setMouseTracking(true);
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickLabel::mouseMoveEvent(QMouseEvent *event)
{
    emit hovered();
    if (event->buttons() == Qt::LeftButton) {
        emit leftButtonMoved();
    }
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click) {
        emit clicked();
    }
}

void ClickLabel::setMenuItemLit(bool lit)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, lit ? Palette::navy : QColor(Qt::transparent));
    pal.setColor(QPalette::WindowText, lit ? Palette::cyan : Palette::navy);
    setPalette(pal);
}

} // namespace zac
