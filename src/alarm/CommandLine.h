#pragma once

#include "platform/Launcher.h"

#include <QString>

namespace zac {

// A command line taken apart into the program and what follows it.
struct ParsedCommandLine
{
    QString line;          // the command line with the quotes around a quoted program removed
    QString program;       // the program (or document) to open
    QString parameters;    // the rest of the line, leading blanks removed; may be empty
    QString workingFolder; // the folder of the program; empty means the current folder
};

// Splits a command line into the program and its parameters. An alarm holds the program and its
// arguments as one line, with no field of its own for either, so the split follows the way people
// write a command: the program in double quotes when its path holds blanks.
//  - A line beginning with a double quote has its program up to the next double quote; the two
//    quotes are removed from the line. With no closing quote the whole line is the program.
//  - An unquoted line has its program up to its first blank (the whole line without one), so a
//    path with blanks and no quotes is cut at its first blank; executeCommandLine then tries the
//    line as one program.
//  - The working folder is the program's folder: the part before the last folder separator in
//    the program's name, where both "\" and "/" separate folders, since alarm files move between
//    systems. A separator at the very start stands for itself ("\run.exe" gives "\", "/x" gives
//    "/"); one just after a colon keeps the separator (a drive's root, "C:\"). Without a
//    separator it is the current folder.
//  - The parameters are the rest of the line, leading blanks removed.
ParsedCommandLine parseCommandLine(const QString &line);

// Results of executeCommandLine, in the shell's convention: 32 or more means it was started.
namespace launchResult {
inline constexpr int started = 42;
inline constexpr int fileNotFound = 2;
inline constexpr int refused = 5;      // not allowed to be opened, and nothing was started
inline constexpr int cannotStart = 11; // the program exists but could not be started
inline constexpr int noOpener = 31;    // the desktop has nothing that opens it
} // namespace launchResult

inline bool launchSucceeded(int result)
{
    return result >= 32;
}

// The program of a command line that stands for the desktop's opener ("Start.exe", in any letter
// case): its parameters must be a web address (see webAddressToOpen; mailto is allowed too).
inline constexpr char openerProgram[] = "Start.exe";

// Starts a command line, never through a shell:
//  - the opener program opens its parameters with launcher.openUrl when they are a web address
//    or mail address; anything else is refused and nothing is run or started;
//  - otherwise a program that names an executable file (an absolute path, a path relative to
//    the given working folder or else the current folder, or a name found on PATH) is started
//    with its parameters split into arguments (QProcess::splitCommand rules), in the working
//    folder; an existing file or folder that is not a program is opened with the desktop's
//    opener;
//  - when that fails, the line is started directly: an unquoted line that names an executable
//    file as a whole (a path with blanks) is started as that one program, in its folder;
//    otherwise the whole line is split into arguments and started in the current folder.
// Returns the result of the first attempt, also when the direct start succeeded. workingFolder,
// when given, replaces the folder derived from the program's name.
int executeCommandLine(const QString &line, ShowMode show, Launcher &launcher, const QString &workingFolder = {});

} // namespace zac
