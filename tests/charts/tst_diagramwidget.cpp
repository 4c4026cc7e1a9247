#include "chartscans.h"
#include "colortable.h"
#include "datafile.h"
#include "diagramwidget.h"
#include "drawingutils.h"
#include "legendwidget.h"
#include "lumetraresources.h"
#include "programcolors.h"
#include "programlanguage.h"
#include "serverfixture.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSplitter>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>
#include <memory>

// The organ sector diagram: its geometry tables, zones by age, the pointer over the sectors, the
// legend link, the background cache and pictures of scans computed by the stand-in server.
class TestDiagramWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void circle_data();
    void circle();
    void valueDistance_data();
    void valueDistance();
    void belowTheScaleBeyondTheCentre();
    void sectorAt_data();
    void sectorAt();
    void nameAnchor_data();
    void nameAnchor();
    void nameRule_data();
    void nameRule();
    void namesTouch_data();
    void namesTouch();
    void loadAndSelect();
    void zonesByAge();
    void hoverAndClick();
    void sectorNameTipIsText();
    void backgroundCache();
    void namesFollowTheRule_data();
    void namesFollowTheRule();
    void nameLeftOutOnlyWhereNoLineFits();
    void longNamesTakeMoreLines_data();
    void longNamesTakeMoreLines();
    void numbersInsideTheCircles_data();
    void numbersInsideTheCircles();
    void factoryAndPictures();
    void labelsMenuAfterTheNextScan();

private:
    // Clicks "Show labels" in the widget's context menu, as a user does; -1 when the menu lacks
    // the item, else whether the item showed a check mark before the click.
    static int clickLabelsInMenu(DiagramWidget &widget);

    std::unique_ptr<ServerFixture> m_server;
    QTemporaryDir m_dir;
    QStringList m_scans;
};

void TestDiagramWidget::initTestCase()
{
    // A man of about seventy and a woman in her forties.
    chartscans::startWithTwoScans(m_server, m_dir, m_scans,
                                  { QStringLiteral("1956-03-01"), QStringLiteral("1981-04-12") });
}

void TestDiagramWidget::circle_data()
{
    QTest::addColumn<QRect>("side");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("labels");
    QTest::addColumn<QPoint>("center");
    QTest::addColumn<int>("radius");
    // 700 wide: shift 93, moved by 46 towards the middle; radius min(560, 467) / 2.
    QTest::newRow("left with labels") << QRect(0, 0, 700, 600) << true << true << QPoint(395, 299) << 233;
    QTest::newRow("right with labels")
        << QRect(699, 0, 701, 600) << false << true << QPoint(1003, 299) << 234;
    // Without labels the circle stays in the middle and loses 2 pixels.
    QTest::newRow("left without labels") << QRect(0, 0, 700, 600) << true << false << QPoint(349, 299) << 278;
    QTest::newRow("low side") << QRect(0, 0, 700, 200) << true << true << QPoint(395, 99) << 80;
}

void TestDiagramWidget::circle()
{
    QFETCH(QRect, side);
    QFETCH(bool, left);
    QFETCH(bool, labels);
    const DiagramGeometry::Circle c = DiagramGeometry::circle(side, left, labels, true);
    QTEST(c.center, "center");
    QTEST(c.radius, "radius");
    QCOMPARE(DiagramGeometry::circle(side, left, labels, false).radius, c.radius + (labels ? 0 : 2));
}

void TestDiagramWidget::valueDistance_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("minValue");
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<double>("distance");
    QTest::newRow("energy middle") << 5.0 << 0 << 10 << 100.0;
    QTest::newRow("energy above the scale") << 12.0 << 0 << 10 << 200.0;
    QTest::newRow("deviation zero") << 0.0 << -3 << 3 << 100.0;
    QTest::newRow("deviation at the minimum") << -3.0 << -3 << 3 << 0.0;
    // Capped at the outer circle only: below the minimum the distance is negative.
    QTest::newRow("deviation below the scale") << -4.0 << -3 << 3 << -200.0 / 6;
    QTest::newRow("energy below the scale") << -1.0 << 0 << 10 << -20.0;
}

void TestDiagramWidget::belowTheScaleBeyondTheCentre()
{
    // -4 on the deviation scale: the point of the top spoke lies below the centre, on the opposite
    // side, one sixth of the radius away.
    DiagramGeometry::Circle c;
    c.center = QPoint(300, 300);
    c.radius = 120;
    for (bool left : { true, false }) {
        QCOMPARE(DiagramGeometry::valuePoint(c, 0, 8, left, -4.0, -3, 3), QPoint(300, 320));
        QCOMPARE(DiagramGeometry::valuePoint(c, 0, 8, left, 3.0, -3, 3), QPoint(300, 180));
    }
}

void TestDiagramWidget::valueDistance()
{
    QFETCH(double, value);
    QFETCH(int, minValue);
    QFETCH(int, maxValue);
    QTEST(DiagramGeometry::valueDistance(value, minValue, maxValue, 200), "distance");
}

void TestDiagramWidget::sectorAt_data()
{
    QTest::addColumn<double>("theta");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("sector");
    QTest::newRow("top") << 0.0 << 4 << 0;
    QTest::newRow("just before the first boundary") << M_PI / 4 - 0.01 << 4 << 0;
    QTest::newRow("just after it") << M_PI / 4 + 0.01 << 4 << 1;
    QTest::newRow("bottom") << M_PI << 4 << 2;
    QTest::newRow("negative angle is the last sector") << -M_PI / 2 << 4 << 3;
    QTest::newRow("slightly left of the top") << -0.1 << 20 << 0;
    QTest::newRow("no values") << 1.0 << 0 << -1;
}

void TestDiagramWidget::sectorAt()
{
    QFETCH(double, theta);
    QFETCH(int, n);
    QTEST(DiagramGeometry::sectorAt(theta, n), "sector");
}

void TestDiagramWidget::nameAnchor_data()
{
    QTest::addColumn<int>("m");
    QTest::addColumn<QRect>("rect");
    // Anchor (100, 100), name 41 × 15 pixels: half = 7.
    QTest::newRow("0") << 0 << QRect(100, 93, 41, 15);
    QTest::newRow("45") << 45 << QRect(100, 97, 41, 15);
    QTest::newRow("90") << 90 << QRect(80, 100, 41, 15);
    QTest::newRow("135") << 135 << QRect(60, 97, 41, 15);
    QTest::newRow("180") << 180 << QRect(60, 93, 41, 15);
    QTest::newRow("225") << 225 << QRect(60, 89, 41, 15);
    QTest::newRow("270") << 270 << QRect(80, 86, 41, 15);
    QTest::newRow("315") << 315 << QRect(100, 89, 41, 15);
}

