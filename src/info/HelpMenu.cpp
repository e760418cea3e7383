#include "info/HelpMenu.h"

#include "common/Twips.h"
#include "skins/Artwork.h"
#include "skins/ClickLabel.h"

namespace zac {

namespace {

void addEdge(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *edge = new PictureBox(parent);
    edge->setObjectName(QLatin1String(name));
    edge->setGeometry(geometry);
}

} // namespace

HelpMenu::HelpMenu(const Artwork &artwork, QWidget *owner) : PictureBox(owner, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form3"));
    setFont(Artwork::uiFont());
    setFixedSize(tw(1575), tw(900));
    setBackground(Qt::white);

    const int w = width();
    const int h = height();
    addEdge(this, "Picture5", QRect(0, 0, w, 1));
    addEdge(this, "Picture1", QRect(0, h - 1, w, 1));
    addEdge(this, "Image1", QRect(0, 0, 1, h));
    addEdge(this, "Image2", QRect(w - 1, 0, 1, h));
    addEdge(this, "Picture2", QRect(0, tw(590), w, 1));

    struct Item
    {
        const char *name;
        const char *caption;
        int top;
    };
    static constexpr std::array<Item, 3> items = {{
        {"lblHelpCont", "Help Contents     ", 45},
        {"lblAbout", "About Us...         ", 315},
        {"lblWebPage", "   Zorvane Web Page  ", 620},
    }};
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto *label = new ClickLabel(QLatin1String(items[i].caption), this);
        label->setObjectName(QLatin1String(items[i].name));
        label->setGeometry(0, tw(items[i].top), tw(1560), tw(255));
        label->setAlignment(Qt::AlignCenter);
        label->setCursor(artwork.handCursor());
        label->setAutoFillBackground(true);
        connect(label, &ClickLabel::hovered, this, [this, label] { highlight(label); });
        m_items[i] = label;
    }
    highlight(nullptr);

    connect(m_items[0], &ClickLabel::clicked, this, &HelpMenu::helpContentsClicked);
    connect(m_items[1], &ClickLabel::clicked, this, &HelpMenu::aboutClicked);
    connect(m_items[2], &ClickLabel::clicked, this, &HelpMenu::webPageClicked);
}

QString HelpMenu::highlighted() const
{
    return m_highlighted ? m_highlighted->objectName() : QString();
}

void HelpMenu::highlight(ClickLabel *item)
{
    m_highlighted = item;
    for (ClickLabel *label : m_items) {
        label->setMenuItemLit(label == item);
    }
}

} // namespace zac
