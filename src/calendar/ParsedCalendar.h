#pragma once

#include <QByteArray>
#include <QList>

#include <atomic>

#include <libical/ical.h>

namespace zac {

// The calendars a file holds, as libical reads them. A file cut short (a download or a copy that
// stopped, a full disk) still gives its components up to the cut: the calendar it ends in is kept
// with what it holds, and every component the cut falls into is marked (isCut) so that nothing
// half read is taken for whole.
class ParsedCalendar final
{
public:
    // Reads the bytes line by line; a set `stop` ends the reading early (stopped()).
    ParsedCalendar(const QByteArray &bytes, const std::atomic_bool *stop);
    ~ParsedCalendar();
    ParsedCalendar(const ParsedCalendar &) = delete;
    ParsedCalendar &operator=(const ParsedCalendar &) = delete;

    // The VCALENDARs, in the order of the file; none when the bytes hold no calendar.
    const QList<icalcomponent *> &calendars() const { return m_calendars; }
    // The file ends inside a calendar.
    bool cutShort() const { return m_cutShort; }
    bool stopped() const { return m_stopped; }

    // Whether the file ends inside this component (its END line never came).
    static bool isCut(icalcomponent *component);

private:
    icalparser *m_parser;
    icalcomponent *m_root = nullptr; // the calendars that ended; the parser keeps what was left open
    QList<icalcomponent *> m_calendars;
    bool m_cutShort = false;
    bool m_stopped = false;
};

} // namespace zac
