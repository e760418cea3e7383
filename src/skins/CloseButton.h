#pragma once

#include <QRect>

class QWidget;

namespace zac {

class Artwork;
class PictureBox;

// The close button of a window without a title bar: the skin's cross picture (the skin table
// names it), "Close" as its tip and the hand cursor. By default it sits in the window's top right
// corner; a window that places it elsewhere gives the place. The caller connects its clicked
// signal to what closing means for that window (Cancel, hide).
PictureBox *addCloseButton(QWidget *window, const Artwork &artwork, const char *name, const QRect &geometry = {});

} // namespace zac
