// The scan tree model: a read-only two-column view of a scan file node with dotted parameter
// paths that drag as plain text.

#include "kvxdocumentmodel.h"
#include "kvxnode.h"
#include "kvxtreeitem.h"

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QtTest>

// Builds a small node tree, wraps it in the model and checks what a view would read from it: rows,
// texts, paths, drag data, flags and headers. Each test function gets a fresh node and model from
// init(), and cleanup() deletes both, so a test may change the node freely. Tests reach nested
// rows through find(), which turns a list of names into a model index. The last test leaves the
// model aside and checks the tree item class directly.
class TestScanTreeModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void topLevelOrder();
    void paramPaths_data();
    void paramPaths();
    void dragText();
    void modelEdges();
    void treeItem();

private:
    // energy { fingers { L1 { Area = 5 } } }, expinfo {}, then the values version, name, ratio
    KVXNode *m_root = nullptr;
    KVXDocumentModel *m_model = nullptr;
    // Gives the column 0 index reached by following the names from the top level, or an invalid
    // index as soon as one name is not found.
    QModelIndex find(const QStringList &names) const;
};

void TestScanTreeModel::init()
{
    // appendChild() returns the new child, so the chain below goes one level deeper with each
    // call, and Area ends up under energy, fingers, L1. The calls made on m_root itself add
    // top-level rows in the order they are written, which topLevelOrder() relies on.
    m_root = new KVXNode;
    m_root->appendChild(QStringLiteral("energy"))
        ->appendChild(QStringLiteral("fingers"))
        ->appendChild(QStringLiteral("L1"))
        ->appendValue(QStringLiteral("Area"), 5);
    m_root->appendChild(QStringLiteral("expinfo"));
    m_root->appendValue(QStringLiteral("version"), 1);
    m_root->appendValue(QStringLiteral("name"), QStringLiteral("Ann"));
    m_root->appendValue(QStringLiteral("ratio"), 0.5);
    m_model = new KVXDocumentModel(m_root, this);
    // The tester watches the model during the whole test and reports a broken model rule as a test
    // failure. It is a child of the model, so deleting the model removes it too.
    new QAbstractItemModelTester(m_model, QAbstractItemModelTester::FailureReportingMode::QtTest, m_model);
}

void TestScanTreeModel::cleanup()
{
    delete m_model;
    delete m_root;
}

QModelIndex TestScanTreeModel::find(const QStringList &names) const
{
    QModelIndex parent;
    for (const QString &name : names) {
        // Without the recursive flag, match() looks only at the siblings of the start index, so
        // each name is searched at its own level. One hit is enough, and the next round searches
        // below it.
        const QModelIndexList hits
            = m_model->match(m_model->index(0, 0, parent), Qt::DisplayRole, name, 1, Qt::MatchExactly);
        if (hits.isEmpty())
            return QModelIndex();
        parent = hits.first();
    }
    return parent;
}

void TestScanTreeModel::topLevelOrder()
{
    QCOMPARE(m_model->rowCount(), 5);
    QCOMPARE(m_model->columnCount(), 2);
    const QStringList names { "energy", "expinfo", "version", "name", "ratio" };
    // The two container nodes show an empty value. The integer 1 is shown as it is, while the
    // double 0.5 is shown with ten decimals.
    const QStringList values { "", "", "1", "Ann", "0.5000000000" };
    for (int row = 0; row < 5; ++row) {
        QCOMPARE(m_model->index(row, 0).data().toString(), names.at(row));
        QCOMPARE(m_model->index(row, 1).data().toString(), values.at(row));
    }
    // The tree is a copy: later changes of the node do not show.
    m_root->appendValue(QStringLiteral("late"), 2);
    // Row 2 onwards holds the values, but "late" is not among them: the count stays at the 5 rows
    // read when the model was built.
    QCOMPARE(m_model->rowCount(), 5);
}

void TestScanTreeModel::paramPaths_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("path");
    QTest::newRow("top level") << QStringList { "energy" } << 0 << "energy";
    QTest::newRow("node two down") << QStringList { "energy", "fingers", "L1" } << 0 << "energy.fingers.L1";
    QTest::newRow("value asked in column 1")
        << QStringList { "energy", "fingers", "L1", "Area" } << 1 << "energy.fingers.L1.Area";
}

