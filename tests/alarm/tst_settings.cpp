// The alarm's settings model: its first values, the change signals the windows rely on, and the
// alarm time's text form.

#include "alarm/AlarmFrequency.h"
#include "alarm/AlarmSettings.h"
#include "alarm/AlarmTime.h"
#include "common/ProductInfo.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>
#include <map>
#include <memory>

using namespace zac;

namespace {

// Sets one field twice to the same value: the first time exactly its own signal reports the new
// value, once; the second time, being no change, reports nothing.
template <typename Value, typename Setter, typename Getter>
void checkField(const QByteArray &signalName, Setter setter, Getter getter, const Value &value)
{
    // Each call builds its own settings, so every field starts from the values that firstValues
    // checks, and no earlier call's signals can reach these spies.
    AlarmSettings settings;
    std::map<QByteArray, std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject *meta = settings.metaObject();
    // Starting at methodOffset skips the signals inherited from QObject, such as destroyed, so
    // only the class's own change signals are watched.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal) {
            // QSignalSpy's string constructor wants the SIGNAL() form: the QSIGNAL_CODE digit,
            // which Qt defines as 2, followed by the method's normalized signature.
            const QByteArray signature = QByteArray::number(QSIGNAL_CODE) + method.methodSignature();
            spies[method.name()] = std::make_unique<QSignalSpy>(&settings, signature.constData());
        }
    }
    // This fails and names the signal when it is not declared, so a misspelled name cannot pass
    // with every spy at zero.
    QVERIFY2(spies.count(signalName) == 1, signalName.constData());

    (settings.*setter)(value);
    QCOMPARE((settings.*getter)(), value);
    // Every spy except the named one must stay at zero. For example, setting actionText must not
    // also fire actionChanged, which matches pickingTheActionTextSelectsItsAction, where typing
    // changes no action.
    for (const auto &[name, spy] : spies) {
        QCOMPARE(spy->size(), name == signalName ? 1 : 0);
    }
    // The first emission's first argument, read back as Value, must equal the new value, so the
    // signal carries the value after the change.
    QCOMPARE(spies[signalName]->first().first().template value<Value>(), value);

    (settings.*setter)(value);
    // Setting an equal value must leave the count at 1.
    QCOMPARE(spies[signalName]->size(), 1);
}

} // namespace

class AlarmSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void firstValues();
    void eachFieldReportsARealChangeOnce();
    void pickingTheActionTextSelectsItsAction_data();
    void pickingTheActionTextSelectsItsAction();
    void alarmTimeTextReadsBack_data();
    void alarmTimeTextReadsBack();
};

// A default-constructed AlarmSettings must hold these values. eachFieldReportsARealChangeOnce
// depends on them.
void AlarmSettingsTest::firstValues()
{
    const AlarmSettings settings;
    QCOMPARE(settings.alarmTime().text(), QString());
    QVERIFY(!settings.alarmTime().isSet());
    QCOMPARE(settings.pickedTime(), QTime(0, 0));
    QCOMPARE(settings.frequency(), QStringLiteral("Once"));
    QCOMPARE(settings.alarmMessage(), QString());
    QCOMPARE(settings.displayedMessage(), QString());
    QCOMPARE(settings.actionFile(), QString());
    QCOMPARE(settings.soundFile(), QString());
    QCOMPARE(settings.webAddress(), ProductInfo::webSite());
    QVERIFY(settings.alarmEnabled());
    QCOMPARE(settings.action(), AlarmAction::Beep);
    QCOMPARE(settings.actionText(), QStringLiteral("Play Beep Sound"));

    // The whole list is compared, so both the order and the exact spelling of each frequency are
    // fixed.
    QCOMPARE(alarmFrequencies,
             (QStringList{"Once", "Every Minute", "Every 10 Minute", "Every 20 Minute", "Every 30 Minute",
                          "Every 40 Minute", "Every 50 Minute", "Every Hour", "Weekdays", "Weekends"}));
}

void AlarmSettingsTest::eachFieldReportsARealChangeOnce()
{
    using S = AlarmSettings;
    // Each value differs from its first value, for example false against the enabled default and
    // Media against Beep. If a value matched its default, the first set would be no change and
    // would report nothing.
    checkField("alarmTimeChanged", &S::setAlarmTime, &S::alarmTime, AlarmTime(QTime(7, 5, 0)));
    checkField("pickedTimeChanged", &S::setPickedTime, &S::pickedTime, QTime(19, 30, 0));
    checkField("frequencyChanged", &S::setFrequency, &S::frequency, QStringLiteral("Every Hour"));
    checkField("alarmMessageChanged", &S::setAlarmMessage, &S::alarmMessage, QStringLiteral("Tea"));
    checkField("displayedMessageChanged", &S::setDisplayedMessage, &S::displayedMessage, QStringLiteral("Tea"));
    checkField("actionFileChanged", &S::setActionFile, &S::actionFile, QStringLiteral("/usr/bin/x"));
    checkField("soundFileChanged", &S::setSoundFile, &S::soundFile, QStringLiteral("/a.mp3"));
    checkField("webAddressChanged", &S::setWebAddress, &S::webAddress, QStringLiteral("https://example.org"));
    checkField("alarmEnabledChanged", &S::setAlarmEnabled, &S::alarmEnabled, false);
    checkField("actionChanged", &S::setAction, &S::action, AlarmAction::Media);
    checkField("actionTextChanged", &S::setActionText, &S::actionText, QStringLiteral("Shut Down Windows"));
}

