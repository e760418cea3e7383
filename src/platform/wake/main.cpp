// zac-wake: sets the wake alarm of the machine's real-time clock for the alarm clock, so that a
// computer asleep wakes up in time for an alarm. The system bus starts it as root when the clock
// first calls it; it offers two methods (SetWakeTime, ClearWakeTime), checks every caller with
// polkit, keeps no state and ends when it has been idle for a while. The file it writes is fixed
// when it is built (ZAC_WAKE_ALARM_FILE); no caller and no environment can change it.
#include "platform/wake/WakeRequest.h"
#include "platform/wake/WakeService.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QTimer>

#include <cstdio>

namespace {

// The helper ends this long after its last call; the bus starts it again for the next one.
constexpr int idleMs = 30000;

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "zac-wake: no system bus: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    QTimer idle;
    idle.setSingleShot(true);
    idle.setInterval(idleMs);
    QObject::connect(&idle, &QTimer::timeout, &app, &QCoreApplication::quit);
    zac::wake::WakeService service(QStringLiteral(ZAC_WAKE_ALARM_FILE), [&idle] { idle.start(); });
    // The object first, then the name: a caller that the name's arrival lets through finds the object.
    if (!bus.registerVirtualObject(QLatin1String(zac::wake::objectPath), &service) ||
        !bus.registerService(QLatin1String(zac::wake::serviceName))) {
        std::fprintf(stderr, "zac-wake: cannot serve %s: %s\n", zac::wake::serviceName,
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    idle.start();
    return app.exec();
}
