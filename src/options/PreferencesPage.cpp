/*
 * Builds the Options window's preferences page and keeps it in step with a Preferences object in
 * both directions. The constructor places a caption and a spin box, check box or combo box for
 * each setting at fixed positions, then connects each widget so that an edit calls the matching
 * Preferences setter at once. showPreferences copies the stored values back into the widgets with
 * their signals blocked; it runs once at construction and again whenever Preferences reports a
 * change. showWakeReason records whether waking is possible, swaps the reminders check for a
 * reason label and refreshes through showPreferences.
 */
#include "options/PreferencesPage.h"

#include "options/MinutesBox.h"
#include "options/OptionsStyle.h"
#include "registry/Preferences.h"
#include "skins/FieldCaption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

namespace zac {

namespace {

QSpinBox *addMinutes(QWidget *parent, const char *name, const QRect &geometry, int min, int max)
{
    // The min and max passed in set the box's range, so the Preferences limits bound what the user
    // can enter.
    auto *box = new MinutesBox(parent, min, max);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    return box;
}

QCheckBox *addCheck(QWidget *parent, const char *name, const QString &text, const QPoint &pos)
{
    auto *check = new QCheckBox(text, parent);
    check->setObjectName(QLatin1String(name));
    check->move(pos);
    check->adjustSize();
    return check;
}

} // namespace

PreferencesPage::PreferencesPage(Preferences &preferences, QWidget *parent)
    : PictureBox(parent), m_preferences(preferences)
{
    setObjectName(QStringLiteral("Picture1"));
    setProperty("index", pageIndex);

    QLabel *snoozeCaption = OptionsStyle::addLabel(this, "lblSnooze", tr("Snooze for :"), QPoint(14, 22));
    m_snooze = addMinutes(this, "txtSnooze", QRect(130, 18, 80, 22), Preferences::minSnoozeMinutes,
                          Preferences::maxSnoozeMinutes);
    nameByCaption(snoozeCaption, m_snooze);

    // Its caption is indented further than the others, which sets it apart as a sub-option of this
    // check.
    m_ring = addCheck(this, "chkRingUntilAnswered", tr("Repeat the sound until answered"), QPoint(12, 46));
    QLabel *ringLimitCaption = OptionsStyle::addLabel(this, "lblRingLimit", tr("for at most :"), QPoint(32, 74));
    m_ringLimit = addMinutes(this, "txtRingLimit", QRect(130, 70, 80, 22), Preferences::minRingLimitMinutes,
                             Preferences::maxRingLimitMinutes);
    nameByCaption(ringLimitCaption, m_ringLimit);

    QLabel *notifyCaption = OptionsStyle::addLabel(this, "lblNotify", tr("Notifications :"), QPoint(14, 100));
    m_notify = new QComboBox(this);
    nameByCaption(notifyCaption, m_notify);
    m_notify->setObjectName(QStringLiteral("cboNotify"));
    m_notify->setGeometry(130, 96, 160, 22);
    OptionsStyle::colourCombo(m_notify);
    // In the order of NotifyWhen.
    m_notify->addItems({tr("When the clock is hidden"), tr("Always"), tr("Never")});

    m_missed = addCheck(this, "chkMissedReport", tr("Tell me what rang while the computer slept"), QPoint(12, 122));

    QLabel *clockFormatCaption = OptionsStyle::addLabel(this, "lblClockFormat", tr("Show times :"), QPoint(14, 150));
    m_clockFormat = new QComboBox(this);
    nameByCaption(clockFormatCaption, m_clockFormat);
    m_clockFormat->setObjectName(QStringLiteral("cboClockFormat"));
    m_clockFormat->setGeometry(130, 146, 160, 22);
    OptionsStyle::colourCombo(m_clockFormat);
    // In the order of ClockFormat.
    m_clockFormat->addItems({tr("As my language does"), tr("12-hour (7:05:00 PM)"), tr("24-hour (19:05:00)")});

    m_wakeAlarms = addCheck(this, "chkWakeForAlarms", tr("Wake the computer from sleep for alarms"), QPoint(12, 172));
    m_wakeReminders = addCheck(this, "chkWakeForReminders", tr("and for reminders"), QPoint(32, 196));
    // Where the computer cannot be woken, the reason takes the reminders' place.
    m_wakeReason = OptionsStyle::addLabel(this, "lblWakeReason", QString(), QPoint(32, 196));
    m_wakeReason->setWordWrap(true);
    m_wakeReason->setGeometry(32, 196, 270, 30);
    m_wakeReason->hide();

    // Filled before any connection exists, so the first values do not reach the setters.
    showPreferences();
    connect(m_snooze, &QSpinBox::valueChanged, &m_preferences, &Preferences::setSnoozeMinutes);
    connect(m_ring, &QCheckBox::toggled, &m_preferences, &Preferences::setRingUntilAnswered);
    connect(m_ringLimit, &QSpinBox::valueChanged, &m_preferences, &Preferences::setRingLimitMinutes);
    // The index is cast straight to the enum, so the order of the items above must stay that of
    // NotifyWhen.
    connect(m_notify, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_preferences.setNotifyWhen(static_cast<NotifyWhen>(index)); });
    connect(m_missed, &QCheckBox::toggled, &m_preferences, &Preferences::setMissedReport);
    connect(m_wakeAlarms, &QCheckBox::toggled, &m_preferences, &Preferences::setWakeForAlarms);
    connect(m_wakeReminders, &QCheckBox::toggled, &m_preferences, &Preferences::setWakeForReminders);
    connect(m_clockFormat, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_preferences.setClockFormat(static_cast<ClockFormat>(index)); });
    // Loaded after the page was made, or changed from elsewhere: the page follows.
    connect(&m_preferences, &Preferences::changed, this, &PreferencesPage::showPreferences);
}

