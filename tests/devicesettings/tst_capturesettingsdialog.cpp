/*
 * Drives the capture settings dialog as a user would, on a controller without transport, on the
 * emulator, or on a simulated device with 15 parameters. A test creates its controller first, then
 * the language scope if it needs one, then the dialog, so they are destroyed in the reverse order.
 * The dialog shows an image soon after it is created; waitForImage() waits for that one, and later
 * images are awaited through the controller's imageReady signal and its scan id. The tests compare
 * the labels, panels and shared ellipse settings with the controller's analysis record. The layout
 * tests visit each tab in many languages and look for controls that are cut off or outside the
 * dialog, and the last tests turn the mouse wheel over fields with and without the user's focus.
 */
#include "appconfig.h"
#include "calcparams.h"
#include "capturesettingsdialog.h"
#include "deviceparameter.h"
#include "deviceparameterseditor.h"
#include "deviceparametersmodel.h"
#include "devicesettingsrig.h"
#include "drawntext.h"
#include "ellipsepositionwidget.h"
#include "ellipsepossettings.h"
#include "fingerpanel.h"
#include "formhandlers.h"
#include "imagehistogramwidget.h"
#include "lumetraresources.h"
#include "parametersdevice.h"
#include "scripteddialoghandler.h"
#include "smallscreen.h"
#include "thememanager.h"
#include "utilsgui.h"
#include "vorxhardwareemulator.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

using namespace DeviceSettingsRig;

namespace {

// The program in a language and theme, with the DejaVu font, while it lives.
class LanguageScope
{
public:
    // The font, style sheet and palette are saved in the initialiser list, before the body changes
    // them, so that the destructor can put them back.
    LanguageScope(const QString &language, bool dark)
        : m_font(QApplication::font())
        , m_sheet(qApp->styleSheet())
        , m_palette(qApp->palette())
    {
        // Stays false when the translation file is not found or cannot be installed. The scope
        // goes on without it, so a test that depends on the language has to check installed().
        m_installed = m_translator.load(QStringLiteral(":/lang/lumetra_%1.qm").arg(language))
            && QCoreApplication::installTranslator(&m_translator);
        // The layout direction is set by hand for Arabic, the one right-to-left language in these
        // tests; loading a translation does not turn it.
        if (language == QLatin1String("ar"))
            QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        ThemeManager::instance()->init();
        ThemeManager::instance()->setTheme(dark);
    }
    // Undoes the constructor for the tests that follow in the same process. The layout direction
    // goes back to left-to-right without having been saved, so a scope must not be opened while
    // the program is already right-to-left. A dialog declared after the scope is gone by the time
    // this runs.
    ~LanguageScope()
    {
        QCoreApplication::removeTranslator(&m_translator);
        qApp->setStyleSheet(m_sheet);
        QApplication::setPalette(m_palette);
        QApplication::setFont(m_font);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
    bool installed() const { return m_installed; }

private:
    // Qt keeps only a pointer to an installed translator, so it has to live as long as the scope
    // does.
    QTranslator m_translator;
    QFont m_font;
    QString m_sheet;
    QPalette m_palette;
    bool m_installed = false;
};

} // namespace

// The capture settings on the emulator and without any device.
class TestCaptureSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void testImageFillsThePanelsWithoutDevice();
    void placementControlsChangeTheSharedSettings();
    void otherScanIdsChangeNothing();
    void histogramPositionRows_data();
    void histogramPositionRows();
    void spectrumNumbersUnderTheirBars_data();
    void spectrumNumbersUnderTheirBars();
    void emulatorImageAndParameters();
    void intervalAndVideoAreReadBack();
    void saveAsPicture();
    void formObjectsAndHandlers();
    void fitsTheSmallScreenInEveryLanguage_data();
    void fitsTheSmallScreenInEveryLanguage();
    void ownSizeAfterAnImageInEveryLanguage_data();
    void ownSizeAfterAnImageInEveryLanguage();
    void wheelScrollsTheParametersList_data();
    void wheelScrollsTheParametersList();
    void focusHandedOnFromGetImageTakesNoWheel_data();
    void focusHandedOnFromGetImageTakesNoWheel();

private:
    static bool waitForImage(CaptureSettingsDialog &dialog);
    // The program's controller on the emulated device, once connected and idle (or 30 s later).
    static ProgramController connectedEmulator();
    // Holds the settings files and saved pictures of the run and is deleted with the test object.
    QTemporaryDir m_dir;
    // Numbers the settings files. Qt calls init() before each data row too, so rows of one test do
    // not share a file either.
    int m_run = 0;
};

// A failure here skips the whole test class, since nothing could be stored without the folder.
void TestCaptureSettingsDialog::initTestCase()
{
    QVERIFY(m_dir.isValid());
    DeviceServices::setSettingsFile(m_dir.filePath(QStringLiteral("device.ini")));
}

void TestCaptureSettingsDialog::init()
{
    ++m_run;
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config%1.ini").arg(m_run)));
    // Each test's controllers start from fresh device settings (the emulator test stores its
    // transport choice).
    DeviceServices::setSettingsFile(m_dir.filePath(QStringLiteral("device%1.ini").arg(m_run)));
}

// Chooses the emulator by name, as a stored user choice would, and waits until it is connected and
// idle. The controller is returned even when the wait fails, because QVERIFY cannot be used in a
// function that returns a value; callers therefore check connected() and busy() themselves.
ProgramController TestCaptureSettingsDialog::connectedEmulator()
{
    ProgramController controller
        = programController([] { return QVector<VorxHardware *> { new VorxHardwareEmulator }; });
    controller->setPrefferedHardwareAndName(QStringLiteral("Emulator"), QStringLiteral("Emulator"));
    if (!QTest::qWaitFor([&controller] { return controller->connected() && !controller->busy(); }, 30000))
        qWarning() << "the emulator is not connected and idle";
    return controller;
}

bool TestCaptureSettingsDialog::waitForImage(CaptureSettingsDialog &dialog)
{
    // Polls the size row until it reads 370x285, the size of the images in these tests. Once an
    // image has been shown the text stays, so this returns at once for any later image: wait for
    // imageReady there instead.
    const bool ok = QTest::qWaitFor(
        [&dialog] {
            return dialog.valueLabel(QStringLiteral("MainImageSizeLabel"))->text()
                == QLatin1String("370x285");
        },
        30000);
    // Tells in the log what the row held instead, since the caller's QVERIFY reports only false.
    if (!ok)
        qWarning() << "image size row:" << dialog.valueLabel(QStringLiteral("MainImageSizeLabel"))->text();
    return ok;
}

