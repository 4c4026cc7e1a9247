#pragma once

// The results window of a full scan: a tool bar of page actions above a stack of result pages
// (summary cards, fingers, energy field, chakras, meridians, doshas, lifestyle, enneagram, teeth,
// vertebrae, organ diagrams, balance, organs energy, analysis, biorhythms, two product pages).
// The viewer makes one window per viewer and calls loadFile for every full scan it shows; the
// window borrows the document and refills every page from it. The view settings (palettes,
// diagram mode, chakra view) live in the widgets and reach the settings in the destructor.
// GUI thread only.

#include "colortable.h"
#include "expwindow.h"
#include "fingertype.h"

#include <QIcon>
#include <QPointer>
#include <QSize>
#include <QUrl>
#include <QVector>

#include <functional>
#include <memory>
#include <tuple>

class AuraChakrasPage;
class AuraDetailsWidget;
class AuraWidget;
class BalanceWidget;
class BiorhythmsForm;
class BiorhythmsPage;
class CardWidget;
class ChakraMusicJob;
class ChakraWidget;
class CustomMessageForm;
class DiagramWidget;
class DiagramsPage;
class DoshasWidget;
class EnergyBalancePlot;
class EnergyFullReport;
class FingerParam;
class FingerPanel;
class FingersGridWidget;
class FingersPage;
class LifeStyleWidget;
class MultiImagePanel;
class OrgansPage;
class PersonalityPage;
class QAction;
class QActionGroup;
class QLayout;
class QTextBrowser;
class QToolBar;
class QToolButton;
class QTreeWidgetItem;
class QWidget;
class RadarDiagramWidget;
class SEBContainerWidget;
class SpineTeethPage;
class TeethWidget;
class TrackerWidget;
class Ui_EnergyWindow;
class VertebrasWidget;

class EnergyWindow : public ExpWindow
{
    Q_OBJECT

public:
    using TabAction = std::tuple<QString, QIcon, QString>;
    // Opens the finger window of one finger record: the sectors to select (from 0, -1 for none),
    // the window title (the scan's default name) and the finger grid's image palette. The record
    // belongs to the shown document and is only read during the call. Gives the window it opened
    // (null: none).
    using FingerWindowOpener = std::function<QWidget *(const FingerParam *record, const QVector<int> &sectors,
                                                       const QString &title, ImagePaletteOptions palette)>;

    explicit EnergyWindow(QWidget *parent = nullptr, QWidget *host = nullptr);
    ~EnergyWindow() override;

    bool loadFile(DataFile *document) override;
    QToolBar *getToolbarWidget() const override;
    // Reads a scan file into a document of the window's own and shows it; a file that cannot be
    // read leaves the shown scan and its document as they were.
    bool openFile(const QString &fileName, int expId = -1, int cardId = -1);

    // The keyed page actions of the tool bar in tool-bar order: (text, icon, key).
    QList<TabAction> tabActions() const;
    void reloadTabs();
    void updateChakrasView();
    void setCurrentPalette(ImagePaletteOptions palette);
    void reloadChakrasNames();

    // Writes the chosen sections of the scans into a CSV or XLSX file the user picks; false when
    // cancelled or when the file could not be written (the user is told).
    // The finger window library sits above this one, so the program installs its opener at
    // start-up; without one, finger clicks open nothing.
    static void setFingerWindowOpener(FingerWindowOpener opener);

    static bool exportData(QWidget *parent, const QString &chakrasTitle, bool centers,
                           const QString &defaultFileName, const QVector<DataFile *> &scans);

    // Writes the pictures of the visible result pages into a folder; the files that could not be
    // written, empty when all were.
    QStringList saveAllPictures(const QString &folder);

    // The full energy report of the shown scan with the chosen modules, the pictures of those
    // modules rendered from this window's charts and the window's texts.
    std::unique_ptr<EnergyFullReport> createConclusionsReport(const QStringList &modules);

    // Opens the finger window of a finger with sectors selected through the installed opener; a
    // finger without a result record opens nothing. Returns whether the finger has a record.
    bool viewFinger(FingerType::Type finger, int sector) const;
    bool viewFinger(FingerType::Type finger, const QVector<int> &sectors) const;

    QTreeWidgetItem *addScreenTreeItem(const QString &name, double value, int index, bool pair,
                                       double balance, QTreeWidgetItem *parent);
    void showErrorInReport(const QString &text);
    QColor correctSummaryColor(const QColor &color) const;
    // The interpretation video for an interface language ("ru" has its own).
    static QUrl interpretationVideo(const QString &language);
    // The code of the language the program's interface is shown in ("en", "ru", ...), not the
    // system's locale.
    static QString interfaceLanguage();
    void showQuickInfo(QWidget *over, const QString &content);

