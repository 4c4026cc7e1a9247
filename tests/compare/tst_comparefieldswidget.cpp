// The energy-field comparison panel with scans computed by the stand-in server: nine pictures per
// scan, the grid of three panels a row, projection and palette switching, equal canvases per
// projection, the caption correction and the grid picture.

#include "aurawidget.h"
#include "comparefieldswidget.h"
#include "datafile.h"
#include "directionisolates.h"
#include "multiimagepanel.h"
#include "programcolors.h"
#include "serverfixture.h"
#include "textorder.h"

#include <QGridLayout>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

class TestCompareFieldsWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void construction();
    void panelsAndPictures();
    void equalCanvases();
    void switching();
    void correctCaptions();
    void captionKeepsItsOrder_data();
    void captionKeepsItsOrder();
    void panelsTakeTheWidth_data();
    void panelsTakeTheWidth();
    void gridSizes_data();
    void gridSizes();
    void savingTheGrid();

private:
    void fill(CompareFieldsWidget &fields, int count);
    QToolButton *button(CompareFieldsWidget &fields, const char *name);

    std::unique_ptr<ServerFixture> m_server;
    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<DataFile>> m_files;
    AuraWidget m_view;
};

void TestCompareFieldsWidget::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_server = std::make_unique<ServerFixture>();
    ServerOptions options;
    options.createDemo = false;
    QVERIFY(m_server->start(options));
    // A man and a woman: their silhouettes differ in size.
    for (const auto &person :
         { qMakePair(QStringLiteral("Boris"), 0), qMakePair(QStringLiteral("Anna"), 1) }) {
        const QString path = m_server->saveFullScan(m_dir.path(), person.first, person.second);
        QVERIFY(!path.isEmpty());
        auto file = std::make_unique<DataFile>();
        QVERIFY(file->load(path));
        m_files.push_back(std::move(file));
    }
}

QToolButton *TestCompareFieldsWidget::button(CompareFieldsWidget &fields, const char *name)
{
    return fields.findChild<QToolButton *>(QString::fromLatin1(name));
}

void TestCompareFieldsWidget::fill(CompareFieldsWidget &fields, int count)
{
    fields.reset();
    m_view.reset();
    for (int i = 0; i < count; ++i) {
        const DataFile *file = m_files[i % m_files.size()].get();
        QVERIFY(m_view.load(file, file->userName()));
        fields.add(file, &m_view);
    }
}

void TestCompareFieldsWidget::construction()
{
    CompareFieldsWidget fields;
    QVERIFY(fields.isEmpty());
    QVERIFY(button(fields, "ShowNewPaletteButton")->isChecked());
    for (const char *name :
         { "CompareEFieldProjLeftButton", "CompareEFieldProjFrontButton", "CompareEFieldProjRightButton",
           "ShowOriginalImageButton", "ShowOldPaletteButton" })
        QVERIFY2(!button(fields, name)->isChecked(), name);
    QCOMPARE(button(fields, "ShowOldPaletteButton")->property("class").toString(),
             QStringLiteral("noradius_border"));
    QCOMPARE(button(fields, "ShowOriginalImageButton")->toolTip(), QStringLiteral("Show original image"));
    QCOMPARE(button(fields, "CompareEFieldProjLeftButton")->text(), QStringLiteral("Left"));
    QVERIFY(!fields.saveAsPicture(m_dir.filePath(QStringLiteral("none.png"))));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("none.png"))));
}

