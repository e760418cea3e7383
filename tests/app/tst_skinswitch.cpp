// Switching skins on its own: the chooser opens over the main window, a choice dresses the
// registered windows and settings.ini keeps it, a skin setting that names no skin changes nothing.

#include "app/FileMenu.h"
#include "app/MainWindow.h"
#include "app/SettingsSaver.h"
#include "app/SkinSwitch.h"
#include "skins/Artwork.h"
#include "skins/SkinApplier.h"
#include "skins/SkinChooser.h"
#include "skins/SkinTable.h"
#include "support/FakePlatform.h"
#include "support/Windows.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zac;
using zac::test::child;

namespace {

// The folder holding the skin folders default, skin1 and skin2 that the tests compare against.
const QString appDir = QStringLiteral(ZAC_APP_DIR);

// Returns "<absent>" for a file that cannot be opened, so a missing settings.ini shows in a
// comparison.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

// The picture of the main window's normal view as a skin folder has it.
QImage normalViewOf(const QString &folder)
{
    // The file is found whatever the letter case of its name, and both sides are brought to ARGB32
    // so the comparisons are of pixels, not of formats.
    return QImage(findFileIgnoringCase(appDir + "/" + folder, QStringLiteral("main.gif")))
        .convertToFormat(QImage::Format_ARGB32);
}

QImage shown(const PictureBox *box)
{
    return box->picture().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestSkinSwitch : public QObject
{
    Q_OBJECT

    const Artwork m_artwork{appDir};
    // Each test gets a fresh set of these objects from init, so a skin chosen in one test never
    // carries into the next.
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<FakePlatform> m_fakes;
    std::unique_ptr<SettingsSaver> m_settings;
    std::unique_ptr<SkinApplier> m_skins;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<SkinSwitch> m_switch;

private slots:
    // The main window is registered with the applier before the switch exists, so any skin the
    // switch applies reaches it.
    void init()
    {
        m_config = std::make_unique<QTemporaryDir>();
        m_fakes = std::make_unique<FakePlatform>();
        m_settings = std::make_unique<SettingsSaver>(m_config->filePath("settings.ini"));
        m_skins = std::make_unique<SkinApplier>(appDir);
        m_main = std::make_unique<MainWindow>(m_artwork, *m_fakes->mediaPlayer, m_fakes->trayIcon);
        m_skins->registerWindow(m_main.get());
        m_switch = std::make_unique<SkinSwitch>(m_artwork, *m_skins, *m_settings);
    }
    // Objects go in reverse order of creation: the switch, which holds the applier and the saver,
    // goes first, and the main window goes before the applier it was registered with.
    void cleanup()
    {
        m_switch.reset();
        m_main.reset();
        m_skins.reset();
        m_settings.reset();
        m_fakes.reset();
        m_config.reset();
    }

    void withoutTheMainWindowNothingOpens()
    {
        // setMainWindow was never called, so asking for the chooser makes no window.
        m_switch->openSkinChooser();
        QVERIFY(!test::topLevel<SkinChooser>("frmSkin"));
    }

    void opensOverTheMainWindowWithTheDropDownsClosed()
    {
        m_switch->setMainWindow(m_main.get());
        m_main->show();
        m_main->fileMenu()->show();
        // The item starts disabled; connecting it to the switch enables it.
        QAction item(nullptr);
        item.setEnabled(false);
        m_switch->connectSkinsItem(&item);
        QVERIFY(item.isEnabled());
        item.trigger();
        SkinChooser *chooser = m_switch->skinChooser();
        QCOMPARE(chooser->parentWidget(), m_main.get());
        QVERIFY(chooser->isVisible());
        // The File menu opened before the choice is closed once the chooser shows.
        QVERIFY(m_main->fileMenu()->isHidden());
        QCOMPARE(m_switch->skinChooser(), chooser); // made once
    }

    void aChoiceDressesTheWindowsAndIsKept()
    {
        auto *normal = child<PictureBox>(m_main.get(), "picNormal");
        // Before any choice, the main window wears the default skin.
        QCOMPARE(shown(normal), normalViewOf("default"));
        // A choice both dresses the windows and writes settings.ini at once.
        m_switch->selectSkin("2");
        QCOMPARE(shown(normal), normalViewOf("skin2"));
        QCOMPARE(bytesOf(m_config->filePath("settings.ini")), QByteArray("2\r\n2\r\n"));

        // At start-up the setting read from settings.ini dresses the windows without writing it.
        m_switch->applySkin("1");
        QCOMPARE(shown(normal), normalViewOf("skin1"));
        QCOMPARE(bytesOf(m_config->filePath("settings.ini")), QByteArray("2\r\n2\r\n"));
    }

    void aSettingThatNamesNoSkinChangesNothing()
    {
        auto *normal = child<PictureBox>(m_main.get(), "picNormal");
        m_switch->applySkin("1");
        // "7" leaves skin1's picture in place, so a setting that names no skin folder is ignored.
        m_switch->applySkin("7");
        QCOMPARE(shown(normal), normalViewOf("skin1"));
    }
};

// QTEST_MAIN makes the QApplication that the widgets need.
QTEST_MAIN(TestSkinSwitch)
#include "tst_skinswitch.moc"