void TestCaptureSettingsDialog::testImageFillsThePanelsWithoutDevice()
{
    // The controller is declared before the dialog and so outlives it. The dialog is not handed a
    // controller; the null argument leaves it without a parent.
    auto controller = controllerWithoutDevice();
    CaptureSettingsDialog dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Capture settings"));
    QCOMPARE(dialog.tabWidget()->currentIndex(), 0);
    QCOMPARE(dialog.valueLabel(QStringLiteral("ChipIDLabel"))->text(),
             QStringLiteral("Device not connected"));
    QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("GetImageButton"))->isEnabled());
    // No device is needed for this first image: the dialog gets it without a click on the disabled
    // "Get image".
    QVERIFY(waitForImage(dialog));
    const auto record = controller->analysisRecord();
    QCOMPARE(dialog.valueLabel(QStringLiteral("MainAreaLabel"))->text(), QString::number(record->Area));
    // The label shows the intensity times 4e-6 with two decimals, so a record of 5000000 would
    // read "20.00".
    QCOMPARE(dialog.valueLabel(QStringLiteral("MainEnergyLabel"))->text(),
             QString::number(record->Intensity * 4e-6, 'f', 2));
    // No level of the histogram has been picked yet, so the row has no number to show.
    QCOMPARE(dialog.valueLabel(QStringLiteral("SpectrumHistogramIntesityLabel"))->text(),
             QStringLiteral("No"));
    QVERIFY(!dialog.fingerPanel()->getOriginalImage().isNull());
    // The finger tab shows the picture as captured, as the ellipse tab does, not the filtered one.
    const auto grey = [](const QImage &image) { return image.convertToFormat(QImage::Format_Grayscale8); };
    // The filtered picture must differ from the captured one, or the next comparison could not
    // tell which of them the panel shows.
    QVERIFY(grey(controller->image()) != grey(controller->imageFiltered()));
    QCOMPARE(grey(dialog.fingerPanel()->getOriginalImage()), grey(controller->image()));
    QCOMPARE(grey(dialog.ellipseEditor()->image()), grey(controller->image()));
    QCOMPARE(dialog.fingerPanel()->getCurrentImagePalette().size(), 256);
    // The palette actions carry their names, each the default action of its button.
    const std::pair<const char *, const char *> paletteActions[]
        = { { "actionShowOriginalImage", "ShowOriginalImageButton" },
            { "actionShowOldPalette", "ShowOldPaletteButton" },
            { "actionShowNewPalette", "ShowNewPaletteButton" } };
    for (const auto &entry : paletteActions) {
        auto *action = dialog.findChild<QAction *>(QLatin1String(entry.first));
        QVERIFY2(action, entry.first);
        QCOMPARE(dialog.findChild<QToolButton *>(QLatin1String(entry.second))->defaultAction(), action);
    }
    // Both ends of the spectrum and one level between them, enough to notice a shifted or reversed
    // copy.
    for (int level : { 0, 17, 255 })
        QCOMPARE(dialog.histogram()->spectrumValue(level), record->spectrum[size_t(level)]);
    QCOMPARE(dialog.ellipseEditor()->image().size(), QSize(370, 285));
    // The pictures come last because grab() changes the dialog's font and size and shows it.
    dialog.tabWidget()->setCurrentIndex(1);
    grab(&dialog, QStringLiteral("capturesettingsdialog_image"));
    dialog.tabWidget()->setCurrentIndex(0);
    grab(&dialog, QStringLiteral("capturesettingsdialog_ellipse"));
}

void TestCaptureSettingsDialog::placementControlsChangeTheSharedSettings()
{
    auto controller = controllerWithoutDevice();
    EllipsePosSettings *settings = controller->ellipsePosSettings();
    // Set before the dialog exists, so the checks below show that it takes its first state from
    // the shared settings and not from the form's defaults.
    settings->setIsAuto(false);
    settings->setEraseRadius(150);
    CaptureSettingsDialog dialog(nullptr);
    auto *autoButton = dialog.findChild<QRadioButton *>(QStringLiteral("AutoEllipseRadioButton"));
    auto *manualButton = dialog.findChild<QRadioButton *>(QStringLiteral("ManualEllipseRadioButton"));
    auto *spin = dialog.findChild<QSpinBox *>(QStringLiteral("EraseRadiusSpin"));
    QVERIFY(manualButton->isChecked());
    QCOMPARE(spin->value(), 150);
    QCOMPARE(spin->minimum(), 10);
    QCOMPARE(spin->maximum(), 1000);

    // One click changes the state of both radio buttons. The count has to grow by exactly one each
    // time, so a handler attached to both buttons must not announce the change twice.
    QSignalSpy isAuto(settings, &EllipsePosSettings::isAutoChanged);
    autoButton->click();
    QVERIFY(settings->isAuto());
    QCOMPARE(isAuto.count(), 1);
    manualButton->click();
    QVERIFY(!settings->isAuto());
    QCOMPARE(isAuto.count(), 2);

    // The link works both ways: the spin box writes the setting, and a change made elsewhere comes
    // back into the spin box.
    spin->setValue(250);
    QCOMPARE(settings->eraseRadius(), 250u);
    settings->setEraseRadius(300);
    QCOMPARE(spin->value(), 300);

    // Reset: radius 120 and a circle of radius 57 in the middle of the shown image.
    QVERIFY(waitForImage(dialog));
    dialog.findChild<QToolButton *>(QStringLiteral("ResetEllipseButton"))->click();
    QCOMPARE(settings->eraseRadius(), 120u);
    QCOMPARE(spin->value(), 120);
    QCOMPARE(settings->ellipse()->axisA(), 57.0);
    QCOMPARE(settings->ellipse()->theta(), 3 * M_PI / 2);

    // Manual placement is used by the next analysed image at once.
    settings->ellipse()->set(180.0, 150.0, 40.0, 30.0, 4.5);
    // Created after the first image has arrived, so a count of 1 means the image requested on the
    // next line.
    QSignalSpy ready(controller.get(), &DeviceController::imageReady);
    // Sent with the dialog's own scan id, because it ignores images of other scans.
    controller->sendFakeImage(CaptureSettingsDialog::ScanId);
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 30000);
    QCOMPARE(controller->analysisRecord()->AxisA, 40.0);
    QCOMPARE(dialog.valueLabel(QStringLiteral("EllipseDimensionsLabel"))->text(),
             QStringLiteral("40.00x30.00"));
    // The inner circle takes the smaller of the two axes, 30.
    QCOMPARE(dialog.valueLabel(QStringLiteral("InnerCircleRadiusLabel"))->text(), QStringLiteral("30.00"));
}

