#pragma once

// The window the user works in after logging in: a tool bar of page and scan actions over a stack
// of eight pages (cards with their scans, recent scans, comparison, received scans, uploads, new
// scan, videos, tracker). The checked page action, not the current page, is the state that
// decides whose person a new scan is for, which list the scan actions follow and where the
// window returns after a scan. Leaving the window (close, log-out, installing an update) is
// refused while a scan runs or an upload is sent. What the program adds (device tuning, opening
// scan files, the windows the settings run reads) comes through MainWindowPages. GUI thread only.

#include "carditem.h"
#include "cardlisthost.h"
#include "expitem.h"
#include "mainwindowbase.h"
#include "mainwindowpages.h"
#include "settingshost.h"

#include <QModelIndex>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>

class CardListWidget;
class CompareWindow;
class DebugInfoActions;
class ExpLastWidget;
class ExpListView;
class ExpListWidget;
class ExpListWidgetBase;
class ExpRecvWidget;
class FeedReader;
class FeedWindow;
class NewExpWidget;
class QSplitter;
class TrackerWidget;
class UploadWidget;
class Ui_MainWindow;
class VideoListWindow;

class MainWindow : public MainWindowBase, public SettingsHost, public CardListHost
{
    Q_OBJECT

public:
    // The pages of the stacked widget, in the order of the form.
    enum Page
    {
        DatabasePage = 0,
        LastScansPage = 1,
        ComparePage = 2,
        ReceivedScansPage = 3,
        UploadPage = 4,
        NewExpPage = 5,
        VideoPage = 6,
        TrackerPage = 7
    };

    explicit MainWindow(QWidget *parent = nullptr, MainWindowPages pages = {});
    ~MainWindow() override;

    // The stand-ins used until the real pages are plugged in by the program.
    static MainWindowPages defaultPages();
    // Help, account and update addresses open only over https (plain http for this computer)
    // and with a host.
    static bool isOpenableAddress(const QUrl &url);

    // The new-scan page, made on first use.
    NewExpWidget *getExperimentWidget();
    // True when leaving the window must be refused (the user has been told why).
    bool canCloseOrPrompt();
    // True while one of the scan list pages sends scans to another account.
    bool isSendingScans() const;

    Ui_MainWindow *form() const { return m_ui.get(); }
    CardListWidget *cardList() const override { return m_cardList; }
    CardListWidget *trackerCardList() const { return m_trackerCardList; }
    ExpListWidget *expList() const { return m_expList; }
    ExpLastWidget *expLast() const { return m_expLast; }
    ExpRecvWidget *expRecv() const { return m_expRecv; }
    ExpListView *expListView() const { return m_expListView; }
    ExpListView *expLastView() const { return m_expLastView; }
    ExpListView *expRecvView() const { return m_expRecvView; }
    UploadWidget *uploadPage() const { return m_upload; }
    VideoListWindow *videoList() const { return m_videos; }
    TrackerWidget *tracker() const { return m_tracker; }
    FeedReader *feedReader() const { return m_feedReader; }
    FeedWindow *feedWindow() const { return m_feedWindow; }
    int currentPage() const;

    // SettingsHost
    QWidget *settingsParent() override { return this; }
    ChakraViewOptions *chakraViewOptions() override;
    TabbedResultWindow *fullScanWindow() override;
    std::unique_ptr<TabbedResultWindow> createHiddenFullScanWindow() override;
    TabbedResultWindow *compareWindowTabs() override;
    void applyIconSize(bool large) override;
    QList<TabbedResultWindow *> openFullScanWindows() override;
    QList<PlotViewOptions *> plotStacks() override;

public slots:
    void handleMessage(const QString &message) override;
    void beginNewExperiment(ExperimentTypes::Type mode);
    // The comparison window, made on first use.
    CompareWindow *getCompareWindow();

