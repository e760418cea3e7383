// A caption with an access key shows the key underlined without a text document: the line is
// drawn under that character and nowhere else, and the label keeps the caption as written.

#include "skins/ClickLabel.h"

#include <QImage>
#include <QStyle>
#include <QTest>
#include <QTextDocument>

using namespace zac;

namespace {

// The label drawn on white, without its background.
QImage drawn(ClickLabel &label)
{
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The pixels two drawings differ in.
QRect difference(const QImage &a, const QImage &b)
{
    QRect changed;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                changed |= QRect(x, y, 1, 1);
            }
        }
    }
    return changed;
}

// The lowest row with ink in the given columns.
int lowestInk(const QImage &image, int from, int to)
{
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = from; x < to; ++x) {
            if (qGray(image.pixel(x, y)) < 160) {
                return y;
            }
        }
    }
    return -1;
}

} // namespace

class TestClickLabel : public QObject
{
    Q_OBJECT
private slots:
    void accessKeyIsUnderlined_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("alignment");
        QTest::newRow("first, centred") << "&OK"
                                        << "OK" << 0 << int(Qt::AlignCenter);
        QTest::newRow("last, centred") << "O&K"
                                       << "OK" << 1 << int(Qt::AlignCenter);
        QTest::newRow("inside, left") << "Can&cel"
                                      << "Cancel" << 3 << int(Qt::AlignLeft | Qt::AlignVCenter);
        QTest::newRow("inside, right") << "Sn&ooze"
                                       << "Snooze" << 2 << int(Qt::AlignRight | Qt::AlignVCenter);
    }
    void accessKeyIsUnderlined()
    {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QFETCH(int, key);
        QFETCH(int, alignment);
        ClickLabel label;
        QFont font = label.font();
        font.setPixelSize(24);
        font.setBold(true);
        label.setFont(font);
        label.setAlignment(Qt::Alignment(alignment));
        label.resize(200, 50);

        label.setAccessKeyCaption(shown);
        QCOMPARE(label.accessKeyIndex(), -1);
        const QImage plain = drawn(label);

        label.setAccessKeyCaption(caption);
        QCOMPARE(label.text(), shown);
        QCOMPARE(label.textFormat(), Qt::PlainText);
        QCOMPARE(label.property("caption").toString(), caption);
        QCOMPARE(label.accessKeyIndex(), key);
        const QImage keyed = drawn(label);
        QVERIFY(label.findChildren<QTextDocument *>().isEmpty());

        // One thin line, as wide as the key's character, under where that character is drawn.
        const QFontMetrics metrics(font);
        const QRect line = difference(plain, keyed);
        QVERIFY2(line.isValid(), "nothing underlined");
        QVERIFY2(line.height() <= 3, qPrintable(QStringLiteral("%1 rows").arg(line.height())));
        const int keyWidth = metrics.horizontalAdvance(shown.mid(key, 1));
        QVERIFY2(qAbs(line.width() - keyWidth) <= 2,
                 qPrintable(QStringLiteral("%1 of %2").arg(line.width()).arg(keyWidth)));
        QVERIFY(line.top() > lowestInk(plain, 0, plain.width()) - 3); // at the foot of the text
        QVERIFY(line.top() <= lowestInk(plain, 0, plain.width()) + 4);
        // Beside the key, nothing changed: the line starts where the text before it ends.
        const QRect text = QStyle::alignedRect(Qt::LeftToRight, Qt::Alignment(alignment),
                                               QSize(metrics.horizontalAdvance(shown), metrics.height()), label.rect());
        const int keyLeft = text.left() + metrics.horizontalAdvance(shown.left(key));
        QVERIFY2(qAbs(line.left() - keyLeft) <= 2,
                 qPrintable(QStringLiteral("%1, not %2").arg(line.left()).arg(keyLeft)));
    }

    // A caption whose "&" comes last has no key: it is shown as written, markup and all, as plain text.
    void captionWithoutAKey()
    {
        ClickLabel label;
        label.setAccessKeyCaption(QStringLiteral("<b>bold</b>&"));
        QCOMPARE(label.accessKeyIndex(), -1);
        QCOMPARE(label.text(), QStringLiteral("<b>bold</b>&"));
        QCOMPARE(label.textFormat(), Qt::PlainText);
    }
};

QTEST_MAIN(TestClickLabel)
#include "tst_clicklabel.moc"
