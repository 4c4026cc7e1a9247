// The lifestyle spheres picture: items filled from scans computed by the stand-in server, the
// layout rules (square and wide body, sphere squares), the status rings, the value texts, the
// cached artwork sizes, hover, bubble and click handling, and the pictures.

#include "chartscans.h"
#include "datafile.h"
#include "lifestyleparams.h"
#include "lifestylewidget.h"
#include "serverfixture.h"

#include <QDirIterator>
#include <QPainter>
#include <QPixmapCache>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The scans are made once in initTestCase() and only read afterwards, and each test builds its own
// widget. Spheres are indexed from 0 in item(), bubbleRect() and the clicked signal, while their
// artwork is numbered from 1.
class TestLifeStyleWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void construction();
    void loadsScans();
    void layout_data();
    void layout();
    void statusRings();
    void valueTexts();
    void cachedSizes();
    void hoverBubbleAndClick();
    void pictures();

private:
    // Paints the widget into an image of that size and gives the image.
    static QImage paint(LifeStyleWidget &widget, const QSize &size, bool dark = false);

    std::unique_ptr<ServerFixture> m_server;
    QTemporaryDir m_dir;
    QStringList m_scans;
};

void TestLifeStyleWidget::initTestCase()
{
    chartscans::startWithTwoScans(m_server, m_dir, m_scans);
}

// Painting also computes the geometry: bodyRect() and the spheres' rectangles are set by it, so
// layout() calls this helper for that effect and drops the image. The white fill gives the pixel
// checks a known background. No window has to be shown.
QImage TestLifeStyleWidget::paint(LifeStyleWidget &widget, const QSize &size, bool dark)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    widget.paintTo(painter, image.rect(), dark);
    return image;
}

void TestLifeStyleWidget::construction()
{
    LifeStyleWidget widget;
    QVERIFY(widget.hasMouseTracking());
    QVERIFY(!widget.autoFillBackground());
    const QPointF positions[]
        = { { 0.09, 0.17 }, { 0.91, 0.17 }, { 0.01, 0.50 }, { 0.99, 0.50 }, { 0.09, 0.83 }, { 0.91, 0.83 } };
    QCOMPARE(widget.count(), 6);
    for (int i = 0; i < 6; ++i) {
        const LifeStyleItem item = widget.item(i);
        QCOMPARE(item.pictureNumber, i + 1);
        QCOMPARE(item.position, positions[i]);
        QCOMPARE(item.status, 1);
        QCOMPARE(item.color, QColor(Qt::black));
        // No sphere has a place until the first paint.
        QVERIFY(item.rect.isEmpty());
        QVERIFY(item.title.isEmpty());
        QVERIFY(!item.hovered);
    }
    // An index outside 0 to 5 gives a default item. Its status and picture number are 0, which
    // sets it apart from a real sphere before loading, whose status is 1.
    for (int index : { -1, 6 }) {
        const LifeStyleItem empty = widget.item(index);
        QCOMPARE(empty.pictureNumber, 0);
        QCOMPARE(empty.status, 0);
        QVERIFY(!empty.color.isValid());
        QCOMPARE(empty.position, QPointF());
    }
}

void TestLifeStyleWidget::loadsScans()
{
    LifeStyleWidget widget;
    DataFile missing;
    QVERIFY(!widget.load(&missing, QString()));
    // load() also accepts a pointer to LifestyleParams, so a bare nullptr would be ambiguous; the
    // cast picks the overload.
    QVERIFY(!widget.load(static_cast<const DataFile *>(nullptr)));
    QVERIFY(widget.item(0).title.isEmpty());
    for (const QString &scan : qAsConst(m_scans)) {
        DataFile file;
        QVERIFY(file.load(scan));
        QVERIFY(widget.load(&file, QStringLiteral("legend")));
        const LifestyleParams *params = file.lifestyleParams();
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(widget.item(i).title, params->title(i));
            QCOMPARE(widget.item(i).value, params->value(i));
            QCOMPARE(widget.item(i).status, params->status(i));
            QCOMPARE(widget.item(i).color, params->color(i));
        }
    }
    // A scan without lifestyle results keeps what was shown.
    const double before = widget.item(3).value;
    QVERIFY(!widget.load(&missing));
    QCOMPARE(widget.item(3).value, before);
    QCOMPARE(widget.item(0).title, QStringLiteral("Physical activity"));
    QCOMPARE(widget.item(5).title, QStringLiteral("Hormonal activity"));
}

