// The client against the real stand-in server over HTTP on 127.0.0.1: login, the blocking scan
// calls, time-outs and the scan-file cache.

#include "appconfig.h"
#include "contentsource.h"
#include "contentsourcemanager.h"
#include "debuglogger.h"
#include "downloadsource.h"
#include "ellipse.h"
#include "faultinjector.h"
#include "kvxdocument.h"
#include "kvxnode.h"
#include "loginmanager.h"
#include "logviewer.h"
#include "networkmanager.h"
#include "remotecontentsource.h"
#include "rpcworker.h"
#include "servercore.h"
#include "serverfixture.h"
#include "testhttpserver.h"
#include "userdata.h"

#include <QLabel>
#include <QScrollArea>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

namespace {

const QString kChip = QStringLiteral("STANDIN01");
// The chip id is written out again inside this text, so it has to change together with kChip.
const QString kDevice = QStringLiteral("device{type=EMULATOR|chipid=%cid%STANDIN01}");

// Decodes the fixture's PNG, because postNewFinger() takes a QImage. offlineRecords() uses the
// same bytes undecoded, as base64.
QImage fingerImage(int seed)
{
    QImage image;
    image.loadFromData(ServerFixture::fingerPng(seed), "PNG");
    return image;
}

// A scan document as the upload reads it: plain properties.
class OfflineScan : public QObject
{
public:
    // The minute goes into the creation time and keeps uploads apart: 3 gives 07:03:09 UTC. It has
    // to stay within 0 to 59, or the QTime is invalid.
    OfflineScan(int expType, const QString &data, int minute)
    {
        // The class declares no properties, so setProperty() stores each value as a dynamic one
        // under exactly this name. A misspelt name would not be reported here; the reader would
        // just find nothing.
        setProperty("userName", QStringLiteral("Dora Upload"));
        setProperty("userSex", 1);
        setProperty("userBirthday", QDate(1979, 3, 4));
        setProperty("expType", expType);
        setProperty("comments", QStringLiteral("offline"));
        setProperty("chipId", kChip);
        setProperty("created", QDateTime(QDate(2026, 5, 6), QTime(7, minute, 9), Qt::UTC));
        setProperty("expLength", 0);
        setProperty("offlineDataString", data);
    }
};

// Builds the text of an offline scan. A record holds five fields: the finger number, 160, 120, the
// PNG as base64 and the device text. The numbers 160 and 120 are the same pair that the online
// calls pass to postNewFinger(). For the list 8, 3 the text holds two records, with 8 first.
QString offlineRecords(const QList<int> &fingers)
{
    QString data;
    for (int finger : fingers) {
        const QStringList fields { QString::number(finger), QStringLiteral("160"), QStringLiteral("120"),
                                   QString::fromLatin1(ServerFixture::fingerPng(finger).toBase64()),
                                   kDevice };
        // Each record is preceded by the outer separator, so the text begins with one and
        // splitting it yields an empty first part. The inner separator does not contain the outer
        // one, and base64 has no exclamation mark, so neither split can cut a field in two.
        data += QStringLiteral("!expdatasplitter!") + fields.join(QStringLiteral("!expdatasplitter_int!"));
    }
    return data;
}

} // namespace

// The tests sign in, open a scan with newScan(), work on it through RPCWorker and, where the
// result matters, fetch it with download(). One server, one directory and the process-wide
// managers serve the whole run, so the account, the settings and the scans made by one test are
// still there in the next. cleanup() resets nothing but the faults.
class TestStandinClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void login_data();
    void login();
    void loginWithOldVersion();
    void trafficFoldsInLogViewer();
    void fullScanAndDownload();
    void oneFingerScan();
    void foreignIdsAreRefused();
    void postNewFingerRetriesUntilAnswered();
    void calibration();
    void share();
    void syncUpload_data();
    void syncUpload();
    void slowCalculationTimesOut();
    void brokenDownloads_data();
    void brokenDownloads();
    void corruptCachedFileIsFetchedAgain();

private:
    // Signs in through the login logic; the error text, empty on success.
    QString signIn(const QString &login, const QString &password);
    void setFault(const QString &name, const Fault &fault);
    int newScan(RPCWorker &worker, int expType, qint64 card = 0);
    void postAllFingers(RPCWorker &worker, int expId);
    // Downloads a scan into the cache; the finished() arguments.
    QList<QVariant> download(int expId, QList<int> *percents = nullptr);

    QTemporaryDir m_dir;
    // Declared after the directory and therefore destroyed before it.
    ServerFixture m_server;
};

