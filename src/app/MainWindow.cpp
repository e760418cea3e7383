/*
 * Builds the frameless main window with its three faces, the File and View drop-downs, and the
 * strip and tool controls, and turns their clicks into this window's request signals for others to
 * act on. Clicks that raise a request or switch the alarm first call menuClose(), which hides both
 * drop-downs and clears the strip labels' frames; the Help tool is the exception. Only one face
 * shows at a time, and showFace() fixes the window's size to that face. The text and alarm methods
 * pass straight through to the normal view. m_requests pairs controls with the signals they raise
 * and is told whenever this window's signals are connected or disconnected.
 */
#include "app/MainWindow.h"

#include "app/FileMenu.h"
#include "app/NormalView.h"
#include "common/Twips.h"
#include "faces/AnalogFace.h"
#include "faces/StopwatchFace.h"
#include "faces/ViewMenu.h"
#include "platform/MediaPlayer.h"
#include "platform/SurfaceDrag.h"
#include "platform/TrayIcon.h"
#include "skins/Artwork.h"
#include "skins/ClickLabel.h"
#include "skins/WindowPreamble.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>
#include <array>

namespace zac {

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
    // Each File item closes the drop-downs before raising its request, so no drop-down stays open
    // over what the request brings up.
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
    // Exit goes straight to exitProgram(), which stops the media and closes the window.
    connect(m_fileMenu, &FileMenu::exitClicked, this, &MainWindow::exitProgram);
    for (auto [item, signal] : {std::pair{FileMenu::Item::SetAlarm, &MainWindow::setAlarmRequested},
                                std::pair{FileMenu::Item::Open, &MainWindow::openFileRequested},
                                std::pair{FileMenu::Item::Save, &MainWindow::saveFileRequested},
                                std::pair{FileMenu::Item::ExportReminders, &MainWindow::exportRemindersRequested},
                                std::pair{FileMenu::Item::ImportReminders, &MainWindow::importRemindersRequested}}) {
        // Each item is registered with the signal it raises and with the hand pointer.
        m_requests.add(m_fileMenu->item(item), QMetaMethod::fromSignal(signal), m_artwork.handCursor());
    }

    // The normal view is built before the faces; buildFaces() makes the View drop-down, and until
    // then menuClose() skips it because it is null.
    buildNormalView();
    buildFaces();
}

void MainWindow::buildNormalView()
{
    m_normal = new NormalView(this, m_artwork);
    connect(m_normal, &NormalView::surfaceClicked, this, &MainWindow::menuClose);
    // File opens its drop-down 110 twips right of the window's left edge. View, Skins and Help
    // close the drop-downs and leave the rest to whoever handles their signals. Minimize minimises
    // directly.
    connect(m_normal, &NormalView::stripClicked, this, [this](Strip label) {
        switch (label) {
        case Strip::File:
            openDropDown(m_normal->stripLabel(Strip::File), m_fileMenu, 110);
            break;
        case Strip::View:
            menuClose();
            emit viewMenuRequested();
            break;
        case Strip::Skins:
            menuClose();
            emit skinsRequested();
            break;
        case Strip::Minimize:
            minimize();
            break;
        case Strip::Help:
            menuClose();
            emit helpMenuRequested();
            break;
        }
    });
    // These three labels are registered without the hand pointer.
    m_requests.add(stripLabel(Strip::View), QMetaMethod::fromSignal(&MainWindow::viewMenuRequested));
    m_requests.add(stripLabel(Strip::Skins), QMetaMethod::fromSignal(&MainWindow::skinsRequested));
    m_requests.add(stripLabel(Strip::Help), QMetaMethod::fromSignal(&MainWindow::helpMenuRequested));

    using Tool = NormalView::Tool;
    connect(m_normal, &NormalView::toolClicked, this, [this](Tool tool) {
        // Help leaves an open drop-down open; every other tool closes the drop-downs first.
        if (tool == Tool::Help) {
            emit helpRequested();
            return;
        }
        menuClose();
        if (tool == Tool::SetAlarm) {
            emit setAlarmRequested();
        } else if (tool == Tool::OpenFile) {
            emit openFileRequested();
        } else {
            emit saveFileRequested();
        }
    });
    for (auto [tool, signal] : {std::pair{Tool::SetAlarm, &MainWindow::setAlarmRequested},
                                std::pair{Tool::OpenFile, &MainWindow::openFileRequested},
                                std::pair{Tool::SaveSetting, &MainWindow::saveFileRequested},
                                std::pair{Tool::Help, &MainWindow::helpRequested}}) {
        m_requests.add(m_normal->toolImage(tool), QMetaMethod::fromSignal(signal), m_artwork.handCursor());
    }
    connect(m_normal, &NormalView::minimizeClicked, this, &MainWindow::minimize);
    connect(m_normal, &NormalView::exitClicked, this, &MainWindow::exitProgram);
    connect(m_normal, &NormalView::alarmSwitchClicked, this, &MainWindow::switchAlarm);

    // The window itself drags it (where the analog face is drawn), as the view's surfaces do.
    SurfaceDrag::mark(this);
}

