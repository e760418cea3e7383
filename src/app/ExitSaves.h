#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

namespace zac {

class Artwork;
class UnsavedWindow;

// The last save point. At Exit every store that keeps changes in memory after a failed save (the
// reminders, the settings, the preferences) is tried once more. What still cannot be saved (a full
// disk, a read-only folder) is named in a question rather than dropped without a word: the user
// may free some space and try again, or quit knowing what is lost. The program ends only then.
//
// When the desktop's session ends, nobody is there to answer: the stores are tried once more and
// what still cannot be saved goes to the log, without a question.
class ExitSaves final : public QObject
{
    Q_OBJECT
public:
    explicit ExitSaves(const Artwork &artwork, QObject *parent = nullptr);
    ~ExitSaves() override;

    // A store: what the user loses when it cannot be saved ("your reminders (path)"), and its
    // save, which returns false when changes are still unsaved.
    void add(const QString &what, std::function<bool()> save);

    // Saves every store; the names of those that still hold unsaved changes.
    QStringList saveAll() const;

    // Saves every store and emits finished() when all are saved, or once the user chose to quit
    // without what could not be saved. The question does not block the event loop.
    void exit();
    // The session ends (the user logs out): every store is tried once more; what cannot be saved
    // is logged, and a question shown by Exit goes away unanswered. Returns what was not saved.
    QStringList endSession();

    // From Exit until the program ends: the saves' own reports wait, the question tells it all.
    bool isExiting() const { return m_exiting; }
    // The question shown while stores could not be saved; null while none is shown.
    UnsavedWindow *question() const;
    // The question's window, made at its first use (windowMade()), shown or not.
    UnsavedWindow *questionWindow();

signals:
    void finished();
    // The question's window, made at its first use, to be dressed in the skin.
    void windowMade(QWidget *window);

private:
    void ask(const QStringList &unsaved);

    struct Store
    {
        QString what;
        std::function<bool()> save;
    };
    const Artwork &m_artwork;
    QList<Store> m_stores;
    QPointer<UnsavedWindow> m_window;
    bool m_exiting = false;
    bool m_asking = false;
};

} // namespace zac
