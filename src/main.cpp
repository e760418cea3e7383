#include "app/Application.h"
#include "app/SingleInstance.h"
#include "common/Clock.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    zac::Platform::prepareProcess();
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvane Alarm Clock"));
    QApplication::setOrganizationName(QStringLiteral("Zorvane"));
    // The program lives on in the tray while no window is shown.
    QApplication::setQuitOnLastWindowClosed(false);

    zac::AppPaths paths = zac::AppPaths::forRunningProgram();
    // One clock at a time: a second start shows the running clock and ends.
    zac::SingleInstance instance(paths.configFolder());
    if (instance.claim() == zac::SingleInstance::Claim::AlreadyRuns) {
        return 0;
    }
    zac::SystemClock clock;
    zac::SecondTicker ticker(clock, zac::Platform::createWakeTimer());
    zac::Application app(clock, ticker, zac::Platform::createNative(paths.asset(QStringLiteral("beep.wav"))), paths);
    QObject::connect(&instance, &zac::SingleInstance::activationRequested, &app, &zac::Application::bringForward);
    app.start();
    return QApplication::exec();
}
