#pragma once

#include <QMetaObject>
#include <QString>
#include <functional>

namespace zac {

class AlarmSettings;
class Launcher;
class MediaPlayer;
class Power;
class Sounds;

// Runs the alarm's selected action through the platform services, then shows the alarm message.
// Each action returns as soon as it has been started; failures pass silently, as an alarm has
// nobody to report them to, except a web address that may not be opened: the user is told why.
// Switching the alarm off silences a media alarm that is playing.
class AlarmActions
{
public:
    using ShowMessage = std::function<void(const QString &text)>;

    // showMessage puts a text into the message window and shows it (or keeps it shown).
    AlarmActions(AlarmSettings &settings, Launcher &launcher, Sounds &sounds, MediaPlayer &mediaPlayer, Power &power,
                 ShowMessage showMessage);
    ~AlarmActions();
    AlarmActions(const AlarmActions &) = delete;
    AlarmActions &operator=(const AlarmActions &) = delete;

    // Runs the action the settings select, then the message step. With no action selected
    // nothing happens, not even the message.
    void run();
    // Readies what the selected action plays, a few seconds before the alarm is due.
    void prepare();

    // The sentence added to the alarm message when the browser action refuses a web address.
    static QString refusedWebAddressText(const QString &webAddress);

private:
    void runBeep();
    void runMedia();
    void runBrowser();
    void runProgram();
    void runShutdown();
    // Shows the alarm message, followed by a note when there is one; an empty text shows nothing.
    void showMessageStep(const QString &note = {});

    AlarmSettings &m_settings;
    Launcher &m_launcher;
    Sounds &m_sounds;
    MediaPlayer &m_mediaPlayer;
    Power &m_power;
    ShowMessage m_showMessage;
    QMetaObject::Connection m_switchedOff;
};

} // namespace zac
