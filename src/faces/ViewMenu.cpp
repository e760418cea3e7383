#include "faces/ViewMenu.h"

#include "common/Twips.h"
#include "skins/Artwork.h"
#include "skins/ClickLabel.h"

namespace zac {

ViewMenu::ViewMenu(QWidget *owner, const Artwork &artwork) : PictureBox(owner, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmview"));
    setFont(Artwork::uiFont());
    setFixedSize(tw(1575), tw(870));
    setBackground(Qt::white);

    const int w = width();
    const int h = height();
    const struct
    {
        const char *name;
        QRect geometry;
    } edges[] = {
        {"Picture1", QRect(0, 0, w, 1)},
        {"Picture2", QRect(0, h - 1, w, 1)},
        {"Image1", QRect(0, 0, 1, h)},
        {"Image2", QRect(w - 1, 0, 1, h)},
    };
    for (const auto &edge : edges) {
        auto *box = new PictureBox(this);
        box->setObjectName(QLatin1String(edge.name));
        box->setGeometry(edge.geometry);
    }

    const struct
    {
        const char *name;
        const char *caption;
        int top;
        Face face;
    } items[] = {
        {"Label4", "Normal View ", 45, Face::Normal},
        {"Label2", "Stop Watch  ", 300, Face::StopWatch},
        {"Label1", "Analog Clock", 585, Face::Analog},
    };
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        auto *label = new ClickLabel(QLatin1String(items[i].caption), this);
        label->setObjectName(QLatin1String(items[i].name));
        label->setGeometry(0, tw(items[i].top), tw(1560), tw(255));
        label->setAlignment(Qt::AlignCenter);
        label->setCursor(artwork.handCursor());
        label->setAutoFillBackground(true);
        connect(label, &ClickLabel::hovered, this, [this, label] { highlight(label); });
        connect(label, &ClickLabel::clicked, this, [this, face = items[i].face] { emit faceChosen(face); });
        m_items[i] = label;
    }
    highlight(nullptr);
}

QString ViewMenu::highlighted() const
{
    return m_highlighted ? m_highlighted->objectName() : QString();
}

void ViewMenu::highlight(ClickLabel *item)
{
    if (item == m_highlighted && item) {
        return;
    }
    m_highlighted = item;
    for (ClickLabel *label : m_items) {
        label->setMenuItemLit(label == item);
    }
}

} // namespace zac
