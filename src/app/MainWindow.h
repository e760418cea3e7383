#pragma once

#include "app/NormalView.h"
#include "faces/Face.h"
#include "skins/PictureBox.h"
#include "skins/RequestControls.h"

#include <array>

class QLabel;

namespace zac {

class AnalogFace;
class Artwork;
class ClickLabel;
class Clock;
class DropDown;
class FileMenu;
class SecondTicker;
class StopwatchFace;
class ViewMenu;
class MediaPlayer;
class TrayIcon;

// The main window: frameless, drawn by the skin, showing the normal view with the current
// time, the alarm, the alarm switch, the tool images and the menu strip.
class MainWindow final : public PictureBox
{
    Q_OBJECT
public:
    // The media player is stopped by Exit; the tray icon decides whether Minimize can hide the
    // window. Neither is owned. The controls that only ask for something (Open File, View, Help,
    // ...) are disabled until their request signal is connected.
    MainWindow(const Artwork &artwork, MediaPlayer &mediaPlayer, TrayIcon *trayIcon);

    // The labels of the menu strip, left to right.
    using Strip = NormalView::Strip;
    QLabel *stripLabel(Strip label) const;

    FileMenu *fileMenu() const { return m_fileMenu; }
    ViewMenu *viewMenu() const { return m_viewMenu; }
    StopwatchFace *stopwatchFace() const { return m_stopwatchFace; }
    AnalogFace *analogFace() const { return m_analogFace; }
    // The normal view, whose current time shows the seconds while it can be seen.
    QWidget *normalView() const;

    // The clock the faces read and the ticker that feeds their time captions.
    void setTimeSource(const Clock &clock, SecondTicker &ticker);

    // The face showing (or shown when the window comes back from the tray).
    zac::Face face() const;
    // Opens the View drop-down beside the View control of the given face.
    void openViewMenu(zac::Face from);

    // Closes every drop-down of the menu strip and clears the strip's frames.
    void menuClose();
    // Ends the program: stops the media player and closes the window.
    void exitProgram();
    // Hides the window into the tray; without a tray it is minimized, so it is never lost.
    void minimize();

    // Places the window in the middle of the screen.
    void centre();

    // The alarm switch: on shows the lit upper lamp and the clickable lower switch.
    bool alarmOn() const;
    void setAlarmOn(bool on);

    // What the value labels show.
    void showCurrentTime(const QString &text);
    void showAlarmTime(const QString &text);
    void showSoundFile(const QString &text);
    void showMessage(const QString &text);
    // "+2 more" beside the alarm time: the other alarms that are on; 0 hides it.
    void showMoreAlarms(int count);
    QString moreAlarmsText() const;
    // "Snoozed until 7:40:00 AM" while the alarm is snoozed; empty hides it.
    void showSnoozeText(const QString &text);
    QString snoozeText() const;

public slots:
    // Shows the face and gives the window its size; works while the window is hidden too.
    void showFace(zac::Face face);

signals:
    // The user switched the alarm on or off.
    void alarmSwitched(bool on);
    void setAlarmRequested();
    void openFileRequested();
    void saveFileRequested();
    void exportRemindersRequested();
    void importRemindersRequested();
    void helpRequested();
    void viewMenuRequested();
    void skinsRequested();
    void helpMenuRequested();
    // menuClose() ran: drop-downs that other parts of the program own close too.
    void dropDownsClosed();
    // The window is closing: the program ends.
    void unloaded();

protected:
    void closeEvent(QCloseEvent *event) override;
    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The normal view, built area by area.
    void buildNormalView();
    void openDropDown(ClickLabel *label, DropDown *dropDown, int leftOffsetTwips);
    void switchAlarm(bool on);
    void buildFaces();

    const Artwork &m_artwork;
    MediaPlayer &m_mediaPlayer;
    TrayIcon *m_trayIcon;
    NormalView *m_normal = nullptr;
    FileMenu *m_fileMenu = nullptr;
    ViewMenu *m_viewMenu = nullptr;
    StopwatchFace *m_stopwatchFace = nullptr;
    AnalogFace *m_analogFace = nullptr;
    bool m_exiting = false;
    RequestControls m_requests{[this](const QMetaMethod &signal) { return isSignalConnected(signal); }};
};

} // namespace zac
