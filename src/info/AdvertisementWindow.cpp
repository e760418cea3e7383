/*
 * Builds a fixed-size top-level window around an AdvertisementView and wires it to its own
 * AdvertisementLoader. start records where the window will go, then either queues
 * notShown("offline") or passes the url to the loader. The loader's loaded signal reaches
 * showPage, which fills the view, moves the window to the recorded place, shows it and emits
 * shown. Its failed signal is logged and passed on as notShown. Link clicks in the view come to
 * openLink, which opens an address only when webAddressToOpen accepts it.
 */
#include "info/AdvertisementWindow.h"

#include "alarm/WebAddress.h"
#include "common/Twips.h"
#include "info/AdvertisementLoader.h"
#include "info/AdvertisementView.h"
#include "platform/Launcher.h"
#include "skins/Artwork.h"
#include "skins/ControlRole.h"

#include <QLoggingCategory>
#include <QVBoxLayout>

namespace zac {

namespace {

Q_LOGGING_CATEGORY(lcAdvert, "zac.info.advertisement")

} // namespace

AdvertisementWindow::AdvertisementWindow(const Artwork &artwork, Launcher &launcher)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      m_launcher(launcher), m_loader(new AdvertisementLoader(this)), m_view(new AdvertisementView(this))
{
    setObjectName(QStringLiteral("frmAdvertisement"));
    ControlRole::set(this, QAccessible::Window);
    setWindowTitle(tr("Advertisement"));
    setWindowIcon(artwork.appIcon());
    setFixedSize(tw(4680), tw(3090));
    // It comes up beside the clock while the user may be doing something else.
    setAttribute(Qt::WA_ShowWithoutActivating);

    m_view->setObjectName(QStringLiteral("Web"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    // The window stays hidden until this signal arrives, so a failed or offline load never shows
    // an empty window.
    connect(m_loader, &AdvertisementLoader::loaded, this, &AdvertisementWindow::showPage);
    connect(m_loader, &AdvertisementLoader::failed, this, [this](const QString &reason) {
        qCInfo(lcAdvert, "Advertisement not shown: %s", qPrintable(reason));
        emit notShown(reason);
    });
    connect(m_view, &QTextBrowser::anchorClicked, this, &AdvertisementWindow::openLink);
}

QPoint AdvertisementWindow::placeBeside(QPoint mainTopLeft)
{
    return mainTopLeft + QPoint(tw(5000), tw(4000));
}

void AdvertisementWindow::start(const QUrl &url, bool online, QPoint place)
{
    m_place = place;
    if (!online) {
        qCInfo(lcAdvert, "Advertisement not loaded: the machine is offline");
        // Queued so that notShown arrives from the event loop after start has returned, just as
        // the loader's outcome does for an online start.
        QMetaObject::invokeMethod(
            this, [this] { emit notShown(QStringLiteral("offline")); }, Qt::QueuedConnection);
        return;
    }
    m_loader->load(url);
}

void AdvertisementWindow::showPage(const QString &html, const QUrl &url)
{
    // Set before the html so that openLink can resolve the page's relative links against the
    // page's own address.
    m_view->document()->setBaseUrl(url);
    m_view->setHtml(html);
    // m_place was recorded by start; moving before show keeps the window from appearing first at a
    // default place.
    move(m_place);
    show();
    emit shown();
}

void AdvertisementWindow::openLink(const QUrl &link)
{
    // A relative link is made absolute against the base URL set in showPage.
    const QUrl absolute = m_view->document()->baseUrl().resolved(link);
    // An empty result means the address is not accepted; it is only logged and nothing opens.
    if (const auto url = webAddressToOpen(absolute.toString())) {
        m_launcher.openUrl(*url);
    } else {
        qCInfo(lcAdvert, "Link not opened: %s", qPrintable(absolute.toString()));
    }
}

} // namespace zac
