// The report viewer against a real HTTP server on 127.0.0.1: one request per picture however
// often the layout asks, the waiting picture and badge while downloads run, the error icon and
// the logged error without the query, the network cache, animations, refused schemes and local
// files, the size limits, links, and the pictures handed to the editor.

#include "appconfig.h"
#include "debuglogger.h"
#include "exttextbrowser.h"
#include "informationlabel.h"
#include "linkopener.h"

#include <QBuffer>
#include <QMovie>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QtTest>

namespace {

// A small HTTP/1.0 server: answers each GET from a table of paths, counts requests, and keeps
// the answers of "held" paths back until the test releases them.
class PictureServer : public QObject
{
public:
    // What the server sends for one path. The default status lets a caller give a body alone, and
    // a path without an entry is answered with 404.
    struct Answer
    {
        int status = 200;
        QByteArray body;
    };

    PictureServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting connections, so the queue is
            // emptied until it returns null.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                // The signal may come several times for one request; readRequest collects the
                // pieces.
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
            }
        });
    }
    // No port is given, so the system picks a free one. base() is therefore meaningful only after
    // listen() has succeeded.
    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    void set(const QString &path, const Answer &answer) { m_answers.insert(path, answer); }
    // Answers the path with "302 Found" to the target.
    void redirect(const QString &path, const QString &target) { m_locations.insert(path, target.toLatin1()); }
    // Affects requests that are read from now on. They are still counted, which lets a test wait
    // until a request has reached the server while its answer is kept back.
    void hold(const QString &path) { m_held.insert(path); }
    // Lifts the hold before answering, so a request that arrives later is answered at once. The
    // waiting sockets are copied out before their entries are removed, and nothing happens if none
    // are waiting.
    void release(const QString &path)
    {
        m_held.remove(path);
        const QList<QTcpSocket *> waiting = m_waiting.values(path);
        m_waiting.remove(path);
        for (QTcpSocket *socket : waiting)
            answer(socket, path);
    }
    // Counts add up over the whole run and ignore the query, so "/red.png?b=1" and "/red.png?p=1"
    // share one counter. A path that was never asked for gives 0.
    int requests(const QString &path) const { return m_requests.value(path); }

