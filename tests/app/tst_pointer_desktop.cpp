// The hand pointer on a real X server whose screen is scaled to 200 %: the pointer the X server
// shows over a clickable control is the hand drawn at twice the size, and its hot spot (where a
// click lands) is at the fingertip, twice as far from the corner as in the design picture. The X
// server is asked through its XFixes extension, loaded at run time.
#include "app/MainWindow.h"
#include "support/AppRig.h"
#include "support/Windows.h"

#include <QApplication>
#include <QImageReader>
#include <QProcess>
#include <QTest>

#include <dlfcn.h>

using namespace zac;
using zac::test::topLevel;

namespace {

// The pointer's picture as the X server reports it (XFixesCursorImage, its first fields).
struct CursorImage
{
    short x, y;
    unsigned short width, height;
    unsigned short xhot, yhot;
};

// The few calls of Xlib and XFixes the test needs.
class XServer
{
public:
    XServer()
    {
        m_x11 = dlopen("libX11.so.6", RTLD_NOW);
        m_fixes = dlopen("libXfixes.so.3", RTLD_NOW);
        if (!m_x11 || !m_fixes) {
            return;
        }
        m_open = reinterpret_cast<void *(*)(const char *)>(dlsym(m_x11, "XOpenDisplay"));
        m_close = reinterpret_cast<int (*)(void *)>(dlsym(m_x11, "XCloseDisplay"));
        m_free = reinterpret_cast<int (*)(void *)>(dlsym(m_x11, "XFree"));
        m_cursor = reinterpret_cast<CursorImage *(*)(void *)>(dlsym(m_fixes, "XFixesGetCursorImage"));
        m_display = m_open ? m_open(nullptr) : nullptr;
    }
    ~XServer()
    {
        if (m_display) {
            m_close(m_display);
        }
    }
    bool isOpen() const { return m_display && m_cursor && m_free; }

    // The pointer shown now.
    CursorImage cursor()
    {
        CursorImage *image = m_cursor(m_display);
        if (!image) {
            return {};
        }
        const CursorImage copy = *image;
        m_free(image);
        return copy;
    }

private:
    void *m_x11 = nullptr;
    void *m_fixes = nullptr;
    void *m_display = nullptr;
    void *(*m_open)(const char *) = nullptr;
    int (*m_close)(void *) = nullptr;
    int (*m_free)(void *) = nullptr;
    CursorImage *(*m_cursor)(void *) = nullptr;
};

void xdotool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    QVERIFY2(tool.waitForFinished(10000) && tool.exitCode() == 0, qPrintable(tool.readAllStandardError()));
}

} // namespace

class TestPointerDesktop : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "needs the desktop session (tests/desktop-session.sh)");
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
    }

    void handHotSpotIsAtTheFingertip()
    {
        XServer server;
        QVERIFY2(server.isOpen(), "libX11 and libXfixes are needed (scripts/setup.sh installs them)");
        zac::test::AppRig rig(QTime(6, 59, 58));
        QWidget *main = topLevel("Form1");
        QVERIFY(main);
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QWidget *bell = nullptr;
        for (QWidget *w : main->findChildren<QWidget *>("Image1")) {
            if (w->window() == main) {
                bell = w;
            }
        }
        QVERIFY(bell);
        // The screen's pixels are twice the window's.
        const QPoint at = bell->mapToGlobal(bell->rect().center()) * 2;
        xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});

        const QSize design = QImageReader(QStringLiteral(ZAC_APP_DIR "/images/hand.png")).size();
        QVERIFY(design.isValid());
        // The hand, drawn at twice the size, once the pointer has reached the control.
        QTRY_COMPARE(int(server.cursor().width), design.width() * 2);
        const CursorImage hand = server.cursor();
        QCOMPARE(int(hand.height), design.height() * 2);
        // The fingertip of the design picture is at (10, 2).
        QCOMPARE(QPoint(hand.xhot, hand.yhot), QPoint(20, 4));
    }
};

int main(int argc, char *argv[])
{
    // A 200 % screen, before the application reads its screens.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestPointerDesktop test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pointer_desktop.moc"
