/*
 * Builds the alarm message window on the shared note-window frame and adds a Snooze button, whose
 * picture click is passed on as snoozeRequested.
 */
#include "alarm/MessageWindow.h"

#include "skins/ClickLabel.h"

#include <QCoreApplication>

namespace zac {

namespace {

NoteWindow::Look look()
{
    return {
        .preamble = {.objectName = "frmMessage",
                     .title = QStringLiteral("Zorvane Alarm Clock"),
                     .size = {4695, 2175},
                     .background = Qt::white,
                     .appIcon = true,
                     .role = QAccessible::AlertMessage},
        .iconName = "Image1",
        .iconPicture = "message-icon.gif",
        .caption = QCoreApplication::translate("zac::MessageWindow", "Message"),
        .okName = "Image4",
        .border = true,
    };
}

} // namespace

MessageWindow::MessageWindow(const Artwork &artwork)
    : NoteWindow(artwork, look()), m_snooze(addButton("ImgSnooze", "lblSnooze", tr("&Snooze"), tr("Snooze")))
{
    connect(m_snooze.image, &PictureBox::clicked, this, &MessageWindow::snoozeRequested);
}

void MessageWindow::showMessage(const QString &text)
{
    showText(text, false);
}

void MessageWindow::setSnoozable(bool snoozable)
{
    // The picture and its label are always shown or hidden together.
    m_snooze.image->setVisible(snoozable);
    m_snooze.label->setVisible(snoozable);
    // The caption is arranged again only after both parts have changed visibility, so the
    // arrangement sees the final state.
    arrangeCaption();
}

} // namespace zac
