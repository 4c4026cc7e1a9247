#include "deviceconfigform.h"

#include "settingswidgets.h"

#include "brightnesshistogram.h"
#include "calcparams.h"
#include "contour.h"
#include "csvfile.h"
#include "devicecontroller.h"
#include "deviceparameterseditor.h"
#include "deviceservices.h"
#include "dialogseam.h"
#include "excelfile.h"
#include "fingerpanel.h"
#include "geometry.h"
#include "imagehistogramwidget.h"
#include "isolineplot.h"
#include "outsidetext.h"
#include "qccheckpage.h"
#include "utilsgui.h"
#include "vorxhardware.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

void formLine(QFormLayout *form)
{
    auto *line = new QFrame(form->parentWidget());
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    form->addRow(line);
}

QPushButton *formButton(QWidget *parent, const QString &objectName, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    return button;
}

} // namespace

DeviceConfigForm::DeviceConfigForm(DeviceController *controller, QWidget *parent)
    : QDialog(parent)
    , m_controller(controller)
{
    setObjectName(QStringLiteral("DeviceConfigForm"));
    setWindowTitle(tr("Device config"));
    setWindowModality(Qt::ApplicationModal);
    resize(1036, 651);
    setSizeGripEnabled(true);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);

    m_views.palettes = makePaletteActions(this);
    connect(m_views.palettes.original, &QAction::triggered, this, [this] { paletteChanged(PALETTE_GREY); });
    connect(m_views.palettes.energy, &QAction::triggered, this, [this] { paletteChanged(PALETTE_OLD); });
    connect(m_views.palettes.contrast, &QAction::triggered, this, [this] { paletteChanged(PALETTE_NEW); });

    auto *mainLayout = new QHBoxLayout(this);
    mainLayout->setSpacing(4);
    mainLayout->setContentsMargins(8, 8, 8, 8);
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setObjectName(QStringLiteral("tabWidget"));
    mainLayout->addWidget(m_tabWidget, 1);
    mainLayout->addWidget(buildDevicePanel());

    const QString icons = QStringLiteral(":/images/icons/");
    m_tabWidget->addTab(buildImageTab(), QIcon(icons + QStringLiteral("image-outline.svg")), tr("Image"));
    m_tabWidget->addTab(buildSpectrumTab(), QIcon(icons + QStringLiteral("chart-histogram.svg")),
                        tr("Spectrum"));
    auto *isolineTab = new QWidget;
    isolineTab->setObjectName(QStringLiteral("IsolineTab"));
    auto *isolineLayout = new QVBoxLayout(isolineTab);
    isolineLayout->setObjectName(QStringLiteral("IsolineLayout"));
    m_isolinePlot = new IsolinePlot(isolineTab);
    isolineLayout->addWidget(m_isolinePlot);
    m_tabWidget->addTab(isolineTab, QIcon(icons + QStringLiteral("chart-bell-curve-cumulative.svg")),
                        tr("Isoline"));
    m_tabWidget->addTab(buildResultsTab(), QIcon(icons + QStringLiteral("calculator.svg")), tr("Results"));
    // The tab title's second word begins with a Cyrillic capital Es; translations are keyed on it.
    m_qc = new QcCheckPage(m_controller, DefaultWriteTimeoutMs);
    connect(m_qc, &QcCheckPage::runningChanged, this,
            [this](bool running) { m_devicePanel->setEnabled(!running); });
    m_tabWidget->addTab(m_qc, QIcon(icons + QStringLiteral("check-decagram-outline.svg")),
                        tr("QC \u0421heck"));
    m_tabWidget->setCurrentIndex(0);

    m_fingerPanel->setImageCenter(
        DeviceServices::value(QLatin1String(ImageCenterKey), QPoint(0, 0)).toPoint());
    connect(m_fingerPanel, &FingerPanel::imageCenterChanged, this, [this] {
        const QSignalBlocker blockX(m_centerX);
        const QSignalBlocker blockY(m_centerY);
        m_centerX->setValue(m_fingerPanel->imageCenter().x());
        m_centerY->setValue(m_fingerPanel->imageCenter().y());
    });
    m_centerX->setValue(m_fingerPanel->imageCenter().x());
    m_centerY->setValue(m_fingerPanel->imageCenter().y());
    connect(m_centerX, qOverload<int>(&QSpinBox::valueChanged), this, &DeviceConfigForm::updateImageCenter);
    connect(m_centerY, qOverload<int>(&QSpinBox::valueChanged), this, &DeviceConfigForm::updateImageCenter);

    connect(m_controller, &DeviceController::connectedChanged, this, &DeviceConfigForm::processConnection);
    connect(m_controller, &DeviceController::connecting, m_connectingLabel, &QLabel::setVisible);
    connect(m_controller, &DeviceController::busyChanged, this, &DeviceConfigForm::processBusy);
    connect(m_controller, &DeviceController::imageReady, this, &DeviceConfigForm::imageReady);
    connect(m_stopSerieButton, &QPushButton::clicked, m_controller, &DeviceController::stopSerie);
    connect(m_controller, &DeviceController::isSerieChanged, this, &DeviceConfigForm::isSerieChanged);
    connect(m_controller, &DeviceController::serieCounterChanged, this,
            &DeviceConfigForm::serieCounterChanged);
    connect(m_controller, &DeviceController::serieMaxCounterChanged, this,
            &DeviceConfigForm::serieCounterChanged);
    connect(m_controller, &DeviceController::fixedNoiseLevelChanged, this,
            [this] { m_fixedNoiseCheck->setChecked(m_controller->fixedNoiseLevel()); });
    connect(m_fixedNoiseCheck, &QCheckBox::toggled, m_controller, &DeviceController::setFixedNoiseLevel);
    connect(m_controller, &DeviceController::noiseLevelChanged, this,
            [this] { m_noiseLevelSpin->setValue(m_controller->noiseLevel()); });
    connect(m_noiseLevelSpin, qOverload<int>(&QSpinBox::valueChanged), m_controller,
            &DeviceController::setNoiseLevel);
    m_fixedNoiseCheck->setChecked(m_controller->fixedNoiseLevel());
    m_noiseLevelSpin->setValue(m_controller->noiseLevel());

    fillHardware();
    // A form made together with its controller comes before the device thread has made the
    // transports: the list is filled again once they exist.
    connect(m_controller, &DeviceController::availableHardwareChanged, this, &DeviceConfigForm::fillHardware);
    connect(m_controller, &DeviceController::hardwareItemListChanged, this, [this](const QString &name) {
        if (name == m_hardwareCombo->currentText())
            refreshHardwareItems();
    });
    m_controller->startRemoteScan();

    m_connectingLabel->hide();
    m_views.palettes.energy->setChecked(true);
    processConnection();
}

