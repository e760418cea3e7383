/*
 * Drives the Preferences page of the Options window over a Preferences object whose data sits in
 * an SQLite file in a temporary folder. init loads Preferences from a new store, builds
 * OptionsWindow over it and switches to PreferencesPage::pageIndex. Tests then change controls
 * found by name and read back either m_preferences or a second Preferences loaded from a new store
 * on the same file. m_dir lives for the whole run, so the file carries over between tests. QtTest
 * runs slots in declaration order, which lets showsTheDefaults see the defaults before later tests
 * write.
 */
#include "alarm/AlarmSettings.h"
#include "options/OptionsWindow.h"
#include "options/PreferencesPage.h"
#include "registry/Preferences.h"
#include "registry/SqliteRegistryStore.h"
#include "skins/Artwork.h"
#include "support/FakePlatform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

using namespace zac;

// The Options window's Preferences page over preferences in a real store: edits take effect and
// are kept at once, and the page shows what the store holds.
class PreferencesPageTest : public QObject
{
    Q_OBJECT

    template <typename T> T *control(const char *name)
    {
        // Looks up the control among m_window's descendants by object name. A missing name stops
        // the run through qFatal instead of returning null, so a renamed control fails loudly.
        auto *found = m_window->findChild<T *>(QLatin1String(name));
        if (!found) {
            qFatal("no control %s", name);
        }
        return found;
    }
    std::shared_ptr<RegistryBackend> store() const
    {
        // Each call makes a new SqliteRegistryStore on the same registry.sqlite file, so a
        // Preferences built on it reads what another one wrote.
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
        // Loaded before the window is built, so the page starts from what the file holds.
        m_preferences->load();
        m_owner = std::make_unique<QWidget>();
        m_window = new OptionsWindow(m_artwork, m_alarm, *m_fakes.mediaPlayer, *m_fakes.fileChooser, m_owner.get(),
                                     m_preferences.get());
        m_window->showOptions();
        m_window->showPage(PreferencesPage::pageIndex);
    }
    void cleanup()
    {
        // The owner goes first, then the Preferences the page was given. Nothing built on m_owner
        // is then left pointing at a destroyed Preferences.
        m_owner.reset();
        m_preferences.reset();
    }

    void showsTheDefaults()
    {
        QVERIFY(m_window->preferencesPage()->isVisible());
        // Snooze starts at 10 within the range 1 to 60. The ring limit is 5 and stays disabled
        // while ring-until-answered is unchecked.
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
        // Checking ring-until-answered is what enables the ring-limit box, so it must come before
        // the setValue(2).
        control<QCheckBox>("chkRingUntilAnswered")->click();
        QVERIFY(control<QSpinBox>("txtRingLimit")->isEnabled());
        control<QSpinBox>("txtRingLimit")->setValue(2);
        // Combo index 1 is expected to be stored as NotifyWhen::Always.
        control<QComboBox>("cboNotify")->setCurrentIndex(1);
        control<QCheckBox>("chkMissedReport")->click();

        // A separate Preferences reads the file back, so each edit must have been written as it
        // happened, with no save step.
        Preferences kept(store());
        kept.load();
        QCOMPARE(kept.snoozeMinutes(), 3);
        QCOMPARE(kept.ringUntilAnswered(), true);
        QCOMPARE(kept.ringLimitMinutes(), 2);
        QCOMPARE(kept.notifyWhen(), NotifyWhen::Always);
        QCOMPARE(kept.missedReport(), false);
    }

    // Typed minutes count once the field is left or Return is pressed, not digit by digit; a number
    // past the limits is brought to the nearest one and a note at the field says so.
    void typedMinutes_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("kept");
        QTest::addColumn<bool>("noted");
        // 61 and 250 are lowered to 60 and 0 is raised to 1, each with a note. 45 is in range and
        // gets no note. 99 in the ring limit is lowered to Preferences::maxRingLimitMinutes.
        QTest::newRow("snooze 61") << "txtSnooze"
                                   << "61" << 60 << true;
        QTest::newRow("snooze 45") << "txtSnooze"
                                   << "45" << 45 << false;
        QTest::newRow("snooze 0") << "txtSnooze"
                                  << "0" << 1 << true;
        QTest::newRow("snooze 250") << "txtSnooze"
                                    << "250" << 60 << true;
        QTest::newRow("ring limit 99") << "txtRingLimit"
                                       << "99" << Preferences::maxRingLimitMinutes << true;
    }
    void typedMinutes()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(int, kept);
        QFETCH(bool, noted);
        if (field == "txtRingLimit") {
            // The ring-limit box is disabled until this box is checked, so it could not take focus
            // or keys otherwise.
            control<QCheckBox>("chkRingUntilAnswered")->setChecked(true);
        }
        auto *box = control<QSpinBox>(qPrintable(field));
        // Counts changed signals, so the test can show that none fire while digits are typed.
        QSignalSpy changes(m_preferences.get(), &Preferences::changed);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, typed);
        QCOMPARE(changes.size(), 0); // nothing taken while typing
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->value(), kept);
        // The box shows the kept value with its " min" suffix, for example "60 min" after typing
        // 61.
        QCOMPARE(box->text(), QStringLiteral("%1 min").arg(kept));
        const int stored = field == "txtSnooze" ? m_preferences->snoozeMinutes() : m_preferences->ringLimitMinutes();
        QCOMPARE(stored, kept);
        QCOMPARE(QToolTip::isVisible(), noted);
        if (noted) {
            // The note must contain the number the value was brought to, for example "60". The
            // tooltip text is printed if the check fails.
            QVERIFY2(QToolTip::text().contains(QString::number(kept)), qPrintable(QToolTip::text()));
        }
        // The note is hidden so the next row's QToolTip::isVisible check starts from nothing
        // shown.
        QToolTip::hideText();
    }

    void followsTheModel()
    {
        // Setting values on the model updates the controls directly, without reopening the page.
        m_preferences->setSnoozeMinutes(25);
        m_preferences->setNotifyWhen(NotifyWhen::Never);
        QCOMPARE(control<QSpinBox>("txtSnooze")->value(), 25);
        QCOMPARE(control<QComboBox>("cboNotify")->currentText(), QStringLiteral("Never"));
    }
};

QTEST_MAIN(PreferencesPageTest)
#include "tst_preferencespage.moc"