private:
    void readRequest(QTcpSocket *socket)
    {
        // Kept per socket, because a request header may arrive in several pieces and downloads run
        // side by side.
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        // The blank line ends the header. Until it is there, the text stays in the buffer for the
        // next readyRead.
        if (!buffer.contains("\r\n\r\n"))
            return;
        // "GET /red.png?b=1 HTTP/1.1" splits into three parts; the middle one loses its query and
        // becomes "/red.png". value() gives an empty path for a malformed line instead of reading
        // past the end.
        const QList<QByteArray> line = buffer.left(buffer.indexOf("\r\n")).split(' ');
        const QString path = QString::fromLatin1(line.value(1)).section(QLatin1Char('?'), 0, 0);
        // Counted before the hold is looked at, so a held request is visible to the tests.
        m_requests[path] += 1;
        if (m_held.contains(path))
            m_waiting.insert(path, socket);
        else
            answer(socket, path);
    }
    void answer(QTcpSocket *socket, const QString &path)
    {
        const QByteArray location = m_locations.value(path);
        // A redirect wins over an entry in the answer table for the same path.
        const Answer reply = location.isEmpty() ? m_answers.value(path, Answer { 404, QByteArray("missing") })
                                                : Answer { 302, QByteArray() };
        QByteArray head = "HTTP/1.0 " + QByteArray::number(reply.status)
            + (reply.status == 200      ? " OK"
                   : location.isEmpty() ? " Error"
                                        : " Found")
            + "\r\nContent-Type: application/octet-stream\r\n"
            + (location.isEmpty() ? QByteArray() : "Location: " + location + "\r\n")
            + "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
        socket->write(head + reply.body);
        // Closes only after the bytes still waiting have been written, so a large body is sent
        // whole. The closed connection matches the "Connection: close" header.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QString, Answer> m_answers;
    QHash<QString, QByteArray> m_locations;
    QSet<QString> m_held;
    // A multi-hash, because several sockets can wait for the same path and release() has to answer
    // each of them.
    QMultiHash<QString, QTcpSocket *> m_waiting;
    QHash<QString, int> m_requests;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

// PNG keeps pixels exactly, so a test can compare the colour and size of a downloaded picture with
// what was put in here.
QByteArray pngBytes(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// The manager of a platform without SSL: it speaks no https.
class NoSslManager : public QNetworkAccessManager
{
    Q_OBJECT

protected slots:
    // supportedSchemes() reaches this function by name through the meta-object, not as a virtual
    // call. It takes effect only as a slot with exactly this name in a class with Q_OBJECT.
    QStringList supportedSchemesImplementation() const
    {
        QStringList schemes = QNetworkAccessManager::supportedSchemesImplementation();
        schemes.removeAll(QStringLiteral("https"));
        return schemes;
    }
};

// The tests share the two servers, the network manager and the temporary directory, and the
// request counters are not reset between them. A test that expects exactly one request for a path
// therefore relies on no earlier test having asked for it, so the order of the slots matters:
// oneRequestPerPicture comes before the other tests that load "/red.png". The usual course is to
// hold a path, set the HTML, wait for the request, check the waiting state, release the path and
// wait for pendingCount() to fall.
class TestExtTextBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void allowedAddresses_data();
    void allowedAddresses();
    void oneRequestPerPicture();
    void badgeUntilLastDownload();
    void failedDownload();
    void redirects_data();
    void redirects();
    void failedPictureFillsItsBox_data();
    void failedPictureFillsItsBox();
    void tooLarge_data();
    void tooLarge();
    void fromCache();
    void refusedSources_data();
    void refusedSources();
    void httpsWithoutSsl();
    void builtInAndDataPictures();
    void animation();
    void waitingAnimationSource();
    void links();
    void invalidSender();
    void picture();

private:
    QString log() { return DebugLogger::instance()->lastLogLines(200); }
    // Asking the document makes it load a resource it does not hold yet, so this call can itself
    // start a download. A value that is not an image comes back as a null image.
    static QImage shownPicture(ExtTextBrowser &browser, const QUrl &url)
    {
        return browser.document()->resource(QTextDocument::ImageResource, url).value<QImage>();
    }

    QTemporaryDir m_dir;
    PictureServer m_server;
    // Another program on this machine, on a port of its own.
    PictureServer m_elsewhere;
    QNetworkAccessManager m_manager;
    // Links handed to the opener set in initTestCase, in the order they came; emptied before each
    // test.
    QList<QUrl> m_opened;
};

void TestExtTextBrowser::initTestCase()
{
    // The order matters here: base() needs a listening server for its port, and the configured
    // address and the redirect targets are built from it.
    QVERIFY(m_dir.isValid());
    QVERIFY(m_server.listen());
    QVERIFY(m_elsewhere.listen());
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    // The account server is the picture server; plain http goes to it alone.
    AppConfig::instance()->setValue(QStringLiteral("server/address"), m_server.base());
    DebugLogger::instance()->setLogPath(m_dir.filePath(QStringLiteral("logs")));
    // Records the address instead of starting a real browser, and reports success.
    LinkOpener::setOpener([this](const QUrl &url) {
        m_opened << url;
        return true;
    });
    m_server.set(QStringLiteral("/red.png"), { 200, pngBytes(QSize(40, 30), Qt::red) });
    m_server.set(QStringLiteral("/green.png"), { 200, pngBytes(QSize(20, 20), Qt::green) });
    m_server.set(QStringLiteral("/blue.png"), { 200, pngBytes(QSize(10, 50), Qt::blue) });
    m_server.set(QStringLiteral("/broken.png"), { 200, QByteArray("<html>not a picture</html>") });
    // The size follows MaxPictureBytes, so the body stays ten bytes over the limit if the limit
    // changes.
    m_server.set(QStringLiteral("/huge.png"), { 200, QByteArray(ExtTextBrowser::MaxPictureBytes + 10, 'x') });
    // 20000 x 3000 is 60 million pixels, about 240 MB once decoded at four bytes each. A single
    // colour packs into a small PNG, so this picture tests the pixel limit and not the byte limit.
    m_server.set(QStringLiteral("/wide.png"), { 200, pngBytes(QSize(20000, 3000), Qt::white) });
    m_elsewhere.set(QStringLiteral("/red.png"), { 200, pngBytes(QSize(40, 30), Qt::red) });
    m_server.redirect(QStringLiteral("/moved-elsewhere.png"),
                      m_elsewhere.base() + QStringLiteral("/red.png"));
    // The query is dropped when the server looks up the path, so this leads to the blue picture of
    // 10 x 50.
    m_server.redirect(QStringLiteral("/moved-home.png"),
                      m_server.base() + QStringLiteral("/blue.png?moved=1"));
}

// Runs before each test function and before each data row, so checks on the log and on opened
// links see their own row alone. The servers keep their counters.
void TestExtTextBrowser::init()
{
    DebugLogger::instance()->clear();
    m_opened.clear();
}

// "%server" and "%elsewhere" stand for the base addresses of the two servers, whose ports differ
// from run to run; allowedAddresses() puts them in.
void TestExtTextBrowser::allowedAddresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("http the server") << "%server/a.png" << true;
    // The same host is not enough for plain http: the port has to be the configured server's too.
    QTest::newRow("http loopback, another port") << "http://127.0.0.1:8000/a.png" << false;
    QTest::newRow("http another loopback program") << "%elsewhere/a.png" << false;
    QTest::newRow("http localhost") << "http://localhost/a.png" << false;
    // https is not tied to the configured server, but it is expected to be allowed only where Qt
    // has SSL support at run time.
    QTest::newRow("https loopback, another port")
        << "https://127.0.0.1:8000/a.png" << QSslSocket::supportsSsl();
    QTest::newRow("http elsewhere") << "http://example.org/a.png" << false;
    QTest::newRow("https") << "https://example.org/a.png" << QSslSocket::supportsSsl();
    QTest::newRow("ftp") << "ftp://example.org/a.png" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("no host") << "http:///a.png" << false;
}

