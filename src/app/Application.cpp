#include "app/Application.h"

#include "alarm/AlarmActions.h"
#include "alarm/AlarmCheck.h"
#include "alarm/AlarmFileCommands.h"
#include "alarm/AlarmSettings.h"
#include "alarm/MessageWindow.h"
#include "alarm/Snooze.h"
#include "app/Alarms.h"
#include "app/Announcer.h"
#include "app/ExitSaves.h"
#include "app/FileMenu.h"
#include "app/MainWindow.h"
#include "app/MissedWatcher.h"
#include "app/NextAlarm.h"
#include "app/NextRings.h"
#include "app/SplashWindow.h"
#include "app/TrayController.h"
#include "app/TrayMenu.h"
#include "app/WakeScheduler.h"
#include "calendar/CalendarCommands.h"
#include "calendar/CalendarModule.h"
#include "common/Clock.h"
#include "common/ProductInfo.h"
#include "common/ShownTime.h"
#include "common/TimeText.h"
#include "faces/AnalogFace.h"
#include "faces/CaptionFeed.h"
#include "faces/OnScreen.h"
#include "faces/StopwatchFace.h"
#include "faces/ViewMenu.h"
#include "info/AboutPage.h"
#include "info/HelpMenu.h"
#include "info/InfoWindows.h"
#include "info/NetworkState.h"
#include "options/AlarmChooser.h"
#include "options/AlarmPage.h"
#include "options/OptionsWindow.h"
#include "options/PreferencesPage.h"
#include "platform/SleepWatcher.h"
#include "platform/SurfaceDrag.h"
#include "registry/LastRunRecord.h"
#include "registry/Preferences.h"
#include "registry/RunAtStartup.h"
#include "registry/RunAtStartupSwitch.h"
#include "registry/SqliteRegistryStore.h"
#include "reminders/AddReminderWindow.h"
#include "reminders/ReminderList.h"
#include "reminders/ReminderStore.h"
#include "reminders/Reminders.h"
#include "remote/ClockBusObject.h"
#include "remote/ClockService.h"
#include "remote/SocketCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTimer>

#include <utility>

