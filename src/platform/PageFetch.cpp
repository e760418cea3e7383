/*
 * Encodes and decodes what a page fetcher writes back. The output is either one line "failed
 * <reason>", or head lines of "key value" for status, url and type, then a blank line, then the
 * raw body. arguments builds the fetcher's command line, with "--" before the URL so the URL is
 * never read as an option.
 */
#include "platform/PageFetch.h"

namespace zac::PageFetch {

namespace {

// CR and LF become spaces so that a value cannot end its head line early or start another one.
QByteArray oneLine(const QByteArray &text)
{
    QByteArray line = text;
    return line.replace('\r', ' ').replace('\n', ' ');
}

} // namespace

QStringList arguments(const QUrl &url, int timeoutMs, qint64 maxBytes)
{
    return {QStringLiteral("--timeout"), QString::number(timeoutMs), QStringLiteral("--max-bytes"),
            QString::number(maxBytes),   QStringLiteral("--"),       url.toString(QUrl::FullyEncoded)};
}

QByteArray encodePage(const Page &page)
{
    return "status " + QByteArray::number(page.status) + "\nurl " + oneLine(page.url.toEncoded()) + "\ntype " +
           oneLine(page.type.toUtf8()) + "\n\n" + page.body;
}

QByteArray encodeFailure(const QString &reason)
{
    return "failed " + oneLine(reason.toUtf8()) + '\n';
}

Answer decode(const QByteArray &output)
{
    static constexpr char failed[] = "failed ";
    if (output.startsWith(failed)) {
        // The reason is everything after "failed ", trimmed.
        return {std::nullopt, QString::fromUtf8(output.mid(qsizetype(sizeof failed) - 1).trimmed())};
    }
    const qsizetype headEnd = output.indexOf("\n\n");
    // The first blank line must fall within maxHeadBytes. A body that itself holds blank lines
    // does not matter, since only the first one is found.
    if (headEnd < 0 || headEnd > maxHeadBytes) {
        return {std::nullopt, QStringLiteral("the page fetcher gave no answer")};
    }
    Page page;
    bool hasStatus = false;
    for (const QByteArray &line : output.left(headEnd).split('\n')) {
        // A line without a space gives a key with an empty value. Unknown keys are skipped, and a
        // repeated key keeps its last value.
        const qsizetype space = line.indexOf(' ');
        const QByteArray key = space < 0 ? line : line.left(space);
        const QByteArray value = space < 0 ? QByteArray() : line.mid(space + 1);
        if (key == "status") {
            page.status = value.toInt(&hasStatus);
        } else if (key == "url") {
            page.url = QUrl::fromEncoded(value);
        } else if (key == "type") {
            page.type = QString::fromUtf8(value);
        }
    }
    // This also covers a status that is there but not a number.
    if (!hasStatus) {
        return {std::nullopt, QStringLiteral("the page fetcher gave no answer")};
    }
    // For "status 200\nurl x\ntype t\n\nabc", headEnd is 23 and the body starts at 25, giving
    // "abc".
    page.body = output.mid(headEnd + 2);
    return {std::move(page), QString()};
}

} // namespace zac::PageFetch
