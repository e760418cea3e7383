#pragma once

#include <QColor>
#include <QString>

namespace zac {

// The colours and shape of one skin. Areas where the program's labels sit (menu bar, panels, footer) stay
// light in every skin, because those labels are navy and dark grey whatever the skin.
struct SkinPalette final
{
    enum class Look { Light, Dark, Warm };

    QString folder;
    Look look = Look::Light;
    QColor outline;               // outermost border of a window
    QColor frameTop, frameBottom; // the chassis around the panels
    QColor titleTop, titleBottom; // title band behind the window buttons (no labels on it)
    QColor barTop, barBottom;     // menu strip and dialog headers: navy text sits here
    QColor toolTop, toolBottom;   // row of tool images
    QColor panelTop, panelBottom; // content panels: dark grey text sits here
    QColor panelBorder;
    QColor footer;
    QColor accent, accentDark, accentLight;
    QColor buttonTop, buttonBottom, buttonBorder;
    QColor lampCore, lampGlow, lampRim;
    QColor lampOffTop, lampOffBottom;
    QColor closeColour, minimizeColour;
    qreal radius = 6.0; // corner radius of panels; buttons follow it

    static SkinPalette light();
    static SkinPalette dark();
    static SkinPalette warm();
};

} // namespace zac
