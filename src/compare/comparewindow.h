#pragma once

// The comparison page of the main window: the scans of the comparison list, all of one kind, side
// by side. Four pages, one per comparable kind, each filled by an object of its own
// (comparisonkinds.h): environment recordings (the embedded environment window's plots,
// Min/Max/Mid bar charts per plot and the deviation cloud), full scans (a tab tool bar over the
// energy fields, chakras, zone bars, diagrams, graphs, balance, doshas, lifestyle and enneagram,
// the ten fingers of one scan at a time, and the neurodynamic characteristics of three or more
// scans), stress tests (the stress and energy zone bars) and one-finger scans (a legend and the
// sector list of their statistics). compare() loads the listed scan files from the local cache one
// at a time from the event loop, so the program stays responsive: meanwhile the pages and the top
// bar are disabled (Back cancels the loading) and, when it takes longer than a second, a busy
// spinner turns. loaded() is emitted when the views are filled; every scan keeps one colour and one
// label in every view. The top bar saves the current view as a picture and exports the compared
// values as CSV or XLSX. The window's form is the generated Ui_CompareWindow; the views and
// legends are made in code and placed into its pages, splitters and layouts.

#include "colortable.h"
#include "datafile.h"
#include "fingertype.h"

#include <QDate>
#include <QTimer>
#include <QVariant>
#include <QVector>
#include <QWidget>

#include <memory>
#include <tuple>

class AuraDetailsWidget;
class AuraWidget;
class BalanceWidget;
class BarChartWidget;
class ChakraWidget;
class CompareFieldsWidget;
class ComparisonKind;
class DiagramWidget;
class DoshasWidget;
class EnergyCompareReport;
class EnergyBalancePlot;
class EnvironmentCloudWidget;
class EnvironmentComparison;
class FingerParam;
class FullComparison;
class LegendWidget;
class LifestyleCompareWidget;
class MenuButtonAction;
class MonWindow;
class NeuroReport;
class OneFingerComparison;
class OverlayWidget;
class ProgressIndicator;
class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QStackedWidget;
class QTabWidget;
class QTextEdit;
class QToolBar;
class QPlotWidget;
class QToolButton;
class RadarDiagramWidget;
class SEBContainerWidget;
class StressComparison;
class Ui_CompareWindow;
class ViewFingerWindow;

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

    explicit CompareWindow(QWidget *parent = nullptr);
    ~CompareWindow() override;

    // Starts loading the scans of the comparison list, all of kind `scanKind`; an earlier loading
    // still running is dropped. Returns before the scans are read: loaded() follows.
    void compare(int scanKind);
    bool isLoading() const { return m_loading; }
    // Stops a loading that is running; the views keep the scans read so far.
    void cancelLoading();
    // Runs the event loop until the running loading has finished (at once when none runs), for
    // callers that need the filled views next, such as tests.
    void waitUntilLoaded();

    // (text, icon, key) of every keyed action of the tab tool bar, in tool-bar order.
    QList<std::tuple<QString, QIcon, QString>> tabActions() const;
    void reloadTabs();
    void updateChakrasView();
    void reloadChakrasNames();

    // "<name> <yyyy-MM-dd hh_mm><suffix>.<extension>"
    static QString getFileName(const QString &name, const QString &extension, const QString &suffix);
    // The sector names the one-finger export offers: the statistics sectors of the first scan's
    // first image for object scans; none for finger scans (the export then takes every sector)
    // and none without a scan.
    static QStringList oneFingerExportSectorNames(const DataFileList &files, bool notFinger);
    // The picture the "Save as picture" button writes for the current view; null when the view has
    // no picture (Fingers, Neurodynamic, an empty comparison panel). name/suffix: suggested file name.
    QString pictureName(QString *suffix) const;
    bool savePicture(const QString &fileName);
    // Opens the finger of a loaded scan on a sector in a finger window of its own.
    void viewFinger(int fileIndex, FingerType::Type finger, int sector) const;
    // Refills the neurodynamic page from the loaded scans.
    void calcNeurodynamic();
    // Renders the views into the pictures of the report's active modules and sets their values;
    // every view shows afterwards what it showed before (comparereports.cpp).
    void addReportPictures(EnergyCompareReport *report);
    void showEnvSubPage(int page);

    // What the window shows, for the program's other parts and for tests.
    int scanKind() const { return m_scanKind; }
    // The loaded scans, in list order, and the label of each in every view.
    const DataFileList &scans() const { return m_files; }
    const QStringList &scanLabels() const { return m_labels; }
    QStackedWidget *pages() const;
    QToolButton *returnButton() const;
    QToolButton *pictureButton() const;
    QToolButton *reportButton() const;
    QToolButton *exportButton() const;
    QToolButton *statisticsButton() const;
    QAction *exportAction() const;
    // Environment recordings.
    QStackedWidget *envPages() const;
    QToolButton *plotsButton() const;
    QToolButton *chartsButton() const;
    QToolButton *cloudButton() const;
    MonWindow *monWindow() const;
    LegendWidget *plotsLegend() const;
    LegendWidget *chartsLegend() const;
    LegendWidget *cloudLegend() const;
    const QVector<MonCharts> &envCharts() const;
    EnvironmentCloudWidget *cloudView() const;
    // Full scans.
    QStackedWidget *fieldPages() const;
    QToolBar *tabBar() const;
    QActionGroup *tabGroup() const;
    QAction *tabAction(const QString &key) const;
    // The legend a tab gives the focus to when it opens; null for Compare.
    LegendWidget *tabLegend(const QString &key) const;
    // The "Parameters" menu of the tab tool bar: Print (the parameter tables) and Export.
    QAction *printParametersAction() const;
    MenuButtonAction *parametersAction() const;
    CompareFieldsWidget *compareFields() const;
    AuraWidget *auraView() const;
    ChakraWidget *chakraView() const;
    QToolButton *nervousCentersButton() const;
    SEBContainerWidget *analysisColumn() const;
    DiagramWidget *areaDiagram() const;
    DiagramWidget *energyDiagram() const;
    QLabel *energyReserveLabel() const;
    BalanceWidget *balanceView() const;
    LegendWidget *balanceLegend() const;
    BarChartWidget *leftEnergyChart() const;
    BarChartWidget *frontEnergyChart() const;
    BarChartWidget *rightEnergyChart() const;
    BarChartWidget *alignmentChart() const;
    LegendWidget *graphsLegend() const;
    DoshasWidget *doshasView() const;
    LifestyleCompareWidget *lifestyleView() const;
    RadarDiagramWidget *radarView() const;
    QTabWidget *fingersTab() const;
    // One embedded finger view per finger, by finger number.
    const QVector<ViewFingerWindow *> &fingerWindows() const;
    LegendWidget *fingersLegend() const;
    NeuroReport *neuroReport() const;
    QTextEdit *neuroContent() const;
    // Stress tests.
    SEBContainerWidget *stressColumn() const;
    // One-finger scans.
    LegendWidget *statLegend() const;
    QComboBox *ofSectorCombo() const;
    QComboBox *ofParamCombo() const;
    QToolButton *ofAnalysisButton() const;
    QPlotWidget *statPlot() const;

