/*
 * A QLabel that turns a left press and release into clicked through a ClickPress, reports pointer
 * moves and left-button drags, and can underline an access key in plain text. setAccessKeyCaption
 * takes the "&" out, keeps where the key stands and sets the text as plain text; paintEvent then
 * finds where QLabel put that text and fills a line under the one character.
 */
#include "skins/ClickLabel.h"

#include "skins/Palette.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace zac {

ClickLabel::ClickLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    // Without tracking, moves arrive only while a button is held and hovered would not fire.
    setMouseTracking(true);
}

bool ClickLabel::event(QEvent *event)
{
    // A press that became a window move is swallowed and forgotten, so its release cannot click.
    if (m_press.becameDrag(event)) {
        return true;
    }
    return QLabel::event(event);
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    m_press.press(event);
    // Accepted, so the press goes no further up to the parent and the release comes back to this
    // label.
    event->accept();
}

void ClickLabel::mouseMoveEvent(QMouseEvent *event)
{
    emit hovered();
    // Only the left button alone: left with right held is not a drag.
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

void ClickLabel::setAccessKeyCaption(const QString &caption)
{
    setProperty("caption", caption);
    const qsizetype amp = caption.indexOf(QLatin1Char('&'));
    // "&OK" gives key 0 and the text "OK"; a caption with no "&", or one ending in "&", gets -1
    // and is shown as written.
    m_accessKey = amp >= 0 && amp + 1 < caption.size() ? amp : -1;
    // Plain text, since paintEvent draws the line only for plain text.
    setTextFormat(Qt::PlainText);
    setText(m_accessKey < 0 ? caption : caption.left(amp) + caption.mid(amp + 1));
    update();
}

void ClickLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    const QString shown = text();
    // No line when there is no key, the text was since set shorter, or it is rich text.
    if (m_accessKey < 0 || m_accessKey >= shown.size() || textFormat() != Qt::PlainText) {
        return;
    }
    // The line goes where the font puts an underline, under the key as the label lays out its
    // text: in its contents less the margin and indent, aligned as asked.
    QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QFontMetricsF metrics(font());
    int inset = indent();
    // As QLabel lays out a framed label with no indent given: half the width of an "x", less the
    // margin.
    if (inset < 0 && frameWidth() > 0) {
        inset = qRound(metrics.horizontalAdvance(QLatin1Char('x')) / 2) - margin();
    }
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    if (inset > 0) {
        if (align & Qt::AlignLeft) {
            room.setLeft(room.left() + inset);
        } else if (align & Qt::AlignRight) {
            room.setRight(room.right() - inset);
        }
    }
    const QRectF line = metrics.boundingRect(QRectF(room), int(align), shown);
    // The key's left edge is the start of the laid-out text plus the width of what comes before
    // it: in "OK" with key 1, the width of "O".
    const double left = line.left() + metrics.horizontalAdvance(shown.left(m_accessKey));
    const double width = metrics.horizontalAdvance(shown.mid(m_accessKey, 1));
    // From the top of the text down to the baseline, then down by the font's underline position.
    const double top = line.top() + metrics.ascent() + metrics.underlinePos();
    QPainter painter(this);
    // At least one pixel thick, in the text colour of the label's enabled or disabled state.
    painter.fillRect(QRectF(left, top, width, std::max(1.0, metrics.lineWidth())),
                     palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
}

} // namespace zac
