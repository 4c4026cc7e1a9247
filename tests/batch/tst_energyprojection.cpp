/*
 * Checks how finger records and pictures become the right, front and left body views. Contours
 * give a distance table and filtered spectra give a palette, both kept in AuraTables;
 * makeEnergyProj then goes through a projection map that names a finger, a beam and an offset for
 * each canvas pixel, samples the finger picture there and writes the pictures and an ini. The
 * early tests take the steps one by one, the later ones run them together on small made-up maps.
 * The last compares the built-in maps with the sector tables, which initEFields converts to
 * radians and all views share.
 */
#include "batchfixtures.h"
#include "calcparams.h"
#include "cfastini.h"
#include "efieldtables.h"
#include "energyprojection.h"
#include "geometry.h"
#include "imagelimits.h"
#include "picture8bit.h"
#include "projectionmaps.h"
#include "tsectorset.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

using namespace BatchFixtures;

namespace {
// Radians in one degree. The sector tables are compared and searched in radians, while the tests
// give their angles in degrees.
constexpr double kDeg = M_PI / 180;
}

// The tests that read the sector tables call initEFields() themselves, so they can be run alone or
// in another order.
class TestEnergyProjection : public QObject
{
    Q_OBJECT

private slots:
    void efieldTables();
    void efieldLookup_data();
    void efieldLookup();
    void rotation_data();
    void rotation();
    void colourIndex();
    void palette_data();
    void palette();
    void distances();
    void pictures();
    void shortMap();
    void backgroundMap();
    void sampledMap();
    void builtInMaps_data();
    void builtInMaps();
};

void TestEnergyProjection::efieldTables()
{
    eField *const *tables = initEFields();
    // A second conversion would turn 278 degrees, about 4.85 radians, into about 0.085. The value
    // is therefore kept and compared after another call.
    const double first1 = tables[0][0].angle1;
    initEFields(); // converts once only
    QCOMPARE(tables[0][0].angle1, first1);
    QVERIFY(qAbs(tables[0][0].angle1 - 278 * kDeg) < 1e-12);
    QVERIFY(qAbs(tables[0][0].angle2 - 292 * kDeg) < 1e-12);
    // The last row ends at 278 degrees, where row 0 begins, so the ring has no gap between its end
    // and its start.
    QVERIFY(qAbs(tables[0][25].angle1 - 262 * kDeg) < 1e-12);
    QVERIFY(qAbs(tables[0][25].angle2 - 278 * kDeg) < 1e-12);
    QCOMPARE(infoEfieldsSectorsCount[0], 26);
    QCOMPARE(infoEfieldsSectorsCount[1], 33);
    QCOMPARE(infoEfieldsSectorsCount[2], 25);
    // The last row of the longest table pins the order of the rows, since an added or missing row
    // would shift it.
    QCOMPARE(tables[1][32].finger, 0);
    QCOMPARE(tables[1][32].fingerSector, 7);
    QCOMPARE(tables[2][24].finger, 8);
}

// The views are numbered 0 right, 1 front and 2 left. Angles grow clockwise on the screen because
// y points down, so 90 degrees is at the feet and 270 at the top of the head.
void TestEnergyProjection::efieldLookup_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("row"); // -1: none
    QTest::newRow("right at 0") << 0 << 0.0 << 10;
    // With the row before, this shows that one sector spans the jump from 360 to 0 degrees: both
    // angles must give row 10.
    QTest::newRow("right at 359.9") << 0 << 359.9 * kDeg << 10;
    // No sector of this view covers the feet, and the lookup answers with null.
    QTest::newRow("right at 90 (feet)") << 0 << 90 * kDeg << -1;
    QTest::newRow("right first row") << 0 << 280 * kDeg << 0;
    QTest::newRow("front top of head") << 1 << 270 * kDeg << 0;
    QTest::newRow("left wrapping row") << 2 << 265 * kDeg << 24;
}

void TestEnergyProjection::efieldLookup()
{
    QFETCH(int, view);
    QFETCH(double, angle);
    QFETCH(int, row);
    const eField *table = initEFields()[view];
    const eField *found = getEFieldByAngle(table, infoEfieldsSectorsCount[view], angle);
    // The lookup returns a pointer into the table, so subtracting the start gives the row number;
    // null becomes -1.
    QCOMPARE(found ? int(found - table) : -1, row);
}

