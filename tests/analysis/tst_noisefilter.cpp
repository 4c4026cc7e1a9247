#include "analysisworkspace.h"
#include "brightnesshistogram.h"
#include "calcparams.h"
#include "noisefilter.h"
#include "syntheticimages.h"

#include <QtTest>

class TestNoiseFilter : public QObject
{
    Q_OBJECT

private slots:
    void specks_data();
    void specks();
    void uShapeMergesIntoTheLargerArm();
    void mergeSurvivorKeepsItsPlace_data();
    void mergeSurvivorKeepsItsPlace();
    void fixedNoiseLevel();
    void checkerboardOutgrowsQuarterList();
    void tinyAndEmptyImages_data();
    void tinyAndEmptyImages();
    void workspaceReuseGivesSameResult();
    void agreesWithPixelByPixelLabelling_data();
    void agreesWithPixelByPixelLabelling();
    void agreesOnAdversarialShapes_data();
    void agreesOnAdversarialShapes();
    void lonePixelsAtWordEdges_data();
    void lonePixelsAtWordEdges();
    void runsOfEveryLengthAreClearedExactly();
    void circleCut();
    void fragmentHelpers();
    void concatTwoFragmentsKeepsTheListInOrder_data();
    void concatTwoFragmentsKeepsTheListInOrder();
    void deleteFragmentPositions_data();
    void deleteFragmentPositions();
    void listLabellingAgreesWithTheFilter_data();
    void listLabellingAgreesWithTheFilter();
};

// Adds a compact speck of n pixels (filled row by row, 6 wide) at (x0, y0).
static void addSpeck(TestImage &img, int x0, int y0, int n, unsigned char v = 200)
{
    for (int i = 0; i < n; ++i)
        img.at(x0 + i % 6, y0 + i / 6) = v;
}

void TestNoiseFilter::specks_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("kept");
    QTest::newRow("29 pixels are removed") << 29 << false;
    QTest::newRow("30 pixels stay") << 30 << true;
    QTest::newRow("single pixel is removed") << 1 << false;
}

void TestNoiseFilter::specks()
{
    QFETCH(int, size);
    QFETCH(bool, kept);
    TestImage img(40, 30);
    addSpeck(img, 10, 10, size);
    CalcParams record(0);
    filterImageAndCalcParams(img.data(), img.width, img.height, 30, record, 100);
    QCOMPARE(img.nonZero(), kept ? size : 0);
    QCOMPARE(record.Area, kept ? size : 0);
    QCOMPARE(record.RemovedArea, kept ? 0 : size);
    QCOMPARE(record.fragmentCount, kept ? 1 : 0);
    QCOMPARE(int(record.noiseLevel), 100);
    if (kept) {
        QCOMPARE(record.Intensity, 200 * size);
        QCOMPARE(record.MidIntensity, 200.0);
        QCOMPARE(record.fragments[0].count, size);
        QCOMPARE(record.fragments[0].minX, 10);
        QCOMPARE(record.fragments[0].maxX, 15);
        QCOMPARE(record.fragments[0].lastIndex, (10 + (size - 1) / 6) * 40 + 10 + (size - 1) % 6);
    } else {
        QCOMPARE(record.CX, 20.0);
        QCOMPARE(record.CY, 15.0);
        QCOMPARE(record.MidIntensity, 0.0);
    }
}

void TestNoiseFilter::uShapeMergesIntoTheLargerArm()
{
    // Two arms that meet only on the bottom row, plus two pixels touching only at a corner.
    TestImage img(30, 30);
    for (int y = 2; y < 20; ++y)
        img.at(3, y) = 150; // left arm: 18 pixels, created first
    for (int y = 2; y < 24; ++y)
        img.at(10, y) = 150; // right arm: 22 pixels
    for (int x = 3; x <= 10; ++x)
        img.at(x, 24) = 150;
    for (int y = 20; y < 24; ++y)
        img.at(3, y) = 150;
    img.at(20, 5) = 90;
    img.at(21, 6) = 90;
    CalcParams record(0);
    filterImageAndCalcParams(img.data(), img.width, img.height, 2, record, 50);
    QCOMPARE(record.RemovedArea, 2); // the corner pair is two fragments of one pixel
    QCOMPARE(record.fragmentCount, 1);
    const ImageFragment &f = record.fragments[0];
    QCOMPARE(f.count, 22 + 22 + 8);
    QCOMPARE(f.minX, 3);
    QCOMPARE(f.maxX, 10);
    QCOMPARE(f.minY, 2);
    QCOMPARE(f.maxY, 24);
    QCOMPARE(f.lastIndex, 24 * 30 + 10);
    QCOMPARE(record.Area, 52);
    QCOMPARE(record.Intensity, 52 * 150);

    int sumX = 0, sumY = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            if (img.at(x, y)) {
                sumX += x;
                sumY += y;
            }
    QCOMPARE(record.SumX, sumX);
    QCOMPARE(record.SumY, sumY);
    QCOMPARE(record.CX, double(sumX) / 52);
}

