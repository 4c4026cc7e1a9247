#pragma once

// The page on which the operator runs one scan: a full scan of ten fingers, a stress scan of the
// two ring fingers, a one-image scan, an environment recording or a calibration. It owns the scan
// controller and hosts one page per kind of scan in a stack; it shows the scan controller's
// errors, the calibration warning, the note of the scan, the live preview and the waiting panels
// of the calculations, and turns keys into finger choices and captures. It knows nothing of the
// server or the device protocol.
//
// The pages are classes of their own: the capture pages (FingerScanPage for the full and the
// stress scan, OneImagePage), the environment recording page (EnvironmentView) and the
// calibration page (CalibrationPage, run by the page's own Calibrator). The device controls
// (DeviceControls: device search, fan, device information and choice, finger menus) drive the fan
// and scan buttons of the capture pages; they and the calibration page reach the scan controller
// through a ScannerSeamAdapter.
//
// The page is the generated form Ui_NewExpWidget (newexpwidget.ui): the error label, the
// calibration warning, the stack of the pages with their controls and the note of the scan. The
// pages of the stack are those classes; after setupUi each takes its controls from the form and
// adds what it makes itself (grids, plots, the calibration panel).
//
// All wiring goes through this class's private slots: one slot per scan controller signal, which
// passes the change on to the pages that show it; the slots of the grids' panels (a click, the
// edit and the remove button); onCancelButtonClicked for the five Cancel buttons; and the
// handlers on_<object name>_<signal> of the pages' buttons, which setupUi connects by the
// children's object names, once: nothing else connects them, and no page may connect those
// buttons itself. The pages connect only the buttons that pass a click straight on to the scan
// controller or the calibrator.
//
// Threads: GUI thread only.

#include "experimenttypes.h"
#include "fingertype.h"
#include "scanner.h"

#include <QDate>
#include <QHash>
#include <QVector>
#include <QWidget>

#include <memory>

class CalibrationPage;
class Calibrator;
class CapturePage;
class CustomMessageForm;
class DeviceControls;
class DeviceController;
class EnvironmentView;
class FingerPanel;
class FingerScanPage;
class FingersGridWidget;
class GrabImagePreviewWidget;
class OneFingerStatPlot;
class OneImagePage;
class QTimer;
class ScannerSeamAdapter;
class Ui_NewExpWidget;

class NewExpWidget : public QWidget
{
    Q_OBJECT

public:
    // offline: the page of the offline scan dialog. The page captures from the program's device
    // controller (DeviceController::instance()).
    NewExpWidget(bool offline, QWidget *parent = nullptr);
    ~NewExpWidget() override;

    void beginNewExperiment(ExperimentTypes::Type kind);
    bool isExpStarted() const;
    void setCardId(int cardId);
    void setUserName(const QString &name);
    void setUserSex(int sex);
    void setUserBirthday(const QDate &birthday);
    void setScanNames(const QString &names);

    Ui_NewExpWidget *form() const { return ui.get(); }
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

private slots:
    // The scan controller's signals.
    void deviceConnected();
    void isError();
    void recordingKeptAfterReset(const QString &message);
    void isErrorFingers();
    void canScan();
    void canStop();
    void canReset();
    void canAnalyze();
    void needToCalibrate();
    void prepare();
    void scanning();
    void serieChanged();
    void serieCounterChanged();
    void waiting();
    void waitSeconds();
    void onPreview();
    void currentFingerChanged();
    void startUploadFinger(int index);
    void endUploadFinger(int index, bool iserror);
    void panelStateChanged(int index, Scanner::FingerCheckState state);
    void beginCalculate();
    void endCalculate(bool error);
    void beginRecalcFingers();
    void endRecalcFingers(bool error);
    void imageReceived(int index);
    void autoCleanChanged();
    void autoCleanEnabledChanged();
    void cleanImagesEnabledChanged();

    // The panels of the grids: a click on a full-scan or stress panel chooses its finger; the edit
    // button edits the panel's image; the remove button of a one-image panel removes its image.
    void setCurrentFinger(FingerType::Type finger);
    void onEditFingerClicked(FingerType::Type finger);
    void onRemoveFingerClicked(FingerType::Type finger);

    // The device controls: the fan buttons follow the device controller's fan state; an action of
    // the finger menus captures its finger.
    void updateFanButtons();
    void scanSpecificFinger();

    // The Cancel buttons of all five pages.
    void onCancelButtonClicked();
    // The sector box of the one-image page.
    void oneFingerStatComboSelected(int index);

    // Connected by name.
    void on_StartEStateButton_clicked();
    void on_StopEStateButton_clicked();
    void on_AddLabelEStateButton_clicked();
    // Also the one-image page's settings button.
    void on_EnergyStateSettingsButton_clicked();
    void on_EState_OnlyGraphsButton_clicked();
    void on_OneFinger_ScanSerieButton_clicked();
    void on_OneFingerSelectFingerCombo_currentIndexChanged(int index);
    void on_EnergyFanButton_clicked();
    void on_ParamsFanButton_clicked();
    void on_OneFingerFanButton_clicked();
    void on_DeviceInfoButton_clicked();
    void on_actionSelectDevice_triggered();

private:
    // Hands the pages of the stack their controls and their scan kinds' names.
    void attachPages();
    void connectScanner();
    // The capture page of the scan in progress, or null for the other kinds.
    CapturePage *currentCapturePage() const;
    // The capture page whose grid holds the panel that sent a panel's signal, or null.
    CapturePage *pageOfSendingPanel(FingerPanel **panel) const;
    // The stack's size follows the page shown: the hidden pages ignore their size hints.
    void followShownPage();

    DeviceController *m_device;
    bool m_offline;
    std::unique_ptr<Ui_NewExpWidget> ui;
    Scanner *m_scanner;
    Calibrator *m_calibrator;
    ScannerSeamAdapter *m_seam;
    EnvironmentView *m_env = nullptr;
    CalibrationPage *m_calibration = nullptr;
    DeviceControls *m_controls = nullptr;
    FingerScanPage *m_full = nullptr;
    FingerScanPage *m_stress = nullptr;
    OneImagePage *m_one = nullptr;

    GrabImagePreviewWidget *m_preview = nullptr;
    CustomMessageForm *m_resultsPanel = nullptr;
    CustomMessageForm *m_recalcPanel = nullptr;
};
