#include "auradetailswidget.h"
#include "auraparams.h"
#include "aurawidget.h"
#include "datafile.h"
#include "fingerpanel.h"
#include "fingerparam.h"
#include "fingerparams.h"
#include "fingersector.h"
#include "legendwidget.h"
#include "serverfixture.h"

#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>
#include <memory>

// The energy-field chart: projection geometry, the pointer over the projections, the caches, the
// details panel and pictures of scans computed by the stand-in server.
class TestAuraWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the others, and a failure here stops the rest from
    // running, so later tests can take the four files as given. A slot ending in _data supplies
    // the rows for the slot of the same name without that ending, which then runs once per row.
    void initTestCase();
    void drawingsAreWellFormed();
    void projectionRects_data();
    void projectionRects();
    void paintingTransform_data();
    void paintingTransform();
    void ellipsePerp_data();
    void ellipsePerp();
    void bandAngle_data();
    void bandAngle();
    void sectorAt_data();
    void sectorAt();
    void loadsTheScansWithTheirSilhouettes();
    void hoverAndClickGiveTheSectorUnderThePointer();
    void cachesRefillOnlyWhenNeeded();
    void pictureCoversTheSilhouette_data();
    void pictureCoversTheSilhouette();
    void recolouredPictureIsTheScansOwn();
    void energyCorrection();
    void legendAndPictures();
    void detailsPanel();

private:
    // The index follows the order of the people in initTestCase(): 0 Boris, 1 Anna, 2 Mia, 3
    // Nobody. Inserting a person anywhere but at the end changes which scan the tests below load.
    QString scan(int index) const { return m_scans.at(index); }
    std::unique_ptr<ServerFixture> m_server;
    // The folder and the scans in it are deleted when the test object is destroyed, so the paths
    // in m_scans hold just as long as this member.
    QTemporaryDir m_dir;
    // A man, a woman, a child and a scan without a valid birthday.
    QStringList m_scans;
};

