/*
 * Exercises the zone bars, from the pure calculations of scale values, bar texts and capitals up
 * to painted pictures, mouse handling and the column that holds five bars. Tests of a painted bar
 * follow one path: build a zone set, hand its zones to the bar, add values, run calcAll(), paint
 * into an image, then examine pixels or the rectangles the painting left in the bar values. That
 * order matters, because bar rectangles depend on the size and direction of the latest painting.
 * The application font and layout direction are shared between the tests, so a test that changes
 * the direction puts it back.
 */
#include "analysisparams.h"
#include "analysiszones.h"
#include "analysiszoneslist.h"
#include "colorcontrast.h"
#include "colortable.h"
#include "datafile.h"
#include "drawingutils.h"
#include "hzonesbarwidget.h"
#include "legendwidget.h"
#include "programcolors.h"
#include "sebcontainerwidget.h"
#include "textcase.h"
#include "textorder.h"
#include "zonebargeometry.h"

#include <QtTest>

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QSplitter>
#include <QTextDocument>

// Zone bars: scale values, colours, empty rows, bar texts inside and beside the bars, right-to-left
// painting, pictures and clicks; and the column of five bars read from a scan's results.
class TestZoneBars : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase once before the other slots. A slot ending in _data fills a table
    // for the slot of the same name without the ending, which then runs once per row, so the two
    // names and the column names must stay in step.
    void initTestCase();
    void ticks_data();
    void ticks();
    void barTexts();
    void negativeNumbersRightToLeft();
    void colours();
    void zoneOfAValue_data();
    void zoneOfAValue();
    void emptyRows();
    void textInsideOrBeside();
    void textReadsOnItsColour_data();
    void textReadsOnItsColour();
    void rightToLeftMirrors();
    void scaleValuesNeverOverlap_data();
    void scaleValuesNeverOverlap();
    void zoneNamesStayInTheirBlocks_data();
    void zoneNamesStayInTheirBlocks();
    void tooLowDrawsNothing();
    void capitals_data();
    void capitals();
    void greekCapitalsWithoutTonos();
    void pictureSize();
    void clicks();
    void outsideTextShownAsText_data();
    void outsideTextShownAsText();
    void column();
    void columnSizes();
    void placing();

private:
    static AnalysisZones *zones(std::initializer_list<std::array<double, 2>> bounds);
    static QImage paint(HZonesBarWidget &bar, QSize size, Qt::LayoutDirection direction = Qt::LeftToRight);
    static DataFile *scan(double stress, double left, double right, double resilience, double reserve);
    QObject m_owner;
};

// Text widths decide which labels fit and where numbers stand, so the font is fixed here, before a
// widget exists, instead of being left to the desktop's setting.
void TestZoneBars::initTestCase()
{
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
}

// Makes one zone from each pair of minimum and maximum. Each gets the same width share, 1, so
// three zones take a third of the bar each, whatever their ranges. The set has no parent and
// belongs to the caller; the tests hold it in a unique_ptr declared before the bar, so it outlives
// the bar.
AnalysisZones *TestZoneBars::zones(std::initializer_list<std::array<double, 2>> bounds)
{
    auto *set = new AnalysisZones;
    // The order counts: colours() and zoneOfAValue() expect zone 0 in red, zone 1 in green and
    // zone 2 in dark blue. A fifth zone would start again with red.
    const QColor colors[]
        = { ZoneColors::ZRed, ZoneColors::ZGreen, ProgramColors::PDarkBlue, ZoneColors::ZYellow };
    int i = 0;
    for (const auto &b : bounds) {
        set->add(b[0], b[1], 1, QStringLiteral("Zone %1").arg(i), colors[i % 4]);
        ++i;
    }
    set->calc();
    return set;
}

// Paints without showing the widget. The direction comes in through the painter, so the
// application's own setting stays untouched. As a side effect the bar values get new rectangles
// for this size and direction; some callers want just those and drop the image. The last argument
// of paintTo() selects the light theme.
QImage TestZoneBars::paint(HZonesBarWidget &bar, QSize size, Qt::LayoutDirection direction)
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Without the fill, the tests that look for white or
    // compare two pictures would read leftovers.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setLayoutDirection(direction);
    bar.paintTo(painter, image.rect(), false);
    return image;
}

// Builds a scan result with the figures the column test varies; energy stays at 55. The caller
// owns the file. Both domination figures are passed as positive numbers, and the column negates
// the left one when it makes its bar.
DataFile *TestZoneBars::scan(double stress, double left, double right, double resilience, double reserve)
{
    auto *file = new DataFile;
    AnalysisParams::Values values;
    values.stress = stress;
    values.energy = 55;
    values.leftBalanceEnergyDomination = left;
    values.rightBalanceEnergyDomination = right;
    values.resilience = resilience;
    values.energyReserve = reserve;
    file->analysisParams()->setValues(values);
    file->analysisParams()->setLoaded(true);
    // column() looks for this text in the bar value's comments, so the two must change together.
    file->setComments(QStringLiteral("note"));
    return file;
}

// Scale values run from the minimum in steps and close with the maximum, and a step value too near
// the maximum gives way to it. With step 25, 75 is dropped before 80, 5 away, but kept before 90,
// 15 away. Where a step lands on the maximum, as 100 does, the value appears once.
void TestZoneBars::ticks_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("step");
    QTest::addColumn<QVector<double>>("values");
    QTest::newRow("0..100 by 25: no duplicate 100")
        << 0.0 << 100.0 << 25.0 << QVector<double> { 0, 25, 50, 75, 100 };
    QTest::newRow("0..90 by 25") << 0.0 << 90.0 << 25.0 << QVector<double> { 0, 25, 50, 75, 90 };
    QTest::newRow("0..80 by 25: 75 crowds 80") << 0.0 << 80.0 << 25.0 << QVector<double> { 0, 25, 50, 80 };
    // Adding 0.1 three times in doubles gives slightly more than 0.3, about 0.30000000000000004.
    // This row expects three values, the last being 0.2.
    QTest::newRow("0..0.3 by 0.1: overshoot equals max")
        << 0.0 << 0.3 << 0.1 << QVector<double> { 0, 0.1, 0.2 };
    // A step of zero can't advance from the minimum, so the scale consists of its two ends.
    QTest::newRow("no step") << 2.0 << 3.0 << 0.0 << QVector<double> { 2, 3 };
}

