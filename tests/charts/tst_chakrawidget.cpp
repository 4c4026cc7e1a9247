#include "appconfig.h"
#include "chakrainformation.h"
#include "chakrawidget.h"
#include "datafile.h"
#include "legendwidget.h"
#include "lumetraresources.h"
#include "programcolors.h"
#include "programlanguage.h"
#include "serverfixture.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// The chakra chart: its geometry, the pointer over the chakras, the legend link, the caches and
// pictures of a man's and a woman's scan computed by the stand-in server.
class TestChakraWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawingsAreWellFormed();
    void geometry_data();
    void geometry();
    void radiusAndPosition_data();
    void radiusAndPosition();
    void emptyChart();
    void hoverAndClick();
    void legendAndPictures();
    void sideTextsAtOuterEdges_data();
    void sideTextsAtOuterEdges();
    void captionsBetweenTheLines_data();
    void captionsBetweenTheLines();
    void centresFigureHoldsTheSpine_data();
    void centresFigureHoldsTheSpine();
    void alignmentTextWhole_data();
    void alignmentTextWhole();

private:
    std::unique_ptr<ServerFixture> m_server;
    QTemporaryDir m_dir;
    QStringList m_scans;
};

void TestChakraWidget::initTestCase()
{
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    m_server = std::make_unique<ServerFixture>();
    ServerOptions options;
    options.createDemo = false;
    QVERIFY(m_server->start(options));
    for (int sex = 0; sex < 2; ++sex) {
        m_scans << m_server->saveFullScan(m_dir.path(),
                                          sex ? QStringLiteral("Anna") : QStringLiteral("Boris"), sex);
        QVERIFY(!m_scans.last().isEmpty());
    }
}

void TestChakraWidget::drawingsAreWellFormed()
{
    const QString source = qEnvironmentVariable("LUMETRA_SOURCE_DIR");
    QStringList names { QStringLiteral("man-chakra.svg"), QStringLiteral("woman-chakra.svg"),
                        QStringLiteral("man-chakra-black.svg"), QStringLiteral("woman-chakra-black.svg"),
                        QStringLiteral("vertebras-front.svg") };
    for (int i = 1; i <= 7; ++i)
        names << QStringLiteral("chakra_%1_white.svg").arg(i);
    for (const QString &name : names) {
        QProcess xmllint;
        xmllint.start(QStringLiteral("xmllint"),
                      { QStringLiteral("--noout"), source + QStringLiteral("/src/charts/images/") + name });
        QVERIFY2(xmllint.waitForFinished(30000), "xmllint is installed by scripts/deps");
        QCOMPARE(xmllint.exitCode(), 0);
        QVERIFY2(QFile::exists(QStringLiteral(":/images/") + name), qPrintable(name));
    }
    // The coloured view's background: our SVG, rendered to a JPEG at build time.
    QProcess xmllint;
    xmllint.start(
        QStringLiteral("xmllint"),
        { QStringLiteral("--noout"), source + QStringLiteral("/src/charts/artwork/chakrasbg.svg") });
    QVERIFY(xmllint.waitForFinished(30000));
    QCOMPARE(xmllint.exitCode(), 0);
    QImageReader background(QStringLiteral(":/images/chakrasbg.jpg"));
    QCOMPARE(background.format(), QByteArray("jpeg"));
    QCOMPARE(background.read().size(), QSize(1800, 1300));
}

void TestChakraWidget::geometry_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("numberWidth");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("maxRadius");
    QTest::addColumn<int>("leftX");
    QTest::addColumn<int>("rightX");
    QTest::addColumn<int>("centerX");
    QTest::addColumn<int>("chakra1Y");
    QTest::addColumn<int>("chakra7Y");
    // 650 / 7.5 = 86.67 -> 86; max radius 43.
    QTest::newRow("picture") << QRect(0, 0, 900, 650) << 6 << 86 << 43 << 53 << 846 << 449 << 563 << 47;
    QTest::newRow("offset") << QRect(10, 20, 300, 150) << 6 << 20 << 10 << 30 << 289 << 159 << 149 << 29;
}

