/*
 * Drives a server inside the test process and judges it from two sides: the answers and files a
 * client gets, and the rows left in its database. Qt Test calls init() before a test or data row
 * and cleanup() after it, so the fixture in f, its accounts and its store are new for each. A
 * typical test makes a card, opens a scan with start(), sends pictures with postFinger(), asks for
 * exp_calcExp and reads the result through download(), in that order, because the later requests
 * are refused while pictures are missing. The tests of failures take a snapshot with
 * storedPictures(), break something in the store, the process or the timing, and compare again
 * before they repeat the request. Code that touches the database directly takes its mutex first
 * and gives it back before the next request.
 */
#include "accountstore.h"
#include "demoaccount.h"
#include "fallbackscanengine.h"
#include "scanfixtures.h"
#include "scannode.h"
#include "servercore.h"
#include "serverdatabase.h"
#include "serverfixture.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSemaphore>
#include <QtEndian>
#include <QtTest>

#include <atomic>
#include <csignal>

#include <sys/resource.h>

// Scans end to end over HTTP: capture (start, fingers, calculation), the downloadable file,
// lists and their filters, edits, sending, and uploads of offline scans.
class TestScanFlow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test treats init() and cleanup() as hooks and not as tests, and runs the other private
    // slots in the order of declaration. A slot named after a test with _data added supplies its
    // rows, and hooks and test body then run once per row.
    void init();
    void cleanup();
    void fullScan();
    void unreadableFinger();
    void oneFinger();
    void recalculationIsOneStep_data();
    void recalculationIsOneStep();
    void failedReadStoresNothing_data();
    void failedReadStoresNothing();
    void recalculationWithoutEllipse_data();
    void recalculationWithoutEllipse();
    void failedAnalysisChangesNothing_data();
    void failedAnalysisChangesNothing();
    void recalculationKeepsChangesMadeMeanwhile_data();
    void recalculationKeepsChangesMadeMeanwhile();
    void recalculationOnlyOfOpenOneFingerScans_data();
    void recalculationOnlyOfOpenOneFingerScans();
    void stressScan();
    void uploads_data();
    void uploads();
    void environmentAndEdits();
    void listFilters();
    void builtInEngine();
    void fixtureKinds();
    void calculationReusesFingerAnalyses();
    void demoAccountScans();
    void glowScanValuesInBands_data();
    void glowScanValuesInBands();

private:
    // Returns the new scan's id, or -1 when the scan was refused, so callers check for a value
    // above 0. The kinds passed here are 2 for a full scan of ten fingers, 4 for a stress scan of
    // fingers 8 and 3, and 8 for a scan with several pictures of one finger.
    qint64 start(qint64 card, int exptype);
    QJsonObject postFinger(qint64 scan, int exptype, int finger, const QByteArray &png,
                           const QString &adddata = {});
    // The defaults read the file as the account that owns the scans in these tests; other
    // credentials are passed to check that access is refused. On a status other than 200 the
    // returned node is empty, so a test that expects a refusal has to look at status.
    ScanNode download(qint64 scan, int *status = nullptr, const QString &login = QStringLiteral("alice"),
                      const QString &password = QStringLiteral("alice-pass"));
    // Opens a full scan, posts fingers 0 to 9 and calculates it; gives -1 if the calculation does
    // not answer 0. Single post answers are not looked at here, because an unreadable finger makes
    // the calculation answer 5 and shows up that way.
    qint64 fullScanOf(qint64 card);
    // A one-finger scan of a new card with `count` pictures (indices from 0) of finger 2.
    qint64 oneFingerScanOf(const QString &cardName, int count);
    // Builds the expdata text of an upload, one record per list entry. With fieldsPerRecord below
    // 5 the last fields of each record are cut off: 3 leaves the finger and the two centre values
    // and drops the picture, which gives a malformed upload.
    static QString offlineRecords(const QList<int> &fingers, int fieldsPerRecord = 5);

    // Owned per test row: made in init() and destroyed in cleanup(). References taken from it,
    // such as the one to the database, must not outlive the test body.
    std::unique_ptr<ServerFixture> f;
};

namespace {

// Appended to the adddata of each picture that postFinger() sends and to the last field of an
// offline record. The type given here comes back as the type of a finger's device node in the
// downloaded file, which fullScan() checks.
const QString kDevice = QStringLiteral("device{type=LUMETRA3|chipid=%cid%CHIP1|gain=3|hi_volt=80}");

// Builds the parameters of a request. If a key is listed twice the later value wins, since
// insert() replaces an existing entry.
QJsonObject obj(std::initializer_list<QPair<QString, QJsonValue>> list)
{
    QJsonObject o;
    for (const auto &p : list)
        o.insert(p.first, p.second);
    return o;
}

// Every stored picture of a scan as one line: its slot, finger, picture, ellipse and analysis.
QStringList storedPictures(ServerDatabase &db, qint64 scan)
{
    // The server works on this database too, so the read has to hold its mutex. The mutex is
    // recursive, so a caller that holds it in the same thread may still call this.
    std::lock_guard<std::recursive_mutex> lock(db.mutex());
    auto st = db.prepare("SELECT slot, finger, ellipse, node, code, analysis, calkey, png FROM images WHERE "
                         "scan = ? ORDER BY slot");
    // Parameters are counted from 1 here while result columns are counted from 0, as in SQLite
    // itself.
    st->bind(1, scan);
    QStringList rows;
    while (st->next()) {
        // The blanks around the finger matter: tests count pictures with filter(" finger 7 "),
        // which must match the finger field and nothing else. The analysis goes in byte for byte
        // as hex, while the picture is reduced to its SHA-1, so any change of its bytes changes
        // the line without making a failure message huge.
        rows << QStringLiteral("%1 finger %2 %3 %4 %5 %6 %7 %8")
                    .arg(st->integer(0))
                    .arg(st->integer(1))
                    .arg(st->text(2), st->text(3))
                    .arg(st->integer(4))
                    .arg(QString::fromLatin1(st->blob(5).toHex()), st->text(6),
                         QString::fromLatin1(
                             QCryptographicHash::hash(st->blob(7), QCryptographicHash::Sha1).toHex()));
    }
    // A read that breaks off would otherwise look like a scan with fewer pictures. The additional
    // row makes such a list differ from a complete one in a comparison.
    if (!st->ok())
        rows << QStringLiteral("the pictures could not be read");
    return rows;
}

// The built-in analysis, held at the first picture it is given once armed, until the test lets it
// go on: what a client changes meanwhile reaches the store between a recalculation's reading of the
// pictures and its writing of them.
class HeldAnalysis : public ScanEngine
{
public:
    // exchange() lets exactly one call take the hold even if pictures are analysed in several
    // threads; later calls pass straight through until the next arm(). m_held is set before the
    // wait, so a resume() that comes in between is not lost: its permit is already in the
    // semaphore when tryAcquire() asks for it. After the hold the picture gets the normal
    // analysis, so the recalculation carries on with real results.
    FingerAnalysis analyseFinger(const FingerImage &image, const ScanCalibration &calibration) override
    {
        if (m_armed.exchange(false)) {
            m_held = true;
            // Bounded: a test that failed on the way must not keep the server's thread for good.
            m_resume.tryAcquire(1, 240000);
        }
        return m_engine.analyseFinger(image, calibration);
    }
    // Passed on without a hold, because the gap the test needs lies in the analysis of single
    // pictures.
    bool calculate(int exptype, const QVector<FingerImage> &images, const QVector<ScanNode> &fingerNodes,
                   const ScanCalibration &calibration, ScanNode *section, QString *error) override
    {
        return m_engine.calculate(exptype, images, fingerNodes, calibration, section, error);
    }

    // Call this once the scan's pictures are posted. Posting a picture analyses it as well, so an
    // earlier call would stop the first post, and the test would sit waiting for its answer.
    void arm() { m_armed = true; }
    bool isHeld() const { return m_held; }
    // Releases a permit only if a call is held, so a second call does nothing. The test relies on
    // this: it resumes in its body and again in its scope guard. An unconditional release would
    // leave a spare permit, and the next held analysis would run on at once.
    void resume()
    {
        if (m_held.exchange(false))
            m_resume.release();
    }

private:
    FallbackScanEngine m_engine;
    // Both flags are atomic because the test thread sets and polls them while a server thread
    // changes them inside analyseFinger().
    std::atomic<bool> m_armed { false };
    std::atomic<bool> m_held { false };
    // Starts without permits, so the held call blocks until resume() releases one or the four
    // minutes (240000 ms) are over.
    QSemaphore m_resume;
};

} // namespace

void TestScanFlow::init()
{
    // A new fixture for each row keeps scans, cards and calibrations of one row out of the next.
    // Tests that check totals, such as one listed scan or one card, depend on that.
    f = std::make_unique<ServerFixture>();
    ServerOptions options;
    // demoAccountScans() needs the demo content and starts a second fixture with its own options
    // for it.
    options.createDemo = false;
    QVERIFY(f->start(options));
}

void TestScanFlow::cleanup()
{
    // Qt Test calls this after a failed body too, so the server is taken down before the next
    // init() starts another.
    f.reset();
}

qint64 TestScanFlow::start(qint64 card, int exptype)
{
    // A refusal comes in two forms: an errorcode other than 0, or errorcode 0 with a retid of -1,
    // as for a kind that cannot be started. Both end as -1 for the caller, and so does an answer
    // without an errorcode, because toInt() is given -1 as its default.
    const QJsonObject r = f->result(QStringLiteral("exp_startExperiment"),
                                    obj({ { QStringLiteral("cardid"), card },
                                          { QStringLiteral("exptype"), exptype },
                                          { QStringLiteral("comments"), QString() },
                                          { QStringLiteral("chipid"), QStringLiteral("CHIP1") } }))
                              .toObject();
    return r.value(QStringLiteral("errorcode")).toInt(-1) == 0
        ? qint64(r.value(QStringLiteral("retid")).toDouble())
        : -1;
}

QJsonObject TestScanFlow::postFinger(qint64 scan, int exptype, int finger, const QByteArray &png,
                                     const QString &adddata)
{
    // The answer holds an errorcode and, for a picture that could be analysed, an outputstr with
    // its ellipse. For kind 8, adddata begins with the picture's index, which decides its place in
    // the scan: a second post with the same index replaces the picture. For the other kinds the
    // finger itself is the place.
    return f
        ->result(QStringLiteral("exp_postNewFinger"),
                 obj({ { QStringLiteral("exptype"), exptype },
                       { QStringLiteral("expid"), scan },
                       { QStringLiteral("expfinger"), finger },
                       { QStringLiteral("exppic"), QString::fromLatin1(png.toBase64()) },
                       { QStringLiteral("expcx"), 160 },
                       { QStringLiteral("expcy"), 120 },
                       { QStringLiteral("chipid"), QStringLiteral("CHIP1") },
                       { QStringLiteral("adddata"), adddata + kDevice } }))
        .toObject();
}

ScanNode TestScanFlow::download(qint64 scan, int *status, const QString &login, const QString &password)
{
    int code = 0;
    QByteArray length;
    // The password travels as its digest. The two-argument arg() fills %1 and %2 in one pass, so a
    // percent sign in the login cannot be taken for a placeholder; the id follows in a second
    // call.
    const QByteArray body = f->get(QStringLiteral("/nuvo/expget.php?login=%1&pass=%2&expid=%3")
                                       .arg(login, AccountStore::passwordDigest(password))
                                       .arg(scan),
                                   &code, &length);
    if (status)
        *status = code;
    ScanNode root;
    if (code == 200) {
        // QCOMPARE and QVERIFY leave the enclosing function with a plain return, which does not
        // compile in a function that returns a ScanNode. Inside this lambda a failed check marks
        // the test as failed and ends just the lambda, and download() then returns whatever root
        // holds.
        [&] {
            // The reported length must match the bytes received, so a file cut off on the way or a
            // wrongly counted one is noticed even if it still parses.
            QCOMPARE(length.toInt(), body.size());
            QVERIFY(body.startsWith("<lumetra>"));
            QVERIFY(body.trimmed().endsWith("</lumetra>"));
            QVERIFY(ScanNode::parse(QString::fromUtf8(body), &root));
        }();
    }
    return root;
}