void TestDiagramWidget::nameAnchor()
{
    QFETCH(int, m);
    QTEST(DiagramGeometry::anchorNameRect(QPoint(100, 100), m, QSize(41, 15)), "rect");
}

void TestDiagramWidget::nameRule_data()
{
    QTest::addColumn<int>("m");
    QTest::addColumn<bool>("left");
    QTest::addColumn<QRect>("in");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<QRect>("out");
    QTest::addColumn<int>("alignment");
    // Side area from x 700 to 1400.
    const QRect r(650, 10, 41, 15);
    QTest::newRow("left circle near the top") << 30 << true << r << false << r << 0;
    QTest::newRow("left circle at 311") << 311 << true << r << false << r << 0;
    QTest::newRow("right circle facing the middle")
        << 150 << false << QRect(690, 10, 41, 15) << true << QRect(670, 10, 61, 15)
        << int(Qt::AlignHCenter | Qt::AlignTop);
    QTest::newRow("straight down") << 90 << false << QRect(900, 10, 41, 15) << true << QRect(700, 10, 701, 15)
                                   << int(Qt::AlignHCenter | Qt::AlignTop);
    QTest::newRow("left half") << 250 << false << QRect(900, 10, 41, 15) << true << QRect(700, 10, 241, 15)
                               << int(Qt::AlignRight | Qt::AlignTop);
    QTest::newRow("right half") << 20 << false << QRect(900, 10, 41, 15) << true << QRect(900, 10, 501, 15)
                                << int(Qt::AlignLeft | Qt::AlignTop);
}

void TestDiagramWidget::nameRule()
{
    QFETCH(int, m);
    QFETCH(bool, left);
    QFETCH(QRect, in);
    QFETCH(bool, drawn);
    int alignment = 0;
    QCOMPARE(DiagramGeometry::fitNameRect(in, m, left, 700, 1400, alignment), drawn);
    if (drawn) {
        QTEST(in, "out");
        QTEST(alignment, "alignment");
    }
}

void TestDiagramWidget::namesTouch_data()
{
    // A name 40 × 12 pixels at (100, 100) beside a second one; "blank" is the width of a blank.
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("blanks");
    QTest::addColumn<bool>("touch");
    QTest::newRow("overprints") << QPoint(30, 4) << 0 << true;
    QTest::newRow("right beside it") << QPoint(40, 0) << 0 << true;
    QTest::newRow("closer than a blank") << QPoint(39, 0) << 1 << true;
    QTest::newRow("a blank apart") << QPoint(40, 0) << 1 << false;
    QTest::newRow("a blank apart on the left") << QPoint(-40, 0) << -1 << false;
    QTest::newRow("the line below") << QPoint(10, 12) << 0 << false;
    QTest::newRow("a row of the line below") << QPoint(10, 11) << 0 << true;
}

void TestDiagramWidget::namesTouch()
{
    QFETCH(QPoint, offset);
    QFETCH(int, blanks);
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    const QFontMetrics metrics(setupFont(painter, 10), &image);
    const QRect name(100, 100, 40, 12);
    const QRect other
        = name.translated(offset + QPoint(blanks * metrics.horizontalAdvance(QLatin1Char(' ')), 0));
    QTEST(DiagramGeometry::namesTouch(name, other, metrics), "touch");
    QTEST(DiagramGeometry::namesTouch(other, name, metrics), "touch");
}

void TestDiagramWidget::loadAndSelect()
{
    DiagramWidget widget(false);
    DataFile empty;
    QVERIFY(!widget.load(&empty, QStringLiteral("empty"), false));
    QCOMPARE(widget.diagramData().size(), 0);
    DataFile file;
    QVERIFY(file.load(m_scans.at(0)));
    for (int i = 0; i < 3; ++i)
        QVERIFY(widget.load(&file, QStringLiteral("scan %1").arg(i), i == 2));
    QCOMPARE(widget.diagramData().size(), 3);
    QCOMPARE(widget.getSelectedDiagram(), 2);
    QCOMPARE(widget.diagramData().at(1).color, findSuitableColor(1));
    const DiagramDataSet &set = widget.diagramData().at(0);
    QVERIFY(!set.leftValues.isEmpty());
    QVERIFY(!set.rightValues.isEmpty());
    QCOMPARE(set.penWidth, 1);
    QVERIFY(set.visible);
    widget.setSelectedDiagram(5);
    QCOMPARE(widget.getSelectedDiagram(), 2);
    widget.setSelectedDiagram(0);
    QCOMPARE(widget.getSelectedDiagram(), 0);

    // The energy figures on the energy scale, rescaled values held inside the scale.
    DiagramWidget energy(true);
    QVERIFY(energy.load(&file, QStringLiteral("energy"), true));
    QCOMPARE(energy.privatePart()->minValue(), 0);
    QCOMPARE(energy.privatePart()->maxValue(), 10);
    energy.scaleDiagram(0, 4, 1.6666666666666667);
    energy.scaleDiagram(0, 100, 1);
    for (const DiagramValue &v : energy.diagramData().at(0).leftValues)
        QCOMPARE(v.value, 10.0);
    widget.reset();
    QCOMPARE(widget.diagramData().size(), 0);
    QCOMPARE(widget.getSelectedDiagram(), -1);
}

void TestDiagramWidget::zonesByAge()
{
    QCOMPARE(DiagramGeometry::normalZoneBound(15), 1.3);
    QCOMPARE(DiagramGeometry::normalZoneBound(20), 1.3);
    QCOMPARE(DiagramGeometry::normalZoneBound(21), 1.0);
    QCOMPARE(DiagramGeometry::normalZoneBound(30), 1.0);
    QCOMPARE(DiagramGeometry::normalZoneBound(59), 1.0);
    QCOMPARE(DiagramGeometry::normalZoneBound(60), 0.6);
    QCOMPARE(DiagramGeometry::normalZoneBound(70), 0.6);
    for (int i = 0; i < 2; ++i) {
        DataFile file;
        QVERIFY(file.load(m_scans.at(i)));
        DiagramWidget widget(false);
        QVERIFY(widget.load(&file, QString(), false));
        widget.getAsPicture(QSize(-1, -1), 1.0, false, false);
        QCOMPARE(widget.privatePart()->zones().at(2).value, DiagramGeometry::normalZoneBound(file.age()));
        QCOMPARE(widget.privatePart()->zones().at(2).color, ZoneColors::ZGreen);
    }
}