QLabel *MainWindow::stripLabel(Strip label) const
{
    return m_normal->stripLabel(label);
}

bool MainWindow::alarmOn() const
{
    return m_normal->alarmOn();
}

QString MainWindow::snoozeText() const
{
    return m_normal->snoozeText();
}

void MainWindow::showSnoozeText(const QString &text)
{
    m_normal->showSnoozeText(text);
}

void MainWindow::showMoreAlarms(int count)
{
    m_normal->showMoreAlarms(count);
}

QString MainWindow::moreAlarmsText() const
{
    return m_normal->moreAlarmsText();
}

// Escape closes an open drop-down. A key press, not a shortcut: the windows this one owns have
// their own Escape, which a shortcut here would make ambiguous.
void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // Only a bare Escape is taken; with a modifier it goes on to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        menuClose();
        event->accept();
        return;
    }
    PictureBox::keyPressEvent(event);
}

void MainWindow::menuClose()
{
    // Minimize is not in this list, because it is never framed.
    for (Strip framed : {Strip::File, Strip::View, Strip::Skins, Strip::Help}) {
        stripLabel(framed)->setFrameShape(QFrame::NoFrame);
    }
    m_fileMenu->hide();
    // m_viewMenu exists only after buildFaces() has run.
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
    // The window is activated so that focus moves within it, and the clicked label gets a box
    // frame to mark its drop-down as open.
    dropDown->show();
    activateWindow();
    label->setFrameShape(QFrame::Box);
    label->setFrameShadow(QFrame::Plain);
    dropDown->takeFocusFrom(label);
}

void MainWindow::minimize()
{
    menuClose();
    // The window goes to the tray only when a tray icon is shown, so it can be brought back from
    // there; otherwise it is minimised normally.
    if (m_trayIcon && m_trayIcon->isShown()) {
        hide();
    } else {
        showMinimized();
    }
}

void MainWindow::exitProgram()
{
    // The media is stopped here; close() then leads to closeEvent(), which emits unloaded() on the
    // first close.
    m_mediaPlayer.stop();
    close();
}

void MainWindow::centre()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Centred on the primary screen's available area; when there is no screen, the window
        // stays where it is.
        move(screen->availableGeometry().center() - rect().center());
    }
}

void MainWindow::setAlarmOn(bool on)
{
    m_normal->setAlarmOn(on);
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
    m_normal->showCurrentTime(text);
}

void MainWindow::showAlarmTime(const QString &text)
{
    m_normal->showAlarmTime(text);
}

void MainWindow::showSoundFile(const QString &text)
{
    m_normal->showSoundFile(text);
}

void MainWindow::showMessage(const QString &text)
{
    m_normal->showMessage(text);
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
    // A later close is only accepted, so unloaded() is emitted once.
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
    // Normal falls through to the full window size, the same size that the preamble gives.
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
    // Each face sits one pixel in and is two pixels smaller than its outer size, so the grey
    // background shows as a one-pixel frame.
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
    // Both faces take their time from the same clock and ticker.
    m_stopwatchFace->setTimeSource(&clock, &ticker);
    m_analogFace->setTimeSource(&clock, &ticker);
}

Face MainWindow::face() const
{
    // isVisibleTo() asks about visibility within this window, so the face is known even while the
    // window is hidden or minimised.
    if (m_normal->isVisibleTo(this)) {
        return Face::Normal;
    }
    // When neither the normal view nor the stopwatch shows, the face is the analog one.
    return m_stopwatchFace->isVisibleTo(this) ? Face::StopWatch : Face::Analog;
}

void MainWindow::showFace(Face face)
{
    m_normal->setVisible(face == Face::Normal);
    m_stopwatchFace->setVisible(face == Face::StopWatch);
    m_analogFace->setVisible(face == Face::Analog);
    const QSize size = faceSize(face);
    // Fixed height and width keep the window exactly at the shown face's size.
    setFixedHeight(size.height());
    setFixedWidth(size.width());
}

void MainWindow::openViewMenu(Face from)
{
    // Where the drop-down opens, in twips from the window's top-left corner.
    QPoint offset(480, 600);
    // The stopwatch and analog faces open the drop-down at their own View control rather than at
    // the strip.
    if (from == Face::StopWatch) {
        offset = QPoint(3650, 1500);
    } else if (from == Face::Analog) {
        offset = QPoint(2600, 2650);
    }
    menuClose();
    // Unlike openDropDown(), the drop-down is shown first and then moved.
    m_viewMenu->show();
    m_viewMenu->move(x() + tw(offset.x()), y() + tw(offset.y()));
    // Only the normal view has a View strip label to frame.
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
