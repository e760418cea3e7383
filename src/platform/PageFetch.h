#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace zac::PageFetch {

// A web page is fetched by a small program of its own, zac-fetch, one of the program's parts
// (beside the executable in the build tree, in <prefix>/lib/zorvane-alarm-clock installed): the network stack (and the
// libraries it loads: proxies, Kerberos, TLS) then never enters the clock's process, which waits in the tray for days.
//
// It is started with arguments() and writes its answer to standard output:
//   status <HTTP status>\n
//   url <the address the page came from, after redirects>\n
//   type <the Content-Type header>\n
//   \n
//   <the page's bytes>
// or, when there is no page, "failed <reason>\n" alone.

inline constexpr char programName[] = "zac-fetch";

// How much the lines before the page may take at most.
inline constexpr qsizetype maxHeadBytes = 16 * 1024;

QStringList arguments(const QUrl &url, int timeoutMs, qint64 maxBytes);

struct Page
{
    int status = 0;
    QUrl url;
    QString type;
    QByteArray body;
};

struct Answer
{
    std::optional<Page> page;
    QString failure; // why there is no page
};

QByteArray encodePage(const Page &page);
QByteArray encodeFailure(const QString &reason);
// What the program wrote; a failure when it is not an answer at all.
Answer decode(const QByteArray &output);

} // namespace zac::PageFetch
