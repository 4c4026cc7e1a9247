// The comparison selection and its panel: only comparable kinds enter, once each; the kind filter
// shows one kind and every panel follows it; the buttons follow the counts; a click in the delete
// column removes a scan after a Yes; drops only report the dragged ids.

#include "compare.h"
#include "compareitem.h"
#include "comparelistwindow.h"
#include "comparemodel.h"
#include "contentsourcemanager.h"
#include "deletebuttondelegate.h"
#include "downloadsource.h"
#include "formhandlers.h"
#include "iconsource.h"
#include "listmodeltester.h"
#include "lumetraresources.h"
#include "scripteddialoghandler.h"
#include "translatedtables.h"
#include "utils.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

namespace {

// Builds a scan with just the fields the tests read. Each call returns a new object, so two calls
// with the same id give two separate items that agree only by id; the checks on duplicates and
// updates rely on that. Pass a different dt where the order of rows matters.
QSharedPointer<ExpItem> scan(int id, ExperimentTypes::Type kind, int dt = 1700000000, int length = 0)
{
    auto item = QSharedPointer<ExpItem>::create();
    item->setId(id);
    item->setExptype(kind);
    item->setDt(dt);
    item->setLength(length);
    return item;
}

// The card id is 7 for each name, so cards made here differ by name alone. Whatever tells rows
// apart in these tests must therefore be the id of the scan.
QSharedPointer<CardItem> card(const QString &name)
{
    auto item = QSharedPointer<CardItem>::create();
    item->setId(7);
    item->setName(name);
    item->setSex(1);
    return item;
}

} // namespace

// The tests share the one Compare instance, so rows and the kind filter are common state. Qt Test
// runs the private slots in the order of their declaration, and a test that needs a certain kind
// filter sets it itself instead of counting on what the one before left behind.
class TestCompare : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this after each test function and after each data row, also when a check has
    // failed. Without it the row counts below, which start from an empty list, would include scans
    // of the test before.
    void cleanup() { Compare::instance()->clear(); }
    void onlyComparableKindsOnce();
    void kindFilter();
    void columns();
    void dropsOnlyReport();
    void enableCompareNeedsCachedFiles();
    void panelButtonsFollowCounts();
    void newPanelTakesListState_data();
    void newPanelTakesListState();
    void panelKindNamesFollowLanguage();
    void panelControlsNeverOverlap_data();
    void panelControlsNeverOverlap();
    void panelFirstFrameLaidOut_data();
    void panelFirstFrameLaidOut();
    void panelsFollowAddedKind();
    void deleteColumnAsks();
    void deleteIconCentred();
    void formHandlers();
};

void TestCompare::initTestCase()
{
    // Set before ContentSourceManager::init(), so that standard paths asked for from here on lead
    // to Qt's test locations and not to the user's own data. enableCompareNeedsCachedFiles()
    // writes files.
    QStandardPaths::setTestModeEnabled(true);
    ContentSourceManager::init();
    IconSource::registerDefaults();
    // One tester for each model is enough for the whole run, since both models belong to the
    // shared Compare instance and are not made anew for each test.
    new ListModelTester(Compare::instance()->model(), this);
    new ListModelTester(Compare::instance()->proxyModel(), this);
}

