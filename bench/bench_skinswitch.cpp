// Prints how long a skin switch takes: the chooser's selection dresses every window (shown and
// hidden) in the new skin, rewrites settings.ini, and the shown windows repaint.
#include "app/Application.h"
#include "app/MainWindow.h"
#include "common/Clock.h"
#include "common/TextFile.h"
#include "skins/SkinChooser.h"
#include "support/FakePlatform.h"
#include "support/Windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>

using namespace zac;

int main(int argc, char *argv[])
{
    QApplication qtApp(argc, argv);
    SystemClock clock;
    QTemporaryDir config;
    FakePlatform fakes;
    SecondTicker ticker(clock);
    Application app(clock, ticker, std::move(fakes.platform), AppPaths(QStringLiteral(ZAC_APP_DIR), config.path()));
    app.load();
    QCoreApplication::processEvents();
    auto *chooser = test::topLevel<SkinChooser>("frmSkin");

    // The user looks at the previews for a while before clicking one; "at once" clicks while the
    // other skins are still being read.
    for (const int lookMs : {300, 0}) {
        constexpr int runs = 30;
        std::vector<double> ms;
        for (int i = 0; i < runs; ++i) {
            app.openSkinChooser();
            QCoreApplication::processEvents();
            QThread::msleep(lookMs);
            QElapsedTimer timer;
            timer.start();
            chooser->selectSkin(QString::number((i + 1) % 3));
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window->isVisible()) {
                    window->repaint();
                }
            }
            ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        const double first = ms.front();
        std::sort(ms.begin(), ms.end());
        std::printf("skin switch of all windows (apply, settings.ini, repaint), clicked %s, %d runs: first %.1f ms, "
                    "median %.1f ms, max %.1f ms (goal < 50 ms)\n",
                    lookMs ? "after 300 ms" : "at once", runs, first, ms[ms.size() / 2], ms.back());
    }
    // The part of the above that is the atomic, synced rewrite of settings.ini.
    std::vector<double> writes;
    for (int i = 0; i < 30; ++i) {
        QElapsedTimer timer;
        timer.start();
        TextFile::write(config.filePath(QStringLiteral("bench.ini")), QStringLiteral("2\r\n%1\r\n").arg(i % 3));
        writes.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(writes.begin(), writes.end());
    std::printf("of which the settings.ini rewrite alone: median %.1f ms, max %.1f ms\n", writes[writes.size() / 2],
                writes.back());
    return 0;
}
