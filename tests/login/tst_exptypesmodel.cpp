// The scan kind model: the four shown kinds named by the account options, the two hidden ones,
// and the shown rows after the visibility changes.

#include "exptypesmodel.h"
#include "serviceregistry.h"
#include "userdata.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QTextDocument>
#include <QtTest>

// Tests that change account names or visibility build their own model on the stack, while the last
// two work on the shared instance and must leave none behind.
class TestExpTypesModel : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() before each test function and each data row, so names loaded into the
    // shared UserData by one test cannot show up in the next.
    void init() { UserData::instance()->reset(); }
    void defaultsAndHiddenKinds();
    void namesFollowAccountOptions();
    void toolTipShowsNameAsText_data();
    void toolTipShowsNameAsText();
    void visibilityChangesAreAnnounced();
    void instanceAndFree();
    void releasedAtItsPlaceInTheShutdown();
};

void TestExpTypesModel::defaultsAndHiddenKinds()
{
    ExpTypesModel model;
    // The tester listens to the model's signals and turns a breach of the item model contract into
    // a test failure, so it is attached before anything changes.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 4);
    QVERIFY(!model.isEmpty());
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("Full Scan"));
    QCOMPARE(model.data(model.index(3, 0), ExpTypesModel::NameRole).toString(),
             QStringLiteral("Environment"));
    // The role is given as a bare number, so renumbering the roles would fail here. Row 3 answers
    // 1: a row is not the number of its kind.
    QCOMPARE(model.data(model.index(3, 0), 257).toInt(), 1);
    QCOMPARE(model.data(model.index(1, 0), 257).toInt(), int(ExperimentTypes::STRESSTEST_SCAN));
    QCOMPARE(model.getExpName(ExperimentTypes::BA_SCAN), QStringLiteral("Before-After"));
    QCOMPARE(model.getExpName(ExperimentTypes::MEDITATION_SCAN), QStringLiteral("Meditation Scan"));
    QVERIFY(!model.visible(ExperimentTypes::BA_SCAN));
    // A kind the model does not hold gives an empty name and counts as not visible, while the
    // hidden kinds above still give their names.
    QCOMPARE(model.getExpName(ExperimentTypes::CALIBRATION_SCAN), QString());
    QVERIFY(!model.visible(ExperimentTypes::CALIBRATION_SCAN));
    // get() counts through the shown and hidden kinds together, unlike rowCount(). With four rows
    // shown, index 4 is still the hidden Before-After kind; 6 and -1 lie outside and give null.
    QCOMPARE(model.get(4)->type(), ExperimentTypes::BA_SCAN);
    QVERIFY(!model.get(6));
    QVERIFY(!model.get(-1));
    QCOMPARE(model.roleNames().size(), 3);
}

void TestExpTypesModel::namesFollowAccountOptions()
{
    ExpTypesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    UserData::instance()->load(QJsonObject {
        { "functions",
          QJsonObject {
              { "scan",
                QJsonObject { { "full_scan_name", "  Aura Scan " }, { "stress_test_name", "" } } } } } });
    // The model existed before the account data was loaded; loadItems() brings the new names into
    // it. Spaces around a name are trimmed, and an option that is present but empty gives an empty
    // name instead of the default one.
    model.loadItems();
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("Aura Scan"));
    QCOMPARE(model.data(model.index(1, 0)).toString(), QString());
}

void TestExpTypesModel::toolTipShowsNameAsText_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("markup") << "<h1>BIG</h1>pulse <60 & a<b>c</b>";
    // A name that already holds entities must come back with them intact. Handed over unescaped
    // and shown as HTML, it would read as a tag in angle brackets.
    QTest::newRow("escaped tag") << "&lt;img src=x&gt;";
    QTest::newRow("plain") << "Aura Scan";
}

// A view shows a tooltip as rich text when it looks like markup; the account's name is text.
void TestExpTypesModel::toolTipShowsNameAsText()
{
    QFETCH(QString, name);
    ExpTypesModel model;
    UserData::instance()->load(QJsonObject {
        { "functions", QJsonObject { { "scan", QJsonObject { { "full_scan_name", name } } } } } });
    model.loadItems();
    const QString tip = model.data(model.index(0, 0), Qt::ToolTipRole).toString();
    QTextDocument shown;
    // Makes the same choice between rich and plain text as a view does, so the check is on what
    // the user would read and not on how the tooltip is escaped.
    if (Qt::mightBeRichText(tip))
        shown.setHtml(tip);
    else
        shown.setPlainText(tip);
    QCOMPARE(shown.toPlainText(), name);
    // The display text carries no escaping; only the tooltip may differ from the name.
    QCOMPARE(model.data(model.index(0, 0)).toString(), name);
}

void TestExpTypesModel::visibilityChangesAreAnnounced()
{
    ExpTypesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // Index 4 is the Before-After kind, hidden at first, so its change to visible must be
    // signalled exactly once.
    QSignalSpy baVisible(model.get(4), &ExpItemType::visibleChanged);
    // Hides four kinds and shows one, yet views get a single model reset for the whole change.
    model.onlyShowItems({ 5 });
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("Before-After"));
    QCOMPARE(baVisible.count(), 1);
    QCOMPARE(reset.count(), 1);
    // With false the listed kinds are shown. They join the one already there, 1 + 2 = 3 rows, and
    // Full Scan comes first because rows keep the model's own order, not the order of showing.
    model.hideItems({ 2, 4 }, false);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("Full Scan"));
    model.hideItems({ 2, 4, 5 }, true);
    QVERIFY(model.isEmpty());
}

void TestExpTypesModel::instanceAndFree()
{
    ExpTypesModel *first = ExpTypesModel::instance();
    QCOMPARE(ExpTypesModel::instance(), first);
    ExpTypesModel::free();
    // After free() the next call makes a model again. Its address is not compared with the old
    // one, since the allocator may hand out the same memory twice.
    QVERIFY(ExpTypesModel::instance());
    ExpTypesModel::free();
}

// The engine's shutdown releases the model at its rank: after the icons it names, before the
// reference tables.
void TestExpTypesModel::releasedAtItsPlaceInTheShutdown()
{
    // QPointer turns null when the model is destroyed, which lets the test watch its lifetime
    // without owning it.
    QPointer<ExpTypesModel> model = ExpTypesModel::instance();
    QVERIFY(ServiceRegistry::contains(ServiceRegistry::ExpTypesModel));
    // The end of the range is excluded: stopping at the model's rank keeps it alive, and the next
    // call, which starts at that rank, deletes it.
    ServiceRegistry::releaseRange(ServiceRegistry::IconSource + 1, ServiceRegistry::ExpTypesModel);
    QVERIFY(model);
    ServiceRegistry::releaseRange(ServiceRegistry::ExpTypesModel, ServiceRegistry::ChakraInformation);
    QVERIFY(!model);
    QVERIFY(!ServiceRegistry::contains(ServiceRegistry::ExpTypesModel));
    // A model made afterwards is released again.
    model = ExpTypesModel::instance();
    QVERIFY(ServiceRegistry::contains(ServiceRegistry::ExpTypesModel));
    // A range from a rank to that rank plus one covers just this one service.
    ServiceRegistry::releaseRange(ServiceRegistry::ExpTypesModel, ServiceRegistry::ExpTypesModel + 1);
    QVERIFY(!model);
}

QTEST_MAIN(TestExpTypesModel)
#include "tst_exptypesmodel.moc"
