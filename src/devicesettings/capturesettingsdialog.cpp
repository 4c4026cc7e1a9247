#include "capturesettingsdialog.h"

#include "settingswidgets.h"

#include "brightnesshistogram.h"
#include "calcparams.h"
#include "devicecontroller.h"
#include "deviceparameterseditor.h"
#include "dialogseam.h"
#include "ellipsepositionwidget.h"
#include "ellipsepossettings.h"
#include "fingerpanel.h"
#include "imagehistogramwidget.h"
#include "utilsgui.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

CaptureSettingsDialog::CaptureSettingsDialog(DeviceController *controller, QWidget *parent)
    : QDialog(parent)
    , m_controller(controller)
{
    setObjectName(QStringLiteral("CaptureSettingsDialog"));
    setWindowTitle(tr("Capture settings"));
    setModal(true);
    resize(839, 585);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_actionShowOriginalImage = new QAction(QIcon(QStringLiteral(":/images/icons/finger-gray.svg")),
                                            tr("Show original image"), this);
    m_actionShowOldPalette
        = new QAction(QIcon(QStringLiteral(":/images/icons/finger-energy.svg")), tr("Energy palette"), this);
    m_actionShowNewPalette = new QAction(QIcon(QStringLiteral(":/images/icons/finger-contrast.svg")),
                                         tr("Contrast palette"), this);
    auto *paletteGroup = new QActionGroup(this);
    paletteGroup->setExclusive(true);
    for (QAction *action : { m_actionShowOriginalImage, m_actionShowOldPalette, m_actionShowNewPalette }) {
        action->setCheckable(true);
        action->setToolTip(action->text());
        paletteGroup->addAction(action);
    }
    m_actionShowNewPalette->setChecked(true);
    connect(m_actionShowOriginalImage, &QAction::triggered, this,
            &CaptureSettingsDialog::on_actionShowOriginalImage_triggered);
    connect(m_actionShowOldPalette, &QAction::triggered, this,
            &CaptureSettingsDialog::on_actionShowOldPalette_triggered);
    connect(m_actionShowNewPalette, &QAction::triggered, this,
            &CaptureSettingsDialog::on_actionShowNewPalette_triggered);

    auto *paramsLayout = new QHBoxLayout(this);
    paramsLayout->setObjectName(QStringLiteral("ParamsLayout"));
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setObjectName(QStringLiteral("tabWidget"));
    paramsLayout->addWidget(m_tabWidget, 1);
    QWidget *right = buildRightColumn();
    paramsLayout->addWidget(right);

    // Finger panel and histogram before the ellipse editor: the editor takes the panel's sectors.
    QWidget *imageTab = buildImageTab();
    QWidget *spectrumTab = buildSpectrumTab();
    m_tabWidget->addTab(buildEllipseTab(), tr("Ellipse position"));
    m_tabWidget->addTab(imageTab, tr("Image"));
    m_tabWidget->addTab(spectrumTab, QIcon(QStringLiteral(":/images/icons/chart-histogram.svg")),
                        tr("Spectrum"));
    m_tabWidget->setCurrentIndex(0);

    EllipsePosSettings *settings = m_controller->ellipsePosSettings();
    connect(settings, &EllipsePosSettings::eraseRadiusChanged, this,
            [this, settings] { m_eraseRadiusSpin->setValue(static_cast<int>(settings->eraseRadius())); });
    connect(m_autoEllipse, &QRadioButton::toggled, settings, &EllipsePosSettings::setIsAuto);
    connect(m_manualEllipse, &QRadioButton::toggled, settings,
            [settings](bool on) { settings->setIsAuto(!on); });
    (settings->isAuto() ? m_autoEllipse : m_manualEllipse)->setChecked(true);
    m_eraseRadiusSpin->setValue(static_cast<int>(qMin(settings->eraseRadius(), 1000u)));
    connect(m_eraseRadiusSpin, qOverload<int>(&QSpinBox::valueChanged), settings,
            [settings](int value) { settings->setEraseRadius(static_cast<unsigned>(value)); });

    // Zoom the ellipse editor in half steps while it still fits the screen's height.
    const int maxHeight = getMaxWindowInnerSize(this, 20).height();
    while (m_ellipseWidget->getZoom() < 3) {
        const double before = m_ellipseWidget->getZoom();
        m_ellipseWidget->setZoom(before + 0.5);
        if (m_ellipseWidget->sizeHint().height() > maxHeight - 100) {
            m_ellipseWidget->setZoom(before);
            break;
        }
    }

    connect(m_controller, &DeviceController::connectedChanged, this,
            &CaptureSettingsDialog::processConnection);
    connect(m_controller, &DeviceController::busyChanged, this, &CaptureSettingsDialog::processBusy);
    connect(m_controller, &DeviceController::imageReady, this, &CaptureSettingsDialog::imageReady);
    processConnection();
    m_controller->sendFakeImage(ScanId);
}

