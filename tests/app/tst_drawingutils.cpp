/*
 * Checks the drawing helpers against small pictures, points and texts whose right results can be
 * worked out by hand. Qt Test runs a slot once per row of the matching slot ending in _data, or
 * once if there is none; the row's columns reach the body through QFETCH, and the results are
 * compared as plain values, pixels or font names. Most cases build their own input, but the noise
 * checks use a table and a random generator shared by the whole process. Fonts are compared with
 * what Qt resolves on the running machine, so no particular installed font is written into those
 * expectations.
 */
#include "drawingutils.h"
#include "geometry.h"
#include "lumetraresources.h"
#include "programcolors.h"

#include <QtTest>

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

// Qt Test finds the cases through the private slots, so a new case must be declared here, and its
// table must have exactly the same name plus _data. Slots run in the order of declaration. The
// object has no fields, yet the shared noise cursor moves on in noiseTable, so later cases must
// not expect it at a fixed place.
class TestDrawingUtils : public QObject
{
    Q_OBJECT
private slots:
    void polarPoints_data();
    void polarPoints();
    void lineAndRect_data();
    void lineAndRect();
    void zoneColours_data();
    void zoneColours();
    void lighterColour();
    void swatches();
    void joinedPictures_data();
    void joinedPictures();
    void thumbnails();
    void opacity();
    void highResolutionNames_data();
    void highResolutionNames();
    void resourcePixmapCache();
    void pamPictures_data();
    void pamPictures();
    void pamLogo();
    void spectrumAndPalette();
    void noiseTable();
    void erasedCircle();
    void fittedText();
    void renderedText();
    void documentSizes();
    void documentPictureSizes_data();
    void documentPictureSizes();
    void insertedPictureSizes_data();
    void insertedPictureSizes();
    void numbersKeepTheFontAfterAnyWord_data();
    void numbersKeepTheFontAfterAnyWord();
    void concreteFamilyAsDrawn_data();
    void concreteFamilyAsDrawn();
};

// The angle is in degrees and y grows downward, so 90 gives (0, 10) in the plain form and (0, -10)
// in the counter-clockwise one. At 45 both coordinates are 7.07 and are cut to 7. At 180 the two
// forms agree, as y is zero.
void TestDrawingUtils::polarPoints_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<QPoint>("plain");
    QTest::addColumn<QPoint>("counterClockwise");
    QTest::newRow("90") << 90.0 << QPoint(0, 10) << QPoint(0, -10);
    QTest::newRow("45 truncates") << 45.0 << QPoint(7, 7) << QPoint(7, -7);
    QTest::newRow("180") << 180.0 << QPoint(-10, 0) << QPoint(-10, 0);
}

void TestDrawingUtils::polarPoints()
{
    QFETCH(double, angle);
    QFETCH(QPoint, plain);
    QFETCH(QPoint, counterClockwise);
    QCOMPARE(calcPolarPoint(QPoint(0, 0), angle, 10), plain);
    QCOMPARE(calcPolarPointN(QPoint(0, 0), angle, 10), counterClockwise);
    // The radian form must land on the same whole point as the degree form, only moved by the
    // centre: for 45 degrees, 5 + 7.07 = 12.07 becomes 12, which is 7 + 5.
    QCOMPARE(calcPolarPointRad(QPoint(5, 5), angle * M_PI / 180, 10), plain + QPoint(5, 5));
    // The floating-point form keeps the fraction, so it is compared with 10 / sqrt(2), about 7.07,
    // and not with a truncated 7. It does not depend on the row.
    const QPointF f = calcPolarPointRadF(QPointF(0, 0), M_PI / 4, 10);
    QVERIFY(qFuzzyCompare(f.x(), 10 / std::sqrt(2.0)));
}

// Every row is used with a rectangle at (0, 0) of 100 by 100. Its right and bottom edges are at
// 99, because QRect counts its last pixel as inside, hence 99 and not 100 in the expected points.
void TestDrawingUtils::lineAndRect_data()
{
    QTest::addColumn<QPoint>("p1");
    QTest::addColumn<QPoint>("p2");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("right edge") << QPoint(50, 50) << QPoint(200, 50) << QPoint(99, 50);
    // A segment that lies wholly inside crosses no edge, and the answer is then the default point
    // (0, 0).
    QTest::newRow("inside") << QPoint(10, 10) << QPoint(20, 20) << QPoint(0, 0);
    // The segment follows x + y = 0 and touches the rectangle only in the corner that the top and
    // left edges share.
    QTest::newRow("top before left") << QPoint(-50, 50) << QPoint(50, -50) << QPoint(0, 0);
    QTest::newRow("bottom") << QPoint(30, 50) << QPoint(30, 150) << QPoint(30, 99);
}

void TestDrawingUtils::lineAndRect()
{
    QFETCH(QPoint, p1);
    QFETCH(QPoint, p2);
    QFETCH(QPoint, expected);
    QCOMPARE(intersectLineAndRect(p1, p2, QRect(0, 0, 100, 100)), expected);
}

