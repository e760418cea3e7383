#pragma once

#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>

namespace zac {

// The alarm a command sets, as OK in the Options window would; what is not given stays as it is.
struct AlarmRequest
{
    QTime time;
    std::optional<QString> frequency;
    std::optional<QString> message;
    // "beep", "media", "program", "web" or "shutdown"; target is the file, command or address.
    std::optional<QString> action;
    QString target;
};

// What one run of the command line asks of the running clock.
struct ClockRequest
{
    bool startInTray = false; // start the clock hidden, when it is not running
    bool show = false;
    bool hide = false;
    bool quit = false;
    std::optional<AlarmRequest> alarm;
    std::optional<bool> alarmEnabled;
    std::optional<QDateTime> remindAt;
    QString remindNote;
    bool list = false;
    bool json = false;
    // Answers to a ringing alarm: snooze for these minutes (0: the preferred minutes), or stop it.
    std::optional<int> snoozeMinutes;
    bool stop = false;

    // Whether anything is asked of a running clock (rather than starting one).
    bool hasCommands() const
    {
        return show || hide || quit || alarm || alarmEnabled || remindAt || list || snoozeMinutes || stop;
    }
};

} // namespace zac