qint64 TestScanFlow::fullScanOf(qint64 card)
{
    const qint64 scan = start(card, 2);
    // Fingers are numbered from 0 to 9, and a full scan needs every one of them before it can be
    // calculated.
    for (int finger = 0; finger < 10; ++finger)
        postFinger(scan, 2, finger, ServerFixture::fingerPng(finger));
    return f->result(QStringLiteral("exp_calcExp"), obj({ { QStringLiteral("expid"), scan } })).toInt(-1) == 0
        ? scan
        : -1;
}

qint64 TestScanFlow::oneFingerScanOf(const QString &cardName, int count)
{
    // If the scan is refused, the loop condition stops at once and the -1 from start() is returned
    // as it is. The scan is left open and uncalculated, the state in which exp_recalcFingers
    // accepts it.
    const qint64 scan = start(f->addCard(cardName), 8);
    for (int index = 0; index < count && scan > 0; ++index) {
        // The index doubles as the picture's seed and as its adddata, so the pictures differ from
        // each other and fill slots 0 to count - 1. The default of -1 makes an answer without an
        // errorcode count as a failure.
        if (postFinger(scan, 8, 2, ServerFixture::fingerPng(index), QString::number(index))
                .value(QStringLiteral("errorcode"))
                .toInt(-1)
            != 0)
            return -1;
    }
    return scan;
}

namespace {

// Gives NaN for a null node and for text that is not a number. Comparisons such as >= and < are
// false for NaN, so a missing figure fails the band checks of checkValueBands() where a silent 0
// could pass some of them.
double number(const ScanNode *node, const QString &key)
{
    bool ok = false;
    const double value = node ? node->value(key).toDouble(&ok) : 0;
    return ok ? value : qQNaN();
}

// The scan-level figures of a computed full scan ("energy" node) lie in the bands a healthy
// person's scan shows: total energy 40-60, each dosha's energy deviation (its mean side value
// less 5) within -1..1, every finger's "Area (C)" (the mean relative area of its sectors)
// within -1..1, and a left/right balance with organs disbalanced on both sides, each side's
// domination above 0 and below the "High" band (2.3). Male and female variants alike.
void checkValueBands(const ScanNode *energy)
{
    // The checks in here return from this helper alone. A caller with work left after the call has
    // to ask QTest::currentTestFailed() and stop by itself, as demoAccountScans() does.
    QVERIFY(energy);
    const ScanNode *params = energy->findChild(QStringLiteral("params"));
    const ScanNode *organs = energy->findChild(QStringLiteral("organs"));
    const ScanNode *fingers = energy->findChild(QStringLiteral("fingers"));
    QVERIFY(params && organs && fingers);
    const ScanNode *common = params->findChild(QStringLiteral("common"));
    QVERIFY(common);
    const double total = number(common, QStringLiteral("Energy"));
    QVERIFY2(total >= 40 && total <= 60, qPrintable(QString::number(total)));
    // The figures come in two sets, the second with a W at the end of the name. The empty string
    // selects the first set, so one loop covers both, for example LeftBalanceEnergyDomination and
    // LeftBalanceEnergyDominationW.
    for (const QString &w : { QString(), QStringLiteral("W") }) {
        for (const char *side : { "Left", "Right" }) {
            const double domination
                = number(common, QStringLiteral("%1BalanceEnergyDomination%2").arg(QLatin1String(side), w));
            QVERIFY2(domination > 0 && domination < 2.3, qPrintable(QString::number(domination)));
            // Since number() yields NaN for a missing count, this also proves that the figure is
            // there at all.
            QVERIFY(number(common, QStringLiteral("%1DisbalanceOrgansCount%2").arg(QLatin1String(side), w))
                    > 0);
        }
        const double resilience = number(common, QStringLiteral("Resilience") + w);
        QVERIFY2(resilience > 10 && resilience < 100, qPrintable(QString::number(resilience)));
        const ScanNode *doshas = organs->findChild(QStringLiteral("doshas") + w);
        QVERIFY(doshas);
        // The deviation is taken from the mean of the two sides. A left value of 4.6 and a right
        // value of 5.8 give 5.2, thus 0.2 above the middle of 5, inside the band; 6.4 and 6.0 give
        // 6.2, thus 1.2, and fail.
        for (int i = 0; i < 3; ++i) {
            const double mean = (number(doshas, QStringLiteral("Left_value%1").arg(i))
                                 + number(doshas, QStringLiteral("Right_value%1").arg(i)))
                / 2;
            QVERIFY2(mean - 5 >= -1 && mean - 5 <= 1, qPrintable(QString::number(mean - 5)));
        }
    }
    // The reserve and the stress are read under one name each and therefore stand outside the loop
    // over the two sets.
    const double reserve = number(common, QStringLiteral("EnergyReserve"));
    QVERIFY2(reserve > 20 && reserve < 100, qPrintable(QString::number(reserve)));
    const double stress = number(common, QStringLiteral("Stress"));
    QVERIFY2(stress > 1 && stress < 4, qPrintable(QString::number(stress)));

    QCOMPARE(int(fingers->children().size()), 10);
    for (const ScanNode &finger : fingers->children()) {
        const ScanNode *sectors = finger.findChild(QStringLiteral("sectors"));
        QVERIFY(sectors);
        double sum = 0;
        int count = 0;
        // The number of sectors differs by finger, so they are counted as they are read: Energy0,
        // Energy1 and on, until a name is missing. The increment sits in the argument, so the loop
        // test sees the next name.
        while (sectors->hasValue(QStringLiteral("Energy%1").arg(count)))
            sum += number(sectors, QStringLiteral("Energy%1").arg(count++));
        // Checked before the division below. Without sectors the mean would be 0 / 0, and the
        // failure would point at the band instead of at the missing values.
        QVERIFY(count > 0);
        QVERIFY2(sum / count >= -1 && sum / count <= 1, qPrintable(finger.name()));
    }
}

} // namespace

QString TestScanFlow::offlineRecords(const QList<int> &fingers, int fieldsPerRecord)
{
    QString data;
    int index = 0;
    for (int finger : fingers) {
        // The fields are the finger, the centre, the picture as Base64 and the additional data
        // with the record's index. The index counts records and not fingers, so the list { 2, 2,
        // 2, 2 } gives four pictures of finger 2 with the indices 0 to 3.
        QStringList fields { QString::number(finger), QStringLiteral("160"), QStringLiteral("120.5"),
                             QString::fromLatin1(ServerFixture::fingerPng(finger).toBase64()),
                             QString::number(index++) + kDevice };
        // Each record starts with the outer separator, the first one too, and the inner separator
        // stands between its fields. For { 8, 3 } the text reads: outer, 8, inner, 160, inner and
        // so on, then outer, 3, inner and so on.
        data += QStringLiteral("!expdatasplitter!")
            + fields.mid(0, fieldsPerRecord).join(QStringLiteral("!expdatasplitter_int!"));
    }
    return data;
}

