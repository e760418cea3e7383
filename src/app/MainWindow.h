#pragma once

#include "skins/PictureBox.h"

class QLabel;

namespace zac {

class Artwork;
class ClickLabel;
class FileMenu;
class MediaPlayer;
class TrayIcon;

// The main window: frameless, drawn by the skin, showing the normal view with the current
// time, the alarm, the alarm switch, the tool images and the menu strip.
class MainWindow final : public PictureBox
{
    Q_OBJECT
public:
    // The media player is stopped by Exit and by the alarm switch; the tray icon decides
    // whether Minimize can hide the window. Neither is owned.
    MainWindow(const Artwork &artwork, MediaPlayer &mediaPlayer, TrayIcon *trayIcon);

    FileMenu *fileMenu() const { return m_fileMenu; }

    // Closes every drop-down of the menu strip and clears the strip's frames.
    void menuClose();
    // Ends the program: stops the media player and closes the window.
    void exitProgram();
    // Hides the window into the tray; without a tray it is minimized, so it is never lost.
    void minimize();

    // Places the window in the middle of the screen.
    void centre();

    // The alarm switch: on shows the lit upper lamp and the clickable lower switch.
    bool alarmOn() const { return m_alarmOn; }
    void setAlarmOn(bool on);

    // What the value labels show.
    void showCurrentTime(const QString &text);
    void showAlarmTime(const QString &text);
    void showSoundFile(const QString &text);
    void showMessage(const QString &text);

signals:
    // The user switched the alarm on or off.
    void alarmSwitched(bool on);
    void setAlarmRequested();
    void openFileRequested();
    void saveFileRequested();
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
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The normal view, built area by area.
    void buildNormalView();
    void buildMenuStrip();
    void buildSeparators();
    void buildToolRow();
    void buildTitleButtons();
    void buildValueLabels();
    void buildAlarmSwitch();
    void buildFooter();
    ClickLabel *addLabel(const char *name, const QString &caption, int left, int top);
    PictureBox *addImage(const char *name, int left, int top, int width, int height);
    void openDropDown(ClickLabel *label, QWidget *dropDown, int leftOffsetTwips);
    void switchAlarm(bool on);

    const Artwork &m_artwork;
    MediaPlayer &m_mediaPlayer;
    TrayIcon *m_trayIcon;
    PictureBox *m_normal = nullptr;
    // Controls the clock, the alarm and the switch update, found once.
    QLabel *m_timeNow = nullptr;
    QLabel *m_alarmTime = nullptr;
    QLabel *m_soundFile = nullptr;
    QLabel *m_message = nullptr;
    QWidget *m_onSwitch = nullptr;
    QWidget *m_offSwitch = nullptr;
    QWidget *m_onLamp = nullptr;
    QWidget *m_offLamp = nullptr;
    FileMenu *m_fileMenu = nullptr;
    bool m_alarmOn = true;
    bool m_exiting = false;
};

} // namespace zac
