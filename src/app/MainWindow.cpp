#include "app/MainWindow.h"

#include "app/FileMenu.h"
#include "common/Twips.h"
#include "faces/AnalogFace.h"
#include "faces/StopwatchFace.h"
#include "faces/ViewMenu.h"
#include "platform/MediaPlayer.h"
#include "platform/SurfaceDrag.h"
#include "platform/TrayIcon.h"
#include "skins/Artwork.h"
#include "skins/ClickLabel.h"
#include "skins/ControlRole.h"
#include "skins/Palette.h"
#include "skins/WindowPreamble.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>
#include <array>

namespace zac {

namespace {

// The strip labels: object name, caption, left edge in twips, tooltip (translated).
struct StripLabel
{
    const char *name;
    const char *caption; // translated
    int left;
    const char *tip;
};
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
    label->setProperty("caption", caption);
    const qsizetype amp = caption.indexOf(QLatin1Char('&'));
    if (amp < 0 || amp + 1 >= caption.size()) {
        label->setTextFormat(Qt::PlainText);
        label->setText(caption);
        return;
    }
    label->setTextFormat(Qt::RichText);
    label->setText(caption.left(amp).toHtmlEscaped() + QStringLiteral("<u>") + caption.mid(amp + 1, 1).toHtmlEscaped() +
                   QStringLiteral("</u>") + caption.mid(amp + 2).toHtmlEscaped());
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, colour);
    widget->setPalette(pal);
}

} // namespace

MainWindow::MainWindow(const Artwork &artwork, MediaPlayer &mediaPlayer, TrayIcon *trayIcon)
    : PictureBox(nullptr, Qt::Window | Qt::FramelessWindowHint), m_artwork(artwork), m_mediaPlayer(mediaPlayer),
      m_trayIcon(trayIcon)
{
    // The dark grey background is the thin border around the face.
    WindowPreamble{.objectName = "Form1",
                   .title = QStringLiteral("Zorvane Alarm Clock"),
                   .size = {5205, 3555},
                   .background = QColor(90, 90, 90),
                   .appIcon = true}
        .applyTo(*this, m_artwork);
    // A click on the window itself (its frame, or around a face) closes the drop-downs; a press
    // that dragged the window by it is no click.
    connect(this, &PictureBox::clicked, this, &MainWindow::menuClose);

    m_fileMenu = new FileMenu(this, m_artwork);
    connect(m_fileMenu, &DropDown::dismissed, this, &MainWindow::menuClose);
    connect(m_fileMenu, &FileMenu::setAlarmClicked, this, [this] {
        menuClose();
        emit setAlarmRequested();
    });
    connect(m_fileMenu, &FileMenu::openClicked, this, [this] {
        menuClose();
        emit openFileRequested();
    });
    connect(m_fileMenu, &FileMenu::saveClicked, this, [this] {
        menuClose();
        emit saveFileRequested();
    });
    connect(m_fileMenu, &FileMenu::exportRemindersClicked, this, [this] {
        menuClose();
        emit exportRemindersRequested();
    });
    connect(m_fileMenu, &FileMenu::importRemindersClicked, this, [this] {
        menuClose();
        emit importRemindersRequested();
    });
    connect(m_fileMenu, &FileMenu::exitClicked, this, &MainWindow::exitProgram);
    for (auto [item, signal] : {std::pair{FileMenu::Item::SetAlarm, &MainWindow::setAlarmRequested},
                                std::pair{FileMenu::Item::Open, &MainWindow::openFileRequested},
                                std::pair{FileMenu::Item::Save, &MainWindow::saveFileRequested},
                                std::pair{FileMenu::Item::ExportReminders, &MainWindow::exportRemindersRequested},
                                std::pair{FileMenu::Item::ImportReminders, &MainWindow::importRemindersRequested}}) {
        m_requests.add(m_fileMenu->item(item), QMetaMethod::fromSignal(signal), m_artwork.handCursor());
    }

    buildNormalView();
    buildFaces();
}