namespace zac {

namespace {

Q_LOGGING_CATEGORY(lcApplication, "zac.app")

// How long after the main window shows start-up has settled (the advertisement fetched or given up).
constexpr int settleMs = 15000;

} // namespace

Application::Application(const Clock &clock, SecondTicker &ticker, Platform platform, AppPaths paths)
    : m_clock(clock), m_platform(std::move(platform)), m_paths(std::move(paths)), m_ticker(ticker),
      m_artwork(m_paths.appFolder()), m_settings(m_paths.userFile(QStringLiteral("settings.ini"))),
      m_skins(m_paths.appFolder()), m_skinSwitch(m_artwork, m_skins, m_settings)
{
    connect(&m_settings, &SettingsSaver::problem, this, &Application::report);
    m_registry = std::make_shared<SqliteRegistryStore>(SqliteRegistryStore::defaultPath(m_paths.configFolder()));
    m_alarms = std::make_unique<Alarms>(Alarms::Services{m_ticker, *m_platform.launcher, *m_platform.sounds,
                                                         *m_platform.mediaPlayer, *m_platform.power,
                                                         [this](const QString &text) {
                                                             if (m_messageWindow) {
                                                                 m_messageWindow->showMessage(text);
                                                             }
                                                         }},
                                        m_registry);
    m_alarm = &m_alarms->first();
    connect(m_alarms.get(), &Alarms::problem, this, &Application::report, Qt::QueuedConnection);
    connect(m_alarms.get(), &Alarms::fired, this,
            [this](const AlarmSettings *alarm) { m_service->announceAlarm(alarm->alarmMessage()); });
    // Every window's marked surfaces drag it, the windows made later included.
    if (m_platform.windowDrag) {
        m_surfaceDrag = std::make_unique<SurfaceDrag>(*m_platform.windowDrag);
        QCoreApplication::instance()->installEventFilter(m_surfaceDrag.get());
    }
    m_reminders = std::make_unique<Reminders>(m_ticker, *m_platform.sounds, m_paths.userFile(QStringLiteral("rmd.ini")),
                                              m_paths.asset(QStringLiteral("notify.wav")));
    connect(m_reminders.get(), &Reminders::problem, this, &Application::report);
    m_service = std::make_unique<ClockService>(*m_alarm, m_reminders->list(), m_clock);
    connect(m_reminders.get(), &Reminders::announced, m_service.get(), [this](const QList<Reminder> &due) {
        for (const Reminder &reminder : due) {
            m_service->announceReminder(reminder.remindMessage);
        }
    });

    m_preferences = std::make_unique<Preferences>(m_registry);
    connect(m_preferences.get(), &Preferences::problem, this, &Application::report, Qt::QueuedConnection);
    // A preference whose write failed (a full disk) is tried again once a minute, like the reminders.
    connect(&m_ticker, &SecondTicker::ticked, m_preferences.get(), &Preferences::saveIfNeeded);
    m_snooze = std::make_unique<Snooze>(m_clock, m_ticker, *m_platform.sounds, *m_platform.mediaPlayer, *m_preferences);
    m_service->attachSnooze(*m_snooze);
    // Made after the alarm check, so it sees each second after the check has moved the alarm on.
    m_missed = std::make_unique<MissedWatcher>(m_clock, m_ticker, m_alarms->list(), m_reminders->list(), *m_preferences,
                                               LastRunRecord(m_registry), m_platform.sleepWatcher.get());
    // The time the program was away: repeating alarms move on past it, on their own grids.
    connect(m_missed.get(), &MissedWatcher::wasAway, m_alarms.get(), &Alarms::catchUp);
    if (m_platform.sleepWatcher) {
        // A repeating alarm's place is kept with the last-run record, so both tell the next start.
        connect(m_platform.sleepWatcher.get(), &SleepWatcher::aboutToSleep, m_alarms.get(), &Alarms::saveAll);
    }
    connectWake();
    m_runAtStartup = std::make_unique<RunAtStartup>(
        m_registry,
        RunAtStartup::Program{QCoreApplication::applicationFilePath(), QStringLiteral("Zorvane Alarm Clock"),
                              m_paths.asset(QStringLiteral("images/icon.png"))},
        m_platform.autostartFolder);
    m_runAtStartupSwitch = new RunAtStartupSwitch(
        *m_runAtStartup, m_settings.file(), [this] { return writeSettings(); }, this);
    // Queued: a failure at start-up is shown once the main window is up, beside it.
    connect(m_runAtStartupSwitch, &RunAtStartupSwitch::failed, this, &Application::report, Qt::QueuedConnection);
}

Application::~Application()
{
    m_ticker.stop();
    m_announcer.reset();
    delete m_busObject;
    m_busObject = nullptr;
    delete m_messageWindow;
    m_messageWindow = nullptr;
    delete m_missedWindow;
    m_missedWindow = nullptr;
    delete m_exitSaves; // and its question
    m_exitSaves = nullptr;
    delete m_mainWindow; // and the windows it owns
    delete m_splash;
}

void Application::start(StartMode mode)
{
    m_startInTray = mode == StartMode::InTray;
    if (m_startInTray) {
        load();
        return;
    }
    m_splash = new SplashWindow(m_artwork, [this] { load(); });
    m_splash->show();
}

void Application::load()
{
    if (m_splash) {
        m_splash->close();
        m_splash->deleteLater();
        m_splash = nullptr;
    }
    createWindows();
    readSettings();
    m_mainWindow->centre();
    if (!m_startInTray) {
        m_mainWindow->show();
        m_mainWindow->raise();
        m_mainWindow->activateWindow();
    }
    if (m_tray) {
        m_tray->addIcon();
    }
    if (m_startInTray) {
        m_mainWindow->minimize(); // into the tray, or the taskbar where there is no tray
    }
    // The Alarm page's picker and the Add Reminder window's pickers start at the moment the program
    // started; those windows are made when first opened.
    m_startedAt = m_clock.now();
    const QTime started = m_startedAt.time();
    m_alarms->load();
    if (!m_alarm->alarmTime().isSet()) {
        m_alarm->setPickedTime(QTime(started.hour(), started.minute(), started.second()));
    }
    m_reminders->load();
    m_preferences->load();
    m_missed->start();
    m_ticker.start();
    // The advertisement page loads in the background once the main window is up; a clock started
    // in the tray for a command shows nothing of its own accord.
    if (!m_startInTray) {
        QTimer::singleShot(0, this, [this] {
            m_info->startAdvertisement(QUrl(ProductInfo::advertisementPage()), NetworkState::mayBeOnline());
        });
    }
    if (m_publishing) {
        publish();
    }
    QTimer::singleShot(settleMs, this, &Application::settle);
    emit loaded();
}

void Application::settle()
{
    m_skins.releaseHidden();
    m_registry->releaseMemory();
    Platform::releaseUnusedMemory();
}

void Application::bringForward()
{
    if (!m_mainWindow) {
        return; // still on the splash: the main window shows by itself in a moment
    }
    m_mainWindow->setWindowState(m_mainWindow->windowState() & ~Qt::WindowMinimized);
    m_mainWindow->show();
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
}

void Application::createWindows()
{
    m_messageWindow = new MessageWindow(m_artwork);
    m_mainWindow = new MainWindow(m_artwork, *m_platform.mediaPlayer, m_platform.trayIcon.get());
    m_info = new InfoWindows(m_mainWindow, m_artwork, *m_platform.launcher, m_paths.appFolder(),
                             [this] { m_mainWindow->menuClose(); });
    m_reminders->createWindows(m_artwork);
    for (QWidget *window : std::initializer_list<QWidget *>{m_mainWindow, m_mainWindow->fileMenu(), m_messageWindow,
                                                            m_info->helpMenu(), m_mainWindow->viewMenu()}) {
        m_skins.registerWindow(window);
    }
    // Windows most runs never show are made at their first use, in the skin the others wear.
    connect(m_info, &InfoWindows::windowMade, this, [this](QWidget *window) { m_skins.registerWindow(window); });
    for (QWidget *window : m_reminders->windows()) {
        m_skins.registerWindow(window);
    }
    // The main window shows one face at a time: the others hold no pictures once start-up settles.
    for (QWidget *face : std::initializer_list<QWidget *>{m_mainWindow->normalView(), m_mainWindow->analogFace(),
                                                          m_mainWindow->stopwatchFace()}) {
        m_skins.registerPart(face);
    }
    connectAlarm();
    connectRinging();
    connectClocks();
    connectInfo();
    connectTray();
    connectSkinsAndFiles();
    connectService();
    connectExit();
}

// The last save point: settings, a reminder list and preferences whose earlier save failed are
// tried once more; what still cannot be saved is named before the program ends.
void Application::connectExit()
{
    m_exitSaves = new ExitSaves(m_artwork, this);
    m_exitSaves->add(tr("your reminders (%1)").arg(QDir::toNativeSeparators(m_reminders->store().path())),
                     [this] { return m_reminders->save(); });
    m_exitSaves->add(tr("your settings (%1)").arg(QDir::toNativeSeparators(m_settings.file().path())),
                     [this] { return !m_settings.isUnsaved() || writeSettings(); });
    m_exitSaves->add(tr("your preferences (%1)")
                         .arg(QDir::toNativeSeparators(SqliteRegistryStore::defaultPath(m_paths.configFolder()))),
                     [this] { return m_preferences->save(); });
    m_exitSaves->add(
        tr("your alarms (%1)").arg(QDir::toNativeSeparators(SqliteRegistryStore::defaultPath(m_paths.configFolder()))),
        [this] { return !m_alarms->isUnsaved() || m_alarms->saveAll(); });
    connect(m_exitSaves, &ExitSaves::windowMade, this, [this](QWidget *window) { m_skins.registerWindow(window); });
    connect(m_exitSaves, &ExitSaves::finished, this, [] { QCoreApplication::exit(0); });
    connect(m_mainWindow, &MainWindow::unloaded, this, [this] {
        leave();
        m_exitSaves->exit();
    });
    // The desktop's session ends (the user logs out): nobody is left to answer a question, so what
    // cannot be saved goes to the log.
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::commitDataRequest, m_exitSaves, &ExitSaves::endSession, Qt::DirectConnection);
    }
}

