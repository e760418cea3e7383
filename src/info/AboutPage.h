#pragma once

#include <QObject>

class QWidget;

namespace zac {

class Artwork;
class Launcher;

// The About page of the Options window: logo, product line, maker, the support mail link, the
// web link and the copyright, laid onto the page it is given. The mail link goes out as the
// command line "Start.exe mailto:...", the web link straight to the desktop's opener.
class AboutPage final : public QObject
{
    Q_OBJECT
public:
    // Fills page (which keeps ownership of the controls and of this object).
    AboutPage(QWidget *page, const Artwork &artwork, Launcher &launcher);

private:
    Launcher &m_launcher;
};

} // namespace zac
