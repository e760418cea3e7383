// The program in German and in French: the translations are built and found, and every translated
// caption of the windows that have them fits its place at the skins' font (a caption that would
// not fit is shortened in that language, never clipped).
#include "app/Application.h"
#include "options/OptionsWindow.h"
#include "support/AppRig.h"
#include "support/FakeClock.h"
#include "support/FakePlatform.h"
#include "support/Windows.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace zac;
using zac::test::FakeClock;
using zac::test::topLevel;

namespace {

const QString appDir = QStringLiteral(ZAC_APP_DIR);

struct Rig : zac::test::AppRig
{
    Rig() : AppRig(QTime(18, 59, 58)) {}
};

QString textOf(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w)) {
        return label->text();
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        return button->text();
    }
    return {};
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void captionsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("snooze");
        QTest::addColumn<QString>("setAlarm");
        QTest::newRow("German") << "de_DE"
                                << "Schlummern :"
                                << "Alarm stellen";
        QTest::newRow("French") << "fr_FR"
                                << "Répéter après :"
                                << "Régler l'alarme";
        QTest::newRow("English") << "en_US"
                                 << "Snooze for :"
                                 << "Set Alarm";
    }
    void captionsFit()
    {
        QFETCH(QString, language);
        QFETCH(QString, snooze);
        QFETCH(QString, setAlarm);
        QTranslator translator;
        if (!language.startsWith("en")) {
            QVERIFY(translator.load(QLocale(language), "zac", "_", appDir + "/translations"));
            QCoreApplication::installTranslator(&translator);
        }
        const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        Rig rig;
        OptionsWindow *options = topLevel<OptionsWindow>("Form6");
        QWidget *page = options->page(OptionsWindow::Page::Preferences);
        QVERIFY(page);
        options->showOptions();

        QList<QWidget *> texts;
        for (QWidget *w : page->findChildren<QWidget *>()) {
            if (!textOf(w).isEmpty() && w->isVisibleTo(page)) {
                texts << w;
            }
        }
        QVERIFY(!texts.isEmpty());
        bool translated = false;
        for (QWidget *w : texts) {
            translated = translated || textOf(w) == snooze;
            const QRect place(w->mapTo(page, QPoint(0, 0)), w->size());
            // Whole: as wide as its words, inside the page, over no other caption or field.
            QVERIFY2(w->sizeHint().width() <= w->width(), qPrintable(textOf(w)));
            QVERIFY2(page->rect().contains(place), qPrintable(textOf(w)));
            for (QWidget *other : page->findChildren<QWidget *>()) {
                const bool field = qobject_cast<QLabel *>(other) || qobject_cast<QAbstractButton *>(other) ||
                                   qobject_cast<QComboBox *>(other) || other->inherits("QAbstractSpinBox");
                if (other == w || other->parentWidget() != page || !other->isVisibleTo(page) || !field) {
                    continue;
                }
                QVERIFY2(!place.intersects(other->geometry()), qPrintable(textOf(w) + " over " + other->objectName()));
            }
        }
        QVERIFY2(translated, qPrintable(snooze));
        // The bell's tip, which a screen reader also reads as the button's name, is in the language.
        QWidget *main = topLevel("Form1");
        QWidget *bell = nullptr;
        for (QWidget *w : main->findChildren<QWidget *>("Image1")) {
            if (w->window() == main) {
                bell = w;
            }
        }
        QVERIFY(bell);
        QCOMPARE(bell->toolTip(), setAlarm);
        // The Options window's tab captions lie side by side, each clear of the others and of the
        // other tabs' pictures; the buttons' captions fit the buttons.
        QList<QRect> tabs;
        for (const char *name : {"Label29", "Label28", "Label27", "Label3", "lblPrefs"}) {
            QWidget *caption = nullptr;
            for (QWidget *w : options->findChildren<QWidget *>(name)) {
                if (w->parentWidget() == options) {
                    caption = w;
                }
            }
            QVERIFY2(caption, name);
            QVERIFY2(options->rect().contains(caption->geometry()), qPrintable(textOf(caption)));
            for (const QRect &other : tabs) {
                QVERIFY2(!other.intersects(caption->geometry()), qPrintable(textOf(caption)));
            }
            tabs << caption->geometry();
        }
        for (const char *name : {"Image1", "Image3", "Image5", "Image6", "ImgPrefs", "Image10"}) {
            for (QWidget *w : options->findChildren<QWidget *>(name)) {
                if (w->parentWidget() != options) {
                    continue;
                }
                for (const QRect &tab : tabs) {
                    QVERIFY2(!tab.intersects(w->geometry()), name);
                }
            }
        }
        for (const char *name : {"Label26", "Label25"}) {
            for (auto *caption : options->findChildren<QLabel *>(name)) {
                if (caption->window() == options) {
                    QVERIFY2(caption->sizeHint().width() <= caption->width(), name);
                }
            }
        }
        // The choices of the lists fit their boxes.
        for (QComboBox *box : page->findChildren<QComboBox *>()) {
            for (int i = 0; i < box->count(); ++i) {
                const int needed = box->fontMetrics().horizontalAdvance(box->itemText(i)) + 28;
                QVERIFY2(needed <= box->width(), qPrintable(box->itemText(i)));
            }
        }
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
