// The alarm's settings model: its first values and the change signals the windows rely on.

#include "alarm/AlarmFrequency.h"
#include "alarm/AlarmSettings.h"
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
    AlarmSettings settings;
    std::map<QByteArray, std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject *meta = settings.metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal) {
            const QByteArray signature = QByteArray::number(QSIGNAL_CODE) + method.methodSignature();
            spies[method.name()] = std::make_unique<QSignalSpy>(&settings, signature.constData());
        }
    }
    QVERIFY2(spies.count(signalName) == 1, signalName.constData());

    (settings.*setter)(value);
    QCOMPARE((settings.*getter)(), value);
    for (const auto &[name, spy] : spies) {
        QCOMPARE(spy->size(), name == signalName ? 1 : 0);
    }
    QCOMPARE(spies[signalName]->first().first().template value<Value>(), value);

    (settings.*setter)(value);
    QCOMPARE(spies[signalName]->size(), 1);
}

} // namespace

class AlarmSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void firstValues();
    void eachFieldReportsARealChangeOnce();
};

void AlarmSettingsTest::firstValues()
{
    const AlarmSettings settings;
    QCOMPARE(settings.alarmTime(), QString());
    QCOMPARE(settings.timeSuffix(), QString());
    QCOMPARE(settings.frequency(), QStringLiteral("Once"));
    QCOMPARE(settings.alarmMessage(), QString());
    QCOMPARE(settings.displayedMessage(), QString());
    QCOMPARE(settings.actionFile(), QString());
    QCOMPARE(settings.soundFile(), QString());
    QCOMPARE(settings.webAddress(), ProductInfo::webSite());
    QVERIFY(settings.alarmEnabled());
    QCOMPARE(settings.action(), AlarmAction::Beep);

    QCOMPARE(alarmFrequencies, (QStringList{"Once", "Every Minute", "Every 10 Minute", "Every 20 Minute",
                                            "Every 30 Minute", "Every 40 Minute", "Every 50 Minute", "Every Hour"}));
}

void AlarmSettingsTest::eachFieldReportsARealChangeOnce()
{
    using S = AlarmSettings;
    checkField("alarmTimeChanged", &S::setAlarmTime, &S::alarmTime, QStringLiteral("7:05:00 AM"));
    checkField("timeSuffixChanged", &S::setTimeSuffix, &S::timeSuffix, QStringLiteral(" AM"));
    checkField("frequencyChanged", &S::setFrequency, &S::frequency, QStringLiteral("Every Hour"));
    checkField("alarmMessageChanged", &S::setAlarmMessage, &S::alarmMessage, QStringLiteral("Tea"));
    checkField("displayedMessageChanged", &S::setDisplayedMessage, &S::displayedMessage, QStringLiteral("Tea"));
    checkField("actionFileChanged", &S::setActionFile, &S::actionFile, QStringLiteral("/usr/bin/x"));
    checkField("soundFileChanged", &S::setSoundFile, &S::soundFile, QStringLiteral("/a.mp3"));
    checkField("webAddressChanged", &S::setWebAddress, &S::webAddress, QStringLiteral("https://example.org"));
    checkField("alarmEnabledChanged", &S::setAlarmEnabled, &S::alarmEnabled, false);
    checkField("actionChanged", &S::setAction, &S::action, AlarmAction::Media);
}

QTEST_GUILESS_MAIN(AlarmSettingsTest)
#include "tst_settings.moc"
