// List records: property lists, JSON in and out, birthdays, label colours and differences.

#include "carditem.h"
#include "compareitem.h"
#include "expitem.h"
#include "labelitem.h"
#include "lastexpitem.h"
#include "recvexpitem.h"

#include <QtTest>

#include <limits>

// Drives the list record types directly, with no server or view: values go in through setters,
// property maps or JSON, and come out through getters, toJson and diff. A slot ending in _data
// fills a table, and Qt Test runs the slot of the same name once for each of its rows, fetching
// columns by name. Each test builds its own records and the class has no fields, so the tests may
// run alone or in any order.
class TestListRecords : public QObject
{
    Q_OBJECT

private slots:
    void newRecordsHaveNoId();
    void propertyOrder();
    void cardBirthday_data();
    void cardBirthday();
    void cardDiff();
    void numberAsTextDiff();
    void unknownKeyStillSignals();
    void setValuesWritesWritableProperties_data();
    void setValuesWritesWritableProperties();
    void labelColour_data();
    void labelColour();
    void scanJsonHasThreeKeys();
    void scanKindFromJsonNumber();
    void fillCardClearsLabel();
    void compareAssign_data();
    void compareAssign();
};

// A record starts with id -1, and 0 counts as no id either: isValid turns true here only for the
// positive id 3. Code that tests for -1 alone would take a record with id 0 for a stored one.
void TestListRecords::newRecordsHaveNoId()
{
    CardItem card;
    QCOMPARE(card.id(), -1);
    QVERIFY(!card.isValid());
    card.setId(0);
    QVERIFY(!card.isValid());
    card.setId(3);
    QVERIFY(card.isValid());
    QCOMPARE(ExpItem().id(), -1);
    QCOMPARE(RecvExpItem().id(), -1);
    QCOMPARE(LabelItem().id(), -1);
}

// getValue takes a position in the list from getPropertyNames, so the order is part of the
// contract: a property inserted in the middle shifts the later ones.
void TestListRecords::propertyOrder()
{
    RecvExpItem scan;
    const QVector<QByteArray> names = scan.getPropertyNames();
    const QVector<QByteArray> expected { "id",      "exptype", "dt",          "length",           "comments",
                                         "expdata", "label",   "downloading", "downloadprogress", "cardid",
                                         "name",    "sex",     "birthday",    "fromlogin" };
    QCOMPARE(names, expected);
    scan.setFromlogin(QStringLiteral("bob"));
    // fromlogin is the last of the 14 names, hence index 13. The indexes just outside, -1 and 14,
    // give an invalid QVariant.
    QCOMPARE(scan.getValue(13).toString(), QStringLiteral("bob"));
    QVERIFY(!scan.getValue(-1).isValid());
    QVERIFY(!scan.getValue(names.size()).isValid());
}

// The sent column is what toJson must give back: a date that was not accepted leaves as empty
// text, not as the text that came in.
void TestListRecords::cardBirthday_data()
{
    QTest::addColumn<QJsonValue>("birthday");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("sent");
    QTest::newRow("valid") << QJsonValue(QStringLiteral("1990-05-01")) << QDate(1990, 5, 1)
                           << QStringLiteral("1990-05-01");
    QTest::newRow("zeros") << QJsonValue(QStringLiteral("0000-00-00")) << QDate() << QString();
    QTest::newRow("nine characters") << QJsonValue(QStringLiteral("1990-5-01")) << QDate() << QString();
    // Ten characters in the right shape, but month 13: the length alone does not make a date.
    QTest::newRow("not parsing") << QJsonValue(QStringLiteral("1990-13-01")) << QDate() << QString();
    QTest::newRow("null") << QJsonValue() << QDate() << QString();
    // The digits would read as a date, but a JSON number is not taken for one.
    QTest::newRow("number") << QJsonValue(19900501) << QDate() << QString();
}

