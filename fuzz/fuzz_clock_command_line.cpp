// The program's own command line: the input split at zero bytes into arguments after the
// program's name. Any arguments are read without a crash, and an alarm or a reminder asked for
// carries a valid time.
#include "FuzzCheck.h"
#include "remote/ClockCommandLine.h"

using namespace zac;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QStringList arguments{QStringLiteral("AlarmClock")};
    for (const QByteArray &part : QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\0')) {
        arguments << QString::fromLocal8Bit(part);
        if (arguments.size() > 16) {
            break;
        }
    }
    static const QDateTime now(QDate(2026, 12, 14), QTime(7, 0));
    ClockCommandLine commandLine;
    const ClockCommandLine::Outcome outcome = commandLine.parse(arguments, now);
    if (outcome == ClockCommandLine::Outcome::Error) {
        fuzz::expect("a refused command line says why", !commandLine.error().isEmpty());
    }
    if (outcome == ClockCommandLine::Outcome::Run) {
        const ClockRequest &request = commandLine.request();
        if (request.alarm && !request.alarm->time.isNull()) {
            fuzz::expect("an alarm asked for has a valid time", request.alarm->time.isValid());
        }
        if (request.remindAt) {
            fuzz::expect("a reminder asked for has a valid moment", request.remindAt->isValid());
        }
    }
    return 0;
}
