#pragma once

#include "skins/PictureBox.h"

#include <QStringList>

class QPlainTextEdit;

namespace zac {

class Artwork;

// The window that announces due reminders. It has no owner, so it appears also while every
// other window is hidden, and stays above other windows. Notes that fall due while it still
// shows notes the user has not confirmed are added below them (newest last), so none vanishes
// unseen; OK confirms them all and hides the window (confirmed). Snooze asks for them to come
// back later (snoozeRequested); hiding the window by either button says answered.
class ReminderWindow final : public PictureBox
{
    Q_OBJECT
public:
    explicit ReminderWindow(const Artwork &artwork);

    // Shows the notes, after those still waiting for OK.
    void announce(const QStringList &notes);
    // The notes shown, oldest first.
    const QStringList &notes() const { return m_notes; }
    QString text() const;

    void ok();
    // Readies the window a few seconds before it has to show: placed, made and painted once.
    void prepare();
    // Hides the window without confirming the notes (they were snoozed).
    void putAway();

signals:
    void confirmed();
    void snoozeRequested();
    void answered();

private:
    void place();

    QPlainTextEdit *m_text;
    QStringList m_notes;
    bool m_placed = false;
};

} // namespace zac
