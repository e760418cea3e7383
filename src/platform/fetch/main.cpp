// zac-fetch: fetches one web page for the clock and writes it to standard output in the form
// platform/PageFetch.h describes. The clock runs it so that the network stack stays out of its
// own process; the clock also enforces the time limit and the size cap, these are the backstop
// for a fetcher whose clock is gone.
#include "platform/PageFetch.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <cstdio>

namespace {

// Time allowed beyond the clock's own limit: the clock ends a slow fetcher itself first.
constexpr int graceMs = 2000;

void writeOut(const QByteArray &bytes)
{
    // Unbuffered, so each write goes straight to standard output; when stdout cannot be opened
    // nothing is written.
    QFile out;
    if (out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        out.write(bytes);
    }
}

// Writes the answer and hands back the exit status, so each outcome ends in a single return or
// exit().
int answer(const QByteArray &bytes, int status)
{
    writeOut(bytes);
    return status;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(zac::PageFetch::programName));

    QCommandLineParser parser;
    const QCommandLineOption timeoutOption(QStringLiteral("timeout"), QStringLiteral("Time limit in ms."),
                                           QStringLiteral("ms"), QStringLiteral("10000"));
    const QCommandLineOption maxBytesOption(QStringLiteral("max-bytes"), QStringLiteral("Size cap in bytes."),
                                            QStringLiteral("bytes"), QStringLiteral("524288"));
    parser.addOption(timeoutOption);
    parser.addOption(maxBytesOption);
    parser.addPositionalArgument(QStringLiteral("url"), QStringLiteral("The http or https address to fetch."));
    // Exit status 2 for a wrong command line keeps it apart from status 1, a fetch that failed.
    if (!parser.parse(QCoreApplication::arguments()) || parser.positionalArguments().size() != 1) {
        return answer(zac::PageFetch::encodeFailure(QStringLiteral("usage: zac-fetch [--timeout ms] "
                                                                   "[--max-bytes bytes] url")),
                      2);
    }
    // toInt() gives 0 for text that is no number, so a missing, zero or negative limit becomes 1
    // ms; a size cap that is no number becomes 0, and any page with a byte is then too large.
    const int timeoutMs = qMax(1, parser.value(timeoutOption).toInt());
    const qint64 maxBytes = qMax<qint64>(0, parser.value(maxBytesOption).toLongLong());
    // StrictMode rejects badly encoded addresses, which then fail as invalid below.
    const QUrl url = QUrl::fromEncoded(parser.positionalArguments().constFirst().toUtf8(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        return answer(zac::PageFetch::encodeFailure(QStringLiteral("not a web address: ") + url.toString()), 1);
    }

    QNetworkAccessManager network;
    QNetworkRequest request(url);
    // Redirects may not step down from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    // This limit only counts time without data arriving, so a slow but steady page could run on;
    // the backstop timer below bounds the whole fetch.
    request.setTransferTimeout(timeoutMs);
    request.setRawHeader("Accept", "text/html, text/plain;q=0.8");
    QNetworkReply *reply = network.get(request);

    QByteArray body;
    QString abortReason;
    // Built once and shared by all three size checks.
    const QString tooLarge = QStringLiteral("the page is larger than %1 bytes").arg(maxBytes);
    QTimer backstop;
    backstop.setSingleShot(true);
    // With the default 10000 ms the whole fetch ends after 12000 ms at most.
    QObject::connect(&backstop, &QTimer::timeout, reply, [&] {
        abortReason = QStringLiteral("no complete page within %1 ms").arg(timeoutMs);
        reply->abort();
    });
    backstop.start(timeoutMs + graceMs);
    // A Content-Length above the cap aborts before any of the body is read.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > maxBytes) {
            abortReason = tooLarge;
            reply->abort();
        }
    });
    // The body is cleared as soon as it passes the cap, so an oversized page never sits in memory
    // whole.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        body += reply->readAll();
        if (body.size() > maxBytes) {
            abortReason = tooLarge;
            body.clear();
            reply->abort();
        }
    });
    // An abort also ends in finished(), with a cancellation error; abortReason is checked first so
    // the answer names the real cause instead.
    QObject::connect(reply, &QNetworkReply::finished, reply, [&] {
        backstop.stop();
        if (!abortReason.isEmpty()) {
            QCoreApplication::exit(answer(zac::PageFetch::encodeFailure(abortReason), 1));
            return;
        }
        if (reply->error() != QNetworkReply::NoError) {
            QCoreApplication::exit(answer(zac::PageFetch::encodeFailure(reply->errorString()), 1));
            return;
        }
        // Bytes that arrived after the last readyRead are collected here and checked against the
        // cap once more.
        body += reply->readAll();
        if (body.size() > maxBytes) {
            QCoreApplication::exit(answer(zac::PageFetch::encodeFailure(tooLarge), 1));
            return;
        }
        zac::PageFetch::Page page;
        // 0 when the reply carries no HTTP status.
        page.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        page.url = reply->url();
        page.type = reply->header(QNetworkRequest::ContentTypeHeader).toString();
        page.body = std::move(body);
        // Exit status 0 even for a 404 or 500: the HTTP status travels in the answer for the clock
        // to judge.
        QCoreApplication::exit(answer(zac::PageFetch::encodePage(page), 0));
    });
    return QCoreApplication::exec();
}
