/*
 * Announces due reminders in a note window with OK and Snooze, adding new notes below those not
 * yet confirmed. announce appends to m_notes and shows them all; ok and putAway both hide the
 * window and empty the list, but only ok emits confirmed.
 */
#include "reminders/ReminderWindow.h"

#include <QCoreApplication>

namespace zac {

namespace {

NoteWindow::Look look()
{
    return {
        .preamble = {.objectName = "frmReminder",
                     .title = QCoreApplication::translate("zac::ReminderWindow", "Reminder"),
                     .size = {4695, 2175},
                     .background = Qt::white,
                     .appIcon = true,
                     .dragSurface = true,
                     .role = QAccessible::AlertMessage},
        .iconName = "Image2",
        .iconPicture = "reminder-icon.gif",
        .caption = QCoreApplication::translate("zac::ReminderWindow", "Reminder"),
        .okName = "Image1",
    };
}

} // namespace

ReminderWindow::ReminderWindow(const Artwork &artwork) : NoteWindow(artwork, look())
{
    // Snooze only asks; the owner answers with putAway once the notes are back in the list.
    const ImageButton snooze = addButton("ImgSnooze", "lblSnooze", tr("&Snooze"), tr("Snooze"));
    connect(snooze.image, &PictureBox::clicked, this, &ReminderWindow::snoozeRequested);
}

void ReminderWindow::announce(const QStringList &notes)
{
    m_notes += notes; // OK emptied the list of notes already confirmed
    // One note stands as it is; several are set apart by a blank line.
    showText(m_notes.join(QLatin1String("\n\n")), true);
}

void ReminderWindow::ok()
{
    hide();
    // Emptied so the next announce starts a fresh window instead of adding to confirmed notes.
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