void TestScanFlow::fullScan()
{
    const qint64 card = f->addCard(QStringLiteral("Eva"), 1, QStringLiteral("1985-07-01"));
    const qint64 scan = start(card, 2);
    QVERIFY(scan > 0);
    // Not listed and not downloadable before the calculation.
    int status = 0;
    download(scan, &status);
    QCOMPARE(status, 404);
    // Code 5 is the answer for a scan that cannot be calculated yet, here because it has no
    // picture at all.
    QCOMPARE(f->result(QStringLiteral("exp_calcExp"), obj({ { QStringLiteral("expid"), scan } })),
             QJsonValue(5));

    for (int finger = 0; finger < 10; ++finger) {
        const QJsonObject r = postFinger(scan, 2, finger, ServerFixture::fingerPng(finger));
        // Codes up to 3 mean that the picture was analysed; 4 is the one for a picture that cannot
        // be read, as unreadableFinger() shows.
        QVERIFY(r.value(QStringLiteral("errorcode")).toInt() <= 3);
        // The text is the word Ellipse and five numbers divided by bars, hence six parts. The
        // first number is the centre's x, which must lie within 10 of the 160 that postFinger()
        // gave as the centre.
        const QStringList parts = r.value(QStringLiteral("outputstr")).toString().split(QLatin1Char('|'));
        QCOMPARE(parts.size(), 6);
        QCOMPARE(parts.first(), QStringLiteral("Ellipse"));
        QVERIFY(qAbs(parts.at(1).toDouble() - 160) < 10);
    }
    // A retried finger replaces the first one.
    QCOMPARE(postFinger(scan, 2, 3, ServerFixture::fingerPng(33)).value(QStringLiteral("errorcode")).toInt(),
             0);
    // The line break is deliberate: the comment has to survive the request, the store and the XML
    // of the file unchanged.
    QCOMPARE(f->result(QStringLiteral("exp_updateExpComments"),
                       obj({ { QStringLiteral("expid"), scan },
                             { QStringLiteral("comments"), QStringLiteral("first\nscan") } })),
             QJsonValue(0));
    QCOMPARE(f->result(QStringLiteral("exp_calcExp"), obj({ { QStringLiteral("expid"), scan } })),
             QJsonValue(0));

    const ScanNode file = download(scan, &status);
    QCOMPARE(status, 200);
    QCOMPARE(file.value(QStringLiteral("version")), QStringLiteral("1"));
    // A scan taken through the server carries no offlineinfo node.
    QVERIFY(!file.findChild(QStringLiteral("offlineinfo")));
    QCOMPARE(file.findChild(QStringLiteral("userinfo"))->value(QStringLiteral("sex")), QStringLiteral("1"));
    QCOMPARE(file.findChild(QStringLiteral("userinfo"))->value(QStringLiteral("birthday")),
             QStringLiteral("1985-07-01"));
    QCOMPARE(file.findChild(QStringLiteral("expinfo"))->value(QStringLiteral("comments")),
             QStringLiteral("first\nscan"));
    // The trailing Z marks the time as UTC.
    QVERIFY(file.findChild(QStringLiteral("expinfo"))
                ->value(QStringLiteral("created"))
                .endsWith(QLatin1Char('Z')));
    const ScanNode *energy = file.findChild(QStringLiteral("energy"));
    QVERIFY(energy);
    const ScanNode *fingers = energy->findChild(QStringLiteral("fingers"));
    QVERIFY(fingers);
    QCOMPARE(int(fingers->children().size()), 10);
    // The loop looks the fingers up by name, so the order in the file is left open. With the count
    // of ten above, it also rules out doubled or unknown fingers.
    for (const char *name : { "L1", "R1", "L2", "R2", "L3", "R3", "L4", "R4", "L5", "R5" }) {
        const ScanNode *finger = fingers->findChild(QString::fromLatin1(name));
        QVERIFY2(finger, name);
        QVERIFY(!QByteArray::fromBase64(finger->value(QStringLiteral("picture")).toLatin1()).isEmpty());
        QVERIFY(finger->findChild(QStringLiteral("ellipse"))->hasValue(QStringLiteral("AxisA")));
        QCOMPARE(finger->findChild(QStringLiteral("device"))->value(QStringLiteral("type")),
                 QStringLiteral("LUMETRA3"));
    }
    // Finger 3 is R4 in the file. Its picture must be the later one, byte for byte, so the earlier
    // one has been replaced and not merely hidden.
    QCOMPARE(fingers->findChild(QStringLiteral("R4"))->value(QStringLiteral("picture")),
             QString::fromLatin1(ServerFixture::fingerPng(33).toBase64()));
    for (const char *section :
         { "efield", "params", "calibration", "chakras", "diagram", "organs", "lifestyle", "enneagram" })
        QVERIFY2(energy->findChild(QString::fromLatin1(section)), section);
    for (const char *view : { "efieldl", "efieldf", "efieldr" })
        QVERIFY(energy->findChild(QStringLiteral("efield"))
                    ->findChild(QString::fromLatin1(view))
                    ->hasValue(QStringLiteral("picture")));
    QString value;
    QVERIFY(file.resolve(QStringLiteral("energy/params/common/ResilienceW"), &value));
    QVERIFY(file.resolve(QStringLiteral("energy/lifestyle/common/sleepingW"), &value));
    QVERIFY(energy->findChild(QStringLiteral("organs"))->findChild(QStringLiteral("meridiansW")));
    // The meridians are numbered from 0, so Name11 is the twelfth and last, and the lookup of
    // Name12 has to fail.
    QVERIFY(file.resolve(QStringLiteral("energy/organs/meridians/Name11"), &value));
    QCOMPARE(value, QStringLiteral("Yang of Bladder"));
    QVERIFY(!file.resolve(QStringLiteral("energy/organs/meridians/Name12"), &value));

    // Lists, values, the partner report.
    const QJsonObject list = f->result(QStringLiteral("exp_getExpList"),
                                       obj({ { QStringLiteral("cardid"), card },
                                             { QStringLiteral("frompos"), 0 },
                                             { QStringLiteral("limit"), 10 },
                                             { QStringLiteral("typefilter"), -1 },
                                             { QStringLiteral("ymdfilter"), QString() },
                                             { QStringLiteral("orderfield"), QStringLiteral("dt|1") },
                                             { QStringLiteral("labelfilter"), QStringLiteral("-1") } }))
                                 .toObject();
    QCOMPARE(list.value(QStringLiteral("total")).toInt(), 1);
    // The entry of a full scan has no data text in the list; its content is fetched through the
    // download.
    QCOMPARE(ServerFixture::firstEntry(list, QStringLiteral("explist"))
                 .value(QStringLiteral("expdata"))
                 .toString(),
             QString());
    // Id 999999 belongs to no scan and the third path leads nowhere. Both are dropped without an
    // error: the answer has one key, the real scan, and that entry holds the two paths that could
    // be resolved.
    const QJsonObject values
        = f->result(
               QStringLiteral("exp_getParams"),
               obj({ { QStringLiteral("idlist"), QStringLiteral("%1,999999").arg(scan) },
                     { QStringLiteral("params"),
                       QStringLiteral(
                           "//*/params/common/Energy|||//*/chakras/common/Asymmetry0|||//*/nothing/x") } }))
              .toObject()
              .value(QStringLiteral("values"))
              .toObject();
    QCOMPARE(values.keys(), QStringList { QString::number(scan) });
    const QJsonObject entry = values.value(QString::number(scan)).toObject();
    // Values arrive as JSON numbers and not as the text they are in the file.
    QVERIFY(entry.value(QStringLiteral("//*/params/common/Energy")).isDouble());
    QVERIFY(entry.contains(QStringLiteral("//*/chakras/common/Asymmetry0")));
    QCOMPARE(entry.size(), 2);
    QByteArray length;
    const QByteArray report
        = f->get(QStringLiteral("/nuvo/expreport.php?login=alice&pass=%1&expid=%2&type=vantra")
                     .arg(AccountStore::passwordDigest(QStringLiteral("alice-pass")))
                     .arg(scan),
                 &status, &length);
    QCOMPARE(status, 200);
    QVERIFY(QJsonDocument::fromJson(report).object().value(QStringLiteral("items")).isArray());

    // Downloads refuse strangers.
    download(scan, &status, QStringLiteral("bob"), QStringLiteral("bob-pass"));
    QCOMPARE(status, 403);
    download(scan, &status, QStringLiteral("alice"), QStringLiteral("wrong"));
    QCOMPARE(status, 403);
    download(987654, &status);
    QCOMPARE(status, 404);

    // Sending: once to Bob, then refused as a repeat; unknown logins get 10.
    const QJsonObject toBob
        = obj({ { QStringLiteral("expid"), scan }, { QStringLiteral("sendlogin"), QStringLiteral("bob") } });
    QCOMPARE(f->result(QStringLiteral("exp_sendExp"), toBob), QJsonValue(0));
    QCOMPARE(f->result(QStringLiteral("exp_sendExp"), toBob), QJsonValue(20));
    QCOMPARE(f->result(QStringLiteral("exp_sendExp"),
                       obj({ { QStringLiteral("expid"), scan },
                             { QStringLiteral("sendlogin"), QStringLiteral("nobody") } })),
             QJsonValue(10));
    // The filter is three capital letters of the sender's login alice, so it has to match part of
    // the login regardless of case.
    const QJsonObject received = f->result(QStringLiteral("exp_getReceivedExpList"),
                                           obj({ { QStringLiteral("qfilter"), QStringLiteral("ALI") } }),
                                           QStringLiteral("bob"), QStringLiteral("bob-pass"))
                                     .toObject();
    QCOMPARE(received.value(QStringLiteral("total")).toInt(), 1);
    // Bob holds a copy with an id of its own. The download with this id further down succeeds for
    // him, although the original was refused to him with 403.
    const QJsonObject copy = ServerFixture::firstEntry(received, QStringLiteral("explist"));
    QCOMPARE(copy.value(QStringLiteral("fromlogin")).toString(), QStringLiteral("alice"));
    QCOMPARE(copy.value(QStringLiteral("name")).toString(), QStringLiteral("Eva"));
    // A received scan stays out of the list of the receiver's own latest scans.
    QCOMPARE(
        f->result(QStringLiteral("exp_getLastExpList"), {}, QStringLiteral("bob"), QStringLiteral("bob-pass"))
            .toObject()
            .value(QStringLiteral("total"))
            .toInt(),
        0);
    // The count is read from Bob's account, the receiving side, and stands at 1 after one
    // successful sending; the refused repeat and the unknown login added nothing to it.
    QCOMPARE(f->result(QStringLiteral("user_getInfo"), {}, QStringLiteral("bob"), QStringLiteral("bob-pass"))
                 .toObject()
                 .value(QStringLiteral("sentexpcount"))
                 .toInt(),
             1);
    download(qint64(copy.value(QStringLiteral("id")).toDouble()), &status, QStringLiteral("bob"),
             QStringLiteral("bob-pass"));
    QCOMPARE(status, 200);

    // Deleting the card takes its scans along.
    QCOMPARE(f->result(QStringLiteral("cards_deleteCard"), obj({ { QStringLiteral("id"), card } })),
             QJsonValue(0));
    download(scan, &status);
    QCOMPARE(status, 404);
}

void TestScanFlow::unreadableFinger()
{
    const qint64 scan = start(f->addCard(QStringLiteral("P")), 2);
    for (int finger = 0; finger < 10; ++finger)
        postFinger(scan, 2, finger, ServerFixture::fingerPng(finger));
    // Takes the place of the good picture of finger 4. The post is answered with a code and not
    // with a protocol error, but it has no ellipse to report, and the scan falls back to one that
    // cannot be calculated.
    const QJsonObject r = postFinger(scan, 2, 4, QByteArray("not a png at all"));
    QCOMPARE(r.value(QStringLiteral("errorcode")).toInt(), 4);
    QVERIFY(!r.contains(QStringLiteral("outputstr")));
    QCOMPARE(f->result(QStringLiteral("exp_calcExp"), obj({ { QStringLiteral("expid"), scan } })),
             QJsonValue(5));
    // Bad Base64 and a finger out of range are protocol errors.
    QJsonObject params = obj({ { QStringLiteral("exptype"), 2 },
                               { QStringLiteral("expid"), scan },
                               { QStringLiteral("expfinger"), 1 },
                               { QStringLiteral("exppic"), QStringLiteral("***") },
                               { QStringLiteral("adddata"), QString() } });
    // -32602 is JSON-RPC's code for invalid parameters. The requests below reuse params and repair
    // the previous mistake before they make the next, so each refusal has a single cause.
    QCOMPARE(ServerFixture::rpcErrorCode(f->rpc(QStringLiteral("exp_postNewFinger"), params)), -32602);
    params.insert(QStringLiteral("exppic"), QString::fromLatin1(ServerFixture::fingerPng().toBase64()));
    params.insert(QStringLiteral("expfinger"), 10);
    QCOMPARE(ServerFixture::rpcErrorCode(f->rpc(QStringLiteral("exp_postNewFinger"), params)), -32602);
    // The finger is valid again, but the kind is now 4 while the scan was started as kind 2.
    params.insert(QStringLiteral("expfinger"), 4);
    params.insert(QStringLiteral("exptype"), 4);
    QCOMPARE(ServerFixture::rpcErrorCode(f->rpc(QStringLiteral("exp_postNewFinger"), params)), -32602);
    params.insert(QStringLiteral("exptype"), 2);
    // With kind, finger and picture in order, this post replaces the unreadable picture of finger
    // 4, and the calculation that was refused above goes through.
    QCOMPARE(f->result(QStringLiteral("exp_postNewFinger"), params)
                 .toObject()
                 .value(QStringLiteral("errorcode"))
                 .toInt(),
             0);
    QCOMPARE(f->result(QStringLiteral("exp_calcExp"), obj({ { QStringLiteral("expid"), scan } })),
             QJsonValue(0));
    // Kinds the capture never starts.
    const QJsonObject refused = f->result(QStringLiteral("exp_startExperiment"),
                                          obj({ { QStringLiteral("cardid"), f->addCard(QStringLiteral("Q")) },
                                                { QStringLiteral("exptype"), 1 } }))
                                    .toObject();
    QCOMPARE(refused.value(QStringLiteral("errorcode")).toInt(), 0);
    QCOMPARE(refused.value(QStringLiteral("retid")).toInt(), -1);
}

