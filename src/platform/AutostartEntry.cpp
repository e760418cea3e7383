#include "platform/AutostartEntry.h"

#include "common/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>

namespace zac {

namespace {

// The escapes of a desktop-entry string value.
QString escapeString(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            escaped += QStringLiteral("\\\\");
            break;
        case '\n':
            escaped += QStringLiteral("\\n");
            break;
        case '\t':
            escaped += QStringLiteral("\\t");
            break;
        case '\r':
            escaped += QStringLiteral("\\r");
            break;
        default:
            escaped += c;
        }
    }
    // A leading blank would be taken as white space around the '='.
    if (escaped.startsWith(QLatin1Char(' '))) {
        escaped.replace(0, 1, QStringLiteral("\\s"));
    }
    return escaped;
}

} // namespace

AutostartEntry::AutostartEntry(QString folder, QString fileName)
    : m_folder(std::move(folder)), m_fileName(std::move(fileName))
{
}

QString AutostartEntry::defaultFolder()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config)) {
        config = QDir::homePath() + QStringLiteral("/.config");
    }
    return config + QStringLiteral("/autostart");
}

QString AutostartEntry::path() const
{
    return m_folder + QLatin1Char('/') + m_fileName;
}

QString AutostartEntry::execValue(const QString &program)
{
    // Quoting comes first; the string escapes are undone first when the entry is read.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : program) {
        switch (c.unicode()) {
        case '"':
        case '`':
        case '$':
        case '\\':
            quoted += QLatin1Char('\\');
            quoted += c;
            break;
        case '%':
            quoted += QStringLiteral("%%");
            break;
        default:
            quoted += c;
        }
    }
    quoted += QLatin1Char('"');
    // GLib, which most desktops use to read autostart entries, checks that the program named
    // first exists before it turns %% back into %, and so refuses an entry whose program path
    // holds a %. Such a path is handed to env, which GLib finds, as its argument.
    if (program.contains(QLatin1Char('%'))) {
        quoted.prepend(QStringLiteral("env "));
    }
    return escapeString(quoted);
}

QByteArray AutostartEntry::contents(const QString &program, const QString &name, const QString &icon)
{
    // 1.4: the newest version of the desktop entry format that the validators of current
    // distributions know (Debian 12's refuses 1.5); the entry uses nothing newer.
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Version=1.4\n");
    text += QStringLiteral("Name=") + escapeString(name) + QLatin1Char('\n');
    text += QStringLiteral("Comment=Starts the alarm clock in the notification area when you log in\n");
    text += QStringLiteral("Exec=") + execValue(program) + QLatin1Char('\n');
    if (!icon.isEmpty()) {
        text += QStringLiteral("Icon=") + escapeString(icon) + QLatin1Char('\n');
    }
    text += QStringLiteral("Terminal=false\n"
                           "X-GNOME-Autostart-enabled=true\n");
    return text.toUtf8();
}

bool AutostartEntry::write(const QString &program, const QString &name, const QString &icon, QString *error) const
{
    if (!QDir().mkpath(m_folder)) {
        if (error) {
            *error =
                QCoreApplication::translate("zac::AutostartEntry", "the folder %1 cannot be created").arg(m_folder);
        }
        return false;
    }
    // An entry that already reads the same is left alone: a start that finds the setting on
    // costs no write.
    const QByteArray bytes = contents(program, name, icon);
    QFile current(path());
    if (current.open(QIODevice::ReadOnly) && current.size() == bytes.size() && current.readAll() == bytes) {
        return true;
    }
    return TextFile::write(path(), QString::fromUtf8(bytes), error);
}

bool AutostartEntry::remove(QString *error) const
{
    QFile file(path());
    if (!QFileInfo::exists(path()) && !QFileInfo(path()).isSymLink()) {
        return true;
    }
    if (!file.remove()) {
        if (error) {
            *error = file.errorString();
        }
        return false;
    }
    return true;
}

bool AutostartEntry::exists() const
{
    return QFileInfo(path()).isFile();
}

} // namespace zac