void TestDiagramWidget::hoverAndClick()
{
    DataFile file;
    QVERIFY(file.load(m_scans.at(0)));
    DiagramWidget widget(false);
    widget.resize(1400, 600);
    QVERIFY(widget.load(&file, QStringLiteral("scan"), false));
    QString tip;
    QVERIFY(!widget.privatePart()->mouseMoveTo(QPoint(500, 500), tip));
    widget.getAsPicture(QSize(1400, 600), 1.0, false, false);
    DiagramWidgetPrivate *d = widget.privatePart();
    const DiagramDataSet &set = widget.diagramData().at(0);
    QVERIFY(!d->mouseMoveTo(d->leftCenter(), tip));
    QVERIFY(tip.isEmpty());
    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        const QVector<DiagramValue> &values = left ? set.leftValues : set.rightValues;
        const int n = values.size();
        for (int k : { 0, 1, n / 2, n - 1 }) {
            const QPoint p = calcPolarPoint(left ? d->leftCenter() : d->rightCenter(),
                                            DiagramGeometry::spokeAngle(k, n, left), d->radius() / 2);
            d->mouseMoveTo(p, tip);
            QCOMPARE(d->hoverIndex(), k);
            QCOMPARE(d->hoverLeft(), left);
            QCOMPARE(d->hoverRight(), !left);
            QCOMPARE(tip, values.at(k).name);
        }
    }
    // A second move to the same sector changes nothing.
    d->mouseMoveTo(calcPolarPoint(d->rightCenter(), -90, d->radius() / 2), tip);
    QVERIFY(!d->mouseMoveTo(calcPolarPoint(d->rightCenter(), -90, d->radius() / 2), tip));

    // A real click on the widget names the hovered value of the right circle's second sector.
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QSignalSpy clicks(&widget, &DiagramWidget::clickOnDiagram);
    const int n = set.rightValues.size();
    const QPoint p
        = calcPolarPoint(d->rightCenter(), DiagramGeometry::spokeAngle(1, n, false), d->radius() / 2);
    QTest::mouseMove(&widget, p);
    QTRY_COMPARE_WITH_TIMEOUT(d->hoverIndex(), 1, 30000);
    QTest::mouseClick(&widget, Qt::RightButton, Qt::NoModifier, p);
    QCOMPARE(clicks.count(), 0);
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, p);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.at(0).at(0).toString(), set.rightValues.at(1).name);
    QCOMPARE(clicks.at(0).at(1).toDouble(), set.rightValues.at(1).value);
    QCOMPARE(clicks.at(0).at(3).toInt(), set.rightValues.at(1).sector);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
    QCOMPARE(d->hoverIndex(), -1);
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, p);
    QCOMPARE(clicks.count(), 1);
}

void TestDiagramWidget::sectorNameTipIsText()
{
    // A scan whose sector name carries markup: the tool tip over that sector shows it as written.
    QString name;
    {
        DataFile file;
        QVERIFY(file.load(m_scans.at(0)));
        DiagramWidget widget(false);
        QVERIFY(widget.load(&file, QStringLiteral("scan"), false));
        name = widget.diagramData().at(0).rightValues.at(1).name;
    }
    QVERIFY(!name.isEmpty());
    QFile source(m_scans.at(0));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QByteArray body = source.readAll();
    const QByteArray quoted = "\"" + name.toUtf8() + "\"";
    QVERIFY(body.contains(quoted));
    body.replace(quoted, "\"&lt;b&gt;" + name.toUtf8() + "&lt;/b&gt;\"");
    const QString markedPath = m_dir.filePath(QStringLiteral("marked-names.kvx"));
    QFile target(markedPath);
    QVERIFY(target.open(QIODevice::WriteOnly));
    QCOMPARE(target.write(body), qint64(body.size()));
    target.close();

    DataFile file;
    QVERIFY(file.load(markedPath));
    DiagramWidget widget(false);
    widget.resize(1400, 600);
    QVERIFY(widget.load(&file, QStringLiteral("scan"), false));
    const QVector<DiagramValue> &values = widget.diagramData().at(0).rightValues;
    const QString marked = QStringLiteral("<b>%1</b>").arg(name);
    QCOMPARE(values.at(1).name, marked);
    widget.getAsPicture(QSize(1400, 600), 1.0, false, false);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    const DiagramWidgetPrivate *d = widget.privatePart();
    const QPoint p = calcPolarPoint(d->rightCenter(), DiagramGeometry::spokeAngle(1, values.size(), false),
                                    d->radius() / 2);
    // From outside the circles, so that the move onto the sector is a real move.
    QTest::mouseMove(&widget, QPoint(2, 2));
    QTRY_COMPARE_WITH_TIMEOUT(d->hoverIndex(), -1, 30000);
    QTest::mouseMove(&widget, p);
    QTRY_COMPARE_WITH_TIMEOUT(d->hoverIndex(), 1, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::text().isEmpty(), 30000);
    const QString tip = QToolTip::text();
    QString shown = tip;
    if (Qt::mightBeRichText(tip)) {
        QTextDocument document;
        document.setHtml(tip);
        shown = document.toPlainText();
    }
    QCOMPARE(shown, marked);
    QToolTip::hideText();
}

void TestDiagramWidget::backgroundCache()
{
    DataFile file;
    QVERIFY(file.load(m_scans.at(1)));
    DiagramWidget widget(false);
    QVERIFY(widget.load(&file, QStringLiteral("scan"), false));
    DiagramWidgetPrivate *d = widget.privatePart();
    QImage image(1400, 600, QImage::Format_ARGB32_Premultiplied);
    const auto paint = [&](bool dark) {
        image.fill(Qt::white);
        QPainter painter(&image);
        d->paintTo(painter, image.rect(), dark);
    };
    paint(false);
    const int renders = d->backgroundRenders();
    paint(false);
    QCOMPARE(d->backgroundRenders(), renders);
    paint(true);
    QCOMPARE(d->backgroundRenders(), renders + 1);
    image.setDevicePixelRatio(2);
    paint(true);
    QCOMPARE(d->backgroundRenders(), renders + 2);
    image.setDevicePixelRatio(1);

    // The zones with the curve hidden: the innermost disc is red, the middle green, the outer
    // ring dark yellow; the points lie half-way between two spokes.
    widget.setDiagramVisible(0, false);
    paint(false);
    const int n = widget.diagramData().at(0).leftValues.size();
    const double between = DiagramGeometry::spokeAngle(0, n, true) - 180.0 / n;
    const auto pixelAt = [&](double value) {
        const double r = (value + 3) * d->radius() / 6;
        return image.pixelColor(calcPolarPoint(d->leftCenter(), between, r));
    };
    QCOMPARE(pixelAt(-2.5), ZoneColors::ZRed);
    QCOMPARE(pixelAt(0.3), ZoneColors::ZGreen);
    QCOMPARE(pixelAt(2.5), ZoneColors::ZDarkYellow);
    widget.setShowZones(false);
    paint(false);
    QCOMPARE(pixelAt(0.3), QColor(Qt::white));
}