void TestZoneBars::ticks()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, step);
    QFETCH(QVector<double>, values);
    const QVector<double> ticks = ZoneBarGeometry::zoneTickValues(min, max, step);
    // Comparing the sizes first also protects the loop: a failed QCOMPARE leaves the test, so
    // values[i] can't be read past its end.
    QCOMPARE(ticks.size(), values.size());
    // qFuzzyCompare scales its tolerance with the numbers, which makes it useless next to zero.
    // Adding 1 to both sides lets the 0 at the start of a scale be compared too.
    for (int i = 0; i < ticks.size(); ++i)
        QVERIFY(qFuzzyCompare(1 + ticks[i], 1 + values[i]));

    // The widget keeps the scale per zone; both consecutive zones have the shared value.
    std::unique_ptr<AnalysisZones> set(zones({ { { 0, 10 } }, { { 10, 20 } } }));
    HZonesBarWidget bar;
    for (const AnalysisZone *zone : set->zones())
        bar.addZone(zone, 5);
    bar.calcAll();
    QCOMPARE(bar.tickTexts(0), (QStringList { "0", "5", "10" }));
    QCOMPARE(bar.tickTexts(1), (QStringList { "10", "15", "20" }));
}

// In Arabic the dosha scale read "5-" and "1-": scale marks and bar values keep the minus in front.
void TestZoneBars::negativeNumbersRightToLeft()
{
    std::unique_ptr<AnalysisZones> set(zones({ { { -5, 0 } }, { { 0, 5 } } }));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // The direction belongs to the whole application. The guard puts it back even when a failed
    // check returns early; otherwise the later tests would run from right to left.
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    HZonesBarWidget bar;
    for (const AnalysisZone *zone : set->zones())
        bar.addZone(zone, 5);
    bar.calcAll();
    QCOMPARE(bar.tickTexts(0).size(), 2);
    // With a step of 5 the first zone's scale holds just its two ends, so the first text is that
    // of -5. The second is a bar value, -1.5 with one decimal. Both kinds of text go through the
    // same check.
    const QStringList texts { bar.tickTexts(0).first(), ZoneBarGeometry::barText(-1.5, 1, false, QString()) };
    for (const QString &text : texts) {
        // Searching for the minus, rather than assuming index 0, keeps the check valid if other
        // characters stand in front of it. The character after it has to be the first digit.
        const int minus = text.indexOf(QLatin1Char('-'));
        QVERIFY2(minus >= 0, qPrintable(text));
        // Left to right inside the right-to-left line: the minus stands left of the first digit.
        const OneLineLayout layout(text, Qt::RightToLeft);
        QVERIFY2(layout.x(minus) < layout.x(minus + 1), qPrintable(text));
    }
}

// The arguments are the value, the number of decimals, whether the sign is dropped, and a suffix.
// Dropping the sign suits pairs whose left side is stored negated: -0.3 with two decimals and "L"
// gives "0.30 L". The suffix follows after one space, and an empty one leaves no space behind.
void TestZoneBars::barTexts()
{
    QCOMPARE(ZoneBarGeometry::barText(1.0, 2, false, QStringLiteral("L")), QStringLiteral("1.00 L"));
    QCOMPARE(ZoneBarGeometry::barText(-0.5, 2, true, QString()), QStringLiteral("0.50"));
    QCOMPARE(ZoneBarGeometry::barText(-0.3, 2, true, QStringLiteral("L")), QStringLiteral("0.30 L"));
    QCOMPARE(ZoneBarGeometry::barText(-0.5, 1, false, QString()), QStringLiteral("-0.5"));
}

// Follows the choice of a row's colour. A lone row uses its own colour or, given an invalid
// QColor, that of the zone or sub-zone it falls in. From the second row on, the data-set colours
// take over for the rows already there as well.
void TestZoneBars::colours()
{
    std::unique_ptr<AnalysisZones> set(zones({ { { 0, 10 } }, { { 10, 20 } } }));
    // Position and width are fractions of the zone, here 10 to 20. The value 16 lies 0.6 of the
    // way along and meets the cyan sub-zone; 19 lies at 0.9, past it, and falls back to the zone's
    // green.
    set->zones()[1]->setSubZonePos(0.5);
    set->zones()[1]->setSubZoneWidth(0.25);
    set->zones()[1]->setSubZoneColor(Qt::cyan);
    HZonesBarWidget bar;
    for (const AnalysisZone *zone : set->zones())
        bar.addZone(zone, 5);
    bar.addValue(QStringLiteral("a"), 16, QString(), QColor());
    QCOMPARE(bar.getBarValue(0)->color, QColor(Qt::cyan));
    // reset() drops the rows but keeps the zones, which is why the next value still finds a zone
    // colour without a new addZone().
    bar.reset();
    bar.addValue(QStringLiteral("a"), 19, QString(), QColor());
    QCOMPARE(bar.getBarValue(0)->color, ZoneColors::ZGreen);
    bar.reset();
    bar.addValue(QStringLiteral("a"), 3, QString(), Qt::magenta);
    QCOMPARE(bar.getBarValue(0)->color, QColor(Qt::magenta));
    // Adding this row also recolours the first one: both were given magenta, and both give it up
    // so that the rows can be told apart.
    bar.addValue(QStringLiteral("b"), 4, QString(), Qt::magenta);
    QCOMPARE(bar.getBarValue(0)->color, findSuitableColor(0));
    QCOMPARE(bar.getBarValue(1)->color, findSuitableColor(1));
    QVERIFY(bar.getBarValue(2) == nullptr);
    // Rows handed their colour numbers (a comparison's scan numbers, here without scans 0 and 2)
    // take those once there are several, the first row and both bars of a pair included.
    bar.reset();
    bar.addValue(QStringLiteral("c"), 3, QString(), Qt::magenta, 1);
    QCOMPARE(bar.getBarValue(0)->color, QColor(Qt::magenta));
    bar.addDoubleValue(QStringLiteral("d"), 3, 4, QString(), QColor(), QColor(), 3);
    QCOMPARE(bar.getBarValue(0)->color, findSuitableColor(1));
    QCOMPARE(bar.getBarValue(1)->color, findSuitableColor(3));
    QCOMPARE(bar.getBarValue(1)->color2, findSuitableColor(3));
    // Without a colour number a row falls back to its position. This is the third row, so it takes
    // colour 2, although the rows before it carry the numbers 1 and 3.
    bar.addValue(QStringLiteral("e"), 3, QString(), QColor());
    QCOMPARE(bar.getBarValue(2)->color, findSuitableColor(2));
    // The set isn't empty, so the second branch applies: 25 lies beyond the scale's end and must
    // give the same zone as the end itself, 20.
    QCOMPARE(bar.findZoneByValue(25), set->zones().isEmpty() ? nullptr : bar.findZoneByValue(20));
}

