#pragma once

#include "alarm/AlarmSettings.h"

#include <QCoreApplication>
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
    {AlarmAction::Beep, QT_TRANSLATE_NOOP("zac::ActionTypes", "Play Beep Sound")},
    {AlarmAction::Media, QT_TRANSLATE_NOOP("zac::ActionTypes", "Play Mp3, Midi, Wav")},
    {AlarmAction::Program, QT_TRANSLATE_NOOP("zac::ActionTypes", "Launch An Application Program")},
    {AlarmAction::Browser, QT_TRANSLATE_NOOP("zac::ActionTypes", "Launch Browser To A Website")},
    {AlarmAction::Shutdown, QT_TRANSLATE_NOOP("zac::ActionTypes", "Shut Down Windows")},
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

// An action text as the Action page shows it: a type's text in the user's language, any other
// text as it was typed. The alarm and its files keep the types' English texts.
inline QString shownActionText(const QString &text)
{
    const ActionType *type = actionTypeNamed(text);
    return type ? QCoreApplication::translate("zac::ActionTypes", type->text) : text;
}

// The action text a text of the Action page stands for: the English text of a type shown in the
// user's language, any other text as it is.
inline QString storedActionText(const QString &shown)
{
    for (const ActionType &type : actionTypes) {
        if (shown == QCoreApplication::translate("zac::ActionTypes", type.text)) {
            return QLatin1String(type.text);
        }
    }
    return shown;
}

} // namespace zac
