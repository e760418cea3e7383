// The program in German and in French: the translations are built and found, every caption of
// every window is in the language, and each fits its place at the skin's font in every skin (a
// caption that would not fit is shortened in that language, never clipped).
#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/SplashWindow.h"
#include "calendar/ReminderCalendar.h"
#include "common/ProductInfo.h"
#include "options/OptionsWindow.h"
#include "remote/ClockCommandLine.h"
#include "remote/ClockListing.h"
#include "remote/ClockService.h"
#include "remote/ServiceReply.h"
#include "skins/Artwork.h"
#include "skins/ControlRole.h"
#include "skins/PictureBox.h"
#include "support/AppRig.h"
#include "support/FakeClock.h"
#include "support/FakePlatform.h"
#include "support/Windows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>

using namespace zac;
using zac::test::FakeClock;
using zac::test::pick;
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

// Picks an item of a combo box as the user would: opens its list, moves to the item and
// presses Return there.
// The windows every language is checked in: all that the running program has, and the splash.
const QStringList windowNames{"Form1",   "frmmenu",      "frmview",     "Form3",     "Form6",
                              "Form8",   "Form2",        "frmMessage",  "frmMissed", "frmReminder",
                              "frmSkin", "frmUpdateNow", "frmCalendar", "frmUnsaved"};

// The program's texts in a language for as long as it lives; English (the source) needs none. A
// language whose translation is missing fails the test.
struct Language
{
    explicit Language(const QString &name)
    {
        if (!name.startsWith(QLatin1String("en"))) {
            loaded = translator.load(QLocale(name), "zac", "_", appDir + "/translations");
            QCoreApplication::installTranslator(&translator);
        }
    }
    ~Language() { QCoreApplication::removeTranslator(&translator); }
    QTranslator translator;
    bool loaded = true;
};

// The words a caption shows: rich text (an underlined access key) read as the user reads it.
QString shownText(QWidget *w)
{
    QString text = textOf(w);
    auto *label = qobject_cast<QLabel *>(w);
    if (label &&
        (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    if (qobject_cast<QAbstractButton *>(w)) {
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    }
    return text;
}

// Where a control is: its window and the names from there down ("Form6/Picture1#2/Label2").
QString pathOf(QWidget *w)
{
    QStringList names;
    for (QWidget *at = w; at; at = at->isWindow() ? nullptr : at->parentWidget()) {
        const int index = at->property("index").toInt();
        names.prepend(at->objectName() + (index ? QStringLiteral("#%1").arg(index) : QString()));
    }
    return names.join(QLatin1Char('/'));
}

QList<QWidget *> windowsToCheck()
{
    QList<QWidget *> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (windowNames.contains(window->objectName())) {
            windows << window;
        }
    }
    return windows;
}

// The controls of a window (not of the windows it owns) that show a caption.
QList<QWidget *> captionsOf(QWidget *window)
{
    QList<QWidget *> captions;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() == window && !textOf(w).isEmpty()) {
            captions << w;
        }
    }
    return captions;
}

// Why a caption does not fit the place it is given, or nothing when it does. A label's place is
// its contents rectangle at the label's own font; a wrapping label's lines must also fit its
// height. The blanks that pad some English captions are not measured.
QString misfit(QWidget *w)
{
    const QString text = shownText(w).trimmed();
    const QFontMetrics metrics(w->font());
    if (auto *label = qobject_cast<QLabel *>(w)) {
        const QRect room = label->contentsRect();
        const int flags = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 10000), flags, text);
        if (needed.width() > room.width() || (label->wordWrap() && needed.height() > room.height())) {
            return QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                .arg(pathOf(w), text)
                .arg(needed.width())
                .arg(needed.height())
                .arg(room.width())
                .arg(room.height());
        }
        return {};
    }
    // A push button's frame and padding take about six pixels on each side.
    const int needed = metrics.horizontalAdvance(text) + 12;
    return needed > w->width()
               ? QStringLiteral("%1 \"%2\" needs %3, has %4").arg(pathOf(w), text).arg(needed).arg(w->width())
               : QString();
}

