// The Fingers and Neurodynamic tabs of the comparison window over full scans computed by the
// stand-in server from pictures that differ from scan to scan, and the finger windows opened from
// the energy field and the diagrams. The neurodynamic figures are computed again here from the
// loaded scans; the neuro report is printed to PDF and read back with pdftotext.

#include "accountstore.h"
#include "analysisparams.h"
#include "appconfig.h"
#include "auradetailswidget.h"
#include "auraparams.h"
#include "aurawidget.h"
#include "barchartwidget.h"
#include "barchartwidgetprivate.h"
#include "carditem.h"
#include "chakraparam.h"
#include "chakraparams.h"
#include "chakrawidget.h"
#include "colortable.h"
#include "compare.h"
#include "comparescans.h"
#include "comparewindow.h"
#include "contentsourcemanager.h"
#include "datafile.h"
#include "diagramparams.h"
#include "diagramwidget.h"
#include "diagramwidget_p.h"
#include "doshaswidget.h"
#include "drawingutils.h"
#include "energybalanceplot.h"
#include "enneagramparams.h"
#include "expitem.h"
#include "fingerpanel.h"
#include "fingerparam.h"
#include "fingerparams.h"
#include "hzonesbarwidget.h"
#include "iconsource.h"
#include "languageitem.h"
#include "languagemanager.h"
#include "legendcommentsdocument.h"
#include "legendwidget.h"
#include "lifestylecomparewidget.h"
#include "lifestyleparams.h"
#include "menubuttonaction.h"
#include "neuroreport.h"
#include "organsparams.h"
#include "programlanguage.h"
#include "radardiagramwidget.h"
#include "ringpicture.h"
#include "sebcontainerwidget.h"
#include "serverfixture.h"
#include "programlook.h"
#include "smallscreen.h"
#include "userdata.h"
#include "viewfingerwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Lists the finger windows that stand on their own on the desktop. The ten finger views embedded
// in a comparison window's tab row have a parent and so are not top-level widgets; that is why the
// tests can expect an empty list while a comparison window is alive.
QList<ViewFingerWindow *> openFingerWindows()
{
    QList<ViewFingerWindow *> list;
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget *widget : all) {
        if (auto *window = qobject_cast<ViewFingerWindow *>(widget))
            list.append(window);
    }
    return list;
}

// Deletes the windows instead of closing them, so that they are gone from the next
// openFingerWindows() at once, without waiting for the event loop. The loop runs over a list taken
// beforehand, because each deletion changes the application's own list of widgets. Pointers a test
// still holds to such a window dangle after this call.
void closeFingerWindows()
{
    const QList<ViewFingerWindow *> windows = openFingerWindows();
    for (ViewFingerWindow *window : windows)
        delete window;
}

} // namespace

// Runs the comparison window end to end. put() and putFull() register scan files with the Compare
// singleton, CompareWindow::compare() starts loading the scans of one kind, and waitUntilLoaded()
// must return before scans(), the legends or the views are read. Each test makes its own window;
// what the tests share is the set of scan files made in initTestCase(), the running id, and the
// program's singletons, which cleanup() puts back.
class TestCompareTabs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void construction();
    void fingersFollowTheLegend();
    void everyFingerTabReachable_data();
    void everyFingerTabReachable();
    void outsideTextShownAsText_data();
    void outsideTextShownAsText();
    void missingFingerIsNotShown();
    void neurodynamics_data();
    void neurodynamics();
    void storedListKeepsNeurodynamicHidden();
    void neuroReportPdf();
    void auraSectorOpensFinger_data();
    void auraSectorOpensFinger();
    void diagramAndIndexes();
    void diagramsOfScanWithoutThem();
    void diagramDoubleClickOpensOneFinger_data();
    void diagramDoubleClickOpensOneFinger();
    void graphsOfScanWithoutField();
    void scanColourInEveryTab();
    void otherKindsKeepTheTabs();
    void pictures();
    void legendLabelsWhole_data();
    void legendLabelsWhole();
    void energyDiagramNames_data();
    void energyDiagramNames();
    void textsFollowALanguageSwitch_data();
    void textsFollowALanguageSwitch();

private:
    void put(int id, ExperimentTypes::Type kind, const QString &name, int sex, const QString &file);
    void putFull(int count);
    // `count` full scans compared in the window, maximised on the small screen.
    void showMaximised(CompareWindow &w, int count);

    // Holds the configuration, the cut-down scans, the PDF and the saved pictures. It is removed
    // together with the test object, so the paths kept below stay valid through every test.
    QTemporaryDir m_dir;
    // Paths of the varied full scans, indexed by the number of the variation, 0 to 4. putFull()
    // reads from the start of this array, so no test can ask it for more than five.
    QString m_full[5];
    QString m_lacking;
    // The second varied scan without its energy field and its diagram.
    QString m_bare;
    // The second varied scan without its energy field, chakras, diagram and enneagram.
    QString m_sparse;
    // Path of a stress-test file, the only scan here of another kind than the full scan.
    QString m_stress;
    // Id of the next scan to register; it runs on through all tests and is not reset by cleanup().
    // put() derives the date and the note from id % 100, so scans registered one after another lie
    // a day apart. Passing 799 would wrap the remainder to 0 and give a later scan an earlier
    // date.
    int m_nextId = 700;
};

// Builds the shared files once. The cut-down scans are loaded back and checked here, because a
// test about a missing section would prove nothing if the section were still in its file.
void TestCompareTabs::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Has to come before anything that asks for a standard path: in test mode Qt answers with
    // separate test locations, so the run does not touch the settings and data of the user who
    // starts it.
    QStandardPaths::setTestModeEnabled(true);
    ContentSourceManager::init();
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    IconSource::registerDefaults();
    // Only file names are taken from this object. The tests open those files later, when the
    // object itself is gone.
    comparescans::SharedScans scans;
    for (int v = 0; v < 5; ++v) {
        m_full[v] = scans.variedFull(v);
        QVERIFY(!m_full[v].isEmpty());
    }
    // The same scan without its left middle finger ("L3" under the fingers of the energy results).
    QFile full(m_full[1]);
    QVERIFY(full.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(full.readAll());
    // Each search starts where the one before ended, so a tag of the same name earlier in the file
    // is not the one found. A search that fails returns -1, which the check below catches before
    // anything is cut.
    const int fingers = text.indexOf(QStringLiteral("<fingers>"));
    const int start = text.indexOf(QStringLiteral("<L3>"), fingers);
    const int end = text.indexOf(QStringLiteral("</L3>"), start);
    QVERIFY(fingers > 0 && start > fingers && end > start);
    // The 5 is the length of the closing tag, which goes as well. With start 100 and end 250, 155
    // characters are removed, positions 100 to 254, and the document stays well formed.
    text.remove(start, end + 5 - start);
    m_lacking = m_dir.filePath(QStringLiteral("lacking.kvx"));
    QFile lacking(m_lacking);
    QVERIFY(lacking.open(QIODevice::WriteOnly));
    QVERIFY(lacking.write(text.toUtf8()) > 0);
    lacking.close();
    QFile second(m_full[1]);
    QVERIFY(second.open(QIODevice::ReadOnly));
    QByteArray bare = second.readAll();
    // The sections are renamed, not cut out: the document keeps its structure, and the loader
    // finds no section under the old name. replace() changes every occurrence in the file, so the
    // count of exactly one makes sure that nothing but this section is touched.
    for (const char *section : { "efield", "diagram" }) {
        const QByteArray open = QByteArray("<") + section + ">";
        const QByteArray close = QByteArray("</") + section + ">";
        QCOMPARE(bare.count(open), 1);
        bare.replace(open, "<nothing>").replace(close, "</nothing>");
    }
    m_bare = m_dir.filePath(QStringLiteral("bare.kvx"));
    QFile bareFile(m_bare);
    QVERIFY(bareFile.open(QIODevice::WriteOnly) && bareFile.write(bare) == bare.size());
    bareFile.close();
    // Loading the file back proves both halves of the fixture: the energy field and the diagram
    // are gone, while the fingers, which the tests still open from this scan, are there.
    DataFile check;
    QVERIFY(check.load(m_bare));
    QVERIFY(!check.auraParams(false)->loaded());
    QVERIFY(!check.diagramParams(false)->loaded());
    QVERIFY(check.fingerParams(false)->get(FingerType::FINGER_2L));
    // The file was read to its end for the first copy, so a second readAll() without this would
    // return nothing.
    second.seek(0);
    QByteArray sparse = second.readAll();
    // Besides the energy field, chakras, diagram and enneagram, the sources of the zone bars go
    // too, so this scan gets no row in the Analysis, Doshas and Lifestyle tabs. The closing
    // bracket in the searched tag keeps "doshas" from matching "doshasW", and so each name is
    // counted once.
    for (const char *section :
         { "efield", "chakras", "diagram", "enneagram", "params", "doshas", "doshasW", "lifestyle" }) {
        const QByteArray open = QByteArray("<") + section + ">";
        const QByteArray close = QByteArray("</") + section + ">";
        QCOMPARE(sparse.count(open), 1);
        sparse.replace(open, "<nothing>").replace(close, "</nothing>");
    }
    m_sparse = m_dir.filePath(QStringLiteral("sparse.kvx"));
    QFile sparseFile(m_sparse);
    QVERIFY(sparseFile.open(QIODevice::WriteOnly) && sparseFile.write(sparse) == sparse.size());
    sparseFile.close();
    // One check for each kind of result that was renamed away. If the loader took a section from
    // elsewhere in the file, the colour test would compare scans that all have data and could not
    // fail.
    DataFile sparseCheck;
    QVERIFY(sparseCheck.load(m_sparse));
    QVERIFY(!sparseCheck.auraParams(false)->loaded());
    QVERIFY(!sparseCheck.chakraParams(false)->loaded());
    QVERIFY(!sparseCheck.diagramParams(false)->loaded());
    QVERIFY(!sparseCheck.enneagramParams()->loaded());
    QVERIFY(!sparseCheck.analysisParams(false)->loaded());
    QVERIFY(sparseCheck.organsParams()->doshas().isEmpty());
    QVERIFY(!sparseCheck.lifestyleParams()->loaded());
    m_stress = scans.stressTest(QStringLiteral("Dana"), 1);
    QVERIFY(!m_stress.isEmpty());
}

