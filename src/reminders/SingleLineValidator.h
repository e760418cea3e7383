#pragma once

#include <QValidator>

namespace zac {

// Keeps a line edit's text on one line: what is typed or pasted has its line breaks and other
// control characters turned into blanks (as ReminderFile::singleLine does), so a pasted
// two-line note arrives as one line instead of carrying a line break into the file.
class SingleLineValidator final : public QValidator
{
    Q_OBJECT
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
};

} // namespace zac
