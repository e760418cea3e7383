#include "faces/AnalogFace.h"
#include "common/ShownTime.h"

#include "common/Clock.h"
#include "common/TimeText.h"
#include "common/Twips.h"
#include "faces/CaptionFeed.h"
#include "faces/OnScreen.h"
#include "skins/AccessKeyText.h"
#include "skins/Artwork.h"
#include "skins/ClickLabel.h"
#include "skins/ControlRole.h"
#include "skins/Palette.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace zac {

namespace {

struct Hand
{
    double ClockGeometry::*length;
    double HandAngles::*angle;
    QColor colour;
    int width;
};

// Drawn in this order: the second hand lies on top.
const Hand hands[] = {
    {&ClockGeometry::hourHandLength, &HandAngles::hour, QColor(90, 90, 90), 4},
    {&ClockGeometry::minuteHandLength, &HandAngles::minute, QColor(0, 0, 0), 3},
    {&ClockGeometry::secondHandLength, &HandAngles::second, QColor(255, 0, 0), 2},
};

// The fastest the hands are painted: a sweep looks smooth at the usual display rate, and more
// frames would only cost.
constexpr double maxFramesPerSecond = 60;

// How far the second hand's tip moves on the screen (in device pixels) from one frame to the next:
// a whole pixel, the least by which the hand's pixels change. Every frame wakes the program and the
// display server; a frame that changes only a shade of the antialiased edge is not worth it.
constexpr double secondTipStep = 1.0;

constexpr double pi = 3.14159265358979;

ClickLabel *addLabel(QWidget *parent, const char *name, const QString &text, const QRect &twips)
{
    auto *label = new ClickLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(tw(twips.x()), tw(twips.y()), tw(twips.width()), tw(twips.height()));
    return label;
}

void setColours(QWidget *widget, const QColor &text, const QColor &back = {})
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, text);
    if (back.isValid()) {
        pal.setColor(QPalette::Window, back);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(pal);
}

} // namespace

AnalogFace::AnalogFace(QWidget *parent, const Artwork &artwork)
    : PictureBox(parent), m_onScreen(new OnScreen(this)),
      m_captions(
          new CaptionFeed(m_onScreen, [this](const QDateTime &now) { m_time->setText(ShownTime::text(now.time())); }))
{
    setObjectName(QStringLiteral("analogFace"));
    setProperty("dragSurface", true);
    setPictureFile(artwork.imageFile(QStringLiteral("dial.gif")));
    setBackground(QColor(0xa9c5ec));
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_frameTimer.setSingleShot(true);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, &AnalogFace::nextFrame);
    connect(m_onScreen, &OnScreen::changed, this, &AnalogFace::animate);
    connect(this, &PictureBox::clicked, this, [this] {
        emit menuCloseRequested();
        printClock();
    });

    ClickLabel *title = addLabel(this, "lblAnalogTitle", tr("Analog Clock"), QRect(100, 70, 1095, 225));
    QFont serif = font();
    serif.setFamilies({QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"),
                       QStringLiteral("serif")});
    serif.setPointSizeF(6.75);
    serif.setBold(true);
    title->setFont(serif);
    m_titleToFit = title;
    connect(title, &ClickLabel::clicked, this, &AnalogFace::menuCloseRequested);

    const struct
    {
        const char *name;
        int left;
        const char *tip;
        const char *picture;
        void (AnalogFace::*request)();
    } buttons[] = {
        {"Image12", 2520, QT_TR_NOOP("Minimize"), "analog-minimize.gif", &AnalogFace::minimizeRequested},
        {"ImgAnalogClose", 2800, QT_TR_NOOP("Exit"), "analog-close.gif", &AnalogFace::exitRequested},
    };
    for (const auto &b : buttons) {
        auto *button = new PictureBox(this);
        button->setObjectName(QLatin1String(b.name));
        button->setGeometry(tw(b.left), tw(20), tw(285), tw(285));
        button->setToolTip(tr(b.tip));
        button->setPictureFile(artwork.imageFile(QLatin1String(b.picture)));
        button->setCursor(artwork.handCursor());
        ControlRole::set(button, QAccessible::Button);
        connect(button, &PictureBox::clicked, this, [this, request = b.request] {
            emit menuCloseRequested();
            emit(this->*request)();
        });
    }

    ClickLabel *frame = addLabel(this, "lblBackHighlight", QString(), QRect(1030, 2160, 1125, 300));
    setColours(frame, Qt::black, QColor(0xe0, 0xe0, 0xe0));
    connect(frame, &ClickLabel::clicked, this, &AnalogFace::menuCloseRequested);
    ClickLabel *time = addLabel(this, "lblTimeAnalog", QString(), QRect(1060, 2200, 1065, 225));
    time->setTextFormat(Qt::PlainText);
    time->setAlignment(Qt::AlignCenter);
    setColours(time, QColor(0, 255, 0), Qt::black);
    connect(time, &ClickLabel::clicked, this, &AnalogFace::menuCloseRequested);
    m_time = time;

    ClickLabel *view = addLabel(this, "lblAnalogView", QString(), QRect(2520, 2640, 495, 255));
    const QString viewCaption = tr("&View");
    view->setProperty("caption", viewCaption);
    view->setText(accessKeyText(viewCaption));
    // A longer caption in the user's language takes the room to its left: the face ends at its right.
    const QRect viewPlace = view->geometry();
    view->resize(std::max(view->width(), view->sizeHint().width()), view->height());
    view->move(viewPlace.right() + 1 - view->width(), view->y());
    view->setAlignment(Qt::AlignCenter);
    view->setToolTip(tr("Click to Change View"));
    view->setCursor(artwork.handCursor());
    setColours(view, Palette::navy);
    connect(view, &ClickLabel::clicked, this, &AnalogFace::viewMenuRequested);
    ControlRole::set(view, QAccessible::Button)->addAccessKey(view->property("caption").toString());
}