void TestScanFlow::oneFinger()
{
    const qint64 scan = start(f->addCard(QStringLiteral("One")), 8);
    for (int index = 0; index < 3; ++index)
        QCOMPARE(postFinger(scan, 8, 2, ServerFixture::fingerPng(index), QString::number(index))
                     .value(QStringLiteral("errorcode"))
                     .toInt(),
                 0);
    // num is the index that was posted, not a position in the list. The second removal finds
    // nothing under that index and still answers 0, so a client may repeat the request after a
    // lost answer.
    QCOMPARE(f->result(QStringLiteral("exp_removeFinger"),
                       obj({ { QStringLiteral("expid"), scan }, { QStringLiteral("num"), 1 } })),
             QJsonValue(0));
    QCOMPARE(f->result(QStringLiteral("exp_removeFinger"),
                       obj({ { QStringLiteral("expid"), scan }, { QStringLiteral("num"), 1 } })),
             QJsonValue(0));
    // An ellipse in the additional data replaces the fitted one. The answer must give back the
    // five numbers as they were sent, with six decimals.
    QCOMPARE(postFinger(scan, 8, 2, ServerFixture::fingerPng(3),
                        QStringLiteral("3ellipse{150.000000|110.000000|60.000000|50.000000|0.100000}"))
                 .value(QStringLiteral("outputstr"))
                 .toString(),
             QStringLiteral("Ellipse|150.000000|110.000000|60.000000|50.000000|0.100000"));
    // Moves the pictures from finger 2 to finger 7. The ellipse is empty, so picture 3 must keep
    // the one it was posted with, which is checked in the file as an AxisA of 60.
    QCOMPARE(f->result(QStringLiteral("exp_recalcFingers"),
                       obj({ { QStringLiteral("expid"), scan },
                             { QStringLiteral("fingernum"), 7 },
                             { QStringLiteral("ellipse"), QString() } })),
             QJsonValue(0));
    // The third value is no number and two more are missing. The request answers 5, and the file
    // below still shows finger 7 for the remaining pictures.
    QCOMPARE(f->result(QStringLiteral("exp_recalcFingers"),
                       obj({ { QStringLiteral("expid"), scan },
                             { QStringLiteral("fingernum"), 7 },
                             { QStringLiteral("ellipse"), QStringLiteral("1|2|x") } })),
             QJsonValue(5));
    QCOMPARE(f->result(QStringLiteral("exp_calcExp"), obj({ { QStringLiteral("expid"), scan } })),
             QJsonValue(0));
    const ScanNode file = download(scan);
    const ScanNode *fingers
        = file.findChild(QStringLiteral("fingerlist"))->findChild(QStringLiteral("fingers"));
    QStringList names;
    for (const auto &child : fingers->children()) {
        names << child.name();
        QCOMPARE(child.findChild(QStringLiteral("common"))->value(QStringLiteral("Finger")),
                 QStringLiteral("7"));
    }
    // The gap stays: removing index 1 leaves finger0, finger2 and finger3, and the later pictures
    // do not move up.
    QCOMPARE(
        names,
        (QStringList { QStringLiteral("finger0"), QStringLiteral("finger2"), QStringLiteral("finger3") }));
    QCOMPARE(fingers->findChild(QStringLiteral("finger3"))
                 ->findChild(QStringLiteral("ellipse"))
                 ->value(QStringLiteral("AxisA"))
                 .toDouble(),
             60.0);
    QVERIFY(file.findChild(QStringLiteral("fingerlist"))->findChild(QStringLiteral("calibration")));
}

void TestScanFlow::recalculationIsOneStep_data()
{
    // The trigger that fails the fifth picture's write during the recalculation.
    QTest::addColumn<QString>("trigger");
    // Slots count from 0, so slot 4 is the fifth picture, and four writes may already have gone
    // through when it fails. Asking for finger 7 ties the trigger to the recalculation, since the
    // pictures were posted as finger 2. A temporary trigger belongs to one connection, so it has
    // to be created on the server's own.
    const QString fifth = QStringLiteral("CREATE TEMP TRIGGER refused BEFORE INSERT ON main.images WHEN "
                                         "NEW.slot = 4 AND NEW.finger = 7 BEGIN SELECT RAISE(%1); END");
    // ABORT takes back the failing statement and leaves the transaction open, so the server has to
    // roll back the four earlier writes itself.
    QTest::newRow("the store refuses the fifth picture") << fifth.arg(QStringLiteral("ABORT, 'refused'"));
    // SQLite undoes the whole transaction itself (a full disk, an I/O error).
    QTest::newRow("the disk fills at the fifth picture")
        << fifth.arg(QStringLiteral("ROLLBACK, 'database or disk is full'"));
}

// "exp_recalcFingers" gives every picture of a scan the new finger in one step: where a write
// fails on the way, the scan keeps every picture as it was, under the finger it had; once the
// store takes the writes, all of them have the new finger, and the scan is calculated.
void TestScanFlow::recalculationIsOneStep()
{
    QFETCH(QString, trigger);
    const qint64 scan = start(f->addCard(QStringLiteral("Recalculated")), 8);
    QVERIFY(scan > 0);
    // Six pictures put writes on both sides of the failing fifth one.
    for (int index = 0; index < 6; ++index)
        QCOMPARE(postFinger(scan, 8, 2, ServerFixture::fingerPng(index), QString::number(index))
                     .value(QStringLiteral("errorcode"))
                     .toInt(),
                 0);
    ServerDatabase &db = f->server().core().db();
    auto pictures = [&] { return storedPictures(db, scan); };
    const QStringList before = pictures();
    QCOMPARE(before.size(), 6);
    // Makes sure the snapshot holds the old finger throughout; otherwise the comparison after the
    // failure would prove little.
    QCOMPARE(before.filter(QStringLiteral(" finger 2 ")).size(), 6);
    {
        // The block ends the lock before the request goes out. The server needs the same mutex to
        // answer, and f->result() waits for that answer.
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        QVERIFY(db.exec(trigger.toUtf8().constData()));
    }
    const QJsonObject recalc { { QStringLiteral("expid"), scan },
                               { QStringLiteral("fingernum"), 7 },
                               { QStringLiteral("ellipse"), QString() } };
    QCOMPARE(f->result(QStringLiteral("exp_recalcFingers"), recalc), QJsonValue(5));
    // Compares whole rows, so a changed ellipse, analysis or calibration key would show as well as
    // a changed finger.
    QCOMPARE(pictures(), before);

    {
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        QVERIFY(db.exec("DROP TRIGGER temp.refused"));
    }
    // The same request on the same connection also shows that the failure left no open transaction
    // behind.
    QCOMPARE(f->result(QStringLiteral("exp_recalcFingers"), recalc), QJsonValue(0));
    const QStringList after = pictures();
    QCOMPARE(after.size(), 6);
    QCOMPARE(after.filter(QStringLiteral(" finger 7 ")).size(), 6);
    QCOMPARE(f->result(QStringLiteral("exp_calcExp"), obj({ { QStringLiteral("expid"), scan } })),
             QJsonValue(0));
}

void TestScanFlow::failedReadStoresNothing_data()
{
    // The table whose reading fails (a view in its place that ends in an error, as a damaged page
    // does), and the request that reads it on the way to its writes.
    QTest::addColumn<QString>("table");
    // Takes upload, calculate or recalc; the test builds its scan and its request from this word,
    // and any other word would be treated as recalc.
    QTest::addColumn<QString>("request");
    QTest::newRow("upload, the calibration cannot be read")
        << QStringLiteral("calibrations") << QStringLiteral("upload");
    QTest::newRow("calculation, the calibration cannot be read")
        << QStringLiteral("calibrations") << QStringLiteral("calculate");
    QTest::newRow("recalculation, the calibration cannot be read")
        << QStringLiteral("calibrations") << QStringLiteral("recalc");
}

// A read of the calibration that fails on the way to a request's writes leaves the store as it was
// and is answered as the store's failure: nothing rests on the default calibration in place of the
// chip's, and the client's repeat of the request stores it once.
void TestScanFlow::failedReadStoresNothing()
{
    QFETCH(QString, table);
    QFETCH(QString, request);
    ServerDatabase &db = f->server().core().db();
    // Gives -1 when the query yields no row, a value that count(*) cannot have.
    auto count = [&](const char *sql) {
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        auto st = db.prepare(sql);
        return st->next() ? st->integer(0) : -1;
    };
    // State and result in one text, with an empty result for a scan that is not calculated. For id
    // 0, which the upload rows use, there is no such scan and the text is empty before and after.
    auto stored = [&](qint64 scan) {
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        auto st = db.prepare("SELECT state, ifnull(result, '') FROM scans WHERE id = ?");
        st->bind(1, scan);
        return st->next() ? QStringLiteral("%1 %2").arg(st->integer(0)).arg(st->text(1)) : QString();
    };
    // The person of the upload has a card beforehand, so a successful upload finds it and the
    // number of cards stays the same in every row.
    QVERIFY(f->addCard(QStringLiteral("Offline Person"), 1, QStringLiteral("1970-01-31")) > 0);
    // Stays 0 for an upload, which has no scan yet. The check further down lets 0 pass but stops
    // at the -1 of a scan that could not be made.
    qint64 scan = 0;
    QJsonObject params;
    QString method;
    if (request == QLatin1String("upload")) {
        QList<int> ten;
        for (int i = 0; i < 10; ++i)
            ten << i;
        method = QStringLiteral("exp_uploadExperiment");
        // Name, sex and birthday are those of the card made above, and a cardid of -1 leaves it to
        // the server to find that card.
        params = obj({ { QStringLiteral("fieldsarray"),
                         obj({ { QStringLiteral("name"), QStringLiteral("Offline Person") },
                               { QStringLiteral("sex"), 1 },
                               { QStringLiteral("birthday"), QStringLiteral("1970-01-31") } }) },
                       { QStringLiteral("exptype"), 2 },
                       { QStringLiteral("comments"), QString() },
                       { QStringLiteral("chipid"), QStringLiteral("CHIP1") },
                       { QStringLiteral("created"), 1700000000 },
                       { QStringLiteral("explength"), 0 },
                       { QStringLiteral("expdata"), offlineRecords(ten) },
                       { QStringLiteral("cardid"), -1 } });
    } else if (request == QLatin1String("calculate")) {
        scan = start(f->addCard(QStringLiteral("Calculated")), 2);
        for (int finger = 0; finger < 10; ++finger)
            QCOMPARE(postFinger(scan, 2, finger, ServerFixture::fingerPng(finger))
                         .value(QStringLiteral("errorcode"))
                         .toInt(),
                     0);
        method = QStringLiteral("exp_calcExp");
        params = obj({ { QStringLiteral("expid"), scan } });
    } else {
        scan = oneFingerScanOf(QStringLiteral("Recalculated"), 3);
        method = QStringLiteral("exp_recalcFingers");
        params = obj({ { QStringLiteral("expid"), scan },
                       { QStringLiteral("fingernum"), 7 },
                       { QStringLiteral("ellipse"), QString() } });
    }
    QVERIFY(scan >= 0);
    // Taken before the view is created, so the snapshot describes the store in its working state.
    const QStringList pictures = storedPictures(db, scan);
    const QString scanBefore = stored(scan);
    const qint64 scans = count("SELECT count(*) FROM scans");
    const qint64 images = count("SELECT count(*) FROM images");
    const qint64 cards = count("SELECT count(*) FROM cards");

    {
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        // abs() of the smallest integer fails the statement that reads the view.
        QVERIFY(db.exec(QStringLiteral("CREATE TEMP VIEW %1 AS SELECT * FROM main.%1 "
                                       "WHERE abs((-9223372036854775807) - 1) > 0")
                            .arg(table)
                            .toUtf8()
                            .constData()));
    }
    const QJsonObject answer = f->rpc(method, params);
    // -32603 is JSON-RPC's internal error. It tells the client that the server failed and that the
    // same request may be sent again; a result of 5 would put the blame on the data.
    QVERIFY2(ServerFixture::rpcErrorCode(answer) == -32603,
             QJsonDocument(answer).toJson(QJsonDocument::Compact).left(300).constData());
    {
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        QVERIFY(db.exec(QStringLiteral("DROP VIEW temp.%1").arg(table).toUtf8().constData()));
    }
    // The upload could have left a scan or pictures behind, and the other two requests could have
    // changed the existing ones. The counts cover the first case and the two comparisons below
    // cover the second.
    QCOMPARE(count("SELECT count(*) FROM scans"), scans);
    QCOMPARE(count("SELECT count(*) FROM images"), images);
    QCOMPARE(count("SELECT count(*) FROM cards"), cards);
    QCOMPARE(stored(scan), scanBefore);
    QCOMPARE(storedPictures(db, scan), pictures);

    // Sent again with the store whole, the request is done once.
    QCOMPARE(f->result(method, params), QJsonValue(0));
    QCOMPARE(count("SELECT count(*) FROM cards"), cards);
    // The failed attempt and its repeat add one scan together for an upload and none for the other
    // requests.
    QCOMPARE(count("SELECT count(*) FROM scans"), request == QLatin1String("upload") ? scans + 1 : scans);
}

void TestScanFlow::recalculationWithoutEllipse_data()
{
    // What follows each picture's index in its posted data.
    QTest::addColumn<QString>("posted");
    // postFinger() puts the device text after this, so the second row sends the index, a blank,
    // the ellipse and then the device.
    QTest::newRow("posted without an ellipse") << QString();
    QTest::newRow("posted with its own ellipse") << QStringLiteral(" ellipse{150|115|58|52|0.1}");
}