DeviceConfigForm::~DeviceConfigForm()
{
    DeviceServices::setValue(QLatin1String(ImageCenterKey), m_fingerPanel->imageCenter());
}

DeviceConfigForm *DeviceConfigForm::createWithOwnController(DeviceWorker::TransportFactory transports)
{
    auto *controller = new DeviceController(std::move(transports));
    auto *form = new DeviceConfigForm(controller, nullptr);
    // The form's children go first, so nothing of the form listens when the controller goes.
    connect(form, &QObject::destroyed, controller, [controller] { delete controller; });
    return form;
}

QWidget *DeviceConfigForm::buildImageTab()
{
    const ImagePageStart page = buildImagePageStart();
    page.bar->addStretch();
    m_showNonFilteredButton
        = settingsToolButton(page.toolBar, QStringLiteral("ShowNonFilteredImageButton"),
                             tr("Non filtered image"), QStringLiteral("filter.svg"), true);
    m_showNonFilteredButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_showNonFilteredButton->setChecked(true);
    page.bar->addWidget(m_showNonFilteredButton);
    const std::tuple<const char *, const char *, QAction *> paletteButtons[]
        = { { "ShowOriginalImageButton", "noright_border", m_views.palettes.original },
            { "ShowOldPaletteButton", "noradius_border", m_views.palettes.energy },
            { "ShowNewPaletteButton", "noleft_border", m_views.palettes.contrast } };
    for (const auto &entry : paletteButtons) {
        auto *button = new QToolButton(page.toolBar);
        button->setObjectName(QLatin1String(std::get<0>(entry)));
        button->setProperty("class", QLatin1String(std::get<1>(entry)));
        button->setIconSize(QSize(16, 16));
        button->setDefaultAction(std::get<2>(entry));
        page.bar->addWidget(button);
    }
    auto *contours = settingsToolButton(page.toolBar, QStringLiteral("ShowContoursButton"),
                                        tr("Show contours"), QStringLiteral("vector-circle.svg"), true);
    auto *center
        = settingsToolButton(page.toolBar, QStringLiteral("ShowImageCenterButton"), tr("Show image center"),
                             QStringLiteral("image-filter-center-focus.svg"), true);
    page.bar->addWidget(contours);
    page.bar->addWidget(center);
    page.bar->addWidget(new QLabel(tr("Image center (X, Y)"), page.toolBar));
    m_centerX = new QSpinBox(page.toolBar);
    m_centerX->setObjectName(QStringLiteral("ImageCenterX"));
    m_centerX->setRange(0, 1000);
    page.bar->addWidget(m_centerX);
    page.bar->addWidget(new QLabel(QStringLiteral(","), page.toolBar));
    m_centerY = new QSpinBox(page.toolBar);
    m_centerY->setObjectName(QStringLiteral("ImageCenterY"));
    m_centerY->setRange(0, 1000);
    page.bar->addWidget(m_centerY);
    page.bar->addStretch();
    page.layout->addWidget(page.toolBar);

    auto *panelLayout = new QHBoxLayout;
    panelLayout->setObjectName(QStringLiteral("FPanelLayout"));
    m_fingerPanel = settingsFingerPanel(page.tab);
    panelLayout->addWidget(m_fingerPanel, 1);

    m_views.params = buildFigureColumn(
        page.tab, tr("Parameters"), QStringLiteral("ParamsContainerWidget"),
        QStringLiteral("ParamsTitleLabel"), QStringLiteral("BaseParamsWidget"), [](QFormLayout *form) {
            addImageFigureRows(form, formLine);
            formLine(form);
            settingsValueRow(form, tr("Top sector energy, 10<sup>-2</sup> Joules"),
                             QStringLiteral("TopSectorEnergyLabel"));
            settingsValueRow(form, tr("Bottom sector energy, 10<sup>-2</sup> Joules"),
                             QStringLiteral("BottomSectorEnergyLabel"));
            settingsValueRow(form, tr("Left sector energy, 10<sup>-2</sup> Joules"),
                             QStringLiteral("LeftSectorEnergyLabel"));
            settingsValueRow(form, tr("Right sector energy, 10<sup>-2</sup> Joules"),
                             QStringLiteral("RightSectorEnergyLabel"));
            settingsValueRow(form, tr("Top/bottom difference, %"), QStringLiteral("TBDifferenceLabel"));
            settingsValueRow(form, tr("Left/right difference, %"), QStringLiteral("LRDifferenceLabel"));
        });
    m_views.params.title->setProperty("class", QStringLiteral("panellabel"));
    m_views.params.scroll->setProperty("class", QStringLiteral("panelwidget"));
    m_views.params.scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panelLayout->addWidget(m_views.params.container);
    page.layout->addLayout(panelLayout, 1);

    connect(page.copy, &QToolButton::clicked, this, &DeviceConfigForm::on_CopyToClipBoardButton_clicked);
    connect(page.save, &QToolButton::clicked, this, &DeviceConfigForm::on_SaveAsPictureButton_clicked);
    connect(m_showNonFilteredButton, &QToolButton::toggled, this,
            &DeviceConfigForm::on_ShowNonFilteredImageButton_toggled);
    connect(contours, &QToolButton::clicked, this, &DeviceConfigForm::on_ShowContoursButton_clicked);
    connect(center, &QToolButton::clicked, this, &DeviceConfigForm::on_ShowImageCenterButton_clicked);
    return page.tab;
}