void TestCompare::onlyComparableKindsOnce()
{
    Compare *list = Compare::instance();
    QSignalSpy added(list, &Compare::added);
    // The ids 10 + kind differ from each other, so a scan that is refused here is refused for its
    // kind and not as a duplicate.
    for (auto kind :
         { ExperimentTypes::MEDITATION_SCAN, ExperimentTypes::BA_SCAN, ExperimentTypes::CALIBRATION_SCAN })
        list->addToCompare(card(QStringLiteral("A")), scan(10 + int(kind), kind));
    QCOMPARE(list->model()->rowCount(), 0);
    QCOMPARE(added.count(), 0);

    // Both scans have id 5, and the second comes with another card name. It is dropped without a
    // signal: one row and one added() remain. The signal carries the kind, 2 for a full scan, not
    // the id 5.
    list->addToCompare(card(QStringLiteral("A")), scan(5, ExperimentTypes::FULL_SCAN));
    list->addToCompare(card(QStringLiteral("B")), scan(5, ExperimentTypes::FULL_SCAN));
    QCOMPARE(list->model()->rowCount(), 1);
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.at(0).at(0).toInt(), 2);

    // An update changes the stored row; an update of an absent scan adds nothing.
    auto renamed = scan(5, ExperimentTypes::FULL_SCAN);
    renamed->setComments(QStringLiteral("after"));
    // The stored row is found by the scan id 5. The name then comes from the card and the comments
    // from the scan, so both arguments have to reach the row.
    list->updateInCompare(card(QStringLiteral("Renamed")), renamed);
    list->updateInCompare(card(QStringLiteral("C")), scan(6, ExperimentTypes::FULL_SCAN));
    QCOMPARE(list->model()->rowCount(), 1);
    QCOMPARE(list->model()->getItem(5)->property("name").toString(), QStringLiteral("Renamed"));
    QCOMPARE(list->model()->getItem(5)->property("comments").toString(), QStringLiteral("after"));

    // An empty set counts as present. Otherwise one absent scan is enough for false: here 5 is in
    // the list and 6 is not.
    QVERIFY(list->allExperimentsExistsInCompare({}));
    QVERIFY(list->allExperimentsExistsInCompare({ scan(5, ExperimentTypes::FULL_SCAN) }));
    QVERIFY(!list->allExperimentsExistsInCompare(
        { scan(5, ExperimentTypes::FULL_SCAN), scan(6, ExperimentTypes::FULL_SCAN) }));
}

void TestCompare::kindFilter()
{
    Compare *list = Compare::instance();
    QSignalSpy changed(list, &Compare::expTypefilterChanged);
    // The filter may already stand at 4 when this test starts, so the expected number of signals
    // depends on it: none from 4, one from any other value. The second call with 4 must add no
    // signal in either case.
    const int before = list->expType();
    list->setExpType(4);
    list->setExpType(4);
    QCOMPARE(changed.count(), before == 4 ? 0 : 1);
    QCOMPARE(list->expType(), 4);

    // Three full scans (kind 2) and one environment scan (kind 1) go in. The filter narrows only
    // the proxy: with 2 it shows three rows while the model keeps four, and with 1 it shows one.
    for (int id = 1; id <= 3; ++id)
        list->addToCompare(card(QStringLiteral("P")), scan(id, ExperimentTypes::FULL_SCAN));
    list->addToCompare(card(QStringLiteral("P")), scan(4, ExperimentTypes::ENVIRONMENT_SCAN));
    list->setExpType(2);
    QCOMPARE(list->proxyModel()->rowCount(), 3);
    QCOMPARE(list->model()->rowCount(), 4);
    list->setExpType(1);
    QCOMPARE(list->proxyModel()->rowCount(), 1);

    // Removing through a filter index takes the scan it shows.
    list->remove(list->proxyModel()->index(0, 0));
    QVERIFY(!list->model()->itemExists(4));
    // An invalid index, as a view gives when nothing is selected, must remove nothing: the four
    // scans less the one removed above leave three.
    list->remove(QModelIndex());
    QCOMPARE(list->model()->rowCount(), 3);
}

void TestCompare::columns()
{
    Compare *list = Compare::instance();
    list->addToCompare(card(QStringLiteral("Long")),
                       scan(21, ExperimentTypes::ENVIRONMENT_SCAN, 1700000000, 300));
    list->addToCompare(card(QStringLiteral("Short")), scan(22, ExperimentTypes::FULL_SCAN, 1700000000, 0));
    CompareModel *model = list->model();
    // Rows are looked up by id, so the checks do not depend on the order in which the model keeps
    // its scans.
    const int longRow = model->getRowById(21);
    const int shortRow = model->getRowById(22);
    // The expected text is worked out in local time instead of being written as a literal, so the
    // test holds in any time zone. Scan 22 has length 0 and shows this text alone; scan 21 has
    // length 300 and gets a part in brackets after it.
    const QString created
        = QDateTime::fromSecsSinceEpoch(1700000000).toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    QCOMPARE(model->index(shortRow, CompareModel::CreatedLengthColumn).data().toString(), created);
    const QString withLength = model->index(longRow, CompareModel::CreatedLengthColumn).data().toString();
    QVERIFY2(withLength.startsWith(created + QStringLiteral(" (")) && withLength.endsWith(QLatin1Char(')')),
             qPrintable(withLength));
    QCOMPARE(withLength, formatExpTimes(1700000000, 300, false));
    // The kind column holds the number the filter matches, not an enumerator name.
    QCOMPARE(model->index(longRow, CompareModel::TypeColumn).data().toString(), QStringLiteral("1"));
    QCOMPARE(model->index(longRow, CompareModel::ITypeColumn).data().toInt(), 1);
    QCOMPARE(model->index(longRow, CompareModel::NameColumn).data().toString(), QStringLiteral("Long"));
    QVERIFY(
        !model->index(longRow, CompareModel::NameColumn).data(Qt::DecorationRole).value<QIcon>().isNull());
    QVERIFY(!model->index(longRow, CompareModel::CreatedLengthColumn)
                 .data(Qt::DecorationRole)
                 .value<QIcon>()
                 .isNull());
    // The delete cell has no text of its own. Its icon is drawn by DeleteButtonDelegate, which
    // deleteIconCentred() checks on this same column.
    QVERIFY(!model->index(longRow, CompareModel::DeleteColumn).data().isValid());
    QCOMPARE(model->index(longRow, CompareModel::DtColumn).data().toInt(), 1700000000);
    QCOMPARE(model->headerData(CompareModel::CreatedLengthColumn, Qt::Horizontal).toString(),
             QStringLiteral("Created (length)"));
    // The invalid index stands for the space outside the rows. It must accept drops too, or a view
    // of an empty list, which has no row to drop on, could not take any.
    QVERIFY(model->flags(QModelIndex()).testFlag(Qt::ItemIsDropEnabled));
    QVERIFY(model->flags(model->index(0, 0)).testFlag(Qt::ItemIsDropEnabled));
}

