// The finger panel drawn into fixed-size images: caption band colours, placeholder pictures, the
// sector mask (alpha 230, overlapping sectors covered once), the dark-theme transparency, the state
// icon, the overlay kept on a letterboxed picture, and the panel's state rules, pictures and settings.

#include "appconfig.h"
#include "colorcontrast.h"
#include "contour.h"
#include "countourpoint.h"
#include "drawingutils.h"
#include "ellipse.h"
#include "fingerpanel.h"
#include "fingerparam.h"
#include "fingersector.h"
#include "fingertype.h"
#include "grabimagepreviewwidget.h"
#include "lumetraresources.h"
#include "overlaywidget.h"
#include "programcolors.h"
#include "tsectorset.h"
#include "widgettest.h"

#include <QMetaEnum>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QtMath>

#include <cmath>

namespace {

// A synthetic glow: a bright ring around the centre on a dark background, as the device gives it.
QImage glowImage(int width = 320, int height = 240)
{
    QImage image(width, height, QImage::Format_Indexed8);
    createGrayscalePalette(image);
    const double cx = width / 2.0;
    const double cy = height / 2.0;
    for (int y = 0; y < height; ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const double r = std::hypot(x - cx, y - cy);
            // A bell curve around distance 70: level 220 on the ring, 220 / e, about 80, at 48 or
            // 92 pixels, and 0 once cut to a whole number at the centre and in the corners of the
            // default size. Tests rely on index 0 as background and on the ring as the brightest
            // place. In a small image the ring meets the edge, so the corners are not 0 there.
            line[x] = uchar(qBound(0.0, 220.0 * std::exp(-std::pow((r - 70.0) / 22.0, 2)), 255.0));
        }
    }
    return image;
}

// One level all over, so that a pixel's colour depends on the palette and the mask alone, not on
// where it is sampled.
QImage flatImage(int width, int height, uchar level)
{
    QImage image(width, height, QImage::Format_Indexed8);
    createGrayscalePalette(image);
    image.fill(level);
    return image;
}

// Four sectors without gaps or overlap, in radians from 0 to 2π. Their middles lie at π/4, 3π/4,
// 5π/4 and 7π/4, which is where the mask test samples.
QVector<FingerPanelSector> quarterSectors()
{
    return { { 0, M_PI / 2, QStringLiteral("One") },
             { M_PI / 2, M_PI, QStringLiteral("Two") },
             { M_PI, 3 * M_PI / 2, QStringLiteral("Three") },
             { 3 * M_PI / 2, 2 * M_PI, QStringLiteral("Four") } };
}

// Draws straight into an image, so the panel need not be shown or have the target's size. The
// magenta ground makes places the panel leaves out stand out, and the format without alpha keeps
// the result opaque.
QImage paintPanel(const FingerPanel &panel, const QSize &size, bool dark, QColor background = Qt::magenta)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    panel.paintTo(painter, image.rect(), dark);
    return image;
}

// Repeats the caption's height rule, seven fifths of the name font's line height in whole numbers:
// a line of 16 gives 112 / 5 = 22. The probe image makes the metrics match the RGB32 images that
// the panel is drawn into. When the panel's rule changes, this has to follow.
int bandHeight(const FingerPanel &panel)
{
    QImage probe(1, 1, QImage::Format_RGB32);
    return QFontMetrics(panel.nameFont(), &probe).height() * 7 / 5;
}

bool near(QRgb a, QRgb b, int tolerance = 2)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
        && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The colour of `under` covered once by `mask` at alpha 230.
QRgb masked(QRgb under, QColor mask)
{
    // Adding 127 rounds the division by 255. A channel of 128 under black becomes (3200 + 127) /
    // 255 = 13, under white (3200 + 58650 + 127) / 255 = 243.
    auto mix = [](int u, int m) { return (u * 25 + m * 230 + 127) / 255; };
    return qRgb(mix(qRed(under), mask.red()), mix(qGreen(under), mask.green()),
                mix(qBlue(under), mask.blue()));
}

// Counts inside the area with both edges included, as bottom and right of a QRect name the last
// row and column. The area has to lie within the image; a tolerance of 0 asks for the exact
// colour.
int countColour(const QImage &image, const QRect &area, const QColor &colour, int tolerance)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (near(image.pixel(x, y), colour.rgb(), tolerance))
                ++count;
        }
    }
    return count;
}

} // namespace

class TestFingerPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fingerNames_data();
    void fingerNames();
    void captionBand_data();
    void captionBand();
    void placeholderAndText();
    void noImageTextReads_data();
    void noImageTextReads();
    void sectorMask_data();
    void sectorMask();
    void overlappingSectorsAreCoveredOnce();
    void darkThemeMakesWhiteTransparent();
    void stateIconOnlyWithImage();
    void sectorsAndEllipseAreDrawn();
    void sectorNumbersReadOnBlack_data();
    void sectorNumbersReadOnBlack();
    void axisRayOfACapture();
    void overlayStaysOnThePicture_data();
    void overlayStaysOnThePicture();
    void selectionRules();
    void imageCentre();
    void pictures();
    void settings();
    void mouseAndButtons();
    void copyFromLeavesActive();
    void loadsAResult();
    void widgetFrame();
    void capturePreview_data();
    void capturePreview();

private:
    QTemporaryDir m_dir;
};

void TestFingerPanel::initTestCase()
{
    widgettest::pinFont();
    lumetraInitResources();
    // Loaded from the temporary directory, so that the values settings() saves do not reach a
    // user's own configuration.
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
}

void TestFingerPanel::fingerNames_data()
{
    QTest::addColumn<int>("finger");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("longName");
    const struct
    {
        const char *tag;
        const char *key;
        const char *name;
    } rows[] = {
        { "right thumb", "FINGER_1R", "Right thumb" },   { "right fore", "FINGER_2R", "Right fore" },
        { "right middle", "FINGER_3R", "Right middle" }, { "right ring", "FINGER_4R", "Right ring" },
        { "right little", "FINGER_5R", "Right little" }, { "left thumb", "FINGER_1L", "Left thumb" },
        { "left fore", "FINGER_2L", "Left fore" },       { "left middle", "FINGER_3L", "Left middle" },
        { "left ring", "FINGER_4L", "Left ring" },       { "left little", "FINGER_5L", "Left little" },
    };
    // The rows have to stand in the order of the enumeration, right hand 0 to 4 and left hand 5 to
    // 9, because the value is counted up along with them.
    int finger = 0;
    for (const auto &row : rows) {
        const QString name = QString::fromLatin1(row.name);
        QTest::newRow(row.tag) << finger++ << QByteArray(row.key) << name << name + QStringLiteral(" finger");
    }
    // Values just outside the range must give null names, not some neighbour's.
    QTest::newRow("ten") << 10 << QByteArray() << QString() << QString();
    QTest::newRow("minus one") << -1 << QByteArray() << QString() << QString();
}

