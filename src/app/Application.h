#pragma once

#include "app/SettingsSaver.h"
#include "app/SkinSwitch.h"
#include "common/AppPaths.h"
#include "common/SecondTicker.h"
#include "platform/Platform.h"
#include "skins/Artwork.h"
#include "skins/SkinApplier.h"

#include <QDateTime>
#include <QObject>
#include <functional>
#include <memory>

class QAction;

namespace zac {

class Alarms;
class AlarmFileCommands;
class AlarmSettings;
class Announcer;
class CalendarCommands;
class ExitSaves;
class Clock;
class ClockBusObject;
class ClockService;
class MainWindow;
class InfoWindows;
class MessageWindow;
class MissedWatcher;
class NextAlarm;
class OptionsWindow;
class Preferences;
class Reminders;
class RegistryBackend;
class RunAtStartup;
class RunAtStartupSwitch;
class SkinChooser;
class Snooze;
class SplashWindow;
class SurfaceDrag;
class TrayController;
class TrayMenu;
class WakeScheduler;

// The running program: it makes the models and the checks, makes the windows, and wires them
// to each other, to the once-a-second ticker and to the services of the platform. The windows
// only show, and hand out what others connect as typed members. start() shows the splash, which
// after 2.2 s runs load().
class Application final : public QObject
{
    Q_OBJECT
public:
    // The ticker is given, like the clock, so that a test can drive it; load() starts it.
    Application(const Clock &clock, SecondTicker &ticker, Platform platform, AppPaths paths);
    ~Application() override;

    enum class StartMode {
        Shown,  // the splash, then the main window
        InTray, // started for a command: no splash, the main window waits in the tray
    };
    void start(StartMode mode = StartMode::Shown);
    // The main window's start-up: closes the splash, reads settings.ini and dresses the windows
    // in the skin it names, shows the main window (unless started in the tray).
    void load();

    // Start-up has settled (load() calls it a few seconds after the main window shows): the windows
    // and faces not on screen give their pictures back and take them again when shown, and memory
    // start-up freed goes back to the system.
    void settle();

    // Once loaded, offer the commands on the session bus (the program does; tests of the windows
    // leave the bus alone).
    void setPublishing(bool publishing) { m_publishing = publishing; }
    // The commands other programs give: the session bus's object and the local socket's handler.
    ClockService &service() { return *m_service; }
    ClockBusObject *busObject() const { return m_busObject; }
    // The Options window, with the reminder list's page and the Add Reminder window; made at its
    // first use.
    OptionsWindow *optionsWindow();
    // The report of what rang or came due while nobody watched; made at its first use.
    MessageWindow *missedWindow();
    // Help, About and the advertisement; null before load().
    InfoWindows *infoWindows() const { return m_info; }
    // File > Export Reminders and File > Import Reminders.
    CalendarCommands *calendarCommands() const { return m_calendar.get(); }
    // One command from the local socket, answered; empty while the windows are not there yet.
    QByteArray answerCommand(const QByteArray &command);

    // The system asks the program to end (SIGTERM at log-out, `kill`, Ctrl+C): it ends as at the
    // session's end, without a question. Every store is tried once more, what still cannot be saved
    // is logged, and the event loop ends, so every destructor and the last save point run.
    void endOnRequest();

    // A later start of the program asked this one to show itself: the main window comes back
    // from the tray or from behind other windows, in the face it had.
    void bringForward();

    // Writes settings.ini after a value changed; a failure is reported without blocking, once
    // while saves keep failing, and the settings are tried again at Exit.
    bool writeSettings();

    // StartupToggle: 3 when running at log-in is on, 2 when off.
    int startupToggle() const;
    // Takes over the tray menu's "Run at Startup" item: enables it, keeps its check mark on
    // what really holds and switches running at log-in when it is clicked.
    void connectRunAtStartupItem(QAction *item);
    // Takes over the tray menu's "Skins" item: enables it; it opens the skin chooser.
    void connectSkinsItem(QAction *item) { m_skinSwitch.connectSkinsItem(item); }

    // The skin chooser; made at its first use.
    SkinChooser *skinChooser() { return m_skinSwitch.skinChooser(); }

    // The ring of the alarm: snooze, stop, and when a snoozed ring comes back.
    Snooze &snooze() { return *m_snooze; }
    Preferences &preferences() { return *m_preferences; }

public slots:
    // Skins on the menu strip and in the tray menu: closes the drop-downs, shows the skin chooser.
    void openSkinChooser() { m_skinSwitch.openSkinChooser(); }
    // A skin the chooser selected: every window takes it and settings.ini keeps it.
    void selectSkin(const QString &setting) { m_skinSwitch.selectSkin(setting); }

signals:
    void loaded();

private:
    void createWindows();
    // Keeps a caption that shows the time up to date while its widget is on screen.
    void followTime(QWidget *widget, std::function<void(const QDateTime &)> show);
    void connectAlarm();
    void connectRinging();
    void connectAlarmList();
    void connectClocks();
    void connectInfo();
    void connectTray();
    void connectSkinsAndFiles();
    void connectService();
    void connectWake();
    void connectExit();
    void leave();
    void publish();
    void readSettings();
    void report(const QString &text);

    const Clock &m_clock;
    Platform m_platform;
    AppPaths m_paths;
    SecondTicker &m_ticker;
    Artwork m_artwork;
    SettingsSaver m_settings;
    SkinApplier m_skins;
    SkinSwitch m_skinSwitch;
    SplashWindow *m_splash = nullptr;
    std::unique_ptr<Alarms> m_alarms;
    AlarmSettings *m_alarm = nullptr; // the first alarm: the windows and the older commands act on it
    NextAlarm *m_nextAlarm = nullptr;
    std::unique_ptr<Snooze> m_snooze;
    std::unique_ptr<MissedWatcher> m_missed;
    std::unique_ptr<Announcer> m_announcer;
    std::unique_ptr<WakeScheduler> m_wake;
    std::unique_ptr<Reminders> m_reminders;
    MainWindow *m_mainWindow = nullptr;
    OptionsWindow *m_options = nullptr;
    QDateTime m_startedAt; // when load() ran: the pickers start there
    MessageWindow *m_messageWindow = nullptr;
    MessageWindow *m_missedWindow = nullptr; // what rang while nobody watched
    ExitSaves *m_exitSaves = nullptr;        // the last save point, at Exit and at the session's end
    bool m_endRequested = false;             // endOnRequest() ran: a second request adds nothing
    InfoWindows *m_info = nullptr;
    std::shared_ptr<RegistryBackend> m_registry;
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<RunAtStartup> m_runAtStartup;
    RunAtStartupSwitch *m_runAtStartupSwitch = nullptr;
    std::unique_ptr<SurfaceDrag> m_surfaceDrag;
    std::unique_ptr<TrayMenu> m_trayMenu;
    std::unique_ptr<TrayController> m_tray;
    std::unique_ptr<AlarmFileCommands> m_alarmFiles;
    std::unique_ptr<CalendarCommands> m_calendar;
    std::unique_ptr<ClockService> m_service;
    ClockBusObject *m_busObject = nullptr;
    bool m_startInTray = false;
    bool m_publishing = false;
};

} // namespace zac