void TestStandinClient::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The server is started first, because its base address is handed to the environment on the
    // next line.
    QVERIFY(m_server.start());
    initServerTestEnvironment(m_dir.path(), m_server.base());
    ContentSourceManager::init();
}

// Runs after each test function and each data row, failed ones included, so a fault set by one row
// cannot disturb the next.
void TestStandinClient::cleanup()
{
    m_server.server().core().faults().clear();
}

// Faults are keyed by the JSON-RPC method, such as exp_calcExp, or by expget for the scan
// download. A second setFault() for another name leaves the first in place, as calibration() uses
// it.
void TestStandinClient::setFault(const QString &name, const Fault &fault)
{
    m_server.server().core().faults().setFault(name, fault);
}

// Runs one login from start to end. The manager lives only for this call, but the account it
// stores goes to shared objects such as UserData, where the tests look for it afterwards.
QString TestStandinClient::signIn(const QString &login, const QString &password)
{
    LoginManager manager;
    QSignalSpy ended(&manager, &LoginManager::endlogin);
    manager.doLogin(login, password, false);
    // wait() reports only a signal that arrives while it runs, so endlogin has to come after
    // doLogin() has returned. The size check also fails a login that ended twice by then. The text
    // returned here matches no expected message, so the calling test fails visibly.
    if (!ended.wait(20000) || ended.size() != 1)
        return QStringLiteral("no end of login");
    return ended.first().first().toString();
}

void TestStandinClient::login_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");

    const QString connectError = QStringLiteral("Error connect to server. Please check internet connection.");
    QTest::newRow("success") << "alice"
                             << "alice-pass" << QString() << QString();
    // Blanks around both texts are dropped before use: the row expects the account to be stored as
    // plain alice.
    QTest::newRow("login trimmed") << "  alice "
                                   << " alice-pass " << QString() << QString();
    QTest::newRow("unknown login") << "nobody"
                                   << "alice-pass" << QString()
                                   << "Invalid login or password. Please try again.";
    // Logins are compared with their letter case, so Alice gets the same message as an account
    // that does not exist.
    QTest::newRow("login differs in case")
        << "Alice"
        << "alice-pass" << QString() << "Invalid login or password. Please try again.";
    QTest::newRow("wrong password") << "alice"
                                    << "bob-pass" << QString() << "Incorrect password, please try again.";
    QTest::newRow("code -1") << "alice"
                             << "alice-pass"
                             << "result:-1"
                             << "Please check internet connection.";
    // A code without a message of its own is named in the text, so 9 has to appear there.
    QTest::newRow("unknown code") << "alice"
                                  << "alice-pass"
                                  << "result:9"
                                  << "The server refused the login (error code 9).";
    QTest::newRow("error response") << "alice"
                                    << "alice-pass"
                                    << "rpcError:-32603" << connectError;
    QTest::newRow("dropped connection") << "alice"
                                        << "alice-pass"
                                        << "drop" << connectError;
    QTest::newRow("http error page") << "alice"
                                     << "alice-pass"
                                     << "httpStatus:500" << QString();
}

void TestStandinClient::login()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(QString, fault);
    QFETCH(QString, message);

    if (!fault.isEmpty()) {
        Fault f;
        // A fault is written as a name and a value: result:-1 splits into result and -1, and
        // toInt() reads the sign. The text drop has no colon and lands in the last branch, as a
        // misspelt name would.
        const QStringList parts = fault.split(QLatin1Char(':'));
        if (parts.first() == QLatin1String("result"))
            f.result = parts.last().toInt();
        else if (parts.first() == QLatin1String("rpcError"))
            f.rpcError = parts.last().toInt();
        else if (parts.first() == QLatin1String("httpStatus"))
            f.httpStatus = parts.last().toInt();
        else
            f.drop = true;
        setFault(QStringLiteral("user_getInfo"), f);
    }
    QCOMPARE(signIn(login, password), message);

    // The object is shared by the whole run and the first rows succeed. An empty name after a
    // failed row therefore also shows that the earlier account was cleared.
    UserData *user = UserData::instance();
    // An empty expected message marks the rows that must succeed, so the table needs no separate
    // column for that.
    if (message.isEmpty()) {
        // The account and its options as the server sent them.
        QCOMPARE(user->login(), QStringLiteral("alice"));
        QCOMPARE(user->fname(), QStringLiteral("Alice"));
        QCOMPARE(
            user->getFunctionOptionString(QStringLiteral("view"), QStringLiteral("analysis_name"), QString()),
            QStringLiteral("Analysis"));
        QCOMPARE(
            user->getFunctionOptionInt(QStringLiteral("scan"), QStringLiteral("one_finger_min_images"), 0),
            4);
        QVERIFY(user->getFunctionOptionString(QStringLiteral("urls"), QStringLiteral("account"), QString())
                    .startsWith(m_server.base()));
        QCOMPARE(ContentSourceManager::instance()->login(), QStringLiteral("alice"));
        // The two holders of the password are compared with each other, not with the typed text.
        // One login has to fill both.
        QCOMPARE(ContentSourceManager::instance()->password(), user->password());
        QVERIFY(AppConfig::instance()->value(QStringLiteral("logins/alice")).toBool());
    } else {
        // A failed attempt stores no account options from the server.
        QVERIFY(user->fname().isEmpty());
    }
    QVERIFY(!serverTestLog().contains(QStringLiteral("alice-pass")));
}

