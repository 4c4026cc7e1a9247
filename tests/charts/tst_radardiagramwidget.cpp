/*
 * Runs the radar chart first as bare geometry, then as a widget fed with scan files, and checks
 * the numbers, events and pictures that come out. The setup asks a local server fixture for two
 * scans and writes a changed copy of each with one type at 0; the later tests load these four
 * files by path. Each test builds its own chart, so only the files and the server are shared.
 * Circle positions come from painting, so tests that hit or measure a circle paint first and read
 * the items afterwards.
 */
#include "chartscans.h"
#include "colortable.h"
#include "datafile.h"
#include "enneagramparams.h"
#include "legendwidget.h"
#include "lumetraresources.h"
#include "programcolors.h"
#include "programlanguage.h"
#include "radardiagramwidget.h"
#include "serverfixture.h"

#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>
#include <memory>

// The enneagram radar: geometry, axes that keep their type after empty ones are removed, the
// pointer over the title circles, the legend link and pictures of scans from the stand-in server.
class TestRadarDiagramWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the others and skips them if it fails, so they can rely
    // on the scan paths being filled in.
    void initTestCase();
    void geometry_data();
    void geometry();
    void loadAndTypes();
    void removeEmptyItems();
    void blankWithFewAxes();
    void hoverAndClick();
    void legendAndPictures();
    void titlesStandApart_data();
    void titlesStandApart();

private:
    QString writeScan(const QByteArray &body, const QString &name);

    // Owned here so that the server lasts for the whole run, not just for the setup.
    std::unique_ptr<ServerFixture> m_server;
    QTemporaryDir m_dir;
    // Paths of the unchanged scans, in the same order as the bodies the setup edits.
    QStringList m_scans;
    // Path of the first scan with type index 1 at 0; the next field holds the second scan with
    // type index 5 at 0. Either is empty if its file could not be opened for writing.
    QString m_zeroHelper;
    QString m_zeroLoyalist;
};

QString TestRadarDiagramWidget::writeScan(const QByteArray &body, const QString &name)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    // A failure is reported only through the empty path; it shows up when a test checks that the
    // scan loads.
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(body);
    // The file is closed when it goes out of scope here, so the whole body is on disk before the
    // caller uses the path.
    return path;
}

void TestRadarDiagramWidget::initTestCase()
{
    QList<QByteArray> bodies;
    chartscans::startWithTwoScans(m_server, m_dir, m_scans, {}, &bodies);
    // A failed check inside the helper leaves only the helper, so the setup has to stop by itself
    // before it reads bodies that may not be there.
    if (QTest::currentTestFailed())
        return;
    for (int sex = 0; sex < 2; ++sex) {
        // The same scans with one type at 0: the second type in the man's, the sixth in the woman's.
        QString text = QString::fromUtf8(bodies.at(sex));
        const QString type = sex ? QStringLiteral("loyalist") : QStringLiteral("helper");
        // The value part stops at the next quote, so only this type's element changes. If nothing
        // matched, the scan would keep all its values and the axis counts in removeEmptyItems()
        // would not come out.
        text.replace(QRegularExpression(QStringLiteral("<%1 value=\"[^\"]*\"/>").arg(type)),
                     QStringLiteral("<%1 value=\"0\"/>").arg(type));
        (sex ? m_zeroLoyalist : m_zeroHelper)
            = writeScan(text.toUtf8(), QStringLiteral("zero_%1.kvx").arg(sex));
    }
}

void TestRadarDiagramWidget::geometry_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("circleSize");
    QTest::addColumn<int>("j");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("radius");
    QTest::addColumn<QPointF>("titleCentre");
    // Sine and cosine of 45 degrees, the angle of spoke 1 of 8; used in the last row.
    const double s = std::sqrt(0.5);
    // A title circle touches the outer circle from outside, so its centre lies at the radius plus
    // half the circle size: 222 + 50 = 272 here, and 150 + 25 = 175 in the rows with circles of
    // 50.
    QTest::newRow("first spoke up") << QSize(650, 650) << 100 << 0 << 9 << 222.0 << QPointF(325, 325 - 272);
    QTest::newRow("wide: height decides")
        << QSize(900, 650) << 100 << 0 << 4 << 222.0 << QPointF(450, 325 - 272);
    // Spoke 1 of 4 is a quarter turn clockwise from the top, so it points right and only x moves
    // away from the centre.
    QTest::newRow("tall: width decides")
        << QSize(400, 800) << 50 << 1 << 4 << 150.0 << QPointF(200 + 175, 400);
    QTest::newRow("clockwise") << QSize(400, 800) << 50 << 1 << 8 << 150.0
                               << QPointF(200 + 175 * s, 400 - 175 * s);
}