void TestCaptureSettingsDialog::otherScanIdsChangeNothing()
{
    // One controller serves several windows, and an image carries the id of the scan it was taken
    // for. The dialog must react to its own id alone.
    auto controller = controllerWithoutDevice();
    CaptureSettingsDialog dialog(nullptr);
    QVERIFY(waitForImage(dialog));
    EllipsePosSettings *settings = controller->ellipsePosSettings();
    settings->setIsAuto(false);
    // A size the dialog has not shown before. It would appear in the label if the dialog took an
    // image that is not its own.
    settings->ellipse()->set(185.0, 142.0, 33.0, 22.0, 4.0);
    QSignalSpy ready(controller.get(), &DeviceController::imageReady);
    for (int id : { 0, 2 }) {
        controller->sendFakeImage(id);
        // Waits until the foreign image has been analysed; a check made earlier would pass just
        // because nothing had happened yet.
        QTRY_VERIFY_WITH_TIMEOUT(!ready.isEmpty() && ready.last().first().toInt() == id, 30000);
        QVERIFY(dialog.valueLabel(QStringLiteral("EllipseDimensionsLabel"))->text()
                != QStringLiteral("33.00x22.00"));
    }
    // The counter-check: the same settings do show up once the image carries the dialog's id, so
    // the label was unchanged above because of the id.
    controller->sendFakeImage(CaptureSettingsDialog::ScanId);
    QTRY_COMPARE_WITH_TIMEOUT(dialog.valueLabel(QStringLiteral("EllipseDimensionsLabel"))->text(),
                              QStringLiteral("33.00x22.00"), 30000);
}

void TestCaptureSettingsDialog::spectrumNumbersUnderTheirBars_data()
{
    // One language for each layout direction.
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("ar") << QStringLiteral("ar");
}

// The spectrum runs from level 0 at the left to 255 at the right in either layout direction, as its
// bars and grey strip do: the number under level 0's bar reads "0", the one under level 255's "255".
void TestCaptureSettingsDialog::spectrumNumbersUnderTheirBars()
{
    QFETCH(QString, language);
    // The translations are read from the resource path :/lang, so the resources are set up before
    // the scope loads one.
    lumetraInitResources();
    auto controller = controllerWithoutDevice();
    LanguageScope scope(language, false);
    // English may run without a translation file, as the texts in the code are English already.
    // Arabic without its file would not be the case under test.
    QVERIFY(language == QLatin1String("en") || scope.installed());
    CaptureSettingsDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(waitForImage(dialog));
    QTabWidget *tabs = dialog.tabWidget();
    auto *page = dialog.findChild<QWidget *>(QStringLiteral("SpectrumTab"));
    QVERIFY(page);
    // The tab is chosen by a click at its place in the bar, which in Arabic lies mirrored, and not
    // by setting the index.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                      tabs->tabBar()->tabRect(tabs->indexOf(page)).center());
    QCOMPARE(tabs->currentWidget(), page);
    ImageHistogramWidget *histogram = dialog.histogram();
    QVERIFY(histogram->isVisible());
    // Makes sure the widget really is laid out right-to-left in Arabic; otherwise both rows would
    // test the same drawing.
    QCOMPARE(histogram->layoutDirection(),
             language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    const QImage picture = histogram->grab().toImage();
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty())
        QVERIFY(picture.save(
            QDir(shots).filePath(QStringLiteral("capturesettings-spectrum-%1.png").arg(language))));
    const QRect area = histogram->histogramArea();
    // At least one pixel for each of the 256 levels, so the bars of levels 0 and 255 have places
    // of their own.
    QVERIFY(area.width() >= 256);
    // Looks in the picture itself for the numbers at both ends of the area, and returns a
    // description of what is wrong or an empty text.
    const QString ends = DrawnText::spectrumEnds(picture, area, setupFontSize(histogram, 10), histogram);
    QVERIFY2(ends.isEmpty(), qPrintable(ends));
}

void TestCaptureSettingsDialog::histogramPositionRows_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("shown");
    // The first and last level and their neighbours outside the range: 0 and 255 give numbers, 256
    // and -1 must not index the spectrum.
    QTest::newRow("0") << 0 << true;
    QTest::newRow("255") << 255 << true;
    QTest::newRow("256") << 256 << false;
    QTest::newRow("-1") << -1 << false;
}

void TestCaptureSettingsDialog::histogramPositionRows()
{
    QFETCH(int, index);
    QFETCH(bool, shown);
    auto controller = controllerWithoutDevice();
    CaptureSettingsDialog dialog(nullptr);
    QVERIFY(waitForImage(dialog));
    // Emits the widget's signal directly, because a mouse position inside the widget could not
    // produce the levels 256 and -1.
    emit dialog.histogram()->histogramSelected(index);
    const QString intensity = dialog.valueLabel(QStringLiteral("SpectrumHistogramIntesityLabel"))->text();
    const QString count = dialog.valueLabel(QStringLiteral("SpectrumHistogramPixelCountLabel"))->text();
    if (shown) {
        QCOMPARE(intensity, QString::number(index));
        QCOMPARE(count, QString::number(dialog.histogram()->spectrumValue(index)));
    } else {
        // Both rows fall back together, so the dialog does not show a count beside a level that
        // does not exist.
        QCOMPARE(intensity, QStringLiteral("No"));
        QCOMPARE(count, QStringLiteral("No"));
    }
}

void TestCaptureSettingsDialog::emulatorImageAndParameters()
{
    // The one controller here that can capture, so "Get image" becomes usable.
    ProgramController controller = connectedEmulator();
    QVERIFY(controller->connected() && !controller->busy());
    CaptureSettingsDialog dialog(nullptr);
    QVERIFY(waitForImage(dialog));
    QCOMPARE(dialog.valueLabel(QStringLiteral("ChipIDLabel"))->text(), controller->chipId());
    auto *getImage = dialog.findChild<QPushButton *>(QStringLiteral("GetImageButton"));
    // The button stays disabled while the device is busy, and a click on a disabled button would
    // do nothing.
    QTRY_VERIFY_WITH_TIMEOUT(getImage->isEnabled(), 30000);

    // A capture of the emulator's glow ring for this dialog's scan id.
    QSignalSpy ready(controller.get(), &DeviceController::imageReady);
    getImage->click();
    // Looks at the id of the latest image, so an image meant for another scan does not end the
    // wait.
    QTRY_VERIFY_WITH_TIMEOUT(
        !ready.isEmpty() && ready.last().first().toInt() == CaptureSettingsDialog::ScanId, 30000);
    // The ring must cover a real area; an empty picture would give matching labels too.
    QVERIFY(controller->analysisRecord()->Area > 1000);
    QCOMPARE(dialog.valueLabel(QStringLiteral("MainAreaLabel"))->text(),
             QString::number(controller->analysisRecord()->Area));

    // The embedded editor writes the emulator's fan timeout, and reading it back keeps it.
    DeviceParametersEditor *editor = dialog.parametersEditor();
    // The editor builds its fields once the device's parameters are known, so the field may appear
    // later than the dialog.
    QTRY_VERIFY_WITH_TIMEOUT(editor->field(QStringLiteral("fan_timeout")), 30000);
    auto *timeout = qobject_cast<QSpinBox *>(editor->field(QStringLiteral("fan_timeout")));
    // A value that differs from the current one and stays in range: one less, or one more where
    // the field is at its minimum. Setting the same value would leave nothing to apply.
    const int changed = timeout->value() == timeout->minimum() ? timeout->value() + 1 : timeout->value() - 1;
    timeout->setValue(changed);
    // The device has to be idle before the parameters are sent, as the capture above may still be
    // running.
    QTRY_VERIFY_WITH_TIMEOUT(!controller->busy(), 30000);
    QSignalSpy sent(controller.get(), &DeviceController::paramsSent);
    editor->applyButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 1, 30000);
    // Reads the parameters from the device again, so the value compared below is what the device
    // holds and not what the editor sent.
    controller->readParams();
    QTRY_VERIFY_WITH_TIMEOUT(!controller->busy(), 30000);
    QCOMPARE(controller->parameter(QStringLiteral("fan_timeout")).toInt(), changed);
    grab(&dialog, QStringLiteral("capturesettingsdialog_emulator"));

    // The palette actions switch the panel and the histogram strip together.
    dialog.findChild<QToolButton *>(QStringLiteral("ShowOldPaletteButton"))->click();
    QCOMPARE(dialog.fingerPanel()->showImagePalette(), int(PALETTE_OLD));
    dialog.findChild<QToolButton *>(QStringLiteral("ShowOriginalImageButton"))->click();
    QCOMPARE(dialog.fingerPanel()->showImagePalette(), int(PALETTE_GREY));
    // In the grey palette an entry is its own level, so entry 200 is the colour 200, 200, 200.
    QCOMPARE(dialog.fingerPanel()->getCurrentImagePalette().at(200), qRgb(200, 200, 200));
}

