// The full-scan window on scans the stand-in server computed: which pages show, their headers,
// the organ tree and meridian list, the summary cards and their colours, the product pages fed
// by the server's report download, and a failed load that leaves the shown scan alone.

#include "analysisparams.h"
#include "analysiszoneslist.h"
#include "appconfig.h"
#include "auraimageinfo.h"
#include "aurawidget.h"
#include "buttontextelider.h"
#include "cardwidget.h"
#include "chakraparams.h"
#include "chakrasdynamicwindow.h"
#include "chakrawidget.h"
#include "colorcontrast.h"
#include "contentsourcemanager.h"
#include "custommessageform.h"
#include "datafile.h"
#include "diagramparams.h"
#include "diagramwidget.h"
#include "diagramwidget_p.h"
#include "downloadsource.h"
#include "drawingutils.h"
#include "editdocumentwindow.h"
#include "energyfullreport.h"
#include "energywindow.h"
#include "enneagramparams.h"
#include "experimentpropertymodel.h"
#include "expwindowfactory.h"
#include "exttextbrowser.h"
#include "exttextedit.h"
#include "fakethemechangedetector.h"
#include "fingerpanel.h"
#include "fingerparams.h"
#include "fingersgridwidget.h"
#include "fullreportoptionsdialog.h"
#include "informationlabel.h"
#include "lifestyleparams.h"
#include "lifestylewidget.h"
#include "linkopener.h"
#include "loginmanager.h"
#include "lumetraresources.h"
#include "multiimagepanel.h"
#include "organsparams.h"
#include "paramsexportdialog.h"
#include "programcolors.h"
#include "quickinfowidget.h"
#include "radardiagramwidget.h"
#include "resultswindowfactory.h"
#include "scripteddialoghandler.h"
#include "servercore.h"
#include "serverdatabase.h"
#include "serverfixture.h"
#include "simpleimagepanel.h"
#include "spheredialog.h"
#include "sqlstatement.h"
#include "summarycolors.h"
#include "testhttpserver.h"
#include "thememanager.h"
#include "trackerwidget.h"
#include "translatedtables.h"
#include "ui_energywindow.h"
#include "userdata.h"
#include "utils.h"
#include "vertebraswidget.h"
#include "viewexpwidget.h"
#include "viewfingerwindow.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {

struct Scan
{
    QString path;
    int id = -1;
};

const QStringList kAllPages { "actionSummary",   "actionLifestyle", "actionEnergy_field", "actionChakras",
                              "actionYinYang",   "actionVertebras", "actionDoshas",       "actionTeeth",
                              "actionEnneagram", "actionDiagram",   "actionBalance",      "actionAnalysis",
                              "actionFingers",   "actionScreening", "actionBiorhythms",   "actionProducts",
                              "actionProducts2" };

QStringList visiblePages(const EnergyWindow &window)
{
    QStringList result;
    for (QAction *action : window.pageActions())
        if (action->isVisible())
            result << action->objectName();
    return result;
}

// The finger windows on screen.
QList<ViewFingerWindow *> shownFingerWindows()
{
    QList<ViewFingerWindow *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<ViewFingerWindow *>(widget);
        if (window && window->isVisible())
            windows << window;
    }
    return windows;
}

void closeFingerWindows()
{
    for (ViewFingerWindow *window : shownFingerWindows())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestEnergyWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // First, so that no request of an earlier window can still reach the server's log.
    void summaryTrackerRequests();
    void scanFromDiskAsksNoTrackers();
    void pagesOfEachScan_data();
    void pagesOfEachScan();
    void forcedAuraPaletteIsNoChoice();
    void headersTreeAndList();
    void organPanelsShowTheGridsFinger_data();
    void organPanelsShowTheGridsFinger();
    void meridianRowsShowInFull_data();
    void meridianRowsShowInFull();
    void summaryCards();
    void summaryTextsOnTheDarkTheme();
    void lifestyleTextsOnTheLightTheme();
    void summaryTrackersKeepTheirRoom();
    void summaryRowsShareTheirWidth();
    void summaryTabGoesThroughTheCardsAsTheyStand();
    void summaryFitsANarrowView_data();
    void summaryFitsANarrowView();
    void summaryWordsStayWhole_data();
    void summaryWordsStayWhole();
    void chakraCardFollowsTheView();
    void pageTextsInANarrowWindow_data();
    void pageTextsInANarrowWindow();
    void productsFromTheServer();
    void failedReportDownloads();
    void productsPdf();
    void productsPdfHoldsThePagesPictures();
    void informationPopups();
    void sphereAndTypeDescriptions();
    void offlineThenOnline();
    void offlineScanKeepsThePalette_data();
    void offlineScanKeepsThePalette();
    void offlineReportAfterAnOnlineScan();
    void reportWindowScrollsAtOnce_data();
    void reportWindowScrollsAtOnce();
    void fingerWithoutRecordOpensNothing();
    void doubleClickOpensOneFingerWindow_data();
    void doubleClickOpensOneFingerWindow();
    void chakraDynamics();
    void viewerShowsFullScans();
    void failedLoadKeepsTheShownScan();
    void scanWithoutDiagramsLeavesThemPlain();
    void conclusionsReport_data();
    void conclusionsReport();
    void shareTitlesNameTheScan();
    void parameterExport_data();
    void parameterExport();
    void pagePictures_data();
    void pagePictures();
    void singlePictures_data();
    void singlePictures();
    void failedSinglePictureIsReported();
    void saveButtonsAskOnce_data();
    void saveButtonsAskOnce();
    void picturesKeepTheirOwnSize();
    void saveAllPictures_data();
    void saveAllPictures();
    void saveAllWritesHiddenPages();
    void spinePictureHoldsTheWholePage();
    void spinePictureDrawsTheListAsItIs_data();
    void spinePictureDrawsTheListAsItIs();
    void spineListStartsAtItsTop();
    void saveAllNamesStayInTheFolder();
    void cleanupTestCase();

private:
    // One window shared by the checks that only save pictures, showing the given scan (the
    // woman's unless told).
    EnergyWindow *picturesWindow(int scan = 1);

    // Man, woman, child, no birthday, no grey energy-field pictures, offline, no energy-field pictures.
    Scan m_scans[7];
    std::unique_ptr<ServerFixture> m_server;
    QTemporaryDir m_dir;
    std::unique_ptr<EnergyWindow> m_picturesWindow;
    int m_picturesScan = -1;
};

void TestEnergyWindow::initTestCase()
{
    qRegisterMetaType<FingerType::Type>();
    QVERIFY(m_dir.isValid());
    m_server = std::make_unique<ServerFixture>();
    ServerOptions options;
    options.createDemo = false;
    QVERIFY(m_server->start(options));
    initServerTestEnvironment(m_dir.path(), m_server->base());
    ContentSourceManager::init();
    {
        LoginManager manager;
        QSignalSpy ended(&manager, &LoginManager::endlogin);
        manager.doLogin(QStringLiteral("alice"), QStringLiteral("alice-pass"), false);
        QVERIFY(ended.wait(20000));
        QCOMPARE(ended.first().first().toString(), QString());
    }
    LinkOpener::setOpener([](const QUrl &) { return true; });

    const struct
    {
        const char *name;
        int sex;
        const char *birthday;
    } people[] = { { "Boris", 0, "1981-04-12" },
                   { "Anna", 1, "1979-09-30" },
                   { "Mia", 1, "2016-02-01" },
                   { "Nobody", 0, "" } };
    for (int i = 0; i < 4; ++i) {
        const QByteArray body = m_server->computeFullScan(QString::fromLatin1(people[i].name), people[i].sex,
                                                          QString::fromLatin1(people[i].birthday));
        QVERIFY(!body.isEmpty());
        m_scans[i].path = m_dir.filePath(QStringLiteral("%1.kvx").arg(QString::fromLatin1(people[i].name)));
        QFile file(m_scans[i].path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(body);
    }
    {
        ServerDatabase &db = m_server->server().core().db();
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        auto st = db.prepare("SELECT id FROM scans WHERE state = 1 ORDER BY id");
        for (int i = 0; i < 4; ++i) {
            QVERIFY(st->next());
            m_scans[i].id = int(st->integer(0));
        }
    }

    // The man's scan without its grey energy-field pictures, and without any.
    QFile man(m_scans[0].path);
    QVERIFY(man.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(man.readAll());
    for (int variant : { 4, 6 }) {
        QString text = xml;
        text.remove(QRegularExpression(variant == 4 ? QStringLiteral("<picturebw value=\"[^\"]*\"/>")
                                                    : QStringLiteral("<picture(bw)? value=\"[^\"]*\"/>")));
        QVERIFY(text.size() < xml.size());
        m_scans[variant].path = m_dir.filePath(QStringLiteral("stripped%1.kvx").arg(variant));
        m_scans[variant].id = m_scans[0].id;
        QFile file(m_scans[variant].path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    // An offline scan: ten finger pictures waiting for calculation.
    DataFile offline;
    offline.setFileName(m_dir.filePath(QStringLiteral("off_1.kvx")));
    offline.setExpType(ExperimentTypes::FULL_SCAN);
    offline.setUserName(QStringLiteral("Dora"));
    offline.setUserSex(1);
    offline.setUserBirthday(QDate(1970, 1, 31));
    offline.setIsOffline(true);
    offline.setChipId(QStringLiteral("OFF1"));
    offline.setCreated(QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9), Qt::UTC));
    QString records;
    for (int finger = 0; finger < 10; ++finger)
        records += QStringLiteral(
                       "!expdatasplitter!%1!expdatasplitter_int!160!expdatasplitter_int!120"
                       "!expdatasplitter_int!%2!expdatasplitter_int!0device{type=LUMETRA3|chipid=%cid%OFF1}")
                       .arg(finger)
                       .arg(QString::fromLatin1(ServerFixture::fingerPng(finger).toBase64()));
    offline.setOfflineDataString(records);
    QVERIFY(offline.saveFile());
    m_scans[5].path = offline.fileName();
}

void TestEnergyWindow::cleanupTestCase()
{
    m_picturesWindow.reset();
}

EnergyWindow *TestEnergyWindow::picturesWindow(int scan)
{
    if (!m_picturesWindow)
        m_picturesWindow = std::make_unique<EnergyWindow>();
    if (m_picturesScan != scan) {
        m_picturesScan = -1;
        if (!m_picturesWindow->openFile(m_scans[scan].path, m_scans[scan].id, 1))
            return nullptr;
        m_picturesScan = scan;
    }
    return m_picturesWindow.get();
}

void TestEnergyWindow::init()
{
    AppConfig::instance()->remove(QStringLiteral("viewFullScan"));
    // The chakra view (nervous centres) is kept from window to window.
    AppConfig::instance()->remove(QStringLiteral("chakrawidget"));
}

void TestEnergyWindow::summaryTrackerRequests()
{
    RequestLog &log = m_server->server().core().requests();
    log.clear();
    EnergyWindow window;
    ExperimentPropertyModel *energy = window.energyTracker()->model();
    ExperimentPropertyModel *stress = window.stressTracker()->model();
    const auto settled = [&] { return !energy->loading() && !stress->loading(); };
    // Set up, but no card yet: nothing is asked.
    QVERIFY(settled());
    QCOMPARE(log.entries().size(), 0);

    int card = -1;
    {
        ServerDatabase &db = m_server->server().core().db();
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        auto st = db.prepare("SELECT card FROM scans WHERE id = ?");
        st->bind(1, m_scans[1].id);
        QVERIFY(st->next());
        card = int(st->integer(0));
    }
    QVERIFY(window.openFile(m_scans[1].path, m_scans[1].id, card));
    QCOMPARE(window.document()->cardId(), card);
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 20000);
    QVERIFY2(!energy->isError() && !stress->isError(),
             qPrintable(energy->errorString() + stress->errorString()));
    QVERIFY(energy->rowCount() > 0);
    QCOMPARE(stress->rowCount(), energy->rowCount());

    // Each tracker asks once for the card's last ten full scans and at most once for their
    // values, never twice for the same scan.
    const QVector<QJsonObject> lists = log.calls(QStringLiteral("exp_getExpList"));
    QCOMPARE(lists.size(), 2);
    for (const QJsonObject &list : lists) {
        QCOMPARE(list.value("cardid").toInt(), card);
        QCOMPARE(list.value("limit").toInt(), 10);
        QCOMPARE(list.value("typefilter").toInt(), 2002);
        QCOMPARE(list.value("orderfield").toString(), QStringLiteral("id|1"));
        QVERIFY(!list.contains("ymdfilter"));
    }
    const QVector<QJsonObject> values = log.calls(QStringLiteral("exp_getParams"));
    QVERIFY(values.size() <= 2);
    for (const QJsonObject &request : values) {
        const QStringList ids = request.value("idlist").toString().split(QLatin1Char(','));
        QCOMPARE(QSet<QString>(ids.cbegin(), ids.cend()).size(), ids.size());
        QVERIFY(ids.contains(QString::number(m_scans[1].id)));
    }
    QCOMPARE(log.entries().size(), lists.size() + values.size());

    // The same scan again: the trackers already show that card and ask nothing.
    log.clear();
    QVERIFY(window.openFile(m_scans[1].path, m_scans[1].id, card));
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 20000);
    QCOMPARE(log.calls(QStringLiteral("exp_getExpList")).size(), 0);
    QCOMPARE(log.calls(QStringLiteral("exp_getParams")).size(), 0);

    // Another scan of the same person (one just made): the card's scans are read again, each
    // tracker once, or the summary's trends would lack the very scan shown.
    log.clear();
    QVERIFY(window.openFile(m_scans[2].path, m_scans[2].id, card));
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 20000);
    QCOMPARE(log.calls(QStringLiteral("exp_getExpList")).size(), 2);
    for (const QJsonObject &list : log.calls(QStringLiteral("exp_getExpList")))
        QCOMPARE(list.value("cardid").toInt(), card);
}

// A scan without a card of the account (card id 0): the trackers ask the server nothing and show
// nothing of the card shown before.
void TestEnergyWindow::scanFromDiskAsksNoTrackers()
{
    RequestLog &log = m_server->server().core().requests();
    EnergyWindow window;
    ExperimentPropertyModel *energy = window.energyTracker()->model();
    ExperimentPropertyModel *stress = window.stressTracker()->model();
    const auto settled = [&] { return !energy->loading() && !stress->loading(); };
    int card = -1;
    {
        ServerDatabase &db = m_server->server().core().db();
        std::lock_guard<std::recursive_mutex> lock(db.mutex());
        auto st = db.prepare("SELECT card FROM scans WHERE id = ?");
        st->bind(1, m_scans[1].id);
        QVERIFY(st->next());
        card = int(st->integer(0));
    }
    QVERIFY(window.openFile(m_scans[1].path, m_scans[1].id, card));
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 20000);
    QVERIFY(energy->rowCount() > 0);

    log.clear();
    // As the window of a file opened from disk loads it: no scan id, an empty card.
    QVERIFY(window.openFile(m_scans[1].path, -1, 0));
    QCOMPARE(window.document()->cardId(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 20000);
    QCOMPARE(log.calls(QStringLiteral("exp_getExpList")).size(), 0);
    QCOMPARE(log.calls(QStringLiteral("exp_getParams")).size(), 0);
    QVERIFY(!energy->isError() && !stress->isError());
    QCOMPARE(energy->rowCount(), 0);
    QCOMPARE(stress->rowCount(), 0);
}

void TestEnergyWindow::pagesOfEachScan_data()
{
    QTest::addColumn<int>("scan");
    QTest::addColumn<bool>("online");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<bool>("auraPalettes");

    QTest::newRow("man") << 0 << true << QStringList() << true;
    QTest::newRow("woman") << 1 << true << QStringList() << true;
    QTest::newRow("child") << 2 << true << QStringList() << true;
    QTest::newRow("no birthday") << 3 << true << QStringList { "actionBiorhythms" } << true;
    QTest::newRow("no grey energy-field pictures") << 4 << true << QStringList() << false;
    QTest::newRow("no energy-field pictures") << 6 << true << QStringList { "actionEnergy_field" } << false;
    QTest::newRow("from disk, no server id")
        << 0 << false << QStringList { "actionProducts", "actionProducts2" } << true;
}