void TestRadarDiagramWidget::geometry()
{
    QFETCH(QSize, size);
    QFETCH(int, circleSize);
    QFETCH(int, j);
    QFETCH(int, n);
    QFETCH(double, radius);
    QFETCH(QPointF, titleCentre);
    QCOMPARE(RadarGeometry::radius(size, circleSize), radius);
    const QPointF centre(size.width() * 0.5, size.height() * 0.5);
    const QRectF rect = RadarGeometry::titleRect(centre, radius, circleSize, j, n);
    QCOMPARE(rect.size(), QSizeF(circleSize, circleSize));
    // The expected points are exact, while the spoke's position goes through rounded trigonometry,
    // hence a tolerance instead of equality.
    QVERIFY(std::abs(rect.center().x() - titleCentre.x()) < 1e-9);
    QVERIFY(std::abs(rect.center().y() - titleCentre.y()) < 1e-9);
    // 100 % reaches the outer circle, more goes beyond.
    const QPointF outer = RadarGeometry::valuePoint(centre, radius, j, n, 100);
    QVERIFY(std::abs(std::hypot(outer.x() - centre.x(), outer.y() - centre.y()) - radius) < 1e-9);
    const QPointF beyond = RadarGeometry::valuePoint(centre, radius, j, n, 150);
    QVERIFY(std::abs(std::hypot(beyond.x() - centre.x(), beyond.y() - centre.y()) - 1.5 * radius) < 1e-9);
}

void TestRadarDiagramWidget::loadAndTypes()
{
    RadarDiagramWidget chart;
    DataFile empty;
    // A file without scan data is refused and must not leave an empty data set behind.
    QVERIFY(!chart.load(&empty, QStringLiteral("empty")));
    QVERIFY(chart.empty());
    DataFile file;
    QVERIFY(file.load(m_scans.at(0)));
    QVERIFY(chart.load(&file, QStringLiteral("first")));
    QCOMPARE(chart.items().size(), 9);
    QCOMPARE(chart.selectedData(), 0);
    const EnneagramParams *params = file.enneagramParams();
    for (int j = 0; j < 9; ++j) {
        // Titles count from 1 while types count from 0: type 0 is shown as "1. " and its name.
        QCOMPARE(chart.items().at(j).title, QStringLiteral("%1. %2").arg(j + 1).arg(params->title(j)));
        QCOMPARE(chart.items().at(j).color, params->color(j));
        QCOMPARE(chart.valueAt(0, j), params->value(j));
    }
    QCOMPARE(chart.dataSets().at(0).color, findSuitableColor(0));
    // Resetting drops the data sets and the selection (-1 means none) but leaves all nine axes in
    // place.
    chart.reset();
    QVERIFY(chart.empty());
    QCOMPARE(chart.selectedData(), -1);
    QCOMPARE(chart.items().size(), 9);
}

void TestRadarDiagramWidget::removeEmptyItems()
{
    RadarDiagramWidget chart;
    DataFile full;
    QVERIFY(full.load(m_scans.at(0)));
    DataFile zeroHelper;
    QVERIFY(zeroHelper.load(m_zeroHelper));
    DataFile zeroLoyalist;
    QVERIFY(zeroLoyalist.load(m_zeroLoyalist));
    QVERIFY(chart.load(&full, QStringLiteral("full")));
    chart.removeEmptyItems();
    QCOMPARE(chart.items().size(), 9);
    // One data set with 0 removes the axis even though the other has a value there.
    QVERIFY(chart.load(&zeroHelper, QStringLiteral("no helper")));
    // The axis of type 1 goes, so from here on axis 1 stands for type 2, and a type can no longer
    // be used as an axis index.
    chart.removeEmptyItems();
    QCOMPARE(chart.items().size(), 8);
    // Every remaining title keeps its own type's value, also for a scan loaded afterwards.
    QVERIFY(chart.load(&zeroLoyalist, QStringLiteral("no loyalist")));
    // In the order of loading, so that the index in this list is also the data set's index in the
    // chart.
    const QList<const DataFile *> files { &full, &zeroHelper, &zeroLoyalist };
    for (int axis = 0; axis < chart.items().size(); ++axis) {
        const RadarItem &item = chart.items().at(axis);
        QVERIFY(item.title.startsWith(QStringLiteral("%1. ").arg(item.type + 1)));
        for (int set = 0; set < 3; ++set)
            QCOMPARE(chart.valueAt(set, axis), files.at(set)->enneagramParams()->value(item.type));
    }
    chart.removeEmptyItems();
    QCOMPARE(chart.items().size(), 7);
    // Types 1 and 5 are gone, which leaves 0, 2, 3, 4, 6, 7, 8: axis 1 is type 2 and axis 4 is
    // type 6.
    QCOMPARE(chart.items().at(1).type, 2);
    QCOMPARE(chart.items().at(4).type, 6);
}

