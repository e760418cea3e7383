#include "app/Alarms.h"

#include "alarm/AlarmCheck.h"

namespace zac {

Alarms::Alarms(const Services &services, std::shared_ptr<RegistryBackend> store, QObject *parent)
    : QObject(parent), m_services(services), m_store(std::move(store), m_list)
{
    connect(&m_store, &AlarmStore::problem, this, &Alarms::problem);
    for (int i = 0; i < m_list.count(); ++i) {
        attach(&m_list.at(i));
    }
    connect(&m_list, &AlarmList::alarmAdded, this, &Alarms::attach);
    connect(&m_list, &AlarmList::alarmRemoving, this, [this](AlarmSettings *alarm) { m_parts.erase(alarm); });
}

Alarms::~Alarms() = default;

void Alarms::attach(AlarmSettings *alarm)
{
    Parts parts;
    parts.actions = std::make_unique<AlarmActions>(*alarm, m_services.launcher, m_services.sounds,
                                                   m_services.mediaPlayer, m_services.power, m_services.showMessage);
    AlarmActions *actions = parts.actions.get();
    parts.check = std::make_unique<AlarmCheck>(*alarm, m_services.ticker, [this, alarm, actions] {
        actions->run();
        emit fired(alarm);
    });
    m_parts[alarm] = std::move(parts);
}

AlarmActions &Alarms::actionsOf(const AlarmSettings &alarm) const
{
    return *m_parts.at(&alarm).actions;
}

AlarmCheck &Alarms::checkOf(const AlarmSettings &alarm) const
{
    return *m_parts.at(&alarm).check;
}

void Alarms::load()
{
    m_store.load();
}

void Alarms::commit(const AlarmSettings &alarm)
{
    if (const quint32 id = m_list.idOf(&alarm)) {
        m_store.save(id);
    }
}

void Alarms::commitSwitch()
{
    m_store.saveCheck();
}

bool Alarms::saveAll()
{
    return m_store.saveAll();
}

void Alarms::catchUp(const TickerGap &gap)
{
    for (const auto &[alarm, parts] : m_parts) {
        parts.check->catchUp(gap);
    }
}

bool Alarms::prepareFor(const QDateTime &second)
{
    bool due = false;
    for (const auto &[alarm, parts] : m_parts) {
        if (parts.check->nextSecond(second.addSecs(-1)) == second) {
            parts.actions->prepare();
            due = true;
        }
    }
    return due;
}

} // namespace zac
