#include "deviceconfigform.h"
#include "ui_deviceconfigform.h"

#include "settingswidgets.h"

#include "brightnesshistogram.h"
#include "calcparams.h"
#include "calibrator.h"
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
#include "verticalscrollarea.h"
#include "vorxhardware.h"
#include "wraprowlayout.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>

DeviceConfigForm::DeviceConfigForm(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_DeviceConfigForm)
    , m_controller(DeviceController::instance())
{
    ui->setupUi(this);
    // A scroll area keeps the size its figures asked for when it first measured them, which
    // setupUi does before the rows have their texts: measured again, the columns start as wide
    // as their rows.
    for (QScrollArea *area : { ui->FPanelParamsSrollArea, ui->SpectrumParamsScrollArea })
        area->setWidget(area->takeWidget());
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    isolateEnergyScales(ui->BaseParamsWidget);
    // The image tab's tool bar goes on further lines where the form is too narrow for its words (a
    // long language on a small screen), so it never makes the form wider than the screen; the
    // image centre's label stays with its two fields.
    WrapRowLayout::replace(ui->FingerParamsToolbarWidget);
    // The device column (its boxes and the device's parameters with their buttons) is taller than
    // a small screen: it scrolls, so the form can be made as short as the screen or maximised, and
    // the presets and "Reset to defaults" are reached instead of lying below the screen's edge.
    VerticalScrollArea::wrap(ui->DevicePanelWidget);
    // An image's figures fix the width of their column; where the form is then too narrow for
    // the chip's label and identifier side by side (a long language on a small screen), the
    // identifier goes below its label instead of making the form wider than the screen.
    ui->formLayout_4->setRowWrapPolicy(QFormLayout::WrapLongRows);
    setAttribute(Qt::WA_DeleteOnClose);
    setUpPaletteSwitch(this, *ui);

    m_parametersEditor = new DeviceParametersEditor(this);
    m_parametersEditor->setWindowTitle(windowTitle());
    ui->DeviceParametersLayout->addWidget(m_parametersEditor);

    m_fingerPanel = settingsFingerPanel(this);
    m_fingerPanel->setImageCenter(
        DeviceServices::value(QLatin1String(ImageCenterKey), QPoint(0, 0)).toPoint());
    // With the tool bar above it free to wrap, nothing else keeps the form wide: the picture keeps
    // a size where the finger shows, also in the form's own size on a small screen.
    m_fingerPanel->setMinimumSize(200, 220);
    ui->FPanelLayout->insertWidget(0, m_fingerPanel, 1);
    connect(m_fingerPanel, &FingerPanel::imageCenterChanged, this, [this] {
        const QSignalBlocker blockX(ui->ImageCenterX);
        const QSignalBlocker blockY(ui->ImageCenterY);
        ui->ImageCenterX->setValue(m_fingerPanel->imageCenter().x());
        ui->ImageCenterY->setValue(m_fingerPanel->imageCenter().y());
    });
    ui->ImageCenterX->setValue(m_fingerPanel->imageCenter().x());
    ui->ImageCenterY->setValue(m_fingerPanel->imageCenter().y());
    connect(ui->ImageCenterX, qOverload<int>(&QSpinBox::valueChanged), this,
            &DeviceConfigForm::updateImageCenter);
    connect(ui->ImageCenterY, qOverload<int>(&QSpinBox::valueChanged), this,
            &DeviceConfigForm::updateImageCenter);

    m_histogram = new ImageHistogramWidget(this);
    m_histogram->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_histogram, &ImageHistogramWidget::histogramSelected, this,
            &DeviceConfigForm::histogramSelected);
    ui->SpectrumLayout->insertWidget(0, m_histogram, 1);
    ui->tabWidget->setCurrentIndex(0);
    ui->SerieTable->setModel(&m_results);

    m_isolinePlot = new IsolinePlot(this);
    ui->IsolineLayout->addWidget(m_isolinePlot);

    m_qc = std::make_unique<QcCheckPage>(m_controller, ui.get(), this, DefaultWriteTimeoutMs);
    connect(m_qc.get(), &QcCheckPage::runningChanged, this,
            [this](bool running) { ui->DevicePanelWidget->setEnabled(!running); });
    Calibrator *calibrator = m_qc->calibrator();
    connect(calibrator, &Calibrator::wait, this, &DeviceConfigForm::waitCalibration);
    connect(calibrator, &Calibrator::waitingChanged, this, &DeviceConfigForm::waitingCalibrationChanged);
    connect(calibrator, &Calibrator::progressChanged, this, &DeviceConfigForm::calibrationProgressChanged);
    connect(calibrator, &Calibrator::complete, this, &DeviceConfigForm::completeCalibration);
    connect(calibrator, &Calibrator::error, this, &DeviceConfigForm::errorCalibration);
    waitingCalibrationChanged();

    connect(m_controller, &DeviceController::connectedChanged, this, &DeviceConfigForm::processConnection);
    connect(m_controller, &DeviceController::connecting, ui->ConnectingLabel, &QLabel::setVisible);
    connect(m_controller, &DeviceController::busyChanged, this, &DeviceConfigForm::processBusy);
    connect(m_controller, &DeviceController::imageReady, this, &DeviceConfigForm::imageReady);
    connect(ui->StopSerieButton, &QPushButton::clicked, m_controller, &DeviceController::stopSerie);
    connect(m_controller, &DeviceController::isSerieChanged, this, &DeviceConfigForm::isSerieChanged);
    connect(m_controller, &DeviceController::serieCounterChanged, this,
            &DeviceConfigForm::serieCounterChanged);
    connect(m_controller, &DeviceController::serieMaxCounterChanged, this,
            &DeviceConfigForm::serieCounterChanged);
    connect(m_controller, &DeviceController::fixedNoiseLevelChanged, this,
            [this] { ui->FixedNoiseLevelCheck->setChecked(m_controller->fixedNoiseLevel()); });
    connect(ui->FixedNoiseLevelCheck, &QCheckBox::toggled, m_controller,
            &DeviceController::setFixedNoiseLevel);
    connect(m_controller, &DeviceController::noiseLevelChanged, this,
            [this] { ui->NoiseLevelSpin->setValue(m_controller->noiseLevel()); });
    connect(ui->NoiseLevelSpin, qOverload<int>(&QSpinBox::valueChanged), m_controller,
            &DeviceController::setNoiseLevel);
    ui->FixedNoiseLevelCheck->setChecked(m_controller->fixedNoiseLevel());
    ui->NoiseLevelSpin->setValue(m_controller->noiseLevel());

    fillHardware();
    // A form made together with its controller comes before the device thread has made the
    // transports: the list is filled again once they exist.
    connect(m_controller, &DeviceController::availableHardwareChanged, this, &DeviceConfigForm::fillHardware);
    connect(m_controller, &DeviceController::hardwareItemListChanged, this, [this](const QString &name) {
        if (name == ui->HardwareCombo->currentText())
            refreshHardwareItems();
    });
    m_controller->startRemoteScan();

    ui->ConnectingLabel->hide();
    ui->actionShowOldPalette->setChecked(true);
    processConnection();
}

