/*
 * Builds the question shown at exit when changes cannot be saved, on the shared note window. The
 * look supplies the icon, caption and Try Again button, and the constructor adds a Quit button
 * beside it. ask() puts the stores that failed into the text. The note window's own confirmation
 * becomes tryAgainChosen, and a click on Quit hides the window and emits quitChosen.
 */
#include "app/UnsavedWindow.h"

#include "skins/PictureBox.h"

#include <QCoreApplication>

namespace zac {

namespace {

// The caption and Try Again texts use the class's translation context, so they are translated with
// the texts the class passes through tr().
NoteWindow::Look look()
{
    return {
        .preamble = {.objectName = "frmUnsaved",
                     .title = QStringLiteral("Zorvane Alarm Clock"),
                     .size = {4695, 2175},
                     .background = Qt::white,
                     .appIcon = true,
                     .dragSurface = true,
                     .role = QAccessible::AlertMessage},
        .iconName = "Image1",
        .iconPicture = "message-icon.gif",
        .caption = QCoreApplication::translate("zac::UnsavedWindow", "Not saved"),
        .okName = "Image4",
        .border = true,
        .okCaption = QCoreApplication::translate("zac::UnsavedWindow", "&Try Again"),
        .okTip = QCoreApplication::translate("zac::UnsavedWindow", "Save again, then quit"),
    };
}

} // namespace

UnsavedWindow::UnsavedWindow(const Artwork &artwork)
    : NoteWindow(artwork, look()),
      m_quit(addButton("ImgQuit", "lblQuit", tr("&Quit"), tr("Quit without these changes")))
{
    // The list of what is lost is read whole.
    setGrowsWithText(true);
    // The note window's OK button is Try Again, so its confirmation is passed on under that name.
    connect(this, &NoteWindow::confirmed, this, &UnsavedWindow::tryAgainChosen);
    connect(m_quit.image, &PictureBox::clicked, this, &UnsavedWindow::quit);
}

void UnsavedWindow::ask(const QStringList &unsaved)
{
    QString list;
    for (const QString &what : unsaved) {
        // Each store starts its own line. For example, {"alarms", "reminders"} gives "\n-
        // alarms\n- reminders", which follows straight after the colon.
        list += QStringLiteral("\n- ") + what;
    }
    showText(tr("These changes could not be saved:%1\n\nThe disk may be full or the folder read-only. Free some "
                "space and choose Try Again, or choose Quit to end the program without them.")
                 .arg(list),
             false);
}

void UnsavedWindow::quit()
{
    // The window is hidden before the signal goes out, so it is gone whatever the handlers of
    // quitChosen do next.
    hide();
    emit quitChosen();
}

} // namespace zac