void TestAuraWidget::initTestCase()
{
    // The signal spies below record a FingerType::Type argument and read it back from a QVariant,
    // which needs the type known to the meta-object system before the spy is set up.
    qRegisterMetaType<FingerType::Type>();
    m_server = std::make_unique<ServerFixture>();
    ServerOptions options;
    options.createDemo = false;
    QVERIFY(m_server->start(options));
    // The rows cover the choice of silhouette: both sexes, a child, and an empty birthday from
    // which no age can be worked out. loadsTheScansWithTheirSilhouettes() lists its expected
    // drawings in this same order.
    const struct
    {
        const char *name;
        int sex;
        const char *birthday;
    } people[] = { { "Boris", 0, "1981-04-12" },
                   { "Anna", 1, "1979-09-30" },
                   { "Mia", 1, "2016-02-01" },
                   { "Nobody", 0, "" } };
    for (const auto &person : people) {
        const QByteArray body = m_server->computeFullScan(QString::fromLatin1(person.name), person.sex,
                                                          QString::fromLatin1(person.birthday));
        // An empty body means that no scan was computed. Stopping here gives a clear failure
        // instead of an empty file that breaks a later test.
        QVERIFY(!body.isEmpty());
        const QString path = m_dir.filePath(QStringLiteral("%1.kvx").arg(QString::fromLatin1(person.name)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is flushed and closed when `file` goes out of scope at the end of the round, so
        // each scan is complete on disk before a test opens it.
        file.write(body);
        m_scans << path;
    }
}

void TestAuraWidget::drawingsAreWellFormed()
{
    // The drawings are checked in the source tree, so the run needs this variable to point at its
    // root; without it the test fails at once rather than looking under "/src".
    const QString source = qEnvironmentVariable("LUMETRA_SOURCE_DIR");
    QVERIFY(!source.isEmpty());
    for (const QString &kind : { QStringLiteral("man"), QStringLiteral("woman"), QStringLiteral("child") }) {
        for (const QString &side :
             { QStringLiteral("left"), QStringLiteral("front"), QStringLiteral("right") }) {
            const QString name = QStringLiteral("%1-%2.svg").arg(kind, side);
            QProcess xmllint;
            xmllint.start(
                QStringLiteral("xmllint"),
                { QStringLiteral("--noout"), source + QStringLiteral("/src/charts/images/") + name });
            // waitForFinished() also returns false when the program could not be started, so the
            // exit code below is read only after a real run. xmllint ends with a non-zero code for
            // a file that is not well-formed, and --noout keeps it from printing the document.
            QVERIFY2(xmllint.waitForFinished(30000), "xmllint is installed by scripts/deps");
            QCOMPARE(xmllint.exitCode(), 0);
            // Being well-formed on disk is not enough: the widget loads its silhouettes from the
            // resources, so a drawing left out of the resource list must fail here too.
            QVERIFY2(QFile::exists(QStringLiteral(":/images/") + name), qPrintable(name));
        }
    }
}

void TestAuraWidget::projectionRects_data()
{
    // The expected edges agree with w3 = (width - 20) / 3 in integer division, counted from the
    // chart's left edge: left runs from 1 to w3 - 2, front from w3 + 9 to 2 * w3 + 7, right from 2
    // * w3 + 17 to 3 * w3 + 15. For a width of 1820, w3 is 600, which gives 1 to 598, 609 to 1207
    // and 1217 to 1815.
    QTest::addColumn<QRect>("chart");
    QTest::addColumn<bool>("texts");
    QTest::addColumn<bool>("title");
    QTest::addColumn<QRect>("left");
    QTest::addColumn<QRect>("front");
    QTest::addColumn<QRect>("right");
    // w3 = 13: 11, 12 and 12 pixels wide.
    QTest::newRow("narrow") << QRect(0, 0, 60, 100) << false << false << QRect(QPoint(1, 0), QPoint(11, 99))
                            << QRect(QPoint(22, 0), QPoint(33, 99)) << QRect(QPoint(43, 0), QPoint(54, 99));
    // Texts take three value lines above and two label lines below (h12 = 14, h10 = 12 here).
    QTest::newRow("texts") << QRect(10, 20, 1820, 900) << true << true
                           << QRect(QPoint(11, 20 + 42), QPoint(10 + 600 - 2, 919 - 24))
                           << QRect(QPoint(10 + 609, 62), QPoint(10 + 1207, 895))
                           << QRect(QPoint(10 + 1217, 62), QPoint(10 + 1815, 895));
    // Without a title nothing is taken above, so the top stays at 0, while the two label lines
    // still go below: 199 - 2 * 12 = 175.
    QTest::newRow("no title") << QRect(0, 0, 320, 200) << true << false
                              << QRect(QPoint(1, 0), QPoint(98, 175))
                              << QRect(QPoint(109, 0), QPoint(207, 175))
                              << QRect(QPoint(217, 0), QPoint(315, 175));
}

void TestAuraWidget::projectionRects()
{
    QFETCH(QRect, chart);
    QFETCH(bool, texts);
    QFETCH(bool, title);
    // The two text heights are passed in as numbers, 12 for the label lines and 14 for the value
    // lines, so the expected rectangles do not depend on the fonts of the machine.
    const auto rects = AuraWidgetPrivate::projectionRects(chart, texts, title, 12, 14);
    QTEST(rects[0], "left");
    QTEST(rects[1], "front");
    QTEST(rects[2], "right");
}

void TestAuraWidget::paintingTransform_data()
{
    // The smaller of the two ratios decides the scale, so the whole canvas fits and keeps its
    // proportions. In "height bound" the width would allow 400 / 400 = 1 but the height only 100 /
    // 200 = 0.5; the centre is ((10 + 409) / 2, 99 / 2) = (209, 49) in integers, and (100, -100)
    // moves from it by (50, -50).
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    // The canvas origin lands on the rectangle's centre (integer halves toward zero).
    QTest::newRow("origin") << QRect(0, 0, 101, 51) << QSize(400, 200) << QPointF(0, 0) << QPointF(50, 25);
    // Fitted by height: 200 -> 100, so the scale is 0.5 both ways.
    QTest::newRow("height bound") << QRect(10, 0, 400, 100) << QSize(400, 200) << QPointF(100, -100)
                                  << QPointF(209 + 50, 49 - 50);
    // Fitted by width: 300 -> 150.
    QTest::newRow("width bound") << QRect(0, 0, 150, 400) << QSize(300, 200) << QPointF(-150, 100)
                                 << QPointF(74 - 75, 199 + 50);
}

void TestAuraWidget::paintingTransform()
{
    QFETCH(QRect, rect);
    QFETCH(QSize, canvas);
    QFETCH(QPointF, from);
    QTEST(AuraGeometry::paintingTransform(rect, canvas).map(from), "to");
}

void TestAuraWidget::ellipsePerp_data()
{
    // `point` is the place on the ellipse for parameter t and `outer` lies 1000 further along the
    // outward normal. Since y grows downwards, a quarter turn is the bottom and three quarters the
    // top.
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("t");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("outer");
    QTest::newRow("right") << 100.0 << 50.0 << 0.0 << QPoint(100, 0) << QPoint(1100, 0);
    QTest::newRow("left") << 100.0 << 50.0 << M_PI << QPoint(-100, 0) << QPoint(-1100, 0);
    QTest::newRow("bottom") << 100.0 << 50.0 << M_PI / 2 << QPoint(0, 50) << QPoint(0, 1050);
    QTest::newRow("top") << 100.0 << 50.0 << 3 * M_PI / 2 << QPoint(0, -50) << QPoint(0, -1050);
    // On a circle the normal is the radius: 45 degrees out.
    QTest::newRow("circle diagonal") << 100.0 << 100.0 << M_PI / 4 << QPoint(70, 70) << QPoint(777, 777);
    // Coordinates are cut toward zero, not rounded: 100 * cos 45° = 70.71 becomes 70 and 1100 *
    // cos 45° = 777.8 becomes 777. The upper left therefore gives -70 and -777, the mirror image,
    // where rounding down would give -71 and -778.
    QTest::newRow("circle upper left")
        << 100.0 << 100.0 << 5 * M_PI / 4 << QPoint(-70, -70) << QPoint(-777, -777);
}

void TestAuraWidget::ellipsePerp()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, t);
    QPoint point;
    QPoint outer;
    AuraGeometry::ellipsePerp(a, b, t, 1000, point, outer);
    QTEST(point, "point");
    QTEST(outer, "outer");
}

