#pragma once

#include "skins/PictureBox.h"

class QPlainTextEdit;

namespace zac {

class Artwork;

// The window that shows the alarm's message. It has no owner, so it appears also while the
// main window is hidden, and stays above other windows so a waking user sees it. It keeps its
// text while hidden; OK hides it and leaves a playing media alarm playing.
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

private:
    void place();

    QPlainTextEdit *m_text;
    bool m_placed = false;
};

} // namespace zac
