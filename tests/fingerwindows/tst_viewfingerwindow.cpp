/*
 * Drives a ViewFingerWindow through its widgets, signals and handlers and checks what the user
 * would see or what lands on disk. One scan is made and loaded once, and most tests take a finger
 * record from it; tests that need exact numbers build their own with handMade. A test loads a
 * record into a window, acts on a button, action or signal, then compares labels, table cells, the
 * panel and written files. File, message and print dialogs are answered by a script that init
 * renews before a test and cleanup removes, so answers have to be queued before the click that
 * asks for them. The form tests check the freshly built window against a table of expected
 * properties.
 */
#include "appconfig.h"
#include "customprintpreviewdialog.h"
#include "datafile.h"
#include "directionisolates.h"
#include "drawntext.h"
#include "fingerparam.h"
#include "fingerparams.h"
#include "fingerproperty.h"
#include "fingerpropertylist.h"
#include "fingerscans.h"
#include "fingersector.h"
#include "formhandlers.h"
#include "imagehistogramwidget.h"
#include "nofocusdelegate.h"
#include "programcolors.h"
#include "programlanguage.h"
#include "quickinfowidget.h"
#include "scripteddialoghandler.h"
#include "textorder.h"
#include "utils.h"
#include "utilsgui.h"
#include "viewfingerwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

// The finger view: filling from a finger record (labels, sector rows, table with zone colours,
// spectrum, device page), sector choice, palettes, the readout on the spectrum, copy, save, print,
// the table export and the description pop-up, with a full scan computed by the stand-in server;
// the window's form and its handlers, which the form connects by name.
class TestViewFingerWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order of declaration. initTestCase runs once; init and
    // cleanup run around each test and, for a test with a _data function, around each of its rows,
    // so no dialog answer or opened window carries over from one row to the next.
    void initTestCase();
    void init();
    void cleanup();
    void fillsFromARecordWithSectors();
    void reloadingKeepsTheTableDelegates();
    void zoneColoursAndUnroundedValues_data();
    void zoneColoursAndUnroundedValues();
    void sectorChoiceAndHighlight();
    void spectrumReadout();
    void spectrumNumbersUnderTheirBars_data();
    void spectrumNumbersUnderTheirBars();
    void devicePage();
    void palettes();
    void openerNeedsARecord();
    void copySaveAndPrint();
    void failedWritesAreReported();
    void tableExport();
    void descriptionPopup();
    void rightToLeftRunsKeepTheirOrder();
    void screenshots();
    void form_data();
    void form();
    void pagesAndActions();
    void formHandlers();
    void signalHandlers();
    void pageButtons_data();
    void pageButtons();
    void paletteAndOverlayButtons();

private:
    // Builds a record with known figures and the given number of sectors; 0 gives a record with
    // nothing but the whole image.
    std::unique_ptr<FingerParam> handMade(int sectors);
    // Looks the label up by its exact object name anywhere below the window. Callers use the
    // result without a null check, so a label renamed in the form has to be renamed in the tests
    // that read it.
    QLabel *label(QWidget *window, const char *name)
    {
        return window->findChild<QLabel *>(QString::fromLatin1(name));
    }

    // Members are destroyed in reverse order: the dialog guard, the scan, the temporary folder and
    // last the server. Keep the scan after the folder, so that it is gone before the folder with
    // its file is removed.
    std::unique_ptr<ServerFixture> m_server;
    QTemporaryDir m_dir;
    // Owns the records that the tests fetch as raw pointers, so it has to stay loaded for the
    // whole run.
    std::unique_ptr<DataFile> m_scan;
    // Dereferenced twice in the tests: (*m_dialogs) is the guard, and its arrow reaches the
    // handler that queues answers and records requests.
    std::unique_ptr<ScriptedDialogHandler::Guard> m_dialogs;
};

void TestViewFingerWindow::initTestCase()
{
    // Starts the server and passes it the temporary folder shared by the whole run.
    fingerscans::startServer(m_server, m_dir);
    // A failed check inside a helper returns from that helper alone, so the failure has to be
    // asked for here; otherwise the setup would go on without a working server.
    if (QTest::currentTestFailed())
        return;
    // The property list decides the columns of the information table. Tests count 1 +
    // items().size() columns and look up columns by property name, so it is loaded before a window
    // is built.
    FingerPropertyList::instance()->loadItems();
    // An empty path means that no scan was saved, and the check below then stops the run before
    // the load.
    const QString path = m_server->saveFullScan(m_dir.path(), QStringLiteral("Boris"), 0);
    QVERIFY(!path.isEmpty());
    m_scan = std::make_unique<DataFile>();
    QVERIFY(m_scan->load(path));
}

void TestViewFingerWindow::init()
{
    // The new guard is created before the assignment drops the old one, so cleanup has to have
    // reset m_dialogs first; otherwise two guards would be alive at the same time.
    m_dialogs = ScriptedDialogHandler::install();
}

void TestViewFingerWindow::cleanup()
{
    // The script is removed before the windows, so destroying a window happens without the test's
    // dialog answers in place.
    m_dialogs.reset();
    // Deleting one window may delete others (its children), so hold them by guarded pointers.
    QList<QPointer<QWidget>> windows;
    // Finds the windows that showFingerWindow opened and that the tests leave open. Windows built
    // on a test's stack are already gone by now. A guarded pointer turns null when its window dies
    // with another one, and deleting null does nothing.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<ViewFingerWindow *>(widget))
            windows.append(widget);
    }
    for (const QPointer<QWidget> &window : windows)
        delete window.data();
}

std::unique_ptr<FingerParam> TestViewFingerWindow::handMade(int sectors)
{
    // The record's own figures differ from those of its sectors, so a test can tell from the area
    // alone which row is shown: 12345 for the whole image, 100 + k for sector k.
    auto record = std::make_unique<FingerParam>();
    record->setName(QStringLiteral("Left ring"));
    record->setFinger(FingerType::FINGER_4L);
    record->setArea(12345);
    record->setEnergy(3.14159);
    record->setMidIntensity(77.5);
    // Sector k gets area 100 + k, Area (C) -2.5 + k and Energy (C) 2 + k, and it is named from 1.
    // Sector 0 is thus "Organ 1" with 100, -2.5 and 2, and it fills table row 1, since row 0 is
    // the whole image.
    for (int k = 0; k < sectors; ++k) {
        auto *sector = new FingerSector();
        sector->setName(QStringLiteral("Organ %1").arg(k + 1));
        sector->setArea(100 + k);
        sector->setEnergy(-2.5 + k); // the sector's Area (C)
        sector->setEnergyI(2.0 + k); // the sector's Energy (C)
        sector->setEnergyAbs(k);
        record->addSector(sector);
    }
    return record;
}

void TestViewFingerWindow::fillsFromARecordWithSectors()
{
    // The pointer belongs to the loaded scan and must not be deleted. The same finger is loaded in
    // both modes below, so the differences come from the flag passed to loadParams.
    const FingerParam *record = m_scan->fingerParams(false)->get(FingerType::FINGER_4L);
    QVERIFY(record);
    const int sectors = record->sectors().size();
    QVERIFY(sectors > 0);
    ViewFingerWindow window;
    window.loadParams(record, false);
    // The list, the rows and the table have one entry more than there are sectors, because index 0
    // stands for the whole image. Sector i is therefore found at index i + 1 in all three.
    QCOMPARE(window.sectorsComboBox()->count(), sectors + 1);
    QCOMPARE(window.sectorsComboBox()->itemText(0), QStringLiteral("All sectors"));
    QCOMPARE(window.sectorsComboBox()->itemText(1),
             QStringLiteral("1. %1").arg(record->sectors().first()->name()));
    QCOMPARE(window.sectorRows().size(), sectors + 1);
    QCOMPARE(window.infoTable()->rowCount(), sectors + 1);
    // The Name column comes first and the properties follow, which is why lookups by property
    // elsewhere add 1 to the property's position.
    QCOMPARE(window.infoTable()->columnCount(), 1 + FingerPropertyList::instance()->items().size());
    QCOMPARE(window.infoTable()->horizontalHeaderItem(0)->text(), QStringLiteral("Name"));
    QCOMPARE(window.infoTable()->item(0, 0)->text(), QStringLiteral("Whole image"));
    // Whole image: the energy label shows the record's energy, a sector's its Energy (C).
    QCOMPARE(label(&window, "MainEnergyLabel")->text(), QString::number(record->energy(), 'f', 2));
    QCOMPARE(label(&window, "MainAreaLabel")->text(), QString::number(record->area()));
    QCOMPARE(label(&window, "MainImageSizeLabel")->text(),
             QStringLiteral("%1x%2").arg(record->picture().width()).arg(record->picture().height()));
    // The inner circle touches the ellipse at its shorter half, so its radius is the smaller of
    // the two axes, shown with two decimals.
    QCOMPARE(label(&window, "InnerCircleRadiusLabel")->text(),
             QString::number(std::min(record->ellipse()->axisA(), record->ellipse()->axisB()), 'f', 2));
    // The object name is matched letter by letter, so the spelling has to stay the same as in the
    // form.
    QCOMPARE(label(&window, "SpectrumMaxIntesityLabel")->text(),
             QString::number(record->spectrum()->maxIntencity()));
    // Index 3 is sector 2 once the whole-image entry is taken off. The change has to reach both
    // sides: the labels show the figures of sector 2, and the panel highlights sector 2.
    window.sectorsComboBox()->setCurrentIndex(3);
    QCOMPARE(label(&window, "MainEnergyLabel")->text(),
             QString::number(record->sectors().at(2)->energyI(), 'f', 2));
    QCOMPARE(window.fingerPanel()->getSelectedSectors(), QVector<int> { 2 });

    // Statistics sectors replace the ordinary ones everywhere.
    window.loadParams(record, true);
    QCOMPARE(window.sectorsComboBox()->count(), record->statSectors().size() + 1);
    QCOMPARE(window.infoTable()->rowCount(), record->statSectors().size() + 1);

    // A record without sectors: one entry and one row.
    auto bare = handMade(0);
    window.loadParams(bare.get(), false);
    QCOMPARE(window.sectorsComboBox()->count(), 1);
    QCOMPARE(window.infoTable()->rowCount(), 1);
    QCOMPARE(label(&window, "MainEnergyLabel")->text(), QStringLiteral("3.14"));
    // An index outside the rows empties the labels instead of failing.
    QVERIFY(QMetaObject::invokeMethod(window.sectorsComboBox(), "currentIndexChanged", Q_ARG(int, 7)));
    QCOMPARE(label(&window, "MainAreaLabel")->text(), QString());
}

