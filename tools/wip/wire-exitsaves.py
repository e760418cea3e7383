def rep(p,a,b,cnt=1):
    s=open(p).read()
    assert s.count(a)==cnt,(p,a,s.count(a))
    s=s.replace(a,b); open(p,'w').write(s)
p='src/app/Application.cpp'
rep(p,'''    connect(m_mainWindow, &MainWindow::unloaded, this, [this] {
        m_missed->recordExit();
        if (m_tray) {
            m_tray->removeIcon();
        }
        // The last save point: settings, a reminder list and preferences whose earlier save
        // failed are tried once more.
        if (m_settingsUnsaved) {
            writeSettings();
        }
        m_reminders->save();
        m_preferences->save();
        QCoreApplication::exit(0);
    });''','''    // The last save point: settings, a reminder list and preferences whose earlier save failed
    // are tried once more; what still cannot be saved is named before the program ends.
    auto *exitSaves = new ExitSaves(this);
    exitSaves->add(tr("your reminders (%1)").arg(QDir::toNativeSeparators(m_reminders->store().path())),
                   [this] { return m_reminders->save(); });
    exitSaves->add(tr("your settings (%1)").arg(QDir::toNativeSeparators(m_settings.path())),
                   [this] { return !m_settingsUnsaved || writeSettings(); });
    exitSaves->add(tr("your preferences (%1)")
                       .arg(QDir::toNativeSeparators(SqliteRegistryStore::defaultPath(m_paths.configFolder()))),
                   [this] { return m_preferences->save(); });
    connect(exitSaves, &ExitSaves::finished, this, [] { QCoreApplication::exit(0); });
    connect(m_mainWindow, &MainWindow::unloaded, this, [this, exitSaves] {
        m_missed->recordExit();
        if (m_tray) {
            m_tray->removeIcon();
        }
        exitSaves->exit();
    });''')
rep(p,'''#include <QDBusConnection>''','''#include <QDBusConnection>
#include <QDir>''')
rep(p,'''#include "app/Announcer.h"''','''#include "app/Announcer.h"
#include "app/ExitSaves.h"''')
rep('src/app/sources.cmake','''    ${CMAKE_CURRENT_LIST_DIR}/CommandClient.cpp''','''    ${CMAKE_CURRENT_LIST_DIR}/CommandClient.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExitSaves.cpp''')
rep(p,'''#include "reminders/ReminderList.h"''','''#include "reminders/ReminderList.h"
#include "reminders/ReminderStore.h"''')
