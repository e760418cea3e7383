/*
 * Builds the main window's normal view: a PictureBox that fills the window inside a one-pixel
 * border. The constructor lays it out area by area, with positions in twips converted by tw. The
 * areas are the menu strip, the separators, the tool row, Minimize and Exit, the value labels, the
 * alarm switch and the footer. Clicks on strip labels, tool images, the title images and the
 * switch become signals that say which control was clicked. Clicks on backgrounds, captions and
 * values are forwarded as surfaceClicked. m_alarmOn decides which of the stacked switch images
 * show and what the accessible check box reports. The show setters change only label text, and the
 * snooze and more-alarms labels hide while empty.
 */
#include "app/NormalView.h"

#include "common/Twips.h"
#include "platform/SurfaceDrag.h"
#include "skins/Artwork.h"
#include "skins/ClickLabel.h"
#include "skins/ControlRole.h"
#include "skins/Palette.h"

#include <QCoreApplication>
#include <algorithm>

namespace zac {

namespace {

// The view's texts are translated as the main window's: they were its own before the view was a
// class of its own, and the translations keep that context.
QString mainText(const char *source)
{
    // The context must match the one given to QT_TRANSLATE_NOOP in the tables, or the lookups find
    // no entry.
    return QCoreApplication::translate("zac::MainWindow", source);
}

// The strip labels: object name, caption, left edge in twips, tooltip (translated).
struct StripLabel
{
    const char *name;
    const char *caption; // translated
    int left;
    const char *tip;
};
// Labels land in m_strip in this order, File, View, Skins, Minimize, Help, which is also the order
// of the Strip values connected in buildMenuStrip. The lefts are only minimums, because a wider
// caption pushes the labels after it to the right.
constexpr StripLabel stripLabels[] = {
    {"Label10", QT_TRANSLATE_NOOP("zac::MainWindow", "&File"), 120, QT_TRANSLATE_NOOP("zac::MainWindow", "File")},
    {"Label13", QT_TRANSLATE_NOOP("zac::MainWindow", "&View"), 480,
     QT_TRANSLATE_NOOP("zac::MainWindow", "Change View")},
    {"Label14", QT_TRANSLATE_NOOP("zac::MainWindow", "&Skins"), 1080,
     QT_TRANSLATE_NOOP("zac::MainWindow", "Change skin")},
    {"Label15", QT_TRANSLATE_NOOP("zac::MainWindow", "&Minimize"), 1680,
     QT_TRANSLATE_NOOP("zac::MainWindow", "Minimize")},
    {"Label16", QT_TRANSLATE_NOOP("zac::MainWindow", "&Help"), 2520, QT_TRANSLATE_NOOP("zac::MainWindow", "Help")},
};

// Shows a caption with its access key underlined, and keeps the caption as written.
void setCaption(QLabel *label, const QString &caption)
{
    // The caption is kept with its '&'; buildMenuStrip reads it back to register the access key.
    label->setProperty("caption", caption);
    const qsizetype amp = caption.indexOf(QLatin1Char('&'));
    // With no '&', or only a trailing one, the caption is shown as written, '&' included.
    if (amp < 0 || amp + 1 >= caption.size()) {
        label->setTextFormat(Qt::PlainText);
        label->setText(caption);
        return;
    }
    label->setTextFormat(Qt::RichText);
    // For example, "&File" becomes "<u>F</u>ile". Each piece is escaped so that characters such as
    // '<' in a translation show literally under rich text. Only the first '&' counts.
    label->setText(caption.left(amp).toHtmlEscaped() + QStringLiteral("<u>") + caption.mid(amp + 1, 1).toHtmlEscaped() +
                   QStringLiteral("</u>") + caption.mid(amp + 2).toHtmlEscaped());
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    // Works on a copy of the palette and changes only WindowText, so the other roles are kept.
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, colour);
    widget->setPalette(pal);
}

} // namespace

