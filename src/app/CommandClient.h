#pragma once

#include "remote/ClockRequest.h"
#include "remote/ReminderRow.h"
#include "remote/ServiceReply.h"

#include <QString>
#include <QTextStream>
#include <QVariantList>

#include <optional>

namespace zac {

// The command line's side: hands a request to the running clock, over the session bus
// (org.zorvane.AlarmClock1) or, where no session bus runs, over the clock's local socket. When
// no clock runs, one is started hidden in the tray first ("--quit" alone starts none).
//
// Exit status: 0 done, 1 the clock could not be reached or could not do it, 2 the clock refused
// the input (nothing was changed).
class CommandClient final
{
public:
    // programPath: the executable to start when no clock runs; configFolder: the clock's folder,
    // whose socket is the way in without a bus. out and err: standard output and error.
    CommandClient(QString programPath, QString configFolder, QTextStream &out, QTextStream &err);

    int run(const ClockRequest &request);

    // How long a clock that was just started may take to answer (a sanitizer build is slow).
    static constexpr int startWaitMs = 60000;
    // Reminders asked for in one call of --list, and how often a list that changed while it was
    // read is read again.
    static constexpr int listPageSize = 5000;
    static constexpr int maxListAttempts = 3;

private:
    bool reachable();
    bool startClock();
    ServiceReply call(const QString &method, const QVariantList &arguments = {});
    // A property of the clock's bus object (over the socket too); invalid when it did not answer.
    QVariant property(const QString &name);
    // --list and --list --json; the exit status.
    int list(bool json);
    // Reminders from the first'th; no value (and the failure reported) when the clock did not answer.
    std::optional<ReminderRows> reminderPage(int first);
    int fail(const ServiceReply &reply);

    QString m_programPath;
    QString m_configFolder;
    QTextStream &m_out;
    QTextStream &m_err;
    bool m_useBus = false;
};

} // namespace zac
