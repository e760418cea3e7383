#include "info/AdvertisementLoader.h"

#include "common/AppPaths.h"
#include "platform/PageFetch.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QTimer>

namespace zac {

namespace {

QString tooLarge(qint64 maxBytes)
{
    return QStringLiteral("the page is larger than %1 bytes").arg(maxBytes);
}

} // namespace

AdvertisementLoader::AdvertisementLoader(QObject *parent)
    : QObject(parent), m_fetcher(AppPaths::partFileFor(QCoreApplication::applicationDirPath(),
                                                       QString::fromLatin1(PageFetch::programName))),
      m_deadline(new QTimer(this))
{
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, [this] {
        if (m_fetch) {
            stopFetch();
            fail(QStringLiteral("no complete page within %1 ms").arg(m_timeoutMs));
        }
    });
}

AdvertisementLoader::~AdvertisementLoader()
{
    stopFetch();
}

void AdvertisementLoader::load(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        QMetaObject::invokeMethod(
            this, [this, url] { emit failed(QStringLiteral("not a web address: ") + url.toString()); },
            Qt::QueuedConnection);
        return;
    }
    stopFetch();
    m_output.clear();

    // The fetcher (and the network stack in it) lives only while a page is fetched: the page
    // comes once, and the clock then waits in the tray for hours.
    m_fetch = new QProcess(this);
    m_fetch->setProgram(m_fetcher);
    // An argument list, never a shell: the address is one argument whatever it holds.
    m_fetch->setArguments(PageFetch::arguments(url, m_timeoutMs, m_maxBytes));
    m_fetch->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_fetch->setStandardInputFile(QProcess::nullDevice());
    connect(m_fetch, &QProcess::readyReadStandardOutput, this, &AdvertisementLoader::onOutput);
    connect(m_fetch, &QProcess::finished, this, &AdvertisementLoader::onFinished);
    connect(m_fetch, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart && m_fetch) {
            const QString reason =
                QStringLiteral("the page fetcher %1 could not be started: %2").arg(m_fetcher, m_fetch->errorString());
            stopFetch();
            fail(reason);
        }
    });
    m_deadline->start(m_timeoutMs);
    m_starting = true;
    m_fetch->start();
    m_starting = false;
}

void AdvertisementLoader::onOutput()
{
    if (!m_fetch) {
        return;
    }
    m_output += m_fetch->readAllStandardOutput();
    // The fetcher holds to the cap itself; one that does not is stopped here all the same.
    if (m_output.size() - PageFetch::maxHeadBytes > m_maxBytes) {
        stopFetch();
        fail(tooLarge(m_maxBytes));
    }
}

void AdvertisementLoader::onFinished(int exitCode, QProcess::ExitStatus status)
{
    if (!m_fetch) {
        return;
    }
    onOutput();
    if (!m_fetch) {
        return;
    }
    stopFetch();

    const PageFetch::Answer answer = PageFetch::decode(m_output);
    m_output.clear();
    if (!answer.page) {
        if (status == QProcess::CrashExit) {
            fail(QStringLiteral("the page fetcher stopped"));
        } else {
            fail(answer.failure);
        }
        return;
    }
    if (status == QProcess::CrashExit || exitCode != 0) {
        fail(QStringLiteral("the page fetcher stopped"));
        return;
    }
    const PageFetch::Page &page = *answer.page;
    if (page.body.size() > m_maxBytes) {
        fail(tooLarge(m_maxBytes));
        return;
    }
    if (page.status < 200 || page.status > 299) {
        fail(QStringLiteral("the server answered %1").arg(page.status));
        return;
    }
    const QString type = page.type.toLower();
    if (!type.isEmpty() && !type.startsWith(QLatin1String("text/html")) &&
        !type.startsWith(QLatin1String("text/plain"))) {
        fail(QStringLiteral("not a web page: ") + type);
        return;
    }
    if (page.body.trimmed().isEmpty()) {
        fail(QStringLiteral("the page is empty"));
        return;
    }

    // The charset from the header or the page's own meta tag; UTF-8 when neither says.
    QStringDecoder decoder(QStringDecoder::encodingForHtml(page.body).value_or(QStringConverter::Utf8));
    if (const qsizetype at = type.indexOf(QLatin1String("charset=")); at >= 0) {
        const QByteArray charset =
            type.mid(at + 8).section(QLatin1Char(';'), 0, 0).trimmed().remove(QLatin1Char('"')).toLatin1();
        QStringDecoder named(charset.constData());
        if (named.isValid()) {
            decoder = std::move(named);
        }
    }
    QString text = decoder.decode(page.body);
    if (type.startsWith(QLatin1String("text/plain"))) {
        text = QStringLiteral("<pre>") + text.toHtmlEscaped() + QStringLiteral("</pre>");
    }
    emit loaded(text, page.url);
}

// Ends the fetch under way, if any: its fetcher is killed and nothing more of it is heard.
void AdvertisementLoader::stopFetch()
{
    m_deadline->stop();
    QProcess *fetch = m_fetch;
    m_fetch = nullptr;
    if (!fetch) {
        return;
    }
    fetch->disconnect(this);
    if (fetch->state() != QProcess::NotRunning) {
        fetch->kill();
        fetch->waitForFinished(1000); // reaped at once: it was killed
    }
    fetch->deleteLater();
}

void AdvertisementLoader::fail(const QString &reason)
{
    m_output.clear();
    if (m_starting) {
        // Never from within load(): its caller connects first and hears the answer after.
        QMetaObject::invokeMethod(
            this, [this, reason] { emit failed(reason); }, Qt::QueuedConnection);
        return;
    }
    emit failed(reason);
}

} // namespace zac
