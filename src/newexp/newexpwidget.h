#pragma once

// The page on which the operator runs one scan: a full scan of ten fingers, a stress scan of the
// two ring fingers, a one-image scan, an environment recording or a calibration. It owns the scan
// controller and hosts one page per kind of scan in a stack; it shows the scan controller's
// errors, the calibration warning, the note of the scan, the live preview and the waiting panels
// of the calculations, and turns keys into finger choices and captures. It knows nothing of the
// server or the device protocol.
//
// The pages are classes of their own, each following the scan controller for its controls: the
// capture pages (FingerScanPage for the full and the stress scan, OneImagePage), the environment
// recording page (EnvironmentView) and the calibration page (CalibrationPage, run by the page's
// own Calibrator). The device controls (DeviceControls: device search, fan, device information
// and choice, finger menus) lend their buttons to the capture pages; they and the calibration
// page reach the scan controller through a ScannerSeamAdapter.
//
// Threads: GUI thread only.

#include "experimenttypes.h"
#include "fingertype.h"
#include "scanner.h"

#include <QDate>
#include <QHash>
#include <QVector>
#include <QWidget>

class CalibrationPage;
class Calibrator;
class CapturePage;
class CustomMessageForm;
class DeviceControls;
class DeviceController;
class EnvironmentView;
class FingerScanPage;
class FingersGridWidget;
class GrabImagePreviewWidget;
class InformationLabel;
class OneFingerStatPlot;
class OneImagePage;
class QPlainTextEdit;
class QStackedWidget;
class QTimer;
class ScannerSeamAdapter;

class NewExpWidget : public QWidget
{
    Q_OBJECT

public:
    NewExpWidget(DeviceController *device, bool offline, QWidget *parent = nullptr);
    ~NewExpWidget() override;

    void beginNewExperiment(ExperimentTypes::Type kind);
    bool isExpStarted() const;
    void setCardId(int cardId);
    void setUserName(const QString &name);
    void setUserSex(int sex);
    void setUserBirthday(const QDate &birthday);
    void setScanNames(const QString &names);

    Scanner *scanner() const { return m_scanner; }
    bool offline() const { return m_offline; }
    FingersGridWidget *tenFingersGrid() const;
    FingersGridWidget *twoFingersGrid() const;
    FingersGridWidget *oneImageGrid() const;
    OneFingerStatPlot *oneImageStatPlot() const;
    const QVector<QVector<double>> &sectorSeries() const;
    GrabImagePreviewWidget *capturePreview() const { return m_preview; }
    CustomMessageForm *resultsPanel() const { return m_resultsPanel; }
    CustomMessageForm *recalcPanel() const { return m_recalcPanel; }
    QTimer *deviceSearchTimer() const;
    Calibrator *calibrator() const { return m_calibrator; }
    EnvironmentView *environmentView() const { return m_env; }
    CalibrationPage *calibrationPage() const { return m_calibration; }
    DeviceControls *deviceControls() const { return m_controls; }

public slots:
    void processImportEvent();

signals:
    void expEnded(bool iscalc, bool cancel);
    void environmentValuesReceived(int area, double midIntensity, uint time, bool refresh);
    void expStarted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildForm();
    // Puts a capture page into the stack with its scan kind's name and its first prompt.
    void addCapturePage(CapturePage *page, const QString &titleOption, const QString &fallbackTitle,
                        const QString &prompt);
    void connectScanner();
    void followError();
    void followCanScan();
    void followCanStop();
    void followCanReset();
    void followNeedToCalibrate();
    void followPrepare();
    void followWaiting();
    void followWaitSeconds();
    void followPreview();
    void beginCalculate();
    void endCalculate(bool error);
    void beginRecalcFingers();
    void endRecalcFingers(bool error);
    void imageReceived();
    void cancelScan();

    DeviceController *m_device;
    bool m_offline;
    Scanner *m_scanner;
    Calibrator *m_calibrator;
    ScannerSeamAdapter *m_seam;
    EnvironmentView *m_env = nullptr;
    CalibrationPage *m_calibration = nullptr;
    DeviceControls *m_controls = nullptr;
    FingerScanPage *m_full = nullptr;
    FingerScanPage *m_stress = nullptr;
    OneImagePage *m_one = nullptr;

    InformationLabel *m_errorLabel = nullptr;
    InformationLabel *m_calibrationWarning = nullptr;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_commentWidget = nullptr;
    QPlainTextEdit *m_comments = nullptr;

    GrabImagePreviewWidget *m_preview = nullptr;
    CustomMessageForm *m_resultsPanel = nullptr;
    CustomMessageForm *m_recalcPanel = nullptr;
};
