#include "app/SettingsSaver.h"

#include <QCoreApplication>

namespace zac {

SettingsSaver::SettingsSaver(QString path, QObject *parent) : QObject(parent), m_settings(std::move(path))
{
}

bool SettingsSaver::write()
{
    QString error;
    if (m_settings.write(&error)) {
        m_unsaved = false;
        m_failing = false;
        return true;
    }
    m_unsaved = true;
    // Once per trouble: while saves keep failing (a full disk), each new attempt says nothing new.
    if (!m_failing) {
        m_failing = true;
        // Translated as the application's own text, which it was before it had a class of its own.
        emit problem(QCoreApplication::translate(
                         "zac::Application", "Your settings could not be saved to %1: %2\n\nThey are kept while "
                                             "the program runs and saved again at your next change and when you exit.")
                         .arg(m_settings.path(), error));
    }
    return false;
}

void SettingsSaver::saveAtExit()
{
    if (m_unsaved) {
        write();
    }
}

} // namespace zac
