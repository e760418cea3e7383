#include "info/AdvertisementLoader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>

namespace zac {

AdvertisementLoader::AdvertisementLoader(QObject *parent) : QObject(parent), m_deadline(new QTimer(this))
{
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, [this] {
        if (m_reply) {
            m_abortReason = QStringLiteral("no complete page within %1 ms").arg(m_timeoutMs);
            m_reply->abort();
        }
    });
}

AdvertisementLoader::~AdvertisementLoader()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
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
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    m_body.clear();
    m_abortReason.clear();

    // The network stack (and its thread) lives only while a page is fetched: the page comes once,
    // and the clock then waits in the tray for hours.
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
    }
    QNetworkRequest request(url);
    // Redirects may not step down from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(m_timeoutMs);
    request.setRawHeader("Accept", "text/html, text/plain;q=0.8");
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &AdvertisementLoader::onReadyRead);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_maxBytes) {
            m_abortReason = QStringLiteral("the page is larger than %1 bytes").arg(m_maxBytes);
            m_reply->abort();
        }
    });
    connect(m_reply, &QNetworkReply::finished, this, &AdvertisementLoader::onFinished);
    m_deadline->start(m_timeoutMs);
}

void AdvertisementLoader::onReadyRead()
{
    if (!m_reply) {
        return;
    }
    m_body += m_reply->readAll();
    if (m_body.size() > m_maxBytes) {
        m_abortReason = QStringLiteral("the page is larger than %1 bytes").arg(m_maxBytes);
        m_body.clear();
        m_reply->abort();
    }
}

void AdvertisementLoader::onFinished()
{
    m_deadline->stop();
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    if (!reply) {
        return;
    }
    reply->deleteLater();
    if (m_network) {
        m_network->deleteLater();
        m_network = nullptr;
    }

    if (!m_abortReason.isEmpty()) {
        fail(m_abortReason);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        fail(reply->errorString());
        return;
    }
    m_body += reply->readAll();
    if (m_body.size() > m_maxBytes) {
        fail(QStringLiteral("the page is larger than %1 bytes").arg(m_maxBytes));
        return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status > 299) {
        fail(QStringLiteral("the server answered %1").arg(status));
        return;
    }
    const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString().toLower();
    if (!type.isEmpty() && !type.startsWith(QLatin1String("text/html")) &&
        !type.startsWith(QLatin1String("text/plain"))) {
        fail(QStringLiteral("not a web page: ") + type);
        return;
    }
    if (m_body.trimmed().isEmpty()) {
        fail(QStringLiteral("the page is empty"));
        return;
    }

    // The charset from the header or the page's own meta tag; UTF-8 when neither says.
    QStringDecoder decoder(QStringDecoder::encodingForHtml(m_body).value_or(QStringConverter::Utf8));
    if (const qsizetype at = type.indexOf(QLatin1String("charset=")); at >= 0) {
        const QByteArray charset =
            type.mid(at + 8).section(QLatin1Char(';'), 0, 0).trimmed().remove(QLatin1Char('"')).toLatin1();
        QStringDecoder named(charset.constData());
        if (named.isValid()) {
            decoder = std::move(named);
        }
    }
    QString text = decoder.decode(m_body);
    if (type.startsWith(QLatin1String("text/plain"))) {
        text = QStringLiteral("<pre>") + text.toHtmlEscaped() + QStringLiteral("</pre>");
    }
    const QUrl url = reply->url();
    m_body.clear();
    emit loaded(text, url);
}

void AdvertisementLoader::fail(const QString &reason)
{
    m_body.clear();
    emit failed(reason);
}

} // namespace zac