// The rotation is the tilt from upright in tenths of a degree, cut towards zero. 0.0175 radians is
// about 1.0027 degrees, so 10.027 becomes 10 and the opposite tilt becomes -10, where rounding
// down would give -11.
void TestEnergyProjection::rotation_data()
{
    QTest::addColumn<double>("theta");
    QTest::addColumn<int>("expected");
    QTest::newRow("upright") << kUprightTheta << 0;
    QTest::newRow("0.0175 rad") << kUprightTheta + 0.0175 << 10;
    // The sum is rounded as a double, and taking the upright angle away again leaves slightly less
    // than 10 tenths, which truncation turns into 9.
    QTest::newRow("exactly one degree truncates to 9") << kUprightTheta + M_PI / 180 << 9;
    QTest::newRow("tilted back") << kUprightTheta - 0.0175 << -10;
    // Converting NaN to an integer is undefined, so this input needs an answer of its own.
    QTest::newRow("not a number") << std::nan("") << 0;
}

void TestEnergyProjection::rotation()
{
    QFETCH(double, theta);
    QTEST(auraRotation(theta), "expected");
}

// Index 0 is kept for transparent, so the count starts at 1 and colour 0 adds no entry. A new
// colour is appended and the count goes up; a known one gives its old index back.
void TestEnergyProjection::colourIndex()
{
    int colours[256] = { 0 };
    unsigned char count = 1;
    QCOMPARE(int(getColorIndex(colours, count, 0)), 0);
    QCOMPARE(int(getColorIndex(colours, count, 0x123456)), 1);
    QCOMPARE(int(getColorIndex(colours, count, 0x123456)), 1);
    QCOMPARE(int(count), 2);
    // Each value is a new colour, so this fills the list until the count reaches 255. The count is
    // an unsigned char and must stop there, because going on would soon wrap it to 0.
    for (int c = 1; count < 255; ++c)
        getColorIndex(colours, count, 0x010000 + c);
    QCOMPARE(int(getColorIndex(colours, count, 0xabcdef)), 0); // list full: transparent
    QCOMPARE(int(count), 255);
    // A full list refuses new colours but still finds those it holds.
    QCOMPARE(int(getColorIndex(colours, count, 0x123456)), 1);
}

void TestEnergyProjection::palette_data()
{
    QTest::addColumn<QVector<int>>("counts"); // level, count pairs of the filtered spectrum
    QTest::addColumn<QVector<int>>("levels"); // levels to check
    QTest::addColumn<QVector<int>>("colours");
    // 110 pixels spread over 11 levels of 10: every level reaches the step and moves one band up.
    QVector<int> even;
    for (int l = 100; l < 111; ++l)
        even << l << 10;
    // Level 99 lies below the first pixels and stays 0. Level 100 takes colour 1, 101 takes colour
    // 2 and 109 colour 10; there the table ends, so 110 and the empty levels above keep colour 10.
    QTest::newRow("even bands")
        << even << QVector<int> { 99, 100, 101, 109, 110, 200 }
        << QVector<int> { 0, auraColors[1], auraColors[2], auraColors[10], auraColors[10], auraColors[10] };
    // A tiny area gives step 1, so every level from the start runs the band up; it stays on the last colour.
    QVector<int> tiny;
    for (int l = 5; l < 25; ++l)
        tiny << l << 1;
    // Level 5 takes colour 1 and level 14 would be the tenth. The ten levels after it must not run
    // past the end of the colour table.
    QTest::newRow("band beyond table")
        << tiny << QVector<int> { 4, 5, 6, 30, 255 }
        << QVector<int> { 0, auraColors[1], auraColors[2], auraColors[10], auraColors[10] };
    // All 500 pixels are at level 0, which is not counted as glow, so no band begins and the
    // palette stays empty.
    QTest::newRow("empty spectrum") << QVector<int> { 0, 500 } << QVector<int> { 0, 1, 255 }
                                    << QVector<int> { 0, 0, 0 };
}

