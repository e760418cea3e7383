/*
 * Shows a frameless tool window where the user picks a time, a date and a one-line note, then adds
 * them as a reminder to a ReminderList. The constructor lays out captioned fields, a close image
 * and the Add and Cancel image buttons. open clears the note and shows the window centred on its
 * owner; the pickers and the current-time label are filled from outside through setPickers and
 * showCurrentTime. add appends a Reminder built from the picker texts and the note. Both add and
 * cancel end in putAway, which hands activation back to the owner before hiding.
 */
#include "reminders/AddReminderWindow.h"

#include "common/ShownTime.h"

#include "common/TimeText.h"
#include "common/Twips.h"
#include "reminders/ReminderDates.h"
#include "reminders/ReminderList.h"
#include "reminders/SingleLineValidator.h"
#include "skins/Artwork.h"
#include "skins/CloseButton.h"
#include "skins/FieldCaption.h"
#include "skins/ImageButton.h"
#include "skins/ReadingOrder.h"
#include "skins/TimePicker.h"
#include "skins/WindowPreamble.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

#include <QShortcut>

namespace zac {

namespace {

// Plain text, so a translated caption is never read as markup. adjustSize sizes the label to its
// text, since move only places it.
QLabel *addLabel(QWidget *parent, const char *name, const QString &text, QPoint pos)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->move(pos);
    label->adjustSize();
    return label;
}

// The left edge of every field. Each guide label starts 102 pixels further right: the 96-pixel
// field plus a 6-pixel gap.
constexpr int fieldLeft = 104;

} // namespace

AddReminderWindow::AddReminderWindow(const Artwork &artwork, ReminderList &list, QWidget *owner)
    : PictureBox(owner, Qt::Tool | Qt::FramelessWindowHint), m_list(list)
{
    // width() and height(), used below for the note field and the buttons, depend on the size set
    // here, so this must run first.
    WindowPreamble{.objectName = "Form8",
                   .title = tr("Add Reminder"),
                   .size = {4515, 3510},
                   .background = QColor(236, 240, 245),
                   .dragSurface = true,
                   .role = QAccessible::Dialog}
        .applyTo(*this, artwork);

    connect(addCloseButton(this, artwork, "Image1"), &PictureBox::clicked, this, &AddReminderWindow::cancel);
    // Escape closes the window as Cancel does.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &AddReminderWindow::cancel);

    QLabel *timeCaption = addLabel(this, "Label2", tr("Set Time :"), QPoint(16, 46));
    m_time = new TimePicker(this);
    nameByCaption(timeCaption, m_time);
    m_time->setObjectName(QStringLiteral("text2"));
    m_time->setGeometry(fieldLeft, 42, 96, 22);
    addLabel(this, "lblTimeGuide", tr("[ HH:MM:SS ]"), QPoint(fieldLeft + 102, 46));

    QLabel *dateCaption = addLabel(this, "Label3", tr("Set Date:"), QPoint(16, 80));
    m_date = new QDateEdit(this);
    nameByCaption(dateCaption, m_date);
    m_date->setObjectName(QStringLiteral("dtpReminder"));
    m_date->setDisplayFormat(ReminderDates::shownFormat());
    m_date->setCalendarPopup(true);
    m_date->setGeometry(fieldLeft, 76, 96, 22);
    addLabel(this, "lblDateGuide", ReminderDates::dateGuide(), QPoint(fieldLeft + 102, 80));

    QLabel *noteCaption = addLabel(this, "Label4", tr("Reminder Note:"), QPoint(16, 114));
    m_note = new QLineEdit(this);
    nameByCaption(noteCaption, m_note);
    m_note->setObjectName(QStringLiteral("Text1"));
    m_note->setValidator(new SingleLineValidator(m_note));
    // The note field stretches from fieldLeft to 16 pixels short of the right edge.
    m_note->setGeometry(fieldLeft, 110, width() - fieldLeft - 16, 22);

    addLabel(this, "Label5", tr("Time :"), QPoint(16, 150));
    m_now = addLabel(this, "lbltime", QString(), QPoint(fieldLeft, 150));
    // Sized when empty, the label would be too narrow for the time texts set later, so it gets a
    // fixed width of 120.
    m_now->resize(120, m_now->height());

    // Add and Cancel as wide as the other windows' OK and Cancel, so their captions fit in every
    // language ("Abbrechen"), side by side in the middle.
    const int buttonTop = height() - 40;
    const int buttonWidth = tw(1425);
    const int buttonGap = 8;
    // Centres the pair. For example, a 300-pixel window with 95-pixel buttons gives (300 - 190 -
    // 8) / 2 = 51 as the first button's left edge.
    const int buttonsLeft = (width() - 2 * buttonWidth - buttonGap) / 2;
    const ImageButton add = addImageButton(this, artwork, "ImgOk", "Label1", tr("&Add"), QString(),
                                           QRect(buttonsLeft, buttonTop, buttonWidth, tw(330)));
    connect(add.image, &PictureBox::clicked, this, &AddReminderWindow::add);
    const ImageButton cancel =
        addImageButton(this, artwork, "ImgCancel", "Label11", tr("&Cancel"), tr("Cancel"),
                       QRect(buttonsLeft + buttonWidth + buttonGap, buttonTop, buttonWidth, tw(330)));
    connect(cancel.image, &PictureBox::clicked, this, &AddReminderWindow::cancel);
    ReadingOrder::keep(this);
}

void AddReminderWindow::open()
{
    // The field counts the hours as the other windows show them.
    m_time->setDisplayFormat(ShownTime::pickerFormat());
    // Only the note is cleared. The time and date keep whatever setPickers last gave them.
    m_note->clear();
    if (const QWidget *owner = parentWidget()) {
        // Centres on the owner's top-level window, not on the owner widget itself.
        move(owner->window()->geometry().center() - rect().center());
    }
    show();
    raise();
    activateWindow();
    // Typing starts in the note field.
    m_note->setFocus();
}

void AddReminderWindow::add()
{
    m_note->setFocus();
    // The time and date go in as the texts timeText and dateText make, in that order before the
    // note. An empty note is accepted.
    m_list.append(Reminder{timeText(), dateText(), m_note->text()});
    putAway();
}

void AddReminderWindow::cancel()
{
    // Nothing is written to the list.
    putAway();
}

void AddReminderWindow::putAway()
{
    // Left to itself the window manager activates a window of its choosing when the active one
    // goes (the main window), and the Options window the user came from stays behind it: that
    // window is activated first, and this one goes once it is no longer the active one.
    if (QWidget *owner = parentWidget(); owner && owner->window()->isVisible()) {
        owner->window()->raise();
        owner->window()->activateWindow();
    }
    hide();
}

void AddReminderWindow::setPickers(const QDate &date, const QTime &time)
{
    m_date->setDate(date);
    m_time->setTime(time);
}

void AddReminderWindow::showCurrentTime(const QString &text)
{
    m_now->setText(text);
}

QString AddReminderWindow::timeText() const
{
    // Qualified with zac:: because the member timeText would otherwise hide the free function of
    // the same name.
    return zac::timeText(m_time->time());
}

QString AddReminderWindow::dateText() const
{
    return ReminderDates::dateText(m_date->date());
}

} // namespace zac
