/*
 * Tests the energy plot at two levels: alone, with small hand-made series, and inside the balance
 * view, filled from a scan that initTestCase saves once. The plot tests read axis ends, zones and
 * point colours back through accessors, while the readability tests paint into an image and look
 * for ink below the plot area. Tests with a _data slot run once per row it adds. The view tests
 * each load the file at m_scan into a fresh view, so that file must stay unchanged. Text widths
 * matter to several checks, which is why the application font is fixed before any widget exists.
 */
#include "balancewidget.h"
#include "datafile.h"
#include "drawingutils.h"
#include "energybalanceplot.h"
#include "organ.h"
#include "organsparams.h"
#include "plotgeometry.h"
#include "programcolors.h"
#include "qplothistogram.h"
#include "qplotnumericaxis.h"
#include "qplotsymbolicaxis.h"
#include "serverfixture.h"
#include "utilsgui.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QTextLayout>
#include <QtTest>

#include <memory>

class TestEnergyBalance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void axisFollowsTheLargestEnergy_data();
    void axisFollowsTheLargestEnergy();
    void furtherSeriesOnlyGrowTheAxis();
    void balancedOrgansAreFaded();
    void showValuesReachesEverySeries();
    void everyBarKeepsItsOwnReadableName_data();
    void everyBarKeepsItsOwnReadableName();
    void balanceViewOfAScan();
    void freedDocumentIsNeverRead();
    void organNamesAreText();
    void balanceViewShowsEveryNumber_data();
    void balanceViewShowsEveryNumber();
    void legendEntriesStayWhole_data();
    void legendEntriesStayWhole();

private:
    std::unique_ptr<ServerFixture> m_server;
    QTemporaryDir m_dir;
    QString m_scan;
};

void TestEnergyBalance::initTestCase()
{
    // Label widths and line breaks depend on the font, so it is set here and not left to the
    // desktop's default.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    m_server = std::make_unique<ServerFixture>();
    ServerOptions options;
    options.createDemo = false;
    QVERIFY(m_server->start(options));
    m_scan = m_server->saveFullScan(m_dir.path(), QStringLiteral("Boris"), 0);
    QVERIFY(!m_scan.isEmpty());
}

// The axis ends at the largest value rounded up to a whole number, never below 0, with a mark at
// each half: 7.2 gives 8 and 2 * 8 + 1 = 17 marks, 12.01 gives 13 and 27 marks. An end of 0 would
// leave one mark by that rule, but the axis keeps at least 2.
void TestEnergyBalance::axisFollowsTheLargestEnergy_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<double>("end");
    QTest::addColumn<int>("marks");
    QTest::newRow("no values") << QVector<double>() << 0.0 << 2;
    QTest::newRow("7.2") << QVector<double> { 1, 7.2, 3 } << 8.0 << 17;
    QTest::newRow("12.01") << QVector<double> { 12.01, 5 } << 13.0 << 27;
    QTest::newRow("negative values") << QVector<double> { -4, -1 } << 0.0 << 2;
}

void TestEnergyBalance::axisFollowsTheLargestEnergy()
{
    QFETCH(QVector<double>, values);
    QFETCH(double, end);
    QFETCH(int, marks);
    EnergyBalancePlot plot;
    QStringList labels;
    for (int i = 0; i < values.size(); ++i)
        labels << QString::number(i + 1);
    plot.addValues(labels, values);
    QCOMPARE(plot.energyAxis()->getStart(), 0.0);
    QCOMPARE(plot.energyAxis()->getEnd(), end);
    QCOMPARE(plot.energyAxis()->getMarksNumber(), marks);
    QCOMPARE(plot.energyAxis()->zones.size(), 5);
    // The last of the five zones starts at 8 in every row and only its end moves with the axis: 8
    // to 13 for 12.01, and 8 to 0 when there is nothing above zero.
    QCOMPARE(plot.energyAxis()->zones.last().zone.from, 8.0);
    QCOMPARE(plot.energyAxis()->zones.last().zone.to, end);
    QCOMPARE(plot.getPlotsNumber(), 1);
    // An empty list still adds a series, one with no points.
    QCOMPARE(plot.getPlot(0)->getPointsNumber(), values.size());
}

