// The finger grid: layouts per count, "pindex" keys, the scrolling layout, the parallel restore
// from an offline data string (against the serial one and with missing entries), and pictures.

#include "appconfig.h"
#include "datafile.h"
#include "drawingutils.h"
#include "ellipse.h"
#include "experimenttypes.h"
#include "fingerparams.h"
#include "fingersgridwidget.h"
#include "lumetraresources.h"
#include "offlinefingercache.h"
#include "widgettest.h"

#include <QGridLayout>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cmath>

namespace {

// Draws a bright ring around (80, 60) with radius 35 + seed and peak 150 + 8 * seed, so each seed
// gives a picture that can be told from the others. Seed 3 peaks at 174 on radius 38. Seed 9, the
// highest used here, peaks at 222 and so stays under the 255 limit.
QImage gridGlow(int seed)
{
    // An indexed image carries no colours of its own, so the grey palette has to be set. The 160 x
    // 120 size is also what the expected sizes in pictures() are built on.
    QImage image(160, 120, QImage::Format_Indexed8);
    createGrayscalePalette(image);
    for (int y = 0; y < image.height(); ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const double r = std::hypot(x - 80.0, y - 60.0);
            // The bound is applied before the cast, because a double outside 0..255 has no defined
            // value as uchar.
            line[x] = uchar(
                qBound(0.0, (150.0 + seed * 8) * std::exp(-std::pow((r - 35.0 - seed) / 10.0, 2)), 255.0));
        }
    }
    return image;
}

// An offline data string with one record per finger in the list, keyed 0, 1, ...
QString offlineString(const QString &folder, const QVector<FingerType::Type> &fingers)
{
    // The record key is the list position, not the finger, so a list may name the same finger
    // several times. The callers keep their temporary folder alive for as long as they use the
    // returned string.
    OfflineFingerCache cache(folder);
    for (int i = 0; i < fingers.size(); ++i) {
        Ellipse ellipse;
        // Centre x and the angle grow with i, so a record restored into the wrong panel shows up:
        // the panel of record 4 must report cx 84.
        ellipse.set(80 + i, 60, 30, 25, 0.1 * i);
        // An empty string is the failure sign. One refused record gives up the whole string, so a
        // test can't go on with a shorter list than it asked for.
        if (!cache.addFile(i, fingers.at(i), &ellipse, gridGlow(i), QStringLiteral("info %1").arg(i)))
            return QString();
    }
    return cache.getOfflineString();
}

// Relies on the finger values running from 0 to 9 without a gap, the right hand first: 0 is
// FINGER_1R, 2 is FINGER_3R and 6 is FINGER_2L.
QVector<FingerType::Type> tenFingers()
{
    QVector<FingerType::Type> fingers;
    for (int i = 0; i < 10; ++i)
        fingers << FingerType::Type(i);
    return fingers;
}

// Returns the cell as (column, row), x first, which is the reverse of the order getItemPosition()
// uses. A panel that the layout doesn't hold gives (-1, -1), which can't be mistaken for a real
// cell.
QPoint cellOf(const FingersGridWidget &grid, QWidget *panel)
{
    int row = -1;
    int column = -1;
    int rowSpan = 0;
    int columnSpan = 0;
    const int at = grid.getLayout()->indexOf(panel);
    if (at < 0)
        return QPoint(-1, -1);
    grid.getLayout()->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
    return QPoint(column, row);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase() first, and calls a
// slot once per row where a matching _data slot exists. The grids are built inside the tests; what
// the tests share is the configuration and m_dir.
class TestFingersGridWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layouts_data();
    void layouts();
    void keys();
    void scrollingLayout();
    void currentFinger();
    void restore_data();
    void restore();
    void restoreWithMissingEntry();
    void restoreFailures();
    void oneFingerRowFromOffline();
    void offlineRemoval();
    void pictures();
    void noImage();
    void loadFromScan_data();
    void loadFromScan();
    void oneFingerRowFromScan();

private:
    // Holds the configuration file and the pictures that currentFinger() and restore() save. It is
    // removed together with the test object.
    QTemporaryDir m_dir;
};

