#pragma once

#include <QPoint>
#include <QUrl>
#include <QWidget>

namespace zac {

class AdvertisementLoader;
class Artwork;
class AdvertisementView;
class Launcher;

// The advertisement window: a small window with a title bar and a close box that shows one web
// page, read-only. It appears only once the page has loaded whole; a machine that is offline,
// a page that fails, is too large or too slow shows nothing, and the failure is only logged.
// The user closes it with its close box, which destroys it.
class AdvertisementWindow final : public QWidget
{
    Q_OBJECT
public:
    AdvertisementWindow(const Artwork &artwork, Launcher &launcher);

    AdvertisementLoader *loader() const { return m_loader; }
    AdvertisementView *view() const { return m_view; }

    // Starts loading url in the background, unless the machine is offline. place is where the
    // window's top-left corner goes when the page has arrived.
    void start(const QUrl &url, bool online, QPoint place);

    // Where the window goes: 5000 twips right of and 4000 below the main window's top-left corner.
    static QPoint placeBeside(QPoint mainTopLeft);

signals:
    // The page arrived and the window is shown.
    void shown();
    // Nothing will be shown: offline, or the page could not be loaded.
    void notShown(const QString &reason);

private:
    void showPage(const QString &html, const QUrl &url);
    void openLink(const QUrl &link);

    Launcher &m_launcher;
    AdvertisementLoader *m_loader;
    AdvertisementView *m_view;
    QPoint m_place;
};

} // namespace zac
