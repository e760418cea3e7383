/*
 * Builds the Options page that edits one alarm's action: a type box, an explanation, and a file or
 * address field with Browse buttons. Each edit in a widget is written straight into the
 * AlarmSettings. setAlarm does the reverse: it loads the alarm into the widgets and follows the
 * alarm's change signals through m_binding. m_binding is a child object that is replaced on each
 * call, so the previous alarm's connections go with it. The equality checks in those handlers keep
 * an echo from rewriting a widget the user is typing in. showAction decides which controls are
 * visible. The box shows translated type names, while the alarm keeps the English texts
 * (shownActionText and storedActionText).
 */
#include "options/ActionPage.h"

#include "alarm/ActionTypes.h"
#include "alarm/AlarmSettings.h"
#include "options/OptionsStyle.h"
#include "options/PickComboBox.h"
#include "platform/FileChooser.h"
#include "platform/MediaPlayer.h"
#include "skins/FieldCaption.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace zac {

namespace {

// What each type's row of the page says it does.
const char *explanationOf(AlarmAction action)
{
    // None has no row on the page; it gives null, and showAction then leaves the layout as it is.
    switch (action) {
    case AlarmAction::Beep:
        return QT_TRANSLATE_NOOP("zac::ActionPage", "Beep sound will be played");
    case AlarmAction::Media:
        return QT_TRANSLATE_NOOP("zac::ActionPage", "MP3, Midi, or Wav will be played");
    case AlarmAction::Program:
        return QT_TRANSLATE_NOOP("zac::ActionPage", "Please browse for a program to execute");
    case AlarmAction::Browser:
        return QT_TRANSLATE_NOOP("zac::ActionPage", "Enter the Web Destination URL");
    case AlarmAction::Shutdown:
        return QT_TRANSLATE_NOOP("zac::ActionPage", "This action will shut down your PC automatically");
    case AlarmAction::None:
        break;
    }
    return nullptr;
}

} // namespace

ActionPage::ActionPage(AlarmSettings &alarm, MediaPlayer &mediaPlayer, FileChooser &fileChooser, QWidget *parent)
    : PictureBox(parent), m_alarm(&alarm), m_mediaPlayer(mediaPlayer), m_fileChooser(fileChooser)
{
    setObjectName(QStringLiteral("Picture1"));
    setProperty("index", 2);

    QLabel *typeCaption = OptionsStyle::addLabel(this, "Label1", tr("Action Type :"), QPoint(14, 22));
    m_type = new PickComboBox(this);
    nameByCaption(typeCaption, m_type);
    m_type->setObjectName(QStringLiteral("Combo2"));
    m_type->setGeometry(100, 18, 190, 22);
    OptionsStyle::colourCombo(m_type);

    m_explanation = OptionsStyle::addLabel(this, "Label15", QString(), QPoint(14, 50));
    m_explanation->resize(276, m_explanation->height());

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(14, 74, 276, 2);

    m_fileCaption = OptionsStyle::addLabel(this, "Label18", tr("File :"), QPoint(14, 94));
    // The two captions, and the two fields below, share one position. showAction shows the file
    // pair only for Media and Program and the address pair only for Browser, so they never overlap
    // on screen.
    m_urlCaption = OptionsStyle::addLabel(this, "Label19", tr("Destination Url :"), QPoint(14, 94));
    m_file = new QLineEdit(this);
    m_file->setObjectName(QStringLiteral("Text5"));
    m_file->setGeometry(108, 90, 182, 22);
    m_url = new QLineEdit(this);
    m_url->setObjectName(QStringLiteral("Text4"));
    m_url->setGeometry(108, 90, 182, 22);
    // The media and program buttons share one place; only one of them is visible at a time, chosen
    // by the action.
    m_mediaBrowse = new QPushButton(tr("Browse..."), this);
    m_mediaBrowse->setObjectName(QStringLiteral("Command5"));
    m_mediaBrowse->setGeometry(215, 118, 75, 24);
    m_programBrowse = new QPushButton(tr("Browse..."), this);
    m_programBrowse->setObjectName(QStringLiteral("Command3"));
    m_programBrowse->setGeometry(215, 118, 75, 24);
    // A longer caption in another language ("Durchsuchen...") widens the buttons to the left.
    for (QPushButton *browse : {m_mediaBrowse, m_programBrowse}) {
        // The width is the larger of 75 and the text width plus 16. For a text 90 wide the width
        // is 106 and x is 290 - 106 = 184. The right edge stays at 290, the same as the fields'
        // right edge (108 + 182).
        const int width = std::max(75, browse->fontMetrics().horizontalAdvance(browse->text()) + 16);
        browse->setGeometry(290 - width, 118, width, 24);
    }
    nameByCaption(m_fileCaption, m_file);
    nameByCaption(m_urlCaption, m_url);

    auto *copyright =
        OptionsStyle::addLabel(this, "lblCopyRight", QStringLiteral("Copyright \u00a9 2026 Zorvane"), QPoint(14, 200));
    copyright->setEnabled(false);

    // Everything starts hidden; the setAlarm call below shows what the alarm's action needs.
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_fileCaption, m_file, m_mediaBrowse, m_programBrowse, m_urlCaption, m_url}) {
        w->hide();
    }

    // The items follow the order of actionTypes, which showAction relies on through findText.
    for (const ActionType &type : actionTypes) {
        m_type->addItem(shownActionText(QLatin1String(type.text)));
    }
    // Picking an item runs the choice; typing does not, but what is typed is the action text. The
    // box shows the types in the user's language; the model holds their English texts.
    connect(m_type, &PickComboBox::picked, this, [this] { combo2Click(); });
    connect(m_type, &QComboBox::editTextChanged, this,
            [this](const QString &text) { m_alarm->setActionText(storedActionText(text)); });
    connect(m_file, &QLineEdit::textChanged, this, [this](const QString &text) { m_alarm->setActionFile(text); });
    connect(m_url, &QLineEdit::textChanged, this, [this](const QString &text) { m_alarm->setWebAddress(text); });
    // Runs after the widget connections above, so the values it fills in also pass back through
    // them to the alarm.
    setAlarm(alarm);
    connect(m_programBrowse, &QPushButton::clicked, this, &ActionPage::browseProgram);
    connect(m_mediaBrowse, &QPushButton::clicked, this, &ActionPage::browseMedia);
}

