#pragma once

#include "skins/PictureBox.h"

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace zac {

class Preferences;

// The Options window's fifth page: the snooze time, ringing until answered and its limit, when
// the desktop's notifications are used, and the report of what was missed. Every edit takes
// effect, and is kept, at once, like the other pages' fields.
class PreferencesPage final : public PictureBox
{
    Q_OBJECT
public:
    static constexpr int pageIndex = 5;

    PreferencesPage(Preferences &preferences, QWidget *parent);

private:
    void showPreferences();

    Preferences &m_preferences;
    QSpinBox *m_snooze;
    QCheckBox *m_ring;
    QSpinBox *m_ringLimit;
    QComboBox *m_notify;
    QComboBox *m_clockFormat;
    QCheckBox *m_missed;
};

} // namespace zac
