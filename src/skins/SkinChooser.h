#pragma once

#include "skins/PictureBox.h"

namespace zac {

class Artwork;

// The skin chooser: a preview and a caption for each of the three skins, Cancel and Close. A click
// on a preview or its caption selects that skin and hides the chooser; what selecting does to the
// windows and the settings is the receiver's of skinSelected. Made once, hidden, and centred on
// the screen; afterwards only shown and hidden, never moved by the program.
class SkinChooser final : public PictureBox
{
    Q_OBJECT
public:
    // Owned by the main window, like the program's other small windows.
    SkinChooser(const Artwork &artwork, QWidget *owner);

    // Shows the chooser where it is, or keeps it shown.
    void open();
    // Selects the skin a settings value names ("0", "1", "2") and hides the chooser.
    void selectSkin(const QString &setting);
    // Cancel and Close: hides the chooser and changes nothing.
    void cancel();

signals:
    void skinSelected(const QString &setting);
    // Cancel or Close: no skin was selected.
    void cancelled();

private:
    void addChoice(const Artwork &artwork, const QString &setting, const char *imageName, const char *labelName,
                   QPoint imagePlace, QPoint labelPlace, bool tooltip);

    PictureBox *m_panel;
};

} // namespace zac
