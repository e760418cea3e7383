#pragma once

#include "skins/NoteWindow.h"

namespace zac {

class Artwork;

// The window that shows the alarm's message. It keeps its text while hidden. OK hides it and
// says so (confirmed); Snooze asks for the ring to come back later (snoozeRequested), and
// whoever rings hides the window. A window that only informs hides its Snooze button.
class MessageWindow final : public NoteWindow
{
    Q_OBJECT
public:
    explicit MessageWindow(const Artwork &artwork);

    // Puts the text in and shows the window, or keeps it shown with the new text.
    void showMessage(const QString &text);

    // Whether the Snooze button shows; it does unless switched off.
    void setSnoozable(bool snoozable);

signals:
    void snoozeRequested();

private:
    ImageButton m_snooze;
};

} // namespace zac