void TestDiagramWidget::namesFollowTheRule_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("energy");
    QTest::addColumn<int>("scan");
    QTest::newRow("picture, area") << QStringLiteral("en") << QSize(1400, 600) << false << 0;
    QTest::newRow("wide window, area") << QStringLiteral("en") << QSize(1560, 780) << false << 0;
    QTest::newRow("narrow window, area") << QStringLiteral("en") << QSize(1000, 560) << false << 0;
    QTest::newRow("narrow window, energy") << QStringLiteral("en") << QSize(1000, 560) << true << 0;
    QTest::newRow("narrow window, woman") << QStringLiteral("en") << QSize(1000, 560) << false << 1;
    QTest::newRow("small window, area") << QStringLiteral("en") << QSize(800, 450) << false << 0;
    QTest::newRow("viewer of a small screen, area") << QStringLiteral("en") << QSize(570, 400) << false << 0;
    // Long organ names: the results viewer beside the scan lists, windows a little narrower and
    // wider than it, and the report picture.
    for (const char *language : { "en", "de", "ru", "el" })
        for (const QSize &size : { QSize(586, 556), QSize(540, 556), QSize(600, 556), QSize(660, 556),
                                   QSize(720, 556), QSize(1400, 600) })
            for (const bool energy : { false, true }) {
                if (qstrcmp(language, "en") == 0 && size == QSize(1400, 600) && !energy)
                    continue; // the picture row above
                const QByteArray tag = QByteArray(language) + ' ' + QByteArray::number(size.width()) + 'x'
                    + QByteArray::number(size.height()) + (energy ? ", energy" : ", area");
                QTest::newRow(tag.constData()) << QString::fromLatin1(language) << size << energy << 0;
            }
}