void TestNoiseFilter::mergeSurvivorKeepsItsPlace_data()
{
    QTest::addColumn<int>("leftArmWidth");
    QTest::addColumn<bool>("mergedFirst");
    QTest::addColumn<int>("mergedCount");
    // A (13 pixels around column 20) is created first, then C (a block at x 40), then B (a left arm
    // from row 1). Row 11 runs from B to A and joins them: the survivor keeps its place in the list.
    QTest::newRow("equal counts: the upper fragment survives") << 1 << true << 27;
    QTest::newRow("larger left fragment survives") << 2 << false << 38;
}

void TestNoiseFilter::mergeSurvivorKeepsItsPlace()
{
    QFETCH(int, leftArmWidth);
    QFETCH(bool, mergedFirst);
    QFETCH(int, mergedCount);
    TestImage img(50, 20);
    for (int y = 0; y <= 10; ++y)
        img.at(20, y) = 100;
    img.at(21, 9) = 100;
    img.at(21, 10) = 100;
    for (int y = 0; y < 3; ++y)
        for (int x = 40; x < 43; ++x)
            img.at(x, y) = 100;
    const int left = 18 - leftArmWidth;
    for (int y = 1; y <= 10; ++y)
        for (int x = left; x < 18; ++x)
            img.at(x, y) = 100;
    for (int x = left; x <= 20; ++x)
        img.at(x, 11) = 100;
    CalcParams record(0);
    filterImageAndCalcParams(img.data(), img.width, img.height, 1, record, 50);
    QCOMPARE(record.fragmentCount, 2);
    const ImageFragment &merged = record.fragments[mergedFirst ? 0 : 1];
    const ImageFragment &block = record.fragments[mergedFirst ? 1 : 0];
    QCOMPARE(merged.count, mergedCount);
    QCOMPARE(merged.minX, left);
    QCOMPARE(merged.maxX, 21);
    QCOMPARE(merged.lastIndex, 11 * 50 + 20);
    QCOMPARE(block.count, 9);
    QCOMPARE(block.minX, 40);
}

void TestNoiseFilter::fixedNoiseLevel()
{
    TestImage img(50, 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            img.at(x, y) = static_cast<unsigned char>(30 + (x + y) % 20);
    CalcParams record(0);
    filterImageAndCalcParams(img.data(), img.width, img.height, 30, record, 40);
    QCOMPARE(int(record.noiseLevel), 40);
    int at30 = 0, above40 = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            at30 += (x + y) % 20 == 0;
            above40 += (x + y) % 20 > 10;
        }
    QCOMPARE(record.spectrum[30], at30); // the histogram is taken before anything is cleared
    for (unsigned char v : img.pixels)
        QVERIFY(v == 0 || v > 40);
    QCOMPARE(record.Area + record.RemovedArea, above40);

    // 255 asks for the level from the image's own histogram
    TestImage auto_(50, 50);
    addSpeck(auto_, 5, 5, 36, 200);
    addSpeck(auto_, 20, 20, 36, 150);
    CalcParams autoRecord(0);
    filterImageAndCalcParams(auto_.data(), auto_.width, auto_.height, 30, autoRecord, 255);
    QCOMPARE(int(autoRecord.noiseLevel), 158); // the walk may only answer from level 157 down
    QCOMPARE(autoRecord.Area, 36);
}

void TestNoiseFilter::checkerboardOutgrowsQuarterList()
{
    // Half the pixels are separate 4-connected fragments: twice the historical list capacity.
    TestImage img(64, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            img.at(x, y) = (x + y) % 2 ? 200 : 0;
    CalcParams record(0);
    filterImageAndCalcParams(img.data(), img.width, img.height, 1, record, 10);
    QCOMPARE(record.fragmentCount, 64 * 48 / 2);
    QCOMPARE(int(record.fragments.size()), 64 * 48 / 2);
    QCOMPARE(record.Area, 64 * 48 / 2);
    QCOMPARE(record.fragments.front().lastIndex, 1);

    TestImage again(64, 48);
    again.pixels = img.pixels;
    CalcParams removed(0);
    filterImageAndCalcParams(again.data(), again.width, again.height, 30, removed, 10);
    QCOMPARE(removed.fragmentCount, 0);
    QCOMPARE(removed.RemovedArea, 64 * 48 / 2);
    QCOMPARE(again.nonZero(), 0);
}

void TestNoiseFilter::tinyAndEmptyImages_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("fill");
    QTest::addColumn<int>("fragments");
    QTest::newRow("1x1 bright: too small to filter") << 1 << 1 << 255 << 1;
    QTest::newRow("1x3 bright") << 1 << 3 << 200 << 1;
    QTest::newRow("2x2 bright: filtered away") << 2 << 2 << 200 << 0;
    QTest::newRow("all white 40x30") << 40 << 30 << 255 << 1;
    QTest::newRow("all black 40x30") << 40 << 30 << 0 << 0;
    QTest::newRow("zero width") << 0 << 30 << 0 << 0;
    QTest::newRow("negative height") << 5 << -3 << 0 << 0;
}

