// The base list model: property and custom roles, columns, record operations and the drag
// payload of record ids.

#include "baselistmodel.h"
#include "carditem.h"
#include "listmodeltester.h"

#include <QtTest>

namespace {

// A card list with one computed column, as the models of the program build them.
class CardTestModel : public BaseListModel
{
public:
    CardTestModel()
    {
        // The initialiser sets m_upperRole to 0 before this body runs, so the number appendRole
        // stores in it survives; rolesAndColumns expects 65791.
        appendRole(m_upperRole, "upper");
        addColumn("id", QStringLiteral("id"));
        addColumn("name", QStringLiteral("Name"));
        addColumn("upper", QStringLiteral("Upper"));
        // No property or role answers to this name, so its cells must hold an invalid value. It
        // also makes column 3 the last one, which editAndLookups relies on.
        addColumn("nothing", QStringLiteral("Nothing"));
    }
    QSharedPointer<BaseItem> createItem() const override { return QSharedPointer<CardItem>::create(); }
    // The value is computed from the name on each call, so an edited name needs no second update:
    // after "four" becomes "vier", the role gives "VIER".
    QVariant getCustomData(const QSharedPointer<BaseItem> &item, int role) const override
    {
        return role == m_upperRole ? QVariant(item->property("name").toString().toUpper()) : QVariant();
    }
    // Keeps the ids so a test can see what a drop delivered, or that nothing arrived. The target
    // index is ignored.
    bool processDrops(const QVector<int> &ids, const QModelIndex &) override
    {
        dropped = ids;
        return true;
    }
    int m_upperRole = 0;
    QVector<int> dropped;
};

QSharedPointer<BaseItem> card(int id, const QString &name)
{
    auto item = QSharedPointer<CardItem>::create();
    item->setId(id);
    item->setName(name);
    return item;
}

} // namespace

// QtTest runs the private slots, and calls a test that has a matching _data slot once per row of
// its table. Each test builds its own model, so none depends on the order they run in.
class TestBaseListModel : public QObject
{
    Q_OBJECT

private slots:
    void rolesAndColumns();
    void appendRefusesRepeatedIds();
    void clearItemsSignals();
    void editAndLookups();
    void findByPropertyThroughMetaObject_data();
    void findByPropertyThroughMetaObject();
    void dragPayload();
    void dropIgnoreAndForeign();
    void itemFlags_data();
    void itemFlags();
    void testerReportsOtherFaults();
};

