#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QUrl>

class QTimer;

namespace zac {

// Fetches the advertisement page in the background. A page that does not arrive whole within
// the time limit, is larger than the size cap, or comes back with an error status is dropped
// and reported as failed; only a complete page is reported as loaded.
//
// The page is fetched by the page fetcher, a program of its own among the program's parts (see
// platform/PageFetch.h), so the network stack never loads into the clock. The loader holds it to
// the time limit (ending it when the time is up) and to the size cap of what it writes.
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
    // The page fetcher to run; by default the one among the running program's parts.
    void setFetcher(const QString &program) { m_fetcher = program; }
    QString fetcher() const { return m_fetcher; }

    // Starts fetching url (http or https only). Exactly one of loaded() or failed() follows,
    // later, from the event loop.
    void load(const QUrl &url);
    bool isLoading() const { return m_fetch != nullptr; }

signals:
    void loaded(const QString &html, const QUrl &url);
    void failed(const QString &reason);

private:
    void onOutput();
    void onFinished(int exitCode, QProcess::ExitStatus status);
    void stopFetch();
    void fail(const QString &reason);

    QString m_fetcher;
    QTimer *m_deadline;
    QPointer<QProcess> m_fetch;
    QByteArray m_output;
    bool m_starting = false;
    int m_timeoutMs = defaultTimeoutMs;
    qint64 m_maxBytes = defaultMaxBytes;
};

} // namespace zac
