// Chart pictures taken while the dark theme is on: reports and files get the light colours on
// white whatever the screen shows, so a picture is the same in both themes and its texts are dark
// ink on the white paper or the light artwork. The charts whose painting reads palette colours:
// the lifestyle spheres (the value under each sphere), the two annotated pictures (teeth and
// spine: background, captions and labels) and the organ balance (the legend below its plot).
// A picture is painted at its own size, so every chart that hit-tests against its last painting
// is painted again on screen right after one: the pointer keeps hitting what the screen shows.

#include "appconfig.h"
#include "auraimageinfo.h"
#include "aurawidget.h"
#include "balancewidget.h"
#include "chakrawidget.h"
#include "chartscans.h"
#include "datafile.h"
#include "diagramwidget.h"
#include "drawingutils.h"
#include "fakethemechangedetector.h"
#include "imagenoteitem.h"
#include "lifestyleparams.h"
#include "lifestylewidget.h"
#include "lumetraresources.h"
#include "organsparams.h"
#include "radardiagramwidget.h"
#include "serverfixture.h"
#include "teethwidget.h"
#include "thememanager.h"
#include "utilsgui.h"
#include "vertebraswidget.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QSignalSpy>
#include <QStyle>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// One chart loaded from a scan: its picture at a fixed size, and after that picture the boxes of
// the texts it drew (taken from the font metrics and the chart's last painting).
struct PictureChart
{
    std::unique_ptr<QWidget> widget;
    std::function<QPixmap()> picture;
    std::function<QVector<QRect>()> textBoxes;
};

double lightnessOf(QRgb pixel)
{
    return QColor(pixel).lightnessF();
}

// Where the pointer goes to pick one item of a chart as the screen shows it, how it gets there
// (a click; a move, then a press; two moves, the second one picking), what the chart then reports
// and what it should report for that item.
struct PointerAim
{
    enum Gesture
    {
        Click,
        MoveThenPress,
        TwoMoves
    };

    QPoint target;
    Gesture gesture = Click;
    std::unique_ptr<QSignalSpy> spy;
    std::function<QString(const QList<QVariant> &)> report;
    QString expected;
};

