#pragma once

#include "common/Twips.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// The windows as they are designed, in twips (15 to the pixel at 96 dots per inch), the unit
// every size and place of the design is given in. A test that clicks a place or checks a size
// takes it from here and converts it, rather than restating pixels whose origin nobody can
// check: a number here reads against the design as written.
namespace zac::test::layout {

struct Place
{
    int left;
    int top;
    constexpr QPoint px() const { return {tw(left), tw(top)}; }
};

struct Extent
{
    int width;
    int height;
    constexpr QSize px() const { return {tw(width), tw(height)}; }
};

// A control's rectangle in pixels, from its place and size in twips.
constexpr QRect px(Place place, Extent extent)
{
    return {place.px(), extent.px()};
}

// The main window (Form1). Its views lie inside a one-pixel frame; the places of the normal view's
// controls count from the view's corner (picNormal).
namespace mainWindow {
constexpr Extent normalView{5205, 3555};
constexpr QPoint viewInWindow{1, 1};
// The menu strip.
constexpr Place fileLabel{120, 360};      // Label10 "&File"
constexpr Place viewLabel{480, 360};      // Label13 "&View"
constexpr Place skinsLabel{1080, 360};    // Label14 "&Skins"
constexpr Place minimizeLabel{1680, 360}; // Label15 "&Minimize"
constexpr Place helpLabel{2520, 360};     // Label16 "&Help"
// The value rows.
constexpr Place currentTimeCaption{120, 1440}; // Label2 "Current Time :"
constexpr Place currentTime{1320, 1440};       // timenow
constexpr Extent twoLineValue{3735, 405};      // Label7 (sound file) and Label8 (message)
// Where the drop-downs open, from the window's corner.
constexpr Place fileDropDown{110, 600};
constexpr Place helpDropDown{2550, 600};

// A point of the window, inside the control placed at `place` by `offset` pixels.
constexpr QPoint inWindow(Place place, QPoint offset = {})
{
    return viewInWindow + place.px() + offset;
}
} // namespace mainWindow

// The other windows' sizes.
constexpr Extent splash{6000, 3585};         // frmUpdateNow
constexpr Extent optionsWindow{4845, 4860};  // Form6
constexpr Extent reminderWindow{4695, 2175}; // frmReminder
constexpr Extent reminderList{4215, 2595};   // ListView1 on the Reminder page

// The skin chooser (frmSkin): the previews lie on the panel Picture1.
namespace chooser {
constexpr Extent window{5115, 4035};
constexpr Place panel{120, 360};
constexpr Extent preview{2100, 1500};
constexpr Place skin2Preview{120, 1680}; // Image5, on the panel

// The middle of a preview, as a point of the window.
constexpr QPoint previewCentre(Place preview)
{
    return panel.px() + px(preview, chooser::preview).center();
}
} // namespace chooser

} // namespace zac::test::layout
