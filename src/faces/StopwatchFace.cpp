/*
 * Builds the stopwatch face from children placed in twips: the large display, three image buttons,
 * a time-and-date block framed by thin navy strips, and the View and exit controls. The face has a
 * Stopwatch only after setTimeSource gives it a clock; until then go, stop, reset and refresh do
 * nothing. refresh() writes the display and arms a single-shot precise timer for the next turn of
 * a stopwatch second, but only while OnScreen reports the face visible. OnScreen's change signal
 * calls refresh again, so the display catches up when the face returns. The CaptionFeed calls
 * showTimeAndDate to fill the time and date.
 */
#include "faces/StopwatchFace.h"
#include "common/ShownTime.h"

#include "common/TimeText.h"
#include "common/Twips.h"
#include "faces/CaptionFeed.h"
#include "faces/OnScreen.h"
#include "faces/Stopwatch.h"
#include "skins/AccessKeyText.h"
#include "skins/Artwork.h"
#include "skins/ClickLabel.h"
#include "skins/ControlRole.h"
#include "skins/ImageButton.h"
#include "skins/Palette.h"

#include <QLocale>
#include <QShowEvent>

#include <algorithm>
#include <cmath>

namespace zac {

namespace {

// Converts each of the four twip values to pixels with tw().
QRect twips(int left, int top, int width, int height)
{
    return {tw(left), tw(top), tw(width), tw(height)};
}

// Each label made here starts as plain navy text; callers change colour, alignment or format
// afterwards.
ClickLabel *addLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *label = new ClickLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setTextFormat(Qt::PlainText);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Palette::navy);
    label->setPalette(pal);
    return label;
}

// The largest bold size, in half points up to 48, at which the longest display fits the label.
// Width and height grow in proportion to the size, so one measure at 48 points finds it but for
// hinting's pixel here or there, which a step or two from there settles. Each size measured
// loads a font of its own, so the sizes on the way are not all tried.
QFont displayFont(const QFont &base, const QSize &room)
{
    QFont font = base;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("Helvetica")});
    font.setBold(true);
    const QString longest = QStringLiteral("00:00:00");
    const auto fits = [&](double points) {
        font.setPointSizeF(points);
        const QFontMetrics metrics(font);
        // The text must leave 12 pixels of the label's width free, and may be up to 4 pixels
        // taller than the label.
        return metrics.horizontalAdvance(longest) <= room.width() - 12 && metrics.height() <= room.height() + 4;
    };
    constexpr double largest = 48;
    constexpr double smallest = 8.5;
    font.setPointSizeF(largest);
    const QFontMetricsF atLargest(font);
    // E.g. if at 48 points the text is 400 px wide against 200 px of usable width, and the height
    // ratio is larger, scale is 0.5 and the first guess is floor(48 * 0.5 * 2) / 2 = 24 points,
    // clamped to 8.5..48.
    const double scale =
        std::min((room.width() - 12) / atLargest.horizontalAdvance(longest), (room.height() + 4) / atLargest.height());
    double points = std::clamp(std::floor(largest * scale * 2) / 2, smallest, largest);
    // Steps down until the text fits or the smallest size is reached, then up while the next half
    // point still fits, so the result is the largest fitting size near the estimate.
    while (points > smallest && !fits(points)) {
        points -= 0.5;
    }
    while (points < largest && fits(points + 0.5)) {
        points += 0.5;
    }
    font.setPointSizeF(points);
    return font;
}

// Margin after the turn of a stopwatch second, so the refresh reads the new second for sure.
constexpr int refreshMarginMs = 1;

} // namespace