void TestChakraWidget::geometry()
{
    QFETCH(QRect, rect);
    QFETCH(int, numberWidth);
    const ChakraGeometry g = ChakraGeometry::compute(rect, numberWidth, 0);
    QTEST(g.step, "step");
    QTEST(g.maxRadius, "maxRadius");
    QTEST(g.leftX, "leftX");
    QTEST(g.rightX, "rightX");
    QTEST(g.centerX, "centerX");
    QTEST(g.chakraY(0), "chakra1Y");
    QTEST(g.chakraY(6), "chakra7Y");
}

void TestChakraWidget::radiusAndPosition_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("radius");
    QTest::addColumn<double>("asymmetry");
    QTest::addColumn<int>("x");
    // With max radius 43: 5 + trunc(38 * v / 8); width 793 from 53 to 846.
    QTest::newRow("zero") << 0.0 << 5 << 0.0 << 846 - 396;
    QTest::newRow("negative") << -2.0 << 5 << 3.0 << 53;
    QTest::newRow("four") << 4.0 << 24 << -3.0 << 846;
    QTest::newRow("eight") << 8.0 << 43 << 5.0 << 53;
    QTest::newRow("above") << 12.0 << 43 << -7.0 << 846;
    QTest::newRow("one") << 1.0 << 9 << 1.0 << 846 - 528;
}

void TestChakraWidget::radiusAndPosition()
{
    QFETCH(double, value);
    QFETCH(double, asymmetry);
    const ChakraGeometry g = ChakraGeometry::compute(QRect(0, 0, 900, 650), 6, 0);
    QTEST(g.radiusByValue(value), "radius");
    QTEST(g.xByAsymmetry(asymmetry), "x");
}

void TestChakraWidget::emptyChart()
{
    ChakraWidget widget;
    QVERIFY(!widget.load(nullptr, QStringLiteral("none")));
    const QImage picture = widget.getAsPicture(QSize(-1, -1), 2.0, false, false).toImage();
    QCOMPARE(picture.size(), QSize(1800, 1300));
    QCOMPARE(widget.privatePart()->findChakraByXY(450, 300), -1);
    // The green zone is drawn in light colours at alpha 30 over white.
    const ChakraGeometry &g = widget.privatePart()->geometry();
    const QColor zone = picture.pixelColor(2 * (g.centerX + g.zoneWidth() / 2), 2 * 5);
    QColor expected = ZoneColors::ZGreen;
    QVERIFY(qAbs(zone.red() - (255 - (255 - expected.red()) * 30 / 255)) <= 1);
    ChakraDataSet set;
    QVERIFY(!widget.privatePart()->selectedChakraDataSet(set));
}

void TestChakraWidget::hoverAndClick()
{
    DataFile file;
    QVERIFY(file.load(m_scans.at(0)));
    QWidget holder;
    new QVBoxLayout(&holder);
    ChakraWidget *widget = ChakraWidget::createChakraWidget(&holder, false, false);
    QVERIFY(widget->load(&file, QStringLiteral("Boris")));
    holder.resize(900, 650);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    widget->repaint();
    const ChakraWidgetPrivate *d = widget->privatePart();
    QSignalSpy over(widget, &ChakraWidget::mouseOverChakra);
    QSignalSpy clicked(widget, &ChakraWidget::clickOnChakra);
    const auto centre
        = [d](int chakra) { return QPoint(d->computeChakraX(0, chakra), d->geometry().chakraY(chakra)); };
    QTest::mouseMove(widget, centre(2));
    QCOMPARE(over.count(), 1);
    QCOMPARE(over.last().at(1).toInt(), 2);
    QTest::mouseMove(widget, centre(2) + QPoint(1, 1));
    QCOMPARE(over.count(), 1);
    QTest::mouseMove(widget, centre(3));
    QCOMPARE(over.count(), 2);
    QCOMPARE(over.last().at(1).toInt(), 3);
    QTest::mouseClick(widget, Qt::LeftButton, {}, centre(4));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().at(0).toInt(), 4);
    QTest::mouseClick(widget, Qt::RightButton, {}, centre(4));
    QCOMPARE(clicked.count(), 1);
    // Off every circle: a far corner.
    QTest::mouseMove(widget, QPoint(2, 2));
    QCOMPARE(over.last().at(1).toInt(), -1);
    // Outside 0..6 nothing opens.
    widget->showChakraInfo(7);
    widget->showChakraInfo(-1);
}

