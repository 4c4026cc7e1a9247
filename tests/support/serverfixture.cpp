/*
 * Runs a server inside the test process and plays its client over loopback HTTP. start() must
 * succeed first, because the requests, the login data and the direct store access go through the
 * server object it creates. A JSON-RPC call passes from result() to rpc(), which adds the login
 * data and a request id, then to post(); get() serves plain downloads, and both block in
 * awaitReply(). On top of these sit the recipes that add a card, record and calculate a scan and
 * save its file. insertScan() and setCalibrationParams() bypass HTTP and write to the server's
 * database or data directory.
 */
#include "serverfixture.h"

#include "accountstore.h"
#include "ringpicture.h"
#include "servercore.h"
#include "serverdatabase.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>

namespace {
// A bound on one request, never a wait: a full scan's calculation under the sanitizers on a busy
// machine takes more than a minute of wall time, and the test function's own limit is five.
constexpr int kReplyBoundMs = 240000;
// Above CTest's limit on a test program.
constexpr int kKeepAliveSeconds = 3600;

// The reply's body once it has finished (or the bound has passed), and its HTTP status.
QByteArray awaitReply(QNetworkReply *reply, int *httpStatus)
{
    // The nested event loop keeps network events flowing while the caller is blocked. The timer
    // has the loop as its context object, so a timer still pending when this function returns is
    // dropped with the loop. If the bound passes first, the data is whatever has arrived so far,
    // and the status is 0 when no response header came.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(kReplyBoundMs, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray data = reply->readAll();
    if (httpStatus)
        *httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return data;
}
} // namespace

ServerFixture::ServerFixture()
{
    m_nam.setProxy(QNetworkProxy::NoProxy);
}

bool ServerFixture::start(const ServerOptions &extra, int httpPort)
{
    ServerOptions options = extra;
    // This and the assignments below override whatever the caller put in the same fields of
    // `extra`. The directory member is declared before the server member, so the server is
    // destroyed first and its files outlast it.
    options.dataDir = m_dir.path();
    options.httpPort = httpPort;
    options.relayPort = 0;
    options.createDemo = extra.createDemo;
    options.fastPasswordHash = true;
    // An idle connection stays open longer than any test program runs. A server that closes it
    // after a time races every request the client sends on it at that moment: the request meets
    // a closed socket and fails with no answer (a test that paused for about the keep-alive time
    // saw its call fail). The server's stop shuts idle connections, so none is waited for.
    options.keepAliveSeconds = kKeepAliveSeconds;
    m_server = std::make_unique<LumetraServer>(options);
    QString error;
    if (!m_server->start(&error)) {
        qWarning() << error;
        return false;
    }
    AccountStore &accounts = m_server->core().accounts();
    // The accounts are made directly in the running server's store, not by a request. An id above
    // 0 means success, and bob is not attempted when alice fails.
    return accounts.createAccount(QStringLiteral("alice"), QStringLiteral("alice-pass"),
                                  { { QStringLiteral("fname"), QStringLiteral("Alice") } })
        > 0
        && accounts.createAccount(QStringLiteral("bob"), QStringLiteral("bob-pass")) > 0;
}

QString ServerFixture::base() const
{
    // The port is asked of the server because start() may have requested port 0, and the number is
    // then known only once the server listens.
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server->httpPort());
}

QString ServerFixture::loginData(const QString &login, const QString &password) const
{
    // The plain text for alice is "alice|||<digest of her password>|||lumetra". It is enciphered
    // with the server's own cipher object, so both ends agree on the key.
    return m_server->core().accounts().cipher().encrypt(login + QStringLiteral("|||")
                                                        + AccountStore::passwordDigest(password)
                                                        + QStringLiteral("|||lumetra"));
}

