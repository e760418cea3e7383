#include "alarm/MessageWindow.h"

#include "common/Twips.h"
#include "skins/Artwork.h"
#include "skins/ClickLabel.h"
#include "skins/ImageButton.h"
#include "skins/WindowBorder.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>

namespace zac {

MessageWindow::MessageWindow(const Artwork &artwork)
    : PictureBox(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmMessage"));
    setFont(Artwork::uiFont());
    setWindowTitle(QStringLiteral("Zorvane Alarm Clock"));
    setWindowIcon(artwork.appIcon());
    setFixedSize(tw(4695), tw(2175));
    setBackground(Qt::white);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("txtMessage"));
    m_text->setGeometry(tw(240), tw(480), tw(4215), tw(1095));
    m_text->setReadOnly(true);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    auto *icon = new PictureBox(this);
    icon->setObjectName(QStringLiteral("Image1"));
    icon->setPicture(artwork.image(QStringLiteral("message-icon.gif")));
    icon->setGeometry(tw(240), height() - 36, 32, 32);

    auto *caption = new QLabel(QStringLiteral("Message"), this);
    caption->setObjectName(QStringLiteral("Label1"));
    QFont underlined = caption->font();
    underlined.setUnderline(true);
    caption->setFont(underlined);
    caption->move(tw(240) + 38, height() - 28);
    caption->adjustSize();

    const ImageButton button =
        addImageButton(this, artwork, "Image4", "Label26", QStringLiteral("&OK"), QStringLiteral("OK"),
                       QRect(width() - tw(1425) - tw(240), height() - 32, tw(1425), tw(330)));
    connect(button.image, &PictureBox::clicked, this, &MessageWindow::ok);
    const ImageButton snooze =
        addImageButton(this, artwork, "ImgSnooze", "lblSnooze", QStringLiteral("&Snooze"), QStringLiteral("Snooze"),
                       QRect(width() - 2 * tw(1425) - tw(240) - 8, height() - 32, tw(1425), tw(330)));
    connect(snooze.image, &PictureBox::clicked, this, &MessageWindow::snoozeRequested);
    m_snoozeImage = snooze.image;
    m_snoozeLabel = snooze.label;

    new WindowBorder(this, QColor(90, 90, 90));
}

void MessageWindow::showMessage(const QString &text)
{
    m_text->setPlainText(text);
    place();
    show();
    raise();
    activateWindow();
}

QString MessageWindow::text() const
{
    return m_text->toPlainText();
}

void MessageWindow::place()
{
    if (!m_placed) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            move(screen->availableGeometry().center() - rect().center());
        }
        m_placed = true;
    }
}

void MessageWindow::prepare()
{
    if (isVisible()) {
        return;
    }
    place();
    prepareToShow();
}

void MessageWindow::ok()
{
    hide();
    emit confirmed();
}

void MessageWindow::setSnoozable(bool snoozable)
{
    m_snoozeImage->setVisible(snoozable);
    m_snoozeLabel->setVisible(snoozable);
}

} // namespace zac