void TestScanTreeModel::paramPaths()
{
    QFETCH(QStringList, names);
    QFETCH(int, column);
    const QModelIndex index = find(names);
    QVERIFY(index.isValid());
    // find() always ends in column 0, so sibling() moves to the column under test. For the last
    // data row that is the value cell holding 5, and its path must still be the one of its name
    // cell.
    QTEST(m_model->paramPath(index.sibling(index.row(), column)), "path");
    QVERIFY(m_model->paramPath(QModelIndex()).isEmpty());
}

void TestScanTreeModel::dragText()
{
    QCOMPARE(m_model->mimeTypes(), QStringList { QStringLiteral("text/plain") });
    // The second index is the value cell of "version" and adds nothing to the text. The other
    // three are name cells, so four indexes give three lines, in the order of the list and with no
    // newline at the end.
    const QModelIndexList three { find({ "energy", "fingers" }), m_model->index(2, 1), m_model->index(3, 0),
                                  find({ "energy", "fingers", "L1", "Area" }) };
    // mimeData() hands a new object to the caller, so the test has to delete it.
    std::unique_ptr<QMimeData> mime(m_model->mimeData(three));
    QCOMPARE(mime->data(QStringLiteral("text/plain")),
             QByteArray("energy.fingers\nname\nenergy.fingers.L1.Area"));
    // With value cells alone there is still an object to read from, but its text is empty.
    std::unique_ptr<QMimeData> none(m_model->mimeData({ m_model->index(2, 1), m_model->index(3, 1) }));
    QVERIFY(none->data(QStringLiteral("text/plain")).isEmpty());
}

void TestScanTreeModel::modelEdges()
{
    const QModelIndex energy = m_model->index(0, 0);
    QCOMPARE(m_model->rowCount(energy), 1);
    // Children hang below column 0 only; the value cell of the same row has none, although
    // "energy" itself has one.
    QCOMPARE(m_model->rowCount(m_model->index(0, 1)), 0);
    QVERIFY(!m_model->index(0, 0).data(Qt::EditRole).isValid());
    // Valid rows are 0 to 4 and valid columns 0 and 1, so 5 and 2 are the first positions past the
    // end.
    QVERIFY(!m_model->index(5, 0).isValid());
    QVERIFY(!m_model->index(0, 2).isValid());
    QVERIFY(!m_model->parent(energy).isValid());
    QCOMPARE(m_model->parent(m_model->index(0, 0, energy)), energy);
    QCOMPARE(m_model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Parameter"));
    QCOMPARE(m_model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
    QVERIFY(!m_model->headerData(0, Qt::Vertical).isValid());
    QVERIFY(!m_model->headerData(2, Qt::Horizontal).isValid());
    QCOMPARE(m_model->flags(energy), Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
    QCOMPARE(m_model->flags(QModelIndex()), Qt::ItemFlags(Qt::NoItemFlags));

    // A null node is accepted and gives a model without rows.
    KVXDocumentModel empty(nullptr);
    QCOMPARE(empty.rowCount(), 0);
}

void TestScanTreeModel::treeItem()
{
    KVXTreeItem root(QStringLiteral("r"), QString(), nullptr);
    auto *a = new KVXTreeItem(QStringLiteral("a"), QStringLiteral("1"), &root);
    auto *b = new KVXTreeItem(QStringLiteral("b"), QString(), &root);
    root.appendChild(a);
    root.appendChild(b);
    // This item names root as its parent but is never appended. The constructor does not enter an
    // item in its parent's list, so the row lookup below finds nothing and gives -1.
    KVXTreeItem stray(QStringLiteral("s"), QString(), &root);
    // An item without a parent reports row 0.
    QCOMPARE(root.row(), 0);
    QCOMPARE(b->row(), 1);
    QCOMPARE(stray.row(), -1);
    QCOMPARE(root.child(0), a);
    // With two children the valid positions are 0 and 1; a position past the end or below zero
    // gives null.
    QVERIFY(!root.child(2));
    QVERIFY(!root.child(-1));
    QCOMPARE(a->parentItem(), &root);
}

QTEST_MAIN(TestScanTreeModel)
#include "tst_scantreemodel.moc"
