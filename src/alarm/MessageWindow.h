#pragma once

#include "skins/PictureBox.h"

class QPlainTextEdit;

namespace zac {

class Artwork;

// The window that shows the alarm's message. It has no owner, so it appears also while the
// main window is hidden, and stays above other windows so a waking user sees it. It keeps its
// text while hidden. OK hides it and says so (confirmed); Snooze asks for the ring to come back
// later (snoozeRequested), and whoever rings hides the window. A window that only informs hides
// its Snooze button.
class MessageWindow final : public PictureBox
{
    Q_OBJECT
public:
    explicit MessageWindow(const Artwork &artwork);

    // Puts the text in and shows the window, or keeps it shown with the new text.
    void showMessage(const QString &text);
    QString text() const;

    void ok();
    // Readies the window a few seconds before it has to show: placed, made and painted once.
    void prepare();

    // Whether the Snooze button shows; it does unless switched off.
    void setSnoozable(bool snoozable);

signals:
    void confirmed();
    void snoozeRequested();

private:
    void place();

    QPlainTextEdit *m_text;
    QWidget *m_snoozeImage;
    QWidget *m_snoozeLabel;
    bool m_placed = false;
};

} // namespace zac
