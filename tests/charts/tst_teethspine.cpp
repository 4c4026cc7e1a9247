/*
 * Checks the tooth and spine charts at three levels: the raw outline steps, the items a widget
 * builds from a list of teeth or vertebras, and the picture or click that results. One scan per
 * sex is saved in initTestCase, and only the last test reads those two files; the other tests make
 * their own small lists and need no scan. The table of tooth boxes ties several tests together,
 * because its row number is also the outline index, the row index of the data-driven test and the
 * number a click selects. Its boxes are in chart units, on a drawing 160 wide and 256 high.
 */
#include "datafile.h"
#include "drawingutils.h"
#include "organsparams.h"
#include "serverfixture.h"
#include "system.h"
#include "teethoutlines.h"
#include "teethwidget.h"
#include "tooth.h"
#include "vertebraswidget.h"

#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The dental and spine charts: our outlines and drawings, the colouring from a scan, selection by
// click, and pictures of a man's and a woman's scan computed by the stand-in server.
class TestTeethSpine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawingsAreWellFormed();
    void outlinesStayInsideTheirTeeth_data();
    void outlinesStayInsideTheirTeeth();
    void outlineSteps();
    void teethColours();
    void clickSelectsTheToothUnderThePointer();
    void numbersStandClearOfTheTeeth_data();
    void numbersStandClearOfTheTeeth();
    void spinePositions();
    void scansOfAManAndAWoman();

private:
    // Makes one Tooth for each value, numbered from 0 in list order, so { 1.0, 9.0 } gives index 0
    // with 1.0 and index 1 with 9.0.
    static QVector<Tooth *> teeth(QObject *owner, const QVector<double> &values);
    std::unique_ptr<ServerFixture> m_server;
    // Holds the saved scans, and the pictures too when LUMETRA_BINARY_DIR is not set. The folder
    // is deleted with the test object.
    QTemporaryDir m_dir;
    // Indexed by sex: 0 is Boris's scan, 1 is Anna's.
    QStringList m_scans;
};

namespace {

struct ToothBounds
{
    int tooth;
    double x0, x1, y0, y1;
};

// Row order matters: row i must describe outline i. The rows run 11 to 18, 21 to 28, 31 to 38, 41
// to 48, so tooth 36 is row 8 + 8 + 5 = 21.
const ToothBounds toothBounds[32] = {
    { 11, 62.2, 80.3, 4.0, 23.1 },      { 12, 45.3, 63.5, 10.6, 29.1 },
    { 13, 31.8, 53.4, 20.3, 39.9 },     { 14, 24.4, 45.5, 34.7, 52.0 },
    { 15, 19.1, 41.3, 49.5, 65.4 },     { 16, 11.6, 37.0, 63.8, 84.5 },
    { 17, 7.2, 35.2, 82.4, 101.6 },     { 18, 8.8, 36.6, 101.4, 120.4 },
    { 21, 79.7, 97.8, 4.0, 23.1 },      { 22, 96.5, 114.7, 10.6, 29.1 },
    { 23, 106.6, 128.2, 20.3, 39.9 },   { 24, 114.5, 135.6, 34.7, 52.0 },
    { 25, 118.7, 140.9, 49.5, 65.4 },   { 26, 123.0, 148.4, 63.8, 84.5 },
    { 27, 124.8, 152.8, 82.4, 101.6 },  { 28, 123.4, 151.2, 101.4, 120.4 },
    { 31, 80.5, 95.6, 234.9, 252.6 },   { 32, 94.0, 111.5, 230.2, 248.4 },
    { 33, 104.0, 124.7, 221.2, 239.6 }, { 34, 113.3, 134.4, 209.9, 227.0 },
    { 35, 119.6, 141.6, 197.3, 213.8 }, { 36, 125.1, 150.2, 180.1, 200.8 },
    { 37, 127.9, 155.3, 162.4, 182.5 }, { 38, 126.5, 154.7, 143.5, 162.9 },
    { 41, 64.4, 79.5, 234.4, 252.6 },   { 42, 48.5, 66.0, 229.8, 248.4 },
    { 43, 35.3, 56.0, 221.2, 239.6 },   { 44, 25.6, 46.7, 209.9, 227.0 },
    { 45, 18.4, 40.4, 197.3, 213.8 },   { 46, 9.8, 34.9, 180.1, 200.8 },
    { 47, 4.7, 32.1, 162.4, 182.5 },    { 48, 5.3, 33.5, 143.5, 162.9 },
};

// Replays the steps into a painter path. Types 0 and 1 read two numbers; every other type is taken
// as a cubic and must carry six, two control points and then the end point.
QPainterPath pathOf(const QVector<ImageNoteItemPathItem> &steps)
{
    QPainterPath path;
    for (const ImageNoteItemPathItem &step : steps) {
        const QVector<double> &p = step.points;
        if (step.type == 0)
            path.moveTo(p[0], p[1]);
        else if (step.type == 1)
            path.lineTo(p[0], p[1]);
        else
            path.cubicTo(p[0], p[1], p[2], p[3], p[4], p[5]);
    }
    return path;
}

} // namespace