void TestViewFingerWindow::reloadingKeepsTheTableDelegates()
{
    // The one-finger window loads on every panel click for the whole run.
    const FingerParam *record = m_scan->fingerParams(false)->get(FingerType::FINGER_4L);
    QVERIFY(record);
    ViewFingerWindow window;
    // One delegate is expected per column: the name and each property.
    const int columns = 1 + FingerPropertyList::instance()->items().size();
    for (int i = 0; i < 10; ++i) {
        // The flag alternates between ordinary and statistics sectors, so the table is refilled
        // with both kinds of rows. Setting a column's delegate in Qt does not delete the one
        // before it, so a window that made new ones at each load without removing the old would
        // hold ten times as many children after ten loads.
        window.loadParams(record, i % 2 == 1);
        const QList<NoFocusDelegate *> delegates
            = window.infoTable()->findChildren<NoFocusDelegate *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(delegates.size(), columns);
        // A matching count is not enough, as the columns could point elsewhere. Each column's
        // delegate has to be one of the table's own children; a column without a delegate gives
        // null, which the list does not contain, and fails too.
        for (int column = 0; column < columns; ++column)
            QVERIFY(delegates.contains(
                qobject_cast<NoFocusDelegate *>(window.infoTable()->itemDelegateForColumn(column))));
    }
}

void TestViewFingerWindow::zoneColoursAndUnroundedValues_data()
{
    // The row number is a table row, so it is the sector number plus one. An invalid QColor stands
    // for a cell without a background.
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("row");
    QTest::addColumn<QColor>("background");
    // Sector k has Area (C) -2.5 + k and Energy (C) 2 + k.
    QTest::newRow("area C -2.5 red") << "areaC" << 1 << ZoneColors::ZRed;
    // Row 3 is sector 2, whose Area (C) is -2.5 + 2 = -0.5; its cell keeps the table's own
    // background.
    QTest::newRow("area C 0.5 green stays plain") << "areaC" << 3 << QColor();
    QTest::newRow("energy C 2 red") << "energyI" << 1 << ZoneColors::ZRed;
    // Row 7 is sector 6, whose Energy (C) is 2 + 6 = 8.
    QTest::newRow("energy C 8 dark yellow") << "energyI" << 7 << ZoneColors::ZDarkYellow;
    // Area is a plain count without zones, so its cell has to stay uncoloured even in a row whose
    // other cells are coloured.
    QTest::newRow("area without zones") << "area" << 1 << QColor();
}

void TestViewFingerWindow::zoneColoursAndUnroundedValues()
{
    QFETCH(QString, property);
    QFETCH(int, row);
    QFETCH(QColor, background);
    // Eight sectors give rows 0 to 8, enough for the highest row in the data, which is 7.
    auto record = handMade(8);
    ViewFingerWindow window;
    window.loadParams(record.get(), false);
    int column = -1;
    const QVector<FingerProperty *> &items = FingerPropertyList::instance()->items();
    // Columns are found by property name rather than by a fixed number, so the test survives a
    // change in the order of the properties. The + 1 skips the Name column, and -1 is left when
    // the property is missing, which the check after the loop catches.
    for (int j = 0; j < items.size(); ++j) {
        if (items.at(j)->propertyName() == property)
            column = j + 1;
    }
    QVERIFY(column > 0);
    const QTableWidgetItem *item = window.infoTable()->item(row, column);
    QVERIFY(item);
    // A coloured cell also gets a dark text colour. For a plain cell the brush style is compared,
    // because an unset brush still reports a colour.
    if (background.isValid()) {
        QCOMPARE(item->background().color(), background);
        QCOMPARE(item->foreground().color(), ProgramColors::PDarkGray);
    } else {
        QCOMPARE(item->background().style(), Qt::NoBrush);
    }
    // The whole image's energy is shown rounded and kept unrounded.
    int energyColumn = -1;
    // In row 0 the energyAbs column carries the record's own energy, 3.14159. The cell's text is
    // "3.14", while the number under Qt::UserRole still has the digits that rounding dropped.
    for (int j = 0; j < items.size(); ++j) {
        if (items.at(j)->propertyName() == QLatin1String("energyAbs"))
            energyColumn = j + 1;
    }
    QCOMPARE(window.infoTable()->item(0, energyColumn)->text(), QStringLiteral("3.14"));
    QCOMPARE(window.infoTable()->item(0, energyColumn)->data(Qt::UserRole).toDouble(), 3.14159);
}

void TestViewFingerWindow::sectorChoiceAndHighlight()
{
    auto record = handMade(10);
    ViewFingerWindow window;
    window.loadParams(record.get(), false);
    QCOMPARE(window.sectorsComboBox()->count(), 11);
    // Sector numbers count from 0 and list entries from "All sectors", so sector 3 is entry 4, and
    // its area is 100 + 3 = 103.
    window.setSelectedSectors({ 3 });
    QCOMPARE(window.sectorsComboBox()->currentIndex(), 4);
    QCOMPARE(label(&window, "MainAreaLabel")->text(), QStringLiteral("103"));
    QCOMPARE(window.fingerPanel()->getSelectedSectors(), QVector<int> { 3 });
    // The list can name one sector at most, so a choice of two shows "All sectors" and the whole
    // image's figures, while the panel highlights both. The list moves from entry 4 to 0 here, and
    // that change must not wipe the panel's selection.
    window.setSelectedSectors({ 1, 4 });
    QCOMPARE(window.sectorsComboBox()->currentIndex(), 0);
    QCOMPARE(window.fingerPanel()->getSelectedSectors(), (QVector<int> { 1, 4 }));
    QCOMPARE(label(&window, "MainAreaLabel")->text(), QStringLiteral("12345"));
    // An empty choice gives the same list entry as a choice of two, so the panel's selection is
    // what tells the two cases apart.
    window.setSelectedSectors({});
    QCOMPARE(window.sectorsComboBox()->currentIndex(), 0);
    QVERIFY(window.fingerPanel()->getSelectedSectors().isEmpty());
}

void TestViewFingerWindow::spectrumReadout()
{
    const FingerParam *record = m_scan->fingerParams(false)->get(FingerType::FINGER_1R);
    ViewFingerWindow window;
    window.loadParams(record, false);
    QLabel *level = label(&window, "SpectrumHistogramIntesityLabel");
    QLabel *count = label(&window, "SpectrumHistogramPixelCountLabel");
    // Before a level is pointed at, both labels hold the text that the form gives them.
    QCOMPARE(level->text(), QStringLiteral("No"));
    // The signal is emitted by hand, so the test needs neither a visible histogram nor mouse
    // positions. Levels 0 and 255 are the two ends of the spectrum, where a wrong range check
    // would show first.
    emit window.histogram()->histogramSelected(0);
    QCOMPARE(level->text(), QStringLiteral("0"));
    QCOMPARE(count->text(), QString::number(record->spectrum()->spectrum()[0]));
    emit window.histogram()->histogramSelected(255);
    QCOMPARE(level->text(), QStringLiteral("255"));
    QCOMPARE(count->text(), QString::number(record->spectrum()->spectrum()[255]));
    // -1 means that no level is chosen. Both labels have to go back to "No", rather than keep the
    // figures of level 255 or read the spectrum at -1.
    emit window.histogram()->histogramSelected(-1);
    QCOMPARE(level->text(), QStringLiteral("No"));
    QCOMPARE(count->text(), QStringLiteral("No"));
}

void TestViewFingerWindow::spectrumNumbersUnderTheirBars_data()
{
    QTest::addColumn<QString>("language");
    // The language code picks both the translation and the layout direction, and it names the
    // optional picture file.
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("ar") << QStringLiteral("ar");
}