// A pointer move as the window system hands it to the widget, wherever the cursor was before.
void movePointer(QWidget *widget, const QPoint &pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

QString intReport(const QList<QVariant> &arguments)
{
    return arguments.at(0).toString();
}

// The widest sector of a projection and the point on its ellipse in the middle of that sector,
// where the last painting put it.
QPoint onSector(const AuraImageInfo &projection, const TAuraSector **picked)
{
    const TAuraSector *widest = nullptr;
    double widestSpan = 0;
    double middle = 0;
    for (const TAuraSector &sector : projection.sectors) {
        double span = sector.endAngle - sector.startAngle;
        if (span < 0)
            span += 2 * M_PI;
        if (span > widestSpan) {
            widest = &sector;
            widestSpan = span;
            middle = std::fmod(sector.startAngle + span / 2, 2 * M_PI);
        }
    }
    *picked = widest;
    if (!widest)
        return {};
    return projection.transform.map(QPointF(projection.a * std::cos(middle), projection.b * std::sin(middle)))
        .toPoint();
}

PointerAim aimAt(QWidget *widget)
{
    PointerAim aim;
    if (auto *spheres = qobject_cast<LifeStyleWidget *>(widget)) {
        aim.target = spheres->item(0).rect.center();
        aim.spy = std::make_unique<QSignalSpy>(spheres, &LifeStyleWidget::clicked);
        aim.report = intReport;
        aim.expected = QStringLiteral("0");
    } else if (auto *teeth = qobject_cast<TeethWidget *>(widget)) {
        // A point inside the first tooth's outline as shown.
        for (const ImageNoteItem *item : teeth->items()) {
            if (item->uid() != 0)
                continue;
            const QRect box = item->rect();
            for (int y = box.top(); y <= box.bottom() && aim.target.isNull(); ++y) {
                for (int x = box.left(); x <= box.right() && aim.target.isNull(); ++x) {
                    if (item->contains(QPoint(x, y)) && item->contains(QPoint(x + 1, y + 1))
                        && item->contains(QPoint(x - 1, y - 1)))
                        aim.target = QPoint(x, y);
                }
            }
        }
        aim.spy = std::make_unique<QSignalSpy>(teeth, &ImageNotesWidget::itemSelected);
        aim.report = intReport;
        aim.expected = QStringLiteral("0");
    } else if (auto *radar = qobject_cast<RadarDiagramWidget *>(widget)) {
        // The title circle of the first type shown.
        const RadarItem item = radar->items().value(0);
        aim.target = item.rect.center().toPoint();
        aim.spy = std::make_unique<QSignalSpy>(radar, &RadarDiagramWidget::clicked);
        aim.report = intReport;
        aim.expected = QString::number(item.type);
    } else if (auto *chakras = qobject_cast<ChakraWidget *>(widget)) {
        // The centre of the fourth chakra of the shown scan.
        const ChakraWidgetPrivate *d = chakras->privatePart();
        aim.target = QPoint(d->computeChakraX(chakras->selectedChakraData(), 3), d->geometry().chakraY(3));
        aim.spy = std::make_unique<QSignalSpy>(chakras, &ChakraWidget::clickOnChakra);
        aim.report = intReport;
        aim.expected = QStringLiteral("3");
    } else if (auto *diagram = qobject_cast<DiagramWidget *>(widget)) {
        // Halfway out along the third spoke of the left circle: its organ, value, finger and sector.
        const DiagramWidgetPrivate *d = diagram->privatePart();
        const QVector<DiagramValue> &values
            = diagram->diagramData().at(diagram->getSelectedDiagram()).leftValues;
        const auto describe = [](const QString &name, double value, int finger, int sector) {
            return QStringLiteral("%1 %2 finger %3 sector %4").arg(name).arg(value).arg(finger).arg(sector);
        };
        if (values.size() > 2) {
            aim.target = calcPolarPoint(d->leftCenter(), DiagramGeometry::spokeAngle(2, values.size(), true),
                                        d->radius() / 2);
            const DiagramValue &value = values.at(2);
            aim.expected = describe(value.name, value.value, int(value.finger), value.sector);
        }
        aim.gesture = PointerAim::MoveThenPress;
        aim.spy = std::make_unique<QSignalSpy>(diagram, &DiagramWidget::clickOnDiagram);
        aim.report = [describe](const QList<QVariant> &arguments) {
            return describe(arguments.at(0).toString(), arguments.at(1).toDouble(),
                            int(arguments.at(2).value<FingerType::Type>()), arguments.at(3).toInt());
        };
    } else if (auto *field = qobject_cast<AuraWidget *>(widget)) {
        // On the ellipse of the front projection, in the middle of its widest sector.
        const TAuraSector *sector = nullptr;
        aim.target = onSector(field->imageInfo(0, 1), &sector);
        if (sector)
            aim.expected = QStringLiteral("finger %1 sector %2").arg(int(sector->finger)).arg(sector->sector);
        aim.gesture = PointerAim::TwoMoves;
        aim.spy = std::make_unique<QSignalSpy>(field, &AuraWidget::currentSelectionChanged);
        aim.report = [](const QList<QVariant> &arguments) {
            return QStringLiteral("finger %1 sector %2")
                .arg(int(arguments.at(0).value<FingerType::Type>()))
                .arg(arguments.at(1).toInt());
        };
    }
    return aim;
}

} // namespace

class TestChartPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void lightColoursInTheDarkTheme_data();
    void lightColoursInTheDarkTheme();
    void clickAfterPicture_data();
    void clickAfterPicture();

private:
    PictureChart makeChart(const QString &kind, DataFile &file) const;

    std::unique_ptr<ServerFixture> m_server;
    QTemporaryDir m_dir;
    QStringList m_scans;
};

void TestChartPictures::initTestCase()
{
    chartscans::startWithTwoScans(m_server, m_dir, m_scans);
    qRegisterMetaType<FingerType::Type>();
    // The annotated pictures size their texts from the font's point size.
    QGuiApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    lumetraInitResources();
    ThemeManager::instance()->setDetector(new FakeThemeChangeDetector(false));
    ThemeManager::instance()->init();
    QVERIFY(!ThemeManager::instance()->dark());
}

void TestChartPictures::cleanupTestCase()
{
    ThemeManager::free();
    m_server.reset();
    AppConfig::free();
}

