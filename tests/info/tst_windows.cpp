/*
 * Tests the Help drop-down, the About window, the About page of the Options window and the
 * command-line link opener. All of them are checked against a FakeLauncher that appends one text
 * line per request to m_log. init builds a fresh app folder holding the manual, a parent widget
 * carrying the Label16 caption, and an InfoWindows given a close-all callback. Each test then
 * finds widgets by object name, drives them through child, click and hover, and checks positions
 * against the layout tables. What was opened is read back from the log through opened and
 * startedAny; the log is emptied at each init.
 */
#include "alarm/CommandLine.h"
#include "common/ProductInfo.h"
#include "info/AboutPage.h"
#include "info/AboutWindow.h"
#include "info/HelpMenu.h"
#include "info/InfoLinks.h"
#include "info/InfoWindows.h"
#include "skins/Artwork.h"
#include "skins/PictureBox.h"
#include "support/FakeLauncher.h"
#include "support/Layout.h"
#include "support/Windows.h"

#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zac;
using zac::test::child;
using zac::test::click;
using zac::test::hover;
namespace layout = zac::test::layout;

namespace {

// What the launcher was asked to open, from its log.
QStringList opened(const QStringList &log)
{
    // Keeps only entries that begin with "openUrl " and strips that 8-character prefix, so the
    // entry "openUrl mailto:x" yields "mailto:x". Log order is kept, and several tests compare
    // against it.
    QStringList urls;
    for (const QString &entry : log) {
        if (entry.startsWith(QLatin1String("openUrl "))) {
            urls << entry.mid(8);
        }
    }
    return urls;
}

// True when any entry begins with "start ". The link tests require it to be false, so opening a
// link may only log "openUrl " entries.
bool startedAny(const QStringList &log)
{
    return std::any_of(log.begin(), log.end(), [](const QString &e) { return e.startsWith(QLatin1String("start ")); });
}

} // namespace

// QtTest calls init before each test slot and cleanup after it. The log, the launcher, the parent
// widget and the InfoWindows are therefore rebuilt for each test. Only m_appFolder and m_artwork
// live for the whole run.
class TestInfoWindows : public QObject
{
    Q_OBJECT

    QTemporaryDir m_appFolder;
    // Handed by reference to the FakeLauncher, which writes to it. Tests read it through opened
    // and startedAny, or compare it whole.
    QStringList m_log;
    Artwork m_artwork{QStringLiteral(ZAC_APP_DIR)};
    std::unique_ptr<FakeLauncher> m_launcher;
    std::unique_ptr<QWidget> m_main;
    InfoWindows *m_info = nullptr;
    // Counts calls of the close-all callback. helpMenuOpensOnceAndFramesTheLabel expects 2 after
    // two openHelpMenu calls, which means each open runs the callback once.
    int m_menuCloses = 0;

private slots:
    void init()
    {
        QVERIFY(m_appFolder.isValid());
        // The manual has to exist for the help link to open it. f1OpensTheManual deletes it, and
        // the folder outlives that test, so the manual is rewritten here for each test.
        QDir(m_appFolder.path()).mkpath(QStringLiteral("help"));
        QFile manual(InfoLinks::helpPath(m_appFolder.path()));
        QVERIFY(manual.open(QIODevice::WriteOnly));
        manual.write("<html><body>manual</body></html>");
        manual.close();

        m_log.clear();
        // The log is cleared before the launcher is rebuilt, so each test starts with an empty
        // record.
        m_launcher = std::make_unique<FakeLauncher>(m_log);
        // A stand-in for the main window: the "&Help" label the drop-down frames, and the one
        // "close every drop-down" that hides the Help drop-down too.
        m_main = std::make_unique<QWidget>();
        m_main->setGeometry(200, 150, 347, 237);
        auto *label16 = new QLabel(QStringLiteral("Help"), m_main.get());
        label16->setObjectName(QStringLiteral("Label16"));
        m_menuCloses = 0;
        // The lambda reaches m_info through this, so it only works once the assignment on this
        // line has finished. It clears the label frame before closing the drop-down.
        m_info = new InfoWindows(m_main.get(), m_artwork, *m_launcher, m_appFolder.path(), [this] {
            ++m_menuCloses;
            child<QLabel>(m_main.get(), "Label16")->setFrameShape(QFrame::NoFrame);
            m_info->closeHelpMenu();
        });
        // This is the label that reads QFrame::Box while the drop-down is open; the callback sets
        // it back to NoFrame.
        m_info->setHelpLabel(label16);
        m_main->show();
        // Waits for the window to be mapped, so that pos() and geometry() comparisons use its real
        // screen place.
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    }