// What every way out does first: the missed-rings record learns when the program stopped
// watching, and the tray icon goes.
void Application::leave()
{
    m_missed->recordExit();
    if (m_tray) {
        m_tray->removeIcon();
    }
}

void Application::endOnRequest()
{
    if (std::exchange(m_endRequested, true)) {
        return;
    }
    // Still on the splash, nothing is loaded and nothing can be unsaved.
    if (m_exitSaves) {
        if (!m_exitSaves->isExiting()) {
            leave(); // else done at Exit already
        }
        // Hides the question Exit may be showing: nobody may be there to answer it.
        m_exitSaves->endSession();
    }
    QCoreApplication::exit(0);
}

// The icon in the notification area and its menu.
void Application::connectTray()
{
    if (!m_platform.trayIcon) {
        return;
    }
    m_trayMenu = std::make_unique<TrayMenu>();
    m_tray = std::make_unique<TrayController>(*m_platform.trayIcon, *m_mainWindow, *m_trayMenu);
    connect(m_trayMenu.get(), &TrayMenu::setAlarmRequested, this, [this] { optionsWindow()->showOptions(); });
    connect(m_trayMenu.get(), &TrayMenu::exitRequested, m_mainWindow, &MainWindow::exitProgram);
    if (m_info) {
        QAction *about = m_trayMenu->aboutItem();
        about->setEnabled(true);
        connect(about, &QAction::triggered, m_info, &InfoWindows::showAbout);
    }
    // The view items switch the face, then bring the window back; the analog face first closes
    // any open drop-down, as its own click does.
    connect(m_trayMenu.get(), &TrayMenu::viewRequested, this, [this](Face face) {
        if (face == Face::Analog) {
            m_mainWindow->menuClose();
        }
        m_mainWindow->showFace(face);
        m_tray->restoreMainWindow();
    });
    connectRunAtStartupItem(m_trayMenu->runAtStartupItem());
    connectSkinsItem(m_trayMenu->skinsItem());
    m_announcer->setSnoozeItem(m_trayMenu->snoozeItem());
    connect(m_snooze.get(), &Snooze::snoozeTextChanged, m_tray.get(), &TrayController::setStatus);
    // With several alarms the tooltip names the next ring; one alarm's tooltip stays the name alone.
    const auto nextRing = [this] {
        const QDateTime at = m_nextAlarm->nextRing();
        const bool several = m_alarms->list().count() > 1;
        m_tray->setNextRing(several && at.isValid() ? ShownTime::text(at.time()) : QString());
    };
    connect(m_nextAlarm, &NextAlarm::changed, m_tray.get(), nextRing);
    nextRing();
}

