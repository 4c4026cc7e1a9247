/*
 * Checks the bars that compare several scans, one bar for each lifestyle sphere and one value in
 * it for each loaded scan. The zone arithmetic is tested through the static fillNormZones(),
 * without a widget. The loading test then follows one widget through a refused load, two scans,
 * prepareAll(), the pictures and reset(). The scan files come from initTestCase(), which fills the
 * members that the loading test reads.
 */
#include "analysiszones.h"
#include "chartscans.h"
#include "datafile.h"
#include "hzonesbarwidget.h"
#include "legendwidget.h"
#include "lifestylecomparewidget.h"
#include "lifestyleparams.h"
#include "serverfixture.h"

#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// The lifestyle comparison bars: the norm zones of each sphere, rows of scans computed by the
// stand-in server, the legend and the stacked picture.
class TestLifestyleCompare : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void normZones_data();
    void normZones();
    void construction();
    void loadResetAndPictures();

private:
    std::unique_ptr<ServerFixture> m_server;
    QTemporaryDir m_dir;
    QStringList m_scans;
};

void TestLifestyleCompare::initTestCase()
{
    chartscans::startWithTwoScans(m_server, m_dir, m_scans);
}

// The bounds are a flat list with a minimum and a maximum for each zone, so 0, 40, 40, 70, 70, 100
// stands for three adjoining zones.
void TestLifestyleCompare::normZones_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<double>>("bounds");
    const QStringList three { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") };
    QTest::newRow("band 40 to 70") << 40.0 << 70.0 << three << QList<double> { 0, 40, 40, 70, 70, 100 };
    QTest::newRow("band 66 to 79") << 66.0 << 79.0 << three << QList<double> { 0, 66, 66, 79, 79, 100 };
    // With two names the band itself gets no zone: 0 to 40 and 70 to 100 remain, with a gap
    // between them. The second zone then takes colour 1, as colours follow the zone's index and
    // not its place in the scale.
    QTest::newRow("two names") << 40.0 << 70.0 << QStringList { QStringLiteral("a"), QStringLiteral("b") }
                               << QList<double> { 0, 40, 70, 100 };
    QTest::newRow("no names") << 40.0 << 70.0 << QStringList() << QList<double>();
}

void TestLifestyleCompare::normZones()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QStringList, names);
    QFETCH(QList<double>, bounds);
    AnalysisZones zones;
    LifestyleCompareWidget::fillNormZones(zones, low, high, names);
    QCOMPARE(zones.zones().size(), bounds.size() / 2);
    for (int j = 0; j < zones.zones().size(); ++j) {
        QCOMPARE(zones.zones().at(j)->min(), bounds.at(2 * j));
        QCOMPARE(zones.zones().at(j)->max(), bounds.at(2 * j + 1));
        QCOMPARE(zones.zones().at(j)->name(), names.at(j));
        QCOMPARE(zones.zones().at(j)->zoneColor(), LifestyleParams::normColor(j));
    }
}

void TestLifestyleCompare::construction()
{
    LifestyleCompareWidget widget;
    const LifestyleParams spheres;
    for (int i = 0; i < LifestyleParams::Count; ++i) {
        QVERIFY(widget.getBar(i));
        QCOMPARE(widget.getBar(i)->title(), spheres.title(i) + QStringLiteral(", %"));
    }
    // Valid indexes end at Count - 1; one past that gives null. A widget constructed directly has
    // no legend, unlike one made by the factory function.
    QVERIFY(!widget.getBar(LifestyleParams::Count));
    QVERIFY(widget.empty());
    QVERIFY(!widget.getLegendWidget());
}

void TestLifestyleCompare::loadResetAndPictures()
{
    QWidget page;
    // Constructed with the page as its parent, the layout installs itself there, so the page
    // already has one when the factory receives it.
    new QVBoxLayout(&page);
    LifestyleCompareWidget *widget = LifestyleCompareWidget::createLifestyleContainerWidget(&page, true);
    QVERIFY(widget->getLegendWidget());
    DataFile missing;
    QVERIFY(!widget->load(&missing, QStringLiteral("missing")));
    QVERIFY(widget->empty());
    for (int i = 0; i < 2; ++i) {
        // The file is destroyed at the end of each pass, while the bars are still counted and
        // painted afterwards, so the widget must not depend on it after load().
        DataFile file;
        QVERIFY(file.load(m_scans.at(i)));
        QVERIFY(widget->load(&file, file.userName()));
        for (int j = 0; j < LifestyleParams::Count; ++j)
            QCOMPARE(widget->getBar(j)->getBarValuesCount(), i + 1);
    }
    QVERIFY(!widget->empty());
    widget->prepareAll();
    QCOMPARE(widget->getLegendWidget()->count(), 2);
    const QString folder
        = qEnvironmentVariable("LUMETRA_BINARY_DIR", m_dir.path()) + QStringLiteral("/pictures");
    QDir().mkpath(folder);
    QVERIFY(widget->saveAsPicture(folder + QStringLiteral("/lifestyle_bars.png"), QSize(600, 100), true));
    // The given size applies to a single bar. The whole picture stacks all bars with the legend,
    // so its height is their sum; at a ratio of 1.0 the pixel heights add up directly.
    int barsHeight = 0;
    for (int j = 0; j < LifestyleParams::Count; ++j)
        barsHeight += widget->getBar(j)->getAsPicture(QSize(600, 100), 1.0).height();
    const QPixmap legend = widget->getLegendWidget()->getAsPicture(1.0, false);
    QCOMPARE(widget->getAsPicture(QSize(600, 100), 1.0, false).height(), barsHeight + legend.height());
    QVERIFY(widget->getSuitableVertSize() > 0);
    widget->reset();
    QVERIFY(widget->empty());
    QCOMPARE(widget->getLegendWidget()->count(), 0);
}

QTEST_MAIN(TestLifestyleCompare)
#include "tst_lifestylecompare.moc"
