/*
 * Builds the splash window and runs its timed start-up. The constructor places a banner and a side
 * picture, three labels and a white frame holding a cyan progress bar, adds a border and centres
 * the window on the primary screen. It then starts four single-shot timers. The first three widen
 * the bar, and the fourth hands over through the callback given to the constructor.
 */
#include "app/SplashWindow.h"

#include "common/ProductInfo.h"
#include "common/Twips.h"
#include "skins/Artwork.h"
#include "skins/WindowBorder.h"
#include "skins/WindowPreamble.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QUrl>
#include <utility>

namespace zac {

namespace {

// The alignment given is always combined with vertical centring. The colour goes into the
// palette's WindowText role, which is the one a QLabel draws its text with.
QLabel *addLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry, const QColor &color,
                 Qt::Alignment align)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAlignment(align | Qt::AlignVCenter);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    return label;
}

} // namespace

SplashWindow::SplashWindow(const Artwork &artwork, std::function<void()> showMainWindow)
    : PictureBox(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), m_showMainWindow(std::move(showMainWindow))
{
    WindowPreamble{"frmUpdateNow", QStringLiteral("Zorvane Alarm Clock"), {6000, 3585}, Qt::black}.applyTo(*this,
                                                                                                           artwork);

    auto *banner = new PictureBox(this);
    banner->setObjectName(QStringLiteral("Image1"));
    banner->setPicture(artwork.image(QStringLiteral("splash-banner.gif")));
    // The banner keeps its picture's own size at the top-left corner. Its height then decides
    // where the side picture starts.
    banner->setGeometry(QRect(QPoint(0, 0), banner->pictureSize()));

    auto *side = new PictureBox(this);
    side->setObjectName(QStringLiteral("Image2"));
    side->setPicture(artwork.image(QStringLiteral("splash-side.gif")));
    const QSize sideSize = side->pictureSize();
    // The side picture sits flush with the right edge, directly below the banner: x = width()
    // minus the picture's width.
    side->setGeometry(width() - sideSize.width(), banner->height(), sideSize.width(), sideSize.height());

    addLabel(this, "Label1", tr("Please wait while the alarm clock gets ready."),
             QRect(tw(120), tw(2520), tw(4200), tw(300)), QColor(200, 200, 200), Qt::AlignLeft);
    addLabel(this, "lblstatus", tr("Loading..."), QRect(tw(120), tw(3240), tw(2400), tw(255)), QColor(192, 0, 0),
             Qt::AlignLeft);
    // The maker's site as people say it: the host of the build's web address.
    addLabel(this, "lblWeb", QUrl(ProductInfo::webSite()).host(), QRect(tw(3000), tw(3240), tw(2880), tw(255)),
             QColor(160, 160, 160), Qt::AlignRight);

    auto *frame = new PictureBox(this);
    frame->setObjectName(QStringLiteral("Picture2"));
    frame->setBackground(Qt::white);
    frame->setGeometry(tw(120), tw(2880), tw(5760), tw(320));

    // The bar is a child of the frame, so its geometry is relative to the frame. It starts tw(15)
    // wide, and its later widths of 1900, 3800 and 5700 twips all fit within the frame's 5760.
    m_bar = new PictureBox(frame);
    m_bar->setObjectName(QStringLiteral("Picture3"));
    m_bar->setBackground(QColor(0, 255, 255));
    m_bar->setGeometry(0, 0, tw(15), tw(250));

    // A fixed single border: without it the black window has no edge on a dark desktop.
    new WindowBorder(this, QColor(128, 128, 128));

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().center() - rect().center());
    }

    // All four timers start now, so each interval counts from construction, not from the step
    // before it.
    addTimer("Timer1", 500, &SplashWindow::onTimer1);
    addTimer("Timer2", 1000, &SplashWindow::onTimer2);
    addTimer("Timer3", 1500, &SplashWindow::onTimer3);
    addTimer("Timer4", 2200, &SplashWindow::onTimer4);
}

QTimer *SplashWindow::addTimer(const char *name, int interval, void (SplashWindow::*slot)())
{
    // The timer is the window's child, so deleting the splash window also removes any timer that
    // has not fired.
    auto *timer = new QTimer(this);
    timer->setObjectName(QLatin1String(name));
    timer->setSingleShot(true);
    timer->setInterval(interval);
    connect(timer, &QTimer::timeout, this, slot);
    timer->start();
    return timer;
}

int SplashWindow::barWidth() const
{
    return m_bar->width();
}

void SplashWindow::onTimer1()
{
    // Only the width changes; the bar keeps its height.
    m_bar->resize(tw(1900), m_bar->height());
}

void SplashWindow::onTimer2()
{
    m_bar->resize(tw(3800), m_bar->height());
}

void SplashWindow::onTimer3()
{
    m_bar->resize(tw(5700), m_bar->height());
}

void SplashWindow::onTimer4()
{
    // Calling an empty std::function would throw, so an empty callback is skipped.
    if (m_showMainWindow) {
        m_showMainWindow();
    }
}

} // namespace zac
