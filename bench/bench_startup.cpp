// Prints how long the main window's start-up work (after the splash) takes with each skin.
#include "app/Application.h"
#include "common/Clock.h"
#include "support/FakePlatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace zac;

int main(int argc, char *argv[])
{
    QApplication qtApp(argc, argv);
    SystemClock clock;
    // With nine runs, the median is the fifth sorted value, ms[4].
    constexpr int runs = 9;
    std::printf("start-up work after the splash (window creation, settings, skin, first show), %d runs each\n", runs);
    // Each value is written as the second line of a fresh settings.ini, and the row printed for it
    // names it as the skin.
    for (const char *setting : {"0", "1", "2"}) {
        std::vector<double> ms;
        for (int i = 0; i < runs; ++i) {
            // A new temporary folder each run, so no run reads files left by an earlier one.
            QTemporaryDir config;
            QFile file(config.filePath("settings.ini"));
            file.open(QIODevice::WriteOnly);
            file.write(QByteArray("2\r\n") + setting + "\r\n");
            file.close();
            FakePlatform fakes;
            SecondTicker ticker(clock);
            Application app(clock, ticker, std::move(fakes.platform),
                            AppPaths(QStringLiteral(ZAC_APP_DIR), config.path()));
            QElapsedTimer timer;
            timer.start();
            // The application is built outside the timer, so only load() is measured.
            app.load();
            ms.push_back(double(timer.nsecsElapsed()) / 1e6);
            // Events left by the load are run after the timer has stopped, so they do not count.
            QCoreApplication::processEvents();
        }
        // The first run is taken before sorting, so the cold first start is shown apart from the
        // median.
        const double first = ms.front();
        std::sort(ms.begin(), ms.end());
        std::printf("skin %s: first %.1f ms, median %.1f ms, max %.1f ms (goal < 50 ms)\n", setting, first,
                    ms[ms.size() / 2], ms.back());
    }
    return 0;
}