// m_onScreen is declared before m_captions, so it already exists when the CaptionFeed is handed
// it.
StopwatchFace::StopwatchFace(QWidget *parent, const Artwork &artwork)
    : PictureBox(parent), m_onScreen(new OnScreen(this)),
      m_captions(new CaptionFeed(m_onScreen, [this](const QDateTime &now) { showTimeAndDate(now); }))
{
    setObjectName(QStringLiteral("picStop"));
    setProperty("dragSurface", true);
    setBackground(QColor(236, 240, 245));
    setGeometry(twips(0, 0, 4730, 2175));
    // A click on the bare face, like clicks on its labels and frame strips below, only asks for an
    // open menu to close.
    connect(this, &PictureBox::clicked, this, &StopwatchFace::menuCloseRequested);

    ClickLabel *display = addLabel(this, "lblRunStopWatch", QStringLiteral("00:00:00"), twips(240, 360, 2775, 975));
    // A screen reader reads the display as a label named Stop Watch, its time as the value.
    ControlRole::set(display, QAccessible::StaticText, tr("Stop Watch"));
    m_display = display;
    // The font is fitted at the first show, in showEvent, not here.
    m_displayToFit = true;
    m_display->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette pal = m_display->palette();
    pal.setColor(QPalette::WindowText, QColor(11, 119, 166));
    m_display->setPalette(pal);

    const struct
    {
        const char *image;
        const char *label;
        const char *caption;
        int left;
        const char *imageTip;
        const char *labelTip;
        // The handler each button runs; its value also tells the STOP entry apart in the loop.
        void (StopwatchFace::*action)();
    } buttons[] = {
        {"Image1stop", "Label4stop", QT_TR_NOOP("GO"), 240, QT_TR_NOOP("Click to run stop watch"),
         QT_TR_NOOP("Click to run stopwatch"), &StopwatchFace::go},
        {"Image2stop", "Label5stop", QT_TR_NOOP("STOP"), 1170, QT_TR_NOOP("Click to stop the stopwatch"),
         QT_TR_NOOP("Click to stop the stopwatch"), &StopwatchFace::stop},
        {"Image3stop", "Label7stop", QT_TR_NOOP("RESET"), 2100, QT_TR_NOOP("Reset the stopwatch"),
         QT_TR_NOOP("Reset the stopwatch"), &StopwatchFace::reset},
    };
    for (const auto &b : buttons) {
        const ImageButton button = addImageButton(this, artwork, b.image, b.label, tr(b.caption), tr(b.labelTip),
                                                  twips(b.left, 1440, 750, 330));
        button.image->setToolTip(tr(b.imageTip));
        // The STOP picture keeps the ordinary pointer; its caption shows the hand.
        if (b.action == &StopwatchFace::stop) {
            button.image->unsetCursor();
        }
        QPalette navy = button.label->palette();
        navy.setColor(QPalette::WindowText, Palette::navy);
        button.label->setPalette(navy);
        // The close request goes out before the action runs; each handler captures its own
        // button's member pointer.
        connect(button.image, &PictureBox::clicked, this, [this, action = b.action] {
            emit menuCloseRequested();
            (this->*action)();
        });
    }

    // The current time and date in a thin frame.
    ClickLabel *caption = addLabel(this, "lblStopDateTime", tr("Time / Date"), twips(3150, 525, 855, 255));
    caption->setAlignment(Qt::AlignCenter);
    ClickLabel *time = addLabel(this, "Label11stop", QString(), twips(3120, 840, 1215, 255));
    ClickLabel *date = addLabel(this, "Label12stop", QString(), twips(3120, 1140, 1215, 255));
    m_time = time;
    m_date = date;
    // The display and both time labels drag the window; the Time / Date caption does not.
    for (ClickLabel *label : {display, time, date}) {
        label->setProperty("dragSurface", true);
    }
    for (ClickLabel *label : {time, date}) {
        label->setAlignment(Qt::AlignCenter);
    }
    for (ClickLabel *label : {display, caption, time, date}) {
        connect(label, &ClickLabel::clicked, this, &StopwatchFace::menuCloseRequested);
    }
    // Three horizontal and two vertical strips; the top edge breaks between 3135 and 4080 twips,
    // where the Time / Date caption sits.
    const struct
    {
        const char *name;
        QRect geometry;
    } lines[] = {
        {"Picture3", twips(2985, 660, 150, 20)},       {"Picture2stop", twips(4080, 660, 375, 20)},
        {"Picture4stop", twips(3000, 1740, 1455, 20)}, {"Picture5stop", twips(3000, 660, 15, 1095)},
        {"Picture6stop", twips(4440, 660, 15, 1095)},
    };
    for (const auto &line : lines) {
        auto *box = new PictureBox(this);
        box->setObjectName(QLatin1String(line.name));
        box->setGeometry(line.geometry);
        box->setBackground(Palette::navy);
        connect(box, &PictureBox::clicked, this, &StopwatchFace::menuCloseRequested);
    }

    // View and exit.
    auto *viewImage = new PictureBox(this);
    viewImage->setObjectName(QStringLiteral("Image4stop"));
    viewImage->setGeometry(twips(3360, 1440, 210, 210));
    ClickLabel *viewLabel = addLabel(this, "Label8stop", QString(), twips(3600, 1440, 495, 255));
    const QString viewCaption = tr("&View");
    // The raw caption with its & is kept in a property; the label shows accessKeyText's rich-text
    // form, and the property feeds addAccessKey below.
    viewLabel->setProperty("caption", viewCaption);
    viewLabel->setTextFormat(Qt::RichText);
    viewLabel->setText(accessKeyText(viewCaption));
    // A longer caption in the user's language takes the room beside it, inside the frame.
    viewLabel->resize(std::max(viewLabel->width(), viewLabel->sizeHint().width()), viewLabel->height());
    for (QWidget *w : std::initializer_list<QWidget *>{viewImage, viewLabel}) {
        w->setToolTip(tr("Click to Change View"));
        w->setCursor(artwork.handCursor());
    }
    connect(viewImage, &PictureBox::clicked, this, &StopwatchFace::viewMenuRequested);
    connect(viewLabel, &ClickLabel::clicked, this, &StopwatchFace::viewMenuRequested);
    ControlRole::set(viewLabel, QAccessible::Button)->addAccessKey(viewLabel->property("caption").toString());

    auto *close = new PictureBox(this);
    close->setObjectName(QStringLiteral("ImgStopClose"));
    close->setGeometry(twips(4440, 30, 225, 225));
    close->setToolTip(tr("Exit"));
    close->setCursor(artwork.handCursor());
    connect(close, &PictureBox::clicked, this, &StopwatchFace::exitRequested);
    ControlRole::set(close, QAccessible::Button);

    // Single-shot, so each refresh decides afresh whether and when to wake next.
    m_refresh.setSingleShot(true);
    m_refresh.setTimerType(Qt::PreciseTimer);
    connect(&m_refresh, &QTimer::timeout, this, &StopwatchFace::refresh);
    // When the face comes into view this redraws at once and rearms the timer; when it leaves,
    // refresh stops the timer.
    connect(m_onScreen, &OnScreen::changed, this, &StopwatchFace::refresh);
}