void Application::followTime(QWidget *widget, std::function<void(const QDateTime &)> show)
{
    auto *feed = new CaptionFeed(new OnScreen(widget), std::move(show));
    feed->setTimeSource(&m_clock, &m_ticker);
}

OptionsWindow *Application::optionsWindow()
{
    if (m_options) {
        return m_options;
    }
    m_options = new OptionsWindow(m_artwork, *m_alarm, *m_platform.mediaPlayer, *m_platform.fileChooser, m_mainWindow,
                                  m_preferences.get());
    // The alarm list, the reminder and About pages go into the Options window before that
    // registers, so their controls are dressed with the rest of the window.
    m_options->showAlarmList(m_alarms->list());
    connectAlarmList();
    m_reminders->createWindows(m_artwork, m_options->page(OptionsWindow::Page::Reminder), m_options);
    new AboutPage(m_options->page(OptionsWindow::Page::About), m_artwork, *m_platform.launcher);
    m_skins.registerWindow(m_options);
    // The wake preference shows whether this machine can be woken, and if not, why.
    PreferencesPage *preferences = m_options->preferencesPage();
    if (WakeAlarm *wake = m_platform.wakeAlarm.get()) {
        const auto showReason = [preferences, wake] { preferences->showWakeReason(wake->unavailableReason()); };
        showReason();
        connect(wake, &WakeAlarm::availabilityChanged, preferences, showReason);
        wake->check();
    } else {
        preferences->showWakeReason(tr("This system offers no way to wake the computer."));
    }
    // Leaving the Options window (OK, Cancel, Close) is a save point of the reminder list and of
    // the preferences.
    connect(m_options, &OptionsWindow::left, m_reminders.get(), &Reminders::save);
    connect(m_options, &OptionsWindow::left, m_preferences.get(), &Preferences::save);
    // And of the alarms: Cancel undoes nothing, so what the window leaves in effect is kept.
    connect(m_options, &OptionsWindow::left, m_alarms.get(), [this] {
        if (m_alarms->isUnsaved()) {
            m_alarms->saveAll();
        }
    });
    followTime(m_options, [this](const QDateTime &now) {
        m_options->alarmPage()->showCurrentTime(ShownTime::text(now.time()));
        m_reminders->showTime(now);
    });
    if (AddReminderWindow *add = m_reminders->addWindow()) {
        m_skins.registerWindow(add);
        followTime(add, [this](const QDateTime &now) { m_reminders->showTime(now); });
        // Until the first Add, the pickers hold the moment the program started.
        if (m_startedAt.isValid()) {
            m_reminders->primePickers(m_startedAt);
        }
    }
    return m_options;
}