QWidget *DeviceConfigForm::buildSpectrumTab()
{
    const SpectrumPage page = buildSpectrumPage([this](QFormLayout *form) {
        m_showFilteredSpectrumButton = new QToolButton(form->parentWidget());
        m_showFilteredSpectrumButton->setObjectName(QStringLiteral("ShowFilteredSpectrumButton"));
        m_showFilteredSpectrumButton->setText(tr("Show filtered spectrum"));
        m_showFilteredSpectrumButton->setCheckable(true);
        form->addRow(m_showFilteredSpectrumButton);
    });
    m_histogram = page.histogram;
    connect(m_histogram, &ImageHistogramWidget::histogramSelected, this,
            &DeviceConfigForm::histogramSelected);
    m_views.spectrum = page.figures;
    m_views.spectrum.title->setProperty("class", QStringLiteral("panellabel"));
    connect(m_showFilteredSpectrumButton, &QToolButton::toggled, this,
            &DeviceConfigForm::on_ShowFilteredSpectrumButton_toggled);
    return page.tab;
}

QWidget *DeviceConfigForm::buildResultsTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("ResultsTab"));
    auto *layout = new QVBoxLayout(tab);
    auto *toolBar = new QWidget(tab);
    toolBar->setObjectName(QStringLiteral("ResultsToolBarWidget"));
    auto *bar = new QHBoxLayout(toolBar);
    bar->setContentsMargins(0, 0, 0, 0);
    m_exportButton = formButton(toolBar, QStringLiteral("ExportSerieResultsButton"), tr("Export"));
    bar->addWidget(m_exportButton);
    bar->addStretch();
    layout->addWidget(toolBar);
    m_serieTable = new QTableView(tab);
    m_serieTable->setObjectName(QStringLiteral("SerieTable"));
    m_serieTable->setModel(&m_results);
    m_serieTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_serieTable->setAlternatingRowColors(true);
    m_serieTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_serieTable->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_serieTable->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_serieTable->horizontalHeader()->setStretchLastSection(true);
    m_serieTable->verticalHeader()->hide();
    layout->addWidget(m_serieTable, 1);
    connect(m_exportButton, &QPushButton::clicked, this,
            &DeviceConfigForm::on_ExportSerieResultsButton_clicked);
    return tab;
}

