#pragma once

#include <QRect>
#include <QString>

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
};

// caption may carry an access-key marker ("&OK"); it is kept as the label's "caption" property.
ImageButton addImageButton(QWidget *parent, const Artwork &artwork, const char *imageName, const char *labelName,
                           const QString &caption, const QString &tip, const QRect &geometry);

} // namespace zac
