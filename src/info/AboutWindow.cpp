/*
 * Builds the About window once, as a frameless tool window over its owner: the preamble settings,
 * a close button and Escape that hide it, a logo and a scaled side picture, a text column at x 78
 * with the web and mail links, and a centred OK button. Every way out hides the window and none
 * deletes it, so showAbout() only recentres and shows the same window again. Both links go through
 * InfoLinks with the Launcher.
 */
#include "info/AboutWindow.h"

#include "common/ProductInfo.h"
#include "common/Twips.h"
#include "info/InfoLinks.h"
#include "info/InfoStyle.h"
#include "skins/Artwork.h"
#include "skins/ClickLabel.h"
#include "skins/CloseButton.h"
#include "skins/ControlRole.h"
#include "skins/ImageButton.h"
#include "skins/ReadingOrder.h"
#include "skins/WindowPreamble.h"

#include <QShortcut>

namespace zac {

AboutWindow::AboutWindow(const Artwork &artwork, Launcher &launcher, QWidget *owner)
    : PictureBox(owner, Qt::Tool | Qt::FramelessWindowHint), m_launcher(launcher)
{
    WindowPreamble{.objectName = "Form2",
                   .title = tr("About ZorVane Alarm Clock"),
                   .size = {4695, 3270},
                   .background = QColor(236, 240, 245),
                   .dragSurface = true,
                   .role = QAccessible::Dialog}
        .applyTo(*this, artwork);

    connect(addCloseButton(this, artwork, "Image1"), &PictureBox::clicked, this, &QWidget::hide);
    // Escape closes the window as its close button does.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::hide);

    auto *logo = new PictureBox(this);
    logo->setObjectName(QStringLiteral("Image3"));
    logo->setPicture(InfoStyle::framedLogo(artwork, 52));
    logo->setGeometry(14, 38, 52, 52);
    logo->setProperty("dragSurface", true);

    auto *decoration = new PictureBox(this);
    decoration->setObjectName(QStringLiteral("Image4"));
    const QPixmap side = artwork.image(QStringLiteral("splash-side.gif"));
    // A missing picture leaves the decoration empty but still placed.
    if (!side.isNull()) {
        // Scaled in the picture's own pixels, so a picture for a scaled screen stays sharp.
        QPixmap small =
            side.scaled(QSize(52, 41) * side.devicePixelRatio(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        small.setDevicePixelRatio(side.devicePixelRatio());
        decoration->setPicture(small);
    }
    decoration->setGeometry(14, 100, 52, 41);
    decoration->setProperty("dragSurface", true);

    constexpr int left = 78;
    InfoStyle::addText(this, "Label3", ProductInfo::productLine(), {left, 38}, true);
    InfoStyle::addText(this, "Label1", ProductInfo::makerLine(), {left, 56});
    // The rule runs from the text column to 14 px short of the right edge, matching the logo's 14
    // px left margin.
    InfoStyle::addLine(this, "Line1", QRect(left, 76, width() - left - 14, 1));
    InfoStyle::addText(this, "Label5", tr("Visit us on the web:"), {left, 84});
    ClickLabel *web = InfoStyle::addLink(this, artwork, "Label6", ProductInfo::webSite(), {left, 98});
    InfoStyle::addText(this, "Label2", tr("For questions, technical support ;"), {left, 116});
    ClickLabel *mail = InfoStyle::addLink(this, artwork, "Label4", ProductInfo::supportAddress(), {left, 130});
    InfoStyle::addText(this, "Label7", ProductInfo::copyrightFirstLine(), {left, 152});
    InfoStyle::addText(this, "Label8", ProductInfo::copyrightSecondLine(), {left, 166});
    ControlRole::set(web, QAccessible::Link);
    ControlRole::set(mail, QAccessible::Link);
    connect(web, &ClickLabel::clicked, this, [this] { InfoLinks::openWebSite(m_launcher); });
    connect(mail, &ClickLabel::clicked, this, [this] { InfoLinks::mailSupport(m_launcher); });

    const QSize buttonSize(tw(1425), tw(330));
    const ImageButton ok = addImageButton(this, artwork, "Image2", "Label11", tr("&OK"), tr("OK"),
                                          QRect(QPoint((width() - buttonSize.width()) / 2, height() - 30), buttonSize));
    connect(ok.image, &PictureBox::clicked, this, &QWidget::hide);
    ReadingOrder::keep(this);
}

void AboutWindow::showAbout()
{
    if (const QWidget *owner = parentWidget()) {
        // Moves this window so that its centre lands on the centre of the owner's top-level
        // window.
        move(owner->window()->geometry().center() - rect().center());
    }
    show();
    // Raising and activating also bring forward a window that was already shown but lay behind
    // others.
    raise();
    activateWindow();
}

} // namespace zac
