#pragma once

#include <QString>

namespace zac {

// Where the program finds its files. Read-only assets (skins, sounds, images) come from the
// application folder; files the program writes live in the user's config folder, since an
// installed program's folder is not writable.
class AppPaths
{
public:
    // executableFolder is where the program's executable lies, by default the application folder
    // (as in the build tree).
    AppPaths(QString appFolder, QString configFolder, QString executableFolder = {});

    // The folder of the executable and the user's config folder for this program.
    static AppPaths forRunningProgram();

    // The application folder of a program whose executable lies in executableFolder: that folder
    // itself, or the installed asset folder <prefix>/share/zorvane-alarm-clock for <prefix>/bin.
    static QString assetFolderFor(const QString &executableFolder);

    // A program part loaded or run only when needed (a module, a helper program) of a program whose
    // executable lies in executableFolder: beside it in the build tree, else in the installed
    // <prefix>/lib/zorvane-alarm-clock for <prefix>/bin.
    static QString partFileFor(const QString &executableFolder, const QString &name);

    const QString &appFolder() const { return m_appFolder; }
    const QString &configFolder() const { return m_configFolder; }

    // An asset in the application folder.
    QString asset(const QString &name) const;
    // A part of this program loaded or run only when needed (see partFileFor).
    QString partFile(const QString &name) const { return partFileFor(m_executableFolder, name); }

    // A file the program writes, in the config folder (created when missing). A file of that
    // name found beside the executable while the config folder has none is copied over once,
    // so settings kept by an older copy of the program are not lost. Temporary files that an
    // interrupted save of that file left in the config folder are removed (the program asks for
    // its files at start-up, when no save of its own can be under way).
    QString userFile(const QString &name) const;

private:
    void removeStaleTemporaries(const QString &name) const;

    QString m_appFolder;
    QString m_configFolder;
    QString m_executableFolder;
};

} // namespace zac
