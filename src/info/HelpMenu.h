#pragma once

#include "skins/DropDown.h"

namespace zac {

class Artwork;

// The Help drop-down below the main window's "&Help" label.
class HelpMenu final : public DropDown
{
    Q_OBJECT
public:
    HelpMenu(const Artwork &artwork, QWidget *owner);

signals:
    void helpContentsClicked();
    void aboutClicked();
    void webPageClicked();
};

} // namespace zac
