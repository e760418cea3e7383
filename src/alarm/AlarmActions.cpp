#include "alarm/AlarmActions.h"

#include "alarm/AlarmSettings.h"
#include "alarm/CommandLine.h"
#include "alarm/WebAddress.h"
#include "common/TextFile.h"
#include "platform/Launcher.h"
#include "platform/MediaPlayer.h"
#include "platform/Power.h"
#include "platform/Sounds.h"

#include <QCoreApplication>

namespace zac {

AlarmActions::AlarmActions(AlarmSettings &settings, Launcher &launcher, Sounds &sounds, MediaPlayer &mediaPlayer,
                           Power &power, ShowMessage showMessage)
    : m_settings(settings), m_launcher(launcher), m_sounds(sounds), m_mediaPlayer(mediaPlayer), m_power(power),
      m_showMessage(std::move(showMessage))
{
    m_switchedOff = QObject::connect(&m_settings, &AlarmSettings::alarmEnabledChanged, &m_settings, [this](bool on) {
        if (!on) {
            m_mediaPlayer.stop();
        }
    });
}

AlarmActions::~AlarmActions()
{
    QObject::disconnect(m_switchedOff);
}

void AlarmActions::run()
{
    switch (m_settings.action()) {
    case AlarmAction::None:
        return;
    case AlarmAction::Beep:
        runBeep();
        return;
    case AlarmAction::Media:
        runMedia();
        return;
    case AlarmAction::Browser:
        runBrowser();
        return;
    case AlarmAction::Program:
        runProgram();
        return;
    case AlarmAction::Shutdown:
        runShutdown();
        return;
    }
}

void AlarmActions::prepare()
{
    switch (m_settings.action()) {
    case AlarmAction::Beep:
        m_sounds.prepare();
        return;
    case AlarmAction::Media:
        m_mediaPlayer.prepare(m_settings.soundFile());
        return;
    default:
        return;
    }
}

QString AlarmActions::refusedWebAddressText(const QString &webAddress)
{
    return QCoreApplication::translate("zac::AlarmActions", "The alarm's web address \"%1\" was not opened: only web "
                                                            "addresses (http or https) can be opened.")
        .arg(TextFile::excerpt(webAddress));
}

void AlarmActions::runBeep()
{
    m_sounds.beep();
    showMessageStep();
}

void AlarmActions::runMedia()
{
    // Stopped first so that the file always starts from its beginning, even when it is the one
    // still playing from the previous alarm.
    m_mediaPlayer.stop();
    m_mediaPlayer.openAndPlay(m_settings.soundFile());
    showMessageStep();
}

void AlarmActions::runBrowser()
{
    // The web address may come from an alarm file written by anyone; only a real web address goes
    // to the opener, and a refusal is explained, since the user expected a page to open.
    const QString webAddress = m_settings.webAddress();
    if (!webAddressToOpen(webAddress, WebSchemes::Web)) {
        showMessageStep(refusedWebAddressText(webAddress));
        return;
    }
    executeCommandLine(QLatin1String(openerProgram) + QLatin1Char(' ') + webAddress, ShowMode::Hidden, m_launcher);
    showMessageStep();
}

void AlarmActions::runProgram()
{
    executeCommandLine(m_settings.actionFile(), ShowMode::NormalNoActivate, m_launcher);
    showMessageStep();
}

void AlarmActions::runShutdown()
{
    m_power.requestPowerOff();
    // The message still shows while the system goes down; the user may have to confirm.
    showMessageStep();
}

void AlarmActions::showMessageStep(const QString &note)
{
    QString text = m_settings.alarmMessage();
    if (!note.isEmpty()) {
        text = text.isEmpty() ? note : text + QStringLiteral("\n\n") + note;
    }
    if (!text.isEmpty() && m_showMessage) {
        m_showMessage(text);
    }
}

} // namespace zac
