// Installs the program as a user or a packager would, checks what lands where, and runs the
// installed program on the test desktop: from a prefix, from the Debian package, twice at once,
// and after a crash.
#include "common/AppPaths.h"
#include "support/DesktopWindows.h"
#include "support/Layout.h"
#include "support/RunningProgram.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using zac::test::RunningProgram;
using zac::test::visibleWindowsOfSize;
namespace layout = zac::test::layout;

namespace {

struct Run
{
    int exitCode = -1;
    QString output;
};

Run run(const QString &program, const QStringList &args, int timeoutMs = 120000, const QString &dir = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!dir.isEmpty()) {
        process.setWorkingDirectory(dir);
    }
    process.start(program, args);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(2000);
        return {-1, QStringLiteral("timed out: ") + program};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

const QSize mainSize = layout::mainWindow::normalView.px();

// Whether the process shows its main window, found by its size: the tray icon is a window of the
// same process with the same title, and minimizing that one would do nothing.
bool showsMainWindow(qint64 pid)
{
    return !visibleWindowsOfSize(pid, mainSize).isEmpty();
}

// The main window's X id, decimal, or empty.
QString mainWindowId(qint64 pid)
{
    const QList<quint32> ids = visibleWindowsOfSize(pid, mainSize);
    return ids.isEmpty() ? QString() : QString::number(ids.first());
}

// Windows the window manager keeps (in the taskbar, minimized or not), as decimal ids.
QStringList managedWindows()
{
    const QString list =
        run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")}, 5000).output;
    QStringList ids;
    auto hex = QRegularExpression(QStringLiteral("0x([0-9a-fA-F]+)")).globalMatch(list);
    while (hex.hasNext()) {
        ids << QString::number(hex.next().captured(1).toULongLong(nullptr, 16));
    }
    return ids;
}

QString activeWindowId()
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}, 5000).output.trimmed();
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    QString m_prefix;
    QString m_debRoot;

    // Starts an installed program with its own config folder on the test desktop.
    static std::unique_ptr<RunningProgram> startProgram(const QString &executable, const QString &config)
    {
        return RunningProgram::installed(executable, config);
    }