// The minimum version is passed when a server starts, so this test runs a second one and points
// the settings at it for a single login.
void TestStandinClient::loginWithOldVersion()
{
    ServerFixture strict;
    ServerOptions options;
    options.minVersion = QStringLiteral("99.0");
    QVERIFY(strict.start(options));
    AppConfig::instance()->setValue(QStringLiteral("server/address"), strict.base());
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
    const QString message = signIn(QStringLiteral("alice"), QStringLiteral("alice-pass"));
    // The old address is put back before the comparison. QCOMPARE leaves the function on a
    // mismatch, and later tests would then talk to the local server, which is destroyed on return.
    AppConfig::instance()->setValue(QStringLiteral("server/address"), m_server.base());
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
    QCOMPARE(message,
             QStringLiteral("You are using old version of Lumetra software. Please update your Lumetra."));
}

void TestStandinClient::trafficFoldsInLogViewer()
{
    // Emptied first, so that the first folded lines found below belong to this login.
    DebugLogger::instance()->clear();
    QCOMPARE(signIn(QStringLiteral("alice"), QStringLiteral("alice-pass")), QString());

    LogViewer view;
    view.resize(900, 400);
    view.show();
    // The click at the end needs a view that is laid out and on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(view.load(DebugLogger::instance()->getLogName(), DebugLogger::instance()->getLogPath()));
    const QStringList shown = view.toPlainText().split(QLatin1Char('\n'));
    int sent = -1;
    int received = -1;
    for (int line = 0; line < shown.size(); ++line) {
        // The message text begins at column 24, after the line's prefix. For a shorter line mid()
        // gives an empty text, which does not match. The test for a negative value keeps the first
        // match and ignores later ones.
        if (shown.at(line).mid(24) == QLatin1String("JSON sent (click to view)") && sent < 0)
            sent = line;
        if (shown.at(line).mid(24) == QLatin1String("JSON received (click to view)") && received < 0)
            received = line;
    }
    // If no reply line was found, received is still -1 and cannot exceed sent, so one comparison
    // covers both a missing and a misplaced reply.
    QVERIFY2(sent >= 0 && received > sent, qPrintable(view.toPlainText()));
    // No line of either document is shown unfolded.
    QVERIFY(!view.toPlainText().contains(QLatin1String("\"method\"")));
    QVERIFY(!view.toPlainText().contains(QLatin1String("\"errorcode\"")));

    // Reduces the HTML to the text a reader sees. No-break spaces are turned into plain ones,
    // because the expected texts are indented with plain blanks.
    const auto plain = [](const QString &html) {
        QTextDocument document;
        document.setHtml(html);
        return document.toPlainText().replace(QChar::Nbsp, QLatin1Char(' '));
    };
    const QString request = plain(view.jsonMessage(sent));
    QVERIFY2(request.startsWith(QLatin1String("sending:  {\n    \"id\": ")), qPrintable(request));
    QVERIFY(request.contains(QLatin1String("\"method\": \"user_getInfo\"")));
    // The login data is masked as a whole, not field by field.
    QVERIFY(request.contains(QLatin1String("\"logindata\": \"***\"")));
    const QString reply = plain(view.jsonMessage(received));
    QVERIFY2(reply.startsWith(QLatin1String("received:  {\n    \"id\": ")), qPrintable(reply));
    QVERIFY(reply.contains(QLatin1String("\"errorcode\": 0")));
    QVERIFY(reply.contains(QLatin1String("\"fname\": \"Alice\"")));
    QVERIFY(!(request + reply).contains(QLatin1String("alice-pass")));

    // A click on the folded line opens the document.
    const QTextBlock block = view.document()->findBlockByNumber(received);
    // cursorRect() gives the thin cursor box before the first character of the line, in viewport
    // coordinates. Moving 20 pixels to the right puts the click on the text itself.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      view.cursorRect(QTextCursor(block)).center() + QPoint(20, 0));
    QLabel *label = nullptr;
    const auto children = view.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        // The opened document is a popup window that is still a direct child of the view. Popups
        // that are hidden do not count, and the label is the widget inside the scroll area.
        if (child->windowType() == Qt::Popup && child->isVisible())
            label = qobject_cast<QLabel *>(child->findChild<QScrollArea *>()->widget());
    }
    QVERIFY(label);
    QCOMPARE(label->text(), view.jsonMessage(received));
    // The label is only the content of the popup, so the window around it is what has to be
    // closed.
    label->window()->close();
}

