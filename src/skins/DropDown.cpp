#include "skins/DropDown.h"

#include "common/Twips.h"
#include "skins/Artwork.h"
#include "skins/ClickLabel.h"
#include "skins/ControlRole.h"
#include "skins/EdgeLine.h"
#include "skins/WindowPreamble.h"

#include <QCoreApplication>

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

    for (const Edge &edge : layout.edges) {
        auto *line = new EdgeLine(this);
        line->setObjectName(QLatin1String(edge.name));
        line->setGeometry(edgeGeometry(edge, width(), height()));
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
        connect(label, &ClickLabel::clicked, this, [this, index = int(m_items.size())] { emit itemClicked(index); });
        m_items << label;
    }
    highlight(nullptr);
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
