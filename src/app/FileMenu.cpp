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
    {"Label2", QT_TRANSLATE_NOOP("zac::FileMenu", "Set Alarm"), 45},
    {"Label3", QT_TRANSLATE_NOOP("zac::FileMenu", "Open      "), 315},
    {"Label4", QT_TRANSLATE_NOOP("zac::FileMenu", "Save      "), 585},
    {"mnuExportReminders", QT_TRANSLATE_NOOP("zac::FileMenu", "Export Reminders..."), 855},
    {"mnuImportReminders", QT_TRANSLATE_NOOP("zac::FileMenu", "Import Reminders..."), 1125},
    {"Label1", QT_TRANSLATE_NOOP("zac::FileMenu", "Exit        "), 1425},
}};

} // namespace

FileMenu::FileMenu(QWidget *owner, const Artwork &artwork)
    : DropDown(owner, artwork, {"frmmenu", 1725, edges, items, "zac::FileMenu"})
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
