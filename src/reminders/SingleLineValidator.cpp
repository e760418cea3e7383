#include "reminders/SingleLineValidator.h"

#include "reminders/ReminderFile.h"

namespace zac {

QValidator::State SingleLineValidator::validate(QString &input, int &pos) const
{
    const QString line = ReminderFile::singleLine(input);
    if (line.size() != input.size()) {
        // A CR LF pair became one blank: the cursor moves back by the pairs before it.
        pos = int(ReminderFile::singleLine(input.left(pos)).size());
    }
    input = line;
    return Acceptable;
}

void SingleLineValidator::fixup(QString &input) const
{
    input = ReminderFile::singleLine(input);
}

} // namespace zac