void TestEnergyWindow::pagesOfEachScan()
{
    QFETCH(int, scan);
    QFETCH(bool, online);
    QFETCH(QStringList, hidden);
    QFETCH(bool, auraPalettes);

    EnergyWindow window;
    QVERIFY(window.openFile(m_scans[scan].path, online ? m_scans[scan].id : -1, online ? 1 : -1));
    QStringList expected = kAllPages;
    for (const QString &name : hidden)
        expected.removeAll(name);
    QCOMPARE(visiblePages(window).join(QLatin1Char(' ')), expected.join(QLatin1Char(' ')));
    Ui_EnergyWindow *ui = window.form();
    QVERIFY(ui->actionConclusions->isVisible());
    QVERIFY(ui->actionExportParameters->isVisible());
    QVERIFY(!ui->stackedWidget->isHidden());
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->SummaryTab);
    QVERIFY(ui->actionSummary->isChecked());
    QCOMPARE(!ui->SelectAuraPaletteWidget->isHidden(), auraPalettes);

    // A card shows exactly when its page does.
    const QList<QAction *> cardActions { ui->actionLifestyle, ui->actionEnergy_field, ui->actionChakras,
                                         ui->actionAnalysis,  ui->actionBalance,      ui->actionEnneagram,
                                         ui->actionDoshas,    ui->actionVertebras,    ui->actionTeeth };
    for (int i = 0; i < cardActions.size(); ++i)
        QCOMPARE(!window.summaryCards().at(i)->isHidden(), cardActions.at(i)->isVisible());
}

// A scan without grey energy-field pictures can only show the energy palette; that is no choice
// of the user's: the next scan shows the stored palette again, and it stays stored.
void TestEnergyWindow::forcedAuraPaletteIsNoChoice()
{
    AppConfig::instance()->setValue(QStringLiteral("viewFullScan/paletteAura"), int(PALETTE_NEW));
    {
        EnergyWindow window;
        Ui_EnergyWindow *ui = window.form();
        QVERIFY(window.openFile(m_scans[4].path, m_scans[4].id, 1));
        QCOMPARE(window.auraWidget()->imagePalette(), PALETTE_OLD);
        QVERIFY(ui->SelectAuraPaletteWidget->isHidden());

        QVERIFY(window.openFile(m_scans[0].path, m_scans[0].id, 1));
        QCOMPARE(window.auraWidget()->imagePalette(), PALETTE_NEW);
        QVERIFY(!ui->SelectAuraPaletteWidget->isHidden());
        QVERIFY(ui->actionShowNewPaletteAura->isChecked());

        // The window closes over the scan that forces its palette.
        QVERIFY(window.openFile(m_scans[4].path, m_scans[4].id, 1));
        QCOMPARE(window.auraWidget()->imagePalette(), PALETTE_OLD);
    }
    QCOMPARE(AppConfig::instance()->intValue(QStringLiteral("viewFullScan/paletteAura")), int(PALETTE_NEW));

    // A palette the user picks is kept as before.
    {
        EnergyWindow window;
        QVERIFY(window.openFile(m_scans[0].path, m_scans[0].id, 1));
        window.form()->actionShowOriginalImageAura->trigger();
        QCOMPARE(window.auraWidget()->imagePalette(), PALETTE_GREY);
    }
    QCOMPARE(AppConfig::instance()->intValue(QStringLiteral("viewFullScan/paletteAura")), int(PALETTE_GREY));
}

void TestEnergyWindow::headersTreeAndList()
{
    EnergyWindow window;
    QVERIFY(window.openFile(m_scans[1].path, m_scans[1].id, 1));
    Ui_EnergyWindow *ui = window.form();
    const DataFile *document = window.document();

    QCOMPARE(ui->AnalysisHeaderLabel->text(), QStringLiteral("Energy Scan Analysis"));
    QCOMPARE(ui->actionAnalysis->text(), QStringLiteral("Analysis"));
    QCOMPARE(ui->actionVertebras->text(), QStringLiteral("Vertebrae"));
    const ChakraParams *chakras = document->chakraParams(false);
    QCOMPARE(window.chakraText(),
             QStringLiteral("Alignment %1% Average energy %2%3")
                 .arg(int(chakras->midAlign()))
                 .arg(chakras->midValue(), 0, 'f', 1)
                 .arg(createEnergySuffix(true)));
    QCOMPARE(ui->ChakrasHeaderLabel->text(), QStringLiteral("Chakras ") + window.chakraText());
    QVERIFY(ui->EnergyHeaderLabel->text() != QStringLiteral("Energy"));
    QVERIFY(!ui->AnalysisRecommendationsText->toPlainText().isEmpty());

    // Organs and systems: one top row per system, its organs below, the first system selected.
    const OrgansParams *organs = document->organsParams();
    QCOMPARE(ui->ScreenTreeWidget->topLevelItemCount(), organs->systems().size());
    QTreeWidgetItem *first = ui->ScreenTreeWidget->topLevelItem(0);
    QVERIFY(first->isSelected());
    QCOMPARE(first->childCount(), organs->organsForSystem(0).size());
    QVERIFY(first->text(0).startsWith(organs->systems().first()->name() + QStringLiteral(" (")));
    QVERIFY(ui->ScreenOrgNameLabel->text().startsWith(first->text(0)));
    const QList<FingerPanel *> panels
        = window.findChildren<FingerPanel *>(QRegularExpression(QStringLiteral("^OSFingerPanel")));
    QVERIFY(!panels.isEmpty());
    for (FingerPanel *panel : panels) {
        QVERIFY(!panel->getSelectedSectors().isEmpty());
        const bool right = panel->finger() <= FingerType::FINGER_5R;
        QCOMPARE(panel->parentWidget(), right ? ui->RightScreenWidget : ui->LeftScreenWidget);
    }
    // Selecting an organ row shows that organ's fingers only.
    first->child(0)->setSelected(true);
    first->setSelected(false);
    QVERIFY(ui->ScreenOrgNameLabel->text().startsWith(first->child(0)->text(0)));

    // Reloading keeps the expanded systems by position.
    ui->ScreenTreeWidget->topLevelItem(1)->setExpanded(true);
    QVERIFY(window.loadFile(window.document()));
    QVERIFY(ui->ScreenTreeWidget->topLevelItem(1)->isExpanded());
    QVERIFY(!ui->ScreenTreeWidget->topLevelItem(0)->isExpanded());

    // Meridians: one row each, the first current with its picture and description.
    QCOMPARE(ui->YinYangListWidget->count(), organs->meridians().size());
    QCOMPARE(ui->YinYangListWidget->currentRow(), 0);
    QCOMPARE(window.meridianPictures()->currentIndex(), 0);
    QVERIFY(!ui->YinYangDescriptionText->toPlainText().isEmpty());
    ui->YinYangListWidget->setCurrentRow(3);
    QCOMPARE(window.meridianPictures()->currentIndex(), 3);
    QVERIFY(ui->YinYangOrgNameLabel->text().startsWith(organs->meridians().at(3)->name()));

    // The area overlay on the energy diagram.
    QVERIFY(window.energyDiagram()->diagramData().size() >= 2);
    QVERIFY(!window.energyDiagram()->diagramData().at(1).visible);
    ui->ShowHealthStatusButton->click();
    QVERIFY(window.energyDiagram()->diagramData().at(1).visible);
    ui->ShowHealthStatusButton->click();
    QVERIFY(!window.energyDiagram()->diagramData().at(1).visible);

    // Spine and teeth start on the whole spine and the first tooth.
    QVERIFY(ui->VertebrasOrgansLabel->text().contains(ui->actionVertebras->text()));
    // The whole spine lists every organ of every vertebra, each once.
    const QString spine = ui->VertebrasOrgansLabel->text();
    const QString caption = QStringLiteral("<b>Organs:</b> ");
    QVERIFY2(spine.contains(caption), qPrintable(spine));
    QStringList expected;
    for (int i = 0; i < organs->vertebras().size(); ++i) {
        for (const QString &name : organs->organNamesForVertebras(i)) {
            if (!expected.contains(name.toHtmlEscaped()))
                expected << name.toHtmlEscaped();
        }
    }
    QVERIFY(expected.size() > 10);
    QCOMPARE(spine.mid(spine.indexOf(caption) + caption.size()), expected.join(QStringLiteral(", ")));
    QVERIFY(ui->TeethLabel->text().contains(QStringLiteral("Tooth #")));
}

void TestEnergyWindow::organPanelsShowTheGridsFinger_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("organs and systems") << "OSFingerPanel";
    QTest::newRow("meridians") << "YinYangFingerPanel";
}

// The finger panels beside the organs tree and the meridian list are copies of the finger
// grid's: the same picture, palette and overlays as the user set them on the grid, with the
// chosen entry's sectors selected.
void TestEnergyWindow::organPanelsShowTheGridsFinger()
{
    QFETCH(QString, page);
    const bool organs = page == QLatin1String("OSFingerPanel");
    EnergyWindow window;
    QVERIFY(window.openFile(m_scans[0].path, m_scans[0].id, 1));
    window.resize(1200, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Ui_EnergyWindow *ui = window.form();
    // The user changes the grid's panels away from the panels' defaults.
    const FingerPanel defaults;
    for (FingerPanel *panel : window.fingersGrid()->getPanels()) {
        panel->setShowContours(!defaults.showContours());
        panel->setShowEllipse(!defaults.showEllipse());
        panel->setShowSectors(!defaults.showSectors());
    }
    window.setCurrentPalette(PALETTE_OLD);

    // A click on the second row.
    QWidget *viewport = nullptr;
    QRect row;
    if (organs) {
        ui->actionScreening->trigger();
        QTreeWidgetItem *second = ui->ScreenTreeWidget->topLevelItem(1);
        QVERIFY(second);
        viewport = ui->ScreenTreeWidget->viewport();
        row = ui->ScreenTreeWidget->visualItemRect(second);
    } else {
        ui->actionYinYang->trigger();
        QVERIFY(ui->YinYangListWidget->count() > 1);
        viewport = ui->YinYangListWidget->viewport();
        row = ui->YinYangListWidget->visualItemRect(ui->YinYangListWidget->item(1));
    }
    QVERIFY(!row.isEmpty());
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, row.center());
    if (organs)
        QVERIFY(ui->ScreenTreeWidget->topLevelItem(1)->isSelected());
    else
        QCOMPARE(ui->YinYangListWidget->currentRow(), 1);

    const QList<FingerPanel *> copies
        = window.findChildren<FingerPanel *>(QRegularExpression(QLatin1Char('^') + page));
    QVERIFY(!copies.isEmpty());
    for (FingerPanel *copy : copies) {
        const FingerPanel *source = window.fingersGrid()->panelForFinger(copy->finger());
        QVERIFY(source);
        QCOMPARE(copy->objectName(), page + QString::number(copy->finger()));
        QCOMPARE(copy->showContours(), source->showContours());
        QCOMPARE(copy->showEllipse(), source->showEllipse());
        QCOMPARE(copy->showSectors(), source->showSectors());
        QCOMPARE(copy->showImagePalette(), int(PALETTE_OLD));
        QCOMPARE(copy->getOriginalImage(), source->getOriginalImage());
        QCOMPARE(copy->getSectors().size(), source->getSectors().size());
        QVERIFY(!copy->getSelectedSectors().isEmpty());
    }
}

void TestEnergyWindow::meridianRowsShowInFull_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    // The languages with the longest meridian names, in the room the results get beside the scan
    // lists of a main window 1000 x 700 and 1600 x 1000.
    for (const char *language : { "de", "ru", "el" })
        for (const QSize &size : { QSize(670, 640), QSize(1070, 940) })
            QTest::addRow("%s, %dx%d", language, size.width(), size.height())
                << QString::fromLatin1(language) << size;
}

// Every meridian row shows its whole name and values: no row's text runs past the list's
// viewport, and the list stays inside the window.
void TestEnergyWindow::meridianRowsShowInFull()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    lumetraInitResources();
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/lang/lumetra_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    const auto restore = qScopeGuard([&translator] {
        QCoreApplication::removeTranslator(&translator);
        qApp->setStyleSheet(QString());
    });
    // The theme's style sheet, as at the program's start: it sets the list's frame.
    ThemeManager *theme = ThemeManager::instance();
    theme->setDetector(new FakeThemeChangeDetector(false));
    theme->init();
    theme->setAutoTheme(false);
    theme->setDarkTheme(false);

    QWidget host;
    auto *window = new EnergyWindow(&host);
    QVERIFY(window->openFile(m_scans[1].path, m_scans[1].id, 1));
    host.resize(size);
    window->setGeometry(QRect(QPoint(0, 0), size));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    Ui_EnergyWindow *ui = window->form();
    ui->actionYinYang->trigger();
    QListWidget *list = ui->YinYangListWidget;
    QTRY_VERIFY(list->isVisible());
    QCoreApplication::processEvents();
    // With LUMETRA_TEST_SHOTS naming a folder, the page's picture goes there for a look.
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty())
        QVERIFY(ui->YinYangTab->grab().save(QDir(shots).filePath(
            QStringLiteral("yinyang-%1-%2x%3.png").arg(language).arg(size.width()).arg(size.height()))));

    const OrgansParams *organs = window->document()->organsParams();
    QCOMPARE(list->count(), organs->meridians().size());
    QVERIFY(list->count() > 0);
    // The names are the translation's.
    QVERIFY2(!list->item(0)->text().startsWith(QStringLiteral("Yin of")), qPrintable(list->item(0)->text()));

    const int listRight = list->mapTo(&host, QPoint(list->width(), 0)).x();
    QVERIFY2(listRight <= host.width(),
             qPrintable(QStringLiteral("%1 of %2").arg(listRight).arg(host.width())));
    const QFontMetrics metrics(list->font());
    const int room = list->viewport()->width();
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem *item = list->item(i);
        // Where the style puts the row's text: after the icons and the item's margins.
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = list->visualItemRect(item);
        option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
        option.text = item->text();
        option.icon = item->icon();
        option.decorationSize = list->iconSize();
        option.decorationPosition = QStyleOptionViewItem::Left;
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.font = list->font();
        option.fontMetrics = metrics;
        option.widget = list;
        const QRect textRect = list->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, list);
        QVERIFY(textRect.left() > list->iconSize().width());
        const int end = textRect.left() + metrics.horizontalAdvance(item->text());
        QVERIFY2(end <= room,
                 qPrintable(QStringLiteral("\"%1\" ends at %2 of %3").arg(item->text()).arg(end).arg(room)));
    }
    QVERIFY(!list->horizontalScrollBar()->isVisible());
}

void TestEnergyWindow::summaryCards()
{
    EnergyWindow window;
    QVERIFY(window.openFile(m_scans[0].path, m_scans[0].id, 1));
    const DataFile *document = window.document();
    const QVector<CardWidget *> &cards = window.summaryCards();

    const double energy = document->analysisParams(false)->energy();
    QCOMPARE(cards.at(1)->outlinePen().color(), SummaryColors::cardColor(getEnergyColor(energy)));
    const double chakras = document->chakraParams(false)->midValue();
    QCOMPARE(cards.at(2)->outlinePen().color(), SummaryColors::cardColor(getEnergyColor(chakras)));
    const double spine = document->organsParams()->midEnergyVertebras();
    QCOMPARE(cards.at(7)->outlinePen().color(), SummaryColors::cardColor(getEnergyColor(spine)));
    // The spine keeps the label the page had selected.
    QCOMPARE(window.vertebrasWidget()->selectedValue(), 0);

    // Colour rules.
    QCOMPARE(SummaryColors::cardColor(ZoneColors::ZYellow), ZoneColors::ZDarkYellow);
    QCOMPARE(SummaryColors::textColor(ZoneColors::ZGreen), ZoneColors::ZGreen.darker(150).name());
    QCOMPARE(SummaryColors::majorityColor(
                 { ZoneColors::ZRed, ZoneColors::ZRed, ZoneColors::ZRed, ZoneColors::ZGreen }),
             ZoneColors::ZRed);
    QCOMPARE(SummaryColors::majorityColor(
                 { ZoneColors::ZRed, ZoneColors::ZOrange, ZoneColors::ZLightRed, ZoneColors::ZDarkYellow }),
             ZoneColors::ZGreen);
    QCOMPARE(SummaryColors::majorityColor({ ZoneColors::ZYellow, ZoneColors::ZYellow, ZoneColors::ZRed }),
             ZoneColors::ZDarkYellow);
    QCOMPARE(SummaryColors::majorityColor({}), ZoneColors::ZGreen);
}

