// helpshots: takes the pictures of the manual from the program's own windows, so they always
// show the windows as they are built. Usage: zac_helpshots <application folder> <output folder>.
// Runs on the offscreen platform at build time.

#include "alarm/AlarmSettings.h"
#include "app/Application.h"
#include "app/MainWindow.h"
#include "common/AppPaths.h"
#include "common/Clock.h"
#include "common/TimeText.h"
#include "info/AboutWindow.h"
#include "info/HelpMenu.h"
#include "info/InfoWindows.h"
#include "options/OptionsWindow.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// A still clock: every picture shows the same morning.
class StillClock final : public zac::Clock
{
public:
    QDateTime now() const override { return QDateTime(QDate(2026, 3, 2), QTime(7, 5, 0)); }
    qint64 monotonicMs() const override { return 0; }
};

bool save(const QPixmap &picture, const QString &folder, const QString &name)
{
    const QString path = folder + QLatin1Char('/') + name;
    if (picture.isNull() || !picture.save(path, "PNG")) {
        std::fprintf(stderr, "helpshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// A window with a drop-down open over it, as the user sees them together.
QPixmap withDropDown(QWidget *window, QWidget *dropDown)
{
    QPixmap picture = window->grab();
    QPainter p(&picture);
    p.drawPixmap(dropDown->pos() - window->pos(), dropDown->grab());
    return picture;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication qtApp(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: zac_helpshots <application folder> <output folder>\n");
        return 2;
    }
    const QString out = args.at(2);
    QDir().mkpath(out);
    QTemporaryDir config;

    StillClock clock;
    zac::Application app(clock, zac::Platform::createNative(QString()), zac::AppPaths(args.at(1), config.path()));
    app.load();

    zac::AlarmSettings &alarm = app.alarm();
    alarm.setAlarmTime(QStringLiteral("7:30:00 AM"));
    alarm.setAlarmMessage(QStringLiteral("Time for the morning walk"));
    alarm.setDisplayedMessage(QStringLiteral("Time for the morning walk"));
    zac::MainWindow *main = app.mainWindow();
    main->showCurrentTime(zac::timeText(clock.now().time()));
    main->move(100, 100);
    QApplication::processEvents();

    bool ok = save(main->grab(), out, QStringLiteral("main-normal.png"));

    zac::InfoWindows *info = app.infoWindows();
    info->openHelpMenu();
    QApplication::processEvents();
    ok = save(withDropDown(main, info->helpMenu()), out, QStringLiteral("main-help-menu.png")) && ok;
    main->menuClose();

    zac::OptionsWindow *options = app.optionsWindow();
    options->showOptions();
    const std::pair<int, const char *> pages[] = {
        {1, "options-alarm.png"}, {2, "options-action.png"}, {4, "options-about.png"}};
    for (const auto &[page, name] : pages) {
        options->showPage(page);
        QApplication::processEvents();
        ok = save(options->grab(), out, QLatin1String(name)) && ok;
    }
    options->showPage(1);
    options->hide();

    info->showAbout();
    QApplication::processEvents();
    ok = save(info->aboutWindow()->grab(), out, QStringLiteral("about.png")) && ok;
    return ok ? 0 : 1;
}
