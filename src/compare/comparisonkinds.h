#pragma once

// The four comparisons behind CompareWindow, one object per scan kind: each builds the views of its
// page, empties them, takes the loaded scans one at a time, settles the views after the last one,
// and names, draws and exports what it shows. They belong to the window (children of it, deleted
// after its widgets) and read its scans; texts are the window's (translation context
// "CompareWindow").

#include "comparewindow.h"
#include "datasetscans.h"

#include <QHash>
#include <QObject>
#include <QVector>

class QGridLayout;
class QSplitter;

// Helpers the comparisons share (comparewindow.cpp).
// A text of the window's translation context.
QString compareText(const char *text);
QToolButton *compareTopButton(QWidget *parent, const char *object, const char *text, const char *icon);
// The view beside its legend.
QSplitter *compareSplitter(QWidget *view, QWidget *legendHolder);
// An account's name for a scan kind or view ("environment_name", ...).
QString compareUserName(const char *function, const char *option);
// Whether one-finger scans are of objects rather than fingers (an account option).
bool compareNotFinger();

// The part every comparison shares: the window and its scans.
class ComparisonKind : public QObject
{
public:
    explicit ComparisonKind(CompareWindow *window);

    // The constructor makes the page's buttons, actions and sub-pages; the views follow here, once
    // the window has connected its handlers by object name: a view's own children (the environment
    // window has an "actionAnalysis" too) never take a handler of the window.
    virtual void buildViews() = 0;
    // Empties the views before the scans of a comparison are loaded.
    virtual void reset() = 0;
    // The scan files()[k] has just been loaded.
    virtual void add(int k) = 0;
    // After the last scan: settles the views and shows the page.
    virtual void finish() = 0;
    // The suggested name of the picture of the current view (null: no picture), see CompareWindow.
    virtual QString pictureName(QString *suffix) const = 0;
    virtual bool savePicture(const QString &path) = 0;
    // The top bar's Export.
    virtual void exportData() = 0;

protected:
    const DataFileList &files() const { return m_window->m_files; }
    const QStringList &labels() const { return m_window->m_labels; }

    CompareWindow *m_window;
};

class EnvironmentComparison : public ComparisonKind
{
public:
    EnvironmentComparison(CompareWindow *window, QWidget *page);

    void buildViews() override;
    void reset() override;
    void add(int k) override;
    void finish() override;
    QString pictureName(QString *suffix) const override;
    bool savePicture(const QString &path) override;
    void exportData() override;
    void showEnvSubPage(int page);
    void showStatistics();

private:
    friend class CompareWindow;
    void adaptRecordingToolBar();
    void addBarChartForEnvPlots(const QString &title, LegendWidget *legend, QGridLayout *grid, int index);

    QStackedWidget *m_envPages = nullptr;
    QToolButton *m_plotsButton = nullptr;
    QToolButton *m_chartsButton = nullptr;
    QToolButton *m_cloudButton = nullptr;
    MonWindow *m_monWindow = nullptr;
    LegendWidget *m_plotsLegend = nullptr;
    LegendWidget *m_chartsLegend = nullptr;
    LegendWidget *m_cloudLegend = nullptr;
    QWidget *m_chartsPanel = nullptr;
    QVector<MonCharts> m_envCharts;
    EnvironmentCloudWidget *m_cloudView = nullptr;
};

class FullComparison : public ComparisonKind
{
public:
    FullComparison(CompareWindow *window, QWidget *page);

    void buildViews() override;
    void reset() override;
    void add(int k) override;
    void finish() override;
    QString pictureName(QString *suffix) const override;
    bool savePicture(const QString &path) override;
    void exportData() override;