QWidget *DeviceConfigForm::buildDevicePanel()
{
    m_devicePanel = new QWidget(this);
    m_devicePanel->setObjectName(QStringLiteral("DevicePanelWidget"));
    auto *layout = new QVBoxLayout(m_devicePanel);
    layout->setContentsMargins(0, 0, 0, 0);
    const QIcon autoIcon(QStringLiteral(":/images/icons/auto-fix.svg"));
    m_hardwareCombo = new QComboBox(m_devicePanel);
    m_hardwareCombo->setObjectName(QStringLiteral("HardwareCombo"));
    m_hardwareCombo->addItem(autoIcon, tr("Auto"));
    m_hardwareItemCombo = new QComboBox(m_devicePanel);
    m_hardwareItemCombo->setObjectName(QStringLiteral("HardwareItemCombo"));
    m_hardwareItemCombo->addItem(autoIcon, tr("Auto"));
    layout->addWidget(m_hardwareCombo);
    layout->addWidget(m_hardwareItemCombo);
    connect(m_hardwareCombo, qOverload<int>(&QComboBox::activated), this, &DeviceConfigForm::hardwareChosen);
    connect(m_hardwareItemCombo, qOverload<int>(&QComboBox::activated), this,
            &DeviceConfigForm::hardwareItemChosen);

    m_connectingLabel = new QLabel(tr("Connecting... Please wait."), m_devicePanel);
    m_connectingLabel->setObjectName(QStringLiteral("ConnectingLabel"));
    m_connectingLabel->setAlignment(Qt::AlignCenter);
    QPalette palette = m_connectingLabel->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(170, 0, 0));
    m_connectingLabel->setPalette(palette);
    layout->addWidget(m_connectingLabel);

    auto *info = new QGroupBox(tr("Device info"), m_devicePanel);
    auto *infoForm = new QFormLayout(info);
    m_chipIdLabel = settingsValueRow(infoForm, tr("Chip ID"), QStringLiteral("ChipIDLabel"));
    m_serialNumberLabel
        = settingsValueRow(infoForm, tr("Serial number"), QStringLiteral("SerialNumberLabel"));
    m_chipIdLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_serialNumberLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(info);

    auto *noise = new QGroupBox(tr("Noise filter"), m_devicePanel);
    auto *noiseForm = new QFormLayout(noise);
    m_fixedNoiseCheck = new QCheckBox(tr("Manual"), noise);
    m_fixedNoiseCheck->setObjectName(QStringLiteral("FixedNoiseLevelCheck"));
    noiseForm->addRow(m_fixedNoiseCheck);
    m_noiseLevelSpin = new QSpinBox(noise);
    m_noiseLevelSpin->setObjectName(QStringLiteral("NoiseLevelSpin"));
    m_noiseLevelSpin->setRange(0, 254);
    noiseForm->addRow(tr("Level"), m_noiseLevelSpin);
    layout->addWidget(noise);

    auto *scan = new QGroupBox(tr("Scan"), m_devicePanel);
    auto *scanForm = new QFormLayout(scan);
    m_getImageButton = formButton(scan, QStringLiteral("GetImageButton"), tr("Get image"));
    m_readParamsButton = formButton(scan, QStringLiteral("ReadParamsButton"), tr("Read parameters"));
    scanForm->addRow(m_getImageButton);
    scanForm->addRow(m_readParamsButton);
    auto *headline = new QLabel(tr("Scan serie"), scan);
    headline->setProperty("class", QStringLiteral("headline"));
    scanForm->addRow(headline);
    m_serieCountSpin = new QSpinBox(scan);
    m_serieCountSpin->setObjectName(QStringLiteral("SerieNumImagesSpin"));
    m_serieCountSpin->setRange(20, 100000);
    scanForm->addRow(tr("Number of images"), m_serieCountSpin);
    m_serieIntervalSpin = new QSpinBox(scan);
    m_serieIntervalSpin->setObjectName(QStringLiteral("SerieIntervalSpin"));
    m_serieIntervalSpin->setRange(1, 10000);
    m_serieIntervalSpin->setValue(5);
    m_serieIntervalSpin->setSuffix(tr(" seconds"));
    scanForm->addRow(tr("Interval"), m_serieIntervalSpin);
    auto *serieRow = new QHBoxLayout;
    m_startSerieButton = formButton(scan, QStringLiteral("StartSerie"), tr("Start"));
    m_stopSerieButton = formButton(scan, QStringLiteral("StopSerieButton"), tr("Stop"));
    m_serieCounterLabel = new QLabel(scan);
    m_serieCounterLabel->setObjectName(QStringLiteral("SerieNumImagesLabel"));
    m_serieResultsButton = formButton(scan, QStringLiteral("SerieResultsButton"), tr("Results"));
    serieRow->addWidget(m_startSerieButton);
    serieRow->addWidget(m_stopSerieButton);
    serieRow->addWidget(m_serieCounterLabel);
    serieRow->addStretch();
    serieRow->addWidget(m_serieResultsButton);
    scanForm->addRow(serieRow);
    layout->addWidget(scan);

    auto *parameters = new QGroupBox(tr("Device parameters"), m_devicePanel);
    parameters->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto *parametersLayout = new QVBoxLayout(parameters);
    parametersLayout->setObjectName(QStringLiteral("DeviceParametersLayout"));
    m_parametersEditor = new DeviceParametersEditor(m_controller, this);
    m_parametersEditor->setWindowTitle(windowTitle());
    parametersLayout->addWidget(m_parametersEditor);
    layout->addWidget(parameters, 1);

    connect(m_getImageButton, &QPushButton::clicked, this, &DeviceConfigForm::on_GetImageButton_clicked);
    connect(m_readParamsButton, &QPushButton::clicked, this, &DeviceConfigForm::on_ReadParamsButton_clicked);
    connect(m_startSerieButton, &QPushButton::clicked, this, &DeviceConfigForm::on_StartSerie_clicked);
    connect(m_serieResultsButton, &QPushButton::clicked, this,
            &DeviceConfigForm::on_SerieResultsButton_clicked);
    return m_devicePanel;
}