void TestExtTextBrowser::allowedAddresses()
{
    QFETCH(QString, url);
    QFETCH(bool, allowed);
    url.replace(QLatin1String("%server"), m_server.base());
    url.replace(QLatin1String("%elsewhere"), m_elsewhere.base());
    QCOMPARE(ExtTextBrowser::isRemotePictureAllowed(QUrl(url)), allowed);
}

void TestExtTextBrowser::redirects_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("shown");
    // An invalid size means that no picture is expected and the error icon has to be there
    // instead.
    QTest::newRow("to plain http elsewhere") << "/moved-elsewhere.png" << QSize();
    QTest::newRow("on the server") << "/moved-home.png" << QSize(10, 50);
}

// A picture on the server that moves: followed on the server, never on to plain http elsewhere.
void TestExtTextBrowser::redirects()
{
    QFETCH(QString, path);
    QFETCH(QSize, shown);
    ExtTextBrowser browser(&m_manager);
    const QUrl url(m_server.base() + path);
    // The counter may already be above zero, so the test compares it before and after. Equal
    // values show that the redirect never reached the second server.
    const int before = m_elsewhere.requests(QStringLiteral("/red.png"));
    browser.setHtml(QStringLiteral("<img src=\"%1\">").arg(url.toString()));
    // The browser is not shown in this test, so the picture is asked for directly instead of
    // waiting for a layout to need it.
    browser.document()->resource(QTextDocument::ImageResource, url);
    // pendingCount() is also 0 before a download starts. Waiting for the request first makes the
    // next line mean that the download has ended.
    QTRY_COMPARE(m_server.requests(path), 1);
    QTRY_COMPARE(browser.pendingCount(), 0);
    const QImage picture = shownPicture(browser, url);
    if (shown.isValid()) {
        QCOMPARE(picture.size(), shown);
    } else {
        QCOMPARE(picture, ExtTextBrowser::errorPicture());
        QVERIFY2(log().contains(QStringLiteral("Redirect refused: ") + m_elsewhere.base()),
                 qPrintable(log()));
    }
    QCOMPARE(m_elsewhere.requests(QStringLiteral("/red.png")), before);
}

void TestExtTextBrowser::oneRequestPerPicture()
{
    ExtTextBrowser browser(&m_manager);
    browser.resize(500, 400);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    const QString url = m_server.base() + QStringLiteral("/red.png?login=alice&pass=secret");
    // Held before the HTML is set; otherwise the answer could arrive before the badge and the
    // waiting picture are checked.
    m_server.hold(QStringLiteral("/red.png"));
    // arg() replaces both places marked %1, so the page names the same address twice and must
    // still cause one request.
    browser.setHtml(QStringLiteral("<p><img src=\"%1\"> and again <img src=\"%1\"></p>").arg(url));
    QTRY_COMPARE(m_server.requests(QStringLiteral("/red.png")), 1);
    QVERIFY(browser.loadingLabel()->isVisible());
    QCOMPARE(browser.loadingLabel()->text(), QStringLiteral("Loading images..."));
    QCOMPARE(browser.loadingLabel()->pos(), QPoint(0, 0));
    // Its white text stays readable over the white page: the badge brings a fill of its own.
    const QImage page = browser.grab().toImage();
    // A point near the left edge at half the badge's height. A white page has lightness 255, so a
    // value under 200 means that the badge painted its own background.
    const QColor fill = page.pixelColor(4, browser.loadingLabel()->height() / 2);
    QVERIFY2(fill.lightness() < 200, qPrintable(fill.name()));
    // While it runs, the document holds the waiting picture, and the editor would get it too.
    QCOMPARE(browser.getImageResources().value(QUrl(url)).value<QImage>(), browser.waitingPicture());
    QVERIFY(!browser.waitingPicture().isNull());
    // Painting again while the download runs must not start a second one; the request count is
    // checked once the picture has arrived.
    browser.viewport()->repaint();
    m_server.release(QStringLiteral("/red.png"));
    QTRY_VERIFY(!browser.loadingLabel()->isVisible());
    QCOMPARE(browser.pendingCount(), 0);
    QCOMPARE(m_server.requests(QStringLiteral("/red.png")), 1);
    const QImage shown = shownPicture(browser, QUrl(url));
    QCOMPARE(shown.size(), QSize(40, 30));
    QCOMPARE(shown.pixelColor(5, 5), QColor(Qt::red));
    const QMap<QUrl, QVariant> resources = browser.getImageResources();
    QCOMPARE(resources.size(), 1);
    QCOMPARE(resources.value(QUrl(url)).value<QImage>().size(), QSize(40, 30));
    // Logged without the query.
    QVERIFY(log().contains(QStringLiteral("Start download image: ") + m_server.base()
                           + QStringLiteral("/red.png")));
    QVERIFY(!log().contains(QLatin1String("secret")));
}

