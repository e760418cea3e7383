#include "alarm/AlarmFileCommands.h"

#include "alarm/ActionTypes.h"
#include "alarm/AlarmSettings.h"
#include "common/Twips.h"
#include "platform/FileChooser.h"

#include <QDir>
#include <QMessageBox>
#include <QWidget>

namespace zac {

namespace {

// The height of the main window in the normal view.
constexpr int normalViewHeightTwips = 3555;

} // namespace

AlarmFileCommands::AlarmFileCommands(AlarmSettings &alarm, FileChooser &fileChooser, QWidget *mainWindow,
                                     QObject *parent)
    : QObject(parent), m_alarm(alarm), m_fileChooser(fileChooser), m_mainWindow(mainWindow)
{
}

AlarmSettings &AlarmFileCommands::alarm() const
{
    return m_chosen ? m_chosen() : m_alarm;
}

AlarmFileValues AlarmFileCommands::current() const
{
    const AlarmSettings &alarm = this->alarm();
    return {alarm.alarmTime().text(), alarm.soundFile(),  alarm.actionFile(), alarm.displayedMessage(),
            alarm.frequency(),        alarm.actionText(), alarm.webAddress()};
}

void AlarmFileCommands::saveAlarmFile()
{
    const AlarmFileValues lines = AlarmFile::linesFor(current());
    m_saveBuffer = AlarmFile::text(lines);
    const QString path = m_fileChooser.saveFileName(m_mainWindow, AlarmFile::filter());
    if (path.isEmpty()) {
        return;
    }
    QString error;
    if (!AlarmFile::save(path, lines, &error)) {
        report(tr("The alarm could not be saved to %1: %2").arg(QDir::toNativeSeparators(path), error));
    }
}

void AlarmFileCommands::openAlarmFile()
{
    const QString path = m_fileChooser.openFileName(m_mainWindow, AlarmFile::filter());
    if (path.isEmpty()) {
        return;
    }
    QString error;
    const std::optional<AlarmFileValues> values = AlarmFile::open(path, &error);
    if (!values) {
        // The system's own descriptions come without a full stop.
        if (!error.endsWith(QLatin1Char('.'))) {
            error += QLatin1Char('.');
        }
        report(tr("%1 could not be opened as an alarm file. %2 The alarm was not changed.")
                   .arg(QDir::toNativeSeparators(path), error));
        return;
    }
    apply(*values);
    emit opened();
}

// The action is picked after the other fields and its own file or address set after that: picking
// a media or program action empties the command line. The alarm switch is left as it is.
void AlarmFileCommands::apply(const AlarmFileValues &values)
{
    AlarmSettings &alarm = this->alarm();
    // The reader accepts only what AlarmTime reads back; a time it could not read leaves none.
    const AlarmTime alarmTime = AlarmTime::fromText(values.alarmTime).value_or(AlarmTime());
    alarm.setAlarmTime(alarmTime);
    alarm.setSoundFile(values.soundFile);
    alarm.setDisplayedMessage(values.message);
    alarm.setFrequency(values.frequency);
    if (m_mainWindow) {
        m_mainWindow->setFixedHeight(tw(normalViewHeightTwips));
    }
    alarm.setAlarmMessage(values.message);
    // The picker shows the file's time, ready for the next OK; a file without one shows midnight.
    alarm.setPickedTime(alarmTime.isSet() ? alarmTime.time() : QTime(0, 0));

    // Written without quotes, as files were before values were quoted, the media action's text
    // ends at its first comma.
    const bool shortMedia = values.actionText == QLatin1String("Play Mp3");
    alarm.setActionText(shortMedia ? actionTypeText(AlarmAction::Media) : values.actionText);
    const ActionType *type = actionTypeNamed(alarm.actionText());
    if (!type) {
        // Not an action: shown as it stands, and the selected action stays.
        return;
    }
    alarm.pickActionText();
    switch (type->action) {
    case AlarmAction::Media:
        alarm.setActionFile(values.soundFile);
        break;
    case AlarmAction::Program:
        alarm.setActionFile(values.actionFile);
        break;
    case AlarmAction::Browser:
        alarm.setWebAddress(values.webAddress);
        break;
    case AlarmAction::None:
    case AlarmAction::Beep:
    case AlarmAction::Shutdown:
        break;
    }
}

void AlarmFileCommands::report(const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Zorvane Alarm Clock"), text, QMessageBox::Ok,
                                m_mainWindow);
    box->setObjectName(QStringLiteral("alarmFileReport"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    emit reported(text);
}

} // namespace zac
