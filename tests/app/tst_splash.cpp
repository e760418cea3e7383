// The splash window: its thin border (without it the black window has no edge on a dark desktop)
// and its caption.

#include "app/SplashWindow.h"
#include "common/ProductInfo.h"
#include "skins/Artwork.h"

#include <QLabel>
#include <QTest>
#include <QUrl>

using namespace zac;

class SplashTest : public QObject
{
    Q_OBJECT

private slots:
    void thinBorderOverThePictures()
    {
        const Artwork artwork{QStringLiteral(ZAC_APP_DIR)};
        SplashWindow splash(artwork, [] {});
        const QImage shot = splash.grab().toImage();
        const QColor border(128, 128, 128);
        const int w = shot.width();
        const int h = shot.height();
        // The banner covers the top edge and the side picture the right one; the border lies over both.
        for (const QPoint &p : {QPoint(0, 0), QPoint(w / 2, 0), QPoint(w - 1, h / 3), QPoint(w - 1, h - 1),
                                QPoint(w / 2, h - 1), QPoint(0, h / 2)}) {
            QCOMPARE(shot.pixelColor(p), border);
        }
        QVERIFY(shot.pixelColor(w / 2, 1) != border);
    }

    // The caption names the maker's site the About window links to, as people say it.
    void webCaptionIsTheBuildsSite()
    {
        const Artwork artwork{QStringLiteral(ZAC_APP_DIR)};
        SplashWindow splash(artwork, [] {});
        auto *caption = splash.findChild<QLabel *>(QStringLiteral("lblWeb"));
        QVERIFY(caption);
        QCOMPARE(caption->text(), QUrl(ProductInfo::webSite()).host());
        QVERIFY(!caption->text().isEmpty());
    }
};

QTEST_MAIN(SplashTest)
#include "tst_splash.moc"