void TestZoneBars::zoneOfAValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("zone");
    // Zones 0 … 10, 10 … 20, 20 … 30: a value on a shared limit belongs to the lower zone.
    QTest::newRow("inside the first") << 5.0 << 0;
    QTest::newRow("on the first zone's max") << 10.0 << 0;
    QTest::newRow("just above the first zone's max") << 10.001 << 1;
    QTest::newRow("on the middle zone's max") << 20.0 << 1;
    QTest::newRow("on the last zone's max") << 30.0 << 2;
    // Values off the scale are given to the nearest end zone instead of to none, so a bar still
    // gets a colour.
    QTest::newRow("above all") << 31.0 << 2;
    QTest::newRow("below all") << -1.0 << 0;
}

void TestZoneBars::zoneOfAValue()
{
    QFETCH(double, value);
    QFETCH(int, zone);
    std::unique_ptr<AnalysisZones> set(zones({ { { 0, 10 } }, { { 10, 20 } }, { { 20, 30 } } }));
    HZonesBarWidget bar;
    for (const AnalysisZone *z : set->zones())
        bar.addZone(z, 5);
    // Values from the middle of each zone serve as reference, so the limits are tested against
    // undisputed answers. The check below makes sure neighbouring references differ; if they were
    // all one zone, the comparison would prove nothing.
    const AnalysisZone *inside[]
        = { bar.findZoneByValue(5), bar.findZoneByValue(15), bar.findZoneByValue(25) };
    QVERIFY(inside[0] != inside[1] && inside[1] != inside[2]);
    QCOMPARE(bar.findZoneByValue(value), inside[zone]);
    // A lone row without a colour of its own takes its zone's colour.
    bar.addValue(QStringLiteral("a"), value, QString(), QColor());
    const QColor colors[] = { ZoneColors::ZRed, ZoneColors::ZGreen, ProgramColors::PDarkBlue };
    QCOMPARE(bar.getBarValue(0)->color, colors[zone]);
}

// allInMin() tells whether a bar has nothing to show. It is false without zones, true with zones
// but no rows, true while the rows sit on the scale's minimum, and false as soon as one row rises
// above it.
void TestZoneBars::emptyRows()
{
    HZonesBarWidget none;
    QVERIFY(!none.allInMin());
    std::unique_ptr<AnalysisZones> set(zones({ { { 0, 10 } }, { { 10, 20 } } }));
    HZonesBarWidget bar;
    for (const AnalysisZone *zone : set->zones())
        bar.addZone(zone, 5);
    QVERIFY(bar.allInMin());
    bar.addValue(QStringLiteral("a"), 0, QString(), QColor());
    QVERIFY(bar.allInMin());
    bar.calcAll();
    paint(bar, QSize(400, 200));
    QVERIFY(bar.getBarValue(0)->barRect.isNull());
    // On a scale of 20 over 400 pixels, 1e-13 is far less than a pixel. It still counts as above
    // the minimum, and its bar must get a rectangle, unlike the row at exactly 0.
    bar.addValue(QStringLiteral("b"), 1e-13, QString(), QColor());
    QVERIFY(!bar.allInMin());
    bar.calcAll();
    paint(bar, QSize(400, 200));
    QVERIFY(!bar.getBarValue(1)->barRect.isNull());
}

// With three equal zones from 0 to 30 on 600 pixels, 0.3 makes a bar about 6 pixels long, too
// short for its number, while 28 makes one about 560 long with ample room.
void TestZoneBars::textInsideOrBeside()
{
    std::unique_ptr<AnalysisZones> set(zones({ { { 0, 10 } }, { { 10, 20 } }, { { 20, 30 } } }));
    HZonesBarWidget bar;
    for (const AnalysisZone *zone : set->zones())
        bar.addZone(zone, 5);
    // Switched off so that the line's pixels can't get into the counts below.
    bar.setDrawZeroLine(false);
    bar.addValue(QStringLiteral("short"), 0.3, QString(), Qt::black);
    bar.addValue(QStringLiteral("long"), 28, QString(), Qt::black); // both rows now take data-set colours
    // Set after both rows are in, because adding the second one hands out colours again and would
    // overwrite these. The dark fill is what calls for white digits inside the long bar.
    bar.getBarValue(1)->color = ProgramColors::PDarkBlue;
    bar.getBarValue(0)->color = ProgramColors::PDarkBlue;
    bar.calcAll();
    const QImage image = paint(bar, QSize(600, 200));
    const QRect shortBar = bar.getBarValue(0)->barRect;
    const QRect longBar = bar.getBarValue(1)->barRect;
    // Counts the pixels in the box that satisfy the condition. QRect's right() and bottom() are
    // the last column and row inside the box, hence the <= in both loops. The box must lie within
    // the image.
    auto count = [&](QRect box, auto pred) {
        int n = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                n += pred(QColor(image.pixel(x, y)));
        return n;
    };
    auto dark = [](const QColor &c) { return c.lightnessF() < 0.5; };
    auto white = [](const QColor &c) { return c == Qt::white; };
    // The short bar's number stands beside it in the text colour.
    QVERIFY(count(QRect(QPoint(shortBar.right() + 10, shortBar.top()),
                        QPoint(shortBar.right() + 80, shortBar.bottom())),
                  dark)
            > 10);
    // The long dark bar carries its number inside, in white, and nothing beside it.
    QVERIFY(count(longBar.adjusted(10, 2, -10, -2), white) > 10);
    // The long bar ends near column 560, so the strip up to 599, the last column, is wide enough
    // to reveal a number drawn there by mistake.
    QCOMPARE(count(QRect(QPoint(longBar.right() + 12, longBar.top()), QPoint(599, longBar.bottom())), dark),
             0);
}

void TestZoneBars::textReadsOnItsColour_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("dark");
    const struct
    {
        const char *name;
        QColor colour;
    } colours[] = { { "pale green", ZoneColors::ZGreen },
                    { "pale yellow", ZoneColors::ZYellow },
                    { "orange", ZoneColors::ZOrange },
                    { "light red", ZoneColors::ZLightRed },
                    { "pink", ZoneColors::ZRed },
                    { "dark blue", ProgramColors::PDarkBlue },
                    { "data-set blue", ProgramColors::PLightBlue },
                    { "data-set green", ProgramColors::PDarkGreen } };
    for (const auto &c : colours) {
        // The theme is part of the row's name, so a failure tells at once which background was in
        // use.
        QTest::addRow("%s, light", c.name) << c.colour << false;
        QTest::addRow("%s, dark", c.name) << c.colour << true;
    }
}