    QAction *tabAction(const QString &key) const;
    LegendWidget *tabLegend(const QString &key) const;
    // Shows the page of the tab and gives its legend the focus.
    void showTab(const QString &key);
    QList<std::tuple<QString, QIcon, QString>> tabActions() const;
    void reloadTabs();
    void updateChakrasView();
    void reloadChakrasNames();
    void currentAuraSelectionChanged(int finger, int sector);
    void currentDiagramILegendRowChanged(int row);
    void currentBalanceLegendRowChanged(int row);
    void currentFingersLegendRowChanged(int row);
    void clickedOnAuraSector(int finger, int sector);
    // A click on a finger sector of one of the two diagrams.
    void clickedOnDiagram(const DiagramWidget *diagram, FingerType::Type finger, int sector);
    void clickedOnEnneagram(int index);
    void viewFinger(int fileIndex, FingerType::Type finger, int sector) const;
    void calcNeurodynamic();
    // Puts the diagram, the caption (when given) and the zone legend named `legendName` into one
    // column, the holder returned: beside the diagram's legend list when the diagram stands in a
    // splitter, else in the diagram's place in its parent. A diagram without a parent gives a
    // hidden holder without a parent, which belongs to the caller.
    static QWidget *holdDiagram(QWidget *diagram, QLabel *caption, const char *legendName);
    // comparereports.cpp
    void printParameters();
    void report();
    void addReportPictures(EnergyCompareReport *report);

private:
    friend class CompareWindow;
    void buildFingersPage(QWidget *page);
    // The zone colours under the area and energy diagrams.
    static QString diagramZonesLegend();
    void buildNeurodynamicPage(QWidget *page);
    void buildParametersMenu();
    void clearFingerViews();

    QStackedWidget *m_fieldPages = nullptr;
    // The pages of the stacked widget by object name, and the page of each tab by key.
    QHash<QString, QWidget *> m_pageByName;
    QHash<QString, QWidget *> m_pageByKey;
    QToolBar *m_tabBar = nullptr;
    QActionGroup *m_tabGroup = nullptr;
    CompareFieldsWidget *m_compareFields = nullptr;
    AuraWidget *m_auraView = nullptr;
    AuraDetailsWidget *m_auraDetails = nullptr;
    ChakraWidget *m_chakraView = nullptr;
    QToolButton *m_coloredViewButton = nullptr;
    QToolButton *m_nervousCentersButton = nullptr;
    EnergyBalancePlot *m_energyBalancePlot = nullptr;
    SEBContainerWidget *m_analysisColumn = nullptr;
    DiagramWidget *m_areaDiagram = nullptr;
    DiagramWidget *m_energyDiagram = nullptr;
    QLabel *m_energyReserveLabel = nullptr;
    BalanceWidget *m_balanceView = nullptr;
    LegendWidget *m_balanceLegend = nullptr;
    BarChartWidget *m_leftEnergyChart = nullptr;
    BarChartWidget *m_frontEnergyChart = nullptr;
    BarChartWidget *m_rightEnergyChart = nullptr;
    BarChartWidget *m_alignmentChart = nullptr;
    LegendWidget *m_graphsLegend = nullptr;
    DoshasWidget *m_doshasView = nullptr;
    LifestyleCompareWidget *m_lifestyleView = nullptr;
    RadarDiagramWidget *m_radarView = nullptr;
    QTabWidget *m_fingersTab = nullptr;
    QVector<QWidget *> m_fingerWindows;
    LegendWidget *m_fingersLegend = nullptr;
    NeuroReport *m_neuroReport = nullptr;
    QTextEdit *m_neuroContent = nullptr;
    QAction *m_printParametersAction = nullptr;
    MenuButtonAction *m_parametersAction = nullptr;
    // The scan of each data set of the energy field and of the two diagrams.
    DataSetScans m_auraScans;
    DataSetScans m_areaScans;
    DataSetScans m_energyScans;
};

class StressComparison : public ComparisonKind
{
public:
    StressComparison(CompareWindow *window, QWidget *page);

    void buildViews() override;
    void reset() override;
    void add(int k) override;
    void finish() override;
    QString pictureName(QString *suffix) const override;
    bool savePicture(const QString &path) override;
    void exportData() override;

private:
    void hideFullScanBars();
    friend class CompareWindow;
    QWidget *m_page;
    SEBContainerWidget *m_stressColumn = nullptr;
};

class OneFingerComparison : public ComparisonKind
{
public:
    OneFingerComparison(CompareWindow *window, QWidget *page);

    void buildViews() override;
    void reset() override;
    void add(int) override { }
    void finish() override;
    QString pictureName(QString *suffix) const override;
    bool savePicture(const QString &path) override;
    void exportData() override;
    // Rebuilds the plot from the two combo boxes: box plots in analysis mode, else points.
    void ofStatComboSelected();

private:
    friend class CompareWindow;
    QWidget *m_page;
    LegendWidget *m_statLegend = nullptr;
    QComboBox *m_ofSectorCombo = nullptr;
    QComboBox *m_ofParamCombo = nullptr;
    QToolButton *m_ofAnalysisButton = nullptr;
    QPlotWidget *m_statPlot = nullptr;
};