void TestAuraWidget::bandAngle_data()
{
    // The result is the angle of the ellipse point near the pointer, or -1 when the pointer is too
    // far from the outline or there is no ellipse. Angles run from 0 to 2 * pi, so a negative
    // value cannot be mistaken for one.
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("band");
    QTest::addColumn<double>("angle");
    // With a band of 20, pointers 5 inside, 8 outside and 10 below the outline are accepted, while
    // one 30 away is not. The two circle rows work alike: (-60, -60) is 84.9 from the centre, 4.9
    // off a radius of 80, and (-100, -100) is 141.4 from it, 61.4 off.
    QTest::newRow("just inside, right") << 95.0 << 0.0 << 100.0 << 50.0 << 20 << 0.0;
    QTest::newRow("just outside, right") << 108.0 << 0.0 << 100.0 << 50.0 << 20 << 0.0;
    QTest::newRow("outside the band") << 130.0 << 0.0 << 100.0 << 50.0 << 20 << -1.0;
    QTest::newRow("below") << 0.0 << 60.0 << 100.0 << 50.0 << 20 << M_PI / 2;
    QTest::newRow("above") << 0.0 << -45.0 << 100.0 << 50.0 << 20 << 3 * M_PI / 2;
    // A circle: the angle is the pointer's own, not an unset closest point.
    QTest::newRow("circle") << -60.0 << -60.0 << 80.0 << 80.0 << 20 << 5 * M_PI / 4;
    QTest::newRow("circle, far") << -100.0 << -100.0 << 80.0 << 80.0 << 20 << -1.0;
    // Axes of zero or less stand for a projection with no ellipse to hit; the answer must be -1
    // even with the pointer right at the centre.
    QTest::newRow("no ellipse") << 0.0 << 0.0 << 0.0 << 0.0 << 20 << -1.0;
    QTest::newRow("negative axis") << 0.0 << 0.0 << -5.0 << 10.0 << 20 << -1.0;
}

void TestAuraWidget::bandAngle()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(int, band);
    QFETCH(double, angle);
    const double t = AuraGeometry::bandAngle(x, y, a, b, band);
    // The miss value has to be exactly -1, whereas a hit may be off by rounding. The tolerance
    // does not wrap round, so at angle 0 an answer just below 2 * pi counts as wrong.
    if (angle < 0)
        QCOMPARE(t, -1.0);
    else
        QVERIFY2(std::fabs(t - angle) < 1e-6, qPrintable(QString::number(t)));
}