void TestCompareFieldsWidget::panelsAndPictures()
{
    CompareFieldsWidget fields;
    fill(fields, 4);
    QCOMPARE(fields.count(), 4);
    QCOMPARE(fields.nextRow, 1);
    QCOMPARE(fields.nextColumn, 1);
    QGridLayout *grid = fields.findChild<QGridLayout *>(QStringLiteral("CompareEfieldsLayout"));
    QCOMPARE(grid->itemAtPosition(1, 0)->widget(), fields.panels[3]);
    QCOMPARE(grid->itemAtPosition(0, 2)->widget(), fields.panels[2]);
    for (MultiImagePanel *panel : qAsConst(fields.panels)) {
        QCOMPARE(panel->count(), 9);
        QCOMPARE(panel->bgColor(), QColor(Qt::transparent));
        for (int j = 0; j < 9; ++j)
            QVERIFY(!panel->getImage(j).isNull());
    }
    const DataFile *first = m_files[0].get();
    QCOMPARE(fields.panels[0]->getTopText(4), first->defaultSaveFileName(QString(), QString()));
    QVERIFY(fields.panels[0]->getTopText(4).endsWith(QStringLiteral(" - Boris")));
    QVERIFY(fields.panels[1]->getBottomText(0).startsWith(QStringLiteral("Energy ")));
    // The grey, energy and contrast pictures of one projection differ.
    QVERIFY(fields.panels[0]->getImage(1).toImage() != fields.panels[0]->getImage(7).toImage());

    fields.reset();
    QVERIFY(fields.isEmpty());
    QCOMPARE(fields.count(), 0);
    QCOMPARE(fields.nextRow, 0);
    QCOMPARE(fields.nextColumn, 0);
    fill(fields, 1);
    QCOMPARE(grid->itemAtPosition(0, 0)->widget(), fields.panels[0]);
}

