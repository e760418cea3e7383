#include "alarm/CommandLine.h"

#include "alarm/WebAddress.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace zac {

namespace {

bool isFolderSeparator(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

QString withoutLeadingBlanks(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char(' ')) {
        ++start;
    }
    return text.mid(start);
}

// Where the program of a command line is on disk, or an empty text when it is nowhere.
// A relative path is taken from the given working folder, or else from the current folder:
// the folder derived from the program's own name is that path's folder already, so resolving
// against it would count the folder twice. A bare name is looked up on PATH first.
QString locate(const QString &program, const QString &givenFolder)
{
    if (program.isEmpty()) {
        return {};
    }
    const bool bareName = !program.contains(QLatin1Char('/')) && !program.contains(QLatin1Char('\\'));
    if (bareName) {
        const QString onPath = QStandardPaths::findExecutable(program);
        if (!onPath.isEmpty()) {
            return onPath;
        }
    }
    const QDir base(givenFolder.isEmpty() ? QDir::currentPath() : givenFolder);
    const QFileInfo file(base.absoluteFilePath(program));
    return file.exists() ? file.absoluteFilePath() : QString();
}

// The first attempt: start the program with its parameters, or open a document.
int openProgram(const ParsedCommandLine &parsed, const QString &givenFolder, const QString &folder, ShowMode show,
                Launcher &launcher)
{
    const QString path = locate(parsed.program, givenFolder);
    if (path.isEmpty()) {
        return launchResult::fileNotFound;
    }
    const QFileInfo file(path);
    if (file.isFile() && file.isExecutable()) {
        // The absolute path, because a relative one would be looked up again from inside the
        // working folder once the new process has changed to it.
        const QStringList arguments = QProcess::splitCommand(parsed.parameters);
        return launcher.startProgram(path, arguments, folder, show) ? launchResult::started : launchResult::cannotStart;
    }
    return launcher.openUrl(QUrl::fromLocalFile(path)) ? launchResult::started : launchResult::noOpener;
}

// The direct start of a line whose first attempt failed. An unquoted line that names a program
// as a whole is that program with blanks in its path ("/home/me/My Tools/run"): it is started
// as one. Otherwise the line is split into arguments and started in the current folder.
void startDirectly(const QString &original, const ParsedCommandLine &parsed, const QString &givenFolder, ShowMode show,
                   Launcher &launcher)
{
    if (!original.startsWith(QLatin1Char('"')) && parsed.line.contains(QLatin1Char(' '))) {
        const QString whole = locate(parsed.line, givenFolder);
        const QFileInfo file(whole);
        if (!whole.isEmpty() && file.isFile() && file.isExecutable()) {
            const ParsedCommandLine asOne = parseCommandLine(QLatin1Char('"') + parsed.line + QLatin1Char('"'));
            launcher.startProgram(whole, {}, givenFolder.isEmpty() ? asOne.workingFolder : givenFolder, show);
            return;
        }
    }
    const QStringList arguments = QProcess::splitCommand(parsed.line);
    if (!arguments.isEmpty()) {
        launcher.startProgram(arguments.first(), arguments.mid(1), QString(), show);
    }
}

} // namespace

ParsedCommandLine parseCommandLine(const QString &commandLine)
{
    // p is the position (counted from 1) just after the program's name; at(i) is the character
    // at position i.
    QString line = commandLine;
    const auto at = [&line](qsizetype position) { return line.at(position - 1); };

    // The program's end: its closing quote, or the first blank of an unquoted line.
    qsizetype p = 0;
    if (line.startsWith(QLatin1Char('"'))) {
        const qsizetype closingIndex = line.indexOf(QLatin1Char('"'), 1);
        if (closingIndex >= 0) {
            const qsizetype q = closingIndex + 1;
            line = line.mid(1, q - 2) + line.mid(q);
            p = q - 1;
        }
    } else {
        p = line.indexOf(QLatin1Char(' ')) + 1; // 0 when there is no blank
    }
    // No end found: the whole line is the program.
    if (p == 0) {
        p = line.size() + 1;
    }

    ParsedCommandLine parsed;
    // The working folder ends at the last separator inside the program's name.
    for (qsizetype b = p - 1; b >= 1; --b) {
        if (!isFolderSeparator(at(b))) {
            continue;
        }
        if (b == 1) {
            parsed.workingFolder = line.left(1);
        } else if (at(b - 1) == QLatin1Char(':')) {
            parsed.workingFolder = line.left(b);
        } else {
            parsed.workingFolder = line.left(b - 1);
        }
        break;
    }
    parsed.program = line.left(p - 1);
    parsed.parameters = withoutLeadingBlanks(line.mid(p - 1));
    parsed.line = line;
    return parsed;
}

int executeCommandLine(const QString &line, ShowMode show, Launcher &launcher, const QString &workingFolder)
{
    const ParsedCommandLine parsed = parseCommandLine(line);

    if (parsed.program.compare(QLatin1String(openerProgram), Qt::CaseInsensitive) == 0) {
        // The opener opens web and mail addresses and nothing else; a refusal is final, so the
        // direct start below never gets to run what an alarm file put after it.
        const auto url = webAddressToOpen(parsed.parameters, WebSchemes::WebAndMail);
        if (!url) {
            return launchResult::refused;
        }
        return launcher.openUrl(*url) ? launchResult::started : launchResult::noOpener;
    }

    const QString folder = workingFolder.isEmpty() ? parsed.workingFolder : workingFolder;
    const int result = openProgram(parsed, workingFolder, folder, show, launcher);
    if (!launchSucceeded(result)) {
        // The direct start, for a program whose name the split above got wrong. Its own result
        // does not count: the caller learns of the first attempt only.
        startDirectly(line, parsed, workingFolder, show, launcher);
    }
    return result;
}

} // namespace zac
