/*
 * Builds the frameless skin chooser and routes every control to one of two exits. A click on a
 * preview or caption calls selectSkin(), which emits the setting and then hides; Cancel, Close and
 * Escape call cancel(), which hides and then emits cancelled(). Object names follow the skin
 * table's frmSkin rows, so a skin can repaint the window and its two buttons.
 */
#include "skins/SkinChooser.h"

#include "common/Twips.h"
#include "skins/Artwork.h"
#include "skins/ClickLabel.h"
#include "skins/CloseButton.h"
#include "skins/ControlRole.h"
#include "skins/ImageButton.h"
#include "skins/ReadingOrder.h"
#include "skins/SkinTable.h"
#include "skins/WindowPreamble.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <QShortcut>

namespace zac {

SkinChooser::SkinChooser(const Artwork &artwork, QWidget *owner)
    : PictureBox(owner, Qt::Window | Qt::FramelessWindowHint)
{
    // frmSkin is the name the skin table uses to find this window.
    WindowPreamble{.objectName = "frmSkin",
                   .title = tr("Skins"),
                   .size = {5115, 4035},
                   .background = Qt::white,
                   .appIcon = true,
                   .role = QAccessible::Dialog}
        .applyTo(*this, artwork);

    // The skin's own panel shows through the picture box that holds the choices.
    m_panel = new PictureBox(this);
    m_panel->setObjectName(QStringLiteral("Picture1"));
    m_panel->setGeometry(tw(120), tw(360), tw(4875), tw(3495));

    // Each setting must be one skinForSetting knows, since addChoice uses the found skin without
    // checking it.
    addChoice(artwork, QStringLiteral("0"), "Image1", "Label1", {120, 120}, {240, 1320}, true);
    addChoice(artwork, QStringLiteral("1"), "Image2", "Label2", {2400, 120}, {2520, 1320}, true);
    addChoice(artwork, QStringLiteral("2"), "Image5", "Label3", {120, 1680}, {200, 2880}, false);

    // Image3 and Image4 are the names the frmSkin rows give NormalButton.gif and exit.gif.
    const ImageButton cancelButton = addImageButton(m_panel, artwork, "Image3", "Label26", tr("&Cancel"), tr("Cancel"),
                                                    QRect(tw(3240), tw(3000), tw(1425), tw(330)));
    QPalette darkGrey = cancelButton.label->palette();
    darkGrey.setColor(QPalette::WindowText, QColor(64, 64, 64));
    cancelButton.label->setPalette(darkGrey);
    // Only the caption says Cancel: the picture under it is the skin's plain button.
    cancelButton.image->setToolTip(QString());
    connect(cancelButton.image, &PictureBox::clicked, this, &SkinChooser::cancel);

    PictureBox *close = addCloseButton(this, artwork, "Image4", QRect(tw(4800), tw(60), tw(255), tw(255)));
    connect(close, &PictureBox::clicked, this, &SkinChooser::cancel);
    ControlRole::set(close, QAccessible::Button);
    // Escape closes the chooser as Cancel does.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &SkinChooser::cancel);

    // Without a primary screen the window stays at its default position.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    ReadingOrder::keep(this);
}

void SkinChooser::addChoice(const Artwork &artwork, const QString &setting, const char *imageName,
                            const char *labelName, QPoint imagePlace, QPoint labelPlace, bool tooltip)
{
    const std::optional<Skin> skin = skinForSetting(setting);
    auto *preview = new PictureBox(m_panel);
    preview->setObjectName(QLatin1String(imageName));
    preview->setGeometry(tw(imagePlace.x()), tw(imagePlace.y()), tw(2100), tw(1500));
    // Setting 1 finds folder skin1 and reads preview-skin1.gif; no frmSkin row names the preview,
    // so skins leave it as set.
    preview->setPictureFile(artwork.imageFile(QStringLiteral("preview-%1.gif").arg(skin->folder)));
    preview->setCursor(artwork.handCursor());
    if (tooltip) {
        preview->setToolTip(tr("Click to select this skin"));
    }
    connect(preview, &PictureBox::clicked, this, [this, setting] { selectSkin(setting); });

    auto *caption =
        new ClickLabel(QCoreApplication::translate("zac::SkinTable", skin->caption.toUtf8().constData()), m_panel);
    caption->setObjectName(QLatin1String(labelName));
    QFont underlined = caption->font();
    underlined.setUnderline(true);
    caption->setFont(underlined);
    QPalette blue = caption->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    caption->setPalette(blue);
    caption->setCursor(artwork.handCursor());
    caption->move(tw(labelPlace.x()), tw(labelPlace.y()));
    caption->adjustSize();
    // Captions overlap their preview: the first preview spans 120 to 1620 vertically and its
    // caption starts at 1320, so raising keeps the caption visible.
    caption->raise();
    connect(caption, &ClickLabel::clicked, this, [this, setting] { selectSkin(setting); });
    // Each skin's caption is a button that selects it.
    ControlRole::set(caption, QAccessible::Button);
}

void SkinChooser::open()
{
    show();
    raise();
    activateWindow();
}

void SkinChooser::selectSkin(const QString &setting)
{
    // Emitted before hiding, so a directly connected receiver runs while the chooser is still
    // shown.
    emit skinSelected(setting);
    hide();
}

void SkinChooser::cancel()
{
    // Hides first, so the chooser is already gone when receivers of cancelled run.
    hide();
    emit cancelled();
}

} // namespace zac