QLabel *DeviceConfigForm::valueLabel(const QString &objectName) const
{
    return findChild<QLabel *>(objectName);
}

void DeviceConfigForm::setFigure(const QString &objectName, const QString &text)
{
    if (QLabel *label = valueLabel(objectName))
        label->setText(text);
}

void DeviceConfigForm::on_GetImageButton_clicked()
{
    m_controller->getImage(ScanId, -1);
}

void DeviceConfigForm::on_StartSerie_clicked()
{
    m_controller->startSerie(m_serieIntervalSpin->value() * 1000, m_serieCountSpin->value(), ScanId, 0, 5);
}

void DeviceConfigForm::on_ReadParamsButton_clicked()
{
    m_controller->readParams();
}

void DeviceConfigForm::on_SerieResultsButton_clicked()
{
    m_tabWidget->setCurrentWidget(m_serieTable->parentWidget());
}

void DeviceConfigForm::on_ExportSerieResultsButton_clicked()
{
    std::shared_ptr<BaseOutFile> file;
    if (!openOutFile<CSVFile, ExcelFile>(file, this, QStringLiteral("params.csv"))) {
        if (file)
            DialogSeam::warning(
                this, windowTitle(),
                plainForAutoText(tr("The file cannot be written: %1").arg(file->errorString())));
        return;
    }
    m_results.exportData(*file);
    if (!file->finish())
        DialogSeam::warning(this, windowTitle(),
                            plainForAutoText(tr("The file cannot be written: %1").arg(file->errorString())));
}