void TestCompare::dropsOnlyReport()
{
    CompareModel *model = Compare::instance()->model();
    QSignalSpy dropped(model, &CompareModel::expDropped);
    QMimeData data;
    // The ids are deliberately out of order: 42, 7, 19 must arrive in the order they were dragged,
    // neither sorted nor turned round.
    data.setData(BaseListModel::mimeType(), BaseListModel::encodeIds({ 42, 7, 19 }));
    QVERIFY(model->dropMimeData(&data, Qt::MoveAction, -1, -1, QModelIndex()));
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped.at(0).at(0).value<QVector<int>>(), (QVector<int> { 42, 7, 19 }));
    // The drop carries nothing but ids, so the model adds no rows itself. Filling the list is left
    // to whoever receives expDropped().
    QCOMPARE(model->rowCount(), 0);
}

void TestCompare::enableCompareNeedsCachedFiles()
{
    DownloadSource *source = ContentSourceManager::instance()->getDownloadSource();
    QVERIFY(source);
    // Files are made for 31 and 33 but not for 32. In the set of three below the gap thus lies in
    // the middle, and a check that looked only at the first or the last scan would wrongly pass.
    for (int id : { 31, 33 }) {
        // The server and account's folder is made by the first download, which the test skips.
        QVERIFY(QDir().mkpath(QFileInfo(source->getTempCacheFileName(id)).absolutePath()));
        QFile file(source->getTempCacheFileName(id));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<lumetra version=\"1\"></lumetra>");
    }
    // An empty set gives true, as it does for allExperimentsExistsInCompare(). A caller that needs
    // at least one scan has to check that itself.
    QVERIFY(Compare::enableCompare({}));
    QVERIFY(Compare::enableCompare(
        { scan(31, ExperimentTypes::FULL_SCAN), scan(33, ExperimentTypes::FULL_SCAN) }));
    // The second scan is not downloaded: false whatever the third.
    QVERIFY(
        !Compare::enableCompare({ scan(31, ExperimentTypes::FULL_SCAN), scan(32, ExperimentTypes::FULL_SCAN),
                                  scan(33, ExperimentTypes::FULL_SCAN) }));
    // A cached scan of a kind that cannot be compared.
    QVERIFY(!Compare::enableCompare({ scan(31, ExperimentTypes::MEDITATION_SCAN) }));
}

