#pragma once

#include "skins/NoteWindow.h"

namespace zac {

class Artwork;

// The window that shows the alarm's message. It keeps its text while hidden; OK hides it and
// leaves a playing media alarm playing.
class MessageWindow final : public NoteWindow
{
    Q_OBJECT
public:
    explicit MessageWindow(const Artwork &artwork);

    // Puts the text in and shows the window, or keeps it shown with the new text.
    void showMessage(const QString &text);
};

} // namespace zac
