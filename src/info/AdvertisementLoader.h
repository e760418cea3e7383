#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
#include <QNetworkReply>
class QTimer;

namespace zac {

// Fetches the advertisement page in the background. A page that does not arrive whole within
// the time limit, is larger than the size cap, or comes back with an error status is dropped
// and reported as failed; only a complete page is reported as loaded.
class AdvertisementLoader final : public QObject
{
    Q_OBJECT
public:
    static constexpr int defaultTimeoutMs = 10000;
    static constexpr qint64 defaultMaxBytes = 512 * 1024;

    explicit AdvertisementLoader(QObject *parent = nullptr);
    ~AdvertisementLoader() override;

    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
    void setMaxBytes(qint64 bytes) { m_maxBytes = bytes; }

    // Starts fetching url (http or https only). Exactly one of loaded() or failed() follows,
    // later, from the event loop.
    void load(const QUrl &url);
    bool isLoading() const { return m_reply != nullptr; }

signals:
    void loaded(const QString &html, const QUrl &url);
    void failed(const QString &reason);

private:
    void onReadyRead();
    void onFinished();
    void fail(const QString &reason);

    QNetworkAccessManager *m_network = nullptr;
    QTimer *m_deadline;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    QString m_abortReason;
    int m_timeoutMs = defaultTimeoutMs;
    qint64 m_maxBytes = defaultMaxBytes;
};

} // namespace zac