void TestDiagramWidget::namesFollowTheRule()
{
    // Every sector name is first placed where the anchor table and the side rule put it. A name
    // wider than its rectangle takes up to three lines, anchored as a name of that height, where
    // they touch no other name; else it stays on its line, cut with an ellipsis. A name that
    // touches no other text keeps that place. Of names that touch, one gives way: it moves away
    // from its circle along its anchor's direction, by two lines' height at most, or is cut with an
    // ellipsis at its place, or is left out. No drawn name overprints another name, a caption, a
    // mean box, nor stands so close beside one that the two read as one line.
    QFETCH(QString, language);
    const ProgramLanguage shown(language);
    QVERIFY(shown.isLoaded());
    QFETCH(QSize, size);
    QFETCH(bool, energy);
    QFETCH(int, scan);
    DataFile file;
    QVERIFY(file.load(m_scans.at(scan)));
    DiagramWidget widget(energy);
    QVERIFY(widget.load(&file, QStringLiteral("scan"), false));
    DiagramWidgetPrivate *d = widget.privatePart();
    const DiagramDataSet &set = widget.diagramData().at(0);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QFont small;
    QFont medium;
    QFont large;
    {
        QPainter painter(&image);
        small = setupFont(painter, 10);
        medium = setupFont(painter, 12);
        large = setupFont(painter, 14);
        d->paintTo(painter, image.rect(), false);
    }
    const QFontMetrics metrics(small, &image);
    const QFontMetrics captionMetrics(medium, &image);
    const QFontMetrics meanMetrics(large, &image);
    const int midX = (size.width() - 1) / 2;
    // The side areas end above the mean boxes.
    const int bottom = size.height() - 1 - 3 * captionMetrics.height() / 2;
    const QRect area(QPoint(0, 0), QPoint(size.width() - 1, bottom));

    // The captions above the circles and the mean boxes below them.
    QVector<QRect> fixed;
    DiagramGeometry::Circle circles[2];
    for (const bool left : { true, false }) {
        const QRect side(QPoint(left ? 0 : midX, 0), QPoint(left ? midX : size.width() - 1, bottom));
        // The two sides may differ by a pixel in width, and so in radius.
        const DiagramGeometry::Circle c = DiagramGeometry::circle(side, left, true, true);
        QCOMPARE(c.center, left ? d->leftCenter() : d->rightCenter());
        circles[left ? 0 : 1] = c;
        const int captionLeft = c.center.x() - side.width() / 2;
        const QRect caption(QPoint(captionLeft, 0),
                            QPoint(captionLeft + side.width() - 1,
                                   c.center.y() - c.radius - c.radius / 10 - captionMetrics.height() - 6));
        fixed << captionMetrics.boundingRect(
            caption, Qt::AlignHCenter | Qt::AlignBottom,
            QCoreApplication::translate("DiagramWidgetPrivate", left ? "Left" : "Right"));
        const QString mean = QCoreApplication::translate("DiagramWidgetPrivate", "HS = %1")
                                 .arg(left ? set.leftValue : set.rightValue, 0, 'f', 2);
        const QRect bounds = meanMetrics.boundingRect(mean);
        fixed << QRect(c.center.x() - (bounds.width() + 7) / 2, bottom, bounds.width() + 8, bounds.height());
    }
    QCOMPARE(d->fixedTextBoxes(), fixed);

    // Where the anchor table and the side rule put each name, grown to the lines the painter chose.
    const QVector<DiagramName> &names = d->names();
    int wrapped = 0;
    int k = 0;
    // Each name's whole angle, for the direction it may move in.
    QVector<int> angles;
    struct Cut
    {
        int index;
        QVector<QRect> tried;
    };
    QVector<Cut> cuts;
    for (const bool left : { true, false }) {
        const QVector<DiagramValue> &values = left ? set.leftValues : set.rightValues;
        const int x1 = left ? 0 : midX;
        const int x2 = left ? midX : size.width() - 1;
        const DiagramGeometry::Circle &c = circles[left ? 0 : 1];
        const int n = values.size();
        for (int i = 0; i < n; ++i) {
            int m = int(DiagramGeometry::spokeAngle(i, n, left)) % 360;
            if (m < 0)
                m += 360;
            const QPoint p = calcPolarPoint(c.center, m, c.radius + 10);
            const QSize oneLine = metrics.boundingRect(values.at(i).name).size();
            QRect r = DiagramGeometry::anchorNameRect(p, m, oneLine);
            int alignment = 0;
            if (!DiagramGeometry::fitNameRect(r, m, left, x1, x2, alignment))
                continue;
            QVERIFY(k < names.size());
            const DiagramName &name = names.at(k);
            QCOMPARE(name.left, left);
            QCOMPARE(name.value, i);
            const QStringList &lines = name.placedLines;
            if (lines.size() > 1) {
                ++wrapped;
                r = DiagramGeometry::anchorNameRect(
                    p, m, QSize(oneLine.width(), int(lines.size()) * metrics.height()));
                QVERIFY(DiagramGeometry::fitNameRect(r, m, left, x1, x2, alignment));
                QCOMPARE(
                    lines,
                    DiagramGeometry::nameLines(values.at(i).name, metrics, r.width(), int(lines.size())));
            } else {
                // A name exactly as wide as its rectangle stands whole (elidedText would cut it).
                QCOMPARE(lines, DiagramGeometry::nameLines(values.at(i).name, metrics, r.width(), 1));
                if (lines.first() != values.at(i).name) {
                    Cut cut { k, {} };
                    for (int count = 2; count <= 3; ++count) {
                        const QStringList more
                            = DiagramGeometry::nameLines(values.at(i).name, metrics, r.width(), count);
                        QRect tall = DiagramGeometry::anchorNameRect(
                            p, m, QSize(oneLine.width(), int(more.size()) * metrics.height()));
                        int a = 0;
                        QVERIFY(DiagramGeometry::fitNameRect(tall, m, left, x1, x2, a));
                        cut.tried.append(DiagramGeometry::nameBox(tall, a, more, metrics));
                    }
                    cuts.append(cut);
                }
            }
            QCOMPARE(name.placedBox, DiagramGeometry::nameBox(r, alignment, lines, metrics));
            QCOMPARE(name.placedBox.height(), int(lines.size()) * metrics.height());
            angles << m;
            ++k;
        }
    }
    QVERIFY(k > 0);
    QCOMPARE(names.size(), k);
    // A name stays cut only where its lines would run into another name.
    for (const Cut &cut : qAsConst(cuts))
        for (const QRect &box : cut.tried) {
            bool touches = false;
            for (int j = 0; j < names.size(); ++j)
                touches = touches || (j != cut.index && names.at(j).placedBox.intersects(box));
            QVERIFY2(touches, qPrintable(names.at(cut.index).placedLines.first()));
        }

    // Where each name was drawn.
    QVector<QRect> drawn;
    QVector<QStringList> texts;
    int moved = 0;
    int shortened = 0;
    int leftOut = 0;
    for (int i = 0; i < names.size(); ++i) {
        const DiagramName &name = names.at(i);
        const QString what = name.placedLines.join(QLatin1Char(' '));
        bool touches = false;
        for (const QRect &box : qAsConst(fixed))
            touches = touches || DiagramGeometry::namesTouch(name.placedBox, box, metrics);
        for (int j = 0; j < names.size(); ++j)
            touches = touches
                || (j != i && DiagramGeometry::namesTouch(name.placedBox, names.at(j).placedBox, metrics));
        // At the size of the report picture and above, every name keeps its place.
        if (!touches || size.width() >= 1400) {
            QVERIFY2(!touches, qPrintable(what));
            QCOMPARE(name.lines, name.placedLines);
            QCOMPARE(name.box, name.placedBox);
        } else if (name.lines.isEmpty()) {
            ++leftOut;
            QVERIFY2(name.box.isNull(), qPrintable(what));
            continue;
        } else if (name.lines == name.placedLines) {
            // In place, or moved away from its circle along its anchor's direction.
            const QPoint shift = name.box.topLeft() - name.placedBox.topLeft();
            QCOMPARE(name.box.size(), name.placedBox.size());
            bool along = shift.isNull();
            const double a = angles.at(i) * M_PI / 180.0;
            for (int t = 1; t <= 2 * metrics.height() && !along; ++t)
                along = shift == QPoint(qRound(t * std::cos(a)), qRound(t * std::sin(a)));
            QVERIFY2(
                along,
                qPrintable(QStringLiteral("%1 moved by %2, %3").arg(what).arg(shift.x()).arg(shift.y())));
            QVERIFY2(area.contains(name.box), qPrintable(what));
            moved += shift.isNull() ? 0 : 1;
        } else {
            // Cut with an ellipsis at its place, on the side its text is aligned to.
            ++shortened;
            QVERIFY2(name.lines.last().endsWith(QChar(0x2026)), qPrintable(name.lines.last()));
            QVERIFY2(name.lines.last().size() >= 4, qPrintable(name.lines.last()));
            QCOMPARE(name.box.top(), name.placedBox.top());
            QVERIFY2(name.box.width() < name.placedBox.width(), qPrintable(what));
            QVERIFY2(name.box.left() == name.placedBox.left() || name.box.right() == name.placedBox.right()
                         || qAbs(name.box.center().x() - name.placedBox.center().x()) <= 1,
                     qPrintable(what));
        }
        drawn << name.box;
        texts << name.lines;
    }
    QCOMPARE(d->nameBoxes(), drawn);
    QCOMPARE(d->nameTexts(), texts);
    // A name is cut or left out only where no move along its direction, by two lines' height at
    // most, would have stood clear of every text: the others stand now where they stood then, or
    // take less room.
    for (int i = 0; i < names.size(); ++i) {
        const DiagramName &name = names.at(i);
        if (name.lines == name.placedLines)
            continue;
        for (int t = 1; t <= 2 * metrics.height(); ++t) {
            const QRect box = name.placedBox.translated(DiagramGeometry::nameShift(angles.at(i), t));
            if (!area.contains(box))
                continue;
            bool clear = true;
            for (const QRect &other : qAsConst(fixed))
                clear = clear && !DiagramGeometry::namesTouch(box, other, metrics);
            for (int j = 0; j < names.size() && clear; ++j)
                clear = j == i || names.at(j).lines.isEmpty()
                    || !DiagramGeometry::namesTouch(box, names.at(j).box, metrics);
            QVERIFY2(!clear,
                     qPrintable(QStringLiteral("%1 cut, though a move by %2 px stands clear")
                                    .arg(name.placedLines.join(QLatin1Char(' ')))
                                    .arg(t)));
        }
    }
    for (int i = 0; i < drawn.size(); ++i) {
        for (const QRect &box : qAsConst(fixed))
            QVERIFY2(!DiagramGeometry::namesTouch(drawn.at(i), box, metrics),
                     qPrintable(texts.at(i).join(QLatin1Char(' '))));
        for (int j = i + 1; j < drawn.size(); ++j)
            QVERIFY2(!DiagramGeometry::namesTouch(drawn.at(i), drawn.at(j), metrics),
                     qPrintable(texts.at(i).join(QLatin1Char(' ')) + QStringLiteral(" / ")
                                + texts.at(j).join(QLatin1Char(' '))));
    }
    if (moved + shortened + leftOut > 0)
        qInfo("%d names moved, %d cut, %d left out", moved, shortened, leftOut);
    if (qEnvironmentVariableIsSet("LUMETRA_TEST_SHOTS"))
        image.save(QDir(qEnvironmentVariable("LUMETRA_TEST_SHOTS"))
                       .filePath(QStringLiteral("diagram-%1-%2x%3-%4-%5.png")
                                     .arg(language)
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(energy ? 1 : 0)
                                     .arg(wrapped)));
}

