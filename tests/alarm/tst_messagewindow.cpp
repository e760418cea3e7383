// The alarm's message window: its thin border, the access key of its OK button and the row that
// takes more buttons.

#include "alarm/MessageWindow.h"
#include "skins/Artwork.h"
#include "skins/ClickLabel.h"
#include "skins/ImageButton.h"
#include "skins/PictureBox.h"

#include <QLabel>
#include <QSignalSpy>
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

    // A second button joins the row left of OK, as large as it, and acts on its own; OK still
    // hides the window and says so.
    void secondButtonJoinsTheRow()
    {
        MessageWindow window(m_artwork);
        auto *ok = window.findChild<PictureBox *>(QStringLiteral("Image4"));
        QVERIFY(ok);
        const QRect okPlace = ok->geometry();
        const ImageButton later = window.addButton("ImgLater", "lblLater", QStringLiteral("&Later"), QString());
        QCOMPARE(ok->geometry(), okPlace);
        QCOMPARE(later.image->size(), okPlace.size());
        QCOMPARE(later.image->y(), okPlace.y());
        QVERIFY(later.image->geometry().right() < okPlace.left());
        QVERIFY(later.image->x() > 0);

        QSignalSpy laterClicked(later.image, &PictureBox::clicked);
        QSignalSpy confirmed(&window, &NoteWindow::confirmed);
        window.showMessage(QStringLiteral("Wake up"));
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::mouseClick(later.label, Qt::LeftButton, {}, later.label->rect().center());
        QCOMPARE(laterClicked.size(), 1);
        QVERIFY(window.isVisible());
        QCOMPARE(confirmed.size(), 0);
        QTest::keyClick(&window, Qt::Key_L, Qt::AltModifier);
        QCOMPARE(laterClicked.size(), 2);
        QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
        QVERIFY(!window.isVisible());
        QCOMPARE(confirmed.size(), 1);

        // The border stays above the new button.
        const QImage shot = window.grab().toImage();
        QCOMPARE(shot.pixelColor(later.image->x() + 5, shot.height() - 1), QColor(90, 90, 90));
    }
};

QTEST_MAIN(MessageWindowTest)
#include "tst_messagewindow.moc"
