/*
 * Defines the three built-in skins. Each factory default-constructs a SkinPalette, sets its folder
 * name and look, fills every colour and sets the corner radius, then returns it by value. light
 * leaves look at its default, Look::Light, so only dark and warm set it. The drawing classes read
 * these fields directly: outline for window borders, closeColour and minimizeColour for the window
 * buttons, the lamp colours through ArtKit::lamp, and radius for panels, wells and button faces.
 */
#include "SkinPalette.h"

namespace zac {

// The folder name is "default" and the radius of 6 equals the struct's default.
SkinPalette SkinPalette::light()
{
    SkinPalette p;
    p.folder = QStringLiteral("default");
    p.outline = QColor(0x5d7291);
    p.frameTop = QColor(0xd3deea);
    p.frameBottom = QColor(0xbccbdc);
    p.titleTop = QColor(0x3a5f98);
    p.titleBottom = QColor(0x203d6e);
    p.barTop = QColor(0xfdfeff);
    p.barBottom = QColor(0xe4ebf4);
    p.toolTop = QColor(0xeef3f9);
    p.toolBottom = QColor(0xd8e2ee);
    p.panelTop = QColor(0xffffff);
    p.panelBottom = QColor(0xeef3f8);
    p.panelBorder = QColor(0xa9b9cd);
    p.footer = QColor(0xe9eff6);
    p.accent = QColor(0x3b6db3);
    p.accentDark = QColor(0x1f3e70);
    p.accentLight = QColor(0xa9c6ec);
    p.buttonTop = QColor(0xffffff);
    p.buttonBottom = QColor(0xd5e0ed);
    p.buttonBorder = QColor(0x7d92b0);
    p.lampCore = QColor(0xd8ffd0);
    p.lampGlow = QColor(0x34c257);
    p.lampRim = QColor(0x1d7a35);
    p.lampOffTop = QColor(0xf4f6f9);
    p.lampOffBottom = QColor(0xaab5c3);
    p.closeColour = QColor(0xd9534f);
    p.minimizeColour = QColor(0x6d92c6);
    p.radius = 6.0;
    return p;
}

// The folder name is "skin1". Look::Dark switches SkinControlArt::windowButton to square keys and
// SkinWindowArt::titleBand to the glowing seam and the accent-coloured emblem.
SkinPalette SkinPalette::dark()
{
    SkinPalette p;
    p.folder = QStringLiteral("skin1");
    p.look = Look::Dark;
    p.outline = QColor(0x0e1115);
    p.frameTop = QColor(0x323943);
    p.frameBottom = QColor(0x1e232a);
    p.titleTop = QColor(0x3a424d);
    p.titleBottom = QColor(0x1a1e24);
    p.barTop = QColor(0xd9e0e8);
    p.barBottom = QColor(0xb9c4d0);
    p.toolTop = QColor(0x3b444f);
    p.toolBottom = QColor(0x262c34);
    p.panelTop = QColor(0xdbe2ea);
    p.panelBottom = QColor(0xbcc7d3);
    p.panelBorder = QColor(0x5f6c7b);
    p.footer = QColor(0xadbac8);
    p.accent = QColor(0x2fb3d4);
    p.accentDark = QColor(0x137591);
    p.accentLight = QColor(0x9be6f7);
    p.buttonTop = QColor(0xf1f5f8);
    p.buttonBottom = QColor(0xb4c1ce);
    p.buttonBorder = QColor(0x3f4955);
    p.lampCore = QColor(0xe6fdff);
    p.lampGlow = QColor(0x22c3e6);
    p.lampRim = QColor(0x0d6478);
    p.lampOffTop = QColor(0x8f9aa7);
    p.lampOffBottom = QColor(0x3e4651);
    p.closeColour = QColor(0xe2574c);
    p.minimizeColour = QColor(0x6a7a8d);
    // The smallest radius of the three; SkinWindowArt's wells use 0.8 of it (2.4) and the main
    // footer uses 0.7 of it.
    p.radius = 3.0;
    return p;
}

// The folder name is "skin2"; Look::Warm gives the title band its two waves.
SkinPalette SkinPalette::warm()
{
    SkinPalette p;
    p.folder = QStringLiteral("skin2");
    p.look = Look::Warm;
    p.outline = QColor(0x7b4327);
    p.frameTop = QColor(0xe9c99b);
    p.frameBottom = QColor(0xd8a96d);
    p.titleTop = QColor(0xcf6d42);
    p.titleBottom = QColor(0x9c4326);
    p.barTop = QColor(0xfffaf1);
    p.barBottom = QColor(0xf6e5c9);
    p.toolTop = QColor(0xf8e8cc);
    p.toolBottom = QColor(0xeccf9f);
    p.panelTop = QColor(0xfffcf6);
    p.panelBottom = QColor(0xf8eddb);
    p.panelBorder = QColor(0xcfa877);
    p.footer = QColor(0xf6e4c5);
    p.accent = QColor(0xdd8a2e);
    p.accentDark = QColor(0xa3522b);
    p.accentLight = QColor(0xf7cf8e);
    p.buttonTop = QColor(0xfff7e8);
    p.buttonBottom = QColor(0xf0cc93);
    p.buttonBorder = QColor(0xae7440);
    p.lampCore = QColor(0xfff6d5);
    p.lampGlow = QColor(0xffa41f);
    p.lampRim = QColor(0xa35a12);
    p.lampOffTop = QColor(0xfbf1e2);
    p.lampOffBottom = QColor(0xcdb391);
    p.closeColour = QColor(0xc8472d);
    p.minimizeColour = QColor(0xd19452);
    // The largest radius; buttonFace caps it at half a button's height less 0.5 wherever it would
    // exceed that.
    p.radius = 9.0;
    return p;
}

} // namespace zac