void TestRadarDiagramWidget::blankWithFewAxes()
{
    RadarDiagramWidget chart;
    QImage blank(650, 650, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    // A size of -1 x -1 asks for the default, 650 x 650. Images of different formats do not
    // compare equal, so the picture is converted to the format of the blank one first.
    QCOMPARE(
        chart.getAsPicture(QSize(-1, -1), 1.0, false, false).toImage().convertToFormat(QImage::Format_ARGB32),
        blank);
    // The scale multiplies the pixels and is recorded as the device pixel ratio: 650 x 2 = 1300,
    // still 650 in logical units.
    const QPixmap scaled = chart.getAsPicture(QSize(-1, -1), 2.0, false, false);
    QCOMPARE(scaled.size(), QSize(1300, 1300));
    QCOMPARE(scaled.devicePixelRatio(), 2.0);
}

void TestRadarDiagramWidget::hoverAndClick()
{
    RadarDiagramWidget chart;
    chart.resize(650, 650);
    DataFile file;
    QVERIFY(file.load(m_zeroHelper));
    QVERIFY(chart.load(&file, QStringLiteral("scan")));
    QSignalSpy clicks(&chart, &RadarDiagramWidget::clicked);
    // Before the first paint no title circle can be hit.
    QTest::mouseClick(&chart, Qt::LeftButton, Qt::NoModifier, QPoint(325, 20));
    QCOMPARE(clicks.count(), 0);
    chart.removeEmptyItems();
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    // Grabbing paints the widget at once, so the circles have their places before they are read
    // below.
    chart.grab();
    const RadarItem second = chart.items().at(1);
    QCOMPARE(second.type, 2);
    const QPoint inside = second.rect.center().toPoint();
    QTest::mouseMove(&chart, inside);
    // The move may arrive through the event loop, so the state is polled instead of read once.
    QTRY_VERIFY_WITH_TIMEOUT(chart.items().at(1).hovered, 30000);
    QVERIFY(!chart.items().at(0).hovered);
    QTest::mouseClick(&chart, Qt::RightButton, Qt::NoModifier, inside);
    QCOMPARE(clicks.count(), 0);
    QTest::mouseClick(&chart, Qt::LeftButton, Qt::NoModifier, inside);
    QCOMPARE(clicks.count(), 1);
    // The type of the circle, not its place among the remaining axes.
    QCOMPARE(clicks.at(0).at(0).toInt(), 2);
    // Sent directly, so the handler has run when the call returns, wherever the real pointer is.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&chart, &leave);
    QVERIFY(!chart.items().at(1).hovered);

    // The hovered circle is drawn lighter; the selected data set's wedges are painted.
    QImage image(650, 650, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The painter ends with this block, before the image's pixels are read.
        QPainter painter(&image);
        chart.paintTo(painter, image.rect(), false);
    }
    const QRectF first = chart.items().at(0).rect;
    // Four pixels below the circle's top is past its outline and still in the fill, which has the
    // plain colour once the pointer has left.
    const QColor edge = image.pixelColor(QPoint(qRound(first.center().x()), qRound(first.top() + 4)));
    QCOMPARE(edge, chart.items().at(0).color);
}

void TestRadarDiagramWidget::legendAndPictures()
{
    QWidget page;
    new QVBoxLayout(&page);
    RadarDiagramWidget *chart = RadarDiagramWidget::createRadarChart(&page, true);
    QVERIFY(chart->getLegendWidget());
    // With the variable set the pictures outlast the run; otherwise they go away with the
    // temporary folder.
    const QString folder
        = qEnvironmentVariable("LUMETRA_BINARY_DIR", m_dir.path()) + QStringLiteral("/pictures");
    QDir().mkpath(folder);
    const QStringList scans { m_scans.at(0), m_zeroLoyalist };
    for (int i = 0; i < 2; ++i) {
        // The file ends with each turn while the shared chart is used on after the loop, so the
        // chart has to manage with what it took during load().
        DataFile file;
        QVERIFY(file.load(scans.at(i)));
        RadarDiagramWidget single;
        QVERIFY(single.load(&file, file.userName()));
        single.removeEmptyItems();
        QVERIFY(single.saveAsPicture(folder + QStringLiteral("/enneagram_%1.png").arg(i), QSize(-1, -1),
                                     false, false));
        // Read back from disk: a missing or unreadable file gives an empty size and fails here.
        QCOMPARE(QImage(folder + QStringLiteral("/enneagram_%1.png").arg(i)).size(), QSize(650, 650));
        QVERIFY(chart->load(&file, QStringLiteral("scan %1").arg(i)));
        chart->removeEmptyItems();
    }
    chart->prepareAll();
    QCOMPARE(chart->getLegendWidget()->count(), 2);
    QCOMPARE(chart->selectedData(), 0);
    // Choosing a legend row must select the data set with the same index in the chart.
    chart->getLegendWidget()->setCurrentRow(1);
    QCOMPARE(chart->selectedData(), 1);
    const QPixmap legend = chart->getLegendWidget()->getAsPicture(1.0, false);
    // The legend is placed beside the chart after a gap of 10 pixels, so a legend 120 pixels wide
    // would make the picture 630 wide.
    QCOMPARE(chart->getAsPicture(QSize(500, 500), 1.0, true, false).width(), 500 + 10 + legend.width());
    QCOMPARE(chart->getAsPicture(QSize(500, 500), 1.0, false, false).width(), 500);
    // No data set is selected for this picture; the next one has the first selected, so both ways
    // of drawing are run.
    chart->setSelectedData(-1);
    QVERIFY(
        chart->saveAsPicture(folder + QStringLiteral("/enneagram_outlines.png"), QSize(-1, -1), true, true));
    chart->setSelectedData(0);
    QVERIFY(
        chart->saveAsPicture(folder + QStringLiteral("/enneagram_overlay.png"), QSize(-1, -1), true, true));
    chart->reset();
    QCOMPARE(chart->getLegendWidget()->count(), 0);
}

void TestRadarDiagramWidget::titlesStandApart_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    // The chart on the enneagram tab of a results window of 1600 x 1000 and of 1000 x 700, beside
    // the scan lists of a main window 1000 pixels wide, in the comparison beside its legend, and
    // the pictures of the reports.
    const QSize sizes[] = { QSize(1100, 700), QSize(640, 480), QSize(460, 420),
                            QSize(380, 360),  QSize(650, 650), QSize(500, 500) };
    for (const char *language : { "en", "de", "el", "ru", "es" }) {
        for (const QSize &size : sizes) {
            // Tags read like "en 1100x700", one for each of the 30 pairs of language and size. The
            // test library keeps its own copy, so the local array may go.
            const QByteArray tag = QByteArray(language) + ' ' + QByteArray::number(size.width()) + 'x'
                + QByteArray::number(size.height());
            QTest::newRow(tag.constData()) << QString::fromLatin1(language) << size;
        }
    }
}