// "exp_recalcFingers" without an ellipse analyses each picture with its own ellipse as posted, or
// with the fitting: a manual ellipse of an earlier recalculation is not kept.
void TestScanFlow::recalculationWithoutEllipse()
{
    QFETCH(QString, posted);
    const qint64 scan = start(f->addCard(QStringLiteral("Ellipse")), 8);
    QVERIFY(scan > 0);
    for (int index = 0; index < 3; ++index)
        QCOMPARE(postFinger(scan, 8, 2, ServerFixture::fingerPng(index), QString::number(index) + posted)
                     .value(QStringLiteral("errorcode"))
                     .toInt(),
                 0);
    ServerDatabase &db = f->server().core().db();
    const QStringList before = storedPictures(db, scan);
    QCOMPARE(before.size(), 3);
    // Finger and ellipse are the two things a recalculation can change; an empty ellipse asks for
    // each picture's own.
    auto recalc = [&](int finger, const QString &ellipse) {
        return f->result(QStringLiteral("exp_recalcFingers"),
                         { { QStringLiteral("expid"), scan },
                           { QStringLiteral("fingernum"), finger },
                           { QStringLiteral("ellipse"), ellipse } });
    };
    QCOMPARE(recalc(7, QStringLiteral("160.000000|120.000000|60.000000|50.000000|0.000000")), QJsonValue(0));
    // All three pictures carry the manual ellipse now, so the comparison at the end cannot pass
    // simply because the first recalculation did nothing.
    QCOMPARE(storedPictures(db, scan).filter(QStringLiteral("160.000000|120.000000")).size(), 3);
    // Goes back to finger 2, the one the pictures were posted under. Finger, ellipse and analysis
    // must then equal the first snapshot in full, which also requires the analysis to give the
    // same bytes for the same picture.
    QCOMPARE(recalc(2, QString()), QJsonValue(0));
    QCOMPARE(storedPictures(db, scan), before);
}

void TestScanFlow::failedAnalysisChangesNothing_data()
{
    // What keeps the analysis from judging a picture: a stored picture it cannot read, or a work
    // folder it cannot make (the temporary folder is a file); and the request that meets it.
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("request");
    const QString unreadable = QStringLiteral("unreadable picture");
    const QString noFolder = QStringLiteral("no work folder");
    QTest::newRow("recalculation, a stored picture unreadable") << unreadable << QStringLiteral("recalc");
    QTest::newRow("recalculation, no work folder") << noFolder << QStringLiteral("recalc");
    QTest::newRow("picture posted again, no work folder") << noFolder << QStringLiteral("post");
    // The picture the analysis reads is cut short where the disk is full.
    QTest::newRow("picture posted again, the disk full")
        << QStringLiteral("full disk") << QStringLiteral("post");
}

// A picture the analysis cannot judge never costs the scan its pictures. A recalculation that
// meets one fails whole (5) and leaves every picture as it was; an analysis that cannot run at all
// is the server's fault, never an unreadable picture: a posted picture is answered as a server
// fault and the scan keeps the picture it had in that place. Once the cause is gone, both succeed.
void TestScanFlow::failedAnalysisChangesNothing()
{
    QFETCH(QString, failure);
    QFETCH(QString, request);
    const qint64 scan = oneFingerScanOf(QStringLiteral("Analysed"), 5);
    QVERIFY(scan > 0);
    ServerDatabase &db = f->server().core().db();
    // The server runs in this process, so its environment and limits are the test's own. Whether
    // TMPDIR was set is kept apart from its value, because an empty variable and an unset one
    // would both read as an empty text.
    const QByteArray temporary = qgetenv("TMPDIR");
    const bool temporarySet = qEnvironmentVariableIsSet("TMPDIR");
    // Covers the early returns of failed checks. Without it a broken TMPDIR would stay in the
    // process and make the following tests fail as well.
    auto restoreTemporary = qScopeGuard([&] {
        if (temporarySet)
            qputenv("TMPDIR", temporary);
        else
            qunsetenv("TMPDIR");
    });
    QByteArray storedPicture;
    // Writes past the server, straight into slot 2, the third of the five pictures. The count of
    // changes must be 1, so a wrong scan or slot is noticed. One caller already holds the mutex,
    // which works because it is recursive.
    auto setPicture = [&](const QByteArray &png) {
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        auto st = db.prepare("UPDATE images SET png = ? WHERE scan = ? AND slot = 2");
        return st->bind(1, png).bind(2, scan).exec() && db.changes() == 1;
    };
    // A file may grow no further than a little way into the picture: its writes past that fail as
    // on a full disk.
    rlimit fileSize {};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &fileSize) == 0);
    // Lifts the limit and gives the signal back its default handling if the test ends early; later
    // tests in this process could not write larger files otherwise.
    auto restoreFileSize = qScopeGuard([&] {
        setrlimit(RLIMIT_FSIZE, &fileSize);
        signal(SIGXFSZ, SIG_DFL);
    });
    if (failure == QLatin1String("full disk")) {
        // Confirms that the picture is more than twice the limit of 1024 bytes set below, so
        // writing it to a file must break off.
        QVERIFY(ServerFixture::fingerPng(9).size() > 2048);
        // By default SIGXFSZ ends the process when a file would pass the limit. Ignored, it lets
        // the write return an error, and that is the case to be tested.
        signal(SIGXFSZ, SIG_IGN);
        rlimit small = fileSize;
        // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft
        // one again without special rights.
        small.rlim_cur = 1024;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    } else if (failure == QLatin1String("unreadable picture")) {
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        auto st = db.prepare("SELECT png FROM images WHERE scan = ? AND slot = 2");
        st->bind(1, scan);
        QVERIFY(st->next());
        // Keeps the good bytes, so the picture can be put back once the failure has been checked.
        // In the other rows this stays empty and nothing is put back.
        storedPicture = st->blob(0);
        QVERIFY(setPicture("not a png at all"));
    } else {
        // A plain file under this path makes it impossible to create a folder below it, whatever
        // rights the process has. It lies in the fixture's data folder, away from the real
        // temporary folder.
        const QString file = QDir(f->dataDir()).filePath(QStringLiteral("a file, not a folder"));
        QFile blocker(file);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        qputenv("TMPDIR", QFile::encodeName(file));
    }
    // Taken after the picture was damaged. The recalculation has to leave even that unreadable
    // picture as it is, so it belongs in the snapshot.
    const QStringList before = storedPictures(db, scan);
    QCOMPARE(before.size(), 5);

    const QJsonObject recalc { { QStringLiteral("expid"), scan },
                               { QStringLiteral("fingernum"), 7 },
                               { QStringLiteral("ellipse"), QString() } };
    if (request == QLatin1String("recalc")) {
        QCOMPARE(f->result(QStringLiteral("exp_recalcFingers"), recalc), QJsonValue(5));
    } else {
        // Sent with rpc() because the answer is expected to be an error object. Index 1 is already
        // taken by a good picture, and the failed post must not cost the scan that one.
        const QJsonObject answer = f->rpc(
            QStringLiteral("exp_postNewFinger"),
            obj({ { QStringLiteral("exptype"), 8 },
                  { QStringLiteral("expid"), scan },
                  { QStringLiteral("expfinger"), 2 },
                  { QStringLiteral("exppic"), QString::fromLatin1(ServerFixture::fingerPng(9).toBase64()) },
                  { QStringLiteral("chipid"), QStringLiteral("CHIP1") },
                  { QStringLiteral("adddata"), QStringLiteral("1") + kDevice } }));
        QVERIFY2(ServerFixture::rpcErrorCode(answer) == -32603,
                 QJsonDocument(answer).toJson(QJsonDocument::Compact).constData());
    }
    // The limit is lifted here and not at the end of the test, since the requests below have to
    // write again. The guard is dismissed because its work is done by hand.
    restoreFileSize.dismiss();
    setrlimit(RLIMIT_FSIZE, &fileSize);
    signal(SIGXFSZ, SIG_DFL);
    // Also holds for the posted picture: had it been stored without an analysis, the row of slot 1
    // would have a different picture hash.
    QCOMPARE(storedPictures(db, scan), before);

    restoreTemporary.dismiss();
    if (temporarySet)
        qputenv("TMPDIR", temporary);
    else
        qunsetenv("TMPDIR");
    if (!storedPicture.isEmpty())
        QVERIFY(setPicture(storedPicture));
    // Run in every row, including those that posted a picture, to show that the scan can still be
    // changed and calculated after the failure.
    QCOMPARE(f->result(QStringLiteral("exp_recalcFingers"), recalc), QJsonValue(0));
    const QStringList after = storedPictures(db, scan);
    QCOMPARE(after.size(), 5);
    QCOMPARE(after.filter(QStringLiteral(" finger 7 ")).size(), 5);
    QCOMPARE(f->result(QStringLiteral("exp_calcExp"), obj({ { QStringLiteral("expid"), scan } })),
             QJsonValue(0));
}

void TestScanFlow::recalculationKeepsChangesMadeMeanwhile_data()
{
    // What another window of the user's does to the scan while its pictures are analysed; the
    // pictures the scan then has.
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("pictures");
    // The scan begins with four pictures under the indices 0 to 3: removing one leaves 3, posting
    // index 1 again keeps 4, and the new index 4 makes 5.
    QTest::newRow("a picture removed") << QStringLiteral("remove") << 3;
    QTest::newRow("a picture posted again") << QStringLiteral("post again") << 4;
    QTest::newRow("a picture added") << QStringLiteral("add") << 5;
}