// Qt Test runs this before the other tests and skips them if it fails, so a server that does not
// start stops the whole run here. The loop must go 0 then 1 to keep m_scans indexed by sex.
void TestTeethSpine::initTestCase()
{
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

QVector<Tooth *> TestTeethSpine::teeth(QObject *owner, const QVector<double> &values)
{
    QVector<Tooth *> list;
    for (int i = 0; i < values.size(); ++i)
        list << new Tooth(i, QStringLiteral("t%1").arg(i), values.at(i), owner);
    return list;
}

void TestTeethSpine::drawingsAreWellFormed()
{
    const QString source = qEnvironmentVariable("LUMETRA_SOURCE_DIR");
    QVERIFY(!source.isEmpty());
    for (const QString &name : { QStringLiteral("teeth.svg"), QStringLiteral("vertebras.svg") }) {
        QProcess xmllint;
        xmllint.start(QStringLiteral("xmllint"),
                      { QStringLiteral("--noout"), source + QStringLiteral("/src/charts/images/") + name });
        // The wait fails both when xmllint cannot be started and when it takes over 30 seconds.
        // The exit code means something only once the process has finished, so it is read
        // afterwards.
        QVERIFY2(xmllint.waitForFinished(30000), "xmllint is installed by scripts/deps");
        QCOMPARE(xmllint.exitCode(), 0);
    }
}

void TestTeethSpine::outlinesStayInsideTheirTeeth_data()
{
    QTest::addColumn<int>("index");
    // The row is tagged with the tooth number, so a failure names tooth 36 while the test itself
    // receives index 21.
    for (int i = 0; i < 32; ++i)
        QTest::newRow(qPrintable(QString::number(toothBounds[i].tooth))) << i;
}

void TestTeethSpine::outlinesStayInsideTheirTeeth()
{
    QFETCH(int, index);
    const ToothBounds &b = toothBounds[index];
    const QRectF bounds = pathOf(teethOutlines().at(index)).boundingRect();
    // The table has one decimal, and rounding to one decimal can shift an edge by up to 0.05,
    // which the 0.06 margin absorbs. Tooth 11, for example, may start at 62.14 instead of 62.2.
    QVERIFY2(bounds.left() >= b.x0 - 0.06 && bounds.right() <= b.x1 + 0.06 && bounds.top() >= b.y0 - 0.06
                 && bounds.bottom() <= b.y1 + 0.06,
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(bounds.x())
                            .arg(bounds.y())
                            .arg(bounds.width())
                            .arg(bounds.height())));
    // The outline fills most of its box: a rasterised tooth covers its centre.
    QVERIFY(pathOf(teethOutlines().at(index)).contains(QPointF((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2)));
}

void TestTeethSpine::outlineSteps()
{
    int steps = 0;
    int cubics = 0;
    for (const auto &outline : teethOutlines()) {
        steps += outline.size();
        for (const ImageNoteItemPathItem &step : outline)
            cubics += step.type == 2;
        QCOMPARE(outline.first().type, 0);
        QCOMPARE(outline.last().type, 2);
        // A cubic's numbers from the fifth on are its end point, so this asks each outline to end
        // exactly where its first step began, leaving no gap in the contour.
        QCOMPARE(outline.last().points.mid(4), outline.first().points);
    }
    QCOMPARE(steps, 378);
    QCOMPARE(cubics, 194);
    // Index 31 is tooth 48 and index 24 is tooth 41. These fixed values, like the two totals
    // above, must be updated whenever the outlines are deliberately redrawn.
    QCOMPARE(teethOutlines().at(31).first().points, (QVector<double> { 11.4372, 144.799 }));
    QCOMPARE(teethOutlines().at(24).size(), 7);
}

void TestTeethSpine::teethColours()
{
    TeethWidget widget;
    QObject owner;
    // An empty list is refused, while the next line shows that 40 values, more than the 32 teeth,
    // are accepted.
    QVERIFY(!widget.load({}));
    QVERIFY(widget.load(teeth(&owner, QVector<double>(40, 5.0))));
    QColor expected = getEnergyColor(5.0);
    expected.setAlpha(128);
    // Finds a fill by its uid, which is 1000 plus the tooth index. If no item has that uid the
    // result is an invalid colour, which cannot equal the expected one.
    const auto fillOf = [&widget](int uid) {
        for (ImageNoteItem *item : widget.items()) {
            if (item->uid() == uid)
                return item->brushColor();
        }
        return QColor();
    };
    QCOMPARE(fillOf(1000), expected);
    QCOMPARE(fillOf(1031), expected);
    // A shorter list clears the teeth it does not name.
    QVERIFY(widget.load(teeth(&owner, { 1.0, 9.0 })));
    QCOMPARE(fillOf(1031).alpha(), 0);
    // Index 1 now holds 9.0 instead of 5.0, so its colour must have left the old one.
    QVERIFY(fillOf(1001) != expected);
}

void TestTeethSpine::clickSelectsTheToothUnderThePointer()
{
    QWidget holder;
    auto *widget = new TeethWidget(&holder);
    widget->resize(650, 900);
    holder.resize(650, 900);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    // repaint() draws at once instead of queueing, so the widget has been painted at its final
    // size before its frame is read.
    widget->repaint();
    QSignalSpy selected(widget, &ImageNotesWidget::itemSelected);
    const QRect frame = widget->pictureFrame();
    const double ratio = widget->devicePixelRatioF();
    // Turns chart units into a widget position. The frame's size is divided by the device pixel
    // ratio because mouse clicks use logical pixels: with a frame 400 wide and a ratio of 2, x =
    // 80 lands 80 / 160 * 400 / 2 = 100 pixels from the left edge.
    const auto at = [&](double x, double y) {
        return QPoint(frame.left() + qRound(x / 160 * frame.width() / ratio),
                      frame.top() + qRound(y / 256 * frame.height() / ratio));
    };
    // Tooth 36 (index 21).
    QTest::mouseClick(widget, Qt::LeftButton, {}, at((125.1 + 150.2) / 2, (180.1 + 200.8) / 2));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(widget->selectedItem(), 21);
    // The caption "Upper" and the gap between the arches select nothing.
    QTest::mouseClick(widget, Qt::LeftButton, {}, at(80, 70));
    QTest::mouseClick(widget, Qt::LeftButton, {}, at(80, 128));
    // The count staying at 1 shows that a click on an empty place neither sends the signal nor
    // drops the current selection.
    QCOMPARE(selected.count(), 1);
    QCOMPARE(widget->selectedItem(), 21);
    widget->selectItem(-1);
    QCOMPARE(widget->selectedItem(), -1);
}

void TestTeethSpine::numbersStandClearOfTheTeeth_data()
{
    QTest::addColumn<QSize>("size");
    // The teeth page at a 1000-pixel window (the chart about 240 pixels wide), at 1600 pixels, and
    // the report's picture.
    QTest::newRow("240x420") << QSize(240, 420);
    QTest::newRow("330x560") << QSize(330, 560);
    QTest::newRow("650x900") << QSize(650, 900);
}

void TestTeethSpine::numbersStandClearOfTheTeeth()
{
    QFETCH(QSize, size);
    TeethWidget widget;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(14);
    widget.setFont(font);
    // The dark theme's colours, where the numbers were hardest to read.
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, QColor(0x1E, 0x1E, 0x1E));
    palette.setColor(QPalette::WindowText, QColor(0xEB, 0xEB, 0xEB));
    widget.setPalette(palette);
    QObject owner;
    QVERIFY(widget.load(teeth(&owner, QVector<double>(32, 5.0))));
    QImage image(size, QImage::Format_ARGB32);
    QPainter painter(&image);
    widget.paintTo(painter, image.rect());
    painter.end();
    // With LUMETRA_TEST_SHOTS naming a folder, the chart's picture goes there for a look.
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty())
        image.save(QDir(shots).filePath(QStringLiteral("teeth-%1.png").arg(QTest::currentDataTag())));

    QVector<QPainterPath> outlines;
    QVector<int> teethIndices;
    QStringList numbers;
    for (ImageNoteItem *item : widget.items()) {
        if (auto *path = qobject_cast<ImageNoteItemPath *>(item)) {
            // Items from FillUid up are the coloured fills. Skipping them leaves one outline per
            // tooth, which the count of 32 relies on.
            if (path->uid() >= TeethWidget::FillUid)
                continue;
            // An item's path is in fractions of its rectangle. QTransform applies the later call
            // first, so points are scaled and then moved: (0.5, 0.5) in a 20 by 10 rectangle at
            // (100, 40) becomes (110, 45).
            QTransform transform;
            transform.translate(path->rect().left(), path->rect().top());
            transform.scale(path->rect().width(), path->rect().height());
            outlines << transform.map(path->path());
            teethIndices << path->uid();
        }
    }
    QCOMPARE(outlines.size(), 32);
    for (ImageNoteItem *item : widget.items()) {
        auto *text = qobject_cast<ImageNoteItemText *>(item);
        // Keeps two-character texts that start with a digit, which leaves out captions such as
        // "Upper".
        if (!text || text->text().size() != 2 || !text->text().at(0).isDigit())
            continue;
        numbers << text->text();
        // The number's text box, one pixel around it, touches no tooth; it stays in the picture.
        const QRect box = text->rect();
        QVERIFY(box.width() > 0 && box.height() > 0);
        // The intersection test counts the filled area, so a number lying wholly inside a tooth is
        // caught as well as one crossing its edge.
        for (int k = 0; k < outlines.size(); ++k)
            QVERIFY2(!outlines.at(k).intersects(QRectF(box).adjusted(-1, -1, 1, 1)),
                     qPrintable(QStringLiteral("%1 over tooth index %2 (box %3,%4 %5x%6)")
                                    .arg(text->text())
                                    .arg(teethIndices.at(k))
                                    .arg(box.x())
                                    .arg(box.y())
                                    .arg(box.width())
                                    .arg(box.height())));
        QVERIFY2(image.rect().contains(box), qPrintable(text->text()));
    }
    // Without this count the loop would pass even if no number had been found.
    QCOMPARE(numbers.size(), 32);
}