CaptureSettingsDialog::~CaptureSettingsDialog() = default;

QWidget *CaptureSettingsDialog::buildEllipseTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("EllipseTab"));
    auto *layout = new QVBoxLayout(tab);
    layout->setObjectName(QStringLiteral("EllipseTabLayout"));
    auto *toolBar = new QWidget(tab);
    toolBar->setObjectName(QStringLiteral("ResultsToolBarWidget"));
    auto *bar = new QHBoxLayout(toolBar);
    bar->setContentsMargins(0, 0, 0, 0);
    m_autoEllipse = new QRadioButton(tr("Auto"), toolBar);
    m_autoEllipse->setObjectName(QStringLiteral("AutoEllipseRadioButton"));
    m_autoEllipse->setChecked(true);
    m_manualEllipse = new QRadioButton(tr("Manual"), toolBar);
    m_manualEllipse->setObjectName(QStringLiteral("ManualEllipseRadioButton"));
    auto *showSectors
        = settingsToolButton(toolBar, QStringLiteral("ShowSectorsEllipseButton"), tr("Show sectors"),
                             QStringLiteral(":/images/icons/chart-pie.svg"), true);
    auto *reset
        = settingsToolButton(toolBar, QStringLiteral("ResetEllipseButton"), tr("Reset ellipse position"),
                             QStringLiteral(":/images/icons/vector-circle.svg"), false);
    bar->addWidget(m_autoEllipse);
    bar->addWidget(m_manualEllipse);
    bar->addWidget(showSectors);
    bar->addWidget(reset);
    bar->addStretch();
    layout->addWidget(toolBar);

    m_ellipseWidget = new EllipsePositionWidget(m_controller->ellipsePosSettings(), QSize(370, 285), tab);
    m_ellipseWidget->setObjectName(QStringLiteral("EllipsePositionWidget"));
    m_ellipseWidget->setSectors(m_fingerPanel->getSectorSet());
    layout->addWidget(m_ellipseWidget, 1);

    connect(showSectors, &QToolButton::toggled, this,
            &CaptureSettingsDialog::on_ShowSectorsEllipseButton_toggled);
    connect(reset, &QToolButton::clicked, m_ellipseWidget, &EllipsePositionWidget::resetEllipse);
    return tab;
}