// The end is the maximum over all series added so far. 6.5 sets it to 7; the next series peaks at
// 2 and must not pull it back; 9.5 then moves it to 10, and the last zone has to follow.
void TestEnergyBalance::furtherSeriesOnlyGrowTheAxis()
{
    EnergyBalancePlot plot;
    plot.addValues({ "a", "b" }, { 6.5, 3 });
    plot.addNewPlot({ 2, 1 }, Qt::red);
    QCOMPARE(plot.energyAxis()->getEnd(), 7.0);
    plot.addNewPlot({ 9.5, 1 }, Qt::green);
    QCOMPARE(plot.energyAxis()->getEnd(), 10.0);
    QCOMPARE(plot.energyAxis()->zones.last().zone.to, 10.0);
    QCOMPARE(plot.getPlotsNumber(), 3);
    // getPlot returns the series in the order they were added, so index 2 is the green one. The
    // static_cast is not checked at run time and relies on the series being a histogram.
    QCOMPARE(static_cast<QPlotHistogram *>(plot.getPlot(2))->getBrush().color(), QColor(Qt::green));
}

// Each triple holds the left value, the right value and the balance. The limit includes 80 itself:
// at 80 both bars get a colour of their own with alpha 64, at 79.99 the point colour stays
// invalid, meaning none was set. The axis end of 6 comes from the right value of the second pair,
// so both sides count.
void TestEnergyBalance::balancedOrgansAreFaded()
{
    EnergyBalancePlot plot;
    plot.addLRValues({ "1", "2" }, { { 3, 4, 80 }, { 5, 6, 79.99 } });
    QCOMPARE(plot.getPlotsNumber(), 2);
    auto *left = static_cast<QPlotHistogram *>(plot.getPlot(0));
    auto *right = static_cast<QPlotHistogram *>(plot.getPlot(1));
    QCOMPARE(left->getName(), QStringLiteral("left"));
    QColor faded = ProgramColors::POrange;
    faded.setAlpha(64);
    QCOMPARE(left->points().at(0).color, faded);
    QVERIFY(!left->points().at(1).color.isValid());
    QCOMPARE(right->points().at(0).color.alpha(), 64);
    QVERIFY(!right->points().at(1).color.isValid());
    QCOMPARE(plot.energyAxis()->getEnd(), 6.0);
}

void TestEnergyBalance::showValuesReachesEverySeries()
{
    EnergyBalancePlot plot;
    plot.addLRValues({ "1" }, { { 3, 4, 10 } });
    QVERIFY(!plot.getPlot(0)->needToShowValues());
    plot.setShowValues(true);
    QVERIFY(plot.getPlot(0)->needToShowValues());
    QVERIFY(plot.getPlot(1)->needToShowValues());
    // A series added after the switch must take the setting over too, not just those present when
    // it was made.
    plot.addNewPlot({ 1 }, Qt::red);
    QVERIFY(plot.getPlot(2)->needToShowValues());
}

