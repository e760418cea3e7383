// The skin chooser window on its own: its controls, and what each click does.

#include "skins/Artwork.h"
#include "skins/ClickLabel.h"
#include "skins/SkinApplier.h"
#include "skins/SkinChooser.h"
#include "skins/SkinTable.h"
#include "support/Layout.h"
#include "support/Windows.h"

#include <QDir>

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using namespace zac;
using zac::test::click;
namespace layout = zac::test::layout;

namespace {

// The generated application folder, fixed when the tests are built; the previews are read from its
// images folder and each skin's pictures from the folder named after that skin.
const QString appDir = QStringLiteral(ZAC_APP_DIR);

// Brings an image to one 32-bit format before comparing, so that a picture read from a GIF file
// and one taken from a widget's pixmap are matched by their pixels and not by how each is stored.
QImage argb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Every test gets a new chooser under a new owner, so opening, moving or cancelling in one test
// never carries into the next; the artwork is loaded once for the whole case.
class TestSkinChooser : public QObject
{
    Q_OBJECT

    std::unique_ptr<Artwork> m_artwork;
    // Owns the chooser as its Qt parent: resetting it in cleanup deletes the chooser too, and init
    // then makes a fresh pair.
    std::unique_ptr<QWidget> m_owner;
    // Not owned here; it points at a deleted chooser between cleanup and the next init, which
    // replaces it.
    SkinChooser *m_chooser = nullptr;

    // Searches every descendant of the chooser by object name and returns null when no widget of
    // type T has that name, so callers check the result before use.
    template <typename T = QWidget> T *child(const char *name) const
    {
        return m_chooser->findChild<T *>(QLatin1String(name));
    }

private slots:
    // The chooser is built from this artwork, so it is made before the first init and kept until
    // the whole case ends.
    void initTestCase() { m_artwork = std::make_unique<Artwork>(appDir); }
    void init()
    {
        m_owner = std::make_unique<QWidget>();
        m_chooser = new SkinChooser(*m_artwork, m_owner.get());
    }
    void cleanup() { m_owner.reset(); }