void TestBaseListModel::rolesAndColumns()
{
    CardTestModel model;
    // Attached while the model is still empty, so the insertion below is checked too.
    ListModelTester tester(&model);
    model.appendItem(card(3, QStringLiteral("ann")));
    QCOMPARE(model.m_upperRole, 65791);
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("ann"));
    QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("ANN"));
    QVERIFY(!model.data(model.index(0, 3)).isValid());
    QCOMPARE(model.data(model.index(0, 0), 257).toInt(), 3);
    QCOMPARE(model.data(model.index(0, 0), 258).toString(), QStringLiteral("ann"));
    QCOMPARE(model.data(model.index(0, 0), 65791).toString(), QStringLiteral("ANN"));
    // The same cell has a display text, but nothing is offered for editing.
    QVERIFY(!model.data(model.index(0, 0), Qt::EditRole).isValid());
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QVERIFY(!model.headerData(1, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
    const QHash<int, QByteArray> roles = model.roleNames();
    QCOMPARE(roles.value(257), QByteArray("id"));
    QCOMPARE(roles.value(262), QByteArray("label"));
    QCOMPARE(roles.value(65791), QByteArray("upper"));
}

void TestBaseListModel::appendRefusesRepeatedIds()
{
    CardTestModel model;
    ListModelTester tester(&model);
    model.appendItem(card(5, QStringLiteral("a")));
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // Id 5 is already in the list, so the record is dropped without any insertion signal.
    model.appendItem(card(5, QStringLiteral("b")));
    QCOMPARE(inserted.count(), 0);
    // The id -1 is exempt from the duplicate check: both records go in, which makes three rows
    // with id 5.
    model.appendItem(card(-1, QStringLiteral("c")));
    model.appendItem(card(-1, QStringLiteral("d")));
    QCOMPARE(model.rowCount(), 3);
    // A batch is checked against the list and against itself: the second 7 and the 5 are dropped,
    // 7 and 8 stay, so 3 + 2 = 5 rows.
    model.appendItems({ card(7, QStringLiteral("e")), card(7, QStringLiteral("f")),
                        card(5, QStringLiteral("g")), card(8, QStringLiteral("h")) });
    QCOMPARE(model.rowCount(), 5);
    // Two insertions for the records with id -1 and a single one for the whole batch, although it
    // added two rows.
    QCOMPARE(inserted.count(), 3);
    QCOMPARE(model.getItem(7)->property("name").toString(), QStringLiteral("e"));
}

void TestBaseListModel::clearItemsSignals()
{
    CardTestModel model;
    ListModelTester tester(&model);
    QSignalSpy removedIds(&model, &BaseListModel::itemRemoved);
    QSignalSpy count(&model, &BaseListModel::countChanged);
    // Clearing an empty list must not announce a change of count.
    model.clearItems();
    QCOMPARE(count.count(), 0);
    model.appendItems(
        { card(1, QStringLiteral("a")), card(2, QStringLiteral("b")), card(3, QStringLiteral("c")) });
    // Forgets what the append emitted, so that the count below belongs to clearItems alone.
    count.clear();
    model.clearItems();
    // Removal is told once per record, in row order from id 1 to id 3, but the change of count
    // only once.
    QCOMPARE(removedIds.count(), 3);
    QCOMPARE(removedIds.at(0).at(0).toInt(), 1);
    QCOMPARE(removedIds.at(2).at(0).toInt(), 3);
    QCOMPARE(count.count(), 1);
}

void TestBaseListModel::editAndLookups()
{
    CardTestModel model;
    ListModelTester tester(&model);
    model.appendItems({ card(0, QStringLiteral("zero")), card(4, QStringLiteral("four")) });
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The map carries no id, and the record with id 0 is the one that takes the change.
    model.editItem(QVariantMap { { QStringLiteral("name"), QStringLiteral("nil") } });
    QCOMPARE(model.getItem(0)->property("name").toString(), QStringLiteral("nil"));
    QCOMPARE(changed.count(), 1);
    // Argument 1 of dataChanged is the bottom right index: column 3 of 0 to 3, so the change
    // reaches the end of the row and covers the computed column.
    QCOMPARE(changed.at(0).at(1).toModelIndex().column(), 3);
    model.editItem(card(4, QStringLiteral("vier")));
    QCOMPARE(model.getItem(4)->property("name").toString(), QStringLiteral("vier"));
    QCOMPARE(model.getIdByRow(-1), -1);
    // Rows 0 and 1 exist, so 2 is the first row past the end.
    QCOMPARE(model.getIdByRow(2), -1);
    QCOMPARE(model.getRowById(9), -1);
    QCOMPARE(model.findByProperty("name", QStringLiteral("vier")), 4);
    // The result keeps one entry per id asked for, in the same order; the unknown 9 yields a
    // placeholder with id -1 instead of shortening the list.
    const auto items = model.getItemsById({ 4, 9, 0 });
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(1)->id(), -1);
    QCOMPARE(model.get(4).value(QStringLiteral("upper")).toString(), QStringLiteral("VIER"));
    QVERIFY(!model.itemExists(-1));
    // Row 5 does not exist and must change nothing, so only the removal of id 0 counts: 2 - 1 = 1.
    model.removeRow(5);
    model.removeItem(0);
    QCOMPARE(model.rowCount(), 1);
}

void TestBaseListModel::findByPropertyThroughMetaObject_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("id");
    // The twins are 7 in row 1 and 2 in row 2, so 7 shows that the row order decides and not the
    // lower id.
    QTest::newRow("first of two in row order") << QByteArray("name") << QVariant(QStringLiteral("twin")) << 7;
    QTest::newRow("by id") << QByteArray("id") << QVariant(3) << 3;
    QTest::newRow("no such value") << QByteArray("name") << QVariant(QStringLiteral("nobody")) << -1;
    // An unknown property gives the same -1 as a value that is not found.
    QTest::newRow("no such property") << QByteArray("colour") << QVariant(QStringLiteral("twin")) << -1;
}

// Callers that hold only the meta-object (scripts, queued calls) reach the lookup by name.
void TestBaseListModel::findByPropertyThroughMetaObject()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(int, id);
    CardTestModel model;
    model.appendItems({ card(3, QStringLiteral("single")), card(7, QStringLiteral("twin")),
                        card(2, QStringLiteral("twin")) });
    // The signature is in Qt's normalised form, without spaces or const references; indexOfMethod
    // finds nothing if it is spelled otherwise.
    QVERIFY(model.metaObject()->indexOfMethod("findByProperty(const char*,QVariant)") >= 0);
    // Neither an id used here nor the -1 of a failed search, so a call that never wrote its result
    // would show.
    int found = -2;
    // The call must be direct: a queued one cannot hand back a return value.
    QVERIFY(QMetaObject::invokeMethod(&model, "findByProperty", Qt::DirectConnection,
                                      Q_RETURN_ARG(int, found), Q_ARG(const char *, property.constData()),
                                      Q_ARG(QVariant, value)));
    QCOMPARE(found, id);
    QCOMPARE(model.findByProperty(property.constData(), value), id);
}