void TestExtTextBrowser::badgeUntilLastDownload()
{
    ExtTextBrowser browser(&m_manager);
    browser.resize(500, 400);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    // All three downloads have to be running at once, so that the badge can be checked after each
    // single arrival.
    for (const char *path : { "/red.png", "/green.png", "/blue.png" })
        m_server.hold(QLatin1String(path));
    browser.setHtml(
        QStringLiteral(
            "<img src=\"%1/red.png?b=1\"><img src=\"%1/green.png?b=1\"><img src=\"%1/blue.png?b=1\">")
            .arg(m_server.base()));
    QTRY_COMPARE(browser.pendingCount(), 3);
    // Makes sure the blue request has reached the server. The other two need no such wait, since
    // release() also lets a later request through at once.
    QTRY_COMPARE(m_server.requests(QStringLiteral("/blue.png")) > 0, true);
    // The answers come in another order than the pictures stand in the page. The pending count
    // goes 3, 2, 1, 0, and the badge may disappear only at 0.
    m_server.release(QStringLiteral("/green.png"));
    QTRY_COMPARE(browser.pendingCount(), 2);
    QVERIFY(browser.loadingLabel()->isVisible());
    m_server.release(QStringLiteral("/red.png"));
    QTRY_COMPARE(browser.pendingCount(), 1);
    QVERIFY(browser.loadingLabel()->isVisible());
    m_server.release(QStringLiteral("/blue.png"));
    QTRY_COMPARE(browser.pendingCount(), 0);
    QVERIFY(!browser.loadingLabel()->isVisible());
    QCOMPARE(shownPicture(browser, QUrl(m_server.base() + QStringLiteral("/blue.png?b=1"))).size(),
             QSize(10, 50));
}

void TestExtTextBrowser::failedDownload()
{
    ExtTextBrowser browser(&m_manager);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    // This path has no entry in the server's table, so the answer is 404. The query carries
    // made-up credentials that must not turn up in the log.
    const QUrl url(m_server.base() + QStringLiteral("/nothing-here.png?login=alice&pass=secret"));
    browser.setHtml(QStringLiteral("<img src=\"%1\">").arg(url.toString()));
    QTRY_COMPARE(m_server.requests(QStringLiteral("/nothing-here.png")), 1);
    QTRY_COMPARE(browser.pendingCount(), 0);
    QCOMPARE(shownPicture(browser, url), ExtTextBrowser::errorPicture());
    QCOMPARE(ExtTextBrowser::errorPicture().size(), QSize(24, 24));
    const QString text = log();
    QVERIFY2(text.contains(m_server.base() + QStringLiteral("/nothing-here.png")), qPrintable(text));
    // Neither the values nor the parameter names may be logged, while the address up to the path
    // has to be there.
    QVERIFY2(!text.contains(QLatin1String("secret")) && !text.contains(QLatin1String("login=")),
             qPrintable(text));
    // The failed picture is not requested again while the document holds the icon.
    browser.viewport()->repaint();
    QCOMPARE(m_server.requests(QStringLiteral("/nothing-here.png")), 1);

    // A body that is no picture: the icon as well.
    const QUrl broken(m_server.base() + QStringLiteral("/broken.png"));
    browser.setHtml(QStringLiteral("<img src=\"%1\">").arg(broken.toString()));
    // The server answers with status 200 here, so it is the decoding that fails and not the
    // transfer.
    QTRY_COMPARE(m_server.requests(QStringLiteral("/broken.png")), 1);
    QTRY_COMPARE(browser.pendingCount(), 0);
    QCOMPARE(shownPicture(browser, broken), ExtTextBrowser::errorPicture());
}

