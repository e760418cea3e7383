#pragma once

#include <QCursor>
#include <QList>
#include <QMetaMethod>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace zac {

// Controls that only ask another part of the program to act (open a file, show a menu). While
// their request signal has no receiver such a control would look alive and do nothing, so it is
// shown disabled: faded, with the ordinary pointer, deaf to clicks; it comes alive as soon as
// something connects to the signal.
//
// The window that emits the signals owns this and calls updateSoon() from its connectNotify()
// and disconnectNotify(), the only places that learn of a new receiver. Those run under the
// lock of the connection being made, so the receivers are looked at just after, from the event
// loop: a control comes alive before the user can reach it.
class RequestControls
{
public:
    // isConnected answers whether a signal of the window has a receiver (QObject::isSignalConnected).
    explicit RequestControls(std::function<bool(const QMetaMethod &)> isConnected);

    // control asks for what signal stands for; liveCursor is its pointer while it is alive.
    void add(QWidget *control, const QMetaMethod &signal, const QCursor &liveCursor = QCursor());

    // Shows each control alive or disabled as its signal has a receiver or not.
    void update();
    // The same, from the event loop of context (the window), once however often it is asked.
    void updateSoon(QObject *context);

private:
    struct Entry
    {
        QPointer<QWidget> control;
        QMetaMethod signal;
        QCursor liveCursor;
    };
    void show(const Entry &entry, bool live);

    std::function<bool(const QMetaMethod &)> m_isConnected;
    QList<Entry> m_entries;
    bool m_updatePending = false;
};

} // namespace zac
