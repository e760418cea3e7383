#include "alarm/WebAddress.h"

#include <QRegularExpression>

namespace zac {

namespace {

bool hasScheme(const QString &text)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]*:"));
    // "host:port", optionally followed by a path, query or fragment.
    static const QRegularExpression hostAndPort(QStringLiteral("^[A-Za-z0-9.\\-]+:[0-9]+(?:[/?#].*)?$"),
                                                QRegularExpression::DotMatchesEverythingOption);
    return scheme.match(text).hasMatch() && !hostAndPort.match(text).hasMatch();
}

bool startsLikeHost(const QString &text)
{
    // A host name or IPv4 address starts with a letter or digit, an IPv6 address with "[".
    // A backslash anywhere means a Windows path, not a web address.
    const QChar first = text.front();
    const bool hostStart = (first.isLetterOrNumber() && first.unicode() < 128) || first == QLatin1Char('[');
    return hostStart && !text.contains(QLatin1Char('\\'));
}

} // namespace

std::optional<QUrl> webAddressToOpen(const QString &text, WebSchemes schemes)
{
    const QString address = text.trimmed();
    if (address.isEmpty()) {
        return std::nullopt;
    }

    QUrl url;
    if (hasScheme(address)) {
        url = QUrl(address, QUrl::TolerantMode);
    } else if (startsLikeHost(address)) {
        url = QUrl(QStringLiteral("http://") + address, QUrl::TolerantMode);
    } else {
        return std::nullopt;
    }
    if (!url.isValid()) {
        return std::nullopt;
    }

    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        if (url.host().isEmpty()) {
            return std::nullopt;
        }
        return url;
    }
    if (scheme == QLatin1String("mailto") && schemes == WebSchemes::WebAndMail) {
        if (url.path().isEmpty()) {
            return std::nullopt;
        }
        return url;
    }
    return std::nullopt;
}

} // namespace zac
