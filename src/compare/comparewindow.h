#pragma once

// The comparison page of the main window: the scans of the comparison list, all of one kind, side
// by side. Four pages, one per comparable kind: environment recordings (the embedded environment
// window's plots, Min/Max/Mid bar charts per plot and the deviation cloud), full scans (a tab tool
// bar over the energy fields, chakras, zone bars, diagrams, graphs, balance, doshas, lifestyle
// and enneagram, the ten fingers of one scan at a time, and the neurodynamic characteristics of
// three or more scans), stress tests (the stress and energy zone bars) and one-finger scans (a
// legend and the sector list of their statistics). compare() loads the listed scan files from the
// local cache one at a time from the event loop, so the program stays responsive: meanwhile the
// window's controls are disabled (Back cancels the loading) and, when it takes longer than a second,
// a busy spinner turns. loaded() is emitted when the views are filled; every scan keeps one colour
// and one label in every view. The top bar saves the
// current view as a picture and exports the compared values as CSV or XLSX.
//
// The finger views come from the finger window library, which is built on this one: the program
// hands them in with setFingerViews before the first window is made. Without them the Fingers tab
// stays empty and a click on a finger sector opens nothing.

#include "colortable.h"
#include "datafile.h"
#include "fingertype.h"

#include <QDate>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <functional>
#include <tuple>

class AuraDetailsWidget;
class AuraWidget;
class BalanceWidget;
class BarChartWidget;
class ChakraWidget;
class CompareFieldsWidget;
class DiagramWidget;
class DoshasWidget;
class EnergyCompareReport;
class EnergyBalancePlot;
class EnvironmentCloudWidget;
class FingerParam;
class LegendWidget;
class LifestyleCompareWidget;
class MenuButtonAction;
class MonWindow;
class NeuroReport;
class OverlayWidget;
class ProgressIndicator;
class QAction;
class QActionGroup;
class QComboBox;
class QGridLayout;
class QLabel;
class QStackedWidget;
class QTabWidget;
class QTextEdit;
class QToolBar;
class QPlotWidget;
class QToolButton;
class RadarDiagramWidget;
class SEBContainerWidget;

struct MonCharts
{
    BarChartWidget *min = nullptr;
    BarChartWidget *max = nullptr;
    BarChartWidget *mid = nullptr;
};

class CompareWindow : public QWidget
{
    Q_OBJECT
public:
    enum Page
    {
        EnvPage,
        EnFieldPage,
        AnalysisPage,
        OfPage
    };
    enum EnvSubPage
    {
        EnPlotsPage,
        EnChartsPage,
        EnCloudPage
    };

    // How the window makes, fills and opens finger views.
    struct FingerViews
    {
        // A finger view embedded as a child of `parent`.
        std::function<QWidget *(QWidget *parent)> create;
        // Fills an embedded view with one finger record (never null).
        std::function<void(QWidget *view, const FingerParam *record, bool notFinger)> load;
        // Opens a top-level finger window on a sector (-1: the whole image); `title` names the scan.
        std::function<void(const FingerParam *record, int sector, const QString &title, bool notFinger,
                           ImagePaletteOptions palette)>
            open;
        // The finger-parameter export of one-finger scans: asks for the sectors and figures (when
        // there are sector names) and for the file, then writes the table of all `documents`.
        std::function<void(QWidget *parent, const QString &defaultFileName, const DataFileList &documents,
                           const QStringList &sectorNames)>
            exportData;
    };
    static void setFingerViews(const FingerViews &views);
    static const FingerViews &fingerViews();

    explicit CompareWindow(QWidget *parent = nullptr);
    ~CompareWindow() override;

    // Starts loading the scans of the comparison list, all of kind `scanKind`; an earlier loading
    // still running is dropped. Returns before the scans are read: loaded() follows.
    void compare(int scanKind);
    bool isLoading() const { return m_loading; }
    // Stops a loading that is running; the views keep the scans read so far.
    void cancelLoading();
    // Runs the event loop until the running loading has finished (at once when none runs), for
    // callers that need the filled views next, such as tests and report printing.
    void waitUntilLoaded();
    // (text, icon, key) of every keyed action of the tab tool bar, in tool-bar order.
    QList<std::tuple<QString, QIcon, QString>> tabActions() const;
    void reloadTabs();
    void updateChakrasView();
    void reloadChakrasNames();

    // "<name> <yyyy-MM-dd hh_mm><suffix>.<extension>"
    QString getFileName(const QString &name, const QString &extension, const QString &suffix) const;
    // The sector names the one-finger export offers: the statistics sectors of the first scan's
    // first image for object scans, its finger sectors otherwise; empty without a scan.
    static QStringList oneFingerExportSectorNames(const DataFileList &files, bool notFinger);
    // The picture the "Save as picture" button writes for the current view; null when the view has
    // no picture (Fingers, Neurodynamic, an empty comparison panel). name/suffix: suggested file name.
    QString pictureName(QString *suffix) const;
    bool savePicture(const QString &fileName);
    // Opens the finger of a loaded scan on a sector in a finger window of its own.
    void viewFinger(int fileIndex, FingerType::Type finger, int sector) const;
    // Refills the neurodynamic page from the loaded scans.
    void calcNeurodynamic();

    int scanKind = 0;
    DataFileList files;
    QStringList labels;

