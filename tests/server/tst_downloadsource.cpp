/*
 * Tests RemoteDownloadSource from the queue to the cached file: which ids are fetched and in what
 * order, which replies fail, which cached files exists() accepts and which ones housekeeping
 * deletes. A download test sets up a server, makes a source over an empty cache folder, calls
 * append() and lets the event loop run until finished arrives with the id, an error flag and an
 * error text. setEntry() ties an id to a creation time and kind, and together with server and
 * login it decides which file stands for the id. Two tests use servers of their own, one a raw
 * socket and one built on ServerFixture.
 */
#include "accountstore.h"
#include "datafile.h"
#include "networkmanager.h"
#include "remotedownloadsource.h"
#include "serverfixture.h"
#include "testhttpserver.h"

#include <QDirIterator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// Builds a well-formed scan of roughly the wanted size. The start tag line takes 22 bytes, a
// filler line and the end tag 11 each: for 2000 the loop stops at 1991 and the result has 2002
// bytes. Callers that need the exact length must ask body.size().
QByteArray scanFile(int size)
{
    QByteArray body = "<lumetra version=\"1\">\n";
    while (body.size() < size - 12)
        body += "<v a=\"1\"/>\n";
    body += "</lumetra>\n";
    return body;
}

// A failed check here marks the running test as failed but returns only from this helper. The file
// is complete for other readers on return, because the QFile closes on destruction.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestDownloadSource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void downloadWithProgress();
    void queueNewestFirst();
    void failedDownloads_data();
    void failedDownloads();
    void cutOffBodyIsNeverWhole_data();
    void cutOffBodyIsNeverWhole();
    void integrity_data();
    void integrity();
    void unreadableCachedFileCountsAsAbsent();
    void housekeepingSparesOfflineScans();
    void filesOfEachServerAndAccountApart_data();
    void filesOfEachServerAndAccountApart();
    void onlyTheScanTheListNames_data();
    void onlyTheScanTheListNames();
    void serverSwitchEndsTheDownloadUnderWay_data();
    void serverSwitchEndsTheDownloadUnderWay();
    void onlyTheListedScanIsKept_data();
    void onlyTheListedScanIsKept();
    void trimKeepsTheWholeCacheWithinItsLimit();

private:
    std::unique_ptr<RemoteDownloadSource> makeSource(DownloadSource::FileFormat format
                                                     = DownloadSource::ScanFile);

    // Holds the configuration, the log and the caches of the whole run, and is removed with the
    // test object.
    QTemporaryDir m_dir;
    // Cache folder of the current test. It ends in a slash because file names are appended to it
    // directly.
    QString m_cache;
    std::unique_ptr<TestHttpServer> m_server;
};

void TestDownloadSource::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The server comes first, as the environment is given its address.
    m_server = std::make_unique<TestHttpServer>();
    initServerTestEnvironment(m_dir.path(), m_server->baseUrl());
}

// Runs before each data row too, so the rows of one test don't see each other's files: the static
// counter gives cache1/, cache2/ and so on.
void TestDownloadSource::init()
{
    m_server->clearRequests();
    static int folder = 0;
    m_cache = m_dir.path() + QStringLiteral("/cache") + QString::number(++folder) + QLatin1Char('/');
}

// Makes a source over the current test's cache, with the extension and address that go with the
// format: kvx for scans, json for reports.
std::unique_ptr<RemoteDownloadSource> TestDownloadSource::makeSource(DownloadSource::FileFormat format)
{
    NetworkManager *network = NetworkManager::instance();
    const bool scans = format == DownloadSource::ScanFile;
    auto source = std::make_unique<RemoteDownloadSource>(m_cache, format, scans ? "kvx" : "json",
                                                         scans ? network->getFilePath()
                                                               : network->remoteGetReportFilePath());
    // The login holds characters with a meaning in a query (+, & and =), a space and a non-ASCII
    // letter, so that downloadWithProgress() can check that it arrives unchanged.
    source->setLoginPassword(QStringLiteral("a+b&c=d é"), QStringLiteral("0123456789abcdef0123456789abcdef"));
    return source;
}