// New, Remove and the switches of the Options window's alarm list: each is kept as it is made.
void Application::connectAlarmList()
{
    AlarmChooser *chooser = m_options->alarmChooser();
    connect(chooser, &AlarmChooser::added, this, [this](quint32 id) {
        if (AlarmSettings *alarm = m_alarms->list().find(id)) {
            // A new alarm's picker starts at the current time, as the first one's did.
            const QTime now = m_clock.now().time();
            alarm->setPickedTime(QTime(now.hour(), now.minute(), now.second()));
            m_alarms->commit(*alarm);
        }
    });
    connect(chooser, &AlarmChooser::removed, this, [this](quint32 id) { m_alarms->forget(id); });
    connect(chooser, &AlarmChooser::switched, this, [this](AlarmSettings *alarm) { m_alarms->commit(*alarm); });
}

// The clock of the normal view (the Options window's follow when it is made), and the readying of
// what announces a second.
void Application::connectClocks()
{
    // Each caption that shows the seconds keeps the ticker awake only while it can be seen; in
    // the tray the ticker sleeps until the alarm or a reminder needs it.
    followTime(m_mainWindow->normalView(),
               [this](const QDateTime &now) { m_mainWindow->showCurrentTime(ShownTime::text(now.time())); });
    m_mainWindow->setTimeSource(m_clock, m_ticker);

    // The sound and the announcing windows are made at their first use; a few seconds before the
    // alarm, a snoozed ring or a reminder is due they are readied, so the announcement is not late.
    connect(&m_ticker, &SecondTicker::approaching, this, [this](const QDateTime &second) {
        const bool alarmDue = m_alarms->prepareFor(second);
        // A snoozed ring coming back shows its message and plays its sound as the alarm did.
        const bool snoozeEnds = m_snooze->isSnoozed() && m_snooze->nextSecond(second.addSecs(-1)) == second;
        if (snoozeEnds) {
            m_snooze->prepare();
        }
        if ((alarmDue || snoozeEnds) && m_messageWindow) {
            m_messageWindow->prepare();
        }
    });
}

// Help, About and the links.
void Application::connectInfo()
{
    connect(m_mainWindow, &MainWindow::helpMenuRequested, m_info, &InfoWindows::openHelpMenu);
    connect(m_mainWindow, &MainWindow::dropDownsClosed, m_info, &InfoWindows::closeHelpMenu);
    connect(m_mainWindow, &MainWindow::helpRequested, m_info, &InfoWindows::openHelp);
    m_info->setHelpLabel(m_mainWindow->stripLabel(MainWindow::Strip::Help));
}