// The spectrum runs from level 0 at the left to 255 at the right in either layout direction, as its
// bars and grey strip do: the number under level 0's bar reads "0", the one under level 255's "255".
void TestViewFingerWindow::spectrumNumbersUnderTheirBars()
{
    QFETCH(QString, language);
    const ProgramLanguage shown(language);
    QVERIFY(shown.isLoaded());
    const Qt::LayoutDirection direction = language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight;
    QGuiApplication::setLayoutDirection(direction);
    // A failed check returns from the test early, so the direction is restored by a guard rather
    // than by a last statement; otherwise the tests that follow would run right to left. The guard
    // is declared before the window, so the window is destroyed first.
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    ViewFingerWindow window;
    window.resize(900, 560);
    window.loadParams(m_scan->fingerParams(false)->get(FingerType::FINGER_4L), false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *spectrum = window.findChild<QAction *>(QStringLiteral("actionSpectrum"));
    QVERIFY(spectrum);
    // The histogram sits on a page of the stack that is not shown at first. It has to become the
    // current page before the histogram is visible and its picture is taken.
    spectrum->trigger();
    ImageHistogramWidget *histogram = window.histogram();
    QVERIFY(histogram->isVisible());
    // Shows that the histogram really has the direction under test. Without this the right-to-left
    // row could pass on a widget that was still laid out left to right.
    QCOMPARE(histogram->layoutDirection(), direction);
    const QImage picture = histogram->grab().toImage();
    // An optional folder for looking at the pictures by eye; when the variable is unset or empty,
    // nothing is saved and the checks are the same.
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty())
        QVERIFY(picture.save(QDir(shots).filePath(QStringLiteral("finger-spectrum-%1.png").arg(language))));
    const QRect area = histogram->histogramArea();
    // The spectrum has 256 levels, so a narrower area could not give each level a pixel column of
    // its own.
    QVERIFY(area.width() >= 256);
    // The helper returns a description of what is wrong, or an empty string when the numbers at
    // both ends are in place. It is given the font size 10 set up for the histogram so that it can
    // find the drawn digits.
    const QString ends = DrawnText::spectrumEnds(picture, area, setupFontSize(histogram, 10), histogram);
    QVERIFY2(ends.isEmpty(), qPrintable(ends));
}

void TestViewFingerWindow::devicePage()
{
    const FingerParam *record = m_scan->fingerParams(false)->get(FingerType::FINGER_1R);
    const FingerDeviceInfo *info = record->deviceInfo();
    // The checks below need a known device, because the page is hidden for an unknown one.
    QVERIFY(!info->device()->isUnknown());
    ViewFingerWindow window;
    window.loadParams(record, false);
    QVERIFY(window.actionDevice()->isVisible());
    QCOMPARE(label(&window, "DeviceNameLabel")->text(), info->device()->name());
    QCOMPARE(label(&window, "ChipIDLabel")->text(), info->chipId());
    // Pairs a caption and a value label with the number in the record and the number expected on
    // screen. They differ for the frequency alone, which is stored as a code and shown times 100:
    // a code of 10 would read 1000.
    const struct
    {
        const char *caption;
        const char *value;
        int stored;
        int shown;
    } rows[] = {
        { "BlackLevelLabelC", "BlackLevelLabel", info->blackLevel(), info->blackLevel() },
        { "GainLabelC", "GainLabel", info->gain(), info->gain() },
        { "FrequencyLabelC", "FrequencyLabel", info->frequencyCode(), info->frequencyCode() * 100 },
        { "DelayLabelC", "DelayLabel", info->delay(), info->delay() },
    };
    for (const auto &row : rows) {
        // A negative stored number means that the scan has no such setting, and then both the
        // caption and its value are hidden. The window is not shown here, so isVisible would be
        // false for any label; isHidden reports whether the label itself was hidden.
        QCOMPARE(!label(&window, row.value)->isHidden(), row.stored >= 0);
        QCOMPARE(!label(&window, row.caption)->isHidden(), row.stored >= 0);
        if (row.stored >= 0)
            QCOMPARE(label(&window, row.value)->text(), QString::number(row.shown));
    }
    // A device of unknown type hides the page, but its name and chip id are still filled.
    auto bare = handMade(0);
    window.loadParams(bare.get(), false);
    QVERIFY(!window.actionDevice()->isVisible());
    QCOMPARE(label(&window, "DeviceNameLabel")->text(), bare->deviceInfo()->device()->name());
}

void TestViewFingerWindow::palettes()
{
    const FingerParam *record = m_scan->fingerParams(false)->get(FingerType::FINGER_2L);
    // The opener returns a window that it has made and shown; the test does not delete it, and
    // cleanup does. The sector number -1 chooses the whole image, which is list entry 0.
    ViewFingerWindow *window
        = ViewFingerWindow::showFingerWindow(record, -1, QStringLiteral("Title"), false, PALETTE_NEW);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    // The window's title is the record's name, not the title passed in; that one goes into the
    // caption used for saving and printing.
    QCOMPARE(window->windowTitle(), record->name());
    QCOMPARE(window->sectorsComboBox()->currentIndex(), 0);
    QVERIFY(window->actionShowNewPalette()->isChecked());
    QCOMPARE(window->fingerPanel()->showImagePalette(), int(PALETTE_NEW));
    // Kept as the picture in the first palette, to prove below that a palette change alters the
    // drawn pixels and not just the stored option.
    const QImage contrast = window->fingerPanel()->renderToPixmap(false).toImage();
    // The spy is made after the window has been opened with its first palette, so it counts the
    // changes made by this test alone.
    QSignalSpy changed(window->fingerPanel(), &FingerPanel::showImagePaletteChanged);
    window->actionShowOldPalette()->trigger();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(window->fingerPanel()->showImagePalette(), int(PALETTE_OLD));
    QVERIFY(window->fingerPanel()->renderToPixmap(false).toImage() != contrast);
    // The spectrum strip takes the same colours as the image.
    QImage strip(400, 200, QImage::Format_ARGB32);
    strip.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is used again.
        QPainter painter(&strip);
        window->histogram()->paintTo(painter, strip.rect(), false);
    }
    window->actionShowOriginalImage()->trigger();
    QImage grey(400, 200, QImage::Format_ARGB32);
    grey.fill(Qt::white);
    {
        QPainter painter(&grey);
        window->histogram()->paintTo(painter, grey.rect(), false);
    }
    QVERIFY(strip != grey);
    // The palette already shown changes nothing.
    window->actionShowOriginalImage()->trigger();
    // Two real changes were made, to the old palette and to the original image; the second trigger
    // of the original image adds none.
    QCOMPARE(changed.count(), 2);
    // Overlays follow their buttons.
    window->showContoursButton()->setChecked(!window->fingerPanel()->showContours());
    QCOMPARE(window->fingerPanel()->showContours(), window->showContoursButton()->isChecked());
}

void TestViewFingerWindow::openerNeedsARecord()
{
    // The count of top-level widgets is taken first, so a window that was created and then
    // abandoned would be noticed even though the opener returns null.
    const int before = QApplication::topLevelWidgets().size();
    QVERIFY(!ViewFingerWindow::showFingerWindow(nullptr, 2, QStringLiteral("x"), false, PALETTE_GREY));
    QCOMPARE(QApplication::topLevelWidgets().size(), before);
}