// Whether a control is hidden for good (a caption of another action), rather than only not shown
// yet because its window or page is not.
bool hiddenForGood(QWidget *w)
{
    return w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// Why a caption lies outside its parent or over another control beside it, or nothing. Controls
// that hold the caption entirely (a frame behind a time, a button's picture) are its background,
// not a neighbour; pictures one clicks that only partly lie under it (the next tab, a button
// beside it, the close button) are neighbours that would hide part of it. Pages and windows not shown at the
// moment count: only what is hidden for good is left out.
QString crowding(QWidget *w)
{
    QWidget *parent = w->parentWidget();
    if (!parent || hiddenForGood(w)) {
        return {};
    }
    if (!parent->rect().contains(w->geometry())) {
        return QStringLiteral("%1 \"%2\" leaves its parent").arg(pathOf(w), shownText(w));
    }
    for (QWidget *other : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const bool neighbour = qobject_cast<QLabel *>(other) || qobject_cast<QAbstractButton *>(other) ||
                               qobject_cast<QComboBox *>(other) || qobject_cast<QLineEdit *>(other) ||
                               other->inherits("QAbstractSpinBox") ||
                               (qobject_cast<PictureBox *>(other) && ControlRole::of(other));
        if (other == w || !neighbour || other->isWindow() || hiddenForGood(other) ||
            other->geometry().contains(w->geometry()) || w->geometry().contains(other->geometry())) {
            continue;
        }
        if (w->geometry().intersects(other->geometry())) {
            return QStringLiteral("%1 \"%2\" lies over %3").arg(pathOf(w), shownText(w), pathOf(other));
        }
    }
    return {};
}

// Every text a user meets in the windows: captions, tips, titles, list choices and column heads.
QMap<QString, QString> textsOfWindows()
{
    QMap<QString, QString> texts;
    for (QWidget *window : windowsToCheck()) {
        texts.insert(pathOf(window) + QStringLiteral("/title"), window->windowTitle());
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (w->window() != window) {
                continue;
            }
            texts.insert(pathOf(w), textOf(w));
            texts.insert(pathOf(w) + QStringLiteral("/tip"), w->toolTip());
            if (auto *box = qobject_cast<QComboBox *>(w)) {
                for (int i = 0; i < box->count(); ++i) {
                    texts.insert(pathOf(w) + QStringLiteral("/%1").arg(i), box->itemText(i));
                }
            }
            if (auto *view = qobject_cast<QTableView *>(w)) {
                for (int i = 0; i < view->model()->columnCount(); ++i) {
                    texts.insert(pathOf(w) + QStringLiteral("/head%1").arg(i),
                                 view->model()->headerData(i, Qt::Horizontal).toString());
                }
            }
        }
    }
    // The tray menu's items.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *menu = qobject_cast<QMenu *>(window); menu && menu->objectName() == QLatin1String("mPopupSys")) {
            for (QAction *item : menu->actions()) {
                texts.insert(QStringLiteral("mPopupSys/") + item->objectName(), item->text());
            }
        }
    }
    texts.removeIf([](const auto &entry) { return entry.value().isEmpty(); });
    return texts;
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
                                << "Schlummerzeit:"
                                << "Alarm stellen";
        QTest::newRow("French") << "fr_FR"
                                << "Répéter après\u00a0:"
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
        OptionsWindow *options = rig.app->optionsWindow();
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

    // Every caption of every window, in every skin, fits its place: German, French, and English
    // (the source) alike.
    void everyCaptionFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("skin");
        for (const char *language : {"de_DE", "fr_FR", "en_US"}) {
            for (const char *skin : {"0", "1", "2"}) {
                QTest::addRow("%s, skin %s", language, skin) << language << skin;
            }
        }
    }
    void everyCaptionFits()
    {
        QFETCH(QString, language);
        QFETCH(QString, skin);
        Language shown(language);
        QVERIFY2(shown.loaded, "the translation is missing");
        Rig rig;
        rig.makeEveryWindow();
        rig.app->selectSkin(skin);
        // Each face of the main window as the user meets it: a face fits its captions when it first shows.
        auto *main = zac::test::topLevel<MainWindow>("Form1");
        for (const Face face : {Face::Analog, Face::StopWatch, Face::Normal}) {
            main->showFace(face);
        }
        rig.app->openSkinChooser();
        const Artwork artwork(appDir);
        SplashWindow splash(artwork, [] {});

        QStringList found;
        QStringList problems;
        for (QWidget *window : windowsToCheck()) {
            found << window->objectName();
            for (QWidget *w : captionsOf(window)) {
                for (const QString &problem : {misfit(w), crowding(w)}) {
                    if (!problem.isEmpty()) {
                        problems << problem;
                    }
                }
            }
            // The choices of the lists fit their boxes, the column heads their columns.
            for (QComboBox *box : window->findChildren<QComboBox *>()) {
                for (int i = 0; i < box->count(); ++i) {
                    if (box->fontMetrics().horizontalAdvance(box->itemText(i)) + 28 > box->width()) {
                        problems << pathOf(box) + QStringLiteral(" \"%1\"").arg(box->itemText(i));
                    }
                }
            }
            for (QTableView *view : window->findChildren<QTableView *>()) {
                const QHeaderView *head = view->horizontalHeader();
                for (int i = 0; i < head->count(); ++i) {
                    const QString text = view->model()->headerData(i, Qt::Horizontal).toString();
                    if (head->fontMetrics().horizontalAdvance(text) + 12 > head->sectionSize(i)) {
                        problems << pathOf(view) + QStringLiteral(" head \"%1\"").arg(text);
                    }
                }
            }
        }
        found.sort();
        QStringList expected = windowNames;
        expected.sort();
        QCOMPARE(found, expected);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Pictures of every window in every language and skin, for a person to look at (build folder,
    // screenshots/languages/): the Options window's five pages, the note windows with their
    // buttons, the Add Reminder window, the drop-downs and the skin chooser.
    void windowPictures_data() { everyCaptionFits_data(); }
    void windowPictures()
    {
        QFETCH(QString, language);
        QFETCH(QString, skin);
        Language shown(language);
        QVERIFY2(shown.loaded, "the translation is missing");
        Rig rig;
        rig.makeEveryWindow();
        rig.app->selectSkin(skin);
        rig.app->openSkinChooser();
        const QString folder = QStringLiteral(ZAC_BINARY_DIR "/screenshots/languages");
        QVERIFY(QDir().mkpath(folder));
        const QString prefix = folder + QStringLiteral("/%1-skin%2-").arg(language.left(2), skin);
        auto *options = rig.app->optionsWindow();
        for (int page = 1; page <= OptionsWindow::pageCount; ++page) {
            options->showPage(page);
            QVERIFY(options->grab().save(prefix + QStringLiteral("Form6-%1.png").arg(page)));
        }
        for (QWidget *window : windowsToCheck()) {
            if (window->objectName() != QLatin1String("Form6")) {
                QVERIFY(window->grab().save(prefix + window->objectName() + QStringLiteral(".png")));
            }
        }
    }

    // No English is left in the windows of a translated language, but for the words that the
    // language writes the same way.
    void everyTextTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("same");
        const QStringList everywhere{"OK",
                                     "&OK",
                                     "[ HH : MM : SS ]",
                                     "[ HH:MM:SS ]",
                                     ProductInfo::productName(),
                                     ProductInfo::copyrightFirstLine(),
                                     "Copyright \u00a9 2026 Zorvane",
                                     ProductInfo::supportAddress(),
                                     ProductInfo::webSite(),
                                     QUrl(ProductInfo::webSite()).host()};
        QTest::newRow("German") << "de_DE" << everywhere + QStringList{"Alarm", ProductInfo::productLine()};
        QTest::newRow("French") << "fr_FR"
                                << everywhere + QStringList{"Options",         "Message", "Action", "Date",
                                                            "Notifications :", "GO",      "STOP",   "Message :"};
    }
    void everyTextTranslated()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, same);
        const auto texts = [] {
            Rig rig;
            rig.makeEveryWindow();
            rig.app->openSkinChooser();
            const Artwork artwork(appDir);
            SplashWindow splash(artwork, [] {});
            return textsOfWindows();
        };
        const QMap<QString, QString> english = texts();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Language shown(language);
        QVERIFY2(shown.loaded, "the translation is missing");
        const QMap<QString, QString> translated = texts();
        QVERIFY(english.size() > 100);
        QVERIFY(english.contains("mPopupSys/mAlarm"));
        QStringList untranslated;
        static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            if (translated.value(it.key()) == it.value() && !same.contains(it.value()) && it.value().contains(word)) {
                untranslated << it.key() + QStringLiteral(": ") + it.value();
            }
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    }

    // The punctuation of each language: German sets no blank before a colon; French sets a
    // non-breaking space before a colon, semicolon, question or exclamation mark (so the mark never
    // starts a line), and its quotation marks are guillemets.
    void punctuationOfTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("wrong");
        QTest::newRow("German") << "de_DE" << QStringLiteral(" :|\"");
        QTest::newRow("French") << "fr_FR" << QStringLiteral("(^|[^\u00a0])[:;?!](\\s|$)|\"");
    }
    void punctuationOfTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, wrong);
        Language shown(language);
        QVERIFY2(shown.loaded, "the translation is missing");
        Rig rig;
        rig.makeEveryWindow();
        rig.app->openSkinChooser();
        const QRegularExpression mistake(wrong);
        // The time guides ("[ HH : MM : SS ]") are pictures of a field, not sentences.
        static const QRegularExpression guide(QStringLiteral("^\\[ ?HH"));
        QStringList found;
        const QMap<QString, QString> texts = textsOfWindows();
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            if (it.value().contains(mistake) && !it.value().contains(guide)) {
                found << it.key() + QStringLiteral(": ") + it.value();
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        // The messages outside the windows keep the rules too.
        const QString snoozed = QCoreApplication::translate("zac::Snooze", "Snoozed until %1");
        QVERIFY2(!snoozed.contains(mistake), qPrintable(snoozed));
        const QString missed = QCoreApplication::translate("MissedReport", "Missed while the computer was asleep:");
        QVERIFY2(!missed.contains(mistake), qPrintable(missed));
    }

    // Qt's own texts follow the language too: the program loads Qt's translations beside its own,
    // so the headings of --help and the command line's errors are not left in English.
    void qtTextsInLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("usage");
        QTest::addColumn<QString>("unknown");
        QTest::newRow("German") << "de_DE.UTF-8"
                                << "Aufruf:"
                                << "Unbekannte Option";
        QTest::newRow("French") << "fr_FR.UTF-8"
                                << "Utilisation"
                                << "Option inconnue";
    }
    void qtTextsInLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, usage);
        QFETCH(QString, unknown);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LANG"), language);
        env.remove(QStringLiteral("LANGUAGE"));
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        const auto run = [&](const QStringList &arguments) {
            QProcess program;
            program.setProcessEnvironment(env);
            program.start(appDir + QStringLiteral("/AlarmClock"), arguments);
            program.waitForFinished(30000);
            return QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
        };
        const QString help = run({QStringLiteral("--help")});
        QVERIFY2(help.contains(usage), qPrintable(help));
        const QString error = run({QStringLiteral("--no-such-option")});
        QVERIFY2(error.contains(unknown), qPrintable(error));
    }

    // Messages made outside the windows find their translations too (each under the context its
    // texts are filed in), and what is stored stays English.
    void messagesInLanguage()
    {
        Language shown(QStringLiteral("de_DE"));
        QVERIFY2(shown.loaded, "the translation is missing");
        ClockCommandLine commandLine;
        QCOMPARE(commandLine.parse({"AlarmClock", "--show", "--hide"}, QDateTime(QDate(2026, 12, 14), QTime(9, 0))),
                 ClockCommandLine::Outcome::Error);
        QCOMPARE(commandLine.error(), QString("--show und --hide widersprechen sich"));
        QCOMPARE(ReminderCalendar::importReminders("no calendar", QDateTime(QDate(2026, 12, 14), QTime(9, 0))).error,
                 QString("Dies ist keine iCalendar-Datei (sie enthält kein VCALENDAR)."));
        const QString listing =
            ClockListing::text({{"timeText", "7:30:00 AM"}, {"enabled", true}, {"frequency", "Once"}}, {});
        QVERIFY2(listing.contains("Wiederholung:  Einmal"), qPrintable(listing));
        Rig rig;
        QCOMPARE(rig.app->service().snooze(5).message, QString("Kein Alarm klingelt: es gibt nichts zu schlummern"));
        QVERIFY(rig.app->service()
                    .setAlarm("7:30", {{"action", "media"}, {"target", "/no/such.mp3"}})
                    .message.startsWith(QString("Es gibt keine Mediendatei")));
        // The frequency box shows "Einmal"; the alarm and its commands keep "Once".
        auto *options = rig.app->optionsWindow();
        options->showOptions();
        auto *frequency = zac::test::child<QComboBox>(options, "Combo1");
        QVERIFY(frequency);
        QCOMPARE(frequency->currentText(), QString("Einmal"));
        pick(frequency, "Jede Stunde");
        QCOMPARE(rig.app->service().alarm().value("frequency").toString(), QString("Every Hour"));
        zac::test::click(zac::test::child(options, "Label28"));
        auto *type = zac::test::child<QComboBox>(options, "Combo2");
        QVERIFY(type);
        pick(type, "Computer herunterfahren");
        QCOMPARE(rig.app->service().alarm().value("action").toString(), QString("shutdown"));
        QCOMPARE(zac::test::child<QLabel>(options, "Label15")->text(),
                 QString("Diese Aktion fährt den Computer selbsttätig herunter"));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
