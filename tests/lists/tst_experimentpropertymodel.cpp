// The scan property model against the stand-in server over real HTTP: the two requests of a
// synchronisation, their parameters, the resynchronisation after changes during a load, the
// kind filter, the date-range rules and the error texts.

#include "accountstore.h"
#include "appconfig.h"
#include "appfolders.h"
#include "clientsession.h"
#include "contentsourcemanager.h"
#include "debuglogger.h"
#include "experimentproperty.h"
#include "experimentpropertycache.h"
#include "experimentpropertyitem.h"
#include "experimentpropertymodel.h"
#include "networkmanager.h"
#include "scannode.h"
#include "servercore.h"
#include "serverdatabase.h"
#include "serverfixture.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// Spins the event loop until the model stops loading, for at most 30 seconds. It passes at once
// when no load is under way, so a case that needs a load to have happened must also check the rows
// or the request log. On a timeout the macro returns from the enclosing function, so it fits only
// functions returning void.
#define SETTLE(model) QTRY_VERIFY_WITH_TIMEOUT(!(model).loading(), 30000)

// The cases share one server, one card and one process-wide value cache, and Qt Test runs them in
// the order of declaration. That order matters: rowsCarryValues expects requests for scans not
// cached yet, while valuesOfTheScanTheListNames reads what cachedScansCostNoRequest left in the
// cache and finally changes a scan's time in the database.
class TestExperimentPropertyModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void rowsCarryValues();
    void changesDuringLoadSyncOnce();
    void noCardChangesNothing_data();
    void noCardChangesNothing();
    void kindFilter();
    void dateRangeRules();
    void errorTexts();
    void cachedScansCostNoRequest();
    void cacheFileFormat();
    void valuesOfTheScanTheListNames();

private:
    // Stores one scan and returns its id. Without a server it goes to m_server under m_card and
    // the card argument is ignored; with a server the caller must pass that server's card, since
    // the default of 0 would be used as it is.
    qint64 addScan(int kind, qint64 dt, bool withValues, ServerFixture *server = nullptr, qint64 card = 0,
                   double energy = 40.5);
    // The cache's key of m_scans.at(i).
    ExperimentPropertyCache::Scan cached(int i) const;
    RequestLog &requests() { return m_server.server().core().requests(); }
    void prepare(ExperimentPropertyModel &model);

    ServerFixture m_server;
    QTemporaryDir m_home;
    qint64 m_card = 0;
    // m_scans, m_kinds and m_times run in parallel: index i is the same scan in all three, and
    // cached(i) builds its key from them. A scan added to one must be added to the others.
    QVector<qint64> m_scans;
    QVector<int> m_kinds;
    QVector<qint64> m_times;
};

qint64 TestExperimentPropertyModel::addScan(int kind, qint64 dt, bool withValues, ServerFixture *server,
                                            qint64 card, double energy)
{
    ScanNode root(QStringLiteral("lumetra"));
    // Only Energy is ever written. Stress exists in no scan, so a reply never brings it, and a
    // scan stored without values has just the bare root element.
    if (withValues)
        root.child(QStringLiteral("params"))
            .child(QStringLiteral("common"))
            .setValue(QStringLiteral("Energy"), energy);
    StoredScan scan;
    scan.card = server ? card : m_card;
    scan.kind = kind;
    scan.dt = dt;
    scan.length = 60;
    scan.comments = QString();
    scan.result = root.toXml();
    return (server ? *server : m_server).insertScan(scan);
}

ExperimentPropertyCache::Scan TestExperimentPropertyModel::cached(int i) const
{
    // The key is id, time and kind together, so an entry stops matching as soon as the list
    // reports another time for the same id.
    return { int(m_scans.at(i)), m_times.at(i), m_kinds.at(i) };
}

