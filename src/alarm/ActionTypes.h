#pragma once

#include "alarm/AlarmSettings.h"

#include <QString>
#include <array>

namespace zac {

// The action types as the alarm knows them by name: the text the Action page's type box lists and
// an alarm file holds in its sixth line.
struct ActionType
{
    AlarmAction action;
    const char *text;
};

// In the order the type box lists them.
inline constexpr std::array<ActionType, 5> actionTypes = {{
    {AlarmAction::Beep, "Play Beep Sound"},
    {AlarmAction::Media, "Play Mp3, Midi, Wav"},
    {AlarmAction::Program, "Launch An Application Program"},
    {AlarmAction::Browser, "Launch Browser To A Website"},
    {AlarmAction::Shutdown, "Shut Down Windows"},
}};

// The type an action text names exactly, or nullptr.
inline const ActionType *actionTypeNamed(const QString &text)
{
    for (const ActionType &type : actionTypes) {
        if (text == QLatin1String(type.text)) {
            return &type;
        }
    }
    return nullptr;
}

// The text of an action's type; empty for AlarmAction::None, which has none.
inline QString actionTypeText(AlarmAction action)
{
    for (const ActionType &type : actionTypes) {
        if (type.action == action) {
            return QLatin1String(type.text);
        }
    }
    return {};
}

} // namespace zac
