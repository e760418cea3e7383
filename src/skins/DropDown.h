#pragma once

#include "skins/PictureBox.h"

#include <QList>
#include <QPointer>

#include <span>

namespace zac {

class Artwork;
class ClickLabel;

// A drop-down below a label of a menu strip (File, View, Help): a white box with one-pixel edges
// and separator lines, over a column of items, each a table row. The item the pointer passed over
// last keeps its highlight, also after the drop-down is closed and shown again. A drop-down says
// which item was clicked by its index in the table; each menu turns that into its own signals.
class DropDown : public PictureBox
{
    Q_OBJECT
public:
    // A one-pixel line: one of the four edges, or a separator across the box at a height in twips.
    struct Edge
    {
        enum Place { Top, Bottom, Left, Right, Separator };
        const char *name;
        Place place;
        int top = 0; // a separator's, in twips
    };
    struct Item
    {
        const char *name;
        const char *caption;
        int top; // in twips
    };
    struct Layout
    {
        const char *objectName;
        int height; // in twips; every drop-down is as wide as the others
        std::span<const Edge> edges;
        std::span<const Item> items;
    };

    DropDown(QWidget *owner, const Artwork &artwork, const Layout &layout);

    // The highlighted item's object name, empty before the pointer has passed over one.
    QString highlighted() const;
    // The item of that row of the table.
    ClickLabel *item(int index) const { return m_items.at(index); }

    // Called once the drop-down shows: when opener (the caption that opened it) has the keyboard
    // focus, the user came by keyboard, so the drop-down takes the focus on its first item. Tab and
    // the arrow keys then move through the items, Space and Return act, and Escape closes it; the
    // focus goes back to opener when the drop-down closes.
    void takeFocusFrom(QWidget *opener);

signals:
    void itemClicked(int index);
    // Escape in the drop-down: its owner closes it, as its own Escape does.
    void dismissed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void highlight(ClickLabel *item);

    QList<ClickLabel *> m_items;
    ClickLabel *m_highlighted = nullptr;
    QPointer<QWidget> m_opener;
};

} // namespace zac