// The body comes to 20009 bytes, that is ten chunks of 2000 and one of 9, so progress can be seen
// at several points before the end.
void TestDownloadSource::downloadWithProgress()
{
    const QByteArray body = scanFile(20000);
    m_server->setHandler([body](const RecordedRequest &) {
        HttpAnswer a { 200, body, "text/xml" };
        a.mode = HttpAnswer::Paced;
        a.chunkSize = 2000;
        // Far enough apart that a loaded machine still reads the chunks one by one.
        a.chunkDelayMs = 100;
        return a;
    });
    auto source = makeSource();
    QSignalSpy started(source.get(), &DownloadSource::started);
    QSignalSpy progress(source.get(), &DownloadSource::downloading);
    QSignalSpy finished(source.get(), &DownloadSource::finished);
    source->append(4711);
    QVERIFY(finished.wait(10000));
    QCOMPARE(started.count(), 1);
    QCOMPARE(finished.first().at(0).toInt(), 4711);
    // finished carries the id, then the error flag, then the error text.
    QCOMPARE(finished.first().at(1).toBool(), false);

    // How many signals come depends on how the reads fall, so only a lower bound is checked. Each
    // percentage must be above the one before, and the final one must be 100.
    QVERIFY(progress.count() >= 3);
    int last = -1;
    for (const QList<QVariant> &signal : qAsConst(progress)) {
        QCOMPARE(signal.at(0).toInt(), 4711);
        QVERIFY(signal.at(1).toInt() > last);
        last = signal.at(1).toInt();
    }
    QCOMPARE(last, 100);

    QVERIFY(source->exists(4711));
    QFile file(source->getTempCacheFileName(4711));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), body);

    // The query values reach the server exactly, each under its own key.
    const RecordedRequest request = m_server->requests().first();
    QCOMPARE(request.path, QByteArray("/nuvo/expget.php"));
    QCOMPARE(request.query.value(QStringLiteral("login")), QStringLiteral("a+b&c=d é"));
    QCOMPARE(request.query.value(QStringLiteral("pass")), QStringLiteral("0123456789abcdef0123456789abcdef"));
    QCOMPARE(request.query.value(QStringLiteral("expid")), QStringLiteral("4711"));
    // Unescaped, the login would split at & into login=a+b and an extra key c, which makes four.
    QCOMPARE(request.query.size(), 3);
    // The digest is part of the request address, so logging that address in full would fail here.
    QVERIFY(!serverTestLog().contains(QStringLiteral("0123456789abcdef0123456789abcdef")));
}

// A new id goes to the front of the queue, and one already waiting or running is ignored. After 1
// has started, 2 and 3 give {3, 2}; the repeated 2 and 1 change nothing, so added fires three
// times. moveToTop(2) then makes {2, 3}, hence the start order 1, 2, 3.
void TestDownloadSource::queueNewestFirst()
{
    const QByteArray body = scanFile(6000);
    m_server->setHandler([body](const RecordedRequest &) {
        HttpAnswer a { 200, body, "text/xml" };
        a.mode = HttpAnswer::Paced;
        a.chunkSize = 1000;
        a.chunkDelayMs = 100;
        return a;
    });
    auto source = makeSource();
    QSignalSpy added(source.get(), &DownloadSource::added);
    QSignalSpy started(source.get(), &DownloadSource::started);
    QSignalSpy finished(source.get(), &DownloadSource::finished);
    // A receiver may call back into the source: no lock is held while signals go out.
    connect(source.get(), &DownloadSource::added, source.get(),
            [&source](int id) { source->isDownloading(id); });

    source->append(1);
    // Once 1 is running it is no longer part of queue(), which the checks below count on.
    QVERIFY(started.wait(5000));
    source->append(2);
    source->append(3);
    source->append(2);
    source->append(1);
    QCOMPARE(added.count(), 3);
    QCOMPARE(source->queue(), QList<int>({ 3, 2 }));
    source->moveToTop(2);
    QCOMPARE(source->queue(), QList<int>({ 2, 3 }));
    // An id that isn't queued must leave the order as it is.
    source->moveToTop(99);
    QCOMPARE(source->queue(), QList<int>({ 2, 3 }));
    QVERIFY(source->isDownloading(1));

    // The file under the running download is neither reported nor deleted.
    QVERIFY(!source->exists(1));
    QVERIFY(QFile::exists(source->getTempCacheFileName(1)));

    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 3, 30000);
    QList<int> order;
    for (const QList<QVariant> &signal : qAsConst(started))
        order << signal.at(0).toInt();
    QCOMPARE(order, QList<int>({ 1, 2, 3 }));
    QVERIFY(source->exists(1) && source->exists(2) && source->exists(3));
    // -1 means that no download is running.
    QCOMPARE(source->currentId(), -1);
}

// isError says whether the download must fail. A progressSignals of false demands that no
// percentage is reported, while true leaves the count unchecked. A reply without a length
// succeeds, but offers no total to work out a percentage from.
void TestDownloadSource::failedDownloads_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("isError");
    QTest::addColumn<bool>("progressSignals");

    QTest::newRow("truncated body") << int(HttpAnswer::Truncated) << 200 << true << true;
    QTest::newRow("not found") << int(HttpAnswer::Whole) << 404 << true << false;
    QTest::newRow("forbidden") << int(HttpAnswer::Whole) << 403 << true << false;
    QTest::newRow("no length") << int(HttpAnswer::ChunkedNoLength) << 200 << false << false;
}