void TestTeethSpine::spinePositions()
{
    VertebrasWidget widget;
    QObject owner;
    // With no vertebras the load reports failure, yet one value remains: the middle energy's
    // colour at a null point.
    QVERIFY(!widget.load({}, 1.5, false));
    QCOMPARE(widget.values().size(), 1);
    QCOMPARE(widget.values().first().color, getEnergyColor(1.5));
    QVERIFY(widget.values().first().point.isNull());

    QVector<System *> vertebras;
    for (int i = 0; i < 27; ++i)
        vertebras << new System(QStringLiteral("V%1").arg(i + 1), 5.0, 90, {}, &owner);
    QVERIFY(widget.load(vertebras, 5, false));
    // The 27 vertebras and the middle energy make 28 values. Value 23 takes position 22, but the
    // last value takes position 0, so the offset of one does not hold to the end.
    QCOMPARE(widget.values().size(), 28);
    QCOMPARE(widget.values().at(23).point, widget.positions().at(22).point);
    QCOMPARE(widget.values().at(27).point, widget.positions().at(0).point);
    QVERIFY(widget.load(vertebras, 5, true));
    // With the last argument true, as it is for sex 1 in the scan test, value 23 moves to its own
    // place, given as fractions of a 190 by 1264 drawing, about (0.953, 0.799).
    QCOMPARE(widget.values().at(23).point, QPointF(181 / 190.0, 1010 / 1264.0));
    QCOMPARE(widget.values().at(23).markColor, QColor(0xCC, 0xDB, 0x00));
}

