/*
 * Runs RPCWorker against a local HTTP server whose replies each test scripts, and checks both
 * directions: the parameters that were sent, and the return code and output values made from the
 * reply. answer() installs a handler that picks the reply by JSON-RPC method name, a call on the
 * worker then blocks until a reply or a time-out, and lastParams() reads back what the server
 * recorded. The server lives for the whole run. init() empties its record before each test
 * function and data row, while the handler stays until the next answer().
 */
#include "contentsource.h"
#include "contentsourcemanager.h"
#include "remotecontentsource.h"
#include "rpcworker.h"
#include "testhttpserver.h"

#include <QtTest>

namespace {

// Answers per method: a JSON result text, "ERROR" for an error response, "SLOW" for a late answer.
using Answers = QMap<QString, QByteArray>;

// Lists the five values in the order in which the server's ellipse text carries them, so that one
// comparison covers the whole ellipse.
QVector<double> values(const Ellipse &e)
{
    return { e.cx(), e.cy(), e.axisA(), e.axisB(), e.theta() };
}

} // namespace

class TestRPCWorker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void startExperiment_data();
    void startExperiment();
    void postNewFinger_data();
    void postNewFinger();
    void postNewFingerGivesUpAfterFiveAttempts();
    void numberCalls_data();
    void numberCalls();
    void removeNegativeFingerSendsNothing();
    void calibrationParams();
    void share();
    void upload();
    void slowAnswerTimesOut();

private:
    void answer(const Answers &answers);
    QJsonObject lastParams() const;

    // Members are destroyed in reverse order, so the server is gone before the directory is
    // deleted.
    QTemporaryDir m_dir;
    std::unique_ptr<TestHttpServer> m_server;
};

void TestRPCWorker::initTestCase()
{
    // A QTemporaryDir that could not be created has an empty path, and the environment must not be
    // set up on that.
    QVERIFY(m_dir.isValid());
    m_server = std::make_unique<TestHttpServer>();
    initServerTestEnvironment(m_dir.path(), m_server->baseUrl());
}

void TestRPCWorker::init()
{
    // Tests count the recorded requests or read the last one, so leftovers from an earlier row
    // would falsify both.
    m_server->clearRequests();
}

void TestRPCWorker::answer(const Answers &answers)
{
    // The handler keeps its own copy of the map, because it runs after answer() has returned and
    // the caller's temporary is gone.
    m_server->setHandler([answers](const RecordedRequest &r) {
        // A method without an entry falls back to ERROR, so an empty map makes each call fail.
        const QByteArray result = answers.value(r.json().value(QStringLiteral("method")).toString(), "ERROR");
        if (result == "ERROR")
            return TestHttpServer::rpcError(r, -32601, QStringLiteral("Method not found"));
        // QJsonDocument holds an object or an array at the top, not a bare number. The text is
        // therefore wrapped: 0 becomes [0], and element 0 of that array is the number again.
        HttpAnswer a = TestHttpServer::rpcResult(
            r, result == "SLOW" ? QJsonValue(0) : QJsonDocument::fromJson("[" + result + "]").array().at(0));
        // The late reply is a proper result of 0, which would count as success. Only the delay can
        // make the call fail.
        if (result == "SLOW")
            a.delayMs = 2000;
        return a;
    });
}

QJsonObject TestRPCWorker::lastParams() const
{
    // There must be at least one recorded request, since last() may not be called on an empty
    // list. Use this only after a call that really sent something.
    return m_server->requests().last().json().value(QStringLiteral("params")).toObject();
}

