#pragma once

#include <QPoint>
#include <QSize>

// Pixel sizes of every generated picture (1 px = 15 twips). The program draws a picture unscaled at the
// top-left of its control and clips it to the control, so a picture that dresses several controls is sized
// for the largest of them and keeps what matters near its top-left corner.
//
// Skin pictures (one set per skin folder):
//   main.gif               345 x 235  picNormal, the client area of the main window in the normal view
//                                     (window 5205 x 3555 twips = 347 x 237 px with a 1 px border)
//   StopMain.gif           316 x 145  picStop, 4730 x 2175 (the stopwatch client shows 313 x 144 of it)
//   AboutMain.gif          313 x 218  About window, 4695 x 3270, borderless
//   OptionsMain.gif        323 x 324  Options window, 4845 x 4860, borderless
//   optionsbackground.gif  323 x 324  largest of: the four Options pages (inside the Options window),
//                                     File drop-down 1575 x 1185 (105 x 79), Help 1575 x 900, View 1575 x 870
//   AddReminderMain.gif    301 x 234  Add Reminder window, 4515 x 3510, borderless
//   messagemain.gif        311 x 143  alarm message window, 4695 x 2175 with a 1 px border
//   remindermain.gif       311 x 143  reminder window, 4695 x 2175 with a 1 px border
//   skinMain.gif           339 x 267  skin chooser, 5115 x 4035 with a 1 px border
//   line.gif               345 x 3    widest horizontal strip: Picture1/Picture5 across the normal view;
//                                     also the stopwatch frame (150, 375, 1455 x 20) and drop-down edges (1575)
//   line2.gif                3 x 79   tallest vertical edge: File drop-down (1185 twips);
//                                     also the stopwatch frame (15 x 1095) and the Help/View drop-downs
//   minimize.gif            15 x 15   Image11 of the normal view, 225 x 225
//   exit.gif                17 x 17   largest close image: the skin chooser's Image4, 255 x 255; the button itself
//                                     is 15 x 15 at the top-left for Image10, ImgStopClose, Options Image10 (225)
//   on.gif, off.gif         14 x 14   lamps, switch and tab images, Image4stop, 210 x 210
//   SmallButton.gif         50 x 22   750 x 330
//   NormalButton.gif        95 x 22   1425 x 330
//
// Built-in pictures (images/):
//   splash-banner.gif      398 x 96   top of the splash client area (6000 x 3585 twips = 398 x 237 client)
//   splash-side.gif        112 x 88   right side of the splash, above the progress bar (bar at y 192)
//   tool-*.gif              32 x 32   Image1..Image4 of the normal view, 480 x 480 (Picture5 covers their last row)
//   strip.gif              205 x 32   Picture4 at 2040, 665 (136, 44): to 4 px short of the 345 px right edge
//   dial.gif               210 x 217  background of the analog face; dial centre at the 210 x 216 client centre
//   analog-minimize.gif     19 x 19   Image12, 285 x 285 at 2520, 20
//   analog-close.gif        19 x 19   ImgAnalogClose, 285 x 285 at 2800, 20
//   message-icon.gif        32 x 32   Image1 of the alarm message window
//   reminder-icon.gif       32 x 32   Image2 of the reminder window
//   preview-*.gif          140 x 100  Image1, Image2, Image5 of the skin chooser, 2100 x 1500
//   icon.png                64 x 64   window and tray icon
//   hand.png                32 x 32   hand pointer; hot spot at the fingertip (10, 2)
namespace zac::ArtSizes {

inline constexpr QSize MainView{345, 235};
inline constexpr QSize Stopwatch{316, 145};
inline constexpr QSize StopwatchVisible{313, 144};
inline constexpr QSize About{313, 218};
inline constexpr QSize Options{323, 324};
inline constexpr QSize OptionsBackground{323, 324};
inline constexpr QSize AddReminder{301, 234};
inline constexpr QSize Message{311, 143};
inline constexpr QSize Reminder{311, 143};
inline constexpr QSize SkinChooser{339, 267};
inline constexpr QSize Line{345, 3};
inline constexpr QSize Line2{3, 79};
inline constexpr QSize Minimize{15, 15};
inline constexpr QSize Exit{17, 17};
inline constexpr QSize ExitButton{15, 15};
inline constexpr QSize Lamp{14, 14};
inline constexpr QSize SmallButton{50, 22};
inline constexpr QSize NormalButton{95, 22};

inline constexpr QSize SplashBanner{398, 96};
inline constexpr QSize SplashSide{112, 88};
inline constexpr QSize Tool{32, 32};
inline constexpr QSize Strip{205, 32};
inline constexpr QSize Dial{210, 217};
inline constexpr QSize AnalogButton{19, 19};
inline constexpr QSize DialogIcon{32, 32};
inline constexpr QSize Preview{140, 100};
inline constexpr QSize AppIcon{64, 64};
inline constexpr QSize Hand{32, 32};
inline constexpr QPoint HandHotSpot{10, 2};

} // namespace zac::ArtSizes
