// The chakra dynamics window against the stand-in server: asymmetry values placed on the -100 ..
// 100 axis with their texts, the row labels filled up with days, two synchronisations on opening
// (the second served by the cache), the overlay during loading and on errors, centre names, the
// zone alpha of the dark theme, scrolling.

#include "accountstore.h"
#include "appconfig.h"
#include "appfolders.h"
#include "chakrainformation.h"
#include "chakrasdynamicwindow.h"
#include "clientsession.h"
#include "contentsourcemanager.h"
#include "debuglogger.h"
#include "experimentpropertymodel.h"
#include "formhandlers.h"
#include "listresources.h"
#include "networkmanager.h"
#include "overlaywidget.h"
#include "qplotnumericaxis.h"
#include "qplotpointsarrayvertical.h"
#include "qplotsymbolicaxis.h"
#include "qplotwidget.h"
#include "scannode.h"
#include "servercore.h"
#include "serverdatabase.h"
#include "serverfixture.h"
#include "thememanager.h"
#include "utils.h"

#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

namespace {

QStringList markLabels(const QPlotSymbolicAxis *axis)
{
    QStringList labels;
    for (int i = 0; i < axis->getMarksNumber(); ++i)
        labels << axis->getMarkLabel(i);
    return labels;
}

} // namespace

class TestChakrasDynamicWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void positions_data();
    void positions();
    void rowLabels();
    void scansOfTheCard();
    void nonFiniteValuesAreMissing();
    void missingValueKeepsTheRows();
    void emptyCardAndCentres();
    void errorOnOverlay();
    void formHandlers();

private:
    qint64 addScan(qint64 card, int kind, qint64 dt, const QVector<QString> &asymmetry);

    ServerFixture m_server;
    QTemporaryDir m_home;
};

qint64 TestChakrasDynamicWindow::addScan(qint64 card, int kind, qint64 dt, const QVector<QString> &asymmetry)
{
    ScanNode root(QStringLiteral("lumetra"));
    ScanNode &common = root.child(QStringLiteral("chakras")).child(QStringLiteral("common"));
    for (int i = 0; i < asymmetry.size(); ++i)
        if (!asymmetry.at(i).isNull())
            common.setValue(QStringLiteral("Asymmetry%1").arg(i), asymmetry.at(i));
    StoredScan scan;
    scan.card = card;
    scan.kind = kind;
    scan.dt = dt;
    scan.length = 0;
    scan.comments = QString();
    scan.result = root.toXml();
    return m_server.insertScan(scan);
}

void TestChakrasDynamicWindow::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(m_server.start());
    initListResources();
    connectClientToStandIn(m_server, m_home);
    // The test's home outlives a run, the stand-in's scan ids do not: drop cached values.
    QFile::remove(ContentSourceManager::instance()->scopeFolder() + QStringLiteral("exp_params_cache.bin"));
}

void TestChakrasDynamicWindow::positions_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");
    QTest::newRow("centre") << 0.0 << 0.0 << "100";
    QTest::newRow("+3 left end") << 3.0 << -100.0 << "200";
    QTest::newRow("-3 right end") << -3.0 << 100.0 << "0";
    QTest::newRow("beyond +3") << 4.2 << -100.0 << "200";
    QTest::newRow("beyond -3") << -9.0 << 100.0 << "0";
    QTest::newRow("green edge") << 0.9 << -30.0 << "130";
    QTest::newRow("half up") << -0.015 << 0.5 << "100";
}

void TestChakrasDynamicWindow::positions()
{
    QFETCH(double, value);
    QFETCH(double, x);
    QFETCH(QString, text);
    const double position = ChakrasDynamicWindow::asymmetryPosition(value);
    QVERIFY2(qAbs(position - x) < 1e-9, qPrintable(QString::number(position)));
    QCOMPARE(QString::number(qint64(std::floor(100 - position + 0.5))), text);
}