ClickLabel *MainWindow::addLabel(const char *name, const QString &caption, int left, int top)
{
    auto *label = new ClickLabel(QString(), m_normal);
    label->setObjectName(QLatin1String(name));
    setCaption(label, caption);
    label->move(tw(left), tw(top));
    label->adjustSize();
    return label;
}

PictureBox *MainWindow::addImage(const char *name, int left, int top, int width, int height)
{
    auto *image = new PictureBox(m_normal);
    image->setObjectName(QLatin1String(name));
    image->setGeometry(tw(left), tw(top), tw(width), tw(height));
    return image;
}

void MainWindow::buildNormalView()
{
    m_normal = new PictureBox(this);
    m_normal->setObjectName(QStringLiteral("picNormal"));
    m_normal->setGeometry(1, 1, width() - 2, height() - 2);
    m_normal->setBackground(QColor(236, 240, 245));
    connect(m_normal, &PictureBox::clicked, this, &MainWindow::menuClose);

    buildMenuStrip();
    buildSeparators();
    buildToolRow();
    buildTitleButtons();
    buildValueLabels();
    buildAlarmSwitch();
    buildFooter();
    setAlarmOn(true);

    // What drags the window: the window itself (where the analog face is drawn), the view's
    // background, and (marked where they are built) its pictures and texts and the alarm switch.
    // The menu strip, the tool images and Minimize and Exit act on a click only.
    SurfaceDrag::mark(this);
    SurfaceDrag::mark(m_normal);
}

void MainWindow::buildMenuStrip()
{
    QList<ClickLabel *> strip;
    for (const StripLabel &s : stripLabels) {
        ClickLabel *label = addLabel(s.name, tr(s.caption), s.left, 360);
        label->setToolTip(tr(s.tip));
        setTextColour(label, Palette::navy);
        label->setFrameShape(QFrame::NoFrame);
        label->resize(label->width() + 6, label->height() + 2);
        label->setAlignment(Qt::AlignCenter);
        // A caption longer in the user's language moves its neighbours on rather than lying over them.
        if (!strip.isEmpty()) {
            label->move(std::max(label->x(), strip.last()->geometry().right() + 1), label->y());
        }
        strip << label;
    }
    std::copy(strip.cbegin(), strip.cend(), m_strip.begin());
    connect(strip[0], &ClickLabel::clicked, this, [this, label = strip[0]] { openDropDown(label, m_fileMenu, 110); });
    connect(strip[1], &ClickLabel::clicked, this, [this] {
        menuClose();
        emit viewMenuRequested();
    });
    connect(strip[2], &ClickLabel::clicked, this, [this] {
        menuClose();
        emit skinsRequested();
    });
    connect(strip[3], &ClickLabel::clicked, this, &MainWindow::minimize);
    connect(strip[4], &ClickLabel::clicked, this, [this] {
        menuClose();
        emit helpMenuRequested();
    });
    m_requests.add(strip[1], QMetaMethod::fromSignal(&MainWindow::viewMenuRequested));
    m_requests.add(strip[2], QMetaMethod::fromSignal(&MainWindow::skinsRequested));
    m_requests.add(strip[4], QMetaMethod::fromSignal(&MainWindow::helpMenuRequested));
    // The strip is a menu bar of items for the keyboard and a screen reader. The access keys of
    // the strip work as clicks, of a label that is alive, while the strip shows (a face shows its
    // own View instead).
    for (ClickLabel *label : strip) {
        ControlRole::set(label, QAccessible::MenuItem)->addAccessKey(label->property("caption").toString());
    }
}

void MainWindow::buildSeparators()
{
    // Separator strips under the menu strip and under the tool images.
    for (auto [name, top] : {std::pair{"Picture1", 600}, std::pair{"Picture5", 1140}}) {
        auto *line = new PictureBox(m_normal);
        line->setObjectName(QLatin1String(name));
        line->setGeometry(0, tw(top), m_normal->width(), 3);
        connect(line, &PictureBox::clicked, this, &MainWindow::menuClose);
        SurfaceDrag::mark(line);
    }
}