void TestFingersGridWidget::initTestCase()
{
    // Font, resources and configuration are set up before the first grid is built. The
    // configuration is read from the temporary folder, which keeps the test apart from settings
    // stored elsewhere.
    widgettest::pinFont();
    lumetraInitResources();
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
}

void TestFingersGridWidget::layouts_data()
{
    // The kind picks the setup call in layouts() and, for 2 and 3, is also the expected number of
    // columns. Kind 10 stands for the ten-finger grid, which has five. The cells are written as
    // (column, row), as cellOf() returns them.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVector<int>>("fingers");
    QTest::addColumn<QVector<QPoint>>("cells");
    QTest::newRow("ten fingers, right hand on top")
        << 10 << QVector<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }
        << QVector<QPoint> { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 }, { 4, 0 },
                             { 0, 1 }, { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 } };
    QTest::newRow("two fingers, left ring first")
        << 2 << QVector<int> { 8, 3 } << QVector<QPoint> { { 0, 0 }, { 1, 0 } };
    // Four panels over three columns show the wrap: the first three fill row 0 and the fourth
    // starts row 1 at column 0.
    QTest::newRow("three columns") << 3 << QVector<int> { 0, 0, 0, 0 }
                                   << QVector<QPoint> { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 0, 1 } };
}

void TestFingersGridWidget::layouts()
{
    QFETCH(int, kind);
    QFETCH(QVector<int>, fingers);
    QFETCH(QVector<QPoint>, cells);
    FingersGridWidget grid;
    // Runs for every kind on purpose. For 2 and 3 the second setup then meets a grid with ten
    // panels, so leftovers would show as a wrong count. Columns would show as well, since a
    // QGridLayout doesn't reduce its column count when items are taken out.
    grid.setupKestoGrid();
    if (kind == 2) {
        grid.setupTwoFingersGrid();
    } else if (kind == 3) {
        grid.setupFingersGrid(3, QVector<FingerType::Type>(4, FingerType::FINGER_1R));
    }
    QCOMPARE(grid.count(), fingers.size());
    QCOMPARE(grid.getLayout()->spacing(), 4);
    // A setup after another starts a fresh layout: the picture rows follow its columns.
    QCOMPARE(grid.getLayout()->columnCount(), kind == 10 ? 5 : kind);
    for (int i = 0; i < grid.count(); ++i) {
        FingerPanel *panel = grid.getPanel(i);
        QCOMPARE(int(panel->finger()), fingers.at(i));
        QCOMPARE(cellOf(grid, panel), cells.at(i));
        QCOMPARE(grid.indexOf(panel), i);
        QCOMPARE(panel->parentWidget(), &grid);
    }
    // Positions just outside the range at both ends give null and not the nearest panel.
    QVERIFY(!grid.getPanel(-1));
    QVERIFY(!grid.getPanel(grid.count()));
}

// A new panel's "pindex" is lastIndex() + 1, so keys are not positions. With keys 0, 1, 2,
// removing key 2 frees it for the next panel, but removing key 0 leaves a hole: the next panel
// gets 3, and the grid holds 1, 2, 3.
void TestFingersGridWidget::keys()
{
    FingersGridWidget grid;
    // With no panels the last index is -1, which makes 0 the first key without a special case.
    QCOMPARE(grid.lastIndex(), -1);
    FingerPanel *first = grid.addPanel(FingerType::FINGER_1R);
    QCOMPARE(first->property("pindex").toInt(), 0);
    FingerPanel *second = grid.addPanel(FingerType::FINGER_2R);
    FingerPanel *third = grid.addPanel(FingerType::FINGER_3R);
    QCOMPARE(grid.lastIndex(), 2);
    QCOMPARE(grid.findPanelByIndex(1), second);
    QVERIFY(!grid.findPanelByIndex(7));
    grid.removePanel(third);
    QCOMPARE(grid.addPanel(FingerType::FINGER_4R)->property("pindex").toInt(), 2);
    grid.removePanel(first);
    QCOMPARE(grid.addPanel(FingerType::FINGER_5R)->property("pindex").toInt(), 3);
    QCOMPARE(grid.count(), 3);
    // A panel outside the grid is ignored.
    FingerPanel stranger;
    grid.removePanel(&stranger);
    QCOMPARE(grid.count(), 3);
}