void TestDownloadSource::failedDownloads()
{
    QFETCH(int, mode);
    QFETCH(int, status);
    QFETCH(bool, isError);
    QFETCH(bool, progressSignals);

    const QByteArray body = scanFile(50000);
    // Takes copies of the row's values, as the handler runs on a server thread.
    m_server->setHandler([=](const RecordedRequest &) {
        HttpAnswer a { status, body, "text/xml" };
        a.mode = HttpAnswer::Mode(mode);
        a.chunkSize = 4000;
        return a;
    });
    auto source = makeSource();
    QSignalSpy progress(source.get(), &DownloadSource::downloading);
    QSignalSpy finished(source.get(), &DownloadSource::finished);
    source->append(5);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first().at(1).toBool(), isError);
    // A failed download must leave nothing under the final name, neither a partial scan nor the
    // body that came with a 404.
    QCOMPARE(QFile::exists(source->getTempCacheFileName(5)), !isError);
    QCOMPARE(source->exists(5), !isError);
    if (!progressSignals)
        QCOMPARE(progress.count(), 0);
    const QString error = finished.first().at(2).toString();
    if (isError) {
        QVERIFY(!error.isEmpty());
        // The request address holds the password digest, and Qt's network error texts can quote
        // the address, so the text handed to the receiver must contain neither the key nor the
        // value.
        QVERIFY2(!error.contains(QStringLiteral("pass")), qPrintable(error));
        QVERIFY2(!error.contains(QStringLiteral("0123456789abcdef")), qPrintable(error));
    }
}

// Each sent count is below the length announced for the body, so Content-Length is never met.
// closeAfter is the wait in milliseconds before the close.
void TestDownloadSource::cutOffBodyIsNeverWhole_data()
{
    QTest::addColumn<int>("sent");
    QTest::addColumn<int>("closeAfter");

    QTest::newRow("half of the body, closed at once") << 25000 << 0;
    QTest::newRow("half of the body, closed a little later") << 25000 << 30;
    QTest::newRow("all but one byte, closed later") << 49999 << 100;
    QTest::newRow("headers only, closed later") << 0 << 100;
}

// A peer that announces the whole length, sends a part and closes the connection a moment later.
// Depending on how the close meets the network layer's reading, the layer may end such a reply
// without an error; every one of them must still fail.
void TestDownloadSource::cutOffBodyIsNeverWhole()
{
    QFETCH(int, sent);
    QFETCH(int, closeAfter);

    const QByteArray body = scanFile(50000);
    // A plain socket server gives control over the announced length and the moment of closing. It
    // lives on the test's own thread, so it answers only while the event loop runs in the QTRY
    // macro below.
    QTcpServer peer;
    QVERIFY(peer.listen(QHostAddress::LocalHost));
    connect(&peer, &QTcpServer::newConnection, &peer, [&] {
        // Several connections may be waiting when the signal arrives, so the loop takes them until
        // none is left.
        while (QTcpSocket *socket = peer.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [socket, &body, sent, closeAfter] {
                // The answer goes out on the read that holds the blank line ending the request
                // headers.
                if (!socket->readAll().contains("\r\n\r\n"))
                    return;
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: "
                              + QByteArray::number(body.size()) + "\r\n\r\n" + body.left(sent));
                // Hands the bytes to the system now, so that the wait before the close starts
                // after the sending.
                socket->flush();
                // The socket is also the timer's context: if it is deleted before the time is up,
                // the lambda isn't called with a dangling pointer.
                QTimer::singleShot(closeAfter, socket, [socket] { socket->disconnectFromHost(); });
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    // The source fills in %1, %2 and %3 with the login, the password digest and the id.
    RemoteDownloadSource source(m_cache, DownloadSource::ScanFile, QStringLiteral("kvx"),
                                QStringLiteral("http://127.0.0.1:") + QString::number(peer.serverPort())
                                    + QStringLiteral("/nuvo/expget.php?login=%1&pass=%2&expid=%3"));
    source.setLoginPassword(QStringLiteral("alice"), QStringLiteral("0123456789abcdef0123456789abcdef"));
    QSignalSpy finished(&source, &DownloadSource::finished);
    // Queued together: each download starts as soon as the one before has ended.
    constexpr int Count = 16;
    // How the close meets the reading varies from one download to the next, so sixteen are tried,
    // and a single one that ends as whole fails the test.
    for (int id = 1; id <= Count; ++id)
        source.append(id);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), Count, 60000);
    for (const QList<QVariant> &ended : qAsConst(finished)) {
        const int id = ended.at(0).toInt();
        QVERIFY2(ended.at(1).toBool(), qPrintable(QStringLiteral("download %1 ended whole").arg(id)));
        QVERIFY(!ended.at(2).toString().isEmpty());
        QVERIFY(!source.exists(id));
        QVERIFY(!QFile::exists(source.getTempCacheFileName(id)));
    }
}

// integrity() casts format to DownloadSource::FileFormat, so the rows depend on 0 being the scan
// format and 1 the report format. A scan needs its lumetra root both opened and closed, in any
// letter case and with blanks around it. A report must be a JSON object, so even a complete array
// is refused.
void TestDownloadSource::integrity_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("valid");

    QTest::newRow("scan") << 0 << QByteArray("<lumetra><a/></lumetra>") << true;
    QTest::newRow("scan other case and blanks")
        << 0 << QByteArray("\n  <LUMETRA v=\"1\"></Lumetra>\r\n") << true;
    QTest::newRow("scan cut off") << 0 << QByteArray("<lumetra><a/><b") << false;
    QTest::newRow("scan empty") << 0 << QByteArray() << false;
    QTest::newRow("report object") << 1 << QByteArray(" {\"items\": []}\n") << true;
    QTest::newRow("report array") << 1 << QByteArray("[1, 2]") << false;
    QTest::newRow("report cut off") << 1 << QByteArray("{\"items\": [") << false;
}