NormalView::NormalView(QWidget *window, const Artwork &artwork) : PictureBox(window), m_artwork(artwork)
{
    setObjectName(QStringLiteral("picNormal"));
    // A one-pixel inset on each side, taken from the window's size at the moment the view is
    // built.
    setGeometry(1, 1, window->width() - 2, window->height() - 2);
    setBackground(QColor(236, 240, 245));
    connect(this, &PictureBox::clicked, this, &NormalView::surfaceClicked);

    buildMenuStrip();
    buildSeparators();
    buildToolRow();
    buildTitleButtons();
    buildValueLabels();
    buildAlarmSwitch();
    buildFooter();
    // Must come after buildAlarmSwitch, because setAlarmOn touches the four switch images and the
    // check-box role.
    setAlarmOn(true);

    // The view's background drags the window, and so do (marked where they are built) its pictures
    // and texts and the alarm switch. The menu strip, the tool images and Minimize and Exit act on a
    // click only.
    SurfaceDrag::mark(this);
}

ClickLabel *NormalView::addLabel(const char *name, const QString &caption, int left, int top)
{
    auto *label = new ClickLabel(QString(), this);
    label->setObjectName(QLatin1String(name));
    setCaption(label, caption);
    // adjustSize runs after the caption is set, so the label fits its text.
    label->move(tw(left), tw(top));
    label->adjustSize();
    return label;
}

PictureBox *NormalView::addImage(const char *name, int left, int top, int width, int height)
{
    auto *image = new PictureBox(this);
    image->setObjectName(QLatin1String(name));
    image->setGeometry(tw(left), tw(top), tw(width), tw(height));
    return image;
}

void NormalView::buildMenuStrip()
{
    QList<ClickLabel *> strip;
    for (const StripLabel &s : stripLabels) {
        ClickLabel *label = addLabel(s.name, mainText(s.caption), s.left, 360);
        label->setToolTip(mainText(s.tip));
        setTextColour(label, Palette::navy);
        label->setFrameShape(QFrame::NoFrame);
        // Pads each label by 6 pixels in width and 2 in height around its text, and centres the
        // text in the larger box.
        label->resize(label->width() + 6, label->height() + 2);
        label->setAlignment(Qt::AlignCenter);
        // A caption longer in the user's language moves its neighbours on rather than lying over them.
        if (!strip.isEmpty()) {
            // geometry().right() is the last pixel column the label covers. For example, if File
            // ends at x 40 and View's own left works out to 32, View moves to 41.
            label->move(std::max(label->x(), strip.last()->geometry().right() + 1), label->y());
        }
        strip << label;
    }
    // m_strip is filled by position, so its slots follow this table's order.
    std::copy(strip.cbegin(), strip.cend(), m_strip.begin());
    for (Strip which : {Strip::File, Strip::View, Strip::Skins, Strip::Minimize, Strip::Help}) {
        // which is captured by value, so each lambda emits its own label.
        connect(stripLabel(which), &ClickLabel::clicked, this, [this, which] { emit stripClicked(which); });
    }
    // The strip is a menu bar of items for the keyboard and a screen reader. The access keys of
    // the strip work as clicks, of a label that is alive, while the strip shows (a face shows its
    // own View instead).
    for (ClickLabel *label : strip) {
        // Uses the caption kept with its '&', so the access key is the letter shown underlined.
        ControlRole::set(label, QAccessible::MenuItem)->addAccessKey(label->property("caption").toString());
    }
}

void NormalView::buildSeparators()
{
    // Separator strips under the menu strip and under the tool images.
    for (auto [name, top] : {std::pair{"Picture1", 600}, std::pair{"Picture5", 1140}}) {
        auto *line = new PictureBox(this);
        line->setObjectName(QLatin1String(name));
        // Three pixels high, at a top given in twips, across the view's width as set in the
        // constructor.
        line->setGeometry(0, tw(top), width(), 3);
        connect(line, &PictureBox::clicked, this, &NormalView::surfaceClicked);
        SurfaceDrag::mark(line);
    }
}