void MainWindow::buildToolRow()
{
    struct Tool
    {
        const char *name;
        int left;
        const char *tip;
        const char *picture;
    };
    constexpr Tool tools[] = {
        {"Image1", 60, QT_TRANSLATE_NOOP("zac::MainWindow", "Set Alarm"), "tool-setalarm.gif"},
        {"Image2", 555, QT_TRANSLATE_NOOP("zac::MainWindow", "Open File"), "tool-open.gif"},
        {"Image3", 1050, QT_TRANSLATE_NOOP("zac::MainWindow", "Save Setting"), "tool-save.gif"},
        {"Image4", 1545, QT_TRANSLATE_NOOP("zac::MainWindow", "Help"), "tool-help.gif"},
    };
    QList<PictureBox *> toolImages;
    for (const Tool &t : tools) {
        PictureBox *image = addImage(t.name, t.left, 675, 480, 480);
        image->setToolTip(tr(t.tip));
        image->setPictureFile(m_artwork.imageFile(QLatin1String(t.picture)));
        image->setCursor(m_artwork.handCursor());
        ControlRole::set(image, QAccessible::Button);
        toolImages << image;
    }
    connect(toolImages[0], &PictureBox::clicked, this, [this] {
        menuClose();
        emit setAlarmRequested();
    });
    connect(toolImages[1], &PictureBox::clicked, this, [this] {
        menuClose();
        emit openFileRequested();
    });
    connect(toolImages[2], &PictureBox::clicked, this, [this] {
        menuClose();
        emit saveFileRequested();
    });
    connect(toolImages[3], &PictureBox::clicked, this, &MainWindow::helpRequested);
    const std::array requests{&MainWindow::setAlarmRequested, &MainWindow::openFileRequested,
                              &MainWindow::saveFileRequested, &MainWindow::helpRequested};
    for (std::size_t i = 0; i < requests.size(); ++i) {
        m_requests.add(toolImages[qsizetype(i)], QMetaMethod::fromSignal(requests[i]), m_artwork.handCursor());
    }

    auto *decoration = new PictureBox(m_normal);
    decoration->setObjectName(QStringLiteral("Picture4"));
    decoration->setPictureFile(m_artwork.imageFile(QStringLiteral("strip.gif")));
    decoration->setGeometry(QRect(QPoint(tw(2040), tw(665)), decoration->pictureSize().expandedTo(QSize(1, 1))));
    connect(decoration, &PictureBox::clicked, this, &MainWindow::menuClose);
    SurfaceDrag::mark(decoration);
}

void MainWindow::buildTitleButtons()
{
    // Minimize and exit images.
    PictureBox *minimizeImage = addImage("Image11", 4620, 30, 225, 225);
    minimizeImage->setToolTip(tr("Minimize"));
    minimizeImage->setCursor(m_artwork.handCursor());
    connect(minimizeImage, &PictureBox::clicked, this, &MainWindow::minimize);
    ControlRole::set(minimizeImage, QAccessible::Button);
    PictureBox *exitImage = addImage("Image10", 4890, 30, 225, 225);
    exitImage->setToolTip(tr("Exit"));
    exitImage->setCursor(m_artwork.handCursor());
    connect(exitImage, &PictureBox::clicked, this, &MainWindow::exitProgram);
    ControlRole::set(exitImage, QAccessible::Button);
}