void TestRPCWorker::startExperiment_data()
{
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("expId");

    QTest::newRow("created") << QByteArray(R"({"errorcode":0,"retid":55})") << 0 << 55;
    // The reply holds a usable retid, but a nonzero errorcode overrules it: the id becomes -1, not
    // 55.
    QTest::newRow("refused") << QByteArray(R"({"errorcode":1,"retid":55})") << 1 << -1;
    QTest::newRow("no result code") << QByteArray(R"({"retid":55})") << -1 << -1;
    // Cutting 0.5 down to an int would give 0 and read as success, so a fraction counts as no code
    // at all.
    QTest::newRow("fractional result code") << QByteArray(R"({"errorcode":0.5,"retid":55})") << -1 << -1;
    // 1e10 is above the int maximum of 2147483647 and must end as -1 instead of some converted
    // number.
    QTest::newRow("result code beyond int") << QByteArray(R"({"errorcode":1e10,"retid":55})") << -1 << -1;
    QTest::newRow("error response") << QByteArray("ERROR") << -1 << -1;
}

void TestRPCWorker::startExperiment()
{
    QFETCH(QByteArray, result);
    QFETCH(int, code);
    QFETCH(int, expId);

    answer({ { QStringLiteral("exp_startExperiment"), result } });
    RPCWorker worker;
    // No row expects 1234, so the comparison shows that the id is written on failure as well as on
    // success.
    int id = 1234;
    QCOMPARE(worker.startExperiment(8, id, 2, QStringLiteral("note"), QStringLiteral("CHIP")), code);
    QCOMPARE(id, expId);
    const QJsonObject params = lastParams();
    QCOMPARE(params.value(QStringLiteral("cardid")).toInt(), 8);
    QCOMPARE(params.value(QStringLiteral("exptype")).toInt(), 2);
    QCOMPARE(params.value(QStringLiteral("comments")).toString(), QStringLiteral("note"));
    QCOMPARE(params.value(QStringLiteral("chipid")).toString(), QStringLiteral("CHIP"));
    // The test passes no login data, so its presence shows that it is added on the way out.
    QVERIFY(params.contains(QStringLiteral("logindata")));
}

void TestRPCWorker::postNewFinger_data()
{
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<int>("code");
    QTest::addColumn<QVector<double>>("ellipse");

    const QVector<double> zeros { 0, 0, 0, 0, 0 };
    // The blanks around the text must not matter. If they were kept, the first part would be a
    // blank plus Ellipse and would not match the tag.
    QTest::newRow("accepted with ellipse")
        << QByteArray(R"({"errorcode":0,"outputstr":" Ellipse|10|20|30|40|1.5 "})") << 0
        << QVector<double> { 10, 20, 30, 40, 1.5 };
    // A part that is not a number becomes 0 and its neighbours are kept: x turns into a cy of 0.
    // Code 2 does not stop the ellipse from being read.
    QTest::newRow("quality warning") << QByteArray(R"({"errorcode":2,"outputstr":"Ellipse|1|x|3|4|5"})") << 2
                                     << QVector<double> { 1, 0, 3, 4, 5 };
    // The tag and four numbers make five parts, one short of the six needed. Nothing is taken over
    // then, not even the four numbers that are there.
    QTest::newRow("five parts only") << QByteArray(R"({"errorcode":0,"outputstr":"Ellipse|10|20|30|40"})")
                                     << 0 << zeros;
    QTest::newRow("other letter case")
        << QByteArray(R"({"errorcode":0,"outputstr":"ellipse|10|20|30|40|1"})") << 0 << zeros;
    QTest::newRow("no ellipse") << QByteArray(R"({"errorcode":4})") << 4 << zeros;
}