// The number inside a bar and the zone name in its block read at least 4.5:1 on the colour they
// sit on, in both themes.
void TestZoneBars::textReadsOnItsColour()
{
    QFETCH(QColor, colour);
    QFETCH(bool, dark);
    AnalysisZones set;
    // One zone spans the whole scale and the row gets the same colour, which a lone row keeps.
    // Number and zone name therefore stand on the same fill, and one check serves both.
    set.add(0, 100, 1, QStringLiteral("Zone"), colour);
    set.calc();
    HZonesBarWidget bar;
    bar.addZone(set.zones().constFirst(), 25);
    bar.setDrawZeroLine(false);
    bar.addValue(QStringLiteral("row"), 88.5, QString(), colour);
    bar.calcAll();
    QImage image(QSize(600, 120), QImage::Format_ARGB32);
    const QColor window = dark ? QColor(0x1E, 0x1E, 0x1E) : QColor(Qt::white);
    image.fill(window);
    {
        // The inner block ends the painter before the image is read. paint() isn't used here
        // because background and theme have to change together.
        QPainter painter(&image);
        bar.paintTo(painter, image.rect(), dark);
    }
    const QRect barRect = bar.getBarValue(0)->barRect;
    QVERIFY(barRect.width() > 400);
    // The contrast check measures against the exact colour, so the fill is confirmed first, near
    // the bar's left end and away from the number on the right.
    QCOMPARE(QColor(image.pixel(barRect.left() + 2, barRect.center().y())), colour);

    // The text's own colour is the pixel that stands out most from the fill (glyph stems are
    // fully covered); the text is there when enough pixels differ from the fill.
    auto check = [&](const QRect &box, const char *what) {
        // A contrast ratio of 1 means two equal colours and is the lowest there is, so a box
        // without text keeps this value. Too few differing pixels are reported first, as missing
        // text rather than as poor contrast.
        double best = 1;
        int differing = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor pixel(image.pixel(x, y));
                if (pixel.rgb() != colour.rgb())
                    ++differing;
                best = qMax(best, contrastRatio(pixel, colour));
            }
        if (differing < 20)
            QFAIL(qPrintable(QStringLiteral("no %1 drawn").arg(QLatin1String(what))));
        if (best < 4.5)
            QFAIL(qPrintable(QStringLiteral("%1 reads %2:1 on %3")
                                 .arg(QLatin1String(what))
                                 .arg(best, 0, 'f', 2)
                                 .arg(colour.name())));
    };
    // The value stands right-aligned in the bar, 10 pixels from its end.
    // (the bar font: 15 pixels as whole points of the picture's resolution)
    QFont font(QStringLiteral("DejaVu Sans"));
    // A point is 1/72 inch. At 96 dots per inch this gives 1080 / 96 = 11 whole points. The
    // multiplication must come first: 72 / 96 alone would be 0 in integers.
    font.setPointSize(15 * 72 / image.logicalDpiY());
    const int tw = QFontMetrics(font, &image).horizontalAdvance(QStringLiteral("88.50"));
    // The box starts 2 pixels before the text and stops 8 before the bar's end, so it takes in the
    // digits and leaves out the edge, whose pixels could count as text.
    check(QRect(QPoint(barRect.right() - 10 - tw - 2, barRect.top()),
                QPoint(barRect.right() - 8, barRect.bottom())),
          "value");

    // The zone row: the lines below the bar whose left end has the zone's colour.
    int top = -1, bottom = -1;
    // Column 1 lies at the left end of the zone block, far from the centred name, so it shows the
    // block's colour over the block's full height. The first and last matching lines give top and
    // bottom; starting 3 pixels lower keeps the bar itself out.
    for (int y = barRect.bottom() + 3; y < image.height(); ++y) {
        if (image.pixel(1, y) != colour.rgb())
            continue;
        if (top < 0)
            top = y;
        bottom = y;
    }
    QVERIFY(top > 0);
    // The single block is 600 pixels wide with its name in the middle, around 300, so columns 200
    // to 400 hold enough of it.
    check(QRect(QPoint(200, top), QPoint(400, bottom)), "zone name");
}

void TestZoneBars::rightToLeftMirrors()
{
    std::unique_ptr<AnalysisZones> set(zones({ { { -10, 0 } }, { { 0, 10 } }, { { 10, 20 } } }));
    HZonesBarWidget bar;
    for (const AnalysisZone *zone : set->zones())
        bar.addZone(zone, 5);
    bar.setTitle(QStringLiteral("Mirror"));
    bar.addDoubleValue(QStringLiteral("pair"), -4, 14, QString(), QColor(), QColor());
    bar.setLastValueSuffix(QStringLiteral("L"), QStringLiteral("R"));
    bar.calcAll();
    // Zero lies 10 above the minimum of -10 on a range of 30, which is a third of the way. The
    // pair therefore has one bar on each side of it.
    QVERIFY(qFuzzyCompare(bar.zeroPos(), 1.0 / 3));
    const QSize size(600, 160);
    const QImage ltr = paint(bar, size);
    // These are copies, and they must be taken before the next painting, which overwrites the
    // rectangles in the same bar value.
    const QRect first = bar.getBarValue(0)->barRect;
    const QRect second = bar.getBarValue(0)->barRect2;
    const QImage rtl = paint(bar, size, Qt::RightToLeft);
    const QRect firstRtl = bar.getBarValue(0)->barRect;
    const QRect secondRtl = bar.getBarValue(0)->barRect2;
    const int W = size.width();
    // QRect counts its right column as inside, so column x mirrors to W - 1 - x and left and right
    // swap roles. A bar over columns 120 to 199 of 600 lands on 400 to 479.
    QCOMPARE(firstRtl.left(), W - 1 - first.right());
    QCOMPARE(firstRtl.right(), W - 1 - first.left());
    QCOMPARE(secondRtl.left(), W - 1 - second.right());
    QCOMPARE(secondRtl.right(), W - 1 - second.left());
    // The zone row (between the bar row and the scale) is a mirror image away from the texts.
    const int zoneRow = (size.height() - 20) / 3 * 2 + 3;
    for (int x = 2; x < W - 2; x += 7) {
        // Each of the three blocks is 200 pixels wide with its name centred at 100. Letters aren't
        // mirrored, so columns within 40 of a centre are left out.
        if (qAbs(x % 200 - 100) < 40)
            continue; // zone names
        QCOMPARE(QColor(rtl.pixel(W - 1 - x, zoneRow)), QColor(ltr.pixel(x, zoneRow)));
    }
    // On screen the bar follows the application's direction (an Arabic translation sets it).
    bar.resize(size);
    // grab() runs the widget's own painting without a window on screen, and that fills in the
    // rectangles read next.
    bar.grab();
    const QRect shownLtr = bar.getBarValue(0)->barRect;
    QApplication::setLayoutDirection(Qt::RightToLeft);
    bar.grab();
    const QRect shownRtl = bar.getBarValue(0)->barRect;
    // Put back before the checks, so a failing one can't leave the application running from right
    // to left.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY(shownLtr.isValid());
    QCOMPARE(shownRtl.left(), bar.width() - 1 - shownLtr.right());

    const QString folder = qEnvironmentVariable("LUMETRA_BINARY_DIR", QDir::tempPath()) + "/plotpictures";
    QDir().mkpath(folder);
    ltr.save(folder + "/zonebar_ltr.png");
    rtl.save(folder + "/zonebar_rtl.png");
}