    QStackedWidget *pages = nullptr;
    QStackedWidget *envPages = nullptr;
    QStackedWidget *fieldPages = nullptr;
    QToolBar *tabBar = nullptr;
    QActionGroup *tabGroup = nullptr;
    QToolButton *returnButton = nullptr;
    QToolButton *pictureButton = nullptr;
    QToolButton *reportButton = nullptr;
    QToolButton *exportButton = nullptr;
    QToolButton *statisticsButton = nullptr;
    QToolButton *plotsButton = nullptr;
    QToolButton *chartsButton = nullptr;
    QToolButton *cloudButton = nullptr;

    MonWindow *monWindow = nullptr;
    LegendWidget *plotsLegend = nullptr;
    LegendWidget *chartsLegend = nullptr;
    LegendWidget *cloudLegend = nullptr;
    QWidget *chartsPanel = nullptr;
    QVector<MonCharts> envCharts;
    EnvironmentCloudWidget *cloudView = nullptr;

    CompareFieldsWidget *compareFields = nullptr;
    AuraWidget *auraView = nullptr;
    AuraDetailsWidget *auraDetails = nullptr;
    ChakraWidget *chakraView = nullptr;
    QToolButton *coloredViewButton = nullptr;
    QToolButton *nervousCentersButton = nullptr;
    EnergyBalancePlot *energyBalancePlot = nullptr;
    SEBContainerWidget *stressColumn = nullptr;
    SEBContainerWidget *analysisColumn = nullptr;
    DiagramWidget *areaDiagram = nullptr;
    DiagramWidget *energyDiagram = nullptr;
    QLabel *energyReserveLabel = nullptr;
    BalanceWidget *balanceView = nullptr;
    LegendWidget *balanceLegend = nullptr;
    BarChartWidget *leftEnergyChart = nullptr;
    BarChartWidget *frontEnergyChart = nullptr;
    BarChartWidget *rightEnergyChart = nullptr;
    BarChartWidget *alignmentChart = nullptr;
    LegendWidget *graphsLegend = nullptr;
    DoshasWidget *doshasView = nullptr;
    LifestyleCompareWidget *lifestyleView = nullptr;
    RadarDiagramWidget *radarView = nullptr;
    LegendWidget *statLegend = nullptr;
    QComboBox *ofSectorCombo = nullptr;
    QComboBox *ofParamCombo = nullptr;
    QToolButton *ofAnalysisButton = nullptr;
    QPlotWidget *statPlot = nullptr;
    OverlayWidget *loadingOverlay = nullptr;
    ProgressIndicator *loadingSpinner = nullptr;
    QTabWidget *fingersTab = nullptr;
    // One embedded finger view per finger, by finger number; empty without finger views.
    QVector<QWidget *> fingerWindows;
    LegendWidget *fingersLegend = nullptr;
    NeuroReport *neuroReport = nullptr;
    QTextEdit *neuroContent = nullptr;

    QAction *tabAction(const QString &key) const;
    // The legend a tab gives the focus to when it opens; null for Compare.
    LegendWidget *tabLegend(const QString &key) const;
    QAction *exportAction = nullptr;
    // The "Parameters" menu of the tab tool bar: Print (the parameter tables) and Export.
    QAction *printParametersAction = nullptr;
    MenuButtonAction *parametersAction = nullptr;
    // Renders the views into the pictures of the report's active modules and sets their values;
    // every view shows afterwards what it showed before (comparereports.cpp).
    void addReportPictures(EnergyCompareReport *report);

signals:
    void backClicked();
    // The scans of the last compare() are in the views (also after cancelLoading()).
    void loaded();

protected:
    void closeEvent(QCloseEvent *event) override;

public slots:
    void on_SaveAsPictureButton_clicked();
    void on_actionParametersExport_to_CSV_triggered();
    void on_StatisticsButton_clicked();
    void on_actionPrintParameters_triggered();
    void on_ReportButton_clicked();
    // Rebuilds the one-finger plot from the two combo boxes: box plots in analysis mode, else points.
    void ofStatComboSelected(int index);
    void showEnvSubPage(int page);
    void currentAuraSelectionChanged(int finger, int sector);
    void currentDiagramILegendRowChanged(int row);
    void currentBalanceLegendRowChanged(int row);
    // Loads the scan of the row into the ten finger tabs.
    void currentFingersLegendRowChanged(int row);
    void clickedOnAuraSector(int finger, int sector);
    void clickedOnEnneagram(int index);

private:
    void buildEnvPage(QWidget *page);
    void buildFieldPage(QWidget *page);
    void buildFingersPage(QWidget *page);
    void buildNeurodynamicPage(QWidget *page);
    void clearFingerViews();
    void buildParametersMenu();
    void addBarChartForEnvPlots(const QString &title, LegendWidget *legend, QGridLayout *grid, int index);
    // One scan of the comparison list, as it stood when compare() was called.
    struct PendingScan
    {
        QString path;
        QString name;
        int sex = 0;
        QDate birthday;
        QString comments;
    };
    void setLoading(bool loading);
    void scheduleNextStep();
    void loadNextScan();
    void finishLoading();
    // Per kind: clear the views, add the scan files[k], settle the views after the last scan.
    void resetViews();
    void addScan(int k);
    void finishViews();
    void resetEnvironment();
    void addEnvironment(int k);
    void finishEnvironment();
    void resetFull();
    void addFull(int k);
    void finishFull();
    void resetStress();
    void finishStress();
    void resetOneFinger();
    void finishOneFinger();

    QVector<PendingScan> m_pending;
    int m_loadTotal = 0;
    // Bumped by every compare() and cancelLoading(): steps of an older loading do nothing.
    int m_loadGeneration = 0;
    bool m_loading = false;
    QTimer m_spinnerDelay;
};
