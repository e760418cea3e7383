/*
 * Drives the Run at Startup menu item. Every path calls run to change the registration, then
 * showState to set the check mark and the toggle and announce them. Only a click also stores the
 * new setting and writes settings.ini.
 */
#include "registry/RunAtStartupSwitch.h"

#include "registry/RunAtStartup.h"
#include "registry/SettingsFile.h"

#include <utility>

namespace zac {

RunAtStartupSwitch::RunAtStartupSwitch(RunAtStartup &registration, SettingsFile &settings,
                                       std::function<bool()> writeSettings, QObject *parent)
    : QObject(parent), m_registration(registration), m_settings(settings), m_writeSettings(std::move(writeSettings))
{
}

bool RunAtStartupSwitch::run(bool on, QString *error)
{
    QString why;
    if (on ? m_registration.enable(&why) : m_registration.disable(&why)) {
        return true;
    }
    *error = (on ? QStringLiteral("Run at Startup could not be switched on.\n")
                 : QStringLiteral("Run at Startup could not be switched off.\n")) +
             why;
    return false;
}

void RunAtStartupSwitch::showState(bool on)
{
    m_checked = on;
    m_toggle = on ? toggleOn : toggleOff;
    emit checkedChanged(on);
}

void RunAtStartupSwitch::settleOnFailure(const QString &error)
{
    // After a failure, the mark and the toggle follow whether the autostart entry exists, not the
    // state that was asked for.
    showState(m_registration.isRegistered());
    emit failed(error);
}

void RunAtStartupSwitch::readSetting()
{
    showState(m_settings.startupToggle() == toggleOn);
}

void RunAtStartupSwitch::applySetting()
{
    m_toggle = m_settings.startupToggle();
    const bool on = m_toggle == toggleOn;
    QString error;
    if (run(on, &error)) {
        showState(on);
    } else {
        settleOnFailure(error);
    }
}

void RunAtStartupSwitch::toggle()
{
    // Counting up from 3 or 2 gives 4 or 3, and an odd count means on: a click from 3 switches off
    // and a click from 2 switches on. On failure, showState sets the count back to 3 or 2.
    m_toggle += 1;
    const bool on = m_toggle % 2 == 1;
    QString error;
    if (!run(on, &error)) {
        settleOnFailure(error);
        return;
    }
    showState(on);
    m_settings.setStartupSetting(QString::number(on ? toggleOn : toggleOff));
    if (m_writeSettings) {
        m_writeSettings();
    }
}

} // namespace zac