void MainWindow::buildValueLabels()
{
    QFont valueFont = font();
    valueFont.setPointSizeF(9.75);
    struct Row
    {
        const char *caption;
        const char *captionName;
        const char *valueName;
        int top;
        QLabel *MainWindow::*value;
    };
    constexpr Row rows[] = {
        {QT_TR_NOOP("Current Time :"), "Label2", "timenow", 1440, &MainWindow::m_timeNow},
        {QT_TR_NOOP("Alarm Time    :"), "Label3", "Label1", 1880, &MainWindow::m_alarmTime},
        {QT_TR_NOOP("Sound File     :"), "Label4", "Label7", 2160, &MainWindow::m_soundFile},
        {QT_TR_NOOP("Message       :"), "Label5", "Label8", 2640, &MainWindow::m_message},
    };
    for (const Row &r : rows) {
        ClickLabel *caption = addLabel(r.captionName, tr(r.caption), 120, r.top);
        connect(caption, &ClickLabel::clicked, this, &MainWindow::menuClose);
        ClickLabel *value = addLabel(r.valueName, QString(), 1320, r.top);
        value->setTextFormat(Qt::PlainText);
        setTextColour(value, Palette::darkGrey);
        connect(value, &ClickLabel::clicked, this, &MainWindow::menuClose);
        SurfaceDrag::mark(caption);
        SurfaceDrag::mark(value);
        this->*r.value = value;
    }
    for (QLabel *value : {m_timeNow, m_alarmTime}) {
        value->setFont(valueFont);
        value->resize(tw(2200), tw(255));
    }
    for (QLabel *value : {m_soundFile, m_message}) {
        value->resize(tw(3735), tw(405));
        value->setWordWrap(true);
        value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
}

void MainWindow::buildAlarmSwitch()
{
    // The alarm switch: a clickable image and a lamp stacked at each of two places.
    PictureBox *onSwitch = addImage("Image5", 3600, 1440, 210, 210);
    onSwitch->setToolTip(tr("On Alarm"));
    PictureBox *onLamp = addImage("Image7", 3600, 1440, 210, 210);
    PictureBox *offLamp = addImage("Image8", 3600, 1800, 210, 210);
    PictureBox *offSwitch = addImage("Image6", 3600, 1800, 210, 210);
    offSwitch->setToolTip(tr("Off Alarm "));
    m_onSwitch = onSwitch;
    m_offSwitch = offSwitch;
    m_onLamp = onLamp;
    m_offLamp = offLamp;
    ClickLabel *onLabel = addLabel("Label6", tr("Alarm ON"), 3960, 1440);
    onLabel->setToolTip(tr("On Alarm"));
    ClickLabel *offLabel = addLabel("Label9", tr("Alarm OFF"), 3960, 1800);
    for (QWidget *w : std::initializer_list<QWidget *>{onSwitch, offSwitch, onLabel, offLabel}) {
        w->setCursor(m_artwork.handCursor());
    }
    connect(onSwitch, &PictureBox::clicked, this, [this] { switchAlarm(true); });
    connect(onLabel, &ClickLabel::clicked, this, [this] { switchAlarm(true); });
    connect(offSwitch, &PictureBox::clicked, this, [this] { switchAlarm(false); });
    connect(offLabel, &ClickLabel::clicked, this, [this] { switchAlarm(false); });
    // For the keyboard and a screen reader the switch is one check box, "Alarm", checked while the
    // alarm is on; its caption "Alarm ON" takes the focus, as the pictures beside it come and go.
    m_switchRole = ControlRole::set(onLabel, QAccessible::CheckBox, tr("Alarm"));
    m_switchRole->setChecked([this] { return m_alarmOn; });
    m_switchRole->setAction([this] { switchAlarm(!m_alarmOn); });
    connect(onLamp, &PictureBox::clicked, this, &MainWindow::menuClose);
    connect(offLamp, &PictureBox::clicked, this, &MainWindow::menuClose);
    for (QWidget *w : std::initializer_list<QWidget *>{onSwitch, onLamp, onLabel, offSwitch, offLamp, offLabel}) {
        SurfaceDrag::mark(w);
    }
}

void MainWindow::buildFooter()
{
    ClickLabel *copyright = addLabel("Label11", QStringLiteral("Copyright \u00a9 2026 Zorvane"), 120, 3210);
    ClickLabel *f1 = addLabel("Label12", tr("F1 - Help"), 4320, 3210);
    connect(copyright, &ClickLabel::clicked, this, &MainWindow::menuClose);
    connect(f1, &ClickLabel::clicked, this, &MainWindow::menuClose);
    SurfaceDrag::mark(copyright);
    SurfaceDrag::mark(f1);
    // Between the two, while a ring is snoozed: when it rings again.
    m_snoozed = addLabel("lblSnoozed", QString(), 2130, 3210);
    m_snoozed->setTextFormat(Qt::PlainText);
    setTextColour(m_snoozed, Palette::navy);
    connect(m_snoozed, &ClickLabel::clicked, this, &MainWindow::menuClose);
    SurfaceDrag::mark(m_snoozed);
    m_snoozed->hide();
}

QString MainWindow::snoozeText() const
{
    return m_snoozed->isVisibleTo(m_snoozed->parentWidget()) ? m_snoozed->text() : QString();
}

void MainWindow::showSnoozeText(const QString &text)
{
    m_snoozed->setText(text);
    m_snoozed->adjustSize();
    m_snoozed->setVisible(!text.isEmpty());
}

QLabel *MainWindow::stripLabel(Strip label) const
{
    return m_strip[std::size_t(label)];
}

// Escape closes an open drop-down. A key press, not a shortcut: the windows this one owns have
// their own Escape, which a shortcut here would make ambiguous.
void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        menuClose();
        event->accept();
        return;
    }
    PictureBox::keyPressEvent(event);
}

