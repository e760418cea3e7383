#include "skins/ClickLabel.h"

#include "skins/Palette.h"

#include <QMouseEvent>

namespace zac {

ClickLabel::ClickLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setMouseTracking(true);
}

bool ClickLabel::event(QEvent *event)
{
    if (m_press.becameDrag(event)) {
        return true;
    }
    return QLabel::event(event);
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    m_press.press(event);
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
    if (m_press.release(event, rect())) {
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