void TestEnergyWindow::summaryTextsOnTheDarkTheme()
{
    ThemeManager *theme = ThemeManager::instance();
    theme->setDetector(new FakeThemeChangeDetector(false));
    theme->init();
    theme->setAutoTheme(false);
    theme->setDarkTheme(false);
    EnergyWindow window;
    QVERIFY(window.openFile(m_scans[0].path, m_scans[0].id, 1));
    const QString lightText = window.summaryCards().at(0)->text();
    // The analysis, balance and dosha cards.
    const QList<int> valueCards { 3, 4, 6 };
    QStringList lightValues;
    for (int index : valueCards)
        lightValues << window.summaryCards().at(index)->text();

    // Switched while the scan is shown: the lifestyle values (violet, red or green) are light
    // enough to read on the dark window.
    theme->setDarkTheme(true);
    const QColor background = window.palette().color(QPalette::Window);
    QVERIFY(background.lightness() < 60);
    const QRegularExpression colour(QStringLiteral("color=\"(#[0-9a-fA-F]{6})\""));
    int checked = 0;
    CardWidget *lifestyle = window.summaryCards().at(0);
    QVERIFY(!lifestyle->isHidden());
    auto found = colour.globalMatch(lifestyle->text());
    while (found.hasNext()) {
        const QColor text(found.next().captured(1));
        QVERIFY2(contrastRatio(text, background) >= 4.5, qPrintable(text.name()));
        ++checked;
    }
    QCOMPARE(checked, window.document()->lifestyleParams()->count());
    QVERIFY(lifestyle->text() != lightText);

    // The analysis, balance and dosha values keep their colours darkened by 150 on both themes:
    // the same texts as on the light theme.
    for (int i = 0; i < valueCards.size(); ++i) {
        CardWidget *card = window.summaryCards().at(valueCards.at(i));
        QVERIFY(!card->isHidden());
        QVERIFY(colour.match(card->text()).hasMatch());
        QCOMPARE(card->text(), lightValues.at(i));
    }

    // Both cards show their chart's own picture on the dark theme too: the energy field's contrast
    // picture keeps its scan's background colour (white), and the chakras picture is drawn for
    // white paper.
    for (int index : { 1, 2 }) {
        auto *panel = window.summaryCards().at(index)->findChild<SimpleImagePanel *>();
        QVERIFY(panel);
        const QImage picture = panel->grab().toImage();
        QVERIFY(picture.width() > 100 && picture.height() > 100);
        int white = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                white += picture.pixelColor(x, y).lightness() > 240 ? 1 : 0;
        const int all = picture.width() * picture.height();
        QVERIFY2(white > all / 10,
                 qPrintable(QStringLiteral("card %1: %2 white pixels of %3").arg(index).arg(white).arg(all)));
    }

    // Back on the light theme the texts are those of the light theme again.
    theme->setDarkTheme(false);
    QCOMPARE(window.summaryCards().at(0)->text(), lightText);
}

void TestEnergyWindow::lifestyleTextsOnTheLightTheme()
{
    ThemeManager *theme = ThemeManager::instance();
    theme->setDetector(new FakeThemeChangeDetector(false));
    theme->init();
    theme->setAutoTheme(false);
    theme->setDarkTheme(false);
    EnergyWindow window;
    QVERIFY(window.openFile(m_scans[0].path, m_scans[0].id, 1));
    // The scan has spheres inside their norm band: those take the pale green zone colour.
    const LifestyleParams *lifestyle = window.document()->lifestyleParams();
    int green = 0;
    for (int j = 0; j < lifestyle->count(); ++j)
        green += lifestyle->color(j) == ZoneColors::ZGreen ? 1 : 0;
    QVERIFY(green > 0);
    window.resize(1600, 1000);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The card's text as the page shows it, on the window's background.
    CardWidget *card = window.summaryCards().at(0);
    QLabel *label = nullptr;
    for (QLabel *l : card->findChildren<QLabel *>())
        if (l->text() == card->text())
            label = l;
    QVERIFY(label);
    QTRY_VERIFY(label->isVisible() && label->height() > 100);
    const QColor background = window.palette().color(QPalette::Window);
    QVERIFY(background.lightness() > 200);
    QImage picture(label->size(), QImage::Format_RGB32);
    picture.fill(background);
    label->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    picture.save(m_dir.filePath(QStringLiteral("lifestyle-card-light.png")));

    // Each line of text has pixels in its full colour; those must stand out from the background.
    QVector<double> lines;
    bool inLine = false;
    for (int y = 0; y < picture.height(); ++y) {
        double best = 1;
        for (int x = 0; x < picture.width(); ++x)
            best = qMax(best, contrastRatio(picture.pixelColor(x, y), background));
        if (best > 1.05) {
            if (!inLine)
                lines << best;
            lines.last() = qMax(lines.last(), best);
            inLine = true;
        } else {
            inLine = false;
        }
    }
    QCOMPARE(lines.size(), lifestyle->count());
    for (int i = 0; i < lines.size(); ++i)
        QVERIFY2(lines.at(i) >= 4.5, qPrintable(QStringLiteral("line %1: %2").arg(i).arg(lines.at(i))));
}

void TestEnergyWindow::summaryTrackersKeepTheirRoom()
{
    // A window as high as a laptop's screen allows: every card shown, the energy and stress
    // trackers below them keep the height their scale and dates need; the page scrolls instead.
    EnergyWindow window;
    QVERIFY(window.openFile(m_scans[0].path, m_scans[0].id, 1));
    window.resize(1600, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.form()->stackedWidget->currentWidget(), window.form()->SummaryTab);
    for (TrackerWidget *tracker : { window.energyTracker(), window.stressTracker() }) {
        QTRY_VERIFY2(tracker->height() >= 170, qPrintable(QString::number(tracker->height())));
        auto *scroll = window.findChild<QScrollArea *>(QStringLiteral("SummaryScrollArea"));
        QVERIFY(scroll && scroll->widget()->isAncestorOf(tracker));
        scroll->ensureWidgetVisible(tracker);
        QTRY_VERIFY(tracker->visibleRegion().boundingRect().height() >= 170);
    }
    for (CardWidget *card : window.summaryCards())
        QVERIFY(!card->isHidden());
}

// The summary's rows: each row of cards between two stretches that take their share of a wide
// view (the cards stand in the middle), and the trackers' row with twice the weight of a card row.
void TestEnergyWindow::summaryRowsShareTheirWidth()
{
    EnergyWindow window;
    QVERIFY(window.openFile(m_scans[0].path, m_scans[0].id, 1));
    window.resize(1600, 1000);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Ui_EnergyWindow *ui = window.form();
    for (QBoxLayout *row : { static_cast<QBoxLayout *>(ui->SummaryMainCardsLayout),
                             static_cast<QBoxLayout *>(ui->SummaryAddCardsLayout) }) {
        QVERIFY(row->itemAt(0)->spacerItem());
        QVERIFY(row->itemAt(row->count() - 1)->spacerItem());
        for (int i = 0; i < row->count(); ++i)
            QCOMPARE(row->stretch(i), 1);
    }
    auto *column = qobject_cast<QBoxLayout *>(ui->SummaryAddCardsWidget->parentWidget()->layout());
    QVERIFY(column);
    QCOMPARE(column->count(), 3);
    QCOMPARE(column->stretch(0), 1);
    QCOMPARE(column->stretch(1), 1);
    QCOMPARE(column->stretch(2), 2);

    // On a wide view the four main cards leave room on both sides, about the same.
    QCoreApplication::processEvents();
    const auto &cards = window.summaryCards();
    const QRect first = cards.at(0)->geometry();
    const QRect last = cards.at(3)->geometry();
    const int rowWidth = cards.at(0)->parentWidget()->width();
    const int left = first.left();
    const int right = rowWidth - 1 - last.right();
    QVERIFY2(left > 50 && right > 50 && qAbs(left - right) <= 12,
             qPrintable(QStringLiteral("%1 and %2 of %3").arg(left).arg(right).arg(rowWidth)));
}

// Tab goes through the summary's cards as they stand: the main row from left to right, then the
// row below it from left to right.
void TestEnergyWindow::summaryTabGoesThroughTheCardsAsTheyStand()
{
    EnergyWindow window;
    QVERIFY(window.openFile(m_scans[0].path, m_scans[0].id, 1));
    window.resize(1600, 1000);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCoreApplication::processEvents();
    QVector<CardWidget *> cards = window.summaryCards();
    for (CardWidget *card : cards)
        QVERIFY(card->isVisible());

    QStringList standing;
    std::sort(cards.begin(), cards.end(), [&window](CardWidget *a, CardWidget *b) {
        const QPoint pa = a->mapTo(&window, QPoint());
        const QPoint pb = b->mapTo(&window, QPoint());
        return std::make_pair(pa.y(), pa.x()) < std::make_pair(pb.y(), pb.x());
    });
    for (CardWidget *card : cards)
        standing << card->title();
    Ui_EnergyWindow *ui = window.form();
    QStringList expected;
    for (QAction *action :
         { ui->actionLifestyle, ui->actionEnergy_field, ui->actionChakras, ui->actionAnalysis,
           ui->actionBalance, ui->actionEnneagram, ui->actionDoshas, ui->actionVertebras, ui->actionTeeth })
        expected << action->text();
    QCOMPARE(standing, expected);

    // From the first card's button, Tab after Tab, noting each card the focus enters.
    QWidget *start = nullptr;
    for (QToolButton *button : cards.first()->findChildren<QToolButton *>()) {
        if (!start && button->isVisible() && (button->focusPolicy() & Qt::TabFocus))
            start = button;
    }
    QVERIFY(start);
    start->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), start);
    QStringList visited { cards.first()->title() };
    for (int step = 0; step < 100 && visited.size() < cards.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        for (CardWidget *card : cards) {
            if (card->isAncestorOf(QApplication::focusWidget()) && visited.last() != card->title())
                visited << card->title();
        }
    }
    QCOMPARE(visited, expected);
}

void TestEnergyWindow::summaryFitsANarrowView_data()
{
    QTest::addColumn<int>("width");
    // The window beside the main window's lists on a screen 1000 pixels wide, and narrower.
    QTest::newRow("640") << 640;
    QTest::newRow("560") << 560;
}

// The summary's cards fit the width of their view: nothing runs under the scroll bar or past the
// right edge (where no horizontal scroll bar reaches it), and every card's text shows all its
// lines. The window is a page of the main window, which gives it less than its own least width.
void TestEnergyWindow::summaryFitsANarrowView()
{
    QFETCH(int, width);
    QWidget host;
    auto *window = new EnergyWindow(&host);
    QVERIFY(window->openFile(m_scans[0].path, m_scans[0].id, 1));
    host.resize(width, 700);
    window->setGeometry(0, 0, width, 700);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(window->form()->stackedWidget->currentWidget(), window->form()->SummaryTab);
    auto *scroll = window->findChild<QScrollArea *>(QStringLiteral("SummaryScrollArea"));
    QVERIFY(scroll);
    QTRY_VERIFY(scroll->viewport()->width() < width);
    QTRY_VERIFY2(
        scroll->widget()->width() <= scroll->viewport()->width(),
        qPrintable(
            QStringLiteral("%1 in %2").arg(scroll->widget()->width()).arg(scroll->viewport()->width())));
    for (CardWidget *card : window->summaryCards()) {
        if (card->isHidden())
            continue;
        const QRect shown(card->mapTo(scroll->viewport(), QPoint(0, 0)), card->size());
        QVERIFY2(shown.right() < scroll->viewport()->width(),
                 qPrintable(QStringLiteral("%1 ends at %2 of %3")
                                .arg(card->title())
                                .arg(shown.right())
                                .arg(scroll->viewport()->width())));
        for (QLabel *label : card->findChildren<QLabel *>()) {
            if (label->isHidden() || !label->hasHeightForWidth())
                continue;
            QVERIFY(label->geometry().right() < card->width());
            QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                     qPrintable(QStringLiteral("%1: %2 of %3 px high")
                                    .arg(card->title())
                                    .arg(label->height())
                                    .arg(label->heightForWidth(label->width()))));
        }
    }
}

namespace {

// Where a shown line ends inside a word of the whole text: between two letters or digits of one
// script, or before a mark that never starts a line (a colon after its word).
bool breaksInsideAWord(const QString &whole, int at)
{
    if (at <= 0 || at >= whole.size())
        return false;
    const QChar before = whole.at(at - 1);
    const QChar after = whole.at(at);
    if (before.isSpace() || after.isSpace())
        return false;
    if (QStringLiteral(":;,.!?%)\uff1a\uff0c\u3002\u3001\uff09").contains(after))
        return true;
    return before.isLetterOrNumber() && after.isLetterOrNumber() && before.script() == after.script();
}

// Checks the lines a card shows against its whole text: each line is the next piece of the text,
// or that piece cut short with "…" while the tool tip holds the whole text.
QString wordCheck(const QStringList &lines, const QString &whole, const QString &tip)
{
    int at = 0;
    for (const QString &line : lines) {
        while (at < whole.size() && whole.at(at).isSpace())
            ++at;
        if (line.endsWith(QChar(0x2026))) {
            if (tip != whole)
                return QStringLiteral("\"%1\" cut short without the whole text in the tool tip").arg(line);
            const QString kept = line.chopped(1);
            if (whole.mid(at, kept.size()) != kept)
                return QStringLiteral("\"%1\" is not the next piece of \"%2\"").arg(line, whole);
            while (at < whole.size() && !whole.at(at).isSpace())
                ++at;
            continue;
        }
        if (whole.mid(at, line.size()) != line)
            return QStringLiteral("\"%1\" is not the next piece of \"%2\"").arg(line, whole);
        at += line.size();
        if (breaksInsideAWord(whole, at))
            return QStringLiteral("\"%1\" ends inside a word of \"%2\"").arg(line, whole);
    }
    return QString();
}

// A line the label cannot hold even in its smallest font (three fifths of its own): one that runs
// past the card's edge.
QString widthCheck(const QStringList &lines, const QLabel *label)
{
    QFont smallest = label->font();
    if (smallest.pixelSize() > 0)
        smallest.setPixelSize(qMax(1, smallest.pixelSize() * 3 / 5));
    else
        smallest.setPointSizeF(smallest.pointSizeF() * 3 / 5);
    const QFontMetrics metrics(smallest);
    const int room = label->contentsRect().width() - 2 * label->margin();
    for (const QString &line : lines)
        if (metrics.horizontalAdvance(line) > room)
            return QStringLiteral("\"%1\" is wider than its %2 px").arg(line).arg(room);
    return QString();
}

} // namespace

void TestEnergyWindow::summaryWordsStayWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");
    // The window beside the main window's lists in a main window of 1000 × 700 pixels.
    for (const char *code : { "ru", "es", "de", "cn" })
        QTest::newRow(code) << QString::fromLatin1(code) << 640;
    QTest::newRow("ru, narrower") << QStringLiteral("ru") << 520;
}

// In each language the summary's cards break their lines between words only; a card is as wide as
// its widest word in the smaller font, so no word is cut short.
void TestEnergyWindow::summaryWordsStayWhole()
{
    QFETCH(QString, language);
    QFETCH(int, width);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/lang/lumetra_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    const auto english = qScopeGuard([&translator] {
        QCoreApplication::removeTranslator(&translator);
        AnalysisZonesList::instance()->loadItems();
        TranslatedTables::rebuild();
    });
    AnalysisZonesList::instance()->loadItems();
    TranslatedTables::rebuild();

    QWidget host;
    auto *window = new EnergyWindow(&host);
    QVERIFY(window->openFile(m_scans[1].path, m_scans[1].id, 1));
    host.resize(width, 700);
    window->setGeometry(0, 0, width, 700);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    auto *scroll = window->findChild<QScrollArea *>(QStringLiteral("SummaryScrollArea"));
    QVERIFY(scroll);
    // A row wider than the view (a word the cards keep whole) scrolls sideways: every card stays
    // in reach.
    QTRY_VERIFY(scroll->widget()->width() <= scroll->viewport()->width()
                || scroll->horizontalScrollBar()->isVisible());
    // A picture of the cards for a person to look at.
    const QString pictures
        = qEnvironmentVariable("LUMETRA_BINARY_DIR", m_dir.path()) + QStringLiteral("/pictures");
    QDir().mkpath(pictures);
    QVERIFY(
        window->grab().save(pictures + QStringLiteral("/summary-words-%1-%2.png").arg(language).arg(width)));
    int lines = 0;
    for (CardWidget *card : window->summaryCards()) {
        if (card->isHidden())
            continue;
        QLabel *title = nullptr;
        QLabel *text = nullptr;
        for (QLabel *label : card->findChildren<QLabel *>()) {
            if (!title && label->text() == card->title())
                title = label;
            else if (!text && !card->text().isEmpty() && label->text() == card->text())
                text = label;
        }
        QVERIFY(title);
        QString problem = wordCheck(card->shownTitleLines(), card->title(), title->toolTip());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        problem = widthCheck(card->shownTitleLines(), title);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        lines += card->shownTitleLines().size();
        if (!text)
            continue;
        QTextDocument document;
        document.setHtml(card->text());
        problem = wordCheck(card->shownTextLines(), document.toPlainText(), text->toolTip());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY2(!card->shownTextLines().join(QString()).contains(QChar(0x2026)), qPrintable(card->text()));
        problem = widthCheck(card->shownTextLines(), text);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        lines += card->shownTextLines().size();
    }
    QVERIFY(lines > 9);
}

