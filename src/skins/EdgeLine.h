#pragma once

#include "skins/PictureBox.h"

namespace zac {

// A one-pixel edge or separator of a drop-down. The skins' edge pictures are cut for the shortest
// drop-down, so a longer line repeats its picture along its whole length instead of stopping short.
class EdgeLine final : public PictureBox
{
    Q_OBJECT
public:
    explicit EdgeLine(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zac
