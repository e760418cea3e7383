#pragma once

#include "skins/PictureBox.h"

#include <array>

namespace zac {

class Artwork;
class ClickLabel;

// The Help drop-down below the main window's "&Help" label. Like the File drop-down, the item
// the pointer passed over last keeps its highlight, also after the drop-down is closed and
// shown again.
class HelpMenu final : public PictureBox
{
    Q_OBJECT
public:
    HelpMenu(const Artwork &artwork, QWidget *owner);

    // The highlighted item's object name, empty before the pointer has passed over one.
    QString highlighted() const;

signals:
    void helpContentsClicked();
    void aboutClicked();
    void webPageClicked();

private:
    void highlight(ClickLabel *item);

    std::array<ClickLabel *, 3> m_items{};
    ClickLabel *m_highlighted = nullptr;
};

} // namespace zac