void TestZoneBars::scaleValuesNeverOverlap_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QStringList>("shown");
    // A lifestyle bar of a comparison: the zones 0 to 74, 74 to 85 and 85 to 100, marked every 10.
    const QStringList all { "0", "10", "20", "30", "40", "50", "60", "74", "85", "95", "100" };
    for (Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft }) {
        const char *name = direction == Qt::LeftToRight ? "left to right" : "right to left";
        QTest::addRow("%s, 240", name) << 240 << direction << QStringList { "0", "100" };
        QTest::addRow("%s, 300", name) << 300 << direction << QStringList { "0", "74", "100" };
        QTest::addRow("%s, 500", name) << 500 << direction << QStringList { "0", "74", "85", "100" };
        QTest::addRow("%s, 794", name) << 794 << direction << QStringList { "0", "60", "74", "85", "100" };
        QTest::addRow("%s, 1400", name) << 1400 << direction << all;
    }
}

void TestZoneBars::scaleValuesNeverOverlap()
{
    // Scale values never run into each other: where two would touch, the step inside a zone gives
    // way to a zone boundary, and both to the ends of the scale ("95" drawn over "100" before).
    QFETCH(int, width);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QStringList, shown);
    // Each zone as wide as its range, as the lifestyle zones are.
    AnalysisZones set;
    set.add(0, 74, 74, QStringLiteral("Lower"), ZoneColors::ZRed);
    set.add(74, 85, 11, QStringLiteral("Normal"), ZoneColors::ZGreen);
    set.add(85, 100, 15, QStringLiteral("Ideal"), ProgramColors::PDarkBlue);
    set.calc();
    HZonesBarWidget bar;
    for (const AnalysisZone *zone : set.zones())
        bar.addZone(zone, 10);
    bar.setTitle(QStringLiteral("Psychology, %"));
    bar.addValue(QStringLiteral("first"), 92.63, QString(), QColor());
    bar.addValue(QStringLiteral("second"), 86.82, QString(), QColor());
    bar.calcAll();
    const QImage image = paint(bar, QSize(width, 130), direction);
    // With LUMETRA_TEST_SHOTS naming a folder, the bar's picture goes there for a look.
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    // The row's name becomes part of the file name with its spaces replaced, such as
    // "zonebar-left-to-right,-240.png". Without the variable nothing is written, and the result of
    // saving has no influence on the test.
    if (!shots.isEmpty())
        image.save(QDir(shots).filePath(
            QStringLiteral("zonebar-%1.png").arg(QTest::currentDataTag()).replace(' ', '-')));
    // Asked for after painting, since the labels that fit depend on the width painted.
    const QVector<QPair<QString, QRect>> labels = bar.shownScaleLabels();
    QStringList texts;
    for (const auto &label : labels)
        texts << label.first;
    // The row lists the labels that must be there. Others may appear beside them, as long as they
    // pass the overlap check below.
    for (const QString &text : shown)
        QVERIFY2(texts.contains(text), qPrintable(texts.join(QLatin1Char(' '))));
    for (int i = 0; i < labels.size(); ++i) {
        const QRect box = labels.at(i).second;
        QVERIFY2(image.rect().contains(box), qPrintable(labels.at(i).first));
        for (int j = i + 1; j < labels.size(); ++j) {
            const QRect other = labels.at(j).second;
            // right() is the label's last column, so the 2 demands at least one free column: a
            // label ending at 50 allows the next to start at 52. Both orders are tried because the
            // labels run the other way from right to left.
            QVERIFY2(box.right() + 2 <= other.left() || other.right() + 2 <= box.left(),
                     qPrintable(labels.at(i).first + QStringLiteral(" touches ") + labels.at(j).first));
        }
    }
    // The ends stand at the ends of the scale: 0 at the start, 100 at the end.
    const auto boxOf = [&labels](const QString &text) {
        for (const auto &label : labels)
            if (label.first == text)
                return label.second;
        return QRect();
    };
    const bool rtl = direction == Qt::RightToLeft;
    // From right to left the distances are measured from the opposite edges. The 0 may stand 1
    // pixel off its edge and the 100 up to 3. Both labels are in every row's list, so boxOf() has
    // found them by now and doesn't return its empty rectangle.
    QVERIFY(qAbs((rtl ? width - 1 - boxOf("0").right() : boxOf("0").left())) <= 1);
    QVERIFY(qAbs((rtl ? boxOf("100").left() : width - 1 - boxOf("100").right())) <= 3);
}

void TestZoneBars::zoneNamesStayInTheirBlocks_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    // Five equal blocks share the width: 56 pixels each at 280, too narrow for the long names at
    // full size, and 140 each at 700.
    QTest::newRow("vertebrae column in a narrow viewer") << 280 << Qt::LeftToRight;
    QTest::newRow("narrow, right to left") << 280 << Qt::RightToLeft;
    QTest::newRow("wide") << 700 << Qt::LeftToRight;
}