// A recalculation writes the pictures it analysed only where they are still the scan's pictures:
// a change made while it analysed them stands, the recalculation answers 5 and writes nothing,
// and the next one takes every picture the scan has then.
void TestScanFlow::recalculationKeepsChangesMadeMeanwhile()
{
    QFETCH(QString, change);
    QFETCH(int, pictures);
    auto held = std::make_unique<HeldAnalysis>();
    // The engine is handed over to the server core in the next line, but the test still has to arm
    // and release it. The reference stays good as long as the core keeps this engine.
    HeldAnalysis &analysis = *held;
    f->server().core().setEngine(std::move(held));
    const qint64 scan = oneFingerScanOf(QStringLiteral("Changed meanwhile"), 4);
    QVERIFY(scan > 0);
    ServerDatabase &db = f->server().core().db();

    // f->result() returns only with the answer, and this answer is held back on purpose. A client
    // of the test's own lets the recalculation hang while other requests go through the fixture.
    QNetworkAccessManager client;
    client.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest post(QUrl(f->base() + QStringLiteral("/nuvo/rpc.php")));
    post.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // The message is put together by hand here, so the login data has to be added as well; the
    // calls through f->result() take login and password as arguments.
    const QJsonObject recalc { { QStringLiteral("expid"), scan },
                               { QStringLiteral("fingernum"), 7 },
                               { QStringLiteral("ellipse"), QString() },
                               { QStringLiteral("logindata"),
                                 f->loginData(QStringLiteral("alice"), QStringLiteral("alice-pass")) } };
    const QJsonObject message { { QStringLiteral("id"), 1 },
                                { QStringLiteral("jsonrpc"), QStringLiteral("2.0") },
                                { QStringLiteral("method"), QStringLiteral("exp_recalcFingers") },
                                { QStringLiteral("params"), recalc } };
    analysis.arm();
    QNetworkReply *reply = client.post(post, QJsonDocument(message).toJson(QJsonDocument::Compact));
    // Declared after the client and the engine reference, so it runs first on any way out. It
    // frees the held analysis and waits for the reply, because a server thread still stuck in the
    // engine would get in the way when cleanup() takes the server down.
    auto letGo = qScopeGuard([&] {
        analysis.resume();
        if (!reply->isFinished())
            QSignalSpy(reply, &QNetworkReply::finished).wait(240000);
        reply->deleteLater();
    });
    // Runs the event loop while it polls, which is also what sends the request. From here on the
    // pictures have been read and the first is being analysed, but none is written back.
    QTRY_VERIFY_WITH_TIMEOUT(analysis.isHeld(), 240000);

    if (change == QLatin1String("remove")) {
        // This request must be answered while the analysis is held, so a recalculation may not
        // keep the store's mutex while it analyses. If it did, the call would hang until the hold
        // runs out.
        QCOMPARE(f->result(QStringLiteral("exp_removeFinger"),
                           obj({ { QStringLiteral("expid"), scan }, { QStringLiteral("num"), 0 } })),
                 QJsonValue(0));
    } else {
        const int index = change == QLatin1String("add") ? 4 : 1;
        // This post is analysed by the same engine. It is not held, because the recalculation has
        // already used up the single arm().
        QCOMPARE(postFinger(scan, 8, 2, ServerFixture::fingerPng(9), QString::number(index))
                     .value(QStringLiteral("errorcode"))
                     .toInt(-1),
                 0);
    }
    // The state the other window left behind. It is compared after the recalculation has ended, so
    // any late write of old pictures would show.
    const QStringList changed = storedPictures(db, scan);
    QCOMPARE(changed.size(), pictures);

    analysis.resume();
    // A spy sees signals sent after it was made, so it would wait in vain for a reply that has
    // already finished.
    if (!reply->isFinished())
        QVERIFY(QSignalSpy(reply, &QNetworkReply::finished).wait(240000));
    QCOMPARE(QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("result")),
             QJsonValue(5));
    QCOMPARE(storedPictures(db, scan), changed);

    const QJsonObject again { { QStringLiteral("expid"), scan },
                              { QStringLiteral("fingernum"), 7 },
                              { QStringLiteral("ellipse"), QString() } };
    // Nothing is armed now, so this one runs through and takes the scan as it stands, with the
    // changed set of pictures.
    QCOMPARE(f->result(QStringLiteral("exp_recalcFingers"), again), QJsonValue(0));
    const QStringList after = storedPictures(db, scan);
    QCOMPARE(after.size(), pictures);
    QCOMPARE(after.filter(QStringLiteral(" finger 7 ")).size(), pictures);
}

void TestScanFlow::recalculationOnlyOfOpenOneFingerScans_data()
{
    // The scan's kind, the fingers of its pictures, and whether it is calculated.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("fingers");
    QTest::addColumn<bool>("calculated");
    // The two full scans differ only in the last column, so kind and state are tested apart: an
    // open scan of the wrong kind is refused, and so is a calculated one of the right kind.
    QTest::newRow("calculated one-finger scan") << 8 << QList<int> { 2, 2, 2 } << true;
    QTest::newRow("open full scan") << 2 << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 } << false;
    QTest::newRow("calculated full scan") << 2 << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 } << true;
    QTest::newRow("open stress scan") << 4 << QList<int> { 8, 3 } << false;
}

// Only the pictures of a one-finger scan still being taken take a new finger, as only they are
// removed one by one: any other scan is refused (5) and keeps its pictures under their fingers,
// and a calculated one keeps its result.
void TestScanFlow::recalculationOnlyOfOpenOneFingerScans()
{
    QFETCH(int, kind);
    QFETCH(QList<int>, fingers);
    QFETCH(bool, calculated);
    const qint64 scan = start(f->addCard(QStringLiteral("Other kinds")), kind);
    QVERIFY(scan > 0);
    // The picture's number serves as its seed. Kind 8 needs the index in adddata to keep three
    // pictures of the same finger apart; the other kinds have one picture per finger and send
    // none.
    for (int i = 0; i < fingers.size(); ++i)
        QVERIFY(postFinger(scan, kind, fingers.at(i), ServerFixture::fingerPng(i),
                           kind == 8 ? QString::number(i) : QString())
                    .value(QStringLiteral("errorcode"))
                    .toInt(-1)
                <= 3);
    if (calculated)
        QCOMPARE(f->result(QStringLiteral("exp_calcExp"), obj({ { QStringLiteral("expid"), scan } })),
                 QJsonValue(0));
    ServerDatabase &db = f->server().core().db();
    const QStringList before = storedPictures(db, scan);
    QCOMPARE(before.size(), fingers.size());
    // Gives the state, a blank and the result text. State 1 means calculated, so the check below
    // for a leading 1 confirms that the row's setup took effect before the refusal is tested.
    auto stored = [&] {
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        auto st = db.prepare("SELECT state, result FROM scans WHERE id = ?");
        st->bind(1, scan);
        return st->next() ? QStringLiteral("%1 %2").arg(st->integer(0)).arg(st->text(1)) : QString();
    };
    const QString result = stored();
    QCOMPARE(result.startsWith(QLatin1String("1 ")), calculated);

    QCOMPARE(f->result(QStringLiteral("exp_recalcFingers"),
                       obj({ { QStringLiteral("expid"), scan },
                             { QStringLiteral("fingernum"), 7 },
                             { QStringLiteral("ellipse"), QString() } })),
             QJsonValue(5));
    // A refusal that had already written something, or had thrown the result away in order to
    // calculate again, would show in one of these two comparisons.
    QCOMPARE(storedPictures(db, scan), before);
    QCOMPARE(stored(), result);
}

void TestScanFlow::stressScan()
{
    const qint64 scan = start(f->addCard(QStringLiteral("S")), 4);
    // A stress scan needs two fingers, 8 and 3. With the first alone the calculation answers 5,
    // and the scan stays open for the second.
    postFinger(scan, 4, 8, ServerFixture::fingerPng(1));
    QCOMPARE(f->result(QStringLiteral("exp_calcExp"), obj({ { QStringLiteral("expid"), scan } })),
             QJsonValue(5));
    postFinger(scan, 4, 3, ServerFixture::fingerPng(2));
    QCOMPARE(f->result(QStringLiteral("exp_calcExp"), obj({ { QStringLiteral("expid"), scan } })),
             QJsonValue(0));
    const ScanNode file = download(scan);
    // A stress file has its params node directly under the root, while a full scan has it inside
    // energy.
    QVERIFY(!file.findChild(QStringLiteral("energy")));
    const ScanNode *fingers = file.findChild(QStringLiteral("params"))->findChild(QStringLiteral("fingers"));
    QVERIFY(fingers->findChild(QStringLiteral("fingerL")) && fingers->findChild(QStringLiteral("fingerR")));
    QString value;
    QVERIFY(file.resolve(QStringLiteral("//*/params/common/Stress"), &value));
}

void TestScanFlow::uploads_data()
{
    QTest::addColumn<int>("exptype");
    QTest::addColumn<QString>("expdata");
    QTest::addColumn<int>("code");
    // How many scans the account's latest list holds afterwards: 1 for a stored scan and 0 for a
    // refused upload.
    QTest::addColumn<int>("listed");
    QList<int> ten;
    for (int i = 0; i < 10; ++i)
        ten << i;
    QTest::newRow("full scan") << 2 << offlineRecords(ten) << 0 << 1;
    // One finger short of a full scan. The upload is refused as a whole, so no scan with nine
    // pictures is left behind.
    QTest::newRow("nine records") << 2 << offlineRecords(ten.mid(0, 9)) << 5 << 0;
    QTest::newRow("three fields") << 2 << offlineRecords(ten, 3) << 5 << 0;
    // The replacement has the same length and consists of Base64 characters, so the records stay
    // well formed and the pictures alone become unreadable. Over HTTP such a picture gets code 4,
    // but in an upload the entire scan fails with 5.
    QTest::newRow("unreadable picture")
        << 4 << offlineRecords({ 8, 3 }).replace(QStringLiteral("iVBOR"), QStringLiteral("AAAAA")) << 5 << 0;
    QTest::newRow("stress") << 4 << offlineRecords({ 8, 3 }) << 0 << 1;
    // Four records of the same finger are valid for kind 8, as their indices differ.
    QTest::newRow("one finger") << 8 << offlineRecords({ 2, 2, 2, 2 }) << 0 << 1;
    QTest::newRow("environment") << 1
                                 << QStringLiteral("!expdatasplitter!100;5;1.5!expdatasplitter!lbl;0;a;b")
                                 << 0 << 1;
    // The first record has two numbers where the valid row above has three.
    QTest::newRow("environment malformed") << 1 << QStringLiteral("!expdatasplitter!100;5") << 5 << 0;
    // Accepted with 0 but not listed, because an uploaded calibration is no scan.
    QTest::newRow("calibration")
        << 3
        << QStringLiteral(
               R"({"chipid":"OFF1","calvalue":"99.00","multiplier":"1.31313","devicetype":"LUMETRA2","testobjectarea":"10000.00"})")
        << 0 << 0;
    QTest::newRow("calibration malformed") << 3 << QStringLiteral("{") << 5 << 0;
    QTest::newRow("unknown kind") << 7 << QStringLiteral("x") << 5 << 0;
}

void TestScanFlow::uploads()
{
    QFETCH(int, exptype);
    QFETCH(QString, expdata);
    QFETCH(int, code);
    QFETCH(int, listed);
    // The blanks around the name are deliberate: the list must show it without them. With a cardid
    // of -1 the server makes the card itself from these three fields.
    const QJsonObject params
        = obj({ { QStringLiteral("fieldsarray"),
                  obj({ { QStringLiteral("name"), QStringLiteral(" Offline Person ") },
                        { QStringLiteral("sex"), 1 },
                        { QStringLiteral("birthday"), QStringLiteral("1970-01-31") } }) },
                { QStringLiteral("exptype"), exptype },
                { QStringLiteral("comments"), QStringLiteral("offline") },
                { QStringLiteral("chipid"), QStringLiteral("OFF1") },
                { QStringLiteral("created"), 1700000000 },
                { QStringLiteral("explength"), 1 },
                { QStringLiteral("expdata"), expdata },
                { QStringLiteral("cardid"), -1 } });
    // The request is sent twice with identical parameters, and the repeat has to report success as
    // well. The client cannot know whether its first attempt arrived, and an error would make it
    // keep the scan as unsent.
    QCOMPARE(f->result(QStringLiteral("exp_uploadExperiment"), params), QJsonValue(code));
    // A repeat after a client time-out stores nothing new.
    if (code == 0)
        QCOMPARE(f->result(QStringLiteral("exp_uploadExperiment"), params), QJsonValue(0));
    const QJsonObject recent
        = f->result(QStringLiteral("exp_getLastExpList"), obj({ { QStringLiteral("limit"), 0 } })).toObject();
    QCOMPARE(recent.value(QStringLiteral("total")).toInt(), listed);
    // For a refused upload and for a calibration the empty list is the whole check; there is no
    // file to look at.
    if (!listed)
        return;
    const QJsonObject item = ServerFixture::firstEntry(recent, QStringLiteral("explist"));
    QCOMPARE(item.value(QStringLiteral("name")).toString(), QStringLiteral("Offline Person"));
    QCOMPARE(item.value(QStringLiteral("dt")).toInt(), 1700000000);
    const ScanNode file = download(qint64(item.value(QStringLiteral("id")).toDouble()));
    // 1700000000 seconds after the start of 1970 is this moment in UTC. An uploaded scan keeps the
    // time it was taken and not the time it arrived.
    QCOMPARE(file.findChild(QStringLiteral("expinfo"))->value(QStringLiteral("created")),
             QStringLiteral("2023-11-14T22:13:20Z"));
    // Each kind has its own main node in the file: 1 plotdata, 2 energy, 4 params, and fingerlist
    // for the remaining listed kind, 8.
    const char *section = exptype == 1 ? "plotdata"
        : exptype == 2                 ? "energy"
        : exptype == 4                 ? "params"
                                       : "fingerlist";
    QVERIFY(file.findChild(QString::fromLatin1(section)));
    // A second upload for the same person finds the card made by the first.
    QCOMPARE(f->result(QStringLiteral("cards_getCards"), obj({ { QStringLiteral("limit"), 0 } }))
                 .toObject()
                 .value(QStringLiteral("total"))
                 .toInt(),
             1);
}