void NormalView::buildToolRow()
{
    struct ToolImage
    {
        const char *name;
        int left;
        const char *tip;
        const char *picture;
    };
    constexpr ToolImage tools[] = {
        {"Image1", 60, QT_TRANSLATE_NOOP("zac::MainWindow", "Set Alarm"), "tool-setalarm.gif"},
        {"Image2", 555, QT_TRANSLATE_NOOP("zac::MainWindow", "Open File"), "tool-open.gif"},
        {"Image3", 1050, QT_TRANSLATE_NOOP("zac::MainWindow", "Save Setting"), "tool-save.gif"},
        {"Image4", 1545, QT_TRANSLATE_NOOP("zac::MainWindow", "Help"), "tool-help.gif"},
    };
    // index fills m_tools in table order, the same order as the Tool values connected below.
    std::size_t index = 0;
    for (const ToolImage &t : tools) {
        // Each tool is a 480-twip square at top 675, laid out left to right from the table's
        // lefts.
        PictureBox *image = addImage(t.name, t.left, 675, 480, 480);
        image->setToolTip(mainText(t.tip));
        image->setPictureFile(m_artwork.imageFile(QLatin1String(t.picture)));
        image->setCursor(m_artwork.handCursor());
        ControlRole::set(image, QAccessible::Button);
        m_tools[index++] = image;
    }
    for (Tool which : {Tool::SetAlarm, Tool::OpenFile, Tool::SaveSetting, Tool::Help}) {
        connect(toolImage(which), &PictureBox::clicked, this, [this, which] { emit toolClicked(which); });
    }

    auto *decoration = new PictureBox(this);
    decoration->setObjectName(QStringLiteral("Picture4"));
    decoration->setPictureFile(m_artwork.imageFile(QStringLiteral("strip.gif")));
    // The size comes from the picture itself. expandedTo keeps it at least one pixel square when
    // the file gives an empty size.
    decoration->setGeometry(QRect(QPoint(tw(2040), tw(665)), decoration->pictureSize().expandedTo(QSize(1, 1))));
    connect(decoration, &PictureBox::clicked, this, &NormalView::surfaceClicked);
    SurfaceDrag::mark(decoration);
}

void NormalView::buildTitleButtons()
{
    // Minimize and exit images.
    PictureBox *minimizeImage = addImage("Image11", 4620, 30, 225, 225);
    minimizeImage->setToolTip(mainText(QT_TRANSLATE_NOOP("zac::MainWindow", "Minimize")));
    minimizeImage->setCursor(m_artwork.handCursor());
    connect(minimizeImage, &PictureBox::clicked, this, &NormalView::minimizeClicked);
    ControlRole::set(minimizeImage, QAccessible::Button);
    // Exit sits 270 twips right of Minimize, both 225-twip squares near the top edge.
    PictureBox *exitImage = addImage("Image10", 4890, 30, 225, 225);
    exitImage->setToolTip(mainText(QT_TRANSLATE_NOOP("zac::MainWindow", "Exit")));
    exitImage->setCursor(m_artwork.handCursor());
    connect(exitImage, &PictureBox::clicked, this, &NormalView::exitClicked);
    ControlRole::set(exitImage, QAccessible::Button);
}

