#pragma once

#include <QRect>
#include <QString>

class QShortcut;
class QWidget;

namespace zac {

class Artwork;
class ClickLabel;
class PictureBox;

// A skinned button: a bold caption lying on a button picture. A click on either is the button's
// click (the picture's clicked signal).
struct ImageButton
{
    PictureBox *image;
    ClickLabel *label;
    // Alt and the access key of the caption ("&OK": Alt+O) clicks the button; null without one.
    QShortcut *accessKey;
};

// caption may carry an access-key marker ("&OK"): the key is shown underlined and works with Alt
// while the button's window is active. The caption as written is kept as the label's "caption"
// property.
ImageButton addImageButton(QWidget *parent, const Artwork &artwork, const char *imageName, const char *labelName,
                           const QString &caption, const QString &tip, const QRect &geometry);

} // namespace zac