// Opens a scan for the signed-in account. Without a card id it first adds a card named after the
// scan type, such as Carol 2 for type 2.
int TestStandinClient::newScan(RPCWorker &worker, int expType, qint64 card)
{
    if (card <= 0)
        card = m_server.addCard(QStringLiteral("Carol %1").arg(expType));
    int expId = 0;
    if (worker.startExperiment(int(card), expId, expType, QString(), kChip) != 0)
        return -1;
    // This can be -1 even after code 0, as foreignIdsAreRefused() shows for a scan kind the server
    // cannot open. Callers test for an id above 0, which covers both failures.
    return expId;
}

// Posts one picture for each number from FINGER_1R to FINGER_5L and needs a scan opened with type
// 2, which is fixed in the call. A failing check leaves only this helper: the test is marked as
// failed, but its caller runs on.
void TestStandinClient::postAllFingers(RPCWorker &worker, int expId)
{
    Ellipse ellipse;
    for (int finger = FingerType::FINGER_1R; finger <= FingerType::FINGER_5L; ++finger) {
        // Codes 0 to 3 count as a picture the server has taken, while -1 means that no usable
        // answer came.
        const int code = worker.postNewFinger(expId, 2, kChip, FingerType::Type(finger), fingerImage(finger),
                                              160, 120, ellipse, kDevice);
        QVERIFY2(code >= 0 && code <= 3, qPrintable(QString::number(code)));
        // The analysed ellipse comes back with every readable picture.
        QVERIFY(ellipse.axisA() > 0 && ellipse.axisB() > 0);
        // The centre is measured and need not equal the 160, 120 passed in. It has to be less than
        // 40 pixels away on each axis, so cx lies between 120 and 200 and cy between 80 and 160.
        QVERIFY(qAbs(ellipse.cx() - 160) < 40 && qAbs(ellipse.cy() - 120) < 40);
    }
}

// Waits up to 30 seconds for finished(), whose arguments are the scan id, an error flag and the
// error text. An empty list means that the wait ran out, so callers check for three entries before
// reading by index.
QList<QVariant> TestStandinClient::download(int expId, QList<int> *percents)
{
    DownloadSource *source = ContentSourceManager::instance()->getDownloadSource();
    // Both spies are attached before the scan is queued, so no early progress is lost. Being
    // local, they do not see signals of earlier downloads.
    QSignalSpy finished(source, &DownloadSource::finished);
    QSignalSpy progress(source, &DownloadSource::downloading);
    ContentSourceManager::instance()->appendExpToDownloadQueue(expId);
    if (!finished.wait(30000))
        return {};
    if (percents) {
        // The second argument of downloading() is the percentage.
        for (const QList<QVariant> &p : qAsConst(progress))
            percents->append(p.at(1).toInt());
    }
    return finished.first();
}

