#pragma once

// The operator's tuning of the live capture: where the analysis ellipse lies and how large the
// analysis area is (the device controller's shared placement settings, changed at once), the
// device's own parameters, the interval of timed series and whether a series is recorded as a
// video. It shows the last analysed image of its own requests (scan id 1) with the whole-finger
// figures and the brightness spectrum, so every change can be judged on a fresh capture. A
// generated test image is analysed when it opens, so the panels are filled without a device.
// The caller reads the interval row and the video flag after exec() however it was closed.

#include <QDialog>

class DeviceController;
class DeviceParametersEditor;
class EllipsePositionWidget;
class FingerPanel;
class ImageHistogramWidget;
class QLabel;
class QTabWidget;
class Ui_CaptureSettingsDialog;

class CaptureSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    // The scan id of this dialog's image requests.
    static constexpr int ScanId = 1;

    // Works on the program's device controller, DeviceController::instance().
    explicit CaptureSettingsDialog(QWidget *parent);
    ~CaptureSettingsDialog() override;

    void addFPSStrings(const QStringList &names);
    void setFPSIndex(int index);
    int FPSIndex() const;
    void setRecordVideo(bool on);
    bool recordVideo() const;

    EllipsePositionWidget *ellipseEditor() const { return m_ellipseWidget; }
    FingerPanel *fingerPanel() const { return m_fingerPanel; }
    ImageHistogramWidget *histogram() const { return m_histogram; }
    DeviceParametersEditor *parametersEditor() const { return m_parametersEditor; }
    QTabWidget *tabWidget() const;
    // The value label of a figure or spectrum row by its object name.
    QLabel *valueLabel(const QString &objectName) const;

public slots:
    void processConnection();
    void processBusy();
    void imageReady(int currentScanId);
    void histogramSelected(int index);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    // The handlers of the form's buttons and palette actions, connected by name.
    void on_GetImageButton_clicked();
    void on_ShowContoursButton_clicked(bool on);
    void on_CopyToClipBoardButton_clicked();
    void on_SaveAsPictureButton_clicked();
    void on_ShowSectorsButton_toggled(bool on);
    void on_ShowSectorsEllipseButton_toggled(bool on);
    void on_actionShowOriginalImage_triggered();
    void on_actionShowOldPalette_triggered();
    void on_actionShowNewPalette_triggered();

private:
    void setFigure(const QString &objectName, const QString &text);
    void paletteChanged(int palette);

    Ui_CaptureSettingsDialog *ui;
    EllipsePositionWidget *m_ellipseWidget = nullptr;
    FingerPanel *m_fingerPanel = nullptr;
    ImageHistogramWidget *m_histogram = nullptr;
    DeviceController *m_controller;
    DeviceParametersEditor *m_parametersEditor = nullptr;
};
