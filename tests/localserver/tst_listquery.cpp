/*
 * Checks the list filters, sorting and paging of ListQuery on plain values and hand-made JSON
 * records, with no server or database. The filter tests are table-driven: a function ending in
 * _data fills rows, and Qt Test runs the function of the same name once per row, which fetches the
 * columns by name. Sorting and paging share one test because the pages are cut from the records it
 * has just sorted.
 */
#include "listquery.h"
#include "rpccall.h"

#include <QDateTime>
#include <QtTest>

class TestListQuery : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs these slots by name, so a test and its _data function must be renamed
    // together.
    void kinds_data();
    void kinds();
    void labels_data();
    void labels();
    void day_data();
    void day();
    void malformedDayFilter_data();
    void malformedDayFilter();
    void sortAndPage();
};

void TestListQuery::kinds_data()
{
    // The column type and name must match the QFETCH in the test, or the row fails at run time.
    QTest::addColumn<qint64>("filter");
    QTest::addColumn<QList<int>>("expected");
    // An empty result stands for no restriction, unlike the set { 0 } expected for 2000 below.
    QTest::newRow("all") << qint64(-1) << QList<int> {};
    QTest::newRow("one kind") << qint64(4) << QList<int> { 4 };
    QTest::newRow("set of full") << qint64(2002) << QList<int> { 2 };
    // A set is 2000 plus two decimal digits per kind, lowest pair first: 2402 - 2000 = 402 gives
    // 02 and 04.
    QTest::newRow("set 2,4") << qint64(2402) << QList<int> { 2, 4 };
    QTest::newRow("set 4,2") << qint64(2204) << QList<int> { 2, 4 };
    QTest::newRow("empty set") << qint64(2000) << QList<int> { 0 };
    // The sum is 82201; less 2000 that leaves 80201, read as 01, 02 and 08.
    QTest::newRow("three kinds") << qint64(2000 + 1 + 100 * 2 + 10000 * 8) << QList<int> { 1, 2, 8 };
}

void TestListQuery::kinds()
{
    QFETCH(qint64, filter);
    QFETCH(QList<int>, expected);
    QList<int> got = ListQuery::kinds(filter).values();
    // QCOMPARE on lists depends on order, so sorting lets the test check membership only.
    std::sort(got.begin(), got.end());
    QCOMPARE(got, expected);
}

void TestListQuery::labels_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QList<qint64>>("expected");
    QTest::newRow("all") << QStringLiteral("-1") << QList<qint64> {};
    QTest::newRow("empty means all") << QString() << QList<qint64> {};
    QTest::newRow("unlabelled") << QStringLiteral("0") << QList<qint64> { 0 };
    QTest::newRow("two labels") << QStringLiteral("3,7") << QList<qint64> { 3, 7 };
    QTest::newRow("mixed") << QStringLiteral("0,3") << QList<qint64> { 0, 3 };
    // A -1 anywhere in the list lifts the restriction, whatever labels stand beside it.
    QTest::newRow("all wins") << QStringLiteral("3,-1") << QList<qint64> {};
}

void TestListQuery::labels()
{
    QFETCH(QString, filter);
    QFETCH(QList<qint64>, expected);
    QList<qint64> got = ListQuery::labels(filter).values();
    std::sort(got.begin(), got.end());
    QCOMPARE(got, expected);
}