// Needs no server and no download: the content is written straight to the place where the source
// looks for the id.
void TestDownloadSource::integrity()
{
    QFETCH(int, format);
    QFETCH(QByteArray, content);
    QFETCH(bool, valid);

    auto source = makeSource(DownloadSource::FileFormat(format));
    const QString name = source->getTempCacheFileName(77);
    writeFile(name, content);
    QCOMPARE(source->exists(77), valid);
    // A failed test deletes the file so that the next request downloads it again.
    QCOMPARE(QFile::exists(name), valid);
    QVERIFY(!source->exists(78));
}

// A folder takes the place of a file that can't be read: the path exists, but opening it as a file
// fails. exists() must answer no and, unlike with a damaged file, leave what is there.
void TestDownloadSource::unreadableCachedFileCountsAsAbsent()
{
    auto source = makeSource();
    const QString name = source->getTempCacheFileName(9);
    QVERIFY(QDir().mkpath(name));
    QVERIFY(!source->exists(9));
    QVERIFY(QFileInfo::exists(name));
}

void TestDownloadSource::housekeepingSparesOfflineScans()
{
    auto source = makeSource();
    const QString scope = source->scopeFolder();
    QVERIFY(scope.startsWith(m_cache + QStringLiteral("servers/")));
    // Downloads of the current server and account, of another one, and of the earlier flat cache.
    const QString other = m_cache + QStringLiteral("servers/0123456789abcdef0123456789abcdef/");
    QVERIFY(QDir().mkpath(other));
    // The checks below refer to these names by index, so their order matters. 0 to 2 and 8 lie in
    // the current scope folder, 3 and 4 in another one, and 5 to 7 in the flat cache.
    const QStringList names = { scope + QStringLiteral("1.kvx"),
                                scope + QStringLiteral("2.kvx"),
                                scope + QStringLiteral("7_1700000000_2.kvx"),
                                other + QStringLiteral("8.kvx"),
                                other + QStringLiteral("9.kvx"),
                                m_cache + QStringLiteral("10.kvx"),
                                m_cache + QStringLiteral("off_3.kvx"),
                                m_cache + QStringLiteral("OFF_4.kvx"),
                                scope + QStringLiteral("5.json") };
    for (const QString &name : names)
        writeFile(name, "<lumetra></lumetra>");
    // Indexes 0, 3, 5 and 6 become 20 days old, the others stay new. With the limit of 14 days the
    // first three must go, while off_3.kvx is just as old and is spared for its name.
    for (const QString &name : { names.at(0), names.at(3), names.at(5), names.at(6) }) {
        QFile old(name);
        // setFileTime() needs an open file. ReadWrite keeps the content, which WriteOnly would
        // truncate.
        QVERIFY(old.open(QIODevice::ReadWrite));
        QVERIFY(
            old.setFileTime(QDateTime::currentDateTime().addDays(-20), QFileDevice::FileModificationTime));
    }

    // Old downloads go from every server's folder and the flat cache; offline scans stay.
    source->clearOldCache(14);
    QVERIFY(!QFile::exists(names.at(0)));
    QVERIFY(!QFile::exists(names.at(3)));
    QVERIFY(!QFile::exists(names.at(5)));
    QVERIFY(QFile::exists(names.at(6)));
    QVERIFY(QFile::exists(names.at(1)));
    QVERIFY(QFile::exists(names.at(4)));

    // Dropping the cache drops the scan files of every server and account.
    source->clearCache();
    QVERIFY(!QFile::exists(names.at(1)));
    QVERIFY(!QFile::exists(names.at(2)));
    QVERIFY(!QFile::exists(names.at(4)));
    // Offline scans stay whether the prefix is off_ or OFF_, and 5.json stays because this source
    // is one for kvx files.
    QVERIFY(QFile::exists(names.at(6)));
    QVERIFY(QFile::exists(names.at(7)));
    QVERIFY(QFile::exists(names.at(8)));
}