void TestNoiseFilter::tinyAndEmptyImages()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, fill);
    QFETCH(int, fragments);
    TestImage img(std::max(width, 0), std::max(height, 0), static_cast<unsigned char>(fill));
    CalcParams record(0);
    filterImageAndCalcParams(img.pixels.empty() ? nullptr : img.data(), width, height, 30, record, 100);
    QCOMPARE(record.fragmentCount, fragments);
    QCOMPARE(record.CX, record.Area > 0 ? record.CX : width * 0.5);
    QVERIFY(record.Area >= 0 && record.RemovedArea >= 0);
}

void TestNoiseFilter::workspaceReuseGivesSameResult()
{
    AnalysisWorkspace workspace;
    for (unsigned seed : { 1u, 2u, 1u }) {
        TestImage a = glowImage(120, 90, seed);
        TestImage b = a;
        CalcParams ra(0), rb(0);
        filterImageAndCalcParams(a.data(), a.width, a.height, 30, ra, 255, workspace);
        filterImageAndCalcParams(b.data(), b.width, b.height, 30, rb, 255);
        QCOMPARE(a.pixels, b.pixels);
        QCOMPARE(ra.Area, rb.Area);
        QCOMPARE(ra.RemovedArea, rb.RemovedArea);
        QCOMPARE(ra.fragmentCount, rb.fragmentCount);
        QCOMPARE(ra.CX, rb.CX);
    }
}

namespace {

// The filter's rules spelled out pixel by pixel: label in raster order from the left and upper
// neighbours; where they belong to different fragments, the one with more pixels so far survives
// (the upper one on equal counts); survivors in creation order are the list; fragments below the
// minimum size are cleared when the image has at least 4 pixels.
struct ReferenceFilter
{
    struct Node
    {
        int parent;
        ImageFragment f;
    };
    std::vector<Node> nodes;
    std::vector<ImageFragment> kept;
    int64_t area = 0, removed = 0, intensity = 0, sumX = 0, sumY = 0;

    int root(int i)
    {
        while (nodes[static_cast<size_t>(i)].parent != i)
            i = nodes[static_cast<size_t>(i)].parent;
        return i;
    }

    void run(std::vector<unsigned char> &image, int width, int height, int minSize, unsigned char t)
    {
        std::vector<int> labels(image.size(), -1);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const size_t i = static_cast<size_t>(y) * width + x;
                if (image[i] <= t) {
                    image[i] = 0;
                    continue;
                }
                const int left = x > 0 && labels[i - 1] >= 0 ? root(labels[i - 1]) : -1;
                const int up = y > 0 && labels[i - width] >= 0 ? root(labels[i - width]) : -1;
                int owner = left >= 0 ? left : up;
                if (left >= 0 && up >= 0 && left != up) {
                    ImageFragment &l = nodes[static_cast<size_t>(left)].f;
                    ImageFragment &u = nodes[static_cast<size_t>(up)].f;
                    owner = l.count > u.count ? left : up;
                    const int victim = owner == left ? up : left;
                    concatFragmentParams(&nodes[static_cast<size_t>(owner)].f,
                                         &nodes[static_cast<size_t>(victim)].f);
                    nodes[static_cast<size_t>(victim)].parent = owner;
                }
                if (owner < 0) {
                    owner = static_cast<int>(nodes.size());
                    nodes.push_back(Node { owner, createNewFragment(x, y, static_cast<int>(i), image[i]) });
                } else {
                    addPointToFragment(&nodes[static_cast<size_t>(owner)].f, x, y, static_cast<int>(i),
                                       image[i]);
                }
                labels[i] = owner;
            }
        const bool filter = !nodes.empty() && image.size() >= 4;
        std::vector<bool> gone(nodes.size(), false);
        for (size_t n = 0; n < nodes.size(); ++n) {
            if (nodes[n].parent != static_cast<int>(n))
                continue;
            const ImageFragment &f = nodes[n].f;
            if (filter && f.count < minSize) {
                removed += f.count;
                gone[n] = true;
                continue;
            }
            if (filter) {
                area += f.count;
                intensity += f.intensity;
                sumX += f.sumX;
                sumY += f.sumY;
            }
            kept.push_back(f);
        }
        for (size_t i = 0; i < image.size(); ++i)
            if (labels[i] >= 0 && gone[static_cast<size_t>(root(labels[i]))])
                image[i] = 0;
    }
};

} // namespace

