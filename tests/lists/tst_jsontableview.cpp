// The list table and its paging bar over real models and the stand-in server: the loading and
// error label, the page size from the view height, kept and found rows, the paging buttons, the
// reload guards, and the cell geometry of the delegates.

#include "accountstore.h"
#include "appconfig.h"
#include "cardlistjsontable.h"
#include "cardsjsonmodel.h"
#include "clientsession.h"
#include "contentsourcemanager.h"
#include "debuglogger.h"
#include "experimenttypes.h"
#include "explastdelegate.h"
#include "explistjsontable.h"
#include "explistmodel.h"
#include "exprecvdelegate.h"
#include "informationlabel.h"
#include "jsontablewidget.h"
#include "labeledcelldelegate.h"
#include "networkmanager.h"
#include "servercore.h"
#include "serverfixture.h"
#include "toolbaroverflow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPainter>
#include <QScopeGuard>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtTest>

#define SETTLE(model) QTRY_VERIFY_WITH_TIMEOUT(!(model).isBusy() && (model).queuedCount() == 0, 30000)

namespace {

// Reads only the header of a card list reply, so every page looks empty while the server still
// counts records: the shape of reply that could make a view reload for ever.
class EmptyPageModel : public JSONModel
{
public:
    void prepareRequest(QString &method, QJsonObject &params,
                        const QSharedPointer<JSONRequest> &) const override
    {
        method = QStringLiteral("cards_getCards");
        params.insert(QStringLiteral("frompos"), fromPos());
        params.insert(QStringLiteral("limit"), getNumLines());
    }
    bool parseResponse(const QJsonValue &result, QSharedPointer<JSONRequest> &) override
    {
        return readListHeader(result);
    }
};

} // namespace

class TestJsonTableView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void pageSizeFromHeight();
    void tooSmallViewDoesNotBlockLaterUpdates();
    void loadingAndErrorLabel();
    void labelsInsideNarrowList();
    void keepsCurrentRowById();
    void reloadTellsWhereTheCurrentRowEnds_data();
    void reloadTellsWhereTheCurrentRowEnds();
    void cardTableFindsItsCardAfterFirstResize_data();
    void cardTableFindsItsCardAfterFirstResize();
    void pagingBar();
    void narrowPagingBarShowsMore_data();
    void narrowPagingBarShowsMore();
    void emptyPageReloadsOncePerAction();
    void splitParts_data();
    void splitParts();
    void selectedStripKeepsLabelColour();
    void cellsKeepTheirOrderRightToLeft();
    void scanRowsShowWhole_data();
    void scanRowsShowWhole();

private:
    RequestLog &requests() { return m_server.server().core().requests(); }
    int listCalls() { return requests().calls(QStringLiteral("cards_getCards")).size(); }

    ServerFixture m_server;
    QTemporaryDir m_home;
};

void TestJsonTableView::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(m_server.start());
    connectClientToStandIn(m_server, m_home);
    for (int i = 0; i < 30; ++i)
        QVERIFY(m_server.addCard(QStringLiteral("Person %1").arg(i, 2, 10, QLatin1Char('0'))) > 0);
}

void TestJsonTableView::init()
{
    requests().clear();
    m_server.server().core().faults().clear();
}

void TestJsonTableView::pageSizeFromHeight()
{
    QCOMPARE(JSONTableView::rowHeightFor(10), 22);
    QCOMPARE(JSONTableView::rowHeightFor(17), 23);
    QCOMPARE(JSONTableView::linesFor(229, 22), 10);
    QCOMPARE(JSONTableView::linesFor(21, 22), 0);

    CardsJSONModel model;
    JSONTableView view(&model);
    view.resize(300, 200);
    view.show();
    // Several resizes in a row make one update.
    view.resize(300, 250);
    view.resize(300, 22 * 8 + 2 * view.frameWidth());
    QVERIFY(view.resizePending());
    QTRY_VERIFY_WITH_TIMEOUT(model.getNumLines() > 0, 30000);
    SETTLE(model);
    QCOMPARE(model.getNumLines(), JSONTableView::linesFor(view.viewport()->height(), view.verticalSize()));
    QCOMPARE(listCalls(), 1);
    QVERIFY(!view.resizePending());
}

void TestJsonTableView::tooSmallViewDoesNotBlockLaterUpdates()
{
    CardsJSONModel model;
    JSONTableView view(&model);
    view.resize(200, 2 * view.frameWidth() + 5); // not even one row fits
    view.show();
    QTRY_VERIFY_WITH_TIMEOUT(!view.resizePending(), 30000);
    QCOMPARE(model.getNumLines(), 0);
    QCOMPARE(listCalls(), 0);
    view.resize(200, 300);
    QTRY_VERIFY_WITH_TIMEOUT(model.getNumLines() > 0, 30000);
    SETTLE(model);
}