// Each zone's name stays inside its own coloured block, drawn smaller where the block is
// narrower than the word: long names of a language ran into each other ("НИЗКИЙПОНИЖЕННЫЙ").
void TestZoneBars::zoneNamesStayInTheirBlocks()
{
    QFETCH(int, width);
    QFETCH(Qt::LayoutDirection, direction);
    const QColor colours[] = { QColor(0xe6, 0x85, 0x9f), QColor(0xf0, 0xba, 0x8a), QColor(0xb3, 0xd7, 0x9c),
                               QColor(0xfb, 0xf9, 0xd2), QColor(0xfc, 0xf5, 0xa5) };
    const QString names[] = { QString::fromUtf8("Низкий"), QString::fromUtf8("Пониженный"),
                              QString::fromUtf8("Оптимальный"), QString::fromUtf8("Увеличенный"),
                              QString::fromUtf8("Высокий") };
    AnalysisZones set;
    // Makes the zones 0 to 2, 2 to 4 and so on up to 10. Each has the share 2, so the blocks are
    // equally wide, which the search for each name's ink relies on.
    for (int i = 0; i < 5; ++i)
        set.add(2 * i, 2 * i + 2, 2, names[i], colours[i]);
    set.calc();
    HZonesBarWidget bar;
    for (const AnalysisZone *zone : set.zones())
        bar.addZone(zone, 1);
    bar.addValue(QString(), 7.85, QString(), QColor());
    bar.calcAll();
    const QImage image = paint(bar, QSize(width, 60), direction);
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty())
        image.save(QDir(shots).filePath(
            QStringLiteral("zonenames-%1.png").arg(QTest::currentDataTag()).replace(' ', '-')));
    // Matches the five colours exactly, so the blended pixels at a letter's edge count as ink too.
    const auto isZone = [&colours](QRgb pixel) {
        for (const QColor &c : colours)
            if (pixel == c.rgb())
                return true;
        return false;
    };
    // The zone row: the rows where the first and the last column are zone colours.
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        // The bar can have a zone's colour as well, but 7.85 of 10 covers less than the full
        // width. Requiring both outer columns leaves its lines out in either direction.
        if (isZone(image.pixel(0, y)) && isZone(image.pixel(width - 1, y))) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    // More than 6 between first and last line makes sure a real block was found and not a thin
    // line on which the following checks would mean little.
    QVERIFY(top >= 0 && bottom - top > 6);
    // Where one block meets the next, both columns are the blocks' own colours from top to
    // bottom: no letter crosses a boundary.
    int boundaries = 0;
    for (int x = 1; x < width; ++x) {
        const QRgb left = image.pixel(x - 1, top);
        const QRgb right = image.pixel(x, top);
        // A boundary is where two neighbouring pixels of the top line have different zone colours.
        // White or blended pixels don't qualify.
        if (left == right || !isZone(left) || !isZone(right))
            continue;
        ++boundaries;
        for (int y = top; y <= bottom; ++y)
            QVERIFY2(isZone(image.pixel(x - 1, y)) && isZone(image.pixel(x, y)),
                     qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
    }
    // Five blocks meet in four places. Without this count the loop above would also pass if it had
    // found no boundary at all.
    QCOMPARE(boundaries, 4);
    // Every name is there: each block holds ink of its text.
    for (int i = 0; i < 5; ++i) {
        // Each block is searched 2 pixels in from its sides. At width 280 the second one covers
        // columns 58 to 109, the end being excluded.
        const int from = width * i / 5 + 2;
        const int to = width * (i + 1) / 5 - 2;
        int ink = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = from; x < to; ++x)
                ink += !isZone(image.pixel(x, y));
        QVERIFY2(ink > 10, qPrintable(names[i]));
    }
}

// One zone with three rows wants (3 + 2) * 30 + 20 = 170 pixels, and 40 are offered. The bar then
// leaves the picture untouched, title included, rather than squeezing its rows.
void TestZoneBars::tooLowDrawsNothing()
{
    std::unique_ptr<AnalysisZones> set(zones({ { { 0, 10 } } }));
    HZonesBarWidget bar;
    bar.addZone(set->zones()[0], 5);
    for (int i = 0; i < 3; ++i)
        bar.addValue(QString::number(i), 5, QString(), QColor());
    bar.setTitle(QStringLiteral("T"));
    bar.calcAll();
    const QImage image = paint(bar, QSize(300, 40));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 300; ++x)
            QCOMPARE(QColor(image.pixel(x, y)), QColor(Qt::white));
}

// Capitals lose the tonos and the polytonic marks on Greek letters, while the dialytika and the
// accents of Latin letters stay.
void TestZoneBars::capitals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("greek title") << QStringLiteral("Σωματική δραστηριότητα")
                                 << QStringLiteral("ΣΩΜΑΤΙΚΗ ΔΡΑΣΤΗΡΙΟΤΗΤΑ");
    QTest::newRow("greek capital with tonos") << QStringLiteral("Άγχος Ώρα") << QStringLiteral("ΑΓΧΟΣ ΩΡΑ");
    QTest::newRow("dialytika kept") << QStringLiteral("Προϊόν") << QStringLiteral("ΠΡΟΪΟΝ");
    // Plain Unicode uppercasing turns each of these letters into a capital followed by separate
    // dialytika and tonos marks. The expected text keeps the first mark and drops the second.
    QTest::newRow("dialytika with tonos") << QStringLiteral("ΐ ΰ") << QStringLiteral("Ϊ Ϋ");
    QTest::newRow("final sigma") << QStringLiteral("Υψηλός") << QStringLiteral("ΥΨΗΛΟΣ");
    QTest::newRow("polytonic") << QStringLiteral("ἄνθρωπος") << QStringLiteral("ΑΝΘΡΩΠΟΣ");
    QTest::newRow("latin accents stay") << QStringLiteral("Élevé café") << QStringLiteral("ÉLEVÉ CAFÉ");
    QTest::newRow("cyrillic") << QStringLiteral("Физическая активность")
                              << QStringLiteral("ФИЗИЧЕСКАЯ АКТИВНОСТЬ");
    // The decision is made per letter: a Greek neighbour must not cost the Latin letter its
    // accent.
    QTest::newRow("latin after greek keeps its mark") << QStringLiteral("άé") << QStringLiteral("ΑÉ");
    QTest::newRow("numbers and units") << QStringLiteral("12.5 J") << QStringLiteral("12.5 J");
    QTest::newRow("empty") << QString() << QString();
}

void TestZoneBars::capitals()
{
    QFETCH(QString, text);
    QTEST(TextCase::capitals(text), "expected");
}