// Runs the filter and the pixel rules on the same image and compares every figure and pixel.
// The picture of a labelling row: the glow picture for width 0, otherwise percent of the pixels
// lit at random values from the row's seed.
static TestImage labellingImage(int width, int height, int percent, unsigned seed)
{
    TestImage img = width == 0 ? glowImage(160, 120, seed) : TestImage(width, height);
    uint32_t state = seed;
    auto rnd = [&state]() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    if (width != 0)
        for (unsigned char &v : img.pixels)
            v = static_cast<int>(rnd() % 100) < percent ? static_cast<unsigned char>(1 + rnd() % 255) : 0;
    return img;
}

static void compareWithReference(TestImage img, int minSize, unsigned char t)
{
    std::vector<unsigned char> expected = img.pixels;
    ReferenceFilter reference;
    reference.run(expected, img.width, img.height, minSize, t);

    AnalysisWorkspace workspace;
    CalcParams record(0);
    filterImageAndCalcParams(img.data(), img.width, img.height, minSize, record, t, workspace);
    QCOMPARE(record.fragmentCount, int(reference.kept.size()));
    for (size_t i = 0; i < reference.kept.size(); ++i) {
        const ImageFragment &a = record.fragments[i];
        const ImageFragment &b = reference.kept[i];
        QCOMPARE(a.count, b.count);
        QCOMPARE(a.intensity, b.intensity);
        QCOMPARE(a.sumX, b.sumX);
        QCOMPARE(a.sumY, b.sumY);
        QCOMPARE(a.minX, b.minX);
        QCOMPARE(a.maxX, b.maxX);
        QCOMPARE(a.minY, b.minY);
        QCOMPARE(a.maxY, b.maxY);
        QCOMPARE(a.lastIndex, b.lastIndex);
    }
    QCOMPARE(record.Area, int(reference.area));
    QCOMPARE(record.RemovedArea, int(reference.removed));
    QCOMPARE(record.Intensity, int(reference.intensity));
    QCOMPARE(record.SumX, int(reference.sumX));
    QCOMPARE(record.SumY, int(reference.sumY));
    QCOMPARE(img.pixels, expected);
}

void TestNoiseFilter::agreesWithPixelByPixelLabelling_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("minSize");
    QTest::addColumn<unsigned>("seed");
    QTest::newRow("speckled half, 640x48") << 640 << 48 << 50 << 30 << 1u;
    QTest::newRow("speckled 60 %, odd width") << 203 << 97 << 60 << 30 << 2u;
    QTest::newRow("speckled 70 %, long runs") << 129 << 64 << 70 << 30 << 3u;
    QTest::newRow("sparse 10 %") << 77 << 61 << 10 << 2 << 4u;
    QTest::newRow("one column") << 1 << 300 << 60 << 5 << 5u;
    QTest::newRow("seven columns") << 7 << 90 << 55 << 4 << 6u;
    QTest::newRow("nine columns, keep all") << 9 << 90 << 55 << 1 << 7u;
    QTest::newRow("glow with specks") << 0 << 0 << 0 << 30 << 8u;
}

// Runs of every length, merges from the left and from above at every position, rows whose width
// is no multiple of the word the scan reads: the labelling gives what the pixel rules give.
void TestNoiseFilter::agreesWithPixelByPixelLabelling()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, percent);
    QFETCH(int, minSize);
    QFETCH(unsigned, seed);
    TestImage img = labellingImage(width, height, percent, seed);
    {
        std::vector<unsigned char> probe = img.pixels;
        ReferenceFilter reference;
        reference.run(probe, img.width, img.height, minSize, 20);
        QVERIFY(reference.kept.size() > 1 || width == 1 || width == 0);
    }
    compareWithReference(img, minSize, 20);
}

void TestNoiseFilter::agreesOnAdversarialShapes_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("minSize");
    for (const char *shape : { "diagonals", "spiral", "border pixels", "combs", "joined bars" })
        for (const int minSize : { 1, 4, 40 })
            QTest::addRow("%s, min %d", shape, minSize) << QString::fromLatin1(shape) << minSize;
}