// The chakra card names and shows the chart as its page does, whichever view the user picks.
void TestEnergyWindow::chakraCardFollowsTheView()
{
    AppConfig::instance()->setValue(QStringLiteral("chakrawidget/onlyCenters"), true);
    EnergyWindow window;
    QVERIFY(window.openFile(m_scans[1].path, m_scans[1].id, 1));
    window.resize(1200, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Ui_EnergyWindow *ui = window.form();
    CardWidget *card = window.summaryCards().at(2);
    auto *picture = card->findChild<SimpleImagePanel *>();
    QVERIFY(picture);
    const auto chartPicture = [&window] {
        return window.findChild<ChakraWidget *>()
            ->getAsPicture(QSize(512, 512), window.devicePixelRatioF(), false, false)
            .toImage();
    };
    const auto cardMatchesTheChart = [&] {
        const QImage shown = picture->picture().toImage();
        const QImage expected
            = chartPicture().scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return shown.convertToFormat(QImage::Format_ARGB32)
            == expected.convertToFormat(QImage::Format_ARGB32);
    };
    QCOMPARE(ui->actionChakras->text(), QStringLiteral("Nervous centers"));
    QCOMPARE(card->title(), QStringLiteral("Nervous centers"));
    QVERIFY(cardMatchesTheChart());
    const QImage centres = picture->picture().toImage();

    ui->actionChakras->trigger();
    QTest::mouseClick(ui->ChakraOnlyCentersButton, Qt::LeftButton);
    QCOMPARE(ui->actionChakras->text(), QStringLiteral("Chakras"));
    QCOMPARE(card->title(), QStringLiteral("Chakras"));
    QVERIFY(picture->picture().toImage() != centres);
    QVERIFY(cardMatchesTheChart());

    QTest::mouseClick(ui->ChakraSimpleViewButton, Qt::LeftButton);
    QVERIFY(cardMatchesTheChart());
    QTest::mouseClick(ui->ChakraOnlyCentersButton, Qt::LeftButton);
    QCOMPARE(card->title(), QStringLiteral("Nervous centers"));
    QVERIFY(cardMatchesTheChart());
}

void TestEnergyWindow::pageTextsInANarrowWindow_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("header");
    QTest::newRow("chakras") << "actionChakras"
                             << "ChakrasHeaderLabel";
    QTest::newRow("diagrams") << "actionDiagram"
                              << "";
    QTest::newRow("summary") << "actionSummary"
                             << "SummaryHeaderLabel";
}

// In a window narrower than a page's title and buttons, the title wraps and shows all its
// lines, and each button shows its whole text or its text cut at the end with "…", the whole
// text in its tool tip; nothing runs past the page's right edge. The rows of switches of the
// chakra and diagram pages go on further lines instead: every one of their buttons is whole.
void TestEnergyWindow::pageTextsInANarrowWindow()
{
    QFETCH(QString, page);
    QFETCH(QString, header);
    QWidget host;
    auto *window = new EnergyWindow(&host);
    QVERIFY(window->openFile(m_scans[0].path, m_scans[0].id, 1));
    const int width = 520;
    host.resize(width, 700);
    window->setGeometry(0, 0, width, 700);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    auto *action = window->findChild<QAction *>(page);
    QVERIFY(action && action->isVisible());
    action->trigger();
    QWidget *shownPage = window->form()->stackedWidget->currentWidget();
    QVERIFY(shownPage && shownPage->isVisible());
    QTest::qWait(50);
    if (!header.isEmpty()) {
        auto *label = window->findChild<QLabel *>(header);
        QVERIFY(label && label->isVisible());
        QVERIFY(label->wordWrap());
        QTRY_VERIFY2(
            label->height() >= label->heightForWidth(label->width()),
            qPrintable(
                QStringLiteral("%1 of %2").arg(label->height()).arg(label->heightForWidth(label->width()))));
        QVERIFY(label->mapTo(shownPage, QPoint(label->width(), 0)).x() <= shownPage->width());
    }
    int squeezed = 0;
    for (QToolButton *button : shownPage->findChildren<QToolButton *>()) {
        const bool showsText = !button->text().isEmpty()
            && (button->toolButtonStyle() != Qt::ToolButtonIconOnly || button->icon().isNull());
        if (!button->isVisible() || !showsText
            || button->parentWidget() == window->form()->AnalysisRecommendationsText)
            continue;
        if (button->width() >= button->sizeHint().width())
            continue;
        ++squeezed;
        QVERIFY2(ButtonTextElider::isInstalled(button), qPrintable(button->objectName() + button->text()));
        const QString shown = ButtonTextElider::shownText(button);
        QVERIFY2(shown.endsWith(QChar(0x2026)) && button->text().startsWith(shown.chopped(1)),
                 qPrintable(shown));
    }
    for (QToolButton *button : shownPage->findChildren<QToolButton *>())
        if (button->isVisible() && button->parentWidget() != window->form()->AnalysisRecommendationsText)
            QVERIFY2(button->mapTo(shownPage, QPoint(button->width(), 0)).x() <= shownPage->width(),
                     qPrintable(button->objectName()));
    if (page != QLatin1String("actionSummary"))
        QCOMPARE(squeezed, 0);
}

void TestEnergyWindow::productsFromTheServer()
{
    EnergyWindow window;
    // Both product pages are report viewers with remote pictures.
    auto *products = qobject_cast<ExtTextBrowser *>(window.productsBrowser());
    QVERIFY(products);
    QVERIFY(qobject_cast<ExtTextBrowser *>(window.products2Browser()));
    QVERIFY(window.openFile(m_scans[2].path, m_scans[2].id, 1));
    window.show();
    window.form()->actionProducts->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(window.reportLoaded(), 20000);
    const QString text = products->toPlainText();
    // The product list is UTF-8: a German title arrives whole.
    QVERIFY2(text.contains(QString::fromUtf8("Kräutertee Ruhe – Abendmischung")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Morning Balance Tea")));
    // The list is the shown scan's own.
    QVERIFY(text.contains(QStringLiteral("Personal plan for scan %1").arg(m_scans[2].id)));

    // Pictures come from the server over http on this machine, each product its own.
    const QUrl found(m_server->base() + QStringLiteral("/images/product1.png"));
    const QUrl third(m_server->base() + QStringLiteral("/images/product3.png"));
    const QImage alert = ExtTextBrowser::errorPicture();
    QTRY_VERIFY_WITH_TIMEOUT(products->pendingCount() == 0
                                 && products->getImageResources().value(third).value<QImage>().size()
                                     == QSize(50, 80),
                             20000);
    QVERIFY(products->loadingLabel()->isHidden());
    const QImage picture = products->getImageResources().value(found).value<QImage>();
    QCOMPARE(picture.size(), QSize(400, 200));
    QVERIFY(picture != products->waitingPicture());
    // Plain http to another host is not fetched.
    const QUrl elsewhere(QStringLiteral("http://products.example.com/tea.png"));
    QCOMPARE(products->loadResource(QTextDocument::ImageResource, elsewhere).value<QImage>(), alert);
    QCOMPARE(products->pendingCount(), 0);
    QCOMPARE(products->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("file:///etc/hosts")))
                 .value<QImage>(),
             alert);
    QVERIFY(!window.products2Browser()->toPlainText().isEmpty());

    // Links from the list open only over http, https and mail.
    QList<QUrl> opened;
    LinkOpener::setOpener([&opened](const QUrl &url) {
        opened << url;
        return true;
    });
    emit products->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
    emit products->anchorClicked(QUrl(m_server->base() + QStringLiteral("/products/1")));
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().path(), QStringLiteral("/products/1"));
    LinkOpener::setOpener([](const QUrl &) { return true; });

    // Once the product report is shown, its pictures go into the conclusions report too, also
    // one that never arrived: it comes as the browser shows it, the alert icon.
    QTextCursor end(products->document());
    end.movePosition(QTextCursor::End);
    end.insertHtml(QStringLiteral("<img src=\"%1\" width=\"40\" height=\"30\">").arg(elsewhere.toString()));
    const std::unique_ptr<EnergyFullReport> report
        = window.createConclusionsReport({ QStringLiteral("efield") });
    QVERIFY(report->resources().contains(found));
    QCOMPARE(report->resources().value(found).value<QImage>().size(), QSize(400, 200));
    QVERIFY(report->resources().contains(elsewhere));
    QCOMPARE(report->resources().value(elsewhere).value<QImage>(), ExtTextBrowser::errorPicture());

    // The scan's report is now in the cache: a second window shows it at once.
    EnergyWindow second;
    QVERIFY(second.openFile(m_scans[2].path, m_scans[2].id, 1));
    QVERIFY(second.reportLoaded());
}

void TestEnergyWindow::failedReportDownloads()
{
    EnergyWindow shown;
    QVERIFY(shown.openFile(m_scans[3].path, m_scans[3].id, 1));
    QTRY_VERIFY_WITH_TIMEOUT(shown.reportLoaded(), 20000);
    const QString list = shown.productsBrowser()->toPlainText();

    // A scan id the server does not know: the download fails.
    EnergyWindow failing;
    DownloadSource *reports
        = ContentSourceManager::instance()->getDownloadSource(ContentSourceManager::REPORT_DOWNLOAD_SOURCE);
    QSignalSpy finished(reports, &DownloadSource::finished);
    QVERIFY(failing.openFile(m_scans[0].path, 987654, 1));
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    QVERIFY(finished.first().at(1).toBool());
    const QString error = failing.productsBrowser()->toPlainText();
    QVERIFY2(error.startsWith(QStringLiteral("Download failed: ")), qPrintable(error));
    // The error names neither the address nor the login in its query.
    QVERIFY2(!error.contains(QStringLiteral("login=")) && !error.contains(QStringLiteral("pass="))
                 && !error.contains(QStringLiteral("http")),
             qPrintable(error));
    QVERIFY(!failing.reportLoaded());
    QVERIFY(failing.productsBrowser()->toHtml().contains(QStringLiteral("#d31145")));
    // Another scan's failure leaves this window's product list alone.
    QCOMPARE(shown.productsBrowser()->toPlainText(), list);
}

void TestEnergyWindow::productsPdf()
{
    EnergyWindow window;
    QVERIFY(window.openFile(m_scans[2].path, m_scans[2].id, 1));
    QTRY_VERIFY_WITH_TIMEOUT(window.reportLoaded(), 20000);
    const QSizeF screenPage = window.productsBrowser()->document()->pageSize();
    auto seam = ScriptedDialogHandler::install();
    const QString path = m_dir.filePath(QStringLiteral("products"));
    seam->handler->answerFile(path);
    seam->handler->answerFile(QString());
    window.form()->ProductsSaveAsPDFButton->click();
    window.form()->Products2SaveAsPDFButton->click();
    QCOMPARE(seam->handler->fileRequests.size(), 2);
    QVERIFY(seam->handler->fileRequests.first().startPath.endsWith(QStringLiteral(" - Mia (products).pdf")));
    QVERIFY(QFile::exists(path + QStringLiteral(".pdf")));

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), { path + QStringLiteral(".pdf") });
    QVERIFY(info.waitForFinished(30000));
    const QString pages = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(pages.contains(QStringLiteral("(A4)")), qPrintable(pages));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), { path + QStringLiteral(".pdf"), QStringLiteral("-") });
    QVERIFY(text.waitForFinished(30000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(words.contains(QString::fromUtf8("Kräutertee Ruhe")), qPrintable(words));
    // The page on screen keeps its own layout.
    QCOMPARE(window.productsBrowser()->document()->pageSize(), screenPage);
}

namespace {

// The sizes of the server's pictures that the window's products page shows; empty while any is
// still on its way.
QList<QSize> shownProductPictures(const EnergyWindow &window)
{
    auto *browser = qobject_cast<ExtTextBrowser *>(window.productsBrowser());
    if (!browser || !window.reportLoaded() || browser->pendingCount() > 0)
        return {};
    QList<QSize> sizes;
    const QMap<QUrl, QVariant> pictures = browser->getImageResources();
    for (auto it = pictures.constBegin(); it != pictures.constEnd(); ++it) {
        if (!it.key().scheme().startsWith(QStringLiteral("http")))
            continue;
        const QImage picture = it.value().value<QImage>();
        if (picture.isNull() || picture == browser->waitingPicture())
            return {};
        sizes << picture.size();
    }
    return sizes;
}

// The sizes of the pictures in a PDF file, as pdfimages lists them.
QList<QSize> pdfPictureSizes(const QString &path)
{
    QProcess list;
    list.start(QStringLiteral("pdfimages"), { QStringLiteral("-list"), path });
    if (!list.waitForFinished(30000))
        return {};
    QList<QSize> sizes;
    const QStringList lines = QString::fromUtf8(list.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList columns = line.simplified().split(QLatin1Char(' '));
        if (columns.size() > 4 && columns.at(2) == QLatin1String("image"))
            sizes << QSize(columns.at(3).toInt(), columns.at(4).toInt());
    }
    return sizes;
}

} // namespace

// The PDF of the products page holds the pictures the page shows: those just downloaded, and
// those a second window of the same scan took from the browser's cache.
void TestEnergyWindow::productsPdfHoldsThePagesPictures()
{
    EnergyWindow first;
    EnergyWindow second;
    int round = 0;
    for (EnergyWindow *window : { &first, &second }) {
        QVERIFY(window->openFile(m_scans[2].path, m_scans[2].id, 1));
        window->resize(1000, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->form()->actionProducts->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!shownProductPictures(*window).isEmpty(), 20000);
        const QList<QSize> shown = shownProductPictures(*window);
        QVERIFY(shown.contains(QSize(400, 200)));

        auto seam = ScriptedDialogHandler::install();
        const QString path = m_dir.filePath(QStringLiteral("products-pictures-%1").arg(round++));
        seam->handler->answerFile(path);
        window->form()->ProductsSaveAsPDFButton->click();
        QCOMPARE(seam->handler->fileRequests.size(), 1);
        const QList<QSize> printed = pdfPictureSizes(path + QStringLiteral(".pdf"));
        for (const QSize &size : shown)
            QVERIFY2(printed.contains(size),
                     qPrintable(QStringLiteral("window %1: %2x%3 not in the PDF (%4 pictures)")
                                    .arg(round)
                                    .arg(size.width())
                                    .arg(size.height())
                                    .arg(printed.size())));
    }
}

void TestEnergyWindow::informationPopups()
{
    EnergyWindow window;
    QVERIFY(window.openFile(m_scans[0].path, m_scans[0].id, 1));
    window.show();
    Ui_EnergyWindow *ui = window.form();
    const auto popups = [&window] { return window.findChildren<QuickInfoWidget *>(); };
    const auto shownText = [&]() {
        const QList<QuickInfoWidget *> open = popups();
        return open.size() == 1 ? open.first()->findChild<QTextEdit *>()->toPlainText() : QString();
    };

    ui->FingersInfoButton->click();
    QCOMPARE(popups().size(), 1);
    QCOMPARE(popups().first()->parentWidget(), ui->FingersTab);
    QVERIFY(shownText().startsWith(QStringLiteral("Here you can see the actual sectors distribution")));
    ui->DiagramInfoButton->click();
    QTRY_COMPARE(popups().size(), 1);
    QVERIFY(shownText().contains(QStringLiteral("Area parameter of glow")));
    ui->EnergyDiagramButton->click();
    ui->DiagramInfoButton->click();
    QTRY_COMPARE(popups().size(), 1);
    QVERIFY(shownText().contains(QStringLiteral("Energy parameter (Area * Intensity")));
    ui->LifestyleInfoButton->click();
    QTRY_COMPARE(popups().size(), 1);
    QVERIFY(popups().first()->findChild<QTextEdit *>()->toHtml().contains(QStringLiteral("<table")));
    ui->ChakraInfoButton->click();
    QTRY_COMPARE(popups().size(), 1);
    QCOMPARE(popups().first()->parentWidget(), ui->ChakrasFieldTab);
    QVERIFY(!shownText().isEmpty());
}

void TestEnergyWindow::sphereAndTypeDescriptions()
{
    EnergyWindow window;
    QVERIFY(window.openFile(m_scans[0].path, m_scans[0].id, 1));
    window.resize(1200, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Ui_EnergyWindow *ui = window.form();
    auto seam = ScriptedDialogHandler::install();

    // A click on a lifestyle sphere opens that sphere's description.
    ui->actionLifestyle->trigger();
    LifeStyleWidget *lifestyle = window.lifestyleWidget();
    QTRY_VERIFY(lifestyle->count() > 0 && !lifestyle->item(0).rect.isEmpty());
    QTest::mouseClick(lifestyle, Qt::LeftButton, Qt::NoModifier, lifestyle->item(0).rect.center());
    QCOMPARE(seam->handler->dialogs.size(), 1);
    QDialog *sphere = seam->handler->dialogs.first();
    QVERIFY(qobject_cast<SphereDialog *>(sphere));
    const QString description = window.document()->lifestyleParams()->fullDescription(0);
    QVERIFY(!description.isEmpty());
    auto *shown = sphere->findChild<QLabel *>(QStringLiteral("DescriptionLabel"));
    QVERIFY(shown);
    QCOMPARE(shown->text(), description);

    // A click on an enneagram type's circle tells that type's title and description.
    ui->actionEnneagram->trigger();
    RadarDiagramWidget *enneagram = window.enneagramWidget();
    QTRY_VERIFY(!enneagram->items().isEmpty() && !enneagram->items().first().rect.isEmpty());
    const RadarItem item = enneagram->items().first();
    QTest::mouseClick(enneagram, Qt::LeftButton, Qt::NoModifier, item.rect.center().toPoint());
    QCOMPARE(seam->handler->messageRequests.size(), 1);
    const MessageRequest &request = seam->handler->messageRequests.first();
    const EnneagramParams *types = window.document()->enneagramParams();
    QCOMPARE(request.kind, MessageRequest::Information);
    QCOMPARE(request.parent.data(), &window);
    QCOMPARE(request.title, types->title(item.type));
    QCOMPARE(request.text, types->fullDescription(item.type));
    QVERIFY(!request.text.isEmpty());
}

void TestEnergyWindow::offlineThenOnline()
{
    EnergyWindow window;
    QVERIFY(window.openFile(m_scans[5].path));
    QCOMPARE(visiblePages(window), QStringList { "actionFingers" });
    Ui_EnergyWindow *ui = window.form();
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->FingersTab);
    // A tab is shown, so its Report action is there too.
    QVERIFY(ui->actionConclusions->isVisible());
    QVERIFY(!ui->actionExportParameters->isVisible());
    for (FingerPanel *panel : window.fingersGrid()->getPanels())
        QVERIFY(!panel->getOriginalImage().isNull());

    // The same window then shows an online scan: the partner products page comes back.
    QVERIFY(window.openFile(m_scans[1].path, m_scans[1].id, 1));
    QVERIFY(ui->actionProducts2->isVisible());
    QCOMPARE(visiblePages(window), kAllPages);
    QCOMPARE(window.fingersGrid()->getPanels().size(), 10);
}

void TestEnergyWindow::offlineScanKeepsThePalette_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("palette");
    QTest::newRow("original image") << QStringLiteral("ShowOriginalImageButton") << int(PALETTE_GREY);
    QTest::newRow("energy palette") << QStringLiteral("ShowOldPaletteButton") << int(PALETTE_OLD);
    QTest::newRow("contrast palette") << QStringLiteral("ShowNewPaletteButton") << int(PALETTE_NEW);
}