void TestBaseListModel::dragPayload()
{
    CardTestModel model;
    model.appendItems({ card(10, QStringLiteral("a")), card(-2, QStringLiteral("b")),
                        card(0x01020304, QStringLiteral("c")) });
    // Row 2 comes before row 0, each with several columns, and an invalid index sits in between.
    const QModelIndexList indexes { model.index(2, 0), model.index(2, 1), model.index(2, 2),
                                    model.index(0, 0), model.index(0, 1), QModelIndex(),
                                    model.index(0, 2) };
    // The caller owns the object mimeData returns.
    std::unique_ptr<QMimeData> data(model.mimeData(indexes));
    QCOMPARE(data->formats(), QStringList { QStringLiteral("application/jsondata.list") });
    // Each row counts once, in the order it first appears, and the invalid index is skipped. An id
    // takes four bytes, highest first: 0x01020304, then 10 as 0000000a.
    QCOMPARE(data->data(QStringLiteral("application/jsondata.list")),
             QByteArray::fromHex("01020304"
                                 "0000000a"));
    // Row and column -1 with a valid parent is how Qt reports a drop right on an item.
    QVERIFY(model.dropMimeData(data.get(), Qt::MoveAction, -1, -1, model.index(1, 0)));
    QCOMPARE(model.dropped, (QVector<int> { 0x01020304, 10 }));
    QCOMPARE(BaseListModel::decodeIds(BaseListModel::encodeIds({ -1, 7 })), (QVector<int> { -1, 7 }));
    // Negative ids are written in two's complement, so -1 fills all four bytes with ff.
    QCOMPARE(BaseListModel::encodeIds({ -1 }), QByteArray::fromHex("ffffffff"));
}

void TestBaseListModel::dropIgnoreAndForeign()
{
    CardTestModel model;
    QMimeData foreign;
    // The text looks like a list of ids, but it is not in the model's own format, so no ids may be
    // read from it.
    foreign.setText(QStringLiteral("1,2"));
    // An ignored drop counts as handled whatever the data is; the same data with a move is
    // refused. Neither may reach processDrops, which is why dropped stays empty.
    QVERIFY(model.dropMimeData(&foreign, Qt::IgnoreAction, 0, 0, {}));
    QVERIFY(!model.dropMimeData(&foreign, Qt::MoveAction, 0, 0, {}));
    QVERIFY(model.dropped.isEmpty());
    QCOMPARE(model.supportedDropActions(), Qt::DropActions(Qt::MoveAction));
    QVERIFY(model.getIdListFromMimeData(&foreign).isEmpty());
}

void TestBaseListModel::itemFlags_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("flags");
    QTest::newRow("record") << 0 << int(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren);
    // The root is enabled and nothing more: no drag, no drop, no selection.
    QTest::newRow("no record") << -1 << int(Qt::ItemIsEnabled);
}

void TestBaseListModel::itemFlags()
{
    QFETCH(int, row);
    QFETCH(int, flags);
    CardTestModel model;
    ListModelTester tester(&model);
    model.appendItem(card(3, QStringLiteral("ann")));
    // A row of -1 in the table stands for the root, the invalid index.
    const QModelIndex index = row < 0 ? QModelIndex() : model.index(row, 1);
    // The whole set is compared, so an extra flag fails as well as a missing one.
    QCOMPARE(int(model.flags(index)), flags);
}

// The list models' tester lets the enabled root pass and nothing else: a model that announces a
// row it does not have still fails the test.
void TestBaseListModel::testerReportsOtherFaults()
{
    // beginInsertRows and endInsertRows are protected, so only a subclass can make the false
    // announcement.
    struct LyingModel : CardTestModel
    {
        void announceRowNotAdded()
        {
            // Announces a new row 0 without adding a record: the count stays 1 where the tester
            // expects 2.
            beginInsertRows(QModelIndex(), 0, 0);
            endInsertRows();
        }
    } model;
    ListModelTester tester(&model);
    // An honest insertion comes first and must pass, as no failure is expected yet.
    model.appendItem(card(3, QStringLiteral("ann")));
    // Has to stand before the announcement, because it applies to the next check that runs, the
    // tester's own. Continue lets the test go on to its last line.
    QEXPECT_FAIL("", "the tester reports the row count that does not match the announcement", Continue);
    model.announceRowNotAdded();
    // Had the tester said nothing, the expected failure would still wait and this check would
    // fail as an unexpected pass.
    QCOMPARE(model.rowCount(), 1);
}

// The test class is declared in this source file, so its moc output has to be included here, or
// its meta-object would be undefined when linking.
QTEST_MAIN(TestBaseListModel)
#include "tst_baselistmodel.moc"
