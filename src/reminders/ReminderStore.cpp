#include "reminders/ReminderStore.h"

#include "common/TextFile.h"
#include "reminders/ReminderFile.h"
#include "reminders/ReminderList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>

namespace zac {

ReminderStore::ReminderStore(ReminderList &list, QString path, QObject *parent)
    : QObject(parent), m_list(list), m_path(std::move(path))
{
    m_savedRevision = m_list.revision();
}

void ReminderStore::load()
{
    const QFileInfo info(m_path);
    QString error;
    if (info.exists() || info.isSymLink()) {
        QByteArray bytes;
        QFile file(m_path);
        if (info.isDir()) {
            error = tr("it is a folder");
        } else if (!file.open(QIODevice::ReadOnly)) {
            error = file.errorString();
        } else {
            bytes = file.readAll();
            if (file.error() != QFile::NoError) {
                error = file.errorString();
            } else if (bytes.contains('\0')) {
                error = tr("it does not hold text");
            }
        }
        if (error.isEmpty()) {
            m_list.append(ReminderFile::parse(TextFile::decode(bytes)));
        } else {
            m_unreadable = true;
            qWarning("Reminders could not be read from %s (%s); the file is kept as it is", qPrintable(m_path),
                     qPrintable(error));
            emit problem(tr("Your reminders could not be read from %1 (%2).\n\nThe file is kept: when you next "
                            "change your reminders it is renamed to %1.unreadable and a new file is started.")
                             .arg(QDir::toNativeSeparators(m_path), error));
        }
    }
    // What was read is what the file holds: nothing to write until the list changes.
    m_savedRevision = m_list.revision();
}

bool ReminderStore::isSaved() const
{
    return m_list.revision() == m_savedRevision;
}

bool ReminderStore::save()
{
    return isSaved() || write();
}

bool ReminderStore::saveIfChanged()
{
    const quint64 revision = m_list.revision();
    if (revision == m_savedRevision) {
        return true;
    }
    if (m_failing && revision == m_failedRevision && ++m_ticksSinceFailure < retryTicks) {
        return false; // tried already: a failing disk is not hit every second
    }
    return write();
}

bool ReminderStore::write()
{
    const quint64 revision = m_list.revision();
    QString error;
    if (m_unreadable && !setAside(&error)) {
        saveFailed(tr("the unreadable file could not be renamed: %1").arg(error));
        return false;
    }
    if (!TextFile::write(m_path, ReminderFile::format(m_list.reminders()), &error)) {
        saveFailed(error);
        return false;
    }
    ++m_writes;
    m_savedRevision = revision;
    m_failing = false;
    return true;
}

bool ReminderStore::setAside(QString *error)
{
    const QString base = m_path + QLatin1String(".unreadable");
    QString target = base;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n) {
        target = base + QLatin1Char('-') + QString::number(n);
    }
    if (!QDir().rename(m_path, target)) {
        // Gone meanwhile: nothing left to keep.
        if (!QFileInfo::exists(m_path) && !QFileInfo(m_path).isSymLink()) {
            m_unreadable = false;
            return true;
        }
        *error = tr("permission denied or the folder is read-only");
        return false;
    }
    qWarning("Unreadable reminder file %s renamed to %s", qPrintable(m_path), qPrintable(target));
    m_setAsidePath = target;
    m_unreadable = false;
    return true;
}

void ReminderStore::saveFailed(const QString &error)
{
    m_failedRevision = m_list.revision();
    m_ticksSinceFailure = 0;
    qWarning("Reminders could not be saved to %s: %s", qPrintable(m_path), qPrintable(error));
    if (!m_failing) {
        m_failing = true;
        emit problem(tr("Your reminders could not be saved to %1: %2\n\nThey are kept while the program runs, "
                        "and saving them is tried again until it succeeds.")
                         .arg(QDir::toNativeSeparators(m_path), error));
    }
}

} // namespace zac