// The user picks a palette, then the window shows an offline scan (its own grid) and a computed
// one: the pictures keep the chosen palette throughout, and closing stores that choice.
void TestEnergyWindow::offlineScanKeepsThePalette()
{
    QFETCH(QString, button);
    QFETCH(int, palette);
    {
        EnergyWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *switchButton = window.findChild<QToolButton *>(button);
        QVERIFY(switchButton);
        window.form()->actionFingers->trigger();
        QTest::mouseClick(switchButton, Qt::LeftButton);
        QVERIFY(switchButton->isChecked());

        QVERIFY(window.openFile(m_scans[5].path));
        QVERIFY(window.fingersGrid()->count() > 0);
        for (FingerPanel *panel : window.fingersGrid()->getPanels())
            QCOMPARE(panel->showImagePalette(), palette);
        QVERIFY(switchButton->isChecked());

        QVERIFY(window.openFile(m_scans[1].path, m_scans[1].id, 1));
        for (FingerPanel *panel : window.fingersGrid()->getPanels())
            QCOMPARE(panel->showImagePalette(), palette);
        QVERIFY(window.openFile(m_scans[5].path));
        for (FingerPanel *panel : window.fingersGrid()->getPanels())
            QCOMPARE(panel->showImagePalette(), palette);
    }
    QCOMPARE(AppConfig::instance()->intValue(QStringLiteral("viewFullScan/palette"), -1), palette);
}

// The window shows an offline scan after a computed one: its Report opens for the offline
// scan's person, without the pictures the charts still hold of the scan before.
void TestEnergyWindow::offlineReportAfterAnOnlineScan()
{
    EnergyWindow window;
    QVERIFY(window.openFile(m_scans[0].path, m_scans[0].id, 1));
    QVERIFY(window.openFile(m_scans[5].path));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Ui_EnergyWindow *ui = window.form();
    QCOMPARE(visiblePages(window), QStringList { "actionFingers" });
    QWidget *button = ui->mainToolBar->widgetForAction(ui->actionConclusions);
    QVERIFY(button);
    QVERIFY(button->isVisible());

    // The user's module order of full scans, Lifestyle second.
    AppConfig *config = AppConfig::instance();
    const QList<QPair<QString, bool>> order {
        { "about", true },        { "lifestyle", true },     { "efield", true },        { "analysis", false },
        { "areadiagram", true },  { "energydiagram", true }, { "energybalance", true }, { "chakras", true },
        { "chakrasdescr", true }, { "doshas", true },        { "vertebra", true },      { "teeth", true },
        { "enneagram", true },    { "biorhythms", true },    { "yinyang", true },       { "organs", true }
    };
    config->setKeyValue<bool>(QStringLiteral("fullreport/tabs"), order);

    auto seam = ScriptedDialogHandler::install();
    QStringList modules;
    seam->handler->useDialog([&modules, &window](QDialog *dialog) {
        if (auto *options = qobject_cast<FullReportOptionsDialog *>(dialog)) {
            // It belongs to the window, so it stands over it, also over a maximised one.
            QCOMPARE(options->parentWidget(), static_cast<QWidget *>(&window));
            modules = options->modules();
            options->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        }
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(seam->handler->dialogs.size(), 1);
    // Only what the scan has data for is offered, and the order kept for full scans stays.
    QCOMPARE(modules, QStringList { QStringLiteral("about") });
    QCOMPARE(config->keyValue<bool>(QStringLiteral("fullreport/tabs")), order);
    config->remove(QStringLiteral("fullreport/tabs"));
    const QList<EditDocumentWindow *> editors = window.findChildren<EditDocumentWindow *>();
    QCOMPARE(editors.size(), 1);
    EditDocumentWindow *editor = editors.first();
    const QString person = window.document()->userName();
    QVERIFY(!person.isEmpty());
    QVERIFY2(editor->title().endsWith(QStringLiteral(" - %1 (Conclusions)").arg(person)),
             qPrintable(editor->title()));
    QTextDocument *report = editor->editor()->document();
    for (const char *name : { "aura.png", "chakras.png", "diagram.png", "orgbalance.png", "meridian0.png" })
        QVERIFY2(!editor->editor()->toHtml().contains(QStringLiteral("src=\"%1\"").arg(QLatin1String(name))),
                 name);
    QVERIFY(!report->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("logo.png"))).isNull());
    // No place for a picture the report does not have: every picture shown is the report's own
    // or a built-in one.
    int pictures = 0;
    for (QTextBlock block = report->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QString name = format.toImageFormat().name();
            ++pictures;
            QVERIFY2(name == QLatin1String("logo.png") || name.startsWith(QLatin1String(":/"))
                         || name.startsWith(QLatin1String("qrc:")),
                     qPrintable(name));
        }
    QVERIFY(pictures > 1);
    QVERIFY(editor->close());
    QTRY_VERIFY(window.findChildren<EditDocumentWindow *>().isEmpty());
}

void TestEnergyWindow::reportWindowScrollsAtOnce_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::newRow("kept narrower than a sheet") << false;
    QTest::newRow("kept maximised") << true;
}

// Report, OK: the report window opens at the size kept from the last one, with the user's short
// choice of modules, and the first turn of the wheel over its sheet scrolls the text.
void TestEnergyWindow::reportWindowScrollsAtOnce()
{
    QFETCH(bool, maximised);
    AppConfig *config = AppConfig::instance();
    const auto restore = qScopeGuard([config] {
        config->remove(QStringLiteral("fullreport/tabs"));
        config->remove(QStringLiteral("energyfullreport/geometry_edit"));
    });
    {
        // The last report window, closed by the user.
        EditDocumentWindow last(QStringLiteral("energyfullreport"));
        last.loadHtml(QStringLiteral("<p>Earlier report</p>"), QStringLiteral("Earlier"));
        if (maximised) {
            last.showMaximized();
        } else {
            last.resize(700, 500);
            last.show();
        }
        QVERIFY(QTest::qWaitForWindowExposed(&last));
    }
    QVERIFY(!config->value(QStringLiteral("energyfullreport/geometry_edit")).toByteArray().isEmpty());
    // The user's choice: only the first module.
    QList<QPair<QString, bool>> choice;
    for (const char *id : { "about", "lifestyle", "efield", "analysis", "areadiagram", "energydiagram",
                            "energybalance", "chakras", "chakrasdescr", "doshas", "vertebra", "teeth",
                            "enneagram", "biorhythms", "yinyang", "organs" })
        choice.append({ QLatin1String(id), choice.isEmpty() });
    config->setKeyValue<bool>(QStringLiteral("fullreport/tabs"), choice);

    EnergyWindow window;
    QVERIFY(window.openFile(m_scans[0].path, m_scans[0].id, 1));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Ui_EnergyWindow *ui = window.form();
    auto seam = ScriptedDialogHandler::install();
    seam->handler->answerDialog(QDialog::Accepted);
    QTest::mouseClick(ui->mainToolBar->widgetForAction(ui->actionConclusions), Qt::LeftButton);
    QCOMPARE(seam->handler->dialogs.size(), 1);
    const QList<EditDocumentWindow *> editors = window.findChildren<EditDocumentWindow *>();
    QCOMPARE(editors.size(), 1);
    std::unique_ptr<EditDocumentWindow> report(editors.first());
    QVERIFY(QTest::qWaitForWindowExposed(report.get()));
    QCOMPARE(report->isMaximized(), maximised);
    QCoreApplication::processEvents();
    ExtTextEdit *editor = report->editor();
    QVERIFY(editor->getPageCount() > 1);
    QWidget *sheet = editor->viewport();
    const int textTop = editor->cursorRect(QTextCursor(editor->document())).top();
    const QPoint at = sheet->rect().center();
    QWheelEvent wheel(at, sheet->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(sheet, &wheel);
    QVERIFY2(editor->cursorRect(QTextCursor(editor->document())).top() < textTop,
             qPrintable(QStringLiteral("page step %1, viewport height %2")
                            .arg(editor->verticalScrollBar()->pageStep())
                            .arg(sheet->height())));
}

void TestEnergyWindow::fingerWithoutRecordOpensNothing()
{
    struct Opened
    {
        const FingerParam *record;
        QVector<int> sectors;
        QString title;
        ImagePaletteOptions palette;
    };
    QVector<Opened> opened;
    EnergyWindow::setFingerWindowOpener([&opened](const FingerParam *record, const QVector<int> &sectors,
                                                  const QString &title, ImagePaletteOptions palette) {
        opened.append({ record, sectors, title, palette });
        return nullptr;
    });

    EnergyWindow window;
    QVERIFY(window.openFile(m_scans[0].path, m_scans[0].id, 1));
    window.form()->actionShowOldPalette->trigger();
    QVERIFY(window.viewFinger(FingerType::FINGER_3R, 2));
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.at(0).record, window.document()->fingerParams(false)->get(FingerType::FINGER_3R));
    QVERIFY(opened.at(0).record);
    QCOMPARE(opened.at(0).sectors, QVector<int> { 2 });
    QCOMPARE(opened.at(0).title, window.getDefaultSaveFileName(QString(), QString()));
    QVERIFY(opened.at(0).title.contains(QStringLiteral("Boris")));
    QCOMPARE(opened.at(0).palette, PALETTE_OLD);
    // A click on a panel of the finger grid opens that finger with no sector chosen.
    FingerPanel *panel = window.fingersGrid()->panelForFinger(FingerType::FINGER_2L);
    QVERIFY(panel);
    emit panel->clicked(FingerType::FINGER_2L);
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened.at(1).record, window.document()->fingerParams(false)->get(FingerType::FINGER_2L));
    QCOMPARE(opened.at(1).sectors, QVector<int> { -1 });
    // An energy-field click on a sector opens it; sector -1 opens nothing.
    emit window.auraWidget()->clickedOnSector(FingerType::FINGER_1R, 5);
    emit window.auraWidget()->clickedOnSector(FingerType::FINGER_1R, -1);
    QCOMPARE(opened.size(), 3);
    QCOMPARE(opened.at(2).sectors, QVector<int> { 5 });

    // The offline scan has no finger results: clicks and hovering open and show nothing.
    QVERIFY(window.openFile(m_scans[5].path));
    QVERIFY(!window.viewFinger(FingerType::FINGER_3R, 2));
    emit window.auraWidget()->currentSelectionChanged(FingerType::FINGER_3R, 2);
    emit window.auraWidget()->clickedOnSector(FingerType::FINGER_3R, 2);
    QCOMPARE(opened.size(), 3);

    // Without an installed opener a finger with a record still opens nothing, and nothing breaks.
    EnergyWindow::setFingerWindowOpener({});
    QVERIFY(window.openFile(m_scans[0].path, m_scans[0].id, 1));
    QVERIFY(window.viewFinger(FingerType::FINGER_3R, 2));
    QCOMPARE(opened.size(), 3);
}

void TestEnergyWindow::doubleClickOpensOneFingerWindow_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("arabic");
    QTest::addColumn<bool>("afterOffline");
    QTest::newRow("fingers page") << "fingers" << false << false;
    QTest::newRow("fingers page, Arabic") << "fingers" << true << false;
    QTest::newRow("fingers page after an offline scan") << "fingers" << false << true;
    QTest::newRow("organs and systems") << "OSFingerPanel" << false << false;
    QTest::newRow("meridians, Arabic") << "YinYangFingerPanel" << true << false;
    QTest::newRow("energy field") << "energy field" << false << false;
    QTest::newRow("area diagram") << "area diagram" << false << false;
    QTest::newRow("energy diagram, Arabic") << "energy diagram" << true << false;
}