void TestDownloadSource::filesOfEachServerAndAccountApart_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("login");
    QTest::newRow("another port") << QStringLiteral("http://127.0.0.1:8081") << QStringLiteral("alice");
    QTest::newRow("another host") << QStringLiteral("http://localhost:8080") << QStringLiteral("alice");
    QTest::newRow("another scheme") << QStringLiteral("https://127.0.0.1:8080") << QStringLiteral("alice");
    QTest::newRow("another login") << QStringLiteral("http://127.0.0.1:8080") << QStringLiteral("bob");
    QTest::newRow("a login that is a path")
        << QStringLiteral("http://127.0.0.1:8080") << QStringLiteral("../../../alice");
}

// The same id on another server or account is another scan: its file is never the one cached for
// the first. A login cannot lead the folder out of the cache.
void TestDownloadSource::filesOfEachServerAndAccountApart()
{
    QFETCH(QString, server);
    QFETCH(QString, login);
    auto source = makeSource();
    source->setServer(QUrl(QStringLiteral("http://127.0.0.1:8080/nuvo/expget.php")));
    source->setLoginPassword(QStringLiteral("alice"), QStringLiteral("x"));
    // The same entry is set again after each switch, so that server and login are the only things
    // that differ.
    source->setEntry(4, 1700000000, 2);
    const QString first = source->getTempCacheFileName(4);
    writeFile(first, "<lumetra></lumetra>");
    QVERIFY(source->exists(4));

    source->setServer(QUrl(server + QStringLiteral("/nuvo/expget.php?login=%1")));
    source->setLoginPassword(login, QStringLiteral("x"));
    // Asked before and after setEntry(), as the first file must not be found either without a new
    // entry or with one equal to the old.
    QVERIFY(!source->exists(4));
    source->setEntry(4, 1700000000, 2);
    QVERIFY(!source->exists(4));
    const QString second = source->getTempCacheFileName(4);
    QVERIFY(second != first);
    // The file must lie directly in the scope folder and that folder directly in servers/. With
    // the login ../../../alice, path parts taken over as they are would break this.
    QCOMPARE(QFileInfo(second).absolutePath(), QFileInfo(source->scopeFolder()).absolutePath());
    QCOMPARE(QFileInfo(QFileInfo(second).absolutePath()).absolutePath(),
             QFileInfo(m_cache + QStringLiteral("servers")).absoluteFilePath());

    // Back at the first: its file is there again.
    source->setServer(QUrl(QStringLiteral("http://127.0.0.1:8080/nuvo/expget.php")));
    source->setLoginPassword(QStringLiteral("alice"), QStringLiteral("x"));
    source->setEntry(4, 1700000000, 2);
    QVERIFY(source->exists(4));
}

// Measured against the cached entry, created at 1700000000 with kind 2, a row changes one value at
// most: 60 seconds later or kind 4 is enough to make the file unfit. Scans and reports follow the
// same rule.
void TestDownloadSource::onlyTheScanTheListNames_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<qint64>("created");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("taken");
    for (const int format : { int(DownloadSource::ScanFile), int(DownloadSource::JsonObject) }) {
        const char *name = format == DownloadSource::ScanFile ? "scan file" : "report";
        QTest::addRow("%s: the same scan", name) << format << qint64(1700000000) << 2 << true;
        QTest::addRow("%s: created later", name) << format << qint64(1700000060) << 2 << false;
        QTest::addRow("%s: another kind", name) << format << qint64(1700000000) << 4 << false;
    }
}

