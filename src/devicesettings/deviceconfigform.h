#pragma once

// The factory service window for one capture device: transport and device choice, chip details,
// noise filter, single and timed series captures with the analysed figures, spectrum and
// isolines of its own images (scan id 2), the statistics of each series with their export, the
// device parameters, and the factory quality check (QcCheckPage), which drives the calibrator and
// judges the last image it saw. All device work goes through the device controller.

#include "calcresultsmodel.h"
#include "qccheck.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <memory>

class Calibrator;
class DeviceController;
class DeviceParametersEditor;
class FingerPanel;
class ImageHistogramWidget;
class IsolinePlot;
class QLabel;
class QcCheckPage;
class Ui_DeviceConfigForm;

class DeviceConfigForm : public QDialog
{
    Q_OBJECT

public:
    static constexpr int ScanId = 2;
    static constexpr const char *ImageCenterKey = "device/imageCenter";
    // How long a passed check waits for the device to confirm the corrected parameters.
    static constexpr int DefaultWriteTimeoutMs = 15000;

    // Works on the program's device controller, DeviceController::instance().
    explicit DeviceConfigForm(QWidget *parent);
    ~DeviceConfigForm() override;

    // Esc: refused while the quality check runs, as the close button is.
    void reject() override;

    FingerPanel *fingerPanel() const { return m_fingerPanel; }
    FingerPanel *qcPanel() const;
    ImageHistogramWidget *histogram() const { return m_histogram; }
    IsolinePlot *isolinePlot() const { return m_isolinePlot; }
    const CalcResultsModel &resultsModel() const { return m_results; }
    Calibrator *calibrator() const;
    DeviceParametersEditor *parametersEditor() const { return m_parametersEditor; }
    QLabel *valueLabel(const QString &objectName) const;
    void setWriteTimeout(int ms);

    // The sector bookkeeping of the quality check, reachable for tests.
    void setQcFigures(const QcCheck::SectorMeans &means, double innerRadius);

private slots:
    void updateImageCenter();
    void refreshHardwareItems();
    void fillHardware();
    void processConnection();
    void processBusy();
    void isSerieChanged();
    void serieCounterChanged();
    void imageReady(int currentScanId);
    void histogramSelected(int index);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    // The handlers of the form's buttons and actions, connected by name.
    void on_GetImageButton_clicked();
    void on_StartSerie_clicked();
    void on_ReadParamsButton_clicked();
    void on_SerieResultsButton_clicked();
    void on_ExportSerieResultsButton_clicked();
    void on_CopyToClipBoardButton_clicked();
    void on_SaveAsPictureButton_clicked();
    void on_ShowNonFilteredImageButton_toggled(bool on);
    void on_ShowFilteredSpectrumButton_toggled(bool on);
    void on_actionShowOriginalImage_triggered();
    void on_actionShowOldPalette_triggered();
    void on_actionShowNewPalette_triggered();
    void on_ShowContoursButton_clicked(bool on);
    void on_ShowImageCenterButton_clicked(bool on);
    void on_QCStartButton_clicked();
    void on_QCStopButton_clicked();
    // The transport or the device of the lists changed; the form's own refills and selections
    // of the lists do not come here.
    void on_HardwareCombo_currentTextChanged(const QString &text);
    void on_HardwareItemCombo_currentIndexChanged(int index);

    // The calibrator's reports during a quality check.
    void waitCalibration(int seconds);
    void waitingCalibrationChanged();
    void calibrationProgressChanged();
    void completeCalibration(bool ok);
    void errorCalibration(const QString &error);

private:
    void loadPicture();
    void loadSpectrum();
    void paletteChanged(int palette);
    void setFigure(const QString &objectName, const QString &text);
    void retranslate();

    // The quality-check page works on the form's controls: it is declared after them and destroyed
    // first, by the destructor, while every control still exists.
    std::unique_ptr<Ui_DeviceConfigForm> ui;
    DeviceController *m_controller;
    CalcResultsModel m_results;
    FingerPanel *m_fingerPanel = nullptr;
    ImageHistogramWidget *m_histogram = nullptr;
    IsolinePlot *m_isolinePlot = nullptr;
    DeviceParametersEditor *m_parametersEditor = nullptr;
    std::unique_ptr<QcCheckPage> m_qc;

    std::array<int, 256> m_spectrum {};
    std::array<int, 256> m_spectrumFiltered {};
    QImage m_image;
    QImage m_imageFiltered;
    // The level the spectrum's position labels show, -1 for none.
    int m_histogramIndex = -1;
    // The controller's series was started by this form's Start and has not ended.
    bool m_ownSerie = false;
};
