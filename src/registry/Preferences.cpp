/*
 * Keeps the program's preferences in memory and stores each of them as a DWORD under ProgramKey's
 * key. load() reads every value on its own and keeps the current setting wherever a value is
 * missing, of the wrong type or size, or out of range; then it emits changed(). A setter does
 * nothing when the value is unchanged; otherwise it stores the value in memory, passes it to
 * write() and emits changed(). write() queues the value in m_unsaved and tries to flush the whole
 * queue, so anything left after a failure is retried by save() or saveIfNeeded(). Store failures
 * reach problem() once per run of failures.
 */
#include "registry/Preferences.h"

#include "registry/EasyRegistry.h"
#include "registry/ProgramKey.h"
#include "registry/RegistryError.h"

#include <algorithm>

namespace zac {

namespace {

// These are the value names under the program key; renaming one leaves what was saved under the
// old name unread.
const QString snoozeName = QStringLiteral("SnoozeMinutes");
const QString ringName = QStringLiteral("RingUntilAnswered");
const QString ringLimitName = QStringLiteral("RingLimitMinutes");
const QString notifyName = QStringLiteral("Notifications");
const QString missedName = QStringLiteral("MissedReport");
const QString clockName = QStringLiteral("ClockFormat");
const QString wakeAlarmsName = QStringLiteral("WakeForAlarms");
const QString wakeRemindersName = QStringLiteral("WakeForReminders");

} // namespace

// This is the same key that ProgramKey enters for reading and writing.
const QString Preferences::keyPath = ProgramKey::path;

Preferences::Preferences(std::shared_ptr<RegistryBackend> store, QObject *parent)
    : QObject(parent), m_store(std::move(store))
{
}

void Preferences::load()
{
    if (!m_store) {
        return;
    }
    try {
        EasyRegistry registry(m_store);
        if (!ProgramKey::enter(registry, false)) {
            return; // never written: every preference has its default
        }
        // Each value is read on its own, so one bad or unreadable value leaves only its own
        // preference untouched.
        const auto number = [&registry](const QString &name) -> std::optional<qint64> {
            try {
                qint32 type = 0;
                const RegistryValue value = registry.valueOf(name, type);
                // A value of another type or size (text "7" in a DWORD's place, by another program
                // or a damaged store) is no number: it reads as missing, not as its bytes.
                if (type != EasyRegistry::typeDword || value.bytes.size() != 4) {
                    return std::nullopt;
                }
                // The four-byte check keeps number within 0 to 4294967295, so the cast to qint64
                // is exact.
                return static_cast<qint64>(value.number);
            } catch (const RegistryError &) {
                return std::nullopt;
            }
        };
        // A stored value outside the range is ignored, not clamped, and the setting keeps what it
        // held.
        if (const auto v = number(snoozeName); v && *v >= minSnoozeMinutes && *v <= maxSnoozeMinutes) {
            m_snoozeMinutes = int(*v);
        }
        if (const auto v = number(ringName); v && (*v == 0 || *v == 1)) {
            m_ringUntilAnswered = *v == 1;
        }
        if (const auto v = number(ringLimitName); v && *v >= minRingLimitMinutes && *v <= maxRingLimitMinutes) {
            m_ringLimitMinutes = int(*v);
        }
        // Only 0, 1 and 2 map onto the enum; 3 or more leave the setting unchanged.
        if (const auto v = number(notifyName); v && *v >= 0 && *v <= 2) {
            m_notifyWhen = static_cast<NotifyWhen>(*v);
        }
        if (const auto v = number(missedName); v && (*v == 0 || *v == 1)) {
            m_missedReport = *v == 1;
        }
        if (const auto v = number(wakeAlarmsName); v && (*v == 0 || *v == 1)) {
            m_wakeForAlarms = *v == 1;
        }
        if (const auto v = number(wakeRemindersName); v && (*v == 0 || *v == 1)) {
            m_wakeForReminders = *v == 1;
        }
        if (const auto v = number(clockName); v && *v >= 0 && *v <= 2) {
            m_clockFormat = static_cast<ClockFormat>(*v);
        }
    } catch (const RegistryError &e) {
        // A failure outside the per-value reads ends loading early. changed() still follows, so
        // listeners see whatever was read.
        emit problem(tr("Your preferences could not be read from the registry store: %1").arg(e.message()));
    }
    emit changed();
}

bool Preferences::write(const QString &name, quint32 value)
{
    if (!m_store) {
        // Without a store every write succeeds at once and nothing is queued.
        return true;
    }
    // Inserting under the same name replaces a queued older value, so only the latest one for each
    // name is saved.
    m_unsaved.insert(name, value);
    return writeUnsaved();
}

bool Preferences::save()
{
    // This writes at once, without the spacing between attempts that saveIfNeeded keeps.
    return m_unsaved.isEmpty() || writeUnsaved();
}

bool Preferences::saveIfNeeded()
{
    if (m_unsaved.isEmpty()) {
        return true;
    }
    // With retryTicks at n, a queue left by a failure is retried on every nth call.
    if (++m_ticksSinceFailure < retryTicks) {
        return false; // a failing store is not hit every second
    }
    return writeUnsaved();
}

bool Preferences::writeUnsaved()
{
    // The count restarts with every attempt, whether it succeeds or not.
    m_ticksSinceFailure = 0;
    try {
        EasyRegistry registry(m_store);
        ProgramKey::enter(registry, true);
        while (!m_unsaved.isEmpty()) {
            const auto first = m_unsaved.constBegin();
            // Each value leaves the queue only after its write succeeded. A failure part-way keeps
            // the failed value and all unwritten ones queued.
            registry.setValueOf(first.key(), EasyRegistry::typeDword, double(first.value()));
            m_unsaved.erase(first);
        }
        // Success re-arms the report, so the next failure is shown again.
        m_reportedFailure = false;
        return true;
    } catch (const RegistryError &e) {
        // Reported once per run of failures: a locked store must not bury the user in messages.
        if (!m_reportedFailure) {
            m_reportedFailure = true;
            emit problem(tr("Your preferences could not be saved in the registry store: %1").arg(e.message()));
        }
        return false;
    }
}

void Preferences::setSnoozeMinutes(int minutes)
{
    // Out-of-range minutes are clamped, not refused; a clamped value equal to the current one
    // changes nothing.
    minutes = std::clamp(minutes, minSnoozeMinutes, maxSnoozeMinutes);
    if (minutes == m_snoozeMinutes) {
        return;
    }
    m_snoozeMinutes = minutes;
    // The write's result is not acted on. Memory and changed() reflect the new value even if the
    // store failed, and the queue keeps the value for a retry.
    write(snoozeName, quint32(minutes));
    emit changed();
}

void Preferences::setRingUntilAnswered(bool on)
{
    if (on == m_ringUntilAnswered) {
        return;
    }
    m_ringUntilAnswered = on;
    write(ringName, on ? 1 : 0);
    emit changed();
}

void Preferences::setRingLimitMinutes(int minutes)
{
    minutes = std::clamp(minutes, minRingLimitMinutes, maxRingLimitMinutes);
    if (minutes == m_ringLimitMinutes) {
        return;
    }
    m_ringLimitMinutes = minutes;
    write(ringLimitName, quint32(minutes));
    emit changed();
}

void Preferences::setNotifyWhen(NotifyWhen when)
{
    if (when == m_notifyWhen) {
        return;
    }
    m_notifyWhen = when;
    write(notifyName, quint32(when));
    emit changed();
}

void Preferences::setMissedReport(bool on)
{
    if (on == m_missedReport) {
        return;
    }
    m_missedReport = on;
    write(missedName, on ? 1 : 0);
    emit changed();
}

void Preferences::setWakeForAlarms(bool on)
{
    if (on == m_wakeForAlarms) {
        return;
    }
    m_wakeForAlarms = on;
    write(wakeAlarmsName, on ? 1 : 0);
    emit changed();
}

void Preferences::setWakeForReminders(bool on)
{
    if (on == m_wakeForReminders) {
        return;
    }
    m_wakeForReminders = on;
    write(wakeRemindersName, on ? 1 : 0);
    emit changed();
}

void Preferences::setClockFormat(ClockFormat format)
{
    if (format == m_clockFormat) {
        return;
    }
    m_clockFormat = format;
    write(clockName, quint32(format));
    emit changed();
}

} // namespace zac