// The two buttons follow different counts. "Compare" needs two scans of the kind on show, while
// "Clear all" needs one scan of whatever kind, even one that the filter hides.
void TestCompare::panelButtonsFollowCounts()
{
    Compare *list = Compare::instance();
    CompareListWindow panel;
    auto *compareButton = panel.findChild<QToolButton *>(QStringLiteral("CompareButton"));
    auto *clearButton = panel.findChild<QToolButton *>(QStringLiteral("ClearAllButton"));
    auto *kinds = panel.findChild<QComboBox *>(QStringLiteral("ExpTypeComboBox"));
    auto *info = panel.findChild<QLabel *>(QStringLiteral("CompareInfoLabel"));
    auto *table = panel.findChild<QTableView *>(QStringLiteral("tableView"));
    QVERIFY(compareButton && clearButton && kinds && info && table);
    QVERIFY(!compareButton->isEnabled() && !clearButton->isEnabled());
    QCOMPARE(table->model(), list->proxyModel());
    for (int column : { 0, 3, 5, 6 })
        QVERIFY(table->isColumnHidden(column));
    // A width of 20 leaves 2 pixels on either side of the 16 pixel icon, the same cell width that
    // deleteIconCentred() uses.
    QCOMPARE(table->horizontalHeader()->sectionSize(CompareModel::DeleteColumn), 20);

    // The kinds are found by the number stored with the entry, not by text or position, so neither
    // the language nor the order of the box matters.
    const int full = kinds->findData(int(ExperimentTypes::FULL_SCAN));
    const int env = kinds->findData(int(ExperimentTypes::ENVIRONMENT_SCAN));
    QVERIFY(full >= 0 && env >= 0);
    kinds->setCurrentIndex(full);
    // The panel is never shown in this test, so isVisible() would be false for all its children.
    // isHidden() tells whether the label itself was hidden.
    QVERIFY(!info->isHidden());
    // Scan 1 is added first but is 100 seconds newer than scan 2. Row 0 must therefore hold id 2,
    // which the order of adding would not give.
    list->addToCompare(card(QStringLiteral("A")), scan(1, ExperimentTypes::FULL_SCAN, 1700000200));
    list->addToCompare(card(QStringLiteral("B")), scan(2, ExperimentTypes::FULL_SCAN, 1700000100));
    QVERIFY(compareButton->isEnabled() && clearButton->isEnabled());
    // Oldest scan first.
    QCOMPARE(table->model()->index(0, CompareModel::IdColumn).data().toInt(), 2);

    QSignalSpy compare(&panel, &CompareListWindow::compare);
    compareButton->click();
    QCOMPARE(compare.count(), 1);
    QCOMPARE(compare.at(0).at(0).toInt(), int(ExperimentTypes::FULL_SCAN));

    // No environment scan is in the list, so "Compare" goes off. The two full scans are still
    // there behind the filter and keep "Clear all" on.
    kinds->setCurrentIndex(env);
    QVERIFY(info->isHidden());
    QVERIFY(!compareButton->isEnabled());
    QVERIFY(clearButton->isEnabled());

    // The filter still shows environment scans, yet the two hidden full scans go as well: clearing
    // works on the whole list, not on the rows in view.
    clearButton->click();
    QCOMPARE(list->model()->rowCount(), 0);
    QVERIFY(!compareButton->isEnabled() && !clearButton->isEnabled());

    QSignalSpy addClicked(&panel, &CompareListWindow::addClicked);
    // click() does nothing on a disabled button, so the button is enabled before it is used.
    panel.enableAddButton(true);
    panel.findChild<QToolButton *>(QStringLiteral("AddButton"))->click();
    QCOMPARE(addClicked.count(), 1);
}

void TestCompare::newPanelTakesListState_data()
{
    // The scans already in the list when the panel is made; the panel shows full scans.
    QTest::addColumn<QVector<int>>("kinds");
    QTest::addColumn<bool>("compareEnabled");
    QTest::addColumn<bool>("clearEnabled");
    const int full = ExperimentTypes::FULL_SCAN;
    const int env = ExperimentTypes::ENVIRONMENT_SCAN;
    QTest::newRow("empty list") << QVector<int>() << false << false;
    // One scan against two marks the limit between the buttons. The row with two environment scans
    // shows that "Compare" counts only the chosen kind, not the total.
    QTest::newRow("one full scan") << QVector<int> { full } << false << true;
    QTest::newRow("two full scans") << QVector<int> { full, full } << true << true;
    QTest::newRow("other kinds only") << QVector<int> { env, env } << false << true;
    QTest::newRow("two full scans among others") << QVector<int> { env, full, env, full } << true << true;
}