// A name grown to more lines that cannot move is cut on them, or else on its one line where it
// stood before it grew; it is left out only where neither stands clear. Short diagrams with the
// scan's title above them crowd the top names most.
void TestDiagramWidget::nameLeftOutOnlyWhereNoLineFits()
{
    int leftOut = 0;
    for (const char *language : { "ru", "de", "el" }) {
        const ProgramLanguage shown(QString::fromLatin1(language));
        QVERIFY(shown.isLoaded());
        for (int width = 600; width <= 820; width += 20)
            for (int height = 280; height <= 380; height += 20) {
                DataFile file;
                QVERIFY(file.load(m_scans.at(0)));
                DiagramWidget widget(false);
                QVERIFY(widget.load(&file, QStringLiteral("Иванов Иван Иванович, 12.03.1956"), false));
                DiagramWidgetPrivate *d = widget.privatePart();
                d->setShowTitle(true);
                const DiagramDataSet &set = widget.diagramData().at(0);
                QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::white);
                QFont small;
                QFont medium;
                {
                    QPainter painter(&image);
                    small = setupFont(painter, 10);
                    medium = setupFont(painter, 12);
                    d->paintTo(painter, image.rect(), false);
                }
                const QFontMetrics metrics(small, &image);
                const int midX = (width - 1) / 2;
                const int bottom = height - 1 - 3 * QFontMetrics(medium, &image).height() / 2;
                for (const DiagramName &name : d->names()) {
                    if (!name.lines.isEmpty())
                        continue;
                    ++leftOut;
                    const QVector<DiagramValue> &values = name.left ? set.leftValues : set.rightValues;
                    const QRect side(QPoint(name.left ? 0 : midX, 0),
                                     QPoint(name.left ? midX : width - 1, bottom));
                    const DiagramGeometry::Circle c = DiagramGeometry::circle(side, name.left, true, true);
                    int m = int(DiagramGeometry::spokeAngle(name.value, values.size(), name.left)) % 360;
                    if (m < 0)
                        m += 360;
                    const QString text = values.at(name.value).name;
                    QRect r = DiagramGeometry::anchorNameRect(calcPolarPoint(c.center, m, c.radius + 10), m,
                                                              metrics.boundingRect(text).size());
                    int alignment = 0;
                    QVERIFY(
                        DiagramGeometry::fitNameRect(r, m, name.left, side.left(), side.right(), alignment));
                    const QRect box = DiagramGeometry::nameBox(
                        r, alignment, DiagramGeometry::nameLines(text, metrics, r.width(), 1), metrics);
                    bool clear = true;
                    for (const QRect &fixed : d->fixedTextBoxes())
                        clear = clear && !DiagramGeometry::namesTouch(box, fixed, metrics);
                    for (const DiagramName &other : d->names())
                        if (!other.lines.isEmpty())
                            clear = clear && !DiagramGeometry::namesTouch(box, other.box, metrics);
                    QVERIFY2(!clear,
                             qPrintable(QStringLiteral("%1 at %2 x %3: \"%4\" left out, though it stands "
                                                       "clear on its one line")
                                            .arg(QLatin1String(language))
                                            .arg(width)
                                            .arg(height)
                                            .arg(text)));
                }
            }
    }
    // The sizes crowd the names enough that some are left out.
    QVERIFY(leftOut > 0);
}

void TestDiagramWidget::longNamesTakeMoreLines_data()
{
    // The rectangle is as wide as the room text, or else as the widest expected line ("|"
    // separates the lines), so that the rows hold with any font; as many lines are allowed as
    // expected; "…" stands for a cut line.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("lines");
    QTest::newRow("fits") << QStringLiteral("Milz") << QString() << QStringLiteral("Milz");
    QTest::newRow("at the blank") << QStringLiteral("Kiefer, Zähne rechte Seite") << QString()
                                  << QStringLiteral("Kiefer, Zähne|rechte Seite");
    QTest::newRow("after the hyphen")
        << QStringLiteral("Herz-Kreislaufsystem") << QString() << QStringLiteral("Herz-|Kreislaufsystem");
    QTest::newRow("inside a long word")
        << QStringLiteral("Zirbeldrüse") << QString() << QStringLiteral("Zirbel|drüse");
    QTest::newRow("three letters left")
        << QStringLiteral("Nervensystem") << QStringLiteral("Nervensyste") << QStringLiteral("Nervensys|tem");
    // a word that misses its line by a letter keeps three of its own letters for the next line,
    // not one letter beside the next word
    QTest::newRow("three letters of the word")
        << QStringLiteral("Aufsteigender Dickdarm") << QStringLiteral("Aufsteigende")
        << QStringLiteral("Aufsteigen|der|Dickdarm");
    QTest::newRow("three letters of the word, Cyrillic")
        << QStringLiteral("Сигмовидная кишка") << QStringLiteral("Сигмовидна")
        << QStringLiteral("Сигмовид|ная кишка");
    QTest::newRow("three lines") << QStringLiteral("Schilddrüse, Rachen, Kehlkopf") << QString()
                                 << QStringLiteral("Schilddrüse,|Rachen,|Kehlkopf");
    QTest::newRow("last line cut") << QStringLiteral("Urogenitalsystem der rechten Körperseite") << QString()
                                   << QStringLiteral("Urogenitalsystem|…");
}

void TestDiagramWidget::longNamesTakeMoreLines()
{
    QFETCH(QString, name);
    QFETCH(QString, room);
    QFETCH(QString, lines);
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    const QFontMetrics metrics(setupFont(painter, 10), &image);
    const QStringList expected = lines.split(QLatin1Char('|'));
    int width = metrics.horizontalAdvance(room);
    if (room.isEmpty())
        for (const QString &line : expected)
            if (line != QStringLiteral("…"))
                width = qMax(width, metrics.horizontalAdvance(line));
    const QStringList shown = DiagramGeometry::nameLines(name, metrics, width, int(expected.size()));
    QCOMPARE(shown.size(), expected.size());
    for (int i = 0; i < shown.size(); ++i) {
        if (expected.at(i) == QStringLiteral("…"))
            QVERIFY2(shown.at(i).endsWith(QStringLiteral("…")), qPrintable(shown.at(i)));
        else
            QCOMPARE(shown.at(i), expected.at(i));
    }
}