// The rows set many names against little width: 7 + 12 + 5 + 2 = 26 vertebrae at 360 pixels leave
// less than 14 pixels a bar, and 32 teeth at 380 leave less than 12.
void TestEnergyBalance::everyBarKeepsItsOwnReadableName_data()
{
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("width");
    QStringList vertebrae;
    for (int i = 1; i <= 7; ++i)
        vertebrae << QStringLiteral("C%1").arg(i);
    for (int i = 1; i <= 12; ++i)
        vertebrae << QStringLiteral("T%1").arg(i);
    for (int i = 1; i <= 5; ++i)
        vertebrae << QStringLiteral("L%1").arg(i);
    vertebrae << QStringLiteral("Kreuzbein") << QString::fromUtf8("Steißbein");
    QStringList teeth;
    for (int quadrant = 1; quadrant <= 4; ++quadrant) {
        // Two-digit names from quadrant and position: quadrant 3, position 8 gives 38.
        for (int n = 1; n <= 8; ++n)
            teeth << QString::number(quadrant * 10 + n);
    }
    // The spine page's plot at a 1000-pixel window is about 360 pixels wide.
    QTest::newRow("vertebrae 360") << vertebrae << 360;
    QTest::newRow("vertebrae 700") << vertebrae << 700;
    QTest::newRow("vertebrae 1400") << vertebrae << 1400;
    QTest::newRow("teeth 380") << teeth << 380;
    QTest::newRow("teeth 900") << teeth << 900;
}

// Paints the plot into an image and finds the names again from the pixels alone: columns with ink
// below the plot area are joined into runs, and run k is then held against bar k. This works only
// if nothing but the names is drawn there.
void TestEnergyBalance::everyBarKeepsItsOwnReadableName()
{
    QFETCH(QStringList, labels);
    QFETCH(int, width);
    EnergyBalancePlot plot;
    // The legend and both axis titles are switched off so that their ink cannot be taken for a
    // name.
    plot.showLegend(false);
    plot.setAlwaysShowXLabels(true);
    plot.setXAxisTitle(QString());
    plot.setYAxisTitle(QString());
    plot.addValues(labels, QVector<double>(labels.size(), 5.0));
    QImage image(width, 320, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; without the white fill the ink search would read noise.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans")));
    plot.paintTo(painter, image.rect(), false);
    painter.end();
    const QRect area = plot.plotArea();
    QVERIFY(area.width() > 0 && area.bottom() < image.height() - 10);
    // With LUMETRA_TEST_SHOTS naming a folder, the plot's picture goes there for a look.
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty())
        image.save(QDir(shots).filePath(QStringLiteral("plot-%1.png")
                                            .arg(QString::fromLatin1(QTest::currentDataTag())
                                                     .replace(QLatin1Char(' '), QLatin1Char('-')))));
    QFont font(QStringLiteral("DejaVu Sans"));
    // Turns 10 pixels into points for the image's resolution: at 96 dpi, 720 / 96 is cut to 7. The
    // lower bound of 1 is there because a point size must be positive.
    font.setPointSize(qMax(1, 10 * 72 / image.logicalDpiY()));
    const QFontMetrics metrics(font, &image);

    // Ink below the frame, column by column; the labels are the runs of inked columns.
    const auto inked = [&image](int x, int y) { return qGray(image.pixel(x, y)) < 200; };
    // All four edges are inclusive pixel positions, so a run one column wide has left equal to
    // right.
    struct Run
    {
        int left, right, top, bottom;
    };
    // Letters of one name may stand a pixel or two apart; names stand further apart than that.
    QVector<Run> runs;
    for (int x = area.left(); x <= area.right(); ++x) {
        int top = -1;
        int bottom = -1;
        // Starts three rows below the area's bottom edge so that the frame line does not count as
        // ink in every column.
        for (int y = area.bottom() + 3; y < image.height(); ++y) {
            if (inked(x, y)) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        }
        if (top < 0)
            continue;
        // Up to two blank columns are bridged: with the last ink at 7, ink at 10 continues the
        // run, while ink at 11 starts a new one.
        if (!runs.isEmpty() && runs.last().right >= x - 3) {
            Run &run = runs.last();
            run.right = x;
            run.top = qMin(run.top, top);
            run.bottom = qMax(run.bottom, bottom);
        } else {
            runs.append({ x, x, top, bottom });
        }
    }
    // One name per bar, apart from its neighbours, under its own bar, and at the size of the text.
    QCOMPARE(runs.size(), labels.size());
    for (int k = 0; k < labels.size(); ++k) {
        const Run &run = runs.at(k);
        const int cellLeft = PlotGeometry::symbolicMarkX(area, labels.size(), k);
        // Mark k + 1 is the right edge of cell k; for the last bar that index equals the number of
        // labels.
        const int cellRight = PlotGeometry::symbolicMarkX(area, labels.size(), k + 1);
        QVERIFY2(run.left >= cellLeft && run.right <= cellRight,
                 qPrintable(QStringLiteral("%1: %2..%3 in %4..%5")
                                .arg(labels.at(k))
                                .arg(run.left)
                                .arg(run.right)
                                .arg(cellLeft)
                                .arg(cellRight)));
        // The larger of width and height is taken so that a name drawn upright or sideways is
        // measured along its text. The 1 is added because both edges are inclusive.
        const int extent = qMax(run.right - run.left, run.bottom - run.top) + 1;
        const int advance = metrics.horizontalAdvance(labels.at(k));
        // Ink is a little shorter than the advance, which includes the space around the glyphs, so
        // 80 percent is enough: an advance of 20 needs 16 pixels. A name shrunk or cut to fit
        // falls below that.
        QVERIFY2(extent >= advance * 8 / 10,
                 qPrintable(QStringLiteral("%1: %2 of %3").arg(labels.at(k)).arg(extent).arg(advance)));
    }
}