void PreferencesPage::showPreferences()
{
    // Without the blockers, each setValue, setChecked or setCurrentIndex would fire its connected
    // setter and write back the very value being shown. The label is not blocked because it sends
    // no edit signals.
    const QSignalBlocker a(m_snooze), b(m_ring), c(m_ringLimit), d(m_notify), e(m_missed), f(m_clockFormat),
        g(m_wakeAlarms), h(m_wakeReminders);
    m_snooze->setValue(m_preferences.snoozeMinutes());
    m_ring->setChecked(m_preferences.ringUntilAnswered());
    m_ringLimit->setValue(m_preferences.ringLimitMinutes());
    // The limit can be edited only while ringing until answered is set. Its value is still shown
    // when it is disabled.
    m_ringLimit->setEnabled(m_preferences.ringUntilAnswered());
    m_notify->setCurrentIndex(static_cast<int>(m_preferences.notifyWhen()));
    m_missed->setChecked(m_preferences.missedReport());
    m_clockFormat->setCurrentIndex(static_cast<int>(m_preferences.clockFormat()));
    m_wakeAlarms->setChecked(m_preferences.wakeForAlarms());
    m_wakeReminders->setChecked(m_preferences.wakeForReminders());
    m_wakeAlarms->setEnabled(m_canWake);
    // For example, with m_canWake true and wakeForAlarms false, the reminders check stays disabled
    // but keeps its checked state.
    m_wakeReminders->setEnabled(m_canWake && m_preferences.wakeForAlarms());
}

void PreferencesPage::showWakeReason(const QString &reason)
{
    // An empty reason means the computer can be woken. Any text disables both wake choices.
    m_canWake = reason.isEmpty();
    m_wakeReason->setText(reason);
    m_wakeReason->setToolTip(reason);
    // With an empty reason, this clears the tooltip that an earlier reason set.
    m_wakeAlarms->setToolTip(reason);
    m_wakeReason->setVisible(!m_canWake);
    m_wakeReminders->setVisible(m_canWake);
    // Needed so that the enabled states pick up the new m_canWake.
    showPreferences();
}

} // namespace zac