void TestExtTextBrowser::failedPictureFillsItsBox_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QSize>("box");
    // A product list gives a picture of 50 x 80 the box 62 x 100.
    QTest::newRow("missing, tall") << "/missing-tall.png" << QSize(62, 100);
    // Boxes with other proportions than the square icon show that it is stretched to the box and
    // not fitted into it.
    QTest::newRow("missing, wide") << "/missing-wide.png" << QSize(100, 50);
    QTest::newRow("no picture") << "/broken.png" << QSize(62, 100);
    // Refused without a download, yet its box has to be filled like that of a failed one.
    QTest::newRow("refused") << "file:///etc/hosts" << QSize(80, 40);
    QTest::newRow("smaller than the icon") << "/missing-small.png" << QSize(16, 12);
}

void TestExtTextBrowser::failedPictureFillsItsBox()
{
    QFETCH(QString, source);
    QFETCH(QSize, box);
    ExtTextBrowser browser(&m_manager);
    browser.resize(400, 300);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    // Sources that start with a slash are paths on the picture server; others are used as they
    // stand.
    const QUrl url(source.startsWith(QLatin1Char('/')) ? m_server.base() + source : source);
    browser.setHtml(QStringLiteral("<p><img src=\"%1\" width=\"%2\" height=\"%3\" /></p>")
                        .arg(url.toString())
                        .arg(box.width())
                        .arg(box.height()));
    browser.document()->resource(QTextDocument::ImageResource, url);
    QTRY_COMPARE(browser.pendingCount(), 0);
    // What stands for the picture is the 24 x 24 alert icon itself, whatever size the HTML gives.
    QCOMPARE(shownPicture(browser, url), ExtTextBrowser::errorPicture());
    // The document lays it out in the picture's box: the icon is drawn at that size.
    QTextCursor cursor(browser.document());
    // The cursor's format is that of the character before it, so it has to step over the image,
    // the first character of the paragraph, before the format is read.
    cursor.movePosition(QTextCursor::NextCharacter);
    const QTextImageFormat format = cursor.charFormat().toImageFormat();
    QVERIFY(format.isValid());
    QCOMPARE(QSizeF(format.width(), format.height()), QSizeF(box));
    QImage page(400, 300, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    {
        // The inner block ends the painting before the pixels are read.
        QPainter painter(&page);
        browser.document()->drawContents(&painter);
    }
    // The limits start inverted, so the first red pixel sets all four. If none is found, redRight
    // stays at -1 and the check after the loop fails.
    int redLeft = page.width(), redRight = -1, redTop = page.height(), redBottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // Picks out the red of the icon. White paper has a green value of 255 and fails the
            // second condition.
            if (c.red() > 150 && c.green() < 100 && c.blue() < 120) {
                redLeft = qMin(redLeft, x);
                redRight = qMax(redRight, x);
                redTop = qMin(redTop, y);
                redBottom = qMax(redBottom, y);
            }
        }
    }
    QVERIFY(redRight >= 0);
    // The icon's ring fills nearly the whole box in both directions.
    QVERIFY2(redRight - redLeft + 1 >= box.width() * 3 / 4 && redRight - redLeft + 1 <= box.width(),
             qPrintable(QStringLiteral("%1..%2").arg(redLeft).arg(redRight)));
    // For the 62 x 100 box the red part has to be 75 to 100 pixels high, for the 16 x 12 box 9 to
    // 12. An icon left at 24 x 24 would miss both ranges.
    QVERIFY2(redBottom - redTop + 1 >= box.height() * 3 / 4 && redBottom - redTop + 1 <= box.height(),
             qPrintable(QStringLiteral("%1..%2").arg(redTop).arg(redBottom)));
}

void TestExtTextBrowser::tooLarge_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("too many bytes") << "/huge.png";
    QTest::newRow("too many pixels") << "/wide.png";
}

// Both pictures are sent with status 200, so the test expects the browser to turn them down itself
// and show the error icon, with no download left running.
void TestExtTextBrowser::tooLarge()
{
    QFETCH(QString, path);
    ExtTextBrowser browser(&m_manager);
    const QUrl url(m_server.base() + path);
    browser.setHtml(QStringLiteral("<img src=\"%1\">").arg(url.toString()));
    browser.document()->resource(QTextDocument::ImageResource, url);
    QTRY_COMPARE(m_server.requests(path), 1);
    QTRY_COMPARE(browser.pendingCount(), 0);
    QCOMPARE(shownPicture(browser, url), ExtTextBrowser::errorPicture());
}