void TestAuraWidget::sectorAt_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("sector");
    // The first sector runs from 6.0 to 0.3, across the zero angle, so it must take in both 6.2
    // and 0.1 although its start is greater than its end.
    QTest::newRow("across zero, high") << 6.2 << 0;
    QTest::newRow("across zero, low") << 0.1 << 0;
    QTest::newRow("start belongs") << 1.0 << 1;
    QTest::newRow("end does not") << 2.0 << 2;
    // 2.5 lies in both the third sector, 2.0 to 3.0, and the fourth, 2.4 to 3.5. The search takes
    // the earlier entry, so the order of the vector settles overlaps.
    QTest::newRow("first in order wins") << 2.5 << 2;
    QTest::newRow("uncovered") << 4.0 << -1;
}

void TestAuraWidget::sectorAt()
{
    QFETCH(double, angle);
    const QVector<TAuraSector> sectors { { FingerType::FINGER_1L, 6.0, 0.3, 0, {} },
                                         { FingerType::FINGER_2L, 1.0, 2.0, 1, {} },
                                         { FingerType::FINGER_3L, 2.0, 3.0, 2, {} },
                                         { FingerType::FINGER_4L, 2.4, 3.5, 3, {} } };
    QTEST(AuraGeometry::sectorAt(sectors, angle), "sector");
}

void TestAuraWidget::loadsTheScansWithTheirSilhouettes()
{
    AuraWidget widget;
    // Neither a missing file nor a DataFile that has loaded nothing may add a data set: load()
    // returns false and the count stays 0.
    QVERIFY(!widget.load(nullptr, QStringLiteral("none")));
    DataFile empty;
    QVERIFY(!widget.load(&empty, QStringLiteral("empty")));
    QCOMPARE(widget.count(), 0);
    // Without a data set a picture is plain white.
    const QImage blank = widget.getAsPicture(QSize(-1, -1), true, 1.0, false, false, PALETTE_OLD).toImage();
    // A size of (-1, -1) asks for the default picture, which is 1800 by 900.
    QCOMPARE(blank.size(), QSize(1800, 900));
    QCOMPARE(blank.pixelColor(900, 450), QColor(Qt::white));

    // Mia gets the child's drawing although her sex is 1, so age goes before sex. Nobody, with no
    // valid birthday, falls back to the drawing for his sex.
    const QStringList expected { QStringLiteral(":/images/man-front.svg"),
                                 QStringLiteral(":/images/woman-front.svg"),
                                 QStringLiteral(":/images/child-front.svg"),
                                 QStringLiteral(":/images/man-front.svg") };
    for (int i = 0; i < m_scans.size(); ++i) {
        DataFile file;
        QVERIFY(file.load(scan(i)));
        QVERIFY(widget.load(&file, QStringLiteral("scan %1").arg(i)));
        // Data sets are numbered in the order they are loaded, and the newest becomes the selected
        // one.
        QCOMPARE(widget.getSelectedAuraData(), i);
        const AuraImageInfo &front = widget.imageInfo(i, 1);
        QCOMPARE(front.silhouettePath, expected.at(i));
        QCOMPARE(widget.imageInfo(i, 0).silhouettePath, QString(expected.at(i)).replace("front", "left"));
        QVERIFY(front.a > 0 && front.b > 0 && front.bandWidth > 0);
        QVERIFY(!front.sectors.isEmpty());
        QVERIFY(!front.energyPicture.isNull());
        // Both ends are kept within one turn, but a start greater than its end is allowed: it
        // marks a sector that crosses zero, the case sectorAt() has to handle.
        for (const TAuraSector &sector : front.sectors) {
            QVERIFY(sector.startAngle >= 0 && sector.startAngle <= 2 * M_PI);
            QVERIFY(sector.endAngle >= 0 && sector.endAngle <= 2 * M_PI);
        }
        // The canvas takes the bounds of the file just loaded, so this must be checked inside the
        // loop, while `file` is still that scan.
        QCOMPARE(widget.privatePart()->canvasSize(), file.auraParams()->boundSize());
    }
}