private slots:
    void initTestCase()
    {
        // A window needs a display: without the desktop session this test fails, it does not skip.
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "run under tests/desktop-session.sh");
        QVERIFY(m_work.isValid());
        m_prefix = m_work.filePath(QStringLiteral("prefix with blank"));
        m_debRoot = m_work.filePath(QStringLiteral("debroot"));
    }

    void installTree()
    {
        const Run install = run(QStringLiteral(ZAC_CMAKE), {QStringLiteral("--install"), QStringLiteral(ZAC_BINARY_DIR),
                                                            QStringLiteral("--prefix"), m_prefix});
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));

        const QDir prefix(m_prefix);
        QVERIFY(QFileInfo(prefix.filePath(QStringLiteral("bin/AlarmClock"))).isExecutable());
        // The sound and calendar modules lie where the installed program looks for them.
        for (const QString &name : {QStringLiteral("libzacsound.so"), QStringLiteral("libzaccalendar.so")}) {
            const QString module = zac::AppPaths::partFileFor(prefix.filePath(QStringLiteral("bin")), name);
            QCOMPARE(module, prefix.filePath(QStringLiteral("lib/zorvane-alarm-clock/") + name));
            QVERIFY(QFile::exists(module));
        }
        // The web page comes through the page fetcher beside the sound module; the clock itself names
        // no network library (and so loads none of the proxy and Kerberos libraries behind it).
        const QString fetcher =
            zac::AppPaths::partFileFor(prefix.filePath(QStringLiteral("bin")), QStringLiteral("zac-fetch"));
        QCOMPARE(fetcher, prefix.filePath(QStringLiteral("lib/zorvane-alarm-clock/zac-fetch")));
        QVERIFY(QFileInfo(fetcher).isExecutable());
        const Run clockLibraries =
            run(QStringLiteral("readelf"), {QStringLiteral("-d"), prefix.filePath(QStringLiteral("bin/AlarmClock"))});
        QCOMPARE(clockLibraries.exitCode, 0);
        QVERIFY(clockLibraries.output.contains(QStringLiteral("libQt6Core")));
        QVERIFY2(!clockLibraries.output.contains(QStringLiteral("libQt6Network")), qPrintable(clockLibraries.output));
        // libical comes with the calendar module, at the first export or import.
        QVERIFY2(!clockLibraries.output.contains(QStringLiteral("libical")), qPrintable(clockLibraries.output));
        const QDir assets(prefix.filePath(QStringLiteral("share/zorvane-alarm-clock")));
        for (const char *skin : {"default", "skin1", "skin2"}) {
            // 17 pictures, each also drawn at twice the size for scaled screens.
            QCOMPARE(QDir(assets.filePath(QLatin1String(skin))).entryList(QDir::Files).size(), 34);
        }
        for (const char *file : {"beep.wav", "notify.wav", "images/icon.png", "images/icon@2x.png", "images/hand.png",
                                 "help/index.html", "help/manual.css"}) {
            QVERIFY2(QFile::exists(assets.filePath(QLatin1String(file))), file);
        }
        // Every picture the manual shows is there, made from the program's own windows.
        QFile manual(assets.filePath(QStringLiteral("help/index.html")));
        QVERIFY(manual.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(manual.readAll());
        auto images = QRegularExpression(QStringLiteral("<img src=\"([^\"]+)\"")).globalMatch(html);
        int pictures = 0;
        while (images.hasNext()) {
            const QString source = images.next().captured(1);
            const QImage picture(assets.filePath(QStringLiteral("help/") + source));
            QVERIFY2(!picture.isNull(), qPrintable(source));
            ++pictures;
        }
        QVERIFY(pictures >= 5);
        QCOMPARE(QImage(assets.filePath(QStringLiteral("help/main-normal.png"))).size(), mainSize);

        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QImage icon(
                prefix.filePath(QStringLiteral("share/icons/hicolor/%1x%1/apps/zorvane-alarm-clock.png").arg(size)));
            QCOMPARE(icon.size(), QSize(size, size));
            const QImage sharp(
                prefix.filePath(QStringLiteral("share/icons/hicolor/%1x%1@2/apps/zorvane-alarm-clock.png").arg(size)));
            QCOMPARE(sharp.size(), QSize(size, size) * 2);
        }

        const QString desktop = prefix.filePath(QStringLiteral("share/applications/" ZAC_APP_ID ".desktop"));
        QFile entry(desktop);
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entry.readAll());
        QVERIFY2(text.contains(QStringLiteral("\nExec=\"") + prefix.filePath(QStringLiteral("bin/AlarmClock")) +
                               QStringLiteral("\"\n")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("\nIcon=zorvane-alarm-clock\n")));
        const Run validDesktop = run(QStringLiteral("desktop-file-validate"), {desktop});
        QVERIFY2(validDesktop.exitCode == 0 && validDesktop.output.trimmed().isEmpty(),
                 qPrintable(validDesktop.output));

        const QString metainfo = prefix.filePath(QStringLiteral("share/metainfo/" ZAC_APP_ID ".metainfo.xml"));
        const Run validMeta =
            run(QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo});
        QVERIFY2(validMeta.exitCode == 0, qPrintable(validMeta.output));

        // The command line's manual page, its bash completion and the bus interface's description.
        QFile manPage(prefix.filePath(QStringLiteral("share/man/man1/AlarmClock.1")));
        QVERIFY(manPage.open(QIODevice::ReadOnly));
        QVERIFY(manPage.readLine().startsWith(".TH ALARMCLOCK 1 "));
        const QString completion = prefix.filePath(QStringLiteral("share/bash-completion/completions/AlarmClock"));
        const Run completes =
            run(QStringLiteral("bash"), {QStringLiteral("-c"),
                                         QStringLiteral("source \"$0\" && COMP_WORDS=(AlarmClock --al) "
                                                        "COMP_CWORD=1 && _AlarmClock && "
                                                        "echo \"${COMPREPLY[*]}\""),
                                         completion});
        QCOMPARE(completes.output.trimmed(), QStringLiteral("--alarm --alarm-on --alarm-off"));
        QVERIFY(QFile::exists(prefix.filePath(QStringLiteral("share/dbus-1/interfaces/org.zorvane.AlarmClock1.xml"))));
        QFile activation(prefix.filePath(QStringLiteral("share/dbus-1/services/org.zorvane.AlarmClock.service")));
        QVERIFY(activation.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(activation.readAll())
                    .contains(QStringLiteral("\nExec=\"") + prefix.filePath(QStringLiteral("bin/AlarmClock")) +
                              QStringLiteral("\" --tray\n")));
    }

    // The wake helper beside the other parts, and its files for the system bus and polkit, each
    // valid for what reads it: the activation file names the helper and root, polkit's DTD takes
    // the action, and a bus takes the policy.
    void installedWakeHelper()
    {
        const QDir prefix(m_prefix);
        const QString helper = prefix.filePath(QStringLiteral("lib/zorvane-alarm-clock/zac-wake"));
        QVERIFY(QFileInfo(helper).isExecutable());
        const Run libraries = run(QStringLiteral("readelf"), {QStringLiteral("-d"), helper});
        QVERIFY2(libraries.output.contains(QStringLiteral("libQt6DBus")), qPrintable(libraries.output));
        for (const char *gui : {"libQt6Gui", "libQt6Widgets", "libQt6Network"}) {
            QVERIFY2(!libraries.output.contains(QLatin1String(gui)), gui);
        }

        QFile activation(
            prefix.filePath(QStringLiteral("share/dbus-1/system-services/org.zorvane.AlarmClock.Wake.service")));
        QVERIFY(activation.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(activation.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines,
                 (QStringList{QStringLiteral("[D-BUS Service]"), QStringLiteral("Name=org.zorvane.AlarmClock.Wake"),
                              QStringLiteral("Exec=\"") + helper + QLatin1Char('"'), QStringLiteral("User=root")}));

        const QString action = prefix.filePath(QStringLiteral("share/polkit-1/actions/org.zorvane.alarmclock.policy"));
        const Run validAction =
            run(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--dtdvalid"),
                                            QStringLiteral("/usr/share/polkit-1/policyconfig-1.dtd"), action});
        QVERIFY2(validAction.exitCode == 0, qPrintable(validAction.output));
        QFile actionFile(action);
        QVERIFY(actionFile.open(QIODevice::ReadOnly));
        const QByteArray actionText = actionFile.readAll();
        QVERIFY(actionText.contains("<action id=\"org.zorvane.alarmclock.set-wake-time\">"));
        QVERIFY(actionText.contains("<allow_any>no</allow_any>"));
        QVERIFY(actionText.contains("<allow_inactive>no</allow_inactive>"));
        QVERIFY(actionText.contains("<allow_active>yes</allow_active>"));

        // The bus configuration DTD that D-Bus ships predates the attributes every policy uses
        // (send_destination, send_member), so the policy is checked by the one that reads it: a
        // bus started with it must come up.
        const QString policy =
            prefix.filePath(QStringLiteral("share/dbus-1/system.d/org.zorvane.AlarmClock.Wake.conf"));
        const Run wellFormed = run(QStringLiteral("xmllint"), {QStringLiteral("--noout"), policy});
        QVERIFY2(wellFormed.exitCode == 0, qPrintable(wellFormed.output));
        QFile policyFile(policy);
        QVERIFY(policyFile.open(QIODevice::ReadOnly));
        QVERIFY(policyFile.readAll().contains("\"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\""));
        QFile config(m_work.filePath(QStringLiteral("bus.conf")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(
            QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                           "<busconfig><type>system</type><listen>unix:tmpdir=/tmp</listen>"
                           "<include>%1</include></busconfig>\n")
                .arg(policy)
                .toUtf8());
        config.close();
        QProcess bus;
        bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config.fileName(),
                                                  QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        QVERIFY(bus.waitForStarted(5000));
        const bool up = QTest::qWaitFor([&bus] { return bus.canReadLine(); }, 10000);
        const QString errors = QString::fromLocal8Bit(bus.readAllStandardError());
        bus.terminate();
        bus.waitForFinished(5000);
        QVERIFY2(up, qPrintable(errors));
    }

    // The program installed in a prefix finds its assets there and shows its main window.
    void installedProgramStarts()
    {
        QTemporaryDir config;
        auto program = startProgram(m_prefix + QStringLiteral("/bin/AlarmClock"), config.path());
        QVERIFY(program->process().waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(showsMainWindow(program->pid()), 10000);
        program->process().terminate();
        QVERIFY(program->process().waitForFinished(5000));
        const QString output = QString::fromLocal8Bit(program->process().readAll());
        QVERIFY2(!output.contains(QStringLiteral("could not be read")), qPrintable(output));
    }

    void debianPackage()
    {
        const QString out = m_work.filePath(QStringLiteral("deb"));
        const Run pack = run(QStringLiteral(ZAC_CPACK),
                             {QStringLiteral("--config"), QStringLiteral(ZAC_BINARY_DIR "/CPackConfig.cmake"),
                              QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), out},
                             300000, QStringLiteral(ZAC_BINARY_DIR));
        QVERIFY2(pack.exitCode == 0, qPrintable(pack.output));
        const QStringList debs = QDir(out).entryList({QStringLiteral("*.deb")}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        const QString deb = out + QLatin1Char('/') + debs.first();

        const Run fields = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Depends")});
        QCOMPARE(fields.exitCode, 0);
        for (const char *dependency : {"libqt6widgets6", "libqt6multimedia6", "libqt6network6", "libqt6dbus6",
                                       "gstreamer1.0-plugins-good", "xdg-utils", "fonts-liberation2"}) {
            QVERIFY2(fields.output.contains(QLatin1String(dependency)), qPrintable(fields.output));
        }

        QDir().mkpath(m_debRoot);
        const Run unpack = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb, m_debRoot});
        QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.output));
        const QDir root(m_debRoot);
        QVERIFY(QFileInfo(root.filePath(QStringLiteral("usr/bin/AlarmClock"))).isExecutable());
        QVERIFY(QFile::exists(root.filePath(QStringLiteral("usr/share/zorvane-alarm-clock/default/main.gif"))));
        QVERIFY(QFile::exists(root.filePath(QStringLiteral("usr/lib/zorvane-alarm-clock/libzacsound.so"))));
        QVERIFY(QFile::exists(root.filePath(QStringLiteral("usr/lib/zorvane-alarm-clock/libzaccalendar.so"))));
        QVERIFY(QFileInfo(root.filePath(QStringLiteral("usr/lib/zorvane-alarm-clock/zac-fetch"))).isExecutable());
        // The wake helper where the system bus and polkit look.
        QVERIFY(QFileInfo(root.filePath(QStringLiteral("usr/lib/zorvane-alarm-clock/zac-wake"))).isExecutable());
        QFile wake(
            root.filePath(QStringLiteral("usr/share/dbus-1/system-services/org.zorvane.AlarmClock.Wake.service")));
        QVERIFY(wake.open(QIODevice::ReadOnly));
        QVERIFY(wake.readAll().contains("\nExec=/usr/lib/zorvane-alarm-clock/zac-wake\n"));
        QVERIFY(
            QFile::exists(root.filePath(QStringLiteral("usr/share/dbus-1/system.d/org.zorvane.AlarmClock.Wake.conf"))));
        QVERIFY(
            QFile::exists(root.filePath(QStringLiteral("usr/share/polkit-1/actions/org.zorvane.alarmclock.policy"))));
        QFile entry(root.filePath(QStringLiteral("usr/share/applications/" ZAC_APP_ID ".desktop")));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        QVERIFY(entry.readAll().contains("\nExec=/usr/bin/AlarmClock\n"));
    }

    // One clock at a time: a second start brings the first forward and ends; after a crash the
    // lock left behind does not stop the next start.
    void installedPackageRunsOnceAtATime()
    {
        const QString executable = m_debRoot + QStringLiteral("/usr/bin/AlarmClock");
        QVERIFY(QFile::exists(executable));
        QTemporaryDir config;
        auto first = startProgram(executable, config.path());
        QVERIFY(first->process().waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(showsMainWindow(first->pid()), 10000);

        // Put the first clock's window out of sight; the second start must bring it back.
        const QString window = mainWindowId(first->pid());
        QVERIFY(!window.isEmpty());
        // The clock asks for the keyboard once its window is mapped; a minimize that overtook that
        // request would be undone by it.
        QTRY_COMPARE_WITH_TIMEOUT(activeWindowId(), window, 10000);
        QCOMPARE(run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QStringLiteral("--sync"), window})
                     .exitCode,
                 0);
        QTRY_VERIFY_WITH_TIMEOUT(!showsMainWindow(first->pid()), 5000);
        // With a tray it is hidden there, off the taskbar, rather than left minimized.
        QTRY_VERIFY_WITH_TIMEOUT(!managedWindows().contains(window), 5000);

        auto second = startProgram(executable, config.path());
        QVERIFY(second->process().waitForStarted());
        QVERIFY(second->process().waitForFinished(8000));
        QCOMPARE(second->process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->process().exitCode(), 0);
        QCOMPARE(first->process().state(), QProcess::Running);
        // Back in view and in front: it is the window that has the keyboard.
        QTRY_VERIFY_WITH_TIMEOUT(showsMainWindow(first->pid()), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(activeWindowId(), window, 5000);

        // A crash leaves the lock file behind.
        first->process().kill();
        QVERIFY(first->process().waitForFinished(5000));
        QVERIFY(QFile::exists(config.filePath(QStringLiteral("Zorvane/Zorvane Alarm Clock/instance.lock"))));
        auto third = startProgram(executable, config.path());
        QVERIFY(third->process().waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(showsMainWindow(third->pid()), 10000);
        third->process().terminate();
        QVERIFY(third->process().waitForFinished(5000));
    }
};

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