void TestEnergyBalance::balanceViewOfAScan()
{
    DataFile file;
    QVERIFY(file.load(m_scan));
    OrgansParams *organs = file.organsParams();
    QVERIFY(organs && organs->loaded());
    BalanceWidget view;
    view.load(&file, true);
    // The chooser has one entry more than there are systems, for "All systems", which is also the
    // one current after the first load.
    QCOMPARE(view.systemChooser()->count(), organs->systems().size() + 1);
    QCOMPARE(view.getCurrentSystem(), QStringLiteral("All systems"));

    int paired = 0;
    // System -1 selects the organs of all systems. isPair adds 1 or 0, so this counts the paired
    // organs, the only ones that get a bar.
    for (const Organ *organ : organs->organsForSystem(-1))
        paired += organ->isPair();
    QVERIFY(paired > 0);
    auto *labels = view.plot()->categoryAxis();
    QCOMPARE(labels->getMarksNumber(), paired);
    QCOMPARE(labels->getMarkLabel(paired - 1), QString::number(paired));
    QVERIFY(view.legendText().startsWith(QStringLiteral("1. ")));

    view.setCurrentIndex(1);
    // The state is noted before getAllOrgansLegend is called, because asking for the full legend
    // must leave the chosen system, the legend text and the label as they were.
    const QString systemLegend = view.legendText();
    const QString shownLegend = view.getLabel()->text();
    const QString all = view.getAllOrgansLegend();
    QCOMPARE(view.systemChooser()->currentIndex(), 1);
    QCOMPARE(view.legendText(), systemLegend);
    QCOMPARE(view.getLabel()->text(), shownLegend);
    QVERIFY(all.startsWith(QStringLiteral("1. ")));
    QVERIFY(all.size() >= systemLegend.size());

    const QPixmap picture = view.getAsPixmap(QSize(-1, -1), 1.0, true, true);
    // A size of -1 by -1 leaves the choice to the view, which then draws 900 pixels wide.
    QCOMPARE(picture.width(), 900);
    QVERIFY(picture.height() > 650);
    QCOMPARE(view.systemChooser()->currentIndex(), 1);
    const QString folder
        = qEnvironmentVariable("LUMETRA_BINARY_DIR", m_dir.path()) + QStringLiteral("/pictures");
    QDir().mkpath(folder);
    view.saveAsPicture(folder + QStringLiteral("/balance.png"), true);
    QCOMPARE(QImage(folder + QStringLiteral("/balance.png")).width(), 900);

    // Another scan keeps the chosen system when asked to.
    view.load(&file, false);
    QCOMPARE(view.systemChooser()->currentIndex(), 1);
}