// A cached file is taken only for the scan it was downloaded as: the id given again to a newer
// scan (a server set up anew at the same address) downloads again.
void TestDownloadSource::onlyTheScanTheListNames()
{
    QFETCH(qint64, created);
    QFETCH(int, kind);
    QFETCH(bool, taken);
    QFETCH(int, format);
    auto source = makeSource(DownloadSource::FileFormat(format));
    const QByteArray content = format == DownloadSource::ScanFile ? "<lumetra></lumetra>" : "{}";
    // The file is written under the name the source gives for this entry, as if it had been
    // downloaded for it.
    source->setEntry(12, 1700000000, 2);
    writeFile(source->getTempCacheFileName(12), content);
    // The flat cache of earlier versions is never read.
    writeFile(m_cache + QStringLiteral("13.") + source->extension(), content);
    QVERIFY(source->exists(12));
    source->setEntry(12, created, kind);
    QCOMPARE(source->exists(12), taken);
    // Id 13 has only the flat file written above, so a yes here would mean that the flat cache was
    // read.
    source->setEntry(13, 1700000000, 2);
    QVERIFY(!source->exists(13));
}

void TestDownloadSource::serverSwitchEndsTheDownloadUnderWay_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("otherServer");
    for (const int format : { int(DownloadSource::ScanFile), int(DownloadSource::JsonObject) }) {
        const char *name = format == DownloadSource::ScanFile ? "scan file" : "report";
        QTest::addRow("%s: another server", name) << format << true;
        QTest::addRow("%s: another account", name) << format << false;
    }
}

// A download under way when the server or account changes fetches the old folder's scan. It ends
// there with an error and its partial file goes; the new folder's scan of the same id is not taken
// for it, downloads when asked and is the only file kept.
void TestDownloadSource::serverSwitchEndsTheDownloadUnderWay()
{
    QFETCH(int, format);
    QFETCH(bool, otherServer);
    const bool scans = format == DownloadSource::ScanFile;
    // Both forms come to just over 40000 bytes, so 41 chunks at 150 ms take about six seconds,
    // while the switch follows as soon as the first bytes are on disk.
    const QByteArray slow
        = scans ? scanFile(40000) : QByteArray("{\"a\":\"") + QByteArray(40000, 'x') + "\"}";
    // Complete in itself and different from slow, so the file read at the end shows which of the
    // two answers was kept.
    const QByteArray fresh
        = scans ? QByteArray("<lumetra version=\"2\"></lumetra>") : QByteArray("{\"b\":2}");
    // Counted on a server thread and read by the test, hence atomic, and shared so that the
    // handler keeps it alive. The count picks the answer: slow for the first request, fresh for
    // later ones.
    auto answered = std::make_shared<std::atomic<int>>(0);
    m_server->setHandler([slow, fresh, answered](const RecordedRequest &) {
        if ((*answered)++ > 0)
            return HttpAnswer { 200, fresh, "text/plain" };
        HttpAnswer a { 200, slow, "text/plain" };
        // Long enough that the switch surely comes before the end.
        a.mode = HttpAnswer::Paced;
        a.chunkSize = 1000;
        a.chunkDelayMs = 150;
        return a;
    });
    auto source = makeSource(DownloadSource::FileFormat(format));
    QSignalSpy started(source.get(), &DownloadSource::started);
    QSignalSpy finished(source.get(), &DownloadSource::finished);
    source->setEntry(21, 1700000000, 2);
    source->append(21);
    QVERIFY(started.wait(10000));
    // Taken before the switch, because afterwards the source names a file in the new folder for
    // the same id.
    const QString partial = source->getTempCacheFileName(21);
    // Without bytes on disk, the later check that the partial file is gone would prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(partial).size() > 0, 10000);

    // setServer() changes the folder here and not the address that downloads go to: the second
    // download is still answered by the shared server, as the final count of 2 shows, though
    // nothing is set up at port 1.
    if (otherServer)
        source->setServer(QUrl(QStringLiteral("http://127.0.0.1:1/nuvo/other.php")));
    else
        source->setLoginPassword(QStringLiteral("someone else"), QStringLiteral("x"));
    // There is no wait here, so finished must be emitted from inside setServer() or
    // setLoginPassword(), before the call returns.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toInt(), 21);
    QCOMPARE(finished.first().at(1).toBool(), true);
    QVERIFY(!finished.first().at(2).toString().isEmpty());
    QVERIFY(!QFile::exists(partial));
    QCOMPARE(source->currentId(), -1);
    QVERIFY(!source->isDownloading(21));

    // The new folder's scan 21 is fetched when asked, and only it ends in that folder.
    source->setEntry(21, 1700000600, 2);
    QVERIFY(!source->exists(21));
    source->append(21);
    QVERIFY(source->isDownloading(21));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 10000);
    // Two starts match two ends: the download cut short wasn't started again by itself, only by
    // the second append().
    QCOMPARE(started.count(), 2);
    QCOMPARE(finished.at(1).at(0).toInt(), 21);
    QCOMPARE(finished.at(1).at(1).toBool(), false);
    QVERIFY(source->exists(21));
    QFile file(source->getTempCacheFileName(21));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), fresh);
    QCOMPARE(answered->load(), 2);
}