// Every row starts from Shutdown with "/bin/x" as the action file. The expected columns show
// whether the pick moved the action and whether it cleared the file.
void AlarmSettingsTest::pickingTheActionTextSelectsItsAction_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<AlarmAction>("action");
    QTest::addColumn<QString>("actionFile");

    // A media or program pick starts with an empty command line; the others keep it.
    QTest::newRow("beep") << "Play Beep Sound" << AlarmAction::Beep << "/bin/x";
    QTest::newRow("media") << "Play Mp3, Midi, Wav" << AlarmAction::Media << "";
    QTest::newRow("program") << "Launch An Application Program" << AlarmAction::Program << "";
    QTest::newRow("browser") << "Launch Browser To A Website" << AlarmAction::Browser << "/bin/x";
    QTest::newRow("shutdown") << "Shut Down Windows" << AlarmAction::Shutdown << "/bin/x";
    // Texts that name no type change nothing: the comparison is exact.
    QTest::newRow("small letters") << "shut down windows" << AlarmAction::Shutdown << "/bin/x";
    // This text is only a prefix of the media text, so it names no action and Shutdown stays.
    QTest::newRow("short media text") << "Play Mp3" << AlarmAction::Shutdown << "/bin/x";
}

void AlarmSettingsTest::pickingTheActionTextSelectsItsAction()
{
    QFETCH(QString, text);
    QFETCH(AlarmAction, action);
    QFETCH(QString, actionFile);

    AlarmSettings settings;
    // The start state of Shutdown plus a non-empty file makes both a move to Beep and a cleared
    // file visible.
    settings.setAction(AlarmAction::Shutdown);
    settings.setActionFile(QStringLiteral("/bin/x"));
    settings.setActionText(text);
    QCOMPARE(settings.action(), AlarmAction::Shutdown); // typing chooses nothing
    // The action follows the text only from this call.
    settings.pickActionText();
    QCOMPARE(settings.action(), action);
    QCOMPARE(settings.actionFile(), actionFile);
    // Picking an action never rewrites the text itself.
    QCOMPARE(settings.actionText(), text);
}

void AlarmSettingsTest::alarmTimeTextReadsBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isAlarmTime");
    QTest::addColumn<QTime>("time"); // invalid: none

    QTest::newRow("morning") << "7:05:00 AM" << true << QTime(7, 5, 0);
    QTest::newRow("midnight") << "12:00:00 AM" << true << QTime(0, 0, 0);
    QTest::newRow("noon") << "12:00:00 PM" << true << QTime(12, 0, 0);
    QTest::newRow("last second") << "11:59:59 PM" << true << QTime(23, 59, 59);
    // None: a new alarm shows nothing; a file saved without a time holds a word for none.
    QTest::newRow("nothing") << "" << true << QTime();
    // This text parses and keeps its own text, but it holds no time, unlike "12:00:00 AM", which
    // is midnight.
    QTest::newRow("the file's word for none") << "0:00:00 AM" << true << QTime();
    // Texts the clock never shows are no alarm time.
    QTest::newRow("leading zero") << "07:00:00 AM" << false << QTime();
    QTest::newRow("small letters") << "7:00:00 am" << false << QTime();
    QTest::newRow("no seconds") << "7:00 AM" << false << QTime();
    QTest::newRow("24-hour") << "19:00:00" << false << QTime();
}

void AlarmSettingsTest::alarmTimeTextReadsBack()
{
    QFETCH(QString, text);
    QFETCH(bool, isAlarmTime);
    QFETCH(QTime, time);

    // fromText gives no value for any text outside the clock's 12-hour form, which has no leading
    // zero, capital AM/PM and seconds.
    const std::optional<AlarmTime> alarmTime = AlarmTime::fromText(text);
    QCOMPARE(alarmTime.has_value(), isAlarmTime);
    if (!alarmTime) {
        return;
    }
    // The text must round-trip unchanged, so "0:00:00 AM" is not turned into the empty text.
    QCOMPARE(alarmTime->text(), text);
    QCOMPARE(alarmTime->time(), time);
    QCOMPARE(alarmTime->isSet(), time.isValid());
    // None is never shown by the clock; a time is shown at its own second only.
    QCOMPARE(alarmTime->isShownAt(QTime(0, 0, 0)), time == QTime(0, 0, 0));
    if (time.isValid()) {
        // Matching works at whole seconds: 999 ms later is still the same second, while one full
        // second later is not.
        QVERIFY(alarmTime->isShownAt(time.addMSecs(999)));
        QVERIFY(!alarmTime->isShownAt(time.addSecs(1)));
        // Equality ignores milliseconds: 7:05:00.250 equals the parsed 7:05:00.
        QCOMPARE(AlarmTime(time.addMSecs(250)), *alarmTime);
    }
}

// The tests run without a GUI application, because these classes need only the event loop and
// signals.
QTEST_GUILESS_MAIN(AlarmSettingsTest)
#include "tst_settings.moc"