// Takes a type 2 scan through its whole life: opened, refused for calculation while empty, filled
// with pictures, calculated, commented, downloaded and read back from the cache.
void TestStandinClient::fullScanAndDownload()
{
    QCOMPARE(signIn(QStringLiteral("alice"), QStringLiteral("alice-pass")), QString());
    RPCWorker worker;
    const int expId = newScan(worker, 2);
    QVERIFY(expId > 0);

    // Not computable before every finger is there.
    QVERIFY(!worker.calc(expId));
    postAllFingers(worker, expId);
    // The same finger again replaces the first picture.
    Ellipse ellipse;
    QVERIFY(worker.postNewFinger(expId, 2, kChip, FingerType::FINGER_1R, fingerImage(0), 160, 120, ellipse,
                                 kDevice)
            <= 3);
    QVERIFY(worker.calc(expId));
    // Set after the calculation and with characters outside ASCII. Reading it back from the file
    // shows that a late change reaches the download and that the encoding survives both ways.
    QVERIFY(worker.postComments(expId, QStringLiteral("after calc «ok»")));

    QList<int> percents;
    const QList<QVariant> finished = download(expId, &percents);
    QCOMPARE(finished.size(), 3);
    QCOMPARE(finished.at(0).toInt(), expId);
    QVERIFY2(!finished.at(1).toBool(), qPrintable(finished.at(2).toString()));
    QVERIFY(!percents.isEmpty());
    QCOMPARE(percents.last(), 100);
    // Progress may stand still but must not go back: is_sorted() accepts equal neighbours.
    QVERIFY(std::is_sorted(percents.begin(), percents.end()));

    ContentSourceManager *manager = ContentSourceManager::instance();
    QVERIFY(manager->expDownloaded(expId));
    KVXDocument doc;
    QVERIFY2(doc.load(manager->getExpFileName(expId)), qPrintable(doc.errorString()));
    QVERIFY(doc.path(QStringLiteral("lumetra/energy")));
    QCOMPARE(doc.stringData(QStringLiteral("lumetra/expinfo"), QStringLiteral("comments"), QString()),
             QStringLiteral("after calc «ok»"));
    // The download address carried the digest, never the password, and the log shows neither.
    const QString log = serverTestLog();
    QVERIFY(!log.contains(UserData::instance()->password()));
    QVERIFY(!log.contains(QStringLiteral("alice-pass")));
}

// In a type 8 scan, posting the same finger again adds a picture, whereas in a type 2 scan it
// replaces the first one. The three pictures are numbered 0, 1 and 2 in the order they were sent.
void TestStandinClient::oneFingerScan()
{
    QCOMPARE(signIn(QStringLiteral("alice"), QStringLiteral("alice-pass")), QString());
    RPCWorker worker;
    const int expId = newScan(worker, 8);
    QVERIFY(expId > 0);
    Ellipse ellipse;
    for (int index = 0; index < 3; ++index)
        QVERIFY(worker.postNewFinger(expId, 8, kChip, FingerType::FINGER_2R, fingerImage(index), 160, 120,
                                     ellipse, QString::number(index) + kDevice)
                <= 3);
    QVERIFY(!worker.removeFinger(expId, -1));
    // Takes out the middle picture, so that the file can show whether the ones behind it move up.
    QVERIFY(worker.removeFinger(expId, 1));
    // The finger named here differs from the FINGER_2R the pictures were posted with, and the
    // server accepts that. An empty ellipse text is allowed too, but a text that is given has to
    // consist of numbers, as the third call shows.
    QVERIFY(worker.recalcFingers(expId, FingerType::FINGER_3L, QString()));
    QVERIFY(worker.recalcFingers(expId, FingerType::FINGER_3L,
                                 QStringLiteral("160.000000|120.000000|70.000000|55.000000|0.000000")));
    QVERIFY(!worker.recalcFingers(expId, FingerType::FINGER_3L, QStringLiteral("not|an|ellipse")));
    QVERIFY(worker.calc(expId));

    const QList<QVariant> finished = download(expId);
    QCOMPARE(finished.size(), 3);
    QVERIFY(!finished.at(1).toBool());
    KVXDocument doc;
    QVERIFY(doc.load(ContentSourceManager::instance()->getExpFileName(expId)));
    const KVXNode *list = doc.path(QStringLiteral("lumetra/fingerlist/fingers"));
    QVERIFY(list);
    QVERIFY(list->child(QStringLiteral("finger0")));
    // The gap stays: the last picture is still finger2 and has not become finger1.
    QVERIFY(!list->child(QStringLiteral("finger1")));
    QVERIFY(list->child(QStringLiteral("finger2")));
}