DeviceConfigForm::~DeviceConfigForm()
{
    // Nothing of the controller reaches a form that is going.
    disconnect(m_controller, nullptr, this, nullptr);
    // A series the form started ends with it, however the form closes (its close button, Esc, its
    // owner): no other window shows that series or has a Stop for it, and it could run for hours.
    if (m_ownSerie)
        m_controller->stopSerie();
    // A check still running (the form destroyed with its parent, or inside the check's own
    // message box) ends here, while its controls exist: the calibrator stops its series, and the
    // page and its calibrator go before the controls do.
    if (m_qc->isRunning())
        m_qc->stop();
    m_qc.reset();
    DeviceServices::setValue(QLatin1String(ImageCenterKey), m_fingerPanel->imageCenter());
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
    m_ownSerie = true;
    m_controller->startSerie(ui->SerieIntervalSpin->value() * 1000, ui->SerieNumImagesSpin->value(), ScanId,
                             0, 5);
}

void DeviceConfigForm::on_ReadParamsButton_clicked()
{
    m_controller->readParams();
}

void DeviceConfigForm::on_SerieResultsButton_clicked()
{
    ui->tabWidget->setCurrentWidget(ui->ResultsTab);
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

void DeviceConfigForm::on_actionShowOriginalImage_triggered()
{
    paletteChanged(PALETTE_GREY);
}

void DeviceConfigForm::on_actionShowOldPalette_triggered()
{
    paletteChanged(PALETTE_OLD);
}

void DeviceConfigForm::on_actionShowNewPalette_triggered()
{
    paletteChanged(PALETTE_NEW);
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
    m_fingerPanel->setImageCenter(QPoint(ui->ImageCenterX->value(), ui->ImageCenterY->value()));
}

void DeviceConfigForm::on_HardwareCombo_currentTextChanged(const QString &text)
{
    // Only the operator's changes come here: the form fills and selects the list with its signals
    // blocked. Picking the transport already shown changes nothing.
    if (ui->HardwareCombo->currentIndex() > 0) {
        m_controller->setPrefferedHardware(text);
        ui->HardwareItemCombo->setEnabled(true);
        refreshHardwareItems();
        on_HardwareItemCombo_currentIndexChanged(ui->HardwareItemCombo->currentIndex());
    } else {
        m_controller->setPrefferedHardwareAndName(QString(), QString());
        const QSignalBlocker blocker(ui->HardwareItemCombo);
        ui->HardwareItemCombo->setEnabled(false);
        ui->HardwareItemCombo->setCurrentIndex(0);
    }
}

void DeviceConfigForm::fillHardware()
{
    const QString icons = QStringLiteral(":/images/icons/");
    {
        const QSignalBlocker blocker(ui->HardwareCombo);
        while (ui->HardwareCombo->count() > 1)
            ui->HardwareCombo->removeItem(1);
        for (VorxHardware *hardware : m_controller->availableHardware())
            ui->HardwareCombo->addItem(QIcon(icons + hardware->icon()), hardware->getName());
        // The stored choice is only shown here; the controller's preferences change only when the
        // operator picks another entry, so a device missing from the lists for a moment (a relay
        // device not yet announced) is not forgotten.
        ui->HardwareCombo->setCurrentIndex(0);
        if (!m_controller->prefferedHardware().isEmpty()) {
            const int index = ui->HardwareCombo->findText(m_controller->prefferedHardware());
            if (index > 0)
                ui->HardwareCombo->setCurrentIndex(index);
        }
    }
    ui->HardwareItemCombo->setEnabled(ui->HardwareCombo->currentIndex() > 0);
    refreshHardwareItems();
}

void DeviceConfigForm::refreshHardwareItems()
{
    // Fills the list only: the stored device stays the controller's choice until the operator
    // picks another entry (a device unplugged for a moment is not forgotten).
    const QSignalBlocker blocker(ui->HardwareItemCombo);
    while (ui->HardwareItemCombo->count() > 1)
        ui->HardwareItemCombo->removeItem(1);
    if (ui->HardwareCombo->currentIndex() == 0)
        return;
    const QString preferred = m_controller->prefferedHardwareName();
    for (VorxHardware *hardware : m_controller->availableHardware()) {
        if (hardware->getName() != ui->HardwareCombo->currentText())
            continue;
        for (const VorxHardwareItem &item : hardware->items())
            ui->HardwareItemCombo->addItem(QStringLiteral("%1 (%2)").arg(item.name, item.serial),
                                           item.openKey);
    }
    int chosen = ui->HardwareItemCombo->findData(preferred);
    // The stored device is not connected now: it stays listed under its name, so that the list shows
    // what the controller waits for and "Auto" remains a choice the operator can make.
    if (chosen < 1 && !preferred.isEmpty()) {
        ui->HardwareItemCombo->addItem(preferred, preferred);
        chosen = ui->HardwareItemCombo->count() - 1;
    }
    if (chosen > 0)
        ui->HardwareItemCombo->setCurrentIndex(chosen);
}

void DeviceConfigForm::on_HardwareItemCombo_currentIndexChanged(int index)
{
    m_controller->setPrefferedHardwareName(index > 0 ? ui->HardwareItemCombo->itemData(index).toString()
                                                     : QString());
}

void DeviceConfigForm::processConnection()
{
    if (m_controller->connected()) {
        ui->ChipIDLabel->setText(m_controller->chipId());
        ui->SerialNumberLabel->setText(m_controller->serialNumber());
        ui->ImageCenterX->setEnabled(true);
        ui->ImageCenterY->setEnabled(true);
        ui->ImageCenterX->setMaximum(m_controller->imageSize().width());
        ui->ImageCenterY->setMaximum(m_controller->imageSize().height());
    } else {
        ui->ChipIDLabel->setText(tr("Device not connected"));
        ui->SerialNumberLabel->clear();
        ui->ImageCenterX->setEnabled(false);
        ui->ImageCenterY->setEnabled(false);
    }
    // A series the controller runs when the form is made is shown with its counter, so that it can
    // be stopped here.
    const bool serie = m_controller->isSerie();
    ui->StopSerieButton->setEnabled(serie);
    ui->SerieResultsButton->setEnabled(false);
    // Its results are computed when it ends: nothing to export before.
    if (serie)
        ui->ExportSerieResultsButton->setEnabled(false);
    ui->SerieNumImagesLabel->setVisible(serie);
    if (serie)
        serieCounterChanged();
    processBusy();
    m_qc->connectionChanged();
}

void DeviceConfigForm::processBusy()
{
    const bool idle = m_controller->connected() && !m_controller->busy() && !m_controller->isSerie();
    ui->GetImageButton->setEnabled(idle);
    ui->StartSerie->setEnabled(idle);
    ui->ReadParamsButton->setEnabled(idle);
}

void DeviceConfigForm::isSerieChanged()
{
    const bool running = m_controller->isSerie();
    ui->StopSerieButton->setEnabled(running);
    ui->SerieResultsButton->setEnabled(!running);
    ui->ExportSerieResultsButton->setEnabled(!running);
    if (running) {
        m_results.clear();
        ui->SerieNumImagesLabel->clear();
        ui->SerieNumImagesLabel->show();
    } else {
        m_ownSerie = false;
        ui->SerieNumImagesLabel->hide();
        m_results.calc();
    }
    processBusy();
}

void DeviceConfigForm::serieCounterChanged()
{
    ui->SerieNumImagesLabel->setText(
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
    fitFigureColumn(ui->ParamsContainerWidget, ui->BaseParamsWidget, font(), QStringLiteral("000"));
    m_histogram->loadColors(m_fingerPanel->getCurrentImagePalette(), true);

    Contour contour;
    contour.load(record->contour, record->CountourSize);
    m_isolinePlot->load(&contour, m_controller->imageSize().width(), record->Theta);

    if (m_controller->isSerie())
        m_results.append(record->Area, record->MidIntensity, int(qMin(record->AxisA, record->AxisB)));
}

void DeviceConfigForm::loadPicture()
{
    m_fingerPanel->setPicture(ui->ShowNonFilteredImageButton->isChecked() ? m_image : m_imageFiltered,
                              m_spectrumFiltered, true, true);
    m_histogram->loadColors(m_fingerPanel->getCurrentImagePalette(), true);
}

void DeviceConfigForm::loadSpectrum()
{
    const BrightnessHistogram &spectrum
        = ui->ShowFilteredSpectrumButton->isChecked() ? m_spectrumFiltered : m_spectrum;
    m_histogram->loadHistogram(m_fingerPanel->getCurrentImagePalette(), spectrum);
    showSpectrumFigures(spectrum,
                        [this](const QString &name, const QString &text) { setFigure(name, text); });
    histogramSelected(-1);
}

void DeviceConfigForm::histogramSelected(int index)
{
    m_histogramIndex = index;
    showHistogramPosition(index, *m_histogram,
                          [this](const QString &name, const QString &text) { setFigure(name, text); });
    fitFigureColumn(ui->SpectrumParamsContainerWidget, ui->SpectrumParamsWidget, font(),
                    QStringLiteral("00"));
}

void DeviceConfigForm::on_QCStartButton_clicked()
{
    m_qc->start();
}

void DeviceConfigForm::on_QCStopButton_clicked()
{
    m_qc->stop();
}

void DeviceConfigForm::setQcFigures(const QcCheck::SectorMeans &means, double innerRadius)
{
    m_qc->setQcFigures(means, innerRadius);
}

void DeviceConfigForm::waitCalibration(int seconds)
{
    m_qc->waitCalibration(seconds);
}

void DeviceConfigForm::waitingCalibrationChanged()
{
    m_qc->waitingChanged();
}

void DeviceConfigForm::calibrationProgressChanged()
{
    m_qc->progressChanged();
}

void DeviceConfigForm::completeCalibration(bool ok)
{
    m_qc->completeCalibration(ok);
}

void DeviceConfigForm::errorCalibration(const QString &error)
{
    m_qc->calibrationError(error);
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

void DeviceConfigForm::reject()
{
    // Esc closes a dialog without a close event: refused as the close button is.
    if (m_qc->isRunning()) {
        DialogSeam::information(this, windowTitle(), tr("Please stop the QC Check."));
        return;
    }
    QDialog::reject();
}

void DeviceConfigForm::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The login dialog that opened the form can switch the program's language while it is open.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void DeviceConfigForm::retranslate()
{
    {
        // Renaming the lists' "Auto" entries is no choice of the operator's.
        const QSignalBlocker hardware(ui->HardwareCombo);
        const QSignalBlocker item(ui->HardwareItemCombo);
        ui->retranslateUi(this);
    }
    isolateEnergyScales(ui->BaseParamsWidget);
    m_parametersEditor->setWindowTitle(windowTitle());
    if (!m_controller->connected())
        ui->ChipIDLabel->setText(tr("Device not connected"));
    // The form's own texts put "No" back over a level the histogram shows.
    showHistogramPosition(m_histogramIndex, *m_histogram,
                          [this](const QString &name, const QString &text) { setFigure(name, text); });
    // Columns fitted to their rows are fitted again to the rows' new texts.
    if (ui->ParamsContainerWidget->maximumWidth() != QWIDGETSIZE_MAX)
        fitFigureColumn(ui->ParamsContainerWidget, ui->BaseParamsWidget, font(), QStringLiteral("000"));
    if (ui->SpectrumParamsContainerWidget->maximumWidth() != QWIDGETSIZE_MAX)
        fitFigureColumn(ui->SpectrumParamsContainerWidget, ui->SpectrumParamsWidget, font(),
                        QStringLiteral("00"));
    m_qc->retranslate();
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
