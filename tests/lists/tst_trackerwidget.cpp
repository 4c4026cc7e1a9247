// The tracker chart against the stand-in server over real HTTP: a card holding scans over
// several months, fetched through the scan property model; the date layouts, autoscale limits,
// zone bands, the list-of-scans order, the biorhythm curves and the hover text.

#include "accountstore.h"
#include "analysiszoneslist.h"
#include "appconfig.h"
#include "biorhythmsform.h"
#include "carditem.h"
#include "cardlistwidget.h"
#include "clientsession.h"
#include "contentsourcemanager.h"
#include "datecombowidget.h"
#include "datefilterpopup.h"
#include "debuglogger.h"
#include "drawingutils.h"
#include "experimentpropertyitem.h"
#include "experimentpropertymodel.h"
#include "informationlabel.h"
#include "languagemanager.h"
#include "networkmanager.h"
#include "programlook.h"
#include "qplotmultipointsarray.h"
#include "qplotnumericaxis.h"
#include "qplotpointsarray.h"
#include "qplotsymbolicaxis.h"
#include "qplotwidget.h"
#include "scannode.h"
#include "servercore.h"
#include "serverdatabase.h"
#include "serverfixture.h"
#include "smallscreen.h"
#include "trackerwidget.h"
#include "utils.h"

#include <QAbstractItemModelTester>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <QSplitter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <cmath>
#include <limits>

#define SETTLE(tracker) QTRY_VERIFY_WITH_TIMEOUT(!(tracker).model()->loading(), 30000)

class TestTrackerWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void fetchesInTwoRequests();
    void dayModeHasTwentyFourHours();
    void dayRanges();
    void dayLabels_data();
    void dayLabels();
    void valueLimits_data();
    void valueLimits();
    void autoscaleOnPlot();
    void stressSubZoneBands();
    void listOfScansOldestFirst();
    void listLabelsFitTheirRoom_data();
    void listLabelsFitTheirRoom();
    void biorhythmCurves();
    void dateEndsStayOrdered();
    void hoverText();
    void hoverNoteShownAsText_data();
    void hoverNoteShownAsText();
    void serverErrorShown();
    void picture();
    void noCardDrawsNoPoints();
    void cardHandedOverAgainFetchesAgain();
    void trackerPageOnTheSmallScreen_data();
    void trackerPageOnTheSmallScreen();
    void hoursOfADayKeepApart_data();
    void hoursOfADayKeepApart();

private:
    qint64 addScan(qint64 card, int kind, const QDateTime &when, const QVariant &energy,
                   const QVariant &stress, const QString &comments = QString());
    void load(TrackerWidget &tracker, const QDate &begin, const QDate &end);
    // The labels under the chart as the plot draws them: its own font at the frame's automatic size.
    static QFontMetrics drawnMetrics(const QPlotWidget *plot);
    // The first two named hours that come closer than half a letter, else empty; counts the named.
    static QString crowdedHours(const TrackerWidget &tracker, int *named);
    RequestLog &requests() { return m_server.server().core().requests(); }

    ServerFixture m_server;
    QTemporaryDir m_home;
    qint64 m_card = 0;
    qint64 m_emptyCard = 0;
};

qint64 TestTrackerWidget::addScan(qint64 card, int kind, const QDateTime &when, const QVariant &energy,
                                  const QVariant &stress, const QString &comments)
{
    ScanNode root(QStringLiteral("lumetra"));
    ScanNode &common = root.child(QStringLiteral("params")).child(QStringLiteral("common"));
    if (energy.isValid())
        common.setValue(QStringLiteral("Energy"), energy.toDouble());
    if (stress.isValid())
        common.setValue(QStringLiteral("Stress"), stress.toDouble());
    StoredScan scan;
    scan.card = card;
    scan.kind = kind;
    scan.dt = when.toSecsSinceEpoch();
    scan.comments = comments;
    scan.result = root.toXml();
    return m_server.insertScan(scan);
}

void TestTrackerWidget::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(m_server.start());
    connectClientToStandIn(m_server, m_home);
    m_card = m_server.addCard(QStringLiteral("Tracked"), 0, QStringLiteral("1980-05-17"));
    m_emptyCard = m_server.addCard(QStringLiteral("Nobody"), 1);
    QVERIFY(m_card > 0 && m_emptyCard > 0);
    // Scans in date order, so their ids ascend with time.
    const struct
    {
        QDateTime when;
        double energy;
        QVariant stress;
        int kind;
    } scans[] = {
        { QDateTime(QDate(2024, 1, 10), QTime(10, 0)), 41.0, 3.1, 2 },
        { QDateTime(QDate(2024, 2, 14), QTime(12, 30)), 37.2, 2.3, 2 },
        { QDateTime(QDate(2024, 3, 3), QTime(9, 15)), 55.5, 4.0, 2 },
        { QDateTime(QDate(2024, 3, 3), QTime(9, 45)), 61.8, 5.1, 2 },
        { QDateTime(QDate(2024, 3, 3), QTime(23, 59)), 50.0, 3.5, 4 },
        { QDateTime(QDate(2024, 3, 4), QTime(0, 0)), 48.0, 3.3, 2 },
        { QDateTime(QDate(2024, 4, 20), QTime(8, 0)), 44.0, QVariant(), 2 },
        { QDateTime(QDate(2024, 5, 1), QTime(7, 0)), 52.0, 3.0, 2 },
        { QDateTime(QDate(2024, 5, 15), QTime(7, 0)), 53.0, 3.2, 2 },
        { QDateTime(QDate(2024, 6, 1), QTime(7, 0)), 54.0, 3.4, 2 },
        { QDateTime(QDate(2024, 6, 20), QTime(7, 0)), 56.0, 3.6, 2 },
        { QDateTime(QDate(2024, 7, 5), QTime(7, 0)), 57.0, 3.7, 2 },
        { QDateTime(QDate(2024, 7, 30), QTime(7, 0)), 58.0, 3.8, 2 },
    };
    // One note, written by the note editor: rich text whose text is "Valentine".
    QTextDocument note;
    note.setHtml(QStringLiteral("<b>Valentine</b>"));
    const QString valentine = cutHtmlBody(note.toHtml());
    for (const auto &scan : scans)
        QVERIFY(addScan(m_card, scan.kind, scan.when, scan.energy, scan.stress,
                        scan.when.date().day() == 14 ? valentine : QString())
                > 0);
}

