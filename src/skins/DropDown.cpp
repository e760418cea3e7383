#include "skins/DropDown.h"

#include "common/Twips.h"
#include "skins/Artwork.h"
#include "skins/ClickLabel.h"
#include "skins/ControlRole.h"
#include "skins/EdgeLine.h"
#include "skins/WindowPreamble.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>
#include <utility>

namespace zac {

namespace {

QRect edgeGeometry(const DropDown::Edge &edge, int width, int height)
{
    switch (edge.place) {
    case DropDown::Edge::Top:
        return {0, 0, width, 1};
    case DropDown::Edge::Bottom:
        return {0, height - 1, width, 1};
    case DropDown::Edge::Left:
        return {0, 0, 1, height};
    case DropDown::Edge::Right:
        return {width - 1, 0, 1, height};
    case DropDown::Edge::Separator:
        break;
    }
    return {0, tw(edge.top), width, 1};
}

} // namespace

DropDown::DropDown(QWidget *owner, const Artwork &artwork, const Layout &layout)
    : PictureBox(owner, Qt::Tool | Qt::FramelessWindowHint)
{
    WindowPreamble{layout.objectName, QString(), {1575, layout.height}, Qt::white}.applyTo(*this, artwork);
    // For a screen reader a pop-up menu of menu items.
    ControlRole::set(this, QAccessible::PopupMenu);

    QList<std::pair<EdgeLine *, Edge>> lines;
    for (const Edge &edge : layout.edges) {
        auto *line = new EdgeLine(this);
        line->setObjectName(QLatin1String(edge.name));
        line->setGeometry(edgeGeometry(edge, width(), height()));
        lines.append({line, edge});
    }
    for (const Item &item : layout.items) {
        auto *label = new ClickLabel(QCoreApplication::translate(layout.context, item.caption), this);
        label->setObjectName(QLatin1String(item.name));
        label->setGeometry(0, tw(item.top), tw(1560), tw(255));
        label->setAlignment(Qt::AlignCenter);
        label->setCursor(artwork.handCursor());
        label->setAutoFillBackground(true);
        connect(label, &ClickLabel::hovered, this, [this, label] { highlight(label); });
        ControlRole::set(label, QAccessible::MenuItem);
        // The item with the keyboard focus is lit, as the one under the pointer is.
        label->installEventFilter(this);
        connect(label, &ClickLabel::clicked, this, [this, index = int(m_items.size())] { emit itemClicked(index); });
        m_items << label;
    }
    // A caption longer than the design's width (a longer wording in another language) widens the
    // drop-down rather than being cut at its edges.
    int needed = width();
    for (ClickLabel *label : std::as_const(m_items)) {
        needed = std::max(needed, label->sizeHint().width() + 12);
    }
    if (needed > width()) {
        setFixedWidth(needed);
        for (ClickLabel *label : std::as_const(m_items)) {
            label->resize(width() - 1, label->height());
        }
        for (const auto &[line, edge] : std::as_const(lines)) {
            line->setGeometry(edgeGeometry(edge, width(), height()));
        }
    }
    highlight(nullptr);
}

void DropDown::takeFocusFrom(QWidget *opener)
{
    if (!opener || !opener->hasFocus() || m_items.isEmpty() || !isVisible()) {
        return;
    }
    m_opener = opener;
    activateWindow();
    m_items.first()->setFocus(Qt::TabFocusReason);
}

void DropDown::keyPressEvent(QKeyEvent *event)
{
    // Tab and Shift+Tab are the window's own way through its items; the arrows go the same way.
    switch (event->key()) {
    case Qt::Key_Down:
        focusNextPrevChild(true);
        break;
    case Qt::Key_Up:
        focusNextPrevChild(false);
        break;
    case Qt::Key_Escape:
        emit dismissed();
        hide();
        break;
    default:
        PictureBox::keyPressEvent(event);
        return;
    }
    event->accept();
}

void DropDown::hideEvent(QHideEvent *event)
{
    PictureBox::hideEvent(event);
    // The focus goes back where the user opened the drop-down from, if that is still there: an
    // item that opened a window of its own gives that window the focus after this.
    if (QPointer<QWidget> opener = std::exchange(m_opener, nullptr); opener && opener->isVisible()) {
        opener->activateWindow();
        opener->setFocus(Qt::PopupFocusReason);
    }
}

bool DropDown::eventFilter(QObject *watched, QEvent *event)
{
    // The keyboard moving to an item lights it; the window system activating the drop-down (a
    // desktop may, on showing it) leaves the item the pointer lit last.
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            highlight(qobject_cast<ClickLabel *>(watched));
        }
    }
    return PictureBox::eventFilter(watched, event);
}

QString DropDown::highlighted() const
{
    return m_highlighted ? m_highlighted->objectName() : QString();
}

void DropDown::highlight(ClickLabel *item)
{
    // The pointer moving within the lit item changes nothing.
    if (item == m_highlighted && item) {
        return;
    }
    m_highlighted = item;
    for (ClickLabel *label : m_items) {
        label->setMenuItemLit(label == item);
    }
}

} // namespace zac
