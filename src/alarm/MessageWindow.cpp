#include "alarm/MessageWindow.h"

namespace zac {

namespace {

NoteWindow::Look look()
{
    return {
        .preamble = {.objectName = "frmMessage",
                     .title = QStringLiteral("Zorvane Alarm Clock"),
                     .size = {4695, 2175},
                     .background = Qt::white,
                     .appIcon = true},
        .iconName = "Image1",
        .iconPicture = "message-icon.gif",
        .caption = QStringLiteral("Message"),
        .okName = "Image4",
        .border = true,
    };
}

} // namespace

MessageWindow::MessageWindow(const Artwork &artwork) : NoteWindow(artwork, look())
{
}

void MessageWindow::showMessage(const QString &text)
{
    showText(text, false);
}

} // namespace zac