// Qt Test calls this after every test function and every data row, also after a failed one. It
// undoes what outlives a test's own window: the list of compared scans, the stored tab list and
// finger windows left open.
void TestCompareTabs::cleanup()
{
    Compare::instance()->clear();
    // Only storedListKeepsNeurodynamicHidden() writes this key. Left in place, it would hide tabs
    // in the windows of the tests that follow.
    AppConfig::instance()->remove(QStringLiteral("viewCompare/tabs"));
    closeFingerWindows();
}

// Example: id 703 has the remainder 3, so the scan is dated 1700000000 + 3 * 86400 = 1700259200
// and its note is "visit 3". The check returns from this helper only, not from the test that
// called it; a failure is still recorded for that test.
void TestCompareTabs::put(int id, ExperimentTypes::Type kind, const QString &name, int sex,
                          const QString &file)
{
    // One scan a day, so the labels differ.
    QVERIFY(comparescans::addToComparison(id, kind, name, sex, file, 1700000000 + 86400 * (id % 100),
                                          QStringLiteral("visit %1").arg(id % 100)));
}

// Registers variations 0 to count - 1 with rising ids and therefore rising dates. count may be 5
// at most, the length of m_full.
void TestCompareTabs::putFull(int count)
{
    for (int v = 0; v < count; ++v)
        put(m_nextId++, ExperimentTypes::FULL_SCAN, QStringLiteral("Dana"), 1, m_full[v]);
}

void TestCompareTabs::showMaximised(CompareWindow &w, int count)
{
    putFull(count);
    w.resize(SmallScreen::maximised());
    w.show();
    // A failed check in here leaves only this helper. The callers therefore ask
    // QTest::currentTestFailed() right afterwards and return, as otherwise they would go on with a
    // window that has no scans.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
}

// Looks at a window that has no scans yet. Three orders are checked apart from one another: the
// list of tab actions, the actions in their group and the pages in the stack. None of them can be
// derived from another.
void TestCompareTabs::construction()
{
    CompareWindow w;
    QStringList keys;
    // The third element of each entry is the tab's key, the same string under which its visibility
    // is stored in "viewCompare/tabs".
    for (const auto &tab : w.tabActions())
        keys.append(std::get<2>(tab));
    QCOMPARE(keys,
             QStringList({ "lifestyle", "compare", "fullscan", "chakras", "doshas", "enneagram", "analysis",
                           "balance", "diagramj", "diagrams", "fingers", "graphs", "neurodynamic" }));
    QStringList group;
    for (QAction *action : w.tabGroup()->actions())
        group.append(action->property("key").toString());
    QCOMPARE(group,
             QStringList({ "lifestyle", "compare", "fullscan", "chakras", "analysis", "diagrams", "diagramj",
                           "balance", "fingers", "graphs", "neurodynamic", "doshas", "enneagram" }));
    // The pages stand in an order of their own, and each tab shows its page.
    QStringList pages;
    for (int i = 0; i < w.fieldPages()->count(); ++i)
        pages.append(w.fieldPages()->widget(i)->objectName());
    QCOMPARE(pages,
             QStringList({ "ComparePage", "LifestylePage", "AuraPage", "ChakraPage", "EnAnalysisPage",
                           "DiagramPage", "DiagramIPage", "BalancePage", "FingersPage", "GraphsPage",
                           "NeurodynamicPage", "DoshasPage", "EnneagramPage" }));
    // Pairs each key with the page it must bring up, because positions do not match: "compare" is
    // the second action in the list, yet its page is the first in the stack.
    const std::pair<const char *, const char *> tabPages[] = { { "compare", "ComparePage" },
                                                               { "lifestyle", "LifestylePage" },
                                                               { "fullscan", "AuraPage" },
                                                               { "chakras", "ChakraPage" },
                                                               { "analysis", "EnAnalysisPage" },
                                                               { "diagrams", "DiagramPage" },
                                                               { "diagramj", "DiagramIPage" },
                                                               { "balance", "BalancePage" },
                                                               { "fingers", "FingersPage" },
                                                               { "graphs", "GraphsPage" },
                                                               { "neurodynamic", "NeurodynamicPage" },
                                                               { "doshas", "DoshasPage" },
                                                               { "enneagram", "EnneagramPage" } };
    for (const auto &entry : tabPages) {
        w.tabAction(QString::fromLatin1(entry.first))->trigger();
        QCOMPARE(w.fieldPages()->currentWidget()->objectName(), QString::fromLatin1(entry.second));
    }
    QAction *fingers = w.tabAction(QStringLiteral("fingers"));
    QCOMPARE(fingers->objectName(), QStringLiteral("actionFingers"));
    QCOMPARE(fingers->text(), QStringLiteral("Fingers"));
    QCOMPARE(fingers->toolTip(), QStringLiteral("Fingers"));
    QAction *neuro = w.tabAction(QStringLiteral("neurodynamic"));
    QCOMPARE(neuro->objectName(), QStringLiteral("actionNeurodynamic"));
    QCOMPARE(neuro->text(), QStringLiteral("Neurodynamic"));
    QVERIFY(!neuro->icon().isNull());

    QCOMPARE(w.fingersTab()->count(), 10);
    QCOMPARE(w.fingerWindows().size(), 10);
    // The values of FingerType run from 0 to 9 in the order of the tabs, so a tab's index can be
    // cast to a finger. The other tests rely on this too when they index the tabs or the views
    // with a FingerType value.
    for (int j = 0; j < 10; ++j) {
        QCOMPARE(w.fingersTab()->tabText(j), FingerType::name(FingerType::Type(j)));
        QVERIFY(w.fingerWindows()[j]);
        QCOMPARE(w.fingerWindows()[j]->windowTitle(), FingerType::name(FingerType::Type(j)));
    }
    // Ten finger names in a long-worded language do not fit a small screen: the row scrolls.
    QVERIFY(w.fingersTab()->usesScrollButtons());

    // The tabs show their pages; Fingers gives the focus to its legend.
    w.show();
    // QApplication::focusWidget() returns a widget only while one of the program's windows is
    // active, so the focus check below needs the window activated and the activation waited for.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto *stack = w.findChild<QStackedWidget *>(QStringLiteral("EnFieldStackedWidget"));
    fingers->trigger();
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("FingersPage"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.fingersLegend()));
    neuro->trigger();
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("NeurodynamicPage"));
    auto *header = w.findChild<QLabel *>(QStringLiteral("NeurodynamicsHeaderLabel"));
    QVERIFY(header);
    QCOMPARE(header->text(), QStringLiteral("Neurodynamic characteristics"));
    QCOMPARE(header->property("class").toString(), QStringLiteral("largetitle"));
    auto *content = w.findChild<QTextEdit *>(QStringLiteral("NeurodynamicsContent"));
    QCOMPARE(content, w.neuroContent());
    QVERIFY(content->isReadOnly());
}

void TestCompareTabs::everyFingerTabReachable_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("dark");
    QTest::newRow("fr") << QStringLiteral("fr") << false;
    QTest::newRow("el") << QStringLiteral("el") << false;
    QTest::newRow("el dark") << QStringLiteral("el") << true;
}

// The comparison in a maximised window on a 1000 x 700 screen, in a language with long finger
// names: every finger's tab is reached with clicks (on the row's arrows, then on the tab) and
// shows that finger.
void TestCompareTabs::everyFingerTabReachable()
{
    QFETCH(QString, language);
    QFETCH(bool, dark);
    // Set up before the window is created, so that the window is built in this row's language and
    // colours from the start.
    const SmallScreen::ProgramLook look(language, dark);
    QVERIFY(look.isLoaded());
    CompareWindow w;
    showMaximised(w, 2);
    if (QTest::currentTestFailed())
        return;
    w.tabAction(QStringLiteral("fingers"))->trigger();
    QTRY_COMPARE(w.size(), SmallScreen::maximised());
    QTabWidget *tabs = w.fingersTab();
    QApplication::processEvents();
    // Guards against a translation that did not take effect: with the short English names the row
    // would be easier to fit, and the test would no longer cover what it is for.
    QVERIFY(tabs->tabText(9) != QStringLiteral("Left little"));
    // Pictures are written only when this variable names a directory. They are for looking at and
    // have no part in the result.
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty())
        w.grab().save(QDir(shots).filePath(
            QStringLiteral("fingertabs-%1-%2.png").arg(language, dark ? "dark" : "light")));
    // The helper describes what is wrong with the arrows, or returns an empty string. The
    // description thus becomes the message of the failed check; tabReachFault() below works the
    // same way.
    const QString buttons = SmallScreen::tabScrollButtonFault(tabs->tabBar());
    QVERIFY2(buttons.isEmpty(), qPrintable(buttons));
    // The order jumps between the two ends of the row, last tab first and then the first, so that
    // the row has to be scrolled in both directions and not just once from left to right.
    for (const int index : { 9, 0, 7, 3, 8, 5 }) {
        const QString fault = SmallScreen::tabReachFault(tabs, index);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(w.fingerWindows()[index]->isVisible());
    }
}