void TestFingersGridWidget::scrollingLayout()
{
    // Created on the heap because makeScrollable() hands the grid to the scroll area, which
    // deletes it. A grid on the stack would be destroyed twice.
    auto *owned = new FingersGridWidget;
    FingersGridWidget &grid = *owned;
    // Without a scroll area a panel is listed but not laid out.
    QWidget *unplaced = grid.addScrollPanel(0, -1, FingerType::FINGER_1R);
    QCOMPARE(grid.count(), 1);
    QCOMPARE(grid.getLayout()->indexOf(unplaced), -1);
    QVERIFY(!unplaced->isVisible());

    grid.clear();
    // The scroll area owns the grid from here on.
    QScrollArea *scroll = grid.makeScrollable();
    QCOMPARE(grid.getScroll(), scroll);
    QVERIFY(scroll->widgetResizable());
    // The one owner from here on: when it goes out of scope, the scroll area goes and takes the
    // grid with it.
    std::unique_ptr<QScrollArea> owner(scroll);
    scroll->resize(600, 300);
    scroll->show();
    // With a duration of 0 the bar is at its end as soon as addToRow() returns, so the checks
    // below need no waiting.
    grid.setScrollAnimationDuration(0);
    for (int i = 0; i < 4; ++i)
        grid.addToRow(0, FingerType::FINGER_1R);
    // Three panels share the visible width after five gaps of 4: (600 - 20) / 3 = 193 in whole
    // pixels. The height limit is three quarters of that, 193 * 3 / 4 = 144.
    const int unit = (600 - 5 * 4) / 3;
    QCOMPARE(grid.unitSize(), unit);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(cellOf(grid, grid.getPanel(i)), QPoint(i, 0));
        QCOMPARE(grid.getPanel(i)->minimumWidth(), unit);
        QCOMPARE(grid.getPanel(i)->maximumHeight(), unit * 3 / 4);
    }
    // Four panels of at least 193 need 772 pixels, more than the 600 of the scroll area, so the
    // bar must have a range. Adding has to leave it at the right end, where the newest panel is.
    QScrollBar *bar = scroll->horizontalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->sliderPosition(), bar->maximum());

    // The animated scroll runs 1000 ms with an OutSine curve to the end and removes itself.
    grid.setScrollAnimationDuration(1000);
    // Puts the bar back at the start, so that the animation has a distance to cover.
    bar->setSliderPosition(0);
    grid.addToRow(0, FingerType::FINGER_2R);
    // The animation is looked up as a child of the scroll bar, the object whose sliderPosition it
    // drives.
    auto *animation = bar->findChild<QPropertyAnimation *>();
    QVERIFY(animation);
    QCOMPARE(animation->duration(), 1000);
    QCOMPARE(animation->easingCurve().type(), QEasingCurve::OutSine);
    QCOMPARE(animation->propertyName(), QByteArray("sliderPosition"));
    QCOMPARE(animation->endValue().toInt(), bar->maximum());
    // The spy must be in place before the jump to the end. That jump saves waiting a full second,
    // and the deletion that follows is only delivered by the event loop, hence the retrying
    // compare. The animation pointer must not be used after it.
    QSignalSpy finished(animation, &QObject::destroyed);
    animation->setCurrentTime(animation->duration());
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(bar->sliderPosition(), bar->maximum());

    // Column adds go to new rows at the bottom.
    grid.clear();
    grid.setScrollAnimationDuration(0);
    grid.addToCol(0, FingerType::FINGER_1R);
    grid.addToCol(0, FingerType::FINGER_1R);
    QCOMPARE(cellOf(grid, grid.getPanel(1)).x(), 0);
    // Compares the two rows with each other and not with fixed numbers, since what counts is that
    // the second panel lies below the first. Column adds cap the width at the unit, while row adds
    // set it as the minimum.
    QVERIFY(cellOf(grid, grid.getPanel(1)).y() > cellOf(grid, grid.getPanel(0)).y());
    QCOMPARE(grid.getPanel(0)->maximumWidth(), unit);

    // One-row panels: four across.
    grid.setupFingersGrid(6, QVector<FingerType::Type>(6, FingerType::FINGER_1R));
    grid.resizeOneFingers();
    // Takes 2 pixels and three gaps of 4 off the width and divides by four: (600 - 2 - 12) / 4 =
    // 146, and 146 * 3 / 4 gives a height of 109.
    const int width = (scroll->width() - 2 - 3 * 4) / 4;
    QCOMPARE(grid.getPanel(5)->size(), QSize(width, width * 3 / 4));
}