void TestDownloadSource::onlyTheListedScanIsKept_data()
{
    // Whether another store is served at the address by the time of the download (the list was
    // read from the first), and the creation time and kind of that store's scan under the id.
    QTest::addColumn<bool>("storeChanged");
    QTest::addColumn<qint64>("created");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("kept");
    // created and kind aren't used in this row, as no second store is started.
    QTest::newRow("the same store") << false << qint64(0) << 0 << true;
    QTest::newRow("another store, a scan made later") << true << qint64(1700000600) << 2 << false;
    QTest::newRow("another store, a scan of another kind") << true << qint64(1700000000) << 4 << false;
    // A scan equal in id, creation time and kind can't be told apart by the entry, so it is kept
    // although it comes from another store.
    QTest::newRow("another store, a scan alike") << true << qint64(1700000000) << 2 << true;
}

// The list names a scan by its id, creation time and kind; when the server at the address
// changed since the list was read, its scan under that id is not shown or kept as the listed
// one: the download fails with the reason and nothing stays in the cache.
void TestDownloadSource::onlyTheListedScanIsKept()
{
    QFETCH(bool, storeChanged);
    QFETCH(qint64, created);
    QFETCH(int, kind);
    QFETCH(bool, kept);
    // Gives params for kind 4 and energy for the other kinds, so that a scan's content goes with
    // its kind.
    const auto resultOfKind = [](int scanKind) {
        return scanKind == 4 ? QStringLiteral("<result><params><a value=\"1\"/></params></result>")
                             : QStringLiteral("<result><energy><a value=\"1\"/></energy></result>");
    };
    ServerFixture first;
    QVERIFY(first.start());
    // dt and kind keep StoredScan's defaults. The values 1700000000 and 2 in the rows count as
    // alike only as long as they equal these.
    StoredScan listed;
    listed.card = first.addCard(QStringLiteral("Listed Person"));
    QVERIFY(listed.card > 0);
    listed.result = resultOfKind(listed.kind);
    const qint64 id = first.insertScan(listed);
    QVERIFY(id > 0);
    // The list as the program reads it.
    const QJsonObject entry = ServerFixture::firstEntry(
        first.result(QStringLiteral("exp_getExpList"), { { QStringLiteral("cardid"), listed.card } }),
        QStringLiteral("explist"));
    QCOMPARE(entry.value(QStringLiteral("id")).toVariant().toLongLong(), id);

    auto source = std::make_unique<RemoteDownloadSource>(
        m_cache, DownloadSource::ScanFile, "kvx",
        first.base() + QStringLiteral("/nuvo/expget.php?login=%1&pass=%2&expid=%3"));
    source->setLoginPassword(QStringLiteral("alice"),
                             AccountStore::passwordDigest(QStringLiteral("alice-pass")));
    // Time and kind come from the list reply and not from listed, so the test also covers the form
    // in which the server sends them.
    source->setEntry(int(id), entry.value(QStringLiteral("dt")).toVariant().toLongLong(),
                     entry.value(QStringLiteral("exptype")).toInt());

    // The first store's server goes; another store is served at the same address.
    ServerFixture second;
    if (storeChanged) {
        // Read before the server stops. The second one must take over this very port, because the
        // source keeps the address it was made with.
        const int port = first.server().httpPort();
        first.server().stop();
        QVERIFY(second.start({}, port));
        StoredScan other;
        other.card = second.addCard(QStringLiteral("Someone Else"));
        other.dt = created;
        other.kind = kind;
        other.comments = QStringLiteral("another store's scan");
        other.result = resultOfKind(kind);
        // Both stores must give the same id; otherwise the download would ask for a scan the
        // second store doesn't have, and the test would miss its case.
        QCOMPARE(second.insertScan(other), id);
    }

    QSignalSpy finished(source.get(), &DownloadSource::finished);
    source->append(int(id));
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().at(0).toInt(), int(id));
    QCOMPARE(finished.first().at(1).toBool(), !kept);
    QCOMPARE(source->exists(int(id)), kept);
    QStringList cached;
    // Searches the whole tree under the cache, so a leftover in the flat folder or in another
    // scope folder is found too.
    QDirIterator walk(m_cache, { QStringLiteral("*.kvx") }, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext())
        cached << walk.next();
    if (!kept) {
        QCOMPARE(finished.first().at(2).toString(),
                 QStringLiteral("The server sent another scan than the one in the list."));
        QCOMPARE(cached, QStringList());
        return;
    }
    QCOMPARE(cached, QStringList { source->getTempCacheFileName(int(id)) });
    // The kept file is loaded once more to check it from the inside: its kind and creation time
    // must be the listed ones, in the row with the other store as well.
    DataFile scan;
    QVERIFY(scan.load(cached.first()));
    QCOMPARE(int(scan.expType()), listed.kind);
    QCOMPARE(scan.created().toSecsSinceEpoch(), listed.dt);
}