void TestExtTextBrowser::fromCache()
{
    // A manager of its own, so the cache does not affect the other tests. It is declared before
    // the browser and therefore outlives it.
    QNetworkAccessManager manager;
    auto *cache = new QNetworkDiskCache(&manager);
    cache->setCacheDirectory(m_dir.filePath(QStringLiteral("netcache")));
    manager.setCache(cache);
    // The server has no such path. If the browser asked the network after all, it would get a 404
    // and the request count would show it.
    const QUrl url(m_server.base() + QStringLiteral("/cached-only.png"));
    QNetworkCacheMetaData meta;
    meta.setUrl(url);
    meta.setSaveToDisk(true);
    // A date in the future keeps the entry fresh, so it can be used without asking the server.
    meta.setExpirationDate(QDateTime::currentDateTimeUtc().addDays(1));
    QIODevice *device = cache->prepare(meta);
    QVERIFY(device);
    device->write(pngBytes(QSize(16, 12), Qt::magenta));
    // Completes the entry and hands the device back to the cache; it must not be used after this.
    cache->insert(device);

    ExtTextBrowser browser(&manager);
    browser.setHtml(QStringLiteral("<img src=\"%1\">").arg(url.toString()));
    // No event loop runs between setting the HTML and this line, so the picture has to come from
    // the first call itself, without a waiting picture in between.
    const QImage shown = browser.document()->resource(QTextDocument::ImageResource, url).value<QImage>();
    QCOMPARE(shown.size(), QSize(16, 12));
    QCOMPARE(browser.pendingCount(), 0);
    QVERIFY(!browser.loadingLabel()->isVisible());
    QCOMPARE(m_server.requests(QStringLiteral("/cached-only.png")), 0);
    QVERIFY(!log().contains(QLatin1String("Start download image")));
}

void TestExtTextBrowser::refusedSources_data()
{
    QTest::addColumn<QString>("source");
    // "%1" becomes the absolute path of the file written in the test. The relative row needs no
    // replacement, as the search path leads to that same file.
    QTest::newRow("local file") << "file://%1";
    QTest::newRow("plain path") << "%1";
    QTest::newRow("relative") << "secret.png";
    QTest::newRow("http elsewhere") << "http://example.invalid/a.png";
    QTest::newRow("ftp") << "ftp://127.0.0.1/a.png";
}

void TestExtTextBrowser::refusedSources()
{
    QFETCH(QString, source);
    const QString secret = m_dir.filePath(QStringLiteral("secret.png"));
    {
        QFile file(secret);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // No other picture in these tests measures 33 x 33, so that size in the result would mean
        // the local file had been read.
        file.write(pngBytes(QSize(33, 33), Qt::yellow));
    }
    const QString url = source.contains(QLatin1String("%1")) ? source.arg(secret) : source;
    ExtTextBrowser browser(&m_manager);
    // Lets the text browser's own lookup find the file by its bare name, which gives the
    // "relative" row something to refuse.
    browser.setSearchPaths({ m_dir.path() });
    browser.setHtml(QStringLiteral("<img src=\"%1\">").arg(url));
    const QMap<QUrl, QVariant> resources = browser.getImageResources();
    QCOMPARE(resources.size(), 1);
    const QVariant value = resources.first();
    QImage image = value.value<QImage>();
    // A resource may be raw file bytes instead of an image. Decoding them as well keeps a loaded
    // file from passing unnoticed.
    if (image.isNull() && value.type() == QVariant::ByteArray)
        image = QImage::fromData(value.toByteArray());
    QVERIFY2(image.size() != QSize(33, 33), qPrintable(url));
    QCOMPARE(browser.pendingCount(), 0);
}