void TestEnergyProjection::palette()
{
    QFETCH(QVector<int>, counts);
    QFETCH(QVector<int>, levels);
    QFETCH(QVector<int>, colours);
    CalcParams r(0);
    // The list alternates level and count; the bound on i + 1 keeps the second read inside it.
    for (int i = 0; i + 1 < counts.size(); i += 2)
        r.filtered[std::size_t(counts[i])] = counts[i + 1];
    AuraTables tables;
    // The palette slot is the second argument, not the number of the record: record 0 fills slot 3
    // here.
    createAuraEnergyPalette(&r, 3, tables);
    for (int i = 0; i < levels.size(); ++i)
        QCOMPARE(tables.palette[3][std::size_t(levels[i])], colours[i]);
}

// The distance table has one slot for each tenth of a degree, 3,600 in all, and each slot refers
// to the contour point that serves it.
void TestEnergyProjection::distances()
{
    Fingers fingers;
    CalcParams &r = *fingers.records[1];
    r.CountourSize = 360;
    // Point k lies at k degrees with an inner distance of 100 + k, so an index or a distance found
    // in the table shows which point was used.
    for (int k = 0; k < 360; ++k)
        r.contour[k] = { 0, 0, 0, 0, 100 + k, 200 + k, k * 6.283185307179586 / 360 };
    // Point 4 is at 4 degrees, so an angle of 1 degree runs backwards. Slot 41, at 4.1 degrees,
    // would otherwise take point 5.
    r.contour[5].angle = 1 * kDeg; // goes back: skipped
    fingers.records[2]->CountourSize = 0;
    AuraTables tables;
    genAuraDistances(fingers.data(), tables);
    const auto &d = tables.distances[1];
    QCOMPARE(int(d.size()), 3600);
    QCOMPARE(d[0].index, 0);
    QCOMPARE(d[11].index, 2); // first point at or after 1.1 degrees (slot of point 2 may be 19 or 20)
    QCOMPARE(d[41].index, 6); // point 5 was skipped
    // No point lies after 359 degrees, so the last slots keep the last point, whose distance is
    // 100 + 359 = 459.
    QCOMPARE(d[3599].index, 359);
    QCOMPARE(d[3599].innerDist, 459);
    // A finger without a contour gets zero distances, whatever the slot.
    QCOMPARE(tables.distances[2][100].innerDist, 0);
}

void TestEnergyProjection::pictures()
{
    QTemporaryDir dir;
    // Two rows of three pixels. QImage pads each row to four bytes, so a copy that ignored the
    // padding would shift the second row.
    unsigned char pixels[6] = { 0, 1, 2, 3, 0, 255 };
    int palette[256];
    for (int i = 0; i < 256; ++i)
        palette[i] = 0xffffff;
    palette[2] = 0x102030;
    const QString path = dir.filePath("p.png");
    QVERIFY(save8bitPNG(path, pixels, 3, 2, palette));
    const QImage image(path);
    QCOMPARE(image.size(), QSize(3, 2));
    QCOMPARE(image.pixel(0, 0), 0u); // transparent although palette entry 0 is white
    QCOMPARE(image.pixel(2, 0), 0xff102030u);
    // Column 1 of row 1 is element 1 * 3 + 1 = 4 of the array, again an index 0.
    QCOMPARE(image.pixel(1, 1), 0u);
    unsigned char *back = nullptr;
    int w = 0, h = 0;
    QVERIFY(load8bitPNG(path, &back, w, h));
    // The loader hands over an array that the caller has to free with delete[], which the
    // unique_ptr does.
    std::unique_ptr<unsigned char[]> owned(back);
    QCOMPARE(w, 3);
    QCOMPARE(h, 2);
    // What comes back are the palette indices, not the colours; otherwise the entries that share
    // white could not be told apart.
    QCOMPARE(QByteArray(reinterpret_cast<char *>(back), 6), QByteArray(reinterpret_cast<char *>(pixels), 6));
    QVERIFY(!save8bitPNG(dir.filePath("none/p.png"), pixels, 3, 2, palette));
    // A 32-bit picture arrives as one byte per pixel.
    QImage rgb(5, 4, QImage::Format_RGB32);
    rgb.fill(qRgb(200, 200, 200));
    QVERIFY(rgb.save(dir.filePath("rgb.png")));
    QVERIFY(load8bitPNG(dir.filePath("rgb.png"), &back, w, h));
    // The second load put a new array into back while owned still held the first. The reset frees
    // the first and takes over the second.
    owned.reset(back);
    QCOMPARE(w * h, 20);
    QCOMPARE(int(back[19]), 200);
    QVERIFY(!load8bitPNG(dir.filePath("missing.png"), &back, w, h));
}