    void cleanup()
    {
        m_main.reset();
        m_launcher.reset();
    }

    void helpMenuItems()
    {
        // Checked without opening the menu: the drop-down exists and is laid out from
        // construction.
        HelpMenu *menu = m_info->helpMenu();
        QCOMPARE(menu->objectName(), QStringLiteral("Form3"));
        QCOMPARE(menu->size(), layout::helpMenu::window.px());
        QVERIFY(menu->windowFlags().testFlag(Qt::FramelessWindowHint));
        // The captions are compared with their leading and trailing blanks exactly as given, so
        // trimming them would fail here. Each item must sit at its slot in
        // layout::helpMenu::items, sized as layout::dropDownItem, with text colour (0, 0, 128).
        const QList<std::pair<const char *, QString>> items = {
            {"lblHelpCont", QStringLiteral("Help Contents     ")},
            {"lblAbout", QStringLiteral("About Us...         ")},
            {"lblWebPage", QStringLiteral("   Zorvane Web Page  ")},
        };
        for (const auto &[name, caption] : items) {
            auto *item = child<QLabel>(menu, name);
            QVERIFY2(item, name);
            QCOMPARE(item->text(), caption);
            QCOMPARE(item->geometry(),
                     layout::px(layout::placeIn(layout::helpMenu::items, name), layout::dropDownItem));
            QCOMPARE(item->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        }
        // The border pieces are only checked to exist as PictureBox children; their pictures are
        // not compared.
        for (const char *edge : {"Picture1", "Picture2", "Picture5", "Image1", "Image2"}) {
            QVERIFY2(child<PictureBox>(menu, edge), edge);
        }
    }

    // Clicking "&Help" twice leaves one drop-down at the same place, with the label framed.
    void helpMenuOpensOnceAndFramesTheLabel()
    {
        m_info->openHelpMenu();
        HelpMenu *menu = m_info->helpMenu();
        QVERIFY(menu->isVisible());
        const QPoint place = menu->pos();
        // The drop-down is placed from the main window's top-left corner, offset by
        // layout::mainWindow::helpDropDown.
        QCOMPARE(place, m_main->pos() + layout::mainWindow::helpDropDown.px());
        // A second open while the menu is shown must not move it. It still runs the callback,
        // which is why two closes are expected.
        m_info->openHelpMenu();
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->pos(), place);
        QCOMPARE(m_menuCloses, 2);
        QCOMPARE(child<QLabel>(m_main.get(), "Label16")->frameShape(), QFrame::Box);
        // Each visible top-level widget named Form3 adds a bool, that is 0 or 1. A total of 1
        // shows the second open reused the window instead of making another.
        int shown = 0;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            shown += w->objectName() == QLatin1String("Form3") && w->isVisible();
        }
        QCOMPARE(shown, 1);