void TestCaptureSettingsDialog::intervalAndVideoAreReadBack()
{
    auto controller = controllerWithoutDevice();
    CaptureSettingsDialog dialog(nullptr);
    // Without any intervals the combo box has no selection, which Qt gives as index -1.
    QCOMPARE(dialog.FPSIndex(), -1);
    dialog.addFPSStrings({ "1 s", "5 s", "10 s" });
    // The intervals have to be added first; an index cannot be selected in an empty list.
    dialog.setFPSIndex(1);
    dialog.setRecordVideo(true);
    QCOMPARE(dialog.FPSIndex(), 1);
    QVERIFY(dialog.recordVideo());
    // Changed in the widgets, as the user does it, so that the getters must read the widgets and
    // not return what the setters were given.
    dialog.findChild<QComboBox *>(QStringLiteral("FPSComboBox"))->setCurrentIndex(2);
    dialog.findChild<QCheckBox *>(QStringLiteral("RecordVideoCheck"))->setChecked(false);
    // Closing with the window button: the caller still reads both.
    dialog.show();
    dialog.close();
    // The dialog object outlives its window here, and its widgets still hold the choices.
    QCOMPARE(dialog.FPSIndex(), 2);
    QVERIFY(!dialog.recordVideo());
}

void TestCaptureSettingsDialog::saveAsPicture()
{
    // Takes the place of the file and message dialogs, which would otherwise block the test. It
    // records what was asked and gives the answers queued for it; with none queued, a file request
    // counts as cancelled.
    auto dialogs = ScriptedDialogHandler::install();
    auto controller = controllerWithoutDevice();
    CaptureSettingsDialog dialog(nullptr);
    QVERIFY(waitForImage(dialog));
    // Cancelled: nothing written.
    dialog.findChild<QToolButton *>(QStringLiteral("SaveAsPictureButton"))->click();
    QCOMPARE((*dialogs)->fileRequests.size(), 1);
    QCOMPARE((*dialogs)->fileRequests.first().caption, QStringLiteral("Save as picture"));
    QCOMPARE((*dialogs)->fileRequests.first().filter, QStringLiteral("PNG files (*.png)"));
    const QString file = m_dir.filePath(QStringLiteral("finger.png"));
    (*dialogs)->answerFile(file);
    // The answer is queued before the click, since the handler is asked while click() is still
    // running.
    dialog.findChild<QToolButton *>(QStringLiteral("SaveAsPictureButton"))->click();
    // A file that is missing or not a picture gives a null image of size 0 x 0, so the size check
    // also proves that the file was written.
    QImage saved(file);
    QCOMPARE(saved.size(), QSize(370, 285));
    // A folder that cannot be written is reported.
    (*dialogs)->answerFile(m_dir.filePath(QStringLiteral("missing/folder/finger.png")));
    dialog.findChild<QToolButton *>(QStringLiteral("SaveAsPictureButton"))->click();
    // Exactly one message over all three clicks: neither the cancelled save nor the successful one
    // reports anything.
    QCOMPARE((*dialogs)->messageRequests.size(), 1);
}

