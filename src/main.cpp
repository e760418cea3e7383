#include "app/Application.h"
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
    zac::SystemClock clock;
    zac::SecondTicker ticker(clock);
    zac::Application app(clock, ticker, zac::Platform::createNative(paths.asset(QStringLiteral("beep.wav"))), paths);
    app.start();
    return QApplication::exec();
}