void TestDiagramWidget::numbersInsideTheCircles_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("energy");
    QTest::addColumn<int>("scan");
    QTest::addColumn<bool>("rightToLeft");
    // The sizes the results viewer gives its two diagrams on a screen of 1000 x 700: beside the
    // scan lists 570 wide and 345 (the energy diagram in German) to 437 (Chinese) high, in its full
    // view 984 wide and 464 to 526 high, as the results window lays out its page in each language;
    // the smallest size that still shows labels, sizes between, and the report picture and larger.
    const QSize sizes[]
        = { QSize(540, 270), QSize(560, 300),  QSize(570, 345), QSize(570, 352), QSize(570, 368),
            QSize(570, 384), QSize(570, 396),  QSize(570, 405), QSize(570, 407), QSize(570, 437),
            QSize(640, 360), QSize(700, 460),  QSize(984, 464), QSize(984, 466), QSize(984, 503),
            QSize(984, 526), QSize(1400, 600), QSize(1900, 960) };
    for (const QSize &size : sizes)
        for (const bool energy : { false, true }) {
            const QByteArray tag = QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height())
                + (energy ? " energy" : " area");
            QTest::newRow(tag.constData()) << size << energy << 0 << false;
        }
    QTest::newRow("570x407 area, woman") << QSize(570, 407) << false << 1 << false;
    QTest::newRow("570x345 energy, woman") << QSize(570, 345) << true << 1 << false;
    QTest::newRow("570x405 area, right to left") << QSize(570, 405) << false << 0 << true;
    QTest::newRow("570x384 energy, right to left") << QSize(570, 384) << true << 0 << true;
}

void TestDiagramWidget::numbersInsideTheCircles()
{
    // The numbers inside the circles, the sector values and the grid circles' numbers, each stand
    // inside the picture and clear of every other: no two overprint, and two grid numbers never
    // read as one (a blank at least between a number and the circle where the next one starts).
    // The widget draws them where their geometry says, in either layout direction.
    QFETCH(QSize, size);
    QFETCH(bool, energy);
    QFETCH(int, scan);
    QFETCH(bool, rightToLeft);
    DataFile file;
    QVERIFY(file.load(m_scans.at(scan)));
    // As the results window shows them: the energy diagram its energy figures, without mean boxes.
    DiagramWidget widget(energy);
    widget.setShowParams(!energy);
    QVERIFY(widget.load(&file, QStringLiteral("scan"), energy));
    const DiagramWidgetPrivate *d = widget.privatePart();
    const DiagramDataSet &set = widget.diagramData().at(0);
    const auto paint = [&](bool values, QFont *small, QFont *medium) {
        widget.setShowValues(values);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        if (small)
            *small = setupFont(painter, 10);
        if (medium)
            *medium = setupFont(painter, 12);
        widget.paintTo(painter, image.rect(), false);
        return image;
    };
    QFont small;
    QFont captionFont;
    const QImage shown = paint(true, &small, &captionFont);
    const QVector<DiagramGeometry::CircleText> drawn = d->circleTexts();
    const QImage bare = paint(false, nullptr, nullptr);
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty())
        QVERIFY(shown.save(QDir(shots).filePath(QStringLiteral("diagram-numbers-%1.png")
                                                    .arg(QString::fromLatin1(QTest::currentDataTag())
                                                             .replace(QLatin1Char(' '), QLatin1Char('-'))
                                                             .remove(QLatin1Char(','))))));

    // The geometry of each circle, as the painter lays the circles out.
    const QFontMetrics medium(captionFont, &shown);
    const int midX = (size.width() - 1) / 2;
    const int bottom = size.height() - 1 - (energy ? 0 : 3 * medium.height() / 2);
    QVector<DiagramGeometry::CircleText> texts;
    for (const bool left : { true, false }) {
        const QRect side(QPoint(left ? 0 : midX, 0), QPoint(left ? midX : size.width() - 1, bottom));
        const DiagramGeometry::Circle c = DiagramGeometry::circle(side, left, true, true);
        QVector<double> values;
        for (const DiagramValue &value : left ? set.leftValues : set.rightValues)
            values << value.value;
        QVERIFY(values.size() >= 8);
        QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
        const QVector<DiagramGeometry::CircleText> circle
            = DiagramGeometry::circleTexts(c, left, values, d->minValue(), d->maxValue(), small, &device);
        // Every value, with two decimals; numbered grid circles with one, some at least.
        QVector<int> numbered;
        int valueCount = 0;
        for (const DiagramGeometry::CircleText &text : circle) {
            if (text.kind == DiagramGeometry::CircleText::SectorValue) {
                QCOMPARE(text.index, valueCount);
                QCOMPARE(text.text, QString::number(values.at(valueCount), 'f', 2));
                ++valueCount;
            } else {
                QVERIFY(text.index > d->minValue() && text.index < d->maxValue());
                QCOMPARE(text.text, QString::number(text.index, 'f', 1));
                // Shrunk, if at all, no smaller than can be read.
                QVERIFY2(text.font.pointSizeF() * device.logicalDpiY() / 72
                             >= DiagramGeometry::SmallestScaleFont - 1e-6,
                         qPrintable(text.text));
                numbered << text.index;
            }
        }
        QCOMPARE(valueCount, int(values.size()));
        QVERIFY2(numbered.size() >= 2, qPrintable(QStringLiteral("%1 numbers").arg(numbered.size())));
        // Two grid numbers side by side never read as one: the next inner number's circle stands a
        // blank at least right of where a number ends.
        for (const DiagramGeometry::CircleText &outer : circle)
            for (const DiagramGeometry::CircleText &inner : circle) {
                if (outer.kind != DiagramGeometry::CircleText::ScaleNumber
                    || inner.kind != DiagramGeometry::CircleText::ScaleNumber || inner.index >= outer.index)
                    continue;
                const int innerCircle = c.center.x()
                    - int(std::floor(double(inner.index - d->minValue()) * c.radius
                                     / (d->maxValue() - d->minValue())));
                const int end = outer.box.left() + outer.box.width();
                const int blank = QFontMetrics(outer.font, &device).horizontalAdvance(QLatin1Char(' '));
                QVERIFY2(innerCircle - end >= blank,
                         qPrintable(QStringLiteral("%1 ends at %2, the circle of %3 stands at %4")
                                        .arg(outer.text)
                                        .arg(end)
                                        .arg(inner.text)
                                        .arg(innerCircle)));
            }
        texts += circle;
    }
    // The painter drew exactly these.
    QCOMPARE(drawn.size(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        QCOMPARE(drawn.at(i).text, texts.at(i).text);
        QCOMPARE(drawn.at(i).box, texts.at(i).box);
        QCOMPARE(drawn.at(i).corners(), texts.at(i).corners());
    }
    // Inside the picture, and no two overprint.
    const QRectF picture(QPointF(0, 0), QSizeF(size));
    for (int i = 0; i < texts.size(); ++i) {
        QVERIFY2(picture.contains(texts.at(i).corners().boundingRect()), qPrintable(texts.at(i).text));
        for (int j = i + 1; j < texts.size(); ++j)
            QVERIFY2(!texts.at(i).corners().intersects(texts.at(j).corners()),
                     qPrintable(QStringLiteral("%1 overprints %2").arg(texts.at(i).text, texts.at(j).text)));
    }

    // In the pixels: what the numbers add to the picture lies in their boxes (antialiased edges
    // within two pixels), and each box holds letters of its colour: the values red, the grid
    // numbers dark grey.
    QImage boxes(size, QImage::Format_ARGB32_Premultiplied);
    boxes.fill(Qt::black);
    {
        QPainter painter(&boxes);
        painter.setPen(QPen(Qt::white, 4));
        painter.setBrush(Qt::white);
        for (const DiagramGeometry::CircleText &text : qAsConst(texts))
            painter.drawPolygon(text.corners());
    }
    QVector<int> letters(texts.size(), 0);
    int stray = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            if (shown.pixel(x, y) == bare.pixel(x, y))
                continue;
            if (qRed(boxes.pixel(x, y)) == 0)
                ++stray;
            const QColor c = shown.pixelColor(x, y);
            const QPointF at(x + 0.5, y + 0.5);
            for (int i = 0; i < texts.size(); ++i) {
                if (!texts.at(i).corners().containsPoint(at, Qt::OddEvenFill))
                    continue;
                const bool value = texts.at(i).kind == DiagramGeometry::CircleText::SectorValue;
                if (value ? c.red() - c.green() > 80 : c.lightness() < 140)
                    ++letters[i];
            }
        }
    QVERIFY2(stray == 0, qPrintable(QStringLiteral("%1 pixels drawn outside the boxes").arg(stray)));
    for (int i = 0; i < texts.size(); ++i)
        QVERIFY2(
            letters.at(i) >= 2 * texts.at(i).text.size(),
            qPrintable(QStringLiteral("%1: %2 pixels of letters").arg(texts.at(i).text).arg(letters.at(i))));
}