void TestExperimentPropertyModel::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(m_server.start());
    // The client must be connected before the scope folder is asked for below, because that folder
    // belongs to the server and account in use.
    connectClientToStandIn(m_server, m_home);
    // The test's home outlives a run: start without the values an earlier run cached.
    QFile::remove(ContentSourceManager::instance()->scopeFolder() + QStringLiteral("exp_params_cache.bin"));
    m_card = m_server.addCard(QStringLiteral("Tracked"), 0, QStringLiteral("1980-05-17"));
    QVERIFY(m_card > 0);
    // Noon local time, which rowsCarryValues compares with a local QDateTime. The following scans
    // lie one day apart, so each falls on its own calendar day for the date filter.
    const qint64 day = QDateTime(QDate(2024, 3, 1), QTime(12, 0)).toSecsSinceEpoch();
    // Kinds 2, 4, 2 and 6. A new model filters on 2 and 4, so the cases see the first three scans
    // and the fourth proves that the filter works. The third has no values and gives a row with an
    // empty map.
    m_scans << addScan(2, day, true) << addScan(4, day + 86400, true) << addScan(2, day + 2 * 86400, false)
            << addScan(6, day + 3 * 86400, true);
    m_kinds = { 2, 4, 2, 6 };
    m_times = { day, day + 86400, day + 2 * 86400, day + 3 * 86400 };
    // A failure here makes Qt Test skip the cases, instead of letting each of them fail on a wrong
    // id.
    QVERIFY(!m_scans.contains(0));
}

void TestExperimentPropertyModel::init()
{
    // Runs before every case and every data row, so request counts start at zero and no fault
    // leaks from one case into the next. The value cache and the database are not reset.
    requests().clear();
    m_server.server().core().faults().clear();
}

void TestExperimentPropertyModel::prepare(ExperimentPropertyModel &model)
{
    // Asks for one path the server has and one it lacks. As no reply brings Stress, a scan cached
    // from a reply still misses a wanted path, and a model prepared here asks for its values again
    // on each load. errorTexts needs this for its fault on exp_getParams to be met.
    model.appendProperty(QStringLiteral("Energy"), QStringLiteral("//*/params/common/Energy"));
    model.appendProperty(QStringLiteral("Stress"), QStringLiteral("//*/params/common/Stress"));
}

void TestExperimentPropertyModel::rowsCarryValues()
{
    ExperimentPropertyModel model;
    // The tester follows the model's signals for the whole case and reports a broken reset or row
    // change as a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    prepare(model);
    QCOMPARE(model.propertyNameCount(), 2);
    QCOMPARE(model.propertyName(1)->path(), QStringLiteral("//*/params/common/Stress"));
    model.sync(); // no card: nothing is asked
    QVERIFY(!model.loading());
    QCOMPARE(requests().entries().size(), 0);

    model.setCardId(int(m_card));
    // Loading is set before setCardId returns, with no turn of the event loop. Later checks that
    // nothing was started rely on this.
    QVERIFY(model.loading());
    SETTLE(model);
    QCOMPARE(requests().entries().size(), 2);
    const QJsonObject list = requests().calls(QStringLiteral("exp_getExpList")).first();
    // The whole object is compared, so an additional parameter fails the case as well. A limit of
    // 0 stands for no limit here: all three matching scans come back.
    QCOMPARE(list,
             (QJsonObject { { "frompos", 0 },
                            { "limit", 0 },
                            { "orderfield", "id|0" },
                            { "labelfilter", "" },
                            { "cardid", int(m_card) },
                            { "typefilter", 2402 } }));
    // The ids follow the order of the list reply. The scan of kind 6 is absent because the list
    // had already left it out.
    QCOMPARE(requests().calls(QStringLiteral("exp_getParams")).first().value("idlist").toString(),
             QStringLiteral("%1,%2,%3").arg(m_scans.at(0)).arg(m_scans.at(1)).arg(m_scans.at(2)));
    // A scan whose tree lacks the values is still a row, with an empty map.
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.get(0)->id(), int(m_scans.at(0)));
    QCOMPARE(model.get(0)->expValues(),
             (QVariantMap { { QStringLiteral("//*/params/common/Energy"), 40.5 } }));
    QVERIFY(model.get(2)->expValues().isEmpty());
    QCOMPARE(model.get(1)->exptype(), ExperimentTypes::STRESSTEST_SCAN);
    QCOMPARE(model.get(0)->created(), QDateTime(QDate(2024, 3, 1), QTime(12, 0)));
    QVERIFY(model.get(3) == nullptr);
    QVERIFY(model.get(-1) == nullptr);
    QCOMPARE(model.data(model.index(0), ExperimentPropertyModel::IdRole).toInt(), int(m_scans.at(0)));
    // Both role constants answer to the one name "dt".
    QCOMPARE(model.roleNames().value(ExperimentPropertyModel::DtRole), QByteArray("dt"));
    QCOMPARE(model.roleNames().value(ExperimentPropertyModel::CreatedRole), QByteArray("dt"));

    // Descending order and a limit.
    requests().clear();
    // Each setter starts a load by itself. Settling between the two keeps them apart; set back to
    // back, the second would only mark the running load for a repeat.
    model.setSortOrder(Qt::DescendingOrder);
    SETTLE(model);
    model.setExpLimit(1);
    SETTLE(model);
    QCOMPARE(requests().calls(QStringLiteral("exp_getExpList")).last().value("orderfield").toString(),
             QStringLiteral("id|1"));
    QCOMPARE(model.rowCount(), 1);
    // Descending with a limit of 1 gives the greatest id among kinds 2 and 4, which is the third
    // scan and not the fourth.
    QCOMPARE(model.get(0)->id(), int(m_scans.at(2)));
}