QWidget *CaptureSettingsDialog::buildImageTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("ImageTab"));
    auto *layout = new QVBoxLayout(tab);
    auto *toolBar = new QWidget(tab);
    toolBar->setObjectName(QStringLiteral("FingerParamsToolbarWidget"));
    auto *bar = new QHBoxLayout(toolBar);
    bar->setContentsMargins(0, 0, 0, 0);
    auto *copy = settingsToolButton(toolBar, QStringLiteral("CopyToClipBoardButton"), tr("Copy to clipboard"),
                                    QStringLiteral(":/images/icons/content-copy.svg"), false);
    auto *save = settingsToolButton(toolBar, QStringLiteral("SaveAsPictureButton"), tr("Save as picture"),
                                    QStringLiteral(":/images/icons/image-outline.svg"), false);
    bar->addWidget(copy);
    bar->addWidget(save);
    const std::pair<const char *, QAction *> paletteButtons[]
        = { { "ShowOriginalImageButton", m_actionShowOriginalImage },
            { "ShowOldPaletteButton", m_actionShowOldPalette },
            { "ShowNewPaletteButton", m_actionShowNewPalette } };
    for (const auto &entry : paletteButtons) {
        auto *button = new QToolButton(toolBar);
        button->setObjectName(QLatin1String(entry.first));
        button->setDefaultAction(entry.second);
        button->setAutoRaise(true);
        bar->addWidget(button);
    }
    auto *sectors = settingsToolButton(toolBar, QStringLiteral("ShowSectorsButton"), tr("Show sectors"),
                                       QString(), true);
    auto *contours = settingsToolButton(toolBar, QStringLiteral("ShowContoursButton"), tr("Show contours"),
                                        QString(), true);
    bar->addWidget(sectors);
    bar->addWidget(contours);
    bar->addStretch();
    layout->addWidget(toolBar);

    auto *panelLayout = new QHBoxLayout;
    panelLayout->setObjectName(QStringLiteral("FPanelLayout"));
    m_fingerPanel = new FingerPanel(tab);
    m_fingerPanel->setShowFingerName(false);
    m_fingerPanel->setShowSectors(false);
    m_fingerPanel->setShowEllipse(true);
    m_fingerPanel->setUseStatSectors(true);
    m_fingerPanel->setShowImagePalette(PALETTE_NEW);
    m_fingerPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    panelLayout->addWidget(m_fingerPanel, 1);

    m_paramsContainer = new QWidget(tab);
    m_paramsContainer->setObjectName(QStringLiteral("ParamsContainerWidget"));
    auto *column = new QVBoxLayout(m_paramsContainer);
    column->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(tr("Parameters"), m_paramsContainer);
    title->setObjectName(QStringLiteral("ParamsTitleLabel"));
    column->addWidget(title);
    auto *scroll = new QScrollArea(m_paramsContainer);
    scroll->setObjectName(QStringLiteral("FPanelParamsSrollArea"));
    scroll->setWidgetResizable(true);
    m_baseParamsWidget = new QWidget;
    m_baseParamsWidget->setObjectName(QStringLiteral("BaseParamsWidget"));
    auto *form = new QFormLayout(m_baseParamsWidget);
    addValueRow(form, tr("Image size"), QStringLiteral("MainImageSizeLabel"));
    addValueRow(form, tr("Ellipse dimensions"), QStringLiteral("EllipseDimensionsLabel"));
    addValueRow(form, tr("Inner circle radius"), QStringLiteral("InnerCircleRadiusLabel"));
    addValueRow(form, tr("Area"), QStringLiteral("MainAreaLabel"));
    addValueRow(form, tr("Normalized area"), QStringLiteral("NormAreaLabel"));
    addValueRow(form, tr("Energy, 10<sup>-2</sup> Joules"), QStringLiteral("MainEnergyLabel"));
    addValueRow(form, tr("Average glow intensity"), QStringLiteral("MainMidIntensityLabel"));
    addValueRow(form, tr("Inner noise"), QStringLiteral("InnerNoiseLabel"));
    addValueRow(form, tr("Inner noise, %"), QStringLiteral("InnerNoisePercentLabel"));
    addValueRow(form, tr("Inner contour length"), QStringLiteral("InnerContourLengthLabel"));
    addValueRow(form, tr("Inner contour radius"), QStringLiteral("InnerContourRadiusLabel"));
    addValueRow(form, tr("Outer contour length"), QStringLiteral("OuterContourLengthLabel"));
    addValueRow(form, tr("Outer contour radius"), QStringLiteral("OuterContourRadiusLabel"));
    addValueRow(form, tr("Entropy coefficient"), QStringLiteral("CoeffEntropyLabel"));
    addValueRow(form, tr("Form coefficient"), QStringLiteral("OuterFormCoeffLabel"));
    scroll->setWidget(m_baseParamsWidget);
    column->addWidget(scroll, 1);
    panelLayout->addWidget(m_paramsContainer);
    layout->addLayout(panelLayout, 1);

    connect(copy, &QToolButton::clicked, this, &CaptureSettingsDialog::on_CopyToClipBoardButton_clicked);
    connect(save, &QToolButton::clicked, this, &CaptureSettingsDialog::on_SaveAsPictureButton_clicked);
    connect(sectors, &QToolButton::toggled, this, &CaptureSettingsDialog::on_ShowSectorsButton_toggled);
    connect(contours, &QToolButton::clicked, this, &CaptureSettingsDialog::on_ShowContoursButton_clicked);
    return tab;
}