// Follows one path through three comparisons in the same window: a row of the fingers legend
// selects a scan, and all ten finger views take their pictures from it. The second comparison
// checks that the selection starts afresh, the third, which is empty, that nothing of the earlier
// scans stays on show.
void TestCompareTabs::fingersFollowTheLegend()
{
    putFull(3);
    CompareWindow w;
    w.resize(1200, 800);
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    QCOMPARE(w.scans().size(), 3);
    QCOMPARE(w.fingersLegend()->count(), 3);
    QCOMPARE(w.fingersLegend()->currentRow(), 0);
    // The balance legend is a copy of the fingers legend.
    QCOMPARE(w.balanceLegend()->count(), 3);
    // Legend rows, labels and colours all go by the scan's position in scans(). The balance legend
    // is compared with the same labels, so it cannot drift from the fingers legend unnoticed.
    for (int k = 0; k < 3; ++k) {
        const QModelIndex row = w.fingersLegend()->model()->index(k, 0);
        QCOMPARE(row.data().toString(), w.scanLabels()[k]);
        QCOMPARE(row.data(LegendWidget::ColorRole).value<QColor>(), findSuitableColor(k));
        QCOMPARE(row.data(LegendWidget::CommentsRole).toString(), w.scans()[k]->comments());
        QVERIFY(w.scans()[k]->comments().startsWith(QStringLiteral("visit ")));
        QCOMPARE(w.balanceLegend()->model()->index(k, 0).data().toString(), w.scanLabels()[k]);
    }
    // Row 0 is already current after loading, so the first round checks the views as the
    // comparison itself filled them; rows 2 and 1 then check real changes of the row.
    for (int row : { 0, 2, 1 }) {
        w.fingersLegend()->setCurrentRow(row);
        for (int j = 0; j < 10; ++j) {
            auto *view = w.fingerWindows()[j];
            const FingerParam *record = w.scans()[row]->fingerParams(false)->get(FingerType::Type(j));
            QVERIFY(record);
            QCOMPARE(view->fingerPanel()->finger(), FingerType::Type(j));
            QCOMPARE(view->fingerPanel()->getOriginalImage(), record->picture());
            // The box has one entry more than there are sectors, since entry 0 stands for all of
            // them. Sector s is therefore found at index s + 1, which later tests count on.
            QCOMPARE(view->sectorsComboBox()->count(), record->sectors().size() + 1);
            QVERIFY(w.fingersTab()->isTabEnabled(j));
        }
    }
    // The scans' pictures differ, so the views did change with the row.
    QVERIFY(w.scans()[0]->fingerParams(false)->get(FingerType::FINGER_1R)->picture()
            != w.scans()[1]->fingerParams(false)->get(FingerType::FINGER_1R)->picture());
    // Rows outside the scans change nothing.
    const QImage before
        = qobject_cast<ViewFingerWindow *>(w.fingerWindows()[0])->fingerPanel()->getOriginalImage();
    // Three scans give the rows 0 to 2, so 3 is the first one past the end and -1 means no row.
    // The method is called directly with these values, as there is no such row in the legend to
    // select.
    w.currentFingersLegendRowChanged(3);
    w.currentFingersLegendRowChanged(-1);
    QCOMPARE(qobject_cast<ViewFingerWindow *>(w.fingerWindows()[0])->fingerPanel()->getOriginalImage(),
             before);

    // A new comparison starts on the first finger tab with its first scan.
    w.fingersTab()->setCurrentIndex(4);
    w.fingersLegend()->setCurrentRow(2);
    Compare::instance()->clear();
    // Variations 4 and 3 were not in the first comparison, so a picture left over from it cannot
    // pass for one of the new scans.
    put(m_nextId++, ExperimentTypes::FULL_SCAN, QStringLiteral("Dana"), 1, m_full[4]);
    put(m_nextId++, ExperimentTypes::FULL_SCAN, QStringLiteral("Dana"), 1, m_full[3]);
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    QCOMPARE(w.fingersTab()->currentIndex(), 0);
    QCOMPARE(w.fingersLegend()->count(), 2);
    QCOMPARE(w.fingersLegend()->currentRow(), 0);
    // Index 4 is the last finger of the right hand; the left hand starts at index 5. This is the
    // view that was on show before the second comparison, the likeliest one to keep an old
    // picture.
    QCOMPARE(qobject_cast<ViewFingerWindow *>(w.fingerWindows()[4])->fingerPanel()->getOriginalImage(),
             w.scans()[0]->fingerParams(false)->get(FingerType::FINGER_5R)->picture());

    // A comparison without a loadable scan shows no finger of the earlier one.
    Compare::instance()->clear();
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    QCOMPARE(w.fingersLegend()->count(), 0);
    for (int j = 0; j < 10; ++j) {
        QVERIFY(!w.fingersTab()->isTabEnabled(j));
        QVERIFY(w.fingerWindows()[j]->isHidden());
    }
    QVERIFY(w.neuroContent()->toPlainText().trimmed().isEmpty());
}

// The first text loses its tags if any layer reads it as markup. The second is the opposite case:
// already escaped text that would change if it were unescaped or rendered once, so "&lt;" has to
// reach the reader as these four characters.
void TestCompareTabs::outsideTextShownAsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("markup") << "<h1>BIG</h1>pulse <60 & a<b>c</b>";
    QTest::newRow("escaped tag") << "&lt;img src=x&gt;";
}

// Scan notes in every legend and the account's analysis name in its tool tip are shown as text.
void TestCompareTabs::outsideTextShownAsText()
{
    QFETCH(QString, text);
    // The name of the Analysis tab comes from the account's data, under functions, view,
    // analysis_name. It is loaded before the window is created and reset at the end, since
    // UserData is shared by the whole program.
    UserData::instance()->load(
        QJsonObject { { QStringLiteral("functions"),
                        QJsonObject { { "view", QJsonObject { { "analysis_name", text } } } } } });
    for (int v = 0; v < 2; ++v) {
        // Registered directly instead of through put(), because put() writes a note of its own and
        // the note is what is tested here.
        QVERIFY(comparescans::addToComparison(m_nextId, ExperimentTypes::FULL_SCAN, QStringLiteral("Dana"), 1,
                                              m_full[v], 1700000000 + 86400 * (m_nextId % 100), text));
        ++m_nextId;
    }
    CompareWindow w;
    w.resize(1200, 800);
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    // Counts the rows that were really compared. Without it the loops would pass when no legend
    // was found or all were empty; two rows is what a single legend with both scans gives.
    int rows = 0;
    for (LegendWidget *legend : w.findChildren<LegendWidget *>()) {
        for (int k = 0; k < legend->count(); ++k) {
            const QStandardItem *item = legend->legendModel()->item(k);
            // Builds the document for the note and asks for its plain text, which is what a reader
            // sees. If the tags were interpreted, "<h1>" would be missing from it.
            LegendCommentsDocument document(item->data(LegendWidget::CommentsRole).toString(), Qt::black,
                                            1000);
            QCOMPARE(document.toPlainText(), text);
            ++rows;
        }
    }
    QVERIFY(rows >= 2);
    QAction *analysis = w.tabAction(QStringLiteral("analysis"));
    QCOMPARE(analysis->text(), text);
    // Qt shows a tool tip as rich text only if mightBeRichText() says so, and the same decision is
    // made here. Whether the window escaped the name or left it plain, the comparison is with the
    // text the user ends up reading.
    QTextDocument tip;
    if (Qt::mightBeRichText(analysis->toolTip()))
        tip.setHtml(analysis->toolTip());
    else
        tip.setPlainText(analysis->toolTip());
    QCOMPARE(tip.toPlainText(), text);
    UserData::instance()->reset();
}

// Goes from a scan with the finger to one without it and back. A disabled tab has to be enabled
// again on the way back, and the view must then hold the first scan's picture.
void TestCompareTabs::missingFingerIsNotShown()
{
    put(m_nextId++, ExperimentTypes::FULL_SCAN, QStringLiteral("Dana"), 1, m_full[0]);
    put(m_nextId++, ExperimentTypes::FULL_SCAN, QStringLiteral("Dana"), 1, m_lacking);
    CompareWindow w;
    w.resize(1200, 800);
    w.show();
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    QCOMPARE(w.scans().size(), 2);
    QVERIFY(!w.scans()[1]->fingerParams(false)->get(FingerType::FINGER_3L));
    // The Fingers page is brought up first because isVisible() is true only if all of a widget's
    // ancestors are shown. On another page the view would be invisible in any case, and the check
    // after the change of row would say nothing.
    w.tabAction(QStringLiteral("fingers"))->trigger();
    w.fingersTab()->setCurrentIndex(FingerType::FINGER_3L);
    QVERIFY(w.fingerWindows()[FingerType::FINGER_3L]->isVisible());
    // The second scan has no left middle finger: its tab is disabled and the first scan's picture
    // is not shown under the second scan's name.
    w.fingersLegend()->setCurrentRow(1);
    QVERIFY(!w.fingersTab()->isTabEnabled(FingerType::FINGER_3L));
    QVERIFY(!w.fingerWindows()[FingerType::FINGER_3L]->isVisible());
    // The neighbouring finger shows that the row really changed: it is enabled and holds the
    // second scan's picture, so only the missing finger was switched off.
    QVERIFY(w.fingersTab()->isTabEnabled(FingerType::FINGER_4L));
    QCOMPARE(qobject_cast<ViewFingerWindow *>(w.fingerWindows()[FingerType::FINGER_4L])
                 ->fingerPanel()
                 ->getOriginalImage(),
             w.scans()[1]->fingerParams(false)->get(FingerType::FINGER_4L)->picture());
    // Back to the first scan: the finger is there again.
    w.fingersLegend()->setCurrentRow(0);
    QVERIFY(w.fingersTab()->isTabEnabled(FingerType::FINGER_3L));
    QCOMPARE(qobject_cast<ViewFingerWindow *>(w.fingerWindows()[FingerType::FINGER_3L])
                 ->fingerPanel()
                 ->getOriginalImage(),
             w.scans()[0]->fingerParams(false)->get(FingerType::FINGER_3L)->picture());
    // A click on a finger the scan lacks opens nothing.
    w.viewFinger(1, FingerType::FINGER_3L, 2);
    QVERIFY(openFingerWindows().isEmpty());
}

void TestCompareTabs::neurodynamics_data()
{
    QTest::addColumn<int>("count");
    // Starts with two scans, one fewer than the tab needs, and ends with five, all that m_full
    // holds.
    for (int n = 2; n <= 5; ++n)
        QTest::addRow("%d scans", n) << n;
}