void TestFingerPanel::fingerNames()
{
    QFETCH(int, finger);
    QFETCH(QByteArray, key);
    QFETCH(QString, name);
    QFETCH(QString, longName);
    QCOMPARE(FingerType::name(FingerType::Type(finger)), name);
    QCOMPARE(FingerType::longName(FingerType::Type(finger)), longName);
    // QString compares null and empty as equal, so null needs a check of its own.
    QCOMPARE(FingerType::name(FingerType::Type(finger)).isNull(), name.isNull());
    // The enumeration is registered by a QObject class, under its own names.
    QCOMPARE(FingerType::staticMetaObject.superClass(), &QObject::staticMetaObject);
    const QMetaEnum type = QMetaEnum::fromType<FingerType::Type>();
    QCOMPARE(QByteArray(type.scope()), QByteArray("FingerType"));
    // valueToKey gives a null pointer for a value without a key, which becomes the empty array
    // that the last two rows expect.
    QCOMPARE(QByteArray(type.valueToKey(finger)), key);
}

void TestFingerPanel::captionBand_data()
{
    QTest::addColumn<int>("finger");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("withText");
    QTest::newRow("right thumb") << 0 << ProgramColors::PLightBlue << true;
    QTest::newRow("right little") << 4 << ProgramColors::PLightBlue << true;
    QTest::newRow("left thumb") << 5 << ProgramColors::PLightGreen << true;
    QTest::newRow("left little") << 9 << ProgramColors::PLightGreen << true;
    // Ten is no finger: the band still takes the left-hand green, but without a name in it.
    QTest::newRow("no finger") << 10 << ProgramColors::PLightGreen << false;
}

void TestFingerPanel::captionBand()
{
    QFETCH(int, finger);
    QFETCH(QColor, colour);
    QFETCH(bool, withText);
    // Ties the constant to its literal value: both sides are true in the blue rows and false in
    // the green ones, so a changed constant fails here.
    QCOMPARE(colour == ProgramColors::PLightBlue, QColor(0x00, 0x96, 0xD6) == colour);
    std::unique_ptr<FingerPanel> panel(FingerPanel::create(nullptr, FingerType::Type(finger)));
    const QSize size(240, 180);
    const int band = bandHeight(*panel);
    // The band must look the same over the placeholder and over a picture. The panel is reused, so
    // the run without image has to come first.
    for (bool withImage : { false, true }) {
        if (withImage)
            panel->setPicture(glowImage(), calcImageSpectrum(glowImage()), true, false);
        const QImage image = paintPanel(*panel, size, false);
        const QRect bandRect(0, size.height() - band, size.width(), band);
        // Both samples lie near the sides, away from the middle, in the first and the last row of
        // the band. The row above the first must already differ, which fixes the height from both
        // directions.
        QCOMPARE(QColor(image.pixel(1, bandRect.top())), colour);
        QCOMPARE(QColor(image.pixel(size.width() - 2, size.height() - 1)), colour);
        QVERIFY(image.pixel(1, bandRect.top() - 1) != colour.rgb());
        const int white = countColour(image, bandRect, Qt::white, 40);
        QCOMPARE(white > 0, withText);
        if (finger == 0 && withImage)
            image.save(m_dir.filePath(QStringLiteral("fingerpanel-caption.png")));
    }
    panel->setShowFingerName(false);
    const QImage plain = paintPanel(*panel, size, false);
    // Tolerance 0: without a name the band's exact colour must be gone from the whole strip.
    QCOMPARE(countColour(plain, QRect(0, size.height() - band, size.width(), band), colour, 0), 0);
}

void TestFingerPanel::placeholderAndText()
{
    const QSize size(200, 200);
    std::unique_ptr<FingerPanel> panel(FingerPanel::create(nullptr, FingerType::FINGER_3L));
    QCOMPARE(panel->noImageFile(), QStringLiteral(":/images/L3.svg"));
    // Text and placeholder file are both set from here on; the file has to win until its name is
    // emptied further down.
    panel->setNoImageText(QStringLiteral("Place the finger"));
    panel->setShowFingerName(false);
    const QImage placeholder = paintPanel(*panel, size, false);
    placeholder.save(m_dir.filePath(QStringLiteral("fingerpanel-placeholder.png")));
    // The placeholder is drawn, not the text: the left-hand colour appears, no dark grey text.
    QVERIFY(countColour(placeholder, placeholder.rect(), ProgramColors::PLightGreen, 60) > 20);
    QCOMPARE(countColour(placeholder, placeholder.rect(), ProgramColors::PDarkGray, 30), 0);
    QCOMPARE(placeholder.pixel(2, 2), qRgb(255, 255, 255));
    QCOMPARE(paintPanel(*panel, size, true).pixel(2, 2), qRgb(0, 0, 0));

    panel->setNoImageFile(QString());
    const QImage text = paintPanel(*panel, size, false);
    QVERIFY(countColour(text, text.rect(), ProgramColors::PDarkGray, 30) > 10);

    for (int finger = 0; finger < 10; ++finger) {
        const QString file = FingerPanel::placeholderFile(FingerType::Type(finger));
        // Five fingers a hand: value 7 gives L and 7 % 5 + 1 = 3, so L3.
        QCOMPARE(file, QStringLiteral(":/images/%1%2.svg").arg(finger < 5 ? 'R' : 'L').arg(finger % 5 + 1));
        QVERIFY2(QFile::exists(file), qPrintable(file));
    }
    QCOMPARE(FingerPanel::placeholderFile(FingerType::Type(10)), QStringLiteral(":/images/.svg"));

    // Our drawings are well-formed XML.
    const QString source = qEnvironmentVariable("LUMETRA_SOURCE_DIR");
    // The test reads the drawings from the source tree, so the environment has to name it; without
    // the variable the test ends here.
    QVERIFY(!source.isEmpty());
    QStringList files;
    for (const char *hand : { "R", "L" }) {
        for (int n = 1; n <= 5; ++n)
            files << QStringLiteral("%1/src/resources/images/fingers/%2%3.svg")
                         .arg(source)
                         .arg(QLatin1String(hand))
                         .arg(n);
    }
    for (const char *icon : { "square-edit-outline", "delete", "cloud-upload", "cloud-download",
                              "alert-circle-outline_red", "check-circle-outline_green" })
        files << QStringLiteral("%1/src/resources/images/icons/%2.svg").arg(source, QLatin1String(icon));
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), QStringList { QStringLiteral("--noout") } + files);
    // Also false when the program could not be started, hence the hint about its installation. The
    // limit is 30 seconds for the whole list.
    QVERIFY2(xmllint.waitForFinished(30000), "xmllint is installed by scripts/deps");
    QCOMPARE(xmllint.exitCode(), 0);
}

void TestFingerPanel::noImageTextReads_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light theme") << false;
    QTest::newRow("dark theme") << true;
}