void TestCompare::newPanelTakesListState()
{
    QFETCH(QVector<int>, kinds);
    QFETCH(bool, compareEnabled);
    QFETCH(bool, clearEnabled);
    Compare *list = Compare::instance();
    // The filter and the scans are set before the panel exists. No signal about them can reach it,
    // so the panel has to read the kind and both counts while it is being made.
    list->setExpType(ExperimentTypes::FULL_SCAN);
    // The ids 100 + i differ, so scans of the same kind are not dropped as duplicates.
    for (int i = 0; i < kinds.size(); ++i)
        list->addToCompare(card(QStringLiteral("P")),
                           scan(100 + i, ExperimentTypes::Type(kinds.at(i)), 1700000000 + i));
    // A scan list opened later (another page, the next log-in's window) makes its panel now.
    CompareListWindow panel;
    auto *selector = panel.findChild<QComboBox *>(QStringLiteral("ExpTypeComboBox"));
    QVERIFY(selector);
    QCOMPARE(selector->currentData().toInt(), int(ExperimentTypes::FULL_SCAN));
    auto *compareButton = panel.findChild<QToolButton *>(QStringLiteral("CompareButton"));
    auto *clearButton = panel.findChild<QToolButton *>(QStringLiteral("ClearAllButton"));
    QVERIFY(compareButton && clearButton);
    QCOMPARE(compareButton->isEnabled(), compareEnabled);
    QCOMPARE(clearButton->isEnabled(), clearEnabled);

    // The enabled buttons work from the start, as a user uses them.
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy compare(&panel, &CompareListWindow::compare);
    // "Compare" is clicked first because it leaves the list as it is. Clearing first would empty
    // the list and switch "Compare" off before it could be tried.
    if (compareEnabled) {
        QTest::mouseClick(compareButton, Qt::LeftButton);
        QCOMPARE(compare.count(), 1);
        QCOMPARE(compare.at(0).at(0).toInt(), int(ExperimentTypes::FULL_SCAN));
    }
    if (clearEnabled) {
        QTest::mouseClick(clearButton, Qt::LeftButton);
        QCOMPARE(list->model()->rowCount(), 0);
        QVERIFY(!compareButton->isEnabled() && !clearButton->isEnabled());
    }
}

void TestCompare::panelControlsNeverOverlap_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("secondRow");
    const QStringList english { QStringLiteral("Add"), QStringLiteral("Clear all"),
                                QStringLiteral("Compare") };
    const QStringList german { QStringLiteral("Hinzufügen"), QStringLiteral("Alle entfernen"),
                               QStringLiteral("Vergleichen") };
    // At 500 pixels the English words fit in one row and the German ones do not, while at 800 the
    // German ones fit too. The choice must therefore follow the width of the texts and not a fixed
    // limit.
    QTest::newRow("English, widest panel") << english << 500 << false;
    QTest::newRow("German, widest panel") << german << 500 << true;
    QTest::newRow("German, wide window") << german << 800 << false;
    QTest::newRow("German, narrow") << german << 330 << true;
}

void TestCompare::panelControlsNeverOverlap()
{
    // The list panel is at most 500 pixels wide: long words must not push a button over the kind
    // selector.
    QFETCH(QStringList, texts);
    QFETCH(int, width);
    QFETCH(bool, secondRow);
    // The panel is a child of a plain host, so it gets exactly the width asked for. The window
    // system may change the size of a top-level window.
    QWidget host;
    auto *panel = new CompareListWindow(&host);
    auto *add = panel->findChild<QToolButton *>(QStringLiteral("AddButton"));
    auto *kinds = panel->findChild<QComboBox *>(QStringLiteral("ExpTypeComboBox"));
    auto *clear = panel->findChild<QToolButton *>(QStringLiteral("ClearAllButton"));
    auto *compare = panel->findChild<QToolButton *>(QStringLiteral("CompareButton"));
    add->setText(texts.at(0));
    clear->setText(texts.at(1));
    compare->setText(texts.at(2));
    panel->setGeometry(0, 0, width, 400);
    host.resize(width, 400);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Changing texts and sizes posts layout requests. They are delivered here, and again after the
    // wait below, because moving buttons between rows can post new ones; positions read earlier
    // could be out of date.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    QTRY_COMPARE(panel->buttonsOnSecondRow(), secondRow);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QList<QWidget *> controls { add, kinds, clear, compare };
    for (int i = 0; i < controls.size(); ++i) {
        QWidget *control = controls.at(i);
        QTRY_VERIFY(control->isVisible());
        // mapTo() gives positions in the panel's own coordinates, so the controls can be compared
        // whatever container each of them stands in.
        const QRect area(control->mapTo(panel, QPoint(0, 0)), control->size());
        QVERIFY2(panel->rect().contains(area), qPrintable(control->objectName()));
        // Controls squeezed below their smallest useful width would not overlap either, so the
        // width is checked as well.
        QVERIFY2(control->width() >= control->minimumSizeHint().width(), qPrintable(control->objectName()));
        // Starting at i + 1 checks each pair once: four controls make 3 + 2 + 1 = 6 pairs.
        for (int j = i + 1; j < controls.size(); ++j) {
            const QRect other(controls.at(j)->mapTo(panel, QPoint(0, 0)), controls.at(j)->size());
            QVERIFY2(
                !area.intersects(other),
                qPrintable(control->objectName() + QStringLiteral(" over ") + controls.at(j)->objectName()));
        }
    }
    // The buttons still work where they stand.
    QSignalSpy addClicked(panel, &CompareListWindow::addClicked);
    panel->enableAddButton(true);
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(addClicked.count(), 1);
}

