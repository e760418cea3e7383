#pragma once

#include "skins/PictureBox.h"

#include <array>

class QLabel;

namespace zac {

class Artwork;
class ClickLabel;
class ControlRole;

// The normal view of the main window: the menu strip, the tool images, Minimize and Exit, the
// current time, the alarm's values, the alarm switch and the footer. It only shows and reports
// clicks; the main window decides what they do.
class NormalView final : public PictureBox
{
    Q_OBJECT
public:
    // The labels of the menu strip, left to right.
    enum class Strip { File, View, Skins, Minimize, Help };
    // The tool images, left to right.
    enum class Tool { SetAlarm, OpenFile, SaveSetting, Help };

    NormalView(QWidget *window, const Artwork &artwork);

    ClickLabel *stripLabel(Strip label) const { return m_strip[std::size_t(label)]; }
    PictureBox *toolImage(Tool tool) const { return m_tools[std::size_t(tool)]; }

    // The alarm switch: on shows the lit upper lamp and the clickable lower switch.
    bool alarmOn() const { return m_alarmOn; }
    void setAlarmOn(bool on);

    // What the value labels show.
    void showCurrentTime(const QString &text);
    void showAlarmTime(const QString &text);
    void showSoundFile(const QString &text);
    void showMessage(const QString &text);
    // "+2 more" beside the alarm time: the other alarms that are on; 0 hides it.
    void showMoreAlarms(int count);
    QString moreAlarmsText() const;
    // "Snoozed until 7:40:00 AM" while the alarm is snoozed; empty hides it.
    void showSnoozeText(const QString &text);
    QString snoozeText() const;

signals:
    // A click on a surface that does nothing but close the drop-downs.
    void surfaceClicked();
    void stripClicked(zac::NormalView::Strip label);
    void toolClicked(zac::NormalView::Tool tool);
    void minimizeClicked();
    void exitClicked();
    // The user clicked the alarm switch (or its caption) on or off.
    void alarmSwitchClicked(bool on);

private:
    void buildMenuStrip();
    void buildSeparators();
    void buildToolRow();
    void buildTitleButtons();
    void buildValueLabels();
    void buildAlarmSwitch();
    void buildFooter();
    ClickLabel *addLabel(const char *name, const QString &caption, int left, int top);
    PictureBox *addImage(const char *name, int left, int top, int width, int height);

    const Artwork &m_artwork;
    std::array<ClickLabel *, 5> m_strip{};
    std::array<PictureBox *, 4> m_tools{};
    // Controls the clock, the alarm and the switch update.
    QLabel *m_timeNow = nullptr;
    QLabel *m_alarmTime = nullptr;
    QLabel *m_soundFile = nullptr;
    QLabel *m_message = nullptr;
    ClickLabel *m_snoozed = nullptr;
    ClickLabel *m_moreAlarms = nullptr;
    QWidget *m_onSwitch = nullptr;
    QWidget *m_offSwitch = nullptr;
    QWidget *m_onLamp = nullptr;
    QWidget *m_offLamp = nullptr;
    ControlRole *m_switchRole = nullptr;
    bool m_alarmOn = true;
};

} // namespace zac