// A double click where a click opens a finger window opens that window once: the press opens it
// and the rest of the gesture opens nothing more. A click still opens it.
void TestEnergyWindow::doubleClickOpensOneFingerWindow()
{
    QFETCH(QString, place);
    QFETCH(bool, arabic);
    QFETCH(bool, afterOffline);
    lumetraInitResources();
    QTranslator translator;
    if (arabic) {
        QVERIFY(translator.load(QStringLiteral(":/lang/lumetra_ar.qm")));
        QCoreApplication::installTranslator(&translator);
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    }
    // The opener the program installs.
    EnergyWindow::setFingerWindowOpener([](const FingerParam *record, const QVector<int> &sectors,
                                           const QString &title, ImagePaletteOptions palette) -> QWidget * {
        return ViewFingerWindow::showFingerWindow(record, sectors, title, false, palette);
    });
    const auto restore = qScopeGuard([&translator] {
        closeFingerWindows();
        EnergyWindow::setFingerWindowOpener({});
        QCoreApplication::removeTranslator(&translator);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    });
    QVERIFY(shownFingerWindows().isEmpty());

    EnergyWindow window;
    if (afterOffline)
        QVERIFY(window.openFile(m_scans[5].path));
    QVERIFY(window.openFile(m_scans[0].path, m_scans[0].id, 1));
    window.resize(1200, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Ui_EnergyWindow *ui = window.form();

    QWidget *target = nullptr;
    QPoint at;
    FingerType::Type finger = FingerType::FINGER_1R;
    if (place == QLatin1String("fingers")) {
        ui->actionFingers->trigger();
        FingerPanel *panel = window.fingersGrid()->panelForFinger(FingerType::FINGER_3R);
        QVERIFY(panel);
        target = panel;
        at = panel->rect().center();
        finger = FingerType::FINGER_3R;
    } else if (place.endsWith(QLatin1String("FingerPanel"))) {
        // The second entry's copies of the grid's panels.
        const bool organs = place == QLatin1String("OSFingerPanel");
        QWidget *viewport = nullptr;
        QRect row;
        if (organs) {
            ui->actionScreening->trigger();
            QVERIFY(ui->ScreenTreeWidget->topLevelItem(1));
            viewport = ui->ScreenTreeWidget->viewport();
            row = ui->ScreenTreeWidget->visualItemRect(ui->ScreenTreeWidget->topLevelItem(1));
        } else {
            ui->actionYinYang->trigger();
            QVERIFY(ui->YinYangListWidget->count() > 1);
            viewport = ui->YinYangListWidget->viewport();
            row = ui->YinYangListWidget->visualItemRect(ui->YinYangListWidget->item(1));
        }
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, row.center());
        const QList<FingerPanel *> copies
            = window.findChildren<FingerPanel *>(QRegularExpression(QLatin1Char('^') + place));
        QVERIFY(!copies.isEmpty());
        target = copies.first();
        at = target->rect().center();
        finger = copies.first()->finger();
    } else if (place == QLatin1String("energy field")) {
        // On the ellipse of the front projection, in the middle of its first sector.
        ui->actionEnergy_field->trigger();
        AuraWidget *field = window.auraWidget();
        field->repaint();
        const AuraImageInfo &front = field->imageInfo(0, 1);
        QVERIFY(!front.sectors.isEmpty());
        const TAuraSector &sector = front.sectors.first();
        double span = sector.endAngle - sector.startAngle;
        if (span < 0)
            span += 2 * M_PI;
        const double middle = std::fmod(sector.startAngle + span / 2, 2 * M_PI);
        target = field;
        at = front.transform.map(QPointF(front.a * std::cos(middle), front.b * std::sin(middle))).toPoint();
        finger = sector.finger;
    } else {
        // Halfway out along the third spoke of the left circle.
        const bool area = place == QLatin1String("area diagram");
        ui->actionDiagram->trigger();
        QTest::mouseClick(area ? ui->AreaDiagramButton : ui->EnergyDiagramButton, Qt::LeftButton);
        DiagramWidget *diagram = area ? window.areaDiagram() : window.energyDiagram();
        QVERIFY(diagram->isVisible());
        diagram->repaint();
        const QVector<DiagramValue> &values
            = diagram->diagramData().at(diagram->getSelectedDiagram()).leftValues;
        QVERIFY(values.size() > 2);
        const DiagramWidgetPrivate *d = diagram->privatePart();
        target = diagram;
        at = calcPolarPoint(d->leftCenter(), DiagramGeometry::spokeAngle(2, values.size(), true),
                            d->radius() / 2);
        finger = values.at(2).finger;
    }
    // A layout shows the panels it was given at the next turn of the event loop.
    QTRY_VERIFY(target->isVisible());
    QVERIFY(target->rect().contains(at));
    const QPoint inWindow = target->mapTo(&window, at);
    QWindow *handle = window.windowHandle();
    // The pointer comes to the place first, as a user's does: the charts pick what lies under it.
    const auto pointAt = [&] {
        QTest::mouseMove(handle, inWindow + QPoint(1, 0));
        QTest::mouseMove(handle, inWindow);
    };

    pointAt();
    QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, inWindow);
    QCoreApplication::processEvents();
    QList<ViewFingerWindow *> opened = shownFingerWindows();
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first()->fingerPanel()->finger(), finger);
    closeFingerWindows();
    QVERIFY(shownFingerWindows().isEmpty());

    pointAt();
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, inWindow);
    QCoreApplication::processEvents();
    opened = shownFingerWindows();
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first()->fingerPanel()->finger(), finger);
}

void TestEnergyWindow::chakraDynamics()
{
    EnergyWindow window;
    QVERIFY(window.openFile(m_scans[1].path, m_scans[1].id, 1));
    window.form()->ChakraOnlyCentersButton->click();
    QVERIFY(window.chakraWidget()->onlyCenters());
    window.form()->ChakrasDynamicButton->click();
    ChakrasDynamicWindow *dynamics = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<ChakrasDynamicWindow *>(widget))
            dynamics = found;
    QVERIFY(dynamics);
    QVERIFY(dynamics->isVisible());
    QVERIFY(dynamics->isWindow());
    QVERIFY(dynamics->testAttribute(Qt::WA_DeleteOnClose));
    // The scans of the shown card arrive from the server.
    QTRY_VERIFY_WITH_TIMEOUT(!dynamics->model()->loading() && dynamics->model()->rowCount() > 0, 20000);
    QVERIFY2(!dynamics->model()->isError(), qPrintable(dynamics->model()->errorString()));
    QPointer<ChakrasDynamicWindow> guard(dynamics);
    QVERIFY(dynamics->close());
    QTRY_VERIFY(guard.isNull());
    window.form()->ChakraOnlyCentersButton->click();
}

void TestEnergyWindow::viewerShowsFullScans()
{
    registerResultsWindows();
    QVERIFY(ExpWindowFactory::defaultFactory()->hasCreator(ExperimentTypes::FULL_SCAN));
    {
        RequestLog &log = m_server->server().core().requests();
        log.clear();
        ViewExpWidget viewer;
        QVERIFY(viewer.loadFile(m_scans[0].path));
        auto *window = qobject_cast<EnergyWindow *>(viewer.shownWindow());
        QVERIFY(window);
        // A file from disk belongs to no card of the account: neither the trackers nor the chakra
        // dynamics ask the server about one.
        QCOMPARE(window->document()->cardId(), -1);
        QCOMPARE(window->energyTracker()->model()->cardId(), -1);
        QCOMPARE(window->stressTracker()->model()->cardId(), -1);
        window->form()->ChakrasDynamicButton->click();
        QPointer<ChakrasDynamicWindow> dynamics;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *found = qobject_cast<ChakrasDynamicWindow *>(widget))
                dynamics = found;
        QVERIFY(dynamics);
        QCOMPARE(dynamics->model()->cardId(), -1);
        QVERIFY(!dynamics->model()->loading());
        QVERIFY(!dynamics->model()->isError());
        QCOMPARE(dynamics->model()->rowCount(), 0);
        QCOMPARE(log.calls(QStringLiteral("exp_getExpList")).size(), 0);
        QCOMPARE(log.calls(QStringLiteral("exp_getParams")).size(), 0);
        QVERIFY(dynamics->close());
        QTRY_VERIFY(dynamics.isNull());
        QCOMPARE(window->hostWidget(), &viewer);
        QCOMPARE(window->document()->userName(), QStringLiteral("Boris"));
        QVERIFY(window->form()->actionChakras->isVisible());
        // A second scan reuses the viewer's full-scan window.
        QVERIFY(viewer.loadFile(m_scans[1].path));
        QCOMPARE(viewer.shownWindow(), window);
        QCOMPARE(window->document()->userName(), QStringLiteral("Anna"));
    }
    // A viewer given the results factory of its own does the same.
    ExpWindowFactory::setDefaultFactory(nullptr);
    QVERIFY(!ExpWindowFactory::defaultFactory()->hasCreator(ExperimentTypes::FULL_SCAN));
    ViewExpWidget viewer;
    viewer.setWindowFactory(std::make_shared<ResultsWindowFactory>());
    QVERIFY(viewer.loadFile(m_scans[2].path));
    QVERIFY(qobject_cast<EnergyWindow *>(viewer.shownWindow()));
}

void TestEnergyWindow::failedLoadKeepsTheShownScan()
{
    EnergyWindow window;
    QVERIFY(window.openFile(m_scans[1].path, m_scans[1].id, 1));
    const QString header = window.form()->ChakrasHeaderLabel->text();
    const DataFile *before = window.document();

    QFile source(m_scans[0].path);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray whole = source.readAll();
    const QString truncated = m_dir.filePath(QStringLiteral("truncated.kvx"));
    QFile out(truncated);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(whole.left(whole.size() / 2));
    out.close();

    QVERIFY(!window.openFile(truncated));
    QVERIFY(!window.openFile(m_dir.filePath(QStringLiteral("missing.kvx"))));
    QCOMPARE(window.document(), before);
    QCOMPARE(window.document()->userName(), QStringLiteral("Anna"));
    QVERIFY(window.document()->organsParams()->loaded());
    QCOMPARE(window.form()->ChakrasHeaderLabel->text(), header);
}

// The health overlay the user switched on for one scan is off for the next, even when that scan
// has no organ diagrams at all.
void TestEnergyWindow::scanWithoutDiagramsLeavesThemPlain()
{
    QFile source(m_scans[0].path);
    QVERIFY(source.open(QIODevice::ReadOnly));
    QByteArray bare = source.readAll();
    QCOMPARE(bare.count("<diagram>"), 1);
    bare.replace("<diagram>", "<nothing>").replace("</diagram>", "</nothing>");
    const QString path = m_dir.filePath(QStringLiteral("nodiagrams.kvx"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bare) == bare.size());
    out.close();

    EnergyWindow window;
    Ui_EnergyWindow *ui = window.form();
    QVERIFY(window.openFile(m_scans[0].path, m_scans[0].id, 1));
    QVERIFY(!ui->ShowHealthStatusButton->isChecked());
    ui->ShowHealthStatusButton->click();
    QVERIFY(ui->ShowHealthStatusButton->isChecked());
    QVERIFY(window.energyDiagram()->diagramData().at(1).visible);

    QVERIFY(window.openFile(path));
    QVERIFY(!window.document()->diagramParams(false)->loaded());
    QVERIFY(!ui->actionDiagram->isVisible());
    QCOMPARE(window.energyDiagram()->diagramData().size(), 0);
    QVERIFY(!ui->ShowHealthStatusButton->isChecked());

    // Back to a scan with diagrams: its energy diagram in the plain state.
    QVERIFY(window.openFile(m_scans[0].path, m_scans[0].id, 1));
    QVERIFY(!ui->ShowHealthStatusButton->isChecked());
    QVERIFY(!window.energyDiagram()->diagramData().at(1).visible);
}

void TestEnergyWindow::conclusionsReport_data()
{
    QTest::addColumn<int>("scan");
    QTest::addColumn<bool>("allModules");
    QTest::newRow("man, every module") << 0 << true;
    QTest::newRow("no birthday, every module") << 3 << true;
    QTest::newRow("man, no chakra description") << 0 << false;
}

void TestEnergyWindow::conclusionsReport()
{
    QFETCH(int, scan);
    QFETCH(bool, allModules);

    EnergyWindow window;
    QVERIFY(window.openFile(m_scans[scan].path, m_scans[scan].id, 1));
    QStringList modules { "efield",   "areadiagram", "energydiagram", "analysis",      "doshas",
                          "vertebra", "teeth",       "enneagram",     "energybalance", "biorhythms",
                          "yinyang",  "lifestyle",   "chakras" };
    if (allModules)
        modules << QStringLiteral("chakrasdescr");
    const int spine = window.vertebrasWidget()->selectedValue();
    const std::unique_ptr<EnergyFullReport> report = window.createConclusionsReport(modules);
    QCOMPARE(window.vertebrasWidget()->selectedValue(), spine);
    QStringList names;
    const QMap<QUrl, QVariant> resources = report->resources();
    for (auto it = resources.constBegin(); it != resources.constEnd(); ++it)
        names << it.key().toString();
    const bool birthday = scan != 3;
    for (const char *name :
         { "logo.png", "aura.png", "chakras.png", "diagram.png", "diagrami.png", "params.png", "doshas.png",
           "vertebrae.png", "teeth.png", "enneagram.png", "orgbalance.png", "meridian0.png", "meridian11.png",
           "lifestyle_1.png", "lifestyle_6.png" })
        QVERIFY2(names.contains(QString::fromLatin1(name)), name);
    QCOMPARE(names.contains(QStringLiteral("biorhythms.png")), birthday);
    QCOMPARE(report->reportValue(QStringLiteral("BRCURDATE")).isValid(), birthday);
    QCOMPARE(report->reportFlag(QStringLiteral("CHAKRASNORMAL")), allModules);
    QVERIFY(!report->reportFlag(QStringLiteral("CHAKRASCENTERS")));
    QCOMPARE(report->reportValue(QStringLiteral("VERTEBRAENAME")).toString(), QStringLiteral("Vertebrae"));
    const QPixmap diagram = resources.value(QUrl(QStringLiteral("diagram.png"))).value<QPixmap>();
    QCOMPARE(diagram.size(), QSize(1080, 480));
    QCOMPARE(resources.value(QUrl(QStringLiteral("vertebrae.png"))).value<QPixmap>().size(),
             QSize(660, 1440));
    // The energy diagram shows what its button asks for again.
    QVERIFY(!window.energyDiagram()->diagramData().at(1).visible);
    QVERIFY(report->content().contains(QStringLiteral("aura.png")));

    // The product report's pictures join the report once that report is shown (here it may
    // come at once from the cache an earlier window filled), and not before.
    bool productPictures = false;
    for (const QUrl &url : resources.keys())
        productPictures = productPictures || url.scheme().startsWith(QStringLiteral("http"));
    QCOMPARE(productPictures, window.reportLoaded());

    if (scan != 0 || !allModules)
        return;
    auto seam = ScriptedDialogHandler::install();
    // Cancelling the module choice opens no editor and leaves the charts as they were.
    QStringList offered;
    seam->handler->answerDialog(QDialog::Rejected, [&offered](QDialog *dialog) {
        if (auto *options = qobject_cast<FullReportOptionsDialog *>(dialog))
            offered = options->modules();
    });
    window.form()->SummaryReportButton->click();
    QCOMPARE(seam->handler->dialogs.size(), 1);
    QVERIFY(offered.contains(QStringLiteral("efield")));
    QVERIFY(window.findChildren<EditDocumentWindow *>().isEmpty());
    QCOMPARE(window.vertebrasWidget()->selectedValue(), spine);

    seam->handler->answerDialog(QDialog::Accepted);
    window.form()->SummaryReportButton->click();
    const QList<EditDocumentWindow *> editors = window.findChildren<EditDocumentWindow *>();
    QCOMPARE(editors.size(), 1);
    EditDocumentWindow *editor = editors.first();
    QVERIFY(editor->isWindow());
    QVERIFY(editor->isVisible());
    QVERIFY(editor->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY2(editor->title().endsWith(QStringLiteral(" - Boris (Conclusions)")), qPrintable(editor->title()));
    QVERIFY(!editor->editor()->toPlainText().trimmed().isEmpty());
    // The report's pictures came along: the energy field is there to print.
    QVERIFY(editor->editor()->toHtml().contains(QStringLiteral("aura.png")));
    QVERIFY(!editor->editor()
                 ->document()
                 ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("aura.png")))
                 .isNull());
    editor->resize(1000, 800);
    QVERIFY(editor->grab().save(m_dir.filePath(QStringLiteral("results-conclusions-editor.png"))));
    QVERIFY(editor->close());
    QTRY_VERIFY(window.findChildren<EditDocumentWindow *>().isEmpty());
}