void TestCompareFieldsWidget::equalCanvases()
{
    CompareFieldsWidget fields;
    fill(fields, 2);
    const QSize before0 = fields.panels[0]->getImage(1).size();
    const QSize before1 = fields.panels[1]->getImage(1).size();
    fields.prepareAll();
    for (int j = 0; j < 9; ++j)
        QCOMPARE(fields.panels[0]->getImage(j).size(), fields.panels[1]->getImage(j).size());
    const QSize canvas = fields.panels[0]->getImage(1).size();
    QCOMPARE(canvas, before0.expandedTo(before1));
    // The grey pictures stand on black, the others on a transparent canvas.
    QCOMPARE(fields.panels[1]->getImage(0).toImage().pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(fields.panels[1]->getImage(3).toImage().pixelColor(0, 0).alpha(), 0);
    for (MultiImagePanel *panel : qAsConst(fields.panels))
        QCOMPARE(panel->currentIndex(), 7);
    QVERIFY(button(fields, "CompareEFieldProjFrontButton")->isChecked());

    // Already front and contrast: the panels are switched all the same.
    for (MultiImagePanel *panel : qAsConst(fields.panels))
        panel->changeImage(0);
    fields.prepareAll();
    for (MultiImagePanel *panel : qAsConst(fields.panels))
        QCOMPARE(panel->currentIndex(), 7);
}

void TestCompareFieldsWidget::switching()
{
    CompareFieldsWidget fields;
    fill(fields, 2);
    fields.prepareAll();
    button(fields, "CompareEFieldProjRightButton")->click();
    QCOMPARE(fields.panels[0]->currentIndex(), 8);
    button(fields, "ShowOldPaletteButton")->click();
    QCOMPARE(fields.panels[1]->currentIndex(), 5);
    QSignalSpy bg(fields.panels[0], &MultiImagePanel::bgColorChanged);
    button(fields, "ShowOriginalImageButton")->click();
    QCOMPARE(fields.panels[1]->currentIndex(), 2);
    QCOMPARE(fields.panels[0]->bgColor(), QColor(Qt::black));
    QCOMPARE(bg.count(), 1);
    button(fields, "ShowNewPaletteButton")->click();
    QCOMPARE(fields.panels[0]->currentIndex(), 8);
    QCOMPARE(fields.panels[1]->bgColor(), ProgramColors::POffWhite);
    button(fields, "CompareEFieldProjLeftButton")->click();
    QCOMPARE(fields.panels[1]->currentIndex(), 6);

    // reset() keeps the buttons; a new panel starts transparent.
    fields.reset();
    fill(fields, 1);
    QVERIFY(button(fields, "CompareEFieldProjLeftButton")->isChecked());
    QCOMPARE(fields.panels[0]->bgColor(), QColor(Qt::transparent));
}

void TestCompareFieldsWidget::correctCaptions()
{
    CompareFieldsWidget fields;
    fields.correctAuraData(&m_view);
    fill(fields, 2);
    const QString before = fields.panels[1]->getBottomText(0);
    fields.correctAuraData(&m_view);
    const QString front
        = QStringLiteral("Energy %1").arg(qRound(m_view.imageInfo(m_view.getSelectedAuraData(), 1).energy));
    for (int j = 0; j < 9; ++j) {
        if (j % 3 == 1)
            QVERIFY2(fields.panels[1]->getBottomText(j).startsWith(front),
                     qPrintable(fields.panels[1]->getBottomText(j)));
        else
            QCOMPARE(fields.panels[1]->getBottomText(j), before);
    }
    QCOMPARE(fields.panels[0]->getBottomText(1), fields.panels[0]->getBottomText(0));
}

void TestCompareFieldsWidget::captionKeepsItsOrder_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

// The caption over a scan's pictures names its creation time and person as the scan's file name
// does; laid out right to left it still reads date, hour, minutes, then the name ("41_22" before).
void TestCompareFieldsWidget::captionKeepsItsOrder()
{
    QFETCH(Qt::LayoutDirection, direction);
    QGuiApplication::setLayoutDirection(direction);
    const auto leftToRight = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    CompareFieldsWidget fields;
    fill(fields, 1);
    const DataFile *first = m_files[0].get();
    const QString plain = first->defaultSaveFileName(QString(), QString());
    for (int j = 0; j < 9; ++j)
        QCOMPARE(DirectionIsolates::stripped(fields.panels[0]->getTopText(j)), plain);
    const QString caption = fields.panels[0]->getTopText(7);
    if (direction == Qt::LeftToRight)
        QCOMPARE(caption, plain);

    const OneLineLayout line(caption, direction);
    // "yyyy-MM-dd hh_mm - Boris": cursor positions inside the year, the hour, the minutes, the name.
    const QString time = plain.mid(11, 5);
    QVERIFY2(time.at(2) == QLatin1Char('_'), qPrintable(plain));
    const int at = caption.indexOf(time);
    const int year = caption.indexOf(plain.left(4));
    const int name = caption.indexOf(QStringLiteral("Boris"));
    QVERIFY(year >= 0 && at > year && name > at);
    const qreal inYear = line.x(year + 2);
    const qreal inHour = line.x(at + 1);
    const qreal inMinutes = line.x(at + 4);
    const qreal inName = line.x(name + 2);
    QVERIFY2(inYear < inHour && inHour < inMinutes && inMinutes < inName,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(inYear).arg(inHour).arg(inMinutes).arg(inName)));
}

void TestCompareFieldsWidget::panelsTakeTheWidth_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