void TestViewFingerWindow::copySaveAndPrint()
{
    const FingerParam *record = m_scan->fingerParams(false)->get(FingerType::FINGER_4L);
    const QString title = QStringLiteral("2024-01-02 10_11 - Boris");
    ViewFingerWindow *window = ViewFingerWindow::showFingerWindow(record, 1, title, false, PALETTE_OLD);
    // Sector 1 was asked for, which is entry 2 of the list. The caption joins the given title and
    // the finger's name, and both the proposed file name and the printed heading are built on it.
    QCOMPARE(window->sectorsComboBox()->currentIndex(), 2);
    QCOMPARE(window->caption(), title + QStringLiteral("(Left ring finger)"));

    // Emptied first, so that the picture found afterwards can come from this click and not from
    // something copied before.
    QApplication::clipboard()->clear();
    window->findChild<QToolButton *>(QStringLiteral("CopyToClipBoardButton"))->click();
    const QPixmap copied = QApplication::clipboard()->pixmap();
    QVERIFY(!copied.isNull());
    // The copy has the size of the panel's rendering with the argument true; the saved file is
    // then compared with the copy, so both outputs are tied to the same rendering.
    QCOMPARE(copied.size(), window->fingerPanel()->renderToPixmap(true).size());

    // click() runs the handler before it returns, so the dialog is asked and answered inside that
    // call and its answer has to be queued beforehand.
    const QString png = m_dir.filePath(QStringLiteral("finger.png"));
    (*m_dialogs)->answerFile(png);
    window->findChild<QToolButton *>(QStringLiteral("SaveAsPictureButton"))->click();
    QCOMPARE((*m_dialogs)->fileRequests.size(), 1);
    QCOMPARE((*m_dialogs)->fileRequests.first().caption, QStringLiteral("Save finger picture"));
    QVERIFY((*m_dialogs)
                ->fileRequests.first()
                .startPath.endsWith(title + QStringLiteral("(Left ring finger).png")));
    // Reads the file from disk and expects its format, width and height, for example "PNG 300 400"
    // for a copy of 300 by 400 pixels.
    QCOMPARE(fingerscans::identify(png),
             QStringLiteral("PNG %1 %2").arg(copied.width()).arg(copied.height()));
    // A successful save shows no message; messages are kept for failures, as
    // failedWritesAreReported checks.
    QVERIFY((*m_dialogs)->messageRequests.isEmpty());

    // A cancelled dialog writes nothing.
    window->findChild<QToolButton *>(QStringLiteral("SaveAsPictureButton"))->click();
    QVERIFY((*m_dialogs)->messageRequests.isEmpty());

    // The printed page: the caption, a rule and the picture, as a PDF.
    const QString pdf = m_dir.filePath(QStringLiteral("finger.pdf"));
    {
        // The inner scope destroys the printer before the tools read the file, so the PDF is
        // complete by then.
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageOrientation(QPageLayout::Landscape);
        // paintRequested is a private slot, so it is called by name through the meta-object. This
        // paints the page without opening a preview.
        QVERIFY(QMetaObject::invokeMethod(window, "paintRequested", Q_ARG(QPrinter *, &printer)));
    }
    const QString info = fingerscans::runTool(QStringLiteral("pdfinfo"), { pdf });
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    // A4 in landscape, in points. The tool may print the size rounded or with its decimals,
    // depending on how the page size was written, so both forms are accepted.
    QVERIFY(info.contains(QStringLiteral("842 x 595")) || info.contains(QStringLiteral("841.89 x 595.276")));
    const QString text = fingerscans::runTool(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
    // The text layer may join "fi" into one glyph.
    QVERIFY2(text.contains(title + QStringLiteral("(Left ring")), qPrintable(text));

    // The print button runs the preview through the dialog seam; its PDF export paints the same
    // landscape page through the window.
    const QString previewPdf = m_dir.filePath(QStringLiteral("preview.pdf"));
    (*m_dialogs)->answerDialog(QDialog::Rejected, [previewPdf, this](QDialog *dialog) {
        // Runs while the preview is open and stands in for the user. The export opens a file
        // dialog of its own, so its answer is queued here, just before the export starts.
        auto *preview = qobject_cast<CustomPrintPreviewDialog *>(dialog);
        // A failed check inside this function leaves the function and not the test; the test is
        // still recorded as failed, and the checks after the click then run on.
        QVERIFY(preview);
        // The preview is shared with other users that may export tables. For a finger picture the
        // CSV action is either absent or not visible.
        QVERIFY(!preview->csvExportAction() || !preview->csvExportAction()->isVisible());
        (*m_dialogs)->answerFile(previewPdf);
        preview->exportToPDF();
    });
    window->findChild<QToolButton *>(QStringLiteral("PrintButton"))->click();
    // Proves that the click opened one dialog through the script. Without this, a print button
    // that did nothing would first show up as a missing file.
    QCOMPARE((*m_dialogs)->dialogs.size(), 1);
    // QFile::copy does not overwrite an existing file, so an older copy under that name is removed
    // first.
    QFile::remove(m_dir.filePath(QStringLiteral("fingerwin-print.pdf")));
    QFile::copy(previewPdf, m_dir.filePath(QStringLiteral("fingerwin-print.pdf")));
    const QString previewInfo = fingerscans::runTool(QStringLiteral("pdfinfo"), { previewPdf });
    QVERIFY2(previewInfo.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
             qPrintable(previewInfo));
    QVERIFY(fingerscans::runTool(QStringLiteral("pdftotext"), { previewPdf, QStringLiteral("-") })
                .contains(title + QStringLiteral("(Left ring")));

    // An embedded window whose owner set no caption proposes ".png" alone.
    ViewFingerWindow embedded;
    embedded.loadParams(record, false);
    embedded.findChild<QToolButton *>(QStringLiteral("SaveAsPictureButton"))->click();
    // The proposed path may carry a folder or not, so both "/.png" at the end and a bare ".png"
    // are accepted.
    QVERIFY((*m_dialogs)->fileRequests.last().startPath.endsWith(QStringLiteral("/.png"))
            || (*m_dialogs)->fileRequests.last().startPath == QStringLiteral(".png"));
}

void TestViewFingerWindow::failedWritesAreReported()
{
    const FingerParam *record = m_scan->fingerParams(false)->get(FingerType::FINGER_4L);
    ViewFingerWindow window;
    window.loadParams(record, false);
    // The parent folders do not exist, so opening the file for writing fails without any need to
    // change permissions.
    const QString missing = m_dir.filePath(QStringLiteral("no/such/folder/x.png"));
    (*m_dialogs)->answerFile(missing);
    window.findChild<QToolButton *>(QStringLiteral("SaveAsPictureButton"))->click();
    QCOMPARE((*m_dialogs)->messageRequests.size(), 1);
    QCOMPARE((*m_dialogs)->messageRequests.first().kind, MessageRequest::Warning);
    // The warning has to name the file, so that the user can tell which save went wrong.
    QVERIFY((*m_dialogs)->messageRequests.first().text.contains(QStringLiteral("x.png")));
    QVERIFY(!QFile::exists(missing));

    (*m_dialogs)->answerFile(m_dir.filePath(QStringLiteral("no/such/folder/x.xlsx")));
    // The table export goes through another writer than the picture, so its failure is checked
    // separately. The message list is shared by the whole test, which is why the count goes on to
    // 2.
    window.findChild<QPushButton *>(QStringLiteral("InfoExportToCSVButton"))->click();
    QCOMPARE((*m_dialogs)->messageRequests.size(), 2);
    QVERIFY((*m_dialogs)->messageRequests.last().text.contains(QStringLiteral("x.xlsx")));

    // A panel without a picture writes no file and reports nothing.
    ViewFingerWindow empty;
    const QString none = m_dir.filePath(QStringLiteral("none.png"));
    (*m_dialogs)->answerFile(none);
    empty.findChild<QToolButton *>(QStringLiteral("SaveAsPictureButton"))->click();
    QVERIFY(!QFile::exists(none));
    QCOMPARE((*m_dialogs)->messageRequests.size(), 2);
}

void TestViewFingerWindow::tableExport()
{
    auto record = handMade(2);
    ViewFingerWindow window;
    // The %1 is replaced by the finger's name, so "Scan(%1 finger)" proposes "Scan(Left ring
    // finger).csv" for the handmade record.
    window.setCaptionTemplate(QStringLiteral("Scan(%1 finger)"));
    window.loadParams(record.get(), false);
    const QString csv = m_dir.filePath(QStringLiteral("table.csv"));
    (*m_dialogs)->answerFile(csv);
    window.findChild<QPushButton *>(QStringLiteral("InfoExportToCSVButton"))->click();
    QVERIFY(
        (*m_dialogs)->fileRequests.last().startPath.endsWith(QStringLiteral("Scan(Left ring finger).csv")));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Rows of fields without their quotes (the writer's quoting is its own business).
    QList<QStringList> rows;
    // Splitting at line ends and semicolons works while no field contains either, so keep both out
    // of the names in handMade. Empty pieces are skipped, as a final line end would otherwise
    // count as a row.
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        rows.append(line.split(QLatin1Char(';')).replaceInStrings(QStringLiteral("\""), QString()));
    QCOMPARE(rows.size(), 4); // header, whole image, two sectors
    // The leading columns are compared by position. The first sector's row shows the handmade
    // numbers again: area 100 and Area (C) -2.5, written as "-2.50" with two decimals.
    QCOMPARE(rows.at(0).mid(0, 3), (QStringList { "Name", "Area", "Area (C)" }));
    QCOMPARE(rows.at(1).mid(0, 2), (QStringList { "Whole image", "12345" }));
    QCOMPARE(rows.at(2).mid(0, 3), (QStringList { "1. Organ 1", "100", "-2.50" }));
    // The rounded energy is looked for anywhere in the whole-image row, so the test does not
    // depend on where the energy column stands.
    QVERIFY(rows.at(1).contains(QStringLiteral("3.14")));

    // Cancelling writes nothing and says nothing.
    window.findChild<QPushButton *>(QStringLiteral("InfoExportToCSVButton"))->click();
    QVERIFY((*m_dialogs)->messageRequests.isEmpty());
}

void TestViewFingerWindow::descriptionPopup()
{
    const FingerParam *record = m_scan->fingerParams(false)->get(FingerType::FINGER_4L);
    ViewFingerWindow window;
    window.show();
    window.loadParams(record, false);
    const QString html = window.descriptionHtml();
    // The beginning, one row of the table and the end are compared, which fixes the order of the
    // parts: descriptions first, then the table of zones.
    QVERIFY(html.startsWith(QStringLiteral("<p><b>Area</b> - Amount of light quanta")));
    QVERIFY(html.contains(QStringLiteral("<tr><td>Hightened</td><td>1 ÷ 2</td><td>6 ÷ 8</td></tr>")));
    QVERIFY(html.endsWith(QStringLiteral("</table>")));
    auto *button = window.findChild<QPushButton *>(QStringLiteral("ShowFingerParamsInfopushButton"));
    // Clicking twice must leave a single pop-up among the window's children, whether the second
    // click reuses the first one or replaces it.
    button->click();
    button->click();
    QCOMPARE(window.findChildren<QuickInfoWidget *>().size(), 1);
    // With statistics sectors only the descriptions are shown.
    window.loadParams(record, true);
    // Ending in a closed paragraph and holding no table shows that the zone table is left out as a
    // whole. The same window is reloaded, so the text has to follow the latest load.
    QVERIFY(window.descriptionHtml().endsWith(QStringLiteral("</p>")));
    QVERIFY(!window.descriptionHtml().contains(QStringLiteral("<table")));
}

// Right to left (Arabic) the energy scale of the parameter rows and the ranges of the description's
// table are left-to-right runs of their own, each shown in its order.
void TestViewFingerWindow::rightToLeftRunsKeepTheirOrder()
{
    const ProgramLanguage arabic(QStringLiteral("ar"));
    QVERIFY(arabic.isLoaded());
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // Restores the direction even when a check below returns early, so that later tests run left
    // to right again.
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    ViewFingerWindow window;
    window.loadParams(m_scan->fingerParams(false)->get(FingerType::FINGER_4L), false);
    // Builds the expected text: the run between an opening left-to-right mark and the mark that
    // closes it. Inside the pair the run keeps its own order, whatever the direction of the text
    // around it.
    const auto isolated
        = [](const QString &run) { return DirectionIsolates::LeftToRight + run + DirectionIsolates::Pop; };
    // The caption in front of the energy value, listed under the same name in form_data.
    auto *energy = window.findChild<QLabel *>(QStringLiteral("label_10"));
    QVERIFY(energy);
    QVERIFY2(energy->text().contains(isolated(QStringLiteral("×10<sup>-2</sup>"))),
             qPrintable(energy->text()));
    const QString html = window.descriptionHtml();
    // The ranges start with a minus sign, hold a division sign or end in a two-digit number: the
    // places where right-to-left layout could move a sign or swap the two numbers.
    for (const QString &range :
         { QStringLiteral("-3 ÷ -2"), QStringLiteral("-1 ÷ 1"), QStringLiteral("8 ÷ 10") }) {
        const QString cell = isolated(range);
        QVERIFY2(html.contains(QStringLiteral("<td>%1</td>").arg(cell)), qPrintable(range));
        // In its right-to-left cell each character stands right of the one before it.
        const OneLineLayout shown(cell, Qt::RightToLeft);
        // Position 0 is the opening mark and the last position the closing one, so neighbours are
        // compared strictly between them. For "-1 ÷ 1", six characters in a cell of eight, i runs
        // from 2 to 6 and the positions 1 to 6 have to grow.
        for (int i = 2; i < cell.size() - 1; ++i)
            QVERIFY2(shown.x(i) > shown.x(i - 1),
                     qPrintable(QStringLiteral("%1: character %2").arg(range).arg(i)));
    }
}

void TestViewFingerWindow::screenshots()
{
    // Saves a picture of each of the five pages for viewing by eye. The test itself checks that
    // the pictures can be written, not what they show.
    const FingerParam *record = m_scan->fingerParams(false)->get(FingerType::FINGER_4L);
    ViewFingerWindow window;
    window.resize(900, 560);
    // Set before loading, so that the record is loaded with the template already in place.
    window.setCaptionTemplate(QStringLiteral("Scan(%1 finger)"));
    window.show();
    window.setCurrentPalette(PALETTE_OLD);
    window.loadParams(record, false);
    window.sectorsComboBox()->setCurrentIndex(2);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const char *const pages[]
        = { "actionMain", "actionSpectrum", "actionIsoline", "actionInformation", "actionDevice" };
    for (const char *page : pages) {
        window.findChild<QAction *>(QString::fromLatin1(page))->trigger();
        // Lets the layout and repaint events of the page just chosen run before the window is
        // grabbed.
        QApplication::processEvents();
        QVERIFY(window.grab().save(
            m_dir.filePath(QStringLiteral("fingerwin-view-%1.png").arg(QString::fromLatin1(page)))));
    }
}

// One row of the form: the object (empty: the window), an ancestor that must hold it, its class, and
// one property with its value. Properties starting with "@" are read by the test: "@present" only
// the object and its place, "@icon" the
// picture of the icon (compared with the named resource's), "@margins" the layout's margins as
// "left top right bottom", "@defaultAction" the tool button's action, "@enum" the key of an enum
// property named after the colon.
void TestViewFingerWindow::form_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("inside");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    // Adds one data row and names it after the object and the property, for example "toolBar
    // movable", so that a failure points at the setting. The window itself has an empty object
    // name and is listed as "window".
    const auto row = [](const char *object, const char *inside, const char *className, const char *property,
                        const QVariant &value) {
        QTest::addRow("%s %s", *object ? object : "window", property)
            << QString::fromLatin1(object) << QString::fromLatin1(inside) << QByteArray(className)
            << QByteArray(property) << value;
    };
    row("", "", "ViewFingerWindow", "windowTitle", QStringLiteral("View finger"));
    row("", "", "ViewFingerWindow", "size", QSize(790, 480));
    row("verticalLayout", "", "QVBoxLayout", "spacing", 0);
    row("verticalLayout", "", "QVBoxLayout", "@margins", QStringLiteral("0 0 0 0"));
    row("toolBar", "", "QToolBar", "movable", false);
    row("toolBar", "", "QToolBar", "floatable", false);
    row("toolBar", "", "QToolBar", "@enum:toolButtonStyle", QStringLiteral("ToolButtonTextBesideIcon"));
    row("toolBar", "", "QToolBar", "class", QStringLiteral("tabtoolbar"));
    row("toolBar", "", "QToolBar", "iconSize", QSize(16, 16));
    row("MainStackWidget", "", "QStackedWidget", "class", QStringLiteral("tabarea noborder"));

    // Each entry becomes four rows: text, tool tip, checkable and icon. The first five actions
    // switch pages and the last three choose the palette; pagesAndActions checks that they form
    // two groups.
    const struct
    {
        const char *name, *text, *toolTip, *icon;
    } actions[] = {
        { "actionMain", "Main", "Main", ":/images/icons/image-outline.svg" },
        { "actionSpectrum", "Spectrum", "Spectrum", ":/images/icons/chart-histogram.svg" },
        { "actionIsoline", "Isoline", "Isoline", ":/images/icons/chart-bell-curve-cumulative.svg" },
        { "actionInformation", "Information", "Information", ":/images/icons/information.svg" },
        { "actionDevice", "Device", "Device information", ":/images/icons/cog.svg" },
        { "actionShowOriginalImage", "Show original image", "Show original image",
          ":/images/icons/finger-gray.svg" },
        { "actionShowOldPalette", "Energy palette", "Energy palette", ":/images/icons/one_finger.svg" },
        { "actionShowNewPalette", "Contrast palette", "Contrast palette",
          ":/images/icons/one_finger_newp.svg" },
    };
    for (const auto &action : actions) {
        row(action.name, "", "QAction", "text", QString::fromUtf8(action.text));
        row(action.name, "", "QAction", "toolTip", QString::fromUtf8(action.toolTip));
        row(action.name, "", "QAction", "checkable", true);
        row(action.name, "", "QAction", "@icon", QString::fromLatin1(action.icon));
    }

    row("MainTabLayout", "MainTab", "QVBoxLayout", "spacing", 4);
    row("MainTabLayout", "MainTab", "QVBoxLayout", "@margins", QStringLiteral("8 8 8 8"));
    row("FingerParamsToolbarWidget", "MainTab", "QWidget", "@present", QVariant());
    row("horizontalLayout_2", "FingerParamsToolbarWidget", "QHBoxLayout", "spacing", 4);
    row("horizontalLayout_2", "FingerParamsToolbarWidget", "QHBoxLayout", "@margins",
        QStringLiteral("0 0 0 0"));
    // The first three buttons act once and are not checkable; the last two switch an overlay on
    // and off, so they have to be. The text doubles as the tool tip, because the buttons show just
    // their icon.
    const struct
    {
        const char *name, *text, *icon;
        bool checkable;
    } buttons[] = {
        { "CopyToClipBoardButton", "Copy to clipboard", ":/images/icons/content-copy.svg", false },
        { "SaveAsPictureButton", "Save as picture", ":/images/icons/image-outline.svg", false },
        { "PrintButton", "Print", ":/images/icons/printer.svg", false },
        { "ShowSectorsButton", "Show sectors", ":/images/icons/chart-pie.svg", true },
        { "ShowContoursButton", "Show contours", ":/images/icons/vector-circle.svg", true },
    };
    for (const auto &button : buttons) {
        row(button.name, "FingerParamsToolbarWidget", "QToolButton", "text", QString::fromUtf8(button.text));
        row(button.name, "FingerParamsToolbarWidget", "QToolButton", "toolTip",
            QString::fromUtf8(button.text));
        row(button.name, "FingerParamsToolbarWidget", "QToolButton", "@icon",
            QString::fromLatin1(button.icon));
        row(button.name, "FingerParamsToolbarWidget", "QToolButton", "checkable", button.checkable);
        row(button.name, "FingerParamsToolbarWidget", "QToolButton", "@enum:toolButtonStyle",
            QStringLiteral("ToolButtonIconOnly"));
        // Tool buttons of the row follow the icon size.
        row(button.name, "FingerParamsToolbarWidget", "QToolButton", "iconSize", QSize(16, 16));
    }
    row("widget", "FingerParamsToolbarWidget", "QWidget", "@present", QVariant());
    row("horizontalLayout_3", "widget", "QHBoxLayout", "spacing", 0);
    row("horizontalLayout_3", "widget", "QHBoxLayout", "@margins", QStringLiteral("0 0 0 0"));
    // The three buttons sit side by side without spacing and look like one switch, so each has a
    // style class that fits its place: left end, middle and right end. Text and icon are not
    // listed here, as they come from the default action.
    const struct
    {
        const char *name, *toolTip, *className, *action;
    } palettes[] = {
        { "ShowOriginalImageButton", "Show original image", "noright_border", "actionShowOriginalImage" },
        { "ShowOldPaletteButton", "Energy palette", "noradius_border", "actionShowOldPalette" },
        { "ShowNewPaletteButton", "Contrast palette", "noleft_border", "actionShowNewPalette" },
    };
    for (const auto &palette : palettes) {
        row(palette.name, "widget", "QToolButton", "toolTip", QString::fromUtf8(palette.toolTip));
        row(palette.name, "widget", "QToolButton", "class", QString::fromLatin1(palette.className));
        row(palette.name, "widget", "QToolButton", "checkable", true);
        row(palette.name, "widget", "QToolButton", "@defaultAction", QString::fromLatin1(palette.action));
        row(palette.name, "widget", "QToolButton", "iconSize", QSize(16, 16));
    }
    row("ViewSectorsComboBox", "FingerParamsToolbarWidget", "QComboBox", "@present", QVariant());

    row("FPanelLayout", "MainTab", "QHBoxLayout", "spacing", 4);
    row("fingerPanel", "MainTab", "FingerPanel", "@present", QVariant());
    row("ParamsContainerWidget", "MainTab", "QWidget", "@present", QVariant());
    row("verticalLayout_4", "ParamsContainerWidget", "QVBoxLayout", "spacing", 0);
    row("verticalLayout_4", "ParamsContainerWidget", "QVBoxLayout", "@margins", QStringLiteral("0 0 0 0"));
    row("ParamsTitleLabel", "ParamsContainerWidget", "QLabel", "text", QStringLiteral("Parameters"));
    row("ParamsTitleLabel", "ParamsContainerWidget", "QLabel", "class", QStringLiteral("panellabel"));
    row("FPanelParamsSrollArea", "ParamsContainerWidget", "QScrollArea", "class",
        QStringLiteral("panelwidget"));
    row("FPanelParamsSrollArea", "ParamsContainerWidget", "QScrollArea", "widgetResizable", true);
    row("FPanelParamsSrollArea", "ParamsContainerWidget", "QScrollArea", "@enum:horizontalScrollBarPolicy",
        QStringLiteral("ScrollBarAlwaysOff"));
    row("BaseParamsWidget", "scrollAreaWidgetContents", "QWidget", "@enum:sizePolicy",
        QStringLiteral("Preferred Expanding"));
    row("formLayout_2", "BaseParamsWidget", "QFormLayout", "horizontalSpacing", 4);
    row("formLayout_2", "BaseParamsWidget", "QFormLayout", "verticalSpacing", 4);
    row("formLayout_2", "BaseParamsWidget", "QFormLayout", "@margins", QStringLiteral("8 8 8 8"));

    // Caption and value labels of the side panels and the device page, in row order.
    const struct
    {
        const char *inside, *caption, *text, *value, *initial;
    } labels[] = {
        { "BaseParamsWidget", "label_12", "Image size", "MainImageSizeLabel", "TextLabel" },
        { "BaseParamsWidget", "label_14", "Ellipse dimensions", "EllipseDimensionsLabel", "TextLabel" },
        { "BaseParamsWidget", "label_13", "Inner circle radius", "InnerCircleRadiusLabel", "TextLabel" },
        { "BaseParamsWidget", "label_9", "Area", "MainAreaLabel", "TextLabel" },
        { "BaseParamsWidget", "label_17", "Area (C)", "NormAreaLabel", "TextLabel" },
        { "BaseParamsWidget", "label_10", "Energy (C), ×10<sup>-2</sup> Joules", "MainEnergyLabel",
          "TextLabel" },
        { "BaseParamsWidget", "label_11", "Average glow intensity", "MainMidIntensityLabel", "TextLabel" },
        { "BaseParamsWidget", "label_23", "Inner noise", "InnerNoiseLabel", "TextLabel" },
        { "BaseParamsWidget", "label_16", "Inner noise, %", "InnerNoisePercentLabel", "TextLabel" },
        { "BaseParamsWidget", "Innercontourlengthlbl", "Inner contour length", "InnerContourLengthLabel",
          "TextLabel" },
        { "BaseParamsWidget", "label_19", "Inner contour radius", "InnerContourRadiusLabel", "TextLabel" },
        { "BaseParamsWidget", "label_18", "Outer contour length", "OuterContourLengthLabel", "TextLabel" },
        { "BaseParamsWidget", "label_20", "Outer contour radius", "OuterContourRadiusLabel", "TextLabel" },
        { "BaseParamsWidget", "label_21", "Entropy coefficient", "CoeffEntropyLabel", "TextLabel" },
        { "BaseParamsWidget", "label_22", "Form coefficient", "OuterFormCoeffLabel", "TextLabel" },
        { "SpectrumParamsWidget", "label", "Maximum intensity", "SpectrumMaxIntesityLabel", "TextLabel" },
        { "SpectrumParamsWidget", "label_2", "Minimum intensity:", "SpectrumMinIntesityLabel", "TextLabel" },
        { "SpectrumParamsWidget", "label_3", "Mean intensity:", "SpectrumMeanIntesityLabel", "TextLabel" },
        { "SpectrumParamsWidget", "label_4", "Peak intensity:", "SpectrumPeakIntesityLabel", "TextLabel" },
        { "SpectrumParamsWidget", "label_5", "Spectrum width:", "SpectrumWidthLabel", "TextLabel" },
        { "SpectrumParamsWidget", "label_6", "Histogram position", nullptr, nullptr },
        { "SpectrumParamsWidget", "label_7", "Intensity:", "SpectrumHistogramIntesityLabel", "No" },
        { "SpectrumParamsWidget", "label_8", "Pixel count:", "SpectrumHistogramPixelCountLabel", "No" },
        { "DeviceWidget", "DeveNameLabelC", "Device", "DeviceNameLabel", "TextLabel" },
        { "DeviceWidget", "ChipIDLabelC", "Chip ID", "ChipIDLabel", "TextLabel" },
        { "DeviceWidget", "BlackLevelLabelC", "Black level", "BlackLevelLabel", "TextLabel" },
        { "DeviceWidget", "GainLabelC", "Gain", "GainLabel", "TextLabel" },
        { "DeviceWidget", "DischargeEnergyLabelC", "Discharge energy", "DischargeEnergyLabel", "TextLabel" },
        { "DeviceWidget", "FrequencyLabelC", "Frequency", "FrequencyLabel", "TextLabel" },
        { "DeviceWidget", "PowerLevelLabelC", "Power level", "PowerLevelLabel", "TextLabel" },
        { "DeviceWidget", "DelayLabelC", "Delay", "DelayLabel", "TextLabel" },
        { "DeviceWidget", "AdvanceLabelC", "Advance", "AdvanceLabel", "TextLabel" },
    };
    for (const auto &label : labels) {
        // The device page sets a margin of 1 on captions and values alike, whereas the entries of
        // the two side panels get no margin row.
        const bool device = qstrcmp(label.inside, "DeviceWidget") == 0;
        // The energy caption keeps its scale one left-to-right run.
        const QString caption = qstrcmp(label.caption, "label_10") == 0
            ? isolateEnergyScale(QString::fromUtf8(label.text))
            : QString::fromUtf8(label.text);
        // The texts are read as UTF-8, because the energy caption contains a multiplication sign
        // that is not plain ASCII.
        row(label.caption, label.inside, "QLabel", "text", caption);
        if (device)
            row(label.caption, label.inside, "QLabel", "margin", 1);
        if (!label.value)
            continue;
        row(label.value, label.inside, "QLabel", "text", QString::fromLatin1(label.initial));
        // Values from the scan file are never read as markup.
        if (qstrcmp(label.initial, "TextLabel") == 0)
            row(label.value, label.inside, "QLabel", "@enum:textFormat", QStringLiteral("PlainText"));
        if (device)
            row(label.value, label.inside, "QLabel", "margin", 1);
    }
    // Keeps the column of figures from changing its width as the readout moves between short and
    // long pixel counts.
    row("SpectrumHistogramPixelCountLabel", "SpectrumParamsWidget", "QLabel", "minimumWidth", 60);

    row("SpectrumLayout", "SpectrumTab", "QHBoxLayout", "spacing", 4);
    row("SpectrumLayout", "SpectrumTab", "QHBoxLayout", "@margins", QStringLiteral("8 8 8 8"));
    row("histogram", "SpectrumTab", "ImageHistogramWidget", "@enum:sizePolicy",
        QStringLiteral("Expanding Expanding"));
    row("verticalLayout_6", "SpectrumParamsContainerWidget", "QVBoxLayout", "spacing", 0);
    row("SpectrumParamsTitleLabel", "SpectrumParamsContainerWidget", "QLabel", "text",
        QStringLiteral("Spectrum parameters"));
    row("SpectrumParamsTitleLabel", "SpectrumParamsContainerWidget", "QLabel", "class",
        QStringLiteral("panellabel"));
    row("SpectrumParamsScrollArea", "SpectrumParamsContainerWidget", "QScrollArea", "class",
        QStringLiteral("panelwidget"));
    row("SpectrumParamsScrollArea", "SpectrumParamsContainerWidget", "QScrollArea", "widgetResizable", true);
    row("SpectrumParamsScrollArea", "SpectrumParamsContainerWidget", "QScrollArea",
        "@enum:horizontalScrollBarPolicy", QStringLiteral("ScrollBarAlwaysOff"));
    row("SpectrumParamsWidget", "scrollAreaWidgetContents_2", "QWidget", "@present", QVariant());
    row("formLayout", "SpectrumParamsWidget", "QFormLayout", "horizontalSpacing", 4);
    row("formLayout", "SpectrumParamsWidget", "QFormLayout", "verticalSpacing", 4);
    row("formLayout", "SpectrumParamsWidget", "QFormLayout", "@margins", QStringLiteral("8 8 8 8"));

    row("IsolineLayout", "ContoursTab", "QVBoxLayout", "spacing", 4);
    row("IsolineLayout", "ContoursTab", "QVBoxLayout", "@margins", QStringLiteral("8 8 8 8"));
    row("isolinePlot", "ContoursTab", "IsolinePlot", "@present", QVariant());

    row("verticalLayout_3", "InformationTab", "QVBoxLayout", "spacing", 4);
    row("verticalLayout_3", "InformationTab", "QVBoxLayout", "@margins", QStringLiteral("8 8 8 8"));
    row("InfoTable", "InformationTab", "QTableWidget", "alternatingRowColors", true);
    row("InfoTable", "InformationTab", "QTableWidget", "@enum:selectionMode", QStringLiteral("NoSelection"));
    row("InfoTable", "InformationTab", "QTableWidget", "@enum:selectionBehavior",
        QStringLiteral("SelectRows"));
    row("InfoTable", "InformationTab", "QTableWidget", "@enum:editTriggers",
        QStringLiteral("NoEditTriggers"));
    row("InfoTable", "InformationTab", "QTableWidget", "@enum:verticalScrollMode",
        QStringLiteral("ScrollPerPixel"));
    row("InfoTable", "InformationTab", "QTableWidget", "@enum:horizontalScrollMode",
        QStringLiteral("ScrollPerPixel"));
    row("InfoExportToCSVButton", "InformationTab", "QPushButton", "text", QStringLiteral("Export"));
    row("InfoExportToCSVButton", "InformationTab", "QPushButton", "@icon",
        QStringLiteral(":/images/icons/file-delimited.svg"));
    row("ShowFingerParamsInfopushButton", "InformationTab", "QPushButton", "text",
        QStringLiteral("Description"));
    row("ShowFingerParamsInfopushButton", "InformationTab", "QPushButton", "@icon",
        QStringLiteral(":/images/icons/information.svg"));

    row("horizontalLayout_4", "DeviceTab", "QHBoxLayout", "spacing", 4);
    row("horizontalLayout_4", "DeviceTab", "QHBoxLayout", "@margins", QStringLiteral("8 8 8 8"));
    row("formLayout_3", "DeviceWidget", "QFormLayout", "horizontalSpacing", 4);
    row("formLayout_3", "DeviceWidget", "QFormLayout", "verticalSpacing", 0);
    row("formLayout_3", "DeviceWidget", "QFormLayout", "@margins", QStringLiteral("0 0 0 0"));
}

// The form as the window is built: every object by its name, where it sits, and its texts,
// icons and settings.
void TestViewFingerWindow::form()
{
    QFETCH(QString, object);
    QFETCH(QString, inside);
    QFETCH(QByteArray, className);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    // A new window is built for each row, so what is compared is the state right after
    // construction, before a record has been loaded.
    ViewFingerWindow window;
    QObject *found = &window;
    if (!object.isEmpty()) {
        // Asks for the whole list instead of the first match, so that a second object with the
        // same name fails the test; lookups by name, and handlers connected by name, depend on the
        // names being unique.
        const QList<QObject *> named = window.findChildren<QObject *>(object);
        QCOMPARE(named.size(), 1);
        found = named.first();
    }
    // A subclass passes too, so plain containers can be listed simply as QWidget.
    QVERIFY2(found->inherits(className.constData()), found->metaObject()->className());
    if (!inside.isEmpty()) {
        const QObject *ancestor = found->parent();
        // Climbs from parent to parent, so the named ancestor may be several levels up. Reaching
        // the top without a match leaves null, which the check below reports.
        while (ancestor && ancestor->objectName() != inside)
            ancestor = ancestor->parent();
        QVERIFY2(ancestor, qPrintable(QStringLiteral("not inside %1").arg(inside)));
    }

    if (property == "@present") {
        return;
    } else if (property == "@icon") {
        QIcon icon;
        if (auto *action = qobject_cast<QAction *>(found))
            icon = action->icon();
        else if (auto *button = qobject_cast<QAbstractButton *>(found))
            icon = button->icon();
        QVERIFY(!icon.isNull());
        // Icons have no comparison of their own, so both are drawn at 24 pixels and the images
        // compared. The null check before it matters: two missing icons would give equal empty
        // images.
        QCOMPARE(icon.pixmap(24).toImage(), QIcon(value.toString()).pixmap(24).toImage());
    } else if (property == "@margins") {
        const QMargins margins = qobject_cast<QLayout *>(found)->contentsMargins();
        QCOMPARE(QStringLiteral("%1 %2 %3 %4")
                     .arg(margins.left())
                     .arg(margins.top())
                     .arg(margins.right())
                     .arg(margins.bottom()),
                 value.toString());
    } else if (property == "@defaultAction") {
        QAction *action = qobject_cast<QToolButton *>(found)->defaultAction();
        QVERIFY(action);
        QCOMPARE(action->objectName(), value.toString());
    } else if (property == "@enum:sizePolicy") {
        // A size policy holds two enum values, so it is written as "horizontal vertical", for
        // example "Preferred Expanding". This branch has to stand before the general "@enum:" one,
        // whose prefix it also matches.
        const QSizePolicy policy = qobject_cast<QWidget *>(found)->sizePolicy();
        const QMetaEnum policies = QMetaEnum::fromType<QSizePolicy::Policy>();
        QCOMPARE(QStringLiteral("%1 %2").arg(QLatin1String(policies.valueToKey(policy.horizontalPolicy())),
                                             QLatin1String(policies.valueToKey(policy.verticalPolicy()))),
                 value.toString());
    } else if (property.startsWith("@enum:")) {
        // Cuts off the six characters of "@enum:", so "@enum:textFormat" reads the property
        // textFormat.
        const QByteArray name = property.mid(6);
        const QMetaObject *meta = found->metaObject();
        const QMetaProperty metaProperty = meta->property(meta->indexOfProperty(name.constData()));
        // A misspelt property has no index and yields an invalid property, which is no enum type
        // either, so this check reports it by name.
        QVERIFY2(metaProperty.isEnumType(), name.constData());
        const QVariant read = metaProperty.read(found);
        QVERIFY(read.isValid());
        // Enum and flag values are stored as an int whatever their type.
        const int raw = *static_cast<const int *>(read.constData());
        // Compares the name instead of the number, which keeps the table readable. valueToKeys
        // serves flags such as editTriggers as well as plain enums.
        QCOMPARE(QString::fromLatin1(metaProperty.enumerator().valueToKeys(raw)), value.toString());
    } else {
        // Reads declared and dynamic properties alike; "class" is set on the widgets for the style
        // sheet. An unknown name gives an invalid value and fails at the next line.
        const QVariant actual = found->property(property.constData());
        QVERIFY2(actual.isValid(), property.constData());
        QCOMPARE(actual, value);
    }
}

// The pages of the stack and the tool bar's actions, in order; the exclusive groups.
void TestViewFingerWindow::pagesAndActions()
{
    ViewFingerWindow window;
    auto *stack = window.findChild<QStackedWidget *>(QStringLiteral("MainStackWidget"));
    auto *toolBar = window.findChild<QToolBar *>(QStringLiteral("toolBar"));
    QVERIFY(stack && toolBar);
    // Both lists are in the same order: the action at position i belongs to the page at position
    // i. The tests rely on the object names, not on the texts, which change with the language.
    const QStringList pages { "MainTab", "SpectrumTab", "ContoursTab", "InformationTab", "DeviceTab" };
    const QStringList pageActions { "actionMain", "actionSpectrum", "actionIsoline", "actionInformation",
                                    "actionDevice" };
    QCOMPARE(stack->count(), pages.size());
    QStringList shownActions;
    for (QAction *action : toolBar->actions())
        shownActions << action->objectName();
    QCOMPARE(shownActions, pageActions);
    for (int i = 0; i < pages.size(); ++i) {
        QCOMPARE(stack->widget(i)->objectName(), pages.at(i));
        QAction *action = window.findChild<QAction *>(pageActions.at(i));
        QVERIFY(action->actionGroup());
        QVERIFY(action->actionGroup()->isExclusive());
        // Five actions in an exclusive group means that the page actions and nothing else share
        // it.
        QCOMPARE(action->actionGroup()->actions().size(), 5);
    }
    // The window opens on the main page with its action checked.
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("MainTab"));
    QVERIFY(window.actionMain()->isChecked());
    // The attribute also holds for windows built on the stack, so tests must not call close() on
    // those: Qt would then schedule a delete for an object that was not created with new.
    QVERIFY(window.testAttribute(Qt::WA_DeleteOnClose));
    for (QAction *action :
         { window.actionShowOriginalImage(), window.actionShowOldPalette(), window.actionShowNewPalette() }) {
        QVERIFY(action->actionGroup());
        QVERIFY(action->actionGroup()->isExclusive());
        QCOMPARE(action->actionGroup()->actions().size(), 3);
        // With one common group, choosing a palette would uncheck the current page.
        QVERIFY(action->actionGroup() != window.actionMain()->actionGroup());
    }
}