// Shapes that stress the merge order: thin diagonals (4-connectivity splits them into single
// pixels), a spiral whose arms meet only at the end, lone pixels on every border and corner,
// combs whose teeth join below at the last row, and bars that merge at equal and near-equal counts.
void TestNoiseFilter::agreesOnAdversarialShapes()
{
    QFETCH(QString, shape);
    QFETCH(int, minSize);
    TestImage img(61, 47);
    uint32_t state = 99;
    auto value = [&state]() {
        state = state * 1664525u + 1013904223u;
        return static_cast<unsigned char>(21 + (state >> 8) % 235);
    };
    const int w = img.width, h = img.height;
    if (shape == "diagonals") {
        for (int d = -h; d < w; d += 3)
            for (int y = 0; y < h; ++y)
                if (d + y >= 0 && d + y < w)
                    img.at(d + y, y) = value();
        for (int y = 0; y < h; ++y)
            img.at(w - 1 - (y % w), y) = value();
    } else if (shape == "spiral") {
        int x0 = 0, y0 = 0, x1 = w - 1, y1 = h - 1;
        while (x0 <= x1 && y0 <= y1) {
            for (int x = x0; x <= x1; ++x)
                img.at(x, y0) = value();
            for (int y = y0; y <= y1; ++y)
                img.at(x1, y) = value();
            for (int x = x0; x <= x1 && y1 > y0; ++x)
                img.at(x, y1) = value();
            for (int y = y0 + 2; y <= y1 && x1 > x0; ++y)
                img.at(x0, y) = value();
            x0 += 2;
            y0 += 2;
            x1 -= 2;
            y1 -= 2;
        }
    } else if (shape == "border pixels") {
        for (int x = 0; x < w; x += 2) {
            img.at(x, 0) = value();
            img.at(x, h - 1) = value();
        }
        for (int y = 0; y < h; y += 2) {
            img.at(0, y) = value();
            img.at(w - 1, y) = value();
        }
        img.at(w / 2, h / 2) = value();
    } else if (shape == "combs") {
        for (int x = 0; x < w; x += 2)
            for (int y = 0; y < h - 1 - (x % 7); ++y)
                img.at(x, y) = value();
        for (int x = 0; x < w; ++x)
            img.at(x, h - 1) = value();
    } else {
        // pairs of bars joined by a row below them: when the row reaches the right bar the left
        // fragment has one pixel fewer, as many, or one more than it
        for (int s = 0; s * 5 + 2 < w; ++s) {
            const int x = s * 5, bottom = 10 + (s % 4) * 9, left = 4 + s % 5;
            const int right = left + 2 + (s % 3) - 1;
            for (int y = bottom - left; y < bottom; ++y)
                img.at(x, y) = value();
            for (int y = bottom - right; y < bottom; ++y)
                img.at(x + 2, y) = value();
            for (int i = 0; i < 3; ++i)
                img.at(x + i, bottom) = value();
        }
    }
    compareWithReference(img, minSize, 20);
}

void TestNoiseFilter::lonePixelsAtWordEdges_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("minSize");
    for (const int width : { 64, 129, 193 })
        for (const int minSize : { 1, 2, 3, 30 })
            QTest::addRow("width %d, min %d", width, minSize) << width << minSize;
}

// The rows are read 64 pixels to a word: pixels alone at the first and last pixel of a word and of
// the image, beside runs that cross from one word into the next, touching a pixel above or below
// only, or only across a corner, go or stay as the pixel rules say, with the pixels around them.
void TestNoiseFilter::lonePixelsAtWordEdges()
{
    QFETCH(int, width);
    QFETCH(int, minSize);
    TestImage img(width, 12);
    const int last = width - 1;
    unsigned char v = 30;
    auto put = [&](int x, int y) {
        if (x >= 0 && x < width)
            img.at(x, y) = v;
        v = static_cast<unsigned char>(v + 7 < 250 ? v + 7 : 30);
    };
    for (const int edge : { 0, 63, 64, 127, 128, 191, 192, last }) {
        put(edge, 0); // alone in the first row
        put(edge, 11); // alone in the last row
        put(edge, 2); // alone in a middle row, a corner away from the next one
        put(edge + 1, 3);
        put(edge - 2, 5); // alone beside a run that crosses the word edge
        put(edge, 5);
        put(edge + 1, 5);
        put(edge, 7); // above a lone pixel: a pair
        put(edge, 8);
        put(edge + 1, 9); // right of a pixel's lower neighbour
        put(edge - 1, 10);
    }
    compareWithReference(img, minSize, 20);
}

