#pragma once

#include <QObject>

class QSocketNotifier;

namespace zac {

// The system asks the program to end: SIGTERM (the desktop session or systemd ends it at log-out,
// `kill`), SIGINT (Ctrl+C in the terminal it was started from), SIGHUP (that terminal closed).
// Left to their default, these end the process on the spot: no last save, no destructor, no log.
//
// The handler only writes the signal's number into a pipe; the pipe's reading end is watched by
// the event loop, which reports the signal as received(). Nothing of Qt and nothing that could
// take a lock runs inside the handler. One object at a time; the handlers stay installed for its
// lifetime, so a signal during the program's own ending is swallowed instead of cutting it short.
// A signal the program was started with ignored (`nohup`, a background job) stays ignored.
class EndSignals final : public QObject
{
    Q_OBJECT
public:
    explicit EndSignals(QObject *parent = nullptr);
    ~EndSignals() override;
    EndSignals(const EndSignals &) = delete;
    EndSignals &operator=(const EndSignals &) = delete;

    // False when the pipe could not be made: the signals keep their default action.
    bool isWatching() const { return m_notifier != nullptr; }

signals:
    // The first of the signals: the program is to end. Later ones are not reported again.
    void received(int signal);

private:
    void drain();

    QSocketNotifier *m_notifier = nullptr;
    bool m_reported = false;
};

} // namespace zac
