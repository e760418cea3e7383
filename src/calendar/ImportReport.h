#pragma once

#include "calendar/ReminderCalendar.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace zac {

// What the user is told after an import. A calendar of years gives tens of thousands of skipped
// events; the summary stays a few lines whatever the file: what was imported, how many events were
// skipped for each reason, the first few of them by name, and whether the file was cut short. The
// details list every skipped event with its reason.
class ImportReport final
{
    Q_DECLARE_TR_FUNCTIONS(zac::ImportReport)

public:
    // How many skipped events the summary names.
    static constexpr int namedInSummary = 5;

    explicit ImportReport(const ReminderCalendar::Import &import) : m_import(import) {}

    QString summary() const;
    // Its lines; none when the summary tells it all already.
    QStringList details() const;

private:
    static QString line(const ReminderCalendar::Skipped &skipped);

    const ReminderCalendar::Import &m_import;
};

} // namespace zac