void TestLifeStyleWidget::layout_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("wide");
    QTest::newRow("picture 650 x 400") << QSize(650, 400) << true;
    QTest::newRow("square 500 x 500") << QSize(500, 500) << false;
    // At 520 / 400 = 1.3 the square body is still used; the 650 x 400 row, at 1.625, gets the wide
    // one.
    QTest::newRow("just not wide 520 x 400") << QSize(520, 400) << false;
    QTest::newRow("screen 1920 x 1080") << QSize(1920, 1080) << true;
    QTest::newRow("tall 400 x 700") << QSize(400, 700) << false;
}

void TestLifeStyleWidget::layout()
{
    QFETCH(QSize, size);
    QFETCH(bool, wide);
    LifeStyleWidget widget;
    paint(widget, size);
    // The body artwork is 1024 pixels high: square, or 1434 wide for wide widgets; it is cached
    // as a power-of-two square and then fitted beside room for the spheres.
    const int side = LifeStyleWidget::cachedSide(QSize(size.height(), size.height()), 1.0);
    // Both scalings round down to whole pixels, so the expected size repeats them in the same
    // order. For 650 x 400 the side is 512, the wide artwork becomes 512 x 365, and fitting it
    // into 550 x 400 gives a body of 550 x 392 at (50, 4).
    const QSize cached = QSize(wide ? 1434 : 1024, 1024).scaled(side, side, Qt::KeepAspectRatio);
    const QSize body
        = cached.scaled(size.width() - int(0.25 * size.height()), size.height(), Qt::KeepAspectRatio);
    const QRect bodyRect(QPoint((size.width() - body.width()) / 2, (size.height() - body.height()) / 2),
                         body);
    QCOMPARE(widget.bodyRect(), bodyRect);
    // Sphere size follows the body, not the widget. In the 650 x 400 case s is 98, and sphere 0 at
    // (0.09, 0.17) lands at x = int(49.5 + 50 - 49) = 50 and y = int(66.64 + 4 - 49) = 21.
    const int s = int(0.25 * body.height());
    for (int i = 0; i < 6; ++i) {
        const LifeStyleItem item = widget.item(i);
        const QRect expected(int(item.position.x() * body.width() + bodyRect.left() - s / 2),
                             int(item.position.y() * body.height() + bodyRect.top() - s / 2), s, s);
        QCOMPARE(item.rect, expected);
    }
}

void TestLifeStyleWidget::statusRings()
{
    LifestyleParams params;
    const LifestyleNormData band0 = LifestyleParams::normData(0);
    const LifestyleNormData band1 = LifestyleParams::normData(1);
    const LifestyleNormData band2 = LifestyleParams::normData(2);
    // One value inside its band, one below and one above give the statuses 1, 0 and 2. The upper
    // one is capped at 100 so that it stays a valid percentage.
    params.setPhysical((band0.low + band0.high) / 2);
    params.setNutrition(band1.low - 10);
    params.setEnvironment(qMin(100.0, band2.high + 5));
    params.setLoaded(true);
    QCOMPARE(params.status(0), 1);
    QCOMPARE(params.status(1), 0);
    QCOMPARE(params.status(2), 2);
    LifeStyleWidget widget;
    QVERIFY(widget.load(&params));
    for (bool dark : { false, true }) {
        const QImage image = paint(widget, QSize(900, 600), dark);
        for (int i = 0; i < 3; ++i) {
            const QRect r = widget.item(i).rect;
            // The ring's inset scales with the sphere: at a width of 150, k is 150 * 41 / 744 = 8
            // in whole numbers, so the pixel read lies 10 below the top edge.
            const int k = r.width() * 41 / 744;
            const QColor top = image.pixelColor(r.center().x(), r.top() + k + 2);
            // Spheres outside their band show the status colour at this point, the one inside must
            // not. Comparing name() looks at red, green and blue alone and ignores alpha.
            if (i == 0)
                QVERIFY2(top != params.color(i), qPrintable(top.name()));
            else
                QCOMPARE(top.name(), params.color(i).name());
        }
    }
}