// The rows sit on and beside the limits to fix which side a limit belongs to. For energy, 2 is
// still red while 2.01 is light red, but 4, 6 and 8 already have the next colour. For hs, -2 has
// left the red zone and -2.1 has not.
void TestDrawingUtils::zoneColours_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<double>("value");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("energy 2") << "energy" << 2.0 << ZoneColors::ZRed;
    QTest::newRow("energy 2.01") << "energy" << 2.01 << ZoneColors::ZLightRed;
    QTest::newRow("energy 4") << "energy" << 4.0 << ZoneColors::ZGreen;
    QTest::newRow("energy 6") << "energy" << 6.0 << ZoneColors::ZYellow;
    QTest::newRow("energy 8") << "energy" << 8.0 << ZoneColors::ZDarkYellow;
    // Every ordered comparison with NaN is false, so NaN ends in the colour that is left when no
    // limit matches: dark yellow here, and green for balance below.
    QTest::newRow("energy nan") << "energy" << qQNaN() << ZoneColors::ZDarkYellow;
    QTest::newRow("balance 39.9") << "balance" << 39.9 << ZoneColors::ZRed;
    QTest::newRow("balance 40") << "balance" << 40.0 << ZoneColors::ZLightRed;
    QTest::newRow("balance 70") << "balance" << 70.0 << ZoneColors::ZGreen;
    QTest::newRow("balance nan") << "balance" << qQNaN() << ZoneColors::ZGreen;
    QTest::newRow("hs -2.1") << "hs" << -2.1 << ZoneColors::ZRed;
    QTest::newRow("hs -2") << "hs" << -2.0 << ZoneColors::ZLightRed;
    QTest::newRow("hs -0.6") << "hs" << -0.6 << ZoneColors::ZGreen;
    QTest::newRow("hs 1") << "hs" << 1.0 << ZoneColors::ZYellow;
    QTest::newRow("hs 2") << "hs" << 2.0 << ZoneColors::ZDarkYellow;
    QTest::newRow("areaC -1.5") << "areaC" << -1.5 << ZoneColors::ZLightRed;
    QTest::newRow("areaC -1") << "areaC" << -1.0 << ZoneColors::ZGreen;
    QTest::newRow("areaC 1.99") << "areaC" << 1.99 << ZoneColors::ZYellow;
}

void TestDrawingUtils::zoneColours()
{
    QFETCH(QString, function);
    QFETCH(double, value);
    QFETCH(QColor, expected);
    QColor actual;
    if (function == "energy")
        actual = getEnergyColor(value);
    else if (function == "balance")
        actual = getBalanceColor(value);
    else if (function == "hs")
        actual = getHSColor(value);
    else
        actual = getAreaCColor(value);
    QCOMPARE(actual, expected);
}

void TestDrawingUtils::lighterColour()
{
    // Each channel moves the given percentage of its way to 255, and the fraction is cut: 0 + 255
    // * 50 / 100 = 127.5 gives 127. Red is at 255 already and stays.
    QCOMPARE(ligherColor(QColor(255, 0, 0), 50), QColor(255, 127, 127));
    QCOMPARE(ligherColor(QColor(10, 20, 30, 100), 0), QColor(10, 20, 30, 100));
    // Alpha moves along with the colour channels: 100 stays 100 at 0 percent and becomes 255 at
    // 100 percent.
    QCOMPARE(ligherColor(QColor(10, 20, 30, 100), 100), QColor(255, 255, 255, 255));
}

void TestDrawingUtils::swatches()
{
    const QImage square = pixmapFromColor(Qt::red, 10).toImage();
    QCOMPARE(square.size(), QSize(10, 10));
    QCOMPARE(square.pixelColor(0, 0), QColor(Qt::red));
    const QImage circle = pixmapFromColor(Qt::blue, 20, true).toImage();
    // The round swatch leaves its corners fully transparent, while the centre has the exact colour
    // without any blending from the edge.
    QCOMPARE(circle.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(circle.pixelColor(10, 10), QColor(Qt::blue));
    QCOMPARE(iconFromColor(Qt::green, 12).pixmap(12, 12).toImage().pixelColor(5, 5), QColor(Qt::green));
}

// The pictures are 20 and 10 pixels square with a gap of 10, so the joined length is 20 + 10 + 10
// = 40 and the small one starts at 30. Across, it has 20 - 10 = 10 pixels to spare: offset 0 at
// the top, 5 in the centre, 10 at the bottom or right.
void TestDrawingUtils::joinedPictures_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("smallAt"); // top-left of the second (small) picture
    QTest::newRow("horizontal top") << false << int(Qt::AlignTop) << QSize(40, 20) << QPoint(30, 0);
    QTest::newRow("horizontal centre") << false << int(Qt::AlignVCenter) << QSize(40, 20) << QPoint(30, 5);
    // With both flags set, bottom is taken before centre, so the offset is 10 and not 5.
    QTest::newRow("horizontal bottom wins")
        << false << int(Qt::AlignBottom | Qt::AlignVCenter) << QSize(40, 20) << QPoint(30, 10);
    QTest::newRow("vertical right") << true << int(Qt::AlignRight) << QSize(20, 40) << QPoint(10, 30);
    QTest::newRow("vertical centre") << true << int(Qt::AlignHCenter) << QSize(20, 40) << QPoint(5, 30);
}