void TestEnergyWindow::shareTitlesNameTheScan()
{
    EnergyWindow window;
    QVERIFY(window.openFile(m_scans[1].path, m_scans[1].id, 1));
    // The shared title is the name its saved files get: the scan time, the person and the page.
    const QString stem
        = window.document()->created().toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh_mm"))
        + QStringLiteral(" - Anna ");
    QString name;
    QString picture;
    QString text = QStringLiteral("x");
    window.getChakraShareContent(name, picture, text);
    QVERIFY(text.isEmpty());
    QCOMPARE(name, stem + QStringLiteral("(chakras)"));
    QImage image;
    QVERIFY(image.loadFromData(QByteArray::fromBase64(picture.toLatin1()), "PNG"));
    window.getAuraShareContent(name, picture, text);
    QCOMPARE(name, stem + QStringLiteral("(energy field)"));
    window.getAnalysisShareContent(name, picture, text);
    QCOMPARE(name, stem + QStringLiteral("(energy scan analysis)"));
}

namespace {

// Reads a table file back with Python (csv or openpyxl): the rows as lists of text.
QList<QStringList> readTable(const QString &path)
{
    const QString script = QStringLiteral(
        "import sys, csv, json\n"
        "p = sys.argv[1]\n"
        "if p.endswith('.xlsx'):\n"
        "    import openpyxl\n"
        "    ws = openpyxl.load_workbook(p).active\n"
        "    rows = [['' if c is None else str(c) for c in r] for r in ws.iter_rows(values_only=True)]\n"
        "else:\n"
        "    rows = list(csv.reader(open(p, encoding='utf-8'), delimiter=';'))\n"
        "print(json.dumps(rows))\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), script, path });
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return {};
    QList<QStringList> rows;
    for (const QJsonValue &row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList cells;
        for (const QJsonValue &cell : row.toArray())
            cells << cell.toString();
        rows << cells;
    }
    return rows;
}

} // namespace

void TestEnergyWindow::parameterExport_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("centers");
    QTest::addColumn<bool>("accept");
    QTest::newRow("csv") << "csv" << false << true;
    QTest::newRow("xlsx, nervous centres") << "xlsx" << true << true;
    QTest::newRow("sections cancelled") << "csv" << false << false;
    QTest::newRow("file cancelled") << "" << false << true;
}

void TestEnergyWindow::parameterExport()
{
    QFETCH(QString, suffix);
    QFETCH(bool, centers);
    QFETCH(bool, accept);

    EnergyWindow window;
    QVERIFY(window.openFile(m_scans[1].path, m_scans[1].id, 1));
    if (centers)
        window.form()->ChakraOnlyCentersButton->click();
    auto seam = ScriptedDialogHandler::install();
    const QString path = suffix.isEmpty() ? QString() : m_dir.filePath(QStringLiteral("export.") + suffix);
    QFile::remove(path);
    QStringList offered;
    QString chakraText;
    seam->handler->answerDialog(accept ? QDialog::Accepted : QDialog::Rejected, [&](QDialog *dialog) {
        for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
            if (!box->isHidden())
                offered << box->objectName();
        chakraText = dialog->findChild<QCheckBox *>(QStringLiteral("ChakrasCheck"))->text();
    });
    seam->handler->answerFile(path);
    window.form()->actionExportParameters->trigger();
    QCOMPARE(seam->handler->dialogs.size(), 1);
    QCOMPARE(offered.size(), 10);
    QCOMPARE(chakraText, centers ? QStringLiteral("Nervous centers") : QStringLiteral("Chakras"));
    if (!accept) {
        QVERIFY(seam->handler->fileRequests.isEmpty());
        return;
    }
    QCOMPARE(seam->handler->fileRequests.size(), 1);
    QVERIFY(seam->handler->fileRequests.first().startPath.endsWith(QStringLiteral(" (parameters).csv")));
    if (path.isEmpty())
        return;
    const QList<QStringList> rows = readTable(path);
    QVERIFY2(rows.size() > 20, qPrintable(path));
    QString all;
    for (const QStringList &row : rows)
        all += row.join(QLatin1Char('|')) + QLatin1Char('\n');
    QVERIFY2(all.contains(centers ? QStringLiteral("Nervous centers") : QStringLiteral("Chakras")),
             qPrintable(all.left(2000)));
    QVERIFY(all.contains(QStringLiteral("Stress")));
}

void TestEnergyWindow::pagePictures_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("dark");
    QTest::newRow("wide, light") << QSize(1600, 1000) << false;
    QTest::newRow("wide, dark") << QSize(1600, 1000) << true;
    QTest::newRow("narrow, light") << QSize(1000, 700) << false;
    QTest::newRow("narrow, dark") << QSize(1000, 700) << true;
    // The results beside the scan lists of a main window 1000 pixels wide.
    QTest::newRow("beside the lists, dark") << QSize(670, 640) << true;
}