// Works out the expected report without the report's own arithmetic; from NeuroReport it takes
// only the sentences. The chakras of each scan give changes, means and signs, the analysis results
// give the two sums a and b, and these figures select the paragraphs and their order.
void TestCompareTabs::neurodynamics()
{
    QFETCH(int, count);
    putFull(count);
    CompareWindow w;
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    QCOMPARE(w.scans().size(), count);
    QAction *neuro = w.tabAction(QStringLiteral("neurodynamic"));
    QCOMPARE(neuro->isVisible(), count >= 3);
    // With two scans the tab is hidden and also no text is made, so both the report and the page
    // have to be empty.
    if (count < 3) {
        QVERIFY(w.neuroReport()->content().isEmpty());
        QVERIFY(w.neuroContent()->toPlainText().trimmed().isEmpty());
        return;
    }

    // The figures once more, straight from the scans: d = 100 - alignment, signed by the asymmetry;
    // the largest change over the pairs (n-1, 0), (0, 1) ... (n-2, n-1).
    const int n = count;
    // All three arrays are indexed by the chakra's position in chakras(), and NeuroReport's text
    // functions take the same index: the largest change of the signed deviation, the mean value,
    // and the sum of the signs of the asymmetry.
    double changes[7] = {};
    double means[7] = {};
    int signs[7] = {};
    for (int k = 0; k < 7; ++k) {
        QVector<double> d;
        for (int s = 0; s < n; ++s) {
            const ChakraParam *chakra = w.scans()[s]->chakraParams(false)->chakras().at(k);
            // Example: an alignment of 80 gives 20 with a positive asymmetry and -20 with a
            // negative one. A chakra that keeps its alignment but changes sides thus moves by 40
            // and not by 0. An asymmetry of exactly 0 counts as positive here.
            d.append(chakra->asymmetry() < 0 ? chakra->align() - 100 : 100 - chakra->align());
            means[k] += chakra->value() / n;
            signs[k] += chakra->asymmetry() > 0 ? 1 : (chakra->asymmetry() < 0 ? -1 : 0);
        }
        // Starts with the pair of the last and the first scan, then goes over the neighbours.
        // Deviations of 10, -5 and 20 give |10 - 20| = 10, |-5 - 10| = 15 and |20 + 5| = 25, so
        // the change is 25. Other pairs, such as the first and third of five scans, are not looked
        // at.
        changes[k] = std::fabs(d[0] - d[n - 1]);
        for (int s = 1; s < n; ++s)
            changes[k] = std::max(changes[k], std::fabs(d[s] - d[s - 1]));
    }
    double sum = 0;
    for (double c : changes)
        sum += c;
    // Rounds the mean of the seven changes half up: 30.4 becomes 30 and stays on the lowest level,
    // 30.5 becomes 31 and reaches the middle one.
    const int p = int(std::floor(sum / 7 + 0.5));
    double a = 0;
    double b = 0;
    for (int s = 0; s < n; ++s) {
        const AnalysisParams *analysis = w.scans()[s]->analysisParams(false);
        // Averages over the scans the product of domination and number of organs, not the product
        // of the two averages. The division by double(n) comes last and keeps the fraction: a
        // product of 6 in one of three scans adds 2 to the sum.
        a += analysis->leftBalanceEnergyDomination() * analysis->leftDisbalanceOrgansCount() / double(n);
        b += analysis->rightBalanceEnergyDomination() * analysis->rightDisbalanceOrgansCount() / double(n);
    }

    // The document in the order the paragraphs are written.
    QStringList paragraphs { QStringLiteral("<b>The level of psychodynamics</b>"), QString() };
    paragraphs.append(NeuroReport::psychodynamicsText(p <= 30 ? 0 : (p <= 60 ? 1 : 2)));
    for (int k = 0; k < 7; ++k) {
        paragraphs.append(NeuroReport::characteristicTitle(k));
        // These limits apply to the unrounded change, unlike the one for psychodynamics: a change
        // of 30.6 is still on level 0 here, whereas a mean of 30.6 is first rounded to 31 and is
        // on level 1.
        paragraphs.append(NeuroReport::levelText(k, changes[k] < 31 ? 0 : (changes[k] < 61 ? 1 : 2)));
        if (means[k] < 3.5)
            paragraphs.append(NeuroReport::tirednessText(k));
        // The sum of the signs is compared with exactly -3 here and 3 below, not with the number
        // of scans. Three scans all on one side reach it; four such scans give 4, and neither
        // paragraph is expected.
        if (signs[k] == -3)
            paragraphs.append(NeuroReport::socialNeedText(k));
        if (signs[k] == 3)
            paragraphs.append(NeuroReport::personalNeedText(k));
        paragraphs.append(QString());
    }
    paragraphs.append(QStringLiteral("<b>Neurodynamic characteristics</b>"));
    paragraphs.append(QString());
    // A tie goes to inhibition, since only a strictly larger a counts as arousal. The limits below
    // are strict as well: 2.0 is still Balanced and 5.1 still belongs to the middle state. With a
    // = 3 and b = 1 the text is that of EasyToRise.
    if (a > b) {
        paragraphs.append(QStringLiteral("Dominance of arousal processes"));
        paragraphs.append(QString());
        paragraphs.append(NeuroReport::stateText(a > 5.1       ? NeuroReport::Hyperactive
                                                     : a > 2.0 ? NeuroReport::EasyToRise
                                                               : NeuroReport::Balanced));
    } else {
        paragraphs.append(QStringLiteral("Dominance of inhibition processes"));
        paragraphs.append(QString());
        paragraphs.append(NeuroReport::stateText(b > 5.1       ? NeuroReport::Inhibited
                                                     : b > 2.0 ? NeuroReport::Sedentary
                                                               : NeuroReport::Balanced));
    }
    const QString expected = paragraphs.join(QStringLiteral("<br>"));
    QCOMPARE(w.neuroReport()->content(), expected);

    // The page shows the same text.
    QTextDocument shown;
    // The expected markup goes through a document of its own, so that both sides of the comparison
    // have had their tags and line breaks turned into plain text in the same way.
    shown.setHtml(expected);
    QCOMPARE(w.neuroContent()->toPlainText(), shown.toPlainText());
}

void TestCompareTabs::storedListKeepsNeurodynamicHidden()
{
    // Stored before the window is created, so that the window starts with it. Three scans would be
    // enough to show the tab, which leaves the stored choice as the only reason for it to stay
    // hidden.
    AppConfig::instance()->setKeyValue<bool>(QStringLiteral("viewCompare/tabs"),
                                             { { QStringLiteral("neurodynamic"), false } });
    putFull(3);
    CompareWindow w;
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    QVERIFY(!w.tabAction(QStringLiteral("neurodynamic"))->isVisible());
    // The text is computed all the same.
    QVERIFY(w.neuroContent()->toPlainText().contains(QStringLiteral("The level of psychodynamics")));

    // Only Neurodynamic left visible, with two scans: no tab at all is active, and the tab bar,
    // its pages and "Report" are hidden.
    QList<QPair<QString, bool>> pairs;
    for (const auto &tab : w.tabActions())
        pairs.append({ std::get<2>(tab), std::get<2>(tab) == QLatin1String("neurodynamic") });
    // Every key is written this time, with true for Neurodynamic alone. The window already exists,
    // so the changed list reaches it only through reloadTabs().
    AppConfig::instance()->setKeyValue<bool>(QStringLiteral("viewCompare/tabs"), pairs);
    w.reloadTabs();
    Compare::instance()->clear();
    putFull(2);
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    // The stored list now allows the tab, but two scans are too few for it. Both conditions have
    // to hold for the tab to be shown, and this checks the other one.
    QVERIFY(!w.tabAction(QStringLiteral("neurodynamic"))->isVisible());
    // isHidden() is used because the window itself is never shown in this test: isVisible() would
    // be false for each of its children and prove nothing.
    QVERIFY(w.fieldPages()->isHidden());
    QVERIFY(w.tabBar()->isHidden());
    QVERIFY(w.reportButton()->isHidden());
    QVERIFY(w.neuroContent()->toPlainText().trimmed().isEmpty());
}

// Prints the report, reads the words back out of the PDF and compares them with the text of the
// page. This catches lines lost at a page break or letters the font could not carry over.
void TestCompareTabs::neuroReportPdf()
{
    putFull(4);
    CompareWindow w;
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    const QString path = m_dir.filePath(QStringLiteral("neuro.pdf"));
    QVERIFY(w.neuroReport()->saveToPDF(path, 150));
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), { path, QStringLiteral("-") });
    // Waits up to a minute. The result is also false if the program could not be started, so the
    // test fails here on a machine without pdftotext.
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 0);
    // Compatibility forms undo the ligatures of the PDF text ("fi").
    const QString text = QString::fromUtf8(tool.readAllStandardOutput())
                             .normalized(QString::NormalizationForm_KC)
                             .simplified();
    QVERIFY2(text.contains(QStringLiteral("The level of psychodynamics")), qPrintable(text.left(300)));
    QVERIFY(text.contains(QStringLiteral("Neurodynamic characteristics")));
    // Every characteristic in chakra order, and the closing verdict after them.
    int at = 0;
    // Each search starts at the place where the title before it was found. A title that comes too
    // early in the text is therefore not found, the search returns -1, and the check against the
    // last position fails.
    for (int k = 0; k < 7; ++k) {
        const int found = text.indexOf(NeuroReport::characteristicTitle(k), at);
        QVERIFY2(found >= at, qPrintable(NeuroReport::characteristicTitle(k)));
        at = found;
    }
    QVERIFY(text.indexOf(QStringLiteral("Dominance of"), at) > at);
    QTextDocument shown;
    shown.setHtml(w.neuroReport()->content());
    // The page shown and the PDF come from the same text; the PDF adds the page numbers.
    QString words = text;
    // Takes every stand-alone whole number out of the PDF text, since the page numbers cannot be
    // told from others. The page's own text is left as it is, so the comparison works only as long
    // as the report's sentences contain no such number.
    words.remove(QRegularExpression(QStringLiteral("\\b\\d+\\b")));
    QCOMPARE(words.simplified(), shown.toPlainText().simplified());
}