// The text of a panel without image (the energy-field details' hint) reads on the panel's white
// or black: its glyphs reach a contrast of at least 4.5:1.
void TestFingerPanel::noImageTextReads()
{
    QFETCH(bool, dark);
    FingerPanel panel;
    // The text alone: no finger name band under it.
    panel.setShowFingerName(false);
    panel.setNoImageText(
        QStringLiteral("Hover over each energy view image to select an organ or system to view."));
    const QImage drawn = paintPanel(panel, QSize(150, 120), dark);
    drawn.save(m_dir.filePath(QStringLiteral("fingerpanel-notext-%1.png").arg(dark ? "dark" : "light")));
    const QColor background = dark ? Qt::black : Qt::white;
    QCOMPARE(drawn.pixel(2, 2), background.rgb());
    // The best pixel decides: softened glyph edges are blends with the ground and read weaker than
    // the core of the strokes. The pixel count makes sure that there is text at all.
    double best = 1;
    int glyphPixels = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != background.rgb()) {
                ++glyphPixels;
                best = qMax(best, contrastRatio(QColor(drawn.pixel(x, y)), background));
            }
    QVERIFY(glyphPixels > 50);
    QVERIFY2(best >= 4.5, qPrintable(QString::number(best)));
}

void TestFingerPanel::sectorMask_data()
{
    QTest::addColumn<int>("palette");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("maskColour");
    // White covers what is dimmed for the colour palettes in the light theme; the dark theme and
    // the grey palette use black.
    QTest::newRow("grey light") << int(PALETTE_GREY) << false << QColor(Qt::black);
    QTest::newRow("contrast dark") << int(PALETTE_NEW) << true << QColor(Qt::black);
    QTest::newRow("contrast light") << int(PALETTE_NEW) << false << QColor(Qt::white);
    QTest::newRow("energy light") << int(PALETTE_OLD) << false << QColor(Qt::white);
}

void TestFingerPanel::sectorMask()
{
    QFETCH(int, palette);
    QFETCH(bool, dark);
    QFETCH(QColor, maskColour);
    // Image and target of the same size: the image is drawn 1:1.
    const QImage source = flatImage(200, 160, 128);
    std::array<int, 256> spectrum {};
    spectrum[0] = 1000;
    spectrum[128] = 200 * 160;
    FingerPanel panel;
    panel.setShowFingerName(false);
    // Rays and numbers are off so that they cannot hit a sampled pixel. The mask hangs on the
    // selection, not on this switch.
    panel.setShowSectors(false);
    panel.setShowImagePalette(palette);
    panel.setPicture(source, spectrum, false, false);
    // The sectors spread from the ellipse's centre, so the samples below are taken around the same
    // point (100, 80).
    panel.setEllipse(FingerPanelEllipse { 100, 80, 40, 30, 0 });
    panel.setSectors(quarterSectors(), false);

    const QImage clear = paintPanel(panel, source.size(), dark);
    panel.setSelectedSector(0);
    const QImage image = paintPanel(panel, source.size(), dark);
    if (palette == PALETTE_NEW && !dark)
        image.save(m_dir.filePath(QStringLiteral("fingerpanel-mask.png")));

    const QPoint centre(100, 80);
    // The middle of the selected first quarter, 30 pixels from the centre, has to keep its exact
    // colour.
    const QPoint selected = calcPolarPointRad(centre, M_PI / 4, 30);
    QCOMPARE(image.pixel(selected), clear.pixel(selected));
    // The middles of the three other quarters are covered once at alpha 230.
    for (double angle : { 3 * M_PI / 4, 5 * M_PI / 4, 7 * M_PI / 4 }) {
        const QPoint dimmed = calcPolarPointRad(centre, angle, 30);
        QVERIFY2(near(image.pixel(dimmed), masked(clear.pixel(dimmed), maskColour)),
                 qPrintable(QStringLiteral("%1 at %2").arg(QColor(image.pixel(dimmed)).name()).arg(angle)));
    }
    // The mask reaches the image's corners (rays twice the image's size).
    QVERIFY(near(image.pixel(2, 2), masked(clear.pixel(2, 2), maskColour)));

    // Clearing the selection has to take the mask away without trace, so the whole images are
    // compared.
    panel.setSelectedSector(-1);
    QCOMPARE(paintPanel(panel, source.size(), dark), clear);
}

void TestFingerPanel::overlappingSectorsAreCoveredOnce()
{
    const QImage source = flatImage(200, 160, 128);
    std::array<int, 256> spectrum {};
    spectrum[128] = 200 * 160;
    FingerPanel panel;
    panel.setShowFingerName(false);
    panel.setShowSectors(false);
    panel.setShowImagePalette(PALETTE_GREY);
    panel.setPicture(source, spectrum, false, false);
    panel.setEllipse(FingerPanelEllipse { 100, 80, 40, 30, 0 });
    // Two unselected sectors overlapping around 1.5 rad, the second given end before start (its
    // triangle turns the other way), and a selected one far from both.
    panel.setSectors({ { 0.2, 2.0, QStringLiteral("A") },
                       { 2.6, 1.0, QStringLiteral("B") },
                       { 3.8, 4.6, QStringLiteral("C") } },
                     false);
    panel.setSelectedSector(2);
    const QImage clear = [&] {
        FingerPanel plain;
        plain.copyFrom(&panel);
        plain.setSelectedSector(-1);
        return paintPanel(plain, source.size(), false);
    }();
    const QImage image = paintPanel(panel, source.size(), false);
    const QPoint centre(100, 80);
    // 0.6 lies in the first sector alone, 2.3 in the second alone and 1.5 in both. Covering 1.5
    // twice would show: a channel of 128 goes to 13 the first time and to 1 the second, well
    // beyond the tolerance of 2.
    for (double angle : { 0.6, 1.5, 2.3 }) {
        const QPoint p = calcPolarPointRad(centre, angle, 35);
        QVERIFY2(near(image.pixel(p), masked(clear.pixel(p), Qt::black)), qPrintable(QString::number(angle)));
    }
    const QPoint free = calcPolarPointRad(centre, 4.2, 35);
    QCOMPARE(image.pixel(free), clear.pixel(free));
    // With the odd-even rule the shared part would become a hole. The winding rule fills it as
    // long as both triangles turn the same way; opposite turns would cancel out, so the reversed
    // sector has to be turned round.
    QCOMPARE(panel.sectorMaskPath().fillRule(), Qt::WindingFill);
}

void TestFingerPanel::darkThemeMakesWhiteTransparent()
{
    const QImage glow = glowImage();
    const std::array<int, 256> spectrum = calcImageSpectrum(glow);
    // The third argument of setPicture chooses the striped palette; the flag is tried both ways
    // because the background colour depends on it.
    for (bool striped : { false, true }) {
        FingerPanel panel;
        panel.setShowFingerName(false);
        panel.setShowSectors(false);
        panel.setPicture(glow, spectrum, striped, false);
        const QVector<QRgb> table = panel.getCurrentImagePalette();
        QCOMPARE(table.size(), 256);
        // The corner holds level 0, so this is the palette's colour for the background.
        const QRgb background = table.at(glow.pixelIndex(0, 0));
        const QImage light = paintPanel(panel, glow.size(), false);
        const QImage dark = paintPanel(panel, glow.size(), true);
        QCOMPARE(light.pixel(0, 0), background);
        // Pure white entries become transparent in the dark theme and let the black ground
        // through.
        if (background == 0xFFFFFFFFu) {
            QCOMPARE(dark.pixel(0, 0), qRgb(0, 0, 0));
        } else {
            // The striped background levels are not pure white and stay visible.
            QCOMPARE(dark.pixel(0, 0), background);
        }
        // On the ring, 70 pixels right of the centre, the level is 220; the theme must not touch
        // such a colour.
        const QPoint ring(160 + 70, 120);
        QCOMPARE(dark.pixel(ring), light.pixel(ring));
        if (!striped)
            dark.save(m_dir.filePath(QStringLiteral("fingerpanel-dark.png")));
    }
}

