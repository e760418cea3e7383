/*
 * Keeps the alarm list in a registry store. Each alarm has its own subkey under keyPath, named by
 * its decimal id, and the check's switch is a value of keyPath itself. load reads every subkey
 * into the list at once through replaceAll, leaving unreadable ones out of the list and in the
 * store. save, forget, saveCheck and saveAll each run their writes inside one
 * beginChanges/endChanges pair through change, and a failure reaches the user through problem at
 * most once per run of failed writes.
 */
#include "alarm/AlarmStore.h"

#include "alarm/ActionTypes.h"
#include "alarm/AlarmList.h"
#include "alarm/AlarmSettings.h"
#include "registry/RegistryError.h"

#include <QMap>
#include <optional>

namespace zac {

namespace {

// Value names; reading matches them without regard to case.
const QString enabledName = QStringLiteral("Enabled");
const QString timeName = QStringLiteral("Time");
const QString frequencyName = QStringLiteral("Frequency");
const QString messageName = QStringLiteral("Message");
const QString actionName = QStringLiteral("Action");
const QString actionTextName = QStringLiteral("ActionType");
const QString actionFileName = QStringLiteral("ActionFile");
const QString soundFileName = QStringLiteral("SoundFile");
const QString webAddressName = QStringLiteral("WebAddress");
const QString onName = QStringLiteral("On");

// A text value is UTF-8 followed by one zero byte, which textOf takes off again.
QByteArray textData(const QString &text)
{
    QByteArray data = text.toUtf8();
    data.append('\0');
    return data;
}

// Low byte first: 5 becomes the bytes 05 00 00 00.
QByteArray dwordData(quint32 value)
{
    QByteArray data;
    for (int k = 0; k < 4; ++k) {
        data.append(char((value >> (8 * k)) & 0xff));
    }
    return data;
}

// Any type but text is refused; only one trailing zero byte is removed, so a text without one is
// read whole.
std::optional<QString> textOf(const RegistryValueEntry &entry)
{
    if (entry.type != RegistryType::text) {
        return std::nullopt;
    }
    QByteArray data = entry.data;
    if (data.endsWith('\0')) {
        data.chop(1);
    }
    return QString::fromUtf8(data);
}

// Only exactly four bytes of the dword type are accepted, rebuilt from the last byte down: 05 00
// 00 00 gives 5.
std::optional<quint32> dwordOf(const RegistryValueEntry &entry)
{
    if (entry.type != RegistryType::dword || entry.data.size() != 4) {
        return std::nullopt;
    }
    quint32 value = 0;
    for (int k = 3; k >= 0; --k) {
        value = (value << 8) | quint8(entry.data.at(k));
    }
    return value;
}

// Closes a key handle when it goes.
class OpenKey
{
public:
    explicit OpenKey(RegistryBackend &store) : m_store(store) {}
    ~OpenKey()
    {
        if (m_key) {
            m_store.closeKey(m_key);
        }
    }
    OpenKey(const OpenKey &) = delete;
    OpenKey &operator=(const OpenKey &) = delete;
    RegistryKey *out() { return &m_key; }
    RegistryKey key() const { return m_key; }

private:
    RegistryBackend &m_store;
    // 0 stands for no key, so a failed open leaves nothing to close.
    RegistryKey m_key = 0;
};

// Reads one alarm's values; nothing when one is missing or is not what it should be. error says
// which.
bool readAlarm(const QList<RegistryValueEntry> &entries, AlarmSettings &alarm, QString *error)
{
    // Names are lowered so a value stored in other case is still found; of two names differing
    // only in case, the later entry wins.
    QMap<QString, RegistryValueEntry> byName;
    for (const RegistryValueEntry &entry : entries) {
        byName.insert(entry.name.toLower(), entry);
    }
    // A missing needed text, or a present value of the wrong type, fails and sets error; a missing
    // optional text reads as empty.
    const auto text = [&](const QString &name, bool needed) -> std::optional<QString> {
        const auto it = byName.constFind(name.toLower());
        if (it == byName.cend()) {
            if (needed) {
                *error = name;
                return std::nullopt;
            }
            return QString();
        }
        const std::optional<QString> value = textOf(*it);
        if (!value) {
            *error = name;
        }
        return value;
    };
    // A number must be present, be a four-byte dword and be no larger than highest.
    const auto number = [&](const QString &name, quint32 highest) -> std::optional<quint32> {
        const auto it = byName.constFind(name.toLower());
        const std::optional<quint32> value = it == byName.cend() ? std::nullopt : dwordOf(*it);
        if (!value || *value > highest) {
            *error = name;
            return std::nullopt;
        }
        return value;
    };
    // Every value is checked before any is set, and each failure overwrites error, so error names
    // the last failing value in this order.
    const std::optional<QString> time = text(timeName, true);
    const std::optional<AlarmTime> alarmTime = time ? AlarmTime::fromText(*time) : std::nullopt;
    if (time && !alarmTime) {
        *error = timeName;
    }
    const std::optional<QString> frequency = text(frequencyName, true);
    const std::optional<quint32> action = number(actionName, quint32(AlarmAction::Shutdown));
    const std::optional<quint32> on = number(onName, 1);
    const std::optional<QString> message = text(messageName, false);
    const std::optional<QString> actionText = text(actionTextName, false);
    const std::optional<QString> actionFile = text(actionFileName, false);
    const std::optional<QString> soundFile = text(soundFileName, false);
    const auto webIt = byName.constFind(webAddressName.toLower());
    // A missing web address keeps the address the alarm already has.
    const std::optional<QString> webAddress =
        webIt == byName.cend() ? std::optional<QString>(alarm.webAddress()) : textOf(*webIt);
    if (webIt != byName.cend() && !webAddress) {
        *error = webAddressName;
    }
    // Only when all values are good does anything reach the alarm, so a failed read leaves it as
    // it was.
    if (!alarmTime || !frequency || !action || !on || !message || !actionText || !actionFile || !soundFile ||
        !webAddress) {
        return false;
    }
    alarm.setAlarmTime(*alarmTime);
    // An alarm without a time leaves the picked time at its own value.
    if (alarmTime->isSet()) {
        alarm.setPickedTime(alarmTime->time());
    }
    alarm.setFrequency(*frequency);
    alarm.setAlarmMessage(*message);
    // The main window's copy of the message starts equal to the message.
    alarm.setDisplayedMessage(*message);
    alarm.setAction(AlarmAction(*action));
    // Without a stored ActionType, the text of the stored action's own type is used.
    alarm.setActionText(byName.contains(actionTextName.toLower()) ? *actionText : actionTypeText(AlarmAction(*action)));
    alarm.setActionFile(*actionFile);
    alarm.setSoundFile(*soundFile);
    alarm.setWebAddress(*webAddress);
    alarm.setActive(*on == 1);
    return true;
}

} // namespace

const QString AlarmStore::keyPath = QStringLiteral("Software\\Zorvane\\Alarm Clock\\Alarms");

AlarmStore::AlarmStore(std::shared_ptr<RegistryBackend> store, AlarmList &list, QObject *parent)
    : QObject(parent), m_store(std::move(store)), m_list(list)
{
}

void AlarmStore::load()
{
    // Without a store there is nothing to read, and the list keeps its new alarm.
    if (!m_store) {
        return;
    }
    OpenKey alarms(*m_store);
    long rc = m_store->openKey(RegistryRoot::currentUser, keyPath, RegistryAccess::read, alarms.out());
    if (rc == RegistryResult::notFound) {
        return; // never written: the first start
    }
    QStringList names;
    if (rc == RegistryResult::success) {
        rc = m_store->subKeys(alarms.key(), &names);
    }
    if (rc != RegistryResult::success) {
        emit problem(
            tr("Your alarms could not be read from the registry store: %1").arg(RegistryError::apiError(rc).message()));
        return;
    }
    QList<RegistryValueEntry> listValues;
    if (m_store->values(alarms.key(), &listValues) == RegistryResult::success) {
        for (const RegistryValueEntry &entry : std::as_const(listValues)) {
            // The switch is taken only as 0 or 1, anything else leaving the list's own. It is set
            // before replaceAll so that the alarms appended there start with it.
            if (entry.name.compare(enabledName, Qt::CaseInsensitive) == 0) {
                if (const std::optional<quint32> on = dwordOf(entry); on && *on <= 1) {
                    m_list.setCheckOn(*on == 1);
                }
            }
        }
    }

    // By id, the order they were made in.
    QMap<quint32, QString> byId;
    QStringList damaged;
    for (const QString &name : std::as_const(names)) {
        bool ok = false;
        const quint32 id = name.toUInt(&ok);
        // Only plain decimal names above 0 count: "07" fails because QString::number gives "7",
        // and so do "0" and "abc".
        if (!ok || id == 0 || name != QString::number(id)) {
            damaged << tr("%1 (not an alarm's number)").arg(name);
            continue;
        }
        // QMap keeps the ids in numeric order, so 10 follows 9.
        byId.insert(id, name);
    }
    QList<std::pair<quint32, std::shared_ptr<AlarmSettings>>> read;
    for (auto it = byId.cbegin(); it != byId.cend(); ++it) {
        // Every well-formed id is reserved, even one whose alarm cannot be read, so a new alarm
        // never takes the id of an entry left in the store.
        m_list.reserveId(it.key());
        OpenKey key(*m_store);
        QList<RegistryValueEntry> entries;
        if (m_store->openKey(alarms.key(), it.value(), RegistryAccess::read, key.out()) != RegistryResult::success ||
            m_store->values(key.key(), &entries) != RegistryResult::success) {
            damaged << tr("%1 (cannot be read)").arg(it.value());
            continue;
        }
        // Each alarm is read into its own object, kept alive by the shared pointer until
        // replaceAll has copied it into the list.
        auto alarm = std::make_shared<AlarmSettings>();
        QString error;
        if (!readAlarm(entries, *alarm, &error)) {
            damaged << tr("%1 (its value %2)").arg(it.value(), error);
            continue;
        }
        read.append({it.key(), alarm});
    }
    QList<std::pair<quint32, const AlarmSettings *>> kept;
    for (const auto &[id, alarm] : std::as_const(read)) {
        kept.append({id, alarm.get()});
    }
    // When nothing could be read, replaceAll does nothing and the list keeps what it had.
    m_list.replaceAll(kept);
    if (!damaged.isEmpty()) {
        emit problem(tr("Some alarms kept in the registry store could not be read and were left out: %1. "
                        "They stay in the store as they are.")
                         .arg(damaged.join(QStringLiteral(", "))));
    }
}

long AlarmStore::writeAlarm(quint32 id, const AlarmSettings &alarm)
{
    OpenKey key(*m_store);
    // If createKey fails, rc stays failed and no value is written.
    long rc =
        m_store->createKey(RegistryRoot::currentUser, keyPath + QLatin1Char('\\') + QString::number(id), key.out());
    const QList<std::pair<QString, QByteArray>> texts{
        {timeName, textData(alarm.alarmTime().text())}, {frequencyName, textData(alarm.frequency())},
        {messageName, textData(alarm.alarmMessage())},  {actionTextName, textData(alarm.actionText())},
        {actionFileName, textData(alarm.actionFile())}, {soundFileName, textData(alarm.soundFile())},
        {webAddressName, textData(alarm.webAddress())},
    };
    // Each write runs only while every earlier one succeeded, so the first failure is what
    // returns.
    for (const auto &[name, data] : texts) {
        if (rc == RegistryResult::success) {
            rc = m_store->setValue(key.key(), name, RegistryType::text, data);
        }
    }
    if (rc == RegistryResult::success) {
        // Action and On are stored as dwords, On being 1 for an active alarm; the check's switch
        // is left to writeCheck.
        rc = m_store->setValue(key.key(), actionName, RegistryType::dword, dwordData(quint32(alarm.action())));
    }
    if (rc == RegistryResult::success) {
        rc = m_store->setValue(key.key(), onName, RegistryType::dword, dwordData(alarm.active() ? 1 : 0));
    }
    return rc;
}

long AlarmStore::writeCheck()
{
    OpenKey key(*m_store);
    // Creates the list key if needed and stores the switch as Enabled, 1 for on and 0 for off.
    long rc = m_store->createKey(RegistryRoot::currentUser, keyPath, key.out());
    if (rc == RegistryResult::success) {
        rc = m_store->setValue(key.key(), enabledName, RegistryType::dword, dwordData(m_list.checkOn() ? 1 : 0));
    }
    return rc;
}

bool AlarmStore::change(const std::function<long()> &writes)
{
    if (!m_store) {
        // Without a store there is nowhere to save, and that counts as success.
        return true;
    }
    long rc = m_store->beginChanges();
    if (rc == RegistryResult::success) {
        // endChanges is told whether the writes succeeded; its own result counts only when they
        // did, so a write's error is the one reported.
        rc = writes();
        const long ended = m_store->endChanges(rc == RegistryResult::success);
        if (rc == RegistryResult::success) {
            rc = ended;
        }
    }
    if (rc == RegistryResult::success) {
        // A success ends the run of failures, so the next failure is reported again.
        m_reportedFailure = false;
        return true;
    }
    // Once per run of failures: a locked store must not bury the user in messages.
    if (!m_reportedFailure) {
        m_reportedFailure = true;
        emit problem(
            tr("Your alarms could not be saved in the registry store: %1").arg(RegistryError::apiError(rc).message()));
    }
    return false;
}

bool AlarmStore::save(quint32 id)
{
    const AlarmSettings *alarm = m_list.find(id);
    // An id not in the list writes nothing and returns false.
    if (!alarm) {
        return false;
    }
    // The check's switch goes with the first alarm saved, so a list read back has it too.
    return change([&] {
        const long rc = writeCheck();
        return rc == RegistryResult::success ? writeAlarm(id, *alarm) : rc;
    });
}

bool AlarmStore::forget(quint32 id)
{
    return change([&]() -> long {
        OpenKey alarms(*m_store);
        long rc = m_store->openKey(RegistryRoot::currentUser, keyPath, RegistryAccess::allAccess, alarms.out());
        // A list key or alarm key that is already gone counts as forgotten, so forgetting twice
        // succeeds.
        if (rc == RegistryResult::notFound) {
            return RegistryResult::success;
        }
        if (rc == RegistryResult::success) {
            rc = m_store->deleteKey(alarms.key(), QString::number(id));
        }
        return rc == RegistryResult::notFound ? RegistryResult::success : rc;
    });
}

bool AlarmStore::saveCheck()
{
    return change([&] { return writeCheck(); });
}

bool AlarmStore::saveAll()
{
    return change([&] {
        long rc = writeCheck();
        // The switch and then each alarm in list order are written as one change, stopping at the
        // first failure.
        for (int i = 0; i < m_list.count() && rc == RegistryResult::success; ++i) {
            rc = writeAlarm(m_list.idAt(i), m_list.at(i));
        }
        return rc;
    });
}

} // namespace zac