void TestTrackerWidget::init()
{
    requests().clear();
    m_server.server().core().faults().clear();
    AppConfig::instance()->setValue(QStringLiteral("tracker/autoscale"), false);
}

void TestTrackerWidget::load(TrackerWidget &tracker, const QDate &begin, const QDate &end)
{
    tracker.setCardId(int(m_card));
    tracker.model()->setDateRange(begin, end);
    SETTLE(tracker);
}

QFontMetrics TestTrackerWidget::drawnMetrics(const QPlotWidget *plot)
{
    QImage image(1, 1, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setFont(plot->font());
    return QFontMetrics(setupFont(painter, 10), &image);
}

QString TestTrackerWidget::crowdedHours(const TrackerWidget &tracker, int *named)
{
    const int cell = tracker.plot()->plotArea().width() / 24;
    const QFontMetrics metrics = drawnMetrics(tracker.plot());
    const int gap = metrics.averageCharWidth() / 2;
    *named = 0;
    int last = -1;
    for (int h = 0; h < 24; ++h) {
        const QString label = tracker.timeAxis()->getMarkLabel(h);
        if (label.isEmpty())
            continue;
        ++*named;
        if (label != QTime(h, 0).toString(QStringLiteral("hh:mm")))
            return QStringLiteral("\"%1\" under hour %2").arg(label).arg(h);
        if (last >= 0 && (h - last) * cell - metrics.horizontalAdvance(label) < gap)
            return QStringLiteral("%1 beside %2 in cells of %3 px").arg(label).arg(last).arg(cell);
        last = h;
    }
    return QString();
}

void TestTrackerWidget::fetchesInTwoRequests()
{
    TrackerWidget tracker;
    QAbstractItemModelTester tester(tracker.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy loading(tracker.model(), &ExperimentPropertyModel::loadingChanged);
    tracker.model()->setDateRange(QDate(2024, 1, 1), QDate(2024, 6, 30));
    QCOMPARE(requests().entries().size(), 0); // no card yet: nothing asked
    tracker.setCardId(int(m_card));
    SETTLE(tracker);
    QCOMPARE(loading.count(), 2);
    QCOMPARE(requests().calls(QStringLiteral("exp_getExpList")).size(), 1);
    QCOMPARE(requests().calls(QStringLiteral("exp_getParams")).size(), 1);
    const QJsonObject list = requests().calls(QStringLiteral("exp_getExpList")).first();
    QCOMPARE(list.value("ymdfilter").toString(),
             QStringLiteral("2024|01|01|2024|06|30|") + getLocalTimeZoneOffset());
    QCOMPARE(list.value("typefilter").toInt(), 2402); // full and stress-test scans
    QCOMPARE(list.value("orderfield").toString(), QStringLiteral("id|0"));
    QCOMPARE(requests().calls(QStringLiteral("exp_getParams")).first().value("params").toString(),
             QStringLiteral("//*/params/common/Energy|||//*/params/common/Stress"));
    // Eleven scans in the first half year, ascending.
    QCOMPARE(tracker.model()->getCount(), 11);
    QCOMPARE(tracker.model()->get(0)->expValues().value("//*/params/common/Energy").toDouble(), 41.0);
    QVERIFY(!tracker.model()->get(6)->expValues().contains("//*/params/common/Stress"));
    QVERIFY(tracker.model()->get(11) == nullptr);
    QVERIFY(!tracker.model()->isError());

    // A card without scans: one list request, no value request, no rows.
    requests().clear();
    tracker.setCardId(int(m_emptyCard));
    SETTLE(tracker);
    QCOMPARE(requests().calls(QStringLiteral("exp_getExpList")).size(), 1);
    QCOMPARE(requests().calls(QStringLiteral("exp_getParams")).size(), 0);
    QCOMPARE(tracker.model()->getCount(), 0);
    QCOMPARE(tracker.series()->getPointsNumber(), 182); // 2024 is a leap year
}

void TestTrackerWidget::dayModeHasTwentyFourHours()
{
    TrackerWidget tracker;
    load(tracker, QDate(2024, 3, 3), QDate(2024, 3, 3));
    QVERIFY(tracker.model()->isDay());
    QCOMPARE(tracker.timeAxis()->getMarksNumber(), 24);
    QCOMPARE(tracker.timeAxis()->getMarkLabel(0), QStringLiteral("00:00"));
    QCOMPARE(tracker.timeAxis()->getMarkLabel(23), QStringLiteral("23:00"));
    QVERIFY(tracker.timeAxis()->needToShowGridLines());
    const auto &points = tracker.series()->points();
    QCOMPARE(points.size(), 24);
    // Two scans in the 9 o'clock hour share one position; 23:59 is the last hour; the scan at
    // midnight of the next day is out.
    QCOMPARE(points.at(9).values.size(), 2);
    QCOMPARE(points.at(9).values.at(0).value, 55.5);
    QCOMPARE(points.at(9).values.at(1).value, 61.8);
    QCOMPARE(points.at(23).values.size(), 1);
    QCOMPARE(points.at(0).values.size(), 0);
    // Day mode draws no biorhythms.
    tracker.birthdaySelector()->setDate(QDate(1980, 5, 17));
    QCOMPARE(tracker.physicalCurve()->getPointsNumber(), 0);
}

void TestTrackerWidget::dayRanges()
{
    TrackerWidget tracker;
    // 31 days apart: 32 daily positions with grid lines.
    load(tracker, QDate(2024, 3, 1), QDate(2024, 4, 1));
    QCOMPARE(tracker.timeAxis()->getMarksNumber(), 32);
    QCOMPARE(tracker.timeAxis()->getMarkLabel(0), QStringLiteral("01"));
    QCOMPARE(tracker.timeAxis()->getMarkLabel(31), QStringLiteral("01"));
    QVERIFY(tracker.timeAxis()->needToShowGridLines());
    QCOMPARE(tracker.series()->points().at(2).values.size(), 3); // 3 March: three scans
    QCOMPARE(tracker.series()->points().at(3).values.size(), 1); // midnight belongs to 4 March

    // Half a year: month names on the 15th only, no vertical grid lines.
    load(tracker, QDate(2024, 1, 1), QDate(2024, 6, 30));
    QCOMPARE(tracker.timeAxis()->getMarksNumber(), 182);
    QVERIFY(!tracker.timeAxis()->needToShowGridLines());
    QStringList named;
    for (int i = 0; i < tracker.timeAxis()->getMarksNumber(); ++i) {
        if (!tracker.timeAxis()->getMarkLabel(i).isEmpty())
            named << QString::number(i) + QLatin1Char('=') + tracker.timeAxis()->getMarkLabel(i);
    }
    QCOMPARE(named,
             (QStringList { "14=" + getMonthName(0), "45=" + getMonthName(1), "74=" + getMonthName(2),
                            "105=" + getMonthName(3), "135=" + getMonthName(4), "166=" + getMonthName(5) }));
}

void TestTrackerWidget::dayLabels_data()
{
    QTest::addColumn<QDate>("begin");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("grid");
    QTest::addColumn<QStringList>("firstLabels");
    QTest::newRow("one week") << QDate(2024, 2, 27) << QDate(2024, 3, 4) << 7 << true
                              << QStringList { "27", "28", "29", "01" };
    QTest::newRow("31 days apart") << QDate(2024, 1, 1) << QDate(2024, 2, 1) << 32 << true
                                   << QStringList { "01", "02" };
    QTest::newRow("32 days apart") << QDate(2024, 1, 1) << QDate(2024, 2, 2) << 33 << false
                                   << QStringList { "", "" };
    QTest::newRow("reversed") << QDate(2024, 2, 1) << QDate(2024, 1, 1) << 0 << true << QStringList {};
}

void TestTrackerWidget::dayLabels()
{
    QFETCH(QDate, begin);
    QFETCH(QDate, end);
    QFETCH(int, count);
    QFETCH(bool, grid);
    QFETCH(QStringList, firstLabels);
    bool gridLines = !grid;
    const QStringList labels = TrackerWidget::dayLabels(begin, end, &gridLines);
    QCOMPARE(labels.size(), count);
    QCOMPARE(gridLines, grid);
    QCOMPARE(labels.mid(0, firstLabels.size()), firstLabels);
    if (!grid) {
        QCOMPARE(labels.at(14), getMonthName(0));
        QCOMPARE(labels.count(QString()), count - 1);
    }
}

void TestTrackerWidget::valueLimits_data()
{
    const double none = std::numeric_limits<double>::max();
    QTest::addColumn<bool>("autoscale");
    QTest::addColumn<bool>("stress");
    QTest::addColumn<double>("smallest");
    QTest::addColumn<double>("largest");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::newRow("energy tens") << true << false << 37.2 << 61.8 << 30.0 << 70.0;
    QTest::newRow("energy clamped") << true << false << -3.0 << 104.0 << 0.0 << 100.0;
    QTest::newRow("stress units") << true << true << 2.3 << 5.1 << 2.0 << 6.0;
    QTest::newRow("no values") << true << false << none << -none << 0.0 << 100.0;
    QTest::newRow("autoscale off") << false << false << 37.2 << 61.8 << 0.0 << 100.0;
}

void TestTrackerWidget::valueLimits()
{
    QFETCH(bool, autoscale);
    QFETCH(bool, stress);
    QFETCH(double, smallest);
    QFETCH(double, largest);
    QFETCH(double, lower);
    QFETCH(double, upper);
    const QPair<double, double> limits
        = TrackerWidget::valueLimits(autoscale, stress, smallest, largest, 0, 100);
    QCOMPARE(limits.first, lower);
    QCOMPARE(limits.second, upper);
}

void TestTrackerWidget::autoscaleOnPlot()
{
    TrackerWidget tracker;
    load(tracker, QDate(2024, 2, 1), QDate(2024, 3, 31)); // Energy 37.2 .. 61.8, Stress 2.3 .. 5.1
    QCOMPARE(tracker.valueAxis()->getStart(), 0.0);
    QCOMPARE(tracker.valueAxis()->getEnd(), 100.0);
    tracker.autoscaleBox()->setChecked(true);
    QCOMPARE(tracker.valueAxis()->getStart(), 30.0);
    QCOMPARE(tracker.valueAxis()->getEnd(), 70.0);
    tracker.setShowStress(true);
    QCOMPARE(tracker.valueAxis()->getStart(), 2.0);
    QCOMPARE(tracker.valueAxis()->getEnd(), 6.0);
    QCOMPARE(tracker.series()->getPen().color(), QColor(0x00, 0x46, 0x93));
    QCOMPARE(tracker.series()->getPen().width(), 2);
    // The box is remembered.
    QVERIFY(!AppConfig::instance()->value(QStringLiteral("tracker/autoscale")).toBool());
}

void TestTrackerWidget::stressSubZoneBands()
{
    double zoneMin = 0, zoneMax = 0;
    const QVector<QPlotTypifiedZone> bands
        = TrackerWidget::zoneBands(AnalysisZonesList::instance()->stress(), &zoneMin, &zoneMax);
    QCOMPARE(zoneMin, 0.0);
    QCOMPARE(zoneMax, 10.0);
    // Six zones, two of them with a sub-zone at half their width.
    QCOMPARE(bands.size(), 8);
    QCOMPARE(bands.at(1).zone.from, 2.0);
    QCOMPARE(bands.at(1).zone.to, 2.5);
    QCOMPARE(bands.at(2).zone.from, 2.5);
    QCOMPARE(bands.at(2).zone.to, 3.0);
    QCOMPARE(bands.at(1).type.name, bands.at(2).type.name);
    QVERIFY(bands.at(1).type.backgroundColor.rgb() != bands.at(2).type.backgroundColor.rgb());
    QCOMPARE(bands.at(0).type.backgroundColor.alpha(), 128);
    QCOMPARE(bands.at(0).type.foregroundColor, QColor(Qt::white));

    TrackerWidget tracker;
    tracker.setShowStress(true);
    QCOMPARE(tracker.valueAxis()->zones.size(), 8);
    tracker.setShowStress(false);
    QCOMPARE(tracker.valueAxis()->zones.size(), 5);

    double emptyMin = 0, emptyMax = 0;
    QVERIFY(TrackerWidget::zoneBands(nullptr, &emptyMin, &emptyMax).isEmpty());
    QCOMPARE(emptyMin, std::numeric_limits<double>::max());
}

void TestTrackerWidget::listOfScansOldestFirst()
{
    TrackerWidget tracker;
    tracker.setExpLimit(10);
    tracker.setExperimentType(ExperimentTypes::FULL_SCAN, true, true);
    tracker.setShowStress(true);
    tracker.setShowControls(false);
    tracker.setShowBiorhythms(false, false);
    tracker.setListExperimentsMode(true);
    tracker.setShowLegend(false);
    tracker.resetDate();
    tracker.setCardId(int(m_card));
    SETTLE(tracker);
    const QJsonObject list = requests().calls(QStringLiteral("exp_getExpList")).last();
    QCOMPARE(list.value("typefilter").toInt(), 2002);
    QCOMPARE(list.value("orderfield").toString(), QStringLiteral("id|1"));
    QCOMPARE(list.value("limit").toInt(), 10);
    QVERIFY(!list.contains("ymdfilter"));
    QCOMPARE(tracker.model()->getCount(), 10);
    // The ten newest of the twelve full scans start at 3 March 09:15 (the 23:59 one is a stress
    // test); 20 April has no Stress and is left out: nine positions, oldest leftmost.
    QCOMPARE(tracker.timeAxis()->getMarksNumber(), 9);
    QCOMPARE(tracker.timeAxis()->getMarkLabel(0),
             formatExpTimes(QDateTime(QDate(2024, 3, 3), QTime(9, 15)).toSecsSinceEpoch(), 0, false));
    QCOMPARE(tracker.timeAxis()->getMarkLabel(8),
             formatExpTimes(QDateTime(QDate(2024, 7, 30), QTime(7, 0)).toSecsSinceEpoch(), 0, false));
    QCOMPARE(tracker.series()->points().first().values.first().value, 4.0);
    QCOMPARE(tracker.series()->points().last().values.first().value, 3.8);
    QVERIFY(tracker.physicalCurve() == nullptr);
    QCOMPARE(tracker.plot()->getPlotsNumber(), 1);
    QVERIFY(!tracker.plot()->needToShowLegend());
}

void TestTrackerWidget::listLabelsFitTheirRoom_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("scans");
    QTest::addColumn<QDateTime>("first");
    QTest::addColumn<QString>("format");
    const QDateTime march(QDate(2024, 3, 3), QTime(9, 15));
    // The summary's tracker card in a small window, all twelve full scans in a tracker of a usual
    // width, and a wide tracker.
    QTest::newRow("narrow") << 560 << 10 << march << QStringLiteral("MM-dd");
    QTest::newRow("dates") << 1000 << 12 << QDateTime(QDate(2024, 1, 10), QTime(10, 0))
                           << QStringLiteral("yyyy-MM-dd");
    QTest::newRow("wide") << 1800 << 10 << march << QStringLiteral("yyyy-MM-dd hh:mm");
}

// Each scan's date under the plot stays in its own room beside the next one, measured as the plot
// draws it: shorter (date alone, month and day) only where the room is small.
void TestTrackerWidget::listLabelsFitTheirRoom()
{
    QFETCH(int, width);
    QFETCH(int, scans);
    QFETCH(QDateTime, first);
    QFETCH(QString, format);
    TrackerWidget tracker;
    tracker.setExpLimit(scans);
    tracker.setExperimentType(ExperimentTypes::FULL_SCAN, true, true);
    tracker.setShowControls(false);
    tracker.setShowBiorhythms(false, false);
    tracker.setListExperimentsMode(true);
    tracker.setShowLegend(false);
    tracker.resetDate();
    tracker.resize(width, 260);
    tracker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tracker));
    tracker.setCardId(int(m_card));
    SETTLE(tracker);
    QCOMPARE(tracker.timeAxis()->getMarksNumber(), scans);
    // Drawn once, so the plot's frame is known.
    tracker.plot()->grab();
    tracker.resize(width + 1, 260);
    QTRY_COMPARE(tracker.width(), width + 1);
    const int cell = tracker.plot()->plotArea().width() / scans;
    QVERIFY(cell > 0);
    const QFontMetrics metrics = drawnMetrics(tracker.plot());
    for (int i = 0; i < scans; ++i) {
        const QString label = tracker.timeAxis()->getMarkLabel(i);
        QVERIFY(!label.isEmpty());
        QVERIFY2(metrics.horizontalAdvance(label) < cell, qPrintable(label));
    }
    QCOMPARE(tracker.timeAxis()->getMarkLabel(0), first.toString(format));
}

