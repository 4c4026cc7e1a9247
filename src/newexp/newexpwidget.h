#pragma once

// The page on which the operator runs one scan: a full scan of ten fingers, a stress scan of the
// two ring fingers, a one-image scan, an environment recording or a calibration. It owns the scan
// controller, turns clicks and keys into its operations and follows its properties and signals
// to enable controls and show prompts, waiting indicators, captured images and finger verdicts.
// It knows nothing of the server or the device protocol.
//
// The environment recording page (EnvironmentView), the calibration page (CalibrationPage, run
// by the page's own Calibrator) and the device controls (DeviceControls: device search, fan,
// device information and choice, finger menus) are classes of their own that the page builds
// into its stack and layouts; the latter two reach the scan controller through a
// ScannerSeamAdapter.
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
class CustomMessageForm;
class DeviceControls;
class DeviceController;
class EnvironmentView;
class FingersGridWidget;
class GrabImagePreviewWidget;
class InformationLabel;
class OneFingerStatPlot;
class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPlainTextEdit;
class QSpinBox;
class QStackedWidget;
class QTimer;
class QToolButton;
class QVBoxLayout;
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
    FingersGridWidget *tenFingersGrid() const { return m_tenGrid; }
    FingersGridWidget *twoFingersGrid() const { return m_twoGrid; }
    FingersGridWidget *oneImageGrid() const { return m_oneGrid; }
    OneFingerStatPlot *oneImageStatPlot() const { return m_statPlot; }
    const QVector<QVector<double>> &sectorSeries() const { return m_sectorSeries; }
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
    void isError();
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
    void setCurrentFinger(FingerType::Type finger);
    void onEditFingerClicked(FingerType::Type finger);
    void onRemoveFingerClicked(FingerType::Type finger);
    void onCancelButtonClicked();
    void oneFingerComboChanged(int index);
    void oneFingerStatComboSelected(int index);
    void startOneImageSerie();

private:
    struct CapturePage
    {
        QWidget *page = nullptr;
        QLabel *title = nullptr;
        QLabel *userName = nullptr;
        QToolButton *fan = nullptr;
        QToolButton *import = nullptr;
        QLabel *info = nullptr;
        QLabel *errorFingers = nullptr;
        QToolButton *scan = nullptr;
        QWidget *waitPanel = nullptr;
        QLabel *waitLabel = nullptr;
        QCheckBox *autoClean = nullptr;
        QToolButton *clean = nullptr;
        QToolButton *ellipseUp = nullptr;
        QToolButton *next = nullptr;
        QToolButton *reset = nullptr;
        QToolButton *cancel = nullptr;
        QVBoxLayout *layout = nullptr;
    };

    void buildForm();
    CapturePage buildCapturePage(const QString &prefix, const QString &names, bool oneImage);
    void buildOneImageExtras();
    void connectScanner();
    CapturePage *pageOfKind();
    FingersGridWidget *gridOfKind() const;
    void rebuildSectorList();
    // The one-image prompt says how many images Analyze still needs.
    void updateOneImagePrompt();
    QToolButton *makeButton(QWidget *parent, const QString &name, const QString &text, const QString &cls);
    template<class T> T *child(const QString &name) const { return findChild<T *>(name); }

    DeviceController *m_device;
    bool m_offline;
    Scanner *m_scanner;
    Calibrator *m_calibrator;
    ScannerSeamAdapter *m_seam;
    EnvironmentView *m_env = nullptr;
    CalibrationPage *m_calibration = nullptr;
    DeviceControls *m_controls = nullptr;

    InformationLabel *m_errorLabel = nullptr;
    InformationLabel *m_calibrationWarning = nullptr;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_commentWidget = nullptr;
    QPlainTextEdit *m_comments = nullptr;

    CapturePage m_full;
    CapturePage m_stress;
    CapturePage m_one;
    QComboBox *m_fingerCombo = nullptr;
    QWidget *m_fingerChoice = nullptr;
    QToolButton *m_scanSerie = nullptr;
    QToolButton *m_stopSerie = nullptr;
    QToolButton *m_oneSettings = nullptr;
    QLabel *m_imageNum = nullptr;
    QSpinBox *m_numImages = nullptr;
    QDoubleSpinBox *m_interval = nullptr;
    QComboBox *m_sectorCombo = nullptr;

    FingersGridWidget *m_tenGrid = nullptr;
    FingersGridWidget *m_twoGrid = nullptr;
    FingersGridWidget *m_oneGrid = nullptr;
    OneFingerStatPlot *m_statPlot = nullptr;
    QVector<QVector<double>> m_sectorSeries;

    GrabImagePreviewWidget *m_preview = nullptr;
    CustomMessageForm *m_resultsPanel = nullptr;
    CustomMessageForm *m_recalcPanel = nullptr;
    bool m_comboReverting = false;
};
