// Choosing a skin in the running program (made of fakes, on offscreen): every window changes at
// once, settings.ini follows, and the next start uses the choice.

#include "app/Application.h"
#include "app/FileMenu.h"
#include "app/MainWindow.h"
#include "skins/PictureBox.h"
#include "skins/SkinApplier.h"
#include "skins/SkinChooser.h"
#include "skins/SkinTable.h"
#include "support/FakeClock.h"
#include "support/FakePlatform.h"
#include "support/Windows.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace zac;
using zac::test::child;
using zac::test::click;
using zac::test::FakeClock;
using zac::test::topLevel;

namespace {

const QString appDir = QStringLiteral(ZAC_APP_DIR);

QImage argb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

// The program over a config folder of its own, loaded.
struct Rig
{
    explicit Rig(const QString &configFolder, const QByteArray &settings = {})
        : clock(QDate(2026, 12, 14), QTime(9, 0)), ticker(clock)
    {
        if (!settings.isEmpty()) {
            QFile file(configFolder + "/settings.ini");
            file.open(QIODevice::WriteOnly);
            file.write(settings);
        }
        fakes = std::make_unique<FakePlatform>();
        app = std::make_unique<Application>(clock, ticker, std::move(fakes->platform), AppPaths(appDir, configFolder));
        settingsPath = configFolder + "/settings.ini";
        app->load();
    }
    MainWindow *main() const { return topLevel<MainWindow>("Form1"); }
    SkinChooser *chooser() const { return app->skinChooser(); }

    FakeClock clock;
    SecondTicker ticker;
    QString settingsPath;
    std::unique_ptr<FakePlatform> fakes;
    std::unique_ptr<Application> app;
};

// Every picture the skin sets shows the file of that skin's folder.
void checkDressedIn(const QString &folder)
{
    // The program's windows, found by name as the skin finds them. Registering them with a
    // second applier would dress them anew, so they are only looked through.
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    int checked = 0;
    int chooserPictures = 0;
    for (const SkinEntry &entry : skinEntries()) {
        auto *target = qobject_cast<PictureBox *>(SkinApplier::target(windows, entry));
        if (!target) {
            continue;
        }
        const QImage file(findFileIgnoringCase(appDir + "/" + folder, QString::fromLatin1(entry.file)));
        QVERIFY(!file.isNull());
        QVERIFY2(argb(target->picture().toImage()) == argb(file),
                 qPrintable(QStringLiteral("%1 %2 is not %3's %4")
                                .arg(QLatin1String(entry.window), QLatin1String(entry.control), folder,
                                     QLatin1String(entry.file))));
        ++checked;
        chooserPictures += qstrcmp(entry.window, "frmSkin") == 0;
    }
    // The main window, its File drop-down, the Options and message windows and the chooser.
    QVERIFY2(checked >= 35, qPrintable(QString::number(checked)));
    QCOMPARE(chooserPictures, 3);
}

} // namespace

class TestSkinSwitch : public QObject
{
    Q_OBJECT
private slots:
    // Skins on the menu strip opens the chooser; a preview dresses every window in its skin,
    // hidden ones too, writes settings.ini and hides the chooser.
    void choosingFromTheMenuStrip()
    {
        QTemporaryDir config;
        Rig rig(config.path(), "5\r\n0\r\n");
        MainWindow *main = rig.main();
        SkinChooser *chooser = rig.chooser();
        QVERIFY(chooser && chooser->isHidden());
        QCOMPARE(chooser->parentWidget(), main);
        checkDressedIn("default");

        // Skins comes alive once the event loop has seen its request connected.
        QTRY_VERIFY(child(main, "Label14")->isEnabled());
        main->fileMenu()->show();
        click(child(main, "Label14"));
        QVERIFY(chooser->isVisible());
        QVERIFY(main->fileMenu()->isHidden());

        click(child(chooser, "Image5"));
        QVERIFY(chooser->isHidden());
        QCOMPARE(bytesOf(rig.settingsPath), QByteArray("5\r\n2\r\n")); // the start-up value kept as read
        checkDressedIn("skin2");
        if (QWidget *stopClose = child(main, "ImgStopClose")) {
            QCOMPARE(stopClose->x(), 293);
        }

        // Opening while it is shown closes the drop-down and leaves the chooser where it is.
        click(child(main, "Label14"));
        chooser->move(chooser->pos() + QPoint(7, 9));
        const QPoint place = chooser->pos();
        main->fileMenu()->show();
        click(child(main, "Label14"));
        QVERIFY(main->fileMenu()->isHidden());
        QCOMPARE(chooser->pos(), place);

        // The next start comes up in skin 2.
        rig.app.reset();
        Rig again(config.path());
        QCOMPARE(bytesOf(again.settingsPath), QByteArray("5\r\n2\r\n"));
        again.chooser(); // made at its first use, in the skin the others wear
        checkDressedIn("skin2");
    }

    void sameSkinStillRewritesSettings()
    {
        QTemporaryDir config;
        Rig rig(config.path(), "2\r\n1\r\n");
        QFile::remove(rig.settingsPath);
        rig.chooser()->open();
        click(child(rig.chooser(), "Label2"));
        QCOMPARE(bytesOf(rig.settingsPath), QByteArray("2\r\n1\r\n"));
        checkDressedIn("skin1");
    }

    void cancelChangesNothing_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("cancel") << "Label26";
        QTest::newRow("close") << "Image4";
    }
    void cancelChangesNothing()
    {
        QFETCH(QString, control);
        QTemporaryDir config;
        Rig rig(config.path(), "2\r\n1\r\n");
        const QDateTime written = QFileInfo(rig.settingsPath).lastModified();
        rig.chooser()->open();
        click(child(rig.chooser(), control.toLatin1().constData()));
        QVERIFY(rig.chooser()->isHidden());
        QCOMPARE(bytesOf(rig.settingsPath), QByteArray("2\r\n1\r\n"));
        QCOMPARE(QFileInfo(rig.settingsPath).lastModified(), written);
        checkDressedIn("skin1");
    }

    // With no skin at start-up (an unknown setting) the windows keep their design look until a
    // choice dresses them all at once, the main window hidden in the tray.
    void choosingWhileTheMainWindowIsHidden()
    {
        QTemporaryDir config;
        Rig rig(config.path(), "2\r\n7\r\n");
        MainWindow *main = rig.main();
        rig.chooser();
        checkDressedIn("default");
        main->hide();
        rig.app->openSkinChooser();
        QVERIFY(rig.chooser()->isVisible());
        click(child(rig.chooser(), "Image2"));
        QVERIFY(main->isHidden());
        QCOMPARE(bytesOf(rig.settingsPath), QByteArray("2\r\n1\r\n"));
        checkDressedIn("skin1");
    }
};

QTEST_MAIN(TestSkinSwitch)
#include "tst_skinswitch.moc"