void TestCompareTabs::auraSectorOpensFinger_data()
{
    QTest::addColumn<bool>("middleBare");
    QTest::addColumn<int>("scan");
    // The energy field's second data set is the second scan, or the third when the second scan
    // has no energy field (and so no data set in the view).
    QTest::newRow("every scan with a field") << false << 1;
    QTest::newRow("middle scan without a field") << true << 2;
}

// Checks that a position among the energy field's data sets is translated to the right scan.
// Without the middle scan's field, data set 1 is scan 2, so a window that used the number directly
// would open a finger of the wrong person's visit.
void TestCompareTabs::auraSectorOpensFinger()
{
    QFETCH(bool, middleBare);
    QFETCH(int, scan);
    if (middleBare) {
        for (const QString &file : { m_full[0], m_bare, m_full[2] })
            put(m_nextId++, ExperimentTypes::FULL_SCAN, QStringLiteral("Dana"), 1, file);
    } else {
        putFull(3);
    }
    CompareWindow w;
    w.resize(1200, 800);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    QCOMPARE(w.scans().size(), 3);
    QCOMPARE(w.auraView()->count(), middleBare ? 2 : 3);
    w.tabAction(QStringLiteral("fullscan"))->trigger();
    // The second row of the field's legend is the current one.
    w.auraView()->getLegendWidget()->setCurrentRow(1);
    QCOMPARE(w.auraView()->getSelectedAuraData(), 1);
    QApplication::processEvents();

    // Move the pointer over the energy field until it rests on a finger sector, then click.
    QSignalSpy selected(w.auraView(), &AuraWidget::currentSelectionChanged);
    // sector stays at -1 until a sector is hit, which also ends both loops below. The signal
    // carries the finger as its first argument and the sector as its second, and the sector is
    // negative when the pointer is beside the sectors.
    FingerType::Type finger = FingerType::FINGER_1R;
    int sector = -1;
    QPoint point;
    const QRect area = w.auraView()->rect();
    // Tries a grid of points three pixels apart, so the test does not depend on where the field
    // draws its sectors. The search stops at the very move that hit, which leaves the sector found
    // as the current one for the details panel and the click.
    for (int y = area.top() + 2; y < area.bottom() && sector < 0; y += 3) {
        for (int x = area.left() + 2; x < area.right() && sector < 0; x += 3) {
            QMouseEvent move(QEvent::MouseMove, QPointF(x, y), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w.auraView(), &move);
            if (!selected.isEmpty() && selected.last().at(1).toInt() >= 0) {
                finger = selected.last().at(0).value<FingerType::Type>();
                sector = selected.last().at(1).toInt();
                point = QPoint(x, y);
            }
        }
    }
    QVERIFY2(sector >= 0, "no finger sector under the pointer");
    const FingerParam *record = w.scans()[scan]->fingerParams(false)->get(finger);
    QVERIFY(record);
    // The details panel shows the sector of that scan's finger.
    auto *details = w.findChild<AuraDetailsWidget *>();
    QVERIFY(details);
    QCOMPARE(details->fingerPanel()->getOriginalImage(), record->picture());
    // Moving over a sector fills the details panel but must not open a window; only the click that
    // follows may do so.
    QVERIFY(openFingerWindows().isEmpty());
    QTest::mouseClick(w.auraView(), Qt::LeftButton, Qt::NoModifier, point);
    const QList<ViewFingerWindow *> opened = openFingerWindows();
    QCOMPARE(opened.size(), 1);
    ViewFingerWindow *window = opened.first();
    QVERIFY(window->isVisible());
    QCOMPARE(window->fingerPanel()->finger(), finger);
    QCOMPARE(window->fingerPanel()->getOriginalImage(), record->picture());
    // Entry 0 stands for all sectors, hence the one added.
    QCOMPARE(window->sectorsComboBox()->currentIndex(), sector + 1);
    // The contrast palette, and the scan's name once with the finger's name once.
    QVERIFY(window->actionShowNewPalette()->isChecked());
    QCOMPARE(window->caption(),
             w.scanLabels()[scan] + QStringLiteral("(%1 finger)").arg(FingerType::name(finger)));
    window->grab().save(m_dir.filePath(QStringLiteral("cmptabs-fingerwindow.png")));
    closeFingerWindows();

    // A double click, through the window as a user's comes, opens one.
    QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, Qt::NoModifier, w.auraView()->mapTo(&w, point));
    // The first press of a double click already counts as a click and opens the finger, so the
    // second press must not open another. The event goes to the native window, and the point is
    // therefore converted to the window's coordinates.
    QCOMPARE(openFingerWindows().size(), 1);
    QCOMPARE(openFingerWindows().first()->fingerPanel()->finger(), finger);
}

// The signal is emitted by hand, which checks the connection and the choice of the scan without
// depending on the drawing; diagramDoubleClickOpensOneFinger() covers the way from the mouse.
// Sector 3 is expected at entry 4 of the box.
void TestCompareTabs::diagramAndIndexes()
{
    putFull(3);
    CompareWindow w;
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    // The diagram's current scan decides which scan's finger opens.
    w.areaDiagram()->getLegendWidget()->setCurrentRow(2);
    QCOMPARE(w.areaDiagram()->getSelectedDiagram(), 2);
    emit w.areaDiagram()->clickOnDiagram(QStringLiteral("Liver"), 4.2, FingerType::FINGER_2L, 3);
    QList<ViewFingerWindow *> opened = openFingerWindows();
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first()->fingerPanel()->getOriginalImage(),
             w.scans()[2]->fingerParams(false)->get(FingerType::FINGER_2L)->picture());
    QCOMPARE(opened.first()->sectorsComboBox()->currentIndex(), 4);
    closeFingerWindows();

    // Scan indexes outside the loaded scans and clicks beside the sectors open nothing.
    w.viewFinger(-1, FingerType::FINGER_1R, 0);
    // Three scans have the indexes 0 to 2, so -1 and 3 are the nearest values outside on both
    // sides.
    w.viewFinger(3, FingerType::FINGER_1R, 0);
    w.clickedOnAuraSector(FingerType::FINGER_1R, -1);
    QVERIFY(openFingerWindows().isEmpty());
    // A sector click on the energy field opens the field's current scan.
    w.clickedOnAuraSector(FingerType::FINGER_1L, 0);
    opened = openFingerWindows();
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first()->fingerPanel()->getOriginalImage(),
             w.scans()[w.auraView()->getSelectedAuraData()]
                 ->fingerParams(false)
                 ->get(FingerType::FINGER_1L)
                 ->picture());
}

void TestCompareTabs::diagramDoubleClickOpensOneFinger_data()
{
    QTest::addColumn<bool>("energy");
    QTest::newRow("area diagram") << false;
    QTest::newRow("energy diagram") << true;
}

// A double click on a diagram's spoke opens that finger's window once, as a click does.
void TestCompareTabs::diagramDoubleClickOpensOneFinger()
{
    QFETCH(bool, energy);
    putFull(2);
    CompareWindow w;
    w.resize(1200, 800);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    w.tabAction(energy ? QStringLiteral("diagramj") : QStringLiteral("diagrams"))->trigger();
    DiagramWidget *diagram = energy ? w.energyDiagram() : w.areaDiagram();
    QTRY_VERIFY(diagram->isVisible());
    // repaint() paints at once, where update() would wait for the event loop. The centre and the
    // radius are read only after this.
    diagram->repaint();
    // Halfway out along the third spoke of the left circle.
    const QVector<DiagramValue> &values = diagram->diagramData().at(diagram->getSelectedDiagram()).leftValues;
    // The test aims at the spoke with index 2, so there have to be at least three values on the
    // left.
    QVERIFY(values.size() > 2);
    const DiagramWidgetPrivate *d = diagram->privatePart();
    const QPoint onSpoke = calcPolarPoint(
        d->leftCenter(), DiagramGeometry::spokeAngle(2, values.size(), true), d->radius() / 2);
    const QPoint at = diagram->mapTo(&w, onSpoke);
    // Moves first one pixel aside and then onto the spoke. In the second round the pointer may
    // already rest on that point, and the detour makes sure that it really moves there before the
    // click.
    const auto pointAt = [&] {
        QTest::mouseMove(w.windowHandle(), at + QPoint(1, 0));
        QTest::mouseMove(w.windowHandle(), at);
    };
    QVERIFY(openFingerWindows().isEmpty());

    pointAt();
    QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(openFingerWindows().size(), 1);
    QCOMPARE(openFingerWindows().first()->fingerPanel()->finger(), values.at(2).finger);
    // Closed between the two rounds, so that the count of one after the single click is for that
    // click alone.
    closeFingerWindows();

    pointAt();
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(openFingerWindows().size(), 1);
    QCOMPARE(openFingerWindows().first()->fingerPanel()->finger(), values.at(2).finger);
    closeFingerWindows();
}

