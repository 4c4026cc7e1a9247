#include "appconfig.h"
#include "customprintpreviewdialog.h"
#include "datafile.h"
#include "fingerparam.h"
#include "fingerparams.h"
#include "fingerproperty.h"
#include "fingerpropertylist.h"
#include "fingerscans.h"
#include "fingersector.h"
#include "imagehistogramwidget.h"
#include "nofocusdelegate.h"
#include "programcolors.h"
#include "quickinfowidget.h"
#include "scripteddialoghandler.h"
#include "viewfingerwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

// The finger view: filling from a finger record (labels, sector rows, table with zone colours,
// spectrum, device page), sector choice, palettes, the readout on the spectrum, copy, save, print,
// the table export and the description pop-up, with a full scan computed by the stand-in server.
class TestViewFingerWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fillsFromARecordWithSectors();
    void reloadingKeepsTheTableDelegates();
    void zoneColoursAndUnroundedValues_data();
    void zoneColoursAndUnroundedValues();
    void sectorChoiceAndHighlight();
    void spectrumReadout();
    void devicePage();
    void palettes();
    void openerNeedsARecord();
    void copySaveAndPrint();
    void failedWritesAreReported();
    void tableExport();
    void descriptionPopup();
    void screenshots();

private:
    std::unique_ptr<FingerParam> handMade(int sectors);
    QLabel *label(QWidget *window, const char *name)
    {
        return window->findChild<QLabel *>(QString::fromLatin1(name));
    }

    std::unique_ptr<ServerFixture> m_server;
    QTemporaryDir m_dir;
    std::unique_ptr<DataFile> m_scan;
    std::unique_ptr<ScriptedDialogHandler::Guard> m_dialogs;
};

void TestViewFingerWindow::initTestCase()
{
    fingerscans::startServer(m_server, m_dir);
    if (QTest::currentTestFailed())
        return;
    FingerPropertyList::instance()->loadItems();
    const QString path = m_server->saveFullScan(m_dir.path(), QStringLiteral("Boris"), 0);
    QVERIFY(!path.isEmpty());
    m_scan = std::make_unique<DataFile>();
    QVERIFY(m_scan->load(path));
}

void TestViewFingerWindow::init()
{
    m_dialogs = ScriptedDialogHandler::install();
}

void TestViewFingerWindow::cleanup()
{
    m_dialogs.reset();
    // Deleting one window may delete others (its children), so hold them by guarded pointers.
    QList<QPointer<QWidget>> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<ViewFingerWindow *>(widget))
            windows.append(widget);
    }
    for (const QPointer<QWidget> &window : windows)
        delete window.data();
}

std::unique_ptr<FingerParam> TestViewFingerWindow::handMade(int sectors)
{
    auto record = std::make_unique<FingerParam>();
    record->setName(QStringLiteral("Left ring"));
    record->setFinger(FingerType::FINGER_4L);
    record->setArea(12345);
    record->setEnergy(3.14159);
    record->setMidIntensity(77.5);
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
    const FingerParam *record = m_scan->fingerParams(false)->get(FingerType::FINGER_4L);
    QVERIFY(record);
    const int sectors = record->sectors().size();
    QVERIFY(sectors > 0);
    ViewFingerWindow window;
    window.loadParams(record, false);
    QCOMPARE(window.sectorsComboBox()->count(), sectors + 1);
    QCOMPARE(window.sectorsComboBox()->itemText(0), QStringLiteral("All sectors"));
    QCOMPARE(window.sectorsComboBox()->itemText(1),
             QStringLiteral("1. %1").arg(record->sectors().first()->name()));
    QCOMPARE(window.sectorRows().size(), sectors + 1);
    QCOMPARE(window.infoTable()->rowCount(), sectors + 1);
    QCOMPARE(window.infoTable()->columnCount(), 1 + FingerPropertyList::instance()->items().size());
    QCOMPARE(window.infoTable()->horizontalHeaderItem(0)->text(), QStringLiteral("Name"));
    QCOMPARE(window.infoTable()->item(0, 0)->text(), QStringLiteral("Whole image"));
    // Whole image: the energy label shows the record's energy, a sector's its Energy (C).
    QCOMPARE(label(&window, "MainEnergyLabel")->text(), QString::number(record->energy(), 'f', 2));
    QCOMPARE(label(&window, "MainAreaLabel")->text(), QString::number(record->area()));
    QCOMPARE(label(&window, "MainImageSizeLabel")->text(),
             QStringLiteral("%1x%2").arg(record->picture().width()).arg(record->picture().height()));
    QCOMPARE(label(&window, "InnerCircleRadiusLabel")->text(),
             QString::number(std::min(record->ellipse()->axisA(), record->ellipse()->axisB()), 'f', 2));
    QCOMPARE(label(&window, "SpectrumMaxIntesityLabel")->text(),
             QString::number(record->spectrum()->maxIntencity()));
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
    const int columns = 1 + FingerPropertyList::instance()->items().size();
    for (int i = 0; i < 10; ++i) {
        window.loadParams(record, i % 2 == 1);
        const QList<NoFocusDelegate *> delegates
            = window.infoTable()->findChildren<NoFocusDelegate *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(delegates.size(), columns);
        for (int column = 0; column < columns; ++column)
            QVERIFY(delegates.contains(
                qobject_cast<NoFocusDelegate *>(window.infoTable()->itemDelegateForColumn(column))));
    }
}

