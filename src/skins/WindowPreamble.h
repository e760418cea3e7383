#pragma once

#include <QAccessible>
#include <QColor>
#include <QSize>
#include <QString>

namespace zac {

class Artwork;
class PictureBox;

// What every skinned window without a title bar sets first: the object name the skin table knows
// it by, the program's font, the title the task bar and the window list show, its fixed size, its
// background colour, the program's icon for a window of its own, whether it drags, and what a
// screen reader calls it: a frame (a window of its own), a dialog (a window that asks something of
// the user for another) or an alert (a note that wants the user's attention now).
struct WindowPreamble
{
    const char *objectName;
    QString title; // empty: none (the drop-downs)
    QSize size;    // in twips
    QColor background;
    bool appIcon = false;
    bool dragSurface = false;
    QAccessible::Role role = QAccessible::Window;

    void applyTo(PictureBox &window, const Artwork &artwork) const;
};

} // namespace zac