void TestFingerPanel::stateIconOnlyWithImage()
{
    const QSize size(160, 120);
    std::unique_ptr<FingerPanel> panel(FingerPanel::create(nullptr, FingerType::FINGER_1R));
    panel->setShowFingerName(false);
    panel->setShowSectors(false);
    // The state is set while there is no image, so the icon must not appear yet; the state is kept
    // and shows once a picture arrives.
    panel->setPanelState(IMG_OK);
    // A 24-pixel square, 2 pixels off the right and bottom edges: in 160 x 120 its corner is at
    // (134, 94).
    const QRect iconRect(size.width() - 2 - 24, size.height() - 2 - 24, 24, 24);
    const QColor green(0x00, 0xA1, 0x4B);
    const QColor red = ProgramColors::PRed;
    QCOMPARE(countColour(paintPanel(*panel, size, false), iconRect, green, 10), 0);

    const QImage glow = glowImage(size.width(), size.height());
    panel->setShowImagePalette(PALETTE_GREY);
    panel->setPicture(glow, calcImageSpectrum(glow), false, false);
    const QImage ok = paintPanel(*panel, size, false);
    QVERIFY(countColour(ok, iconRect, green, 10) > 10);
    QCOMPARE(countColour(ok, ok.rect(), green, 10), countColour(ok, iconRect, green, 10));

    panel->setPanelState(IMG_WARNING);
    const QImage warning = paintPanel(*panel, size, false);
    QVERIFY(countColour(warning, iconRect, red, 10) > 10);
    QCOMPARE(countColour(warning, iconRect, green, 10), 0);

    panel->setPanelState(NO_STATE);
    const QImage none = paintPanel(*panel, size, false);
    QCOMPARE(countColour(none, iconRect, red, 10) + countColour(none, iconRect, green, 10), 0);
}

void TestFingerPanel::sectorsAndEllipseAreDrawn()
{
    const QImage glow = glowImage();
    std::unique_ptr<FingerPanel> panel(FingerPanel::create(nullptr, FingerType::FINGER_2R));
    panel->setPicture(glow, calcImageSpectrum(glow), true, false);
    panel->setEllipse(FingerPanelEllipse { 160, 120, 60, 45, 0.3 });
    panel->setSectors(quarterSectors(), false);
    QPolygon inner;
    QPolygon outer;
    for (int i = 0; i < 36; ++i) {
        inner << calcPolarPointRad(QPoint(160, 120), i * M_PI / 18, 50);
        outer << calcPolarPointRad(QPoint(160, 120), i * M_PI / 18, 95);
    }
    panel->setContours(inner, outer);
    panel->setShowContours(true);
    panel->setShowEllipse(true);
    panel->setShowCenter(true);
    panel->setPanelState(IMG_OK);
    panel->setSelectedSector(1);
    // A target twice the image's size: everything is scaled by 2 around the centred image.
    const QSize size(640, 480 + bandHeight(*panel));
    const QImage image = paintPanel(*panel, size, false);
    image.save(m_dir.filePath(QStringLiteral("fingerpanel-full.png")));
    QVERIFY(countColour(image, image.rect(), ProgramColors::PRed, 20) > 20);
    QVERIFY(countColour(image, image.rect(), ProgramColors::PDarkBlue, 20) > 50);
    // The outer contour is drawn at radius 95 image pixels, 190 panel pixels from the centre.
    const QPoint onOuter = QPoint(320, 240) + QPoint(190, 0);
    bool blueNear = false;
    // Looks 2 pixels to either side, as rounding of the polygon's points and the scaling may shift
    // the line.
    for (int dx = -2; dx <= 2; ++dx)
        blueNear = blueNear || near(image.pixel(onOuter + QPoint(dx, 0)), ProgramColors::PDarkBlue.rgb(), 30);
    QVERIFY(blueNear);
    // Without an ellipse, sectors and ellipse are not drawn, but the mask is.
    panel->setEllipse(FingerPanelEllipse { 160, 120, 0, 45, 0.3 });
    // Contours and centre are switched off as well, so that the count below is about the sectors
    // and the ellipse alone.
    panel->setShowContours(false);
    panel->setShowCenter(false);
    const QImage noEllipse = paintPanel(*panel, size, false);
    // Leaves out the caption band and a 30-pixel margin, which holds the state icon of 24 pixels
    // and its gap.
    QCOMPARE(countColour(noEllipse, noEllipse.rect().adjusted(0, 0, -30, -30 - bandHeight(*panel)),
                         ProgramColors::PRed, 10),
             0);
}

void TestFingerPanel::sectorNumbersReadOnBlack_data()
{
    QTest::addColumn<int>("palette");
    QTest::addColumn<bool>("dark");
    QTest::newRow("dark theme, contrast") << int(PALETTE_NEW) << true;
    QTest::newRow("dark theme, energy") << int(PALETTE_OLD) << true;
    QTest::newRow("grey palette, light theme") << int(PALETTE_GREY) << false;
}

// On a black background the sector numbers stand out: the glyphs reach a contrast of at least
// 4.5:1 against black (the rays' red reaches under 4:1), and they stay reddish.
void TestFingerPanel::sectorNumbersReadOnBlack()
{
    QFETCH(int, palette);
    QFETCH(bool, dark);
    // Relative luminance as the WCAG contrast formula defines it: the sRGB curve is undone first,
    // then the channels are weighted. Against black, with luminance 0, the ratio is (luminance +
    // 0.05) / 0.05, so 4.5 needs a luminance of 0.175.
    auto luminance = [](QRgb rgb) {
        auto channel = [](int value) {
            const double c = value / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
    };
    const QImage glow = glowImage();
    std::unique_ptr<FingerPanel> panel(FingerPanel::create(nullptr, FingerType::FINGER_2R));
    panel->setPicture(glow, calcImageSpectrum(glow), true, false);
    panel->setShowImagePalette(palette);
    panel->setEllipse(FingerPanelEllipse { 160, 120, 60, 45, 0.3 });
    panel->setSectors(quarterSectors(), false);
    const QSize size(640, 480 + bandHeight(*panel));
    panel->setShowSectors(false);
    const QImage bare = paintPanel(*panel, size, dark);
    panel->setShowSectors(true);
    const QImage drawn = paintPanel(*panel, size, dark);
    drawn.save(m_dir.filePath(QStringLiteral("fingerpanel-numbers-%1.png").arg(QTest::currentDataTag())));
    // Makes sure that the case does have a black ground, since the loop below looks at black
    // places alone.
    QCOMPARE(drawn.pixel(0, 0), qRgb(0, 0, 0));
    int readable = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb pixel = drawn.pixel(x, y);
            // Skips pixels the overlay left alone and those over the glow, where the colour under
            // the text would blur the measure.
            if (pixel == bare.pixel(x, y) || bare.pixel(x, y) != qRgb(0, 0, 0))
                continue;
            // What the red rays and the numbers drew over the black background (the axis ray is
            // dark blue).
            if (near(pixel, ProgramColors::PDarkBlue.rgb(), 40))
                continue;
            // What remains is the rays' red or the numbers' lighter red, in which red is the
            // strongest channel, at the softened edges too.
            QVERIFY2(qRed(pixel) >= qGreen(pixel) && qRed(pixel) >= qBlue(pixel),
                     qPrintable(QColor(pixel).name()));
            if ((luminance(pixel) + 0.05) / 0.05 >= 4.5)
                ++readable;
        }
    }
    // Four one-digit numbers of the 10-pixel font (the red of the rays gives none).
    QVERIFY2(readable >= 20, qPrintable(QString::number(readable)));
}

