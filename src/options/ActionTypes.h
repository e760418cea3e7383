#pragma once

#include "alarm/AlarmSettings.h"

#include <QString>
#include <array>

namespace zac {

// The action types as the Action page lists them, with the explanation each shows.
struct ActionType
{
    AlarmAction action;
    const char *text;
    const char *explanation;
};

inline constexpr std::array<ActionType, 5> actionTypes = {{
    {AlarmAction::Beep, "Play Beep Sound", "Beep sound will be played"},
    {AlarmAction::Media, "Play Mp3, Midi, Wav", "MP3, Midi, or Wav will be played"},
    {AlarmAction::Program, "Launch An Application Program", "Please browse for a program to execute"},
    {AlarmAction::Browser, "Launch Browser To A Website", "Enter the Web Destination URL"},
    {AlarmAction::Shutdown, "Shut Down Windows", "This action will shut down your PC automatically"},
}};

} // namespace zac
