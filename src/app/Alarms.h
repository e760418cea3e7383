#pragma once

#include "alarm/AlarmActions.h"
#include "alarm/AlarmList.h"
#include "alarm/AlarmStore.h"

#include <QDateTime>
#include <QObject>
#include <map>
#include <memory>

namespace zac {

class AlarmCheck;
class Launcher;
class MediaPlayer;
class Power;
class RegistryBackend;
class SecondTicker;
struct TickerGap;
class Sounds;

// The alarms of the running program: the list, kept in the registry store, and for each alarm its
// own check on the ticker and its own actions, so each rings at its times whatever the others do.
class Alarms final : public QObject
{
    Q_OBJECT
public:
    struct Services
    {
        SecondTicker &ticker;
        Launcher &launcher;
        Sounds &sounds;
        MediaPlayer &mediaPlayer;
        Power &power;
        // Puts a text into the message window and shows it.
        AlarmActions::ShowMessage showMessage;
    };

    Alarms(const Services &services, std::shared_ptr<RegistryBackend> store, QObject *parent = nullptr);
    ~Alarms() override;

    AlarmList &list() { return m_list; }
    AlarmStore &store() { return m_store; }
    // The first alarm: the one the windows and the older commands act on. Its object lasts.
    AlarmSettings &first() { return m_list.first(); }
    AlarmActions &actionsOf(const AlarmSettings &alarm) const;
    AlarmCheck &checkOf(const AlarmSettings &alarm) const;

    // Reads the alarms kept (start-up, before the ticker starts).
    void load();

    // The user committed a change of an alarm (OK, an alarm file opened, a command): it is kept.
    void commit(const AlarmSettings &alarm);
    // An alarm left the list: it is forgotten.
    void forget(quint32 id);
    // The switch of the whole check changed: it is kept.
    void commitSwitch();
    // At Exit and before the machine sleeps: every alarm as it stands (repeating ones moved on).
    bool saveAll();
    // Something changed since every alarm was last written whole (a value, the list, the switch).
    bool isUnsaved() const { return m_unsaved; }

    // The program was not watching over a stretch (it was not running): repeating alarms move on
    // past it, on their own grids, without ringing for it.
    void catchUp(const TickerGap &gap);

    // A few seconds before a wall second: readies what the alarms due then play. Returns whether
    // any is due.
    bool prepareFor(const QDateTime &second);

signals:
    // An alarm went off: its action has been started.
    void fired(zac::AlarmSettings *alarm);
    void problem(const QString &text);

private:
    struct Parts
    {
        std::unique_ptr<AlarmActions> actions;
        std::unique_ptr<AlarmCheck> check;
    };
    void attach(AlarmSettings *alarm);

    Services m_services;
    AlarmList m_list;
    AlarmStore m_store;
    std::map<const AlarmSettings *, Parts> m_parts;
    bool m_unsaved = false;
};

} // namespace zac