// Removed runs are cleared as whole words when short: lines of every length from 1 to 20 next to
// each other, in the middle and in the last row up to the image's last byte, keep their
// neighbours and the dark pixels between them; only the lines under the minimum go.
void TestNoiseFilter::runsOfEveryLengthAreClearedExactly()
{
    for (const int width : { 253, 254, 260 }) {
        TestImage img(width, 5);
        TestImage expected(width, 5);
        const int lastRow = img.height - 1;
        for (const int y : { 1, lastRow }) {
            // left to right in row 1, right to left ending at the last pixel in the last row
            int x = y == 1 ? 0 : width;
            for (int n = 1; n <= 20; ++n) {
                const int first = y == 1 ? x : x - n;
                for (int i = 0; i < n; ++i) {
                    img.at(first + i, y) = static_cast<unsigned char>(100 + n);
                    if (n >= 12)
                        expected.at(first + i, y) = static_cast<unsigned char>(100 + n);
                }
                x = y == 1 ? x + n + 1 : first - 1;
            }
        }
        AnalysisWorkspace workspace;
        CalcParams record(0);
        filterImageAndCalcParams(img.data(), img.width, img.height, 12, record, 20, workspace);
        QCOMPARE(record.fragmentCount, 2 * 9);
        QCOMPARE(record.RemovedArea, 2 * (11 * 12 / 2));
        QCOMPARE(img.pixels, expected.pixels);
    }
}

void TestNoiseFilter::circleCut()
{
    TestImage img(21, 21, 9);
    removePixelsOutsideCircle(img.data(), 21, 21, 10, 10, 5);
    QCOMPARE(int(img.at(15, 10)), 0); // exactly on the radius
    QCOMPARE(int(img.at(14, 10)), 9);
    QCOMPARE(int(img.at(13, 14)), 0); // 9 + 16 = 25: on the circle
    QCOMPARE(int(img.at(13, 13)), 9);
    QCOMPARE(int(img.at(10, 10)), 9);
    // the counting form leaves the same picture and counts its histogram
    for (const QVector<int> &cut : QVector<QVector<int>> {
             { 10, 10, 7 }, { -30, 5, 40 }, { 25, 30, 12 }, { 3, 3, -6 }, { 10, 10, 1000 }, { 0, 0, 1 } }) {
        TestImage a = glowImage(21, 17, 9);
        TestImage b = a;
        BrightnessHistogram counted;
        removePixelsOutsideCircle(a.data(), a.width, a.height, cut[0], cut[1], cut[2]);
        removePixelsOutsideCircle(b.data(), b.width, b.height, cut[0], cut[1], cut[2], &counted);
        QCOMPARE(a.pixels, b.pixels);
        BrightnessHistogram expected;
        calcImageSpectrum(a.data(), a.width, a.height, expected);
        QCOMPARE(counted, expected);
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                if ((x - cut[0]) * (x - cut[0]) + (y - cut[1]) * (y - cut[1]) >= cut[2] * cut[2])
                    QCOMPARE(int(a.at(x, y)), 0);
    }
    removePixelsOutsideCircle(img.data(), 21, 21, 10, 10, 0);
    QCOMPARE(img.nonZero(), 0);
    removePixelsOutsideCircle(nullptr, 21, 21, 10, 10, 0);
}

void TestNoiseFilter::fragmentHelpers()
{
    ImageFragment f = createNewFragment(4, 7, 74, 30);
    QCOMPARE(f.minX, 4);
    QCOMPARE(f.maxY, 7);
    QCOMPARE(f.count, 1);
    QCOMPARE(f.intensity, 30);
    addPointToFragment(&f, 2, 9, 92, 10);
    QCOMPARE(f.minX, 2);
    QCOMPARE(f.lastIndex, 92);
    ImageFragment g = createNewFragment(-1, -1, -5, 1);
    QCOMPARE(g.lastIndex, 0);
    concatFragmentParams(&f, &g);
    QCOMPARE(f.count, 3);
    QCOMPARE(f.sumX, 5);
    QCOMPARE(f.minY, -1);
}

namespace {

// A fragment list and owner map as the pixel-by-pixel callers keep them; whatever is still listed
// at the end is deleted, so the sanitizer's leak check sees a fragment that was dropped unfreed.
struct FragmentList
{
    std::vector<ImageFragment *> list;
    std::vector<ImageFragment *> map;
    int count = 0;

    FragmentList(int pixels, int capacity)
        : list(static_cast<size_t>(capacity), nullptr)
        , map(static_cast<size_t>(pixels), nullptr)
    {
    }
    ~FragmentList()
    {
        for (int i = 0; i < count; ++i)
            delete list[static_cast<size_t>(i)];
    }
    FragmentList(const FragmentList &) = delete;
    FragmentList &operator=(const FragmentList &) = delete;

