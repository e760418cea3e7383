#include "alarm/AlarmFileCommands.h"

#include "alarm/AlarmSettings.h"
#include "common/TimeText.h"
#include "common/Twips.h"
#include "options/ActionPage.h"
#include "options/ActionTypes.h"
#include "options/AlarmPage.h"
#include "options/OptionsWindow.h"
#include "platform/FileChooser.h"

#include <QDir>
#include <QMessageBox>
#include <QWidget>

namespace zac {

namespace {

QString actionTextOf(AlarmAction action)
{
    for (const ActionType &type : actionTypes) {
        if (type.action == action) {
            return QLatin1String(type.text);
        }
    }
    return {};
}

// The height of the main window in the normal view.
constexpr int normalViewHeightTwips = 3555;

} // namespace

AlarmFileCommands::AlarmFileCommands(AlarmSettings &alarm, OptionsWindow &options, FileChooser &fileChooser,
                                     QWidget *mainWindow, QObject *parent)
    : QObject(parent), m_alarm(alarm), m_options(options), m_fileChooser(fileChooser), m_mainWindow(mainWindow)
{
}

AlarmFileValues AlarmFileCommands::current() const
{
    return {m_alarm.alarmTime(),        m_alarm.soundFile(), m_alarm.actionFile(),
            m_alarm.displayedMessage(), m_alarm.frequency(), m_options.actionPage()->actionText(),
            m_alarm.webAddress()};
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
}

// The fields are set in the order the main window and the Options window have always been filled
// from a file; the alarm switch is left as it is.
void AlarmFileCommands::apply(const AlarmFileValues &values)
{
    m_alarm.setAlarmTime(values.alarmTime);
    m_alarm.setSoundFile(values.soundFile);
    m_alarm.setDisplayedMessage(values.message);
    m_alarm.setFrequency(values.frequency);
    if (m_mainWindow) {
        m_mainWindow->setFixedHeight(tw(normalViewHeightTwips));
    }
    m_alarm.setAlarmMessage(values.message);
    m_alarm.setTimeSuffix(values.alarmTime.right(3));
    m_options.alarmPage()->setPickerTime(parseTimeText(values.alarmTime).value_or(QTime(0, 0)));

    ActionPage *page = m_options.actionPage();
    const QString media = actionTextOf(AlarmAction::Media);
    if (values.actionText == QLatin1String("Play Mp3") || values.actionText == media) {
        page->setActionText(media);
        page->combo2Click();
        m_alarm.setActionFile(values.soundFile);
    } else if (values.actionText == actionTextOf(AlarmAction::Program)) {
        page->setActionText(values.actionText);
        page->combo2Click();
        m_alarm.setActionFile(values.actionFile);
    } else if (values.actionText == actionTextOf(AlarmAction::Browser)) {
        page->setActionText(values.actionText);
        page->combo2Click();
        m_alarm.setWebAddress(values.webAddress);
    } else if (values.actionText == actionTextOf(AlarmAction::Beep) ||
               values.actionText == actionTextOf(AlarmAction::Shutdown)) {
        page->setActionText(values.actionText);
        page->combo2Click();
    } else {
        // Not an action: shown as it stands, and the selected action stays.
        page->setActionText(values.actionText);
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