    // Share content of the chakras, energy-field and analysis pages.
    void getChakraShareContent(QString &name, QString &picture, QString &text);
    void getAuraShareContent(QString &name, QString &picture, QString &text);
    void getAnalysisShareContent(QString &name, QString &picture, QString &text);

    // Parts the tests and the owner reach.
    Ui_EnergyWindow *form() const { return m_ui.get(); }
    AuraWidget *auraWidget() const;
    AuraDetailsWidget *auraDetails() const;
    ChakraWidget *chakraWidget() const;
    DiagramWidget *areaDiagram() const;
    DiagramWidget *energyDiagram() const;
    MultiImagePanel *meridianPictures() const;
    VertebrasWidget *vertebrasWidget() const;
    SEBContainerWidget *vertebrasBars() const;
    EnergyBalancePlot *vertebrasPlot() const;
    BalanceWidget *balanceWidget() const { return m_balance; }
    SEBContainerWidget *analysisBars() const { return m_analysisBars; }
    QToolButton *expandButton() const { return m_expandButton; }
    QToolButton *interpretationButton() const { return m_interpretationButton; }
    BiorhythmsForm *biorhythms() const;
    DoshasWidget *doshasWidget() const;
    TeethWidget *teethWidget() const;
    EnergyBalancePlot *teethPlot() const;
    LifeStyleWidget *lifestyleWidget() const;
    RadarDiagramWidget *enneagramWidget() const;
    FingersGridWidget *fingersGrid() const;
    QTextBrowser *productsBrowser() const { return m_products; }
    QTextBrowser *products2Browser() const { return m_products2; }
    CustomMessageForm *waitingOverlay() const;
    QActionGroup *tabGroup() const { return m_tabGroup; }
    // Lifestyle, energy field, chakras, analysis, balance, doshas, vertebrae, enneagram, teeth.
    const QVector<CardWidget *> &summaryCards() const { return m_cards; }
    TrackerWidget *energyTracker() const { return m_energyTracker; }
    TrackerWidget *stressTracker() const { return m_stressTracker; }
    bool reportLoaded() const { return m_reportLoaded; }
    QString chakraText() const;

    // The page actions in tab-group order.
    QList<QAction *> pageActions() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void currentAuraSelectionChanged(FingerType::Type finger, int sector);
    void clickedOnAuraSector(FingerType::Type finger, int sector);
    void clickedOnLifeStyle(int index);
    void clickedOnEnneagram(int index);
    void onClickOnDiagram(QString name, double value, FingerType::Type finger, int sector);
    void reportDownloadFinished(int id, bool iserror, const QString &errorstring);
    void clickedOnVertebrasNote(int index);
    void toothSelected(int index);
    void lifestyleCardInfoClicked();
    void energyFieldCardInfoClicked();
    void chakrasCardInfoClicked();
    void analysisCardInfoClicked();
    void balanceCardInfoClicked();
    void doshasCardInfoClicked();
    void vertebrasCardInfoClicked();
    void enneagramCardInfoClicked();
    void teethCardInfoClicked();
    void updateDiagramLayout(bool showArea);
    void expandAnalysisTextButtonClicked(bool checked);

    void fingerPanelClicked(FingerType::Type finger);
    void onOrgansAndSystemsFingerPanelClicked(FingerType::Type finger);
    void onYinYangFingerPanelClicked(FingerType::Type finger);
    void onVertebrasFingerPanelClicked(FingerType::Type finger);