// The dialog's form as designed: its objects with their texts, ranges and check states, and the
// handlers Qt connects by name, each reached once; a click on "Show contours" and a palette
// button each reach the panel once.
void TestCaptureSettingsDialog::formObjectsAndHandlers()
{
    auto controller = controllerWithoutDevice();
    CaptureSettingsDialog dialog(nullptr);
    QVERIFY(dialog.isModal());
    // A null property checks only that the object exists and is of the class. An object with two
    // properties to check, such as EraseRadiusSpin, has two rows.
    const FormObject objects[] = {
        { "ParamsLayout", "QHBoxLayout", nullptr, {} },
        { "tabWidget", "QTabWidget", "count", 3 },
        { "EllipseTab", "QWidget", nullptr, {} },
        { "EllipseTabLayout", "QVBoxLayout", nullptr, {} },
        { "ResultsToolBarWidget", "QWidget", nullptr, {} },
        { "AutoEllipseRadioButton", "QRadioButton", "text", QStringLiteral("Auto") },
        { "ManualEllipseRadioButton", "QRadioButton", "text", QStringLiteral("Manual") },
        { "ShowSectorsEllipseButton", "QToolButton", "toolTip", QStringLiteral("Show sectors") },
        { "ShowSectorsEllipseButton", "QToolButton", "checkable", true },
        { "ResetEllipseButton", "QToolButton", "text", QStringLiteral("Reset ellipse position") },
        { "ImageTab", "QWidget", nullptr, {} },
        { "FingerParamsToolbarWidget", "QWidget", nullptr, {} },
        { "CopyToClipBoardButton", "QToolButton", "text", QStringLiteral("Copy to clipboard") },
        { "SaveAsPictureButton", "QToolButton", "text", QStringLiteral("Save as picture") },
        { "ShowSectorsButton", "QToolButton", "checkable", true },
        { "ShowContoursButton", "QToolButton", "text", QStringLiteral("Show contours") },
        { "FPanelLayout", "QHBoxLayout", nullptr, {} },
        { "ParamsContainerWidget", "QWidget", nullptr, {} },
        { "ParamsTitleLabel", "QLabel", "text", QStringLiteral("Parameters") },
        { "FPanelParamsSrollArea", "QScrollArea", nullptr, {} },
        { "BaseParamsWidget", "QWidget", nullptr, {} },
        { "InnerNoisePercentLabel", "QLabel", "textFormat", int(Qt::PlainText) },
        { "SpectrumTab", "QWidget", nullptr, {} },
        { "SpectrumLayout", "QHBoxLayout", nullptr, {} },
        { "SpectrumParamsTitleLabel", "QLabel", "text", QStringLiteral("Spectrum parameters") },
        { "SpectrumParamsScrollArea", "QScrollArea", nullptr, {} },
        { "SpectrumParamsWidget", "QWidget", nullptr, {} },
        { "SpectrumHistogramPixelCountLabel", "QLabel", "minimumWidth", 60 },
        { "widget_5", "QWidget", nullptr, {} },
        { "groupBox", "QGroupBox", "title", QStringLiteral("Common") },
        { "EraseRadiusSpin", "QSpinBox", "minimum", 10 },
        { "EraseRadiusSpin", "QSpinBox", "maximum", 1000 },
        { "GetImageButton", "QPushButton", "text", QStringLiteral("Get image") },
        { "groupBox_2", "QGroupBox", "title", QStringLiteral("Device parameters") },
        { "DeviceParametersLayout", "QVBoxLayout", nullptr, {} },
        { "groupBox_3", "QGroupBox", "title", QStringLiteral("Dynamic") },
        { "FPSComboBox", "QComboBox", nullptr, {} },
        { "RecordVideoCheck", "QCheckBox", "text", QStringLiteral("Record video") },
        { "actionShowOriginalImage", "QAction", "toolTip", QStringLiteral("Show original image") },
        { "actionShowOldPalette", "QAction", "text", QStringLiteral("Energy palette") },
        { "actionShowNewPalette", "QAction", "checked", true },
    };
    // The call is repeated to give the message: the first shows whether there is a fault, the
    // second names it in the log.
    for (const FormObject &object : objects)
        QVERIFY2(formObjectFault(&dialog, object).isEmpty(), qPrintable(formObjectFault(&dialog, object)));
    // The other tests choose tabs by index, 0 for the ellipse and 1 for the image, so the order is
    // checked along with the texts.
    const QStringList tabs { dialog.tabWidget()->tabText(0), dialog.tabWidget()->tabText(1),
                             dialog.tabWidget()->tabText(2) };
    QCOMPARE(tabs,
             QStringList({ QStringLiteral("Ellipse position"), QStringLiteral("Image"),
                           QStringLiteral("Spectrum") }));
    QVERIFY(!dialog.tabWidget()->tabIcon(2).isNull());
    // The figure rows in the order of the form.
    const QStringList rows {
        QStringLiteral("MainImageSizeLabel"),      QStringLiteral("EllipseDimensionsLabel"),
        QStringLiteral("InnerCircleRadiusLabel"),  QStringLiteral("MainAreaLabel"),
        QStringLiteral("NormAreaLabel"),           QStringLiteral("MainEnergyLabel"),
        QStringLiteral("MainMidIntensityLabel"),   QStringLiteral("InnerNoiseLabel"),
        QStringLiteral("InnerNoisePercentLabel"),  QStringLiteral("InnerContourLengthLabel"),
        QStringLiteral("InnerContourRadiusLabel"), QStringLiteral("OuterContourLengthLabel"),
        QStringLiteral("OuterContourRadiusLabel"), QStringLiteral("CoeffEntropyLabel"),
        QStringLiteral("OuterFormCoeffLabel")
    };
    // If the widget's layout is not a form layout the cast gives null, which the next line
    // catches.
    auto *form = qobject_cast<QFormLayout *>(
        dialog.findChild<QWidget *>(QStringLiteral("BaseParamsWidget"))->layout());
    QVERIFY(form);
    // Compared before the loop: an added row fails here, and the loop cannot ask for a row that is
    // missing.
    QCOMPARE(form->rowCount(), rows.size());
    for (int row = 0; row < rows.size(); ++row)
        QCOMPARE(form->itemAt(row, QFormLayout::FieldRole)->widget()->objectName(), rows.at(row));

    {
        // The clicks go to a second dialog, so the one examined above and below keeps its designed
        // state.
        CaptureSettingsDialog driven(nullptr);
        QSignalSpy contours(driven.fingerPanel(), &FingerPanel::showContoursChanged);
        driven.findChild<QToolButton *>(QStringLiteral("ShowContoursButton"))->click();
        // Exactly 1: a handler connected both by name and by hand would toggle the contours twice
        // and leave them as they were.
        QCOMPARE(contours.count(), 1);
        QVERIFY(driven.fingerPanel()->showContours());
        driven.findChild<QToolButton *>(QStringLiteral("ShowOriginalImageButton"))->click();
        QCOMPARE(driven.fingerPanel()->showImagePalette(), int(PALETTE_GREY));
        QVERIFY(driven.findChild<QAction *>(QStringLiteral("actionShowOriginalImage"))->isChecked());
        // "New palette" is checked in a fresh dialog, so this shows that choosing one palette
        // releases the other.
        QVERIFY(!driven.findChild<QAction *>(QStringLiteral("actionShowNewPalette"))->isChecked());
    }

    // Qt connects these slots by the pattern on_<object>_<signal>, so renaming an object or a slot
    // breaks the link without a compile error. The list is to be kept in step with the dialog; an
    // empty answer means no fault.
    QCOMPARE(byNameHandlerFaults(
                 &dialog,
                 { "on_GetImageButton_clicked()", "on_ShowContoursButton_clicked(bool)",
                   "on_CopyToClipBoardButton_clicked()", "on_SaveAsPictureButton_clicked()",
                   "on_ShowSectorsButton_toggled(bool)", "on_ShowSectorsEllipseButton_toggled(bool)",
                   "on_actionShowOriginalImage_triggered()", "on_actionShowOldPalette_triggered()",
                   "on_actionShowNewPalette_triggered()" }),
             QString());
}

void TestCaptureSettingsDialog::fitsTheSmallScreenInEveryLanguage_data()
{
    SmallScreen::addLanguageRows();
}

