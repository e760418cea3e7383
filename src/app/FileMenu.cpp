#include "app/FileMenu.h"

#include <array>

namespace zac {

namespace {

constexpr std::array<DropDown::Edge, 5> edges = {{
    {"Picture5", DropDown::Edge::Top},
    {"Picture1", DropDown::Edge::Bottom},
    {"Image2", DropDown::Edge::Left},
    {"Image1", DropDown::Edge::Right},
    {"Picture2", DropDown::Edge::Separator, 855},
}};

// The captions are padded as drawn, so the centred texts line up.
constexpr std::array<DropDown::Item, 4> items = {{
    {"Label2", "Set Alarm", 45},
    {"Label3", "Open      ", 315},
    {"Label4", "Save      ", 585},
    {"Label1", "Exit        ", 885},
}};

} // namespace

FileMenu::FileMenu(QWidget *owner, const Artwork &artwork) : DropDown(owner, artwork, {"frmmenu", 1185, edges, items})
{
    connect(this, &DropDown::itemClicked, this, [this](int index) {
        constexpr std::array clicks = {&FileMenu::setAlarmClicked, &FileMenu::openClicked, &FileMenu::saveClicked,
                                       &FileMenu::exitClicked};
        emit(this->*clicks[std::size_t(index)])();
    });
}

} // namespace zac