void TestDrawingUtils::joinedPictures()
{
    QFETCH(bool, vertical);
    QFETCH(int, alignment);
    QFETCH(QSize, size);
    QFETCH(QPoint, smallAt);
    QPixmap big(20, 20);
    big.fill(Qt::red);
    QPixmap small(10, 10);
    small.fill(Qt::blue);
    const QImage joined
        = joinPixmaps({ big, small }, vertical, 10, Qt::white, Qt::Alignment(alignment)).toImage();
    QCOMPARE(joined.size(), size);
    // The first and last pixel of the small picture's diagonal are both probed, so a shift of even
    // one pixel along either axis shows up.
    QCOMPARE(joined.pixelColor(smallAt), QColor(Qt::blue));
    QCOMPARE(joined.pixelColor(smallAt + QPoint(9, 9)), QColor(Qt::blue));
    // Position 25 lies in the gap, which covers 20 to 29, and must show the background colour.
    QCOMPARE(joined.pixelColor(vertical ? QPoint(0, 25) : QPoint(25, 0)), QColor(Qt::white));
    QVERIFY(joinPixmaps({}, true, 10, Qt::white, Qt::AlignLeft).isNull());
    // A gap is put only between pictures, so a single one keeps its size of 20 by 20. An empty
    // list gives a null pixmap.
    QCOMPARE(joinPixmaps({ big }, true, 10, Qt::white, Qt::AlignLeft).size(), QSize(20, 20));
}

void TestDrawingUtils::thumbnails()
{
    QImage wide(40, 20, QImage::Format_RGB32);
    wide.fill(Qt::red);
    // Only the middle 20 columns, 10 to 29, are blue. They are exactly the centred square of the
    // 40 by 20 picture, so any red in a centre-cropped thumbnail means the crop is off.
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 30; ++x)
            wide.setPixelColor(x, y, Qt::blue);
    // The side is given in logical units: 10 at a ratio of 2 makes 20 by 20 device pixels. The
    // probes near two opposite corners read device pixels too.
    const QPixmap thumb = createThumb(QPixmap::fromImage(wide), 10, 2.0);
    QCOMPARE(thumb.size(), QSize(20, 20));
    QCOMPARE(thumb.devicePixelRatio(), 2.0);
    QCOMPARE(thumb.toImage().pixelColor(1, 1), QColor(Qt::blue));
    QCOMPARE(thumb.toImage().pixelColor(18, 18), QColor(Qt::blue));
    const QPixmap rounded = makeThumb(QPixmap::fromImage(wide), 16);
    QCOMPARE(rounded.size(), QSize(16, 16));
    QCOMPARE(rounded.toImage().pixelColor(0, 0).alpha() < 255, true);
    // Red near the left edge shows that this helper, unlike createThumb, keeps columns from
    // outside the centred square. The corner alpha below 255 comes from the rounding.
    QCOMPARE(rounded.toImage().pixelColor(2, 8), QColor(Qt::red));
    QVERIFY(createThumb(QPixmap(), 10, 1).isNull());
}

void TestDrawingUtils::opacity()
{
    QPixmap p(4, 4);
    p.fill(QColor(10, 200, 30));
    // The conversion gives plain, unmultiplied channels. Half of 255 is 127.5, and the colour may
    // have passed through a form multiplied by alpha, so both checks allow a difference of one.
    const QImage out = opaquePixmap(p, 0.5).toImage().convertToFormat(QImage::Format_ARGB32);
    QVERIFY(qAbs(out.pixelColor(1, 1).alpha() - 128) <= 1);
    QVERIFY(qAbs(out.pixelColor(1, 1).green() - 200) <= 1);
}

// The digits after @ are the ratio without its decimal point, so @15x is 1.5 and @25x is 2.5. An
// exact match comes first, then a larger picture, then a smaller one: at ratio 2, @3x beats @15x.
// At ratio 1 no variant is used.
void TestDrawingUtils::highResolutionNames_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ratio 1 ignores @2x") << 1.0 << QStringList({ "a@2x.png" }) << "a.png";
    QTest::newRow("ratio 2 exact") << 2.0 << QStringList({ "a@2x.png", "a@3x.png" }) << "a@2x.png";
    QTest::newRow("ratio 2 larger first") << 2.0 << QStringList({ "a@3x.png", "a@15x.png" }) << "a@3x.png";
    QTest::newRow("ratio 2 smaller") << 2.0 << QStringList({ "a@15x.png" }) << "a@15x.png";
    QTest::newRow("ratio 1.5") << 1.5 << QStringList({ "a@25x.png" }) << "a@25x.png";
    QTest::newRow("ratio 3 downward") << 3.0 << QStringList({ "a@2x.png" }) << "a@2x.png";
    // The plain name is the last resort and is returned even though no such file was created, so
    // the caller still has to cope with a failed load.
    QTest::newRow("nothing") << 2.0 << QStringList() << "a.png";
}