void TestFingersGridWidget::currentFinger()
{
    FingersGridWidget grid;
    grid.setupKestoGrid();
    // Indexes outside the grid are ignored and do not clear the choice: after -1 and count(),
    // panel 3 is still the active one.
    grid.setCurrentFinger(3);
    grid.setCurrentFinger(-1);
    grid.setCurrentFinger(grid.count());
    for (int i = 0; i < grid.count(); ++i)
        QCOMPARE(grid.getPanel(i)->active(), i == 3);
    // Moving the choice from 3 to 7 must report once on the panel that loses it and once on the
    // one that gains it. Panel 0 takes no part and must stay silent.
    QSignalSpy third(grid.getPanel(3), &FingerPanel::activeChanged);
    QSignalSpy seventh(grid.getPanel(7), &FingerPanel::activeChanged);
    QSignalSpy first(grid.getPanel(0), &FingerPanel::activeChanged);
    grid.setCurrentFinger(grid.getPanel(7));
    QCOMPARE(third.count(), 1);
    QCOMPARE(seventh.count(), 1);
    QCOMPARE(first.count(), 0);
    FingerPanel stranger;
    grid.setCurrentFinger(&stranger);
    QVERIFY(grid.getPanel(7)->active());
    // On screen: placeholders, caption bands and the two-pixel frame of the current finger.
    grid.resize(900, 380);
    grid.show();
    QTRY_VERIFY(grid.getPanel(9)->isVisible());
    const QImage shown = grid.grab().toImage();
    shown.save(m_dir.filePath(QStringLiteral("fingerpanel-emptygrid.png")));
    // One pixel in from the left edge lies inside the two-pixel frame, and the middle of the
    // height keeps clear of the corners.
    const QRect current = grid.getPanel(7)->geometry();
    QCOMPARE(QColor(shown.pixel(current.left() + 1, current.center().y())), QColor(Qt::black));
}

void TestFingersGridWidget::restore_data()
{
    // The mode travels as an int, so the enum needs no meta type of its own to be a test column.
    QTest::addColumn<int>("mode");
    QTest::newRow("parallel") << int(FingersGridWidget::RestoreMode::Parallel);
    QTest::newRow("serial") << int(FingersGridWidget::RestoreMode::Serial);
}