        m_info->closeHelpMenu();
        QVERIFY(!menu->isVisible());
    }

    // The item last hovered keeps its highlight across closing and opening again.
    void highlightPersists()
    {
        m_info->openHelpMenu();
        HelpMenu *menu = m_info->helpMenu();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // No item is highlighted before the first hover, so highlighted() returns an empty string.
        QCOMPARE(menu->highlighted(), QString());
        hover(child(menu, "lblHelpCont"));
        hover(child(menu, "lblAbout"));
        QCOMPARE(menu->highlighted(), QStringLiteral("lblAbout"));
        // Closing and reopening must not reset the hover state stored in the menu.
        m_info->closeHelpMenu();
        m_info->openHelpMenu();
        QCOMPARE(menu->highlighted(), QStringLiteral("lblAbout"));
        auto *about = child<QLabel>(menu, "lblAbout");
        auto *help = child<QLabel>(menu, "lblHelpCont");
        // The highlighted item has fill (0, 0, 128) and text (0, 255, 255). The item hovered
        // earlier goes back to a transparent fill (alpha 0) and text (0, 0, 128), so the highlight
        // moved rather than spread.
        QCOMPARE(about->palette().color(QPalette::Window), QColor(0, 0, 128));
        QCOMPARE(about->palette().color(QPalette::WindowText), QColor(0, 255, 255));
        QCOMPARE(help->palette().color(QPalette::Window).alpha(), 0);
        QCOMPARE(help->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    }

    void helpMenuItemsAct()
    {
        // The pointer is taken once and used across three opens, which relies on the same HelpMenu
        // object being shown each time.
        HelpMenu *menu = m_info->helpMenu();

        m_info->openHelpMenu();
        click(child(menu, "lblHelpCont"));
        QVERIFY(!menu->isVisible());
        // The manual is opened as a file URL built from helpPath and compared in QUrl string form.
        // This is the only openUrl logged so far.
        QCOMPARE(opened(m_log), QStringList{QUrl::fromLocalFile(InfoLinks::helpPath(m_appFolder.path())).toString()});

        m_info->openHelpMenu();
        click(child(menu, "lblAbout"));
        QVERIFY(!menu->isVisible());
        QVERIFY(m_info->aboutWindow()->isVisible());
        // The About window is centred on the main window's geometry.
        QCOMPARE(m_info->aboutWindow()->geometry().center(), m_main->geometry().center());

        m_info->openHelpMenu();
        click(child(menu, "lblWebPage"));
        QVERIFY(!menu->isVisible());
        QCOMPARE(opened(m_log).last(), QStringLiteral("https://www.example.org/"));
        // After an item is chosen, the Help label is left unframed, as the close-all callback
        // leaves it.
        QCOMPARE(child<QLabel>(m_main.get(), "Label16")->frameShape(), QFrame::NoFrame);
    }

    // F1 in any window of the program opens the manual; a missing manual opens nothing.
    void f1OpensTheManual()
    {
        AboutWindow *about = m_info->aboutWindow();
        about->showAbout();
        QVERIFY(QTest::qWaitForWindowActive(about));
        QTest::keyClick(about, Qt::Key_F1);
        // The log holds exactly one openUrl, so F1 in the About window asked for the manual once.
        QCOMPARE(opened(m_log).size(), 1);
        QVERIFY(opened(m_log).first().endsWith(QLatin1String("/help/index.html")));

        // Once the manual file is deleted, openHelp adds no openUrl entry and the count stays at
        // 1.
        QFile::remove(InfoLinks::helpPath(m_appFolder.path()));
        m_info->openHelp();
        QCOMPARE(opened(m_log).size(), 1);
    }

    void aboutWindowContents()
    {
        AboutWindow *about = m_info->aboutWindow();
        QCOMPARE(about->objectName(), QStringLiteral("Form2"));
        QCOMPARE(about->windowTitle(), QStringLiteral("About ZorVane Alarm Clock"));
        QCOMPARE(about->size(), layout::aboutWindow.px());
        QVERIFY(about->windowFlags().testFlag(Qt::FramelessWindowHint));
        // The window exists from construction but stays hidden until showAbout.
        QVERIFY(!about->isVisible());

        const QString product = child<QLabel>(about, "Label3")->text();
        // The version part comes from the ZAC_PROJECT_VERSION build definition, so this line
        // follows the project version without edits.
        QCOMPARE(product, QStringLiteral("Zorvane Alarm Clock Version ") + QStringLiteral(ZAC_PROJECT_VERSION));
        QVERIFY(!child<QLabel>(about, "Label1")->text().isEmpty());
        QCOMPARE(child<QLabel>(about, "Label2")->text(), QStringLiteral("For questions, technical support ;"));
        QCOMPARE(child<QLabel>(about, "Label6")->text(), QStringLiteral("https://www.example.org/"));
        QCOMPARE(child<QLabel>(about, "Label4")->text(), QStringLiteral("support@example.org"));
        // Both links are drawn in (0, 0, 128) and are not drag surfaces, so a click on them opens
        // instead of moving the window.
        for (const char *link : {"Label6", "Label4"}) {
            QCOMPARE(child<QLabel>(about, link)->palette().color(QPalette::WindowText), QColor(0, 0, 128));
            QVERIFY(!child(about, link)->property("dragSurface").toBool());
        }
        QVERIFY(child<QLabel>(about, "Label7")->text().contains(QStringLiteral("Copyright")));
        QVERIFY(!child<QLabel>(about, "Label8")->text().isEmpty());
        QVERIFY(!child<PictureBox>(about, "Image3")->picture().isNull());
        // The OK caption keeps its & access marker in a "caption" property. The two images carry
        // plain tooltips instead.
        QCOMPARE(child<QLabel>(about, "Label11")->property("caption").toString(), QStringLiteral("&OK"));
        QCOMPARE(child(about, "Image2")->toolTip(), QStringLiteral("OK"));
        QCOMPARE(child(about, "Image1")->toolTip(), QStringLiteral("Close"));
        QVERIFY(child(about, "Line1"));

        // The window and its text lines drag it; links and buttons do not.
        QVERIFY(about->property("dragSurface").toBool());
        for (const char *surface : {"Image3", "Image4", "Label3", "Label1", "Label5", "Label2", "Label7", "Label8"}) {
            QVERIFY2(child(about, surface)->property("dragSurface").toBool(), surface);
        }
        for (const char *control : {"Image1", "Image2", "Label11"}) {
            QVERIFY2(!child(about, control)->property("dragSurface").toBool(), control);
        }
    }

    void aboutWindowHides_data()
    {
        QTest::addColumn<QString>("control");
        // One row for each control that must hide the window: the OK caption, the OK image and the
        // close image.
        QTest::newRow("OK label") << "Label11";
        QTest::newRow("OK image") << "Image2";
        QTest::newRow("Close") << "Image1";
    }

    void aboutWindowHides()
    {
        QFETCH(QString, control);
        AboutWindow *about = m_info->aboutWindow();
        about->showAbout();
        QVERIFY(about->isVisible());
        // The control is looked up by its row name among the About window's children.
        click(about->findChild<QWidget *>(control));
        QVERIFY(!about->isVisible());
        // Only hidden: it shows again with everything in place.
        about->showAbout();
        QVERIFY(about->isVisible());
        // Label3 can still be found after hiding, so hiding did not destroy the window's children.
        QVERIFY(child(about, "Label3"));
    }

    // The About window's links go straight to the desktop's opener.
    void aboutWindowLinks()
    {
        AboutWindow *about = m_info->aboutWindow();
        about->showAbout();
        click(child(about, "Label6"));
        click(child(about, "Label4"));
        // The URLs are expected in click order. The mail link prefixes its shown address with
        // mailto:.
        QCOMPARE(opened(m_log), (QStringList{QStringLiteral("https://www.example.org/"),
                                             QStringLiteral("mailto:support@example.org")}));
        QVERIFY(!startedAny(m_log));
        // Opening a link leaves the About window visible.
        QVERIFY(about->isVisible());
    }

    // The Options window's About page: the same facts, its mail link through "Start.exe".
    void aboutPage()
    {
        // AboutPage is made with new and not kept; its widgets are found as children of page.
        auto page = std::make_unique<PictureBox>();
        page->resize(307, 228);
        new AboutPage(page.get(), m_artwork, *m_launcher);
        QCOMPARE(child<QLabel>(page.get(), "Label4")->text(), ProductInfo::productLine());
        QVERIFY(!child<QLabel>(page.get(), "Label9")->text().isEmpty());
        QCOMPARE(child<QLabel>(page.get(), "Label14")->text(), QStringLiteral("For questions, technical support ;"));
        QCOMPARE(child<QLabel>(page.get(), "Label13")->text(), QStringLiteral("support@example.org"));
        QCOMPARE(child<QLabel>(page.get(), "Label11")->text(), QStringLiteral("https://www.example.org/"));
        QVERIFY(child<QLabel>(page.get(), "Label10")->text().contains(QStringLiteral("Copyright")));
        QVERIFY(!child<PictureBox>(page.get(), "Image12")->picture().isNull());
        QVERIFY(child(page.get(), "Line2"));
        QVERIFY(page->property("dragSurface").toBool());
        // The product line on this page has no dragSurface property at all (isValid() is false),
        // whereas the About window's text lines set it to true.
        QVERIFY(!child(page.get(), "Label4")->property("dragSurface").isValid());

        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        click(child(page.get(), "Label11"));
        click(child(page.get(), "Label13"));
        // The whole log is compared instead of opened(), so no entry of any other kind may appear.
        // Both links end as plain openUrl requests.
        QCOMPARE(m_log, (QStringList{QStringLiteral("openUrl https://www.example.org/"),
                                     QStringLiteral("openUrl mailto:support@example.org")}));
    }

    // The opener behind "Start.exe" takes web and mail addresses and nothing else.
    void openerAcceptsMailOnlyBesidesWeb_data()
    {
        // Each row holds a command line and the URL it must open, where an empty URL means the
        // line is refused. The lowercase "start.exe" row shows the program name is matched without
        // regard to case. Refused rows: a file: URL, a bare path, a javascript: URL, and a mailto:
        // with nothing after the colon.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("opens");
        QTest::newRow("mail") << "Start.exe mailto:support@example.org"
                              << "mailto:support@example.org";
        QTest::newRow("web") << "start.exe https://www.example.org/"
                             << "https://www.example.org/";
        QTest::newRow("file url") << "Start.exe file:///etc/passwd"
                                  << "";
        QTest::newRow("program path") << "Start.exe /usr/bin/xterm"
                                      << "";
        QTest::newRow("script") << "Start.exe javascript:alert(1)"
                                << "";
        QTest::newRow("mail without address") << "Start.exe mailto:"
                                              << "";
    }

    void openerAcceptsMailOnlyBesidesWeb()
    {
        QFETCH(QString, line);
        QFETCH(QString, opens);
        // launchSucceeded turns the int result into a bool. An empty expectation requires both a
        // failed result and no openUrl entry.
        const int result = executeCommandLine(line, ShowMode::Hidden, *m_launcher);
        QCOMPARE(launchSucceeded(result), !opens.isEmpty());
        QCOMPARE(opened(m_log), opens.isEmpty() ? QStringList() : QStringList{opens});
        QVERIFY(!startedAny(m_log));
    }

    // A refusing desktop is logged, never shown, and the links report it.
    void openerFailureIsReported()
    {
        // With the fake desktop refusing, each helper still asks it once, which gives 4 openUrl
        // entries. The three bool helpers return false, and the command-line one returns a code
        // that launchSucceeded rejects. The manual exists here, so openHelp gets as far as the
        // launcher.
        m_launcher->openUrlSucceeds = false;
        QVERIFY(!InfoLinks::openWebSite(*m_launcher));
        QVERIFY(!InfoLinks::mailSupport(*m_launcher));
        QVERIFY(!launchSucceeded(InfoLinks::mailSupportByCommandLine(*m_launcher)));
        QVERIFY(!InfoLinks::openHelp(*m_launcher, m_appFolder.path()));
        QCOMPARE(opened(m_log).size(), 4);
    }
};

QTEST_MAIN(TestInfoWindows)
#include "tst_windows.moc"
