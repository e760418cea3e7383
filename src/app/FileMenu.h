#pragma once

#include "skins/PictureBox.h"

#include <array>

namespace zac {

class Artwork;
class ClickLabel;

// The File drop-down below the main window's menu strip. The item the pointer passed over
// last keeps its highlight, also after the drop-down is closed and shown again.
class FileMenu final : public PictureBox
{
    Q_OBJECT
public:
    FileMenu(QWidget *owner, const Artwork &artwork);

    // The items, top to bottom.
    enum class Item { SetAlarm, Open, Save, Exit };
    ClickLabel *item(Item item) const { return m_items[std::size_t(item)]; }

    // The highlighted item's object name, empty before the pointer has passed over one.
    QString highlighted() const;

signals:
    void setAlarmClicked();
    void openClicked();
    void saveClicked();
    void exitClicked();

private:
    void highlight(ClickLabel *item);

    std::array<ClickLabel *, 4> m_items{};
    ClickLabel *m_highlighted = nullptr;
};

} // namespace zac