// Every handler of the form, as its meta-object lists them, is a private slot that the form
// connects by name, once; the handlers it must have are named.
void TestViewFingerWindow::formHandlers()
{
    // Has to exist before the window, because the handlers are connected by name during
    // construction and a warning issued then would otherwise be missed.
    ByNameWarnings warnings;
    ViewFingerWindow window;
    // Every handler of the form found its child: Qt says so only with a warning.
    QCOMPARE(warnings.messages(), QStringList());
    // The helper returns a description of the first faults, or an empty string when the handlers
    // and the list agree. A handler that is added, renamed or removed in the window has to be
    // changed here as well.
    QCOMPARE(byNameHandlerFaults(
                 &window,
                 { "on_actionMain_triggered()", "on_actionSpectrum_triggered()",
                   "on_actionIsoline_triggered()", "on_actionInformation_triggered()",
                   "on_actionDevice_triggered()", "on_actionShowOriginalImage_triggered()",
                   "on_actionShowOldPalette_triggered()", "on_actionShowNewPalette_triggered()",
                   "on_ShowSectorsButton_toggled(bool)", "on_ShowContoursButton_toggled(bool)",
                   "on_CopyToClipBoardButton_clicked()", "on_SaveAsPictureButton_clicked()",
                   "on_PrintButton_clicked()", "on_ViewSectorsComboBox_currentIndexChanged(int)",
                   "on_InfoExportToCSVButton_clicked()", "on_ShowFingerParamsInfopushButton_clicked()" }),
             QString());
}

