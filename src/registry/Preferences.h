#pragma once

#include "common/ShownTime.h"
#include "registry/RegistryBackend.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <memory>

namespace zac {

// When an announcement also goes to the desktop's notifications.
enum class NotifyWhen { WhenHidden = 0, Always = 1, Never = 2 };

// The user's preferences for ringing, kept in the registry store under
// \HKEY_CURRENT_USER\Software\Zorvane\Alarm Clock. load() reads them once; every change is written
// at once, so nothing is lost at a crash. A value missing, out of range, or not a DWORD of four
// bytes in the store reads as its default; a store that cannot be read or written is reported
// through problem() (once while writes keep failing) and the values in memory go on working. A
// change that could not be written is kept and written again with the next change, at every save
// point (save()) and once every retryTicks calls of saveIfNeeded(), until it is written.
class Preferences final : public QObject
{
    Q_OBJECT
public:
    static const QString keyPath;

    static constexpr int minSnoozeMinutes = 1;
    static constexpr int maxSnoozeMinutes = 60;
    static constexpr int defaultSnoozeMinutes = 10;
    static constexpr int minRingLimitMinutes = 1;
    static constexpr int maxRingLimitMinutes = 60;
    static constexpr int defaultRingLimitMinutes = 5;

    // Without a store (nullptr) the preferences live in memory only.
    explicit Preferences(std::shared_ptr<RegistryBackend> store, QObject *parent = nullptr);

    void load();

    // A save point: writes the changes a failed write left unsaved. False when some remain.
    bool save();
    // The once-a-second retry: as save(), every retryTicks calls while changes are unsaved.
    bool saveIfNeeded();
    bool isSaved() const { return m_unsaved.isEmpty(); }
    static constexpr int retryTicks = 60;

    int snoozeMinutes() const { return m_snoozeMinutes; }
    void setSnoozeMinutes(int minutes);

    // Whether a beep or media alarm repeats its sound until the message is answered.
    bool ringUntilAnswered() const { return m_ringUntilAnswered; }
    void setRingUntilAnswered(bool on);
    // How long it repeats before the ring counts as unanswered.
    int ringLimitMinutes() const { return m_ringLimitMinutes; }
    void setRingLimitMinutes(int minutes);

    NotifyWhen notifyWhen() const { return m_notifyWhen; }
    void setNotifyWhen(NotifyWhen when);

    // Whether the program lists what rang while it was not watching.
    bool missedReport() const { return m_missedReport; }
    void setMissedReport(bool on);

    // Whether the clock wakes the computer from sleep a minute before an alarm, and before a
    // reminder too; both off unless the user switches them on.
    bool wakeForAlarms() const { return m_wakeForAlarms; }
    void setWakeForAlarms(bool on);
    bool wakeForReminders() const { return m_wakeForReminders; }
    void setWakeForReminders(bool on);

    // How the windows show times: as the language has it, or with 12 or 24 hours.
    ClockFormat clockFormat() const { return m_clockFormat; }
    void setClockFormat(ClockFormat format);

signals:
    void changed();
    void problem(const QString &text);

private:
    // Writes one DWORD value and every one still unsaved; false (and a report) when the store
    // refused.
    bool write(const QString &name, quint32 value);
    bool writeUnsaved();

    std::shared_ptr<RegistryBackend> m_store;
    int m_snoozeMinutes = defaultSnoozeMinutes;
    bool m_ringUntilAnswered = false;
    int m_ringLimitMinutes = defaultRingLimitMinutes;
    NotifyWhen m_notifyWhen = NotifyWhen::WhenHidden;
    bool m_missedReport = true;
    bool m_wakeForAlarms = false;
    bool m_wakeForReminders = false;
    ClockFormat m_clockFormat = ClockFormat::Auto;
    bool m_reportedFailure = false;
    QMap<QString, quint32> m_unsaved; // the values a failed write left, by name
    int m_ticksSinceFailure = 0;
};

} // namespace zac