void TestListRecords::cardBirthday()
{
    QFETCH(QJsonValue, birthday);
    QFETCH(QDate, date);
    QFETCH(QString, sent);
    CardItem card;
    // A date set beforehand shows that an unreadable birthday clears the old one; on a fresh card
    // the null date would prove nothing.
    card.setBirthday(QDate(2000, 1, 1));
    // The spy starts after setBirthday, so the single signal counted below belongs to fromJson,
    // which signals once for three keys.
    QSignalSpy values(&card, &BaseItem::valuesChanged);
    card.fromJson({ { QStringLiteral("id"), 4 },
                    { QStringLiteral("name"), QStringLiteral("Ann") },
                    { QStringLiteral("birthday"), birthday } });
    QCOMPARE(card.birthday(), date);
    QCOMPARE(card.id(), 4);
    QCOMPARE(values.count(), 1);
    const QJsonObject json = card.toJson();
    QCOMPARE(json.value(QStringLiteral("birthday")).toString(), sent);
    // QJsonObject keeps its keys sorted, so this list is alphabetical and not in property order.
    // Comparing the whole list also catches an extra key.
    QCOMPARE(json.keys(), (QStringList { "birthday", "comments", "id", "label", "name", "sex" }));
}

void TestListRecords::cardDiff()
{
    CardItem card;
    card.fromJson({ { QStringLiteral("id"), 5 },
                    { QStringLiteral("name"), QStringLiteral("Ann") },
                    { QStringLiteral("birthday"), QStringLiteral("1990-05-01") } });
    // Compared with its own values a record has no difference, though the birthday is a QDate on
    // both sides and would be text in a result.
    QVERIFY(card.diff(card.getValues()).isEmpty());

    QVariantMap other = card.getValues();
    other.insert(QStringLiteral("birthday"), QDate(1991, 2, 3));
    // The result carries the value of the map passed in, not the card's own 1990-05-01, and as the
    // text form of the date. The equal keys are left out.
    QCOMPARE(card.diff(other), (QVariantMap { { "birthday", QStringLiteral("1991-02-03") } }));

    // Removing a birthday is a difference too: the null date comes out as empty text, so the key
    // stays in the result.
    other.insert(QStringLiteral("birthday"), QDate());
    QCOMPARE(card.diff(other), (QVariantMap { { "birthday", QString() } }));
}

void TestListRecords::numberAsTextDiff()
{
    CardItem card;
    card.setId(5);
    // JSON numbers are doubles while the id is an int; 5.0 and 5 must count as equal, or an
    // untouched id would show up as changed.
    QVERIFY(card.diff({ { QStringLiteral("id"), 5.0 } }).isEmpty());
    // A key that is no property counts as an empty text.
    QCOMPARE(card.diff({ { QStringLiteral("nope"), QStringLiteral("x") } }).size(), 1);
    QVERIFY(card.diff({ { QStringLiteral("nope"), QString() } }).isEmpty());
}

// valuesChanged tells that fromJson ran, not that a value changed: it comes once even when no key
// matches. The signal of a single property stays silent, and the id keeps its -1.
void TestListRecords::unknownKeyStillSignals()
{
    CardItem card;
    QSignalSpy values(&card, &BaseItem::valuesChanged);
    QSignalSpy names(&card, &CardItem::nameChanged);
    card.fromJson({ { QStringLiteral("nothing"), 1 } });
    QCOMPARE(values.count(), 1);
    QCOMPARE(names.count(), 0);
    QCOMPARE(card.getValues().value(QStringLiteral("id")).toInt(), -1);
}

// The key "values" is itself writable and takes a map, which is applied to the same record. Where
// a row gives no id or name, the expected ones are the defaults, -1 and empty.
void TestListRecords::setValuesWritesWritableProperties_data()
{
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    const QString objectName = QStringLiteral("objectName");
    const QString values = QStringLiteral("values");
    const QString id = QStringLiteral("id");
    const QString name = QStringLiteral("name");
    QTest::newRow("object name") << QVariantMap { { objectName, QStringLiteral("row-1") },
                                                  { name, QStringLiteral("Ann") } }
                                 << "row-1" << -1 << "Ann";
    QTest::newRow("values as a nested map")
        << QVariantMap { { values, QVariantMap { { id, 4 }, { name, QStringLiteral("Bea") } } } } << "" << 4
        << "Bea";
    // The inner map goes through the same path again: values, then values, then id 6.
    QTest::newRow("values nested twice")
        << QVariantMap { { values, QVariantMap { { values, QVariantMap { { id, 6 } } } } } } << "" << 6 << "";
    // The text is passed over without stopping the rest: the name beside it is still written.
    QTest::newRow("values that is no map skipped")
        << QVariantMap { { values, QStringLiteral("text") }, { name, QStringLiteral("Cleo") } } << "" << -1
        << "Cleo";
    QTest::newRow("unknown key skipped")
        << QVariantMap { { QStringLiteral("nope"), 1 }, { id, 9 } } << "" << 9 << "";
}

