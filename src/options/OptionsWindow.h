#pragma once

#include "skins/PictureBox.h"

#include <array>

namespace zac {

class ActionPage;
class AlarmChooser;
class AlarmList;
class Artwork;
class AlarmPage;
class AlarmSettings;
class FileChooser;
class MediaPlayer;
class Preferences;
class PreferencesPage;

// The Options window: five pages behind five tabs, OK, Cancel and Close. It is made once,
// hidden, at start-up and afterwards only shown and hidden, so its pages keep their values.
// Only OK commits the picked time as the alarm time, and the message shown in the main window;
// every other field takes effect as it is edited.
class OptionsWindow final : public PictureBox
{
    Q_OBJECT
public:
    static constexpr int pageCount = 5;

    // Without preferences the Preferences page edits a set of its own, kept in memory.
    OptionsWindow(const Artwork &artwork, AlarmSettings &alarm, MediaPlayer &mediaPlayer, FileChooser &fileChooser,
                  QWidget *owner, Preferences *preferences = nullptr);

    // The four pages, in the order of their tabs (the skin table knows them by this number).
    enum class Page { Alarm = 1, Action, Reminder, About, Preferences };

    // Puts the list of alarms on the Alarm page: the alarm chosen in it is the one the Alarm and
    // Action pages edit and OK commits.
    void showAlarmList(AlarmList &list);
    AlarmChooser *alarmChooser() const { return m_chooser; }
    // The alarm the pages edit: the one chosen in the list, else the window's own.
    AlarmSettings &chosenAlarm() const { return *m_alarm; }

    AlarmPage *alarmPage() const { return m_alarmPage; }
    ActionPage *actionPage() const { return m_actionPage; }
    // The page behind a tab; the Reminder and About pages are empty panels that the reminders and
    // the information windows fill.
    PictureBox *page(Page page) const { return m_pages[std::size_t(page) - 1]; }
    PreferencesPage *preferencesPage() const { return m_preferencesPage; }

    // Shows the window (modeless, over its owner); the page last shown is shown again.
    void showOptions();
    // Shows the page of a tab, 1 to 5.
    void showPage(int index);
    int currentPage() const { return m_currentPage; }

    void ok();
    void cancel();

signals:
    // The window was left with OK, Cancel or Close: the reminder list is to be saved.
    void left();
    // OK committed the picked time and the message of this alarm.
    void committed(zac::AlarmSettings *alarm);

private:
    void focusPage();
    void addTab(int index, const char *imageName, const char *underName, const char *labelName, const char *caption,
                const char *imageTip, const char *labelTip, int left, int top = 30);
    void addButton(const char *imageName, const char *labelName, const QString &caption, const QString &tip, int left,
                   void (OptionsWindow::*action)());
    void layoutTabs(const QWidget *closeButton);
    void placeTab(int index, int left, int top);

    const Artwork &m_artwork;
    AlarmSettings *m_alarm;
    AlarmChooser *m_chooser = nullptr;
    AlarmPage *m_alarmPage;
    ActionPage *m_actionPage;
    PreferencesPage *m_preferencesPage;
    std::array<PictureBox *, pageCount> m_pages{};
    std::array<QWidget *, pageCount> m_tabImages{};
    std::array<QWidget *, pageCount> m_tabUnders{}; // the inert pictures under the tab images
    std::array<QWidget *, pageCount> m_tabLabels{};
    int m_currentPage = 0;
    bool m_placed = false;
};

} // namespace zac