// A capture as the scan pages show it: a round glow whose fitted ellipse points up (3π/2), no
// sectors. The one line drawn over the image is the ellipse's axis in dark blue: from the fitted
// centre to the edge along the axis, nothing from the image's origin and nothing below the centre.
void TestFingerPanel::axisRayOfACapture()
{
    const QImage glow = glowImage();
    std::unique_ptr<FingerPanel> panel(FingerPanel::create(nullptr, FingerType::FINGER_4L));
    panel->setPicture(glow, calcImageSpectrum(glow), true, false);
    // The axis ray belongs to the sector overlay, which is on by default, and not to the ellipse,
    // which is off. Switching the sectors therefore gives a picture with and one without the ray.
    QVERIFY(panel->showSectors());
    QVERIFY(!panel->showEllipse());
    const QSize size(640, 480 + bandHeight(*panel));
    panel->setShowSectors(false);
    const QImage bare = paintPanel(*panel, size, false);
    panel->setShowSectors(true);
    // The image is drawn at twice its size around (319, 239): the fitted centre (160, 120) lands
    // on (319, 239).
    struct Case
    {
        double theta;
        QRect ray; // where the ray's pixels may lie
        QPoint from, to; // the stretch it must cover
    };
    // Angle 3π/2 points up and 0 to the right. The allowed strip reaches 3 pixels to each side of
    // the ray and 3 beyond the centre, as 239 ± 3 gives 236 to 242; the stretch that must be
    // covered lies between the picture's edge and a point 3 pixels off the centre.
    const Case cases[] = {
        { 3 * M_PI / 2, QRect(QPoint(316, 0), QPoint(322, 242)), QPoint(319, 0), QPoint(319, 236) },
        { 0, QRect(QPoint(316, 236), QPoint(639, 242)), QPoint(322, 239), QPoint(639, 239) },
    };
    for (const Case &c : cases) {
        panel->setEllipse(FingerPanelEllipse { 160, 120, 80, 78, c.theta });
        const QImage image = paintPanel(*panel, size, false);
        image.save(m_dir.filePath(QStringLiteral("visfix-axisray-%1.png").arg(int(c.theta * 100))));
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                if (image.pixel(x, y) != bare.pixel(x, y))
                    QVERIFY2(c.ray.contains(x, y),
                             qPrintable(QStringLiteral("drawn at %1, %2").arg(x).arg(y)));
            }
        }
        // Along the stretch every step has a dark blue pixel across the ray.
        const bool vertical = c.from.x() == c.to.x();
        // Steps along the ray by one pixel, downwards or to the right depending on the case, and
        // looks one pixel to both sides of it. A gap in the line fails as much as a line in the
        // wrong place.
        for (QPoint p = c.from; vertical ? p.y() <= c.to.y() : p.x() <= c.to.x();
             p += vertical ? QPoint(0, 1) : QPoint(1, 0)) {
            bool blue = false;
            for (int d = -1; d <= 1; ++d) {
                const QPoint q = p + (vertical ? QPoint(d, 0) : QPoint(0, d));
                blue = blue || near(image.pixel(q), ProgramColors::PDarkBlue.rgb(), 40);
            }
            QVERIFY2(blue, qPrintable(QStringLiteral("no axis at %1, %2").arg(p.x()).arg(p.y())));
        }
    }
}

void TestFingerPanel::overlayStaysOnThePicture_data()
{
    QTest::addColumn<QSize>("target");
    QTest::addColumn<bool>("dark");
    // The one-image page's row at 1000 px: a wide, flat panel (caption band included).
    QTest::newRow("wide row, light") << QSize(960, 183) << false;
    QTest::newRow("wide row, dark") << QSize(960, 183) << true;
    // A narrow column.
    QTest::newRow("tall column") << QSize(180, 600) << false;
}

// In a panel of another shape than the image the picture keeps its own shape, centred, and the
// sector rays, the axis and the sixteen numbers are drawn on the picture, not in the bands beside it.
void TestFingerPanel::overlayStaysOnThePicture()
{
    QFETCH(QSize, target);
    QFETCH(bool, dark);
    const QImage glow = glowImage(320, 240);
    std::unique_ptr<FingerPanel> panel(FingerPanel::create(nullptr, FingerType::FINGER_1R));
    panel->setPicture(glow, calcImageSpectrum(glow), true, false);
    panel->setEllipse(FingerPanelEllipse { 160, 120, 80, 78, 3 * M_PI / 2 });
    TSectorSet set(FingerType::FINGER_1R);
    set.divideEqual(16);
    // The sixteen sectors are passed as the statistical list, so that list has to be switched on
    // before they are drawn.
    panel->setSectors(set, true);
    panel->setUseStatSectors(true);
    panel->setOverrideFingerName(QStringLiteral("Image 1"));

    panel->setShowSectors(false);
    const QImage bare = paintPanel(*panel, target, dark);
    panel->setShowSectors(true);
    const QImage drawn = paintPanel(*panel, target, dark);
    widgettest::savePicture(drawn, QStringLiteral("fingerpanel-overlay-%1").arg(QTest::currentDataTag()));

    // The panel remembers the picture's place from its last painting, so this has to follow a
    // paint into the same target. lastSectorNumberRects below depends on it in the same way.
    const QRect picture = panel->lastImageRect();
    const QRect area(0, 0, target.width(), target.height() - bandHeight(*panel));
    // The centring's integer halves may put the picture one pixel over the area's edge, and what
    // is drawn on it may take that pixel of the area beside it.
    const QRect onPicture = picture.adjusted(-1, -1, 1, 1);
    QVERIFY2(area.adjusted(-1, -1, 1, 1).contains(picture), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                    .arg(picture.x())
                                                    .arg(picture.y())
                                                    .arg(picture.width())
                                                    .arg(picture.height())));
    // The image's own shape, 4:3, to a pixel, and as large as the area allows.
    QVERIFY2(qAbs(picture.width() * 3 - picture.height() * 4) <= 4,
             qPrintable(QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height())));
    // As large as the area allows means that one side is filled. With a 21-pixel band the wide row
    // leaves 960 x 162 and a picture of 216 x 162; the tall column is filled across, with a
    // picture of 180 x 135.
    QVERIFY(picture.width() == area.width() || picture.height() == area.height());
    QVERIFY(qAbs(picture.center().x() - area.center().x()) <= 1);
    QVERIFY(qAbs(picture.center().y() - area.center().y()) <= 1);

    const QVector<QRect> numbers = panel->lastSectorNumberRects();
    // Without the count an empty list would pass the loop below.
    QCOMPARE(numbers.size(), 16);
    for (int i = 0; i < numbers.size(); ++i)
        QVERIFY2(onPicture.contains(numbers.at(i)), qPrintable(QString::number(i + 1)));

    // What the sectors drew: some of it, and all of it on the picture.
    int changed = 0;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            if (drawn.pixel(x, y) == bare.pixel(x, y))
                continue;
            ++changed;
            QVERIFY2(onPicture.contains(x, y), qPrintable(QStringLiteral("drawn at %1, %2").arg(x).arg(y)));
        }
    }
    // Guards against a pass with nothing drawn, in which the loop above would have nothing to
    // object to.
    QVERIFY(changed > 200);
    // Every number was written where it is listed.
    for (const QRect &box : numbers) {
        int inBox = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                inBox += drawn.pixel(x, y) != bare.pixel(x, y);
        QVERIFY(inBox > 3);
    }
}

