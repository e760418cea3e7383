#include "faces/AnalogFace.h"

#include "common/Clock.h"
#include "common/TimeText.h"
#include "common/Twips.h"
#include "faces/CaptionFeed.h"
#include "faces/OnScreen.h"
#include "skins/Artwork.h"
#include "skins/ClickLabel.h"
#include "skins/Palette.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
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
      m_captions(new CaptionFeed(m_onScreen, [this](const QDateTime &now) { m_time->setText(timeText(now.time())); }))
{
    setObjectName(QStringLiteral("analogFace"));
    setProperty("dragSurface", true);
    setPicture(artwork.image(QStringLiteral("dial.gif")));
    setBackground(QColor(0xa9c5ec));
    m_frameTimer.setSingleShot(true);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, &AnalogFace::nextFrame);
    connect(m_onScreen, &OnScreen::changed, this, &AnalogFace::animate);
    connect(this, &PictureBox::clicked, this, [this] {
        emit menuCloseRequested();
        printClock();
    });

    ClickLabel *title = addLabel(this, "lblAnalogTitle", QStringLiteral("Analog Clock"), QRect(100, 70, 1095, 225));
    QFont serif = font();
    serif.setFamilies({QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"),
                       QStringLiteral("serif")});
    serif.setPointSizeF(6.75);
    serif.setBold(true);
    title->setFont(serif);
    connect(title, &ClickLabel::clicked, this, &AnalogFace::menuCloseRequested);

    const struct
    {
        const char *name;
        int left;
        const char *tip;
        const char *picture;
        void (AnalogFace::*request)();
    } buttons[] = {
        {"Image12", 2520, "Minimize", "analog-minimize.gif", &AnalogFace::minimizeRequested},
        {"ImgAnalogClose", 2800, "Exit", "analog-close.gif", &AnalogFace::exitRequested},
    };
    for (const auto &b : buttons) {
        auto *button = new PictureBox(this);
        button->setObjectName(QLatin1String(b.name));
        button->setGeometry(tw(b.left), tw(20), tw(285), tw(285));
        button->setToolTip(QLatin1String(b.tip));
        button->setPicture(artwork.image(QLatin1String(b.picture)));
        button->setCursor(artwork.handCursor());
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
    view->setProperty("caption", QStringLiteral("&View"));
    view->setText(QStringLiteral("<u>V</u>iew"));
    view->setAlignment(Qt::AlignCenter);
    view->setToolTip(QStringLiteral("Click to Change View"));
    view->setCursor(artwork.handCursor());
    setColours(view, Palette::navy);
    connect(view, &ClickLabel::clicked, this, &AnalogFace::viewMenuRequested);
}

void AnalogFace::setTimeSource(const Clock *clock, SecondTicker *ticker)
{
    m_clock = clock;
    m_captions->setTimeSource(clock, ticker);
    printClock();
}

void AnalogFace::printClock()
{
    readClock();
    update();
}

void AnalogFace::readClock()
{
    if (!m_clock) {
        return;
    }
    m_angles = HandAngles::at(m_clock->now().time().msecsSinceStartOfDay() / 1000.0);
}

void AnalogFace::resizeEvent(QResizeEvent *event)
{
    PictureBox::resizeEvent(event);
    m_geometry = ClockGeometry::forClientSize(size());
}

QRect AnalogFace::handsRect() const
{
    double left = m_geometry.centreX;
    double right = left;
    double top = m_geometry.centreY;
    double bottom = top;
    for (const Hand &hand : hands) {
        const QPointF tip = m_geometry.tip(m_geometry.*hand.length, m_angles.*hand.angle);
        left = std::min(left, tip.x());
        right = std::max(right, tip.x());
        top = std::min(top, tip.y());
        bottom = std::max(bottom, tip.y());
    }
    // Room for the widest pen and its antialiased edge.
    return QRectF(QPointF(left, top), QPointF(right, bottom)).toAlignedRect().adjusted(-4, -4, 4, 4);
}

void AnalogFace::animate(bool onScreen)
{
    if (!onScreen || !m_clock) {
        m_frameTimer.stop();
        return;
    }
    const QScreen *s = screen();
    const double rate = s && s->refreshRate() > 1 ? std::min(s->refreshRate(), maxFramesPerSecond) : maxFramesPerSecond;
    m_framePeriodMs = 1000.0 / rate;
    m_frameClock.start();
    printClock();
    armFrameTimer();
}

void AnalogFace::armFrameTimer()
{
    // Aim at the next frame boundary, so the rate holds however long a frame took.
    const double now = double(m_frameClock.nsecsElapsed()) / 1e6;
    const double next = (std::floor(now / m_framePeriodMs) + 1) * m_framePeriodMs;
    m_frameTimer.start(std::max(1, int(std::lround(next - now))));
}

void AnalogFace::nextFrame()
{
    readClock();
    // Only what the hands covered and what they cover now is painted again.
    update(QRegion(m_drawnHands) | QRegion(handsRect()));
    armFrameTimer();
}

void AnalogFace::paintEvent(QPaintEvent *event)
{
    PictureBox::paintEvent(event);
    if (!m_clock) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Hand &hand : hands) {
        painter.setPen(QPen(hand.colour, hand.width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(m_geometry.tip(m_geometry.*hand.length, m_angles.*hand.angle), m_geometry.centre());
    }
    m_drawnHands = handsRect();
    ++m_frames;
}

} // namespace zac