void TestDrawingUtils::highResolutionNames()
{
    QFETCH(qreal, ratio);
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    // The files stay empty, since the name is chosen by which files exist and not by what they
    // contain.
    for (const QString &name : existing) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(resolve2xFileName(dir.filePath("a.png"), ratio), dir.filePath(expected));
    // Without an extension there is no place to put a suffix, so the name comes back unchanged.
    QCOMPARE(resolve2xFileName("noextension", 2.0), QStringLiteral("noextension"));
}

void TestDrawingUtils::resourcePixmapCache()
{
    QTemporaryDir dir;
    QImage image(3, 3, QImage::Format_RGB32);
    image.fill(Qt::green);
    QVERIFY(image.save(dir.filePath("p.png")));
    // This load has to come before the file is removed, as it is what fills the cache for the
    // second one.
    QCOMPARE(loadPixmapFromResource(dir.filePath("p.png")).size(), QSize(3, 3));
    QFile::remove(dir.filePath("p.png"));
    // Served from the cache under the asked-for path.
    QCOMPARE(loadPixmapFromResource(dir.filePath("p.png")).size(), QSize(3, 3));
    QVERIFY(loadPixmapFromResource(dir.filePath("missing.png")).isNull());
}

// The header announces 2 x 1 pixels of 4 channels with one byte each, so exactly 8 bytes must
// follow. More bytes are ignored, fewer make the picture invalid. Rows that change the header work
// on a copy, so the shared header stays as it is for the rows after them.
void TestDrawingUtils::pamPictures_data()
{
    const QByteArray pixels("\x10\x20\x30\xff\x40\x50\x60\x80", 8);
    const QByteArray header("P7\nWIDTH 2\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::newRow("two pixels") << header + pixels << true;
    QTest::newRow("comments, spare bytes after the pixels")
        << QByteArray(
               "P7\n# made by hand\nWIDTH 2\nHEIGHT 1\nDEPTH 4\n\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n")
            + pixels + "xx"
        << true;
    QTest::newRow("one byte short") << header + pixels.left(7) << false;
    QTest::newRow("no end of header") << QByteArray("P7\nWIDTH 2\nHEIGHT 1\n") << false;
    QTest::newRow("a plain PPM") << QByteArray("P6\n2 1\n255\n") + pixels << false;
    QTest::newRow("three channels") << QByteArray(header).replace("DEPTH 4", "DEPTH 3") + pixels << false;
    QTest::newRow("sixteen bits") << QByteArray(header).replace("MAXVAL 255", "MAXVAL 65535") + pixels
                                  << false;
    QTest::newRow("grey with alpha") << QByteArray(header).replace("RGB_ALPHA", "GRAYSCALE_ALPHA") + pixels
                                     << false;
    QTest::newRow("no width") << QByteArray(header).replace("WIDTH 2\n", "") + pixels << false;
    QTest::newRow("width not a number")
        << QByteArray(header).replace("WIDTH 2", "WIDTH two") + pixels << false;
    // 30000 x 30000 x 4 is 3.6 billion bytes, more than a signed 32-bit number holds. The size
    // must be found too large for the data present, even though no pixel bytes follow the header.
    QTest::newRow("huge, few bytes")
        << QByteArray(header).replace("WIDTH 2", "WIDTH 30000").replace("HEIGHT 1", "HEIGHT 30000") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestDrawingUtils::pamPictures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    const QImage image = readPamImage(bytes);
    QCOMPARE(!image.isNull(), valid);
    if (valid) {
        QCOMPARE(image.size(), QSize(2, 1));
        // Checking every channel of both pixels fixes the order red, green, blue, alpha, and the
        // alpha of 0x80 shows that colours are not multiplied by it.
        QCOMPARE(image.pixelColor(0, 0), QColor(0x10, 0x20, 0x30, 0xff));
        QCOMPARE(image.pixelColor(1, 0), QColor(0x40, 0x50, 0x60, 0x80));
    }
}

// The login dialog's plain-pixel logo is the same picture as the PNG logo, at both sizes.
void TestDrawingUtils::pamLogo()
{
    // The resources must be registered before any path starting with :/images is opened.
    lumetraInitResources();
    for (const char *name : { "logo", "logo@2x" }) {
        const QImage pam = loadPamImage(QStringLiteral(":/images/%1.pam").arg(name));
        const QImage png(QStringLiteral(":/images/%1.png").arg(name));
        QVERIFY2(!pam.isNull() && !png.isNull(), name);
        QCOMPARE(pam.devicePixelRatio(), png.devicePixelRatio());
        // Two images of different formats do not compare pixel by pixel as intended, so both are
        // brought to one format first.
        QCOMPARE(pam.convertToFormat(QImage::Format_ARGB32), png.convertToFormat(QImage::Format_ARGB32));
    }
    // A ratio equal to the PNG's could still be 1 for both, so the 2 that the @2x name stands for
    // is checked by itself.
    QCOMPARE(loadPamImage(QStringLiteral(":/images/logo@2x.pam")).devicePixelRatio(), 2.0);
    QVERIFY(loadPamImage(QStringLiteral(":/images/missing.pam")).isNull());
}

void TestDrawingUtils::spectrumAndPalette()
{
    QImage image(5, 3, QImage::Format_Indexed8); // 5 bytes per row: rows are padded to 8
    image.fill(7);
    image.scanLine(0)[0] = 200;
    const std::array<int, 256> h = calcImageSpectrum(image);
    // Of the 15 pixels one was set to 200, which leaves 14 with the value 7. Counting the padding
    // bytes would give a larger total.
    QCOMPARE(h[7], 14);
    QCOMPARE(h[200], 1);
    // The byte array holds the pixels alone, 5 x 3 = 15 bytes, and not the 8 x 3 = 24 bytes of the
    // padded rows.
    QCOMPARE(imageToByteArray(image).size(), 15);
    // Plain char may be signed, and 200 would then read as -56, so both sides are compared as
    // unsigned bytes.
    QCOMPARE(quint8(imageToByteArray(image).at(0)), quint8(200));
    createGrayscalePalette(image);
    QCOMPARE(image.colorTable().size(), 256);
    QCOMPARE(image.colorTable().at(128), qRgb(128, 128, 128));
    // Only 8-bit pictures are counted. For a 32-bit one every bin stays zero, so the uninitialised
    // pixels of this image do not matter.
    const std::array<int, 256> none = calcImageSpectrum(QImage(4, 4, QImage::Format_RGB32));
    QCOMPARE(std::accumulate(none.begin(), none.end(), 0), 0);
}

void TestDrawingUtils::noiseTable()
{
    GaussNoise table;
    int sum = 0;
    for (int i = 0; i < table.size(); ++i) {
        QVERIFY(table.at(i) <= 20);
        sum += table.at(i);
    }
    // The table has 1000 values, so these limits accept a mean between 8.5 and 11.5.
    QVERIFY(sum > 8500 && sum < 11500); // centred on 10

    // The table is drawn from the program's shared normal generator, so it follows the C
    // library's generator: the same seed gives the values the generator gives, another seed
    // another table. A thread of its own starts without a kept second value of a pair.
    std::vector<quint8> seeded, expected, reseeded;
    std::thread drawing([&] {
        std::srand(11);
        const GaussNoise first;
        for (int i = 0; i < first.size(); ++i)
            seeded.push_back(first.at(i));
        // Seeding again replays the sequence from which the first table was drawn. The table's
        // even number of values uses up whole pairs, so no kept second value is carried over the
        // new seed.
        std::srand(11);
        for (int i = 0; i < first.size(); ++i) {
            // The cast to an unsigned byte turns negative numbers into large ones, so both tails
            // end at the cap of 20: a draw of -2.4 gives -2, then 254, then 20, and a draw of 2.2
            // gives 21, then 20. A draw of 0.5 gives 12.5 and is cut to 12.
            const quint8 v = quint8(int(std::trunc(5 * gaussian() + 10)));
            expected.push_back(v >= 20 ? 20 : v);
        }
        std::srand(12);
        const GaussNoise second;
        for (int i = 0; i < second.size(); ++i)
            reseeded.push_back(second.at(i));
    });
    // The thread writes to the three vectors by reference, so they may be read only after the
    // join. The comparisons stay outside the thread because a failed QCOMPARE only returns from
    // the function it stands in.
    drawing.join();
    QCOMPARE(seeded, expected);
    QVERIFY(seeded != reseeded);

    // Filling continues the shared sequence: 32*32 = 1024 values, so the second fill
    // starts with value 25 of the table.
    GaussNoise &shared = gaussNoise();
    // Earlier use of the shared table may have moved the cursor, so the expected values are worked
    // out from where it stands now and not from zero.
    const int start = shared.cursor() % shared.size();
    QImage image(32, 32, QImage::Format_Indexed8);
    fillImageWithNoise(image);
    QCOMPARE(image.pixelIndex(0, 0), int(shared.at(start)));
    fillImageWithNoise(image);
    // The 1000 is the size of the table and has to change with it. From a start of 990, the second
    // fill begins at (990 + 1024) % 1000 = 14.
    QCOMPARE(image.pixelIndex(0, 0), int(shared.at((start + 1024) % 1000)));
}

void TestDrawingUtils::erasedCircle()
{
    QImage image(11, 11, QImage::Format_Indexed8);
    // Starting from 255, a value that neither zero filling nor noise produces, shows which pixels
    // were left alone.
    image.fill(255);
    eraseCircleOnQImage(image, 5, 5, 3, true);
    QCOMPARE(image.pixelIndex(5, 5), 255);
    // Distance 2 is inside the radius of 3 and is kept. Pixels at the radius or beyond are erased,
    // to zero when the last argument is true.
    QCOMPARE(image.pixelIndex(5, 3), 255);
    QCOMPARE(image.pixelIndex(5, 2), 0); // distance 3: on the circle
    QCOMPARE(image.pixelIndex(0, 0), 0);
    image.fill(255);
    // With radius 0 even the centre is at the circle's distance, so all 121 pixels are replaced.
    // With the last argument false they get values from 0 to 20, the range of the noise table.
    eraseCircleOnQImage(image, 5, 5, 0, false);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x)
            QVERIFY(image.pixelIndex(x, y) <= 20);
}