void TestRPCWorker::postNewFinger()
{
    QFETCH(QByteArray, result);
    QFETCH(int, code);
    QFETCH(QVector<double>, ellipse);

    answer({ { QStringLiteral("exp_postNewFinger"), result } });
    RPCWorker worker;
    QImage image(37, 29, QImage::Format_Grayscale8);
    // The varied pattern keeps the PNG from shrinking too far, since the log check below needs
    // more than 256 characters of base64. The remainder keeps values within a byte: x 2 and y 3
    // give 74 + 303 + 6 = 383, and 383 % 251 = 132.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.scanLine(y)[x] = uchar((x * 37 + y * 101 + x * y) % 251);
    Ellipse out;
    // The nines make sure that zeros expected by a row were written by the call and not simply
    // left there.
    out.set(9, 9, 9, 9, 9);
    QCOMPARE(worker.postNewFinger(31, 2, QStringLiteral("CHIP"), FingerType::FINGER_3L, image, 18, 14, out,
                                  QStringLiteral("info")),
             code);
    QCOMPARE(values(out), ellipse);
    // One request is enough as soon as a result arrives, even one with code 4. Error responses are
    // what makes the worker try again.
    QCOMPARE(m_server->requests().size(), 1);

    const QJsonObject params = lastParams();
    QCOMPARE(params.value(QStringLiteral("expid")).toInt(), 31);
    QCOMPARE(params.value(QStringLiteral("exptype")).toInt(), 2);
    // FINGER_3L goes out as 7, and numberCalls() expects 4 for FINGER_5R. Both fit a numbering
    // from 0 with the R fingers before the L ones.
    QCOMPARE(params.value(QStringLiteral("expfinger")).toInt(), 7);
    QCOMPARE(params.value(QStringLiteral("expcx")).toDouble(), 18.0);
    QCOMPARE(params.value(QStringLiteral("expcy")).toDouble(), 14.0);
    QCOMPARE(params.value(QStringLiteral("adddata")).toString(), QStringLiteral("info"));
    // The picture travels as a PNG inside base64 text, so it is unpacked in two steps before its
    // size is compared.
    QImage sent;
    QVERIFY(sent.loadFromData(
        QByteArray::fromBase64(params.value(QStringLiteral("exppic")).toString().toLatin1()), "PNG"));
    QCOMPARE(sent.size(), image.size());
    // The picture is long enough to be shortened in the log.
    const QString picture = params.value(QStringLiteral("exppic")).toString();
    QVERIFY(picture.size() > 256);
    // This looks for the whole text, so a shortened piece of the picture may still stand in the
    // log.
    QVERIFY(!serverTestLog().contains(picture));
}

void TestRPCWorker::postNewFingerGivesUpAfterFiveAttempts()
{
    // With no entries the server answers each attempt with an error response. The worker sends the
    // request five times, then returns -1 and zeroes the ellipse.
    answer({});
    RPCWorker worker;
    Ellipse out;
    out.set(1, 2, 3, 4, 5);
    QCOMPARE(worker.postNewFinger(1, 2, QString(), FingerType::FINGER_1R,
                                  QImage(4, 4, QImage::Format_Grayscale8), 2, 2, out, QString()),
             -1);
    QCOMPARE(m_server->requests().size(), 5);
    QCOMPARE(values(out), (QVector<double> { 0, 0, 0, 0, 0 }));
}

void TestRPCWorker::numberCalls_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<bool>("ok");

    // Four methods with four replies each give 16 rows. The number 0 is the only reply here that
    // means success; another number, an object and an error response all have to give false.
    for (const char *method :
         { "exp_removeFinger", "exp_recalcFingers", "exp_calcExp", "exp_updateExpComments" }) {
        QTest::addRow("%s success", method) << QString::fromLatin1(method) << QByteArray("0") << true;
        QTest::addRow("%s refusal", method) << QString::fromLatin1(method) << QByteArray("5") << false;
        QTest::addRow("%s object", method)
            << QString::fromLatin1(method) << QByteArray(R"({"ok":1})") << false;
        QTest::addRow("%s error", method) << QString::fromLatin1(method) << QByteArray("ERROR") << false;
    }
}