void TestJsonTableView::loadingAndErrorLabel()
{
    CardsJSONModel model;
    JSONTableView view(&model);
    view.resize(300, 300);
    view.show();
    Fault slow;
    slow.delayMs = 300;
    m_server.server().core().faults().setFault(QStringLiteral("cards_getCards"), slow);
    model.setNumLines(5);
    QVERIFY(view.loadingLabel()->isVisible());
    QCOMPARE(view.loadingLabel()->text(), QStringLiteral("Please wait..."));
    const QRect label = view.loadingLabel()->geometry();
    QCOMPARE(label.left(), (view.width() - label.width()) / 2);
    QCOMPARE(label.top(), (view.height() - label.height()) / 2);
    SETTLE(model);
    QVERIFY(!view.loadingLabel()->isVisible());
    const int rows = model.rowCount();
    QVERIFY(rows > 0);

    Fault broken;
    broken.rpcError = -32000;
    m_server.server().core().faults().setFault(QStringLiteral("cards_getCards"), broken);
    model.refreshData();
    SETTLE(model);
    QVERIFY(view.loadingLabel()->isVisible());
    QCOMPARE(view.loadingLabel()->text(),
             QStringLiteral("Error connect to server. Please check internet connection."));
    QCOMPARE(model.rowCount(), rows);
}