// In every language the dialog fits a framed window on a 1000 x 700 screen with a panel: it asks
// for no more room, and at that size every control of every tab lies inside it and shows its
// whole text. The device's parameters are named in the language chosen after the device was
// opened.
void TestCaptureSettingsDialog::fitsTheSmallScreenInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, dark);
    // Has to come before the scope, which loads its translation from the resources.
    lumetraInitResources();
    // The device opened before the language is chosen, as at a log-in in another language.
    ProgramController controller = connectedEmulator();
    QVERIFY(controller->connected() && !controller->busy());

    LanguageScope scope(language, dark);
    QVERIFY(scope.installed());

    CaptureSettingsDialog dialog(nullptr);
    const QSize room = SmallScreen::framedRoom();
    // The larger of the layout's own minimum and the one set on the dialog, taken separately for
    // width and height: 800 x 600 and 850 x 500 would give 850 x 600.
    const QSize asked = dialog.minimumSizeHint().expandedTo(dialog.minimumSize());
    QVERIFY2(asked.width() <= room.width() && asked.height() <= room.height(),
             qPrintable(QStringLiteral("asks for %1 x %2").arg(asked.width()).arg(asked.height())));
    // Shown, it takes its own size; then the user gives it the whole room.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.resize(room);
    // The window system may carry out the resize later, so the size is awaited before anything is
    // measured.
    QTRY_COMPARE(dialog.size(), room);

    // The emulator's parameters, named in this language.
    DeviceParametersEditor *editor = dialog.parametersEditor();
    QTRY_VERIFY_WITH_TIMEOUT(editor->field(QStringLiteral("fan_timeout")), 30000);
    auto *form = editor->findChild<QFormLayout *>();
    QVERIFY(form);
    QStringList names;
    // Finds the label through the field: the position of the field in the form gives its row, and
    // the label is the other half of that row. The row stays -1 when the field is not in this
    // form.
    for (const char *name : { "battery", "fan_on", "fan_timeout" }) {
        int row = -1;
        QFormLayout::ItemRole role;
        form->getWidgetPosition(editor->field(QLatin1String(name)), &row, &role);
        QVERIFY2(row >= 0, name);
        auto *label = qobject_cast<QLabel *>(form->itemAt(row, QFormLayout::LabelRole)->widget());
        QVERIFY2(label, name);
        names << label->text();
    }
    // The expected names are translated now, while the scope is active, so names fixed when the
    // device was opened would fail to match.
    QCOMPARE(names,
             QStringList({ QCoreApplication::translate("VorxEmulator", "Battery"),
                           QCoreApplication::translate("VorxEmulator", "Fan on"),
                           QCoreApplication::translate("VorxEmulator", "Fan timeout") }));
    // Both sides above use the same translator, so they would agree even if it held German texts.
    // The German word for the battery must therefore not turn up in another language.
    if (language != QLatin1String("de"))
        QVERIFY2(!names.contains(QStringLiteral("Akku")), qPrintable(names.join(QLatin1Char(','))));

    // With this variable set, each tab is also saved as a picture in the folder it names. The
    // checks do not depend on it.
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    QTabWidget *tabs = dialog.tabWidget();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        // Lets the newly shown page have its layout before its controls are measured.
        QApplication::processEvents();
        const QString name = tabs->widget(tab)->objectName();
        if (!shots.isEmpty())
            dialog.grab().save(QDir(shots).filePath(
                QStringLiteral("capturesettings-%1-%2-%3.png").arg(language, dark ? "dark" : "light", name)));
        int checked = 0;
        for (QWidget *w : dialog.findChildren<QWidget *>()) {
            // Controls on the other tabs are hidden and have no valid place now; they are checked
            // when their own tab is current.
            if (!w->isVisible() || !SmallScreen::isTextControl(w))
                continue;
            // The figures and the editor's rows scroll; its spin boxes take what their column gives.
            const QString fault = SmallScreen::controlFault(
                w, &dialog, name, SmallScreen::ScrolledRows | SmallScreen::NarrowSpinBoxes);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            ++checked;
        }
        // Keeps the loop from passing with nothing to look at, for example if the page had stayed
        // hidden.
        QVERIFY2(checked >= 10, qPrintable(name));
    }
}

void TestCaptureSettingsDialog::ownSizeAfterAnImageInEveryLanguage_data()
{
    // Each language with the emulator's 3 parameters and with the 15 a third-generation device lists.
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("parameters");
    const char *const languages[] = { "ar", "bs", "cn", "cs", "de", "el", "es", "fr", "hu", "it",
                                      "jp", "ko", "nl", "pt", "ro", "ru", "se", "sl", "sr", "tw" };
    // 20 languages in the light theme and 3 more rows in the dark one, each with both lists: 2 *
    // 23 = 46 rows. English is missing because the test insists on an installed translation.
    for (int parameters : { 3, 15 }) {
        for (const char *language : languages)
            QTest::addRow("%s, %d parameters", language, parameters)
                << QString::fromLatin1(language) << false << parameters;
        for (const char *language : { "de", "ru", "ar" })
            QTest::addRow("%s dark, %d parameters", language, parameters)
                << QString::fromLatin1(language) << true << parameters;
    }
}

