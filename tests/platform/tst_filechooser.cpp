#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "platform/linux/QtFileChooser.h"

using namespace zac;

// Answers the real toolkit dialogs as a user would, from a timer while the dialog runs modally.
class QtFileChooserTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void openAndSave_data();
    void openAndSave();
    void cancelGivesNothing_data();
    void cancelGivesNothing();

private:
    // Runs `answer` on the file dialog once it is open; m_dialogSeen tells whether one opened.
    void whenDialogOpens(std::function<void(QFileDialog *)> answer);

    static void typeFileName(QFileDialog *dialog, const QString &name);

    QTemporaryDir m_dir;
    QTimer m_guard;
    bool m_dialogSeen = false;
    QStringList m_filtersSeen;
};

void QtFileChooserTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir::setCurrent(m_dir.path())); // the dialogs start in the current folder
    // A dialog that never opens, or does not take the answer, must not hang the test.
    m_guard.setSingleShot(true);
    m_guard.callOnTimeout(this, [] {
        if (auto *widget = QApplication::activeModalWidget())
            widget->close();
    });
}

void QtFileChooserTest::whenDialogOpens(std::function<void(QFileDialog *)> answer)
{
    m_dialogSeen = false;
    m_filtersSeen.clear();
    auto *poll = new QTimer(this);
    poll->setInterval(20);
    connect(poll, &QTimer::timeout, this, [this, poll, answer] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        m_dialogSeen = true;
        m_filtersSeen = dialog->nameFilters();
        answer(dialog);
    });
    poll->start();
    m_guard.start(20000);
}

void QtFileChooserTest::typeFileName(QFileDialog *dialog, const QString &name)
{
    // As a user does: the name in the file-name field (it has the focus), then the dialog's OK.
    // Set rather than typed, so that no completion pops up over the field.
    auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (!edit)
        edit = dialog->findChild<QLineEdit *>();
    QVERIFY(edit);
    edit->setText(name);
    static_cast<QDialog *>(dialog)->accept(); // accept() is protected in QFileDialog
}

void QtFileChooserTest::openAndSave_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("filter");
    QTest::newRow("open an alarm file") << false << QStringLiteral("DAT (*.DAT)");
    QTest::newRow("save an alarm file") << true << QStringLiteral("DAT (*.DAT)");
    QTest::newRow("open media") << false << QStringLiteral("Media Files (*.mp3 *.wav *.mid)");
}

void QtFileChooserTest::openAndSave()
{
    QFETCH(bool, save);
    QFETCH(QString, filter);
    const QString wanted = m_dir.filePath(save ? QStringLiteral("new alarm.DAT") : QStringLiteral("my alarm.DAT"));
    if (!save) {
        QFile file(wanted);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    whenDialogOpens([wanted](QFileDialog *dialog) { typeFileName(dialog, wanted); });
    QWidget parent;
    QtFileChooser chooser;
    const QString chosen = save ? chooser.saveFileName(&parent, filter) : chooser.openFileName(&parent, filter);
    m_guard.stop();
    QVERIFY(m_dialogSeen);
    QCOMPARE(m_filtersSeen, QStringList{filter});
    QCOMPARE(chosen, wanted);
}

void QtFileChooserTest::cancelGivesNothing_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("open") << false;
    QTest::newRow("save") << true;
}

void QtFileChooserTest::cancelGivesNothing()
{
    QFETCH(bool, save);
    whenDialogOpens([](QFileDialog *dialog) { dialog->reject(); });
    QtFileChooser chooser;
    const QString filter = QStringLiteral("DAT (*.DAT)");
    const QString chosen = save ? chooser.saveFileName(nullptr, filter) : chooser.openFileName(nullptr, filter);
    m_guard.stop();
    QVERIFY(m_dialogSeen);
    QVERIFY(chosen.isEmpty());
}

QTEST_MAIN(QtFileChooserTest)
#include "tst_filechooser.moc"