void TestDrawingUtils::fittedText()
{
    QImage canvas(400, 100, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    QFont font("DejaVu Sans");
    font.setPointSizeF(8);
    painter.setFont(font);
    // Small enough already: drawn at the starting size, and the font is given back.
    drawFitText(painter, QRect(0, 0, 400, 100), Qt::AlignLeft, "ok");
    QCOMPARE(painter.font().pointSizeF(), 8.0);
    font.setPointSizeF(60);
    painter.setFont(font);
    // The canvas has held undefined pixels and the first text until now, so it must be cleared
    // before the check for stray ink.
    canvas.fill(Qt::white);
    painter.setPen(Qt::black);
    drawFitText(painter, QRect(0, 0, 100, 20), Qt::AlignLeft | Qt::AlignTop, "A rather long caption");
    // The text is shrunk to fit, but the painter must have its own 60 points again afterwards, or
    // the next text drawn with it would be too small.
    QCOMPARE(painter.font().pointSizeF(), 60.0);
    painter.end();
    // Nothing was drawn outside the rectangle.
    for (int y = 25; y < 100; ++y)
        for (int x = 0; x < 400; x += 3)
            QCOMPARE(canvas.pixelColor(x, y), QColor(Qt::white));
}

void TestDrawingUtils::renderedText()
{
    const QPixmap p = renderText("Hello", 50, 12, 4, Qt::black, 2.0);
    QCOMPARE(p.devicePixelRatio(), 2.0);
    // The width of 50 is in logical units, so at a ratio of 2 the pixmap has at least 100 device
    // pixels.
    QVERIFY(p.width() >= 100);
    const QImage image = p.toImage();
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    // The shape of the letters depends on the font, so it is enough to find one pixel that is not
    // fully transparent.
    bool inked = false;
    for (int y = 0; y < image.height() && !inked; ++y)
        for (int x = 0; x < image.width() && !inked; ++x)
            inked = image.pixelColor(x, y).alpha() > 0;
    QVERIFY(inked);
}

// Sizes are scaled from 72 dpi, separately for each axis: width 72 x 144 / 72 = 144 and height 36
// x 288 / 72 = 144. The last argument decides whether table widths are limited to the page.
void TestDrawingUtils::documentSizes()
{
    QTextDocument doc;
    doc.setHtml(
        "<img src=\"x.png\" width=\"72\" height=\"36\"><table width=\"50%\"><tr><td>a</td></tr></table>"
        "<table><tr><td>b</td></tr></table>");
    doc.setPageSize(QSizeF(500, 800));
    correctDocumentElementSizes(&doc, 144, 288, true);
    // The picture is the first thing in the HTML, so it is the first fragment of the first block.
    const QTextImageFormat image = doc.begin().begin().fragment().charFormat().toImageFormat();
    QCOMPARE(image.width(), 144.0);
    QCOMPARE(image.height(), 144.0);
    QList<QTextTable *> tables;
    for (QTextFrame *f : doc.rootFrame()->childFrames())
        if (auto *t = qobject_cast<QTextTable *>(f))
            tables << t;
    QCOMPARE(tables.size(), 2);
    // 50 % is 500 units at 72 dpi, 1000 at 144 dpi, then limited to the page's text width.
    const QTextFrameFormat root = doc.rootFrame()->frameFormat();
    const double pageWidth = 500 - root.leftMargin() - root.rightMargin();
    QCOMPARE(tables[0]->format().width().type(), QTextLength::FixedLength);
    QCOMPARE(tables[0]->format().width().rawValue(), pageWidth);

    QTextDocument wide;
    wide.setHtml("<table width=\"10%\"><tr><td>a</td></tr></table><table><tr><td>b</td></tr></table>");
    correctDocumentElementSizes(&wide, 144, 144, false);
    QList<QTextTable *> wideTables;
    for (QTextFrame *f : wide.rootFrame()->childFrames())
        if (auto *t = qobject_cast<QTextTable *>(f))
            wideTables << t;
    QCOMPARE(wideTables.size(), 2);
    // Without the page limit, 10 % is 100 of 1000 units and doubles to 200. A table that gives no
    // width counts as the full 1000 units and becomes 2000.
    QCOMPARE(wideTables[0]->format().width().rawValue(), 200.0);
    QCOMPARE(wideTables[1]->format().width().rawValue(), 2000.0);
}

namespace {
// The width of every picture of the document in document order, one entry per picture character,
// whatever fragments the pictures share.
QList<double> documentPictureWidths(const QTextDocument &document)
{
    QList<double> widths;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            // Each picture is one character, and neighbours of equal format can share a fragment.
            // Counting characters and not fragments yields two entries for two merged pictures.
            for (int i = 0; i < fragment.length(); ++i)
                widths << fragment.charFormat().toImageFormat().width();
        }
    }
    return widths;
}
} // namespace