void DeviceConfigForm::on_CopyToClipBoardButton_clicked()
{
    QApplication::clipboard()->setPixmap(m_fingerPanel->renderToPixmap(m_fingerPanel->showSectors()));
}

void DeviceConfigForm::on_SaveAsPictureButton_clicked()
{
    // Opens in the folder of the last file chosen, as every other picture and export does.
    const QString name
        = getSaveFileName(this, tr("Save as picture"), QStringLiteral("image.png"), tr("PNG files (*.png)"));
    if (name.isEmpty())
        return;
    if (!m_fingerPanel->getOriginalImage().isNull()
        && !m_fingerPanel->saveAsPicture(name, m_fingerPanel->showSectors()))
        DialogSeam::warning(this, windowTitle(),
                            plainForAutoText(tr("The picture cannot be saved to %1.").arg(name)));
}

void DeviceConfigForm::on_ShowNonFilteredImageButton_toggled(bool)
{
    loadPicture();
}

void DeviceConfigForm::on_ShowFilteredSpectrumButton_toggled(bool)
{
    loadSpectrum();
}

void DeviceConfigForm::paletteChanged(int palette)
{
    m_fingerPanel->setShowImagePalette(palette);
    m_histogram->loadColors(m_fingerPanel->getCurrentImagePalette(), true);
}

void DeviceConfigForm::on_ShowContoursButton_clicked(bool on)
{
    m_fingerPanel->setShowContours(on);
}

void DeviceConfigForm::on_ShowImageCenterButton_clicked(bool on)
{
    m_fingerPanel->setShowCenter(on);
}

void DeviceConfigForm::updateImageCenter()
{
    m_fingerPanel->setImageCenter(QPoint(m_centerX->value(), m_centerY->value()));
}

void DeviceConfigForm::hardwareChosen(int index)
{
    if (index > 0) {
        m_controller->setPrefferedHardware(m_hardwareCombo->itemText(index));
        m_hardwareItemCombo->setEnabled(true);
        refreshHardwareItems();
        hardwareItemChosen(m_hardwareItemCombo->currentIndex());
    } else {
        m_controller->setPrefferedHardwareAndName(QString(), QString());
        m_hardwareItemCombo->setEnabled(false);
        m_hardwareItemCombo->setCurrentIndex(0);
    }
}