// A scan without diagrams has no data set in them: the diagrams' second data set is the third
// scan, whose finger opens and whose energy reserve is shown.
void TestCompareTabs::diagramsOfScanWithoutThem()
{
    for (const QString &file : { m_full[0], m_bare, m_full[2] })
        put(m_nextId++, ExperimentTypes::FULL_SCAN, QStringLiteral("Dana"), 1, file);
    CompareWindow w;
    w.resize(1200, 800);
    w.show();
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    QCOMPARE(w.scans().size(), 3);
    // Both diagrams have two data sets for three scans. Selecting the second one and opening its
    // finger shows whether the window maps data set 1 to scan 2, which the picture and the caption
    // confirm independently of each other.
    for (DiagramWidget *diagram : { w.areaDiagram(), w.energyDiagram() }) {
        QCOMPARE(diagram->getLegendWidget()->count(), 2);
        diagram->getLegendWidget()->setCurrentRow(1);
        QCOMPARE(diagram->getSelectedDiagram(), 1);
        emit diagram->clickOnDiagram(QStringLiteral("Liver"), 4.2, FingerType::FINGER_2L, 3);
        const QList<ViewFingerWindow *> opened = openFingerWindows();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first()->fingerPanel()->getOriginalImage(),
                 w.scans()[2]->fingerParams(false)->get(FingerType::FINGER_2L)->picture());
        QCOMPARE(opened.first()->caption(),
                 w.scanLabels()[2]
                     + QStringLiteral("(%1 finger)").arg(FingerType::name(FingerType::FINGER_2L)));
        closeFingerWindows();
    }
    w.tabAction(QStringLiteral("diagramj"))->trigger();
    // The label shows whole percents: 41.6 reads 42%. A negative reserve hides the label, but the
    // sign is looked at after rounding, so -0.4 becomes 0 and is shown.
    const long reserve = std::lround(w.scans()[2]->diagramParams(false)->hs());
    QCOMPARE(w.energyReserveLabel()->isVisibleTo(&w), reserve >= 0);
    if (reserve >= 0)
        QCOMPARE(w.energyReserveLabel()->text(), QStringLiteral("Energy reserve* %1%").arg(reserve));
}

// A scan without an energy field has no bar in the three energy charts, but a bar in the alignment
// chart: every bar keeps its own scan's legend row and colour.
void TestCompareTabs::graphsOfScanWithoutField()
{
    for (const QString &file : { m_full[0], m_bare, m_full[2] })
        put(m_nextId++, ExperimentTypes::FULL_SCAN, QStringLiteral("Dana"), 1, file);
    CompareWindow w;
    w.resize(1200, 800);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    QCOMPARE(w.scans().size(), 3);
    w.tabAction(QStringLiteral("graphs"))->trigger();
    const QStringList labels = w.scanLabels();
    const QList<BarChartWidget *> energy
        = { w.leftEnergyChart(), w.frontEnergyChart(), w.rightEnergyChart() };
    for (BarChartWidget *chart : energy)
        QCOMPARE(chart->chart()->getChardDataCount(), 2);
    QCOMPARE(w.alignmentChart()->chart()->getChardDataCount(), 3);
    // The legend holds every scan in its own colour.
    QCOMPARE(w.graphsLegend()->count(), 3);

    // Row 2 is the second bar of an energy chart but the third of the alignment chart. The
    // selected bar is therefore checked by the name of its scan and not by its index.
    w.graphsLegend()->setCurrentRow(2);
    for (BarChartWidget *chart : energy) {
        const BarChartInfo *bar = chart->chart()->getBarChartInfo(chart->chart()->getSelectedChartData());
        QVERIFY(bar);
        QCOMPARE(bar->name, labels.at(2));
    }
    QCOMPARE(w.alignmentChart()
                 ->chart()
                 ->getBarChartInfo(w.alignmentChart()->chart()->getSelectedChartData())
                 ->name,
             labels.at(2));
    // This is the scan without a field. The energy charts must drop their selection, -1, and not
    // keep the bar of the row before, while the alignment chart selects the scan as usual.
    w.graphsLegend()->setCurrentRow(1);
    for (BarChartWidget *chart : energy)
        QCOMPARE(chart->chart()->getSelectedChartData(), -1);
    QCOMPARE(w.alignmentChart()
                 ->chart()
                 ->getBarChartInfo(w.alignmentChart()->chart()->getSelectedChartData())
                 ->name,
             labels.at(1));

    // The third scan's bar is drawn in the third scan's colour in every chart.
    const QColor third = findSuitableColor(2);
    for (BarChartWidget *chart : energy + QList<BarChartWidget *> { w.alignmentChart() }) {
        // Looks for the third scan's bar by name, as its index differs between the charts: 1 in
        // the energy charts, 2 in the alignment chart.
        int bar = -1;
        for (int i = 0; i < chart->chart()->getChardDataCount(); ++i) {
            if (chart->chart()->getBarChartInfo(i)->name == labels.at(2))
                bar = i;
        }
        QVERIFY(bar >= 0);
        QCOMPARE(chart->chart()->getBarChartInfo(bar)->color, third);
        const QImage picture = chart->getAsPicture(QSize(400, 400)).toImage();
        // The rectangles are read after the picture has been drawn and then used as coordinates in
        // it, so these two steps have to keep their order.
        const QRect rect = chart->chart()->barRects().value(bar);
        QVERIFY(!rect.isEmpty());
        const QColor drawn = picture.pixelColor(rect.center());
        const QColor light = third.lighter(120);
        const QColor dark = third.darker(120);
        // The bar is accepted in any shade between a lighter and a darker tone of the scan's
        // colour, channel by channel, with 2 to spare for rounding. If the tones have 240 and 167
        // in a channel, 165 to 242 passes.
        const auto between = [](int v, int a, int b) { return v >= qMin(a, b) - 2 && v <= qMax(a, b) + 2; };
        QVERIFY2(between(drawn.red(), light.red(), dark.red())
                     && between(drawn.green(), light.green(), dark.green())
                     && between(drawn.blue(), light.blue(), dark.blue()),
                 qPrintable(drawn.name()));
    }
}

namespace {

// The number of pixels of a picture within a few steps of a colour.
int pixelsOf(const QImage &picture, const QColor &colour)
{
    // A pixel counts if each channel is at most 3 away: for a red of 100 that is 97 to 103.
    // Smoothed edges further off are left out. A null picture gives 0, so a count of zero alone
    // does not show that anything was drawn; the callers also ask for a positive count of another
    // colour.
    int count = 0;
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) <= 3 && std::abs(c.green() - colour.green()) <= 3
                && std::abs(c.blue() - colour.blue()) <= 3)
                ++count;
        }
    }
    return count;
}

} // namespace

