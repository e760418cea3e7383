#pragma once

#include <QString>

namespace zac {

// A caption as written, with "&" before its access key ("&View"), as rich text with that key
// underlined ("<u>V</u>iew"); a caption without one as it is, escaped. Translations move the
// key, so no caption's underline is written by hand.
inline QString accessKeyText(const QString &caption)
{
    const qsizetype amp = caption.indexOf(QLatin1Char('&'));
    if (amp < 0 || amp + 1 >= caption.size()) {
        return caption.toHtmlEscaped();
    }
    return caption.left(amp).toHtmlEscaped() + QStringLiteral("<u>") + caption.mid(amp + 1, 1).toHtmlEscaped() +
           QStringLiteral("</u>") + caption.mid(amp + 2).toHtmlEscaped();
}

} // namespace zac