void TestDiagramWidget::factoryAndPictures()
{
    QWidget page;
    new QVBoxLayout(&page);
    DiagramWidget *energy = DiagramWidget::createDiagramWidget(true, &page, false);
    DiagramWidget *area = DiagramWidget::createDiagramWidget(false, &page, true, 0);
    QVERIFY(!energy->getShowParams());
    QVERIFY(area->getShowParams());
    QVERIFY(!energy->getLegendWidget());
    QVERIFY(area->getLegendWidget());
    QCOMPARE(page.layout()->count(), 2);
    QVERIFY(qobject_cast<QSplitter *>(page.layout()->itemAt(0)->widget()));
    QCOMPARE(area->actions().size(), 2);
    QCOMPARE(area->actions().at(0)->text(), QStringLiteral("Show labels"));

    const QString folder
        = qEnvironmentVariable("LUMETRA_BINARY_DIR", m_dir.path()) + QStringLiteral("/pictures");
    QDir().mkpath(folder);
    for (int i = 0; i < 2; ++i) {
        DataFile file;
        QVERIFY(file.load(m_scans.at(i)));
        QVERIFY(area->load(&file, file.userName(), false));
        QVERIFY(energy->load(&file, file.userName(), true));
        DiagramWidget single(false);
        single.setShowParams(true);
        QVERIFY(single.load(&file, file.userName(), false));
        QVERIFY(single.saveAsPicture(folder + QStringLiteral("/diagram_area_%1.png").arg(i), QSize(-1, -1),
                                     false));
        QCOMPARE(QImage(folder + QStringLiteral("/diagram_area_%1.png").arg(i)).size(), QSize(1400, 600));
        QVERIFY(energy->saveAsPicture(folder + QStringLiteral("/diagram_energy_%1.png").arg(i), QSize(-1, -1),
                                      false));
    }
    area->prepareAll();
    QCOMPARE(area->getLegendWidget()->count(), 2);
    QCOMPARE(area->getSelectedDiagram(), 0);
    area->getLegendWidget()->setCurrentRow(1);
    QCOMPARE(area->getSelectedDiagram(), 1);
    area->showTitleAction()->setChecked(true);
    QVERIFY(area->privatePart()->getShowTitle());
    const QPixmap legend = area->getLegendWidget()->getAsPicture(2.0, false);
    const QPixmap joined = area->getAsPicture(QSize(-1, 500), 2.0, true, false);
    QCOMPARE(joined.width(), 2800 + 10 + legend.width());
    QCOMPARE(energy->getAsPicture(QSize(-1, 500), 2.0, true, false).size(), QSize(2800, 1200));
    QVERIFY(area->saveAsPicture(folder + QStringLiteral("/diagram_overlay.png"), QSize(-1, -1), true));
    // Without labels a small picture has no names; the circles stay centred in their halves.
    area->showLabelsAction()->setChecked(false);
    QVERIFY(!area->privatePart()->getShowLabels());
    area->getAsPicture(QSize(539, 400), 1.0, false, false);
    QCOMPARE(area->privatePart()->leftCenter().x(), 269 / 2);
    area->reset();
    QVERIFY(!area->showTitleAction()->isChecked());
    QCOMPARE(area->getLegendWidget()->count(), 0);
}

int TestDiagramWidget::clickLabelsInMenu(DiagramWidget &widget)
{
    int before = -1;
    QTimer::singleShot(0, &widget, [&before] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions()) {
            if (action->text() == QStringLiteral("Show labels")) {
                before = action->isChecked() ? 1 : 0;
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                break;
            }
        }
        if (menu->isVisible())
            menu->close();
    });
    const QPoint at = widget.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &event);
    return before;
}

// Every scan is shown with its labels; the menu's check mark says so, and one click hides them.
void TestDiagramWidget::labelsMenuAfterTheNextScan()
{
    DiagramWidget widget(false);
    widget.resize(900, 450);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    DataFile first;
    QVERIFY(first.load(m_scans.at(0)));
    DataFile second;
    QVERIFY(second.load(m_scans.at(1)));
    QVERIFY(widget.load(&first, first.userName(), false));
    QCOMPARE(clickLabelsInMenu(widget), 1);
    QVERIFY(!widget.privatePart()->getShowLabels());

    widget.reset();
    QVERIFY(widget.load(&second, second.userName(), false));
    QVERIFY(widget.privatePart()->getShowLabels());
    QCOMPARE(clickLabelsInMenu(widget), 1);
    QVERIFY(!widget.privatePart()->getShowLabels());
    QCOMPARE(clickLabelsInMenu(widget), 0);
    QVERIFY(widget.privatePart()->getShowLabels());
}

QTEST_MAIN(TestDiagramWidget)
#include "tst_diagramwidget.moc"