void TestEnergyBalance::legendEntriesStayWhole_data()
{
    QTest::addColumn<int>("width");
    for (const int width : { 180, 260, 400, 520, 700 })
        QTest::newRow(qPrintable(QString::number(width))) << width;
}

// Lays the label's text out with QTextLayout at the given width, which shows where each line
// starts without needing a window, and then checks what stands before each start.
void TestEnergyBalance::legendEntriesStayWhole()
{
    // The legend wrapped as "6." / "Hypophyse" and "28. Linkes" / "Auge": lines now break only
    // between entries, at whatever width the label has.
    QFETCH(int, width);
    DataFile file;
    QVERIFY(file.load(m_scan));
    BalanceWidget view;
    view.load(&file, true);
    const QString text = view.getLabel()->text();
    QVERIFY(text.contains(QStringLiteral("  2.")));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QVector<int> starts;
    // The width has to be set on each line before the next is created, since it decides where the
    // line ends and the next begins. createLine returns an invalid line once the text is used up.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        starts << line.textStart();
    }
    layout.endLayout();
    // With a single line there would be no break to check and the loop below would pass without
    // testing anything.
    QVERIFY(starts.size() > 1);
    QStringList lines;
    for (int i = 0; i < starts.size(); ++i)
        lines << text.mid(starts.at(i),
                          (i + 1 < starts.size() ? starts.at(i + 1) : text.size()) - starts.at(i));
    for (int i = 1; i < starts.size(); ++i) {
        // Blanks at a break stay with the line before, so a good start has the two separating
        // blanks just ahead of it and the entry's number at the start itself.
        const int at = starts.at(i);
        QVERIFY2(
            at >= 2 && text.mid(at - 2, 2) == QStringLiteral("  ") && text.at(at).isDigit(),
            qPrintable(QStringLiteral("line %1 starts inside an entry: \"%2\"").arg(i).arg(lines.at(i))));
    }
    // What the label shows reads as the legend text.
    QString plain = text;
    // The label differs from the legend text only in characters that control breaking: word
    // joiners (U+2060) are dropped and no-break spaces become plain ones.
    plain.remove(QChar(0x2060)).replace(QChar(QChar::Nbsp), QLatin1Char(' '));
    QCOMPARE(plain, view.legendText());
}

void TestEnergyBalance::freedDocumentIsNeverRead()
{
    BalanceWidget view;
    {
        auto file = std::make_unique<DataFile>();
        QVERIFY(file->load(m_scan));
        view.load(file.get(), true);
    }
    // The file is gone by now. The system is changed once through the view and once through the
    // combo box, and both must work from what the view kept at loading.
    view.setCurrentIndex(0);
    view.systemChooser()->setCurrentIndex(2);
    QCOMPARE(view.systemChooser()->currentIndex(), 2);
}