void TestTrackerWidget::biorhythmCurves()
{
    QCOMPARE(TrackerWidget::biorhythmPoint(0, 23, 50), 50.0);
    QVERIFY(qAbs(TrackerWidget::biorhythmPoint(7, 28, 50) - 100.0) < 1e-9); // a quarter period: top
    QVERIFY(qAbs(TrackerWidget::biorhythmPoint(-7, 28, 50)) < 1e-9);
    // The same day count as the stand-alone chart: 1 March 2024 from 1 January 2000.
    const qint64 n = QDate(2000, 1, 1).daysTo(QDate(2024, 3, 1));
    QVERIFY(qAbs(TrackerWidget::biorhythmPoint(n, 23, 50) - (1 - 0.9977) * 50) < 0.01);

    TrackerWidget tracker;
    tracker.model()->setDateRange(QDate(2024, 3, 1), QDate(2024, 3, 10));
    // A card brings its birthday and its id.
    auto card = QSharedPointer<CardItem>::create();
    card->setId(int(m_card));
    card->setBirthday(QDate(2000, 1, 1));
    tracker.setCard(card);
    QCOMPARE(tracker.birthdaySelector()->getDate(), QDate(2000, 1, 1));
    QCOMPARE(tracker.model()->cardId(), int(m_card));
    SETTLE(tracker);
    QCOMPARE(tracker.physicalCurve()->getPointsNumber(), 10);
    QCOMPARE(tracker.emotionalCurve()->getPointsNumber(), 10);
    QCOMPARE(tracker.intellectualCurve()->getPointsNumber(), 10);
    QVERIFY(qAbs(tracker.emotionalCurve()->points().first().value - (1 + 0.9749) * 50) < 0.01);
    QCOMPARE(tracker.physicalCurve()->getPen().color(), QColor(0xE8, 0x7D, 0x1D));
    // Hiding destroys them; showing again makes new, filled ones.
    tracker.setShowBiorhythms(false, true);
    QCOMPARE(tracker.plot()->getPlotsNumber(), 1);
    tracker.setShowBiorhythms(true, true);
    QCOMPARE(tracker.plot()->getPlotsNumber(), 4);
    QCOMPARE(tracker.intellectualCurve()->getPointsNumber(), 10);
    // No birthday: empty curves.
    tracker.birthdaySelector()->setDate(QDate());
    QCOMPARE(tracker.physicalCurve()->getPointsNumber(), 0);
}