QWidget *CaptureSettingsDialog::buildSpectrumTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("SpectrumTab"));
    auto *layout = new QHBoxLayout(tab);
    layout->setObjectName(QStringLiteral("SpectrumLayout"));
    m_histogram = new ImageHistogramWidget(tab);
    m_histogram->setObjectName(QStringLiteral("ImageHistogramWidget"));
    m_histogram->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_histogram, &ImageHistogramWidget::histogramSelected, this,
            &CaptureSettingsDialog::histogramSelected);
    layout->addWidget(m_histogram, 1);

    m_spectrumParamsContainer = new QWidget(tab);
    m_spectrumParamsContainer->setObjectName(QStringLiteral("SpectrumParamsContainerWidget"));
    auto *column = new QVBoxLayout(m_spectrumParamsContainer);
    column->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(tr("Spectrum parameters"), m_spectrumParamsContainer);
    title->setObjectName(QStringLiteral("SpectrumParamsTitleLabel"));
    column->addWidget(title);
    auto *scroll = new QScrollArea(m_spectrumParamsContainer);
    scroll->setObjectName(QStringLiteral("SpectrumParamsScrollArea"));
    scroll->setWidgetResizable(true);
    m_spectrumParamsWidget = new QWidget;
    m_spectrumParamsWidget->setObjectName(QStringLiteral("SpectrumParamsWidget"));
    auto *form = new QFormLayout(m_spectrumParamsWidget);
    addValueRow(form, tr("Maximum intensity"), QStringLiteral("SpectrumMaxIntesityLabel"));
    addValueRow(form, tr("Minimum intensity:"), QStringLiteral("SpectrumMinIntesityLabel"));
    addValueRow(form, tr("Mean intensity:"), QStringLiteral("SpectrumMeanIntesityLabel"));
    addValueRow(form, tr("Peak intensity:"), QStringLiteral("SpectrumPeakIntesityLabel"));
    addValueRow(form, tr("Spectrum width:"), QStringLiteral("SpectrumWidthLabel"));
    auto *heading = new QLabel(tr("Histogram position"), m_spectrumParamsWidget);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    form->addRow(heading);
    addValueRow(form, tr("Intensity:"), QStringLiteral("SpectrumHistogramIntesityLabel"), tr("No"));
    QLabel *count
        = addValueRow(form, tr("Pixel count:"), QStringLiteral("SpectrumHistogramPixelCountLabel"), tr("No"));
    count->setMinimumWidth(60);
    scroll->setWidget(m_spectrumParamsWidget);
    column->addWidget(scroll, 1);
    layout->addWidget(m_spectrumParamsContainer);
    return tab;
}

