#pragma once

#include "skins/PictureBox.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace zac {

class Preferences;

// The Options window's fifth page: the snooze time, ringing until answered and its limit, when
// the desktop's notifications are used, the report of what was missed, the form of times and
// waking the computer for alarms. Every edit takes
// effect, and is kept, at once, like the other pages' fields.
class PreferencesPage final : public PictureBox
{
    Q_OBJECT
public:
    static constexpr int pageIndex = 5;

    PreferencesPage(Preferences &preferences, QWidget *parent);

    // Why the computer cannot be woken from sleep here (empty: it can): the wake choices are shown
    // disabled, with the reason beside them.
    void showWakeReason(const QString &reason);

private:
    void showPreferences();

    Preferences &m_preferences;
    QSpinBox *m_snooze;
    QCheckBox *m_ring;
    QSpinBox *m_ringLimit;
    QComboBox *m_notify;
    QComboBox *m_clockFormat;
    QCheckBox *m_missed;
    QCheckBox *m_wakeAlarms;
    QCheckBox *m_wakeReminders;
    QLabel *m_wakeReason;
    bool m_canWake = true;
};

} // namespace zac