void TestAuraWidget::hoverAndClickGiveTheSectorUnderThePointer()
{
    DataFile file;
    QVERIFY(file.load(scan(0)));
    QWidget holder;
    auto *layout = new QVBoxLayout(&holder);
    // The factory puts the widget into the parent's layout by itself; the count of 1 below shows
    // it, as nothing here calls addWidget(). The holder owns the widget and deletes it.
    AuraWidget *widget = AuraWidget::createAuraWidget(&holder, false, false, nullptr);
    QVERIFY(widget->load(&file, QStringLiteral("Boris")));
    holder.resize(1200, 600);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    // The projections are laid out for the size on screen, so the widget is shown and painted
    // before the transform is read to turn a point of the ellipse into a widget pixel.
    widget->repaint();
    QCOMPARE(layout->count(), 1);

    QSignalSpy hovered(widget, &AuraWidget::currentSelectionChanged);
    QSignalSpy clicked(widget, &AuraWidget::clickedOnSector);
    // A pointer on the ellipse at the middle of the right projection's first sector.
    const AuraImageInfo &right = widget->imageInfo(0, 2);
    QVERIFY(!right.sectors.isEmpty());
    const TAuraSector &sector = right.sectors.first();
    double mid = (sector.startAngle + sector.endAngle) / 2;
    // A plain average is wrong for a sector that crosses zero. From 6.0 to 0.3 it gives 3.15, on
    // the opposite side; adding a full turn first gives (6.3 + 6.283) / 2 = 6.292, which fmod()
    // brings back to 0.008, inside the sector.
    if (sector.startAngle > sector.endAngle)
        mid = std::fmod((sector.startAngle + sector.endAngle + 2 * M_PI) / 2, 2 * M_PI);
    const QPoint onEllipse
        = right.transform.map(QPointF(right.a * std::cos(mid), right.b * std::sin(mid))).toPoint();
    // Entering the projection reports nothing new yet; the hit test on the next move picks.
    QTest::mouseMove(widget, onEllipse + QPoint(1, 0));
    QTest::mouseMove(widget, onEllipse);
    QVERIFY(hovered.count() >= 1);
    QCOMPARE(hovered.last().at(0).value<FingerType::Type>(), sector.finger);
    QCOMPARE(hovered.last().at(1).toInt(), sector.sector);
    QTest::mouseClick(widget, Qt::LeftButton, {}, onEllipse);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().at(0).value<FingerType::Type>(), sector.finger);
    QCOMPARE(clicked.first().at(1).toInt(), sector.sector);

    // The gap between two projections clears the selection without a signal.
    const int before = hovered.count();
    // Nine pixels lie between the front and right rectangles; on a chart 60 wide the front ends at
    // 33 and the right begins at 43. Four past the edge is therefore clear of both projections.
    const QRect front = widget->privatePart()->projectionRect(1);
    QTest::mouseMove(widget, QPoint(front.right() + 4, front.center().y()));
    QCOMPARE(hovered.count(), before);
    QCOMPARE(widget->imageInfo(0, 2).selectedSector, -1);
    // A click in the gap must stay silent, so the spy still holds just the earlier click.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(front.right() + 4, front.center().y()));
    QCOMPARE(clicked.count(), 1);

    // Leaving the widget clears the selection and says so.
    QEvent leave(QEvent::Leave);
    // sendEvent() delivers at once, so the result can be checked on the next line. The gap sent no
    // signal, so the last one recorded before this was the sector on the ellipse, and the -1 can
    // only come from the leave event.
    QApplication::sendEvent(widget, &leave);
    QCOMPARE(hovered.last().at(1).toInt(), -1);
    QCOMPARE(widget->imageInfo(0, 2).selectedSector, -1);

    // The lens opens on a right press when zooming is allowed and closes on release.
    widget->setCanZoom(true);
    QTest::mousePress(widget, Qt::RightButton, {}, onEllipse);
    QVERIFY(widget->isZooming());
    QTest::mouseRelease(widget, Qt::RightButton, {}, onEllipse);
    QVERIFY(!widget->isZooming());
}

