/*
 * Owns the Help drop-down, the About window (made at first use) and the advertisement window, and
 * is a child of the main window. Before each Help action it calls m_menuClose, so any drop-down
 * still open closes first. F1 is watched across the whole application and leads to openHelp. The
 * advertisement window is a top-level window held through a QPointer. Because of WA_DeleteOnClose,
 * closing it destroys it and clears the pointer. A new start or this object's destruction deletes
 * any window that is left.
 */
#include "info/InfoWindows.h"

#include "common/Twips.h"
#include "info/AboutWindow.h"
#include "info/AdvertisementWindow.h"
#include "info/HelpKey.h"
#include "info/HelpMenu.h"
#include "info/InfoLinks.h"

#include <QLabel>

namespace zac {

InfoWindows::InfoWindows(QWidget *mainWindow, const Artwork &artwork, Launcher &launcher, QString appFolder,
                         std::function<void()> menuClose)
    : QObject(mainWindow), m_main(mainWindow), m_artwork(artwork), m_launcher(launcher),
      m_appFolder(std::move(appFolder)), m_menuClose(std::move(menuClose)),
      m_helpMenu(new HelpMenu(artwork, mainWindow))
{
    // openHelp calls m_menuClose itself, so this connection needs no lambda.
    connect(m_helpMenu, &HelpMenu::helpContentsClicked, this, &InfoWindows::openHelp);
    // A dismissal runs the main window's close-all, as the other Help actions do.
    connect(m_helpMenu, &DropDown::dismissed, this, [this] { m_menuClose(); });
    connect(m_helpMenu, &HelpMenu::aboutClicked, this, [this] {
        m_menuClose();
        showAbout();
    });
    connect(m_helpMenu, &HelpMenu::webPageClicked, this, [this] {
        m_menuClose();
        openWebPage();
    });

    // F1 opens the manual from any window of the program, also while the main window is hidden.
    connect(new HelpKey(this), &HelpKey::pressed, this, &InfoWindows::openHelp);
}

InfoWindows::~InfoWindows()
{
    // The window has no parent, so nothing else deletes it. The QPointer is null if the window was
    // already closed.
    delete m_advertisement.data();
}

void InfoWindows::startAdvertisement(const QUrl &url, bool online)
{
    // Replaces a window from an earlier start, whether it is still loading or already shown.
    delete m_advertisement.data();
    m_advertisement = new AdvertisementWindow(m_artwork, m_launcher);
    m_advertisement->setAttribute(Qt::WA_DeleteOnClose);
    // The place comes from where the main window is now; the window moves there only when the page
    // arrives.
    m_advertisement->start(url, online, AdvertisementWindow::placeBeside(m_main->pos()));
}

void InfoWindows::openHelpMenu()
{
    // Runs before show, so closing every drop-down cannot hide the one about to open.
    m_menuClose();
    // Placed before it is shown, so it never flashes at its old place.
    m_helpMenu->move(m_main->x() + tw(2550), m_main->y() + tw(600));
    m_helpMenu->show();
    m_main->activateWindow();
    // The label may never have been set, or may have been deleted through the QPointer; then no
    // frame is drawn.
    if (m_helpLabel) {
        m_helpLabel->setFrameShape(QFrame::Box);
        m_helpLabel->setFrameShadow(QFrame::Plain);
        m_helpMenu->takeFocusFrom(m_helpLabel);
    }
}

void InfoWindows::closeHelpMenu()
{
    m_helpMenu->hide();
}

void InfoWindows::openHelp()
{
    m_menuClose();
    InfoLinks::openHelp(m_launcher, m_appFolder);
}

AboutWindow *InfoWindows::aboutWindow()
{
    // Made once; windowMade fires only at this first making.
    if (!m_about) {
        m_about = new AboutWindow(m_artwork, m_launcher, m_main);
        emit windowMade(m_about);
    }
    return m_about;
}

void InfoWindows::showAbout()
{
    aboutWindow()->showAbout();
}

void InfoWindows::openWebPage()
{
    InfoLinks::openWebSite(m_launcher);
}

} // namespace zac
