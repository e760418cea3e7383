#include "calendar/ParsedCalendar.h"

#include <algorithm>
#include <cstring>

namespace zac {

namespace {

// What icalparser_clean() writes into each component whose END line never came.
constexpr char missingEnd[] = "Missing END tag";

struct Source
{
    const char *next;
    const char *end;
    const std::atomic_bool *stop;
};

// libical's line source, as fgets: up to size - 1 bytes, ending after a line feed. Returns null at
// the end, and when asked to stop (which ends the parse as the end of the bytes would).
char *nextLine(char *buffer, size_t size, void *data)
{
    auto *source = static_cast<Source *>(data);
    if (source->next >= source->end || size < 2 || (source->stop && source->stop->load(std::memory_order_relaxed))) {
        return nullptr;
    }
    const size_t left = size_t(source->end - source->next);
    size_t length = std::min(left, size - 1);
    if (const void *feed = std::memchr(source->next, '\n', length)) {
        length = size_t(static_cast<const char *>(feed) - source->next) + 1;
    }
    std::memcpy(buffer, source->next, length);
    buffer[length] = '\0';
    source->next += length;
    return buffer;
}

void addCalendars(icalcomponent *root, QList<icalcomponent *> &calendars)
{
    if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT) {
        calendars.append(root);
        return;
    }
    for (icalcomponent *calendar = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT); calendar;
         calendar = icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT)) {
        calendars.append(calendar);
    }
}

} // namespace

ParsedCalendar::ParsedCalendar(const QByteArray &bytes, const std::atomic_bool *stop)
{
    icalerror_set_errors_are_fatal(0);
    Source source{bytes.constData(), bytes.constData() + bytes.size(), stop};
    m_parser = icalparser_new();
    icalparser_set_gen_data(m_parser, &source);
    // The calendars that ended (several come under one XROOT) are ours; what the end of the bytes
    // left open, libical closes, marking each open component, and keeps: the parser frees it.
    m_root = icalparser_parse(m_parser, nextLine);
    icalcomponent *open = icalparser_clean(m_parser);
    m_stopped = stop && stop->load();
    for (icalcomponent *root : {m_root, open}) {
        if (root) {
            addCalendars(root, m_calendars);
        }
    }
    for (icalcomponent *calendar : std::as_const(m_calendars)) {
        m_cutShort = m_cutShort || isCut(calendar);
    }
}

ParsedCalendar::~ParsedCalendar()
{
    if (m_root) {
        icalcomponent_free(m_root);
    }
    icalparser_free(m_parser);
}

bool ParsedCalendar::isCut(icalcomponent *component)
{
    for (icalproperty *error = icalcomponent_get_first_property(component, ICAL_XLICERROR_PROPERTY); error;
         error = icalcomponent_get_next_property(component, ICAL_XLICERROR_PROPERTY)) {
        const char *text = icalproperty_get_xlicerror(error);
        if (text && std::strncmp(text, missingEnd, sizeof missingEnd - 1) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace zac
