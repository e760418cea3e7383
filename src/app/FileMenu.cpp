#include "app/FileMenu.h"

#include <array>

namespace zac {

namespace {

constexpr std::array<DropDown::Edge, 5> edges = {{
    {"Picture5", DropDown::Edge::Top},
    {"Picture1", DropDown::Edge::Bottom},
    {"Image2", DropDown::Edge::Left},
    {"Image1", DropDown::Edge::Right},
    {"Picture2", DropDown::Edge::Separator, 1395},
}};

// The captions are padded as drawn, so the centred texts line up.
// Every item is 270 twips below the one above it; the separator and Exit keep their gap.
constexpr std::array<DropDown::Item, 6> items = {{
    {"Label2", "Set Alarm", 45},
    {"Label3", "Open      ", 315},
    {"Label4", "Save      ", 585},
    {"mnuExportReminders", "Export Reminders...", 855},
    {"mnuImportReminders", "Import Reminders...", 1125},
    {"Label1", "Exit        ", 1425},
}};

} // namespace

FileMenu::FileMenu(QWidget *owner, const Artwork &artwork) : DropDown(owner, artwork, {"frmmenu", 1725, edges, items})
{
    connect(this, &DropDown::itemClicked, this, [this](int index) {
        constexpr std::array clicks = {&FileMenu::setAlarmClicked,
                                       &FileMenu::openClicked,
                                       &FileMenu::saveClicked,
                                       &FileMenu::exportRemindersClicked,
                                       &FileMenu::importRemindersClicked,
                                       &FileMenu::exitClicked};
        emit(this->*clicks[std::size_t(index)])();
    });
}

} // namespace zac
