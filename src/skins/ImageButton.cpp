/*
 * Builds a skinned button from a picture with a bold, centred caption label laid over it, both
 * carrying the tip and the hand cursor. The label's click is forwarded as the picture's clicked
 * signal, and the picture, not the label, gets the button role and the caption's access key.
 */
#include "skins/ImageButton.h"

#include "skins/Artwork.h"
#include "skins/ClickLabel.h"
#include "skins/ControlRole.h"
#include "skins/PictureBox.h"

#include <QShortcut>

namespace zac {

ImageButton addImageButton(QWidget *parent, const Artwork &artwork, const char *imageName, const char *labelName,
                           const QString &caption, const QString &tip, const QRect &geometry)
{
    auto *image = new PictureBox(parent);
    image->setObjectName(QLatin1String(imageName));
    image->setGeometry(geometry);
    image->setToolTip(tip);
    image->setCursor(artwork.handCursor());

    auto *label = new ClickLabel(QString(), image);
    label->setObjectName(QLatin1String(labelName));
    label->setAccessKeyCaption(caption);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(image->rect());
    label->setToolTip(tip);
    label->setCursor(artwork.handCursor());
    // The label covers the whole picture, so it takes the clicks and passes each one on as the
    // picture's click.
    QObject::connect(label, &ClickLabel::clicked, image, &PictureBox::clicked);
    // One button for the keyboard and a screen reader, named by its caption; its access key clicks
    // it while it shows.
    QShortcut *accessKey = ControlRole::set(image, QAccessible::Button)->addAccessKey(caption);
    return {image, label, accessKey};
}

} // namespace zac
