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
#include "outsidetext.h"
#include "utilsgui.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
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

    m_views.palettes = makePaletteActions(this);
    m_views.palettes.contrast->setChecked(true);
    connect(m_views.palettes.original, &QAction::triggered, this,
            &CaptureSettingsDialog::on_actionShowOriginalImage_triggered);
    connect(m_views.palettes.energy, &QAction::triggered, this,
            &CaptureSettingsDialog::on_actionShowOldPalette_triggered);
    connect(m_views.palettes.contrast, &QAction::triggered, this,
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
    const ImagePageStart page = buildImagePageStart();
    const std::pair<const char *, QAction *> paletteButtons[]
        = { { "ShowOriginalImageButton", m_views.palettes.original },
            { "ShowOldPaletteButton", m_views.palettes.energy },
            { "ShowNewPaletteButton", m_views.palettes.contrast } };
    for (const auto &entry : paletteButtons) {
        auto *button = new QToolButton(page.toolBar);
        button->setObjectName(QLatin1String(entry.first));
        button->setDefaultAction(entry.second);
        button->setAutoRaise(true);
        page.bar->addWidget(button);
    }
    auto *sectors = settingsToolButton(page.toolBar, QStringLiteral("ShowSectorsButton"), tr("Show sectors"),
                                       QString(), true);
    auto *contours = settingsToolButton(page.toolBar, QStringLiteral("ShowContoursButton"),
                                        tr("Show contours"), QString(), true);
    page.bar->addWidget(sectors);
    page.bar->addWidget(contours);
    page.bar->addStretch();
    page.layout->addWidget(page.toolBar);

    auto *panelLayout = new QHBoxLayout;
    panelLayout->setObjectName(QStringLiteral("FPanelLayout"));
    m_fingerPanel = settingsFingerPanel(page.tab);
    m_fingerPanel->setShowEllipse(true);
    m_fingerPanel->setShowImagePalette(PALETTE_NEW);
    panelLayout->addWidget(m_fingerPanel, 1);

    m_views.params = buildFigureColumn(
        page.tab, tr("Parameters"), QStringLiteral("ParamsContainerWidget"),
        QStringLiteral("ParamsTitleLabel"), QStringLiteral("BaseParamsWidget"), [](QFormLayout *form) {
            addImageFigureRows(form, [](QFormLayout *middle) {
                settingsValueRow(middle, tr("Inner noise"), QStringLiteral("InnerNoiseLabel"));
                settingsValueRow(middle, tr("Inner noise, %"), QStringLiteral("InnerNoisePercentLabel"));
            });
        });
    m_views.params.scroll->setObjectName(QStringLiteral("FPanelParamsSrollArea"));
    panelLayout->addWidget(m_views.params.container);
    page.layout->addLayout(panelLayout, 1);

    connect(page.copy, &QToolButton::clicked, this, &CaptureSettingsDialog::on_CopyToClipBoardButton_clicked);
    connect(page.save, &QToolButton::clicked, this, &CaptureSettingsDialog::on_SaveAsPictureButton_clicked);
    connect(sectors, &QToolButton::toggled, this, &CaptureSettingsDialog::on_ShowSectorsButton_toggled);
    connect(contours, &QToolButton::clicked, this, &CaptureSettingsDialog::on_ShowContoursButton_clicked);
    return page.tab;
}

QWidget *CaptureSettingsDialog::buildSpectrumTab()
{
    const SpectrumPage page = buildSpectrumPage();
    m_histogram = page.histogram;
    m_histogram->setObjectName(QStringLiteral("ImageHistogramWidget"));
    connect(m_histogram, &ImageHistogramWidget::histogramSelected, this,
            &CaptureSettingsDialog::histogramSelected);
    m_views.spectrum = page.figures;
    m_views.spectrum.scroll->setObjectName(QStringLiteral("SpectrumParamsScrollArea"));
    return page.tab;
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
    m_chipIdLabel = settingsValueRow(commonForm, tr("Chip ID"), QStringLiteral("ChipIDLabel"));
    m_serialNumberLabel
        = settingsValueRow(commonForm, tr("Serial number"), QStringLiteral("SerialNumberLabel"));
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
    const std::shared_ptr<const CalcParams> record = m_controller->analysisRecord();
    if (!record)
        return;

    // The picture as captured (as the ellipse tab shows it), coloured by the filtered spectrum.
    m_fingerPanel->setPicture(m_controller->image(), record->filtered, true, false);
    m_fingerPanel->setNoiseLevel(record->noiseLevel);
    m_fingerPanel->loadAnalysis(*record);
    m_ellipseWidget->setSectors(m_fingerPanel->getSectorSet());

    const FigureSetter figure = [this](const QString &name, const QString &text) { setFigure(name, text); };
    showImageFigures(*record, m_controller->imageSize(), figure);
    setFigure(QStringLiteral("InnerNoiseLabel"), QString::number(record->InnerNoiseArea));
    setFigure(QStringLiteral("InnerNoisePercentLabel"), twoDecimalText(record->InnerNoiseAreaPercent));
    m_views.params.fitWidth(font(), QStringLiteral("000"));

    m_histogram->loadHistogram(m_fingerPanel->getCurrentImagePalette(), record->spectrum);
    showSpectrumFigures(m_fingerPanel->spectrum(), figure);
    histogramSelected(-1);
    m_histogram->loadColors(m_fingerPanel->getCurrentImagePalette(), true);
    m_ellipseWidget->setImage(m_controller->image());
    adjustSize();
    centerWindowOnDesktop(this);
}

void CaptureSettingsDialog::histogramSelected(int index)
{
    showHistogramPosition(index, *m_histogram,
                          [this](const QString &name, const QString &text) { setFigure(name, text); });
    m_views.spectrum.fitWidth(font(), QStringLiteral("00"));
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
        DialogSeam::warning(this, tr("Save as picture"),
                            plainForAutoText(tr("Cannot save the picture to %1.").arg(file)));
}

void CaptureSettingsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    adjustSize();
    centerWindowOnDesktop(this);
}