// A map of the wrong length and a missing map must both be refused before any picture is touched,
// since the picture pointers are null here.
void TestEnergyProjection::shortMap()
{
    QTemporaryDir dir;
    QFile f(dir.filePath("map.bin"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Each byte is a valid background code, so the length, one byte short, is the one thing wrong
    // with this file.
    f.write(QByteArray(kProjectionMapSize - 1, char(255)));
    f.close();
    Fingers fingers;
    std::vector<unsigned char> map(kProjectionMapSize), colour(kCanvasPixels), grey(kCanvasPixels);
    unsigned char *pictures[10] = {};
    int sizes[10] = {};
    QVERIFY(!makeEnergyProj(fingers.data(), pictures, sizes, sizes, map.data(), colour.data(), grey.data(),
                            dir.filePath("map.bin"), dir.filePath("out"), 0));
    QVERIFY(!makeEnergyProj(fingers.data(), pictures, sizes, sizes, map.data(), colour.data(), grey.data(),
                            dir.filePath("nomap.bin"), dir.filePath("out"), 0));
    // Neither refused call may leave an output file behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "map.bin" });
}

// Runs the whole projection with a map that is background everywhere. No pixel refers to a finger,
// so null pictures of size zero are enough, and the output must be complete even with nothing to
// show.
void TestEnergyProjection::backgroundMap()
{
    QTemporaryDir dir;
    QFile f(dir.filePath("map_f.bin"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(kProjectionMapSize, char(255)));
    f.close();
    Fingers fingers;
    unsigned char *pictures[10] = {};
    int sizes[10] = {};
    makeEnergy(fingers.data(), pictures, sizes, sizes, dir.filePath("map_%s.bin"), dir.filePath("ef_%s"));
    // Only the front map exists, so only the front view is written.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             QStringList({ "ef_f.ini", "ef_f.png", "ef_f_bw.png", "map_f.bin" }));
    const QImage image(dir.filePath("ef_f.png"));
    QCOMPARE(image.size(), QSize(600, 950));
    QCOMPARE(qAlpha(image.pixel(10, 10)), 0);
    CFastINI ini(dir.filePath("ef_f.ini"), true);
    QCOMPARE(ini.parse(), 0);
    QCOMPARE(ini.readInteger("common", "area", -1), 0);
    // With an area of 0 the mean has no pixels to divide by and is written as 0. The defaults of
    // -1 would show a key that is missing.
    QCOMPARE(ini.readFloat("common", "midintencity", -1), 0.0);
    QCOMPARE(ini.readFloat("common", "symm", -1), 0.0);
    // The crop rectangle keeps its starting values, the canvas size for left and top and 0 for
    // right and bottom, as no pixel has narrowed it. Readers recognise an empty view by left being
    // greater than right.
    QCOMPARE(ini.readInteger("croprect", "left", -1), 600);
    QCOMPARE(ini.readInteger("croprect", "top", -1), 950);
    QCOMPARE(ini.readInteger("croprect", "right", -1), 0);
    QCOMPARE(ini.readInteger("croprect", "bottom", -1), 0);
    QCOMPARE(QByteArray(ini.readString("contour", "contour", "x", false)), QByteArray("\"\""));
    QCOMPARE(ini.readInteger("contour", "axisb", 0), 275);
    // The sector rows of the view are listed even when no pixel fell into them.
    QCOMPARE(ini.readInteger("sectors", "count", 0), 33);
    QCOMPARE(ini.readInteger("sectors", "sec32_finger_sec", -1), 7);
}

void TestEnergyProjection::sampledMap()
{
    // Finger 0: an upright ring picture; the map points three canvas pixels at its beams.
    const int w = 200, h = 200;
    std::vector<unsigned char> picture(std::size_t(w * h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The ring covers radius 40 to 60, with 50 in the left half and 150 in the right, so a
            // sampled value tells which side the beam went to.
            const double r = std::hypot(x - 100, y - 100);
            if (r >= 40 && r <= 60)
                picture[std::size_t(y * w + x)] = x < 100 ? 50 : 150;
        }
    Fingers fingers;
    CalcParams &r = *fingers.records[0];
    r.CX = 100;
    r.CY = 100;
    r.Theta = kUprightTheta;
    r.CountourSize = 360;
    // The inner contour is at distance 40 and the outer at 50, all the way round.
    for (int k = 0; k < 360; ++k)
        r.contour[k] = { 0, 0, 0, 0, 40, 50, k * 6.283185307179586 / 360 };
    r.filtered[50] = 100;
    r.filtered[150] = 100;
    std::vector<unsigned char> map(kProjectionMapSize, 255);
    // Packs one map entry into three bytes: the finger in the upper half of the first, the beam in
    // its lower half and the second byte, the offset in the third. Beam 1800 is 7 * 256 + 8, so
    // finger 0 gives the bytes 7 and 8. Valid entries begin with at most 9 * 16 + 14 = 158, which
    // keeps 255 free for background.
    auto put = [&map](int x, int y, int finger, int beam, int offset) {
        unsigned char *m = map.data() + 3 * (y * kCanvasWidth + x);
        m[0] = static_cast<unsigned char>(finger * 16 + beam / 256);
        m[1] = static_cast<unsigned char>(beam % 256);
        m[2] = static_cast<unsigned char>(offset);
    };
    // The offset counts outwards from the inner contour: 40 + 5 = 45 from the centre, inside the
    // ring.
    put(100, 100, 0, 0, 5); // beam 0 (right, bright side), inside the glow
    put(500, 200, 0, 1800, 10); // beam 180 degrees (left, dim side), on the outer contour
    // Here the sample would be 40 + 100 = 140 below the centre at y = 100, outside a picture 200
    // pixels high.
    put(20, 900, 0, 900, 100); // beyond the picture: background
    put(30, 30, 12, 0, 0); // a finger number beyond 9: background
    put(40, 40, 3, 0, 0); // finger 3 has no contour: background
    std::vector<unsigned char> colour(kCanvasPixels), grey(kCanvasPixels);
    // All ten fingers share one valid picture, so the pixel for finger 3 is dropped because of its
    // empty contour and not for want of a picture.
    unsigned char *pictures[10]
        = { picture.data(), picture.data(), picture.data(), picture.data(), picture.data(),
            picture.data(), picture.data(), picture.data(), picture.data(), picture.data() };
    int widths[10], heights[10];
    std::fill(widths, widths + 10, w);
    std::fill(heights, heights + 10, h);
    AuraTables tables;
    // Palette and distances have to be in place before makeEnergyProj, which looks up both in the
    // tables it is given.
    createAuraEnergyPalette(&r, 0, tables);
    genAuraDistances(fingers.data(), tables);
    QTemporaryDir dir;
    QVERIFY(makeEnergyProj(fingers.data(), pictures, widths, heights, map.data(), colour.data(), grey.data(),
                           dir.filePath("v"), 1, tables));
    QCOMPARE(int(grey[100 * kCanvasWidth + 100]), 150);
    QCOMPARE(int(grey[200 * kCanvasWidth + 500]), 50);
    QCOMPARE(int(grey[900 * kCanvasWidth + 20]), 0);
    QCOMPARE(int(grey[30 * kCanvasWidth + 30]), 0);
    QCOMPARE(int(grey[40 * kCanvasWidth + 40]), 0);
    QVERIFY(colour[100 * kCanvasWidth + 100] != colour[200 * kCanvasWidth + 500]);
    CFastINI ini(dir.filePath("v.ini"), true);
    ini.parse();
    // Two of the five entries show glow. Their levels 150 and 50 add up to 200, and divided by the
    // area of 2 that gives the mean of 100.
    QCOMPARE(ini.readInteger("common", "area", 0), 2);
    QCOMPARE(ini.readInteger("common", "intencity", 0), 200);
    QCOMPARE(ini.readFloat("common", "midintencity", 0), 100.0);
    QCOMPARE(ini.readFloat("common", "symm", 0), 100.0);
    // The rectangle includes its edge pixels: the leftmost glow is at x = 100 and the lowest at y
    // = 200.
    QCOMPARE(ini.readInteger("croprect", "left", 0), 100);
    QCOMPARE(ini.readInteger("croprect", "bottom", 0), 200);
    // Of the two glowing pixels, the one whose offset reaches the outer contour, 40 + 10 = 50, is
    // listed as an x|y pair.
    QCOMPARE(QByteArray(ini.readString("contour", "contour", "", true)), QByteArray("500|200"));
}

void TestEnergyProjection::builtInMaps_data()
{
    QTest::addColumn<int>("view");
    QTest::newRow("right") << 0;
    QTest::newRow("front") << 1;
    QTest::newRow("left") << 2;
}

// Decodes each sampled entry and works out from the canvas position what it ought to say.
// Deviations are counted and compared at the end, so one run shows the size of a problem and not
// just the first bad pixel.
void TestEnergyProjection::builtInMaps()
{
    QFETCH(int, view);
    const ProjectionMaps &maps = ProjectionMaps::builtIn();
    QVERIFY(maps.isValid());
    const unsigned char *map = maps.maps()[view];
    const eField *table = initEFields()[view];
    const int rows = infoEfieldsSectorsCount[view];
    std::vector<int> pixelsPerRow(std::size_t(rows), 0);
    std::vector<TSectorSet> sets;
    for (int f = 0; f < 10; ++f)
        sets.emplace_back(f);
    int fingerMismatch = 0, insideSilhouette = 0, badCodes = 0, badOffsets = 0, outsideSector = 0, noRow = 0;
    // Every third pixel in both directions keeps this check quick under the sanitizers.
    for (int y = 0; y < kCanvasHeight; y += 3)
        for (int x = 0; x < kCanvasWidth; x += 3) {
            const unsigned char *m = map + 3 * (y * kCanvasWidth + x);
            // Coordinates relative to the silhouette, an ellipse centred at 300, 475 with half
            // axes 100 and 275. Entries inside it must be background.
            const double u = x - 300, v = y - 475;
            const bool inside = (u / 100) * (u / 100) + (v / 275) * (v / 275) <= 1;
            if (m[0] == 255)
                continue;
            insideSilhouette += inside;
            const int finger = m[0] / 16;
            // Undoes the packing of the first two bytes; a beam is a slot of a tenth of a degree.
            const int beam = (m[0] % 16) * 256 + m[1];
            if (finger > 9 || beam >= kAuraSlots) {
                ++badCodes;
                // A finger above 9 would index past the ten sector sets below, so a bad code ends
                // the work on this pixel.
                continue;
            }
            int it = 0;
            double ex = 0, ey = 0;
            const double d = distancePointEllipse(u, v, 100, 275, 2.220446049250313e-16, 1000, it, ex, ey);
            // The stored offset is the distance to the silhouette, capped at 254 to fit the byte.
            // A difference of 1 is allowed for rounding.
            badOffsets += qAbs(std::min(254.0, d) - m[2]) > 1;
            // The sector is chosen by the nearest point on the ellipse, not by the pixel's own
            // angle; away from the axes the two differ.
            const eField *row = getEFieldByAngle(table, rows, normalizeAngle(std::atan2(ey, ex)));
            if (!row) {
                ++noRow;
                continue;
            }
            ++pixelsPerRow[std::size_t(row - table)];
            fingerMismatch += row->finger != finger;
            // The beam lies inside that finger sector once turned upright.
            const Sector &s = sets[std::size_t(finger)][std::size_t(row->fingerSector)];
            // Slot times pi / 1800 is the beam angle in radians. Taking off the upright angle
            // brings it into the frame in which the finger sectors are defined.
            const double fingerAngle = normalizeAngle(beam * M_PI / 1800 - kUprightTheta);
            // One slot is about 0.00175 radians, so a margin of 0.002 covers a beam rounded to the
            // slot next to a sector border.
            outsideSector += !isContainAngle(s.StartAngle - 0.002, s.EndAngle + 0.002, fingerAngle);
        }
    QCOMPARE(insideSilhouette, 0);
    QCOMPARE(badCodes, 0);
    QCOMPARE(badOffsets, 0);
    QCOMPARE(noRow, 0);
    QCOMPARE(outsideSector, 0);
    QCOMPARE(fingerMismatch, 0);
    // Without this, a sector that no map pixel refers to would go unnoticed, as the counters above
    // look just at entries that exist.
    for (int i = 0; i < rows; ++i)
        QVERIFY2(pixelsPerRow[std::size_t(i)] > 10, qPrintable(QStringLiteral("row %1").arg(i)));
    // Pixels at the canvas corners below the feet are background.
    QCOMPARE(int(map[3 * (949 * kCanvasWidth + 300)]), 255);
}

QTEST_GUILESS_MAIN(TestEnergyProjection)
#include "tst_energyprojection.moc"
