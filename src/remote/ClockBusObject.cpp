/*
 * Exposes the clock on the session bus, passing each incoming call to the ClockService and turning
 * a failed ServiceReply into a D-Bus error reply. The constructor takes a snapshot of every
 * property. From then on, each signal of the alarm model and each reminder-list change calls
 * scheduleAnnouncement, which merges the changes of one event-loop pass into a single queued
 * announceChanges. That pass compares the properties with the snapshot and emits one
 * PropertiesChanged holding only those that differ, and it sends only once registerOn has stored a
 * connected bus. The service's ringing, due and snooze signals are relayed as the interface's own
 * signals.
 */
#include "remote/ClockBusObject.h"

#include "alarmclock1adaptor.h"
#include "reminders/ReminderList.h"
#include "remote/ClockService.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QMetaMethod>
#include <QMetaProperty>

#include <climits>

namespace zac {

ClockBusObject::ClockBusObject(ClockService &service, QObject &alarmModel, ReminderList &reminders, QObject *parent)
    : QObject(parent), m_service(service), m_bus(QString())
{
    // Registered before any call can arrive, so that GetReminders and GetReminderPage, which
    // return these types, can marshal their replies.
    qDBusRegisterMetaType<QList<QVariantMap>>();
    qDBusRegisterMetaType<ReminderRow>();
    qDBusRegisterMetaType<QList<ReminderRow>>();
    new AlarmClock1Adaptor(this);
    // Panels that show the alarm follow it without asking every second: every change of the alarm
    // (whichever window or command made it) and of the reminder list leads to one announcement.
    const QMetaObject *model = alarmModel.metaObject();
    // Looked up as a QMetaMethod because the loop below connects by meta-method. This works
    // because scheduleAnnouncement is Q_INVOKABLE, and since it takes no arguments, a signal with
    // any arguments may connect to it.
    const QMetaMethod schedule = metaObject()->method(metaObject()->indexOfMethod("scheduleAnnouncement()"));
    // Starting at methodOffset skips the methods the model inherits from its base classes, such as
    // QObject's destroyed, so only the model's own signals lead to announcements.
    for (int i = model->methodOffset(); i < model->methodCount(); ++i) {
        if (model->method(i).methodType() == QMetaMethod::Signal) {
            connect(&alarmModel, model->method(i), this, schedule);
        }
    }
    connect(&reminders, &ReminderList::changed, this, &ClockBusObject::scheduleAnnouncement);
    connect(&service, &ClockService::alarmRang, this, &ClockBusObject::AlarmRang);
    connect(&service, &ClockService::reminderDue, this, &ClockBusObject::ReminderDue);
    connect(&service, &ClockService::snoozed, this, &ClockBusObject::Snoozed);
    // This snapshot makes the first announcement name only the values that changed since
    // construction, not every property.
    for (int i = metaObject()->propertyOffset(); i < metaObject()->propertyCount(); ++i) {
        const QMetaProperty property = metaObject()->property(i);
        m_announced.insert(QString::fromLatin1(property.name()), property.read(this));
    }
}

bool ClockBusObject::registerOn(QDBusConnection bus, QString *error)
{
    const auto fail = [error](const QString &text) {
        if (error) {
            *error = text;
        }
        return false;
    };
    if (!bus.isConnected()) {
        return fail(QStringLiteral("no session bus"));
    }
    // The path is exported before the name is requested and is withdrawn below if the name cannot
    // be had, so a failed registration leaves nothing exported.
    if (!bus.registerObject(QString::fromLatin1(objectPath), this)) {
        return fail(QStringLiteral("the object path is taken"));
    }
    // DontQueueService makes the request fail at once instead of waiting in line while another
    // process owns the name.
    const auto reply =
        bus.interface()->registerService(QString::fromLatin1(serviceName), QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        bus.unregisterObject(QString::fromLatin1(objectPath));
        return fail(QStringLiteral("another program holds %1").arg(QString::fromLatin1(serviceName)));
    }
    // Stored only after both steps succeed; until then announceChanges finds no connected bus and
    // sends nothing.
    m_bus = bus;
    return true;
}

QString ClockBusObject::alarmTime() const
{
    return m_service.alarm().value(QStringLiteral("timeText")).toString();
}

QString ClockBusObject::alarmFrequency() const
{
    return m_service.alarm().value(QStringLiteral("frequency")).toString();
}

QString ClockBusObject::alarmMessage() const
{
    return m_service.alarm().value(QStringLiteral("message")).toString();
}

QString ClockBusObject::alarmAction() const
{
    return m_service.alarm().value(QStringLiteral("action")).toString();
}

QString ClockBusObject::alarmTarget() const
{
    return m_service.alarm().value(QStringLiteral("target")).toString();
}

bool ClockBusObject::alarmEnabled() const
{
    return m_service.alarm().value(QStringLiteral("enabled")).toBool();
}

int ClockBusObject::reminderCount() const
{
    return m_service.reminderCount();
}

QString ClockBusObject::clockFormat() const
{
    return ClockService::clockFormat();
}

void ClockBusObject::Show()
{
    m_service.show();
}

void ClockBusObject::Hide()
{
    m_service.hide();
}

void ClockBusObject::Quit()
{
    // The answer goes out before the windows close and the program ends.
    QMetaObject::invokeMethod(&m_service, &ClockService::quit, Qt::QueuedConnection);
}

void ClockBusObject::SetAlarm(const QString &time, const QVariantMap &changes)
{
    answer(m_service.setAlarm(time, changes));
}

void ClockBusObject::SetAlarmEnabled(bool enabled)
{
    answer(m_service.setAlarmEnabled(enabled));
}

void ClockBusObject::AddReminder(const QString &when, const QString &note)
{
    answer(m_service.addReminder(when, note));
}

void ClockBusObject::Snooze(uint minutes)
{
    // Clamped before the int conversion, so any count from 61 up reaches the service as 61. That
    // includes counts above INT_MAX, which would otherwise wrap to a negative int.
    answer(m_service.snooze(int(qMin(minutes, 61u))));
}

void ClockBusObject::Stop()
{
    answer(m_service.stop());
}

QVariantMap ClockBusObject::GetAlarm()
{
    return m_service.alarm();
}

QList<QVariantMap> ClockBusObject::GetReminders()
{
    QList<QVariantMap> list;
    for (const QVariant &entry : m_service.reminders()) {
        list.append(entry.toMap());
    }
    return list;
}

qulonglong ClockBusObject::GetReminderPage(uint first, uint count, uint &total, QList<ReminderRow> &reminders)
{
    // first is capped at INT_MAX for the same reason, and count at ClockService::maxPageSize, so
    // no single call asks for more rows than that.
    const ReminderRows page =
        m_service.reminderPage(int(qMin<uint>(first, INT_MAX)), int(qMin<uint>(count, ClockService::maxPageSize)));
    total = uint(page.total);
    reminders = page.rows;
    return page.revision;
}

void ClockBusObject::answer(const ServiceReply &reply)
{
    // A success needs nothing more. A call made from inside the program rather than over D-Bus has
    // no message to answer, so its refusal is dropped here.
    if (reply.ok() || !calledFromDBus()) {
        return;
    }
    // Refused marks bad input from the caller and becomes InvalidArgs; any other failure becomes
    // Failed. Both carry the service's message.
    sendErrorReply(reply.status == ServiceReply::Status::Refused ? QDBusError::InvalidArgs : QDBusError::Failed,
                   reply.message);
}

void ClockBusObject::scheduleAnnouncement()
{
    // The flag lets every call made before the queued announceChanges runs share that one run.
    // announceChanges clears it first, so a change made during the run schedules a fresh pass.
    if (!m_announcing) {
        m_announcing = true;
        QMetaObject::invokeMethod(this, &ClockBusObject::announceChanges, Qt::QueuedConnection);
    }
}

void ClockBusObject::announceChanges()
{
    m_announcing = false;
    QVariantMap changed;
    for (int i = metaObject()->propertyOffset(); i < metaObject()->propertyCount(); ++i) {
        const QMetaProperty property = metaObject()->property(i);
        const QString name = QString::fromLatin1(property.name());
        const QVariant value = property.read(this);
        // A name missing from the snapshot reads as an invalid QVariant, which differs from any
        // valid value, so such a property is announced.
        if (m_announced.value(name) != value) {
            m_announced.insert(name, value);
            changed.insert(name, value);
        }
    }
    // The snapshot is updated even when nothing is sent, so values that changed before
    // registration are not announced later.
    if (changed.isEmpty() || !m_bus.isConnected()) {
        return;
    }
    QDBusMessage signal =
        QDBusMessage::createSignal(QString::fromLatin1(objectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    // The three arguments of PropertiesChanged: the interface, the changed values by name, and an
    // empty list of invalidated properties, because every changed value is sent in full.
    signal << QString::fromLatin1(interfaceName) << changed << QStringList();
    m_bus.send(signal);
}

} // namespace zac