void TestViewFingerWindow::zoneColoursAndUnroundedValues_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("row");
    QTest::addColumn<QColor>("background");
    // Sector k has Area (C) -2.5 + k and Energy (C) 2 + k.
    QTest::newRow("area C -2.5 red") << "areaC" << 1 << ZoneColors::ZRed;
    QTest::newRow("area C 0.5 green stays plain") << "areaC" << 3 << QColor();
    QTest::newRow("energy C 2 red") << "energyI" << 1 << ZoneColors::ZRed;
    QTest::newRow("energy C 8 dark yellow") << "energyI" << 7 << ZoneColors::ZDarkYellow;
    QTest::newRow("area without zones") << "area" << 1 << QColor();
}

void TestViewFingerWindow::zoneColoursAndUnroundedValues()
{
    QFETCH(QString, property);
    QFETCH(int, row);
    QFETCH(QColor, background);
    auto record = handMade(8);
    ViewFingerWindow window;
    window.loadParams(record.get(), false);
    int column = -1;
    const QVector<FingerProperty *> &items = FingerPropertyList::instance()->items();
    for (int j = 0; j < items.size(); ++j) {
        if (items.at(j)->propertyName() == property)
            column = j + 1;
    }
    QVERIFY(column > 0);
    const QTableWidgetItem *item = window.infoTable()->item(row, column);
    QVERIFY(item);
    if (background.isValid()) {
        QCOMPARE(item->background().color(), background);
        QCOMPARE(item->foreground().color(), ProgramColors::PDarkGray);
    } else {
        QCOMPARE(item->background().style(), Qt::NoBrush);
    }
    // The whole image's energy is shown rounded and kept unrounded.
    int energyColumn = -1;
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
    window.setSelectedSectors({ 3 });
    QCOMPARE(window.sectorsComboBox()->currentIndex(), 4);
    QCOMPARE(label(&window, "MainAreaLabel")->text(), QStringLiteral("103"));
    QCOMPARE(window.fingerPanel()->getSelectedSectors(), QVector<int> { 3 });
    window.setSelectedSectors({ 1, 4 });
    QCOMPARE(window.sectorsComboBox()->currentIndex(), 0);
    QCOMPARE(window.fingerPanel()->getSelectedSectors(), (QVector<int> { 1, 4 }));
    QCOMPARE(label(&window, "MainAreaLabel")->text(), QStringLiteral("12345"));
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
    QCOMPARE(level->text(), QStringLiteral("No"));
    emit window.histogram()->histogramSelected(0);
    QCOMPARE(level->text(), QStringLiteral("0"));
    QCOMPARE(count->text(), QString::number(record->spectrum()->spectrum()[0]));
    emit window.histogram()->histogramSelected(255);
    QCOMPARE(level->text(), QStringLiteral("255"));
    QCOMPARE(count->text(), QString::number(record->spectrum()->spectrum()[255]));
    emit window.histogram()->histogramSelected(-1);
    QCOMPARE(level->text(), QStringLiteral("No"));
    QCOMPARE(count->text(), QStringLiteral("No"));
}

