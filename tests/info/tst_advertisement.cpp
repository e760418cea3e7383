#include "info/AdvertisementLoader.h"
#include "info/AdvertisementView.h"
#include "info/AdvertisementWindow.h"
#include "skins/Artwork.h"
#include "support/FakeLauncher.h"
#include "support/Layout.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace zac;
namespace layout = zac::test::layout;

namespace {

// A small web server on 127.0.0.1 with one answer per path:
//   /good   a page;  /missing  404;  /silent  never answers;
//   /huge   a page larger than any cap, announced by its length;
//   /endless  a page streamed without a length that never stops growing;
//   /image  a picture, not a page.
class TinyWebServer final : public QObject
{
public:
    // One newConnection signal may cover several pending sockets, so the loop drains them all.
    // Each socket is answered from its own readyRead and is deleted once it disconnects.
    TinyWebServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    // No port is given, so QTcpServer takes any free one; url() reads it back through
    // serverPort().
    bool start() { return m_server.listen(QHostAddress::LocalHost); }
    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    // Every request path, in order of arrival and with repeats, grows through the whole run
    // because the server is shared by all tests.
    QStringList paths() const { return m_paths; }

private:
    void answer(QTcpSocket *socket)
    {
        // A request can come in pieces over several readyRead calls, so the bytes build up per
        // socket until the blank line that ends the headers arrives.
        m_request[socket] += socket->readAll();
        if (!m_request[socket].contains("\r\n\r\n")) {
            return;
        }
        // "GET /good HTTP/1.1" split on spaces gives "/good" at index 1; value() yields an empty
        // array if there is no second part.
        const QByteArray path = m_request[socket].split(' ').value(1);
        m_paths << QString::fromLatin1(path);
        if (path == "/good") {
            reply(socket, "200 OK", "text/html; charset=utf-8",
                  "<html><body><h1>Caf\xc3\xa9 alarm</h1><p>Wake up <a href=\"/more\">gently</a>.</p>"
                  "<img src=\"file:///etc/hostname\"><script>document.write('x')</script></body></html>");
        } else if (path == "/missing") {
            reply(socket, "404 Not Found", "text/html", "<html><body>Not here</body></html>");
        } else if (path == "/huge") {
            // The announced length is far above any cap, but only 64 KiB follow and the socket
            // stays open. The bytes actually sent stay under the 256 KiB cap, so the refusal
            // cannot come from counting received bytes against that cap.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 50000000\r\n\r\n");
            socket->write(QByteArray(64 * 1024, 'a'));
        } else if (path == "/endless") {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n<html><body>");
            // The timer is a child of the socket, so it writes 16 KiB every millisecond until the
            // socket goes. The 256 KiB cap is crossed after about 16 ticks.
            auto *more = new QTimer(socket);
            connect(more, &QTimer::timeout, socket, [socket] { socket->write(QByteArray(16 * 1024, 'b')); });
            more->start(1);
        } else if (path == "/image") {
            // The response is well formed with status 200, but its type is image/png rather than a
            // page.
            reply(socket, "200 OK", "image/png", QByteArray(100, 'p'));
        }
        // "/silent" gets nothing at all.
    }

    static void reply(QTcpSocket *socket, const char *status, const char *type, const QByteArray &body)
    {
        // The body length is counted here, so Content-Length always matches what is sent.
        socket->write(QByteArray("HTTP/1.1 ") + status + "\r\nContent-Type: " + type + "\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        // disconnectFromHost lets the pending response be written before the socket closes.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    // Holds the unfinished request bytes for each open socket.
    QHash<QTcpSocket *, QByteArray> m_request;
    QStringList m_paths;
};

} // namespace

class TestAdvertisement : public QObject
{
    Q_OBJECT

    TinyWebServer m_web;
    QStringList m_log;
    // Each launcher call is added to m_log as a line such as "openUrl <address>".
    FakeLauncher m_launcher{m_log};
    Artwork m_artwork{QStringLiteral(ZAC_APP_DIR)};

    std::unique_ptr<AdvertisementWindow> makeWindow()
    {
        auto window = std::make_unique<AdvertisementWindow>(m_artwork, m_launcher);
        // Uses the real fetcher beside the application; fetcherFaults swaps in scripts instead.
        window->loader()->setFetcher(QStringLiteral(ZAC_APP_DIR "/zac-fetch"));
        window->loader()->setTimeout(1500);
        window->loader()->setMaxBytes(256 * 1024);
        return window;
    }

private slots:
    // The server is started once for the whole test case.
    void initTestCase() { QVERIFY(m_web.start()); }