public slots:
    // The energy field's selected sector in its details panel.
    void currentAuraSelectionChanged(FingerType::Type finger, int sector);
    // A click on a sector of the energy field opens that finger of the selected scan.
    void clickedOnAuraSector(FingerType::Type finger, int sector);
    // A click on a finger sector of a diagram (the sender) opens that finger of the diagram's scan.
    void onClickOnDiagram(QString name, double value, FingerType::Type finger, int sector);
    // The energy reserve of the row's scan under the energy diagram.
    void currentDiagramILegendRowChanged(int currentrow);
    void currentBalanceLegendRowChanged(int currentrow);
    // Loads the scan of the row into the ten finger tabs.
    void currentFingersLegendRowChanged(int currentrow);
    void clickedOnEnneagram(int index);
    // Rebuilds the one-finger plot from both combo boxes (the argument is not used).
    void ofStatComboSelected(int index);

signals:
    void backClicked();
    // The scans of the last compare() are in the views (also after cancelLoading()).
    void loaded();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    // Connected by object name to the buttons and actions of the window.
    void on_ReturnButton_clicked();
    void on_actionCompare_triggered();
    void on_actionEnergy_field_triggered();
    void on_actionChakras_triggered();
    void on_actionDiagram_S_triggered();
    void on_actionDiagram_J_triggered();
    void on_actionGraphs_triggered();
    void on_actionAnalysis_triggered();
    void on_actionFingers_triggered();
    void on_actionBalance_triggered();
    void on_actionNeurodynamic_triggered();
    void on_actionDoshas_triggered();
    void on_actionLifestyle_triggered();
    void on_actionEnneagram_triggered();
    void on_EnPlotsButton_clicked();
    void on_EnChartsButton_clicked();
    void on_EnCloudButton_clicked();
    void on_OfStatAnalysisButton_toggled(bool checked);
    void on_SaveAsPictureButton_clicked();
    void on_ReportButton_clicked();
    void on_StatisticsButton_clicked();
    void on_actionPrintParameters_triggered();
    void on_actionParametersExport_to_CSV_triggered();

private:
    // The comparisons fill the window's pages and set its top bar.
    friend class ComparisonKind;
    friend class EnvironmentComparison;
    friend class FullComparison;
    friend class StressComparison;
    friend class OneFingerComparison;

    // One scan of the comparison list, as it stood when compare() was called.
    struct PendingScan
    {
        QString path;
        QString name;
        int sex = 0;
        QDate birthday;
        QString comments;
    };
    // The comparison of the current scan kind; null for the kinds that cannot be compared.
    ComparisonKind *currentKind() const;
    // Starts loading `scans` as a comparison of `scanKind` (see compare()).
    void load(int scanKind, const QVector<PendingScan> &scans);
    // After a language switch: the texts made in code, and the compared scans read again, since a
    // scan's names (organs, sectors, zones) take the language they are read in.
    void retranslate();
    void setLoading(bool loading);
    void scheduleNextStep();
    void loadNextScan();
    void finishLoading();

    int m_scanKind = 0;
    DataFileList m_files;
    QStringList m_labels;

    Ui_CompareWindow *ui;
    OverlayWidget *m_loadingOverlay = nullptr;
    ProgressIndicator *m_loadingSpinner = nullptr;

    // Children of the window, made after its pages: deleted after the views they fill.
    EnvironmentComparison *m_environment = nullptr;
    FullComparison *m_full = nullptr;
    StressComparison *m_stress = nullptr;
    OneFingerComparison *m_oneFinger = nullptr;

    QVector<PendingScan> m_pending;
    // The scans of the last compare(), read again after a language switch.
    QVector<PendingScan> m_compared;
    // What the page showed before such a reading, given back to it when the reading ends.
    QVariantList m_keptView;
    int m_loadTotal = 0;
    // Bumped by every compare() and cancelLoading(): steps of an older loading do nothing.
    int m_loadGeneration = 0;
    bool m_loading = false;
    QTimer m_spinnerDelay;
};
