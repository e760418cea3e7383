#pragma once

#include "remote/ReminderRowBus.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QVariantMap>

namespace zac {

class ClockService;
class ReminderList;
struct ServiceReply;

// The running clock on the session bus: the object behind the generated adaptor of
// org.zorvane.AlarmClock1 (org.zorvane.AlarmClock1.xml). Its slots and properties carry the
// interface's names; each hands the call to the ClockService and turns a refusal into a D-Bus
// error (InvalidArgs for bad input).
class ClockBusObject final : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_PROPERTY(QString AlarmTime READ alarmTime)
    Q_PROPERTY(QString AlarmFrequency READ alarmFrequency)
    Q_PROPERTY(QString AlarmMessage READ alarmMessage)
    Q_PROPERTY(QString AlarmAction READ alarmAction)
    Q_PROPERTY(QString AlarmTarget READ alarmTarget)
    Q_PROPERTY(bool AlarmEnabled READ alarmEnabled)
    Q_PROPERTY(int ReminderCount READ reminderCount)
    Q_PROPERTY(QString ClockFormat READ clockFormat)
public:
    static constexpr char serviceName[] = "org.zorvane.AlarmClock";
    static constexpr char objectPath[] = "/org/zorvane/AlarmClock";
    static constexpr char interfaceName[] = "org.zorvane.AlarmClock1";

    // Every signal of the alarm model and the reminder list's changes lead to PropertiesChanged.
    ClockBusObject(ClockService &service, QObject &alarmModel, ReminderList &reminders, QObject *parent = nullptr);

    // Exports the object and takes the service name. False (with the reason in *error) when there
    // is no session bus or another program holds the name.
    bool registerOn(QDBusConnection bus, QString *error = nullptr);

    QString alarmTime() const;
    QString alarmFrequency() const;
    QString alarmMessage() const;
    QString alarmAction() const;
    QString alarmTarget() const;
    bool alarmEnabled() const;
    int reminderCount() const;
    QString clockFormat() const;

    // Announces what changed of the properties, once the current event is done; the alarm's and
    // the reminders' changes call it, and so must a change of the preferences (ClockFormat).
    Q_INVOKABLE void scheduleAnnouncement();

public slots:
    void Show();
    void Hide();
    void Quit();
    void SetAlarm(const QString &time, const QVariantMap &changes);
    void SetAlarmEnabled(bool enabled);
    void AddReminder(const QString &when, const QString &note);
    void Snooze(uint minutes);
    void Stop();
    QVariantMap GetAlarm();
    QList<QVariantMap> GetReminders();
    qulonglong GetReminderPage(uint first, uint count, uint &total, QList<zac::ReminderRow> &reminders);

signals:
    void AlarmRang(const QString &message);
    void ReminderDue(const QString &note);
    void Snoozed(const QString &until);

private:
    void answer(const ServiceReply &reply);
    void announceChanges();

    ClockService &m_service;
    QDBusConnection m_bus;
    QVariantMap m_announced; // the property values last announced
    bool m_announcing = false;
};

} // namespace zac
