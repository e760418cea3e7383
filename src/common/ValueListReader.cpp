/*
 * Splits text into values with one cursor, m_pos, that next() moves forward: it skips blanks and
 * line ends, takes a quoted or bare value, then skipSeparator() steps past the one comma or run of
 * line ends that closed it. read() calls next() until it has count values or the text runs out.
 */
#include "common/ValueListReader.h"

#include <utility>

namespace zac {

ValueListReader::ValueListReader(QString text) : m_text(std::move(text))
{
}

bool ValueListReader::isLineEnd(qsizetype i) const
{
    return m_text.at(i) == QLatin1Char('\r') || m_text.at(i) == QLatin1Char('\n');
}

// After a value: step over the comma or the line end that closed it.
void ValueListReader::skipSeparator()
{
    if (m_pos >= m_text.size()) {
        return;
    }
    if (m_text.at(m_pos) == QLatin1Char(',')) {
        ++m_pos;
        return;
    }
    // A whole run of line ends is one separator, so a CR LF pair does not yield an empty value.
    while (m_pos < m_text.size() && isLineEnd(m_pos)) {
        ++m_pos;
    }
}

std::optional<QString> ValueListReader::next()
{
    const qsizetype size = m_text.size();
    while (m_pos < size &&
           (m_text.at(m_pos) == QLatin1Char(' ') || m_text.at(m_pos) == QLatin1Char('\t') || isLineEnd(m_pos))) {
        ++m_pos;
    }
    if (m_pos >= size) {
        return std::nullopt;
    }

    QString value;
    if (m_text.at(m_pos) == QLatin1Char('"')) {
        const qsizetype close = m_text.indexOf(QLatin1Char('"'), m_pos + 1);
        const qsizetype end = close < 0 ? size : close;
        value = m_text.mid(m_pos + 1, end - m_pos - 1);
        // With no closing quote the value runs to the end of the text: "\"ab" gives ab.
        m_pos = close < 0 ? size : close + 1;
        // Whatever follows the closing quote in the same field is not part of any value.
        while (m_pos < size && m_text.at(m_pos) != QLatin1Char(',') && !isLineEnd(m_pos)) {
            ++m_pos;
        }
    } else {
        // For "a,,b" the second call starts on the second comma and returns an empty value.
        const qsizetype start = m_pos;
        while (m_pos < size && m_text.at(m_pos) != QLatin1Char(',') && !isLineEnd(m_pos)) {
            ++m_pos;
        }
        value = m_text.mid(start, m_pos - start);
    }
    skipSeparator();
    return value;
}

QStringList ValueListReader::read(const QString &text, int count)
{
    ValueListReader reader(text);
    QStringList values;
    while (values.size() < count) {
        auto value = reader.next();
        if (!value) {
            break;
        }
        values << *value;
    }
    return values;
}

} // namespace zac
