#pragma once

#include "faces/Face.h"
#include "skins/DropDown.h"

namespace zac {

class Artwork;

// The View drop-down: one item per face.
class ViewMenu final : public DropDown
{
    Q_OBJECT
public:
    ViewMenu(QWidget *owner, const Artwork &artwork);

signals:
    void faceChosen(zac::Face face);
};

} // namespace zac
