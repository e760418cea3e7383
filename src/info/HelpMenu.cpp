/*
 * Describes the Help drop-down to DropDown through two constant tables: the edge pictures and the
 * three items, with numbers that DropDown reads. The constructor turns DropDown's itemClicked
 * index into one of three signals.
 */
#include "info/HelpMenu.h"

#include <array>

namespace zac {

namespace {

constexpr std::array<DropDown::Edge, 5> edges = {{
    {"Picture5", DropDown::Edge::Top},
    {"Picture1", DropDown::Edge::Bottom},
    {"Image1", DropDown::Edge::Left},
    {"Image2", DropDown::Edge::Right},
    {"Picture2", DropDown::Edge::Separator, 590},
}};

// The context string must stay the same as the one passed to DropDown below, or the texts are not
// translated. The blanks inside the texts are part of the source text that translations match.
constexpr std::array<DropDown::Item, 3> items = {{
    {"lblHelpCont", QT_TRANSLATE_NOOP("zac::HelpMenu", "Help Contents     "), 45},
    {"lblAbout", QT_TRANSLATE_NOOP("zac::HelpMenu", "About Us...         "), 315},
    {"lblWebPage", QT_TRANSLATE_NOOP("zac::HelpMenu", "   Zorvane Web Page  "), 620},
}};

} // namespace

HelpMenu::HelpMenu(const Artwork &artwork, QWidget *owner)
    : DropDown(owner, artwork, {"Form3", 900, edges, items, "zac::HelpMenu"})
{
    connect(this, &DropDown::itemClicked, this, [this](int index) {
        // This table is in the same order as items: 0 gives helpContentsClicked, 1 gives
        // aboutClicked and 2 gives webPageClicked. Reordering one table without the other emits
        // the wrong signal.
        constexpr std::array clicks = {&HelpMenu::helpContentsClicked, &HelpMenu::aboutClicked,
                                       &HelpMenu::webPageClicked};
        emit(this->*clicks[std::size_t(index)])();
    });
}

} // namespace zac