void TestExperimentPropertyModel::changesDuringLoadSyncOnce()
{
    ExperimentPropertyModel model;
    prepare(model);
    QSignalSpy loading(&model, &ExperimentPropertyModel::loadingChanged);
    model.setCardId(int(m_card));
    model.setExpLimit(2);
    model.setExpLimit(3);
    model.setSortOrder(Qt::DescendingOrder);
    // Four signals are two loads, each switching loading on and off. Waiting for the count rather
    // than for loading() to turn false makes sure that the second load is covered too.
    QTRY_COMPARE_WITH_TIMEOUT(loading.count(), 4, 30000);
    QVERIFY(!model.loading());
    // One load for the card, exactly one more for the three changes, made with the last values.
    const QVector<QJsonObject> lists = requests().calls(QStringLiteral("exp_getExpList"));
    QCOMPARE(lists.size(), 2);
    // The limit of 2 was overwritten before the first load ended, so it never reaches the server.
    QCOMPARE(lists.last().value("limit").toInt(), 3);
    QCOMPARE(lists.last().value("orderfield").toString(), QStringLiteral("id|1"));
    QCOMPARE(model.rowCount(), 3);
}

void TestExperimentPropertyModel::kindFilter()
{
    ExperimentPropertyModel model;
    prepare(model);
    model.setCardId(int(m_card));
    SETTLE(model);
    requests().clear();
    model.setExperimentType(ExperimentTypes::FULL_SCAN, true); // already there
    model.setExperimentType(ExperimentTypes::MEDITATION_SCAN, false); // not there
    QVERIFY(!model.loading());
    // The third argument empties the set before the first two are applied. With false nothing is
    // added afterwards, so the set stays empty and no request is made.
    model.setExperimentType(ExperimentTypes::FULL_SCAN, false, true); // emptied, nothing removed
    QVERIFY(!model.loading());
    QVERIFY(model.experimentTypes().isEmpty());
    QCOMPARE(requests().entries().size(), 0);
    model.setExperimentType(ExperimentTypes::FULL_SCAN, true, true);
    SETTLE(model);
    // With kind 2 alone the two scans at index 0 and 2 remain, and the one of kind 4 drops out.
    QCOMPARE(requests().calls(QStringLiteral("exp_getExpList")).last().value("typefilter").toInt(), 2002);
    QCOMPARE(model.rowCount(), 2);
    // The order of the kinds counts: the first fills the lowest two digits and the second the
    // hundreds, so { 2, 4 } gives 2402 and { 4, 2 } gives 2204.
    QCOMPARE(ExperimentPropertyModel::typeFilter({ 2, 4 }), 2402);
    QCOMPARE(ExperimentPropertyModel::typeFilter({ 4, 2 }), 2204);
}