void TestRPCWorker::numberCalls()
{
    QFETCH(QString, method);
    QFETCH(QByteArray, result);
    QFETCH(bool, ok);

    answer({ { method, result } });
    RPCWorker worker;
    bool answered = false;
    if (method == QLatin1String("exp_removeFinger")) {
        answered = worker.removeFinger(12, 3);
        QCOMPARE(lastParams().value(QStringLiteral("num")).toInt(), 3);
    } else if (method == QLatin1String("exp_recalcFingers")) {
        answered = worker.recalcFingers(12, FingerType::FINGER_5R, QStringLiteral("1|2|3|4|5"));
        QCOMPARE(lastParams().value(QStringLiteral("fingernum")).toInt(), 4);
        // The ellipse text is forwarded as it was given, without being taken apart and rebuilt.
        QCOMPARE(lastParams().value(QStringLiteral("ellipse")).toString(), QStringLiteral("1|2|3|4|5"));
    } else if (method == QLatin1String("exp_calcExp")) {
        answered = worker.calc(12);
    } else {
        answered = worker.postComments(12, QStringLiteral("new text"));
        QCOMPARE(lastParams().value(QStringLiteral("comments")).toString(), QStringLiteral("new text"));
    }
    QCOMPARE(answered, ok);
    QCOMPARE(lastParams().value(QStringLiteral("expid")).toInt(), 12);
    QCOMPARE(m_server->requests().last().json().value(QStringLiteral("method")).toString(), method);
}

void TestRPCWorker::removeNegativeFingerSendsNothing()
{
    // The prepared reply would mean success, so false together with an empty record shows that -1
    // is turned away before anything is sent.
    answer({ { QStringLiteral("exp_removeFinger"), "0" } });
    RPCWorker worker;
    QVERIFY(!worker.removeFinger(12, -1));
    QCOMPARE(m_server->requests().size(), 0);
}

void TestRPCWorker::calibrationParams()
{
    answer(
        { { QStringLiteral("cal_calibrationParams"), R"({"errorcode":0,"energy":1.25,"date":"2026-01-02"})" },
          { QStringLiteral("cal_setCalibration"), "3" } });
    RPCWorker worker;
    QVariantMap params;
    QVERIFY(worker.getCalibrationParams(QStringLiteral("CHIP"), params));
    // The reply has three keys but two are handed over, because errorcode is used up by the call
    // itself.
    QCOMPARE(params.size(), 2);
    QCOMPARE(params.value(QStringLiteral("energy")).toDouble(), 1.25);
    QCOMPARE(lastParams().value(QStringLiteral("chipid")).toString(), QStringLiteral("CHIP"));

    QJsonObject calibration;
    calibration.insert(QStringLiteral("chipid"), QStringLiteral("CHIP"));
    calibration.insert(QStringLiteral("multiplier"), 1.5);
    // The server's number is returned as it is, here 3, and not turned into a yes or no.
    QCOMPARE(worker.setCalibration(calibration), 3);
    QJsonObject sent = lastParams();
    // The login data is added on sending, so it is taken out before the rest is compared with what
    // the test passed in.
    sent.remove(QStringLiteral("logindata"));
    QCOMPARE(sent, calibration);

    answer({ { QStringLiteral("cal_calibrationParams"), R"({"errorcode":1,"energy":9})" } });
    // The refused reply carries an energy of 9. The map must still hold the 1.25 from the first
    // call, so a failure leaves the caller's values alone.
    QVERIFY(!worker.getCalibrationParams(QStringLiteral("CHIP"), params));
    QCOMPARE(params.value(QStringLiteral("energy")).toDouble(), 1.25);
}