    // A fragment of the cells [first, last] of the map, each of value 10.
    ImageFragment *add(int first, int last)
    {
        auto *f = new ImageFragment(createNewFragment(first, 0, first, 10));
        map[static_cast<size_t>(first)] = f;
        for (int i = first + 1; i <= last; ++i) {
            addPointToFragment(f, i, 0, i, 10);
            map[static_cast<size_t>(i)] = f;
        }
        list[static_cast<size_t>(count++)] = f;
        return f;
    }
    int owner(int cell) const
    {
        for (int i = 0; i < count; ++i)
            if (list[static_cast<size_t>(i)] == map[static_cast<size_t>(cell)])
                return i;
        return -1;
    }
};

// The labelling spelled out pixel by pixel over a fragment list and owner map, merging with
// concatTwoFragments and removing small fragments with deleteFragment, as the filter's own
// description of its steps has it.
void listLabelling(std::vector<unsigned char> &image, int width, int height, int minSize, unsigned char t,
                   std::vector<ImageFragment> &kept, int64_t &area, int64_t &removed)
{
    const int pixels = width * height;
    FragmentList fragments(pixels, pixels + 1);
    ImageFragment **list = fragments.list.data();
    ImageFragment **map = fragments.map.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int i = y * width + x;
            const unsigned char v = image[static_cast<size_t>(i)];
            if (v <= t) {
                image[static_cast<size_t>(i)] = 0;
                continue;
            }
            ImageFragment *left = x > 0 ? map[i - 1] : nullptr;
            ImageFragment *up = y > 0 ? map[i - width] : nullptr;
            ImageFragment *owner = left ? left : up;
            if (left && up && left != up)
                owner = concatTwoFragments(list, map, left, up, fragments.count);
            if (owner) {
                addPointToFragment(owner, x, y, i, v);
            } else {
                owner = new ImageFragment(createNewFragment(x, y, i, v));
                list[fragments.count++] = owner;
            }
            map[i] = owner;
        }
    }
    if (fragments.count > 0 && pixels >= 4) {
        for (int p = 0; p < fragments.count;) {
            ImageFragment *f = list[p];
            if (f->count >= minSize) {
                area += f->count;
                ++p;
                continue;
            }
            removed += f->count;
            deleteFragment(list, map, nullptr, f, p, fragments.count, image.data());
        }
    }
    for (int i = 0; i < fragments.count; ++i)
        kept.push_back(*list[i]);
}

} // namespace

void TestNoiseFilter::concatTwoFragmentsKeepsTheListInOrder_data()
{
    QTest::addColumn<int>("aSize");
    QTest::addColumn<int>("bSize");
    QTest::addColumn<bool>("aSurvives");
    QTest::newRow("a larger") << 5 << 3 << true;
    QTest::newRow("b larger") << 2 << 4 << false;
    QTest::newRow("equal: b survives") << 3 << 3 << false;
}

void TestNoiseFilter::concatTwoFragmentsKeepsTheListInOrder()
{
    QFETCH(int, aSize);
    QFETCH(int, bSize);
    QFETCH(bool, aSurvives);

    // first | a | middle | b | last, each on its own cells
    FragmentList fragments(40, 8);
    ImageFragment *first = fragments.add(0, 1);
    ImageFragment *a = fragments.add(2, 1 + aSize);
    ImageFragment *middle = fragments.add(10, 11);
    ImageFragment *b = fragments.add(12, 11 + bSize);
    ImageFragment *last = fragments.add(20, 20);
    const ImageFragment expected = [&] {
        ImageFragment sum = aSurvives ? *a : *b;
        concatFragmentParams(&sum, aSurvives ? b : a);
        return sum;
    }();

    ImageFragment *survivor
        = concatTwoFragments(fragments.list.data(), fragments.map.data(), a, b, fragments.count);

    QCOMPARE(survivor, aSurvives ? a : b);
    QCOMPARE(fragments.count, 4);
    const std::vector<ImageFragment *> order { first, aSurvives ? a : middle, aSurvives ? middle : b, last };
    QCOMPARE(std::vector<ImageFragment *>(fragments.list.begin(), fragments.list.begin() + 4), order);
    QCOMPARE(fragments.list[4], static_cast<ImageFragment *>(nullptr));
    QCOMPARE(survivor->count, aSize + bSize);
    QCOMPARE(survivor->intensity, expected.intensity);
    QCOMPARE(survivor->sumX, expected.sumX);
    QCOMPARE(survivor->minX, 2);
    QCOMPARE(survivor->maxX, 11 + bSize);
    QCOMPARE(survivor->lastIndex, 11 + bSize);
    // every cell of both now belongs to the survivor; the others keep theirs
    for (int cell = 2; cell <= 1 + aSize; ++cell)
        QCOMPARE(fragments.map[static_cast<size_t>(cell)], survivor);
    for (int cell = 12; cell <= 11 + bSize; ++cell)
        QCOMPARE(fragments.map[static_cast<size_t>(cell)], survivor);
    QCOMPARE(fragments.map[0], first);
    QCOMPARE(fragments.map[10], middle);
    QCOMPARE(fragments.map[20], last);
}

