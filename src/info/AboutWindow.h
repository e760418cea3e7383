#pragma once

#include "skins/PictureBox.h"

namespace zac {

class Artwork;
class Launcher;

// The About window: logo, product line with the version, maker, the web and mail links and the
// copyright. It is made once at start-up and afterwards only shown and hidden; OK and Close
// hide it.
class AboutWindow final : public PictureBox
{
    Q_OBJECT
public:
    // owner: the window it is centred over and stays above (the main window); not owned.
    AboutWindow(const Artwork &artwork, Launcher &launcher, QWidget *owner);

    // Shows the window centred over its owner, modeless.
    void showAbout();

private:
    Launcher &m_launcher;
};

} // namespace zac
