#include "options/OptionsWindow.h"

#include "alarm/AlarmSettings.h"
#include "common/Twips.h"
#include "options/ActionPage.h"
#include "options/AlarmChooser.h"
#include "options/AlarmPage.h"
#include "options/PreferencesPage.h"
#include "platform/SurfaceDrag.h"
#include "registry/Preferences.h"
#include "skins/Artwork.h"
#include "skins/ClickLabel.h"
#include "skins/CloseButton.h"
#include "skins/ControlRole.h"
#include "skins/ImageButton.h"
#include "skins/ReadingOrder.h"
#include "skins/WindowPreamble.h"

#include <QApplication>
#include <QShortcut>

#include <algorithm>

namespace zac {

namespace {

constexpr int pageTop = 50;
constexpr QSize pageSize(307, 228);

} // namespace

OptionsWindow::OptionsWindow(const Artwork &artwork, AlarmSettings &alarm, MediaPlayer &mediaPlayer,
                             FileChooser &fileChooser, QWidget *owner, Preferences *preferences)
    : PictureBox(owner, Qt::Tool | Qt::FramelessWindowHint), m_artwork(artwork), m_alarm(&alarm)
{
    WindowPreamble{.objectName = "Form6",
                   .title = tr("Options"),
                   .size = {4845, 4860},
                   .background = QColor(236, 240, 245),
                   .role = QAccessible::Dialog}
        .applyTo(*this, artwork);

    PictureBox *close = addCloseButton(this, m_artwork, "Image10");
    connect(close, &PictureBox::clicked, this, &OptionsWindow::cancel);
    // Escape closes the window as its close button does.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &OptionsWindow::cancel);
    // The toolkit keeps a window's shortcuts alive while a tool window it owns is active, so the
    // Add Reminder window's Escape would meet this one and neither would act: this one steps
    // aside while the focus is in another window.
    connect(qApp, &QApplication::focusChanged, escape,
            [this, escape](QWidget *, QWidget *now) { escape->setEnabled(!now || now->window() == this); });

    m_alarmPage = new AlarmPage(alarm, this);
    m_actionPage = new ActionPage(alarm, mediaPlayer, fileChooser, this);
    m_pages[0] = m_alarmPage;
    m_pages[1] = m_actionPage;
    for (int index : {3, 4}) {
        auto *page = new PictureBox(this);
        page->setObjectName(QStringLiteral("Picture1"));
        page->setProperty("index", index);
        m_pages[index - 1] = page;
    }
    if (!preferences) {
        preferences = new Preferences(nullptr, this);
    }
    m_preferencesPage = new PreferencesPage(*preferences, this);
    m_pages[PreferencesPage::pageIndex - 1] = m_preferencesPage;
    // The window and its pages drag it; the controls on the pages do not.
    SurfaceDrag::mark(this);
    for (PictureBox *page : m_pages) {
        page->setGeometry(QRect(QPoint(8, pageTop), pageSize));
        page->hide();
        SurfaceDrag::mark(page);
    }

    addTab(1, "Image1", "Image7", "Label29", QT_TR_NOOP("Alarm"), QT_TR_NOOP("Alarm Setting"),
           QT_TR_NOOP("Alarm Setting"), 12);
    addTab(2, "Image3", "Image8", "Label28", QT_TR_NOOP("Action"), QT_TR_NOOP("Set Alarm Action"),
           QT_TR_NOOP("Set Alarm Action"), 82);
    addTab(3, "Image5", "Image9", "Label27", QT_TR_NOOP("Reminder"), "", QT_TR_NOOP("SetReminder"), 154);
    addTab(4, "Image6", "Image11", "Label3", QT_TR_NOOP("About us..."), QT_TR_NOOP("About"), QT_TR_NOOP("About"), 234);
    // The row holds four tabs at the window's width; the fifth sits in the top band, right of its
    // emblem and left of the close button.
    addTab(5, "ImgPrefs", "ImgPrefsOn", "lblPrefs", QT_TR_NOOP("Preferences"), QT_TR_NOOP("Preferences"),
           QT_TR_NOOP("Preferences"), 218, 8);
    layoutTabs(close);

    addButton("Image4", "Label26", tr("&OK"), tr("OK"), 112, &OptionsWindow::ok);
    addButton("Image2", "Label25", tr("&Cancel"), tr("Cancel"), 216, &OptionsWindow::cancel);

    m_alarmPage->showCurrentTime(QString());
    showPage(1);
    // Tab goes through the top band, the tabs, the page shown and the buttons, as one reads them.
    ReadingOrder::keep(this);
}

void OptionsWindow::addTab(int index, const char *imageName, const char *underName, const char *labelName,
                           const char *caption, const char *imageTip, const char *labelTip, int left, int top)
{
    // The inert "current" picture lies under the clickable one; hiding the clickable image
    // marks its tab as the current one.
    auto *under = new PictureBox(this);
    under->setObjectName(QLatin1String(underName));
    under->setGeometry(left, top, tw(210), tw(210));
    auto *image = new PictureBox(this);
    image->setObjectName(QLatin1String(imageName));
    image->setGeometry(under->geometry());
    image->setToolTip(*imageTip ? tr(imageTip) : QString());
    image->setCursor(m_artwork.handCursor());
    auto *label = new ClickLabel(tr(caption), this);
    label->setObjectName(QLatin1String(labelName));
    label->setToolTip(tr(labelTip));
    label->move(left + 18, top - 1);
    label->adjustSize();
    label->setCursor(m_artwork.handCursor());
    connect(image, &PictureBox::clicked, this, [this, index] { showPage(index); });
    connect(label, &ClickLabel::clicked, this, [this, index] { showPage(index); });
    // The caption is the tab for the keyboard and a screen reader, checked while its page shows.
    ControlRole *tab = ControlRole::set(label, QAccessible::PageTab);
    tab->setChecked([this, index] { return m_currentPage == index; });
    m_tabLabels[index - 1] = label;
    m_tabImages[index - 1] = image;
    m_tabUnders[index - 1] = under;
}

// The tabs' places follow their captions: the four of the row share the window's width by the
// length of their captions, so a long caption in another language pushes its neighbours on
// instead of running under the next tab's picture, and the fifth ends left of the close button.
void OptionsWindow::layoutTabs(const QWidget *closeButton)
{
    constexpr int rowTabs = 4;
    constexpr int margin = 12;
    constexpr int captionLeft = 18; // from the tab's picture to its caption
    int taken = 0;
    for (int i = 0; i < rowTabs; ++i) {
        taken += captionLeft + m_tabLabels[i]->width();
    }
    const int gap = std::max(4, (width() - 2 * margin - taken) / (rowTabs - 1));
    int left = margin;
    for (int i = 0; i < rowTabs; ++i) {
        placeTab(i, left, m_tabUnders[i]->y());
        left += captionLeft + m_tabLabels[i]->width() + gap;
    }
    const int last = pageCount - 1;
    placeTab(last, closeButton->x() - 6 - m_tabLabels[last]->width() - captionLeft, m_tabUnders[last]->y());
}

void OptionsWindow::placeTab(int index, int left, int top)
{
    m_tabUnders[index]->move(left, top);
    m_tabImages[index]->move(left, top);
    m_tabLabels[index]->move(left + 18, top - 1);
}

void OptionsWindow::addButton(const char *imageName, const char *labelName, const QString &caption, const QString &tip,
                              int left, void (OptionsWindow::*action)())
{
    const ImageButton button = addImageButton(this, m_artwork, imageName, labelName, caption, tip,
                                              QRect(left, height() - 36, tw(1425), tw(330)));
    connect(button.image, &PictureBox::clicked, this, action);
}

void OptionsWindow::showOptions()
{
    if (!m_placed && parentWidget()) {
        const QWidget *owner = parentWidget()->window();
        move(owner->geometry().center() - rect().center());
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
    focusPage();
}

void OptionsWindow::focusPage()
{
    // The keyboard starts at the first control of the page shown (Frequency on the Alarm page),
    // not in the band of tabs above it.
    QWidget *page = m_pages[std::size_t(m_currentPage) - 1];
    const QList<QWidget *> controls = ReadingOrder::of(this);
    for (QWidget *control : controls) {
        if (page->isAncestorOf(control) && control->isVisibleTo(this)) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void OptionsWindow::showPage(int index)
{
    // A page that goes while it holds the focus hands it to the page that comes; a tab that has it
    // keeps it.
    const bool focusInPage = m_currentPage > 0 && m_pages[std::size_t(m_currentPage) - 1]->isAncestorOf(focusWidget());
    for (int i = 0; i < pageCount; ++i) {
        m_tabImages[i]->setVisible(i + 1 != index);
        m_pages[i]->setVisible(i + 1 == index);
    }
    m_currentPage = index;
    for (QWidget *label : m_tabLabels) {
        if (label) {
            ControlRole::of(label)->checkedChanged();
        }
    }
    if (focusInPage) {
        focusPage();
    }
}

void OptionsWindow::showAlarmList(AlarmList &list)
{
    if (m_chooser) {
        return;
    }
    m_chooser = new AlarmChooser(m_artwork, list, m_alarmPage);
    SurfaceDrag::mark(m_chooser);
    m_chooser->show();
    const auto choose = [this](AlarmSettings *alarm) {
        m_alarm = alarm;
        m_alarmPage->setAlarm(*alarm);
        m_actionPage->setAlarm(*alarm);
    };
    connect(m_chooser, &AlarmChooser::chosenChanged, this, choose);
    choose(&m_chooser->chosen());
}

void OptionsWindow::ok()
{
    AlarmSettings &alarm = *m_alarm;
    alarm.setAlarmTime(AlarmTime(alarm.pickedTime()));
    hide();
    alarm.setDisplayedMessage(alarm.alarmMessage());
    emit committed(&alarm);
    emit left();
}

void OptionsWindow::cancel()
{
    emit left();
    hide();
}

} // namespace zac