void MainWindow::menuClose()
{
    for (Strip framed : {Strip::File, Strip::View, Strip::Skins, Strip::Help}) {
        stripLabel(framed)->setFrameShape(QFrame::NoFrame);
    }
    m_fileMenu->hide();
    if (m_viewMenu) {
        m_viewMenu->hide();
    }
    emit dropDownsClosed();
}

void MainWindow::openDropDown(ClickLabel *label, DropDown *dropDown, int leftOffsetTwips)
{
    menuClose();
    // Placed before it is shown, so it never flashes at its old place.
    dropDown->move(x() + tw(leftOffsetTwips), y() + tw(600));
    dropDown->show();
    activateWindow();
    label->setFrameShape(QFrame::Box);
    label->setFrameShadow(QFrame::Plain);
    dropDown->takeFocusFrom(label);
}

void MainWindow::minimize()
{
    menuClose();
    if (m_trayIcon && m_trayIcon->isShown()) {
        hide();
    } else {
        showMinimized();
    }
}

void MainWindow::exitProgram()
{
    m_mediaPlayer.stop();
    close();
}

void MainWindow::centre()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void MainWindow::setAlarmOn(bool on)
{
    m_alarmOn = on;
    m_offSwitch->setVisible(on);
    m_onLamp->setVisible(on);
    m_onSwitch->setVisible(!on);
    m_offLamp->setVisible(!on);
    if (m_switchRole) {
        m_switchRole->checkedChanged();
    }
}

void MainWindow::switchAlarm(bool on)
{
    menuClose();
    setAlarmOn(on);
    // Switching off also silences a playing media alarm: the alarm itself sees to that.
    emit alarmSwitched(on);
}

QWidget *MainWindow::normalView() const
{
    return m_normal;
}

void MainWindow::showCurrentTime(const QString &text)
{
    m_timeNow->setText(text);
}

void MainWindow::showAlarmTime(const QString &text)
{
    m_alarmTime->setText(text);
}

void MainWindow::showSoundFile(const QString &text)
{
    m_soundFile->setText(text);
}

void MainWindow::showMessage(const QString &text)
{
    m_message->setText(text);
}

void MainWindow::connectNotify(const QMetaMethod &signal)
{
    PictureBox::connectNotify(signal);
    m_requests.updateSoon(this);
}

void MainWindow::disconnectNotify(const QMetaMethod &signal)
{
    PictureBox::disconnectNotify(signal);
    m_requests.updateSoon(this);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_exiting) {
        event->accept();
        return;
    }
    m_exiting = true;
    m_mediaPlayer.stop();
    event->accept();
    emit unloaded();
}