// Every picture of a loaded report is rescaled once, whatever its neighbours. Pictures read from
// HTML each carry an object of their own, so their fragments stay apart even when two formats
// become equal.
void TestDrawingUtils::documentPictureSizes_data()
{
    QTest::addColumn<QString>("html");
    // Widths of 800 are expected although the page is 500 wide, because the page limit holds for
    // tables and not for pictures.
    QTest::addColumn<QList<double>>("widths");
    // At 144 dpi every size doubles; the page is 500 wide, so 400 is already wider than the page.
    QTest::newRow("two of one source")
        << "<img src=\"a.png\" width=\"400\"><img src=\"a.png\" width=\"400\">" << QList<double> { 800, 800 };
    QTest::newRow("three of one source")
        << "<p><img src=\"a.png\" width=\"400\"><img src=\"a.png\" width=\"400\"><img src=\"a.png\" "
           "width=\"400\"></p>"
        << QList<double> { 800, 800, 800 };
    // After the first picture grows from 200 to 400, it has the width the second one had before.
    // The second must still reach 800, and the first must not be scaled again.
    QTest::newRow("first rescaled to the second's size")
        << "<img src=\"a.png\" width=\"200\"><img src=\"a.png\" width=\"400\">" << QList<double> { 400, 800 };
    QTest::newRow("chain of doubling sizes")
        << "<img src=\"a.png\" width=\"100\"><img src=\"a.png\" width=\"200\"><img src=\"a.png\" "
           "width=\"400\">"
        << QList<double> { 200, 400, 800 };
    QTest::newRow("two sources side by side")
        << "<img src=\"a.png\" width=\"400\"><img src=\"b.png\" width=\"300\"><img src=\"a.png\" "
           "width=\"400\">"
        << QList<double> { 800, 600, 800 };
    QTest::newRow("in a table cell")
        << "<table><tr><td><img src=\"a.png\" width=\"200\"><img src=\"a.png\" width=\"400\"></td>"
           "<td><img src=\"b.png\" width=\"50\"></td></tr></table>"
        << QList<double> { 400, 800, 100 };
    // Fractions are cut off, so two sizes that differed may meet after rescaling.
    QTest::newRow("sizes that meet")
        << "<img src=\"a.png\" width=\"100.1\"><img src=\"a.png\" width=\"100.3\">"
        << QList<double> { 200, 200 };
    QTest::newRow("sizes that meet, then another")
        << "<img src=\"a.png\" width=\"100.1\"><img src=\"a.png\" width=\"100.3\"><img src=\"a.png\" "
           "width=\"300\"><img src=\"b.png\" width=\"10\">"
        << QList<double> { 200, 200, 600, 20 };
    // A picture without a width reports 0 and must stay that way, without being given a size of
    // its own.
    QTest::newRow("without a size") << "<img src=\"a.png\"><img src=\"a.png\" width=\"400\">"
                                    << QList<double> { 0, 800 };
}