void TestZoneBars::greekCapitalsWithoutTonos()
{
    // The title and the zone names are drawn in capitals: a Greek title and zone reads as it
    // would be written in capitals, without the tonos.
    std::unique_ptr<AnalysisZones> accented(new AnalysisZones);
    accented->add(0, 10, 1, QStringLiteral("Χαμηλό"), ZoneColors::ZGreen);
    accented->add(10, 20, 1, QStringLiteral("Υψηλό"), ZoneColors::ZYellow);
    accented->calc();
    std::unique_ptr<AnalysisZones> plain(new AnalysisZones);
    plain->add(0, 10, 1, QStringLiteral("ΧΑΜΗΛΟ"), ZoneColors::ZGreen);
    plain->add(10, 20, 1, QStringLiteral("ΥΨΗΛΟ"), ZoneColors::ZYellow);
    plain->calc();
    // Zones, value, colours and size are the same for both pictures, so a difference between them
    // can come from the title or the zone names alone.
    const auto picture = [](AnalysisZones *set, const QString &title) {
        HZonesBarWidget bar;
        for (const AnalysisZone *zone : set->zones())
            bar.addZone(zone, 5);
        bar.addValue(QStringLiteral("a"), 12, QString(), ProgramColors::PDarkBlue);
        bar.setTitle(title);
        bar.calcAll();
        return paint(bar, QSize(700, 160));
    };
    const QImage shown = picture(accented.get(), QStringLiteral("Σωματική δραστηριότητα"));
    const QImage expected = picture(plain.get(), QStringLiteral("ΣΩΜΑΤΙΚΗ ΔΡΑΣΤΗΡΙΟΤΗΤΑ"));
    QCOMPARE(shown, expected);
    // The font draws the tonos on a capital, so the comparison would see one.
    QImage tonos(200, 40, QImage::Format_ARGB32);
    QImage none(200, 40, QImage::Format_ARGB32);
    for (auto entry :
         { std::make_pair(&tonos, QStringLiteral("ΚΉ")), std::make_pair(&none, QStringLiteral("ΚΗ")) }) {
        entry.first->fill(Qt::white);
        QPainter painter(entry.first);
        painter.setFont(setupFont(painter, 15));
        painter.drawText(entry.first->rect(), Qt::AlignCenter, entry.second);
    }
    QVERIFY(tonos != none);
}

// The natural height is one value row plus the zone row and the scale at 30 pixels each, and 20
// more: 110. The width of -1 in the hint leaves the width open.
void TestZoneBars::pictureSize()
{
    std::unique_ptr<AnalysisZones> set(zones({ { { 0, 10 } } }));
    HZonesBarWidget bar;
    bar.addZone(set->zones()[0], 5);
    bar.addValue(QStringLiteral("a"), 5, QString(), QColor());
    bar.calcAll();
    QCOMPARE(bar.sizeHint(), QSize(-1, 110));
    bar.currentLegendRowChanged(0);
    // An empty size means the default width of 700 and the natural height. At ratio 2 that gives
    // 1400 by 220 device pixels. The row selected just before must still be selected afterwards.
    const QPixmap picture = bar.getAsPicture(QSize(), 2.0);
    QCOMPARE(picture.size(), QSize(1400, 220));
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    QCOMPARE(bar.getSelectedIndex(), 0);
    // The requested width is kept, but a height of 5 is raised to the 110 the rows need.
    QCOMPARE(bar.getAsPicture(QSize(300, 5), 1.0).size(), QSize(300, 110));
}

void TestZoneBars::clicks()
{
    std::unique_ptr<AnalysisZones> set(zones({ { { 0, 10 } } }));
    HZonesBarWidget bar;
    bar.addZone(set->zones()[0], 5);
    bar.addValue(QStringLiteral("first"), 5, QString(), QColor());
    bar.addValue(QStringLiteral("second"), 8, QString(), QColor());
    bar.calcAll();
    bar.resize(400, bar.sizeHint().height());
    // Clicks are matched against positions set by painting, so the bar is painted once at the
    // widget's own size first.
    paint(bar, bar.size());
    QSignalSpy clicked(&bar, &HZonesBarWidget::clicked);
    const QRect second = bar.getBarValue(1)->barRect;
    // The second bar ends near 320 of 400 pixels, so column 390 is beyond it: the whole row
    // answers to a click, not just its coloured part. The next click, near the top edge, meets no
    // row and reports -1.
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(390, second.center().y()));
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(0).at(0).toInt(), 1);
    QCOMPARE(clicked.at(1).at(0).toInt(), -1);
    QTest::mouseMove(&bar, second.center());
    // The event is sent straight to the widget, so the tooltip doesn't depend on the widget being
    // shown or on where the real cursor is.
    QMouseEvent move(QEvent::MouseMove, second.center(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &move);
    QCOMPARE(bar.toolTip(), QStringLiteral("second"));
    LegendWidget legend;
    bar.setLegendWidget(&legend);
    // This fills the legend with one entry per row. From then on a choice in the legend selects
    // the row in the bar, and reset() empties both and clears the selection.
    bar.prepareAll();
    QCOMPARE(legend.count(), 2);
    legend.setCurrentRow(1);
    QCOMPARE(bar.getSelectedIndex(), 1);
    bar.reset();
    QCOMPARE(legend.count(), 0);
    QCOMPARE(bar.getSelectedIndex(), -1);
}

void TestZoneBars::outsideTextShownAsText_data()
{
    QTest::addColumn<QString>("text");
    // One text holds real tags along with a loose < and &, the other is already escaped. The
    // second must stay as typed and not turn into a tag.
    QTest::newRow("markup") << "<h1>BIG</h1>pulse <60 & a<b>c</b>";
    QTest::newRow("escaped tag") << "&lt;img src=x&gt;";
}

// A scan's name (tooltip) and note (legend) are shown as the characters they hold.
void TestZoneBars::outsideTextShownAsText()
{
    QFETCH(QString, text);
    // Gives the text a reader would see: rich text is interpreted as HTML, plain text is taken as
    // it is. Comparing this result lets the widget choose either form.
    const auto shown = [](const QString &rich, bool isRich) {
        QTextDocument document;
        if (isRich)
            document.setHtml(rich);
        else
            document.setPlainText(rich);
        return document.toPlainText();
    };
    std::unique_ptr<AnalysisZones> set(zones({ { { 0, 10 } } }));
    HZonesBarWidget bar;
    LegendWidget legend;
    bar.setLegendWidget(&legend);
    bar.addZone(set->zones()[0], 5);
    bar.addValue(text, 5, text, QColor());
    bar.calcAll();
    bar.prepareAll();
    bar.resize(400, bar.sizeHint().height());
    paint(bar, bar.size());
    QMouseEvent move(QEvent::MouseMove, bar.getBarValue(0)->barRect.center(), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&bar, &move);
    // Qt uses the same guess to decide how a tooltip is shown, so the text is read here the way it
    // would be on screen.
    QCOMPARE(shown(bar.toolTip(), Qt::mightBeRichText(bar.toolTip())), text);
    QCOMPARE(legend.count(), 1);
    const QModelIndex row = legend.model()->index(0, 0);
    QCOMPARE(row.data().toString(), text);
    // The entry's name is held as plain characters, but the note is read as rich text, so its
    // special characters must have been escaped beforehand to come out unchanged.
    QCOMPARE(shown(row.data(LegendWidget::CommentsRole).toString(), true), text);
}

