#pragma once

// The four comparisons behind CompareWindow, one object per scan kind: each builds the views of its
// page, empties them, takes the loaded scans one at a time, settles the views after the last one,
// and names, draws and exports what it shows. They belong to the window (children of it, deleted
// after its widgets) and read its scans; texts are the window's (translation context
// "CompareWindow").

#include "comparewindow.h"
#include "datasetscans.h"

#include <QObject>
#include <QVector>

class QGridLayout;
class QSplitter;

// Helpers the comparisons share (comparewindow.cpp).
// A text of the window's translation context.
QString compareText(const char *text);
// The view beside its legend.
QSplitter *compareSplitter(QWidget *view, QWidget *legendHolder);
// The same in a splitter of the form; a null `view` is already in it.
void fillSplitter(QSplitter *splitter, QWidget *view, QWidget *legendHolder);
// An account's name for a scan kind or view ("environment_name", ...).
QString compareUserName(const char *function, const char *option);
// Whether one-finger scans are of objects rather than fingers (an account option).
bool compareNotFinger();

// The part every comparison shares: the window and its scans.
class ComparisonKind : public QObject
{
public:
    explicit ComparisonKind(CompareWindow *window);

    // The views of the page, placed into the window's form once the form has connected its
    // handlers by object name: a view's own children (the environment window has an
    // "actionAnalysis" too) never take a handler of the window.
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
    // The texts the views are given in code, in the language now installed.
    virtual void retranslate() { }
    // What the user chose on the page (the tab, a choice box's entry), kept over a reading of the
    // same scans and given back after it.
    virtual QVariantList viewState() const { return {}; }
    virtual void restoreViewState(const QVariantList &) { }

protected:
    const DataFileList &files() const { return m_window->m_files; }
    const QStringList &labels() const { return m_window->m_labels; }
    Ui_CompareWindow &ui() const { return *m_window->ui; }

    CompareWindow *m_window;
};

class EnvironmentComparison : public ComparisonKind
{
public:
    using ComparisonKind::ComparisonKind;

    void buildViews() override;
    void reset() override;
    void add(int k) override;
    void finish() override;
    QString pictureName(QString *suffix) const override;
    bool savePicture(const QString &path) override;
    void exportData() override;
    void showEnvSubPage(int page);
    void showStatistics();
    void retranslate() override;
    QVariantList viewState() const override;
    void restoreViewState(const QVariantList &state) override;

private:
    friend class CompareWindow;
    void adaptRecordingToolBar();
    void addBarChartForEnvPlots(const QString &title, LegendWidget *legend, QGridLayout *grid, int index);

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
    explicit FullComparison(CompareWindow *window);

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
    void showTab(QWidget *page, const QString &key);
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
    // Puts the diagram, the caption and the zone legend (each when given) into one column, the
    // holder returned: beside the diagram's legend list when the diagram stands in a splitter, else
    // in the diagram's place in its parent. A diagram without a parent gives a hidden holder
    // without a parent, which belongs to the caller.
    static QWidget *holdDiagram(QWidget *diagram, QLabel *caption, QLabel *legend);
    // comparereports.cpp
    void printParameters();
    void report();
    void addReportPictures(EnergyCompareReport *report);
    void retranslate() override;
    QVariantList viewState() const override;
    void restoreViewState(const QVariantList &state) override;

private:
    friend class CompareWindow;
    // The account's own name of the Analysis tab, where it gives one.
    void nameAnalysisTab();
    void nameFingerTabs();
    void buildFingersPage();
    // The zone colours under the area and energy diagrams.
    static QString diagramZonesLegend();
    void buildParametersMenu();
    void clearFingerViews();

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
    QVector<ViewFingerWindow *> m_fingerWindows;
    LegendWidget *m_fingersLegend = nullptr;
    NeuroReport *m_neuroReport = nullptr;
    MenuButtonAction *m_parametersAction = nullptr;
    // The scan of each data set of the energy field and of the two diagrams.
    DataSetScans m_auraScans;
    DataSetScans m_areaScans;
    DataSetScans m_energyScans;
};

class StressComparison : public ComparisonKind
{
public:
    using ComparisonKind::ComparisonKind;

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
    SEBContainerWidget *m_stressColumn = nullptr;
};

class OneFingerComparison : public ComparisonKind
{
public:
    using ComparisonKind::ComparisonKind;

    void buildViews() override;
    void reset() override;
    void add(int) override { }
    void finish() override;
    QString pictureName(QString *suffix) const override;
    bool savePicture(const QString &path) override;
    void exportData() override;
    // Rebuilds the plot from the two combo boxes: box plots in analysis mode, else points.
    void ofStatComboSelected();
    void retranslate() override;
    QVariantList viewState() const override;
    void restoreViewState(const QVariantList &state) override;

private:
    friend class CompareWindow;
    LegendWidget *m_statLegend = nullptr;
    QPlotWidget *m_statPlot = nullptr;
};
