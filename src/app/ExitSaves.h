#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

namespace zac {

// The last save point. At Exit every store that keeps changes in memory after a failed save (the
// reminders, the settings, the preferences) is tried once more. What still cannot be saved (a full
// disk, a read-only folder) is named in a question rather than dropped without a word: the user
// may free some space and try again, or quit knowing what is lost. The program ends only then.
class ExitSaves final : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // A store: what the user loses when it cannot be saved ("your reminders"), and its save,
    // which returns false when changes are still unsaved.
    void add(const QString &what, std::function<bool()> save);

    // Saves every store; the names of those that still hold unsaved changes.
    QStringList saveAll() const;

    // Saves every store and emits finished() when all are saved, or once the user chose to quit
    // without what could not be saved. The question does not block the event loop.
    void exit();
    // The question shown while stores could not be saved, or null.
    QMessageBox *question() const { return m_question; }

signals:
    void finished();

private:
    void ask(const QStringList &unsaved);

    struct Store
    {
        QString what;
        std::function<bool()> save;
    };
    QList<Store> m_stores;
    QPointer<QMessageBox> m_question;
};

} // namespace zac
