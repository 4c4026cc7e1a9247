// Chart pictures taken while the dark theme is on: reports and files get the light colours on
// white whatever the screen shows, so a picture is the same in both themes and its texts are dark
// ink on the white paper or the light artwork. The charts whose painting reads palette colours:
// the lifestyle spheres (the value under each sphere), the two annotated pictures (teeth and
// spine: background, captions and labels) and the organ balance (the legend below its plot).

#include "appconfig.h"
#include "balancewidget.h"
#include "chartscans.h"
#include "datafile.h"
#include "fakethemechangedetector.h"
#include "imagenoteitem.h"
#include "lifestyleparams.h"
#include "lifestylewidget.h"
#include "lumetraresources.h"
#include "organsparams.h"
#include "serverfixture.h"
#include "teethwidget.h"
#include "thememanager.h"
#include "utilsgui.h"
#include "vertebraswidget.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QSignalSpy>
#include <QStyle>
#include <QtTest>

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
}

// A picture is painted at its own size, not the size shown: a click right after it, at the centre
// of a sphere (on a tooth) as the screen shows it, still reaches that sphere (tooth).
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

    int expected = -1;
    QPoint target;
    std::unique_ptr<QSignalSpy> spy;
    if (auto *spheres = qobject_cast<LifeStyleWidget *>(widget)) {
        expected = 0;
        target = spheres->item(expected).rect.center();
        spy = std::make_unique<QSignalSpy>(spheres, &LifeStyleWidget::clicked);
    } else {
        auto *teeth = qobject_cast<TeethWidget *>(widget);
        QVERIFY(teeth);
        // A point inside the first tooth's outline as shown.
        expected = 0;
        for (const ImageNoteItem *item : teeth->items()) {
            if (item->uid() != expected)
                continue;
            const QRect box = item->rect();
            for (int y = box.top(); y <= box.bottom() && target.isNull(); ++y) {
                for (int x = box.left(); x <= box.right() && target.isNull(); ++x) {
                    if (item->contains(QPoint(x, y)) && item->contains(QPoint(x + 1, y + 1))
                        && item->contains(QPoint(x - 1, y - 1)))
                        target = QPoint(x, y);
                }
            }
        }
        spy = std::make_unique<QSignalSpy>(teeth, &ImageNotesWidget::itemSelected);
    }
    QVERIFY(!target.isNull());

    const QPixmap picture = chart.picture();
    QVERIFY(!picture.isNull());
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, target);
    QCOMPARE(spy->count(), 1);
    QCOMPARE(spy->first().first().toInt(), expected);
}

QTEST_MAIN(TestChartPictures)
#include "tst_chartpictures.moc"