void TestFingerPanel::selectionRules()
{
    FingerPanel panel;
    panel.setSectors(quarterSectors(), false);
    panel.setSelectedSector(2);
    // Selecting a sector twice adds it once, and the list keeps the order of selection, not the
    // order of the sectors.
    panel.setSelectedSector(2);
    panel.setSelectedSector(0);
    QCOMPARE(panel.getSelectedSectors(), QVector<int>({ 2, 0 }));
    panel.removeSelectedSector(3);
    QCOMPARE(panel.getSelectedSectors(), QVector<int>({ 2, 0 }));
    panel.removeSelectedSector(2);
    QCOMPARE(panel.getSelectedSectors(), QVector<int> { 0 });
    // -1 stands for no sector and empties the selection.
    panel.setSelectedSector(-1);
    QVERIFY(panel.getSelectedSectors().isEmpty());
    panel.setSelectedSectors({ 1, 3 });
    panel.setSectors({ { 0, 1, QStringLiteral("s1") } }, true);
    // Selected indices count within one list of sectors, so the 1 and 3 chosen in the quarters
    // must be gone once the statistical list with its one sector is in use.
    panel.setUseStatSectors(true);
    QVERIFY(panel.getSelectedSectors().isEmpty());
    QCOMPARE(panel.getSectors().size(), 1);
    const TSectorSet set = panel.getSectorSet();
    QCOMPARE(set.count(), 1);
    QCOMPARE(QByteArray(set[0].Name), QByteArray("s1"));
    QCOMPARE(set[0].StartContourIndex, -1);
    panel.setUseStatSectors(false);
    QCOMPARE(panel.getSectorSet().count(), 4);

    // A long name is cut to 99 bytes and terminated.
    panel.setSectors({ { 0, 1, QString(150, QLatin1Char('x')) } }, false);
    // 150 characters are cut so that 99 bytes and the terminating zero remain.
    QCOMPARE(qstrlen(panel.getSectorSet()[0].Name), 99u);
}

void TestFingerPanel::imageCentre()
{
    FingerPanel panel;
    QSignalSpy centreChanged(&panel, &FingerPanel::imageCenterChanged);
    const QImage glow = glowImage(101, 81);
    panel.setPicture(glow, calcImageSpectrum(glow), false, true);
    // The centre lies halfway between the first and the last pixel: (0 + 100) / 2 = 50 and (0 +
    // 80) / 2 = 40.
    QCOMPARE(panel.imageCenter(), QPoint(50, 40));
    QCOMPARE(centreChanged.count(), 1);
    // Setting a text drops the picture, puts the centre back to (0, 0) and becomes the text of the
    // empty panel.
    panel.setText(QStringLiteral("gone"));
    QCOMPARE(panel.imageCenter(), QPoint(0, 0));
    QVERIFY(panel.isEmptyImage());
    QCOMPARE(panel.noImageText(), QStringLiteral("gone"));
    panel.setImageCenter(QPoint(7, 9));
    panel.setPicture(glow, calcImageSpectrum(glow), false, true);
    // A centre set by hand beforehand survives a new picture.
    QCOMPARE(panel.imageCenter(), QPoint(7, 9));
    // Any 8-bit picture becomes the indexed original; other formats are converted.
    panel.setPicture(glow.convertToFormat(QImage::Format_RGB32), calcImageSpectrum(glow), false, true);
    QCOMPARE(panel.getOriginalImage().format(), QImage::Format_Indexed8);
    // The way through RGB32 and back must keep the levels, which the palettes index.
    QCOMPARE(panel.getOriginalImage().pixelIndex(50, 40), glow.pixelIndex(50, 40));
    panel.setShowImagePalette(7);
    // An unknown palette number gives an empty table and no fallback.
    QVERIFY(panel.getCurrentImagePalette().isEmpty());
}

void TestFingerPanel::pictures()
{
    std::unique_ptr<FingerPanel> panel(FingerPanel::create(nullptr, FingerType::FINGER_1L));
    // Without a picture there is nothing to render: a null pixmap, false from the saving and no
    // file left behind.
    QVERIFY(panel->renderToPixmap(true).isNull());
    const QString empty = m_dir.filePath(QStringLiteral("empty.png"));
    QVERIFY(!panel->saveAsPicture(empty, true));
    QVERIFY(!QFile::exists(empty));

    const QImage glow = glowImage();
    panel->setPicture(glow, calcImageSpectrum(glow), true, false);
    panel->setEllipse(FingerPanelEllipse { 160, 120, 60, 45, 0 });
    panel->setSectors(quarterSectors(), false);
    panel->setSectors({ { 0, 1, QStringLiteral("s1") }, { 1, 2, QStringLiteral("s2") } }, true);
    QImage probe(1, 1, QImage::Format_RGB32);
    const int line = QFontMetrics(panel->nameFont(), &probe).height();
    const int band = line * 7 / 5;
    QCOMPARE(panel->renderToPixmap(false).size(), QSize(320, 240 + band));
    const QPixmap withNames = panel->renderToPixmap(true);
    QCOMPARE(withNames.size(), QSize(320, 240 + band + 4 * line));
    withNames.save(m_dir.filePath(QStringLiteral("fingerpanel-picture.png")));
    // 1:1: the image's pixels are the picture's pixels (contrast palette, no overlay there).
    panel->setShowSectors(false);
    const QImage plain = panel->renderToPixmap(false).toImage();
    // The picture is as large as the image, so a pixel can be compared with the palette entry of
    // its level without scaling in between.
    QCOMPARE(plain.pixel(3, 3), panel->getCurrentImagePalette().at(glow.pixelIndex(3, 3)));
    QCOMPARE(QColor(plain.pixel(3, 240 + band - 1)), ProgramColors::PLightGreen);
    panel->setUseStatSectors(true);
    // For the statistical sectors no names are listed, though they are asked for: the height is
    // that of image and band again.
    QCOMPARE(panel->renderToPixmap(true).size(), QSize(320, 240 + band));
    const QString file = m_dir.filePath(QStringLiteral("finger.png"));
    QVERIFY(panel->saveAsPicture(file, true));
    QCOMPARE(QImage(file).size(), QSize(320, 240 + band));
}

