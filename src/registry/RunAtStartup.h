#pragma once

#include "platform/AutostartEntry.h"
#include "registry/RegistryBackend.h"

#include <QString>
#include <memory>

namespace zac {

class EasyRegistry;

// Registers the program to start when the user logs in, in two places: the Run value in the
// registry store (the program's record of the registration) and an autostart desktop entry
// (what makes the desktop start it). The entry names the executable that is really running,
// wherever it was started from.
class RunAtStartup
{
public:
    struct Program
    {
        QString executablePath; // absolute path of the running executable
        QString name;           // shown by the desktop's session settings
        QString iconPath;       // absolute path of the program's icon
    };

    static const QString runKey;
    static const QString valueName;
    // The same name in other letter case: the store matches names without regard to case.
    static const QString otherCaseName;
    static const QString entryFileName;

    RunAtStartup(std::shared_ptr<RegistryBackend> registry, Program program,
                 QString autostartFolder = AutostartEntry::defaultFolder());

    // The Run value's data: the executable's own folder (not the data folder of an installed
    // program), the platform's separator and the executable's file name.
    QString runValueData() const;

    // Writes the Run value and the autostart entry. On failure nothing is left half done where
    // that can be helped: a Run value written before the entry failed is taken back.
    bool enable(QString *error);
    // Removes the Run value (writing it first, so that the removal cannot fail for want of it)
    // and the autostart entry.
    bool disable(QString *error);
    // Whether the desktop will start the program at the next log-in.
    bool isRegistered() const { return m_entry.exists(); }

    const AutostartEntry &entry() const { return m_entry; }
    const Program &program() const { return m_program; }

private:
    void prepareRunKey();
    static bool hasRunValue(EasyRegistry &registry);

    std::shared_ptr<RegistryBackend> m_registry;
    Program m_program;
    AutostartEntry m_entry;
};

} // namespace zac