void TestTrackerWidget::dateEndsStayOrdered()
{
    TrackerWidget tracker;
    load(tracker, QDate(2024, 3, 1), QDate(2024, 3, 10));
    QSignalSpy begins(tracker.model(), &ExperimentPropertyModel::dateBeginChanged);
    QSignalSpy ends(tracker.model(), &ExperimentPropertyModel::dateEndChanged);
    emit tracker.fromPopup()->applyFilter(2024, 3, 20);
    QCOMPARE(tracker.model()->dateBegin(), QDate(2024, 3, 10));
    QCOMPARE(tracker.model()->dateEnd(), QDate(2024, 3, 20));
    QCOMPARE(begins.count(), 1);
    QCOMPARE(ends.count(), 1);
    const QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    QCOMPARE(tracker.fromButton()->text(), QDate(2024, 3, 10).toString(format));
    QCOMPARE(tracker.toButton()->text(), QDate(2024, 3, 20).toString(format));
    SETTLE(tracker);
    emit tracker.toPopup()->applyFilter(2024, 3, 5);
    QCOMPARE(tracker.model()->dateBegin(), QDate(2024, 3, 5));
    QCOMPARE(tracker.model()->dateEnd(), QDate(2024, 3, 5));
    SETTLE(tracker);
    QCOMPARE(tracker.timeAxis()->getMarksNumber(), 24);
    tracker.resetDate();
    QCOMPARE(tracker.fromButton()->text(), QString());
    SETTLE(tracker);
}