PictureChart TestChartPictures::makeChart(const QString &kind, DataFile &file) const
{
    PictureChart chart;
    if (kind == QLatin1String("lifestyle")) {
        auto *spheres = new LifeStyleWidget;
        chart.widget.reset(spheres);
        if (!spheres->load(&file))
            return {};
        chart.picture = [spheres] { return spheres->getAsPicture(QSize(650, 400), 1.0); };
        chart.textBoxes = [spheres] {
            // The value stands above the bottom of its sphere, at a tenth of the sphere's side.
            QVector<QRect> boxes;
            for (int i = 0; i < spheres->count(); ++i) {
                const LifeStyleItem item = spheres->item(i);
                QFont font = spheres->font();
                const int f = qMax(1, item.rect.height() / 10);
                font.setPixelSize(f);
                const QFontMetrics metrics(font);
                const QString text = LifeStyleWidget::valueText(item.value);
                const QRect area(item.rect.topLeft(), QPoint(item.rect.right(), item.rect.bottom() - f - 4));
                boxes << QStyle::alignedRect(Qt::LeftToRight, Qt::AlignBottom | Qt::AlignHCenter,
                                             metrics.boundingRect(text).size(), area);
            }
            return boxes;
        };
        return chart;
    }
    if (kind == QLatin1String("enneagram")) {
        auto *radar = new RadarDiagramWidget;
        chart.widget.reset(radar);
        if (!radar->load(&file, file.userName()))
            return {};
        radar->removeEmptyItems();
        chart.picture = [radar] { return radar->getAsPicture(QSize(-1, -1), 1.0, false, false); };
        return chart;
    }
    if (kind == QLatin1String("chakras")) {
        auto *chakras = new ChakraWidget;
        chart.widget.reset(chakras);
        if (!chakras->load(&file, file.userName()))
            return {};
        chart.picture = [chakras] { return chakras->getAsPicture(QSize(-1, -1), 1.0, false, false); };
        return chart;
    }
    if (kind == QLatin1String("organ diagram")) {
        auto *diagram = new DiagramWidget(false);
        chart.widget.reset(diagram);
        if (!diagram->load(&file, file.userName(), false))
            return {};
        chart.picture = [diagram] { return diagram->getAsPicture(QSize(-1, -1), 1.0, false, false); };
        return chart;
    }
    if (kind.startsWith(QLatin1String("energy field"))) {
        auto *field = new AuraWidget;
        chart.widget.reset(field);
        if (!field->load(&file, file.userName()))
            return {};
        // The whole chart, or the front projection alone as the summary takes it.
        if (kind.endsWith(QLatin1String("image")))
            chart.picture
                = [field] { return field->getAuraImage(0, 1, true, true, false, 1.0, PALETTE_NEW); };
        else
            chart.picture = [field] {
                return field->getAsPicture(QSize(-1, -1), true, 1.0, false, false, PALETTE_NEW);
            };
        return chart;
    }
    OrgansParams *organs = file.organsParams();
    if (!organs || !organs->loaded())
        return {};
    if (kind == QLatin1String("balance")) {
        auto *balance = new BalanceWidget;
        chart.widget.reset(balance);
        balance->load(&file, true);
        if (balance->legendText().isEmpty())
            return {};
        const QSize plotSize(650, 400);
        chart.picture = [balance, plotSize] { return balance->getAsPixmap(plotSize, 1.0, true, true); };
        chart.textBoxes = [balance, plotSize] {
            // The legend below the plot: one box per line of its wrapped text.
            const QLabel *label = balance->getLabel();
            const QFontMetrics metrics(label->font());
            const int margin = label->margin();
            const QRect block = metrics.boundingRect(QRect(0, 0, plotSize.width(), 10000),
                                                     int(label->alignment() & Qt::AlignHorizontal_Mask) | Qt::TextWordWrap,
                                                     label->text());
            QVector<QRect> boxes;
            for (int y = block.top(); y + metrics.height() <= block.bottom() + 1; y += metrics.lineSpacing())
                boxes << QRect(block.left(), y, block.width(), metrics.height())
                             .translated(margin, plotSize.height() + margin);
            return boxes;
        };
        return chart;
    }
    ImageNotesWidget *notes = nullptr;
    if (kind == QLatin1String("teeth")) {
        auto *teeth = new TeethWidget;
        chart.widget.reset(teeth);
        if (!teeth->load(organs->teeths()))
            return {};
        notes = teeth;
    } else {
        auto *spine = new VertebrasWidget;
        chart.widget.reset(spine);
        if (!spine->load(organs->vertebras(), organs->midEnergyVertebras(), false))
            return {};
        notes = spine;
    }
    chart.picture = [notes] { return notes->getAsPicture(QSize(650, 900), 1.0); };
    chart.textBoxes = [notes] {
        // Captions in their boxes; the labels' texts centred in the labels.
        QVector<QRect> boxes;
        const QFontMetrics metrics(setupFontSize(notes, notes->font().pointSize()));
        for (const ImageNoteItem *item : notes->items()) {
            if (qobject_cast<const ImageNoteItemText *>(item))
                boxes << item->rect();
        }
        for (const ImageNoteValue &value : notes->values())
            boxes << QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                         metrics.boundingRect(value.text).size(), value.rect);
        return boxes;
    };
    return chart;
}

void TestChartPictures::lightColoursInTheDarkTheme_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("lifestyle spheres") << QStringLiteral("lifestyle");
    QTest::newRow("teeth") << QStringLiteral("teeth");
    QTest::newRow("spine") << QStringLiteral("spine");
    QTest::newRow("organ balance") << QStringLiteral("balance");
}

