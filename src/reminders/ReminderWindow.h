#pragma once

#include "skins/NoteWindow.h"

#include <QStringList>

namespace zac {

class Artwork;

// The window that announces due reminders. Notes that fall due while it still shows notes the
// user has not confirmed are added below them (newest last), so none vanishes unseen; OK
// confirms them all and hides the window (confirmed). Snooze asks for them to come back later
// (snoozeRequested); hiding the window by either button says answered.
class ReminderWindow final : public NoteWindow
{
    Q_OBJECT
public:
    explicit ReminderWindow(const Artwork &artwork);

    // Shows the notes, after those still waiting for OK.
    void announce(const QStringList &notes);
    // The notes shown, oldest first.
    const QStringList &notes() const { return m_notes; }

    void ok() override;
    // Hides the window without confirming the notes (they were snoozed).
    void putAway();

signals:
    void snoozeRequested();
    void answered();

private:
    QStringList m_notes;
};

} // namespace zac