void Application::connectAlarm()
{
    MainWindow *main = m_mainWindow;
    connect(main, &MainWindow::alarmSwitched, &m_alarms->list(), &AlarmList::setCheckOn);
    // The whole check's switch is kept whoever switches it (the main window, a command).
    connect(&m_alarms->list(), &AlarmList::checkOnChanged, m_alarms.get(), &Alarms::commitSwitch);
    connect(m_alarm, &AlarmSettings::alarmEnabledChanged, main, &MainWindow::setAlarmOn);
    // The main window shows the alarm that rings next and how many others are on; with one alarm,
    // that alarm as it stands.
    m_nextAlarm = new NextAlarm(m_clock, m_alarms->list(), this);
    connect(m_alarms.get(), &Alarms::fired, m_nextAlarm, &NextAlarm::update);
    const auto showNext = [this, main] {
        const AlarmSettings &shown = m_nextAlarm->shown();
        main->showAlarmTime(ShownTime::fromStored(shown.alarmTime().text()));
        main->showSoundFile(shown.soundFile());
        main->showMessage(shown.displayedMessage());
        main->showMoreAlarms(m_nextAlarm->othersOn());
    };
    connect(m_nextAlarm, &NextAlarm::changed, main, showNext);
    showNext();
    // The clock format of the preferences: every caption follows at its next second, the alarm time
    // at once.
    const auto followFormat = [this, showNext] {
        if (ShownTime::format() == m_preferences->clockFormat()) {
            return;
        }
        ShownTime::setFormat(m_preferences->clockFormat());
        showNext();
    };
    connect(m_preferences.get(), &Preferences::changed, main, followFormat);
    followFormat();
    connect(main, &MainWindow::setAlarmRequested, this, [this] { optionsWindow()->showOptions(); });
}

// Waking the computer for the next ring: the alarm's (or its snoozed ring's) and the reminders'.
void Application::connectWake()
{
    if (!m_platform.sleepWatcher || !m_platform.wakeAlarm) {
        return;
    }
    WakeScheduler::Rings rings{
        [this](const QDateTime &after) {
            // The earliest of every alarm's next ring.
            QDateTime next;
            for (int i = 0; i < m_alarms->list().count(); ++i) {
                const AlarmSettings &alarm = m_alarms->list().at(i);
                const QDateTime at = NextRings::alarm(m_alarms->checkOf(alarm), alarm, *m_snooze, after);
                if (at.isValid() && (!next.isValid() || at < next)) {
                    next = at;
                }
            }
            return next;
        },
        [this](const QDateTime &after) { return NextRings::reminder(m_reminders->list(), after); },
        [this] { return m_snooze->isRinging(); }};
    m_wake = std::make_unique<WakeScheduler>(m_clock, m_ticker, *m_preferences, *m_platform.sleepWatcher,
                                             *m_platform.wakeAlarm, std::move(rings));
    connect(m_snooze.get(), &Snooze::stateChanged, m_wake.get(), &WakeScheduler::update);
}

// Snooze, notifications and the report of what was missed.
void Application::connectRinging()
{
    m_announcer = std::make_unique<Announcer>(Announcer::Parts{m_clock, *m_alarm, *m_alarms, *m_snooze, *m_reminders,
                                                               *m_preferences, *m_messageWindow, *m_mainWindow,
                                                               m_platform.notifications.get()});
    connect(m_snooze.get(), &Snooze::snoozeTextChanged, m_mainWindow, &MainWindow::showSnoozeText);
    connect(m_missed.get(), &MissedWatcher::missed, this,
            [this](const QString &report) { missedWindow()->showMessage(report); });
}

MessageWindow *Application::missedWindow()
{
    if (!m_missedWindow) {
        m_missedWindow = new MessageWindow(m_artwork);
        m_missedWindow->setObjectName(QStringLiteral("frmMissed"));
        m_missedWindow->setSnoozable(false);
        // The report is read whole, its last line included.
        m_missedWindow->setGrowsWithText(true);
        m_skins.registerWindow(m_missedWindow);
        connect(m_missedWindow, &MessageWindow::confirmed, this, [this] {
            m_missed->confirm();
            m_reminders->save();
        });
    }
    return m_missedWindow;
}