// Without SSL an https picture is simply missing: not requested, not shown as refused, not logged,
// and the text browser's own loading finds no file for it either.
void TestExtTextBrowser::httpsWithoutSsl()
{
    NoSslManager manager;
    QVERIFY(!manager.supportedSchemes().contains(QStringLiteral("https")));
    {
        // Named like the last part of the https address and placed in the search path, so a
        // fallback to local files would find it.
        QFile file(m_dir.filePath(QStringLiteral("red.png")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pngBytes(QSize(33, 33), Qt::yellow));
    }
    ExtTextBrowser browser(&manager);
    browser.setSearchPaths({ m_dir.path() });
    const QUrl url(QStringLiteral("https://127.0.0.1:9/red.png"));
    browser.setHtml(QStringLiteral("<img src=\"%1\">").arg(url.toString()));
    const QMap<QUrl, QVariant> resources = browser.getImageResources();
    QCOMPARE(resources.keys(), QList<QUrl>({ url }));
    // An invalid value means that nothing stands for the picture at all, neither the error icon
    // nor the waiting picture.
    QVERIFY2(!resources.first().isValid(), qPrintable(resources.first().typeName()));
    QCOMPARE(browser.pendingCount(), 0);
    QVERIFY(!browser.loadingLabel()->isVisible());
    QVERIFY2(!log().contains(QLatin1String("red.png")), qPrintable(log()));
}

void TestExtTextBrowser::builtInAndDataPictures()
{
    ExtTextBrowser browser(&m_manager);
    QByteArray png = pngBytes(QSize(7, 5), Qt::cyan);
    // Neither source needs the network, so the pictures have to be there at once, without waiting
    // for an event loop.
    browser.setHtml(
        QStringLiteral("<img src=\"qrc:/images/icons/cog.svg\"><img src=\"data:image/png;base64,%1\">")
            .arg(QString::fromLatin1(png.toBase64())));
    const QMap<QUrl, QVariant> resources = browser.getImageResources();
    QCOMPARE(resources.size(), 2);
    for (auto it = resources.begin(); it != resources.end(); ++it) {
        QImage image = it.value().value<QImage>();
        // Either form is accepted here: a finished image or the encoded bytes of one.
        if (image.isNull())
            image = QImage::fromData(it.value().toByteArray());
        QVERIFY2(!image.isNull(), qPrintable(it.key().toString().left(40)));
        if (it.key().scheme() == QLatin1String("data"))
            QCOMPARE(image.size(), QSize(7, 5));
    }
}

void TestExtTextBrowser::animation()
{
    ExtTextBrowser browser(&m_manager);
    const QUrl url(QStringLiteral("waiting://animation"));
    // Registered before the HTML that names the address, so the first lookup can already find the
    // animation.
    browser.addAnimation(url, QStringLiteral(":/images/loader@2x.gif"));
    browser.setHtml(QStringLiteral("<img src=\"waiting://animation\">"));
    QSet<qint64> frames;
    // Each try asks the document for the current frame and stores a key made from the image's
    // cache key and a hash of its pixels. Three different keys within ten seconds show that the
    // movie keeps replacing the resource. The extra parentheses keep the commas inside the lambda
    // from splitting the macro's arguments.
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                 const QImage frame = shownPicture(browser, url);
                                 if (!frame.isNull())
                                     frames.insert(
                                         frame.cacheKey()
                                         ^ qHash(QByteArray(reinterpret_cast<const char *>(frame.constBits()),
                                                            int(frame.sizeInBytes()))));
                                 return frames.size() >= 3;
                             }()),
                             10000);
    QCOMPARE(shownPicture(browser, url).size(), QSize(64, 64));
    // The movie is the browser's own child and known under the address it plays for.
    const QList<QMovie *> movies = browser.findChildren<QMovie *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(movies.size(), 1);
    // The map goes from movie to address, so a movie that changes its frame can be traced to the
    // picture it belongs to.
    QCOMPARE(browser.animations().value(movies.first()), url);
    QCOMPARE(movies.first()->state(), QMovie::Running);
}

void TestExtTextBrowser::waitingAnimationSource()
{
    // The variable has to point to the source tree when the test runs, since the SVG is read from
    // there and not from the resources.
    const QString source
        = qEnvironmentVariable("LUMETRA_SOURCE_DIR") + QStringLiteral("/src/reports/editor/icons/loader.svg");
    QProcess xmllint;
    // With --noout the tool only parses the file, so exit code 0 means well-formed XML.
    xmllint.start(QStringLiteral("xmllint"), { QStringLiteral("--noout"), source });
    QVERIFY2(xmllint.waitForFinished(30000), "xmllint is installed by scripts/deps");
    QCOMPARE(xmllint.exitCode(), 0);

    // The build turns the spinner a twelfth of a circle per frame; each frame differs.
    QMovie movie(QStringLiteral(":/images/loader@2x.gif"));
    QVERIFY2(movie.isValid(), qPrintable(movie.lastErrorString()));
    // Twelve steps of 30 degrees make one full turn.
    QCOMPARE(movie.frameCount(), 12);
    QSet<QByteArray> frames;
    for (int i = 0; i < movie.frameCount(); ++i) {
        QVERIFY(movie.jumpToFrame(i));
        // One fixed pixel format makes the bytes comparable between frames and keeps the alpha
        // channel readable.
        const QImage frame = movie.currentImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(frame.size(), QSize(64, 64));
        // Transparent corners, a drawn spoke at the top.
        QCOMPARE(qAlpha(frame.pixel(0, 0)), 0);
        frames.insert(
            QByteArray(reinterpret_cast<const char *>(frame.constBits()), int(frame.sizeInBytes())));
    }
    // A set drops duplicates, so twelve entries mean that no two frames are equal.
    QCOMPARE(frames.size(), 12);
    QVERIFY(movie.jumpToFrame(0));
    QCOMPARE(qAlpha(movie.currentImage().pixel(32, 12)), 255);
}

