#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace zac {

class RunAtStartup;
class SettingsFile;

// The "Run at Startup" setting: applied from settings.ini at every start, switched by the tray
// menu item. A switch runs in this order: the toggle counts up, the registration changes, then
// the check mark and the setting follow, then settings.ini is written. When the registration
// fails the user is told, settings.ini is left alone, and the check mark and the toggle show
// what really holds.
class RunAtStartupSwitch final : public QObject
{
    Q_OBJECT
public:
    static constexpr int toggleOn = 3;
    static constexpr int toggleOff = 2;

    RunAtStartupSwitch(RunAtStartup &registration, SettingsFile &settings, std::function<bool()> writeSettings,
                       QObject *parent = nullptr);

    // At start-up: takes the toggle and the check mark from settings.ini, without touching the
    // registration yet.
    void readSetting();
    // At start-up: registers again, or removes the registration again, as settings.ini says.
    void applySetting();
    // The menu item's click.
    void toggle();

    // 3 when running at log-in is on, 2 when off.
    int startupToggle() const { return m_toggle; }
    bool isChecked() const { return m_checked; }

signals:
    // Sent after every switch and start-up, also when the mark stays as it was.
    void checkedChanged(bool checked);
    void failed(const QString &message);

private:
    bool run(bool on, QString *error);
    void showState(bool on);
    void settleOnFailure(const QString &error);

    RunAtStartup &m_registration;
    SettingsFile &m_settings;
    std::function<bool()> m_writeSettings;
    int m_toggle = toggleOff;
    bool m_checked = false;
};

} // namespace zac
