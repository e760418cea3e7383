/*
 * folded gives the form in which names are compared; upper capitalises one code point at a time
 * and keeps the original character wherever its capital would fold differently.
 */
#include "registry/RegistryName.h"

namespace zac::RegistryName {

QString folded(const QString &name)
{
    return name.toCaseFolded();
}

QString upper(const QString &name)
{
    QString result;
    result.reserve(name.size());
    for (qsizetype i = 0; i < name.size();) {
        char32_t c = name.at(i).unicode();
        qsizetype width = 1;
        // A valid surrogate pair is read as one code point and capitalised whole; a lone surrogate
        // is kept as a single unit.
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name.at(i), name.at(i + 1));
            width = 2;
        }
        const char32_t capital = QChar::toUpper(c);
        // QChar::toUpper maps one code point to one, so "ß" stays; the capital is used only when
        // it folds like the original, so the result still names the same key.
        const char32_t shown = QChar::toCaseFolded(capital) == QChar::toCaseFolded(c) ? capital : c;
        if (QChar::requiresSurrogates(shown)) {
            result += QChar(QChar::highSurrogate(shown));
            result += QChar(QChar::lowSurrogate(shown));
        } else {
            result += QChar(shown);
        }
        i += width;
    }
    return result;
}

} // namespace zac::RegistryName