// Creates a scan and a card for alice, then signs in as bob and tries both ids. The server is
// expected to refuse them by ownership, although both exist.
void TestStandinClient::foreignIdsAreRefused()
{
    QCOMPARE(signIn(QStringLiteral("alice"), QStringLiteral("alice-pass")), QString());
    RPCWorker alice;
    const int expId = newScan(alice, 2);
    QVERIFY(expId > 0);
    // Without a named account the card goes to alice, and the refusal below depends on that. The
    // card added for bob further down names him explicitly.
    const qint64 aliceCard = m_server.addCard(QStringLiteral("Only Alice"));

    QCOMPARE(signIn(QStringLiteral("bob"), QStringLiteral("bob-pass")), QString());
    RPCWorker bob;
    int bobScan = 0;
    // A foreign card is refused with a code of its own, 6, and the scan id is reset from 0 to -1.
    QCOMPARE(bob.startExperiment(int(aliceCard), bobScan, 2, QString(), kChip), 6);
    QCOMPARE(bobScan, -1);
    Ellipse ellipse;
    // For a foreign scan the result is -1, the same value as after a lost connection, so the
    // caller cannot tell the two apart by the code.
    QCOMPARE(
        bob.postNewFinger(expId, 2, kChip, FingerType::FINGER_1R, fingerImage(0), 160, 120, ellipse, kDevice),
        -1);
    QVERIFY(!bob.calc(expId));
    QVERIFY(!bob.postComments(expId, QStringLiteral("not mine")));
    QVERIFY(!bob.recalcFingers(expId, FingerType::FINGER_1R, QString()));
    // A scan kind the server cannot open gives no scan id.
    QCOMPARE(bob.startExperiment(int(m_server.addCard(QStringLiteral("Bob card"), 0, QString(),
                                                      QStringLiteral("bob"), QStringLiteral("bob-pass"))),
                                 bobScan, 5, QString(), kChip),
             0);
    QCOMPARE(bobScan, -1);
}

void TestStandinClient::postNewFingerRetriesUntilAnswered()
{
    QCOMPARE(signIn(QStringLiteral("alice"), QStringLiteral("alice-pass")), QString());
    RPCWorker worker;
    const int expId = newScan(worker, 2);
    QVERIFY(expId > 0);
    Fault drop;
    // The connection is dropped on each attempt, so the worker runs out of tries and returns -1.
    drop.drop = true;
    setFault(QStringLiteral("exp_postNewFinger"), drop);
    Ellipse ellipse;
    // Filled with other values first, so that isNull() can hold only if the failed call cleared
    // them.
    ellipse.set(1, 2, 3, 4, 5);
    QCOMPARE(worker.postNewFinger(expId, 2, kChip, FingerType::FINGER_1R, fingerImage(0), 160, 120, ellipse,
                                  kDevice),
             -1);
    QVERIFY(ellipse.isNull());
    QVERIFY(serverTestLog().contains(QStringLiteral("Err: ")));
}

void TestStandinClient::calibration()
{
    QCOMPARE(signIn(QStringLiteral("alice"), QStringLiteral("alice-pass")), QString());
    RPCWorker worker;
    // The server does not send a key named kept, so it tells replacing from merging. A successful
    // call replaces the map and the key vanishes; the refused call further down must leave it in
    // place.
    QVariantMap params { { QStringLiteral("kept"), 1 } };
    QVERIFY(worker.getCalibrationParams(kChip, params));
    QVERIFY(!params.contains(QStringLiteral("errorcode")));
    QVERIFY(!params.contains(QStringLiteral("kept")));

    const QJsonObject calibration { { QStringLiteral("chipid"), kChip },
                                    { QStringLiteral("calvalue"), QStringLiteral("128.50") },
                                    { QStringLiteral("multiplier"), QStringLiteral("1.01167") },
                                    { QStringLiteral("devicetype"), QStringLiteral("EMULATOR") },
                                    { QStringLiteral("testobjectarea"), QStringLiteral("11070.00") } };
    QCOMPARE(worker.setCalibration(calibration), 0);
    QJsonObject broken = calibration;
    // The value is sent as text, so a word gets as far as the server, which has to refuse it with
    // a positive code.
    broken.insert(QStringLiteral("calvalue"), QStringLiteral("much"));
    QVERIFY(worker.setCalibration(broken) > 0);

    Fault refused;
    refused.result = 3;
    setFault(QStringLiteral("cal_calibrationParams"), refused);
    params = { { QStringLiteral("kept"), 1 } };
    QVERIFY(!worker.getCalibrationParams(kChip, params));
    QCOMPARE(params.value(QStringLiteral("kept")).toInt(), 1);

    Fault silent;
    // An error response carries no result code, so setCalibration() gives -1, apart from the
    // server's own positive refusals.
    silent.rpcError = -32603;
    setFault(QStringLiteral("cal_setCalibration"), silent);
    QCOMPARE(worker.setCalibration(calibration), -1);
}

