/*
 * Gives each alarm in the list its own actions and its own check on the shared ticker, kept in a
 * map keyed by the alarm's address, and marks the alarms unsaved whenever the list, its switch or
 * any kept value of an alarm changes. Parts are made for the alarms already in the list at
 * construction and for each one added later, and are dropped when one is being removed. Saving
 * goes through the store: one alarm by id, the switch, or all at once. Only load() and a
 * successful saveAll() clear the unsaved mark.
 */
#include "app/Alarms.h"

#include "alarm/AlarmCheck.h"

namespace zac {

// m_list is declared before m_store, so the list exists when the store is handed a reference to
// it.
Alarms::Alarms(const Services &services, std::shared_ptr<RegistryBackend> store, QObject *parent)
    : QObject(parent), m_services(services), m_store(std::move(store), m_list)
{
    connect(&m_store, &AlarmStore::problem, this, &Alarms::problem);
    // Alarms already in the list get their parts here; later ones come through alarmAdded.
    for (int i = 0; i < m_list.count(); ++i) {
        attach(&m_list.at(i));
    }
    connect(&m_list, &AlarmList::alarmAdded, this, &Alarms::attach);
    // Erasing the entry destroys that alarm's check and actions.
    connect(&m_list, &AlarmList::alarmRemoving, this, [this](AlarmSettings *alarm) { m_parts.erase(alarm); });
    connect(&m_list, &AlarmList::changed, this, [this] { m_unsaved = true; });
    connect(&m_list, &AlarmList::checkOnChanged, this, [this] { m_unsaved = true; });
}

Alarms::~Alarms() = default;

void Alarms::attach(AlarmSettings *alarm)
{
    Parts parts;
    parts.actions = std::make_unique<AlarmActions>(*alarm, m_services.launcher, m_services.sounds,
                                                   m_services.mediaPlayer, m_services.power, m_services.showMessage);
    AlarmActions *actions = parts.actions.get();
    // The check's callback runs the actions first and only then emits fired, so listeners find the
    // action already started.
    parts.check = std::make_unique<AlarmCheck>(*alarm, m_services.ticker, [this, alarm, actions] {
        actions->run();
        emit fired(alarm);
    });
    // Attaching the same alarm again replaces its earlier parts.
    m_parts[alarm] = std::move(parts);
    // Any change of the values kept leaves something to write at the next save point.
    const auto changed = [this] { m_unsaved = true; };
    connect(alarm, &AlarmSettings::alarmTimeChanged, this, changed);
    connect(alarm, &AlarmSettings::frequencyChanged, this, changed);
    connect(alarm, &AlarmSettings::alarmMessageChanged, this, changed);
    connect(alarm, &AlarmSettings::actionFileChanged, this, changed);
    connect(alarm, &AlarmSettings::soundFileChanged, this, changed);
    connect(alarm, &AlarmSettings::webAddressChanged, this, changed);
    connect(alarm, &AlarmSettings::activeChanged, this, changed);
    connect(alarm, &AlarmSettings::actionChanged, this, changed);
    connect(alarm, &AlarmSettings::actionTextChanged, this, changed);
}

AlarmActions &Alarms::actionsOf(const AlarmSettings &alarm) const
{
    // at() throws std::out_of_range for an alarm that has no parts.
    return *m_parts.at(&alarm).actions;
}

AlarmCheck &Alarms::checkOf(const AlarmSettings &alarm) const
{
    return *m_parts.at(&alarm).check;
}

void Alarms::load()
{
    m_store.load();
    // As read: nothing to write yet.
    m_unsaved = false;
}

void Alarms::commit(const AlarmSettings &alarm)
{
    // An id of zero means the list does not know the alarm, and nothing is written.
    if (const quint32 id = m_list.idOf(&alarm)) {
        m_store.save(id);
    }
}

void Alarms::forget(quint32 id)
{
    m_store.forget(id);
}

void Alarms::commitSwitch()
{
    m_store.saveCheck();
}

bool Alarms::saveAll()
{
    // On failure m_unsaved stays set, so the save at Exit tries again.
    if (!m_store.saveAll()) {
        return false;
    }
    m_unsaved = false;
    return true;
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
        // Asking for the first due second after the one before finds a check due exactly then: for
        // 07:30:00 it asks after 07:29:59, and a check due at 07:30:00 returns 07:30:00.
        if (parts.check->nextSecond(second.addSecs(-1)) == second) {
            parts.actions->prepare();
            due = true;
        }
    }
    return due;
}

} // namespace zac
