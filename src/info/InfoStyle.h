#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

namespace zac {

class Artwork;
class ClickLabel;

// The pieces the About window and the About page share.
namespace InfoStyle {

// A line of text. A drag surface unless it is a link.
ClickLabel *addText(QWidget *parent, const char *name, const QString &text, QPoint pos, bool bold = false);

// An address shown as a link: navy, underlined, with the hand pointer.
ClickLabel *addLink(QWidget *parent, const Artwork &artwork, const char *name, const QString &text, QPoint pos);

// A one-pixel separator line in the given colour.
QWidget *addLine(QWidget *parent, const char *name, const QRect &geometry);

// The program's logo in a thin border, side x side pixels.
QPixmap framedLogo(const Artwork &artwork, int side);

} // namespace InfoStyle

} // namespace zac
