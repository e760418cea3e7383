// The Add Reminder window on a real X server with a window manager, driven by the X server's own
// keyboard and pointer (xdotool), as a user drives it: Escape closes it, and after Add or Cancel
// the Options window it was opened from has the focus again and stands above the main window.
#include "app/Application.h"
#include "options/OptionsWindow.h"
#include "reminders/AddReminderWindow.h"
#include "remote/ClockService.h"
#include "support/AppRig.h"
#include "support/Windows.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

using namespace zac;
using zac::test::topLevel;

namespace {

struct Rig : zac::test::AppRig
{
    Rig() : AppRig(QTime(6, 59, 58)) { QCoreApplication::processEvents(); }
};

// The X server's keyboard or pointer, as a user's.
void xdotool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    QVERIFY2(tool.waitForFinished(10000) && tool.exitCode() == 0, qPrintable(tool.readAllStandardError()));
}

void clickOn(QWidget *widget)
{
    const QPoint at = widget->mapToGlobal(widget->rect().center());
    xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
    QTest::qWait(100);
    xdotool({"click", "1"});
}

// The window manager's order of the program's windows, bottom first.
QList<WId> stacking()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {"-root", "_NET_CLIENT_LIST_STACKING"});
    xprop.waitForFinished(10000);
    const QString out = QString::fromLatin1(xprop.readAllStandardOutput());
    QList<WId> ids;
    for (const QString &id : out.section(QLatin1Char('#'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        ids << id.trimmed().toULongLong(nullptr, 16);
    }
    return ids;
}

bool above(QWidget *upper, QWidget *lower)
{
    const QList<WId> order = stacking();
    // The window manager lists its frames' clients; a window's id is its client's.
    const qsizetype u = order.indexOf(upper->winId());
    const qsizetype l = order.indexOf(lower->winId());
    return u >= 0 && l >= 0 && u > l;
}

} // namespace

class TestDialogsDesktop : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "needs the desktop session (tests/desktop-session.sh)");
    }

    void addReminderGivesTheFocusBack_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("Add") << "Add";
    }
    void addReminderGivesTheFocusBack()
    {
        QFETCH(QString, how);
        Rig rig;
        QWidget *main = topLevel("Form1");
        OptionsWindow *options = rig.app->optionsWindow();
        options->showOptions();
        options->showPage(int(OptionsWindow::Page::Reminder));
        QVERIFY(QTest::qWaitForWindowActive(options));
        QTRY_VERIFY(above(options, main));

        clickOn(zac::test::child(options, "lblAdd"));
        auto *add = topLevel<AddReminderWindow>("Form8");
        QVERIFY(add);
        QTRY_VERIFY(add->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), add);

        const int before = rig.app->service().reminders().size();
        if (how == "Escape") {
            xdotool({"key", "Escape"});
        } else if (how == "Cancel") {
            clickOn(zac::test::child(add, "Label11"));
        } else {
            xdotool({"type", "Tea"});
            clickOn(zac::test::child(add, "Label1"));
        }
        QTRY_VERIFY(!add->isVisible());
        QCOMPARE(rig.app->service().reminders().size(), before + (how == "Add" ? 1 : 0));
        QVERIFY2(options->isVisible(), "the Options window stays open");
        QTRY_COMPARE(QApplication::activeWindow(), options);
        QTRY_VERIFY(above(options, main));
    }
};

QTEST_MAIN(TestDialogsDesktop)
#include "tst_dialogs_desktop.moc"