void TestExperimentPropertyModel::dateRangeRules()
{
    ExperimentPropertyModel model;
    prepare(model);
    QSignalSpy begins(&model, &ExperimentPropertyModel::dateBeginChanged);
    QSignalSpy ends(&model, &ExperimentPropertyModel::dateEndChanged);
    QVERIFY(model.isDay()); // two null days
    // A reversed range is swapped, and each end signals once. Setting the same range in the right
    // order afterwards is no change and signals nothing.
    model.setDateRange(QDate(2024, 3, 10), QDate(2024, 3, 2));
    QCOMPARE(model.dateBegin(), QDate(2024, 3, 2));
    QCOMPARE(model.dateEnd(), QDate(2024, 3, 10));
    QCOMPARE(begins.count(), 1);
    QCOMPARE(ends.count(), 1);
    model.setDateRange(QDate(2024, 3, 2), QDate(2024, 3, 10));
    QCOMPARE(begins.count(), 1);
    // A begin after the end swaps the two: 12 against an end of 10 gives 10 to 12.
    model.setDateBegin(QDate(2024, 3, 12));
    QCOMPARE(model.dateBegin(), QDate(2024, 3, 10));
    QCOMPARE(model.dateEnd(), QDate(2024, 3, 12));
    // An end before the begin does not swap but pulls the begin along: 1 against a begin of 10
    // gives 1 to 1, not 1 to 10.
    model.setDateEnd(QDate(2024, 3, 1));
    QCOMPARE(model.dateBegin(), QDate(2024, 3, 1));
    QCOMPARE(model.dateEnd(), QDate(2024, 3, 1));
    QVERIFY(model.isDay());

    // Both days valid: the filter is sent and keeps the day's scans only.
    model.setDateRange(QDate(2024, 3, 2), QDate(2024, 3, 2));
    model.setCardId(int(m_card));
    SETTLE(model);
    QVERIFY(requests()
                .calls(QStringLiteral("exp_getExpList"))
                .last()
                .value("ymdfilter")
                .toString()
                .startsWith(QStringLiteral("2024|03|02|2024|03|02|")));
    QCOMPARE(model.rowCount(), 1);
    // March 2 is the day of the second scan, stored one day after noon of March 1.
    QCOMPARE(model.get(0)->id(), int(m_scans.at(1)));
    // One null day: no filter.
    model.setDateBegin(QDate());
    SETTLE(model);
    QVERIFY(!requests().calls(QStringLiteral("exp_getExpList")).last().contains("ymdfilter"));
}

void TestExperimentPropertyModel::noCardChangesNothing_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("rows of a card shown") << QStringLiteral("rows");
    QTest::newRow("a load under way") << QStringLiteral("loading");
    QTest::newRow("an error shown") << QStringLiteral("error");
}

// Going back to no card (-1) asks the server nothing and leaves the model as it is: its rows, a
// load under way (which ends with that card's rows and runs no second synchronisation) and an
// error shown.
void TestExperimentPropertyModel::noCardChangesNothing()
{
    QFETCH(QString, state);
    ExperimentPropertyModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    prepare(model);
    model.setCardId(int(m_card));
    // The load is left unsettled here, so the card is taken away before the event loop can deliver
    // the reply.
    if (state == QLatin1String("loading")) {
        QVERIFY(model.loading());
    } else {
        SETTLE(model);
        QCOMPARE(model.rowCount(), 3);
    }
    // The first load has filled the three rows; the failing second one adds the error and leaves
    // them. That is why three rows are expected at the end although the limit is then 2.
    if (state == QLatin1String("error")) {
        Fault broken;
        broken.rpcError = -32000;
        m_server.server().core().faults().setFault(QStringLiteral("exp_getExpList"), broken);
        model.setExpLimit(2);
        SETTLE(model);
        QVERIFY(model.isError());
        // Without the fault a wrongly sent request would succeed and clear the error, which the
        // checks below would notice.
        m_server.server().core().faults().clear();
    }
    const QString error = model.errorString();
    const bool isError = model.isError();
    const int asked = requests().entries().size();
    // The spies start after the state is set up, so they count only what going to no card causes.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy loading(&model, &ExperimentPropertyModel::loadingChanged);
    QSignalSpy errors(&model, &ExperimentPropertyModel::isErrorChanged);
    QSignalSpy errorTexts(&model, &ExperimentPropertyModel::errorStringChanged);

    model.setCardId(-1);
    QCOMPARE(model.cardId(), -1);
    // An explicit synchronisation without a card must be as quiet as the change of card itself.
    model.sync();
    QCOMPARE(resets.count(), 0);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(errorTexts.count(), 0);
    QCOMPARE(model.isError(), isError);
    QCOMPARE(model.errorString(), error);
    if (state == QLatin1String("loading")) {
        // The load that was under way ends as it would have: the card's rows, no further request.
        SETTLE(model);
        // One signal is the end of the running load. A second synchronisation would add two more.
        QCOMPARE(loading.count(), 1);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(requests().calls(QStringLiteral("exp_getExpList")).size(), 1);
    } else {
        QCOMPARE(loading.count(), 0);
        QCOMPARE(requests().entries().size(), asked);
    }
    QCOMPARE(model.rowCount(), 3);
}

