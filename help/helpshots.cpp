// helpshots: takes the pictures of the manual from the program's own windows, so they always
// show the windows as they are built. Usage: zac_helpshots <application folder> <output folder>.
// Runs on the offscreen platform at build time.

#include "app/Application.h"
#include "common/AppPaths.h"
#include "common/Clock.h"
#include "common/SecondTicker.h"
#include "options/OptionsWindow.h"
#include "skins/ClickLabel.h"
#include "skins/PictureBox.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimeEdit>

#include <cstdio>
#include <cstdlib>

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

QWidget *window(const char *name)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(name)) {
            return widget;
        }
    }
    std::fprintf(stderr, "helpshots: no window %s\n", name);
    std::exit(1);
}

template <typename T = QWidget> T *control(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found) {
        std::fprintf(stderr, "helpshots: no control %s in %s\n", name, qPrintable(window->objectName()));
        std::exit(1);
    }
    return found;
}

// A click as the program sees it.
void click(QWidget *widget)
{
    if (auto *label = qobject_cast<zac::ClickLabel *>(widget)) {
        emit label->clicked();
    } else if (auto *picture = qobject_cast<zac::PictureBox *>(widget)) {
        emit picture->clicked();
    }
    QApplication::processEvents();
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
    zac::SecondTicker ticker(clock);
    zac::Application app(clock, ticker, zac::Platform::createNative(QString()),
                         zac::AppPaths(args.at(1), config.path()));
    app.load();
    QWidget *main = window("Form1");
    QWidget *options = app.optionsWindow();
    main->move(100, 100);

    // An alarm set as the user sets it: time and message on the Alarm page, then OK.
    control<QTimeEdit>(options, "text2")->setTime(QTime(7, 30, 0));
    control<QLineEdit>(options, "Text1")->setText(QStringLiteral("Time for the morning walk"));
    click(control(options, "Image4"));
    QApplication::processEvents();

    bool ok = save(main->grab(), out, QStringLiteral("main-normal.png"));

    click(control(main, "Label16"));
    ok = save(withDropDown(main, window("Form3")), out, QStringLiteral("main-help-menu.png")) && ok;
    click(control(main, "picNormal"));

    click(control(main, "Image1"));
    const std::pair<const char *, const char *> pages[] = {
        {"Label29", "options-alarm.png"}, {"Label28", "options-action.png"}, {"Label3", "options-about.png"}};
    for (const auto &[tab, name] : pages) {
        click(control(options, tab));
        ok = save(options->grab(), out, QLatin1String(name)) && ok;
    }
    click(control(options, "Label29"));
    click(control(options, "Image10"));

    click(control(main, "Label16"));
    click(control(window("Form3"), "lblAbout"));
    ok = save(window("Form2")->grab(), out, QStringLiteral("about.png")) && ok;
    return ok ? 0 : 1;
}