void TestRPCWorker::share()
{
    answer({ { QStringLiteral("share_put"), R"({"errorcode":0,"url":"http://127.0.0.1/s/abc"})" } });
    RPCWorker worker;
    QString link = QStringLiteral("old");
    QVERIFY(worker.share(QStringLiteral("T"), QStringLiteral("IMG"), QString(), QStringLiteral("png"), link));
    QCOMPARE(link, QStringLiteral("http://127.0.0.1/s/abc"));
    const QJsonObject params = lastParams();
    QCOMPARE(params.value(QStringLiteral("title")).toString(), QStringLiteral("T"));
    QCOMPARE(params.value(QStringLiteral("image")).toString(), QStringLiteral("IMG"));
    QCOMPARE(params.value(QStringLiteral("emailaddress")).toString(), QString());
    QCOMPARE(params.value(QStringLiteral("type")).toString(), QStringLiteral("png"));

    // The refusal comes with an url on purpose: the link may be overwritten only when errorcode is
    // 0.
    answer({ { QStringLiteral("share_put"), R"({"errorcode":3,"url":"http://elsewhere"})" } });
    link = QStringLiteral("kept");
    QVERIFY(!worker.share(QStringLiteral("T"), QString(), QString(), QString(), link));
    QCOMPARE(link, QStringLiteral("kept"));
}

void TestRPCWorker::upload()
{
    answer({ { QStringLiteral("exp_uploadExperiment"), "0" } });
    // The upload reads the scan by property name, so a plain QObject with dynamic properties is
    // enough and no document class is needed.
    QObject scan;
    scan.setProperty("userName", QStringLiteral("Ada"));
    scan.setProperty("userSex", 1);
    scan.setProperty("userBirthday", QDate());
    scan.setProperty("expType", 2);
    scan.setProperty("comments", QStringLiteral("c"));
    scan.setProperty("chipId", QStringLiteral("CHIP"));
    scan.setProperty("created", QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC));
    scan.setProperty("expLength", 60);
    scan.setProperty("offlineDataString", QStringLiteral("DATA"));
    QCOMPARE(RPCWorker::syncUpload(&scan, -1), 0);

    const QJsonObject params = lastParams();
    const QJsonObject fields = params.value(QStringLiteral("fieldsarray")).toObject();
    QCOMPARE(fields.value(QStringLiteral("name")).toString(), QStringLiteral("Ada"));
    QCOMPARE(fields.value(QStringLiteral("sex")).toInt(), 1);
    QCOMPARE(fields.value(QStringLiteral("birthday")).toString(), QString());
    // toString() also gives an empty text for a missing key. Only this line shows that a null date
    // is really sent, as an empty string.
    QVERIFY(fields.value(QStringLiteral("birthday")).isString());
    QCOMPARE(params.value(QStringLiteral("exptype")).toInt(), 2);
    // The creation time goes out as seconds since 1970 in UTC: 1767312000 for the start of 2
    // January 2026 plus 11045 for 03:04:05.
    QCOMPARE(params.value(QStringLiteral("created")).toDouble(), 1767323045.0);
    QCOMPARE(params.value(QStringLiteral("explength")).toInt(), 60);
    QCOMPARE(params.value(QStringLiteral("expdata")).toString(), QStringLiteral("DATA"));
    QCOMPARE(params.value(QStringLiteral("cardid")).toInt(), -1);

    scan.setProperty("userBirthday", QDate(1990, 5, 6));
    // The upload goes on after asyncUpload() has returned, so the source has to live until its
    // ready signal has come.
    std::unique_ptr<ContentSource> source(ContentSourceManager::instance()->createSource());
    // Connected before the upload starts, so that the signal cannot be missed.
    QSignalSpy ready(source.get(), &ContentSource::ready);
    RPCWorker::asyncUpload(source.get(), &scan, 4);
    QVERIFY(ready.wait(5000));
    QCOMPARE(lastParams()
                 .value(QStringLiteral("fieldsarray"))
                 .toObject()
                 .value(QStringLiteral("birthday"))
                 .toString(),
             QStringLiteral("1990-05-06"));
}

void TestRPCWorker::slowAnswerTimesOut()
{
    answer({ { QStringLiteral("exp_calcExp"), "SLOW" } });
    RPCWorker worker;
    // The time limit is set on the remote source, not through the general type, so the cast has to
    // succeed before it can be shortened.
    auto *source = qobject_cast<RemoteContentSource *>(worker.contentSource());
    QVERIFY(source);
    source->setBlockingTimeout(300);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!worker.calc(5));
    // The reply is held back for 2000 ms, so ending below 1800 shows that calc() gave up by
    // itself. The distance to the 300 ms limit leaves room for a slow machine.
    QVERIFY(clock.elapsed() < 1800);
    QVERIFY(serverTestLog().contains(QStringLiteral("Err: request timed out (-32100)")));
}

QTEST_MAIN(TestRPCWorker)
#include "tst_rpcworker.moc"
