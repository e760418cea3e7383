#pragma once

#include <QString>
#include <QVariant>

namespace zac {

// The answer of the running clock to one command, whichever way the command came.
struct ServiceReply
{
    enum class Status {
        Done,
        Refused, // the input was wrong: nothing was changed
        Failed,  // the input was right but the clock could not do it
    };
    Status status = Status::Done;
    QString message; // why, for the user
    QVariant value;  // what a query returns

    bool ok() const { return status == Status::Done; }
    static ServiceReply done(QVariant value = {}) { return {Status::Done, {}, std::move(value)}; }
    static ServiceReply refused(QString message) { return {Status::Refused, std::move(message), {}}; }
    static ServiceReply failed(QString message) { return {Status::Failed, std::move(message), {}}; }
};

} // namespace zac
