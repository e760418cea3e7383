#include "options/ActionPage.h"

#include "alarm/AlarmSettings.h"
#include "options/ActionTypes.h"
#include "options/OptionsStyle.h"
#include "platform/FileChooser.h"
#include "platform/MediaPlayer.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zac {

ActionPage::ActionPage(AlarmSettings &alarm, MediaPlayer &mediaPlayer, FileChooser &fileChooser, QWidget *parent)
    : PictureBox(parent), m_alarm(alarm), m_mediaPlayer(mediaPlayer), m_fileChooser(fileChooser)
{
    setObjectName(QStringLiteral("Picture1"));
    setProperty("index", 2);

    OptionsStyle::addLabel(this, "Label1", QStringLiteral("Action Type :"), QPoint(14, 22));
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("Combo2"));
    m_type->setEditable(true);
    m_type->setInsertPolicy(QComboBox::NoInsert);
    m_type->setGeometry(100, 18, 190, 22);
    OptionsStyle::colourCombo(m_type);

    m_explanation = OptionsStyle::addLabel(this, "Label15", QString(), QPoint(14, 50));
    m_explanation->resize(276, m_explanation->height());

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(14, 74, 276, 2);

    m_fileCaption = OptionsStyle::addLabel(this, "Label18", QStringLiteral("File :"), QPoint(14, 94));
    m_urlCaption = OptionsStyle::addLabel(this, "Label19", QStringLiteral("Destination Url :"), QPoint(14, 94));
    m_file = new QLineEdit(this);
    m_file->setObjectName(QStringLiteral("Text5"));
    m_file->setGeometry(108, 90, 182, 22);
    m_url = new QLineEdit(this);
    m_url->setObjectName(QStringLiteral("Text4"));
    m_url->setGeometry(108, 90, 182, 22);
    m_mediaBrowse = new QPushButton(QStringLiteral("Browse..."), this);
    m_mediaBrowse->setObjectName(QStringLiteral("Command5"));
    m_mediaBrowse->setGeometry(215, 118, 75, 24);
    m_programBrowse = new QPushButton(QStringLiteral("Browse..."), this);
    m_programBrowse->setObjectName(QStringLiteral("Command3"));
    m_programBrowse->setGeometry(215, 118, 75, 24);

    auto *copyright = OptionsStyle::addLabel(this, "lblCopyRight", QStringLiteral("Copyright \u00a9 2026 Zorvane"),
                                             QPoint(14, 200));
    copyright->setEnabled(false);

    for (QWidget *w : std::initializer_list<QWidget *>{m_fileCaption, m_file, m_mediaBrowse, m_programBrowse,
                                                       m_urlCaption, m_url}) {
        w->hide();
    }

    for (const ActionType &type : actionTypes) {
        m_type->addItem(QLatin1String(type.text));
    }
    m_file->setText(m_alarm.actionFile());
    m_url->setText(m_alarm.webAddress());

    // Picking an item runs the choice; typing does not.
    connect(m_type, &QComboBox::activated, this, [this] { combo2Click(); });
    connect(m_file, &QLineEdit::textChanged, &m_alarm, &AlarmSettings::setActionFile);
    connect(m_url, &QLineEdit::textChanged, &m_alarm, &AlarmSettings::setWebAddress);
    connect(&m_alarm, &AlarmSettings::actionFileChanged, this, [this](const QString &text) {
        if (m_file->text() != text) {
            m_file->setText(text);
        }
    });
    connect(&m_alarm, &AlarmSettings::webAddressChanged, this, [this](const QString &text) {
        if (m_url->text() != text) {
            m_url->setText(text);
        }
    });
    connect(m_programBrowse, &QPushButton::clicked, this, &ActionPage::browseProgram);
    connect(m_mediaBrowse, &QPushButton::clicked, this, &ActionPage::browseMedia);
}

QString ActionPage::actionText() const
{
    return m_type->currentText();
}

void ActionPage::setActionText(const QString &text)
{
    m_type->setEditText(text);
}

void ActionPage::combo2Click()
{
    const QString text = m_type->currentText();
    const ActionType *chosen = nullptr;
    for (const ActionType &type : actionTypes) {
        if (text == QLatin1String(type.text)) {
            chosen = &type;
        }
    }
    if (!chosen) {
        return;
    }
    const AlarmAction action = chosen->action;
    const bool fileBox = action == AlarmAction::Media || action == AlarmAction::Program;
    m_fileCaption->setVisible(fileBox);
    m_file->setVisible(fileBox);
    m_mediaBrowse->setVisible(action == AlarmAction::Media);
    m_programBrowse->setVisible(action == AlarmAction::Program);
    m_urlCaption->setVisible(action == AlarmAction::Browser);
    m_url->setVisible(action == AlarmAction::Browser);
    if (fileBox) {
        m_file->clear();
    }
    m_explanation->setText(QLatin1String(chosen->explanation));
    m_alarm.setAction(action);
}

QString ActionPage::programFilter()
{
    // Programs here carry no file name extension: any file may be one.
    return QStringLiteral("Programs (*)");
}

QString ActionPage::mediaFilter()
{
    return QStringLiteral("Media Files (*.mp3 *.wav *.mid *.midi *.MP3 *.WAV *.MID *.MIDI)");
}

void ActionPage::browseProgram()
{
    const QString path = m_fileChooser.openFileName(window(), programFilter());
    if (!path.isEmpty()) {
        m_file->setText(path);
    }
}

void ActionPage::browseMedia()
{
    m_mediaPlayer.stop();
    const QString path = m_fileChooser.openFileName(window(), mediaFilter());
    if (path.isEmpty()) {
        return;
    }
    m_alarm.setSoundFile(path);
    m_file->setText(m_alarm.soundFile());
}

} // namespace zac
