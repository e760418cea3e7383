#pragma once

#include "common/Twips.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <string_view>

// The windows as they are designed, in twips (15 to the pixel at 96 dots per inch), the unit
// every size and place of the design is given in. A test that clicks a place or checks a size or
// a position takes it from here and converts it, rather than restating pixels whose origin nobody
// can check: a number here reads against the design as written.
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

// A control of a window's table, by object name.
struct Control
{
    std::string_view name;
    Place place;
};

// The place of the named control in a table; far outside any window when the table has no such
// control, so that a comparison with it fails.
template <std::size_t n> constexpr Place placeIn(const Control (&table)[n], std::string_view name)
{
    for (const Control &control : table) {
        if (control.name == name) {
            return control.place;
        }
    }
    return {-150000, -150000};
}

// The main window (Form1). Its views lie inside a one-pixel frame; the places of the normal view's
// controls count from the view's corner (picNormal).
namespace mainWindow {
constexpr Extent normalView{5205, 3555};
constexpr QPoint viewInWindow{1, 1};

inline constexpr Control controls[] = {
    // The menu strip.
    {"Label10", {120, 360}},
    {"Label13", {480, 360}},
    {"Label14", {1080, 360}},
    {"Label15", {1680, 360}},
    {"Label16", {2520, 360}},
    // The tool row and the title buttons.
    {"Image1", {60, 675}},
    {"Image2", {555, 675}},
    {"Image3", {1050, 675}},
    {"Image4", {1545, 675}},
    {"Picture4", {2040, 665}},
    {"Image11", {4620, 30}},
    {"Image10", {4890, 30}},
    // The value rows: caption, value.
    {"Label2", {120, 1440}},
    {"timenow", {1320, 1440}},
    {"Label3", {120, 1880}},
    {"Label1", {1320, 1880}},
    {"Label4", {120, 2160}},
    {"Label7", {1320, 2160}},
    {"Label5", {120, 2640}},
    {"Label8", {1320, 2640}},
    // The alarm switch: switch and lamp stacked, and a caption.
    {"Image5", {3600, 1440}},
    {"Image7", {3600, 1440}},
    {"Label6", {3960, 1440}},
    {"Image6", {3600, 1800}},
    {"Image8", {3600, 1800}},
    {"Label9", {3960, 1800}},
    // The footer and the separator strips.
    {"Label11", {120, 3210}},
    {"Label12", {4320, 3210}},
    {"Picture1", {0, 600}},
    {"Picture5", {0, 1140}},
};

constexpr Place placeOf(std::string_view name)
{
    return placeIn(controls, name);
}

constexpr Place fileLabel = placeOf("Label10");
constexpr Place skinsLabel = placeOf("Label14");
constexpr Place minimizeLabel = placeOf("Label15");
constexpr Place currentTimeCaption = placeOf("Label2");
constexpr Place currentTime = placeOf("timenow");
constexpr Extent twoLineValue{3735, 405}; // Label7 (sound file) and Label8 (message)

// Where the drop-downs open, from the window's corner.
constexpr Place fileDropDown{110, 600};
constexpr Place helpDropDown{2550, 600};

// A point of the window, inside the control placed at `place` by `offset` pixels.
constexpr QPoint inWindow(Place place, QPoint offset = {})
{
    return viewInWindow + place.px() + offset;
}
} // namespace mainWindow

// The main window's size in its other faces; each face fills the client area inside the frame.
namespace faces {
constexpr Extent stopwatchWindow{4730, 2190};
constexpr Extent analogWindow{3180, 3270};

constexpr QSize clientOf(Extent window)
{
    return window.px() - QSize(2, 2);
}
} // namespace faces

// The drop-downs: their items lie at their left edge, one below the other.
constexpr Extent dropDownItem{1560, 255};
namespace fileMenu { // frmmenu
constexpr Extent window{1575, 1725};
inline constexpr Control items[] = {{"Label2", {0, 45}},
                                    {"Label3", {0, 315}},
                                    {"Label4", {0, 585}},
                                    {"mnuExportReminders", {0, 855}},
                                    {"mnuImportReminders", {0, 1125}},
                                    {"Label1", {0, 1425}}};
} // namespace fileMenu
namespace helpMenu { // Form3
constexpr Extent window{1575, 900};
inline constexpr Control items[] = {{"lblHelpCont", {0, 45}}, {"lblAbout", {0, 315}}, {"lblWebPage", {0, 620}}};
} // namespace helpMenu

// The other windows' sizes.
constexpr Extent splash{6000, 3585};         // frmUpdateNow
constexpr Extent optionsWindow{4845, 4860};  // Form6
constexpr Extent reminderWindow{4695, 2175}; // frmReminder
constexpr Extent reminderList{4215, 2595};   // ListView1 on the Reminder page
constexpr Extent aboutWindow{4695, 3270};    // frmAbout

// The advertisement window, and where it opens from the main window's corner.
namespace advertisement {
constexpr Extent window{4680, 3090};
constexpr Place besideMain{5000, 4000};
} // namespace advertisement

// The skin chooser (frmSkin): the previews, their captions and Cancel lie on the panel Picture1.
namespace chooser {
constexpr Extent window{5115, 4035};
constexpr Place panel{120, 360};
constexpr Extent panelSize{4875, 3495};
inline constexpr Control onPanel[] = {
    {"Image1", {120, 120}},   {"Label1", {240, 1320}},  // the default skin
    {"Image2", {2400, 120}},  {"Label2", {2520, 1320}}, // skin #1
    {"Image5", {120, 1680}},  {"Label3", {200, 2880}},  // skin #2
    {"Image3", {3240, 3000}},                           // Cancel
};
constexpr Extent preview{2100, 1500};
constexpr Extent button{1425, 330};
constexpr Place close{4800, 60}; // Image4, on the window
constexpr Extent closeSize{255, 255};

constexpr Place placeOf(std::string_view name)
{
    return placeIn(onPanel, name);
}

// The middle of a preview, as a point of the window.
constexpr QPoint previewCentre(std::string_view image)
{
    return panel.px() + px(placeOf(image), preview).center();
}
} // namespace chooser

} // namespace zac::test::layout