void TestListRecords::setValuesWritesWritableProperties()
{
    QFETCH(QVariantMap, values);
    QFETCH(QString, objectName);
    QFETCH(int, id);
    QFETCH(QString, name);
    CardItem card;
    QSignalSpy changed(&card, &BaseItem::valuesChanged);
    card.setValues(values);
    QCOMPARE(card.objectName(), objectName);
    QCOMPARE(card.id(), id);
    QCOMPARE(card.name(), name);
    // At least one, not exactly one: the number of signals for a nested map is left open.
    QVERIFY(changed.count() >= 1);
    // What the record gives back still leaves both out.
    const QVariantMap back = card.getValues();
    QVERIFY(!back.contains(QStringLiteral("objectName")));
    QVERIFY(!back.contains(QStringLiteral("values")));
}

// The wire number is read as 0xAARRGGBB with the top byte dropped, and sent back opaque as a
// signed 32-bit int. So 255 is blue, and returns as 0xFF0000FF, which is -16776961.
void TestListRecords::labelColour_data()
{
    QTest::addColumn<QJsonValue>("wire");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("sent");
    QTest::newRow("red") << QJsonValue(-65536) << QColor(255, 0, 0) << -65536;
    QTest::newRow("blue from plain rgb") << QJsonValue(255) << QColor(0, 0, 255) << int(0xFF0000FFu);
    QTest::newRow("top byte ignored")
        << QJsonValue(0x12345678) << QColor(0x34, 0x56, 0x78) << int(0xFF345678u);
    // The same bits written unsigned are 4278255360, too large for an int, so the number must be
    // read wider than 32 bits. It goes out as -16711936.
    QTest::newRow("unsigned argb") << QJsonValue(double(0xFF00FF00u)) << QColor(0, 255, 0)
                                   << int(0xFF00FF00u);
    // 9e15 is 0x1FF973CAFA8000.
    QTest::newRow("largest read exactly") << QJsonValue(9.0e15) << QColor(0xFA, 0x80, 0) << int(0xFFFA8000u);
    // No colour: black, as a missing one.
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << QColor(0, 0, 0) << int(0xFF000000u);
    QTest::newRow("text") << QJsonValue(QStringLiteral("255")) << QColor(0, 0, 0) << int(0xFF000000u);
    QTest::newRow("fraction") << QJsonValue(255.5) << QColor(0, 0, 0) << int(0xFF000000u);
    // A whole number, but above 2^53 (about 9.007e15), where doubles no longer hold each integer;
    // the row before, 9.0e15, lies just below.
    QTest::newRow("beyond exact doubles") << QJsonValue(1.0e16) << QColor(0, 0, 0) << int(0xFF000000u);
    // Converting a double outside the integer's range is undefined in C++, so such values, and the
    // infinite one, have to be turned away before any cast.
    QTest::newRow("beyond 64 bits") << QJsonValue(1.0e30) << QColor(0, 0, 0) << int(0xFF000000u);
    QTest::newRow("below 64 bits") << QJsonValue(-1.0e30) << QColor(0, 0, 0) << int(0xFF000000u);
    QTest::newRow("infinite") << QJsonValue(std::numeric_limits<double>::infinity()) << QColor(0, 0, 0)
                              << int(0xFF000000u);
}

void TestListRecords::labelColour()
{
    QFETCH(QJsonValue, wire);
    QFETCH(QColor, colour);
    QFETCH(int, sent);
    LabelItem label;
    QJsonObject object { { QStringLiteral("id"), 2 }, { QStringLiteral("name"), QStringLiteral("VIP") } };
    // An undefined wire value stands for a reply without the key, so the key is left out
    // altogether.
    if (!wire.isUndefined())
        object.insert(QStringLiteral("color"), wire);
    label.fromJson(object);
    QCOMPARE(label.color(), colour);
    QCOMPARE(label.name(), QStringLiteral("VIP"));
    // toInt gives 0 for a number that does not fit an int, so this also fails if the colour is
    // sent unsigned.
    QCOMPARE(label.toJson().value(QStringLiteral("color")).toInt(), sent);
    // What is sent must read back as the same colour, negative number included.
    LabelItem back;
    back.fromJson(label.toJson());
    QCOMPARE(back.color(), colour);
}