// Both modes must pass the same checks against the same kind of data, which is what makes the
// parallel restore equal to the serial one.
void TestFingersGridWidget::restore()
{
    QFETCH(int, mode);
    QTemporaryDir folder;
    const QString offline = offlineString(folder.path(), tenFingers());
    QVERIFY(!offline.isEmpty());
    FingersGridWidget grid;
    grid.setupKestoGrid();
    QVERIFY(!grid.allNotEmpty());
    QVERIFY(grid.loadFromOfflineString(offline, 0, FingersGridWidget::RestoreMode(mode)));
    QVERIFY(grid.allNotEmpty());
    for (int i = 0; i < 10; ++i) {
        FingerPanel *panel = grid.getPanel(i);
        QCOMPARE(int(panel->finger()), i);
        const QImage expected = gridGlow(i);
        QCOMPARE(panel->getOriginalImage().size(), expected.size());
        // The pixel (115 + i, 60) lies exactly on the crest of ring i, where gridGlow() writes 150
        // + 8 * i, for example 174 at (118, 60) for i = 3. Neighbouring records differ by 8 at
        // their crests, so a swapped picture is noticed.
        QCOMPARE(panel->getOriginalImage().pixelIndex(80 + 35 + i, 60), expected.pixelIndex(80 + 35 + i, 60));
        QCOMPARE(panel->spectrum(), calcImageSpectrum(expected));
        QCOMPARE(panel->ellipse().cx, 80.0 + i);
        QCOMPARE(panel->getCurrentImagePalette().size(), 256);
    }
    // Saving straight after loading must give the same string, so the restore may not change the
    // order, the keys or the contents of the records.
    QCOMPARE(grid.saveToOfflineString(), offline);
    if (mode == int(FingersGridWidget::RestoreMode::Parallel)) {
        const QPixmap picture = grid.renderToPixmap(true);
        picture.save(m_dir.filePath(QStringLiteral("fingerpanel-grid.png")));
        QVERIFY(!picture.isNull());
    }
}

// A missing record makes the load return false, but it doesn't undo or stop the rest: the nine
// panels that have a record are filled all the same.
void TestFingersGridWidget::restoreWithMissingEntry()
{
    QTemporaryDir folder;
    QVector<FingerType::Type> nine = tenFingers();
    nine.removeLast();
    const QString offline = offlineString(folder.path(), nine);
    FingersGridWidget grid;
    grid.setupKestoGrid();
    QVERIFY(!grid.loadFromOfflineString(offline, 0));
    for (int i = 0; i < 9; ++i)
        QVERIFY(!grid.getPanel(i)->isEmptyImage());
    QVERIFY(grid.getPanel(9)->isEmptyImage());
    QVERIFY(!grid.allNotEmpty());
    // Starting at record 2: the entries 0.. hold the records 2..; the two last panels stay empty.
    FingersGridWidget later;
    later.setupKestoGrid();
    // With the start at 2, panel i asks for record 2 + i. Panel 0 gets record 2, FINGER_3R, and
    // panel 8 would need record 10, past the last key, 8.
    QVERIFY(!later.loadFromOfflineString(offline, 2));
    QCOMPARE(later.getPanel(0)->finger(), FingerType::FINGER_3R);
    QVERIFY(later.getPanel(8)->isEmptyImage());
}

void TestFingersGridWidget::restoreFailures()
{
    FingersGridWidget grid;
    grid.setupTwoFingersGrid();
    // Neither an empty string nor one without a usable record may touch the panels; both report
    // false.
    QVERIFY(!grid.loadFromOfflineString(QString(), 0));
    QVERIFY(!grid.loadFromOfflineString(QStringLiteral("!expdatasplitter!garbage"), 0));
    QVERIFY(grid.getPanel(0)->isEmptyImage());
    FingersGridWidget empty;
    QTemporaryDir folder;
    // The result tells whether the panels got their data. A grid without panels has nothing left
    // unfilled, so it reports true even though the string holds a record.
    QVERIFY(empty.loadFromOfflineString(offlineString(folder.path(), { FingerType::FINGER_1R }), 0));
}