void TestEnergyBalance::organNamesAreText()
{
    // A scan whose organ names carry markup: the organ list shows them as they are written.
    QFile source(m_scan);
    QVERIFY(source.open(QIODevice::ReadOnly));
    QByteArray body = source.readAll();
    // replace does nothing when the name is absent, so its presence is checked first; otherwise
    // the test could run on an unmarked scan.
    QVERIFY(body.contains("\"Pancreas\""));
    body.replace("\"Pancreas\"", "\"&lt;b&gt;Pancreas&lt;/b&gt;\"");
    // The changed copy gets a name of its own, leaving the shared scan as it was for the other
    // tests.
    const QString marked = m_dir.filePath(QStringLiteral("marked.kvx"));
    QFile target(marked);
    QVERIFY(target.open(QIODevice::WriteOnly));
    QCOMPARE(target.write(body), qint64(body.size()));
    // Closing flushes the buffered bytes, which must be on disk before the file is loaded by name.
    target.close();
    DataFile file;
    QVERIFY(file.load(marked));
    BalanceWidget view;
    view.load(&file, true);
    QVERIFY(view.legendText().contains(QStringLiteral("<b>Pancreas</b>")));
    // The label draws exactly what a plain-text label of the same text draws.
    QLabel *label = view.getLabel();
    view.resize(700, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QLabel plain;
    // The reference label gets the same alignment, font, text and size, so the text format is what
    // can make the pictures differ: markup taken as such would draw a bold word without its tags.
    plain.setTextFormat(Qt::PlainText);
    plain.setWordWrap(true);
    plain.setAlignment(label->alignment());
    plain.setFont(label->font());
    plain.setText(label->text());
    plain.resize(label->size());
    // Both images are brought to one pixel format because QImage compares unequal when the formats
    // differ.
    QCOMPARE(label->grab().toImage().convertToFormat(QImage::Format_ARGB32),
             plain.grab().toImage().convertToFormat(QImage::Format_ARGB32));
}

void TestEnergyBalance::balanceViewShowsEveryNumber_data()
{
    QTest::addColumn<QSize>("size");
    // The results beside the main window's lists on a screen 1000 pixels wide give the view
    // about 560 pixels: 32 numbers no longer fit side by side there.
    QTest::newRow("560x330") << QSize(560, 330);
    QTest::newRow("620x300") << QSize(620, 300);
    QTest::newRow("500x280") << QSize(500, 280);
    QTest::newRow("900x600") << QSize(900, 600);
}

// The numbers under the bars are what the organ list below refers to: each bar keeps its number
// however narrow the view, and the value axis keeps its whole title beside the bars.
void TestEnergyBalance::balanceViewShowsEveryNumber()
{
    QFETCH(QSize, size);
    DataFile file;
    QVERIFY(file.load(m_scan));
    BalanceWidget view;
    view.load(&file, true);
    view.resize(size);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Lets pending layout and paint events run before the picture is taken and the plot area is
    // read.
    QApplication::processEvents();
    EnergyBalancePlot *plot = view.plot();
    const QImage image = plot->grab().toImage();
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty())
        view.grab().save(QDir(shots).filePath(
            QStringLiteral("balance-view-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()))));
    const QRect area = plot->plotArea();
    QVERIFY(!area.isEmpty());
    const int count = plot->categoryAxis()->getMarksNumber();
    // Guards the loop below: with only a few bars even a narrow view would have room for every
    // number.
    QVERIFY(count >= 30);

    // The value axis's title runs along the plot area's height.
    const QFontMetrics metrics(setupFontSize(plot, 10));
    // The title is drawn turned along the axis, so its text width is compared with the area's
    // height.
    const int title = getFontSize(metrics, plot->yAxisTitle()).width();
    QVERIFY2(area.height() >= title, qPrintable(QStringLiteral("%1 < %2").arg(area.height()).arg(title)));
    QVERIFY(area.bottom() < image.height());

    // Each number is drawn: ink below the frame, above the axis name, inside its own bar's cell.
    const auto inked = [&image](int x, int y) { return qGray(image.pixel(x, y)) < 160; };
    // The bottom three text lines are left out of the search, so the axis name cannot pass for a
    // number.
    const int nameTop = plot->height() - metrics.height() * 3;
    for (int k = 0; k < count; ++k) {
        const int cellLeft = PlotGeometry::symbolicMarkX(area, count, k);
        const int cellRight = PlotGeometry::symbolicMarkX(area, count, k + 1);
        int ink = 0;
        // Both edge columns of the cell are skipped, so ink on the border to a neighbour counts
        // for neither bar.
        for (int x = cellLeft + 1; x < cellRight; ++x)
            for (int y = area.bottom() + 2; y < nameTop; ++y)
                ink += inked(x, y) ? 1 : 0;
        // Asking for six pixels keeps one or two stray dark ones from passing as a number.
        QVERIFY2(ink >= 6, qPrintable(QStringLiteral("number %1: %2 inked pixels").arg(k + 1).arg(ink)));
    }
}

QTEST_MAIN(TestEnergyBalance)
#include "tst_energybalance.moc"
