#include "alarm/AlarmSettings.h"
#include "options/OptionsWindow.h"
#include "options/PreferencesPage.h"
#include "registry/Preferences.h"
#include "registry/SqliteRegistryStore.h"
#include "skins/Artwork.h"
#include "support/FakePlatform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace zac;

// The Options window's Preferences page over preferences in a real store: edits take effect and
// are kept at once, and the page shows what the store holds.
class PreferencesPageTest : public QObject
{
    Q_OBJECT

    template <typename T> T *control(const char *name)
    {
        auto *found = m_window->findChild<T *>(QLatin1String(name));
        if (!found) {
            qFatal("no control %s", name);
        }
        return found;
    }
    std::shared_ptr<RegistryBackend> store() const
    {
        return std::make_shared<SqliteRegistryStore>(m_dir.filePath(QStringLiteral("registry.sqlite")));
    }

    QTemporaryDir m_dir;
    const Artwork m_artwork{QStringLiteral(ZAC_APP_DIR)};
    FakePlatform m_fakes;
    AlarmSettings m_alarm;
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<QWidget> m_owner;
    OptionsWindow *m_window = nullptr;

private slots:
    void init()
    {
        m_preferences = std::make_unique<Preferences>(store());
        m_preferences->load();
        m_owner = std::make_unique<QWidget>();
        m_window = new OptionsWindow(m_artwork, m_alarm, *m_fakes.mediaPlayer, *m_fakes.fileChooser, m_owner.get(),
                                     m_preferences.get());
        m_window->showOptions();
        m_window->showPage(PreferencesPage::pageIndex);
    }
    void cleanup()
    {
        m_owner.reset();
        m_preferences.reset();
    }

    void showsTheDefaults()
    {
        QVERIFY(m_window->preferencesPage()->isVisible());
        QCOMPARE(control<QSpinBox>("txtSnooze")->value(), 10);
        QCOMPARE(control<QSpinBox>("txtSnooze")->minimum(), 1);
        QCOMPARE(control<QSpinBox>("txtSnooze")->maximum(), 60);
        QCOMPARE(control<QCheckBox>("chkRingUntilAnswered")->isChecked(), false);
        QCOMPARE(control<QSpinBox>("txtRingLimit")->value(), 5);
        QVERIFY(!control<QSpinBox>("txtRingLimit")->isEnabled());
        QCOMPARE(control<QComboBox>("cboNotify")->currentText(), QStringLiteral("When the clock is hidden"));
        QCOMPARE(control<QCheckBox>("chkMissedReport")->isChecked(), true);
    }

    void editsAreKeptAtOnce()
    {
        control<QSpinBox>("txtSnooze")->setValue(3);
        control<QCheckBox>("chkRingUntilAnswered")->click();
        QVERIFY(control<QSpinBox>("txtRingLimit")->isEnabled());
        control<QSpinBox>("txtRingLimit")->setValue(2);
        control<QComboBox>("cboNotify")->setCurrentIndex(1);
        control<QCheckBox>("chkMissedReport")->click();

        Preferences kept(store());
        kept.load();
        QCOMPARE(kept.snoozeMinutes(), 3);
        QCOMPARE(kept.ringUntilAnswered(), true);
        QCOMPARE(kept.ringLimitMinutes(), 2);
        QCOMPARE(kept.notifyWhen(), NotifyWhen::Always);
        QCOMPARE(kept.missedReport(), false);
    }

    void followsTheModel()
    {
        m_preferences->setSnoozeMinutes(25);
        m_preferences->setNotifyWhen(NotifyWhen::Never);
        QCOMPARE(control<QSpinBox>("txtSnooze")->value(), 25);
        QCOMPARE(control<QComboBox>("cboNotify")->currentText(), QStringLiteral("Never"));
    }
};

QTEST_MAIN(PreferencesPageTest)
#include "tst_preferencespage.moc"
