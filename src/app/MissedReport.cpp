/*
 * Gathers missed alarm times and reminders as dated items, in any order, and turns them into the
 * report text. addAlarms and addReminder only append items and add to a count. text sorts a copy
 * of the items by wall time and puts a heading for the cause above them. Under the heading comes
 * the count of older alarm times left out, and a fixed closing line ends the text.
 */
#include "app/MissedReport.h"
#include "common/ShownTime.h"

#include "alarm/AlarmOccurrences.h"
#include "common/TimeText.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

namespace zac {

void MissedReport::addAlarms(const AlarmOccurrences &alarms, const QString &message)
{
    // An empty message gives the bare label "Alarm". Every listed time of this alarm shares the
    // same label.
    const QString what = message.isEmpty() ? QCoreApplication::translate("MissedReport", "Alarm")
                                           : QCoreApplication::translate("MissedReport", "Alarm: %1").arg(message);
    for (const QDateTime &wall : alarms.newest) {
        m_items.append({wall, what});
    }
    // Only the newest times become lines; the rest of the total join the running count. For
    // example, a total of 30 with 12 newest adds 18.
    m_earlierAlarms += alarms.total - int(alarms.newest.size());
}

void MissedReport::addReminder(const QDateTime &wall, const QString &note)
{
    m_items.append({wall, QCoreApplication::translate("MissedReport", "Reminder: %1").arg(note)});
}

QString MissedReport::text(Cause cause) const
{
    QList<Item> items = m_items;
    // Sorting a copy keeps text const. stable_sort keeps items with equal times in the order they
    // were added.
    std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) { return a.wall < b.wall; });
    QStringList lines;
    lines << (cause == Cause::Asleep
                  ? QCoreApplication::translate("MissedReport", "Missed while the computer was asleep:")
                  : QCoreApplication::translate("MissedReport", "Missed while the clock was not running:"));
    // The times not listed are the oldest: counted above the list, which ends with the newest.
    if (m_earlierAlarms > 0) {
        // Passing the count as %n lets each translation choose its own plural form.
        lines << QCoreApplication::translate("MissedReport", "Earlier times of the alarm, not listed: %n", nullptr,
                                             m_earlierAlarms);
    }
    const QLocale locale;
    for (const Item &item : items) {
        // Each line is the date in the locale's short format, the time as ShownTime writes it, two
        // spaces, then the label.
        lines << QStringLiteral("%1 %2  %3")
                     .arg(locale.toString(item.wall.date(), QLocale::ShortFormat), ShownTime::text(item.wall.time()),
                          item.what);
    }
    lines << QCoreApplication::translate("MissedReport", "Nothing was run late: no program, web page or shutdown.");
    return lines.join(QLatin1Char('\n'));
}

} // namespace zac
