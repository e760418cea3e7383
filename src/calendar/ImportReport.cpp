/*
 * Builds the text of an import's report from the Import it refers to. summary() counts the
 * imported reminders, notes a file cut short, counts skipped events per reason in the order of
 * reasonLines, and names at most namedInSummary of them; details() gives the full list only when
 * the summary could not name them all. Both go through line(), so an event reads the same in each.
 * The report keeps a reference to the Import, which must outlive it.
 */
#include "calendar/ImportReport.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <array>

namespace zac {

namespace {

using ReminderCalendar::SkipReason;

// The reasons in the order the summary counts them, each with its line.
struct ReasonLine
{
    SkipReason reason;
    const char *text;
};

// QT_TRANSLATE_N_NOOP only marks these texts for translation; summary() translates each through
// tr() with the count for %n, and a reason with no entry here is never counted.
constexpr std::array<ReasonLine, 7> reasonLines{{
    {SkipReason::Past, QT_TRANSLATE_N_NOOP("zac::ImportReport", "%n started in the past")},
    {SkipReason::LastOccurrence, QT_TRANSLATE_N_NOOP("zac::ImportReport", "%n repeated for the last time in the past")},
    {SkipReason::Cancelled, QT_TRANSLATE_N_NOOP("zac::ImportReport", "%n cancelled")},
    {SkipReason::UnknownZone, QT_TRANSLATE_N_NOOP("zac::ImportReport", "%n in a time zone that is unknown")},
    {SkipReason::NoStart, QT_TRANSLATE_N_NOOP("zac::ImportReport", "%n without a start that can be read")},
    {SkipReason::TooFarBack, QT_TRANSLATE_N_NOOP("zac::ImportReport", "%n repeating from too long ago")},
    {SkipReason::CutShort, QT_TRANSLATE_N_NOOP("zac::ImportReport", "%n cut off where the file ends")},
}};

} // namespace

QString ImportReport::line(const ReminderCalendar::Skipped &skipped)
{
    // An event with an empty summary still gets a name, so no line starts with a bare colon.
    const QString summary = skipped.summary.isEmpty() ? tr("(an event without a summary)") : skipped.summary;
    return QStringLiteral("- ") + summary + QStringLiteral(": ") + skipped.reason;
}

QString ImportReport::summary() const
{
    QStringList lines{tr("%n reminder(s) imported.", nullptr, int(m_import.reminders.size()))};
    if (m_import.cutShort) {
        lines << tr("The file ends before its calendar does (it may have been cut short): what it holds whole "
                    "was read, what followed is missing.");
    }
    const auto &skipped = m_import.skipped;
    if (skipped.isEmpty()) {
        return lines.join(QLatin1Char('\n'));
    }
    lines << tr("%n event(s) skipped:", nullptr, int(skipped.size()));
    for (const ReasonLine &reason : reasonLines) {
        // One pass over the skipped list per reason; the counts are computed, not stored.
        const auto count =
            std::count_if(skipped.begin(), skipped.end(), [&](const auto &each) { return each.kind == reason.reason; });
        if (count > 0) {
            // Reasons with no events get no line at all.
            lines << QStringLiteral("  ") + tr(reason.text, nullptr, int(count));
        }
    }
    // For example, 5 skipped events are all named and details() is empty; 6 give "The first 5:"
    // and a pointer to Details.
    if (skipped.size() <= namedInSummary) {
        for (const auto &each : skipped) {
            lines << line(each);
        }
    } else {
        lines << tr("The first %n:", nullptr, namedInSummary);
        for (int i = 0; i < namedInSummary; ++i) {
            lines << line(skipped.at(i));
        }
        lines << tr("Details lists all of them.");
    }
    return lines.join(QLatin1Char('\n'));
}

QStringList ImportReport::details() const
{
    const auto &skipped = m_import.skipped;
    // The same cut as in summary(), so details are empty exactly when the summary already named
    // every skipped event.
    if (skipped.size() <= namedInSummary) {
        return {};
    }
    QStringList lines{tr("Skipped:")};
    // One more than the events, for the heading line.
    lines.reserve(skipped.size() + 1);
    for (const auto &each : skipped) {
        lines << line(each);
    }
    return lines;
}

} // namespace zac