// A scan without an energy field, chakras, diagrams and enneagram has no data set in those views;
// the scan after it is drawn there, in their legends and in the report's pictures of them in the
// colour it has in the Graphs, Fingers and Balance tabs, and the missing scan's colour shows
// nowhere.
void TestCompareTabs::scanColourInEveryTab()
{
    for (const QString &file : { m_full[0], m_sparse, m_full[2] })
        put(m_nextId++, ExperimentTypes::FULL_SCAN, QStringLiteral("Dana"), 1, file);
    CompareWindow w;
    w.resize(1200, 800);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    QCOMPARE(w.scans().size(), 3);
    const QString label = w.scanLabels().at(2);
    // Returns an invalid colour for a row that does not exist. It is unequal to any scan's colour,
    // so a legend that is too short fails the comparison instead of crashing the test.
    const auto rowColour = [](LegendWidget *legend, int row) {
        const QStandardItem *item = legend->legendModel()->item(row);
        return item ? item->data(LegendWidget::ColorRole).value<QColor>() : QColor();
    };
    // The Graphs tab draws the third scan in this colour; the tabs with a row for every scan agree.
    w.tabAction(QStringLiteral("graphs"))->trigger();
    // The alignment chart has a bar for every scan, so index 2 is the third scan here; the name is
    // compared to confirm it.
    const BarChartInfo *bar = w.alignmentChart()->chart()->getBarChartInfo(2);
    QVERIFY(bar);
    QCOMPARE(bar->name, label);
    const QColor third = bar->color;
    QCOMPARE(third, findSuitableColor(2));
    // This is the colour the third scan would wrongly get in a view that numbered its own data
    // sets, where it is the second one. Finding it in a picture means that the view counts sets
    // instead of scans.
    const QColor missing = findSuitableColor(1);
    for (LegendWidget *legend : { w.graphsLegend(), w.fingersLegend(), w.balanceLegend() })
        QCOMPARE(rowColour(legend, 2), third);

    // One view with whatever it has to check: a null legend skips the comparison of the legend and
    // the stored colour, and a null picture skips the count of pixels.
    struct View
    {
        QString name;
        LegendWidget *legend;
        QColor stored;
        QImage picture;
    };
    auto *balancePlot = w.findChild<EnergyBalancePlot *>(QStringLiteral("energyBalancePlot"));
    QVERIFY(balancePlot);
    // With two data sets in each view, index 1 below is the third scan. Had the sparse scan a set
    // of its own, index 1 would be that scan and the colours would be compared for the wrong one.
    QCOMPARE(w.auraView()->count(), 2);
    QCOMPARE(w.chakraView()->chakraData().size(), 2);
    QCOMPARE(w.areaDiagram()->diagramData().size(), 2);
    QCOMPARE(w.energyDiagram()->diagramData().size(), 2);
    QCOMPARE(w.radarView()->dataSets().size(), 2);
    QCOMPARE(balancePlot->getPlotsNumber(), 2);
    // The pictures as the comparison report draws them: at its sizes, the enneagram without a
    // selected scan.
    const int selectedEnneagram = w.radarView()->selectedData();
    w.radarView()->setSelectedData(-1);
    // The energy field's contours are thin lines over its pictures: its colour is checked where it
    // is kept and in its legend.
    const QList<View> views = {
        { QStringLiteral("fullscan"), w.auraView()->getLegendWidget(),
          w.auraView()->privatePart()->auraData().at(1).colour, QImage() },
        { QStringLiteral("chakras"), w.chakraView()->getLegendWidget(),
          w.chakraView()->chakraData().at(1).color,
          w.chakraView()->getAsPicture(QSize(540, 360), 3.0, false, false).toImage() },
        { QStringLiteral("diagrams"), w.areaDiagram()->getLegendWidget(),
          w.areaDiagram()->diagramData().at(1).color,
          w.areaDiagram()->getAsPicture(QSize(540, 360), 3.0, false, false).toImage() },
        { QStringLiteral("diagramj"), w.energyDiagram()->getLegendWidget(),
          w.energyDiagram()->diagramData().at(1).color,
          w.energyDiagram()->getAsPicture(QSize(540, 360), 3.0, false, false).toImage() },
        { QStringLiteral("enneagram"), w.radarView()->getLegendWidget(),
          w.radarView()->dataSets().at(1).color,
          w.radarView()->getAsPicture(QSize(500, 500), 3.0, false, false).toImage() },
        { QStringLiteral("energy balance"), nullptr, QColor(),
          balancePlot->getAsPicture(QSize(540, 360)).toImage() },
    };
    // The selection is put back only now, because the pictures above are drawn while the list is
    // being built and need the enneagram without a selected scan.
    w.radarView()->setSelectedData(selectedEnneagram);
    for (const View &view : views) {
        if (view.legend) {
            QCOMPARE(view.legend->count(), 2);
            QCOMPARE(view.legend->legendModel()->item(1)->text(), label);
            QVERIFY2(rowColour(view.legend, 1) == third, qPrintable(view.name));
            QVERIFY2(view.stored == third, qPrintable(view.name));
        }
        if (!view.picture.isNull()) {
            view.picture.save(m_dir.filePath(QStringLiteral("cmptabs-colour-%1.png").arg(view.name)));
            QVERIFY2(pixelsOf(view.picture, third) > 0, qPrintable(view.name));
            QVERIFY2(pixelsOf(view.picture, missing) == 0, qPrintable(view.name));
        }
    }

    // The zone bars of the Analysis, Doshas and Lifestyle tabs: a row for each scan with these
    // results, each in its scan's colour, in the bars, their legend and the report's pictures.
    struct ZoneBars
    {
        QString name;
        LegendWidget *legend;
        QVector<HZonesBarWidget *> bars;
        QImage picture;
    };
    SEBContainerWidget *analysis = w.analysisColumn();
    DoshasWidget *doshas = w.doshasView();
    LifestyleCompareWidget *lifestyle = w.lifestyleView();
    QVector<HZonesBarWidget *> doshaBars;
    // getBar() returns null after the last bar, which ends the loop, so the number of bars does
    // not have to be known here.
    for (int j = 0; HZonesBarWidget *bar = doshas->getBar(j); ++j)
        doshaBars.append(bar);
    QVector<HZonesBarWidget *> lifestyleBars;
    for (int j = 0; HZonesBarWidget *bar = lifestyle->getBar(j); ++j)
        lifestyleBars.append(bar);
    const QList<ZoneBars> zoneViews = {
        { QStringLiteral("analysis"),
          analysis->getLegendWidget(),
          { analysis->stressBar(), analysis->energyBar(), analysis->organsDisbalanceDominationBar(),
            analysis->resilienceBar(), analysis->energyReserveBar() },
          analysis->getAsPicture(QSize(1080, analysis->getSuitableVertSize()), 2.0, false).toImage() },
        { QStringLiteral("doshas"), doshas->getLegendWidget(), doshaBars,
          doshas->getAsPicture(QSize(1080, doshas->getSuitableVertSize()), 2.0, false).toImage() },
        { QStringLiteral("lifestyle"), lifestyle->getLegendWidget(), lifestyleBars,
          lifestyle->getAsPicture(QSize(1080, lifestyle->getSuitableVertSize()), 2.0, false).toImage() },
    };
    for (const ZoneBars &view : zoneViews) {
        QVERIFY2(view.legend && view.legend->count() == 2, qPrintable(view.name));
        QCOMPARE(view.legend->legendModel()->item(1)->text(), label);
        QVERIFY2(rowColour(view.legend, 0) == findSuitableColor(0), qPrintable(view.name));
        QVERIFY2(rowColour(view.legend, 1) == third, qPrintable(view.name));
        QVERIFY2(!view.bars.isEmpty(), qPrintable(view.name));
        // A tab has several bars, each with values of its own, so one of them could keep a wrong
        // colour while the legend is right. The message names the tab and the bar's title to tell
        // which.
        for (HZonesBarWidget *bar : view.bars) {
            const QString where = view.name + QStringLiteral(": ") + bar->title();
            QVERIFY2(bar->getBarValuesCount() == 2, qPrintable(where));
            const HZonesBarValue *first = bar->getBarValue(0);
            const HZonesBarValue *last = bar->getBarValue(1);
            QVERIFY2(first->color == findSuitableColor(0), qPrintable(where));
            QVERIFY2(last->name == label && last->color == third, qPrintable(where));
            // A bar with two halves carries a second colour, which must belong to the same scan as
            // the first. For single bars color2 is not looked at.
            QVERIFY2(!last->isDouble || (first->color2 == first->color && last->color2 == third),
                     qPrintable(where));
        }
        view.picture.save(m_dir.filePath(QStringLiteral("cmptabs-colour-%1.png").arg(view.name)));
        // Both counts are needed: the first shows that the third scan was drawn at all, the second
        // that nothing was drawn in the colour of the scan that is missing here.
        QVERIFY2(pixelsOf(view.picture, third) > 0, qPrintable(view.name));
        QVERIFY2(pixelsOf(view.picture, missing) == 0, qPrintable(view.name));
    }
}

// The page for full scans keeps its contents when another kind is compared, although scans() then
// holds the new kind. The legend may therefore have more rows than there are scans loaded, and
// every reader of scans() has to check its index.
void TestCompareTabs::otherKindsKeepTheTabs()
{
    putFull(3);
    CompareWindow w;
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    const QString neuroText = w.neuroContent()->toPlainText();
    QVERIFY(!neuroText.isEmpty());
    // A stress-test comparison leaves the full-scan page as it was.
    Compare::instance()->clear();
    put(m_nextId++, ExperimentTypes::STRESSTEST_SCAN, QStringLiteral("Dana"), 1, m_stress);
    w.compare(ExperimentTypes::STRESSTEST_SCAN);
    w.waitUntilLoaded();
    QCOMPARE(w.pages()->currentIndex(), int(CompareWindow::AnalysisPage));
    QCOMPARE(w.scans().size(), 1);
    QCOMPARE(w.neuroContent()->toPlainText(), neuroText);
    QCOMPARE(w.fingersLegend()->count(), 3);
    // Neither a legend row nor a sector click reads the stress test's missing fingers.
    w.fingersLegend()->setCurrentRow(1);
    // The scan at index 0 exists but has no fingers, and the legend row selected just before, row
    // 1, is past the single scan loaded. Neither may lead to a null finger being read.
    w.viewFinger(0, FingerType::FINGER_5L, 1);
    QVERIFY(openFingerWindows().isEmpty());
}

// Saves three tabs as pictures in the temporary directory and checks which tabs offer a picture
// for export: an empty name means that there is none.
void TestCompareTabs::pictures()
{
    putFull(3);
    CompareWindow w;
    w.resize(1280, 800);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    w.tabAction(QStringLiteral("fingers"))->trigger();
    w.fingersTab()->setCurrentIndex(2);
    w.fingersLegend()->setCurrentRow(1);
    QApplication::processEvents();
    w.grab().save(m_dir.filePath(QStringLiteral("cmptabs-fingers.png")));
    w.tabAction(QStringLiteral("neurodynamic"))->trigger();
    QApplication::processEvents();
    w.grab().save(m_dir.filePath(QStringLiteral("cmptabs-neuro.png")));
    // No picture is offered for these two tabs.
    QString suffix;
    QVERIFY(w.pictureName(&suffix).isEmpty());
    w.tabAction(QStringLiteral("fingers"))->trigger();
    QVERIFY(w.pictureName(&suffix).isEmpty());
    w.tabAction(QStringLiteral("fullscan"))->trigger();
    QApplication::processEvents();
    w.grab().save(m_dir.filePath(QStringLiteral("cmptabs-energyfield.png")));
}

void TestCompareTabs::legendLabelsWhole_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : { "ar", "de", "ru" })
        QTest::newRow(language) << QString::fromLatin1(language);
}

// In a window of a small screen the legends beside the views show the scans' labels whole, the
// Fingers tab's beside the finger view too (there it showed "2026-…").
void TestCompareTabs::legendLabelsWhole()
{
    QFETCH(QString, language);
    // Loaded before the window is created, so that the labels and the widths measured below are in
    // this language.
    const ProgramLanguage translation(language);
    QVERIFY(translation.isLoaded());
    // The layout direction belongs to the whole program. The guard puts it back on every way out,
    // also when a failed check returns early, so that the tests after the Arabic row do not run
    // mirrored.
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    if (language == QLatin1String("ar"))
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    putFull(3);
    CompareWindow w;
    w.resize(1000, 638);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    for (const char *key : { "fingers", "chakras", "diagramj", "graphs" }) {
        w.tabAction(QString::fromLatin1(key))->trigger();
        QCoreApplication::processEvents();
        if (!shots.isEmpty())
            w.grab().save(QDir(shots).filePath(
                QStringLiteral("compare-legend-%1-%2.png").arg(language, QLatin1String(key))));
        LegendWidget *legend = w.tabLegend(QString::fromLatin1(key));
        QVERIFY(legend && legend->isVisible());
        QCOMPARE(legend->count(), 3);
        // A row's title has the row less its insets and its colour square.
        const int room = legend->viewport()->width() - 4 - 20;
        for (int row = 0; row < legend->count(); ++row) {
            const QString title = legend->legendModel()->item(row)->text();
            // Measures the title in the legend's own font. In a viewport 190 pixels wide the title
            // may take 166; anything wider would be cut off with an ellipsis.
            const int wide = legend->fontMetrics().horizontalAdvance(title);
            QVERIFY2(wide <= room,
                     qPrintable(QStringLiteral("%1: \"%2\" %3 wide in %4")
                                    .arg(QLatin1String(key), title)
                                    .arg(wide)
                                    .arg(room)));
        }
    }
}