void TestFingerPanel::settings()
{
    FingerPanel panel;
    QCOMPARE(panel.showImagePalette(), int(PALETTE_NEW));
    QSignalSpy paletteChanged(&panel, &FingerPanel::showImagePaletteChanged);
    QSignalSpy sectorsChanged(&panel, &FingerPanel::showSectorsChanged);
    panel.setShowSectors(false);
    panel.setShowContours(true);
    // The group has no entries, so the built-in fallbacks apply: sectors on, contours and ellipse
    // off, and the energy palette, where a new panel starts with the contrast one. Sectors and
    // contours were set the other way round just before, so the load has to change them.
    panel.loadFromConfig(QStringLiteral("emptygroup"));
    QCOMPARE(panel.showSectors(), true);
    QCOMPARE(panel.showContours(), false);
    QCOMPARE(panel.showEllipse(), false);
    QCOMPARE(panel.showImagePalette(), int(PALETTE_OLD));
    QCOMPARE(paletteChanged.count(), 1);
    QCOMPARE(sectorsChanged.count(), 1);
    panel.loadFromConfig(QStringLiteral("emptygroup"));
    QCOMPARE(paletteChanged.count(), 1);

    panel.setShowEllipse(true);
    panel.setShowImagePalette(PALETTE_GREY);
    panel.saveToConfig(QStringLiteral("panelgroup"));
    FingerPanel other;
    other.loadFromConfig(QStringLiteral("panelgroup"));
    QCOMPARE(other.showEllipse(), true);
    QCOMPARE(other.showImagePalette(), int(PALETTE_GREY));
    // The palette is stored as its number, here 0; the fallback of -1 tells a stored 0 from an
    // entry that was not written.
    QCOMPARE(AppConfig::instance()->intValue(QStringLiteral("panelgroup/showImagePalette"), -1), 0);

    // Unchanged values neither signal nor store.
    QSignalSpy noise(&panel, &FingerPanel::noiseLevelChanged);
    panel.setProperty("noiseLevel", QVariant::fromValue(uchar(255)));
    QCOMPARE(noise.count(), 0);
    panel.setProperty("noiseLevel", QVariant::fromValue(uchar(12)));
    QCOMPARE(noise.count(), 1);
    QCOMPARE(panel.noiseLevel(), uchar(12));
}

void TestFingerPanel::mouseAndButtons()
{
    QWidget owner;
    // Records the finger of each call. Handing over member function pointers needs no Q_OBJECT,
    // which a class local to a function could not have.
    struct Receiver : QObject
    {
        QVector<int> clicks;
        QVector<int> edits;
        QVector<int> removes;
        void onClicked(FingerType::Type finger) { clicks << finger; }
        void onEdit(FingerType::Type finger) { edits << finger; }
        void onRemove(FingerType::Type finger) { removes << finger; }
    } receiver;
    // The handlers given decide on the buttons: a click handler alone brings no edit button, edit
    // and remove handlers bring theirs. The panels are children of owner, which deletes them.
    FingerPanel *plain = FingerPanel::create(&owner, FingerType::FINGER_3R,
                                             FingerPanelReceiver(&receiver, &Receiver::onClicked));
    FingerPanel *editable = FingerPanel::create(
        &owner, FingerType::FINGER_4L,
        FingerPanelReceiver(&receiver, &Receiver::onClicked, &Receiver::onEdit, &Receiver::onRemove));
    owner.resize(400, 200);
    plain->setGeometry(0, 0, 200, 200);
    editable->setGeometry(200, 0, 200, 200);
    owner.show();
    QVERIFY(!plain->isEditButtonShown());
    QVERIFY(editable->isEditButtonShown());
    QVERIFY(!editable->removeButton()->isHidden());
    QCOMPARE(editable->editButton()->pos(), QPoint(200 - 28 - 1, 0));
    QCOMPARE(editable->removeButton()->pos(), QPoint(0, 0));
    QCOMPARE(editable->editButton()->size(), QSize(28, 28));
    QCOMPARE(editable->editButton()->property("class").toString(), QStringLiteral("btn-transparent"));
    QCOMPARE(editable->editButton()->toolTip(), QStringLiteral("Edit image"));

    QSignalSpy right(plain, &FingerPanel::rightClicked);
    QTest::mouseClick(plain, Qt::RightButton, {}, QPoint(50, 50));
    QCOMPARE(right.count(), 1);
    QVERIFY(receiver.clicks.isEmpty());

    // Sends exactly one press and one double-click event, so the number of handler calls below is
    // known.
    auto doubleClick = [](QWidget *widget) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
        QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(50, 50), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &twice);
    };
    doubleClick(plain);
    // The press and the double click each count as a click. 2 is the value of FINGER_3R and 8 that
    // of FINGER_4L; the panel with an edit handler also reports one edit for the double click.
    QCOMPARE(receiver.clicks, QVector<int>({ 2, 2 }));
    QVERIFY(receiver.edits.isEmpty());
    doubleClick(editable);
    QCOMPARE(receiver.clicks, QVector<int>({ 2, 2, 8, 8 }));
    QCOMPARE(receiver.edits, QVector<int> { 8 });
    editable->removeButton()->click();
    QCOMPARE(receiver.removes, QVector<int> { 8 });

    // The upload overlay takes the download icon when asked and keeps it when hidden.
    editable->ShowUploadOverlay(true, true);
    QVERIFY(editable->uploadOverlay()->isVisible());
    editable->ShowUploadOverlay(false, false);
    QVERIFY(!editable->uploadOverlay()->isVisible());
}

void TestFingerPanel::copyFromLeavesActive()
{
    std::unique_ptr<FingerPanel> source(FingerPanel::create(nullptr, FingerType::FINGER_5L));
    const QImage glow = glowImage();
    source->setPicture(glow, calcImageSpectrum(glow), false, false);
    source->setSelectedSectors({ 1 });
    source->setShowImagePalette(PALETTE_GREY);
    source->setActive(true);
    source->setPanelState(IMG_WARNING);
    FingerPanel copy;
    QSignalSpy anySignal(&copy, &FingerPanel::fingerChanged);
    copy.copyFrom(source.get());
    QCOMPARE(anySignal.count(), 0);
    QCOMPARE(copy.finger(), FingerType::FINGER_5L);
    QCOMPARE(copy.getSelectedSectors(), QVector<int> { 1 });
    QCOMPARE(copy.panelState(), IMG_WARNING);
    QCOMPARE(copy.showImagePalette(), int(PALETTE_GREY));
    QCOMPARE(copy.getOriginalImage(), source->getOriginalImage());
    // Being active belongs to the panel on screen and is not taken over. The painted pictures
    // still agree, as paintTo leaves the active frame out.
    QCOMPARE(copy.active(), false);
    QCOMPARE(paintPanel(copy, QSize(200, 160), false), paintPanel(*source, QSize(200, 160), false));
}

