#pragma once

#include <QString>
#include <optional>

namespace zac {

// Writes values for ValueListReader so that each reads back exactly as it was, in the form
// older copies of the program read too: a value the reader would split or trim (a comma, a line
// end, an empty value, a leading blank or tab) is put in double quotes, any other is written as
// it is. The format has no escape for a double quote, so a value holding one can only be written
// bare, which the reader keeps whole only when nothing else in it needs quotes and it does not
// begin with the quote.
class ValueListWriter
{
public:
    // The value as it is to stand in the file, or nothing when no form of it reads back the same.
    static std::optional<QString> field(const QString &value);
};

} // namespace zac
