#pragma once

// The factory service window for one capture device: transport and device choice, chip details,
// noise filter, single and timed series captures with the analysed figures, spectrum and
// isolines of its own images (scan id 2), the statistics of each series with their export, the
// device parameters, and the factory quality check (QcCheckPage), which drives the calibrator and
// judges the last image it saw. All device work goes through the device controller.

#include "calcresultsmodel.h"
#include "deviceworker.h"
#include "qccheck.h"
#include "settingswidgets.h"

#include <QDialog>
#include <QImage>

#include <array>

class Calibrator;
class DeviceController;
class DeviceParametersEditor;
class FingerPanel;
class ImageHistogramWidget;
class IsolinePlot;
class QAction;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QcCheckPage;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableView;
class QToolButton;

class DeviceConfigForm : public QDialog
{
    Q_OBJECT

public:
    static constexpr int ScanId = 2;
    static constexpr const char *ImageCenterKey = "device/imageCenter";
    // How long a passed check waits for the device to confirm the corrected parameters.
    static constexpr int DefaultWriteTimeoutMs = 15000;

    explicit DeviceConfigForm(DeviceController *controller, QWidget *parent = nullptr);
    ~DeviceConfigForm() override;

    // A form with a device controller of its own (over the given transports, or the program's
    // usual ones), which it deletes with itself.
    static DeviceConfigForm *createWithOwnController(DeviceWorker::TransportFactory transports = nullptr);

    FingerPanel *fingerPanel() const { return m_fingerPanel; }
    FingerPanel *qcPanel() const;
    ImageHistogramWidget *histogram() const { return m_histogram; }
    IsolinePlot *isolinePlot() const { return m_isolinePlot; }
    const CalcResultsModel &resultsModel() const { return m_results; }
    Calibrator *calibrator() const;
    DeviceParametersEditor *parametersEditor() const { return m_parametersEditor; }
    QLabel *valueLabel(const QString &objectName) const;
    void setWriteTimeout(int ms);

    // The judging of a finished calibration and the sector bookkeeping, reachable for tests.
    void completeCalibration(bool ok);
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

private:
    // The handlers of the form's buttons.
    void on_GetImageButton_clicked();
    void on_StartSerie_clicked();
    void on_ReadParamsButton_clicked();
    void on_SerieResultsButton_clicked();
    void on_ExportSerieResultsButton_clicked();
    void on_CopyToClipBoardButton_clicked();
    void on_SaveAsPictureButton_clicked();
    void on_ShowNonFilteredImageButton_toggled(bool on);
    void on_ShowFilteredSpectrumButton_toggled(bool on);
    void on_ShowContoursButton_clicked(bool on);
    void on_ShowImageCenterButton_clicked(bool on);
    // The operator picked a transport or a device of the lists.
    void hardwareChosen(int index);
    void hardwareItemChosen(int index);
    QWidget *buildImageTab();
    QWidget *buildSpectrumTab();
    QWidget *buildResultsTab();
    QWidget *buildDevicePanel();
    void loadPicture();
    void loadSpectrum();
    void paletteChanged(int palette);
    void setFigure(const QString &objectName, const QString &text);

    DeviceController *m_controller;
    CalcResultsModel m_results;
    FingerPanel *m_fingerPanel = nullptr;
    ImageHistogramWidget *m_histogram = nullptr;
    IsolinePlot *m_isolinePlot = nullptr;
    DeviceParametersEditor *m_parametersEditor = nullptr;
    QcCheckPage *m_qc = nullptr;
    QTabWidget *m_tabWidget = nullptr;
    QWidget *m_devicePanel = nullptr;
    QComboBox *m_hardwareCombo = nullptr;
    QComboBox *m_hardwareItemCombo = nullptr;
    QLabel *m_connectingLabel = nullptr;
    QLabel *m_chipIdLabel = nullptr;
    QLabel *m_serialNumberLabel = nullptr;
    QCheckBox *m_fixedNoiseCheck = nullptr;
    QSpinBox *m_noiseLevelSpin = nullptr;
    QPushButton *m_getImageButton = nullptr;
    QPushButton *m_readParamsButton = nullptr;
    QSpinBox *m_serieCountSpin = nullptr;
    QSpinBox *m_serieIntervalSpin = nullptr;
    QPushButton *m_startSerieButton = nullptr;
    QPushButton *m_stopSerieButton = nullptr;
    QLabel *m_serieCounterLabel = nullptr;
    QPushButton *m_serieResultsButton = nullptr;
    QPushButton *m_exportButton = nullptr;
    QTableView *m_serieTable = nullptr;
    QToolButton *m_showNonFilteredButton = nullptr;
    QToolButton *m_showFilteredSpectrumButton = nullptr;
    QSpinBox *m_centerX = nullptr;
    QSpinBox *m_centerY = nullptr;
    ImageFigureViews m_views;

    std::array<int, 256> m_spectrum {};
    std::array<int, 256> m_spectrumFiltered {};
    QImage m_image;
    QImage m_imageFiltered;
};
