#pragma once

#include "alarm/AlarmSettings.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace zac {

// The names the commands give the alarm's actions: the command line's options (--beep, --media
// FILE, ...), the "action" of the bus and the socket, and the JSON of --list. The one list they
// all come from, and with the frequencies (alarmFrequencies) the one the help, the manual page
// and the shell completion are made from.
namespace CommandNames {

struct Action
{
    AlarmAction action;
    const char *name;
    const char *valueName; // what the option takes (FILE, COMMAND, ADDRESS), or nullptr
};

// In the order the Action page's type box lists them.
inline constexpr std::array<Action, 5> actions = {{
    {AlarmAction::Beep, "beep", nullptr},
    {AlarmAction::Media, "media", "FILE"},
    {AlarmAction::Program, "program", "COMMAND"},
    {AlarmAction::Browser, "web", "ADDRESS"},
    {AlarmAction::Shutdown, "shutdown", nullptr},
}};

// "none" for an alarm without an action (never set by a command).
QString nameOf(AlarmAction action);
std::optional<AlarmAction> actionNamed(const QString &name);
QStringList actionNames();
// The frequency a command names: one of alarmFrequencies in any letter case, in English or as
// the user's language shows it, gives that choice; any other text is kept as it is (it rings
// once a day, as a frequency typed into the Options window does).
QString frequencyNamed(const QString &text);

} // namespace CommandNames

} // namespace zac