// Neighbouring title circles never overlap, so no circle covers the title of the one beside it.
void TestRadarDiagramWidget::titlesStandApart()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    // Set up before the file and the chart, and kept until the end of the test, so that the titles
    // are made and painted in this language.
    const ProgramLanguage shown(language);
    QVERIFY(shown.isLoaded());
    DataFile file;
    QVERIFY(file.load(m_scans.at(0)));
    RadarDiagramWidget chart;
    QVERIFY(chart.load(&file, QStringLiteral("scan")));
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        chart.paintTo(painter, image.rect(), false);
    }
    // With LUMETRA_TEST_SHOTS naming a folder, the chart's picture goes there for a look.
    if (!qEnvironmentVariableIsEmpty("LUMETRA_TEST_SHOTS"))
        image.save(
            QDir(qEnvironmentVariable("LUMETRA_TEST_SHOTS"))
                .filePath(QStringLiteral("enneagram-%1.png").arg(QTest::currentDataTag()).replace(' ', '-')));
    // Taken after painting, which is what places the circles for this image size.
    const QList<RadarItem> items = chart.items();
    QCOMPARE(items.size(), 9);
    for (int j = 0; j < items.size(); ++j) {
        const QRectF a = items.at(j).rect;
        // The remainder closes the ring: after the ninth circle comes the first again.
        const QRectF b = items.at((j + 1) % items.size()).rect;
        const QPointF d = a.center() - b.center();
        // Two outlines of 2 pixels: the circles keep at least that far apart.
        const double gap = std::hypot(d.x(), d.y()) - (a.width() + b.width()) / 2;
        QVERIFY2(gap >= 2 - 1e-9,
                 qPrintable(QStringLiteral("%1 and %2 overlap by %3 pixels")
                                .arg(items.at(j).title, items.at((j + 1) % items.size()).title)
                                .arg(-gap)));
        // Every circle stays inside the chart.
        QVERIFY2(QRectF(image.rect()).adjusted(-1, -1, 1, 1).contains(a), qPrintable(items.at(j).title));
    }
}

// The class is declared in this source file, so its moc code has to be included here, after the
// declaration.
QTEST_MAIN(TestRadarDiagramWidget)
#include "tst_radardiagramwidget.moc"