void TestChakrasDynamicWindow::rowLabels()
{
    const qint64 now = QDateTime(QDate(2026, 12, 14), QTime(10, 30)).toSecsSinceEpoch();
    const QStringList none = ChakrasDynamicWindow::rowLabels({}, now);
    QCOMPARE(none.size(), 10);
    QCOMPARE(none.first(), formatExpTimes(now - 86400, 0, false));
    QCOMPARE(none.last(), formatExpTimes(now - 10 * 86400, 0, false));

    const qint64 last = QDateTime(QDate(2026, 11, 2), QTime(9, 5)).toSecsSinceEpoch();
    const QStringList some = ChakrasDynamicWindow::rowLabels({ last + 7200, last }, now);
    QCOMPARE(some.size(), 10);
    QCOMPARE(some.at(0), QStringLiteral("2026-11-02 11:05"));
    QCOMPARE(some.at(1), QStringLiteral("2026-11-02 09:05"));
    QCOMPARE(some.at(2), QStringLiteral("2026-11-01 09:05"));
    QCOMPARE(some.at(9), QStringLiteral("2026-10-25 09:05"));
}

void TestChakrasDynamicWindow::scansOfTheCard()
{
    const qint64 card = m_server.addCard(QStringLiteral("Chakra person"), 1);
    const qint64 day = QDateTime(QDate(2026, 3, 1), QTime(12, 0)).toSecsSinceEpoch();
    // Oldest first; the window lists the newest first. The stress scan is not a full scan.
    const qint64 older = addScan(card, 2, day, { "0", "3", "-3", "1.5", "x", "0.9", QString() });
    const qint64 newer = addScan(card, 2, day + 86400, { "-1.5", "0", "0", "0", "0", "0", "0" });
    QVERIFY(addScan(card, 4, day + 2 * 86400, { "2", "2", "2", "2", "2", "2", "2" }) > 0);
    QVERIFY(older > 0 && newer > 0);
    m_server.server().core().requests().clear();

    auto *window = new ChakrasDynamicWindow(int(card), false);
    QPointer<ChakrasDynamicWindow> guard(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The first load runs before the window listens: no overlay over it.
    QVERIFY(!window->overlay()->isVisible() || window->model()->loading());
    QTRY_COMPARE_WITH_TIMEOUT(window->model()->getCount(), 2, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->model()->loading(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(
        m_server.server().core().requests().calls(QStringLiteral("exp_getExpList")).size(), 2, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->model()->loading(), 30000);
    QVERIFY(!window->overlay()->isVisible());
    // The second synchronisation asks only for the scan whose cached values lack a chakra.
    const QVector<QJsonObject> asked
        = m_server.server().core().requests().calls(QStringLiteral("exp_getParams"));
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.at(0).value(QStringLiteral("idlist")).toString(),
             QStringLiteral("%1,%2").arg(newer).arg(older));
    QCOMPARE(asked.at(1).value(QStringLiteral("idlist")).toString(), QString::number(older));
    const QJsonObject list
        = m_server.server().core().requests().calls(QStringLiteral("exp_getExpList")).first();
    QCOMPARE(list.value(QStringLiteral("limit")).toInt(), 10);
    QCOMPARE(list.value(QStringLiteral("orderfield")).toString(), QStringLiteral("id|1"));
    QCOMPARE(list.value(QStringLiteral("typefilter")).toInt(), 2002);

    // Rows from the top, newest first; the axis names its cells from the bottom up.
    QStringList labels = markLabels(window->rowAxis(0));
    std::reverse(labels.begin(), labels.end());
    QCOMPARE(labels.size(), 10);
    QCOMPARE(labels.at(0), formatExpTimes(day + 86400, 0, false));
    QCOMPARE(labels.at(1), formatExpTimes(day, 0, false));
    QCOMPARE(labels.at(2), formatExpTimes(day - 86400, 0, false));

    // Each scan's point sits in the row that carries its time: paint and compare cells.
    QImage image(300, 600, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        window->plot(0)->paintTo(painter, image.rect(), false);
    }
    const QRect area = window->plot(0)->plotArea();
    const int cell = area.height() / 10;
    for (int k = 0; k < 2; ++k) {
        const int row = (window->series(0)->points().at(k).rect.center().y() - area.top()) / cell;
        QCOMPARE(row, k);
    }

    const struct
    {
        int chakra;
        QVector<double> x;
        QStringList texts;
    } expected[] = {
        { 0, { 50, 0 }, { "50", "100" } },
        { 1, { 0, -100 }, { "100", "200" } },
        { 2, { 0, 100 }, { "100", "0" } },
        { 3, { 0, -50 }, { "100", "150" } },
        { 4, { 0, 0 }, { "100", "100" } }, // not a number reads as 0
        { 5, { 0, -30 }, { "100", "130" } },
        { 6, { 0, qQNaN() }, { "100", "" } }, // the older scan lacks chakra 7: its row stays empty
    };
    for (const auto &row : expected) {
        const QVector<PlotValue> &points = window->series(row.chakra)->points();
        QCOMPARE(points.size(), row.x.size());
        for (int k = 0; k < points.size(); ++k) {
            if (std::isnan(row.x.at(k))) {
                QVERIFY(!std::isfinite(points.at(k).value));
                continue;
            }
            QVERIFY2(qAbs(points.at(k).value - row.x.at(k)) < 1e-9, qPrintable(QString::number(row.chakra)));
            QCOMPARE(points.at(k).text, row.texts.at(k));
        }
    }

    // Panels: the chakra's name in a label and plot title, the zones of the light theme.
    const auto labelsShown = window->findChildren<QLabel *>();
    QVERIFY(std::any_of(labelsShown.cbegin(), labelsShown.cend(), [](QLabel *l) {
        return l->text() == ChakraInformation::instance()->items().first()->name();
    }));
    auto *axis = static_cast<QPlotNumericAxis *>(window->plot(0)->getXAxis());
    QCOMPARE(axis->zones.size(), 5);
    QCOMPARE(axis->zones.at(2).type.backgroundColor.alpha(), 30);
    QCOMPARE(axis->zones.at(0).type.backgroundColor.rgb(), QColor(0xE6, 0x85, 0x9F).rgb());

    // Scrolling moves one panel width.
    auto *scroll = window->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    window->findChild<QToolButton *>(QStringLiteral("MoveRightButton"))->click();
    QCOMPARE(scroll->horizontalScrollBar()->value(), qMin(300, scroll->horizontalScrollBar()->maximum()));
    window->findChild<QToolButton *>(QStringLiteral("MoveLeftButton"))->click();
    QCOMPARE(scroll->horizontalScrollBar()->value(), 0);

    if (qEnvironmentVariableIsSet("LUMETRA_PICTURES"))
        window->grab().save(qEnvironmentVariable("LUMETRA_PICTURES")
                            + QStringLiteral("/chakras-dynamics.png"));
    window->close();
    QTRY_VERIFY(guard.isNull());
}

void TestChakrasDynamicWindow::nonFiniteValuesAreMissing()
{
    const qint64 card = m_server.addCard(QStringLiteral("Odd values"), 0);
    const qint64 day = QDateTime(QDate(2026, 4, 1), QTime(8, 0)).toSecsSinceEpoch();
    QVERIFY(addScan(card, 2, day, { "nan", "inf", "-inf", "0", "1.5", "-0", "0.6" }) > 0);
    QVERIFY(addScan(card, 2, day + 86400, { "0.3", "nan", "0", "0", "0", "0", "0" }) > 0);
    ChakrasDynamicWindow window(int(card), false);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QTRY_COMPARE_WITH_TIMEOUT(window.model()->getCount(), 2, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!window.model()->loading(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(window.series(4)->getPointsNumber() == 2, 30000);

    // Newest scan first; a value that is not finite leaves its row empty, as a missing one does,
    // so the older scan's value stays on the older scan's row.
    const struct
    {
        int chakra;
        QStringList texts; // "" for an empty row
    } expected[] = {
        { 0, { "110", "" } },    { 1, { "", "" } },       { 2, { "100", "" } },    { 3, { "100", "100" } },
        { 4, { "100", "150" } }, { 5, { "100", "100" } }, { 6, { "100", "120" } },
    };
    for (const auto &row : expected) {
        QStringList texts;
        for (const PlotValue &point : window.series(row.chakra)->points())
            texts << (std::isfinite(point.value) ? point.text : QString());
        QCOMPARE(texts, row.texts);
    }
}

// The newer scan lacks a chakra's value: the older scan's mark of that chakra stands on the older
// scan's row, level with its mark of a chakra both scans have, not beside the newer scan's date.
void TestChakrasDynamicWindow::missingValueKeepsTheRows()
{
    const qint64 card = m_server.addCard(QStringLiteral("Missing newest"), 0);
    const qint64 day = QDateTime(QDate(2026, 5, 1), QTime(8, 0)).toSecsSinceEpoch();
    QVERIFY(addScan(card, 2, day, { "0.4", "0.4", "0", "0", "0", "0", "0" }) > 0);
    QVERIFY(addScan(card, 2, day + 86400, { "nan", "0.1", "0", "0", "0", "0", "0" }) > 0);
    ChakrasDynamicWindow window(int(card), false);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QTRY_COMPARE_WITH_TIMEOUT(window.model()->getCount(), 2, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!window.model()->loading(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(window.series(1)->getPointsNumber() == 2, 30000);
    window.resize(1200, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.grab();
    const QVector<PlotValue> &lacking = window.series(0)->points();
    const QVector<PlotValue> &both = window.series(1)->points();
    QCOMPARE(lacking.size(), 2);
    QVERIFY(lacking.at(0).rect.isEmpty());
    QVERIFY(!lacking.at(1).rect.isEmpty() && !both.at(1).rect.isEmpty() && !both.at(0).rect.isEmpty());
    QCOMPARE(lacking.at(1).rect.center().y(), both.at(1).rect.center().y());
    QVERIFY(both.at(0).rect.center().y() != both.at(1).rect.center().y());
}

void TestChakrasDynamicWindow::emptyCardAndCentres()
{
    const qint64 card = m_server.addCard(QStringLiteral("No scans"), 0);
    ThemeManager::instance()->setTheme(true);
    ChakrasDynamicWindow window(int(card), true);
    ThemeManager::instance()->setTheme(false);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QTRY_VERIFY_WITH_TIMEOUT(
        m_server.server().core().requests().calls(QStringLiteral("exp_getExpList")).size() >= 2, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!window.model()->loading(), 30000);
    for (int i = 0; i < ChakrasDynamicWindow::ChakraCount; ++i)
        QCOMPARE(window.series(i)->getPointsNumber(), 0);
    QStringList labels = markLabels(window.rowAxis(0));
    std::reverse(labels.begin(), labels.end());
    QCOMPARE(labels.size(), 10);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QVERIFY(labels.first() == formatExpTimes(now - 86400, 0, false)
            || labels.first() == formatExpTimes(now - 86460, 0, false));
    // Centre names, and the dark theme's stronger zone bands.
    QCOMPARE(window.plot(0)->getTitle(), ChakraInformation::instance()->items().first()->nameCenter());
    QCOMPARE(
        static_cast<QPlotNumericAxis *>(window.plot(3)->getXAxis())->zones.at(1).type.backgroundColor.alpha(),
        60);
}

void TestChakrasDynamicWindow::errorOnOverlay()
{
    const qint64 card = m_server.addCard(QStringLiteral("Broken"), 0);
    Fault broken;
    broken.rpcError = -32000;
    m_server.server().core().faults().setFault(QStringLiteral("exp_getExpList"), broken);
    ChakrasDynamicWindow window(int(card), false);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QTRY_COMPARE_WITH_TIMEOUT(window.overlay()->text(),
                              QStringLiteral("Error connect to server. Please check internet connection."),
                              30000);
    QVERIFY(window.overlay()->isVisible());
    m_server.server().core().faults().clear();
    window.model()->sync();
    QTRY_VERIFY_WITH_TIMEOUT(!window.model()->loading() && !window.model()->isError(), 30000);
    QVERIFY(!window.overlay()->isVisible());
}

// Every handler of the form, as its meta-object lists them, is a private slot that the form
// connects by name, once; the handlers it must have are named.
void TestChakrasDynamicWindow::formHandlers()
{
    ByNameWarnings warnings;
    const qint64 card = m_server.addCard(QStringLiteral("Handlers"), 0);
    ChakrasDynamicWindow window(int(card), false);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // Every handler of the form found its child: Qt says so only with a warning.
    QCOMPARE(warnings.messages(), QStringList());
    QCOMPARE(byNameHandlerFaults(&window, { "on_MoveLeftButton_clicked()", "on_MoveRightButton_clicked()" }),
             QString());
    QTRY_VERIFY_WITH_TIMEOUT(!window.model()->loading(), 30000);
}

QTEST_MAIN(TestChakrasDynamicWindow)
#include "tst_chakrasdynamicwindow.moc"
