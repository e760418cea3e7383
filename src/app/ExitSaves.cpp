#include "app/ExitSaves.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

namespace zac {

void ExitSaves::add(const QString &what, std::function<bool()> save)
{
    m_stores.append(Store{what, std::move(save)});
}

QStringList ExitSaves::saveAll() const
{
    QStringList unsaved;
    for (const Store &store : m_stores) {
        if (!store.save()) {
            unsaved.append(store.what);
        }
    }
    return unsaved;
}

void ExitSaves::exit()
{
    if (m_question) {
        return; // asked already: the answer decides
    }
    const QStringList unsaved = saveAll();
    if (unsaved.isEmpty()) {
        emit finished();
        return;
    }
    ask(unsaved);
}

void ExitSaves::ask(const QStringList &unsaved)
{
    QString list;
    for (const QString &what : unsaved) {
        list += QStringLiteral("\n- ") + what;
    }
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Zorvane Alarm Clock"),
                                tr("These changes could not be saved:%1\n\nThe disk may be full or the folder "
                                   "read-only. Free some space and choose Try Again, or choose Quit to end the "
                                   "program without them.")
                                    .arg(list));
    box->setObjectName(QStringLiteral("unsavedAtExit"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    QAbstractButton *again = box->addButton(tr("&Try Again"), QMessageBox::AcceptRole);
    QAbstractButton *quit = box->addButton(tr("&Quit"), QMessageBox::DestructiveRole);
    box->setDefaultButton(qobject_cast<QPushButton *>(again));
    box->setEscapeButton(again);
    connect(box, &QMessageBox::buttonClicked, this, [this, quit](QAbstractButton *button) {
        m_question = nullptr;
        if (button == quit) {
            emit finished();
        } else {
            // Deferred, so the closing box is gone before a new question may open.
            QMetaObject::invokeMethod(this, &ExitSaves::exit, Qt::QueuedConnection);
        }
    });
    m_question = box;
    box->open();
}

} // namespace zac