void TestTrackerWidget::hoverText()
{
    TrackerWidget tracker;
    load(tracker, QDate(2024, 2, 14), QDate(2024, 3, 3));
    const PlotMultiPointsValue &valentine = tracker.series()->points().first();
    QCOMPARE(valentine.values.size(), 1);
    const QString withComments = tracker.hoverText(valentine.values.first());
    QVERIFY2(withComments.endsWith(QStringLiteral(": 37.20<br><br>Valentine</td></tr></table>")),
             qPrintable(withComments));
    const PlotMultiPointsValue &march = tracker.series()->points().last();
    const QString plain = tracker.hoverText(march.values.first());
    QVERIFY2(plain.endsWith(QStringLiteral(": 55.50</td></tr></table>")), qPrintable(plain));
    QVERIFY(
        plain.contains(formatExpTimes(QDateTime(QDate(2024, 3, 3), QTime(9, 15)).toSecsSinceEpoch(), 60)));

    // The plot's hover shows that text; moving off the points hides it.
    tracker.show();
    emit tracker.plot()->hoverPoint(march.values.first(), tracker.series());
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 30000);
    QCOMPARE(QToolTip::text(), plain);
    emit tracker.plot()->hoverPoint(PlotValue(), nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 30000);
}

void TestTrackerWidget::hoverNoteShownAsText_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("shown");
    QTest::newRow("escaped tag") << "&lt;img src=x&gt;"
                                 << "&lt;img src=x&gt;";
    QTest::newRow("markup") << "<h1>BIG</h1>pulse <60 & a<b>c</b>"
                            << "<h1>BIG</h1>pulse <60 & a<b>c</b>";
    QTest::newRow("escaped markup") << "x &lt;b&gt;y&lt;/b&gt; &amp;amp;"
                                    << "x &lt;b&gt;y&lt;/b&gt; &amp;amp;";
    QTextDocument written;
    written.setHtml(QStringLiteral("<p>x <b>y</b> &amp; &lt;z&gt;</p>"));
    QTest::newRow("the note editor's rich text") << cutHtmlBody(written.toHtml()) << "x y & <z>";
}