void TestChakraWidget::legendAndPictures()
{
    QWidget page;
    new QVBoxLayout(&page);
    ChakraWidget *widget = ChakraWidget::createChakraWidget(&page, true, false);
    QVERIFY(widget->getLegendWidget());
    const QString folder
        = qEnvironmentVariable("LUMETRA_BINARY_DIR", m_dir.path()) + QStringLiteral("/pictures");
    QDir().mkpath(folder);
    for (int i = 0; i < 2; ++i) {
        DataFile file;
        QVERIFY(file.load(m_scans.at(i)));
        ChakraWidget single;
        QVERIFY(single.load(&file, file.userName()));
        single.setShowInfo(true);
        QVERIFY(single.saveAsPicture(folder + QStringLiteral("/chakras_%1.png").arg(i), QSize(-1, -1), false,
                                     false));
        QCOMPARE(QImage(folder + QStringLiteral("/chakras_%1.png").arg(i)).size(), QSize(900, 650));
        single.setSimpleView(false);
        QVERIFY(single.saveAsPicture(folder + QStringLiteral("/chakras_coloured_%1.png").arg(i),
                                     QSize(-1, -1), false, false));
        single.setOnlyCenters(true);
        QVERIFY(single.saveAsPicture(folder + QStringLiteral("/chakras_centres_%1.png").arg(i), QSize(-1, -1),
                                     false, false));
        QVERIFY(widget->load(&file, QStringLiteral("scan %1").arg(i)));
    }
    QCOMPARE(widget->selectedChakraData(), 1);
    widget->prepareAll();
    QCOMPARE(widget->selectedChakraData(), 0);
    const QPixmap legend = widget->getLegendWidget()->getAsPicture(1.0, false);
    QCOMPARE(widget->getAsPicture(QSize(-1, 500), 1.0, true, false).width(), 900 + 10 + legend.width());
    QVERIFY(
        widget->saveAsPicture(folder + QStringLiteral("/chakras_overlay.png"), QSize(-1, -1), true, true));

    // The body picture is rendered once per height and ratio.
    const int renders = widget->privatePart()->bodyRenders();
    widget->getAsPicture(QSize(-1, -1), 1.0, false, false);
    QCOMPARE(widget->privatePart()->bodyRenders(), renders);
    widget->getAsPicture(QSize(-1, -1), 2.0, false, false);
    QCOMPARE(widget->privatePart()->bodyRenders(), renders + 1);

    // The display settings go to the chart group.
    widget->setSimpleView(false);
    widget->setOnlyCenters(true);
    widget->saveToConfig(QStringLiteral("chakrawidget"));
    ChakraWidget other;
    other.loadFromConfig(QStringLiteral("chakrawidget"));
    QVERIFY(!other.simpleView());
    QVERIFY(other.onlyCenters());
    widget->reset();
    QCOMPARE(widget->chakraData().size(), 0);
    QCOMPARE(widget->getLegendWidget()->count(), 0);
}

void TestChakraWidget::sideTextsAtOuterEdges_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("simple");
    QTest::newRow("left to right") << Qt::LeftToRight << QSize(640, 385) << true;
    QTest::newRow("right to left") << Qt::RightToLeft << QSize(640, 385) << true;
    QTest::newRow("right to left, picture") << Qt::RightToLeft << QSize(900, 650) << true;
    QTest::newRow("right to left, coloured") << Qt::RightToLeft << QSize(640, 385) << false;
}