void TestLifeStyleWidget::valueTexts()
{
    // Halves round up, so 49.5 becomes 50 and 49.4 becomes 49.
    QCOMPARE(LifeStyleWidget::valueText(49.5), QStringLiteral("50%"));
    QCOMPARE(LifeStyleWidget::valueText(49.4), QStringLiteral("49%"));
    QCOMPARE(LifeStyleWidget::valueText(0), QStringLiteral("0%"));
    QCOMPARE(LifeStyleWidget::valueText(100), QStringLiteral("100%"));
    // The value is written in the window text colour at the bottom of the sphere, above the
    // room the bubble takes when hovered.
    LifestyleParams params;
    params.setPhysical(88);
    params.setLoaded(true);
    LifeStyleWidget widget;
    widget.load(&params);
    const QImage image = paint(widget, QSize(900, 600));
    const QRect r = widget.item(0).rect;
    // The text height is a tenth of the sphere's width, at least 1 because setPixelSize() needs a
    // positive size.
    const int f = qMax(1, r.width() / 10);
    const QFontMetrics metrics(QApplication::font(), &image);
    QFont font = QApplication::font();
    font.setPixelSize(f);
    // The rectangle ends f + 4 pixels above the sphere's bottom, and the text sits at its lower
    // edge. Only that small area is searched, so dark pixels elsewhere in the artwork do not
    // count.
    const QRect text
        = QFontMetrics(font).boundingRect(QRect(r.topLeft(), QPoint(r.right(), r.bottom() - f - 4)),
                                          Qt::AlignBottom | Qt::AlignHCenter, QStringLiteral("88%"));
    int dark = 0;
    for (int y = text.top(); y <= text.bottom(); ++y)
        for (int x = text.left(); x <= text.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 80 ? 1 : 0;
    QVERIFY2(dark > 20, qPrintable(QString::number(dark)));
}

void TestLifeStyleWidget::cachedSizes()
{
    // The longer side times the ratio is raised to a power of two: 48 * 2 = 96 gives 128, and 64
    // is one already and stays. A side of 3 gives 8, not 4.
    QCOMPARE(LifeStyleWidget::cachedSide(QSize(48, 48), 2.0), 128);
    QCOMPARE(LifeStyleWidget::cachedSide(QSize(48, 48), 1.0), 64);
    QCOMPARE(LifeStyleWidget::cachedSide(QSize(64, 10), 1.0), 64);
    QCOMPARE(LifeStyleWidget::cachedSide(QSize(3, 3), 1.0), 8);
    for (double ratio : { 1.0, 2.0 }) {
        // The requested 48 x 48 comes back as 64 x 64 logical pixels, stored as 128 x 128 at a
        // ratio of 2. Callers therefore have to scale the result to the size they want.
        const QPixmap sphere = LifeStyleWidget::getSpherePixmap(3, QSize(48, 48), ratio, true, false);
        QCOMPARE(sphere.size(), QSize(64, 64) * ratio);
        QCOMPARE(sphere.devicePixelRatio(), ratio);
        QPixmap cached;
        QVERIFY(QPixmapCache::find(
            LifeStyleWidget::cacheKey(QStringLiteral("://images/lifestyle/sphere_dark/icon3.png"),
                                      int(64 * ratio), ratio, false),
            &cached));
        // QPixmap::cacheKey() identifies the pixmap's data, so equal keys show that the very
        // pixmap returned was stored, and not a second one that looks the same.
        QCOMPARE(cached.cacheKey(), sphere.cacheKey());
    }
    // Every artwork source is well-formed, and every picture exists, in both themes, hovered or not.
    QDirIterator sources(qEnvironmentVariable("LUMETRA_SOURCE_DIR")
                             + QStringLiteral("/src/charts/artwork/lifestyle"),
                         { QStringLiteral("*.svg") }, QDir::Files, QDirIterator::Subdirectories);
    QStringList svgs;
    while (sources.hasNext())
        svgs << sources.next();
    // Counting first keeps a wrong source folder from passing on an empty list. Adding or removing
    // artwork means changing this number.
    QCOMPARE(svgs.size(), 30);
    QProcess xmllint;
    // xmllint has to be installed and on the path. With --noout it parses the files without
    // printing them, and an exit code of 0 means that all are well-formed.
    xmllint.start(QStringLiteral("xmllint"), QStringList { QStringLiteral("--noout") } + svgs);
    QVERIFY(xmllint.waitForFinished(30000));
    QCOMPARE(xmllint.exitCode(), 0);
    for (const char *theme : { "white", "dark" }) {
        for (const QString &name : { QStringLiteral("bg_%1.png"), QStringLiteral("body_%1.png"),
                                     QStringLiteral("body_%1_fullexpand.png") })
            QVERIFY2(
                !QPixmap(QStringLiteral("://images/lifestyle/") + name.arg(QLatin1String(theme))).isNull(),
                qPrintable(name.arg(QLatin1String(theme))));
        for (int n = 1; n <= 6; ++n)
            for (bool hover : { false, true })
                QVERIFY(!LifeStyleWidget::getSpherePixmap(n, QSize(100, 100), 1.0,
                                                          qstrcmp(theme, "dark") == 0, hover)
                             .isNull());
    }
}

void TestLifeStyleWidget::hoverBubbleAndClick()
{
    DataFile file;
    QVERIFY(file.load(m_scans.first()));
    LifeStyleWidget widget;
    QVERIFY(widget.load(&file));
    widget.resize(650, 400);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // grab() paints the widget, so the rectangles read next are filled in.
    widget.grab();
    const QRect first = widget.item(0).rect;
    const QRect second = widget.item(1).rect;
    QVERIFY(!first.isEmpty());
    QTest::mouseMove(&widget, first.center());
    QTRY_VERIFY(widget.item(0).hovered);
    // Straight from one sphere onto another.
    QTest::mouseMove(&widget, second.center());
    // Moving on must clear the first sphere in the same step, without a leave event in between, so
    // that one bubble at most is shown.
    QTRY_VERIFY(widget.item(1).hovered);
    QVERIFY(!widget.item(0).hovered);

    // The hovered sphere carries the title bubble: a white face over a faint shadow.
    const QImage image = widget.grab().toImage();
    const QRect bubble = widget.bubbleRect(1);
    QVERIFY(!bubble.isEmpty());
    QVERIFY(widget.bubbleRect(0).isEmpty());
    QCOMPARE(image.pixelColor(bubble.center().x(), bubble.top() + 5), QColor(Qt::white));
    // The bubble may hang below its sphere, but by no more than 13 pixels.
    QVERIFY(bubble.bottom() <= second.bottom() + 13);

    QSignalSpy clicked(&widget, &LifeStyleWidget::clicked);
    QTest::mouseClick(&widget, Qt::RightButton, Qt::NoModifier, second.center());
    QCOMPARE(clicked.count(), 0);
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, second.center());
    QCOMPARE(clicked.count(), 1);
    // The signal carries the index from 0, so the second sphere reports 1 although its picture
    // number is 2.
    QCOMPARE(clicked.first().first().toInt(), 1);
    // The top centre lies between the two columns of spheres, so a left click there hits none and
    // emits nothing.
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(widget.width() / 2, 2));
    QCOMPARE(clicked.count(), 1);

    QEvent leave(QEvent::Leave);
    // sendEvent() delivers at once and leaves ownership with the caller, which suits an event on
    // the stack; postEvent() would take it over and delete it.
    QApplication::sendEvent(&widget, &leave);
    for (int i = 0; i < 6; ++i)
        QVERIFY(!widget.item(i).hovered);
}