// A note is text as typed, and the note editor's rich text is its text; either is shown as it is,
// never read as markup.
void TestTrackerWidget::hoverNoteShownAsText()
{
    QFETCH(QString, note);
    QFETCH(QString, shown);
    const qint64 card = m_server.addCard(QStringLiteral("Noted %1").arg(QTest::currentDataTag()), 0);
    QVERIFY(card > 0);
    QVERIFY(addScan(card, 2, QDateTime(QDate(2024, 2, 1), QTime(10, 0)), 40.0, 2.0, note) > 0);
    TrackerWidget tracker;
    tracker.setCardId(int(card));
    tracker.model()->setDateRange(QDate(2024, 2, 1), QDate(2024, 2, 1));
    SETTLE(tracker);
    const PlotMultiPointsValue &point = tracker.series()->points().at(10);
    QCOMPARE(point.values.size(), 1);
    QTextDocument tip;
    tip.setHtml(tracker.hoverText(point.values.first()));
    const QString text = tip.toPlainText().trimmed();
    QVERIFY2(text.endsWith(QStringLiteral(": 40.00\n\n") + shown), qPrintable(text));
    int images = 0;
    for (QTextBlock block = tip.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            images += it.fragment().charFormat().isImageFormat();
    }
    QCOMPARE(images, 1); // the scan kind's icon only
}

void TestTrackerWidget::serverErrorShown()
{
    TrackerWidget tracker;
    tracker.show();
    tracker.model()->setDateRange(QDate(2024, 1, 1), QDate(2024, 1, 31));
    tracker.setCardId(999999); // not the account's card: refused
    SETTLE(tracker);
    QVERIFY(tracker.model()->isError());
    QCOMPARE(tracker.model()->errorString(), QStringLiteral("Invalid return value."));
    QVERIFY(tracker.errorLabel()->isVisible());
    QCOMPARE(tracker.errorLabel()->text(), QStringLiteral("Invalid return value."));
    tracker.setCardId(int(m_card));
    SETTLE(tracker);
    QVERIFY(!tracker.errorLabel()->isVisible());
    QCOMPARE(tracker.model()->getCount(), 1);
}