    void windowShape()
    {
        auto window = makeWindow();
        QCOMPARE(window->objectName(), QStringLiteral("frmAdvertisement"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Advertisement"));
        QCOMPARE(window->size(), layout::advertisement::window.px());
        QVERIFY(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(window->view()->objectName(), QStringLiteral("Web"));
        QVERIFY(window->view()->isReadOnly());
        // placeBeside is a fixed offset from the main window's position.
        QCOMPARE(AdvertisementWindow::placeBeside(QPoint(100, 50)),
                 QPoint(100, 50) + layout::advertisement::besideMain.px());
    }

    // Shown beside the main window only once the page is in, with its text and nothing the page
    // asked to fetch or run.
    void shownAfterAGoodPage()
    {
        auto window = makeWindow();
        QSignalSpy shown(window.get(), &AdvertisementWindow::shown);
        QSignalSpy notShown(window.get(), &AdvertisementWindow::notShown);
        // The second argument says whether the machine is online; offline() passes false.
        window->start(m_web.url(QStringLiteral("/good")), true, QPoint(300, 200));
        // Nothing shows before the page has arrived.
        QVERIFY(!window->isVisible());
        QVERIFY(shown.wait(5000));
        QVERIFY(notShown.isEmpty());
        QVERIFY(window->isVisible());
        QCOMPARE(window->pos(), QPoint(300, 200));
        const QString text = window->view()->toPlainText();
        // The page is sent as UTF-8 with a charset header, so its accented word must come through
        // as U+00E9.
        QVERIFY2(text.contains(QStringLiteral("Caf\u00e9 alarm")), qPrintable(text));
        // The script source must not reach the displayed text.
        QVERIFY(!text.contains(QStringLiteral("document.write")));
        // A file URL named by the page must resolve to no image, so nothing is read from disk.
        QVERIFY(window->view()
                    ->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("file:///etc/hostname")))
                    .isNull());

        // A link goes to the browser, resolved against the page, never followed in place.
        emit window->view()->anchorClicked(QUrl(QStringLiteral("/more")));
        // The relative link resolves against the page's address, so it becomes the server's /more.
        QCOMPARE(m_log, QStringList{QStringLiteral("openUrl ") + m_web.url(QStringLiteral("/more")).toString()});
        emit window->view()->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
        // A file link is not passed to the launcher, so the log keeps its one entry.
        QCOMPARE(m_log.size(), 1);
    }

    void notShownWhenTheLoadFails_data()
    {
        QTest::addColumn<QString>("path");
        // Each row fails in its own way: a bad status, silence until the timeout, an oversized
        // page, an endless stream, or the wrong content type.
        QTest::newRow("404") << "/missing";
        QTest::newRow("timeout") << "/silent";
        QTest::newRow("huge page announced") << "/huge";
        QTest::newRow("huge page streamed") << "/endless";
        QTest::newRow("not a page") << "/image";
    }

    void notShownWhenTheLoadFails()
    {
        QFETCH(QString, path);
        auto window = makeWindow();
        QSignalSpy shown(window.get(), &AdvertisementWindow::shown);
        QSignalSpy notShown(window.get(), &AdvertisementWindow::notShown);
        window->start(m_web.url(path), true, QPoint(300, 200));
        QVERIFY(notShown.wait(5000));
        // The short pause would catch a late shown signal arriving after the failure.
        QTest::qWait(50);
        QVERIFY(shown.isEmpty());
        QVERIFY(!window->isVisible());
    }

    // Offline, nothing is fetched and nothing is shown.
    void offline()
    {
        auto window = makeWindow();
        QSignalSpy notShown(window.get(), &AdvertisementWindow::notShown);
        // The count before the call; an offline start must not add to it.
        const int requests = m_web.paths().size();
        window->start(m_web.url(QStringLiteral("/good")), false, QPoint(300, 200));
        QVERIFY(notShown.wait(2000));
        // The failure reason is the first argument of notShown.
        QCOMPARE(notShown.first().first().toString(), QStringLiteral("offline"));
        QVERIFY(!window->isVisible());
        QCOMPARE(m_web.paths().size(), requests);
    }

    // Only web addresses are fetched.
    void refusesOtherSchemes()
    {
        AdvertisementLoader loader;
        QSignalSpy failed(&loader, &AdvertisementLoader::failed);
        // A file address must fail without any fetch.
        loader.load(QUrl(QStringLiteral("file:///etc/passwd")));
        QVERIFY(failed.wait(2000));
    }

    // The page comes from the page fetcher beside the executable; whatever that fetcher does, the
    // clock hears exactly one answer, in time: one missing, one that hangs, one that writes without
    // end, one that ends without a page or writes something else.
    void fetcherFaults_data()
    {
        QTest::addColumn<QString>("script"); // the fetcher, a shell script; empty: no fetcher at all
        QTest::addColumn<QString>("reason");
        // An empty script means no file is written, so the fetcher path does not exist.
        QTest::newRow("missing") << QString() << "the page fetcher";
        QTest::newRow("hangs") << "exec sleep 60"
                               << "no complete page within 1500 ms";
        QTest::newRow("hangs after writing") << "printf 'status 200\\n'; exec sleep 60"
                                             << "no complete page within 1500 ms";
        // yes prints lines forever, so the 4096-byte cap is reached before the 1500 ms timeout.
        QTest::newRow("writes without end") << "exec yes"
                                            << "the page is larger than 4096 bytes";
        // A valid header followed by 5000 bytes, which is over the 4096-byte cap.
        QTest::newRow("too large a page")
            << "printf 'status 200\\nurl http://x/\\ntype text/html\\n\\n'; head -c 5000 /dev/zero"
            << "the page is larger than 4096 bytes";
        QTest::newRow("no answer") << "exit 0"
                                   << "the page fetcher gave no answer";
        QTest::newRow("garbage") << "echo hello"
                                 << "the page fetcher gave no answer";
        // $$ is the script's own shell, so it dies in the middle of the page.
        QTest::newRow("killed") << "printf 'status 200\\n\\n<p>x'; kill -9 $$"
                                << "the page fetcher stopped";
        // A "failed" line from the fetcher carries its own reason through to the signal.
        QTest::newRow("its own failure") << "echo 'failed host not found'; exit 1"
                                         << "host not found";
        QTest::newRow("error status") << "printf 'status 503\\nurl http://x/\\ntype text/html\\n\\n<p>busy'"
                                      << "the server answered 503";
    }

    void fetcherFaults()
    {
        QFETCH(QString, script);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString fetcher = folder.filePath(QStringLiteral("zac-fetch"));
        if (!script.isEmpty()) {
            QFile file(fetcher);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\n" + script.toUtf8() + "\n");
            file.close();
            // The script must be executable by its owner to run as the fetcher.
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        AdvertisementLoader loader;
        loader.setFetcher(fetcher);
        loader.setTimeout(1500);
        loader.setMaxBytes(4096);
        QSignalSpy loaded(&loader, &AdvertisementLoader::loaded);
        QSignalSpy failed(&loader, &AdvertisementLoader::failed);
        QElapsedTimer timer;
        timer.start();
        loader.load(m_web.url(QStringLiteral("/good")));
        // A failure emitted from inside load() would already be in the spy here.
        QVERIFY(failed.isEmpty()); // never from within load()
        QVERIFY(failed.wait(5000));
        // The 3000 ms bound leaves room for the 1500 ms timeout plus process start and teardown.
        QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY2(failed.first().first().toString().contains(reason), qPrintable(failed.first().first().toString()));
        QVERIFY(!loader.isLoading());
        // Waiting a little longer confirms that no second failure and no success follow.
        QTest::qWait(100);
        QCOMPARE(failed.size(), 1);
        QVERIFY(loaded.isEmpty());
    }

    // The address reaches the fetcher as one argument, never through a shell.
    void addressIsOneArgument()
    {
        QTemporaryDir folder;
        const QString fetcher = folder.filePath(QStringLiteral("zac-fetch"));
        const QString record = folder.filePath(QStringLiteral("arguments"));
        QFile file(fetcher);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The script writes each argument on its own line into "arguments" beside itself, then
        // answers with a plain-text page.
        file.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/arguments\"\n"
                   "printf 'status 200\\nurl http://x/\\ntype text/plain\\n\\nplain <text>'\n");
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        AdvertisementLoader loader;
        loader.setFetcher(fetcher);
        QSignalSpy loaded(&loader, &AdvertisementLoader::loaded);
        // The address holds spaces, shell metacharacters and something that looks like an option;
        // the script never contacts port 9.
        const QUrl url(QStringLiteral("http://127.0.0.1:9/a b;$(true)&c='d' --max-bytes 1"));
        loader.load(url);
        QVERIFY(loaded.wait(5000));
        // Plain text is escaped and wrapped in pre before it is loaded.
        QCOMPARE(loaded.first().at(0).toString(), QStringLiteral("<pre>plain &lt;text&gt;</pre>"));
        QCOMPARE(loaded.first().at(1).toUrl(), QUrl(QStringLiteral("http://x/")));
        QFile arguments(record);
        QVERIFY(arguments.open(QIODevice::ReadOnly));
        const QByteArrayList lines = arguments.readAll().split('\n');
        // The encoded address must appear as one whole line, which shows it arrived as a single
        // argument.
        QVERIFY2(lines.contains(url.toEncoded()), lines.join(' ').constData());
    }

    // Start-up never waits for the page: start() returns at once, also for a server that is silent.
    void startReturnsAtOnce()
    {
        auto window = makeWindow();
        QElapsedTimer timer;
        timer.start();
        // The silent server never answers, yet start must return within 500 ms while the loader is
        // still busy.
        window->start(m_web.url(QStringLiteral("/silent")), true, QPoint());
        QVERIFY(timer.elapsed() < 500);
        QVERIFY(window->loader()->isLoading());
    }
};

QTEST_MAIN(TestAdvertisement)
#include "tst_advertisement.moc"