void TestDrawingUtils::documentPictureSizes()
{
    QFETCH(QString, html);
    QFETCH(QList<double>, widths);
    QTextDocument document;
    document.setHtml(html);
    document.setPageSize(QSizeF(500, 800));
    correctDocumentElementSizes(&document, 144, 144, true);
    QCOMPARE(documentPictureWidths(document), widths);
}

void TestDrawingUtils::insertedPictureSizes_data()
{
    // Pictures put in with a cursor carry no object of their own, so a picture whose new format
    // equals its neighbour's shares one fragment with it from then on.
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QList<double>>("widths");
    QTest::addColumn<QList<double>>("expected");
    // These two share one fragment from the start, so a single change of format has to cover both
    // characters.
    QTest::newRow("one format twice")
        << QStringList { "a.png", "a.png" } << QList<double> { 400, 400 } << QList<double> { 800, 800 };
    QTest::newRow("sizes that meet") << QStringList { "a.png", "a.png", "b.png" }
                                     << QList<double> { 100.1, 100.3, 1 } << QList<double> { 200, 200, 2 };
    // The second and third pictures form one fragment of width 400, which is just what the first
    // becomes. It must neither be skipped nor scaled twice after the first one meets it.
    QTest::newRow("first rescaled to the second's size")
        << QStringList { "a.png", "a.png", "a.png" } << QList<double> { 200, 400, 400 }
        << QList<double> { 400, 800, 800 };
    QStringList sources;
    QList<double> widths;
    QList<double> expected;
    // Each round adds two pictures that merge once rescaled and a third of another source that
    // separates them from the next pair. The number of fragments thus shrinks while the document
    // is being changed, and the different widths of the third picture reveal any skipped or
    // shifted one.
    for (int i = 0; i < 60; ++i) {
        sources << "a.png"
                << "a.png"
                << "b.png";
        widths << 100.1 << 100.3 << i + 1;
        expected << 200 << 200 << 2 * (i + 1);
        // The row keeps copies of the lists as they are now, with 9 pictures, while the loop goes
        // on to 180 for the long row.
        if (i == 2)
            QTest::newRow("three runs of sizes that meet") << sources << widths << expected;
    }
    QTest::newRow("long run of sizes that meet") << sources << widths << expected;
}