// A scan sends its id as "expid" together with its two texts, empty ones included. The name is set
// to show that it stays out; comparing whole objects makes any further key fail.
void TestListRecords::scanJsonHasThreeKeys()
{
    LastExpItem scan;
    scan.setId(7);
    scan.setName(QStringLiteral("x"));
    const QJsonObject json = scan.toJson();
    QCOMPARE(json, (QJsonObject { { "expid", 7 }, { "comments", QString() }, { "expdata", QString() } }));
    // -16777216 is 0xFF000000: a label that never got a colour sends opaque black.
    QCOMPARE(LabelItem().toJson().value(QStringLiteral("color")).toInt(), -16777216);
}

// Parsing real JSON text gives exptype as a plain number, which fromJson must turn into the enum:
// 2 becomes FULL_SCAN.
void TestListRecords::scanKindFromJsonNumber()
{
    const QJsonObject object
        = QJsonDocument::fromJson(R"({"id":9,"exptype":2,"dt":1700000000,"length":30,"cardid":4,)"
                                  R"("name":"Bo","sex":1,"birthday":"1980-01-02","fromlogin":"bob"})")
              .object();
    RecvExpItem scan;
    scan.fromJson(object);
    QCOMPARE(scan.exptype(), ExperimentTypes::FULL_SCAN);
    QCOMPARE(scan.dt(), 1700000000);
    QCOMPARE(scan.cardid(), 4);
    QCOMPARE(scan.birthday(), QDate(1980, 1, 2));
    QCOMPARE(scan.fromlogin(), QStringLiteral("bob"));
}

void TestListRecords::fillCardClearsLabel()
{
    LastExpItem scan;
    scan.setCardid(12);
    scan.setName(QStringLiteral("Cy"));
    scan.setSex(1);
    scan.setBirthday(QDate(1970, 7, 7));
    auto card = QSharedPointer<CardItem>::create();
    // A label set beforehand shows that fillCard resets it to 0 and does not merely leave it
    // alone.
    card->setLabel(4);
    scan.fillCard(card);
    // The card's id comes from the scan's cardid; the scan's own id was never set and is still -1.
    QCOMPARE(card->id(), 12);
    QCOMPARE(card->name(), QStringLiteral("Cy"));
    QCOMPARE(card->sex(), 1);
    QCOMPARE(card->birthday(), QDate(1970, 7, 7));
    QCOMPARE(card->label(), 0);
}

void TestListRecords::compareAssign_data()
{
    QTest::addColumn<qint64>("created");
    // UTC keeps the number the same in every time zone: 2182593600, above the 32-bit limit of
    // 2147483647. Cut to 32 bits it would be -2112373696, a date before 1970.
    QTest::newRow("1970") << qint64(100);
    // Past the 32-bit seconds: the comparison list shows the scan's own date, not one before 1970.
    QTest::newRow("2039") << QDateTime(QDate(2039, 3, 1), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
}

void TestListRecords::compareAssign()
{
    QFETCH(qint64, created);
    auto card = QSharedPointer<CardItem>::create();
    card->setName(QStringLiteral("Di"));
    card->setSex(1);
    auto scan = QSharedPointer<ExpItem>::create();
    scan->setId(30);
    scan->setExptype(ExperimentTypes::STRESSTEST_SCAN);
    scan->setDt(created);
    CompareItem item;
    // The item mixes two sources: id, kind and date from the scan, name and sex from the card.
    item.assign(card, scan);
    QCOMPARE(item.id(), 30);
    QCOMPARE(item.type(), ExperimentTypes::STRESSTEST_SCAN);
    QCOMPARE(item.dt(), created);
    // Read by name as well, since the declared property has a type of its own: a narrower one
    // would cut the date even where dt() is right.
    QCOMPARE(item.property("dt").toLongLong(), created);
    QCOMPARE(item.name(), QStringLiteral("Di"));
    QCOMPARE(item.sex(), 1);
}

// Runs without a GUI application, so no display is needed; QColor is a plain value and works
// without one.
QTEST_GUILESS_MAIN(TestListRecords)
#include "tst_listrecords.moc"