QByteArray ServerFixture::post(const QByteArray &body, int *httpStatus, bool *networkError)
{
    QNetworkRequest request(QUrl(base() + QStringLiteral("/nuvo/rpc.php")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Accept", "application/json-rpc");
    QNetworkReply *reply = m_nam.post(request, body);
    const QByteArray data = awaitReply(reply, httpStatus);
    // Qt also reports HTTP error statuses as reply errors, so here a 404 or 500 sets the flag as
    // well; get() draws the line differently.
    if (networkError)
        *networkError = reply->error() != QNetworkReply::NoError;
    reply->deleteLater();
    return data;
}

QByteArray ServerFixture::get(const QString &pathAndQuery, int *httpStatus, QByteArray *contentLength,
                              bool *networkError)
{
    QNetworkReply *reply = m_nam.get(QNetworkRequest(QUrl(base() + pathAndQuery)));
    const QByteArray data = awaitReply(reply, httpStatus);
    if (contentLength)
        *contentLength = reply->rawHeader("Content-Length");
    // Qt numbers its connection and proxy errors below ContentAccessDenied (201). A refused
    // connection (1) therefore sets the flag, while a 404 (203) or a 500 (401) does not: the
    // server did answer, and the status tells the rest.
    if (networkError)
        *networkError
            = reply->error() != QNetworkReply::NoError && reply->error() < QNetworkReply::ContentAccessDenied;
    reply->deleteLater();
    return data;
}

QJsonObject ServerFixture::rpc(const QString &method, QJsonObject params, const QString &login,
                               const QString &password, int *httpStatus)
{
    // `params` is a copy, so the caller's object stays unchanged; a "logindata" it already holds
    // is replaced.
    params.insert(QStringLiteral("logindata"), loginData(login, password));
    const QJsonObject request { { QStringLiteral("id"), m_nextId++ },
                                { QStringLiteral("jsonrpc"), QStringLiteral("2.0") },
                                { QStringLiteral("method"), method },
                                { QStringLiteral("params"), params } };
    // A body that is not a JSON object parses to an empty object, so callers see missing fields
    // rather than a parse error.
    return QJsonDocument::fromJson(post(QJsonDocument(request).toJson(QJsonDocument::Indented), httpStatus))
        .object();
}

QJsonValue ServerFixture::result(const QString &method, const QJsonObject &params, const QString &login,
                                 const QString &password)
{
    // An error response or no response gives an undefined value. Callers turn that into a failure
    // by their choice of default, such as toInt(-1).
    return rpc(method, params, login, password).value(QStringLiteral("result"));
}

qint64 ServerFixture::insertScan(const StoredScan &scan)
{
    ServerDatabase &db = m_server->core().db();
    // Held from the insert to lastInsertId(), so that another thread taking the same mutex cannot
    // insert a row in between and have its id returned here.
    std::lock_guard<std::recursive_mutex> lock(db.mutex());
    // The state is the literal 1 and takes no placeholder, so the bind numbers after it lag the
    // columns by one: fromlogin is the ninth column but parameter 8, and result the tenth but
    // parameter 9.
    auto st = db.prepare("INSERT INTO scans(account, card, exptype, dt, length, comments, label, state, "
                         "fromlogin, result) VALUES(?, ?, ?, ?, ?, ?, ?, 1, ?, ?)");
    st->bind(1, m_server->core().accounts().accountId(scan.login))
        .bind(2, scan.card)
        .bind(3, scan.kind)
        .bind(4, scan.dt)
        .bind(5, scan.length)
        .bind(6, scan.comments)
        .bind(7, scan.label)
        .bind(8, scan.fromLogin);
    // An empty result is stored as NULL, not as an empty text.
    if (scan.result.isEmpty())
        st->bindNull(9);
    else
        st->bind(9, scan.result);
    return st->exec() ? db.lastInsertId() : 0;
}

qint64 ServerFixture::addCard(const QString &name, int sex, const QString &birthday, const QString &login,
                              const QString &password)
{
    const QJsonObject fields { { QStringLiteral("id"), -1 },
                               { QStringLiteral("name"), name },
                               { QStringLiteral("sex"), sex },
                               { QStringLiteral("birthday"), birthday },
                               { QStringLiteral("comments"), QString() },
                               { QStringLiteral("label"), 0 } };
    // The call answers 0 on success; a missing or non-numeric answer becomes -1 and counts as a
    // failure.
    if (result(QStringLiteral("cards_addCard"), { { QStringLiteral("fieldsarray"), fields } }, login,
               password)
            .toInt(-1)
        != 0)
        return 0;
    // The answer 0 carries no id, so the new card is looked up as the first entry of the list.
    // This depends on the requested order putting the newest card first.
    return firstId(result(QStringLiteral("cards_getCards"),
                          { { QStringLiteral("frompos"), 0 },
                            { QStringLiteral("limit"), 0 },
                            { QStringLiteral("orderfield"), QStringLiteral("id|1") } },
                          login, password),
                   QStringLiteral("cardslist"));
}

int ServerFixture::rpcErrorCode(const QJsonObject &response)
{
    // An empty response also gives 0, so 0 alone does not prove that the call succeeded.
    return response.value(QStringLiteral("error")).toObject().value(QStringLiteral("code")).toInt();
}

QJsonObject ServerFixture::firstEntry(const QJsonValue &result, const QString &list)
{
    return result.toObject().value(list).toArray().first().toObject();
}

qint64 ServerFixture::firstId(const QJsonValue &result, const QString &list)
{
    // JSON numbers are doubles, exact for whole numbers up to 2^53; toInt() would give its default
    // for an id beyond 32 bits.
    return qint64(firstEntry(result, list).value(QStringLiteral("id")).toDouble());
}

QByteArray ServerFixture::computeFullScan(const QString &cardName, int sex, const QString &birthday)
{
    // The steps depend on one another: the card's id starts the scan, and the scan's id ties the
    // pictures, the calculation and the download together. A failure part-way leaves the card and
    // any started scan on the server.
    const qint64 card = addCard(cardName, sex, birthday);
    if (card <= 0)
        return {};
    const QJsonObject started = result(QStringLiteral("exp_startExperiment"),
                                       { { QStringLiteral("cardid"), card },
                                         { QStringLiteral("exptype"), 2 },
                                         { QStringLiteral("comments"), QString() },
                                         { QStringLiteral("chipid"), QStringLiteral("CHIP1") } })
                                    .toObject();
    if (started.value(QStringLiteral("errorcode")).toInt(-1) != 0)
        return {};
    const qint64 id = qint64(started.value(QStringLiteral("retid")).toDouble());
    // The finger number, 0 to 9, also seeds its picture, so repeated runs post the same ten seeds.
    for (int finger = 0; finger < 10; ++finger) {
        const QJsonObject posted
            = result(QStringLiteral("exp_postNewFinger"),
                     { { QStringLiteral("exptype"), 2 },
                       { QStringLiteral("expid"), id },
                       { QStringLiteral("expfinger"), finger },
                       { QStringLiteral("exppic"), QString::fromLatin1(fingerPng(finger).toBase64()) },
                       { QStringLiteral("expcx"), 160 },
                       { QStringLiteral("expcy"), 120 },
                       { QStringLiteral("chipid"), QStringLiteral("CHIP1") },
                       { QStringLiteral("adddata"),
                         QStringLiteral("device{type=LUMETRA3|chipid=%cid%CHIP1|gain=3|hi_volt=80}") } })
                  .toObject();
        if (posted.isEmpty())
            return {};
    }
    if (result(QStringLiteral("exp_calcExp"), { { QStringLiteral("expid"), id } }).toInt(-1) != 0)
        return {};
    return scanFile(id);
}

QByteArray ServerFixture::scanFile(qint64 scanId, int *status, const QString &login, const QString &password)
{
    int code = 0;
    // The two-text arg() fills %1 and %2 in one pass, then the scan id takes %3: scan 7 of alice
    // ends in "login=alice&pass=<digest>&expid=7". This address carries the bare password digest,
    // not the enciphered login data of the RPC calls.
    const QByteArray body = get(QStringLiteral("/nuvo/expget.php?login=%1&pass=%2&expid=%3")
                                    .arg(login, AccountStore::passwordDigest(password))
                                    .arg(scanId),
                                &code);
    if (status)
        *status = code;
    return code == 200 ? body : QByteArray();
}

bool ServerFixture::saveScanFile(qint64 scanId, const QString &path)
{
    const QByteArray body = scanFile(scanId);
    QFile file(path);
    // The order matters: an empty download stops before open(), which would truncate a file
    // already at `path`.
    return !body.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(body) == body.size();
}

QString ServerFixture::saveFullScan(const QString &folder, const QString &cardName, int sex)
{
    const QByteArray body = computeFullScan(cardName, sex);
    // The card name doubles as the file name, so it must be valid as one, and `folder` must
    // already exist because QFile creates no directories.
    const QString path = folder + QLatin1Char('/') + cardName + QStringLiteral(".kvx");
    QFile file(path);
    if (body.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(body) != body.size())
        return QString();
    return path;
}

QByteArray ServerFixture::fingerPng(int seed)
{
    return testpictures::png(testpictures::ringImage(seed));
}

bool ServerFixture::setCalibrationParams(const QString &chip, const QJsonObject &params)
{
    QFile file(QDir(dataDir()).filePath(QStringLiteral("calibration-params.json")));
    // The whole file is replaced, so it holds the set of one chip: a call for a second chip drops
    // the first one's.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray json = QJsonDocument(QJsonObject { { chip, params } }).toJson();
    return file.write(json) == json.size();
}
