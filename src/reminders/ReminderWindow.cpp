#include "reminders/ReminderWindow.h"

#include "common/Twips.h"
#include "skins/Artwork.h"
#include "skins/ImageButton.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>

namespace zac {

ReminderWindow::ReminderWindow(const Artwork &artwork)
    : PictureBox(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmReminder"));
    setFont(Artwork::uiFont());
    setWindowTitle(QStringLiteral("Reminder"));
    setWindowIcon(artwork.appIcon());
    setFixedSize(tw(4695), tw(2175));
    setBackground(Qt::white);
    setProperty("dragSurface", true);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("txtMessage"));
    m_text->setGeometry(tw(240), tw(480), tw(4215), tw(1095));
    m_text->setReadOnly(true);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    auto *icon = new PictureBox(this);
    icon->setObjectName(QStringLiteral("Image2"));
    icon->setPicture(artwork.image(QStringLiteral("reminder-icon.gif")));
    icon->setGeometry(tw(240), height() - 36, 32, 32);

    auto *caption = new QLabel(QStringLiteral("Reminder"), this);
    caption->setObjectName(QStringLiteral("Label1"));
    QFont underlined = caption->font();
    underlined.setUnderline(true);
    caption->setFont(underlined);
    caption->move(tw(240) + 38, height() - 28);
    caption->adjustSize();

    const ImageButton button =
        addImageButton(this, artwork, "Image1", "Label26", QStringLiteral("&OK"), QStringLiteral("OK"),
                       QRect(width() - tw(1425) - tw(240), height() - 32, tw(1425), tw(330)));
    connect(button.image, &PictureBox::clicked, this, &ReminderWindow::ok);
    const ImageButton snooze =
        addImageButton(this, artwork, "ImgSnooze", "lblSnooze", QStringLiteral("&Snooze"), QStringLiteral("Snooze"),
                       QRect(width() - 2 * tw(1425) - tw(240) - 8, height() - 32, tw(1425), tw(330)));
    connect(snooze.image, &PictureBox::clicked, this, &ReminderWindow::snoozeRequested);
}

void ReminderWindow::announce(const QStringList &notes)
{
    m_notes += notes; // OK emptied the list of notes already confirmed
    // One note stands as it is; several are set apart by a blank line.
    m_text->setPlainText(m_notes.join(QLatin1String("\n\n")));
    m_text->verticalScrollBar()->setValue(m_text->verticalScrollBar()->maximum());
    place();
    show();
    raise();
    activateWindow();
}

QString ReminderWindow::text() const
{
    return m_text->toPlainText();
}

void ReminderWindow::place()
{
    if (!m_placed) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            move(screen->availableGeometry().center() - rect().center());
        }
        m_placed = true;
    }
}

void ReminderWindow::prepare()
{
    if (isVisible()) {
        return;
    }
    place();
    prepareToShow();
}

void ReminderWindow::ok()
{
    hide();
    m_notes.clear();
    emit confirmed();
    emit answered();
}

void ReminderWindow::putAway()
{
    hide();
    m_notes.clear();
    emit answered();
}

} // namespace zac
