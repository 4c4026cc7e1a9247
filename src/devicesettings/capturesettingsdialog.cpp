#include "capturesettingsdialog.h"
#include "ui_capturesettingsdialog.h"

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
#include "wheelguard.h"
#include "wraprowlayout.h"

#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>

CaptureSettingsDialog::CaptureSettingsDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_CaptureSettingsDialog)
    , m_controller(DeviceController::instance())
{
    ui->setupUi(this);
    // A scroll area keeps the size its figures asked for when it first measured them, which
    // setupUi does before the rows have their texts: measured again, the columns start as wide
    // as their rows.
    for (QScrollArea *area : { ui->FPanelParamsSrollArea, ui->SpectrumParamsScrollArea })
        area->setWidget(area->takeWidget());
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    isolateEnergyScales(ui->BaseParamsWidget);
    // The tabs' tool bars go on further lines where the dialog is too narrow for their words (a
    // long language on a small screen), so they never make it wider than the screen.
    for (QWidget *bar : { ui->ResultsToolBarWidget, ui->FingerParamsToolbarWidget })
        WrapRowLayout::replace(bar);
    // The right column's common rows put each field below its label: side by side, a long label
    // and the chip id (one long word) would make the column, and so the dialog, too wide.
    ui->formLayout_3->setRowWrapPolicy(QFormLayout::WrapAllRows);

    setUpPaletteSwitch(this, *ui);

    m_parametersEditor = new DeviceParametersEditor(this);
    m_parametersEditor->setWindowTitle(windowTitle());
    m_parametersEditor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ui->DeviceParametersLayout->addWidget(m_parametersEditor);
    // The editor keeps a margin of its own around its rows; the box adds none above and below, so
    // that its rows and buttons show whole beside the other boxes on a small screen.
    const QMargins boxMargins = ui->DeviceParametersLayout->contentsMargins();
    ui->DeviceParametersLayout->setContentsMargins(boxMargins.left(), 0, boxMargins.right(), 0);
    // "Get image", disabled while it takes the image, hands its focus on to "Interval": the
    // settings of this column take the wheel only once the user clicks or tabs into them.
    WheelGuard::install(ui->widget_5);

    // Finger panel and histogram before the ellipse editor: the editor takes the panel's sectors.
    m_fingerPanel = settingsFingerPanel(this);
    m_fingerPanel->setShowEllipse(true);
    m_fingerPanel->setShowImagePalette(PALETTE_NEW);
    ui->FPanelLayout->insertWidget(0, m_fingerPanel, 1);

    m_histogram = new ImageHistogramWidget(this);
    m_histogram->setObjectName(QStringLiteral("ImageHistogramWidget"));
    m_histogram->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_histogram, &ImageHistogramWidget::histogramSelected, this,
            &CaptureSettingsDialog::histogramSelected);
    ui->SpectrumLayout->insertWidget(0, m_histogram, 1);

    ui->tabWidget->setCurrentIndex(0);

    m_ellipseWidget = new EllipsePositionWidget(m_controller->ellipsePosSettings(), QSize(370, 285), this);
    m_ellipseWidget->setObjectName(QStringLiteral("EllipsePositionWidget"));
    m_ellipseWidget->setSectors(m_fingerPanel->getSectorSet());
    ui->EllipseTabLayout->addWidget(m_ellipseWidget, 1);

    EllipsePosSettings *settings = m_controller->ellipsePosSettings();
    connect(settings, &EllipsePosSettings::eraseRadiusChanged, this,
            [this, settings] { ui->EraseRadiusSpin->setValue(static_cast<int>(settings->eraseRadius())); });
    connect(ui->AutoEllipseRadioButton, &QRadioButton::toggled, settings, &EllipsePosSettings::setIsAuto);
    connect(ui->ManualEllipseRadioButton, &QRadioButton::toggled, settings,
            [settings](bool on) { settings->setIsAuto(!on); });
    (settings->isAuto() ? ui->AutoEllipseRadioButton : ui->ManualEllipseRadioButton)->setChecked(true);
    ui->EraseRadiusSpin->setValue(static_cast<int>(qMin(settings->eraseRadius(), 1000u)));
    connect(ui->EraseRadiusSpin, qOverload<int>(&QSpinBox::valueChanged), settings,
            [settings](int value) { settings->setEraseRadius(static_cast<unsigned>(value)); });
    connect(ui->ResetEllipseButton, &QToolButton::clicked, m_ellipseWidget,
            &EllipsePositionWidget::resetEllipse);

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

CaptureSettingsDialog::~CaptureSettingsDialog()
{
    delete ui;
}

QTabWidget *CaptureSettingsDialog::tabWidget() const
{
    return ui->tabWidget;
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
    ui->FPSComboBox->addItems(names);
}

void CaptureSettingsDialog::setFPSIndex(int index)
{
    ui->FPSComboBox->setCurrentIndex(index);
}

int CaptureSettingsDialog::FPSIndex() const
{
    return ui->FPSComboBox->currentIndex();
}

void CaptureSettingsDialog::setRecordVideo(bool on)
{
    ui->RecordVideoCheck->setChecked(on);
}

bool CaptureSettingsDialog::recordVideo() const
{
    return ui->RecordVideoCheck->isChecked();
}

void CaptureSettingsDialog::processConnection()
{
    if (m_controller->connected()) {
        ui->ChipIDLabel->setText(m_controller->chipId());
        ui->SerialNumberLabel->setText(m_controller->serialNumber());
    } else {
        ui->ChipIDLabel->setText(tr("Device not connected"));
        ui->SerialNumberLabel->clear();
    }
    processBusy();
}

void CaptureSettingsDialog::processBusy()
{
    ui->GetImageButton->setEnabled(m_controller->connected() && !m_controller->busy());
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
    m_fingerPanel->loadAnalysis(*record);
    m_fingerPanel->setPicture(m_controller->image(), record->filtered, true, true);
    m_fingerPanel->setNoiseLevel(record->noiseLevel);
    m_ellipseWidget->setSectors(m_fingerPanel->getSectorSet());

    const FigureSetter figure = [this](const QString &name, const QString &text) { setFigure(name, text); };
    showImageFigures(*record, m_controller->imageSize(), figure);
    setFigure(QStringLiteral("InnerNoiseLabel"), QString::number(record->InnerNoiseArea));
    setFigure(QStringLiteral("InnerNoisePercentLabel"), twoDecimalText(record->InnerNoiseAreaPercent));
    fitFigureColumn(ui->ParamsContainerWidget, ui->BaseParamsWidget, font(), QStringLiteral("000"));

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
    fitFigureColumn(ui->SpectrumParamsContainerWidget, ui->SpectrumParamsWidget, font(),
                    QStringLiteral("00"));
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
