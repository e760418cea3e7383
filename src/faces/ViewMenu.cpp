/*
 * Describes the View drop-down to DropDown: four named edges, three items, and the context the
 * item texts are translated in. A clicked item's index is turned into the face at the same place
 * in faces and sent out as faceChosen.
 */
#include "faces/ViewMenu.h"

#include <array>

namespace zac {

namespace {

constexpr std::array<DropDown::Edge, 4> edges = {{
    {"Picture1", DropDown::Edge::Top},
    {"Picture2", DropDown::Edge::Bottom},
    {"Image1", DropDown::Edge::Left},
    {"Image2", DropDown::Edge::Right},
}};

constexpr std::array<DropDown::Item, 3> items = {{
    {"Label4", QT_TRANSLATE_NOOP("zac::ViewMenu", "Normal View "), 45},
    {"Label2", QT_TRANSLATE_NOOP("zac::ViewMenu", "Stop Watch  "), 300},
    {"Label1", QT_TRANSLATE_NOOP("zac::ViewMenu", "Analog Clock"), 585},
}};
// The face of each item, in the order of the items.
constexpr std::array<Face, 3> faces = {Face::Normal, Face::StopWatch, Face::Analog};

} // namespace

ViewMenu::ViewMenu(QWidget *owner, const Artwork &artwork)
    : DropDown(owner, artwork, {"frmview", 870, edges, items, "zac::ViewMenu"})
{
    // index goes straight into faces, so it must be 0, 1 or 2.
    connect(this, &DropDown::itemClicked, this, [this](int index) { emit faceChosen(faces[std::size_t(index)]); });
}

} // namespace zac