// The setup only takes the number of records and lays out that many panels in one row. They stay
// at FINGER_1R until loadFromOfflineString() gives them finger and picture, so the setup has to
// come first. A string without records leaves the earlier grid standing.
void TestFingersGridWidget::oneFingerRowFromOffline()
{
    QTemporaryDir folder;
    FingersGridWidget grid;
    grid.setupTwoFingersGrid();
    grid.setupOneFingersGridFromOffline(QStringLiteral("!expdatasplitter!!expdatasplitter!"));
    QCOMPARE(grid.count(), 2);
    grid.setupOneFingersGridFromOffline(QString());
    QCOMPARE(grid.count(), 2);
    const QString offline = offlineString(
        folder.path(), { FingerType::FINGER_2L, FingerType::FINGER_2L, FingerType::FINGER_2L });
    grid.setupOneFingersGridFromOffline(offline);
    QCOMPARE(grid.count(), 3);
    QCOMPARE(cellOf(grid, grid.getPanel(2)), QPoint(2, 0));
    QCOMPARE(grid.getPanel(1)->finger(), FingerType::FINGER_1R);
    QVERIFY(grid.loadFromOfflineString(offline, 0));
    QCOMPARE(grid.getPanel(1)->finger(), FingerType::FINGER_2L);
}

// Covers how panels and cached records are tied together. Outside offline mode, removing a panel
// leaves its record in the cache; in offline mode the record goes with the panel. Switching the
// mode on starts with an empty cache.
void TestFingersGridWidget::offlineRemoval()
{
    QTemporaryDir folder;
    const QString offline = offlineString(folder.path(), { FingerType::FINGER_1R, FingerType::FINGER_1R });
    FingersGridWidget grid;
    grid.setupOneFingersGridFromOffline(offline);
    QVERIFY(grid.loadFromOfflineString(offline, 0));
    QCOMPARE(grid.cache().count(), 2);
    grid.removePanel(grid.getPanel(0));
    QCOMPARE(grid.cache().count(), 2);
    grid.setOffline(true);
    QCOMPARE(grid.cache().count(), 0);
    Ellipse ellipse;
    QVERIFY(grid.addToOffline(grid.getPanel(0), FingerType::FINGER_3L, &ellipse, gridGlow(3),
                              QStringLiteral("x")));
    // The record is stored under the panel's "pindex" and not under its position: the remaining
    // panel was added second, so its key is still 1 although it is now panel 0.
    QVERIFY(grid.cache().contains(1));
    QVERIFY(grid.replaceOffline(grid.getPanel(0), FingerType::FINGER_4L, &ellipse, gridGlow(4)));
    // Preset to another finger than the expected one, so that a read that leaves the variable
    // alone can't pass.
    FingerType::Type finger = FingerType::FINGER_1R;
    QVERIFY(grid.cache().getFingerType(1, finger));
    QCOMPARE(finger, FingerType::FINGER_4L);
    grid.removePanel(grid.getPanel(0));
    QCOMPARE(grid.cache().count(), 0);
    QCOMPARE(grid.count(), 0);
}

