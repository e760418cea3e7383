// The alarm's message window: its thin border, the access key of its OK button and the row that
// takes more buttons.

#include "alarm/MessageWindow.h"
#include "skins/Artwork.h"
#include "skins/ClickLabel.h"
#include "skins/PictureBox.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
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
        auto *caption = window.findChild<ClickLabel *>(QStringLiteral("Label26"));
        QVERIFY(caption);
        QCOMPARE(caption->property("caption").toString(), QStringLiteral("&OK"));
        QCOMPARE(caption->text(), QStringLiteral("OK"));
        QCOMPARE(caption->accessKeyIndex(), 0);
        QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.text(), QStringLiteral("Wake up"));
    }

    // Snooze joins the row left of OK, as large as it, and acts on its own; OK still hides the
    // window and says so.
    void snoozeJoinsTheRow()
    {
        MessageWindow window(m_artwork);
        auto *ok = window.findChild<PictureBox *>(QStringLiteral("Image4"));
        auto *snooze = window.findChild<PictureBox *>(QStringLiteral("ImgSnooze"));
        auto *snoozeCaption = window.findChild<ClickLabel *>(QStringLiteral("lblSnooze"));
        QVERIFY(ok && snooze && snoozeCaption);
        QCOMPARE(snooze->size(), ok->size());
        QCOMPARE(snooze->y(), ok->y());
        QCOMPARE(snooze->geometry().right() + 1 + 8, ok->x());

        QSignalSpy snoozed(&window, &MessageWindow::snoozeRequested);
        QSignalSpy confirmed(&window, &NoteWindow::confirmed);
        window.showMessage(QStringLiteral("Wake up"));
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::mouseClick(snoozeCaption, Qt::LeftButton, {}, snoozeCaption->rect().center());
        QCOMPARE(snoozed.size(), 1);
        QVERIFY(window.isVisible());
        QCOMPARE(confirmed.size(), 0);
        QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
        QVERIFY(!window.isVisible());
        QCOMPARE(confirmed.size(), 1);

        // The border stays above the buttons.
        const QImage shot = window.grab().toImage();
        QCOMPARE(shot.pixelColor(snooze->x() + 5, shot.height() - 1), QColor(90, 90, 90));
    }

    // The caption shows whole: beside the icon while only OK is in the row, in the title band
    // above the text when Snooze leaves it no room there; never under a button.
    void captionClearOfTheButtons()
    {
        MessageWindow window(m_artwork);
        auto *caption = window.findChild<QLabel *>(QStringLiteral("Label1"));
        auto *text = window.findChild<QWidget *>(QStringLiteral("txtMessage"));
        QVERIFY(caption && text);
        for (const bool snoozable : {true, false, true}) {
            window.setSnoozable(snoozable);
            for (const char *name : {"Image4", "ImgSnooze"}) {
                auto *button = window.findChild<PictureBox *>(QLatin1String(name));
                if (!button->isHidden()) {
                    QVERIFY2(!caption->geometry().intersects(button->geometry()), name);
                }
            }
            QVERIFY(window.rect().contains(caption->geometry()));
            QVERIFY(!caption->geometry().intersects(text->geometry()));
            QCOMPARE(caption->y() < text->y(), snoozable);
        }
    }

    // A window that grows with its text shows a long text whole, its row of buttons below it; one
    // that does not keeps its size and scrolls.
    void growsToShowTheWholeText()
    {
        QStringList lines;
        for (int i = 1; i <= 16; ++i) {
            lines << QStringLiteral("Line %1 of a long report").arg(i);
        }
        MessageWindow fixed(m_artwork);
        const QSize design = fixed.size();
        fixed.showMessage(lines.join(QLatin1Char('\n')));
        QCOMPARE(fixed.size(), design);
        auto *fixedText = fixed.findChild<QPlainTextEdit *>(QStringLiteral("txtMessage"));
        QVERIFY(fixedText->verticalScrollBar()->maximum() > 0);

        MessageWindow grown(m_artwork);
        grown.setGrowsWithText(true);
        grown.showMessage(lines.join(QLatin1Char('\n')));
        auto *text = grown.findChild<QPlainTextEdit *>(QStringLiteral("txtMessage"));
        QVERIFY(grown.height() > design.height());
        QCOMPARE(grown.width(), design.width());
        QCOMPARE(text->verticalScrollBar()->maximum(), 0);
        auto *ok = grown.findChild<PictureBox *>(QStringLiteral("Image4"));
        QVERIFY(ok->y() > text->geometry().bottom());
        QVERIFY(grown.rect().contains(ok->geometry()));
        // A short text afterwards gives the window its own size back.
        grown.showMessage(QStringLiteral("Wake up"));
        QCOMPARE(grown.size(), design);

        // Lines the box wraps, in a window shown for the first time (its box not laid out yet): it
        // grows as much as when shown again, not to the height of a narrower box.
        MessageWindow fresh(m_artwork);
        fresh.setGrowsWithText(true);
        const QString paragraph = QStringLiteral("A long line that the box wraps at its width. ").repeated(8);
        fresh.showMessage(paragraph);
        const int first = fresh.height();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        fresh.showMessage(paragraph);
        QCOMPARE(first, fresh.height());
        QVERIFY(first > design.height());
        QCOMPARE(fresh.findChild<QPlainTextEdit *>(QStringLiteral("txtMessage"))->verticalScrollBar()->maximum(), 0);
    }
};

QTEST_MAIN(MessageWindowTest)
#include "tst_messagewindow.moc"
