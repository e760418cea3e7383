// Choosing a skin in the running program (made of fakes, on offscreen): every window changes at
// once, settings.ini follows, and the next start uses the choice.

#include "app/Application.h"
#include "app/FileMenu.h"
#include "app/MainWindow.h"
#include "skins/PictureBox.h"
#include "skins/SkinChooser.h"
#include "skins/SkinTable.h"
#include "support/FakeClock.h"
#include "support/FakePlatform.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace zac;
using zac::test::FakeClock;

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

void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// The program over a config folder of its own, loaded.
struct Rig
{
    explicit Rig(const QString &configFolder, const QByteArray &settings = {}) : clock(QDate(2026, 12, 14), QTime(9, 0))
    {
        if (!settings.isEmpty()) {
            QFile file(configFolder + "/settings.ini");
            file.open(QIODevice::WriteOnly);
            file.write(settings);
        }
        fakes = std::make_unique<FakePlatform>();
        app = std::make_unique<Application>(clock, std::move(fakes->platform), AppPaths(appDir, configFolder));
        app->load();
    }
    QString settingsPath() const { return app->settings().path(); }
    QWidget *named(QWidget *window, const char *name) const
    {
        for (QWidget *w : window->findChildren<QWidget *>(QLatin1String(name))) {
            if (w->window() == window) {
                return w;
            }
        }
        return nullptr;
    }

    FakeClock clock;
    std::unique_ptr<FakePlatform> fakes;
    std::unique_ptr<Application> app;
};

// Every picture the skin sets shows the file of that skin's folder.
void checkDressedIn(Application &app, const QString &folder)
{
    int checked = 0;
    for (const SkinEntry &entry : skinEntries()) {
        auto *target = qobject_cast<PictureBox *>(app.skinApplier().target(entry));
        if (!target) {
            continue;
        }
        const QImage file(appDir + "/" + folder + "/" + QString::fromLatin1(entry.file));
        QVERIFY2(argb(target->picture().toImage()) == argb(file),
                 qPrintable(QStringLiteral("%1 %2 is not %3's %4")
                                .arg(QLatin1String(entry.window), QLatin1String(entry.control), folder,
                                     QLatin1String(entry.file))));
        ++checked;
    }
    QVERIFY(checked > 40);
    QVERIFY(app.skinApplier().target({"frmSkin", "", 0, "skinMain.gif"}));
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
        MainWindow *main = rig.app->mainWindow();
        SkinChooser *chooser = rig.app->skinChooser();
        QVERIFY(chooser && chooser->isHidden());
        QCOMPARE(chooser->parentWidget(), main);
        checkDressedIn(*rig.app, "default");

        main->fileMenu()->show();
        click(rig.named(main, "Label14"));
        QVERIFY(chooser->isVisible());
        QVERIFY(main->fileMenu()->isHidden());

        click(rig.named(chooser, "Image5"));
        QVERIFY(chooser->isHidden());
        QCOMPARE(rig.app->settings().skinSetting(), QString("2"));
        QCOMPARE(bytesOf(rig.settingsPath()), QByteArray("5\r\n2\r\n")); // the start-up value kept as read
        checkDressedIn(*rig.app, "skin2");
        if (QWidget *stopClose = rig.named(main, "ImgStopClose")) {
            QCOMPARE(stopClose->x(), 293);
        }

        // Opening while it is shown closes the drop-down and leaves the chooser where it is.
        click(rig.named(main, "Label14"));
        chooser->move(chooser->pos() + QPoint(7, 9));
        const QPoint place = chooser->pos();
        main->fileMenu()->show();
        click(rig.named(main, "Label14"));
        QVERIFY(main->fileMenu()->isHidden());
        QCOMPARE(chooser->pos(), place);

        // The next start comes up in skin 2.
        rig.app.reset();
        Rig again(config.path());
        QCOMPARE(again.app->settings().skinSetting(), QString("2"));
        checkDressedIn(*again.app, "skin2");
    }

    void sameSkinStillRewritesSettings()
    {
        QTemporaryDir config;
        Rig rig(config.path(), "2\r\n1\r\n");
        QFile::remove(rig.settingsPath());
        rig.app->skinChooser()->open();
        click(rig.named(rig.app->skinChooser(), "Label2"));
        QCOMPARE(bytesOf(rig.settingsPath()), QByteArray("2\r\n1\r\n"));
        checkDressedIn(*rig.app, "skin1");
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
        const QDateTime written = QFileInfo(rig.settingsPath()).lastModified();
        rig.app->skinChooser()->open();
        click(rig.named(rig.app->skinChooser(), control.toLatin1().constData()));
        QVERIFY(rig.app->skinChooser()->isHidden());
        QCOMPARE(rig.app->settings().skinSetting(), QString("1"));
        QCOMPARE(bytesOf(rig.settingsPath()), QByteArray("2\r\n1\r\n"));
        QCOMPARE(QFileInfo(rig.settingsPath()).lastModified(), written);
        checkDressedIn(*rig.app, "skin1");
    }

    // With no skin at start-up (an unknown setting) the windows keep their own look until a
    // choice dresses them all at once, the main window hidden in the tray.
    void choosingWhileTheMainWindowIsHidden()
    {
        QTemporaryDir config;
        Rig rig(config.path(), "2\r\n7\r\n");
        MainWindow *main = rig.app->mainWindow();
        QVERIFY(static_cast<PictureBox *>(rig.named(main, "picNormal"))->picture().isNull());
        main->hide();
        rig.app->openSkinChooser();
        QVERIFY(rig.app->skinChooser()->isVisible());
        click(rig.named(rig.app->skinChooser(), "Image2"));
        QVERIFY(main->isHidden());
        QCOMPARE(bytesOf(rig.settingsPath()), QByteArray("2\r\n1\r\n"));
        checkDressedIn(*rig.app, "skin1");
    }
};

QTEST_MAIN(TestSkinSwitch)
#include "tst_skinswitch.moc"