QWidget *CaptureSettingsDialog::buildRightColumn()
{
    auto *column = new QWidget(this);
    column->setObjectName(QStringLiteral("widget_5"));
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *common = new QGroupBox(tr("Common"), column);
    common->setObjectName(QStringLiteral("groupBox"));
    auto *commonForm = new QFormLayout(common);
    m_chipIdLabel = addValueRow(commonForm, tr("Chip ID"), QStringLiteral("ChipIDLabel"));
    m_serialNumberLabel = addValueRow(commonForm, tr("Serial number"), QStringLiteral("SerialNumberLabel"));
    m_eraseRadiusSpin = new QSpinBox(common);
    m_eraseRadiusSpin->setObjectName(QStringLiteral("EraseRadiusSpin"));
    m_eraseRadiusSpin->setRange(10, 1000);
    commonForm->addRow(tr("Radius of the analysis area"), m_eraseRadiusSpin);
    m_getImageButton = new QPushButton(tr("Get image"), common);
    m_getImageButton->setObjectName(QStringLiteral("GetImageButton"));
    commonForm->addRow(m_getImageButton);
    connect(m_getImageButton, &QPushButton::clicked, this, &CaptureSettingsDialog::on_GetImageButton_clicked);
    layout->addWidget(common);

    auto *parameters = new QGroupBox(tr("Device parameters"), column);
    parameters->setObjectName(QStringLiteral("groupBox_2"));
    auto *parametersLayout = new QVBoxLayout(parameters);
    parametersLayout->setObjectName(QStringLiteral("DeviceParametersLayout"));
    m_parametersEditor = new DeviceParametersEditor(m_controller, this);
    m_parametersEditor->setWindowTitle(windowTitle());
    m_parametersEditor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    parametersLayout->addWidget(m_parametersEditor);
    layout->addWidget(parameters, 1);

    auto *dynamic = new QGroupBox(tr("Dynamic"), column);
    dynamic->setObjectName(QStringLiteral("groupBox_3"));
    auto *dynamicForm = new QFormLayout(dynamic);
    m_fpsCombo = new QComboBox(dynamic);
    m_fpsCombo->setObjectName(QStringLiteral("FPSComboBox"));
    dynamicForm->addRow(tr("Interval"), m_fpsCombo);
    m_recordVideoCheck = new QCheckBox(tr("Record video"), dynamic);
    m_recordVideoCheck->setObjectName(QStringLiteral("RecordVideoCheck"));
    dynamicForm->addRow(m_recordVideoCheck);
    layout->addWidget(dynamic);
    return column;
}

QLabel *CaptureSettingsDialog::addValueRow(QFormLayout *form, const QString &title, const QString &objectName,
                                           const QString &initial)
{
    auto *value = new QLabel(initial, form->parentWidget());
    value->setObjectName(objectName);
    value->setTextFormat(Qt::PlainText);
    auto *label = new QLabel(title, form->parentWidget());
    label->setTextFormat(Qt::RichText);
    form->addRow(label, value);
    return value;
}

QLabel *CaptureSettingsDialog::valueLabel(const QString &objectName) const
{
    return findChild<QLabel *>(objectName);
}

void CaptureSettingsDialog::setFigure(const QString &objectName, const QString &text)
{
    if (QLabel *label = valueLabel(objectName))
        label->setText(text);
}

void CaptureSettingsDialog::addFPSStrings(const QStringList &names)
{
    m_fpsCombo->addItems(names);
}

void CaptureSettingsDialog::setFPSIndex(int index)
{
    m_fpsCombo->setCurrentIndex(index);
}

int CaptureSettingsDialog::FPSIndex() const
{
    return m_fpsCombo->currentIndex();
}

void CaptureSettingsDialog::setRecordVideo(bool on)
{
    m_recordVideoCheck->setChecked(on);
}

bool CaptureSettingsDialog::recordVideo() const
{
    return m_recordVideoCheck->isChecked();
}

void CaptureSettingsDialog::processConnection()
{
    if (m_controller->connected()) {
        m_chipIdLabel->setText(m_controller->chipId());
        m_serialNumberLabel->setText(m_controller->serialNumber());
    } else {
        m_chipIdLabel->setText(tr("Device not connected"));
        m_serialNumberLabel->clear();
    }
    processBusy();
}

void CaptureSettingsDialog::processBusy()
{
    m_getImageButton->setEnabled(m_controller->connected() && !m_controller->busy());
}

void CaptureSettingsDialog::on_GetImageButton_clicked()
{
    m_controller->getImage(ScanId, -1);
}