void ActionPage::setAlarm(AlarmSettings &alarm)
{
    // Deleting the previous binding object drops every handler tied to the previous alarm, so only
    // the current alarm drives the page.
    delete m_binding;
    m_binding = new QObject(this);
    m_alarm = &alarm;
    m_type->setEditText(shownActionText(alarm.actionText()));
    m_file->setText(alarm.actionFile());
    m_url->setText(alarm.webAddress());
    showAction(alarm.action());

    // The alarm may change from elsewhere (an alarm file, a command); the page follows.
    connect(&alarm, &AlarmSettings::actionTextChanged, m_binding, [this](const QString &text) {
        // Compares in the stored form, so an echo of the user's own typing does not reset the box.
        if (storedActionText(m_type->currentText()) != text) {
            m_type->setEditText(shownActionText(text));
        }
    });
    connect(&alarm, &AlarmSettings::actionChanged, m_binding, [this](AlarmAction action) { showAction(action); });
    connect(&alarm, &AlarmSettings::actionFileChanged, m_binding, [this](const QString &text) {
        if (m_file->text() != text) {
            m_file->setText(text);
        }
    });
    connect(&alarm, &AlarmSettings::webAddressChanged, m_binding, [this](const QString &text) {
        if (m_url->text() != text) {
            m_url->setText(text);
        }
    });
}

QString ActionPage::actionText() const
{
    return m_alarm->actionText();
}

void ActionPage::setActionText(const QString &text)
{
    m_alarm->setActionText(text);
}

void ActionPage::combo2Click()
{
    // Text that names no known action type leaves the alarm and the page unchanged.
    if (!actionTypeNamed(m_alarm->actionText())) {
        return;
    }
    m_alarm->pickActionText();
    // Picking the same type again lays the page out again, as a first pick would.
    showAction(m_alarm->action());
}

void ActionPage::showAction(AlarmAction action)
{
    const char *explanation = explanationOf(action);
    if (!explanation) {
        return;
    }
    const bool fileBox = action == AlarmAction::Media || action == AlarmAction::Program;
    m_fileCaption->setVisible(fileBox);
    m_file->setVisible(fileBox);
    m_mediaBrowse->setVisible(action == AlarmAction::Media);
    m_programBrowse->setVisible(action == AlarmAction::Program);
    m_urlCaption->setVisible(action == AlarmAction::Browser);
    m_url->setVisible(action == AlarmAction::Browser);
    // Translated at show time, in the same context that marked the texts in explanationOf.
    m_explanation->setText(tr(explanation));
    // The box shows the selected type; the alarm's action text follows it from the box.
    const QString text = shownActionText(actionTypeText(action));
    if (m_type->currentText() != text) {
        m_type->setCurrentIndex(m_type->findText(text));
    }
}

QString ActionPage::programFilter()
{
    // Programs here carry no file name extension: any file may be one.
    return tr("Programs (*)");
}

QString ActionPage::mediaFilter()
{
    // Both cases are listed so that files match on a file system that tells upper case from lower
    // case.
    return tr("Media Files (*.mp3 *.wav *.mid *.midi *.MP3 *.WAV *.MID *.MIDI)");
}

void ActionPage::browseProgram()
{
    const QString path = m_fileChooser.openFileName(window(), programFilter());
    // An empty path means the chooser was cancelled; the field keeps what it had.
    if (path.isEmpty()) {
        return;
    }
    // The box holds a command line, which ends its program at the first blank unless the
    // program is in double quotes.
    m_file->setText(path.contains(QLatin1Char(' ')) ? QLatin1Char('"') + path + QLatin1Char('"') : path);
}

void ActionPage::browseMedia()
{
    m_mediaPlayer.stop();
    const QString path = m_fileChooser.openFileName(window(), mediaFilter());
    if (path.isEmpty()) {
        return;
    }
    m_alarm->setSoundFile(path);
    // The field shows the file as the alarm kept it after setSoundFile, not the raw path; the
    // field's change then passes it on to setActionFile.
    m_file->setText(m_alarm->soundFile());
}

} // namespace zac
