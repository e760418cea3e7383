// The normal view alone: each click reports what was clicked, and the switch and the value labels
// show what they are given. What the clicks then do is the main window's (tst_mainwindow).

#include "app/NormalView.h"
#include "skins/Artwork.h"
#include "skins/ClickLabel.h"
#include "support/Windows.h"

#include <QSignalSpy>
#include <QTest>

using namespace zac;
using zac::test::child;
using zac::test::click;

// Lets the enums serve as data columns for QFETCH and be read back from spied signals with
// value().
Q_DECLARE_METATYPE(zac::NormalView::Strip)
Q_DECLARE_METATYPE(zac::NormalView::Tool)

class TestNormalView : public QObject
{
    Q_OBJECT

    const Artwork m_artwork{QStringLiteral(ZAC_APP_DIR)};
    // Owns the window for one test. The view is its child, so cleanup() destroys both; m_view does
    // not own it.
    std::unique_ptr<QWidget> m_window;
    NormalView *m_view = nullptr;

private slots:
    void init()
    {
        m_window = std::make_unique<QWidget>();
        // The view keeps a one-pixel frame on each side: 347 - 2 = 345 and 237 - 2 = 235.
        m_window->resize(347, 237);
        m_view = new NormalView(m_window.get(), m_artwork);
        m_window->show();
        // Clicks only reach widgets once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup() { m_window.reset(); }

    void fillsTheWindowInsideItsFrame()
    {
        QCOMPARE(m_view->objectName(), QStringLiteral("picNormal"));
        QCOMPARE(m_view->geometry(), QRect(1, 1, 345, 235));
    }

    void stripLabelsReportThemselves_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<NormalView::Strip>("strip");
        QTest::newRow("File") << "Label10" << NormalView::Strip::File;
        QTest::newRow("View") << "Label13" << NormalView::Strip::View;
        QTest::newRow("Skins") << "Label14" << NormalView::Strip::Skins;
        QTest::newRow("Minimize") << "Label15" << NormalView::Strip::Minimize;
        QTest::newRow("Help") << "Label16" << NormalView::Strip::Help;
    }
    void stripLabelsReportThemselves()
    {
        QFETCH(QString, name);
        QFETCH(NormalView::Strip, strip);
        // Looked up by object name, then checked against the accessor, so the name and the enum
        // stay paired.
        auto *label = child<ClickLabel>(m_view, name.toLatin1().constData());
        QCOMPARE(m_view->stripLabel(strip), label);
        QSignalSpy clicked(m_view, &NormalView::stripClicked);
        click(label);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.at(0).at(0).value<NormalView::Strip>(), strip);
    }

    void toolImagesReportThemselves_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<NormalView::Tool>("tool");
        QTest::newRow("Set Alarm") << "Image1" << NormalView::Tool::SetAlarm;
        QTest::newRow("Open File") << "Image2" << NormalView::Tool::OpenFile;
        QTest::newRow("Save Setting") << "Image3" << NormalView::Tool::SaveSetting;
        QTest::newRow("Help") << "Image4" << NormalView::Tool::Help;
    }
    void toolImagesReportThemselves()
    {
        QFETCH(QString, name);
        QFETCH(NormalView::Tool, tool);
        auto *image = child<PictureBox>(m_view, name.toLatin1().constData());
        QCOMPARE(m_view->toolImage(tool), image);
        QSignalSpy clicked(m_view, &NormalView::toolClicked);
        click(image);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.at(0).at(0).value<NormalView::Tool>(), tool);
    }

    void titleButtonsAndSurfaces()
    {
        QSignalSpy minimize(m_view, &NormalView::minimizeClicked);
        QSignalSpy exit(m_view, &NormalView::exitClicked);
        QSignalSpy surface(m_view, &NormalView::surfaceClicked);
        // Image11 minimizes and Image10 exits; neither counts as a surface click.
        click(child(m_view, "Image11"));
        click(child(m_view, "Image10"));
        QCOMPARE(minimize.size(), 1);
        QCOMPARE(exit.size(), 1);
        QCOMPARE(surface.size(), 0);
        // Each of these seven widgets emits surfaceClicked once, giving 7.
        for (const char *name : {"Label2", "timenow", "Label8", "Picture4", "Label11", "Label12", "Image7"}) {
            click(child(m_view, name));
        }
        QCOMPARE(surface.size(), 7);
    }

    // Each switch control asks for its state; only setAlarmOn() changes what shows.
    void alarmSwitch()
    {
        QSignalSpy switched(m_view, &NormalView::alarmSwitchClicked);
        QVERIFY(m_view->alarmOn());
        QVERIFY(child(m_view, "Image6")->isVisible());
        QVERIFY(!child(m_view, "Image5")->isVisible());
        // Clicking the "on" image or Label9 asks to switch off (false). The view itself stays on
        // until told.
        click(child(m_view, "Image6"));
        click(child(m_view, "Label9"));
        QCOMPARE(switched.size(), 2);
        QCOMPARE(switched.at(0).at(0).toBool(), false);
        QVERIFY(m_view->alarmOn());

        // Switching off swaps the images: 5 and 8 show, 6 and 7 hide.
        m_view->setAlarmOn(false);
        QVERIFY(child(m_view, "Image5")->isVisible());
        QVERIFY(child(m_view, "Image8")->isVisible());
        QVERIFY(!child(m_view, "Image6")->isVisible());
        QVERIFY(!child(m_view, "Image7")->isVisible());
        // Once off, Label6 asks to switch on.
        click(child(m_view, "Label6"));
        QCOMPARE(switched.last().at(0).toBool(), true);
    }

    void valueLabelsShowWhatTheyAreGiven()
    {
        m_view->showCurrentTime("9:00:01 AM");
        m_view->showAlarmTime("7:30:00 AM");
        m_view->showSoundFile("/music/wake.mp3");
        m_view->showMessage("<b>Get up</b>");
        QCOMPARE(child<QLabel>(m_view, "timenow")->text(), QStringLiteral("9:00:01 AM"));
        QCOMPARE(child<QLabel>(m_view, "Label1")->text(), QStringLiteral("7:30:00 AM"));
        QCOMPARE(child<QLabel>(m_view, "Label7")->text(), QStringLiteral("/music/wake.mp3"));
        // Markup in the message is shown as plain text, not rendered.
        QCOMPARE(child<QLabel>(m_view, "Label8")->textFormat(), Qt::PlainText);

        // There is no snooze text at first; an empty string clears it again.
        QCOMPARE(m_view->snoozeText(), QString());
        m_view->showSnoozeText("Snoozed until 7:40:00 AM");
        QCOMPARE(m_view->snoozeText(), QStringLiteral("Snoozed until 7:40:00 AM"));
        m_view->showSnoozeText(QString());
        QCOMPARE(m_view->snoozeText(), QString());
    }
};

QTEST_MAIN(TestNormalView)
#include "tst_normalview.moc"
