// The alarm's message window: its thin border and the access key of its OK button.

#include "alarm/MessageWindow.h"
#include "skins/Artwork.h"

#include <QLabel>
#include <QTest>

using namespace zac;

class MessageWindowTest : public QObject
{
    Q_OBJECT

    const Artwork m_artwork{QStringLiteral(ZAC_APP_DIR)};

private slots:
    // A fixed single border runs round the whole window, over the background and the controls
    // that reach the edge.
    void thinBorder()
    {
        MessageWindow window(m_artwork);
        const QImage shot = window.grab().toImage();
        const QColor border(90, 90, 90);
        const int w = shot.width();
        const int h = shot.height();
        for (const QPoint &p : {QPoint(0, 0), QPoint(w / 2, 0), QPoint(w - 1, h / 2), QPoint(w / 2, h - 1),
                                QPoint(0, h / 2), QPoint(w - 1, h - 1)}) {
            QCOMPARE(shot.pixelColor(p), border);
        }
        // Inside the edge the window's own background shows.
        QCOMPARE(shot.pixelColor(w / 2, 1), QColor(Qt::white));
    }

    void okKeepsItsAccessKey()
    {
        MessageWindow window(m_artwork);
        window.showMessage(QStringLiteral("Wake up"));
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *caption = window.findChild<QLabel *>(QStringLiteral("Label26"));
        QVERIFY(caption);
        QCOMPARE(caption->property("caption").toString(), QStringLiteral("&OK"));
        QVERIFY(caption->text().contains(QStringLiteral("<u>O</u>K")));
        QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.text(), QStringLiteral("Wake up"));
    }
};

QTEST_MAIN(MessageWindowTest)
#include "tst_messagewindow.moc"
