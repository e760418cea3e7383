#include "reminders/Reminders.h"

#include "common/SecondTicker.h"
#include "common/TimeText.h"
#include "options/OptionsWindow.h"
#include "platform/Sounds.h"
#include "reminders/AddReminderWindow.h"
#include "reminders/ReminderCheck.h"
#include "reminders/ReminderDates.h"
#include "reminders/ReminderList.h"
#include "reminders/ReminderPage.h"
#include "reminders/ReminderStore.h"
#include "reminders/ReminderTableModel.h"
#include "reminders/ReminderWindow.h"

#include <QCoreApplication>

namespace zac {

namespace {

// The Options window's page of the given tab index.
QWidget *optionsPage(OptionsWindow *options, int index)
{
    const auto pages = options->findChildren<QWidget *>(QStringLiteral("Picture1"));
    for (QWidget *page : pages) {
        if (page->window() == options && page->property("index").toInt() == index) {
            return page;
        }
    }
    return nullptr;
}

} // namespace

Reminders::Reminders(SecondTicker &ticker, Sounds &sounds, QString rmdPath, QString notifyPath, OptionsWindow *options)
    : m_sounds(sounds), m_notifyPath(std::move(notifyPath)), m_list(std::make_unique<ReminderList>()),
      m_store(std::make_unique<ReminderStore>(*m_list, std::move(rmdPath))),
      m_model(std::make_unique<ReminderTableModel>(*m_list)), m_window(std::make_unique<ReminderWindow>())
{
    connect(m_store.get(), &ReminderStore::problem, this, &Reminders::problem);
    m_check = std::make_unique<ReminderCheck>(*m_list, *m_store, ticker,
                                              [this](const QList<Reminder> &due) { announce(due); });

    if (options) {
        m_addWindow = new AddReminderWindow(*m_list, options);
        if (QWidget *page = optionsPage(options, 3)) {
            m_page = new ReminderPage(*m_list, *m_model, page);
            connect(m_page, &ReminderPage::addRequested, m_addWindow, &AddReminderWindow::open);
        }
        connect(options, &OptionsWindow::left, this, &Reminders::save);
    }
    // A change made in the last second before the program ends is not lost.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::aboutToQuit, this, &Reminders::save);
    }

    connect(&ticker, &SecondTicker::ticked, this, [this](const QDateTime &now) {
        const QString text = timeText(now.time());
        if (m_page) {
            m_page->showCurrentTime(text);
        }
        if (m_addWindow) {
            m_addWindow->showCurrentTime(text);
        }
        m_model->setNow(ReminderDates::wallKey(now.date(), now.time()));
    });
}

Reminders::~Reminders() = default;

AddReminderWindow *Reminders::addWindow() const
{
    return m_addWindow;
}

ReminderPage *Reminders::page() const
{
    return m_page;
}

void Reminders::primePickers(const QDateTime &now)
{
    if (m_addWindow) {
        m_addWindow->setPickers(now.date(), now.time());
    }
}

void Reminders::load()
{
    m_store->load();
}

bool Reminders::save()
{
    return m_store->saveIfChanged();
}

void Reminders::announce(const QList<Reminder> &due)
{
    QStringList notes;
    notes.reserve(due.size());
    for (const Reminder &reminder : due) {
        notes.append(reminder.remindMessage);
    }
    m_window->announce(notes);
    // One sound for the lot; a missing or broken notify.wav still sounds, with the beep.
    if (!m_sounds.playFile(m_notifyPath)) {
        m_sounds.beep();
    }
    emit announced(due);
}

} // namespace zac
