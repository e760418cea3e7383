#pragma once

#include <QString>

namespace zac {

// The desktop's own way of starting a program when the user logs in: a desktop entry in the
// autostart folder ($XDG_CONFIG_HOME/autostart, by default ~/.config/autostart).
class AutostartEntry
{
public:
    AutostartEntry(QString folder, QString fileName);

    // The user's autostart folder. A relative $XDG_CONFIG_HOME is ignored, as the base
    // directory rules require.
    static QString defaultFolder();

    QString path() const;

    // The Exec value that starts program (an absolute path) with no arguments: the path in
    // double quotes with ", `, $ and \ escaped, % doubled, and the whole escaped once more as a
    // desktop-entry string. A path with a % is started through env (see the source).
    static QString execValue(const QString &program);
    // The whole entry, LF line ends.
    static QByteArray contents(const QString &program, const QString &name, const QString &icon);

    // Writes the entry atomically (creating the folder); false and a reason when it cannot.
    bool write(const QString &program, const QString &name, const QString &icon, QString *error) const;
    // Removes the entry; an entry that is not there counts as removed.
    bool remove(QString *error) const;
    // Whether an entry of this name is in the folder (the desktop would start it).
    bool exists() const;

private:
    QString m_folder;
    QString m_fileName;
};

} // namespace zac