// Before each download the downloads of every server and account together are trimmed to the
// size limit, the oldest first wherever they lie (the flat folder of earlier versions too);
// offline scans and the crash copy are never touched.
void TestDownloadSource::trimKeepsTheWholeCacheWithinItsLimit()
{
    const QByteArray body = scanFile(2000);
    m_server->setHandler([body](const RecordedRequest &) { return HttpAnswer { 200, body, "text/xml" }; });
    auto source = makeSource();
    // The sizes below are fractions of this limit, so the test still holds when the limit is
    // changed.
    const qint64 max = source->maxFolderSize();
    QVERIFY(max > 0);
    // Sparse files: no disk used.
    auto place = [](const QString &name, qint64 size, int daysOld) {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
            return false;
        // Closed before the time is set, so that the resize can't touch the modification time
        // afterwards.
        file.close();
        QFile old(name);
        return old.open(QIODevice::ReadWrite)
            && old.setFileTime(QDateTime::currentDateTime().addDays(-daysOld),
                               QFileDevice::FileModificationTime);
    };
    // Downloads kept for another account on this computer, and an earlier version's flat one.
    const QString other = m_cache + QStringLiteral("servers/0123456789abcdef0123456789abcdef/");
    QVERIFY(QDir().mkpath(other));
    const QString newer = other + QStringLiteral("1_1700000000_2.kvx");
    const QString older = other + QStringLiteral("2_1700000000_2.kvx");
    const QString oldest = other + QStringLiteral("3_1700000000_2.kvx");
    const QString flat = m_cache + QStringLiteral("9.kvx");
    // Together these take 1.75 times the limit. Dropping flat, 6 days old, leaves 1.5 and dropping
    // oldest, 5 days old, leaves 1.0, which is within the limit, so older and newer stay.
    QVERIFY(place(newer, max / 2, 3));
    QVERIFY(place(older, max / 2, 4));
    QVERIFY(place(oldest, max / 2, 5));
    QVERIFY(place(flat, max / 4, 6));
    const QString offline = m_cache + QStringLiteral("off_1.kvx");
    const QString otherOffline = other + QStringLiteral("OFF_2.kvx");
    const QString crashCopy = m_cache + QStringLiteral("tmpdata.tmp");
    // Each of these is as large as the whole limit and older than the downloads. If trimming
    // counted them, older and newer would go as well; if it went by age alone, these would be the
    // first to go.
    QVERIFY(place(offline, max, 30));
    QVERIFY(place(otherOffline, max, 30));
    QVERIFY(place(crashCopy, max, 30));

    QSignalSpy finished(source.get(), &DownloadSource::finished);
    source->setEntry(77, 1700000000, 2);
    source->append(77);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first().at(1).toBool(), false);
    QVERIFY(!QFile::exists(flat));
    QVERIFY(!QFile::exists(oldest));
    QVERIFY(QFile::exists(older));
    QVERIFY(QFile::exists(newer));
    QVERIFY(source->exists(77));
    QVERIFY(QFile::exists(offline));
    QVERIFY(QFile::exists(otherOffline));
    QVERIFY(QFile::exists(crashCopy));
    // Adds up the downloads only: offline scans are left out by name, and tmpdata.tmp doesn't
    // match the filter.
    qint64 total = 0;
    QDirIterator it(m_cache, { QStringLiteral("*.kvx") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (!it.filePath().contains(QLatin1String("off_"), Qt::CaseInsensitive))
            total += it.fileInfo().size();
    }
    // Within the limit before the download, which adds its own file.
    QVERIFY2(total <= max + body.size(),
             qPrintable(QStringLiteral("%1 bytes of downloads, limit %2").arg(total).arg(max)));
}

// Supplies main() with the application object whose event loop the waits above run on. The moc
// file is included after the class because the Q_OBJECT class is defined in this .cpp and not in a
// header.
QTEST_MAIN(TestDownloadSource)
#include "tst_downloadsource.moc"
