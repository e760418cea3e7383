#include "app/Application.h"

#include "app/Artwork.h"
#include "app/FileMenu.h"
#include "app/MainWindow.h"
#include "app/SplashWindow.h"
#include "common/Clock.h"
#include "common/TimeText.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMessageBox>

namespace zac {

Application::Application(const Clock &clock, Platform platform, AppPaths paths)
    : m_clock(clock), m_platform(std::move(platform)), m_paths(std::move(paths)), m_ticker(clock),
      m_settings(m_paths.userFile(QStringLiteral("settings.ini"))), m_skins(m_paths.appFolder())
{
    Artwork::setAppFolder(m_paths.appFolder());
}

Application::~Application()
{
    delete m_mainWindow;
    delete m_splash;
}

void Application::start()
{
    m_splash = new SplashWindow([this] { load(); });
    m_splash->show();
}

void Application::load()
{
    QElapsedTimer timer;
    timer.start();

    if (m_splash) {
        m_splash->close();
        m_splash->deleteLater();
        m_splash = nullptr;
    }
    createWindows();
    readSettings();
    m_mainWindow->centre();
    m_mainWindow->show();
    m_mainWindow->raise();
    m_mainWindow->activateWindow();

    m_loadMs = double(timer.nsecsElapsed()) / 1e6;
    emit loaded();
}

void Application::createWindows()
{
    m_mainWindow = new MainWindow(*m_platform.mediaPlayer, m_platform.trayIcon.get());
    m_skins.registerWindow(m_mainWindow);
    m_skins.registerWindow(m_mainWindow->fileMenu());

    connect(m_mainWindow, &MainWindow::unloaded, this, [this] {
        if (m_platform.trayIcon) {
            m_platform.trayIcon->hide();
        }
        QCoreApplication::exit(0);
    });

    // The clock of the normal view.
    connect(&m_ticker, &SecondTicker::ticked, m_mainWindow,
            [this](const QDateTime &now) { m_mainWindow->showCurrentTime(timeText(now.time())); });
    m_ticker.start();
}

void Application::readSettings()
{
    m_settings.read();
    m_startupToggle = m_settings.startupToggle();
    applySkin(m_settings.skinSetting());
}

void Application::applySkin(const QString &setting)
{
    const auto skin = skinForSetting(setting);
    if (!skin) {
        return;
    }
    const QStringList unreadable = m_skins.apply(*skin);
    for (const QString &file : unreadable) {
        qWarning("Skin picture could not be read: %s", qPrintable(file));
    }
}

bool Application::writeSettings()
{
    QString error;
    if (m_settings.write(&error)) {
        return true;
    }
    report(tr("Your settings could not be saved to %1: %2").arg(m_settings.path(), error));
    return false;
}

void Application::report(const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Zorvane Alarm Clock"), text, QMessageBox::Ok,
                                m_mainWindow);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace zac