void TestFingersGridWidget::pictures()
{
    QTemporaryDir folder;
    FingersGridWidget grid;
    // Without panels there is nothing to draw: the pixmap is null, and saving reports failure.
    QVERIFY(grid.renderToPixmap(true).isNull());
    QVERIFY(!grid.saveAsPicture(QString(), true));
    grid.setupKestoGrid();
    QVERIFY(grid.loadFromOfflineString(offlineString(folder.path(), tenFingers()), 0));
    for (FingerPanel *panel : grid.getPanels())
        panel->setSectors({ { 0, 1, QStringLiteral("a") }, { 1, 2, QStringLiteral("b") } }, false);
    QImage probe(1, 1, QImage::Format_RGB32);
    // Measures the font against an image, the kind of surface the picture is drawn for, because
    // metrics for a screen of another resolution could differ. The caption band is 7/5 of a line:
    // 21 pixels for a line of 15.
    const int line = QFontMetrics(grid.getPanel(0)->nameFont(), &probe).height();
    const int band = line * 7 / 5;
    const QPixmap firstOnly = grid.renderToPixmap(true);
    const QPixmap every = grid.renderToPixmap(false);
    // Five pictures of 160 with four gaps of 10 make 840 pixels.
    QCOMPARE(firstOnly.width(), 5 * 160 + 4 * 10);
    // Each row is as high as its highest picture: the first row carries the first panel's names.
    QCOMPARE(firstOnly.height(), (120 + band + 2 * line) + 10 + (120 + band));
    // With names under every panel both rows grow by the two sector lines, where the picture above
    // grows in the first row only.
    QCOMPARE(every.height(), 2 * (120 + band + 2 * line) + 10);
    // The first picture covers x 0 to 159 and the second starts at 170, so x = 165 falls in the
    // gap and must show the white background.
    QCOMPARE(firstOnly.toImage().pixel(165, 2), qRgb(255, 255, 255));
    const QString file = folder.filePath(QStringLiteral("grid.png"));
    QVERIFY(grid.saveAsPicture(file, false));
    QCOMPARE(QImage(file).size(), every.size());
    // A folder that doesn't exist is a failure to report; the call isn't expected to create it.
    QVERIFY(!grid.saveAsPicture(folder.filePath(QStringLiteral("missing/grid.png")), false));
}

void TestFingersGridWidget::noImage()
{
    QTemporaryDir folder;
    FingersGridWidget grid;
    grid.setupTwoFingersGrid();
    // Editing mode, loaded pictures and an IMG_OK state are set up first, so that setNoImage() has
    // something to take back in all three respects.
    grid.setEditing(true);
    QVERIFY(grid.loadFromOfflineString(
        offlineString(folder.path(), { FingerType::FINGER_4L, FingerType::FINGER_4R }), 0));
    grid.getPanel(0)->setPanelState(IMG_OK);
    grid.setNoImage();
    for (FingerPanel *panel : grid.getPanels()) {
        QVERIFY(panel->isEmptyImage());
        QCOMPARE(panel->panelState(), NO_STATE);
        QVERIFY(!panel->isEditButtonShown());
        QCOMPARE(panel->noImageText(), QStringLiteral("No image"));
        QVERIFY(!panel->noImageFile().isNull());
    }
    grid.setCanRemove(true);
    // Uses isHidden() because this grid is never shown: isVisible() would be false for the button
    // whatever setCanRemove() did.
    QVERIFY(!grid.getPanel(1)->removeButton()->isHidden());
    grid.setShowFingerName(false);
    QVERIFY(!grid.getPanel(1)->showFingerName());
}

namespace {
// A scan document whose finger results are built by hand: one record per finger in the list.
void fillResults(DataFile &file, ExperimentTypes::Type kind, const QVector<int> &fingers, bool loaded = true)
{
    file.setExpType(kind);
    QVector<FingerParam *> records;
    for (int i = 0; i < fingers.size(); ++i) {
        auto *record = new FingerParam;
        record->setFinger(FingerType::Type(fingers.at(i)));
        record->setPicture(gridGlow(i), false);
        // The third value, axisA, is 30 plus the record's position. It tells loadFromScan() which
        // record a panel received even when several records have the same finger.
        record->ellipse()->set(80, 60, 30 + i, 25, 0);
        records.append(record);
    }
    file.fingerParams(false)->setFingers(records);
    file.fingerParams(false)->setLoaded(loaded);
}
} // namespace

