/*
 * Translates between AlarmAction values and the names commands use, by walking the single actions
 * table in order. It also matches a typed frequency against the alarm's frequency choices. Action
 * names match exactly; frequencies match in any letter case.
 */
#include "remote/CommandNames.h"

#include "alarm/AlarmFrequency.h"

namespace zac::CommandNames {

QString nameOf(AlarmAction action)
{
    for (const Action &entry : actions) {
        if (entry.action == action) {
            return QLatin1String(entry.name);
        }
    }
    // Only an action that has no entry in the table reaches "none".
    return QStringLiteral("none");
}

std::optional<AlarmAction> actionNamed(const QString &name)
{
    for (const Action &entry : actions) {
        // The match is exact and case-sensitive: "Web" does not name the web action.
        if (name == QLatin1String(entry.name)) {
            return entry.action;
        }
    }
    return std::nullopt;
}

QStringList actionNames()
{
    QStringList names;
    for (const Action &entry : actions) {
        names << QLatin1String(entry.name);
    }
    return names;
}

QString frequencyNamed(const QString &text)
{
    const QString trimmed = text.trimmed();
    for (const QString &choice : alarmFrequencies) {
        if (choice.compare(trimmed, Qt::CaseInsensitive) == 0 ||
            shownFrequency(choice).compare(trimmed, Qt::CaseInsensitive) == 0) {
            return choice;
        }
    }
    // When no choice matches, the original untrimmed text is returned.
    return text;
}

} // namespace zac::CommandNames