    // The chooser starts as a hidden, frameless window of the layout's size, owned by the widget
    // made in init and centred on the primary screen.
    void madeHiddenCentredAndOwned()
    {
        QCOMPARE(m_chooser->objectName(), QString("frmSkin"));
        QVERIFY(m_chooser->isHidden());
        QVERIFY(m_chooser->isWindow());
        QCOMPARE(m_chooser->parentWidget(), m_owner.get());
        QVERIFY(m_chooser->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(m_chooser->size(), layout::chooser::window.px());
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // A tolerance of one pixel, since the centre of a rectangle and of the screen each round
        // down when their size is even.
        QVERIFY(qAbs(m_chooser->geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(m_chooser->geometry().center().y() - screen.center().y()) <= 1);
        QCOMPARE(child("Picture1")->geometry(), layout::px(layout::chooser::panel, layout::chooser::panelSize));
        // No part of the chooser drags it.
        for (QWidget *w : m_chooser->findChildren<QWidget *>()) {
            // The object name in the message tells which widget carries the property when one
            // does.
            QVERIFY2(!w->property("dragSurface").toBool(), qPrintable(w->objectName()));
        }
    }

    // One row per skin: the preview and caption names, the skin folder, the caption shown, both
    // places from the layout, and the tool tip, empty for skin 2's preview.
    void previewsAndCaptions_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QPoint>("imagePlace");
        QTest::addColumn<QPoint>("labelPlace");
        QTest::addColumn<QString>("tip");
        QTest::newRow("default") << "Image1"
                                 << "Label1"
                                 << "default"
                                 << "Default" << layout::chooser::placeOf("Image1").px()
                                 << layout::chooser::placeOf("Label1").px() << "Click to select this skin";
        QTest::newRow("skin 1") << "Image2"
                                << "Label2"
                                << "skin1"
                                << "Skin #1" << layout::chooser::placeOf("Image2").px()
                                << layout::chooser::placeOf("Label2").px() << "Click to select this skin";
        QTest::newRow("skin 2") << "Image5"
                                << "Label3"
                                << "skin2"
                                << "Skin #2" << layout::chooser::placeOf("Image5").px()
                                << layout::chooser::placeOf("Label3").px() << "";
    }
    void previewsAndCaptions()
    {
        QFETCH(QString, image);
        QFETCH(QString, label);
        QFETCH(QString, folder);
        QFETCH(QString, caption);
        QFETCH(QPoint, imagePlace);
        QFETCH(QPoint, labelPlace);
        QFETCH(QString, tip);
        auto *preview = m_chooser->findChild<PictureBox *>(image);
        QVERIFY(preview);
        QCOMPARE(preview->parentWidget(), child("Picture1"));
        QCOMPARE(preview->geometry(), QRect(imagePlace, layout::chooser::preview.px()));
        QCOMPARE(preview->toolTip(), tip);
        QCOMPARE(preview->cursor().shape(), m_artwork->handCursor().shape());
        // The preview file is named after the skin folder, so the row "skin 1" reads
        // images/preview-skin1.gif and must be exactly the preview's size.
        const QImage file(appDir + "/images/preview-" + folder + ".gif");
        QVERIFY(!file.isNull());
        QCOMPARE(file.size(), layout::chooser::preview.px());
        QCOMPARE(argb(preview->picture().toImage()), argb(file));

        auto *text = m_chooser->findChild<ClickLabel *>(label);
        QVERIFY(text);
        QCOMPARE(text->text(), caption);
        QCOMPARE(text->pos(), labelPlace);
        QVERIFY(text->font().underline());
        QCOMPARE(text->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(!text->autoFillBackground());
        QCOMPARE(text->cursor().shape(), m_artwork->handCursor().shape());
        // The caption lies over its preview, above it in the stacking order.
        QVERIFY(preview->geometry().contains(text->geometry().topLeft()));
        // Among siblings, the child that comes later is drawn on top, so the caption's higher
        // index puts it above its preview.
        QVERIFY(text->parentWidget()->children().indexOf(text) > text->parentWidget()->children().indexOf(preview));
    }

    void previewsShowTheirSkins()
    {
        // The three pictures differ: each shows its own skin.
        const QImage a(appDir + "/images/preview-default.gif");
        const QImage b(appDir + "/images/preview-skin1.gif");
        const QImage c(appDir + "/images/preview-skin2.gif");
        // All three pairs are compared, so no two previews may share a picture.
        QVERIFY(argb(a) != argb(b) && argb(b) != argb(c) && argb(a) != argb(c));
    }

    void cancelAndClose()
    {
        auto *cancelImage = child<PictureBox>("Image3");
        auto *cancelLabel = child<ClickLabel>("Label26");
        auto *close = child<PictureBox>("Image4");
        QVERIFY(cancelImage && cancelLabel && close);
        QCOMPARE(cancelImage->size(), layout::chooser::button.px());
        // The access key shows underlined: Alt+C cancels.
        QCOMPARE(cancelLabel->text(), QString("Cancel"));
        // Index 0 is the C of "Cancel", taken from the caption "&Cancel" that the label keeps as a
        // property.
        QCOMPARE(cancelLabel->accessKeyIndex(), 0);
        QCOMPARE(cancelLabel->property("caption").toString(), QString("&Cancel"));
        QVERIFY(cancelLabel->font().bold());
        QCOMPARE(cancelLabel->palette().color(QPalette::WindowText), QColor(64, 64, 64));
        QCOMPARE(cancelLabel->toolTip(), QString("Cancel"));
        QCOMPARE(close->parentWidget(), m_chooser);
        QCOMPARE(close->geometry(), layout::px(layout::chooser::close, layout::chooser::closeSize));
        QCOMPARE(close->toolTip(), QString("Close"));

        m_chooser->open();
        QVERIFY(QTest::qWaitForWindowActive(m_chooser));
        QSignalSpy cancelled(m_chooser, &SkinChooser::cancelled);
        // The access key works only on the open, active chooser; it hides the chooser and emits
        // cancelled exactly once.
        QTest::keyClick(m_chooser, Qt::Key_C, Qt::AltModifier);
        QVERIFY(m_chooser->isHidden());
        QCOMPARE(cancelled.size(), 1);
    }

    void clicks_data()
    {
        QTest::addColumn<QString>("name");
        // A selection is reported as the skin setting, "0", "1" or "2", the same string the
        // applier's skinForSetting takes.
        QTest::addColumn<QString>("selected"); // empty: nothing selected
        QTest::newRow("default preview") << "Image1"
                                         << "0";
        QTest::newRow("default caption") << "Label1"
                                         << "0";
        QTest::newRow("skin 1 preview") << "Image2"
                                        << "1";
        QTest::newRow("skin 1 caption") << "Label2"
                                        << "1";
        QTest::newRow("skin 2 preview") << "Image5"
                                        << "2";
        QTest::newRow("skin 2 caption") << "Label3"
                                        << "2";
        QTest::newRow("cancel image") << "Image3"
                                      << "";
        QTest::newRow("cancel caption") << "Label26"
                                        << "";
        QTest::newRow("close") << "Image4"
                               << "";
    }
    void clicks()
    {
        QFETCH(QString, name);
        QFETCH(QString, selected);
        QSignalSpy spy(m_chooser, &SkinChooser::skinSelected);
        bool shownWhenSelected = false;
        // Records whether the chooser was still on screen at the moment skinSelected fired, which
        // tells the order of selecting and hiding.
        connect(m_chooser, &SkinChooser::skinSelected, this, [&] { shownWhenSelected = m_chooser->isVisible(); });
        m_chooser->open();
        QVERIFY(QTest::qWaitForWindowExposed(m_chooser));
        QWidget *target = m_chooser->findChild<QWidget *>(name);
        QVERIFY(target);
        click(target);
        // Every click shown here closes the chooser, whether it chose a skin, cancelled or closed.
        QVERIFY(m_chooser->isHidden());
        if (selected.isEmpty()) {
            QCOMPARE(spy.size(), 0);
        } else {
            QCOMPARE(spy.size(), 1);
            QCOMPARE(spy[0][0].toString(), selected);
            QVERIFY(shownWhenSelected); // the skin is applied first, then the chooser hides
        }
    }

    // Each skin dresses the chooser's background, Cancel and close button; the previews stay.
    void dressedByEachSkin()
    {
        // Registering dresses the chooser in the design pictures at once, before any skin is
        // applied.
        SkinApplier applier(appDir);
        applier.registerWindow(m_chooser);
        const QString shots = QStringLiteral(ZAC_BINARY_DIR "/screenshots");
        QDir().mkpath(shots);
        // Taken before any skin is applied, so the loop can prove that no skin replaces the
        // preview pictures.
        const QImage preview = argb(m_chooser->findChild<PictureBox *>("Image1")->picture().toImage());
        for (const Skin &skin : skins()) {
            QVERIFY(applier.apply(skin).isEmpty());
            const QString folder = appDir + "/" + skin.folder + "/";
            // Each skin supplies skinMain.gif for the background, NormalButton.gif for the Cancel
            // picture and exit.gif for the close button.
            QCOMPARE(argb(m_chooser->picture().toImage()), argb(QImage(folder + "skinMain.gif")));
            QCOMPARE(argb(child<PictureBox>("Image3")->picture().toImage()), argb(QImage(folder + "NormalButton.gif")));
            QCOMPARE(argb(child<PictureBox>("Image4")->picture().toImage()), argb(QImage(folder + "exit.gif")));
            QCOMPARE(argb(m_chooser->findChild<PictureBox *>("Image1")->picture().toImage()), preview);
            m_chooser->open();
            QVERIFY(QTest::qWaitForWindowExposed(m_chooser));
            // One screenshot per skin is written to the build folder, for example
            // skinchooser-skin1.png, to be looked at by eye.
            QVERIFY(m_chooser->grab().save(shots + "/skinchooser-" + skin.folder + ".png"));
        }
    }

    // Opening again keeps it where it is; the program never moves it.
    void openingTwiceStaysPut()
    {
        m_chooser->open();
        QVERIFY(QTest::qWaitForWindowExposed(m_chooser));
        const QPoint place(40, 50);
        // A move made from outside, as the window system might make one; open must not undo it.
        m_chooser->move(place); // as if the window system had moved it
        // Opening a chooser that is already visible leaves it showing and does not centre it
        // again.
        m_chooser->open();
        QVERIFY(m_chooser->isVisible());
        QCOMPARE(m_chooser->pos(), place);
        m_chooser->cancel();
        // Opening after a cancel keeps the place too, so the chooser is centred only when it is
        // made.
        m_chooser->open();
        QCOMPARE(m_chooser->pos(), place);
    }
};

// A full application with a GUI is needed, since the tests show windows, wait for them to be
// exposed and grab them.
QTEST_MAIN(TestSkinChooser)
#include "tst_skinchooser.moc"