// The chart is the same in both directions ("Extravert" on the left, where positive asymmetry is
// drawn), and each side's text block keeps to its outer edge, clear of the body in the middle.
// Right to left both blocks used to stand against the figure.
void TestChakraWidget::sideTextsAtOuterEdges()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QSize, size);
    QFETCH(bool, simple);
    QGuiApplication::setLayoutDirection(direction);
    const auto leftToRight = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    DataFile file;
    QVERIFY(file.load(m_scans.at(0)));
    ChakraWidget widget;
    widget.setSimpleView(simple);
    QVERIFY(widget.load(&file, QStringLiteral("Boris")));
    // As the window shows it: the widget's painter lays out in the widget's direction.
    QCOMPARE(widget.layoutDirection(), direction);
    widget.resize(size);
    const QImage picture = widget.grab().toImage();
    QVERIFY(!picture.isNull());
    const ChakraWidgetPrivate *chart = widget.privatePart();
    const ChakraGeometry &g = chart->geometry();
    const QRect left = chart->leftCaptionRect();
    const QRect right = chart->rightCaptionRect();
    const QRect body = chart->bodyRect();
    QVERIFY(!left.isEmpty() && !right.isEmpty() && !body.isEmpty());
    const auto text = [](const QRect &r) { return QStringLiteral("%1..%2").arg(r.left()).arg(r.right()); };
    QVERIFY2(qAbs(left.left() - (g.leftX + 2)) <= 1, qPrintable(text(left)));
    QVERIFY2(qAbs(right.right() - (2 * g.centerX - g.leftX - 3)) <= 1, qPrintable(text(right)));
    QVERIFY2(left.right() < body.left(), qPrintable(text(left) + QLatin1Char(' ') + text(body)));
    QVERIFY2(right.left() > body.right(), qPrintable(text(right) + QLatin1Char(' ') + text(body)));
    if (!qEnvironmentVariableIsEmpty("LUMETRA_TEST_SHOTS"))
        picture.save(QDir(qEnvironmentVariable("LUMETRA_TEST_SHOTS"))
                         .filePath(QStringLiteral("chakras-%1-%2-%3.png")
                                       .arg(int(direction))
                                       .arg(size.width())
                                       .arg(simple)));
}

void TestChakraWidget::captionsBetweenTheLines_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("simple");
    // The chart in a results window of 1600 x 1000 and of 1000 x 700, beside the scan lists of a
    // main window 1000 pixels wide, and a picture.
    const QSize sizes[] = { QSize(640, 385), QSize(460, 420), QSize(380, 360), QSize(900, 650) };
    for (const char *language : { "en", "de", "el", "ru", "es", "fr" }) {
        for (const QSize &size : sizes) {
            for (bool simple : { true, false }) {
                const QByteArray tag = QByteArray(language) + ' ' + QByteArray::number(size.width()) + 'x'
                    + QByteArray::number(size.height()) + (simple ? " simple" : " coloured");
                QTest::newRow(tag.constData()) << QString::fromLatin1(language) << size << simple;
            }
        }
    }
}