void TestViewFingerWindow::signalHandlers()
{
    ViewFingerWindow window;
    // Checks that the slot exists with this signature, is private and is connected to the
    // histogram's signal. An empty string means no fault.
    QCOMPARE(signalHandlerFault(&window, "histogramSelected(int)", QMetaMethod::Private, window.histogram(),
                                "histogramSelected(int)"),
             QString());
    // Connected to the print preview while it is open.
    QCOMPARE(signalHandlerFault(&window, "paintRequested(QPrinter*)", QMetaMethod::Private), QString());
}

void TestViewFingerWindow::pageButtons_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("page");
    // The main page comes last and needs a real switch like the others, since the test leaves the
    // opening page before it clicks.
    QTest::newRow("spectrum") << "actionSpectrum"
                              << "SpectrumTab";
    QTest::newRow("isoline") << "actionIsoline"
                             << "ContoursTab";
    QTest::newRow("information") << "actionInformation"
                                 << "InformationTab";
    QTest::newRow("device") << "actionDevice"
                            << "DeviceTab";
    QTest::newRow("main") << "actionMain"
                          << "MainTab";
}

// A click on a tab of the tool bar shows its page and checks that tab alone.
void TestViewFingerWindow::pageButtons()
{
    QFETCH(QString, action);
    QFETCH(QString, page);
    // This finger's scan names a known device, as devicePage checks, so the Device tab is visible
    // and can be clicked.
    const FingerParam *record = m_scan->fingerParams(false)->get(FingerType::FINGER_1R);
    ViewFingerWindow window;
    window.loadParams(record, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Starts from the Device page, so a click on one of the other tabs has to change the page. For
    // the "device" row it checks that clicking the tab already chosen leaves it chosen.
    window.findChild<QAction *>(QStringLiteral("actionDevice"))->trigger();
    auto *toolBar = window.findChild<QToolBar *>(QStringLiteral("toolBar"));
    QAction *tab = window.findChild<QAction *>(action);
    // Finds the button that the tool bar made for the action, so that a real mouse click is tested
    // and not just the action's trigger.
    QWidget *button = toolBar->widgetForAction(tab);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(
        window.findChild<QStackedWidget *>(QStringLiteral("MainStackWidget"))->currentWidget()->objectName(),
        page);
    // Exactly the clicked tab may be checked; the old one has to be released by the exclusive
    // group.
    for (QAction *other : toolBar->actions())
        QCOMPARE(other->isChecked(), other == tab);
}

// The palette switch, the overlay buttons and the sector list as a user works them.
void TestViewFingerWindow::paletteAndOverlayButtons()
{
    auto record = handMade(4);
    ViewFingerWindow window;
    window.loadParams(record.get(), false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    FingerPanel *panel = window.fingerPanel();
    QSignalSpy palettes(panel, &FingerPanel::showImagePaletteChanged);
    // The order matters: starting from the old palette, the sequence grey, new, old makes each
    // click a real change, which is what the count of three signals relies on.
    const struct
    {
        const char *button;
        ImagePaletteOptions palette;
        QAction *action;
    } switches[] = {
        { "ShowOriginalImageButton", PALETTE_GREY, window.actionShowOriginalImage() },
        { "ShowNewPaletteButton", PALETTE_NEW, window.actionShowNewPalette() },
        { "ShowOldPaletteButton", PALETTE_OLD, window.actionShowOldPalette() },
    };
    window.setCurrentPalette(PALETTE_OLD);
    // Drops the signal that setting the starting palette may have sent, so the count covers the
    // three clicks alone.
    palettes.clear();
    for (const auto &entry : switches) {
        QTest::mouseClick(window.findChild<QToolButton *>(QString::fromLatin1(entry.button)), Qt::LeftButton);
        QCOMPARE(panel->showImagePalette(), int(entry.palette));
        QVERIFY(entry.action->isChecked());
    }
    QCOMPARE(palettes.count(), 3);

    // Holds pointers to the panel's getter and its change signal, so one loop can test both
    // overlays.
    const struct
    {
        const char *button;
        bool (FingerPanel::*shown)() const;
        void (FingerPanel::*changed)();
    } overlays[] = {
        { "ShowSectorsButton", &FingerPanel::showSectors, &FingerPanel::showSectorsChanged },
        { "ShowContoursButton", &FingerPanel::showContours, &FingerPanel::showContoursChanged },
    };
    for (const auto &overlay : overlays) {
        auto *button = window.findChild<QToolButton *>(QString::fromLatin1(overlay.button));
        QSignalSpy changed(panel, overlay.changed);
        // The starting state is read from the panel rather than assumed. The first click has to
        // invert it and the second to bring it back, with one signal for each, so the test leaves
        // the overlay as it found it.
        const bool before = (panel->*overlay.shown)();
        QCOMPARE(button->isChecked(), before);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE((panel->*overlay.shown)(), !before);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE((panel->*overlay.shown)(), before);
        QCOMPARE(changed.count(), 2);
    }

    // Choosing a sector from the list shows its figures and highlights it.
    QComboBox *sectors = window.sectorsComboBox();
    sectors->setFocus();
    // Two steps down from "All sectors" reach entry 2, which is sector 1 with the area 100 + 1 =
    // 101.
    QTest::keyClick(sectors, Qt::Key_Down);
    QTest::keyClick(sectors, Qt::Key_Down);
    QCOMPARE(sectors->currentIndex(), 2);
    QCOMPARE(label(&window, "MainAreaLabel")->text(), QStringLiteral("101"));
    QCOMPARE(panel->getSelectedSectors(), QVector<int> { 1 });
}

// Supplies main with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestViewFingerWindow)
#include "tst_viewfingerwindow.moc"