void NormalView::buildValueLabels()
{
    QFont valueFont = font();
    // The larger font is given only to the current-time and alarm-time values below.
    valueFont.setPointSizeF(9.75);
    struct Row
    {
        const char *caption;
        const char *captionName;
        const char *valueName;
        int top;
        // A pointer to member lets the loop store each value label in its own field.
        QLabel *NormalView::*value;
    };
    constexpr Row rows[] = {
        {QT_TRANSLATE_NOOP("zac::MainWindow", "Current Time :"), "Label2", "timenow", 1440, &NormalView::m_timeNow},
        {QT_TRANSLATE_NOOP("zac::MainWindow", "Alarm Time    :"), "Label3", "Label1", 1880, &NormalView::m_alarmTime},
        {QT_TRANSLATE_NOOP("zac::MainWindow", "Sound File     :"), "Label4", "Label7", 2160, &NormalView::m_soundFile},
        {QT_TRANSLATE_NOOP("zac::MainWindow", "Message       :"), "Label5", "Label8", 2640, &NormalView::m_message},
    };
    for (const Row &r : rows) {
        ClickLabel *caption = addLabel(r.captionName, mainText(r.caption), 120, r.top);
        connect(caption, &ClickLabel::clicked, this, &NormalView::surfaceClicked);
        ClickLabel *value = addLabel(r.valueName, QString(), 1320, r.top);
        value->setTextFormat(Qt::PlainText);
        setTextColour(value, Palette::darkGrey);
        connect(value, &ClickLabel::clicked, this, &NormalView::surfaceClicked);
        SurfaceDrag::mark(caption);
        SurfaceDrag::mark(value);
        // Stores the value label in the field this row names, such as m_timeNow.
        this->*r.value = value;
    }
    for (QLabel *value : {m_timeNow, m_alarmTime}) {
        value->setFont(valueFont);
        value->resize(tw(2200), tw(255));
    }
    // Right of the alarm time, left of the alarm switch: how many other alarms are on.
    m_alarmTime->resize(tw(1500), tw(255));
    // Starts empty and hidden; showMoreAlarms shows it once the count is above zero.
    m_moreAlarms = addLabel("lblMoreAlarms", QString(), 2840, 1900);
    m_moreAlarms->setTextFormat(Qt::PlainText);
    setTextColour(m_moreAlarms, Palette::navy);
    connect(m_moreAlarms, &ClickLabel::clicked, this, &NormalView::surfaceClicked);
    SurfaceDrag::mark(m_moreAlarms);
    m_moreAlarms->hide();
    for (QLabel *value : {m_soundFile, m_message}) {
        // The sound file and message wrap inside a 3735 by 405 twip box, aligned to the top left.
        value->resize(tw(3735), tw(405));
        value->setWordWrap(true);
        value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
}

void NormalView::buildAlarmSwitch()
{
    // The alarm switch: a clickable image and a lamp stacked at each of two places.
    PictureBox *onSwitch = addImage("Image5", 3600, 1440, 210, 210);
    onSwitch->setToolTip(mainText(QT_TRANSLATE_NOOP("zac::MainWindow", "On Alarm")));
    PictureBox *onLamp = addImage("Image7", 3600, 1440, 210, 210);
    // Each place holds two images of the same size. setAlarmOn makes one image of each pair
    // visible at a time.
    PictureBox *offLamp = addImage("Image8", 3600, 1800, 210, 210);
    PictureBox *offSwitch = addImage("Image6", 3600, 1800, 210, 210);
    offSwitch->setToolTip(mainText(QT_TRANSLATE_NOOP("zac::MainWindow", "Off Alarm ")));
    m_onSwitch = onSwitch;
    m_offSwitch = offSwitch;
    m_onLamp = onLamp;
    m_offLamp = offLamp;
    ClickLabel *onLabel = addLabel("Label6", mainText(QT_TRANSLATE_NOOP("zac::MainWindow", "Alarm ON")), 3960, 1440);
    onLabel->setToolTip(mainText(QT_TRANSLATE_NOOP("zac::MainWindow", "On Alarm")));
    ClickLabel *offLabel = addLabel("Label9", mainText(QT_TRANSLATE_NOOP("zac::MainWindow", "Alarm OFF")), 3960, 1800);
    // Only the switches and their captions get the hand cursor; the lamps act as plain surface.
    for (QWidget *w : std::initializer_list<QWidget *>{onSwitch, offSwitch, onLabel, offLabel}) {
        w->setCursor(m_artwork.handCursor());
    }
    // The on-switch image is visible only while the alarm is off, so clicking it asks for on, and
    // the off-switch image does the reverse.
    connect(onSwitch, &PictureBox::clicked, this, [this] { emit alarmSwitchClicked(true); });
    connect(onLabel, &ClickLabel::clicked, this, [this] { emit alarmSwitchClicked(true); });
    connect(offSwitch, &PictureBox::clicked, this, [this] { emit alarmSwitchClicked(false); });
    connect(offLabel, &ClickLabel::clicked, this, [this] { emit alarmSwitchClicked(false); });
    // For the keyboard and a screen reader the switch is one check box, "Alarm", checked while the
    // alarm is on; its caption "Alarm ON" takes the focus, as the pictures beside it come and go.
    m_switchRole =
        ControlRole::set(onLabel, QAccessible::CheckBox, mainText(QT_TRANSLATE_NOOP("zac::MainWindow", "Alarm")));
    // The checked state is read from m_alarmOn when asked. The action only requests the opposite
    // state; m_alarmOn changes when setAlarmOn is called.
    m_switchRole->setChecked([this] { return m_alarmOn; });
    m_switchRole->setAction([this] { emit alarmSwitchClicked(!m_alarmOn); });
    connect(onLamp, &PictureBox::clicked, this, &NormalView::surfaceClicked);
    connect(offLamp, &PictureBox::clicked, this, &NormalView::surfaceClicked);
    for (QWidget *w : std::initializer_list<QWidget *>{onSwitch, onLamp, onLabel, offSwitch, offLamp, offLabel}) {
        SurfaceDrag::mark(w);
    }
}

void NormalView::buildFooter()
{
    ClickLabel *copyright = addLabel("Label11", QStringLiteral("Copyright \u00a9 2026 Zorvane"), 120, 3210);
    ClickLabel *f1 = addLabel("Label12", mainText(QT_TRANSLATE_NOOP("zac::MainWindow", "F1 - Help")), 4320, 3210);
    connect(copyright, &ClickLabel::clicked, this, &NormalView::surfaceClicked);
    connect(f1, &ClickLabel::clicked, this, &NormalView::surfaceClicked);
    SurfaceDrag::mark(copyright);
    SurfaceDrag::mark(f1);
    // Between the two, while a ring is snoozed: when it rings again.
    m_snoozed = addLabel("lblSnoozed", QString(), 2130, 3210);
    m_snoozed->setTextFormat(Qt::PlainText);
    setTextColour(m_snoozed, Palette::navy);
    connect(m_snoozed, &ClickLabel::clicked, this, &NormalView::surfaceClicked);
    SurfaceDrag::mark(m_snoozed);
    m_snoozed->hide();
}

void NormalView::setAlarmOn(bool on)
{
    m_alarmOn = on;
    // While on, the off switch and the lit lamp show; while off, the on switch and the off lamp
    // show.
    m_offSwitch->setVisible(on);
    m_onLamp->setVisible(on);
    m_onSwitch->setVisible(!on);
    m_offLamp->setVisible(!on);
    if (m_switchRole) {
        // Tells the accessibility layer that the check box's state has changed.
        m_switchRole->checkedChanged();
    }
}

void NormalView::showMoreAlarms(int count)
{
    // %n lets the translation pick the plural: a count of 2 gives "+2 more", while 0 or less gives
    // empty text and hides the label.
    m_moreAlarms->setText(count > 0 ? QCoreApplication::translate("zac::MainWindow", "+%n more", nullptr, count)
                                    : QString());
    m_moreAlarms->adjustSize();
    m_moreAlarms->setVisible(count > 0);
}

QString NormalView::moreAlarmsText() const
{
    // isVisibleTo(this) looks only at the label's own state within the view, so the text is
    // returned even while the window is hidden.
    return m_moreAlarms->isVisibleTo(this) ? m_moreAlarms->text() : QString();
}

QString NormalView::snoozeText() const
{
    return m_snoozed->isVisibleTo(this) ? m_snoozed->text() : QString();
}

void NormalView::showSnoozeText(const QString &text)
{
    m_snoozed->setText(text);
    m_snoozed->adjustSize();
    // Empty text hides the label; adjustSize above first fits it to any new text.
    m_snoozed->setVisible(!text.isEmpty());
}

void NormalView::showCurrentTime(const QString &text)
{
    // The label keeps the fixed 2200 by 255 twip size set in buildValueLabels.
    m_timeNow->setText(text);
}

void NormalView::showAlarmTime(const QString &text)
{
    m_alarmTime->setText(text);
}

void NormalView::showSoundFile(const QString &text)
{
    m_soundFile->setText(text);
}

void NormalView::showMessage(const QString &text)
{
    m_message->setText(text);
}

} // namespace zac