    void updateCounterIcons();
    void feedNewItemsChanged();
    void updateAvailable(const QString &newVersion);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void expEnded(bool iscalc, bool cancel);
    void updateScanActions();
    void updateUploadButton();
    void endUploading();
    void onVideoRemoved();
    void expDropped(int expid, int destcardid);
    void currentCardsRowChanged(const QModelIndex &current, const QModelIndex &previous);
    void expListChanged();
    void expLastChanged();
    void expRecvChanged();
    void expListLabelListChanged();
    void expLastLabelListChanged();
    void expRecvLabelListChanged();
    void expListDoubleClicked(QSharedPointer<ExpItem> item);

    void compareClicked(QAction *action, QSharedPointer<CardItem> citem,
                        QVector<QSharedPointer<ExpItem>> expitems);
    void updateCompareData();
    void compare(int exptype);
    void backCompareClicked();
    void compareNumRowsChanged();
    void compareRowsRemoved(int id);
    void compareExpDropped(QVector<int> idlist);
    void currentTrackerCardsRowChanged(const QModelIndex &current, const QModelIndex &previous);

    void on_actionNewEnergyField_triggered();
    void on_actionNewParameters_triggered();
    void on_actionNewEnv_triggered();
    void on_actionNewOneFingerScan_triggered();
    void on_actionCalibration_triggered();
    void on_actionImportOldFiles_triggered();
    void on_actionExpOpen_triggered();
    void on_actionLog_out_triggered();
    void on_actionDatabase_triggered();
    void on_actionRecent_triggered();
    void on_actionReceived_triggered();
    void on_actionUpload_triggered();
    void on_actionVideo_triggered();
    void on_actionTracker_triggered();
    void on_actionCompare_triggered();
    void on_actionSettings_triggered();
    void on_actionNews_triggered();
    void on_actionHelp_triggered();
    void on_actionMy_Account_triggered();
    void on_actionSaveDebugInfo_triggered();
    void on_actionViewDebugInfo_triggered();
    void on_actionTuneDevice_triggered();

private:
    // The scan actions' names the account gives, over the built-in ones.
    void applyAccountScanNames();
    void buildDatabasePage();
    void buildScanPages();
    void wireComparison();
    void buildTrackerPage();
    ExpListView *makeListView(ExpListWidgetBase *page, const QString &key, int width);
    static void keepListWidth(ExpListView *view);
    QSharedPointer<CardItem> currentDatabaseCard() const;
    ExpListView *checkedListView() const;
    void showPage(int page);
    void openScanFile(const QString &fileName);
    void openAccountAddress(const QString &option);
    void startUpdateCheck();
    QSize toolBarIconSize() const;

    CardListWidget *m_cardList = nullptr;
    std::unique_ptr<Ui_MainWindow> m_ui;
    CompareWindow *m_compareWindow = nullptr;
    QSplitter *m_databaseSplitter = nullptr;
    ExpListView *m_expListView = nullptr;
    ExpListWidget *m_expList = nullptr;
    ExpListView *m_expLastView = nullptr;
    ExpLastWidget *m_expLast = nullptr;
    ExpListView *m_expRecvView = nullptr;
    ExpRecvWidget *m_expRecv = nullptr;
    NewExpWidget *m_newExp = nullptr;
    UploadWidget *m_upload = nullptr;
    CardListWidget *m_trackerCardList = nullptr;
    TrackerWidget *m_tracker = nullptr;
    QSplitter *m_trackerSplitter = nullptr;
    std::unique_ptr<DebugInfoActions> m_debugInfo;
    VideoListWindow *m_videos = nullptr;
    FeedReader *m_feedReader = nullptr;
    FeedWindow *m_feedWindow = nullptr;
    int m_savedPage = 0;
    MainWindowPages m_pages;
    // What the last settings run was given of the open windows.
    std::unique_ptr<ChakraViewOptions> m_chakraSource;
    // The comparison window's tabs as the settings run sees them.
    std::unique_ptr<TabbedResultWindow> m_compareTabs;
    std::unique_ptr<TabbedResultWindow> m_fullScanSource;
    std::vector<std::unique_ptr<TabbedResultWindow>> m_openFullScan;
    std::vector<std::unique_ptr<PlotViewOptions>> m_plotStacks;
};
