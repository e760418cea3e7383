#pragma once

#include "app/Application.h"
#include "app/ExitSaves.h"
#include "app/MainWindow.h"
#include "calendar/CalendarCommands.h"
#include "common/AppPaths.h"
#include "common/SecondTicker.h"
#include "info/InfoWindows.h"
#include "options/OptionsWindow.h"
#include "support/FakeClock.h"
#include "support/FakePlatform.h"
#include "support/Windows.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

namespace zac::test {

// The whole program on the platform fakes and a fake clock, started and loaded as main() does,
// with its written files in a fresh config folder. Members are destroyed in reverse order, so the
// program goes before the folder it writes into.
struct AppRig
{
    explicit AppRig(const QTime &startTime) : clock(QDate(2026, 12, 14), startTime), ticker(clock)
    {
        fakes = std::make_unique<FakePlatform>();
        app = std::make_unique<Application>(clock, ticker, std::move(fakes->platform),
                                            AppPaths(QStringLiteral(ZAC_APP_DIR), config.path()));
        app->start();
        app->load();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Makes the windows the program makes at their first use, for a test that goes over them all.
    void makeEveryWindow() const
    {
        app->optionsWindow();
        app->skinChooser();
        app->infoWindows()->aboutWindow();
        app->missedWindow();
        app->calendarCommands()->reportWindow();
        app->findChild<ExitSaves *>()->questionWindow();
    }

    QTemporaryDir config;
    FakeClock clock;
    SecondTicker ticker;
    std::unique_ptr<FakePlatform> fakes;
    std::unique_ptr<Application> app;
};

// The program as the user meets it, a moment before seven: the controls that ask other parts to
// act come alive from the event loop, which has run once. The main and Options windows at hand.
struct LiveAppRig : AppRig
{
    LiveAppRig() : AppRig(QTime(6, 59, 58)) { QCoreApplication::processEvents(); }
    MainWindow *main() const { return topLevel<MainWindow>("Form1"); }
    OptionsWindow *options() const { return app->optionsWindow(); }
};

} // namespace zac::test