void TestCompareTabs::energyDiagramNames_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : { "ar", "de", "ru" })
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The energy diagram of a comparison maximised on a 1000 x 700 screen: every organ's name is
// drawn, in the program's language, whole or, where its lines would touch another name, on its
// one line ending with an ellipsis.
void TestCompareTabs::energyDiagramNames()
{
    QFETCH(QString, language);
    const SmallScreen::ProgramLook look(language, false);
    QVERIFY(look.isLoaded());
    CompareWindow w;
    showMaximised(w, 2);
    if (QTest::currentTestFailed())
        return;
    w.tabAction(QStringLiteral("diagramj"))->trigger();
    QTRY_COMPARE(w.size(), SmallScreen::maximised());
    DiagramWidget *diagram = w.energyDiagram();
    QTRY_VERIFY(diagram->isVisible());
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    const QImage shot = w.grab().toImage();
    if (!shots.isEmpty())
        shot.save(QDir(shots).filePath(QStringLiteral("compare-energy-%1.png").arg(language)));
    // Makes sure that the diagram really has the width of the maximised window. Together with the
    // least number of names below it keeps the loop from passing on a diagram that is too small or
    // empty.
    QVERIFY(diagram->width() > 700);
    const DiagramWidgetPrivate *d = diagram->privatePart();
    const DiagramDataSet &set = diagram->diagramData().at(0);
    QVERIFY(d->names().size() > 30);
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    // Each painted name refers back to its value by the side and the index on that side, which
    // gives the whole name to compare the painted lines with.
    for (const DiagramName &name : d->names()) {
        const QString whole = (name.left ? set.leftValues : set.rightValues).at(name.value).name;
        // German is written in Latin letters too, so only in the other languages does such a
        // letter mean that a name was left untranslated.
        if (language != QLatin1String("de"))
            QVERIFY2(!whole.contains(latin), qPrintable(whole));
        QVERIFY2(!name.lines.isEmpty(), qPrintable(whole + QStringLiteral(" left out")));
        QString shown = name.lines.join(QLatin1Char(' '));
        // U+200D is a joiner without width. It can be in the painted lines without being seen and
        // would make equal names differ.
        shown.remove(QChar(0x200D));
        if (shown.endsWith(QChar(0x2026))) {
            QCOMPARE(name.lines.size(), 1);
            // A shortened name has to be the beginning of the whole one: the ellipsis is chopped
            // off and the rest compared as a prefix.
            QVERIFY2(whole.startsWith(shown.chopped(1)), qPrintable(whole + QStringLiteral(" / ") + shown));
        } else {
            // Spaces are taken out on both sides, because a line may break inside a word. "Dick"
            // and "darm" on two lines are joined to "Dick darm" and have to match "Dickdarm".
            shown.remove(QLatin1Char(' '));
            QString plain = whole;
            plain.remove(QLatin1Char(' '));
            QCOMPARE(shown, plain);
        }
    }
}

void TestCompareTabs::textsFollowALanguageSwitch_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : { "ru", "ar" })
        QTest::newRow(language) << QString::fromLatin1(language);
}

// A comparison on show, with a finger window opened from its energy field, while the program's
// language is switched: the organ names the energy diagram paints, the tab row, the finger tabs,
// the texts made in code and the finger windows take the new language; the tab on show stays.
void TestCompareTabs::textsFollowALanguageSwitch()
{
    QFETCH(QString, language);
    LanguageManager languages;
    languages.initTranslations(QStringLiteral(":/lang"), QStringLiteral("en_US"));
    // Finds a language by its code, since the order of the list is not fixed here. It returns -1
    // for a code that is not in the list, which the check below turns into a failure.
    const auto indexOf = [&languages](const QString &code) {
        const QVector<LanguageItem *> &items = languages.getLanguagesVector();
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i)->locale() == code)
                return i;
        return -1;
    };
    const int english = indexOf(QStringLiteral("en"));
    const int other = indexOf(language);
    QVERIFY(english >= 0 && other >= 0);
    QCOMPARE(languages.getCurrentLangIndex(), english);
    // Runs on every way out, also after a failed check, and brings English and the left-to-right
    // layout back for the next row. It is declared before the window and so runs after the window
    // is destroyed. The events are processed so that the other widgets still alive get the change
    // as well.
    const auto restore = qScopeGuard([&] {
        languages.setCurrentLangIndex(english);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QCoreApplication::processEvents();
    });
    CompareWindow w;
    showMaximised(w, 2);
    if (QTest::currentTestFailed())
        return;
    w.tabAction(QStringLiteral("diagramj"))->trigger();
    w.viewFinger(0, FingerType::FINGER_1R, 2);
    QCOMPARE(openFingerWindows().size(), 1);
    ViewFingerWindow *finger = openFingerWindows().first();
    QVERIFY(QTest::qWaitForWindowExposed(finger));

    // The organ names as the diagram paints them, each with the whole name it stands for.
    const auto paintedNames = [&w] {
        DiagramWidget *diagram = w.energyDiagram();
        QImage image(diagram->size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Paints into an image, because names() tells what was laid out by the last painting.
        // Asking without painting again could return the names from before the switch.
        diagram->privatePart()->paintTo(painter, image.rect(), false);
        painter.end();
        const DiagramDataSet &set = diagram->diagramData().at(0);
        QStringList names;
        // Each entry is the whole name, a bar and the painted lines. The search for Latin letters
        // thus covers the stored name and the painted one together.
        for (const DiagramName &name : diagram->privatePart()->names())
            names.append((name.left ? set.leftValues : set.rightValues).at(name.value).name + QLatin1Char('|')
                         + name.lines.join(QLatin1Char(' ')));
        return names;
    };
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    const QStringList before = paintedNames();
    QVERIFY(before.size() > 30);
    // All names have Latin letters before the switch, which makes their absence afterwards a sign
    // that every single one was replaced.
    for (const QString &name : before)
        QVERIFY2(name.contains(latin), qPrintable(name));

    // The window learns of the switch through events, so the tab's text is waited for and not read
    // at once. waitUntilLoaded() follows before the scans are counted and the diagram is painted
    // again.
    languages.setCurrentLangIndex(other);
    const QString fingers = QCoreApplication::translate("CompareWindow", "Fingers");
    QVERIFY(fingers != QLatin1String("Fingers"));
    QTRY_COMPARE(w.tabAction(QStringLiteral("fingers"))->text(), fingers);
    w.waitUntilLoaded();
    QCOMPARE(w.scans().size(), 2);

    // The diagram's organ names, painted.
    QVERIFY(w.tabAction(QStringLiteral("diagramj"))->isChecked());
    QCOMPARE(w.fieldPages()->currentWidget()->objectName(), QStringLiteral("DiagramIPage"));
    const QStringList after = paintedNames();
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty()) {
        w.grab().save(QDir(shots).filePath(QStringLiteral("compare-switched-%1.png").arg(language)));
        finger->grab().save(QDir(shots).filePath(QStringLiteral("finger-switched-%1.png").arg(language)));
    }
    QCOMPARE(after.size(), before.size());
    // Holds for the languages of this test's rows, Russian and Arabic. A language written in Latin
    // letters could not be checked in this way.
    for (const QString &name : after)
        QVERIFY2(!name.contains(latin), qPrintable(name));
    // The tab row, the finger tabs and what is made in code.
    const std::pair<const char *, const char *> tabs[]
        = { { "compare", "Compare" }, { "diagrams", "Area diagram" }, { "neurodynamic", "Neurodynamic" } };
    // The expected texts come from the same translations the window uses, so this checks that the
    // switch arrives and not the wording. That the translations are loaded at all is shown by the
    // comparisons with the English words, such as "Fingers" and "Legend".
    for (const auto &tab : tabs)
        QCOMPARE(w.tabAction(QString::fromLatin1(tab.first))->text(),
                 QCoreApplication::translate("CompareWindow", tab.second));
    QCOMPARE(w.tabAction(QStringLiteral("chakras"))->text(),
             QCoreApplication::translate("CompareWindow", "Chakras"));
    QCOMPARE(w.nervousCentersButton()->text(),
             QCoreApplication::translate("CompareWindow", "Nervous centers"));
    QCOMPARE(w.parametersAction()->text(), QCoreApplication::translate("CompareWindow", "Parameters"));
    const QString legend = QCoreApplication::translate("LegendWidget", "Legend");
    QVERIFY(legend != QLatin1String("Legend"));
    for (const char *key : { "diagramj", "fingers", "graphs" }) {
        // The title is not part of the legend but a label beside it in the same parent, so it is
        // looked up from there.
        const auto *title = w.tabLegend(QString::fromLatin1(key))->parentWidget()->findChild<QLabel *>();
        QVERIFY(title);
        QCOMPARE(title->text(), legend);
    }
    for (int j = 0; j < 10; ++j) {
        const QString name = FingerType::name(FingerType::Type(j));
        QVERIFY(!name.contains(latin));
        QCOMPARE(w.fingersTab()->tabText(j), name);
        QCOMPARE(w.fingerWindows()[j]->windowTitle(), name);
    }
    // The finger windows, the one opened from the energy field and one of the Fingers tab.
    const QString allSectors = QCoreApplication::translate("ViewFingerWindow", "All sectors");
    QVERIFY(allSectors != QLatin1String("All sectors"));
    // One view stands alone and the other is embedded in the Fingers tab. They are reached by the
    // change of language on different ways, so both are checked.
    for (ViewFingerWindow *view : { finger, w.fingerWindows()[3] }) {
        QCOMPARE(view->sectorsComboBox()->itemText(0), allSectors);
        QCOMPARE(view->infoTable()->horizontalHeaderItem(0)->text(),
                 QCoreApplication::translate("ViewFingerWindow", "Name"));
        QCOMPARE(view->infoTable()->item(0, 0)->text(),
                 QCoreApplication::translate("ViewFingerWindow", "Whole image"));
        QCOMPARE(view->actionMain()->text(), QCoreApplication::translate("ViewFingerWindow", "Main"));
    }
    QCOMPARE(finger->windowTitle(), FingerType::name(FingerType::FINGER_1R));
    QVERIFY(finger->caption().contains(FingerType::name(FingerType::FINGER_1R)));
    // The caption is put together in code from the scan's label and the finger's name; "finger)"
    // is the end of the English pattern and must not be left in it.
    QVERIFY(!finger->caption().contains(QLatin1String("finger)")));
}

// Generates main() with a QApplication and runs the private slots in the order of their
// declaration. The class is declared in this source file and not in a header, so the generated moc
// file has to be included after it.
QTEST_MAIN(TestCompareTabs)
#include "tst_comparetabs.moc"