// The narrowest card list of the main window is about 110 px wide: Hungarian "Kérem, várjon..."
// ran past both of its edges while the cards loaded; so does "Please wait..." in a list 80 px wide,
// and the error message.
void TestJsonTableView::labelsInsideNarrowList()
{
    CardsJSONModel model;
    JSONTableView view(&model);
    view.resize(80, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    InformationLabel *label = view.loadingLabel();
    const auto inside = [&view, label] {
        const QRect shown = label->geometry();
        return QStringLiteral("%1,%2 %3x%4 in %5x%6, text needs %7 px high")
            .arg(shown.x())
            .arg(shown.y())
            .arg(shown.width())
            .arg(shown.height())
            .arg(view.width())
            .arg(view.height())
            .arg(label->heightForWidth(shown.width()));
    };
    const auto fits = [&view, label] {
        const QRect shown = label->geometry();
        return view.rect().contains(shown) && shown.height() >= label->heightForWidth(shown.width());
    };
    Fault slow;
    slow.delayMs = 300;
    m_server.server().core().faults().setFault(QStringLiteral("cards_getCards"), slow);
    model.setNumLines(5);
    QVERIFY(label->isVisible());
    QVERIFY2(fits(), qPrintable(inside()));
    SETTLE(model);

    Fault broken;
    broken.rpcError = -32000;
    m_server.server().core().faults().setFault(QStringLiteral("cards_getCards"), broken);
    model.refreshData();
    SETTLE(model);
    QVERIFY(label->isVisible());
    QVERIFY2(fits(), qPrintable(inside()));
    QCOMPARE(label->text(), QStringLiteral("Error connect to server. Please check internet connection."));
}

void TestJsonTableView::keepsCurrentRowById()
{
    CardsJSONModel model;
    model.setSortColumn(QStringLiteral("name"));
    JSONTableView view(&model);
    view.resize(300, 300);
    view.show();
    model.setNumLines(10);
    SETTLE(model);
    QCOMPARE(view.currentRow(), 0);
    view.selectRow(4);
    const int id = view.currentId();
    // The same card moves down one row when a new first card appears.
    const qint64 added = m_server.addCard(QStringLiteral("Aaron"));
    model.refreshData();
    SETTLE(model);
    QCOMPARE(view.currentId(), id);
    QCOMPARE(view.currentRow(), 5);
    // A current card that disappeared keeps its row number.
    QCOMPARE(m_server.result(QStringLiteral("cards_deleteCard"), { { "id", id } }).toInt(), 0);
    model.refreshData();
    SETTLE(model);
    QCOMPARE(view.currentRow(), 5);
    view.refreshToFirstRow();
    SETTLE(model);
    QCOMPARE(view.currentRow(), 0);
    QCOMPARE(view.currentId(), int(added));
    QCOMPARE(m_server.result(QStringLiteral("cards_deleteCard"), { { "id", added } }).toInt(), 0);
}

void TestJsonTableView::reloadTellsWhereTheCurrentRowEnds_data()
{
    QTest::addColumn<bool>("broken");
    // The current card comes back: those who follow the current row hear of it only, never of a
    // moment without one (a viewer would drop what it shows).
    QTest::newRow("reloaded") << false;
    // The reply cannot be read and the rows are gone: they hear that no row is current.
    QTest::newRow("unreadable reply") << true;
}

void TestJsonTableView::reloadTellsWhereTheCurrentRowEnds()
{
    QFETCH(bool, broken);
    CardsJSONModel model;
    model.setSortColumn(QStringLiteral("name"));
    JSONTableView view(&model);
    view.resize(300, 300);
    view.show();
    model.setNumLines(10);
    SETTLE(model);
    view.selectRow(3);
    const int id = view.currentId();
    QVERIFY(id >= 0);
    QSignalSpy changes(view.selectionModel(), &QItemSelectionModel::currentRowChanged);
    if (broken) {
        Fault fault;
        fault.result = 1;
        m_server.server().core().faults().setFault(QStringLiteral("cards_getCards"), fault);
    }
    model.refreshData();
    SETTLE(model);
    if (broken) {
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(view.currentRow(), -1);
        QVERIFY(!changes.isEmpty());
        QVERIFY(!changes.last().first().toModelIndex().isValid());
        return;
    }
    QCOMPARE(view.currentId(), id);
    for (const QList<QVariant> &change : qAsConst(changes))
        QVERIFY(change.first().toModelIndex().isValid());
}

void TestJsonTableView::cardTableFindsItsCardAfterFirstResize_data()
{
    // The card table hides its first column: in a right-to-left layout the row is still selected.
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

void TestJsonTableView::cardTableFindsItsCardAfterFirstResize()
{
    QFETCH(Qt::LayoutDirection, direction);
    CardsJSONModel model;
    CardListJSONTable view(&model, QStringLiteral("Person 27"));
    view.setLayoutDirection(direction);
    QVERIFY(view.isColumnHidden(0));
    QVERIFY(!view.isColumnHidden(1));
    QVERIFY(view.isColumnHidden(4));
    QVERIFY(view.horizontalHeader()->isHidden());
    QCOMPARE(model.getSortColumn(), QStringLiteral("name"));
    view.resize(300, 22 * 10 + 2 * view.frameWidth());
    view.show();
    QTRY_COMPARE_WITH_TIMEOUT(view.pendingFindValue(), QString(), 30000);
    SETTLE(model);
    QTRY_COMPARE_WITH_TIMEOUT(model.getFindFieldValue(), QString(), 30000);
    // "Person 27" is the 28th card by name.
    QCOMPARE(model.getPageNum(), 27 / model.getNumLines() + 1);
    QCOMPARE(view.currentIndex().data().toString(), QStringLiteral("Person 27"));
    QCOMPARE(view.selectionModel()->selectedRows(1).value(0).data().toString(), QStringLiteral("Person 27"));
    QCOMPARE(requests().calls(QStringLiteral("cards_findCard")).size(), 1);
}

void TestJsonTableView::pagingBar()
{
    CardsJSONModel model;
    auto *view = new JSONTableView(&model);
    JSONTableWidget widget(&model, view);
    QSignalSpy updated(&widget, &JSONTableWidget::onUpdateList);
    model.setNumLines(10);
    SETTLE(model);
    QCOMPARE(updated.count(), 1);
    QVERIFY(!widget.previousAction()->isEnabled());
    QVERIFY(widget.nextAction()->isEnabled());
    QVERIFY(widget.refreshAction()->isEnabled());
    widget.nextAction()->trigger();
    SETTLE(model);
    QVERIFY(widget.previousAction()->isEnabled());
    model.toLast();
    SETTLE(model);
    QVERIFY(!widget.nextAction()->isEnabled());
    QVERIFY(widget.refreshAction()->isEnabled());
    const int before = updated.count();
    model.setFindFieldValue(QStringLiteral("Person 00")); // a find alone does not update the bar
    QTRY_VERIFY_WITH_TIMEOUT(model.getPageNum() == 1, 30000);
    SETTLE(model);
    QCOMPARE(updated.count(), before + 1);
    QCOMPARE(widget.previousAction()->toolTip(), QStringLiteral("Previous"));
}

void TestJsonTableView::narrowPagingBarShowsMore_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

// A list narrowed as far as it goes (the splitter beside it dragged) keeps only the first paging
// button in sight: the others lie behind the themed extension button, pointing the reading way.
void TestJsonTableView::narrowPagingBarShowsMore()
{
    QFETCH(bool, rightToLeft);
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    CardsJSONModel model;
    auto *view = new JSONTableView(&model);
    JSONTableWidget widget(&model, view);
    model.setNumLines(10);
    SETTLE(model);
    widget.resize(widget.minimumSizeHint().width(), 300);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    auto *bar = widget.findChild<QToolBar *>();
    QVERIFY(bar);
    QTRY_VERIFY(!bar->widgetForAction(widget.refreshAction())->isVisible());
    ToolBarOverflow::check(bar);
}

void TestJsonTableView::emptyPageReloadsOncePerAction()
{
    EmptyPageModel model;
    JSONTableView view(&model);
    model.setNumLines(10);
    SETTLE(model);
    // The first answer and one reload, then it stops.
    QTRY_COMPARE_WITH_TIMEOUT(listCalls(), 2, 30000);
    SETTLE(model);
    // A reload is asked for while an answer is handled: once the events already posted have run
    // and the model is idle with nothing queued, no further call can come.
    QCoreApplication::processEvents();
    SETTLE(model);
    QCOMPARE(listCalls(), 2);
    // A new user action may reload once more.
    model.refreshData();
    QTRY_COMPARE_WITH_TIMEOUT(listCalls(), 4, 30000);
    SETTLE(model);
    QCOMPARE(listCalls(), 4);
}

void TestJsonTableView::splitParts_data()
{
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("timeWidth"); // what the time's text needs
    QTest::addColumn<QRect>("person");
    QTest::addColumn<QRect>("time");
    QTest::newRow("narrow") << QRect(0, 0, 200, 20) << int(Qt::LeftToRight) << 0 << QRect(0, 0, 99, 20)
                            << QRect(99, 0, 101, 20);
    QTest::newRow("wide") << QRect(10, 5, 600, 20) << int(Qt::LeftToRight) << 0 << QRect(10, 5, 430, 20)
                          << QRect(440, 5, 170, 20);
    QTest::newRow("wide, right to left") << QRect(10, 5, 600, 20) << int(Qt::RightToLeft) << 0
                                         << QRect(180, 5, 430, 20) << QRect(10, 5, 170, 20);
    QTest::newRow("time needs less") << QRect(10, 5, 600, 20) << int(Qt::LeftToRight) << 150
                                     << QRect(10, 5, 430, 20) << QRect(440, 5, 170, 20);
    QTest::newRow("time needs more") << QRect(0, 0, 310, 20) << int(Qt::LeftToRight) << 199
                                     << QRect(0, 0, 111, 20) << QRect(111, 0, 199, 20);
    QTest::newRow("time needs more, right to left") << QRect(0, 0, 310, 20) << int(Qt::RightToLeft) << 199
                                                    << QRect(199, 0, 111, 20) << QRect(0, 0, 199, 20);
    // The person keeps a third of the cell.
    QTest::newRow("time needs more than two thirds") << QRect(0, 0, 240, 20) << int(Qt::LeftToRight) << 199
                                                     << QRect(0, 0, 80, 20) << QRect(80, 0, 160, 20);
}

void TestJsonTableView::splitParts()
{
    QFETCH(QRect, cell);
    QFETCH(int, direction);
    QFETCH(int, timeWidth);
    QFETCH(QRect, person);
    QFETCH(QRect, time);
    const auto parts = LabeledCellDelegate::splitParts(cell, Qt::LayoutDirection(direction), timeWidth);
    QCOMPARE(parts.first, person);
    QCOMPARE(parts.second, time);
    QVERIFY(parts.second.width() <= qMax(170, timeWidth));
}

void TestJsonTableView::selectedStripKeepsLabelColour()
{
    QImage image(100, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 100, 20);
    option.backgroundBrush = QColor(Qt::red);
    option.state = QStyle::State_Selected;
    option.direction = Qt::RightToLeft;
    LabeledCellDelegate::paintStrip(&painter, option);
    option.state = QStyle::State_None;
    option.direction = Qt::LeftToRight;
    LabeledCellDelegate::paintStrip(&painter, option); // not selected: nothing
    painter.end();
    QCOMPARE(image.pixelColor(99, 10), QColor(Qt::red));
    QCOMPARE(image.pixelColor(98, 10), QColor(Qt::red));
    QCOMPARE(image.pixelColor(97, 10), QColor(Qt::white));
    QCOMPARE(image.pixelColor(0, 10), QColor(Qt::white));
}

// In Arabic a date "2026-12-15 20:20" read "20:20 2026-12-15": every delegate of the lists shows
// its cell as one isolated run; left to right the text stays as it is.
void TestJsonTableView::cellsKeepTheirOrderRightToLeft()
{
    CardsJSONModel model;
    CardListJSONTable cards(&model, QString());
    JSONTableView plain(&model);
    ExpLastDelegate last(nullptr, false);
    ExpRecvDelegate received(nullptr, false);
    const QList<const QStyledItemDelegate *> delegates {
        qobject_cast<const QStyledItemDelegate *>(plain.itemDelegate()),
        qobject_cast<const QStyledItemDelegate *>(cards.itemDelegateForColumn(1)), &last, &received
    };
    const QString when = QStringLiteral("2026-12-15 20:20");
    const QLocale locale(QLocale::Arabic);
    for (const QStyledItemDelegate *delegate : delegates) {
        QVERIFY(delegate);
        QCOMPARE(delegate->displayText(when, locale), when);
    }
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    for (const QStyledItemDelegate *delegate : delegates)
        QCOMPARE(delegate->displayText(when, locale), QChar(0x2068) + when + QChar(0x2069));
}

void TestJsonTableView::scanRowsShowWhole_data()
{
    QTest::addColumn<QString>("styleSheet");
    QTest::newRow("plain style") << QString();
    QFile light(QStringLiteral(":/theme/light/style.css"));
    QVERIFY(light.open(QIODevice::ReadOnly));
    QTest::newRow("light theme") << QString::fromUtf8(light.readAll());
}

// In a 1000-pixel window the scan list stands at its least width beside the card list: the
// newest row, a recording with its length ("2026-12-15 21:13 (00:48)"), was elided while the
// rows of single scans showed whole.
void TestJsonTableView::scanRowsShowWhole()
{
    QFETCH(QString, styleSheet);
    const qint64 card = m_server.addCard(QStringLiteral("Recording Person"));
    QVERIFY(card > 0);
    StoredScan scan;
    scan.card = card;
    scan.kind = ExperimentTypes::FULL_SCAN;
    scan.length = 0;
    scan.dt = 1796000000;
    QVERIFY(m_server.insertScan(scan) > 0);
    scan.kind = ExperimentTypes::ENVIRONMENT_SCAN;
    scan.length = 48;
    scan.dt += 86400;
    QVERIFY(m_server.insertScan(scan) > 0);
    scan.length = 99 * 3600 + 59 * 60;
    scan.dt += 86400;
    QVERIFY(m_server.insertScan(scan) > 0);

    ExpListModel model;
    model.setNumLines(20);
    model.setCardId(int(card));
    QSplitter splitter;
    splitter.setStyleSheet(styleSheet);
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *table = new ExpListJSONTable(&model, page);
    layout->addWidget(table);
    splitter.addWidget(page);
    splitter.addWidget(new QWidget);
    splitter.resize(700, 400);
    // Squeezed as far as the splitter lets the list go.
    splitter.setSizes({ 1, 699 });
    splitter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splitter));
    model.refreshData();
    SETTLE(model);
    QTRY_COMPARE(model.rowCount(), 3);
    QCoreApplication::processEvents();
    const QFontMetrics metrics(table->font());
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 1);
        const QString text = index.data(Qt::DisplayRole).toString();
        QStyleOptionViewItem option;
        option.initFrom(table->viewport());
        option.font = table->font();
        option.rect = table->visualRect(index);
        option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
        option.text = text;
        option.decorationSize = table->iconSize();
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.index = index;
        const QRect textRect = table->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, table);
        // The item painting keeps a margin on either side of the text and elides what is wider.
        const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
        QVERIFY2(textRect.width() - 2 * margin >= metrics.horizontalAdvance(text),
                 qPrintable(QStringLiteral("%1: %2 of %3 pixels, table %4 wide")
                                .arg(text)
                                .arg(textRect.width())
                                .arg(metrics.horizontalAdvance(text))
                                .arg(table->width())));
    }
    // With LUMETRA_TEST_SHOTS naming a folder, the list's picture goes there for a look.
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty())
        splitter.grab().save(QDir(shots).filePath(
            QStringLiteral("scanlist-%1.png").arg(QTest::currentDataTag()).replace(' ', '-')));
    // The recordings' lengths are there to be shown.
    QVERIFY(model.index(0, 1).data().toString().endsWith(QStringLiteral(" (99:59)")));
}

QTEST_MAIN(TestJsonTableView)
#include "tst_jsontableview.moc"
