#pragma once

#include <QImage>
#include <QRectF>

class QPainter;

namespace zac {

// Icons that no skin replaces: the four tool images, the icons of the message and reminder windows,
// the program icon and the hand pointer.
class IconArt final
{
public:
    // scale: 1 for the design's pixels, 2 for the pictures of high-density screens.
    explicit IconArt(qreal scale);

    QImage setAlarmTool() const; // tool-setalarm.gif: a ringing bell
    QImage openTool() const;     // tool-open.gif: an open folder
    QImage saveTool() const;     // tool-save.gif: a floppy disk
    QImage helpTool() const;     // tool-help.gif: a question mark in a disc
    QImage messageIcon() const;  // message-icon.gif: a speech balloon with an exclamation mark
    QImage reminderIcon() const; // reminder-icon.gif: a calendar sheet with a clock
    QImage appIcon() const;      // icon.png: an alarm clock, with alpha
    QImage handPointer() const;  // hand.png: pointing hand, hot spot at ArtSizes::HandHotSpot

    // The twin-bell alarm clock of the program icon, drawn into any square.
    static void drawAlarmClock(QPainter &p, const QRectF &square);

private:
    qreal m_scale;
};

} // namespace zac
