#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zac {

// Reads the comma-and-line separated value lists of the program's text files (settings.ini,
// alarm files). Blanks before a value and line ends between values are skipped; a value that
// begins with a double quote runs to the next double quote (or the end of the text when there
// is none), and the rest of its field up to the next comma or line end is dropped; any other
// value ends at a comma or a line end.
class ValueListReader
{
public:
    explicit ValueListReader(QString text);

    // The next value, or nothing when the text is used up.
    std::optional<QString> next();

    // Up to count values from the start of text.
    static QStringList read(const QString &text, int count);

private:
    bool isLineEnd(qsizetype i) const;
    void skipSeparator();

    QString m_text;
    qsizetype m_pos = 0;
};

} // namespace zac