void AnalogFace::setTimeSource(const Clock *clock, SecondTicker *ticker)
{
    m_clock = clock;
    m_captions->setTimeSource(clock, ticker);
    printClock();
}

void AnalogFace::printClock()
{
    if (m_clock) {
        m_angles = readClock();
    }
    update();
}

HandAngles AnalogFace::readClock() const
{
    return HandAngles::at(m_clock->now().time().msecsSinceStartOfDay() / 1000.0);
}

void AnalogFace::showEvent(QShowEvent *event)
{
    // A longer title in the user's language takes the room beside it. Measured when the face first
    // shows: its typeface is loaded only for a face that is seen.
    if (m_titleToFit) {
        m_titleToFit->resize(std::max(m_titleToFit->width(), m_titleToFit->sizeHint().width()), m_titleToFit->height());
        m_titleToFit = nullptr;
    }
    PictureBox::showEvent(event);
}

void AnalogFace::resizeEvent(QResizeEvent *event)
{
    PictureBox::resizeEvent(event);
    m_geometry = ClockGeometry::forClientSize(size());
}

QRegion AnalogFace::handRegion(double length, double angle) const
{
    // A slanted line's bounding box is mostly empty: cover it piecewise instead.
    constexpr int pieces = 4;
    QRegion region;
    const QPointF centre = m_geometry.centre();
    const QPointF tip = m_geometry.tip(length, angle);
    for (int i = 0; i < pieces; ++i) {
        const QPointF a = centre + (tip - centre) * (double(i) / pieces);
        const QPointF b = centre + (tip - centre) * (double(i + 1) / pieces);
        // Room for the widest pen, its round cap and its antialiased edge.
        region += QRectF(a, b).normalized().toAlignedRect().adjusted(-4, -4, 4, 4);
    }
    return region;
}

void AnalogFace::animate(bool onScreen)
{
    if (!onScreen || !m_clock) {
        m_frameTimer.stop();
        return;
    }
    const QScreen *s = screen();
    const double rate = s && s->refreshRate() > 1 ? std::min(s->refreshRate(), maxFramesPerSecond) : maxFramesPerSecond;
    m_displayPeriodMs = 1000.0 / rate;
    m_frameClock.start();
    printClock();
    armFrameTimer();
}

double AnalogFace::frameIntervalMs() const
{
    // The tip sweeps a full circle a minute.
    const double tipPixelsPerMs = m_geometry.secondHandLength * devicePixelRatioF() * 2 * pi / 60000.0;
    if (tipPixelsPerMs <= 0) {
        return m_displayPeriodMs;
    }
    const double frames = std::ceil(secondTipStep / tipPixelsPerMs / m_displayPeriodMs - 1e-9);
    return std::max(1.0, frames) * m_displayPeriodMs;
}

void AnalogFace::armFrameTimer()
{
    // Aim at the next frame boundary, so the rate holds however long a frame took. A timer that
    // fires a little early counts as on time, rather than asking for a frame right away.
    const double interval = frameIntervalMs();
    const double now = double(m_frameClock.nsecsElapsed()) / 1e6;
    const double next = (std::floor(now / interval + 0.5) + 1) * interval;
    m_frameTimer.start(std::max(1, int(std::lround(next - now))));
}

void AnalogFace::nextFrame()
{
    const HandAngles now = readClock();
    // Only the hands whose tip moved into another pixel of the screen are painted again, where
    // they were and where they are now; when none did, nothing is drawn.
    const double scale = devicePixelRatioF();
    const auto pixelOf = [&](double length, double angle) {
        const QPointF tip = m_geometry.tip(length, angle) * scale;
        return QPoint(int(std::floor(tip.x())), int(std::floor(tip.y())));
    };
    QRegion dirty;
    for (const Hand &hand : hands) {
        const double length = m_geometry.*hand.length;
        double &shown = m_angles.*hand.angle;
        if (pixelOf(length, now.*hand.angle) != pixelOf(length, shown)) {
            dirty += handRegion(length, shown);
            shown = now.*hand.angle;
            dirty += handRegion(length, shown);
        }
    }
    if (!dirty.isEmpty()) {
        update(dirty);
    }
    armFrameTimer();
}

void AnalogFace::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The face is opaque: the parent is not painted beneath it.
    if (picture().isNull() || picture().hasAlphaChannel() || pictureSize().height() < height() ||
        pictureSize().width() < width()) {
        painter.fillRect(event->rect(), palette().window());
    }
    painter.drawPixmap(0, 0, picture());
    if (!m_clock) {
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Hand &hand : hands) {
        painter.setPen(QPen(hand.colour, hand.width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(m_geometry.tip(m_geometry.*hand.length, m_angles.*hand.angle), m_geometry.centre());
    }
    ++m_frames;
}

} // namespace zac