void TestNoiseFilter::deleteFragmentPositions_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("withReplacement");
    QTest::addColumn<QVector<int>>("listedAfter"); // sizes of the listed fragments, in order
    QTest::addColumn<int>("countAfter");
    QTest::newRow("searched from the end, erased") << -1 << false << QVector<int> { 1, 3, 4 } << 3;
    QTest::newRow("searched from the end, handed over") << -1 << true << QVector<int> { 1, 3, 4 } << 3;
    QTest::newRow("at its position") << 1 << false << QVector<int> { 1, 3, 4 } << 3;
    QTest::newRow("position past the list") << 9 << false << QVector<int> { 1, 2, 3, 4 } << 4;
    // below -1 the list is the caller's: it is left as it is
    QTest::newRow("list left alone") << -2 << false << QVector<int> { 1, 2, 3, 4 } << 3;
}

void TestNoiseFilter::deleteFragmentPositions()
{
    QFETCH(int, position);
    QFETCH(bool, withReplacement);
    QFETCH(QVector<int>, listedAfter);
    QFETCH(int, countAfter);

    // fragments of 1, 2, 3 and 4 cells; the one of 2 cells (list position 1) goes
    FragmentList fragments(20, 6);
    ImageFragment *sizes[4]
        = { fragments.add(0, 0), fragments.add(2, 3), fragments.add(5, 7), fragments.add(9, 12) };
    ImageFragment *victim = sizes[1];
    std::vector<unsigned char> image(20, 50);
    ImageFragment *replacement = withReplacement ? sizes[2] : nullptr;
    const bool stillListed = listedAfter.size() == 4;
    if (stillListed) {
        // the list keeps the victim, which is deleted all the same: make it a copy the list owns
        fragments.list[1] = new ImageFragment(*victim);
    }

    deleteFragment(fragments.list.data(), fragments.map.data(), replacement, victim, position,
                   fragments.count, image.data());

    QCOMPARE(fragments.count, countAfter);
    QVector<int> listed;
    for (int i = 0; i < int(listedAfter.size()); ++i)
        listed.append(fragments.list[static_cast<size_t>(i)]->count);
    QCOMPARE(listed, listedAfter);
    QCOMPARE(fragments.map[2], replacement);
    QCOMPARE(fragments.map[3], replacement);
    // only the victim's pixels go, and only when nobody takes them over
    const unsigned char cleared = withReplacement ? 50 : 0;
    QCOMPARE(int(image[2]), int(cleared));
    QCOMPARE(int(image[3]), int(cleared));
    QCOMPARE(int(image[1]), 50);
    QCOMPARE(int(image[4]), 50);
    QCOMPARE(fragments.map[0], sizes[0]);
    QCOMPARE(fragments.map[5], sizes[2]);
    if (countAfter == 3 && stillListed) {
        // the caller drops its own entry: the copy is its to delete
        delete fragments.list[1];
        fragments.list[1] = fragments.list[2];
        fragments.list[2] = fragments.list[3];
    }
}

void TestNoiseFilter::listLabellingAgreesWithTheFilter_data()
{
    agreesWithPixelByPixelLabelling_data();
}

// The fragment list operations merge, hand over and erase exactly as the filter does: labelling
// with them gives the filter's fragments in the filter's order, its figures and its pixels.
void TestNoiseFilter::listLabellingAgreesWithTheFilter()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, percent);
    QFETCH(int, minSize);
    QFETCH(unsigned, seed);
    TestImage img = labellingImage(width, height, percent, seed);

    std::vector<unsigned char> expected = img.pixels;
    std::vector<ImageFragment> kept;
    int64_t area = 0, removed = 0;
    listLabelling(expected, img.width, img.height, minSize, 20, kept, area, removed);

    CalcParams record(0);
    filterImageAndCalcParams(img.data(), img.width, img.height, minSize, record, 20);
    QCOMPARE(record.fragmentCount, int(kept.size()));
    for (size_t i = 0; i < kept.size(); ++i) {
        const ImageFragment &a = record.fragments[i];
        const ImageFragment &b = kept[i];
        QCOMPARE(a.count, b.count);
        QCOMPARE(a.intensity, b.intensity);
        QCOMPARE(a.sumX, b.sumX);
        QCOMPARE(a.sumY, b.sumY);
        QCOMPARE(a.minX, b.minX);
        QCOMPARE(a.maxX, b.maxX);
        QCOMPARE(a.minY, b.minY);
        QCOMPARE(a.maxY, b.maxY);
        QCOMPARE(a.lastIndex, b.lastIndex);
    }
    QCOMPARE(record.Area, int(area));
    QCOMPARE(record.RemovedArea, int(removed));
    QCOMPARE(img.pixels, expected);
}

QTEST_APPLESS_MAIN(TestNoiseFilter)
#include "tst_noisefilter.moc"