void TestTeethSpine::scansOfAManAndAWoman()
{
    // Pictures go under LUMETRA_BINARY_DIR when it is set, so they outlast the run; otherwise they
    // vanish with the temporary folder.
    const QString folder
        = qEnvironmentVariable("LUMETRA_BINARY_DIR", m_dir.path()) + QStringLiteral("/pictures");
    QDir().mkpath(folder);
    int counts[2] = {};
    for (int sex = 0; sex < 2; ++sex) {
        DataFile file;
        QVERIFY(file.load(m_scans.at(sex)));
        OrgansParams *organs = file.organsParams();
        QVERIFY(organs && organs->loaded());
        VertebrasWidget spine;
        QVERIFY(spine.load(organs->vertebras(), organs->midEnergyVertebras(), sex != 0));
        counts[sex] = organs->vertebras().size();
        QSignalSpy clicked(&spine, &ImageNotesWidget::clickedOnNote);
        QVERIFY(spine.saveAsPicture(folder + QStringLiteral("/vertebras_%1.png").arg(sex), QSize(-1, -1)));
        TeethWidget teethChart;
        QVERIFY(teethChart.load(organs->teeths()));
        teethChart.selectItem(5);
        QVERIFY(teethChart.saveAsPicture(folder + QStringLiteral("/teeth_%1.png").arg(sex), QSize(-1, -1)));
        // The size passed for saving was (-1, -1), so reading the file back checks the chart's own
        // default of 650 by 900.
        QCOMPARE(QImage(folder + QStringLiteral("/teeth_%1.png").arg(sex)).size(), QSize(650, 900));
    }
    QVERIFY(counts[0] > 0 && counts[1] > 0);
}

// Supplies main() with the application object widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(TestTeethSpine)
#include "tst_teethspine.moc"