// The nervous-centres chart: each side's caption stays between its two dashed lines, in every
// language and at the sizes the windows give the chart.
void TestChakraWidget::captionsBetweenTheLines()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    QFETCH(bool, simple);
    const ProgramLanguage shown(language);
    QVERIFY(shown.isLoaded());
    ChakraWidgetPrivate chart;
    chart.setOnlyCenters(true);
    chart.setSimpleView(simple);
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        chart.paintTo(painter, QRect(QPoint(0, 0), size), false);
    }
    if (!qEnvironmentVariableIsEmpty("LUMETRA_TEST_SHOTS"))
        canvas.save(
            QDir(qEnvironmentVariable("LUMETRA_TEST_SHOTS"))
                .filePath(QStringLiteral("centres-%1.png").arg(QTest::currentDataTag()).replace(' ', '-')));
    const ChakraGeometry &g = chart.geometry();
    const int zoneW = g.zoneWidth();
    const QRect left = chart.leftCaptionRect();
    const QRect right = chart.rightCaptionRect();
    const auto text = [&](const QRect &r, int from, int to) {
        return QStringLiteral("caption %1..%2 between the lines at %3 and %4")
            .arg(r.left())
            .arg(r.right())
            .arg(from)
            .arg(to);
    };
    QVERIFY(!left.isEmpty() && !right.isEmpty());
    QVERIFY2(left.left() > g.leftX && left.right() < g.centerX - zoneW,
             qPrintable(text(left, g.leftX, g.centerX - zoneW)));
    QVERIFY2(right.left() > g.centerX + zoneW && right.right() < g.rightX,
             qPrintable(text(right, g.centerX + zoneW, g.rightX)));
    // Nor does a chakra's dashed line run through the words: inside the captions no pixel has the
    // colour of a chakra line.
    if (!simple)
        return;
    const auto &chakras = ChakraInformation::instance()->items();
    QCOMPARE(chakras.size(), 7);
    for (const QRect &caption : { left, right }) {
        for (int i = 0; i < 7; ++i) {
            const int y = g.chakraY(i);
            if (y < caption.top() || y > caption.bottom())
                continue;
            int crossed = 0;
            for (int x = caption.left(); x <= caption.right(); ++x)
                crossed += canvas.pixel(x, y) == chakras.at(i)->color().rgb();
            QVERIFY2(crossed == 0,
                     qPrintable(QStringLiteral("chakra %1 line crosses the caption at %2..%3, row %4")
                                    .arg(i + 1)
                                    .arg(caption.left())
                                    .arg(caption.right())
                                    .arg(y)));
        }
    }
}

void TestChakraWidget::centresFigureHoldsTheSpine_data()
{
    // The expected numbers are worked out by hand from the chart size and the pictures' own sizes
    // (the figure 200 x 540, the spine 100 x 476 with its ink from 30.85 to 69.05 across and 9.25
    // to 464.35 down):
    // 300 x 400: step 53, picture area 300 x 347; the figure fits 540 x 625 as 231 x 625, cut to its
    // top five ninths (347 rows); the spine fits 240 x 278 as 58 x 278 and lies at (86, 62), nine
    // fiftieths of the cut height down.
    // 900 x 650: step 86, area 900 x 564; figure 375 x 1015 cut to 563 rows; spine 94 x 451 at
    // (140, 101).
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("bodySize");
    QTest::addColumn<QRect>("spineInk");
    QTest::addColumn<int>("figureLeft");
    QTest::addColumn<int>("figureRight");
    QTest::newRow("300 x 400") << QSize(300, 400) << QSize(231, 347)
                               << QRect(QPoint(104, 67), QPoint(126, 333)) << 19 << 212;
    QTest::newRow("900 x 650") << QSize(900, 650) << QSize(375, 563)
                               << QRect(QPoint(169, 110), QPoint(205, 541)) << 31 << 344;
}