void CaptureSettingsDialog::imageReady(int currentScanId)
{
    if (currentScanId != ScanId)
        return;
    const std::shared_ptr<const CalcParams> record = m_controller->fingerParameters();
    if (!record)
        return;

    m_fingerPanel->setPicture(m_controller->imageFiltered(), record->filtered, true, false);
    m_fingerPanel->setNoiseLevel(record->noiseLevel);
    m_fingerPanel->loadAnalysis(*record);
    m_ellipseWidget->setSectors(m_fingerPanel->getSectorSet());

    showImageFigures(*record, m_controller->imageSize(),
                     [this](const QString &name, const QString &text) { setFigure(name, text); });
    setFigure(QStringLiteral("InnerNoiseLabel"), QString::number(record->InnerNoiseArea));
    setFigure(QStringLiteral("InnerNoisePercentLabel"), twoDecimalText(record->InnerNoiseAreaPercent));
    m_paramsContainer->setFixedWidth(m_baseParamsWidget->sizeHint().width()
                                     + QFontMetrics(font()).horizontalAdvance(QStringLiteral("000")));

    m_histogram->loadHistogram(m_fingerPanel->getCurrentImagePalette(), record->spectrum);
    const BrightnessHistogram &spectrum = m_fingerPanel->spectrum();
    const int maximum = calcSpectrumMaxIntencity(spectrum);
    const int minimum = calcSpectrumMinIntencity(spectrum, false);
    setFigure(QStringLiteral("SpectrumMaxIntesityLabel"), QString::number(maximum));
    setFigure(QStringLiteral("SpectrumMinIntesityLabel"), QString::number(minimum));
    setFigure(QStringLiteral("SpectrumMeanIntesityLabel"),
              QString::number(calcSpectrumMidIntencity(spectrum)));
    setFigure(QStringLiteral("SpectrumPeakIntesityLabel"),
              QString::number(calcSpectrumPeakIntencity(spectrum, false)));
    setFigure(QStringLiteral("SpectrumWidthLabel"), QString::number(maximum - minimum));
    histogramSelected(-1);
    m_histogram->loadColors(m_fingerPanel->getCurrentImagePalette(), true);
    m_ellipseWidget->setImage(m_controller->image());
    adjustSize();
    centerWindowOnDesktop(this);
}

void CaptureSettingsDialog::histogramSelected(int index)
{
    if (index >= 0 && index <= 255) {
        setFigure(QStringLiteral("SpectrumHistogramIntesityLabel"), QString::number(index));
        setFigure(QStringLiteral("SpectrumHistogramPixelCountLabel"),
                  QString::number(m_histogram->spectrumValue(index)));
    } else {
        setFigure(QStringLiteral("SpectrumHistogramIntesityLabel"), tr("No"));
        setFigure(QStringLiteral("SpectrumHistogramPixelCountLabel"), tr("No"));
    }
    m_spectrumParamsContainer->setFixedWidth(m_spectrumParamsWidget->sizeHint().width()
                                             + QFontMetrics(font()).horizontalAdvance(QStringLiteral("00")));
}

void CaptureSettingsDialog::paletteChanged(int palette)
{
    m_fingerPanel->setShowImagePalette(palette);
    m_histogram->loadColors(m_fingerPanel->getCurrentImagePalette(), true);
}

void CaptureSettingsDialog::on_actionShowOriginalImage_triggered()
{
    paletteChanged(PALETTE_GREY);
}

void CaptureSettingsDialog::on_actionShowOldPalette_triggered()
{
    paletteChanged(PALETTE_OLD);
}

void CaptureSettingsDialog::on_actionShowNewPalette_triggered()
{
    paletteChanged(PALETTE_NEW);
}

void CaptureSettingsDialog::on_ShowContoursButton_clicked(bool on)
{
    m_fingerPanel->setShowContours(on);
}

void CaptureSettingsDialog::on_ShowSectorsButton_toggled(bool on)
{
    m_fingerPanel->setShowSectors(on);
}

void CaptureSettingsDialog::on_ShowSectorsEllipseButton_toggled(bool on)
{
    m_ellipseWidget->setShowSectors(on);
}

void CaptureSettingsDialog::on_CopyToClipBoardButton_clicked()
{
    const QPixmap pixmap = m_fingerPanel->renderToPixmap(m_fingerPanel->showSectors());
    if (!pixmap.isNull())
        QApplication::clipboard()->setPixmap(pixmap);
}

void CaptureSettingsDialog::on_SaveAsPictureButton_clicked()
{
    const QString file
        = getSaveFileName(this, tr("Save as picture"), QStringLiteral("image.png"), tr("PNG files (*.png)"));
    if (file.isEmpty())
        return;
    if (!m_fingerPanel->saveAsPicture(file, m_fingerPanel->showSectors()))
        DialogSeam::warning(this, tr("Save as picture"), tr("Cannot save the picture to %1.").arg(file));
}

void CaptureSettingsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    adjustSize();
    centerWindowOnDesktop(this);
}