void TestLifeStyleWidget::pictures()
{
    const QString folder
        = qEnvironmentVariable("LUMETRA_BINARY_DIR", m_dir.path()) + QStringLiteral("/pictures");
    QDir().mkpath(folder);
    LifeStyleWidget widget;
    // One negative side is enough to drop the whole size, the valid 5 included, and use the
    // default of 650 x 400.
    const QPixmap standard = widget.getAsPicture(QSize(-1, 5));
    QCOMPARE(standard.size(), QSize(650, 400));
    const QPixmap doubled = widget.getAsPicture(QSize(300, 200), 2.0);
    QCOMPARE(doubled.size(), QSize(600, 400));
    QCOMPARE(doubled.devicePixelRatio(), 2.0);
    // The sphere rule of a quarter of the body's height holds for a picture at a ratio of 2 as
    // well.
    QCOMPARE(widget.item(0).rect.width(), int(0.25 * widget.bodyRect().height()));
    QStringList files;
    for (int i = 0; i < m_scans.size(); ++i) {
        DataFile file;
        QVERIFY(file.load(m_scans.at(i)));
        QVERIFY(widget.load(&file));
        const QString name = folder + QStringLiteral("/lifestyle_%1.png").arg(i ? "woman" : "man");
        QVERIFY(widget.saveAsPicture(name));
        files << name;
        // The dark artwork, drawn the same way, for a look.
        QImage dark(QSize(900, 600), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&dark);
        widget.paintTo(painter, dark.rect(), true);
        painter.end();
        const QString darkName = folder + QStringLiteral("/lifestyle_%1_dark.png").arg(i ? "woman" : "man");
        QVERIFY(dark.save(darkName));
        files << darkName;
    }
    QProcess identify;
    // identify, from ImageMagick, reads the format and size out of the file's contents,
    // independently of Qt and of the file's extension. The doubled backslash passes \n on as two
    // characters, which identify itself turns into a line break.
    identify.start(QStringLiteral("identify"),
                   QStringList { QStringLiteral("-format"), QStringLiteral("%m %w %h\\n") } + files);
    QVERIFY(identify.waitForFinished(60000));
    // The lines follow the order of the files list: for each scan the standard picture at its
    // default size, then the dark one at 900 x 600.
    QCOMPARE(QString::fromUtf8(identify.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
             QStringList({ "PNG 650 400", "PNG 900 600", "PNG 650 400", "PNG 900 600" }));
}

QTEST_MAIN(TestLifeStyleWidget)
#include "tst_lifestylewidget.moc"