// The size the dialog gives itself after an image (it adjusts its size to every image) holds every
// tab in every language: the ellipse tab's tool bar may wrap to a second line, and the ellipse
// editor below it still lies inside the dialog. The device parameters show whole beside it: no
// field narrower than it asks, nothing to scroll sideways, every button of the presets in view.
void TestCaptureSettingsDialog::ownSizeAfterAnImageInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, dark);
    QFETCH(int, parameters);
    lumetraInitResources();
    ProgramController controller = connectedEmulator();
    QVERIFY(controller->connected() && !controller->busy());
    // Replaced while the controller is idle and before the dialog is created, so the editor is
    // built from the long list at once.
    if (parameters == 15) {
        // The list a third-generation device reads back, in place of the emulator's.
        const char *const names[]
            = { "chip_id", "width",   "height", "device_type", "hi_volt", "advance",     "gain",    "sync",
                "freq",    "battery", "cable",  "version",     "fan_on",  "fan_timeout", "left_cut" };
        QVector<DeviceParameter *> list;
        for (const char *name : names) {
            // Integer parameters with the range 0 to 500 each get a spin box in the editor, which
            // the count of spin boxes below relies on. The test made these objects and deletes
            // them itself after setValues().
            auto *p = new DeviceParameter(DeviceParameter::Integer, QLatin1String(name), QLatin1String(name),
                                          0, 500, false);
            p->setValue(1);
            list << p;
        }
        controller->parameters()->setValues(list);
        qDeleteAll(list);
    }
    LanguageScope scope(language, dark);
    QVERIFY(scope.installed());

    CaptureSettingsDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    DeviceParametersEditor *editor = dialog.parametersEditor();
    QTRY_VERIFY_WITH_TIMEOUT(editor->field(QStringLiteral("fan_timeout")), 30000);
    // Proves that the editor shows the list this row is about, and not the emulator's 3 rows in a
    // case meant for 15.
    QCOMPARE(editor->findChildren<QSpinBox *>().size(), parameters);
    // The first image has to be through, or it could be taken for the one requested below and
    // change the size at the wrong moment.
    QVERIFY(waitForImage(dialog));
    // The user has made it larger; the next image gives it its own size again.
    dialog.resize(SmallScreen::framedRoom());
    auto *getImage = dialog.findChild<QPushButton *>(QStringLiteral("GetImageButton"));
    QTRY_VERIFY_WITH_TIMEOUT(getImage->isEnabled(), 30000);
    // Set up after the first image and just before the click, so the wait ends with the image that
    // the click asked for.
    QSignalSpy ready(controller.get(), &DeviceController::imageReady);
    getImage->click();
    QTRY_VERIFY_WITH_TIMEOUT(
        !ready.isEmpty() && ready.last().first().toInt() == CaptureSettingsDialog::ScanId, 30000);
    // Each layout that measures again asks the one around it to, one posted request after another.
    for (int level = 0; level < 10; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Taken once the pending layout requests are done; the rest of the test measures against this
    // size.
    const QSize own = dialog.size();
    const QSize room = SmallScreen::framedRoom();
    QVERIFY2(own.width() <= room.width() && own.height() <= room.height(),
             qPrintable(QStringLiteral("takes %1 x %2").arg(own.width()).arg(own.height())));

    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    QTabWidget *tabs = dialog.tabWidget();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        // Switching tabs must not resize the dialog, so the size found after the image has to suit
        // the largest page.
        QCOMPARE(dialog.size(), own);
        const QString name = tabs->widget(tab)->objectName();
        if (!shots.isEmpty())
            dialog.grab().save(QDir(shots).filePath(QStringLiteral("capturesettings-own-%1-%2-%3.png")
                                                        .arg(language, dark ? "dark" : "light", name)));
        const QWidget *page = tabs->currentWidget();
        int checked = 0;
        for (QWidget *w : dialog.findChildren<QWidget *>()) {
            if (!w->isVisible())
                continue;
            // The editor scrolls by itself, so its controls are measured against its viewport and
            // the others against the dialog.
            const bool inEditor = editor->isAncestorOf(w);
            // The pictures of the tab lie whole inside the dialog, as the controls do.
            const bool picture = page->isAncestorOf(w)
                && (qobject_cast<EllipsePositionWidget *>(w) || qobject_cast<FingerPanel *>(w)
                    || qobject_cast<ImageHistogramWidget *>(w));
            if (picture) {
                // The widget's rectangle in the dialog's coordinates; contains() wants it inside
                // with all four edges.
                const QRect at(w->mapTo(&dialog, QPoint(0, 0)), w->size());
                QVERIFY2(dialog.rect().contains(at),
                         qPrintable(QStringLiteral("%1 %2 at %3,%4 %5 x %6 in %7 x %8")
                                        .arg(name, w->objectName())
                                        .arg(at.x())
                                        .arg(at.y())
                                        .arg(at.width())
                                        .arg(at.height())
                                        .arg(own.width())
                                        .arg(own.height())));
                continue;
            }
            if (!SmallScreen::isTextControl(w))
                continue;
            // The figures scroll, and the spin boxes of the dialog's own rows take what their
            // column gives; the editor's rows and buttons show whole in its view.
            // Many rows scroll up and down there, never sideways.
            QString fault;
            if (!inEditor) {
                fault = SmallScreen::controlFault(w, &dialog, name,
                                                  SmallScreen::ScrolledRows | SmallScreen::NarrowSpinBoxes);
            } else {
                const int left = w->mapTo(editor->viewport(), QPoint(0, 0)).x();
                // Narrower than its size hint means that a text or number may be cut off. Combo
                // boxes are exempt from this.
                const bool narrow = !qobject_cast<QComboBox *>(w) && w->width() < w->sizeHint().width();
                // With 3 rows each control must lie whole in the view. With 15, a row scrolled out
                // above or below is fine, so only a control that is too narrow or sticks out
                // sideways is examined: one at 200 with a width of 120 ends at 320 and leaves a
                // viewport 300 wide.
                if (parameters == 3 || narrow || left < 0 || left + w->width() > editor->viewport()->width())
                    fault = SmallScreen::controlFault(w, editor->viewport(),
                                                      name + QStringLiteral(" parameters"));
            }
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            ++checked;
        }
        QVERIFY2(checked >= 10, qPrintable(name));
    }
    // A maximum of 0 means there is no distance to scroll, so the rows fit the width.
    QCOMPARE(editor->horizontalScrollBar()->maximum(), 0);
    // The emulator's few rows show all at once; the many scroll, down to the last button.
    QScrollBar *vertical = editor->verticalScrollBar();
    if (parameters == 3) {
        QCOMPARE(vertical->maximum(), 0);
    } else {
        QVERIFY(vertical->maximum() > 0);
        QVERIFY(vertical->isVisible());
        QToolButton *reset = nullptr;
        // Looks the button up by its translated text, so it is found only if the editor too is in
        // the scope's language.
        for (QToolButton *button : editor->findChildren<QToolButton *>())
            if (button->text() == QCoreApplication::translate("DeviceParametersEditor", "Reset to defaults"))
                reset = button;
        QVERIFY(reset);
        // Margins of 0 scroll just as far as the button needs, instead of Qt's usual 50 pixels
        // beyond it.
        editor->ensureWidgetVisible(reset, 0, 0);
        const QRect at(reset->mapTo(editor->viewport(), QPoint(0, 0)), reset->size());
        QVERIFY2(editor->viewport()->rect().contains(at),
                 qPrintable(QStringLiteral("%1 at %2,%3 in %4 x %5")
                                .arg(reset->text())
                                .arg(at.x())
                                .arg(at.y())
                                .arg(editor->viewport()->width())
                                .arg(editor->viewport()->height())));
    }
}

void TestCaptureSettingsDialog::wheelScrollsTheParametersList_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("parameter");
    // Tells whether the row's field lies at the very end of the list, where a notch down has
    // nothing left to scroll. left_cut is the last of the simulated device's parameters.
    QTest::addColumn<bool>("listAtItsEnd");
    QTest::newRow("de, fan timeout") << "de"
                                     << "fan_timeout" << false;
    QTest::newRow("ar, power level") << "ar"
                                     << "hi_volt" << false;
    QTest::newRow("el, fan on") << "el"
                                << "fan_on" << false;
    QTest::newRow("de, the last row, the list at its end") << "de"
                                                           << "left_cut" << true;
}

