#pragma once

#include "skins/PictureBox.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zac {

class AlarmSettings;
class FileChooser;
class MediaPlayer;
class PickComboBox;
enum class AlarmAction;

// The Options window's second page: what the alarm does. It shows and edits the alarm's action
// fields: choosing a type selects the action at once and lays the page out for it; the Browse
// buttons fill the file box.
class ActionPage final : public PictureBox
{
    Q_OBJECT
public:
    // The media Browse stops the player, as a new media alarm would.
    ActionPage(AlarmSettings &alarm, MediaPlayer &mediaPlayer, FileChooser &fileChooser, QWidget *parent);

    // The alarm the page shows and edits from now on (the one chosen in the alarm list).
    void setAlarm(AlarmSettings &alarm);

    // Acts on the type box's current text: selects that action and lays the page out for it.
    // A text that names no type changes nothing. Typing into the box does not run it; picking
    // an item does.
    void combo2Click();

    // The type box's text, as shown (it may have been typed): the alarm's action text.
    QString actionText() const;
    void setActionText(const QString &text);

    // A chosen program whose path holds a blank is put in double quotes, so the command line
    // keeps it whole.
    void browseProgram();
    void browseMedia();

    // File chooser filters.
    static QString programFilter();
    static QString mediaFilter();

private:
    // Lays the page out for an action and shows its type, without touching the file box.
    void showAction(AlarmAction action);

    AlarmSettings *m_alarm;
    QObject *m_binding = nullptr; // holds the connections from the alarm shown
    MediaPlayer &m_mediaPlayer;
    FileChooser &m_fileChooser;
    PickComboBox *m_type;
    QLabel *m_explanation;
    QLabel *m_fileCaption;
    QLineEdit *m_file;
    QPushButton *m_mediaBrowse;
    QPushButton *m_programBrowse;
    QLabel *m_urlCaption;
    QLineEdit *m_url;
};

} // namespace zac
