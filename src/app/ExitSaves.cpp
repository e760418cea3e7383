/*
 * Keeps the save callbacks that are tried at Exit and at session end, and runs the question about
 * changes that could not be saved. exit() sets m_exiting, saves everything, and then either emits
 * finished() or shows the question. The question's Quit emits finished(), and its Try again queues
 * exit() once more. m_asking is true from the moment the question is shown until it is answered or
 * endSession() dismisses it; it blocks a second question and any answer that comes too late.
 */
#include "app/ExitSaves.h"

#include "app/UnsavedWindow.h"

#include <QLoggingCategory>

namespace zac {

namespace {

Q_LOGGING_CATEGORY(lcExit, "zac.exit")

} // namespace

ExitSaves::ExitSaves(const Artwork &artwork, QObject *parent) : QObject(parent), m_artwork(artwork)
{
}

ExitSaves::~ExitSaves()
{
    delete m_window; // a window of its own, without an owner
}

void ExitSaves::add(const QString &what, std::function<bool()> save)
{
    m_stores.append(Store{what, std::move(save)});
}

QStringList ExitSaves::saveAll() const
{
    QStringList unsaved;
    for (const Store &store : m_stores) {
        // Every store is tried even after one fails, so each unsaved one is named.
        if (!store.save()) {
            unsaved.append(store.what);
        }
    }
    return unsaved;
}

UnsavedWindow *ExitSaves::question() const
{
    // The window lives on after it is answered; only m_asking decides whether it counts as shown.
    return m_asking ? m_window.data() : nullptr;
}

void ExitSaves::exit()
{
    if (m_asking) {
        return; // asked already: the answer decides
    }
    m_exiting = true;
    const QStringList unsaved = saveAll();
    if (unsaved.isEmpty()) {
        emit finished();
        return;
    }
    for (const QString &what : unsaved) {
        qCWarning(lcExit, "Not saved at Exit: %s", qPrintable(what));
    }
    ask(unsaved);
}

QStringList ExitSaves::endSession()
{
    const QStringList unsaved = saveAll();
    for (const QString &what : unsaved) {
        qCWarning(lcExit, "The session ends; lost because it cannot be saved: %s", qPrintable(what));
    }
    // Clearing m_asking also makes a later Quit or Try again click on the hidden window do
    // nothing.
    if (m_asking && m_window) {
        m_asking = false;
        m_window->hide();
    }
    return unsaved;
}

UnsavedWindow *ExitSaves::questionWindow()
{
    if (m_window) {
        return m_window;
    }
    // The window is made without a parent, which is why the destructor deletes it.
    m_window = new UnsavedWindow(m_artwork);
    emit windowMade(m_window);
    connect(m_window, &UnsavedWindow::quitChosen, this, [this] {
        // An answer that arrives after endSession() dismissed the question is ignored.
        if (!m_asking) {
            return;
        }
        m_asking = false;
        qCWarning(lcExit, "Quit without the changes that could not be saved");
        emit finished();
    });
    connect(m_window, &UnsavedWindow::tryAgainChosen, this, [this] {
        if (!m_asking) {
            return;
        }
        m_asking = false;
        // Deferred, so the closing window is gone before the question may come again.
        QMetaObject::invokeMethod(this, &ExitSaves::exit, Qt::QueuedConnection);
    });
    return m_window;
}

void ExitSaves::ask(const QStringList &unsaved)
{
    m_asking = true;
    questionWindow()->ask(unsaved);
}

} // namespace zac
