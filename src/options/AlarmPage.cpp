/*
 * Builds the Alarm page's frequency box, time picker and message field, and keeps them in step
 * with one AlarmSettings in both directions. Widget edits write straight into whichever alarm
 * m_alarm points at. setAlarm switches the alarm shown, fills the widgets from it, and hangs the
 * alarm's change signals on a binding object made for that alarm, so the page follows changes made
 * elsewhere. Frequencies pass through shownFrequency and storedFrequency between the translated
 * text in the box and the English names the model holds.
 */
#include "options/AlarmPage.h"

#include "alarm/AlarmFrequency.h"
#include "alarm/AlarmSettings.h"
#include "common/TimeText.h"
#include "options/OptionsStyle.h"
#include "options/PickComboBox.h"
#include "skins/FieldCaption.h"
#include "skins/TimePicker.h"

#include <QLabel>
#include <QLineEdit>

namespace zac {

AlarmPage::AlarmPage(AlarmSettings &alarm, QWidget *parent) : PictureBox(parent), m_alarm(&alarm)
{
    setObjectName(QStringLiteral("Picture1"));
    setProperty("index", 1);

    QLabel *frequencyCaption = OptionsStyle::addLabel(this, "Label2", tr("Frequency :"), QPoint(14, 22));
    m_frequency = new PickComboBox(this);
    nameByCaption(frequencyCaption, m_frequency);
    m_frequency->setObjectName(QStringLiteral("Combo1"));
    m_frequency->setGeometry(100, 18, 190, 22);
    OptionsStyle::colourCombo(m_frequency);

    QLabel *timeCaption = OptionsStyle::addLabel(this, "Label4", tr("Set Time :"), QPoint(14, 60));
    m_time = new TimePicker(this);
    nameByCaption(timeCaption, m_time);
    m_time->setObjectName(QStringLiteral("text2"));
    m_time->setGeometry(100, 56, 100, 22);
    OptionsStyle::addLabel(this, "lblTimeGuide", tr("[ HH : MM : SS ]"), QPoint(206, 60));

    QLabel *messageCaption = OptionsStyle::addLabel(this, "Label5", tr("Message :"), QPoint(14, 98));
    m_message = new QLineEdit(this);
    nameByCaption(messageCaption, m_message);
    m_message->setObjectName(QStringLiteral("Text1"));
    m_message->setGeometry(100, 94, 190, 22);

    OptionsStyle::addLabel(this, "Label20", tr("Time :"), QPoint(14, 196));
    // Starts empty; showCurrentTime fills it later.
    m_now = OptionsStyle::addLabel(this, "Label21", QString(), QPoint(100, 196));
    // It ends before the alarm list's buttons on its line.
    m_now->resize(84, m_now->height());

    for (const QString &frequency : alarmFrequencies) {
        m_frequency->addItem(shownFrequency(frequency));
    }
    // Edits take effect at once: the alarm check and the actions read the model. The box shows
    // the frequencies in the user's language; the model holds their English names.
    connect(m_frequency, &QComboBox::editTextChanged, this,
            [this](const QString &text) { m_alarm->setFrequency(storedFrequency(text)); });
    connect(m_message, &QLineEdit::textChanged, this, [this](const QString &text) { m_alarm->setAlarmMessage(text); });
    connect(m_time, &QTimeEdit::timeChanged, this, [this](const QTime &time) { m_alarm->setPickedTime(time); });
    setAlarm(alarm);
}

void AlarmPage::setAlarm(AlarmSettings &alarm)
{
    // Deleting the binding drops every connection from the alarm shown before, so its later
    // changes no longer reach these widgets; on the first call it is null and the delete does
    // nothing.
    delete m_binding;
    m_binding = new QObject(this);
    // m_alarm changes before the widgets are filled, so the change signals those fills raise write
    // into the new alarm, never into the old one.
    m_alarm = &alarm;
    m_frequency->setEditText(shownFrequency(alarm.frequency()));
    m_time->setTime(alarm.pickedTime());
    m_message->setText(alarm.alarmMessage());

    // The model may change from elsewhere (an alarm file, a command); the page follows.
    connect(&alarm, &AlarmSettings::frequencyChanged, m_binding, [this](const QString &text) {
        // Compared in stored form, so a change the box itself just made is not pushed back into
        // it, which would reset its text and cursor while the user types.
        if (storedFrequency(m_frequency->currentText()) != text) {
            m_frequency->setEditText(shownFrequency(text));
        }
    });
    connect(&alarm, &AlarmSettings::pickedTimeChanged, m_binding, [this](const QTime &time) {
        // Skipping an equal time keeps the picker's edit position when the change came from the
        // picker itself.
        if (m_time->time() != time) {
            m_time->setTime(time);
        }
    });
    connect(&alarm, &AlarmSettings::alarmMessageChanged, m_binding, [this](const QString &text) {
        if (m_message->text() != text) {
            m_message->setText(text);
        }
    });
}

QString AlarmPage::pickerText() const
{
    return timeText(m_time->time());
}

void AlarmPage::setPickerTime(const QTime &time)
{
    m_time->setTime(time);
}

void AlarmPage::showCurrentTime(const QString &text)
{
    m_now->setText(text);
}

} // namespace zac