void DeviceConfigForm::fillHardware()
{
    const QString icons = QStringLiteral(":/images/icons/");
    {
        const QSignalBlocker blocker(m_hardwareCombo);
        while (m_hardwareCombo->count() > 1)
            m_hardwareCombo->removeItem(1);
        for (VorxHardware *hardware : m_controller->availableHardware())
            m_hardwareCombo->addItem(QIcon(icons + hardware->icon()), hardware->getName());
        // The stored choice is only shown here; the controller's preferences change only when the
        // operator picks another entry, so a device missing from the lists for a moment (a relay
        // device not yet announced) is not forgotten.
        m_hardwareCombo->setCurrentIndex(0);
        if (!m_controller->prefferedHardware().isEmpty()) {
            const int index = m_hardwareCombo->findText(m_controller->prefferedHardware());
            if (index > 0)
                m_hardwareCombo->setCurrentIndex(index);
        }
    }
    m_hardwareItemCombo->setEnabled(m_hardwareCombo->currentIndex() > 0);
    refreshHardwareItems();
}

void DeviceConfigForm::refreshHardwareItems()
{
    // Fills the list only: the stored device stays the controller's choice until the operator
    // picks an entry.
    const QSignalBlocker blocker(m_hardwareItemCombo);
    while (m_hardwareItemCombo->count() > 1)
        m_hardwareItemCombo->removeItem(1);
    if (m_hardwareCombo->currentIndex() == 0)
        return;
    const QString preferred = m_controller->prefferedHardwareName();
    for (VorxHardware *hardware : m_controller->availableHardware()) {
        if (hardware->getName() != m_hardwareCombo->currentText())
            continue;
        for (const VorxHardwareItem &item : hardware->items())
            m_hardwareItemCombo->addItem(QStringLiteral("%1 (%2)").arg(item.name, item.serial), item.openKey);
    }
    for (int i = 1; i < m_hardwareItemCombo->count(); ++i) {
        if (m_hardwareItemCombo->itemData(i).toString() == preferred) {
            m_hardwareItemCombo->setCurrentIndex(i);
            break;
        }
    }
}

void DeviceConfigForm::hardwareItemChosen(int index)
{
    m_controller->setPrefferedHardwareName(index > 0 ? m_hardwareItemCombo->itemData(index).toString()
                                                     : QString());
}

void DeviceConfigForm::processConnection()
{
    if (m_controller->connected()) {
        m_chipIdLabel->setText(m_controller->chipId());
        m_serialNumberLabel->setText(m_controller->serialNumber());
        m_centerX->setEnabled(true);
        m_centerY->setEnabled(true);
        m_centerX->setMaximum(m_controller->imageSize().width());
        m_centerY->setMaximum(m_controller->imageSize().height());
    } else {
        m_chipIdLabel->setText(tr("Device not connected"));
        m_serialNumberLabel->clear();
        m_centerX->setEnabled(false);
        m_centerY->setEnabled(false);
    }
    m_stopSerieButton->setEnabled(false);
    m_serieResultsButton->setEnabled(false);
    m_serieCounterLabel->hide();
    processBusy();
    m_qc->connectionChanged();
}

void DeviceConfigForm::processBusy()
{
    const bool idle = m_controller->connected() && !m_controller->busy() && !m_controller->isSerie();
    m_getImageButton->setEnabled(idle);
    m_startSerieButton->setEnabled(idle);
    m_readParamsButton->setEnabled(idle);
}

void DeviceConfigForm::isSerieChanged()
{
    const bool running = m_controller->isSerie();
    m_stopSerieButton->setEnabled(running);
    m_serieResultsButton->setEnabled(!running);
    m_exportButton->setEnabled(!running);
    if (running) {
        m_results.clear();
        m_serieCounterLabel->clear();
        m_serieCounterLabel->show();
    } else {
        m_serieCounterLabel->hide();
        m_results.calc();
    }
    processBusy();
}