// In the nervous-centres mode the spine is laid into the upper part of the front figure, its top a
// little below the cut figure's top, so that all of it stays inside the picture. Sizes and places
// are checked against numbers worked out by hand and against the picture's ink: the spine's
// yellow, the figure's grey blue.
void TestChakraWidget::centresFigureHoldsTheSpine()
{
    QFETCH(QSize, size);
    QFETCH(QSize, bodySize);
    QFETCH(QRect, spineInk);
    QFETCH(int, figureLeft);
    QFETCH(int, figureRight);
    ChakraWidgetPrivate chart;
    chart.setOnlyCenters(true);
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        chart.paintTo(painter, QRect(QPoint(0, 0), size), false);
    }
    const QImage body = chart.bodyPicture().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(body.size(), bodySize);

    QRect spine;
    QRect figure;
    for (int y = 0; y < body.height(); ++y) {
        for (int x = 0; x < body.width(); ++x) {
            const QColor c = body.pixelColor(x, y);
            if (c.alpha() < 128)
                continue;
            if (c.red() - c.blue() > 40)
                spine |= QRect(x, y, 1, 1);
            else if (c.blue() > c.red())
                figure |= QRect(x, y, 1, 1);
        }
    }
    const auto near = [](int a, int b) { return qAbs(a - b) <= 2; };
    const auto text = [](const QRect &r) {
        return QStringLiteral("(%1, %2)..(%3, %4)").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
    };
    QVERIFY2(near(spine.left(), spineInk.left()) && near(spine.right(), spineInk.right())
                 && near(spine.top(), spineInk.top()) && near(spine.bottom(), spineInk.bottom()),
             qPrintable(text(spine)));
    // The figure keeps its whole width, and the cut runs through its arms at the last row.
    QVERIFY2(near(figure.left(), figureLeft) && near(figure.right(), figureRight), qPrintable(text(figure)));
    QCOMPARE(figure.bottom(), bodySize.height() - 1);
}

void TestChakraWidget::alignmentTextWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("simple");
    for (const char *language : { "en", "ar", "de", "ru" })
        for (bool simple : { true, false })
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(
                QLatin1String(language), simple ? QStringLiteral("simple") : QStringLiteral("coloured"))))
                << QString::fromLatin1(language) << simple;
}

// The chosen scan's alignment at the chart's top left, ten pixels in, stands whole in every
// language: right to left its start ("محاذاة") was pushed past the chart's right edge and cut.
void TestChakraWidget::alignmentTextWhole()
{
    QFETCH(QString, language);
    QFETCH(bool, simple);
    const ProgramLanguage shown(language);
    QVERIFY(shown.isLoaded());
    const Qt::LayoutDirection direction = language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight;
    QGuiApplication::setLayoutDirection(direction);
    const auto leftToRight = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    DataFile file;
    QVERIFY(file.load(m_scans.at(0)));
    ChakraWidget widget;
    widget.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    widget.setSimpleView(simple);
    QVERIFY(widget.load(&file, QStringLiteral("Boris")));
    QCOMPARE(widget.layoutDirection(), direction);
    widget.resize(460, 420);
    widget.setShowInfo(true);
    const QImage withInfo = widget.grab().toImage();
    widget.setShowInfo(false);
    const QImage withoutInfo = widget.grab().toImage();
    QRect changed;
    for (int y = 0; y < withInfo.height(); ++y)
        for (int x = 0; x < withInfo.width(); ++x)
            if (withInfo.pixel(x, y) != withoutInfo.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    const QString info = QStringLiteral("%1 %2%")
                             .arg(QCoreApplication::translate("ChakraWidgetPrivate", "Alignment"))
                             .arg(int(widget.chakraData().first().midAlign));
    QFont captionFont = widget.font();
    captionFont.setPointSize(qMax(1, 12 * 72 / widget.logicalDpiY()));
    if (!simple)
        captionFont.setWeight(75);
    const int textWidth = QFontMetrics(captionFont, &widget).horizontalAdvance(info);
    const QString seen = QStringLiteral("\"%1\" (%2 wide) drawn over %3..%4 of 0..%5")
                             .arg(info)
                             .arg(textWidth)
                             .arg(changed.left())
                             .arg(changed.right())
                             .arg(widget.width() - 1);
    QVERIFY2(!changed.isEmpty(), qPrintable(seen));
    QVERIFY2(changed.left() >= 9 && changed.left() <= 12, qPrintable(seen));
    QVERIFY2(changed.width() >= textWidth - 4 && changed.right() < widget.width() - 1, qPrintable(seen));
}

QTEST_MAIN(TestChakraWidget)
#include "tst_chakrawidget.moc"