void TestScanFlow::environmentAndEdits()
{
    const qint64 card = f->addCard(QStringLiteral("Env"));
    const QJsonObject params
        = obj({ { QStringLiteral("fieldsarray"),
                  obj({ { QStringLiteral("name"), QStringLiteral("Env") },
                        { QStringLiteral("sex"), 0 },
                        { QStringLiteral("birthday"), QString() } }) },
                { QStringLiteral("exptype"), 1 },
                { QStringLiteral("comments"), QString() },
                { QStringLiteral("chipid"), QString() },
                { QStringLiteral("created"), 1600000000 },
                { QStringLiteral("explength"), 2 },
                { QStringLiteral("expdata"), QStringLiteral("!expdatasplitter!1;2;3!expdatasplitter!2;3;4") },
                { QStringLiteral("cardid"), card } });
    QCOMPARE(f->result(QStringLiteral("exp_uploadExperiment"), params), QJsonValue(0));
    const qint64 scan = ServerFixture::firstId(
        f->result(QStringLiteral("exp_getExpList"), obj({ { QStringLiteral("cardid"), card } })),
        QStringLiteral("explist"));
    // The series as the file has it, kept so that the edits below can be told apart by whether it
    // changed.
    const QString before
        = download(scan).findChild(QStringLiteral("plotdata"))->value(QStringLiteral("plots"));
    // Comments with an empty data text keep the series.
    QCOMPARE(f->result(QStringLiteral("exp_editExp"),
                       obj({ { QStringLiteral("expid"), scan },
                             { QStringLiteral("comments"), QStringLiteral("<b>x</b>") },
                             { QStringLiteral("expdata"), QString() } })),
             QJsonValue(0));
    ScanNode file = download(scan);
    QCOMPARE(file.findChild(QStringLiteral("plotdata"))->value(QStringLiteral("plots")), before);
    QCOMPARE(file.findChild(QStringLiteral("expinfo"))->value(QStringLiteral("comments")),
             QStringLiteral("<b>x</b>"));
    // Malformed data is refused and keeps the old series; good data regenerates it.
    QCOMPARE(f->result(QStringLiteral("exp_editExp"),
                       obj({ { QStringLiteral("expid"), scan },
                             { QStringLiteral("comments"), QStringLiteral("y") },
                             { QStringLiteral("expdata"), QStringLiteral("!expdatasplitter!zz") } })),
             QJsonValue(5));
    // The refused edit carried a new comment too. It is not taken over either: an edit is applied
    // as a whole or not at all.
    QCOMPARE(download(scan).findChild(QStringLiteral("expinfo"))->value(QStringLiteral("comments")),
             QStringLiteral("<b>x</b>"));
    QCOMPARE(f->result(QStringLiteral("exp_editExp"),
                       obj({ { QStringLiteral("expid"), scan },
                             { QStringLiteral("comments"), QStringLiteral("y") },
                             { QStringLiteral("expdata"), QStringLiteral("!expdatasplitter!1;2;3") } })),
             QJsonValue(0));
    // The new data has one record where the old had two, so the series must differ from the first
    // one.
    QVERIFY(download(scan).findChild(QStringLiteral("plotdata"))->value(QStringLiteral("plots")) != before);

    // Move to another card: the file follows the new person.
    const qint64 other = f->addCard(QStringLiteral("Other"), 1);
    QCOMPARE(f->result(QStringLiteral("exp_moveExp"),
                       obj({ { QStringLiteral("expid"), scan }, { QStringLiteral("destcardid"), other } })),
             QJsonValue(0));
    // The person's data in the file must come from the new card, although the scan was uploaded
    // under the old one.
    QCOMPARE(download(scan).findChild(QStringLiteral("userinfo"))->value(QStringLiteral("name")),
             QStringLiteral("Other"));
    QCOMPARE(f->result(QStringLiteral("exp_deleteExp"), obj({ { QStringLiteral("expid"), scan } })),
             QJsonValue(0));
    int status = 0;
    download(scan, &status);
    QCOMPARE(status, 404);
}

void TestScanFlow::listFilters()
{
    // Lists do not depend on how scans are computed; the built-in calculation keeps this quick.
    f->server().core().setEngine(std::make_unique<FallbackScanEngine>());
    const qint64 card = f->addCard(QStringLiteral("Lists"));
    QList<qint64> scans;
    // The scans are made one after the other, so their ids rise in this order and the stress scan
    // below has the highest. The expected lists rely on it.
    for (int i = 0; i < 3; ++i)
        scans << fullScanOf(card);
    const qint64 stress = start(card, 4);
    postFinger(stress, 4, 8, ServerFixture::fingerPng());
    postFinger(stress, 4, 3, ServerFixture::fingerPng());
    QCOMPARE(f->result(QStringLiteral("exp_calcExp"), obj({ { QStringLiteral("expid"), stress } })),
             QJsonValue(0));
    QCOMPARE(f->result(QStringLiteral("labels_addLabel"),
                       obj({ { QStringLiteral("isexp"), true },
                             { QStringLiteral("fieldsarray"),
                               obj({ { QStringLiteral("id"), -1 },
                                     { QStringLiteral("name"), QStringLiteral("L") },
                                     { QStringLiteral("color"), 0 } }) } })),
             QJsonValue(0));
    const qint64 label = ServerFixture::firstId(
        f->result(QStringLiteral("labels_getLabels"), obj({ { QStringLiteral("isexp"), true } })),
        QStringLiteral("labellist"));
    QCOMPARE(
        f->result(
            QStringLiteral("exp_editExpFields"),
            obj({ { QStringLiteral("fields"),
                    obj({ { QStringLiteral("id"), scans.at(1) }, { QStringLiteral("label"), label } }) } })),
        QJsonValue(0));

    // Asks for the card's scans and returns their ids in the order received. Entries of extra
    // replace the defaults, which are a rising order by id and a limit of 0, meaning no limit.
    auto ids = [&](const QJsonObject &extra) {
        QJsonObject params = obj({ { QStringLiteral("cardid"), card },
                                   { QStringLiteral("frompos"), 0 },
                                   { QStringLiteral("limit"), 0 },
                                   { QStringLiteral("orderfield"), QStringLiteral("id|0") } });
        for (auto it = extra.begin(); it != extra.end(); ++it)
            params.insert(it.key(), it.value());
        QList<qint64> out;
        for (const auto &item : f->result(QStringLiteral("exp_getExpList"), params)
                                    .toObject()
                                    .value(QStringLiteral("explist"))
                                    .toArray())
            out << qint64(item.toObject().value(QStringLiteral("id")).toDouble());
        return out;
    };
    QCOMPARE(ids({}), (QList<qint64> { scans.at(0), scans.at(1), scans.at(2), stress }));
    QCOMPARE(ids(obj({ { QStringLiteral("typefilter"), 4 } })), QList<qint64> { stress });
    // typefilter accepts more than a single kind: 2402 brings back the four scans of the card, and
    // 2002 three of them.
    QCOMPARE(ids(obj({ { QStringLiteral("typefilter"), 2402 } })).size(), 4);
    QCOMPARE(ids(obj({ { QStringLiteral("typefilter"), 2002 } })).size(), 3);
    QCOMPARE(ids(obj({ { QStringLiteral("labelfilter"), QString::number(label) } })),
             QList<qint64> { scans.at(1) });
    QCOMPARE(ids(obj({ { QStringLiteral("labelfilter"), QStringLiteral("0") } })).size(), 3);
    // The falling order is stress, third, second, first. Skipping one and taking two leaves the
    // third and the second full scan, so the sorting has to come before the paging.
    QCOMPARE(ids(obj({ { QStringLiteral("orderfield"), QStringLiteral("id|1") },
                       { QStringLiteral("limit"), 2 },
                       { QStringLiteral("frompos"), 1 } })),
             (QList<qint64> { scans.at(2), scans.at(1) }));
    // The date is formed in UTC to fit the offset +00:00 in the filter; a local date could name
    // another day.
    const QString today = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy|MM|dd"));
    QCOMPARE(ids(obj({ { QStringLiteral("ymdfilter"), today + QStringLiteral("|+00:00") } })).size(), 4);
    // Zeros for month and day are accepted, so the filter is valid here and simply finds nothing.
    QCOMPARE(ids(obj({ { QStringLiteral("ymdfilter"), QStringLiteral("1999|00|00|+00:00") } })).size(), 0);
    QCOMPARE(
        ServerFixture::rpcErrorCode(f->rpc(QStringLiteral("exp_getExpList"),
                                           obj({ { QStringLiteral("cardid"), card },
                                                 { QStringLiteral("ymdfilter"), QStringLiteral("1999") } }))),
        -32602);
    // Labels from the other family are refused.
    QCOMPARE(f->result(QStringLiteral("exp_editExpFields"),
                       obj({ { QStringLiteral("fields"),
                               obj({ { QStringLiteral("id"), scans.at(0) },
                                     { QStringLiteral("label"), label + 1000 } }) } })),
             QJsonValue(6));
}

void TestScanFlow::builtInEngine()
{
    // The calculation that stands in when the batch layer is not part of the build makes the
    // same file structure.
    f->server().core().setEngine(std::make_unique<FallbackScanEngine>());
    const qint64 scan = fullScanOf(f->addCard(QStringLiteral("Built-in"), 1));
    QVERIFY(scan > 0);
    const ScanNode file = download(scan);
    const ScanNode *energy = file.findChild(QStringLiteral("energy"));
    QVERIFY(energy);
    QCOMPARE(int(energy->findChild(QStringLiteral("fingers"))->children().size()), 10);
    for (const char *section :
         { "efield", "params", "calibration", "chakras", "diagram", "organs", "lifestyle", "enneagram" })
        QVERIFY2(energy->findChild(QString::fromLatin1(section)), section);
    QString value;
    QVERIFY(file.resolve(QStringLiteral("energy/params/common/ResilienceW"), &value));
    // Read from the second set of meridians, while fullScan() reads the same name from the first.
    QVERIFY(file.resolve(QStringLiteral("energy/organs/meridiansW/Name11"), &value));
    QCOMPARE(value, QStringLiteral("Yang of Bladder"));
    const qint64 one = start(f->addCard(QStringLiteral("Built-in one")), 8);
    // A single picture is enough for kind 8, and its index need not start at 0: the node in the
    // file is named finger5 after the posted 5.
    postFinger(one, 8, 4, ServerFixture::fingerPng(), QStringLiteral("5"));
    QCOMPARE(f->result(QStringLiteral("exp_calcExp"), obj({ { QStringLiteral("expid"), one } })),
             QJsonValue(0));
    QVERIFY(download(one)
                .findChild(QStringLiteral("fingerlist"))
                ->findChild(QStringLiteral("fingers"))
                ->findChild(QStringLiteral("finger5")));
}

