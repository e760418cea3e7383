#pragma once

#include "remote/ClockRequest.h"

#include <QCommandLineParser>
#include <QStringList>

namespace zac {

// The program's command line: the options, their help text and what a command line asks for.
// Reading it needs no application object and no display, so --help, --version and bad input are
// answered before any window exists.
class ClockCommandLine final
{
public:
    ClockCommandLine();

    enum class Outcome {
        Run,     // request() holds what to do
        Help,    // print helpText()
        Version, // print the version
        Error,   // error() says what is wrong: nothing is to be done, the exit status is 2
    };
    // arguments includes the program's name first, as QCoreApplication::arguments() has it;
    // now is the moment relative reminder times count from.
    Outcome parse(const QStringList &arguments, const QDateTime &now);

    const ClockRequest &request() const { return m_request; }
    const QString &error() const { return m_error; }
    // Needs a QCoreApplication (the usage line names the program as it was called).
    QString helpText() const { return m_parser.helpText(); }
    // The options the help lists, by their long names without the dashes, in its order.
    const QStringList &optionNames() const { return m_optionNames; }

    // The exit status of bad input on the command line and of input the clock refused.
    static constexpr int badInputStatus = 2;

private:
    Outcome fail(const QString &error);
    bool readAlarm();
    bool readReminder(const QDateTime &now);
    bool readAnswer();

    QCommandLineParser m_parser;
    ClockRequest m_request;
    QString m_error;
    QStringList m_optionNames;
};

} // namespace zac