void TestExperimentPropertyModel::errorTexts()
{
    ExperimentPropertyModel model;
    prepare(model);
    model.setCardId(int(m_card));
    SETTLE(model);
    QCOMPARE(model.rowCount(), 3);

    Fault broken;
    broken.rpcError = -32000;
    // The list request succeeds and only the values fail, so this covers an error in the second
    // half of a synchronisation.
    m_server.server().core().faults().setFault(QStringLiteral("exp_getParams"), broken);
    QSignalSpy errors(&model, &ExperimentPropertyModel::isErrorChanged);
    model.setExpLimit(2);
    SETTLE(model);
    QVERIFY(model.isError());
    QCOMPARE(errors.count(), 1);
    QCOMPARE(model.errorString(),
             QStringLiteral("Error connect to server. Please check internet connection."));
    QCOMPARE(model.rowCount(), 3); // the rows stay as they were

    Fault refused;
    // An answer with an error code gives another text than the failed call above: the server was
    // reached, but its result is not accepted.
    refused.result = 6;
    m_server.server().core().faults().clear();
    m_server.server().core().faults().setFault(QStringLiteral("exp_getExpList"), refused);
    model.setExpLimit(1);
    SETTLE(model);
    QCOMPARE(model.errorString(), QStringLiteral("Invalid return value."));

    // A code that is no whole number is no success either, whatever it would read as.
    for (const QJsonValue &code : { QJsonValue(QStringLiteral("7")), QJsonValue(0.5), QJsonValue() }) {
        Fault odd;
        odd.rawResult = QJsonObject { { QStringLiteral("errorcode"), code } };
        m_server.server().core().faults().clear();
        // A good synchronisation first clears the error of the previous round; otherwise isError()
        // could still be true from there and prove nothing about this code.
        model.sync();
        SETTLE(model);
        QVERIFY(!model.isError());
        m_server.server().core().faults().setFault(QStringLiteral("exp_getExpList"), odd);
        model.sync();
        SETTLE(model);
        QVERIFY2(model.isError(), qPrintable(QJsonDocument(QJsonObject { { "code", code } }).toJson()));
        QCOMPARE(model.errorString(), QStringLiteral("Invalid return value."));
    }

    m_server.server().core().faults().clear();
    model.sync();
    // The error goes when the synchronisation starts, not when it succeeds, so it is checked
    // before settling.
    QVERIFY(!model.isError());
    QCOMPARE(model.errorString(), QString());
    SETTLE(model);
    QCOMPARE(model.rowCount(), 1);
}