void TestCompare::panelFirstFrameLaidOut_data()
{
    QTest::addColumn<int>("shownWidth");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("secondRow");
    QTest::newRow("shown narrow") << 330 << 330 << true;
    QTest::newRow("shown at 500") << 500 << 500 << true;
    // The last two rows change the width after the panel was shown, one in each direction, so the
    // buttons must be able to move to the second row and also back.
    QTest::newRow("narrowed") << 800 << 330 << true;
    QTest::newRow("widened") << 330 << 800 << false;
}

void TestCompare::panelFirstFrameLaidOut()
{
    // The controls stand in their rows from the first frame on: when the panel is shown or
    // resized, the moved "Clear all" and "Compare" are laid out before anything is painted, not
    // after a posted layout request (until then "Clear all" covered "Add").
    QFETCH(int, shownWidth);
    QFETCH(int, width);
    QFETCH(bool, secondRow);
    QWidget host;
    auto *panel = new CompareListWindow(&host);
    auto *add = panel->findChild<QToolButton *>(QStringLiteral("AddButton"));
    auto *kinds = panel->findChild<QComboBox *>(QStringLiteral("ExpTypeComboBox"));
    auto *clear = panel->findChild<QToolButton *>(QStringLiteral("ClearAllButton"));
    auto *compare = panel->findChild<QToolButton *>(QStringLiteral("CompareButton"));
    add->setText(QStringLiteral("Hinzufügen"));
    clear->setText(QStringLiteral("Alle entfernen"));
    compare->setText(QStringLiteral("Vergleichen"));
    panel->setGeometry(0, 0, shownWidth, 400);
    // The host takes the larger of the two widths, 800 when the panel goes from 330 to 800. The
    // panel then stays inside it, and only the panel is resized later.
    host.resize(qMax(shownWidth, width), 400);
    host.show();
    // The first layout is finished here, so what follows shows the effect of the resize alone.
    // When the widths are equal this is skipped, since handling events would hide a late layout.
    if (width != shownWidth) {
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCoreApplication::processEvents();
        panel->resize(width, 400);
    }
    // No events are processed from here on: this is what the next paint shows.
    QCOMPARE(panel->buttonsOnSecondRow(), secondRow);
    const QList<QWidget *> controls { add, kinds, clear, compare };
    for (int i = 0; i < controls.size(); ++i) {
        const QRect area(controls.at(i)->mapTo(panel, QPoint(0, 0)), controls.at(i)->size());
        QVERIFY2(panel->rect().contains(area), qPrintable(controls.at(i)->objectName()));
        for (int j = i + 1; j < controls.size(); ++j) {
            const QRect other(controls.at(j)->mapTo(panel, QPoint(0, 0)), controls.at(j)->size());
            QVERIFY2(!area.intersects(other),
                     qPrintable(controls.at(i)->objectName() + QStringLiteral(" over ")
                                + controls.at(j)->objectName()));
        }
    }
    // "Clear all" leads the second row, below the first; "Compare" ends its row.
    const QRect addArea(add->mapTo(panel, QPoint(0, 0)), add->size());
    const QRect clearArea(clear->mapTo(panel, QPoint(0, 0)), clear->size());
    const QRect compareArea(compare->mapTo(panel, QPoint(0, 0)), compare->size());
    if (secondRow) {
        // QRect::bottom() is the last pixel row inside the rectangle, so a top greater than it
        // means that the two buttons share no row.
        QVERIFY(clearArea.top() > addArea.bottom());
        QCOMPARE(clearArea.left(), addArea.left());
    } else {
        QCOMPARE(clearArea.top(), addArea.top());
    }
    // The right edge must reach a limit that grows with the panel only up to a point: 322 - 4 =
    // 318 at width 330, 488 at 500, but 700 - 4 = 696 at 800, where 792 is cut to 700.
    QVERIFY(compareArea.right() >= qMin(panel->width() - 8, 700) - 4);
    // With LUMETRA_TEST_SHOTS naming a folder, the panel's first frame goes there for a look.
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    // The picture is named after the data row with spaces turned into hyphens, so "shown narrow"
    // becomes comparepanel-shown-narrow.png. Nothing is checked here, and a failed save does not
    // fail the test.
    if (!shots.isEmpty())
        panel->grab().save(QDir(shots).filePath(
            QStringLiteral("comparepanel-%1.png").arg(QTest::currentDataTag()).replace(' ', '-')));
}