// The faces' outer sizes, in twips; each face fills the client area inside the one-pixel frame.
namespace {

QSize faceSize(Face face)
{
    switch (face) {
    case Face::StopWatch:
        return {tw(4730), tw(2190)};
    case Face::Analog:
        return {tw(3180), tw(3270)};
    case Face::Normal:
        break;
    }
    return {tw(5205), tw(3555)};
}

} // namespace

void MainWindow::buildFaces()
{
    m_viewMenu = new ViewMenu(this, m_artwork);
    connect(m_viewMenu, &DropDown::dismissed, this, &MainWindow::menuClose);
    connect(m_viewMenu, &ViewMenu::faceChosen, this, [this](Face face) {
        menuClose();
        showFace(face);
    });
    connect(this, &MainWindow::viewMenuRequested, this, [this] { openViewMenu(Face::Normal); });

    m_stopwatchFace = new StopwatchFace(this, m_artwork);
    const QSize stop = faceSize(Face::StopWatch);
    m_stopwatchFace->setGeometry(1, 1, stop.width() - 2, stop.height() - 2);
    m_stopwatchFace->hide();
    connect(m_stopwatchFace, &StopwatchFace::menuCloseRequested, this, &MainWindow::menuClose);
    connect(m_stopwatchFace, &StopwatchFace::viewMenuRequested, this, [this] { openViewMenu(Face::StopWatch); });
    connect(m_stopwatchFace, &StopwatchFace::exitRequested, this, [this] {
        menuClose();
        exitProgram();
    });

    m_analogFace = new AnalogFace(this, m_artwork);
    const QSize analog = faceSize(Face::Analog);
    m_analogFace->setGeometry(1, 1, analog.width() - 2, analog.height() - 2);
    m_analogFace->hide();
    connect(m_analogFace, &AnalogFace::menuCloseRequested, this, &MainWindow::menuClose);
    connect(m_analogFace, &AnalogFace::viewMenuRequested, this, [this] { openViewMenu(Face::Analog); });
    connect(m_analogFace, &AnalogFace::minimizeRequested, this, &MainWindow::minimize);
    connect(m_analogFace, &AnalogFace::exitRequested, this, &MainWindow::exitProgram);
}

void MainWindow::setTimeSource(const Clock &clock, SecondTicker &ticker)
{
    m_stopwatchFace->setTimeSource(&clock, &ticker);
    m_analogFace->setTimeSource(&clock, &ticker);
}

Face MainWindow::face() const
{
    if (m_normal->isVisibleTo(this)) {
        return Face::Normal;
    }
    return m_stopwatchFace->isVisibleTo(this) ? Face::StopWatch : Face::Analog;
}

void MainWindow::showFace(Face face)
{
    m_normal->setVisible(face == Face::Normal);
    m_stopwatchFace->setVisible(face == Face::StopWatch);
    m_analogFace->setVisible(face == Face::Analog);
    const QSize size = faceSize(face);
    setFixedHeight(size.height());
    setFixedWidth(size.width());
}

void MainWindow::openViewMenu(Face from)
{
    // Where the drop-down opens, in twips from the window's top-left corner.
    QPoint offset(480, 600);
    if (from == Face::StopWatch) {
        offset = QPoint(3650, 1500);
    } else if (from == Face::Analog) {
        offset = QPoint(2600, 2650);
    }
    menuClose();
    m_viewMenu->show();
    m_viewMenu->move(x() + tw(offset.x()), y() + tw(offset.y()));
    if (from == Face::Normal) {
        activateWindow();
        QLabel *label = stripLabel(Strip::View);
        label->setFrameShape(QFrame::Box);
        label->setFrameShadow(QFrame::Plain);
        m_viewMenu->takeFocusFrom(label);
    } else {
        // A face has one control that opens the drop-down: the focus is on it when a key did.
        m_viewMenu->takeFocusFrom(focusWidget());
    }
}

} // namespace zac