void TestTrackerWidget::picture()
{
    TrackerWidget tracker;
    tracker.birthdaySelector()->setDate(QDate(1980, 5, 17));
    load(tracker, QDate(2024, 1, 1), QDate(2024, 7, 31));
    QImage image(900, 500, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    tracker.paintTo(painter, image.rect());
    painter.end();
    const QString folder
        = qEnvironmentVariable("LUMETRA_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/pictures");
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/tracker.png");
    QVERIFY(image.save(file));
    // The scan of 1 May (Energy 52) is a red marker.
    const QRect marker
        = tracker.series()->points().at(QDate(2024, 1, 1).daysTo(QDate(2024, 5, 1))).values.first().rect;
    QVERIFY(!marker.isEmpty());
    QCOMPARE(image.pixelColor(marker.center()).rgb(), QColor(0xD3, 0x11, 0x45).rgb());
}

// A scan of no card (one opened from disk) after a card's scans: the summary's tracker asks the
// server nothing and draws none of the earlier person's points.
void TestTrackerWidget::noCardDrawsNoPoints()
{
    TrackerWidget tracker;
    tracker.setExpLimit(10);
    tracker.setExperimentType(ExperimentTypes::FULL_SCAN, true, true);
    tracker.setShowControls(false);
    tracker.setShowBiorhythms(false, false);
    tracker.setListExperimentsMode(true);
    tracker.setShowLegend(false);
    tracker.resetDate();
    const QRgb marker = QColor(0xD3, 0x11, 0x45).rgb();
    const auto markerPixels = [&tracker, marker] {
        QImage image(900, 500, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        tracker.paintTo(painter, image.rect());
        painter.end();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == marker ? 1 : 0;
        return count;
    };
    tracker.setCardId(int(m_card));
    SETTLE(tracker);
    QVERIFY(tracker.model()->getCount() > 0);
    QVERIFY(markerPixels() > 0);

    requests().clear();
    tracker.setCardId(0);
    SETTLE(tracker);
    QCOMPARE(requests().entries().size(), 0);
    QCOMPARE(tracker.model()->getCount(), 0);
    QCOMPARE(markerPixels(), 0);
}

// The tracker page hands its card over again whenever its card list loads again: the card's scans
// are asked for again and one stored since is drawn. Handed over again while that fetch runs, the
// card is read once more when it ends, so a scan stored after the fetch was asked for is drawn too.
void TestTrackerWidget::cardHandedOverAgainFetchesAgain()
{
    const qint64 id = m_server.addCard(QStringLiteral("Returning"), 1, QStringLiteral("1975-11-02"));
    QVERIFY(id > 0);
    QVERIFY(addScan(id, 2, QDateTime(QDate(2024, 9, 2), QTime(8, 0)), 47.0, 3.0) > 0);
    // As the card list gives it: a fresh record of the card after each load.
    const auto card = [id] {
        auto item = QSharedPointer<CardItem>::create();
        item->setId(int(id));
        item->setBirthday(QDate(1975, 11, 2));
        return item;
    };
    TrackerWidget tracker;
    tracker.model()->setDateRange(QDate(2024, 9, 1), QDate(2024, 9, 30));
    tracker.setCard(card());
    SETTLE(tracker);
    QCOMPARE(tracker.model()->getCount(), 1);

    const qint64 later = addScan(id, 2, QDateTime(QDate(2024, 9, 20), QTime(8, 0)), 63.0, 4.0);
    QVERIFY(later > 0);
    requests().clear();
    tracker.setCard(card());
    SETTLE(tracker);
    QVERIFY(!tracker.model()->isError());
    QCOMPARE(requests().calls(QStringLiteral("exp_getExpList")).size(), 1);
    QCOMPARE(tracker.model()->getCount(), 2);
    QCOMPARE(tracker.model()->get(1)->id(), int(later));
    const PlotMultiPointsValue &twentieth = tracker.series()->points().at(19);
    QCOMPARE(twentieth.values.size(), 1);
    QCOMPARE(twentieth.values.first().value, 63.0);

    requests().clear();
    tracker.setCard(card());
    QVERIFY(tracker.model()->loading());
    QTRY_COMPARE(requests().calls(QStringLiteral("exp_getExpList")).size(), 1);
    const qint64 meanwhile = addScan(id, 2, QDateTime(QDate(2024, 9, 25), QTime(8, 0)), 58.0, 3.5);
    QVERIFY(meanwhile > 0);
    tracker.setCard(card());
    SETTLE(tracker);
    QCOMPARE(requests().calls(QStringLiteral("exp_getExpList")).size(), 2);
    QCOMPARE(tracker.model()->getCount(), 3);
    QCOMPARE(tracker.model()->get(2)->id(), int(meanwhile));
}

void TestTrackerWidget::trackerPageOnTheSmallScreen_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << QStringLiteral("de");
    QTest::newRow("ar") << QStringLiteral("ar");
}

// The main window's tracker page on a 1000 x 700 screen, in the program's language on a system of
// the C locale: every control of the row above the chart inside the page with its whole text (the
// birthday's pickers with their arrows beside the text), the range's dates and the month names in
// the program's language, and the hours of a day kept apart under the chart.
void TestTrackerWidget::trackerPageOnTheSmallScreen()
{
    QFETCH(QString, language);
    const SmallScreen::ProgramLook look(language, false);
    QVERIFY(look.isLoaded());
    AppConfig::instance()->setValue(QStringLiteral("lang/sellang"), language);
    const auto forget = qScopeGuard([] { AppConfig::instance()->remove(QStringLiteral("lang/sellang")); });
    QCOMPARE(QLocale::system().name(), QStringLiteral("C"));

    // The page as the main window builds it, in a maximised window (less its tool bar's row).
    QWidget page;
    auto *row = new QHBoxLayout(&page);
    row->setContentsMargins(8, 8, 8, 8);
    auto *splitter = new QSplitter(&page);
    auto *cards = new CardListWidget(false, splitter);
    cards->setMinimumWidth(200);
    auto *tracker = new TrackerWidget(splitter);
    splitter->addWidget(cards);
    splitter->addWidget(tracker);
    splitter->setSizes({ 200, 1000 });
    row->addWidget(splitter);
    page.resize(SmallScreen::maximised() - QSize(0, 60));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTRY_COMPARE(page.size(), SmallScreen::maximised() - QSize(0, 60));
    tracker->birthdaySelector()->setDate(QDate(1980, 5, 17));
    load(*tracker, QDate(2024, 1, 1), QDate(2024, 6, 30));
    QApplication::processEvents();

    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty())
        page.grab().save(QDir(shots).filePath(QStringLiteral("trackerpage-%1.png").arg(language)));
    int checked = 0;
    for (QWidget *w : tracker->controls()->findChildren<QWidget *>()) {
        if (!w->isVisible() || !SmallScreen::isTextControl(w))
            continue;
        const QString fault = SmallScreen::controlFault(w, tracker, language);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        ++checked;
    }
    QCOMPARE(checked, 10);
    // Each picker's text stands clear of its drop-down arrow: what the text adds to the bare
    // button's picture lies beside the arrow, not over it.
    for (QToolButton *picker : tracker->birthdaySelector()->findChildren<QToolButton *>()) {
        const QString text = picker->text();
        const QImage shown = picker->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        picker->setText(QString());
        const QImage bare = picker->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        picker->setText(text);
        const QRgb background = bare.pixel(1, bare.height() / 2);
        QRect arrow;
        QRect letters;
        for (int y = 0; y < bare.height(); ++y)
            for (int x = 0; x < bare.width(); ++x) {
                if (bare.pixel(x, y) != background)
                    arrow |= QRect(x, y, 1, 1);
                if (shown.pixel(x, y) != bare.pixel(x, y))
                    letters |= QRect(x, y, 1, 1);
            }
        QVERIFY2(!arrow.isEmpty() && !letters.isEmpty(), qPrintable(text));
        QVERIFY2(!arrow.intersects(letters),
                 qPrintable(QStringLiteral("\"%1\": letters %2..%3, arrow %4..%5")
                                .arg(text)
                                .arg(letters.left())
                                .arg(letters.right())
                                .arg(arrow.left())
                                .arg(arrow.right())));
    }

    // Dates in the program's language; month names under the chart as the language names them.
    const QLocale chosen(LanguageManager::isoLocaleName(language));
    QCOMPARE(tracker->fromButton()->text(), chosen.toString(QDate(2024, 1, 1), QLocale::ShortFormat));
    QCOMPARE(tracker->toButton()->text(), chosen.toString(QDate(2024, 6, 30), QLocale::ShortFormat));
    QVERIFY(!tracker->fromButton()->text().contains(QStringLiteral("Jan")));
    QCOMPARE(tracker->timeAxis()->getMarkLabel(74), QCoreApplication::translate("MonthNames", "Mar"));
    QVERIFY(tracker->timeAxis()->getMarkLabel(74) != QStringLiteral("Mar"));

    // One day: the hours named under the chart keep a gap between them.
    load(*tracker, QDate(2024, 3, 3), QDate(2024, 3, 3));
    tracker->plot()->grab();
    tracker->resize(tracker->size()); // labels fitted to the drawn frame
    page.resize(page.size() + QSize(1, 0));
    QTRY_COMPARE(page.width(), SmallScreen::maximised().width() + 1);
    int named = 0;
    const QString crowded = crowdedHours(*tracker, &named);
    QVERIFY2(crowded.isEmpty(), qPrintable(crowded));
    if (!shots.isEmpty())
        page.grab().save(QDir(shots).filePath(QStringLiteral("trackerday-%1.png").arg(language)));
    QVERIFY(named >= 6);
    QCOMPARE(tracker->timeAxis()->getMarkLabel(0), QStringLiteral("00:00"));
}