void TestViewFingerWindow::devicePage()
{
    const FingerParam *record = m_scan->fingerParams(false)->get(FingerType::FINGER_1R);
    const FingerDeviceInfo *info = record->deviceInfo();
    QVERIFY(!info->device()->isUnknown());
    ViewFingerWindow window;
    window.loadParams(record, false);
    QVERIFY(window.actionDevice()->isVisible());
    QCOMPARE(label(&window, "DeviceNameLabel")->text(), info->device()->name());
    QCOMPARE(label(&window, "ChipIDLabel")->text(), info->chipId());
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
    ViewFingerWindow *window
        = ViewFingerWindow::showFingerWindow(record, -1, QStringLiteral("Title"), false, PALETTE_NEW);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(window->windowTitle(), record->name());
    QCOMPARE(window->sectorsComboBox()->currentIndex(), 0);
    QVERIFY(window->actionShowNewPalette()->isChecked());
    QCOMPARE(window->fingerPanel()->showImagePalette(), int(PALETTE_NEW));
    const QImage contrast = window->fingerPanel()->renderToPixmap(false).toImage();
    QSignalSpy changed(window->fingerPanel(), &FingerPanel::showImagePaletteChanged);
    window->actionShowOldPalette()->trigger();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(window->fingerPanel()->showImagePalette(), int(PALETTE_OLD));
    QVERIFY(window->fingerPanel()->renderToPixmap(false).toImage() != contrast);
    // The spectrum strip takes the same colours as the image.
    QImage strip(400, 200, QImage::Format_ARGB32);
    strip.fill(Qt::white);
    {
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
    QCOMPARE(changed.count(), 2);
    // Overlays follow their buttons.
    window->showContoursButton()->setChecked(!window->fingerPanel()->showContours());
    QCOMPARE(window->fingerPanel()->showContours(), window->showContoursButton()->isChecked());
}

void TestViewFingerWindow::openerNeedsARecord()
{
    const int before = QApplication::topLevelWidgets().size();
    QVERIFY(!ViewFingerWindow::showFingerWindow(nullptr, 2, QStringLiteral("x"), false, PALETTE_GREY));
    QCOMPARE(QApplication::topLevelWidgets().size(), before);
}

void TestViewFingerWindow::copySaveAndPrint()
{
    const FingerParam *record = m_scan->fingerParams(false)->get(FingerType::FINGER_4L);
    const QString title = QStringLiteral("2024-01-02 10_11 - Boris");
    ViewFingerWindow *window = ViewFingerWindow::showFingerWindow(record, 1, title, false, PALETTE_OLD);
    QCOMPARE(window->sectorsComboBox()->currentIndex(), 2);
    QCOMPARE(window->caption(), title + QStringLiteral("(Left ring finger)"));

    QApplication::clipboard()->clear();
    window->findChild<QToolButton *>(QStringLiteral("CopyToClipBoardButton"))->click();
    const QPixmap copied = QApplication::clipboard()->pixmap();
    QVERIFY(!copied.isNull());
    QCOMPARE(copied.size(), window->fingerPanel()->renderToPixmap(true).size());

    const QString png = m_dir.filePath(QStringLiteral("finger.png"));
    (*m_dialogs)->answerFile(png);
    window->findChild<QToolButton *>(QStringLiteral("SaveAsPictureButton"))->click();
    QCOMPARE((*m_dialogs)->fileRequests.size(), 1);
    QCOMPARE((*m_dialogs)->fileRequests.first().caption, QStringLiteral("Save finger picture"));
    QVERIFY((*m_dialogs)
                ->fileRequests.first()
                .startPath.endsWith(title + QStringLiteral("(Left ring finger).png")));
    QCOMPARE(fingerscans::identify(png),
             QStringLiteral("PNG %1 %2").arg(copied.width()).arg(copied.height()));
    QVERIFY((*m_dialogs)->messageRequests.isEmpty());

    // A cancelled dialog writes nothing.
    window->findChild<QToolButton *>(QStringLiteral("SaveAsPictureButton"))->click();
    QVERIFY((*m_dialogs)->messageRequests.isEmpty());

    // The printed page: the caption, a rule and the picture, as a PDF.
    const QString pdf = m_dir.filePath(QStringLiteral("finger.pdf"));
    {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageOrientation(QPageLayout::Landscape);
        window->paintRequested(&printer);
    }
    const QString info = fingerscans::runTool(QStringLiteral("pdfinfo"), { pdf });
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY(info.contains(QStringLiteral("842 x 595")) || info.contains(QStringLiteral("841.89 x 595.276")));
    const QString text = fingerscans::runTool(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
    // The text layer may join "fi" into one glyph.
    QVERIFY2(text.contains(title + QStringLiteral("(Left ring")), qPrintable(text));

    // The print button runs the preview through the dialog seam; its PDF export paints the same
    // landscape page through the window.
    const QString previewPdf = m_dir.filePath(QStringLiteral("preview.pdf"));
    (*m_dialogs)->answerDialog(QDialog::Rejected, [previewPdf, this](QDialog *dialog) {
        auto *preview = qobject_cast<CustomPrintPreviewDialog *>(dialog);
        QVERIFY(preview);
        QVERIFY(!preview->csvExportAction() || !preview->csvExportAction()->isVisible());
        (*m_dialogs)->answerFile(previewPdf);
        preview->exportToPDF();
    });
    window->findChild<QToolButton *>(QStringLiteral("PrintButton"))->click();
    QCOMPARE((*m_dialogs)->dialogs.size(), 1);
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
    QVERIFY((*m_dialogs)->fileRequests.last().startPath.endsWith(QStringLiteral("/.png"))
            || (*m_dialogs)->fileRequests.last().startPath == QStringLiteral(".png"));
}

void TestViewFingerWindow::failedWritesAreReported()
{
    const FingerParam *record = m_scan->fingerParams(false)->get(FingerType::FINGER_4L);
    ViewFingerWindow window;
    window.loadParams(record, false);
    const QString missing = m_dir.filePath(QStringLiteral("no/such/folder/x.png"));
    (*m_dialogs)->answerFile(missing);
    window.findChild<QToolButton *>(QStringLiteral("SaveAsPictureButton"))->click();
    QCOMPARE((*m_dialogs)->messageRequests.size(), 1);
    QCOMPARE((*m_dialogs)->messageRequests.first().kind, MessageRequest::Warning);
    QVERIFY((*m_dialogs)->messageRequests.first().text.contains(QStringLiteral("x.png")));
    QVERIFY(!QFile::exists(missing));

    (*m_dialogs)->answerFile(m_dir.filePath(QStringLiteral("no/such/folder/x.xlsx")));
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
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        rows.append(line.split(QLatin1Char(';')).replaceInStrings(QStringLiteral("\""), QString()));
    QCOMPARE(rows.size(), 4); // header, whole image, two sectors
    QCOMPARE(rows.at(0).mid(0, 3), (QStringList { "Name", "Area", "Area (C)" }));
    QCOMPARE(rows.at(1).mid(0, 2), (QStringList { "Whole image", "12345" }));
    QCOMPARE(rows.at(2).mid(0, 3), (QStringList { "1. Organ 1", "100", "-2.50" }));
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
    QVERIFY(html.startsWith(QStringLiteral("<p><b>Area</b> - Amount of light quanta")));
    QVERIFY(html.contains(QStringLiteral("<tr><td>Hightened</td><td>1 ÷ 2</td><td>6 ÷ 8</td></tr>")));
    QVERIFY(html.endsWith(QStringLiteral("</table>")));
    auto *button = window.findChild<QPushButton *>(QStringLiteral("ShowFingerParamsInfopushButton"));
    button->click();
    button->click();
    QCOMPARE(window.findChildren<QuickInfoWidget *>().size(), 1);
    // With statistics sectors only the descriptions are shown.
    window.loadParams(record, true);
    QVERIFY(window.descriptionHtml().endsWith(QStringLiteral("</p>")));
    QVERIFY(!window.descriptionHtml().contains(QStringLiteral("<table")));
}

void TestViewFingerWindow::screenshots()
{
    const FingerParam *record = m_scan->fingerParams(false)->get(FingerType::FINGER_4L);
    ViewFingerWindow window;
    window.resize(900, 560);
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
        QApplication::processEvents();
        QVERIFY(window.grab().save(
            m_dir.filePath(QStringLiteral("fingerwin-view-%1.png").arg(QString::fromLatin1(page)))));
    }
}

QTEST_MAIN(TestViewFingerWindow)
#include "tst_viewfingerwindow.moc"