void Application::connectSkinsAndFiles()
{
    m_skinSwitch.setMainWindow(m_mainWindow);
    connect(m_mainWindow, &MainWindow::skinsRequested, &m_skinSwitch, &SkinSwitch::openSkinChooser);

    m_alarmFiles = std::make_unique<AlarmFileCommands>(*m_alarm, *m_platform.fileChooser, m_mainWindow);
    // Save Setting and Open File act on the alarm chosen in the Options window's list.
    m_alarmFiles->setChosenAlarm(
        [this]() -> AlarmSettings & { return m_options ? m_options->chosenAlarm() : *m_alarm; });
    connect(m_mainWindow, &MainWindow::openFileRequested, m_alarmFiles.get(), &AlarmFileCommands::openAlarmFile);
    connect(m_mainWindow, &MainWindow::saveFileRequested, m_alarmFiles.get(), &AlarmFileCommands::saveAlarmFile);
    connect(m_alarmFiles.get(), &AlarmFileCommands::opened, this, [this] { m_alarms->commit(m_alarmFiles->alarm()); });

    m_calendar = std::make_unique<CalendarCommands>(m_reminders->list(), m_clock, *m_platform.fileChooser, m_mainWindow,
                                                    m_artwork, m_paths.partFile(QLatin1String(calendarModuleName)));
    connect(m_calendar.get(), &CalendarCommands::windowMade, this,
            [this](QWidget *window) { m_skins.registerWindow(window); });
    connect(m_calendar.get(), &CalendarCommands::imported, m_reminders.get(), &Reminders::save);
    connect(m_mainWindow, &MainWindow::exportRemindersRequested, m_calendar.get(), &CalendarCommands::exportReminders);
    connect(m_mainWindow, &MainWindow::importRemindersRequested, m_calendar.get(), &CalendarCommands::importReminders);
}

// The commands of other programs act on the windows as the user would.
void Application::connectService()
{
    connect(m_service.get(), &ClockService::showRequested, this, &Application::bringForward);
    connect(m_service.get(), &ClockService::hideRequested, m_mainWindow, &MainWindow::minimize);
    connect(m_service.get(), &ClockService::quitRequested, m_mainWindow, &MainWindow::exitProgram);
}

void Application::publish()
{
    m_busObject = new ClockBusObject(*m_service, *m_alarm, m_reminders->list(), this);
    // The clock format is a property too.
    connect(m_preferences.get(), &Preferences::changed, m_busObject, &ClockBusObject::scheduleAnnouncement);
    QString error;
    if (!m_busObject->registerOn(QDBusConnection::sessionBus(), &error)) {
        // The local socket still carries the commands.
        qCWarning(lcApplication, "Not on the session bus (%s): commands come over the local socket", qPrintable(error));
    }
}

QByteArray Application::answerCommand(const QByteArray &command)
{
    if (!m_mainWindow) {
        return {};
    }
    const SocketCommands::Call call = SocketCommands::decodeCall(command);
    if (call.method == QLatin1String("Quit")) {
        // The answer goes out before the windows close and the program ends.
        QMetaObject::invokeMethod(m_service.get(), &ClockService::quit, Qt::QueuedConnection);
        return SocketCommands::encodeReply(ServiceReply::done());
    }
    return SocketCommands::encodeReply(m_service->dispatch(call.method, call.arguments));
}

void Application::readSettings()
{
    m_settings.file().read();
    // The registration is written just after the main window is up: on the first start it
    // makes the registry store, whose synced writes would hold up the window.
    m_runAtStartupSwitch->readSetting();
    QMetaObject::invokeMethod(m_runAtStartupSwitch, &RunAtStartupSwitch::applySetting, Qt::QueuedConnection);
    m_skinSwitch.applySkin(m_settings.file().skinSetting());
}

int Application::startupToggle() const
{
    return m_runAtStartupSwitch->startupToggle();
}

void Application::connectRunAtStartupItem(QAction *item)
{
    item->setCheckable(true);
    item->setChecked(m_runAtStartupSwitch->isChecked());
    item->setEnabled(true);
    // A checkable item flips its own mark when clicked; the switch then sets what really holds.
    connect(item, &QAction::triggered, m_runAtStartupSwitch, &RunAtStartupSwitch::toggle);
    connect(m_runAtStartupSwitch, &RunAtStartupSwitch::checkedChanged, item, &QAction::setChecked);
}

bool Application::writeSettings()
{
    return m_settings.write();
}

void Application::report(const QString &text)
{
    if (m_exitSaves && m_exitSaves->isExiting()) {
        return; // the question at Exit names what could not be saved
    }
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Zorvane Alarm Clock"), text, QMessageBox::Ok,
                                m_mainWindow);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace zac
