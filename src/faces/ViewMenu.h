#pragma once

#include "faces/Face.h"
#include "skins/PictureBox.h"

#include <array>

namespace zac {

class Artwork;
class ClickLabel;

// The View drop-down: one item per face. The item the pointer passed over last keeps its
// highlight, also after the drop-down is closed and shown again.
class ViewMenu final : public PictureBox
{
    Q_OBJECT
public:
    ViewMenu(QWidget *owner, const Artwork &artwork);

    // The highlighted item's object name, empty before the pointer has passed over one.
    QString highlighted() const;

signals:
    void faceChosen(zac::Face face);

private:
    void highlight(ClickLabel *item);

    std::array<ClickLabel *, 3> m_items{};
    ClickLabel *m_highlighted = nullptr;
};

} // namespace zac