    void on_actionSummary_triggered();
    void on_actionFingers_triggered();
    void on_actionEnergy_field_triggered();
    void on_actionChakras_triggered();
    void on_actionYinYang_triggered();
    void on_actionDoshas_triggered();
    void on_actionTeeth_triggered();
    void on_actionDiagram_triggered();
    void on_actionBalance_triggered();
    void on_actionAnalysis_triggered();
    void on_actionVertebras_triggered();
    void on_actionLifestyle_triggered();
    void on_actionEnneagram_triggered();
    void on_actionScreening_triggered();
    void on_actionBiorhythms_triggered();
    void on_actionProducts_triggered();
    void on_actionProducts2_triggered();
    void on_ScreenTreeWidget_itemSelectionChanged();
    void on_YinYangListWidget_itemSelectionChanged();
    void on_actionExportParameters_triggered();
    void on_actionConclusions_triggered();
    void on_EnergyFieldSaveAsPictureButton_clicked();
    void on_ChakraSaveAsPictureButton_clicked();
    void on_DiagramSaveAsPictureButton_clicked();
    void on_BalanceSaveAsPictureButton_clicked();
    void on_ScreenSaveAsPictureButton_clicked();
    void on_YinYangSaveAsPictureButton_clicked();
    void on_VertebrasSaveAsPictureButton_clicked();
    void on_DoshasSaveAsPictureButton_clicked();
    void on_TeethSaveAsPictureButton_clicked();
    void on_LifestyleSaveAsPictureButton_clicked();
    void on_EnneagramSaveAsPictureButton_clicked();
    void on_AnalysisSaveAsPictureButton_clicked();
    void on_BiorhytmsSaveAsPictureButton_clicked();
    void on_FingersSaveAsPictureButton_clicked();
    void on_EnergyFieldSaveAllPicturesButton_clicked();
    void on_CreateMusicButton_clicked();
    void on_FingersInfoButton_clicked();
    void on_EnergyFieldInfoButton_clicked();
    void on_ChakraInfoButton_clicked();
    void on_YinYangInfoButton_clicked();
    void on_DoshasInfoButton_clicked();
    void on_LifestyleInfoButton_clicked();
    void on_EnneagramInfoButton_clicked();
    void on_TeethInfoButton_clicked();
    void on_VertebrasInfoButton_clicked();
    void on_DiagramInfoButton_clicked();
    void on_BalanceInfoButton_clicked();
    void on_OrgansEnergyInfoButton_clicked();
    void on_AnalysisInfoButton_clicked();
    void on_BiorhytmsInfoButton_clicked();
    void on_ProductsSaveAsPDFButton_clicked();
    void on_Products2SaveAsPDFButton_clicked();
    void on_actionShowOriginalImage_triggered();
    void on_actionShowOldPalette_triggered();
    void on_actionShowNewPalette_triggered();
    void on_actionShowOriginalImageAura_triggered();
    void on_actionShowOldPaletteAura_triggered();
    void on_actionShowNewPaletteAura_triggered();
    void on_ChakraSimpleViewButton_clicked(bool checked);
    void on_BalancedChakrasButton_clicked();
    void on_ChakrasDynamicButton_clicked();
    void on_OptimalHealthStatusButton_clicked();
    void on_OptimalEnergyStatusButton_clicked();
    void on_ShowHealthStatusButton_clicked();
    void on_ChakraOnlyCentersButton_clicked(bool checked);

private:
    void musicFinished(ChakraMusicJob *job, bool written, const QString &error);
    // Lets the music of the scan shown before go on to its file without the page of the next one.
    void releaseMusicJob();
    void buildPages();
    // The report of the shown scan with its module flags, before modules are chosen.
    std::unique_ptr<EnergyFullReport> newConclusionsReport();
    void fillConclusionsReport(EnergyFullReport *report, const QStringList &modules);
    void buildSummary();
    void showPage(QWidget *page);
    void showWhenLoaded(QAction *action, bool loaded);
    bool panelClicked(const QString &pattern, FingerType::Type finger) const;
    void loadDiagrams(DataFile *document, const QString &title);
    void loadProducts(DataFile *document);
    void loadReportContent(int expId);
    void updateSummary();
    // The chakra card's title, picture and text from the chart as it is shown now.
    void updateChakrasCard();
    QPixmap cardPicture(const QPixmap &picture) const;
    QString derivedSuffix(const QString &text) const;
    void saveSinglePicture(const QString &title, const QString &suffix,
                           const std::function<bool(const QString &)> &write);
    void openUrl(const QUrl &url) const;

    std::unique_ptr<Ui_EnergyWindow> m_ui;
    std::unique_ptr<DataFile> m_ownDocument;
    // The music being made for the shown scan, a child of the window: closing the window cancels
    // it. Music of a scan shown before runs on as another child until it ends.
    QPointer<ChakraMusicJob> m_musicJob;
    QActionGroup *m_tabGroup = nullptr;
    AuraChakrasPage *m_auraChakras = nullptr;
    DiagramsPage *m_diagrams = nullptr;
    OrgansPage *m_organsPage = nullptr;
    SpineTeethPage *m_spineTeeth = nullptr;
    BalanceWidget *m_balance = nullptr;
    SEBContainerWidget *m_analysisBars = nullptr;
    QToolButton *m_expandButton = nullptr;
    BiorhythmsPage *m_biorhythms = nullptr;
    PersonalityPage *m_personality = nullptr;
    FingersPage *m_fingers = nullptr;
    QTextBrowser *m_products = nullptr;
    QTextBrowser *m_products2 = nullptr;
    QToolButton *m_interpretationButton = nullptr;
    bool m_reportLoaded = false;
    QVector<CardWidget *> m_cards;
    TrackerWidget *m_energyTracker = nullptr;
    TrackerWidget *m_stressTracker = nullptr;
    // The scan whose person the summary's trackers were last given.
    int m_trackedExpId = -1;
    QPointer<QWidget> m_quickInfo;
    QSize m_largePictureSize { 512, 512 };
    QSize m_smallPictureSize { 256, 256 };
    static inline FingerWindowOpener s_fingerWindowOpener;
};