void TestFingersGridWidget::loadFromScan_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVector<int>>("results");
    QTest::addColumn<int>("panels");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<int>("filled");
    QTest::newRow("full scan") << int(ExperimentTypes::FULL_SCAN)
                               << QVector<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 } << 10 << true << 10;
    // Nine results are there, but only five panels are expected to fill: the load ends at the
    // first finger without a result, here finger 5. This differs from the offline restore, which
    // goes on past a missing record.
    QTest::newRow("full scan, left thumb missing")
        << int(ExperimentTypes::FULL_SCAN) << QVector<int> { 0, 1, 2, 3, 4, 6, 7, 8, 9 } << 10 << false << 5;
    // The two-finger grid shows finger 8 first and then 3, the reverse of this list, so the match
    // must go by finger and not by position.
    QTest::newRow("stress test, results in any order")
        << int(ExperimentTypes::STRESSTEST_SCAN) << QVector<int> { 3, 8 } << 2 << true << 2;
    QTest::newRow("one finger, three results, three panels")
        << int(ExperimentTypes::ONEFINGER_SCAN) << QVector<int> { 4, 4, 4 } << 3 << true << 3;
    // For one finger the results are handed out by position. The fourth panel finds none, so the
    // load fails with three panels filled.
    QTest::newRow("one finger, three results, four panels")
        << int(ExperimentTypes::ONEFINGER_SCAN) << QVector<int> { 4, 4, 4 } << 4 << false << 3;
    QTest::newRow("no results") << int(ExperimentTypes::FULL_SCAN) << QVector<int> {} << 10 << false << 0;
}

void TestFingersGridWidget::loadFromScan()
{
    QFETCH(int, kind);
    QFETCH(QVector<int>, results);
    QFETCH(int, panels);
    QFETCH(bool, expected);
    QFETCH(int, filled);
    DataFile file;
    fillResults(file, ExperimentTypes::Type(kind), results);
    FingersGridWidget grid;
    if (panels == 10)
        grid.setupKestoGrid();
    else if (kind == ExperimentTypes::STRESSTEST_SCAN)
        grid.setupTwoFingersGrid();
    else
        grid.setupFingersGrid(panels, QVector<FingerType::Type>(panels, FingerType::FINGER_5R));
    QCOMPARE(grid.load(&file, false), expected);
    int loaded = 0;
    for (FingerPanel *panel : grid.getPanels())
        loaded += panel->isEmptyImage() ? 0 : 1;
    QCOMPARE(loaded, filled);
    if (kind == ExperimentTypes::STRESSTEST_SCAN) {
        QCOMPARE(grid.getPanel(0)->finger(), FingerType::FINGER_4L);
        // Finger 8 is the second record in the list, so its axisA is 30 + 1. Matching by position
        // would give 30.
        QCOMPARE(grid.getPanel(0)->ellipse().axisA, 31.0);
    }
    if (kind == ExperimentTypes::ONEFINGER_SCAN)
        QCOMPARE(grid.getPanel(2)->ellipse().axisA, 32.0);
    // Results that are not loaded count as none.
    file.fingerParams(false)->setLoaded(false);
    // The records are still in the file here; clearing the loaded flag alone must be enough to
    // make them count as none.
    QVERIFY(!grid.load(&file, false));
    QVERIFY(!grid.load(nullptr, false));
}

// Unlike the offline variant, this setup also loads the pictures, so no separate load() follows.
// The first call passes an empty list marked as loaded, which shows that the lack of results
// itself is refused and that the existing two panels stay.
void TestFingersGridWidget::oneFingerRowFromScan()
{
    DataFile file;
    FingersGridWidget grid;
    grid.setupTwoFingersGrid();
    fillResults(file, ExperimentTypes::ONEFINGER_SCAN, {}, true);
    QVERIFY(!grid.setupOneFingersGrid(&file));
    QCOMPARE(grid.count(), 2);
    fillResults(file, ExperimentTypes::ONEFINGER_SCAN, { 6, 6, 6, 6, 6 });
    QVERIFY(grid.setupOneFingersGrid(&file));
    QCOMPARE(grid.count(), 5);
    QCOMPARE(grid.getLayout()->columnCount(), 5);
    for (FingerPanel *panel : grid.getPanels()) {
        QCOMPARE(panel->finger(), FingerType::FINGER_2L);
        QVERIFY(!panel->isEmptyImage());
    }
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestFingersGridWidget)
#include "tst_fingersgridwidget.moc"