// Loads scans one after another into the five bars, numbered 0 to 4; bar 2 shows the disbalance
// pair. Each accepted scan adds a row to the bars, and the checks follow visibility, colours,
// legend and reset.
void TestZoneBars::column()
{
    QWidget parent;
    auto *layout = new QHBoxLayout(&parent);
    Q_UNUSED(layout)
    SEBContainerWidget *column = SEBContainerWidget::createSEBContainerWidget(&parent, true, -1);
    QVERIFY(column->getLegendWidget());
    QCOMPARE(column->organsDisbalanceDominationBar()->title(),
             AnalysisZonesList::instance()->organsDisbalanceDomination()->name());

    DataFile empty;
    // A file without results is refused and must leave no row behind.
    QVERIFY(!column->load(&empty, QStringLiteral("none"), false));
    QCOMPARE(column->stressBar()->getBarValuesCount(), 0);

    // Left domination 4 is the first disbalance zone's minimum once negated, right 4 the last
    // zone's maximum: an empty disbalance row, and the bar hides.
    std::unique_ptr<DataFile> first(scan(3, 4, 4, 40, 50));
    QVERIFY(column->load(first.get(), QStringLiteral("first"), false));
    QVERIFY(!column->isVisibleWidget(2));
    QVERIFY(column->isVisibleWidget(3));
    std::unique_ptr<DataFile> second(scan(5, 0.3, 1.2, 40, 50));
    QVERIFY(column->load(second.get(), QStringLiteral("second"), false));
    QVERIFY(column->isVisibleWidget(2));
    // Index 1 is the second scan: the first one's row is still there although the bar was hidden
    // for it. The left figure 0.3 is stored as -0.3, and the suffixes name the sides.
    const HZonesBarValue *pair = column->organsDisbalanceDominationBar()->getBarValue(1);
    QCOMPARE(pair->value, -0.3);
    QCOMPARE(pair->suffix, QStringLiteral("L"));
    QCOMPARE(pair->suffix2, QStringLiteral("R"));
    QCOMPARE(column->stressBar()->getBarValue(0)->color, findSuitableColor(0));
    QCOMPARE(column->stressBar()->getBarValue(1)->color, findSuitableColor(1));
    QCOMPARE(column->stressBar()->getBarValue(1)->comments, QStringLiteral("note"));
    column->prepareAll();
    QCOMPARE(column->getLegendWidget()->count(), 2);
    QVERIFY(!column->isVisibleWidget(7));
    // The cast selects the overload that takes a bar. Like the unknown number 7 before it, a null
    // bar counts as not visible.
    QVERIFY(!column->isVisibleWidget(static_cast<HZonesBarWidget *>(nullptr)));
    // There is no bar 9. The call has no check of its own; it has to return without disturbing
    // what follows.
    column->addValue(9, QStringLiteral("x"), 1, QString(), QColor());

    const QString folder = qEnvironmentVariable("LUMETRA_BINARY_DIR", QDir::tempPath()) + "/plotpictures";
    QDir().mkpath(folder);
    QVERIFY(column->saveAsPicture(folder + "/zonebar_column.png", QSize(600, 100), false));
    column->reset();
    QCOMPARE(column->energyBar()->getBarValuesCount(), 0);
}

void TestZoneBars::columnSizes()
{
    SEBContainerWidget column(true);
    std::unique_ptr<DataFile> file(scan(3, 0.5, 1.0, 40, 50));
    QVERIFY(column.load(file.get(), QStringLiteral("scan"), false));
    // One scan gives each bar three lines of 30 plus 20, so 110, and five bars make 550. The
    // scan's domination figures lie away from the ends of their scale, so the disbalance bar is
    // visible and counted.
    QCOMPARE(column.getSuitableVertSize(), 5 * ((1 + 1 + 1) * 30 + 20));
    // The report picture is three times as wide as the size asked for: 300 becomes 900.
    const QPixmap report = column.getReportPixmap(QSize(300, 600));
    QCOMPARE(report.width(), 900);
    const QPixmap picture = column.getAsPicture(QSize(275, 550), 3.0, false);
    QCOMPARE(picture.width(), 825);
    QCOMPARE(picture.height(), 3 * 550);
    QCOMPARE(picture.devicePixelRatio(), 3.0);
    // Hidden bars take no height: four are left at 110 each, and with none visible the height is
    // 0.
    column.setVisibleWidget(4, false);
    QCOMPARE(column.getSuitableVertSize(), 4 * 110);
    column.setVisibleAll(false);
    QCOMPARE(column.getSuitableVertSize(), 0);
}

// The column is put into the parent's layout at position 2 inside a scroll area, so the layout
// item leads to the scroll area and its widget() to the column. Passing false leaves the column
// without a legend, where column() passes true and gets one.
void TestZoneBars::placing()
{
    QWidget parent;
    auto *layout = new QHBoxLayout(&parent);
    layout->addWidget(new QLabel(QStringLiteral("a")));
    layout->addWidget(new QLabel(QStringLiteral("b")));
    layout->addWidget(new QLabel(QStringLiteral("c")));
    SEBContainerWidget *column = SEBContainerWidget::createSEBContainerWidget(&parent, false, 2);
    QVERIFY(column);
    QVERIFY(qobject_cast<QScrollArea *>(layout->itemAt(2)->widget()));
    QCOMPARE(qobject_cast<QScrollArea *>(layout->itemAt(2)->widget())->widget(), column);
    QVERIFY(column->getLegendWidget() == nullptr);
}

// Supplies main() with a QApplication, which widgets need. The .moc file is included because a
// class with Q_OBJECT is declared in this .cpp and not in a header.
QTEST_MAIN(TestZoneBars)
#include "tst_zonebars.moc"