void TestEnergyWindow::pagePictures()
{
    QFETCH(QSize, size);
    QFETCH(bool, dark);
    ThemeManager *theme = ThemeManager::instance();
    theme->setDetector(new FakeThemeChangeDetector(false));
    theme->init();
    theme->setAutoTheme(false);
    theme->setDarkTheme(dark);
    // With LUMETRA_TEST_SHOTS naming a folder, the pages' pictures go there for a look.
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    const QDir folder(shots.isEmpty() ? m_dir.path() : shots);
    const QString suffix = QStringLiteral("%1x%2-%3")
                               .arg(size.width())
                               .arg(size.height())
                               .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"));

    EnergyWindow window;
    window.resize(size);
    QVERIFY(window.openFile(m_scans[1].path, m_scans[1].id, 1));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Ui_EnergyWindow *ui = window.form();
    QTRY_VERIFY_WITH_TIMEOUT(window.reportLoaded(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(
        !window.energyTracker()->model()->loading() && !window.stressTracker()->model()->loading(), 20000);
    for (QAction *action : window.pageActions()) {
        if (!action->isVisible())
            continue;
        action->trigger();
        QWidget *page = ui->stackedWidget->currentWidget();
        QCoreApplication::processEvents();
        const QImage picture = window.grab().toImage();
        QVERIFY(!picture.isNull());
        QVERIFY(picture.save(
            folder.filePath(QStringLiteral("results-%1-%2.png").arg(page->objectName(), suffix))));
    }
    // The summary's foot: the energy and stress trackers.
    ui->actionSummary->trigger();
    auto *scroll = window.findChild<QScrollArea *>(QStringLiteral("SummaryScrollArea"));
    QVERIFY(scroll);
    scroll->ensureWidgetVisible(window.stressTracker());
    QCoreApplication::processEvents();
    QVERIFY(window.grab().save(folder.filePath(QStringLiteral("results-SummaryFoot-%1.png").arg(suffix))));
    theme->setDarkTheme(false);
}

namespace {

// Runs pngcheck once over the files (a process per file costs more than the check under the
// sanitizers): the size of every file it found sound; a file with a fault is left out.
QHash<QString, QSize> checkedPngs(const QStringList &paths)
{
    QHash<QString, QSize> sizes;
    QProcess check;
    check.start(QStringLiteral("pngcheck"), paths);
    if (!check.waitForFinished(60000) || check.exitStatus() != QProcess::NormalExit)
        return sizes;
    // "OK: <path> (<width>x<height>, <kind>...)." for each sound file.
    const QStringList lines = QString::fromLocal8Bit(check.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &path : paths) {
        const QString head = QStringLiteral("OK: ") + path + QStringLiteral(" (");
        for (const QString &line : lines) {
            if (!line.startsWith(head))
                continue;
            const QStringList size
                = line.mid(head.size()).section(QLatin1Char(','), 0, 0).split(QLatin1Char('x'));
            if (size.size() == 2)
                sizes.insert(path, QSize(size.at(0).toInt(), size.at(1).toInt()));
        }
    }
    return sizes;
}

} // namespace

void TestEnergyWindow::singlePictures_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QSize>("size");

    QTest::newRow("energy field") << "EnergyFieldSaveAsPictureButton"
                                  << "(energy field)" << QSize(1800, 900);
    QTest::newRow("chakras") << "ChakraSaveAsPictureButton"
                             << "(chakras)" << QSize(900, 650);
    QTest::newRow("area diagram") << "DiagramSaveAsPictureButton"
                                  << "(area diagram)" << QSize(1400, 600);
    QTest::newRow("enneagram") << "EnneagramSaveAsPictureButton"
                               << "(enneagram)" << QSize(650, 650);
    QTest::newRow("teeth") << "TeethSaveAsPictureButton"
                           << "(teeth)" << QSize(650, 900);
    QTest::newRow("analysis") << "AnalysisSaveAsPictureButton"
                              << "(energy scan analysis)" << QSize();
    QTest::newRow("organs energy") << "ScreenSaveAsPictureButton"
                                   << "(organs energy)" << QSize();
    QTest::newRow("lifestyle") << "LifestyleSaveAsPictureButton"
                               << "(lifestyle)" << QSize(650, 400);
    QTest::newRow("fingers") << "FingersSaveAsPictureButton"
                             << "(fingers)" << QSize();
    QTest::newRow("cancelled") << "DoshasSaveAsPictureButton"
                               << "(doshas)" << QSize();
}

void TestEnergyWindow::singlePictures()
{
    QFETCH(QString, button);
    QFETCH(QString, suffix);
    QFETCH(QSize, size);

    EnergyWindow *window = picturesWindow();
    QVERIFY(window);
    auto seam = ScriptedDialogHandler::install();
    const bool cancel = QString::fromLatin1(QTest::currentDataTag()) == QLatin1String("cancelled");
    const QString path = m_dir.filePath(QStringLiteral("single.png"));
    QFile::remove(path);
    seam->handler->answerFile(cancel ? QString() : path);
    window->findChild<QToolButton *>(button)->click();
    QCOMPARE(seam->handler->fileRequests.size(), 1);
    const QString proposed = seam->handler->fileRequests.first().startPath;
    QVERIFY2(proposed.endsWith(QStringLiteral(" - Anna ") + suffix + QStringLiteral(".png")),
             qPrintable(proposed));
    QVERIFY(seam->handler->messageRequests.isEmpty());
    if (cancel) {
        QVERIFY(!QFile::exists(path));
        return;
    }
    const QHash<QString, QSize> checked = checkedPngs({ path });
    QVERIFY(checked.contains(path));
    if (size.isValid())
        QCOMPARE(checked.value(path), size);
}

// A picture that cannot be written is said so, naming the file; it is not taken for saved.
void TestEnergyWindow::failedSinglePictureIsReported()
{
    EnergyWindow *window = picturesWindow();
    QVERIFY(window);
    auto seam = ScriptedDialogHandler::install();
    const QString path = m_dir.filePath(QStringLiteral("no such folder/lifestyle.png"));
    seam->handler->answerFile(path);
    window->form()->LifestyleSaveAsPictureButton->click();
    QCOMPARE(seam->handler->fileRequests.size(), 1);
    QCOMPARE(seam->handler->messageRequests.size(), 1);
    const MessageRequest &request = seam->handler->messageRequests.first();
    QCOMPARE(request.kind, MessageRequest::Warning);
    QVERIFY2(request.text.contains(path), qPrintable(request.text));
    QVERIFY(!QFile::exists(path));
}

void TestEnergyWindow::saveButtonsAskOnce_data()
{
    QTest::addColumn<QString>("button");
    for (const char *name :
         { "EnergyFieldSaveAsPictureButton", "ChakraSaveAsPictureButton", "DiagramSaveAsPictureButton",
           "BalanceSaveAsPictureButton", "ScreenSaveAsPictureButton", "YinYangSaveAsPictureButton",
           "VertebrasSaveAsPictureButton", "DoshasSaveAsPictureButton", "TeethSaveAsPictureButton",
           "LifestyleSaveAsPictureButton", "EnneagramSaveAsPictureButton", "AnalysisSaveAsPictureButton",
           "BiorhytmsSaveAsPictureButton", "FingersSaveAsPictureButton", "ProductsSaveAsPDFButton",
           "Products2SaveAsPDFButton", "CreateMusicButton" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestEnergyWindow::saveButtonsAskOnce()
{
    QFETCH(QString, button);
    EnergyWindow *window = picturesWindow();
    QVERIFY(window);
    auto seam = ScriptedDialogHandler::install();
    auto *saveButton = window->findChild<QToolButton *>(button);
    QVERIFY(saveButton);
    saveButton->click();
    // Cancelled: one question, nothing else.
    QCOMPARE(seam->handler->fileRequests.size(), 1);
    QVERIFY(seam->handler->dialogs.isEmpty());
    QVERIFY(seam->handler->messageRequests.isEmpty());
    if (button == QLatin1String("CreateMusicButton"))
        QVERIFY(window->waitingOverlay()->isHidden());

    // The save-all button asks for its folder once.
    if (button == QLatin1String("EnergyFieldSaveAsPictureButton")) {
        window->form()->EnergyFieldSaveAllPicturesButton->click();
        QCOMPARE(seam->handler->dialogs.size(), 1);
        QCOMPARE(seam->handler->fileRequests.size(), 1);
    }
}

void TestEnergyWindow::picturesKeepTheirOwnSize()
{
    EnergyWindow *window = picturesWindow();
    QVERIFY(window);
    window->form()->actionLifestyle->trigger();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QString base = window->document()->defaultSaveFileName();
    QSize fingers;
    for (const QSize &size : { QSize(1600, 1000), QSize(1100, 760) }) {
        window->resize(size);
        QCoreApplication::processEvents();
        QCOMPARE(window->size(), size);
        const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        QTemporaryDir folder;
        const QString lifestyle = folder.filePath(QStringLiteral("lifestyle.png"));
        const QString grid = folder.filePath(QStringLiteral("fingers.png"));
        {
            auto seam = ScriptedDialogHandler::install();
            seam->handler->answerFile(lifestyle);
            seam->handler->answerFile(grid);
            window->form()->LifestyleSaveAsPictureButton->click();
            window->form()->FingersSaveAsPictureButton->click();
            QCOMPARE(seam->handler->fileRequests.size(), 2);
            QVERIFY(seam->handler->messageRequests.isEmpty());
        }
        QCOMPARE(window->saveAllPictures(folder.path()), QStringList());
        const QString allLifestyle = folder.filePath(base + QStringLiteral(" (lifestyle).png"));
        const QString allFingers = folder.filePath(base + QStringLiteral(" (fingers).png"));
        const QHash<QString, QSize> checked = checkedPngs({ lifestyle, grid, allLifestyle, allFingers });
        // The lifestyle chart draws at its own size, the finger grid at its panels' picture size,
        // in the single saves and in the save-all alike.
        QCOMPARE(checked.value(lifestyle), QSize(650, 400));
        QCOMPARE(checked.value(allLifestyle), QSize(650, 400));
        const QSize written = checked.value(grid);
        QVERIFY2(written.height() > 300, qPrintable(tag));
        QCOMPARE(checked.value(allFingers), written);
        // Five panels a row, 10 pixels apart, each at its picture's own width.
        int rowWidth = 4 * 10;
        for (int i = 0; i < 5; ++i)
            rowWidth += window->fingersGrid()->getPanels().at(i)->getOriginalImage().width();
        QCOMPARE(written.width(), rowWidth);
        if (fingers.isValid())
            QCOMPARE(written, fingers);
        fingers = written;
    }
    window->hide();
}

void TestEnergyWindow::saveAllPictures_data()
{
    QTest::addColumn<int>("scan");
    QTest::addColumn<QStringList>("suffixes");

    const QStringList all { "(energy field)", "(energy scan analysis)",
                            "(biorhythms)",   "(chakras)",
                            "(area diagram)", "(energy diagram)",
                            "(fingers)",      "(organs balance)",
                            "(vertebrae)",    "(doshas)",
                            "(teeth)",        "(lifestyle)",
                            "(enneagram)" };
    // Every scan gets all thirteen, pages it hides included: they show what their chart holds.
    QTest::newRow("man") << 0 << all;
    QTest::newRow("no birthday") << 3 << all;
    QTest::newRow("no energy field") << 6 << all;
}

void TestEnergyWindow::saveAllPictures()
{
    QFETCH(int, scan);
    QFETCH(QStringList, suffixes);

    // One window for the rows: it shows each row's scan in turn.
    EnergyWindow *window = picturesWindow(scan);
    QVERIFY(window);
    window->form()->ShowHealthStatusButton->setChecked(true);
    QTemporaryDir folder;
    QCOMPARE(window->saveAllPictures(folder.path()), QStringList());
    QStringList names = QDir(folder.path()).entryList(QDir::Files);
    QCOMPARE(names.size(), suffixes.size());
    const QString base = window->document()->defaultSaveFileName();
    QStringList paths;
    for (const QString &suffix : suffixes) {
        const QString name = base + QLatin1Char(' ') + suffix + QStringLiteral(".png");
        QVERIFY2(names.contains(name),
                 qPrintable(name + QStringLiteral(" in ") + names.join(QLatin1Char(','))));
        paths << folder.filePath(name);
    }
    const QHash<QString, QSize> checked = checkedPngs(paths);
    for (const QString &path : qAsConst(paths))
        QVERIFY2(checked.contains(path), qPrintable(path));
    QCOMPARE(checked.value(folder.filePath(base + QStringLiteral(" (energy field).png"))), QSize(1800, 900));
    QCOMPARE(checked.value(folder.filePath(base + QStringLiteral(" (lifestyle).png"))), QSize(650, 400));

    // Saving again where a picture's name is taken by a folder: every other picture is written,
    // and the one box lists the failure.
    const QString blocked
        = folder.filePath(base + QLatin1Char(' ') + suffixes.first() + QStringLiteral(".png"));
    QVERIFY(QFile::remove(blocked));
    QVERIFY(QDir().mkdir(blocked));
    const QStringList failed = window->saveAllPictures(folder.path());
    QCOMPARE(failed, QStringList { blocked });
}

void TestEnergyWindow::saveAllWritesHiddenPages()
{
    // The user hid three pages in the tab settings; their charts still hold the scan.
    AppConfig *config = AppConfig::instance();
    config->setKeyValue<bool>(QStringLiteral("viewFullScan/tabs"),
                              { { QStringLiteral("lifestyle"), false },
                                { QStringLiteral("doshas"), false },
                                { QStringLiteral("enneagram"), false } });
    EnergyWindow window;
    config->remove(QStringLiteral("viewFullScan/tabs"));
    QVERIFY(window.openFile(m_scans[0].path, m_scans[0].id, 1));
    for (QAction *action :
         { window.form()->actionLifestyle, window.form()->actionDoshas, window.form()->actionEnneagram })
        QVERIFY2(!action->isVisible(), qPrintable(action->objectName()));
    QTemporaryDir folder;
    QCOMPARE(window.saveAllPictures(folder.path()), QStringList());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 13);
    const QString base = window.document()->defaultSaveFileName();
    const QString lifestyle = folder.filePath(base + QStringLiteral(" (lifestyle).png"));
    const QString doshas = folder.filePath(base + QStringLiteral(" (doshas).png"));
    const QString enneagram = folder.filePath(base + QStringLiteral(" (enneagram).png"));
    const QHash<QString, QSize> checked = checkedPngs({ lifestyle, doshas, enneagram });
    QCOMPARE(checked.value(lifestyle), QSize(650, 400));
    QCOMPARE(checked.value(enneagram), QSize(650, 650));
    QVERIFY(checked.contains(doshas));
    // Not blank: the lifestyle chart's bars are drawn.
    const QImage picture(lifestyle);
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 4)
        for (int x = 0; x < picture.width(); x += 4)
            colours.insert(picture.pixel(x, y));
    QVERIFY2(colours.size() > 8, qPrintable(QString::number(colours.size())));
}

// The vertebrae page's picture holds the whole organ list, however little of it the window shows,
// and the zone legend under the spine; the page is left as it was.
void TestEnergyWindow::spinePictureHoldsTheWholePage()
{
    // A long language, as the window shows it on a small screen.
    lumetraInitResources();
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/lang/lumetra_%1.qm").arg(QStringLiteral("de"))));
    QCoreApplication::installTranslator(&translator);
    const auto restore = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    EnergyWindow owned;
    EnergyWindow *window = &owned;
    QVERIFY(window->openFile(m_scans[1].path, m_scans[1].id, 1));
    window->form()->actionVertebras->trigger();
    window->resize(1000, 450);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QWidget *page = window->form()->VertebrasWidget;
    auto *organs = window->findChild<QScrollArea *>(QStringLiteral("VertebrasOrgansScrollArea"));
    QVERIFY(organs);
    QLabel *list = window->form()->VertebrasOrgansLabel;
    QLabel *legend = window->form()->TeethLegendLabel_2;
    QTRY_VERIFY(page->isVisible() && organs->viewport()->height() > 0);
    // The list is longer than the room a small window gives it: it scrolls there.
    const int hidden = list->heightForWidth(organs->width()) - organs->viewport()->height();
    QVERIFY2(hidden > 20,
             qPrintable(QStringLiteral("%1 hidden, text %2, viewport %3, page %4")
                            .arg(hidden)
                            .arg(list->text().size())
                            .arg(organs->viewport()->height())
                            .arg(page->height())));
    const QSize shownPage = page->size();
    const QSize shownOrgans = organs->size();

    QTemporaryDir folder;
    const QString single = folder.filePath(QStringLiteral("spine.png"));
    {
        auto seam = ScriptedDialogHandler::install();
        seam->handler->answerFile(single);
        window->form()->VertebrasSaveAsPictureButton->click();
        QVERIFY(seam->handler->messageRequests.isEmpty());
    }
    // Save all from another page: the vertebrae page is not shown then.
    window->form()->actionLifestyle->trigger();
    QCOMPARE(window->saveAllPictures(folder.path()), QStringList());
    const QString all
        = folder.filePath(window->document()->defaultSaveFileName() + QStringLiteral(" (")
                          + window->form()->actionVertebras->text().toLower() + QStringLiteral(").png"));
    for (const QString &path : { single, all }) {
        const QImage picture(path);
        QVERIFY2(!picture.isNull(), qPrintable(path));
        QVERIFY2(picture.width() >= shownPage.width(), qPrintable(path));
        QVERIFY2(picture.height() >= shownPage.height() + hidden + legend->sizeHint().height(),
                 qPrintable(QStringLiteral("%1: %2 high").arg(path).arg(picture.height())));
        // The legend's swatches and words are drawn in the rows under the page.
        const int top = picture.height() - legend->sizeHint().height();
        bool swatch = false;
        int dark = 0;
        for (int y = top; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                swatch = swatch
                    || (qAbs(qRed(pixel) - 0xe6) < 4 && qAbs(qGreen(pixel) - 0x85) < 4
                        && qAbs(qBlue(pixel) - 0x9f) < 4);
                dark += qGray(pixel) < 100 ? 1 : 0;
            }
        QVERIFY2(swatch && dark > 20,
                 qPrintable(QStringLiteral("%1: swatch %2, %3 dark").arg(path).arg(swatch).arg(dark)));
    }
    window->form()->actionVertebras->trigger();
    QTRY_COMPARE(page->size(), shownPage);
    QCOMPARE(organs->size(), shownOrgans);
    QCOMPARE(organs->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    window->hide();
}

namespace {

// The lines of text in a picture of a list on a plain background: each line's top and bottom row
// and its leftmost and rightmost inked column.
QVector<QRect> inkedLines(const QImage &image, const QColor &background)
{
    QVector<QRect> lines;
    QRect line;
    for (int y = 0; y < image.height(); ++y) {
        int left = -1;
        int right = -1;
        for (int x = 0; x < image.width(); ++x)
            if (std::abs(qGray(image.pixel(x, y)) - qGray(background.rgb())) > 64) {
                left = left < 0 ? x : left;
                right = x;
            }
        if (left >= 0)
            line = line.isNull() ? QRect(left, y, right - left + 1, 1)
                                 : line.united(QRect(left, y, right - left + 1, 1));
        else if (!line.isNull()) {
            lines << line;
            line = QRect();
        }
    }
    if (!line.isNull())
        lines << line;
    return lines;
}

enum class SpineSave
{
    Button,
    AllOnThePage,
    AllFromAnotherPage,
    AllNeverShown
};

} // namespace

void TestEnergyWindow::spinePictureDrawsTheListAsItIs_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("save button") << int(SpineSave::Button);
    QTest::newRow("save all on the page") << int(SpineSave::AllOnThePage);
    QTest::newRow("save all from another page") << int(SpineSave::AllFromAnotherPage);
    QTest::newRow("save all, page never shown") << int(SpineSave::AllNeverShown);
}

// The organ list in the vertebrae page's picture is the list as it is drawn by itself at the width
// of its place: the same lines at the same pitch and width, neither squashed nor stretched,
// whether the page is shown, was shown, or never was.
void TestEnergyWindow::spinePictureDrawsTheListAsItIs()
{
    QFETCH(int, how);
    const auto save = SpineSave(how);
    lumetraInitResources();
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/lang/lumetra_%1.qm").arg(QStringLiteral("de"))));
    QCoreApplication::installTranslator(&translator);
    const auto restore = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    EnergyWindow window;
    QVERIFY(window.openFile(m_scans[1].path, m_scans[1].id, 1));
    if (save != SpineSave::AllNeverShown)
        window.form()->actionVertebras->trigger();
    window.resize(1000, 450);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget *page = window.form()->VertebrasWidget;
    auto *organs = window.findChild<QScrollArea *>(QStringLiteral("VertebrasOrgansScrollArea"));
    QVERIFY(organs);
    QLabel *list = window.form()->VertebrasOrgansLabel;
    if (save == SpineSave::AllNeverShown)
        QVERIFY(!page->isVisible());
    else
        QTRY_VERIFY(page->isVisible() && organs->viewport()->height() > 0);

    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("spine.png"));
    if (save == SpineSave::Button) {
        auto seam = ScriptedDialogHandler::install();
        seam->handler->answerFile(path);
        window.form()->VertebrasSaveAsPictureButton->click();
        QVERIFY(seam->handler->messageRequests.isEmpty());
    } else {
        if (save == SpineSave::AllFromAnotherPage)
            window.form()->actionLifestyle->trigger();
        QCOMPARE(window.saveAllPictures(folder.path()), QStringList());
        path = folder.filePath(window.document()->defaultSaveFileName() + QStringLiteral(" (")
                               + window.form()->actionVertebras->text().toLower() + QStringLiteral(").png"));
    }
    const QImage picture(path);
    QVERIFY2(!picture.isNull(), qPrintable(path));

    // The list drawn by itself at the width of its place on the page, on the page's background.
    const QRect place(organs->mapTo(page, QPoint(0, 0)), organs->size());
    QLabel alone(page);
    alone.setFont(list->font());
    alone.setTextFormat(list->textFormat());
    alone.setAlignment(list->alignment());
    alone.setWordWrap(true);
    alone.setText(list->text());
    alone.resize(place.width(), std::max(alone.heightForWidth(place.width()), alone.sizeHint().height()));
    const QColor background = page->palette().color(QPalette::Window);
    QImage drawn(alone.size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(background);
    {
        QPainter painter(&drawn);
        alone.render(&painter);
    }
    const QVector<QRect> expected = inkedLines(drawn, background);
    QVERIFY2(expected.size() >= 4, qPrintable(QString::number(expected.size())));
    QVERIFY2(alone.height() > place.height(), "the list is longer than its place");

    const QVector<QRect> lines = inkedLines(picture.copy(QRect(place.topLeft(), alone.size())), background);
    QCOMPARE(lines.size(), expected.size());
    for (int i = 0; i < lines.size(); ++i) {
        const QRect &a = lines.at(i);
        const QRect &b = expected.at(i);
        QVERIFY2(std::abs(a.top() - b.top()) <= 1 && std::abs(a.bottom() - b.bottom()) <= 1
                     && std::abs(a.left() - b.left()) <= 1 && std::abs(a.right() - b.right()) <= 1,
                 qPrintable(QStringLiteral("line %1 at %2,%3 %4 x %5, drawn alone at %6,%7 %8 x %9")
                                .arg(i)
                                .arg(a.x())
                                .arg(a.y())
                                .arg(a.width())
                                .arg(a.height())
                                .arg(b.x())
                                .arg(b.y())
                                .arg(b.width())
                                .arg(b.height())));
    }
    window.hide();
}

// The organ list is read from its top after a click on a vertebra and after another scan is
// loaded, wherever the user had scrolled it to.
void TestEnergyWindow::spineListStartsAtItsTop()
{
    lumetraInitResources();
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/lang/lumetra_%1.qm").arg(QStringLiteral("de"))));
    QCoreApplication::installTranslator(&translator);
    const auto restore = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    EnergyWindow window;
    QVERIFY(window.openFile(m_scans[1].path, m_scans[1].id, 1));
    window.form()->actionVertebras->trigger();
    // As narrow as the window goes: a single vertebra's list scrolls too.
    window.resize(window.minimumSizeHint().width(), 450);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *organs = window.findChild<QScrollArea *>(QStringLiteral("VertebrasOrgansScrollArea"));
    QVERIFY(organs);
    QLabel *list = window.form()->VertebrasOrgansLabel;
    auto *spine = window.findChild<VertebrasWidget *>();
    QVERIFY(spine);
    QScrollBar *bar = organs->verticalScrollBar();
    // The whole spine's list is longer than its place: the user scrolls to its end with the wheel.
    const auto scrollDown = [&] {
        QTRY_VERIFY(bar->maximum() > 20);
        const QPoint at = organs->viewport()->rect().center();
        for (int turn = 0; turn < 40 && bar->value() < bar->maximum(); ++turn) {
            QWheelEvent wheel(at, organs->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(organs->viewport(), &wheel);
        }
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(list->y() < -20);
    };
    const auto clickNote = [&](int index) {
        QTRY_VERIFY(spine->values().size() > index && !spine->values().at(index).rect.isEmpty());
        QTest::mouseClick(spine, Qt::LeftButton, {}, spine->values().at(index).rect.center());
        QCOMPARE(spine->selectedValue(), index);
    };
    // Checked once the list has its new height, and the scroll bar its new range.
    const auto atTop = [&](const QString &name) {
        QVERIFY2(list->text().contains(name.toHtmlEscaped()), qPrintable(list->text()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QTRY_COMPARE(list->height(),
                     std::max(list->heightForWidth(list->width()), organs->viewport()->height()));
        QCOMPARE(bar->value(), 0);
        QCOMPARE(list->y(), 0);
    };
    scrollDown();
    // The vertebra with the most organs: its list scrolls too.
    const OrgansParams *params = window.document()->organsParams();
    int longest = 0;
    for (int i = 1; i < params->vertebras().size(); ++i)
        if (params->organNamesForVertebras(i).size() > params->organNamesForVertebras(longest).size())
            longest = i;
    clickNote(longest + 1);
    atTop(params->vertebras().at(longest)->name());
    QVERIFY2(bar->maximum() > 0, "the vertebra's list scrolls too");

    // Back to the whole spine, scrolled down, and another scan loaded in the window.
    clickNote(0);
    atTop(window.form()->actionVertebras->text());
    scrollDown();
    QVERIFY(window.openFile(m_scans[0].path, m_scans[0].id, 1));
    window.form()->actionVertebras->trigger();
    atTop(window.form()->actionVertebras->text());
    window.hide();
}

void TestEnergyWindow::saveAllNamesStayInTheFolder()
{
    // An account whose analysis header holds path characters.
    UserData::instance()->load(QJsonDocument::fromJson(R"({"errorcode":0,"functions":{"view":{
        "analysis_name":"Analysis","analysis_header":"../../Outside/x","vertebras_name":"Spine"}}})")
                                   .object());
    EnergyWindow window;
    QVERIFY(window.openFile(m_scans[0].path, m_scans[0].id, 1));
    QTemporaryDir top;
    const QString folder = top.filePath(QStringLiteral("pictures"));
    QVERIFY(QDir().mkdir(folder));
    QCOMPARE(window.saveAllPictures(folder), QStringList());
    QCOMPARE(QDir(top.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList { "pictures" });
    const QStringList names = QDir(folder).entryList(QDir::Files);
    QCOMPARE(names.size(), 13);
    QVERIFY(names.contains(
        window.document()->defaultSaveFileName(QStringLiteral("png"), QStringLiteral("(....outsidex)"))));
    QVERIFY(names.contains(
        window.document()->defaultSaveFileName(QStringLiteral("png"), QStringLiteral("(spine)"))));

    // The button asks for the folder through the dialog seam; cancelling writes nothing.
    auto seam = ScriptedDialogHandler::install();
    window.form()->EnergyFieldSaveAllPicturesButton->click();
    QCOMPARE(seam->handler->dialogs.size(), 1);
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 13);
}

QTEST_MAIN(TestEnergyWindow)
#include "tst_energywindow.moc"