void TestAuraWidget::cachesRefillOnlyWhenNeeded()
{
    DataFile file;
    QVERIFY(file.load(scan(1)));
    AuraWidget widget;
    QVERIFY(widget.load(&file, QStringLiteral("Anna")));
    // Every paint below goes to this one image, so the size never changes and only the palette can
    // be a reason to refill a cache.
    QImage image(900, 450, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // Each call makes its own painter, which ends when the call returns, so the image can be read
    // afterwards.
    const auto paint = [&](ImagePaletteOptions palette) {
        QPainter painter(&image);
        widget.privatePart()->paintTo(painter, image.rect(), false, true, palette);
    };
    paint(PALETTE_OLD);
    paint(PALETTE_OLD);
    // This is a reference into the widget, so the counters read after later paints are the current
    // ones, not a copy.
    const AuraImageInfo &front = widget.imageInfo(0, 1);
    QCOMPARE(front.silhouetteRenders, 1);
    QCOMPARE(front.pictureRescales, 1);
    paint(PALETTE_NEW);
    paint(PALETTE_NEW);
    // The silhouette does not depend on the palette, so a change of palette rescales the picture
    // once more, from 1 to 2, and leaves the silhouette's count at 1. The second paint in each
    // palette must add nothing.
    QCOMPARE(front.pictureRescales, 2);
    QCOMPARE(front.silhouetteRenders, 1);
    // The recoloured picture is opaque at the body and lies over the silhouette: the chest shows
    // the picture, not the silhouette's fill.
    const QPoint chest = front.transform.map(QPointF(0, -0.2 * front.b)).toPoint();
    QVERIFY(image.pixelColor(chest) != QColor(0xdf, 0xe4, 0xea));
}

void TestAuraWidget::pictureCoversTheSilhouette_data()
{
    // The palette travels as an int and is cast back in the test, so the enum need not be declared
    // as a meta type for the column.
    QTest::addColumn<int>("palette");
    // Whether the picture is opaque over the body: the grey and energy pictures leave the body
    // clear, so the silhouette shows there; the contrast picture has an opaque background.
    QTest::addColumn<bool>("overBody");
    QTest::newRow("grey") << int(PALETTE_GREY) << false;
    QTest::newRow("energy") << int(PALETTE_OLD) << false;
    QTest::newRow("contrast") << int(PALETTE_NEW) << true;
}

void TestAuraWidget::pictureCoversTheSilhouette()
{
    // The current scan's silhouette is drawn first and its picture over it: the projection is the
    // picture laid over the silhouette, so the silhouette shows only where the picture lets it.
    QFETCH(int, palette);
    QFETCH(bool, overBody);
    DataFile file;
    QVERIFY(file.load(scan(1)));
    AuraWidget widget;
    QVERIFY(widget.load(&file, QStringLiteral("Anna")));
    AuraWidgetPrivate *d = widget.privatePart();
    const auto pal = ImagePaletteOptions(palette);
    for (int k = 0; k < 3; ++k) {
        // The third argument turns the silhouette on and the fourth the picture. The three calls
        // give both together, the picture alone and the silhouette alone, all at the same size so
        // that pixels can be compared by position.
        const QImage both = d->getAuraImage(0, k, true, true, false, 1.0, pal)
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage picture = d->getAuraImage(0, k, false, true, false, 1.0, pal)
                                   .toImage()
                                   .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage expected = d->getAuraImage(0, k, true, false, false, 1.0, pal)
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(both.size(), expected.size());
        // The overlap must be counted before the picture is painted onto `expected`, since until
        // then that image holds the silhouette alone.
        int overlap = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                overlap += qAlpha(expected.pixel(x, y)) > 0 && qAlpha(picture.pixel(x, y)) > 0 ? 1 : 0;
        // Where the picture covers the silhouette, the order decides what is seen.
        if (overBody)
            QVERIFY2(overlap > 100, qPrintable(QStringLiteral("projection %1: %2").arg(k).arg(overlap)));
        {
            // The braces end the painter before `expected` is read again below.
            QPainter painter(&expected);
            painter.drawImage(0, 0, picture);
        }
        int differing = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb a = both.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                // Blending in eight bits can round differently along the two paths, so a
                // difference of up to 2 in a channel passes. A wrong drawing order would show as
                // far larger differences wherever both layers are opaque.
                differing += qAbs(qRed(a) - qRed(b)) > 2 || qAbs(qGreen(a) - qGreen(b)) > 2
                        || qAbs(qBlue(a) - qBlue(b)) > 2 || qAbs(qAlpha(a) - qAlpha(b)) > 2
                    ? 1
                    : 0;
            }
        }
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("projection %1: %2").arg(k).arg(differing)));
    }
}