void TestFingerPanel::loadsAResult()
{
    FingerParam record;
    record.setFinger(FingerType::FINGER_3L);
    const QImage glow = glowImage();
    record.setPicture(glow, false);
    record.ellipse()->set(150, 110, 60, 45, 0.25);
    for (int i = 0; i < 3; ++i) {
        auto *sector = new FingerSector;
        sector->setStartAngle(i);
        sector->setEndAngle(i + 1);
        sector->setName(QStringLiteral("Organ %1").arg(i));
        record.addSector(sector);
    }
    auto *statistics = new FingerSector;
    statistics->setName(QStringLiteral("Sector 1"));
    record.addSector(statistics, true);
    std::vector<CountourPoint> points(4);
    // The inner points run along y = 5 from x = 0 to 30, the outer ones along y = 9 to x = 60,
    // near the top left corner where the glow leaves the background plain.
    for (int i = 0; i < 4; ++i) {
        points[size_t(i)].innerX = 10 * i;
        points[size_t(i)].innerY = 5;
        points[size_t(i)].outerX = 20 * i;
        points[size_t(i)].outerY = 9;
    }
    record.contour()->load(points.data(), int(points.size()));

    FingerPanel panel;
    // Selected before loading and still selected afterwards: load keeps the selection, and index 1
    // exists among the three loaded sectors.
    panel.setSelectedSector(1);
    QSignalSpy fingerChanged(&panel, &FingerPanel::fingerChanged);
    panel.load(&record);
    QCOMPARE(fingerChanged.count(), 0);
    QCOMPARE(panel.finger(), FingerType::FINGER_3L);
    QCOMPARE(panel.ellipse().theta, 0.25);
    QCOMPARE(panel.getSectors().size(), 3);
    QCOMPARE(panel.getSectors().at(2).name, QStringLiteral("Organ 2"));
    QCOMPARE(panel.getSelectedSectors(), QVector<int> { 1 });
    panel.setUseStatSectors(true);
    QCOMPARE(panel.getSectors().size(), 1);
    // Half of the last column and row, 319 / 2 = 159 and 239 / 2 = 119, and not the fitted
    // ellipse's centre (150, 110).
    QCOMPARE(panel.imageCenter(), QPoint(159, 119));
    QCOMPARE(panel.getOriginalImage(), record.picture());
    panel.setShowImagePalette(PALETTE_OLD);
    QCOMPARE(panel.getCurrentImagePalette(), record.paletteEnergy());
    panel.setShowImagePalette(PALETTE_NEW);
    QCOMPARE(panel.getCurrentImagePalette(), record.paletteNewEnergy());
    // The loaded contours are drawn.
    panel.setShowContours(true);
    panel.setShowFingerName(false);
    panel.setShowSectors(false);
    const QImage image = paintPanel(panel, glow.size(), false);
    // The area covers columns 5 to 14 and rows 3 to 7: the inner contour's row 5 is in it, the
    // outer one's row 9 is not. Half of the ten columns is enough.
    QVERIFY(countColour(image, QRect(5, 3, 10, 5), ProgramColors::PDarkBlue, 40) >= 5);
    panel.load(nullptr);
    // Loading null leaves the finger as it was.
    QCOMPARE(panel.finger(), FingerType::FINGER_3L);
}

void TestFingerPanel::widgetFrame()
{
    std::unique_ptr<FingerPanel> panel(FingerPanel::create(nullptr, FingerType::FINGER_1R));
    panel->resize(120, 100);
    // grab goes through the widget's own painting, which adds the frame that paintTo leaves out.
    const QImage inactive = panel->grab().toImage();
    QCOMPARE(QColor(inactive.pixel(0, 50)), ProgramColors::PLightGray);
    QCOMPARE(QColor(inactive.pixel(119, 30)), ProgramColors::PLightGray);
    // An inactive frame is one pixel wide; the active one below covers this second column too.
    QVERIFY(QColor(inactive.pixel(1, 50)) != ProgramColors::PLightGray);
    panel->setActive(true);
    const QImage active = panel->grab().toImage();
    QCOMPARE(QColor(active.pixel(0, 50)), QColor(Qt::black));
    QCOMPARE(QColor(active.pixel(1, 50)), QColor(Qt::black));
    panel->setShowImagePalette(PALETTE_GREY);
    // The frame's colour follows the palette: black with the contrast one, red with the grey one.
    QCOMPARE(QColor(panel->grab().toImage().pixel(1, 50)), ProgramColors::PRed);
}

void TestFingerPanel::capturePreview_data()
{
    QTest::addColumn<QSize>("parent");
    QTest::addColumn<QRect>("geometry");
    // The preview is centred: (400 - 337) / 2 = 31 and (300 - 260) / 2 = 20, and in the second row
    // (1000 - 500) / 2 = 250 and (800 - 384) / 2 = 208. A parent that is too narrow leaves the
    // widget at its initial 400 x 300.
    QTest::newRow("400 x 300") << QSize(400, 300) << QRect(31, 20, 337, 260);
    QTest::newRow("1000 x 800, capped at 500 wide") << QSize(1000, 800) << QRect(250, 208, 500, 384);
    QTest::newRow("40 wide: unchanged") << QSize(40, 600) << QRect(0, 0, 400, 300);
}

void TestFingerPanel::capturePreview()
{
    QFETCH(QSize, parent);
    QFETCH(QRect, geometry);
    QWidget page;
    page.resize(parent);
    auto *preview = new GrabImagePreviewWidget(&page);
    // Hidden explicitly, or showing the page would show it too. The place is worked out when the
    // preview itself is shown, so until then it must still have its initial size.
    preview->hide();
    page.show();
    QCOMPARE(preview->size(), QSize(400, 300));
    preview->show();
    QCOMPARE(preview->geometry(), geometry);
    QVERIFY(preview->previewPanel()->isEmptyImage());
    QCOMPARE(preview->previewPanel()->noImageText(), QStringLiteral("No image"));
    QVERIFY(preview->previewPanel()->noImageFile().isEmpty());
    const QImage glow = glowImage();
    preview->setPreviewImage(glow, calcImageSpectrum(glow));
    QVERIFY(!preview->previewPanel()->isEmptyImage());
    QVERIFY(!preview->previewPanel()->showFingerName());
    if (parent == QSize(400, 300)) {
        QCOMPARE(preview->grab().toImage().pixel(1, 1), ProgramColors::PLightBlue.rgb());
        page.grab().save(m_dir.filePath(QStringLiteral("fingerpanel-preview.png")));
    }
    // Showing it again clears the last capture and its state, so an old picture does not appear
    // while the next one is awaited.
    preview->hide();
    preview->show();
    QVERIFY(preview->previewPanel()->isEmptyImage());
    QCOMPARE(preview->previewPanel()->panelState(), NO_STATE);
}

QTEST_MAIN(TestFingerPanel)
#include "tst_fingerpanel.moc"