// Two scans in a wide window: the button column stays as narrow as its buttons, the two panels
// share the rest, and each body picture grows to the panel's height (the column took half the
// width before, and the narrow pictures stood in the middle, far below and above their captions).
void TestCompareFieldsWidget::panelsTakeTheWidth()
{
    QFETCH(Qt::LayoutDirection, direction);
    CompareFieldsWidget fields;
    fields.setLayoutDirection(direction);
    fields.resize(1580, 860);
    fill(fields, 2);
    fields.prepareAll();
    fields.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fields));
    QWidget *buttons = fields.findChild<QWidget *>(QStringLiteral("CompareControlButtonsWidget"));
    QWidget *grid = fields.findChild<QWidget *>(QStringLiteral("CompareEfieldsWidget"));
    QVERIFY(buttons && grid);
    QVERIFY2(buttons->width() <= buttons->sizeHint().width(),
             qPrintable(QStringLiteral("%1 > %2").arg(buttons->width()).arg(buttons->sizeHint().width())));
    QCOMPARE(grid->width(), fields.width() - buttons->width() - 4);
    QVERIFY(direction == Qt::LeftToRight ? buttons->x() > grid->x() : buttons->x() < grid->x());
    for (MultiImagePanel *panel : qAsConst(fields.panels))
        QVERIFY2(panel->width() >= (grid->width() - 4) / 2 - 1, qPrintable(QString::number(panel->width())));

    if (!qEnvironmentVariableIsEmpty("LUMETRA_TEST_SHOTS"))
        fields.grab().save(QDir(qEnvironmentVariable("LUMETRA_TEST_SHOTS"))
                               .filePath(QStringLiteral("comparefields-%1.png").arg(int(direction))));

    // The panel as drawn: the picture is as tall as the panel allows, so only the caption's gap of
    // 10 pixels (and the picture's own transparent margin) lies between the caption over it and its
    // first coloured row. A picture squeezed by a narrow panel stood in the middle, far from both
    // captions.
    MultiImagePanel *panel = fields.panels[0];
    const QImage picture = panel->getAsPicture(panel->size(), 1.0).toImage();
    const auto blankRow = [&picture](int y) {
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != qRgb(255, 255, 255))
                return false;
        return true;
    };
    int y = 0;
    while (y < picture.height() && blankRow(y))
        ++y;
    while (y < picture.height() && !blankRow(y)) // the caption over the picture
        ++y;
    const int captionBottom = y;
    while (y < picture.height() && blankRow(y))
        ++y;
    QVERIFY(y < picture.height() / 2);
    const int gap = y - captionBottom;
    QVERIFY2(gap <= 40, qPrintable(QStringLiteral("%1 blank rows under the caption").arg(gap)));
}

void TestCompareFieldsWidget::gridSizes_data()
{
    QTest::addColumn<int>("panels");
    QTest::addColumn<QSize>("size");
    QTest::newRow("one") << 1 << QSize(500, 700);
    QTest::newRow("two") << 2 << QSize(1008, 700);
    QTest::newRow("three") << 3 << QSize(1516, 700);
    QTest::newRow("four") << 4 << QSize(1516, 1408);
    QTest::newRow("seven") << 7 << QSize(1516, 2116);
}

void TestCompareFieldsWidget::gridSizes()
{
    QFETCH(int, panels);
    QFETCH(QSize, size);
    CompareFieldsWidget fields;
    fill(fields, panels);
    fields.prepareAll();
    const QImage grid = fields.gridPicture();
    QCOMPARE(grid.size(), size);
    if (panels == 4) {
        // The last two cells of the second row stay white.
        QCOMPARE(grid.pixelColor(1100, 1100), QColor(Qt::white));
        QCOMPARE(grid.pixelColor(504, 350), QColor(Qt::white));
    }
}

void TestCompareFieldsWidget::savingTheGrid()
{
    CompareFieldsWidget fields;
    fill(fields, 4);
    fields.prepareAll();
    const QString path = m_dir.filePath(QStringLiteral("grid.png"));
    QVERIFY(fields.saveAsPicture(path));
    QImage saved(path);
    QCOMPARE(saved.size(), QSize(1516, 1408));
    QVERIFY(!fields.saveAsPicture(m_dir.filePath(QStringLiteral("missing/grid.png"))));
    if (qEnvironmentVariableIsSet("LUMETRA_COMPARE_SHOTS")) {
        saved.save(m_dir.filePath(QStringLiteral("compare-fields-grid.png")));
        fields.resize(1200, 700);
        fields.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fields));
        fields.grab().save(m_dir.filePath(QStringLiteral("compare-fields.png")));
    }
}

QTEST_MAIN(TestCompareFieldsWidget)
#include "tst_comparefieldswidget.moc"