void TestExtTextBrowser::links()
{
    ExtTextBrowser browser(&m_manager);
    browser.setHtml(QStringLiteral("<p>Start page</p>"));
    browser.setOpenLinksInBrowser(true);
    // The browser must not follow links itself while they go to the opener, or it would replace
    // the report with the linked page.
    QVERIFY(!browser.openLinks());
    // The signal is emitted directly, so the test needs no layout and no mouse position.
    emit browser.anchorClicked(QUrl(QStringLiteral("https://example.org/more")));
    emit browser.anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
    // Only the https link reached the opener; the file link was dropped.
    QCOMPARE(m_opened, QList<QUrl>({ QUrl(QStringLiteral("https://example.org/more")) }));
    QVERIFY(browser.toPlainText().contains(QLatin1String("Start page")));
    browser.setOpenLinksInBrowser(false);
    QVERIFY(browser.openLinks());
}

// Every finish counts off one running download before its reply is looked at, a finish without a
// reply too; the count never goes below zero, so the badge still comes with the next download.
void TestExtTextBrowser::invalidSender()
{
    ExtTextBrowser browser(&m_manager);
    browser.resize(300, 200);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    m_server.hold(QStringLiteral("/red.png"));
    const QUrl red(m_server.base() + QStringLiteral("/red.png?sender=1"));
    browser.setHtml(QStringLiteral("<img src=\"%1\">").arg(red.toString()));
    QTRY_COMPARE(browser.pendingCount(), 1);
    QVERIFY(browser.loadingLabel()->isVisible());

    // Calls the slot by name without any sender, which is how a finish without a reply looks. The
    // red download is still held by the server at this point.
    QVERIFY(QMetaObject::invokeMethod(&browser, "downloadFinished"));
    QVERIFY(log().contains(QLatin1String("Invalid reply in finished.")));
    QCOMPARE(browser.pendingCount(), 0);
    QVERIFY(!browser.loadingLabel()->isVisible());

    m_server.release(QStringLiteral("/red.png"));
    // Waits for the picture, because the pending count is already 0. The real finish must still
    // deliver it and leave the count at 0 instead of -1.
    QTRY_COMPARE(shownPicture(browser, red).size(), QSize(40, 30));
    QCOMPARE(browser.pendingCount(), 0);

    m_server.hold(QStringLiteral("/green.png"));
    browser.setHtml(QStringLiteral("<img src=\"%1/green.png?sender=1\">").arg(m_server.base()));
    // Had the count gone down to -1, this download would bring it to 0 and the badge would stay
    // hidden.
    QTRY_COMPARE(browser.pendingCount(), 1);
    QVERIFY(browser.loadingLabel()->isVisible());
    m_server.release(QStringLiteral("/green.png"));
    QTRY_COMPARE(browser.pendingCount(), 0);
    QVERIFY(!browser.loadingLabel()->isVisible());
}

void TestExtTextBrowser::picture()
{
    ExtTextBrowser browser(&m_manager);
    browser.resize(420, 260);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    m_server.hold(QStringLiteral("/green.png"));
    browser.setHtml(QStringLiteral("<h3>Report page</h3><p>Arrived: <img src=\"%1/red.png?p=1\"> waiting: "
                                   "<img src=\"%1/green.png?p=1\"> failed: <img src=\"%1/gone.png\"></p>")
                        .arg(m_server.base()));
    // Only the held green picture is left, so the page shows an arrived, a waiting and a failed
    // picture side by side when it is grabbed.
    QTRY_COMPARE(browser.pendingCount(), 1);
    browser.viewport()->repaint();
    QVERIFY(browser.grab().save(m_dir.filePath(QStringLiteral("reports-viewer.png"))));
    // Lets the last download finish before the browser goes, and leaves no hold behind on the
    // shared server.
    m_server.release(QStringLiteral("/green.png"));
    QTRY_COMPARE(browser.pendingCount(), 0);
}

QTEST_MAIN(TestExtTextBrowser)
#include "tst_exttextbrowser.moc"