void DeviceConfigForm::serieCounterChanged()
{
    m_serieCounterLabel->setText(
        QStringLiteral("%1/%2").arg(m_controller->serieCounter()).arg(m_controller->serieMaxCounter()));
}

void DeviceConfigForm::imageReady(int currentScanId)
{
    const std::shared_ptr<const CalcParams> record = m_controller->analysisRecord();
    if (!record)
        return;
    if (currentScanId != ScanId)
        return;

    m_image = m_controller->image().copy();
    m_imageFiltered = m_controller->imageFiltered().copy();
    m_spectrum = record->spectrum;
    m_spectrumFiltered = record->filtered;
    loadSpectrum();
    m_fingerPanel->loadAnalysis(*record);
    loadPicture();
    m_fingerPanel->setNoiseLevel(record->noiseLevel);

    showImageFigures(*record, m_controller->imageSize(),
                     [this](const QString &name, const QString &text) { setFigure(name, text); });
    QcCheck::SectorMeans own;
    if (QcCheck::sectorMeans(record->statSectors, own)) {
        setFigure(QStringLiteral("TopSectorEnergyLabel"), twoDecimalText(own.top));
        setFigure(QStringLiteral("BottomSectorEnergyLabel"), twoDecimalText(own.bottom));
        setFigure(QStringLiteral("LeftSectorEnergyLabel"), twoDecimalText(own.left));
        setFigure(QStringLiteral("RightSectorEnergyLabel"), twoDecimalText(own.right));
        setFigure(QStringLiteral("TBDifferenceLabel"),
                  twoDecimalText(getPercentDiff(own.top, own.bottom, true)));
        setFigure(QStringLiteral("LRDifferenceLabel"),
                  twoDecimalText(getPercentDiff(own.left, own.right, true)));
    }
    m_views.params.fitWidth(font(), QStringLiteral("000"));
    m_histogram->loadColors(m_fingerPanel->getCurrentImagePalette(), true);

    Contour contour;
    contour.load(record->contour, record->CountourSize);
    m_isolinePlot->load(&contour, m_controller->imageSize().width(), record->Theta);

    if (m_controller->isSerie())
        m_results.append(record->Area, record->MidIntensity, int(qMin(record->AxisA, record->AxisB)));
}

void DeviceConfigForm::loadPicture()
{
    m_fingerPanel->setPicture(m_showNonFilteredButton->isChecked() ? m_image : m_imageFiltered,
                              m_spectrumFiltered, true, true);
    m_histogram->loadColors(m_fingerPanel->getCurrentImagePalette(), true);
}

void DeviceConfigForm::loadSpectrum()
{
    const BrightnessHistogram &spectrum
        = m_showFilteredSpectrumButton->isChecked() ? m_spectrumFiltered : m_spectrum;
    m_histogram->loadHistogram(m_fingerPanel->getCurrentImagePalette(), spectrum);
    showSpectrumFigures(spectrum,
                        [this](const QString &name, const QString &text) { setFigure(name, text); });
    histogramSelected(-1);
}

void DeviceConfigForm::histogramSelected(int index)
{
    showHistogramPosition(index, *m_histogram,
                          [this](const QString &name, const QString &text) { setFigure(name, text); });
    m_views.spectrum.fitWidth(font(), QStringLiteral("00"));
}

void DeviceConfigForm::setQcFigures(const QcCheck::SectorMeans &means, double innerRadius)
{
    m_qc->setQcFigures(means, innerRadius);
}

void DeviceConfigForm::completeCalibration(bool ok)
{
    m_qc->completeCalibration(ok);
}

void DeviceConfigForm::closeEvent(QCloseEvent *event)
{
    if (m_qc->isRunning()) {
        DialogSeam::information(this, windowTitle(), tr("Please stop the QC Check."));
        event->ignore();
        return;
    }
    event->accept();
}

FingerPanel *DeviceConfigForm::qcPanel() const
{
    return m_qc->panel();
}

Calibrator *DeviceConfigForm::calibrator() const
{
    return m_qc->calibrator();
}

void DeviceConfigForm::setWriteTimeout(int ms)
{
    m_qc->setWriteTimeout(ms);
}
