/*
 * Checks QObjectHelper's conversions between QObject properties and a QVariantMap, and its
 * comparison of two such maps. Record supplies properties of several types with known defaults,
 * and Bare has none of its own. The data-driven tests build a fresh Record or take fresh maps for
 * each row, so no row depends on another.
 */
#include "qobjecthelper.h"

#include <QtTest>

// zeta is declared first although it sorts last, so declaration order and alphabetical order give
// different lists.
class Record : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString zeta MEMBER m_zeta)
    Q_PROPERTY(int count MEMBER m_count)
    Q_PROPERTY(Mode mode MEMBER m_mode)
    Q_PROPERTY(QVariant payload MEMBER m_payload)
    Q_PROPERTY(QDate date MEMBER m_date)
    Q_PROPERTY(int fixed READ fixed CONSTANT)

public:
    enum Mode
    {
        Off = 0,
        Low = 1,
        High = 2
    };
    // Registers the enum with the meta-object system, which lets a QVariant hold a Mode and a
    // number be converted to one.
    Q_ENUM(Mode)
    int fixed() const { return 42; }

    QString m_zeta = "z";
    int m_count = 0;
    Mode m_mode = Off;
    QVariant m_payload;
    QDate m_date;
};

class Bare : public QObject
{
    Q_OBJECT
};

class TestQObjectHelper : public QObject
{
    Q_OBJECT
private slots:
    void toMap();
    void names();
    void fromMap_data();
    void fromMap();
    void diff_data();
    void diff();
};

void TestQObjectHelper::toMap()
{
    Bare bare;
    // objectName comes from QObject itself, so excluding it leaves a Bare with nothing to report.
    QVERIFY(QObjectHelper::qobject2qvariant(&bare, { "objectName" }).isEmpty());
    Record record;
    record.m_count = 3;
    const QVariantMap map = QObjectHelper::qobject2qvariant(&record, { "objectName", "payload" });
    QCOMPARE(map.keys(), QStringList({ "count", "date", "fixed", "mode", "zeta" }));
    QCOMPARE(map.value("count").toInt(), 3);
    QCOMPARE(map.value("fixed").toInt(), 42);
    QVERIFY(QObjectHelper::qobject2qvariant(nullptr).isEmpty());
}

void TestQObjectHelper::names()
{
    Record record;
    // Names come in declaration order here, while the map in toMap() sorts its keys.
    QCOMPARE(QObjectHelper::propertyNames(&record, { "objectName" }),
             QList<QByteArray>({ "zeta", "count", "mode", "payload", "date", "fixed" }));
}

void TestQObjectHelper::fromMap_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("text to int") << "count" << QVariant("12") << QVariant(12);
    // 2.0 becomes High, whose value is 2.
    QTest::newRow("double to enum") << "mode" << QVariant(2.0) << QVariant::fromValue(Record::High);
    QTest::newRow("any value into variant") << "payload" << QVariant(QPoint(1, 2)) << QVariant(QPoint(1, 2));
    // A QPoint has no conversion to QDate, so the date keeps its null default.
    QTest::newRow("unconvertible skipped") << "date" << QVariant(QPoint(1, 2)) << QVariant(QDate());
    QTest::newRow("read-only skipped") << "fixed" << QVariant(7) << QVariant(42);
    QTest::newRow("unknown key skipped") << "nothing" << QVariant(7) << QVariant();
}

void TestQObjectHelper::fromMap()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);
    Record record;
    QObjectHelper::qvariant2qobject({ { key, value } }, &record);
    // QObject::setProperty() would add a dynamic property for an undeclared name; an invalid
    // result shows that none was created.
    if (key == "nothing") {
        QVERIFY(!record.property("nothing").isValid());
        return;
    }
    QVariant actual = record.property(key.toLatin1());
    // The enum is compared through the member, so this row's expected column is not read.
    if (key == "mode")
        QCOMPARE(record.m_mode, Record::High);
    else
        QCOMPARE(actual, expected);
}

void TestQObjectHelper::diff_data()
{
    QTest::addColumn<QVariantMap>("first");
    QTest::addColumn<QVariantMap>("second");
    QTest::addColumn<QStringList>("changed");
    const QVariantMap base { { "a", 1 }, { "b", "x" } };
    QTest::newRow("same") << base << base << QStringList();
    // A key missing from the first map counts as equal to empty text, and a and b, absent from the
    // second, are not reported.
    QTest::newRow("empty text vs missing") << base << QVariantMap { { "c", "" } } << QStringList();
    QTest::newRow("int 1 vs text 1") << base << QVariantMap { { "a", "1" } } << QStringList();
    // "01" differs from 1 as text although both are the same number, whereas "1" in the row above
    // matches.
    QTest::newRow("int 1 vs text 01") << base << QVariantMap { { "a", "01" } } << QStringList({ "a" });
    QTest::newRow("only in first") << base << QVariantMap {} << QStringList();
    QTest::newRow("new key") << base << QVariantMap { { "d", 5 }, { "b", "y" } } << QStringList({ "b", "d" });
}

void TestQObjectHelper::diff()
{
    QFETCH(QVariantMap, first);
    QFETCH(QVariantMap, second);
    QFETCH(QStringList, changed);
    const QVariantMap result = QObjectHelper::qvariantdiff(first, second);
    // QVariantMap keys are sorted, so each row must list its changed keys in ascending order.
    QCOMPARE(result.keys(), changed);
    for (const QString &key : changed)
        QCOMPARE(result.value(key), second.value(key));
}

QTEST_MAIN(TestQObjectHelper)
#include "tst_qobjecthelper.moc"