void TestStandinClient::share()
{
    QCOMPARE(signIn(QStringLiteral("alice"), QStringLiteral("alice-pass")), QString());
    RPCWorker worker;
    const QByteArray png = ServerFixture::fingerPng(3);
    QString link = QStringLiteral("unchanged");
    QVERIFY(worker.share(QStringLiteral("Result"), QString::fromLatin1(png.toBase64()), QString(), QString(),
                         link));
    QVERIFY2(link.startsWith(m_server.base() + QStringLiteral("/share/")), qPrintable(link));
    int status = 0;
    // The link is followed by its path through the fixture. Getting the same bytes back shows that
    // the base64 text was decoded and stored without change.
    QCOMPARE(m_server.get(QUrl(link).path(), &status), png);
    QCOMPARE(status, 200);

    Fault refused;
    // Any link in a refused answer must be ignored, so the text set below has to survive the call.
    refused.result = 2;
    setFault(QStringLiteral("share_put"), refused);
    link = QStringLiteral("unchanged");
    QVERIFY(!worker.share(QStringLiteral("Result"), QString::fromLatin1(png.toBase64()), QString(), QString(),
                          link));
    QCOMPARE(link, QStringLiteral("unchanged"));
}

void TestStandinClient::syncUpload_data()
{
    QTest::addColumn<int>("expType");
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("code");

    // Each row its own creation time: the server takes a repeated upload for the first one.
    QTest::newRow("full scan") << 2 << offlineRecords({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }) << 0;
    // Finger 9 is left out. A type 2 upload needs all ten, and the server answers 5 for data it
    // cannot use.
    QTest::newRow("full scan missing a finger") << 2 << offlineRecords({ 0, 1, 2, 3, 4, 5, 6, 7, 8 }) << 5;
    // Two fingers are enough for type 4. The numbers 8 and 3 are FINGER_4L and FINGER_4R, the pair
    // that corruptCachedFileIsFetchedAgain() posts online.
    QTest::newRow("stress scan") << 4 << offlineRecords({ 8, 3 }) << 0;
    // Begins like a record but has no inner separator, so the fields behind the finger number are
    // missing.
    QTest::newRow("garbage") << 2 << QStringLiteral("!expdatasplitter!zz") << 5;
}

void TestStandinClient::syncUpload()
{
    QFETCH(int, expType);
    QFETCH(QString, data);
    QFETCH(int, code);

    QCOMPARE(signIn(QStringLiteral("alice"), QStringLiteral("alice-pass")), QString());
    // Static, so the count runs on across the rows: the four of them get 07:01:09 to 07:04:09. A
    // local starting at 0 would give them all the same creation time.
    static int minute = 0;
    OfflineScan scan(expType, data, ++minute);
    QCOMPARE(RPCWorker::syncUpload(&scan, -1), code);
}

void TestStandinClient::slowCalculationTimesOut()
{
    QCOMPARE(signIn(QStringLiteral("alice"), QStringLiteral("alice-pass")), QString());
    RPCWorker worker;
    const int expId = newScan(worker, 2);
    QVERIFY(expId > 0);
    postAllFingers(worker, expId);

    Fault slow;
    // Set only after the pictures are posted, so that the preparation runs at normal speed and
    // calc() alone is late.
    slow.delayMs = 3000;
    setFault(QStringLiteral("exp_calcExp"), slow);
    auto *source = qobject_cast<RemoteContentSource *>(worker.contentSource());
    QVERIFY(source);
    source->setBlockingTimeout(300);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!worker.calc(expId));
    // The reply comes after 3000 ms, so ending below 2500 shows that the 300 ms limit took effect
    // and the call did not wait for the server.
    QVERIFY(clock.elapsed() < 2500);
    QVERIFY(serverTestLog().contains(QStringLiteral("Err: request timed out (-32100)")));

    // The server lives on, and the next request on the same source gets its own answer.
    m_server.server().core().faults().clear();
    // Back to the normal limit, because a real calculation may take longer than 300 ms.
    source->setBlockingTimeout(RemoteContentSource::BlockingTimeout);
    // The reply to the abandoned calculation can still arrive on this source. Taking it for the
    // answer to this request would be wrong, which is why answers have to be matched to their own
    // request.
    QVERIFY(worker.postComments(expId, QStringLiteral("still there")));
    QVERIFY(worker.calc(expId));
}