void TestExperimentPropertyModel::cachedScansCostNoRequest()
{
    const QString energy = QStringLiteral("//*/params/common/Energy");
    const QString stress = QStringLiteral("//*/params/common/Stress");
    ExperimentPropertyCache *cache = ExperimentPropertyCache::instance();
    // Scan 0 cached with every wanted path, scan 1 with one of two paths; scan 2 not at all.
    cache->useFolder(ContentSourceManager::instance()->scopeFolder());
    // 1.0 and 2.0 differ from the 40.5 on the server, so a row showing them can only have come
    // from the cache.
    cache->setValue(cached(0), { { energy, 1.0 }, { stress, 2.0 } });
    cache->setValue(cached(1), { { energy, 3.0 } });
    // The empty map replaces whatever earlier cases cached for this scan. An entry without the
    // wanted paths counts as not cached.
    cache->setValue(cached(2), {});
    ExperimentPropertyModel model;
    model.appendProperty(QStringLiteral("Energy"), energy);
    model.appendProperty(QStringLiteral("Stress"), stress);
    model.setCardId(int(m_card));
    SETTLE(model);
    const QVector<QJsonObject> asked = requests().calls(QStringLiteral("exp_getParams"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().value("idlist").toString(),
             QStringLiteral("%1,%2").arg(m_scans.at(1)).arg(m_scans.at(2)));
    QCOMPARE(model.rowCount(), 3);
    // Straight from the cache, not fetched again.
    QCOMPARE(model.get(0)->expValues(), (QVariantMap { { energy, 1.0 }, { stress, 2.0 } }));
    // The reply replaces the entry whole: the server has no Stress, so only Energy remains.
    QCOMPARE(cache->value(cached(1)), (QVariantMap { { energy, 40.5 } }));

    // All wanted paths cached: no value request at all.
    requests().clear();
    ExperimentPropertyModel again;
    again.appendProperty(QStringLiteral("Energy"), energy);
    // This model wants Energy alone. Scan 0 has it from above and scan 1 from the reply; scan 2
    // has none on the server, so it is given here to complete the set.
    cache->setValue(cached(2), { { energy, 5.0 } });
    again.setCardId(int(m_card));
    SETTLE(again);
    QCOMPARE(requests().calls(QStringLiteral("exp_getParams")).size(), 0);
    QCOMPARE(again.rowCount(), 3);
    QCOMPARE(again.get(2)->expValues().value(energy).toDouble(), 5.0);

    // The wanted values change: rows are rebuilt, the emptied list sends nothing.
    requests().clear();
    again.clearPropertyNames();
    QCOMPARE(again.rowCount(), 0);
    QCOMPARE(requests().entries().size(), 0);
}

void TestExperimentPropertyModel::cacheFileFormat()
{
    QHash<qint32, QVariantMap> table;
    table.insert(1201,
                 { { QStringLiteral("//*/chakras/common/Asymmetry0"), 0.25 },
                   { QStringLiteral("//*/chakras/common/Asymmetry1"), QStringLiteral("n/a") } });
    table.insert(1187, { { QStringLiteral("//*/params/common/Energy"), 40.5 } });
    table.insert(7, {});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("exp_params_cache.bin"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        ExperimentPropertyCache::write(&file, table);
    }
    QProcess python;
    // A reader written apart from the C++ code decodes the file. A format change made in write()
    // and read() alike would pass the round trip further down but fails here.
    python.start(
        QStringLiteral("python3"),
        { qEnvironmentVariable("LUMETRA_SOURCE_DIR") + QStringLiteral("/tests/lists/read_params_cache.py"),
          path });
    QVERIFY(python.waitForFinished(30000));
    QCOMPARE(python.exitCode(), 0);
    const QJsonArray records = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    QCOMPARE(records.size(), 3);
    // Records in the reverse of the table's iteration order, paths from the greatest down.
    QVector<qint32> order;
    // QHash has no fixed order, so the expected one is taken from this very table: iterated as 7,
    // 1201, 1187, the records would be 1187, 1201, 7.
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        order.prepend(it.key());
    for (int i = 0; i < records.size(); ++i) {
        const QJsonArray record = records.at(i).toArray();
        QCOMPARE(record.at(0).toInt(), order.at(i));
        const QVariantMap expected = table.value(order.at(i));
        const QJsonArray pairs = record.at(1).toArray();
        QCOMPARE(pairs.size(), expected.size());
        QStringList keys = expected.keys();
        // QMap lists its keys in ascending order; reversed, Asymmetry1 comes before Asymmetry0.
        std::reverse(keys.begin(), keys.end());
        for (int j = 0; j < pairs.size(); ++j) {
            QCOMPARE(pairs.at(j).toArray().at(0).toString(), keys.at(j));
            QCOMPARE(pairs.at(j).toArray().at(1).toVariant(), expected.value(keys.at(j)));
        }
    }

    // Read back; a damaged file reads as empty.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QHash<qint32, QVariantMap> back;
    QVERIFY(ExperimentPropertyCache::read(&file, back));
    QCOMPARE(back, table);
    file.close();
    QVERIFY(file.open(QIODevice::ReadWrite));
    file.resize(file.size() - 3);
    file.seek(0);
    // The table is filled before the failing read, so finding it empty shows that read() discards
    // old content too.
    back.insert(1, {});
    QVERIFY(!ExperimentPropertyCache::read(&file, back));
    QVERIFY(back.isEmpty());

    // The service keeps its table in the folder of the server and account and writes it when
    // released.
    ExperimentPropertyCache *cache = ExperimentPropertyCache::instance();
    const QString scope = ContentSourceManager::instance()->scopeFolder();
    cache->useFolder(scope);
    // The name is kept because free() releases the service, after which the cache pointer must not
    // be used.
    const QString stored = cache->fileName();
    QCOMPARE(stored, scope + QStringLiteral("exp_params_cache.bin"));
    cache->setValue({ 55, 1700000000, 2 }, { { QStringLiteral("p"), 1.5 } });
    ExperimentPropertyCache::free();
    QVERIFY(QFile::exists(stored));
    // The new instance has to be given the folder before it can find the stored file.
    ExperimentPropertyCache::instance()->useFolder(scope);
    QCOMPARE(ExperimentPropertyCache::instance()->value({ 55, 1700000000, 2 }),
             (QVariantMap { { QStringLiteral("p"), 1.5 } }));
}

// Cached values serve only the scan the list names: a scan of another server under the same id
// and the same time, or a newer scan under a cached id, is asked for again.
void TestExperimentPropertyModel::valuesOfTheScanTheListNames()
{
    const QString energy = QStringLiteral("//*/params/common/Energy");
    auto energyOf = [&](int card) {
        ExperimentPropertyModel model;
        model.appendProperty(QStringLiteral("Energy"), energy);
        model.setCardId(card);
        // SETTLE cannot be used in a lambda that returns a value. A timeout or an empty model
        // gives an invalid QVariant, as does a first row without Energy.
        if (!QTest::qWaitFor([&] { return !model.loading(); }, 30000) || model.rowCount() == 0)
            return QVariant();
        return model.get(0)->expValues().value(energy);
    };
    // What the first server's first scan shows (from the cache, as earlier cases left it).
    const QVariant first = energyOf(int(m_card));
    // Compared with itself later rather than with a constant: in a full run
    // cachedScansCostNoRequest has left 1.0 here, while the server holds 40.5.
    QVERIFY(first.isValid());

    // A second server whose first card and scan carry the same ids and time.
    ServerFixture other;
    QVERIFY(other.start());
    const qint64 card = other.addCard(QStringLiteral("Tracked"), 0, QStringLiteral("1980-05-17"));
    // The case rests on equal ids. A fresh server numbers from the same start, so its first card
    // and scan must be added in the same order as in initTestCase. Only the energy of 77.0 tells
    // the two scans apart.
    QCOMPARE(card, m_card);
    QCOMPARE(addScan(m_kinds.at(0), m_times.at(0), true, &other, card, 77.0), m_scans.at(0));
    AppConfig::instance()->setValue(QStringLiteral("server/address"), other.base());
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
    const QVariant second = energyOf(int(card));
    const int asked = other.server().core().requests().calls(QStringLiteral("exp_getParams")).size();
    // The client is pointed back before the comparisons, because a failing QCOMPARE leaves the
    // function at once and would leave it at a server that ends with this case.
    AppConfig::instance()->setValue(QStringLiteral("server/address"), m_server.base());
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
    QCOMPARE(second, QVariant(77.0));
    QCOMPARE(asked, 1);

    // Back at the first server: its values, from the cache.
    requests().clear();
    QCOMPARE(energyOf(int(m_card)), first);
    // No request at all means that the values of the first server outlived the switch to the other
    // one and back.
    QCOMPARE(requests().calls(QStringLiteral("exp_getParams")).size(), 0);

    // The first scan's id now names a scan of another time: asked for again.
    {
        ServerDatabase &db = m_server.server().core().db();
        // The enclosing block gives up the lock before the next load waits for the server to
        // answer.
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        // The id stays and only the time moves by 60 seconds, so the cached key no longer matches.
        // From here on m_times.at(0) is out of step with the server, and a case using cached(0)
        // must come earlier.
        auto st = db.prepare("UPDATE scans SET dt = dt + 60 WHERE id = ?");
        st->bind(1, m_scans.at(0));
        QVERIFY(st->exec());
    }
    requests().clear();
    energyOf(int(m_card));
    const QVector<QJsonObject> again = requests().calls(QStringLiteral("exp_getParams"));
    QCOMPARE(again.size(), 1);
    // Only the changed scan is asked for. The other two still have Energy in the cache, the third
    // one solely through the 5.0 set in cachedScansCostNoRequest.
    QCOMPARE(again.first().value("idlist").toString(), QString::number(m_scans.at(0)));
}

QTEST_MAIN(TestExperimentPropertyModel)
#include "tst_experimentpropertymodel.moc"
