#include "skins/ImageButton.h"

#include "skins/Artwork.h"
#include "skins/ClickLabel.h"
#include "skins/PictureBox.h"

namespace zac {

ImageButton addImageButton(QWidget *parent, const Artwork &artwork, const char *imageName, const char *labelName,
                           const QString &caption, const QString &tip, const QRect &geometry)
{
    auto *image = new PictureBox(parent);
    image->setObjectName(QLatin1String(imageName));
    image->setGeometry(geometry);
    image->setToolTip(tip);
    image->setCursor(artwork.handCursor());

    QString text = caption;
    text.remove(QLatin1Char('&'));
    auto *label = new ClickLabel(text, image);
    label->setObjectName(QLatin1String(labelName));
    label->setProperty("caption", caption);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(image->rect());
    label->setToolTip(tip);
    label->setCursor(artwork.handCursor());
    QObject::connect(label, &ClickLabel::clicked, image, &PictureBox::clicked);
    return {image, label};
}

} // namespace zac