void TestStandinClient::brokenDownloads_data()
{
    QTest::addColumn<QString>("fault");

    // An empty fault means that the server works normally and the scan id itself, 999999, is the
    // one that does not exist.
    QTest::newRow("unknown scan") << QString();
    QTest::newRow("truncated body") << "truncate";
    QTest::newRow("server error") << "status";
    QTest::newRow("dropped connection") << "drop";
}

void TestStandinClient::brokenDownloads()
{
    QFETCH(QString, fault);

    QCOMPARE(signIn(QStringLiteral("alice"), QStringLiteral("alice-pass")), QString());
    int expId = 999999;
    if (!fault.isEmpty()) {
        RPCWorker worker;
        expId = newScan(worker, 2);
        QVERIFY(expId > 0);
        postAllFingers(worker, expId);
        QVERIFY(worker.calc(expId));
        Fault f;
        // Ends the body after 300 bytes, in the middle of the scan file.
        if (fault == QLatin1String("truncate"))
            f.truncateAt = 300;
        else if (fault == QLatin1String("status"))
            f.httpStatus = 500;
        else
            f.drop = true;
        // Set last, because the scan has to be created and calculated without trouble first. Only
        // the download is disturbed.
        setFault(QStringLiteral("expget"), f);
    }
    const QList<QVariant> finished = download(expId);
    QCOMPARE(finished.size(), 3);
    QVERIFY(finished.at(1).toBool());
    // The error text never carries the query with the login data.
    QVERIFY(!finished.at(2).toString().contains(QStringLiteral("pass=")));
    ContentSourceManager *manager = ContentSourceManager::instance();
    // Nothing may stay under the cache name after a failure, or a partial file could be taken for
    // the scan later.
    QVERIFY(!QFile::exists(manager->getExpFileName(expId)));
    QVERIFY(!manager->expDownloaded(expId));

    if (!fault.isEmpty()) {
        // Once the server is well again the same scan arrives whole.
        m_server.server().core().faults().clear();
        // The same id is queued again, so the earlier failure must not keep it from being fetched.
        const QList<QVariant> again = download(expId);
        QCOMPARE(again.size(), 3);
        QVERIFY(!again.at(1).toBool());
        QVERIFY(manager->expDownloaded(expId));
    }
}

void TestStandinClient::corruptCachedFileIsFetchedAgain()
{
    QCOMPARE(signIn(QStringLiteral("alice"), QStringLiteral("alice-pass")), QString());
    RPCWorker worker;
    const int expId = newScan(worker, 4);
    QVERIFY(expId > 0);
    Ellipse ellipse;
    for (FingerType::Type finger : { FingerType::FINGER_4L, FingerType::FINGER_4R })
        QVERIFY(worker.postNewFinger(expId, 4, kChip, finger, fingerImage(finger), 160, 120, ellipse, kDevice)
                <= 3);
    QVERIFY(worker.calc(expId));

    ContentSourceManager *manager = ContentSourceManager::instance();
    const QString name = manager->getExpFileName(expId);
    {
        // What a crash in the middle of an earlier download leaves behind.
        QFile file(name);
        // The block around this closes the file before the check below. Otherwise the text might
        // still sit in the write buffer, and some platforms refuse to delete an open file.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<lumetra>\n  <expinfo>\n    <comments value=\"cut");
    }
    // This is more than a question: the call finds the file unreadable and deletes it, which is
    // why the existence check has to come after it.
    QVERIFY(!manager->expDownloaded(expId));
    QVERIFY(!QFile::exists(name));

    const QList<QVariant> finished = download(expId);
    QCOMPARE(finished.size(), 3);
    QVERIFY(!finished.at(1).toBool());
    QVERIFY(manager->expDownloaded(expId));
    KVXDocument doc;
    QVERIFY2(doc.load(name), qPrintable(doc.errorString()));
    // The cut text written above had no params node, so finding one shows that the file was really
    // fetched anew.
    QVERIFY(doc.path(QStringLiteral("lumetra/params")));
}

QTEST_MAIN(TestStandinClient)
#include "tst_standinclient.moc"
