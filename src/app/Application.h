#pragma once

#include "app/SettingsFile.h"
#include "common/AppPaths.h"
#include "common/SecondTicker.h"
#include "platform/Platform.h"
#include "skins/SkinApplier.h"

#include <QObject>

namespace zac {

class AlarmActions;
class AlarmCheck;
class AlarmSettings;
class Clock;
class MainWindow;
class MessageWindow;
class OptionsWindow;
class SplashWindow;

// The running program: its windows, its once-a-second ticker, its settings and the services
// of the platform. start() shows the splash, which after 2.2 s runs load().
class Application final : public QObject
{
    Q_OBJECT
public:
    Application(const Clock &clock, Platform platform, AppPaths paths);
    ~Application() override;

    void start();
    // The main window's start-up: closes the splash, reads settings.ini and dresses the windows
    // in the skin it names, shows the main window.
    void load();

    // Writes settings.ini after a value changed; a failure is reported without blocking.
    bool writeSettings();

    SettingsFile &settings() { return m_settings; }
    SkinApplier &skinApplier() { return m_skins; }
    MainWindow *mainWindow() const { return m_mainWindow; }
    OptionsWindow *optionsWindow() const { return m_options; }
    MessageWindow *messageWindow() const { return m_messageWindow; }
    AlarmSettings &alarm() { return *m_alarm; }
    AlarmCheck &alarmCheck() { return *m_check; }
    SplashWindow *splash() const { return m_splash; }
    SecondTicker &ticker() { return m_ticker; }
    Platform &platform() { return m_platform; }
    // StartupToggle: 3 when running at log-in is on, 2 when off.
    int startupToggle() const { return m_startupToggle; }
    // How long the last load() took, in milliseconds.
    double loadMilliseconds() const { return m_loadMs; }

signals:
    void loaded();

private:
    void createWindows();
    void connectAlarm();
    void readSettings();
    void applySkin(const QString &setting);
    void report(const QString &text);

    const Clock &m_clock;
    Platform m_platform;
    AppPaths m_paths;
    SecondTicker m_ticker;
    SettingsFile m_settings;
    SkinApplier m_skins;
    SplashWindow *m_splash = nullptr;
    std::unique_ptr<AlarmSettings> m_alarm;
    std::unique_ptr<AlarmActions> m_actions;
    std::unique_ptr<AlarmCheck> m_check;
    MainWindow *m_mainWindow = nullptr;
    OptionsWindow *m_options = nullptr;
    MessageWindow *m_messageWindow = nullptr;
    int m_startupToggle = SettingsFile::startupOff;
    double m_loadMs = 0;
};

} // namespace zac