void TestAuraWidget::recolouredPictureIsTheScansOwn()
{
    // The contrast picture is shown as the scan holds it, its background colour included: the
    // same picture on screen, in the summary and on paper.
    DataFile file;
    QVERIFY(file.load(scan(0)));
    AuraWidget widget;
    QVERIFY(widget.load(&file, QStringLiteral("Boris")));
    const AuraParams *params = file.auraParams(false);
    // Listed in the order of the projection numbers, so that sources[k] belongs to imageInfo(0,
    // k).
    const AuraParam *sources[] = { params->left(), params->front(), params->right() };
    for (int k = 0; k < 3; ++k) {
        const QImage source = sources[k]->imageNewPalette();
        // The indexed format is checked first because pixelIndex() and color() below need a colour
        // table. Converting to ARGB32 looks each index up in that table, which gives the colours
        // the widget must show unchanged.
        QCOMPARE(source.format(), QImage::Format_Indexed8);
        const QImage expected = source.convertToFormat(QImage::Format_ARGB32);
        const QImage shown
            = widget.imageInfo(0, k).newPalettePicture.toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), expected.size());
        int background = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                QCOMPARE(shown.pixel(x, y), expected.pixel(x, y));
                // Index 0 is the background. Counting it proves that the comparison really met
                // background pixels, so the check of its alpha says something about the picture
                // shown.
                background += source.pixelIndex(x, y) == 0 ? 1 : 0;
            }
        }
        // The scan's pictures have a background, and it stays opaque.
        QVERIFY2(background > 0, qPrintable(QString::number(k)));
        QCOMPARE(qAlpha(source.color(0)), 255);
    }
}

void TestAuraWidget::energyCorrection()
{
    DataFile file;
    QVERIFY(file.load(scan(0)));
    AuraWidget widget;
    QVERIFY(widget.load(&file, QStringLiteral("Boris")));
    const FingerParams *fingers = file.fingerParams();
    QVERIFY(fingers && fingers->fingers().size() >= 10);
    // A negative total means that none was given: each projection then gets the sum of energyI()
    // over its own sectors. The loop below works the same sum out from the file, passing over
    // sectors whose finger or number the scan lacks.
    widget.correctLastAuraData(fingers, -1);
    for (int k = 0; k < 3; ++k) {
        double sum = 0;
        for (const TAuraSector &sector : widget.imageInfo(0, k).sectors) {
            const FingerParam *finger = fingers->get(sector.finger);
            if (finger && sector.sector >= 0 && sector.sector < finger->sectors().size())
                sum += finger->sectors().at(sector.sector)->energyI();
        }
        QCOMPARE(widget.imageInfo(0, k).energy, sum);
    }
    // A given total belongs to the front projection alone; the sides are set to -1 and lose the
    // sums from the call before.
    widget.correctLastAuraData(fingers, 42.5);
    QCOMPARE(widget.imageInfo(0, 0).energy, -1.0);
    QCOMPARE(widget.imageInfo(0, 1).energy, 42.5);
    QCOMPARE(widget.imageInfo(0, 2).energy, -1.0);
}

void TestAuraWidget::legendAndPictures()
{
    QWidget page;
    new QVBoxLayout(&page);
    AuraWidget *widget = AuraWidget::createAuraWidget(&page, true, false, nullptr);
    QVERIFY(widget->getLegendWidget());
    const QString folder
        = qEnvironmentVariable("LUMETRA_BINARY_DIR", m_dir.path()) + QStringLiteral("/pictures");
    // Saving a picture does not create missing folders, so the target is made first. The pictures
    // go to the build folder when the variable is set and otherwise vanish with the temporary one.
    QDir().mkpath(folder);
    for (int i = 0; i < 2; ++i) {
        DataFile file;
        QVERIFY(file.load(scan(i)));
        // `single` holds one scan for the saved picture, while `widget` gathers both scans for the
        // legend and contour checks after the loop.
        AuraWidget single;
        QVERIFY(single.load(&file, file.userName()));
        single.correctLastAuraData(file.fingerParams(), 33.0);
        QVERIFY(single.saveAsPicture(folder + QStringLiteral("/aura_%1.png").arg(i), QSize(-1, -1), true,
                                     false, PALETTE_OLD));
        QCOMPARE(QImage(folder + QStringLiteral("/aura_%1.png").arg(i)).size(), QSize(1800, 900));
        QVERIFY(widget->load(&file, QStringLiteral("scan %1").arg(i)));
    }
    QCOMPARE(widget->getSelectedAuraData(), 1);
    widget->prepareAll();
    QCOMPARE(widget->getLegendWidget()->count(), 2);
    // After the second load the selection was 1; prepareAll() moves it back to the first data set.
    QCOMPARE(widget->getSelectedAuraData(), 0);
    const QPixmap legend = widget->getLegendWidget()->getAsPicture(1.0, false);
    const QPixmap joined = widget->getAsPicture(QSize(-1, -1), true, 1.0, true, false, PALETTE_OLD);
    // The legend is set beside the default 1800-pixel chart with a gap of 10 pixels, which adds to
    // the width.
    QCOMPARE(joined.width(), 1800 + 10 + legend.width());
    // With two data sets a right press without zooming switches to contours.
    QVERIFY(widget->getDrawAura());
    QTest::mousePress(widget, Qt::RightButton, {}, QPoint(5, 5));
    QVERIFY(!widget->getDrawAura());
    QVERIFY(widget->getAsPicture(QSize(-1, -1), true, 1.0, false, false, PALETTE_OLD)
                .save(folder + QStringLiteral("/aura_contours.png")));
    // The scale multiplies the size asked for: 540 by 360 at 2.0 gives 1080 by 720.
    const QPixmap scaled = widget->getAsPicture(QSize(540, 360), true, 2.0, false, false, PALETTE_OLD);
    QCOMPARE(scaled.size(), QSize(1080, 720));
    const QPixmap single = widget->getAuraImage(0, 1, true, true, false, 1.0, PALETTE_OLD);
    QCOMPARE(single.size(), widget->privatePart()->canvasSize());
    // Resetting must empty the legend along with the data sets, or it would go on naming scans
    // that are no longer drawn.
    widget->reset();
    QCOMPARE(widget->count(), 0);
    QCOMPARE(widget->getLegendWidget()->count(), 0);
}