void TestChartPictures::lightColoursInTheDarkTheme()
{
    QFETCH(QString, kind);
    DataFile file;
    QVERIFY(file.load(m_scans.first()));
    ThemeManager::instance()->setDarkTheme(false);
    PictureChart chart = makeChart(kind, file);
    QVERIFY(chart.widget);
    const QImage light = chart.picture().toImage().convertToFormat(QImage::Format_RGB32);

    ThemeManager::instance()->setDarkTheme(true);
    QVERIFY(chart.widget->palette().color(QPalette::WindowText).lightnessF() > 0.8);
    const QImage dark = chart.picture().toImage().convertToFormat(QImage::Format_RGB32);
    const QVector<QRect> boxes = chart.textBoxes();
    ThemeManager::instance()->setDarkTheme(false);

    // With LUMETRA_TEST_SHOTS naming a folder, both pictures go there for a look.
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty()) {
        light.save(QDir(shots).filePath(QStringLiteral("%1-light.png").arg(kind)));
        dark.save(QDir(shots).filePath(QStringLiteral("%1-dark.png").arg(kind)));
    }

    // The corner is white paper or the light artwork, and every text is dark ink: its darkest
    // pixel, and a good part of its box darker than the middle grey.
    QVERIFY(lightnessOf(dark.pixel(1, 1)) > 0.9);
    QVERIFY(boxes.size() >= 6);
    for (const QRect &box : boxes) {
        const QRect inside = box.intersected(dark.rect());
        QVERIFY2(!inside.isEmpty(),
                 qPrintable(QStringLiteral("text box %1,%2 outside the picture").arg(box.x()).arg(box.y())));
        double darkest = 1;
        int inked = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const double l = lightnessOf(dark.pixel(x, y));
                darkest = qMin(darkest, l);
                if (l < 0.5)
                    ++inked;
            }
        }
        QVERIFY2(darkest < 0.35 && inked * 20 >= inside.width() * inside.height(),
                 qPrintable(QStringLiteral("text at %1,%2: darkest %3, %4 of %5 pixels dark")
                                .arg(box.x())
                                .arg(box.y())
                                .arg(darkest)
                                .arg(inked)
                                .arg(inside.width() * inside.height())));
    }
    // Nothing of the screen's theme reaches the picture.
    QCOMPARE(dark, light);
}

void TestChartPictures::clickAfterPicture_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("lifestyle spheres") << QStringLiteral("lifestyle");
    QTest::newRow("teeth") << QStringLiteral("teeth");
    QTest::newRow("enneagram radar") << QStringLiteral("enneagram");
    QTest::newRow("chakras") << QStringLiteral("chakras");
    QTest::newRow("organ diagram") << QStringLiteral("organ diagram");
    QTest::newRow("energy field hover") << QStringLiteral("energy field");
    QTest::newRow("energy field hover after a projection image") << QStringLiteral("energy field image");
}

// A picture is painted at its own size, not the size shown: the pointer right after it, on an
// item as the screen shows it (a sphere, a tooth, a type's title circle, a chakra, an organ's
// sector, a finger sector of the energy field), still picks that item, as it did before the
// picture.
void TestChartPictures::clickAfterPicture()
{
    QFETCH(QString, kind);
    DataFile file;
    QVERIFY(file.load(m_scans.first()));
    PictureChart chart = makeChart(kind, file);
    QVERIFY(chart.widget);
    QWidget *widget = chart.widget.get();
    widget->resize(1100, 760);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    widget->repaint();

    PointerAim aim = aimAt(widget);
    QVERIFY(aim.spy);
    QVERIFY(!aim.target.isNull());
    QVERIFY(!aim.expected.isEmpty());
    const auto pick = [widget, &aim] {
        aim.spy->clear();
        switch (aim.gesture) {
        case PointerAim::Click:
            QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, aim.target);
            break;
        case PointerAim::MoveThenPress:
            movePointer(widget, aim.target);
            QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, aim.target);
            QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, aim.target);
            break;
        case PointerAim::TwoMoves:
            movePointer(widget, aim.target + QPoint(1, 0));
            movePointer(widget, aim.target);
            break;
        }
        return aim.spy->isEmpty() ? QStringLiteral("nothing") : aim.report(aim.spy->last());
    };

    QCOMPARE(pick(), aim.expected);
    // The pointer leaves, so that it picks afresh; what that leaves to paint is painted now.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
    QCoreApplication::processEvents();

    const QPixmap picture = chart.picture();
    QVERIFY(!picture.isNull());
    QCOMPARE(pick(), aim.expected);
}

QTEST_MAIN(TestChartPictures)
#include "tst_chartpictures.moc"
