#pragma once

#include "SkinPalette.h"

#include <QImage>
#include <QRectF>

class QPainter;

namespace zac {

// The window backgrounds of a skin. Layouts follow the controls that sit on each window, so labels land on
// light panels and window buttons on the title band.
class SkinWindowArt final
{
public:
    // scale: 1 for the design's pixels, 2 for the pictures of high-density screens.
    SkinWindowArt(const SkinPalette &palette, qreal scale);

    QImage mainView() const;          // main.gif
    QImage stopwatch() const;         // StopMain.gif
    QImage about() const;             // AboutMain.gif
    QImage options() const;           // OptionsMain.gif
    QImage optionsBackground() const; // optionsbackground.gif
    QImage addReminder() const;       // AddReminderMain.gif
    QImage message() const;           // messagemain.gif
    QImage reminder() const;          // remindermain.gif
    QImage skinChooser() const;       // skinMain.gif

private:
    enum class Emblem { None, Clock, Calendar };

    void chassis(QPainter &p, const QSizeF &size) const;
    void titleBand(QPainter &p, const QRectF &rect, Emblem emblem) const;
    void headerBand(QPainter &p, const QRectF &rect) const;
    void contentPanel(QPainter &p, const QRectF &rect) const;
    void well(QPainter &p, const QRectF &rect, qreal lift) const;
    void watermark(QPainter &p, const QPointF &centre, qreal radius) const;
    void outline(QPainter &p, const QSizeF &size) const;
    QImage dialog(QSize size) const;
    QImage notice(QSize size, Emblem emblem) const;

    SkinPalette m_palette;
    qreal m_scale;
};

} // namespace zac