void TestCompare::panelsFollowAddedKind()
{
    Compare *list = Compare::instance();
    CompareListWindow first;
    CompareListWindow second;
    auto *firstKinds = first.findChild<QComboBox *>(QStringLiteral("ExpTypeComboBox"));
    auto *secondKinds = second.findChild<QComboBox *>(QStringLiteral("ExpTypeComboBox"));
    // The choice is made in the first panel only. The second gets it through the shared Compare,
    // which holds one kind filter for all panels.
    firstKinds->setCurrentIndex(firstKinds->findData(int(ExperimentTypes::FULL_SCAN)));
    QTRY_COMPARE(secondKinds->currentData().toInt(), int(ExperimentTypes::FULL_SCAN));

    // The new scan is of a kind that neither panel shows. Adding it has to move the shared filter,
    // and both boxes with it, to that kind, or the scan would stay out of sight.
    list->addToCompare(card(QStringLiteral("S")), scan(3, ExperimentTypes::STRESSTEST_SCAN));
    // Switched after the current event, not inside the call.
    QCOMPARE(firstKinds->currentData().toInt(), int(ExperimentTypes::FULL_SCAN));
    QTRY_COMPARE(firstKinds->currentData().toInt(), int(ExperimentTypes::STRESSTEST_SCAN));
    QTRY_COMPARE(secondKinds->currentData().toInt(), int(ExperimentTypes::STRESSTEST_SCAN));
    QCOMPARE(list->expType(), int(ExperimentTypes::STRESSTEST_SCAN));
}

void TestCompare::deleteColumnAsks()
{
    Compare *list = Compare::instance();
    // The handler answers message boxes from the script, so no real box stops the test. The plain
    // pointer below is taken from the guard, which has to stay alive as long as that pointer is
    // used.
    const auto guard = ScriptedDialogHandler::install();
    ScriptedDialogHandler *dialogs = guard->handler.get();
    CompareListWindow panel;
    panel.resize(402, 300);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *kinds = panel.findChild<QComboBox *>(QStringLiteral("ExpTypeComboBox"));
    kinds->setCurrentIndex(kinds->findData(int(ExperimentTypes::FULL_SCAN)));
    list->addToCompare(card(QStringLiteral("A")), scan(1, ExperimentTypes::FULL_SCAN));
    auto *table = panel.findChild<QTableView *>(QStringLiteral("tableView"));
    QTRY_COMPARE(table->model()->rowCount(), 1);

    const QRect nameCell = table->visualRect(table->model()->index(0, CompareModel::NameColumn));
    // Mouse events go to the viewport, since visualRect() gives positions in its coordinates. A
    // click on the name must not bring up the question.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, nameCell.center());
    QCOMPARE(dialogs->messageRequests.size(), 0);

    const QRect deleteCell = table->visualRect(table->model()->index(0, CompareModel::DeleteColumn));
    // The answer is set before the click, because the question is asked while the click is being
    // handled.
    dialogs->answerMessage(QMessageBox::No);
    // The point (1, 1) lies outside the icon, which starts 2 pixels in from the left of a 20 pixel
    // cell. The whole cell must react, not just the picture. After the No the row has to stay.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, deleteCell.topLeft() + QPoint(1, 1));
    QCOMPARE(dialogs->messageRequests.size(), 1);
    QCOMPARE(dialogs->messageRequests.last().text, QStringLiteral("Remove from compare ?"));
    QCOMPARE(list->model()->rowCount(), 1);

    dialogs->answerMessage(QMessageBox::Yes);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, deleteCell.center());
    QCOMPARE(list->model()->rowCount(), 0);
}