void TestTrackerWidget::hoursOfADayKeepApart_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("loadedHidden");
    QTest::addColumn<bool>("allNamed");
    QTest::newRow("narrow") << 520 << false << false;
    QTest::newRow("usual width") << 1400 << false << true;
    // The day chosen before the tracker's page is first shown, at its size then.
    QTest::newRow("loaded hidden, shown narrow") << 520 << true << false;
    QTest::newRow("loaded hidden, shown wide") << 1400 << true << true;
}

// A day's hours under the chart, on the tracker's page: every hour named where their labels, as
// drawn, keep apart, else every second, third ... one; also when the day came before the page
// was shown.
void TestTrackerWidget::hoursOfADayKeepApart()
{
    QFETCH(int, width);
    QFETCH(bool, loadedHidden);
    QFETCH(bool, allNamed);
    QWidget page;
    auto *column = new QVBoxLayout(&page);
    auto *tracker = new TrackerWidget(&page);
    column->addWidget(tracker);
    if (loadedHidden) {
        load(*tracker, QDate(2024, 3, 3), QDate(2024, 3, 3));
        page.resize(width, 420);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
    } else {
        page.resize(width, 420);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        load(*tracker, QDate(2024, 3, 3), QDate(2024, 3, 3));
        // Drawn once, then fitted to the drawn frame.
        tracker->plot()->grab();
        page.resize(width + 1, 420);
        QTRY_COMPARE(page.width(), width + 1);
    }
    QApplication::processEvents();
    tracker->plot()->grab();
    QCOMPARE(tracker->timeAxis()->getMarksNumber(), 24);
    int named = 0;
    const QString crowded = crowdedHours(*tracker, &named);
    QVERIFY2(crowded.isEmpty(), qPrintable(crowded));
    QCOMPARE(tracker->timeAxis()->getMarkLabel(0), QStringLiteral("00:00"));
    QVERIFY2(allNamed ? named == 24 : named >= 4 && named < 24, qPrintable(QString::number(named)));
}

QTEST_MAIN(TestTrackerWidget)
#include "tst_trackerwidget.moc"