void TestAuraWidget::detailsPanel()
{
    DataFile file;
    QVERIFY(file.load(scan(0)));
    AuraDetailsWidget panel;
    panel.clearAll();
    QVERIFY(!panel.fingerPanel()->showFingerName());
    QVERIFY(!panel.fingerPanel()->noImageText().isEmpty());
    const FingerParam *finger = file.fingerParams()->get(FingerType::FINGER_2L);
    QVERIFY(finger && !finger->sectors().isEmpty());
    QSignalSpy nameShown(panel.fingerPanel(), &FingerPanel::showFingerNameChanged);
    // A sector of -1 stands for the whole finger: its name goes into the headline and the sector
    // title stays empty.
    panel.showFingerSector(finger, -1);
    QCOMPARE(nameShown.count(), 1);
    QCOMPARE(panel.headlineLabel()->text(), finger->name());
    QVERIFY(panel.titleLabel()->text().isEmpty());
    // The size is one past the last valid index, so this is the nearest number out of range; the
    // values stay blank instead of being read beyond the list.
    panel.showFingerSector(finger, finger->sectors().size());
    QVERIFY(panel.areaLabel()->text().isEmpty());
    panel.showFingerSector(finger, 0);
    const FingerSector *sector = finger->sectors().first();
    QCOMPARE(panel.titleLabel()->text(), sector->name());
    QCOMPARE(panel.areaLabel()->text(), QString::number(sector->area()));
    QCOMPARE(panel.energyLabel()->text(), QString::number(sector->energyI(), 'f', 2));
    QCOMPARE(panel.intensityLabel()->text(), QString::number(sector->midIntensity(), 'f', 2));
    QCOMPARE(panel.fingerPanel()->getSelectedSectors(), QVector<int> { 0 });
    // A finger the scan lacks shows nothing rather than failing.
    panel.showFingerSector(nullptr, 3);
    // The title still names the sector from the call before, so a null finger leaves it as it was.
    QCOMPARE(panel.titleLabel()->text(), sector->name());

    // A sector name from the file is shown as it is written, markup and all.
    const QString marked = QStringLiteral("<b>Liver</b> <img src=\"x.png\">");
    // This changes the sector inside the loaded file, so it comes after the checks that compare
    // against the original name.
    finger->sectors().first()->setName(marked);
    panel.showFingerSector(finger, 0);
    QCOMPARE(panel.titleLabel()->text(), marked);
    const int literal = panel.titleLabel()->fontMetrics().horizontalAdvance(marked);
    // text() returns the raw string whether or not the label treats it as markup, so the
    // comparison above cannot tell the two apart. The width can: read as markup, the tags would
    // take no room, while shown literally the label needs at least the full width of the string.
    QVERIFY2(panel.titleLabel()->sizeHint().width() >= literal,
             qPrintable(QStringLiteral("%1 < %2").arg(panel.titleLabel()->sizeHint().width()).arg(literal)));
}

// With the widgets module in use this macro creates a QApplication, which the widgets need. The
// moc output is included below because the Q_OBJECT class is declared in this source file and not
// in a header.
QTEST_MAIN(TestAuraWidget)
#include "tst_aurawidget.moc"
