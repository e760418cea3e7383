#include "app/Application.h"
#include "app/CommandClient.h"
#include "app/SingleInstance.h"
#include "common/Clock.h"
#include "common/ProductInfo.h"
#include "platform/linux/EndSignals.h"
#include "remote/ClockCommandLine.h"
#include "remote/SocketCommands.h"
#include "skins/Artwork.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>

namespace {

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Zorvane Alarm Clock"));
    QCoreApplication::setOrganizationName(QStringLiteral("Zorvane"));
    QCoreApplication::setApplicationVersion(zac::ProductInfo::version());
}

// The program's texts and Qt's own (the file chooser's buttons) in the user's language; English,
// the source text, where a language has no translation.
void translate(QCoreApplication &qtApp, const zac::AppPaths &paths)
{
    auto *own = new QTranslator(&qtApp);
    if (own->load(QLocale(), QStringLiteral("zac"), QStringLiteral("_"), paths.asset(QStringLiteral("translations")))) {
        QCoreApplication::installTranslator(own);
    }
    auto *qt = new QTranslator(&qtApp);
    if (qt->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    }
}

// --help, --version, bad input and the commands for the running clock: no window and no display
// are needed, so the toolkit's windowing part is never started.
int answerWithoutWindows(int argc, char *argv[], const QStringList &arguments, const QDateTime &now)
{
    QCoreApplication app(argc, argv);
    nameApplication();
    const zac::AppPaths paths = zac::AppPaths::forRunningProgram();
    translate(app, paths);
    // Read again with the translation installed, so the help and the errors are in the user's
    // language (the first reading, before any application object, could only give English).
    zac::ClockCommandLine commandLine;
    const auto outcome = commandLine.parse(arguments, now);
    QTextStream out(stdout);
    QTextStream err(stderr);
    switch (outcome) {
    case zac::ClockCommandLine::Outcome::Help:
        out << commandLine.helpText();
        return 0;
    case zac::ClockCommandLine::Outcome::Version:
        out << zac::ProductInfo::productLine() << Qt::endl;
        return 0;
    case zac::ClockCommandLine::Outcome::Error:
        err << QStringLiteral("AlarmClock: ") << commandLine.error() << Qt::endl
            << QCoreApplication::translate("main", "Try \"AlarmClock --help\".") << Qt::endl;
        return zac::ClockCommandLine::badInputStatus;
    case zac::ClockCommandLine::Outcome::Run:
        break;
    }
    zac::CommandClient client(QCoreApplication::applicationFilePath(), paths.configFolder(), out, err);
    return client.run(commandLine.request());
}

} // namespace

int main(int argc, char *argv[])
{
    zac::Platform::prepareProcess();
    zac::SystemClock clock;

    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    zac::ClockCommandLine commandLine;
    const auto outcome = commandLine.parse(arguments, clock.now());
    if (outcome != zac::ClockCommandLine::Outcome::Run || commandLine.request().hasCommands()) {
        return answerWithoutWindows(argc, argv, arguments, clock.now());
    }

    QApplication qtApp(argc, argv);
    nameApplication();
    // The program lives on in the tray while no window is shown.
    QApplication::setQuitOnLastWindowClosed(false);
    // Everything the program shows, its dialogs and the tray menu included, is in the typeface the
    // skinned windows are laid out for, at the desktop's size: one family of fonts loaded, not two.
    QFont font = QApplication::font();
    font.setFamilies(zac::Artwork::uiFont().families());
    QApplication::setFont(font);

    const bool inTray = commandLine.request().startInTray;
    zac::AppPaths paths = zac::AppPaths::forRunningProgram();
    translate(qtApp, paths);
    // One clock at a time: a second start shows the running clock and ends (one started in the
    // tray for a command just ends: the command goes to the running clock).
    zac::SingleInstance instance(paths.configFolder());
    if (instance.claim(3000, inTray ? zac::SingleInstance::Greeting::None : zac::SingleInstance::Greeting::Activate) ==
        zac::SingleInstance::Claim::AlreadyRuns) {
        return 0;
    }
    // Asked by the system to end (log-out, kill, Ctrl+C), the clock ends as at the session's end,
    // with its last save. Made before the application, it outlives it: a second signal while the
    // program ends is swallowed rather than cutting the ending short.
    zac::EndSignals endSignals;
    zac::SecondTicker ticker(clock, zac::Platform::createWakeTimer());
    zac::Application app(clock, ticker, zac::Platform::createNative(paths.asset(QStringLiteral("beep.wav"))), paths);
    QObject::connect(&instance, &zac::SingleInstance::activationRequested, &app, &zac::Application::bringForward);
    instance.setCommandHandler([&app](const QByteArray &command) { return app.answerCommand(command); });
    instance.setOverlongAnswer(
        zac::SocketCommands::encodeReply(zac::SocketCommands::tooLong(zac::SingleInstance::maxCommandBytes)));
    QObject::connect(&endSignals, &zac::EndSignals::received, &app, &zac::Application::endOnRequest);
    app.setPublishing(true);
    app.start(inTray ? zac::Application::StartMode::InTray : zac::Application::StartMode::Shown);
    return QApplication::exec();
}
