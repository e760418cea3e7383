#pragma once

#include "skins/NoteWindow.h"

#include <QStringList>

namespace zac {

class Artwork;

// The question at Exit while changes still cannot be saved (a full disk, a read-only folder): it
// names what would be lost, and the user frees some room and tries again, or quits without it. A
// note window of the program's own look, so it wears the skin of the others. Try Again is the
// right-hand button, and Escape chooses it too: no key press loses data by chance.
class UnsavedWindow final : public NoteWindow
{
    Q_OBJECT
public:
    explicit UnsavedWindow(const Artwork &artwork);

    // Shows the question with what could not be saved, one store to a line.
    void ask(const QStringList &unsaved);

    // What Quit does.
    void quit();

signals:
    void tryAgainChosen();
    void quitChosen();

private:
    ImageButton m_quit;
};

} // namespace zac