// The 15 parameters of a third-generation device fill more than the editor's list shows in the
// dialog on a small screen. A wheel turned over a parameter's field that the operator has not
// clicked or tabbed into moves the list, and at the list's end nothing, never the value; after a
// click into the field the wheel changes it.
void TestCaptureSettingsDialog::wheelScrollsTheParametersList()
{
    QFETCH(QString, language);
    QFETCH(QString, parameter);
    QFETCH(bool, listAtItsEnd);
    lumetraInitResources();
    // Waited for until all 15 parameters have been read, as a shorter list might not scroll at
    // all.
    ParametersDevice device(15);
    QVERIFY(device.ready(15));
    LanguageScope scope(language, false);
    QVERIFY(scope.installed());

    CaptureSettingsDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.resize(SmallScreen::framedRoom());
    QTRY_COMPARE(dialog.size(), SmallScreen::framedRoom());
    DeviceParametersEditor *editor = dialog.parametersEditor();
    // The fields are built after the parameters arrive, so the pointer is taken only once the
    // field exists.
    QTRY_VERIFY_WITH_TIMEOUT(editor->field(parameter), 30000);
    QWidget *field = editor->field(parameter);
    QScrollBar *list = editor->verticalScrollBar();
    QTRY_VERIFY2(list->maximum() > 0, "the list shows all 15 rows");
    // The list at its bottom, then as far back as the field needs to be seen: a notch up moves it,
    // and a notch down over the last row finds it at its end.
    list->setValue(list->maximum());
    editor->ensureWidgetVisible(field);
    const int from = list->value();
    // The list must have room above, or a notch up would leave it in place for the wrong reason.
    QVERIFY(from > 0);
    if (listAtItsEnd)
        QCOMPARE(from, list->maximum());
    const QVariant before = shownValue(field);
    // The model's values are kept next to the shown one, so a change that reached the model
    // without showing in the field is noticed too.
    const QVariantMap values = device.controller->parameters()->getValues();

    // Up where the list can still move up; down at its end, where no scrolling takes the event and
    // the field must not take it instead.
    turnWheel(field, listAtItsEnd ? -1 : 1);
    QVERIFY2(shownValue(field) == before,
             qPrintable(QStringLiteral("%1 -> %2").arg(before.toString(), shownValue(field).toString())));
    QVERIFY(!field->hasFocus());
    // "Apply" is enabled by an edit, so a disabled button confirms that the wheel made none.
    QVERIFY(!editor->applyButton()->isEnabled());
    QCOMPARE(device.controller->parameters()->getValues(), values);
    if (listAtItsEnd)
        QCOMPARE(list->value(), from);
    else
        QVERIFY2(list->value() < from,
                 qPrintable(QStringLiteral("list: %1 -> %2").arg(from).arg(list->value())));

    // Clicked into, the field takes the wheel.
    editor->ensureWidgetVisible(field);
    // Sent to the window and not to the field, so Qt finds the widget under the pointer and gives
    // it the focus as with a real click.
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      field->mapTo(&dialog, field->rect().center()));
    QTRY_VERIFY(field->hasFocus());
    turnWheel(field, 1);
    // The wheel goes up because some of these fields start at 0 and could not go lower. For a
    // field of a class that shownValue() does not know, both values would be invalid and equal,
    // and this would fail rather than pass unseen.
    QVERIFY2(shownValue(field) != before,
             qPrintable(QStringLiteral("clicked into, %1 stays").arg(before.toString())));
    QVERIFY(editor->applyButton()->isEnabled());
}

void TestCaptureSettingsDialog::focusHandedOnFromGetImageTakesNoWheel_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("ar") << "ar";
    QTest::newRow("de") << "de";
    QTest::newRow("el") << "el";
}

// "Get image" is disabled while the image is taken, and Qt hands its focus on to "Interval". A
// wheel turned over it then changes nothing; tabbed into by the user, it takes the wheel.
void TestCaptureSettingsDialog::focusHandedOnFromGetImageTakesNoWheel()
{
    QFETCH(QString, language);
    lumetraInitResources();
    ProgramController controller = connectedEmulator();
    QVERIFY(controller->connected() && !controller->busy());
    LanguageScope scope(language, false);
    QVERIFY(scope.installed());
    // As the scan fills it: the intervals a series may take, the second one chosen.
    CaptureSettingsDialog dialog(nullptr);
    dialog.addFPSStrings({ QStringLiteral("0.5"), QStringLiteral("1"), QStringLiteral("2") });
    // The middle one of three, so a notch in either direction would have an entry to move to if
    // the wheel were taken.
    dialog.setFPSIndex(1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.resize(SmallScreen::framedRoom());
    QTRY_COMPARE(dialog.size(), SmallScreen::framedRoom());
    QVERIFY(waitForImage(dialog));
    auto *getImage = dialog.findChild<QPushButton *>(QStringLiteral("GetImageButton"));
    auto *interval = dialog.findChild<QComboBox *>(QStringLiteral("FPSComboBox"));
    QVERIFY(interval->count() > 1);
    // Only an enabled button can take the click and with it the focus that is handed on
    // afterwards.
    QTRY_VERIFY_WITH_TIMEOUT(getImage->isEnabled(), 30000);
    QSignalSpy ready(controller.get(), &DeviceController::imageReady);

    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      getImage->mapTo(&dialog, getImage->rect().center()));
    // The hand-over under test: the button loses the focus when it is disabled, and the combo box
    // receives it without any action of the user on it.
    QTRY_VERIFY_WITH_TIMEOUT(interval->hasFocus(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(
        !ready.isEmpty() && ready.last().first().toInt() == CaptureSettingsDialog::ScanId, 30000);
    // Once the button is enabled again the capture has ended, so no further state change disturbs
    // the wheel checks.
    QTRY_VERIFY_WITH_TIMEOUT(getImage->isEnabled(), 30000);
    // The image's figures measure their column again: the wheel is turned where the field lies
    // once the dialog is laid out, each layout asking the one around it in turn.
    for (int level = 0; level < 10; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Makes sure the combo box itself lies under the pointer; a wheel turned over something else
    // would leave the index unchanged and prove nothing.
    QCOMPARE(dialog.childAt(interval->mapTo(&dialog, interval->rect().center())), interval);
    const int index = interval->currentIndex();
    // Both directions, since a single one could stop at an end of the list.
    for (int notch : { 1, -1 }) {
        turnWheel(interval, notch);
        QVERIFY2(interval->currentIndex() == index,
                 qPrintable(QStringLiteral("%1 -> %2").arg(index).arg(interval->currentIndex())));
    }
    // Still focused, so the wheel was refused because of how the focus arrived and not because it
    // had gone.
    QVERIFY(interval->hasFocus());

    // Out with Tab and back with Backtab: the user's own move onto it.
    QTest::keyClick(interval, Qt::Key_Tab);
    QTRY_VERIFY(!interval->hasFocus());
    // The key goes to whichever widget Tab has reached; Backtab from there leads back to the combo
    // box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(interval->hasFocus());
    // A notch up selects the previous entry, so index 1 becomes 0. From index 0 the wheel has to
    // go down to have an entry to move to.
    turnWheel(interval, index > 0 ? 1 : -1);
    QVERIFY(interval->currentIndex() != index);
}

// The dialog needs a full QApplication with a window system, unlike a test of a plain model.
QTEST_MAIN(TestCaptureSettingsDialog)
#include "tst_capturesettingsdialog.moc"