void TestScanFlow::fixtureKinds()
{
    ServerCore &core = f->server().core();
    const qint64 alice = core.accounts().accountId(QStringLiteral("alice"));
    const qint64 card = f->addCard(QStringLiteral("Mia"), 1, QStringLiteral("1990-01-02"));
    // A card of the other account, needed to show that a fixture cannot be added to a card its
    // account does not own.
    const qint64 bobCard
        = f->addCard(QStringLiteral("Ben"), 0, QString(), QStringLiteral("bob"), QStringLiteral("bob-pass"));
    QVERIFY(card > 0 && bobCard > 0);

    // The functions of ScanFixtures report a refusal as 0 and not as -1, so success is tested as
    // greater than 0.
    QCOMPARE(ScanFixtures::addMeditation(core, alice, bobCard), qint64(0));
    const qint64 meditation = ScanFixtures::addMeditation(core, alice, card, 60);
    QVERIFY(meditation > 0);
    int status = 0;
    const ScanNode med = download(meditation, &status);
    QCOMPARE(status, 200);
    const ScanNode *meddata = med.findChild(QStringLiteral("meddata"));
    QVERIFY(meddata);
    for (const char *series : { "plots", "plote", "plotm" }) {
        const QByteArray bytes = QByteArray::fromBase64(meddata->value(QLatin1String(series)).toLatin1());
        // Count, then per sample a double, a label string and a time.
        QVERIFY2(bytes.size() > 60 * 12, series);
        // The last four bytes are the last sample's time: seconds since 1970 (the clock row of the
        // charts shows it), not seconds since the recording began.
        const qint64 lastTime = qFromBigEndian<quint32>(bytes.constData() + bytes.size() - 4);
        // An hour of tolerance is ample for a slow run. A time counted from the start of the
        // recording would be off by decades and fail clearly.
        QVERIFY2(qAbs(lastTime - QDateTime::currentSecsSinceEpoch()) < 3600, series);
    }
    QCOMPARE(med.findChild(QStringLiteral("userinfo"))->value(QStringLiteral("name")), QStringLiteral("Mia"));
    // The other account does not see it.
    download(meditation, &status, QStringLiteral("bob"), QStringLiteral("bob-pass"));
    QCOMPARE(status, 403);

    const qint64 first = fullScanOf(card);
    const qint64 second = fullScanOf(card);
    QVERIFY(first > 0 && second > 0);
    const qint64 stress = start(card, 4);
    postFinger(stress, 4, 8, ServerFixture::fingerPng(8));
    postFinger(stress, 4, 3, ServerFixture::fingerPng(3));
    QCOMPARE(f->result(QStringLiteral("exp_calcExp"), obj({ { QStringLiteral("expid"), stress } })),
             QJsonValue(0));
    // A pair needs two different scans, both of them full scans, and both belonging to the
    // account. Each of the three calls breaks one of these rules and must return 0.
    QCOMPARE(ScanFixtures::addBeforeAfter(core, alice, first, first), qint64(0));
    QCOMPARE(ScanFixtures::addBeforeAfter(core, alice, first, stress), qint64(0));
    QCOMPARE(
        ScanFixtures::addBeforeAfter(core, core.accounts().accountId(QStringLiteral("bob")), first, second),
        qint64(0));

    // The later scan is passed first; the pair has to be made in this order as well.
    const qint64 pair = ScanFixtures::addBeforeAfter(core, alice, second, first);
    QVERIFY(pair > 0);
    const ScanNode both = download(pair, &status);
    QCOMPARE(status, 200);
    const ScanNode *before = both.findChild(QStringLiteral("before"));
    const ScanNode *after = both.findChild(QStringLiteral("after"));
    QVERIFY(before && after);
    QVERIFY(QDateTime::fromString(before->value(QStringLiteral("created")), Qt::ISODate).isValid());
    // Each half must bring its own complete set of figures, so a reader of the pair does not need
    // the two original scans.
    for (const ScanNode *half : { before, after }) {
        QString reserve;
        QVERIFY(half->resolve(QStringLiteral("energy/params/common/EnergyReserve"), &reserve));
        QVERIFY(!reserve.isEmpty());
        for (const char *section : { "efield", "params", "chakras", "diagram", "fingers" })
            QVERIFY2(half->findChild(QStringLiteral("energy"))->findChild(QLatin1String(section)), section);
    }
    // The pair and the meditation are listed with the card's scans.
    const QJsonArray list = f->result(QStringLiteral("exp_getExpList"),
                                      obj({ { QStringLiteral("cardid"), card },
                                            { QStringLiteral("frompos"), 0 },
                                            { QStringLiteral("limit"), 0 } }))
                                .toObject()
                                .value(QStringLiteral("explist"))
                                .toArray();
    // Of interest is merely whether kinds 5 and 6 occur, as the meditation and the pair; the
    // card's other scans are in the list too.
    QSet<int> kinds;
    for (const QJsonValue &row : list)
        kinds.insert(row.toObject().value(QStringLiteral("exptype")).toInt());
    QVERIFY2(kinds.contains(5) && kinds.contains(6), QJsonDocument(list).toJson().constData());
}

// A full scan's calculation takes the finger analyses made when the pictures came in; the result
// must be the one a calculation from the pictures alone gives, also after a new calibration.
void TestScanFlow::calculationReusesFingerAnalyses()
{
    ServerCore &core = f->server().core();
    auto storedResult = [&core](qint64 scan) {
        std::lock_guard<std::recursive_mutex> lock(core.db().mutex());
        auto st = core.db().prepare("SELECT result FROM scans WHERE id = ?");
        st->bind(1, scan);
        return st->next() ? st->text(0) : QString();
    };
    // Clearing the stored analyses leaves the calculation nothing but the pictures to work from.
    // The lock ends with the inner block, before the request, because the server needs the
    // database to answer it. exp_calcExp may be called on a scan that is already calculated and
    // then replaces its result.
    auto recalculateFromPictures = [&](qint64 scan) {
        {
            std::lock_guard<std::recursive_mutex> lock(core.db().mutex());
            auto st = core.db().prepare("UPDATE images SET analysis = NULL WHERE scan = ?");
            QVERIFY(st->bind(1, scan).exec());
        }
        QCOMPARE(f->result(QStringLiteral("exp_calcExp"), obj({ { QStringLiteral("expid"), scan } })),
                 QJsonValue(0));
    };

    const qint64 card = f->addCard(QStringLiteral("Reuse"));
    const qint64 scan = fullScanOf(card);
    QVERIFY(scan > 0);
    const QString reused = storedResult(scan);
    // Makes sure there is a real result; two empty texts would pass the comparison that follows.
    QVERIFY(reused.contains(QLatin1String("<energy>")));
    recalculateFromPictures(scan);
    // The result must match to the letter, so a stored analysis may not lose precision compared
    // with a new one.
    QCOMPARE(storedResult(scan), reused);

    // The fingers were analysed under the old calibration: they must not be reused.
    const QJsonObject calibration { { QStringLiteral("chipid"), QStringLiteral("CHIP1") },
                                    { QStringLiteral("calvalue"), QStringLiteral("65.00") },
                                    { QStringLiteral("multiplier"), QStringLiteral("2.00000") },
                                    { QStringLiteral("devicetype"), QStringLiteral("LUMETRA3") },
                                    { QStringLiteral("testobjectarea"), QStringLiteral("9000.00") } };
    QCOMPARE(f->result(QStringLiteral("cal_setCalibration"), calibration), QJsonValue(0));
    QCOMPARE(f->result(QStringLiteral("exp_calcExp"), obj({ { QStringLiteral("expid"), scan } })),
             QJsonValue(0));
    const QString recalibrated = storedResult(scan);
    // The new calibration has to change the result. Otherwise the last comparison could not tell
    // reused old analyses from new ones.
    QVERIFY(recalibrated != reused);
    recalculateFromPictures(scan);
    // The result from the calculation right after the calibration must equal the one made without
    // any stored analysis, which shows that the outdated ones were left aside there.
    QCOMPARE(storedResult(scan), recalibrated);
}

void TestScanFlow::demoAccountScans()
{
    // The server program's first start: the demo account shows a meditation, two calculated full
    // scans of its own card and their before/after pair, all downloadable.
    ServerFixture demo;
    ServerOptions options;
    options.demoScans = true;
    QVERIFY(demo.start(options));
    ServerCore &core = demo.server().core();
    QList<qint64> fullScans;
    {
        // Holds the mutex for the two reads and frees it with the block, before the downloads
        // below ask the same server for files.
        std::lock_guard<std::recursive_mutex> lock(core.db().mutex());
        auto st = core.db().prepare("SELECT s.exptype, s.state, s.id FROM scans s JOIN accounts a ON "
                                    "a.id = s.account WHERE a.login = 'demo' ORDER BY s.id");
        QMap<int, int> kinds;
        while (st->next()) {
            QCOMPARE(st->integer(1), qint64(1)); // calculated
            ++kinds[int(st->integer(0))];
            if (st->integer(0) == 2)
                fullScans.append(st->integer(2));
        }
        // Kinds map to counts: two full scans, one scan of kind 5 and one of kind 6. Comparing the
        // whole map also catches a kind that should not be there.
        QCOMPARE(kinds, (QMap<int, int> { { 2, 2 }, { 5, 1 }, { 6, 1 } }));
        // Every demo picture was readable to the analysis.
        auto images = core.db().prepare("SELECT COUNT(*) FROM images WHERE code <= 3");
        QVERIFY(images->next());
        // Two full scans with ten fingers each make 20; the other two scans bring no analysed
        // picture of their own.
        QCOMPARE(images->integer(0), qint64(20));
    }
    // The later full scan and the pair download like any scan of the account.
    QCOMPARE(fullScans.size(), 2);
    for (const qint64 scan : fullScans) {
        int code = 0;
        // Goes through the second fixture, because download() is tied to f. The demo password is
        // taken from the server and not written down here.
        const QByteArray body
            = demo.scanFile(scan, &code, QStringLiteral("demo"), demo.server().demoPassword());
        QCOMPARE(code, 200);
        ScanNode file;
        QVERIFY(ScanNode::parse(QString::fromUtf8(body), &file));
        const ScanNode *energy = file.findChild(QStringLiteral("energy"));
        QVERIFY(energy && energy->findChild(QStringLiteral("fingers")));
        QCOMPARE(int(energy->findChild(QStringLiteral("fingers"))->children().size()), 10);
        checkValueBands(energy);
        // A failed check inside checkValueBands() ends that helper alone, so the loop has to stop
        // here by itself.
        if (QTest::currentTestFailed())
            return;
    }
}

void TestScanFlow::glowScanValuesInBands_data()
{
    QTest::addColumn<double>("vigour");
    QTest::addColumn<int>("sex");
    QTest::newRow("calm, male") << 0.92 << 0;
    QTest::newRow("vigorous, female") << 0.97 << 1;
}

void TestScanFlow::glowScanValuesInBands()
{
    // The demo's finger pictures posted by a client and computed by the server.
    QFETCH(double, vigour);
    QFETCH(int, sex);
    const qint64 scan = start(f->addCard(QStringLiteral("Glow"), sex, QStringLiteral("1970-01-01")), 2);
    QVERIFY(scan > 0);
    // The last argument runs from 7 for finger 0 to 16 for finger 9. It is the same in each run,
    // so a failure can be repeated with the same input.
    for (int finger = 0; finger < 10; ++finger)
        QVERIFY(postFinger(scan, 2, finger, DemoAccount::glowPicture(finger, vigour, quint32(7 + finger)))
                    .value(QStringLiteral("errorcode"))
                    .toInt()
                <= 3);
    QCOMPARE(f->result(QStringLiteral("exp_calcExp"), obj({ { QStringLiteral("expid"), scan } })),
             QJsonValue(0));
    const ScanNode file = download(scan);
    // Nothing follows this call, so a failure inside it needs no further check here.
    checkValueBands(file.findChild(QStringLiteral("energy")));
}

// Runs the tests with a QCoreApplication, so no display is needed; network and event loop work all
// the same. The moc file is included below because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestScanFlow)
#include "tst_scanflow.moc"