void TestDrawingUtils::insertedPictureSizes()
{
    QFETCH(QStringList, sources);
    QFETCH(QList<double>, widths);
    QFETCH(QList<double>, expected);
    QTextDocument document;
    QTextCursor cursor(&document);
    for (int i = 0; i < sources.size(); ++i) {
        QTextImageFormat format;
        format.setName(sources.at(i));
        format.setWidth(widths.at(i));
        cursor.insertImage(format);
    }
    correctDocumentElementSizes(&document, 144, 144, true);
    QCOMPARE(documentPictureWidths(document), expected);
}


// Digits, the colon and the space belong to no script of their own and are laid out with the
// script of the text before them. The rows therefore put the same kind of value after words in
// different scripts.
void TestDrawingUtils::numbersKeepTheFontAfterAnyWord_data()
{
    QTest::addColumn<QString>("text");
    // Summary entries of the Japanese interface: a kana word, a kanji word, a Latin word.
    QTest::newRow("kana") << QString::fromUtf8("生活リズム: 88%");
    QTest::newRow("kanji") << QString::fromUtf8("心理: 86%");
    QTest::newRow("latin") << QStringLiteral("Nutrition: 88%");
}

// With the desktop's generic family made concrete, the value after a name is drawn in the same
// font whatever script the name is in.
void TestDrawingUtils::numbersKeepTheFontAfterAnyWord()
{
    QFETCH(QString, text);
    const QFont generic(QStringLiteral("Sans Serif"), 11);
    const QFont font = withConcreteFamily(generic);
    QTextLayout layout(text, font);
    // Glyph runs exist only after the text has been laid out, so one line is made first. Its width
    // does not matter here.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const int value = text.indexOf(QLatin1Char(':'));
    // The range starts at the colon, so the glyphs of the name, which may rightly come from
    // another font, are not compared.
    const QList<QGlyphRun> runs = layout.glyphRuns(value, text.size() - value);
    QVERIFY(!runs.isEmpty());
    for (const QGlyphRun &run : runs)
        QCOMPARE(run.rawFont().familyName(), QFontInfo(generic).family());
    QCOMPARE(font.family(), QFontInfo(generic).family());
    QCOMPARE(font.pointSize(), 11);
}

// Generic, real and unknown names all go through the same check: whatever family Qt resolves for
// the font must become its name. For an unknown name that is the substitute found on this machine.
void TestDrawingUtils::concreteFamilyAsDrawn_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("style");
    QTest::newRow("sans serif") << QStringLiteral("Sans Serif") << int(QFont::StyleNormal);
    QTest::newRow("sans serif, italic") << QStringLiteral("Sans Serif") << int(QFont::StyleItalic);
    QTest::newRow("serif") << QStringLiteral("Serif") << int(QFont::StyleNormal);
    QTest::newRow("monospace") << QStringLiteral("Monospace") << int(QFont::StyleNormal);
    QTest::newRow("concrete") << QStringLiteral("DejaVu Sans") << int(QFont::StyleNormal);
    QTest::newRow("unknown") << QStringLiteral("No Such Family Here") << int(QFont::StyleNormal);
}

// The concrete family is the one the font is drawn with.
void TestDrawingUtils::concreteFamilyAsDrawn()
{
    QFETCH(QString, family);
    QFETCH(int, style);
    QFont font(family, 10);
    font.setStyle(QFont::Style(style));
    const QFont concrete = withConcreteFamily(font);
    QCOMPARE(concrete.family(), QFontInfo(font).family());
    // Only the family may change. A font built anew from the family name alone would lose the
    // italic style of the second row.
    QCOMPARE(concrete.style(), font.style());
    QCOMPARE(concrete.pointSize(), 10);
}

// Supplies main with the application object that must exist before pixmaps and fonts are used. The
// moc output is included after it because the class with Q_OBJECT is defined in this source and
// not in a header.
QTEST_MAIN(TestDrawingUtils)
#include "tst_drawingutils.moc"