void TestListQuery::day_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("utc");
    QTest::addColumn<bool>("matches");
    QTest::newRow("none") << QString() << QStringLiteral("2022-12-31T22:30:00Z") << true;
    // 22:30 UTC plus three hours is 01:30 on 1 January 2023, so the offset decides the year.
    QTest::newRow("year at local offset")
        << QStringLiteral("2023|00|00|+03:00") << QStringLiteral("2022-12-31T22:30:00Z") << true;
    QTest::newRow("year in UTC") << QStringLiteral("2023|00|00|+00:00")
                                 << QStringLiteral("2022-12-31T22:30:00Z") << false;
    // Zero parts match anything: here only the month counts.
    QTest::newRow("any May") << QStringLiteral("0000|05|00|+00:00") << QStringLiteral("2019-05-20T10:00:00Z")
                             << true;
    QTest::newRow("not May") << QStringLiteral("0000|05|00|+00:00") << QStringLiteral("2019-06-20T10:00:00Z")
                             << false;
    // 04:00 on 2 March less 5:30 is 22:30 on 1 March.
    QTest::newRow("negative offset") << QStringLiteral("2019|03|01|-05:30")
                                     << QStringLiteral("2019-03-02T04:00:00Z") << true;
    // 21:00 UTC is exactly local midnight on 1 March; the end rows below test 23:59:59 on 31 March
    // and the second after it.
    QTest::newRow("range start inclusive")
        << QStringLiteral("2019|03|01|2019|03|31|+03:00") << QStringLiteral("2019-02-28T21:00:00Z") << true;
    QTest::newRow("range end inclusive")
        << QStringLiteral("2019|03|01|2019|03|31|+03:00") << QStringLiteral("2019-03-31T20:59:59Z") << true;
    QTest::newRow("after range") << QStringLiteral("2019|03|01|2019|03|31|+03:00")
                                 << QStringLiteral("2019-03-31T21:00:00Z") << false;
}

void TestListQuery::day()
{
    QFETCH(QString, filter);
    QFETCH(QString, utc);
    QFETCH(bool, matches);
    // The Z suffix makes the parsed time UTC, so the result does not depend on the machine's time
    // zone.
    const qint64 dt = QDateTime::fromString(utc, Qt::ISODate).toSecsSinceEpoch();
    QCOMPARE(ListQuery::matchesDay(filter, dt), matches);
}

void TestListQuery::malformedDayFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::newRow("three parts") << QStringLiteral("2019|03|01");
    QTest::newRow("bad offset") << QStringLiteral("2019|03|01|0300");
    QTest::newRow("letters") << QStringLiteral("20x9|03|01|+03:00");
    QTest::newRow("invalid range day") << QStringLiteral("2019|02|30|2019|03|31|+03:00");
}

void TestListQuery::malformedDayFilter()
{
    QFETCH(QString, filter);
    try {
        ListQuery::matchesDay(filter, 0);
        // Reached only if nothing was thrown; without it an accepted filter would pass unnoticed.
        QFAIL("accepted");
    } catch (const RpcError &error) {
        // The JSON-RPC code for invalid params.
        QCOMPARE(error.code, -32602);
    }
}

void TestListQuery::sortAndPage()
{
    QVector<QJsonObject> records;
    const QStringList names { QStringLiteral("bob"), QStringLiteral("Alice"), QStringLiteral("alice"),
                              QStringLiteral("Carl") };
    // Ids run from 1 to 4 in the order of names, so "Alice" is 2 and "alice" is 3, which settles
    // their tie below.
    for (int i = 0; i < names.size(); ++i)
        records.append({ { QStringLiteral("id"), i + 1 },
                         { QStringLiteral("name"), names.at(i) },
                         { QStringLiteral("_x"), 1 } });
    const QHash<QString, QString> allowed { { QStringLiteral("name"), QStringLiteral("name") } };
    ListQuery::sort(&records, QStringLiteral("name|0"), allowed, QStringLiteral("id"), false);
    QStringList order;
    for (const auto &r : records)
        order << r.value(QStringLiteral("name")).toString();
    // Case-insensitive, ties by id.
    QCOMPARE(order,
             (QStringList { QStringLiteral("Alice"), QStringLiteral("alice"), QStringLiteral("bob"),
                            QStringLiteral("Carl") }));
    // An unknown field falls back to the default order.
    ListQuery::sort(&records, QStringLiteral("password|1"), allowed, QStringLiteral("id"), true);
    // The last argument true now sorts the ids downwards, so 4 comes first.
    QCOMPARE(records.first().value(QStringLiteral("id")).toInt(), 4);

    // Skipping 3 of 4 records leaves one, though 20 are asked for.
    const QJsonArray page = ListQuery::page(records, 3, 20);
    QCOMPARE(page.size(), 1);
    QVERIFY(!page.first().toObject().contains(QStringLiteral("_x")));
    // A count of 0 means no limit, and a start past the end gives an empty page rather than an
    // error.
    QCOMPARE(ListQuery::page(records, 0, 0).size(), 4);
    QCOMPARE(ListQuery::page(records, 10, 5).size(), 0);
}

QTEST_GUILESS_MAIN(TestListQuery)
#include "tst_listquery.moc"