void TestCompare::deleteIconCentred()
{
    DeleteButtonDelegate delegate(QStringLiteral(":/images/icons/delete.svg"));
    QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), QModelIndex()), QSize(18, 18));
    // The 16 pixel icon is centred with halves rounded down: (20 - 16) / 2 = 2 across and (25 -
    // 16) / 2 = 4 down. In the next cell, 21 wide and 16 high, it stands 2 in and 0 down, at 102,
    // 40.
    QCOMPARE(delegate.iconRect(QRect(0, 0, 20, 25)), QRect(2, 4, 16, 16));
    QCOMPARE(delegate.iconRect(QRect(100, 40, 21, 16)), QRect(102, 40, 16, 16));

    // The icon lands in the middle of the cell, on a selected row in the selected mode.
    Compare::instance()->addToCompare(card(QStringLiteral("A")), scan(1, ExperimentTypes::FULL_SCAN));
    QImage image(20, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 20, 30);
    option.state = QStyle::State_Enabled;
    delegate.paint(&painter, option, Compare::instance()->model()->index(0, CompareModel::DeleteColumn));
    painter.end();
    // The search starts from an impossible span, top 30 and bottom -1, which stays as it is if no
    // pixel was painted.
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
    // In a cell 30 high the icon covers rows 7 to 22, as (30 - 16) / 2 = 7 and 7 + 15 = 22. The
    // last condition is the one that fails when nothing was drawn, because the untouched start
    // values pass the first two.
    QVERIFY(top >= 7 && bottom <= 22 && bottom > top);
}

// A language switch after the panel was made: the kind box speaks the new language and keeps
// the chosen kind.
void TestCompare::panelKindNamesFollowLanguage()
{
    lumetraInitResources();
    CompareListWindow panel;
    auto *kinds = panel.findChild<QComboBox *>(QStringLiteral("ExpTypeComboBox"));
    QVERIFY(kinds);
    const int full = kinds->findData(int(ExperimentTypes::FULL_SCAN));
    const int env = kinds->findData(int(ExperimentTypes::ENVIRONMENT_SCAN));
    QVERIFY(full >= 0 && env >= 0);
    QCOMPARE(kinds->itemText(full), QStringLiteral("Full Scan"));
    kinds->setCurrentIndex(env);
    // The number of entries is kept to show that a rebuild renames them in place and does not add
    // a second set.
    const int count = kinds->count();

    QTranslator german;
    QVERIFY(german.load(QStringLiteral("lumetra_de.qm"), QStringLiteral(":/lang")));
    // The translator goes in before the rebuild, which otherwise would fetch the names in the old
    // language again. The new names are checked without waiting, so the box must be updated within
    // the rebuild call.
    QCoreApplication::installTranslator(&german);
    TranslatedTables::rebuild();
    QCOMPARE(kinds->itemText(full), QStringLiteral("Vollscan"));
    QCOMPARE(kinds->itemText(env), QStringLiteral("Umgebung"));
    QCOMPARE(kinds->count(), count);
    QCOMPARE(kinds->currentIndex(), env);
    // Renaming the entries must not pass through another selection, since a change of the box also
    // changes the filter that all panels share.
    QCOMPARE(Compare::instance()->expType(), int(ExperimentTypes::ENVIRONMENT_SCAN));

    // The translator is local to this test and is taken out before it ends. The second rebuild
    // brings the English names back; without it the shared tables would stay German for the tests
    // that follow.
    QCoreApplication::removeTranslator(&german);
    TranslatedTables::rebuild();
    QCOMPARE(kinds->itemText(full), QStringLiteral("Full Scan"));
}

// Every handler of the form, as its meta-object lists them, is a private slot that the form
// connects by name, once; the handlers it must have are named.
void TestCompare::formHandlers()
{
    // The collector has to exist before the panel, as Qt gives its warnings about handlers without
    // a matching child while the form is being set up.
    ByNameWarnings warnings;
    CompareListWindow widget;
    // Every handler of the form found its child: Qt says so only with a warning.
    QCOMPARE(warnings.messages(), QStringList());
    // The result is a text naming the faults, and an empty one means none. Comparing it with an
    // empty string puts the faulty handler into the message of a failed test.
    QCOMPARE(byNameHandlerFaults(&widget,
                                 { "on_ExpTypeComboBox_currentIndexChanged(int)",
                                   "on_CompareButton_clicked()", "on_tableView_clicked(QModelIndex)" }),
             QString());
}

QTEST_MAIN(TestCompare)
#include "tst_compare.moc"