StopwatchFace::~StopwatchFace() = default;

void StopwatchFace::setTimeSource(const Clock *clock, SecondTicker *ticker)
{
    // A new Stopwatch each call, so any value measured before is dropped; a null clock leaves the
    // face inert.
    m_stopwatch = clock ? std::make_unique<Stopwatch>(*clock) : nullptr;
    m_captions->setTimeSource(clock, ticker);
    refresh();
}

void StopwatchFace::showEvent(QShowEvent *event)
{
    // Done once, at the first show, by when the display label has its final size.
    if (m_displayToFit) {
        m_displayToFit = false;
        m_display->setFont(displayFont(font(), m_display->size()));
    }
    PictureBox::showEvent(event);
}

void StopwatchFace::go()
{
    if (m_stopwatch) {
        m_stopwatch->go();
        refresh();
    }
}

void StopwatchFace::stop()
{
    if (m_stopwatch) {
        m_stopwatch->stop();
        refresh();
    }
}

void StopwatchFace::reset()
{
    if (m_stopwatch) {
        m_stopwatch->reset();
        refresh();
    }
}

void StopwatchFace::refresh()
{
    if (!m_stopwatch) {
        return;
    }
    const bool onScreen = m_onScreen->isOnScreen();
    // Off screen the text is left stale; the next refresh when the face is seen again reads the
    // current value.
    if (onScreen) {
        m_display->setText(m_stopwatch->displayText());
    }
    const qint64 due = m_stopwatch->msUntilNextSecond();
    if (onScreen && due >= 0) {
        // E.g. due 660 ms arms the timer for 661 ms, just past the second's turn.
        m_refresh.start(int(due) + refreshMarginMs);
    } else {
        // Stopped, or off screen: nothing needs to wake for the display.
        m_refresh.stop();
    }
}

void StopwatchFace::showTimeAndDate(const QDateTime &now)
{
    m_time->setText(ShownTime::text(now.time()));
    // The date follows the user's locale in its short format.
    m_date->setText(QLocale().toString(now.date(), QLocale::ShortFormat));
}

} // namespace zac
