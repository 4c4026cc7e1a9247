// The comparison window with scans of every comparable kind: environment recordings written here,
// full, stress-test and one-finger scans computed by the stand-in server (shared with the other
// comparison tests), all put into the
// comparison list and read from the local scan cache. Pages, tabs, bar charts, the sector list of
// one-finger scans of a woman and a man, pictures and the table exports read back with Python.

#include "analysisparams.h"
#include "appconfig.h"
#include "appenginewidgets.h"
#include "aurawidget.h"
#include "barchartwidget.h"
#include "barchartwidgetprivate.h"
#include "carditem.h"
#include "chakraparams.h"
#include "chakrawidget.h"
#include "colorcontrast.h"
#include "colortable.h"
#include "compare.h"
#include "comparefieldswidget.h"
#include "comparescans.h"
#include "comparewindow.h"
#include "comparisonkinds.h"
#include "contentsourcemanager.h"
#include "customprintpreviewdialog.h"
#include "datafile.h"
#include "diagramparams.h"
#include "diagramwidget.h"
#include "downloadsource.h"
#include "energybalanceplot.h"
#include "enneagramparams.h"
#include "environmentfixture.h"
#include "expitem.h"
#include "fingerparam.h"
#include "fingerparams.h"
#include "fingerproperty.h"
#include "fingerpropertylist.h"
#include "formhandlers.h"
#include "hzonesbarvalue.h"
#include "hzonesbarwidget.h"
#include "iconsource.h"
#include "kvxnode.h"
#include "legendwidget.h"
#include "lineplotwidget.h"
#include "monstatwindow.h"
#include "monwindow.h"
#include "multiplotwidget.h"
#include "overlaywidget.h"
#include "paramsexportdialog.h"
#include "plotclicks.h"
#include "programcolors.h"
#include "qplotboxwhiskers.h"
#include "qplotnumericaxis.h"
#include "qplotpointsarray.h"
#include "qplotsymbolicaxis.h"
#include "qplotwidget.h"
#include "radardiagramwidget.h"
#include "scripteddialoghandler.h"
#include "sebcontainerwidget.h"
#include "serverfixture.h"
#include "simplelabel.h"
#include "thememanager.h"
#include "utils.h"
#include "viewfingerwindow.h"
#include "viewmenuclicks.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>

namespace {

// The largest shown page stack inside a widget, or null.
QStackedWidget *shownStack(QWidget *widget)
{
    // Starting from null gives one answer for a null widget, a widget without stacks and a widget
    // whose stacks are all hidden. findChildren searches every level below the widget but not the
    // widget itself. The loop in themedViews() can therefore pass in the current page of the last
    // stack found: the search moves inwards with each pass and ends at null.
    QStackedWidget *largest = nullptr;
    if (!widget)
        return largest;
    for (QStackedWidget *stack : widget->findChildren<QStackedWidget *>()) {
        // isVisible() is false for a stack on a page that is not on show, and for the whole tree
        // while the window is hidden, so callers have to show the window first. A stack without
        // pages has no current widget. It is skipped because the caller goes on to use the current
        // page of the result.
        if (!stack->isVisible() || !stack->currentWidget())
            continue;
        // A view may have small stacks of its own beside the one that fills the page, so the area
        // decides. The comparison is strict: of two equally large stacks the one found first
        // stays.
        if (!largest || stack->width() * stack->height() > largest->width() * largest->height())
            largest = stack;
    }
    return largest;
}

// The colour most pixels of a picture have, in steps of 16 per channel.
QColor commonColor(const QImage &picture)
{
    // Counts by masked colour: shades that differ in the low four bits of a channel fall into one
    // bucket, so slight gradients and smoothed edges do not split the background into many rare
    // colours.
    QHash<QRgb, int> counts;
    // In this format each pixel is one 32-bit word, which is what allows the scan line to be read
    // as an array of QRgb below.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        // The mask drops the alpha byte and the low half of each channel. A pixel 0xFF2B2D31 is
        // counted under 0x202030.
        for (int x = 0; x < image.width(); ++x)
            ++counts[line[x] & 0xF0F0F0];
    }
    QRgb common = 0;
    // Starting below zero lets the first bucket win even with a small count. An empty picture has
    // no buckets, so the key stays 0 and the function returns the near black 0x080808.
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            common = it.key();
        }
    }
    // Adds back full alpha and the middle of the 16-wide step, so the result lies inside the
    // bucket and not at its lower edge: 0x20 becomes 0x28 and 0xF0 becomes 0xF8.
    return QColor(common | 0xFF080808);
}

// Every paint of the loading overlay: its text and how many scans the window held then.
class OverlayPaints : public QObject
{
public:
    // Keeps both pointers without owning them, so the overlay and the window have to live as long
    // as the recorder receives events. loadingText() creates it on the stack after the window,
    // which destroys it first; Qt then drops the filter by itself.
    OverlayPaints(OverlayWidget *overlay, const CompareWindow *window)
        : m_overlay(overlay)
        , m_window(window)
    {
        // From here on the overlay's events pass through eventFilter() before the overlay handles
        // them. Paints that happened earlier are not recorded.
        overlay->installEventFilter(this);
    }

    // Each pair is the text first and the number of scans second, in the order of the paints.
    // loadingText() looks for pairs built the same way, and repeated paints with equal content
    // simply add equal pairs.
    QVector<QPair<QString, int>> paints;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter runs ahead of the overlay's own paint handling, so the text read here is the
        // one about to be drawn. The scan count is taken at the same moment, which ties a text on
        // screen to the progress of the loading.
        if (watched == m_overlay && event->type() == QEvent::Paint)
            paints.append({ m_overlay->text(), m_window->scans().size() });
        // Returning false passes the event on. With true the overlay would not paint at all, and
        // the recorder would change what it observes.
        return false;
    }

private:
    OverlayWidget *m_overlay;
    const CompareWindow *m_window;
};

} // namespace

// Qt Test runs the private slots in the order they are declared: initTestCase() once, then each
// test for every row of its _data function with cleanup() after each row, and cleanupTestCase() at
// the end. The scan files are computed once and shared by the tests. The comparison list, the
// settings, the theme and the engine are objects of the whole process, so a test that changes one
// has to put it back for the tests after it.
class TestCompareWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void construction();
    void form_data();
    void form();
    void formHandlers_data();
    void formHandlers();
    void viewSlots_data();
    void viewSlots();
    void layoutNames_data();
    void layoutNames();
    void chartCellTitles();
    void storedTabs();
    void fullScans();
    void failedPictureSaveIsReported_data();
    void failedPictureSaveIsReported();
    void fullScanExport_data();
    void fullScanExport();
    void environment();
    void environmentToolBar();
    void stressTests();
    void stressScanWithoutAnalysisKeepsTheColours();
    void oneFingerSectors();
    void oneFingerExportSectors();
    void oneFingerPlotRange_data();
    void oneFingerPlotRange();
    void focusOnTheLegendAfterLoading_data();
    void focusOnTheLegendAfterLoading();
    void missingFilesAreSkipped();
    void loadingKeepsTheProgramResponsive();
    void loadingText_data();
    void loadingText();
    void closingWhileLoading_data();
    void closingWhileLoading();
    void graphsStartFromZero();
    void diagramHolderStaysInItsPage_data();
    void diagramHolderStaysInItsPage();
    void chakraButtonsStandSideBySide_data();
    void chakraButtonsStandSideBySide();
    void backPointsTheReadingWay_data();
    void backPointsTheReadingWay();
    void nervousCentersValuesRead_data();
    void nervousCentersValuesRead();
    void platedValuesStayInside_data();
    void platedValuesStayInside();
    void themedViews_data();
    void themedViews();
    // Last: it starts the program's engine, which reads its own settings.
    void topButtonIconSize_data();
    void topButtonIconSize();
    void cleanupTestCase();

private:
    // Adds one scan to the comparison list. The check inside belongs to this helper: when it fails
    // the test is marked as failed, but the calling test goes on with a shorter list.
    void put(int id, ExperimentTypes::Type kind, const QString &name, int sex, const QString &file);
    // Replaces the comparison list with scans of `kind`: 3 full scans or environment recordings,
    // 2 stress tests or one-finger scans.
    void putScans(int kind);
    // Every value of the plot's last paint in `picture`: `count` of them, inside the plot area,
    // each text reading on what lies under it.
    static void checkValuesRead(EnergyBalancePlot *plot, const QImage &picture, int count);
    // Reads a CSV or XLSX export back as an array of rows, each an array of cells. A failed read
    // gives an empty array, so callers check the row count before they index into it.
    QJsonArray readTable(const QString &path);

    // One folder for the whole run. Its files stay available from test to test, so names carry a
    // prefix of their own such as "env", "bar-env" or "themed-env" to keep one test from
    // overwriting the input of another.
    QTemporaryDir m_dir;
    // Paths of the three full scans. Index 1 is computed with sex 1, the other two with sex 0, and
    // calls of put() with these files pass the matching value.
    QString m_full[3];
    // Paths of the stress tests, where the index is also the sex value: 0 for the first file and 1
    // for the second.
    QString m_stress[2];
    // The order is reversed here compared with the other arrays: index 0 holds the woman's series
    // and index 1 the man's, with three images in each.
    QString m_oneFinger[2];
    // A one-finger scan with a single image. Its properties have one value each, which is the
    // narrowest range the statistics plot can be given.
    QString m_oneImage;
};

// Prepares what the tests share. Qt Test runs no test function when this one fails, so every scan
// path is checked here and the tests use the files without asking again.
void TestCompareWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Switched on first, so that a standard location looked up from here on is the one meant for
    // tests and not the folder with the user's own data.
    QStandardPaths::setTestModeEnabled(true);
    ContentSourceManager::init();
    // The settings file lies in the fresh temporary folder and does not exist yet, so the program
    // starts without stored settings. construction() depends on that when it expects the default
    // tab order.
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    IconSource::registerDefaults();
    // The helper object ends with this function and only the paths are kept. The tests rely on the
    // files themselves still being there afterwards.
    comparescans::SharedScans scans;
    const QString names[] = { QStringLiteral("Boris"), QStringLiteral("Anna"), QStringLiteral("Carl") };
    for (int j = 0; j < 3; ++j) {
        // The second scan gets sex 1 and the others sex 0. fullScans() and similar tests repeat
        // the same expression when they add the files to the list.
        m_full[j] = scans.full(names[j], j == 1 ? 1 : 0);
        QVERIFY(!m_full[j].isEmpty());
    }
    for (int j = 0; j < 2; ++j) {
        // The loop index serves as the sex value, so the two files are a man's and a woman's scan.
        m_stress[j] = scans.stressTest(names[j], j);
        QVERIFY(!m_stress[j].isEmpty());
        // A woman's and a man's series: their organ sector names differ.
        m_oneFinger[j] = scans.oneFinger(names[1 - j], 1 - j, 3);
        // With names[1 - j] and 1 - j, the first pass makes the woman's series (name 1, sex 1) and
        // the second the man's (name 0, sex 0). oneFingerSectors() needs them in that order for
        // its joined sector names.
        QVERIFY(!m_oneFinger[j].isEmpty());
    }
    // The last argument is the number of images. oneFingerPlotRange() finds one value per property
    // in this file and three in the series above.
    m_oneImage = scans.oneFinger(names[1], 1, 1);
    QVERIFY(!m_oneImage.isEmpty());
}

// Qt Test calls this after every test function and every data row, also after a failed one. The
// comparison list belongs to the process, so without clearing it the scans of one row would be
// loaded by the next.
void TestCompareWindow::cleanup()
{
    Compare::instance()->clear();
    // storedTabs() writes this setting. If it stayed, windows made by later tests would open with
    // hidden tabs and in another order.
    AppConfig::instance()->remove(QStringLiteral("viewCompare/tabs"));
}

// The id identifies the scan in the comparison and in the scan cache, where
// missingFilesAreSkipped() asks for the file by it. Ids therefore have to differ within one list,
// while different tests may use the same ones.
void TestCompareWindow::put(int id, ExperimentTypes::Type kind, const QString &name, int sex,
                            const QString &file)
{
    // The last argument rises with the id, so scans added with consecutive ids get different
    // times, one second apart, in the order of their ids.
    QVERIFY(comparescans::addToComparison(id, kind, name, sex, file, 1700000000 + id));
}

// Used where one window is given several comparisons in a row. It writes the list from scratch
// with the ids 611 to 613, whichever kind is asked for.
void TestCompareWindow::putScans(int kind)
{
    // Without this the scans of the previous call would still be in the list, under the same ids
    // as the ones added below.
    Compare::instance()->clear();
    const QString names[] = { QStringLiteral("Boris"), QStringLiteral("Anna"), QStringLiteral("Carl") };
    for (int j = 0; j < 3; ++j) {
        const int id = 611 + j;
        switch (kind) {
        case ExperimentTypes::FULL_SCAN:
            put(id, ExperimentTypes::FULL_SCAN, names[j], j == 1, m_full[j]);
            break;
        case ExperimentTypes::STRESSTEST_SCAN:
            // There are two stress files for a loop of three passes, so the last pass adds nothing
            // and the list ends with two scans.
            if (j < 2)
                put(id, ExperimentTypes::STRESSTEST_SCAN, names[j], j, m_stress[j]);
            break;
        case ExperimentTypes::ONEFINGER_SCAN:
            // The reversed index matches the order in which m_oneFinger was filled: the first scan
            // is the woman's with sex 1, the second the man's with sex 0.
            if (j < 2)
                put(id, ExperimentTypes::ONEFINGER_SCAN, names[1 - j], 1 - j, m_oneFinger[j]);
            break;
        // Any other kind ends here as an environment recording written on the spot. The lengths
        // differ on purpose of the loop: 20, 30 and 40 samples, so the recordings in one
        // comparison are not equally long.
        default: {
            EnvironmentRecording recording;
            recording.count = 20 + 10 * j;
            recording.person = names[j];
            // The file name depends on the pass alone, so a later call writes the same three files
            // again. The returned object is kept until after put(), which needs its file name.
            const auto written = recording.write(m_dir.filePath(QStringLiteral("put-env%1.kvx").arg(j)));
            QVERIFY(written);
            put(id, ExperimentTypes::ENVIRONMENT_SCAN, names[j], j == 1, written->fileName());
        }
        }
    }
}

// Hands the file to a Python script that prints the table as JSON, so the exports are checked by a
// reader that shares no code with the program's own writer.
QJsonArray TestCompareWindow::readTable(const QString &path)
{
    QProcess python;
    // Path and script are passed as separate arguments without a shell. Names with blanks and
    // commas, such as those fullScanExport() builds from its row names, arrive unchanged.
    python.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral(LUMETRA_READTABLE_SCRIPT), path });
    // waitForFinished() is also false when the interpreter could not be started. That, a run of
    // more than 60 seconds and an error in the script all end in the empty array.
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return {};
    // Output that is not valid JSON gives a null document, whose array is empty as well, so the
    // caller's row count catches this case too.
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

// Checks a window that is neither shown nor loaded: the default tabs, the widgets placed by hand
// and the behaviour of the buttons while there is nothing to compare.
void TestCompareWindow::construction()
{
    CompareWindow w;
    QCOMPARE(w.pages()->currentIndex(), int(CompareWindow::EnFieldPage));
    QStringList keys;
    // The third element of a tab entry is its key, the first its title. The keys are compared
    // because the settings store the tabs by key, as storedTabs() shows.
    for (const auto &tab : w.tabActions())
        keys.append(std::get<2>(tab));
    QCOMPARE(keys,
             QStringList({ "lifestyle", "compare", "fullscan", "chakras", "doshas", "enneagram", "analysis",
                           "balance", "diagramj", "diagrams", "fingers", "graphs", "neurodynamic" }));
    QCOMPARE(std::get<0>(w.tabActions().at(2)), QStringLiteral("Energy field"));
    // Without stored tabs everything is visible and the first in group order is active.
    QCOMPARE(w.tabGroup()->checkedAction(), w.tabAction(QStringLiteral("lifestyle")));
    QCOMPARE(
        w.findChild<QStackedWidget *>(QStringLiteral("EnFieldStackedWidget"))->currentWidget()->objectName(),
        QStringLiteral("LifestylePage"));
    // There is one Min/Max/Mid group of bars for every plot of the embedded recording window.
    // environment() uses the same index for a chart group and its plot.
    QCOMPARE(w.envCharts().size(), w.monWindow()->plots->plotCount());
    QCOMPARE(w.findChild<QToolButton *>(QStringLiteral("SaveAsCSVButton"))->text(), QStringLiteral("Export"));

    // The chakra balance plot's title: the unit text comes whole, with its own leading blank.
    auto *balancePlot = w.findChild<QPlotWidget *>(QStringLiteral("energyBalancePlot"));
    QVERIFY(balancePlot);
    QCOMPARE(balancePlot->getTitle(), QStringLiteral("Energy, ") + createEnergySuffix(false));
    // The comparison before would still hold if the suffix lost its blank, since both sides would
    // change together. The fixed text with two blanks, one from the title and one from the suffix,
    // notices that.
    QVERIFY2(balancePlot->getTitle().startsWith(QStringLiteral("Energy,  J")),
             qPrintable(balancePlot->getTitle()));

    // Under each diagram, in one column with it, the zone colours; the energy reserve caption stands
    // between the energy diagram and its zones.
    for (const auto &names : { std::make_pair("DiagramPage", "DiagramLegendLabel"),
                               std::make_pair("DiagramIPage", "DiagramILegendLabel") }) {
        // The label is searched inside its page and not in the whole window, which also proves
        // that each page has its own zone legend.
        auto *page = w.findChild<QWidget *>(QString::fromLatin1(names.first));
        QVERIFY(page);
        auto *zones = page->findChild<QLabel *>(QString::fromLatin1(names.second));
        QVERIFY2(zones, names.second);
        QCOMPARE(zones->textFormat(), Qt::RichText);
        QVERIFY(zones->alignment() & Qt::AlignHCenter);
        // Each text runs from the end of a colour attribute through the cell to the zone's name.
        // That binds colour and name together: two names swapped between the cells would fail
        // although all colours and all names are present.
        for (const char *zone :
             { "#e6859f\">&nbsp;</td><td nowrap>&nbsp;Very low", "#f0ba8a\">&nbsp;</td><td nowrap>&nbsp;Low",
               "#b3d79c\">&nbsp;</td><td nowrap>&nbsp;Optimal", "#fbf9d2\">&nbsp;</td><td nowrap>&nbsp;High",
               "#fcf5a5\">&nbsp;</td><td nowrap>&nbsp;Very High" })
            QVERIFY2(zones->text().contains(QString::fromLatin1(zone)), zone);
        DiagramWidget *diagram = QString::fromLatin1(names.first) == QLatin1String("DiagramPage")
            ? w.areaDiagram()
            : w.energyDiagram();
        QWidget *column = zones->parentWidget();
        QCOMPARE(diagram->parentWidget(), column);
        // The cast is checked before use because the positions tested next only make sense in a
        // vertical layout, where index 0 is the top.
        auto *layout = qobject_cast<QVBoxLayout *>(column->layout());
        QVERIFY(layout);
        QCOMPARE(layout->indexOf(diagram), 0);
        // Last and not second, because the energy page has the energy reserve caption between the
        // diagram and the zones.
        QCOMPARE(layout->indexOf(zones), layout->count() - 1);
        // The column sits left of the diagram's legend list.
        auto *splitter = qobject_cast<QSplitter *>(column->parentWidget());
        QVERIFY(splitter);
        QCOMPARE(splitter->indexOf(column), 0);
        QCOMPARE(splitter->count(), 2);
        QVERIFY(splitter->widget(1)->isAncestorOf(diagram->getLegendWidget()));
    }
    QCOMPARE(w.energyReserveLabel()->parentWidget(),
             w.findChild<QLabel *>(QStringLiteral("DiagramILegendLabel"))->parentWidget());
    // Nervous centres rename the tab and the alignment chart; switching back restores them.
    w.nervousCentersButton()->click();
    // One click switches the name and the next one switches it back, so the button works as a
    // toggle and the test leaves the window in its starting state.
    QCOMPARE(w.tabAction(QStringLiteral("chakras"))->text(), QStringLiteral("Nervous centers"));
    w.nervousCentersButton()->click();
    QCOMPARE(w.tabAction(QStringLiteral("chakras"))->text(), QStringLiteral("Chakras"));

    // The spy has to exist before the click, since it counts only what is emitted after its
    // creation.
    QSignalSpy back(&w, &CompareWindow::backClicked);
    w.returnButton()->click();
    QCOMPARE(back.count(), 1);

    // Nothing loaded: no picture on the Compare tab, no export dialog.
    auto guard = ScriptedDialogHandler::install();
    // The Compare tab is chosen first because the picture button saves the page on show, and this
    // page is still empty. The result is checked further down together with the export.
    w.tabAction(QStringLiteral("compare"))->trigger();
    w.pictureButton()->click();
    // A stress-test comparison of an empty list.
    w.compare(ExperimentTypes::STRESSTEST_SCAN);
    // Loading runs through the event loop even for an empty list, so the page and the kind are
    // settled only after this wait.
    w.waitUntilLoaded();
    QCOMPARE(w.scanKind(), int(ExperimentTypes::STRESSTEST_SCAN));
    w.exportAction()->trigger();
    // One check covers two actions: neither the picture button before nor the export just now may
    // have asked for a file name, as the list is empty in both cases.
    QVERIFY(guard->handler->fileRequests.isEmpty());
    // The message for an enneagram point takes its title from the first loaded scan, as
    // fullScans() shows. With no scan loaded the click has to pass without a message.
    w.clickedOnEnneagram(0);
    QVERIFY(guard->handler->messageRequests.isEmpty());
}

// topButtonIconSize() is the test that starts the engine. It is released here, after the last test
// and while the application object of QTEST_MAIN still exists.
void TestCompareWindow::cleanupTestCase()
{
    AppEngineWidgets::free();
}

void TestCompareWindow::topButtonIconSize_data()
{
    QTest::addColumn<bool>("large");
    QTest::newRow("small icons") << false;
    QTest::newRow("large icons") << true;
}

// The top bar and the environment bar take the program's icon size.
void TestCompareWindow::topButtonIconSize()
{
    QFETCH(bool, large);
    // The size has to be set before the window is made, because the window takes it over while it
    // builds its bars.
    AppEngineWidgets::instance()->setLargeIcons(large);
    CompareWindow w;
    // Reset right after the construction and before the first check. A failing check leaves the
    // function at once, and the large icons would otherwise stay on for whatever runs next. It
    // also shows that the window keeps the size it was made with.
    AppEngineWidgets::instance()->setLargeIcons(false);
    const QSize size = large ? QSize(24, 24) : QSize(16, 16);
    for (const char *name : { "ReturnButton", "SaveAsPictureButton", "ReportButton", "SaveAsCSVButton",
                              "StatisticsButton", "EnPlotsButton", "EnChartsButton", "EnCloudButton" }) {
        // The first five names are the top bar's buttons and the last three the environment bar's,
        // so both bars are covered by the one list.
        auto *button = w.findChild<QToolButton *>(QString::fromLatin1(name));
        QVERIFY2(button, name);
        QCOMPARE(button->iconSize(), size);
    }
}

void TestCompareWindow::form_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("key");
    // The columns follow the order of the declarations above. An empty icon means that the object
    // must have no icon, and an empty key means that an action is not one of the tabs.
    const char *const rows[][6] = {
        { "ReturnButton", "QToolButton", "Back", "", "arrow-left.svg", "" },
        { "SaveAsPictureButton", "QToolButton", "Save as picture", "Save as picture", "image-outline.svg",
          "" },
        { "ReportButton", "QToolButton", "Report", "", "printer.svg", "" },
        { "SaveAsCSVButton", "QToolButton", "Export", "Export", "file-delimited.svg", "" },
        { "StatisticsButton", "QToolButton", "Statistics", "Statistics", "school.svg", "" },
        { "EnPlotsButton", "QToolButton", "Plots", "", "chart-multiple.svg", "" },
        { "EnChartsButton", "QToolButton", "Charts", "", "chart-bar.svg", "" },
        { "EnCloudButton", "QToolButton", "Cloud", "", "dots-hexagon.svg", "" },
        { "OfStatAnalysisButton", "QToolButton", "Analysis", "", "", "" },
        { "NeurodynamicsHeaderLabel", "QLabel", "Neurodynamic characteristics", "", "", "" },
        { "actionCompare", "QAction", "Compare", "Compare", "aura_double.svg", "compare" },
        { "actionEnergy_field", "QAction", "Energy field", "Energy field", "aura.svg", "fullscan" },
        { "actionChakras", "QAction", "Chakras", "Chakras", "chakras.svg", "chakras" },
        { "actionDiagram_S", "QAction", "Area diagram", "Area diagram", "diagram.svg", "diagrams" },
        { "actionDiagram_J", "QAction", "Energy diagram", "Energy diagram", "diagram.svg", "diagramj" },
        { "actionGraphs", "QAction", "Graphs", "Graphs", "graphs.svg", "graphs" },
        { "actionAnalysis", "QAction", "Analysis", "Analysis", "analysis.svg", "analysis" },
        { "actionFingers", "QAction", "Fingers", "Fingers", "one_finger.svg", "fingers" },
        { "actionBalance", "QAction", "Balance", "Balance", "balance.svg", "balance" },
        { "actionNeurodynamic", "QAction", "Neurodynamic", "", "brain.svg", "neurodynamic" },
        { "actionDoshas", "QAction", "Doshas", "Doshas", "ayurveda.svg", "doshas" },
        { "actionLifestyle", "QAction", "Lifestyle", "Lifestyle", "lifestyle.svg", "lifestyle" },
        { "actionEnneagram", "QAction", "Enneagram", "Enneagram", "enneagram.svg", "enneagram" },
        { "actionPrintParameters", "QAction", "Print", "", "printer.svg", "" },
        { "actionParametersExport_to_CSV", "QAction", "Export", "", "file-delimited.svg", "" },
    };
    // The object's name doubles as the row's name, so a failure names the widget. form() also
    // looks for the row "ReturnButton" to run its checks of the whole form.
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1])
                              << QString::fromLatin1(row[2]) << QString::fromLatin1(row[3])
                              << QString::fromLatin1(row[4]) << QString::fromLatin1(row[5]);
}

// The window's form: its buttons and actions with their texts, tool tips, icons and tab keys,
// the pages in their order, the tab tool bar, and the ten finger views the window makes itself.
void TestCompareWindow::form()
{
    QFETCH(QString, object);
    QFETCH(QString, className);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QString, icon);
    QFETCH(QString, key);
    CompareWindow w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Compare"));
    // The search is by name for any QObject, since the table mixes actions, buttons and labels.
    // The class name compared afterwards decides which of the branches below applies.
    QObject *found = w.findChild<QObject *>(object);
    QVERIFY2(found, qPrintable(object));
    QCOMPARE(QString::fromLatin1(found->metaObject()->className()), className);
    // QIcon has no comparison of its own, so both icons are drawn at 16 by 16 and their pixels
    // compared. For a row without an icon the only accepted answer is a null icon.
    auto sameIcon = [&icon](const QIcon &shown) {
        if (icon.isEmpty())
            return shown.isNull();
        const QIcon expected(QStringLiteral(":/images/icons/") + icon);
        return !shown.isNull() && shown.pixmap(16, 16).toImage() == expected.pixmap(16, 16).toImage();
    };
    // An action with a key is a tab: it has to be checkable and stand in the tab bar. The two menu
    // actions have no key, so they must be neither. One condition, the empty key, drives all three
    // checks.
    if (auto *action = qobject_cast<QAction *>(found)) {
        QCOMPARE(action->text(), text);
        // An action without a tool tip of its own shows its text.
        QCOMPARE(action->toolTip(), toolTip.isEmpty() ? text : toolTip);
        QVERIFY(sameIcon(action->icon()));
        QCOMPARE(action->property("key").toString(), key);
        QCOMPARE(action->isCheckable(), !key.isEmpty());
        QCOMPARE(w.tabBar()->actions().contains(action), !key.isEmpty());
    } else if (auto *button = qobject_cast<QToolButton *>(found)) {
        QCOMPARE(button->text(), text);
        // A button has no fallback to its text as an action has, so an empty tool tip in the table
        // is compared as it stands.
        QCOMPARE(button->toolTip(), toolTip);
        QVERIFY(sameIcon(button->icon()));
        // A button without an icon keeps Qt's default style, which then shows its text. The others
        // have to show text and icon side by side.
        QCOMPARE(button->toolButtonStyle(),
                 icon.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    } else {
        // Safe to dereference: the class name was compared above, and the table's rows that are
        // neither actions nor tool buttons are labels.
        QCOMPARE(qobject_cast<QLabel *>(found)->text(), text);
    }
    // The rest does not depend on the row. It runs for the first row alone instead of being
    // repeated for all of them.
    if (object != QLatin1String("ReturnButton"))
        return;

    // Once, the whole form.
    auto pageNames = [](QStackedWidget *stack) {
        QStringList names;
        for (int i = 0; i < stack->count(); ++i)
            names << stack->widget(i)->objectName();
        return names;
    };
    // The order is part of the contract, because the tests and the window address these pages by
    // index through values such as CompareWindow::EnFieldPage.
    QCOMPARE(pageNames(w.pages()), QStringList({ "EnvPage", "EnFieldPage", "AnalysisPage", "OfPage" }));
    QCOMPARE(pageNames(w.envPages()), QStringList({ "EnPlotsPage", "EnChartsPage", "EnCloudPage" }));
    QCOMPARE(w.envPages()->currentIndex(), 0);
    QCOMPARE(pageNames(w.fieldPages()),
             QStringList({ "ComparePage", "LifestylePage", "AuraPage", "ChakraPage", "EnAnalysisPage",
                           "DiagramPage", "DiagramIPage", "BalancePage", "FingersPage", "GraphsPage",
                           "NeurodynamicPage", "DoshasPage", "EnneagramPage" }));
    QCOMPARE(w.fieldPages()->property("class").toString(), QStringLiteral("tabarea"));
    QToolBar *bar = w.tabBar();
    QCOMPARE(bar->objectName(), QStringLiteral("EnFieldToolBar"));
    QCOMPARE(bar->property("class").toString(), QStringLiteral("tabtoolbar"));
    QCOMPARE(bar->maximumHeight(), 31);
    QVERIFY(!bar->isMovable());
    QVERIFY(!bar->isFloatable());
    QCOMPARE(bar->allowedAreas(), Qt::ToolBarAreas(Qt::NoToolBarArea));
    QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    // The "Parameters" menu button comes last, after the tabs in the form's order.
    QStringList barOrder;
    for (QAction *action : bar->actions())
        barOrder << action->objectName();
    // This is the order the user sees. It differs from the order in the action group below: Doshas
    // and Enneagram stand in the middle of the bar but at the end of the group.
    QCOMPARE(barOrder,
             QStringList({ "actionLifestyle", "actionCompare", "actionEnergy_field", "actionChakras",
                           "actionDoshas", "actionEnneagram", "actionAnalysis", "actionBalance",
                           "actionDiagram_J", "actionDiagram_S", "actionFingers", "actionGraphs",
                           "actionNeurodynamic", "parametersAction" }));
    QStringList groupOrder;
    for (QAction *action : w.tabGroup()->actions())
        groupOrder << action->objectName();
    // The group's order decides which tab becomes active when a window opens: the first visible
    // one, counted here and not in the bar. storedTabs() depends on this difference.
    QCOMPARE(groupOrder,
             QStringList({ "actionLifestyle", "actionCompare", "actionEnergy_field", "actionChakras",
                           "actionAnalysis", "actionDiagram_S", "actionDiagram_J", "actionBalance",
                           "actionFingers", "actionGraphs", "actionNeurodynamic", "actionDoshas",
                           "actionEnneagram" }));
    // Exclusive means that checking one tab unchecks the one before, which lets checkedAction()
    // stand for the page on show.
    QVERIFY(w.tabGroup()->isExclusive());
    // The button shows its default action, so enabling, disabling and triggering the action acts
    // on the button as well. loadingKeepsTheProgramResponsive() checks both for that reason.
    QCOMPARE(w.exportButton()->defaultAction(), w.exportAction());
    for (QToolButton *button : { w.plotsButton(), w.chartsButton(), w.cloudButton(), w.ofAnalysisButton() })
        QVERIFY(button->isCheckable());
    QCOMPARE(w.ofAnalysisButton()->property("class").toString(), QStringLiteral("btn-success"));
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("NeurodynamicsHeaderLabel"))->property("class").toString(),
             QStringLiteral("largetitle"));
    QVERIFY(w.neuroContent()->isReadOnly());
    QVERIFY(qobject_cast<QSplitter *>(w.findChild<QWidget *>(QStringLiteral("ofSplitter"))));
    QVERIFY(w.statPlot()->parentWidget()->objectName() == QLatin1String("ofSplitter"));
    // The Fingers tab: one finger view a finger, made by the window itself.
    QTabWidget *fingers = w.fingersTab();
    QCOMPARE(fingers->parentWidget()->objectName(), QStringLiteral("FingersPageSplitter"));
    // Its tab row scrolls where the ten names do not fit the window.
    QVERIFY(fingers->usesScrollButtons());
    QCOMPARE(fingers->count(), 10);
    QCOMPARE(w.fingerWindows().size(), 10);
    for (int j = 0; j < 10; ++j) {
        // The tab index is cast to a finger type, so tab, view and type share the numbers 0 to 9.
        // A tab inserted in the middle would shift every finger after it.
        const QString name = FingerType::name(FingerType::Type(j));
        QCOMPARE(fingers->tabText(j), name);
        QVERIFY(qobject_cast<ViewFingerWindow *>(w.fingerWindows()[j]));
        QCOMPARE(w.fingerWindows()[j]->windowTitle(), name);
        QVERIFY(fingers->widget(j)->isAncestorOf(w.fingerWindows()[j]));
    }
}

void TestCompareWindow::formHandlers_data()
{
    QTest::addColumn<QByteArray>("handler");
    // Cut from the handler's name: from behind "on_" up to the last underscore.
    // "on_ReturnButton_clicked()" has that underscore at 15, so 12 characters from position 3 give
    // "ReturnButton". Taking the last one keeps underscores inside a name, as in
    // "actionDiagram_S".
    QTest::addColumn<QString>("object");
    // The handlers the window must have, then every other one its meta-object lists; the object is
    // the one the handler names.
    for (const QByteArray &handler :
         byNameHandlerSignatures(CompareWindow::staticMetaObject,
                                 { "on_ReturnButton_clicked()",
                                   "on_actionCompare_triggered()",
                                   "on_actionEnergy_field_triggered()",
                                   "on_actionChakras_triggered()",
                                   "on_actionDiagram_S_triggered()",
                                   "on_actionDiagram_J_triggered()",
                                   "on_actionGraphs_triggered()",
                                   "on_actionAnalysis_triggered()",
                                   "on_actionFingers_triggered()",
                                   "on_actionBalance_triggered()",
                                   "on_actionNeurodynamic_triggered()",
                                   "on_actionDoshas_triggered()",
                                   "on_actionLifestyle_triggered()",
                                   "on_actionEnneagram_triggered()",
                                   "on_EnPlotsButton_clicked()",
                                   "on_EnChartsButton_clicked()",
                                   "on_EnCloudButton_clicked()",
                                   "on_OfStatAnalysisButton_toggled(bool)",
                                   "on_SaveAsPictureButton_clicked()",
                                   "on_ReportButton_clicked()",
                                   "on_StatisticsButton_clicked()",
                                   "on_actionPrintParameters_triggered()",
                                   "on_actionParametersExport_to_CSV_triggered()" }))
        QTest::newRow(handler.constData())
            << handler << QString::fromLatin1(handler.mid(3, handler.lastIndexOf('_') - 3));
}

// Every button and action of the window reaches its private slot by object name, once, and the
// window's own object does: the embedded environment window has an "actionAnalysis" too, which must
// not switch the full-scan tabs.
void TestCompareWindow::formHandlers()
{
    QFETCH(QByteArray, handler);
    QFETCH(QString, object);
    // Must exist before the window: Qt connects the slots by name while the window is being set up
    // and reports a slot without an object at that moment.
    ByNameWarnings warnings;
    CompareWindow w;
    // Every handler found its object: Qt says so only with a warning.
    QCOMPARE(warnings.messages(), QStringList());
    // The object is fetched from the window's own accessors and not by name, since a search by
    // name could return the equally named action of the embedded window and the test would check
    // the wrong one.
    QObject *own = nullptr;
    for (QAction *tab : w.tabGroup()->actions()) {
        if (tab->objectName() == object)
            own = tab;
    }
    // The objects that are not tabs. A handler added to the window for a new button needs an entry
    // here too, otherwise its row fails at the check below.
    const QHash<QString, QObject *> named = {
        { "ReturnButton", w.returnButton() },
        { "EnPlotsButton", w.plotsButton() },
        { "EnChartsButton", w.chartsButton() },
        { "EnCloudButton", w.cloudButton() },
        { "OfStatAnalysisButton", w.ofAnalysisButton() },
        { "SaveAsPictureButton", w.pictureButton() },
        { "ReportButton", w.reportButton() },
        { "StatisticsButton", w.statisticsButton() },
        { "actionPrintParameters", w.printParametersAction() },
        { "actionParametersExport_to_CSV", w.exportAction() },
    };
    // The tabs come first, and the table is asked only when none of them matched. An unknown name
    // gives null, and the row stops at the next check.
    if (!own)
        own = named.value(object);
    QVERIFY(own);
    QCOMPARE(own->objectName(), object);
    // The helper answers with a description of what is wrong, so an empty text is the good result.
    // It also checks that the slot is private.
    QCOMPARE(byNameHandlerFault(&w, own, handler.constData(), QMetaMethod::Private), QString());
}

namespace {

// A slot of the window that its views reach, with the views' connections to it: each disconnect
// tells whether that view's signal was connected to the slot.
struct ViewSlot
{
    // The signature in Qt's normalised form, without blanks after the commas. indexOfSlot()
    // compares the text exactly, so a blank would make the lookup fail.
    const char *slot;
    // QObject::disconnect() is true only when there was such a connection to remove. The test uses
    // that as its question, at the price of taking the connection away from the window it was
    // given.
    std::function<QList<bool>(CompareWindow &)> disconnect;
};

// One entry for each slot, keyed by its signature. Most slots are reached by one view; where two
// views share a slot the list has two answers, so that a lost connection of either shows.
const ViewSlot kViewSlots[] = {
    { "currentAuraSelectionChanged(FingerType::Type,int)",
      [](CompareWindow &w) {
          return QList<bool> { QObject::disconnect(w.auraView(), &AuraWidget::currentSelectionChanged, &w,
                                                   &CompareWindow::currentAuraSelectionChanged) };
      } },
    { "clickedOnAuraSector(FingerType::Type,int)",
      [](CompareWindow &w) {
          return QList<bool> { QObject::disconnect(w.auraView(), &AuraWidget::clickedOnSector, &w,
                                                   &CompareWindow::clickedOnAuraSector) };
      } },
    { "onClickOnDiagram(QString,double,FingerType::Type,int)",
      [](CompareWindow &w) {
          // The area and the energy diagram report clicks to the same slot. Both answers are kept,
          // because a single combined one would not tell which diagram had lost its connection.
          QList<bool> connected;
          for (DiagramWidget *diagram : { w.areaDiagram(), w.energyDiagram() })
              connected << QObject::disconnect(diagram, &DiagramWidget::clickOnDiagram, &w,
                                               &CompareWindow::onClickOnDiagram);
          return connected;
      } },
    { "currentDiagramILegendRowChanged(int)",
      [](CompareWindow &w) {
          // The legend belongs to the energy diagram, which makes it. This is the connection that
          // moves the energy reserve caption along with the chosen row.
          return QList<bool> { QObject::disconnect(w.energyDiagram()->getLegendWidget(),
                                                   &LegendWidget::currentRowChanged, &w,
                                                   &CompareWindow::currentDiagramILegendRowChanged) };
      } },
    { "currentBalanceLegendRowChanged(int)",
      [](CompareWindow &w) {
          return QList<bool> { QObject::disconnect(w.balanceLegend(), &LegendWidget::currentRowChanged, &w,
                                                   &CompareWindow::currentBalanceLegendRowChanged) };
      } },
    { "currentFingersLegendRowChanged(int)",
      [](CompareWindow &w) {
          return QList<bool> { QObject::disconnect(w.fingersLegend(), &LegendWidget::currentRowChanged, &w,
                                                   &CompareWindow::currentFingersLegendRowChanged) };
      } },
    { "clickedOnEnneagram(int)",
      [](CompareWindow &w) {
          return QList<bool> { QObject::disconnect(w.radarView(), &RadarDiagramWidget::clicked, &w,
                                                   &CompareWindow::clickedOnEnneagram) };
      } },
    { "ofStatComboSelected(int)",
      [](CompareWindow &w) {
          // Sector and parameter box lead to the same slot. The overload has to be named, as Qt 5
          // has currentIndexChanged both with an index and with a text.
          QList<bool> connected;
          for (QComboBox *combo : { w.ofSectorCombo(), w.ofParamCombo() })
              connected << QObject::disconnect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), &w,
                                               &CompareWindow::ofStatComboSelected);
          return connected;
      } },
};

} // namespace

void TestCompareWindow::viewSlots_data()
{
    // The rows carry an index into kViewSlots and not the entry itself, because a column's type
    // has to be known to Qt's meta-type system and an index needs no registration.
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(std::size(kViewSlots)); ++row)
        QTest::newRow(kViewSlots[row].slot) << row;
}

// The views reach public slots of the window, which other parts may connect to as well.
void TestCompareWindow::viewSlots()
{
    QFETCH(int, row);
    const ViewSlot &entry = kViewSlots[row];
    // The result is -1 when no slot has this exact signature, for example after an argument type
    // was changed. That has to be caught before method() is asked for the entry.
    const int index = CompareWindow::staticMetaObject.indexOfSlot(entry.slot);
    QVERIFY(index >= 0);
    QCOMPARE(CompareWindow::staticMetaObject.method(index).access(), QMetaMethod::Public);
    CompareWindow w;
    // The window loses these connections here, which is harmless because each row makes a window
    // of its own and ends right after.
    const QList<bool> connected = entry.disconnect(w);
    // An empty list contains no false and would pass the next check without having tested
    // anything.
    QVERIFY(!connected.isEmpty());
    QVERIFY(!connected.contains(false));
}

void TestCompareWindow::layoutNames_data()
{
    // The layout's name, the name of the widget it has to sit on and its spacing in pixels. Both
    // names are compared exactly, including generic ones such as "verticalLayout_3".
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<int>("spacing");
    // -1: the spacing is not the point of the row.
    QTest::newRow("window") << "verticalLayout"
                            << "CompareWindow" << -1;
    QTest::newRow("top bar") << "horizontalLayout_2"
                             << "TopViewWidget" << 4;
    QTest::newRow("environment page") << "verticalLayout_3"
                                      << "EnvPage" << 0;
    QTest::newRow("environment bar") << "horizontalLayout_3"
                                     << "EnTopWidget" << 4;
    QTest::newRow("plots sub-page") << "EnPlotsLayout"
                                    << "EnPlotsPage" << -1;
    QTest::newRow("charts sub-page") << "EnChartsLayout"
                                     << "EnChartsPage" << -1;
    QTest::newRow("cloud sub-page") << "EnCloudLayout"
                                    << "EnCloudPage" << -1;
    QTest::newRow("full-scan page") << "EnFieldPageLayout"
                                    << "EnFieldPage" << -1;
    QTest::newRow("compare tab") << "ComparePageLayout"
                                 << "ComparePage" << -1;
    QTest::newRow("chakras tab") << "ChakraPageLayout"
                                 << "ChakraPage" << -1;
    QTest::newRow("graphs grid") << "GraphsGridLayout"
                                 << "widget" << 4;
    QTest::newRow("one-finger page") << "OfPageLayout"
                                     << "OfPage" << -1;
    QTest::newRow("one-finger bar") << "horizontalLayout_4"
                                    << "StatOptionsContainerWidget" << -1;
}

// The layouts carry the names style sheets and settings look for, each on its own widget.
void TestCompareWindow::layoutNames()
{
    QFETCH(QString, layout);
    QFETCH(QString, owner);
    QFETCH(int, spacing);
    CompareWindow w;
    auto *found = w.findChild<QLayout *>(layout);
    QVERIFY2(found, qPrintable(layout));
    QVERIFY(found->parentWidget());
    QCOMPARE(found->parentWidget()->objectName(), owner);
    // For a layout nested in another one, parentWidget() also returns the widget around both.
    // Asking the widget for its layout in return makes sure that the named layout is the widget's
    // main one.
    QCOMPARE(found->parentWidget()->layout(), found);
    if (spacing >= 0)
        QCOMPARE(found->spacing(), spacing);
}

// Each Min/Max/Mid cell of the environment charts is titled with its plot's name in a chart title
// label of 10 pixels.
void TestCompareWindow::chartCellTitles()
{
    CompareWindow w;
    // The search for titles is limited to this panel, so labels of the same class elsewhere in the
    // window do not count.
    auto *panel = w.findChild<QWidget *>(QStringLiteral("chartsPanel"));
    QVERIFY(panel);
    const QList<SimpleLabel *> titles = panel->findChildren<SimpleLabel *>();
    // Checked first because the loop below uses the label's index as the plot's index. With one
    // label too many or too few every later comparison would look at the wrong pair.
    QCOMPARE(titles.size(), w.monWindow()->plots->plotCount());
    for (int j = 0; j < titles.size(); ++j) {
        QCOMPARE(titles[j]->text(), w.monWindow()->plots->plotInfo(j).title);
        // Turns ten pixels into points with whole numbers: at 96 dots per inch 10 * 72 / 96 gives
        // 7. The lower limit of 1 keeps the size valid on a display with a very high resolution,
        // where the division could give 0.
        QCOMPARE(titles[j]->font().pointSize(), qMax(1, 10 * 72 / titles[j]->logicalDpiY()));
        // A title keeps at least the height of one line of its font, so the charts below cannot
        // squeeze it until the letters are cut.
        QCOMPARE(titles[j]->minimumHeight(), QFontMetrics(titles[j]->font()).height());
    }
}

// Stores a tab list by hand and opens a window on it. cleanup() removes the setting again, also
// when a check here fails.
void TestCompareWindow::storedTabs()
{
    // Graphs first, Lifestyle and Compare hidden: the first visible in group order is Energy field.
    AppConfig::instance()->setKeyValue<bool>(QStringLiteral("viewCompare/tabs"),
                                             { { QStringLiteral("graphs"), true },
                                               { QStringLiteral("lifestyle"), false },
                                               { QStringLiteral("compare"), false },
                                               { QStringLiteral("nosuchtab"), true } });
    // Made after the setting was stored, since the window reads its tabs while it is being built.
    CompareWindow w;
    // The list of tabs follows the stored order, while the action group keeps the form's. That is
    // why Graphs comes first here and yet is not the tab that opens. The stored key without a tab
    // must do no harm.
    QCOMPARE(std::get<2>(w.tabActions().at(0)), QStringLiteral("graphs"));
    QVERIFY(!w.tabAction(QStringLiteral("lifestyle"))->isVisible());
    QCOMPARE(w.tabAction(QStringLiteral("compare"))->property("hidden").toBool(), true);
    QCOMPARE(w.tabGroup()->checkedAction(), w.tabAction(QStringLiteral("fullscan")));
}

// The long way through a full-scan comparison in one window: load, compare the charts with the
// scans' data, save a picture from seven tabs, follow the energy reserve, ask for an enneagram
// point, then check focus and the caption in the chakra view.
void TestCompareWindow::fullScans()
{
    for (int j = 0; j < 3; ++j)
        put(501 + j, ExperimentTypes::FULL_SCAN, QStringList({ "Boris", "Anna", "Carl" })[j], j == 1,
            m_full[j]);
    CompareWindow w;
    w.resize(1200, 800);
    w.show();
    // compare() only starts the loading. The scans and charts may be read after waitUntilLoaded()
    // has returned.
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    QCOMPARE(w.scans().size(), 3);
    QCOMPARE(w.pages()->currentIndex(), int(CompareWindow::EnFieldPage));
    QCOMPARE(w.compareFields()->count(), 3);
    QCOMPARE(w.auraView()->count(), 3);
    // The label ends in the person's name. Only the ending is compared, which leaves the part
    // before the dash free.
    QVERIFY(w.scanLabels()[0].endsWith(QStringLiteral(" - Boris")));
    QCOMPARE(w.leftEnergyChart()->chart()->getChardDataCount(), 3);
    QCOMPARE(w.alignmentChart()->chart()->getChardDataCount(), 3);
    // The front bar carries the corrected front energy of each scan.
    for (int k = 0; k < 3; ++k)
        QCOMPARE(w.frontEnergyChart()->chart()->getBarChartInfo(k)->value,
                 w.auraView()->imageInfo(k, 1).energy);
    // The active tab must be one the user can see. A checked but hidden tab would show a page
    // without a matching button.
    QVERIFY(w.tabGroup()->checkedAction()->isVisible());
    // isVisibleTo() asks whether the button would show if the window did, so the result depends on
    // the kind of comparison and not on the state of the window on screen. Full scans offer the
    // report, environment recordings the statistics.
    QVERIFY(w.reportButton()->isVisibleTo(&w));
    QVERIFY(!w.statisticsButton()->isVisibleTo(&w));
    QCOMPARE(w.balanceLegend()->count(), 3);

    // Answers the dialogs the window opens. It works while this object is in scope, so it has to
    // stay in a variable for the rest of the test.
    auto guard = ScriptedDialogHandler::install();
    struct Case
    {
        const char *key;
        const char *name;
    };
    // Each tab with the beginning of the file name it proposes. Only the beginning is compared
    // because more text follows it.
    const Case cases[] = { { "compare", "Compare fields" },   { "fullscan", "Compare energy field" },
                           { "chakras", "Compare chakras" },  { "diagrams", "Compare diagram" },
                           { "diagramj", "Compare diagram" }, { "graphs", "Graphs" },
                           { "analysis", "Compare " } };
    for (const Case &c : cases) {
        w.tabAction(QString::fromLatin1(c.key))->trigger();
        const QString png = m_dir.filePath(QStringLiteral("full-%1.png").arg(QString::fromLatin1(c.key)));
        // The answer is placed before the click, since the click opens the file dialog and does
        // not return until that has been answered.
        guard->handler->answerFile(png);
        w.pictureButton()->click();
        const QString suggested = QFileInfo(guard->handler->fileRequests.last().startPath).fileName();
        QVERIFY2(suggested.startsWith(QString::fromLatin1(c.name)), qPrintable(suggested));
        // Both diagrams propose a name with the same beginning, so the letter at the end is what
        // keeps the two pictures apart when they are saved in one folder.
        if (QByteArray(c.key) == "diagrams")
            QVERIFY(suggested.endsWith(QStringLiteral(" S.png")));
        if (QByteArray(c.key) == "diagramj")
            QVERIFY(suggested.endsWith(QStringLiteral(" J.png")));
        // Loading the file again proves that a readable picture was written, not just that a file
        // with this name exists.
        QImage picture(png);
        QVERIFY2(!picture.isNull(), c.key);
        QVERIFY(picture.width() > 100);
        if (QByteArray(c.key) == "compare" || QByteArray(c.key) == "graphs")
            picture.save(
                m_dir.filePath(QStringLiteral("compare2-full-%1.png").arg(QString::fromLatin1(c.key))));
    }
    // The energy reserve under the energy diagram follows its legend; rows outside hide it.
    const long reserve = std::lround(w.scans()[1]->diagramParams(false)->hs());
    w.currentDiagramILegendRowChanged(1);
    QCOMPARE(!w.energyReserveLabel()->isHidden(), reserve >= 0);
    if (reserve >= 0)
        QCOMPARE(w.energyReserveLabel()->text(), QStringLiteral("Energy reserve* %1%").arg(reserve));
    // Three scans give the rows 0 to 2. Row 7 lies outside, and the slot has to hide the caption
    // without looking up a scan.
    w.currentDiagramILegendRowChanged(7);
    QVERIFY(!!w.energyReserveLabel()->isHidden());
    // An enneagram point names its type in a message.
    w.clickedOnEnneagram(2);
    // The title comes from the first scan, whichever scan is chosen elsewhere, because the names
    // of the types are the same text for the whole comparison view.
    QCOMPARE(guard->handler->messageRequests.size(), 1);
    QCOMPARE(guard->handler->messageRequests.last().title, w.scans()[0]->enneagramParams()->title(2));

    // Without an active window QApplication::focusWidget() is null, so the focus checks below
    // would fail for a reason that has nothing to do with the tabs.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.tabAction(QStringLiteral("graphs"))->trigger();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.graphsLegend()));
    w.tabAction(QStringLiteral("chakras"))->trigger();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.chakraView()->getLegendWidget()));
    w.grab().save(m_dir.filePath(QStringLiteral("compare2-window-chakras.png")));
    // The chakra view writes the chosen scan's alignment at its top left, ten pixels in, in its
    // 12-pixel caption font: what the line adds lies in that text's box, as wide as the text, and
    // nothing else of the view changes.
    ChakraWidget *chakras = w.chakraView();
    // The view's own choice is used and not a fixed index. It has to be checked first, as it
    // selects the scan whose alignment is expected in the caption.
    const int chosen = chakras->selectedChakraData();
    QVERIFY(chosen >= 0 && chosen < w.scans().size());
    // The cast cuts the fraction off and does not round: an alignment of 87.9 is expected as 87%.
    const QString info
        = QStringLiteral("Alignment %1%").arg(int(w.scans()[chosen]->chakraParams(false)->midAlign()));
    // The caption font is built again here from the view's font: 12 pixels become 12 * 72 / 96 = 9
    // points at 96 dots per inch. Any difference from the view's own font would make the expected
    // box too wide or too narrow.
    QFont captionFont = chakras->font();
    captionFont.setPointSize(qMax(1, 12 * 72 / chakras->logicalDpiY()));
    // 75 is bold on the weight scale of Qt 5. Outside the simple view the caption is bold, which
    // makes the text wider and so changes the box it is compared with.
    if (!chakras->simpleView())
        captionFont.setWeight(75);
    const QFontMetrics captionMetrics(captionFont, chakras);
    const QRect infoBox(chakras->contentsRect().topLeft() + QPoint(10, 0),
                        QSize(captionMetrics.horizontalAdvance(info), captionMetrics.height()));
    // Two pictures, one with the caption and one without. Their difference is the caption alone,
    // so the test needs no knowledge of what else the view draws.
    const QImage withInfo = chakras->grab().toImage();
    chakras->setShowInfo(false);
    const QImage withoutInfo = chakras->grab().toImage();
    chakras->setShowInfo(true);
    QCOMPARE(withInfo.size(), withoutInfo.size());
    // Starts as a null rectangle. Uniting a null rectangle with a pixel gives that pixel, so after
    // the loops this is the smallest box around all changed pixels.
    QRect changed;
    for (int y = 0; y < withInfo.height(); ++y)
        for (int x = 0; x < withInfo.width(); ++x)
            if (withInfo.pixel(x, y) != withoutInfo.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    const auto boxText = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    const QString seen
        = QStringLiteral("changed %1, text box %2 (%3)").arg(boxText(changed), boxText(infoBox), info);
    // The margin of one or two pixels allows for glyphs that reach slightly over their nominal box
    // when they are smoothed.
    QVERIFY2(infoBox.adjusted(-1, 0, 2, 1).contains(changed), qPrintable(seen));
    // The check before gives an upper limit and would also accept a caption cut short. These three
    // set the lower limit: the change has to begin at the left edge, reach the right end of the
    // text and be at least as high as a capital letter.
    QVERIFY2(changed.left() <= infoBox.left() + 2, qPrintable(seen));
    QVERIFY2(changed.right() >= infoBox.right() - 3, qPrintable(seen));
    QVERIFY2(changed.height() >= captionMetrics.capHeight(), qPrintable(seen));
    w.tabAction(QStringLiteral("compare"))->trigger();
    w.grab().save(m_dir.filePath(QStringLiteral("compare2-window-compare.png")));
}

// Each row names a tab and a target relative to a folder that the test prepares. The targets fail
// in two ways: one is already a folder, the others would need a folder where a file stands.
void TestCompareWindow::failedPictureSaveIsReported_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("target");
    // A folder where the picture should go: it exists, but no picture can be written there.
    QTest::newRow("balance over a folder") << "balance"
                                           << "taken.png";
    // A path below a regular file (the tests run as root, so a read-only folder would not do).
    QTest::newRow("balance below a file") << "balance"
                                          << "plain.txt/b.png";
    QTest::newRow("energy field below a file") << "fullscan"
                                               << "plain.txt/f.png";
    QTest::newRow("graphs below a file") << "graphs"
                                         << "plain.txt/g.png";
}

// A picture that cannot be written is reported, never taken for saved.
void TestCompareWindow::failedPictureSaveIsReported()
{
    QFETCH(QString, key);
    QFETCH(QString, target);
    // A folder for each row and apart from m_dir, because the obstacles put into it would get in
    // the way of other tests.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.png")));
    QFile plain(dir.filePath(QStringLiteral("plain.txt")));
    // One byte is enough. What counts is that plain.txt is an ordinary file, so no path can
    // continue below it.
    QVERIFY(plain.open(QIODevice::WriteOnly) && plain.write("x") == 1);
    plain.close();
    for (int j = 0; j < 2; ++j)
        put(521 + j, ExperimentTypes::FULL_SCAN, QStringList({ "Boris", "Anna" })[j], j, m_full[j]);
    CompareWindow w;
    // The window is not shown in this test. Loading and saving pictures work without it being on
    // screen.
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    auto guard = ScriptedDialogHandler::install();
    w.tabAction(key)->trigger();
    const QString path = dir.filePath(target);
    guard->handler->answerFile(path);
    w.pictureButton()->click();
    // One question for a file name and one message. A second question would mean that the window
    // asks again after a failed save.
    QCOMPARE(guard->handler->fileRequests.size(), 1);
    QCOMPARE(guard->handler->messageRequests.size(), 1);
    const MessageRequest box = guard->handler->messageRequests.first();
    QCOMPARE(box.kind, MessageRequest::Warning);
    QCOMPARE(box.title, QStringLiteral("Save as picture"));
    // The message repeats the path exactly as it was answered, so the user can see which place was
    // refused.
    QCOMPARE(box.text, QStringLiteral("The picture could not be saved:\n%1").arg(path));

    // The same page saved where it can be written: no message.
    const QString good = dir.filePath(QStringLiteral("good.png"));
    guard->handler->answerFile(good);
    w.pictureButton()->click();
    // Still the one message from the failed attempt: the successful save added none. The count is
    // compared because the handler keeps the earlier messages.
    QCOMPARE(guard->handler->messageRequests.size(), 1);
    QVERIFY(!QImage(good).isNull());
}

void TestCompareWindow::fullScanExport_data()
{
    QTest::addColumn<QString>("suffix");
    // The boxes the user leaves ticked in the sections dialog; empty: Cancel.
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QStringList>("sections");
    QTest::addColumn<QStringList>("absent");
    // The object names of the ten boxes. fullScanExport() expects the dialog to offer exactly ten,
    // so a new section has to be added here and in that count.
    const QStringList every = { "ParametersCheck",       "LifestyleCheck", "ChakrasCheck",
                                "DoshasCheck",           "VertebraeCheck", "TeethCheck",
                                "EnneagramCheck",        "YinYangCheck",   "OrgansAndSystemsCheck",
                                "FingersAndSectorsCheck" };
    // Five of the sections are looked up in the written table by their titles. The other five are
    // ticked in the first two rows but not checked by name.
    const QStringList titles = { "Parameters", "Chakras", "Vertebrae", "Teeth", "Yin Yang" };
    QTest::newRow("csv, every section") << QStringLiteral("csv") << every << titles << QStringList();
    QTest::newRow("xlsx, every section") << QStringLiteral("xlsx") << every << titles << QStringList();
    QTest::newRow("parameters only") << QStringLiteral("csv") << QStringList({ "ParametersCheck" })
                                     << QStringList({ "Parameters" })
                                     << QStringList({ "Chakras", "Vertebrae", "Teeth", "Yin Yang" });
    QTest::newRow("teeth and yin-yang")
        << QStringLiteral("xlsx") << QStringList({ "TeethCheck", "YinYangCheck" })
        << QStringList({ "Teeth", "Yin Yang" }) << QStringList({ "Parameters", "Chakras", "Vertebrae" });
    QTest::newRow("cancelled") << QStringLiteral("csv") << QStringList() << QStringList() << QStringList();
}

// Export asks which sections to write, as the results window does, and writes those of every
// compared scan.
void TestCompareWindow::fullScanExport()
{
    QFETCH(QString, suffix);
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, sections);
    QFETCH(QStringList, absent);
    for (int j = 0; j < 2; ++j)
        put(511 + j, ExperimentTypes::FULL_SCAN, QStringList({ "Boris", "Anna" })[j], j, m_full[j]);
    CompareWindow w;
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    QCOMPARE(w.scans().size(), 2);
    auto guard = ScriptedDialogHandler::install();
    // The row's name goes into the file name, for example "full-csv, every section.csv". Each row
    // therefore reads its own file, and the cancelled row can check that its file does not exist.
    const QString path = m_dir.filePath(QStringLiteral("full-%1.%2").arg(QTest::currentDataTag(), suffix));
    QStringList offered;
    QString chakrasText;
    // Runs while the sections dialog is open. What it sees is stored in the variables above,
    // captured by reference, and checked after the dialog has closed. A check that fails in here
    // leaves only this function.
    guard->handler->useDialog([&](QDialog *dialog) {
        QVERIFY(qobject_cast<ParamsExportDialog *>(dialog));
        const QList<QCheckBox *> boxes = dialog->findChildren<QCheckBox *>();
        for (QCheckBox *box : boxes) {
            // Sections the dialog hides do not count as offered, so only boxes that are visible
            // are listed.
            if (box->isVisible())
                offered << box->objectName();
            // A click toggles, so it is made only where the box differs from what the row wants.
            // It goes four pixels in from the left, on the tick itself: a check box may be wider
            // than its text, and a click into the empty part does nothing.
            if (box->isChecked() != ticked.contains(box->objectName()))
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        }
        chakrasText = dialog->findChild<QCheckBox *>(QStringLiteral("ChakrasCheck"))->text();
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        // A row without ticked boxes stands for a user who gives up, and Cancel is pressed instead
        // of OK.
        QTest::mouseClick(buttons->button(ticked.isEmpty() ? QDialogButtonBox::Cancel : QDialogButtonBox::Ok),
                          Qt::LeftButton, {});
    });
    guard->handler->answerFile(path);
    w.exportAction()->trigger();
    QCOMPARE(guard->handler->dialogs.size(), 1);
    // Two scans: every section is offered, the chakras one under the Chakras page's name.
    QCOMPARE(offered.size(), 10);
    // The section's name follows the page's name, which the nervous centres switch can change.
    // Comparing with the tab avoids a fixed word here.
    QCOMPARE(chakrasText, w.tabAction(QStringLiteral("chakras"))->text());
    if (ticked.isEmpty()) {
        // Cancel in the first dialog has to end the export before a file name is asked for. The
        // answer placed above then stays unused, and no file may appear.
        QVERIFY(guard->handler->fileRequests.isEmpty());
        QVERIFY(!QFileInfo::exists(path));
        return;
    }
    QCOMPARE(guard->handler->fileRequests.size(), 1);
    QVERIFY(QFileInfo(guard->handler->fileRequests.last().startPath)
                .fileName()
                .startsWith(QStringLiteral("Compare parameters ")));
    const QJsonArray rows = readTable(path);
    // An unreadable file comes back with no rows and stops here, before cells are taken from it.
    QVERIFY(rows.size() > 3);
    QStringList firstCells;
    QString all;
    for (const QJsonValue &row : rows) {
        // Section titles stand in the first column, or in the second beside the scans' columns.
        firstCells << row.toArray().at(0).toVariant().toString()
                   << row.toArray().at(1).toVariant().toString();
        // The rows are also joined into one text, in compact JSON, to look for the persons' names
        // without knowing in which cell they stand.
        all += QString::fromUtf8(QJsonDocument(row.toArray()).toJson(QJsonDocument::Compact));
    }
    QVERIFY2(all.contains(QStringLiteral("Boris")) && all.contains(QStringLiteral("Anna")),
             qPrintable(all.left(400)));
    // The chakras section is titled with the page's name.
    const auto shown = [&chakrasText](const QString &title) {
        return title == QLatin1String("Chakras") ? chakrasText : title;
    };
    for (const QString &title : sections)
        QVERIFY2(firstCells.contains(shown(title)),
                 qPrintable(title + QLatin1String(": ") + firstCells.join('|')));
    for (const QString &title : absent)
        QVERIFY2(!firstCells.contains(shown(title)),
                 qPrintable(title + QLatin1String(": ") + firstCells.join('|')));
}

// Follows an environment comparison through its three pages, the statistics window and the table
// export. The expected figures are worked out from the recordings written at the start.
void TestCompareWindow::environment()
{
    // Two recordings of different lengths; the second one has no valid value at all.
    EnvironmentRecording first;
    first.count = 60;
    first.person = QStringLiteral("Eve");
    // Returns an object with the file's name, or a null one when writing failed. It is kept to the
    // end of the test, so the file name stays available for put().
    auto a = first.write(m_dir.filePath(QStringLiteral("env0.kvx")));
    QVERIFY(a);
    EnvironmentRecording second;
    second.count = 30;
    second.firstTime = 1700050000;
    second.person = QStringLiteral("Finn");
    auto b = second.write(m_dir.filePath(QStringLiteral("env1.kvx")));
    QVERIFY(b);
    put(521, ExperimentTypes::ENVIRONMENT_SCAN, QStringLiteral("Eve"), 1, a->fileName());
    put(522, ExperimentTypes::ENVIRONMENT_SCAN, QStringLiteral("Finn"), 0, b->fileName());

    CompareWindow w;
    w.resize(1200, 700);
    w.show();
    w.compare(ExperimentTypes::ENVIRONMENT_SCAN);
    w.waitUntilLoaded();
    QCOMPARE(w.scans().size(), 2);
    // The kind decides the page: environment recordings have one of their own and do not use the
    // tabs of the full scans.
    QCOMPARE(w.pages()->currentIndex(), int(CompareWindow::EnvPage));
    QVERIFY(w.statisticsButton()->isVisibleTo(&w));
    QVERIFY(!w.reportButton()->isVisibleTo(&w));
    QVERIFY(w.plotsButton()->isChecked());
    QCOMPARE(w.plotsLegend()->count(), 2);
    // Area is plot 0: its Min/Max/Mid bars are the extremes and mean of each recording.
    const QVector<LinePlotValue> area = first.series(true);
    // The starting values lie far outside what a recording holds, so the first sample replaces
    // both limits.
    double lo = 1e300, hi = -1e300, sum = 0;
    for (const LinePlotValue &v : area) {
        lo = std::min(lo, v.value);
        hi = std::max(hi, v.value);
        sum += v.value;
    }
    // The window's bars are compared with the extremes of the first recording. Minimum and maximum
    // are taken from the samples unchanged and may be compared directly; the mean below gets a
    // tolerance, since a sum depends slightly on the order of its steps.
    QCOMPARE(w.envCharts()[0].min->chart()->getBarChartInfo(0)->value, lo);
    QCOMPARE(w.envCharts()[0].max->chart()->getBarChartInfo(0)->value, hi);
    QVERIFY(qAbs(w.envCharts()[0].mid->chart()->getBarChartInfo(0)->value - sum / area.size()) < 1e-6);
    QCOMPARE(w.envCharts()[0].max->chart()->getChardDataCount(), 2);
    w.grab().save(m_dir.filePath(QStringLiteral("compare2-window-env-plots.png")));

    auto guard = ScriptedDialogHandler::install();
    const char *const names[] = { "plots", "charts", "cloud" };
    for (int page = 0; page < 3; ++page) {
        (page == 0 ? w.plotsButton() : page == 1 ? w.chartsButton() : w.cloudButton())->click();
        // The loop index, the button and the sub-page share one order: plots, charts, cloud.
        // form() checks the names of these pages in the same order.
        QCOMPARE(w.envPages()->currentIndex(), page);
        // True on the charts page and false on the other two, so the buttons must also release
        // each other and not only become checked.
        QCOMPARE(w.chartsButton()->isChecked(), page == 1);
        const QString png
            = m_dir.filePath(QStringLiteral("env-%1.png").arg(QString::fromLatin1(names[page])));
        guard->handler->answerFile(png);
        w.pictureButton()->click();
        // The proposed name has to tell which sub-page was saved, as " - plots " for the first
        // one, blanks included. Either the end of the file name, in any case, or a place anywhere
        // in the path is accepted.
        QVERIFY2(QFileInfo(guard->handler->fileRequests.last().startPath)
                         .fileName()
                         .endsWith(QStringLiteral(" - %1 ").arg(QString::fromLatin1(names[page])),
                                   Qt::CaseInsensitive)
                     || guard->handler->fileRequests.last().startPath.contains(
                         QStringLiteral(" - %1 ").arg(QString::fromLatin1(names[page]))),
                 qPrintable(guard->handler->fileRequests.last().startPath));
        QImage picture(png);
        QVERIFY2(!picture.isNull(), names[page]);
        if (page == 1)
            w.grab().save(m_dir.filePath(QStringLiteral("compare2-window-env-charts.png")));
    }

    // The statistics window over both recordings, without the labels.
    int statisticsPlots = -1;
    // The function looks into the open window before it is closed again with Rejected. The
    // variable starts at -1, so the later comparison tells a window that never opened (-1) from
    // one without plots (0) and the expected two series.
    guard->handler->answerDialog(QDialog::Rejected, [&statisticsPlots](QDialog *dialog) {
        auto *statistics = qobject_cast<MonStatwindow *>(dialog);
        QVERIFY(statistics);
        QVERIFY(statistics->windowTitle().contains(QStringLiteral(" - Compare ")));
        statisticsPlots
            = statistics->plots->plotCount() > 0 ? statistics->plots->plotInfo(0).plot->getDataSetCount() : 0;
    });
    w.statisticsButton()->click();
    QCOMPARE(guard->handler->dialogs.size(), 1);
    QCOMPARE(statisticsPlots, 2);

    const QString csv = m_dir.filePath(QStringLiteral("env.csv"));
    guard->handler->answerFile(csv);
    w.exportAction()->trigger();
    const QJsonArray rows = readTable(csv);
    // The scan names, a blank row, the column titles, then the longer recording's 60 samples;
    // the recordings side by side, seven columns each.
    QCOMPARE(rows.size(), 63);
    // The first recording takes the columns 0 to 6 and the second starts at 7. The same figure
    // therefore stands seven columns further on: Area in column 2 and again in 2 + 7 = 9.
    QVERIFY(rows[0].toArray()[0].toString().endsWith(QStringLiteral(" - Eve")));
    QVERIFY(rows[0].toArray()[7].toString().endsWith(QStringLiteral(" - Finn")));
    QCOMPARE(rows[2].toArray()[2].toString(), QStringLiteral("Area"));
    QCOMPARE(rows[2].toArray()[9].toString(), QStringLiteral("Area"));
    // Sample i stands in row 3 + i, written with two decimals: 123.456 would appear as 123.46.
    QCOMPARE(rows[3].toArray()[2].toString().toDouble(), std::round(area[0].value * 100) / 100);
    // Row 62 holds sample 59 of the longer recording. The shorter one has 30 samples and ends in
    // row 32, so its cells down here have to be empty and not repeat a value.
    QCOMPARE(rows[62].toArray()[9].toString(), QString());

    // A table that cannot be written says so, once; a cancelled one says nothing.
    const int messages = guard->handler->messageRequests.size();
    // An empty file name is what a cancelled file dialog returns. The message count taken before
    // has to stay the same.
    guard->handler->answerFile(QString());
    w.exportAction()->trigger();
    QCOMPARE(guard->handler->messageRequests.size(), messages);
    // The folders in this path do not exist and the export is not expected to create them, so
    // opening the file fails.
    const QString unwritable = m_dir.filePath(QStringLiteral("missing/folder/env.csv"));
    guard->handler->answerFile(unwritable);
    w.exportAction()->trigger();
    QCOMPARE(guard->handler->messageRequests.size(), messages + 1);
    QCOMPARE(guard->handler->messageRequests.last().text, QStringLiteral("The table could not be written."));
    QVERIFY(!QFileInfo::exists(unwritable));
}

// The embedded recording window offers what works on compared recordings: Cut, Analysis (bars)
// and Print, then zoom and navigation; the tools of one scan document are hidden.
void TestCompareWindow::environmentToolBar()
{
    EnvironmentRecording first;
    first.count = 60;
    first.person = QStringLiteral("Eve");
    auto a = first.write(m_dir.filePath(QStringLiteral("bar-env0.kvx")));
    EnvironmentRecording second;
    second.count = 40;
    second.person = QStringLiteral("Finn");
    auto b = second.write(m_dir.filePath(QStringLiteral("bar-env1.kvx")));
    // Both recordings are checked in one step, before their file names are used.
    QVERIFY(a && b);
    put(541, ExperimentTypes::ENVIRONMENT_SCAN, QStringLiteral("Eve"), 1, a->fileName());
    put(542, ExperimentTypes::ENVIRONMENT_SCAN, QStringLiteral("Finn"), 0, b->fileName());

    CompareWindow w;
    w.resize(1400, 700);
    w.show();
    // The tool bar's visibility is compared and buttons are clicked with the mouse below, and both
    // need the window to be really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.compare(ExperimentTypes::ENVIRONMENT_SCAN);
    w.waitUntilLoaded();
    MonWindow *mon = w.monWindow();
    // Searched from the embedded window and not from the comparison window, which has a tab tool
    // bar of its own.
    auto *bar = mon->findChild<QToolBar *>(QStringLiteral("mainToolBar"));
    QVERIFY(bar && bar->isVisible());
    // Looks an action up inside the embedded window. The comparison window also has an
    // "actionAnalysis", which is a tab and must not be found here.
    auto action = [mon](const char *name) { return mon->findChild<QAction *>(QString::fromLatin1(name)); };

    // What shows, in order ("|" a separator; the view menu by its text).
    QStringList shown;
    for (QAction *item : bar->actions()) {
        if (!item->isVisible())
            continue;
        // A separator becomes "|", and an entry without an object name appears with its text.
        // Comparing the list in one step then covers order, grouping and hidden tools together.
        shown.append(item->isSeparator()                ? QStringLiteral("|")
                         : item->objectName().isEmpty() ? item->text()
                                                        : item->objectName());
    }
    QCOMPARE(shown,
             QStringList({ "actionCut", "|", "actionAnalysis", "actionPrint", "|", "actionZoomIn",
                           "actionZoomOut", "|", "actionZoomInVertical", "actionZoomOutVertical", "|",
                           "actionTo_begin", "actionPrevious", "actionNext", "actionTo_end", "|", "View" }));
    // The tool bar makes the button for an action itself, so it is asked for it. A click on that
    // button takes the same way as the user's.
    auto *printButton = qobject_cast<QToolButton *>(bar->widgetForAction(action("actionPrint")));
    QVERIFY(printButton && printButton->isVisible());
    QCOMPARE(printButton->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);

    // Analysis shows the compared recordings as bars, and back.
    auto *analysisButton = qobject_cast<QToolButton *>(bar->widgetForAction(action("actionAnalysis")));
    QVERIFY(analysisButton && analysisButton->isEnabled());
    // The first click turns the bars on and the second turns them off, which leaves the line plots
    // for the selection made further down.
    QTest::mouseClick(analysisButton, Qt::LeftButton);
    QVERIFY(mon->plots->getShowAsBars());
    QTest::mouseClick(analysisButton, Qt::LeftButton);
    QVERIFY(!mon->plots->getShowAsBars());

    // Print opens the preview on both recordings.
    auto guard = ScriptedDialogHandler::install();
    const QString pdf = m_dir.filePath(QStringLiteral("compared-recordings.pdf"));
    // Meant for the PDF export that the function below starts inside the preview. It is placed
    // before the click because everything up to the closing of the preview happens within that
    // click.
    guard->handler->answerFile(pdf);
    // Set at the end of the function, after its check. It stays false when the preview did not
    // open or was a different dialog.
    bool previewed = false;
    guard->handler->answerDialog(QDialog::Rejected, [&previewed](QDialog *dialog) {
        auto *preview = qobject_cast<CustomPrintPreviewDialog *>(dialog);
        QVERIFY(preview);
        preview->exportToPDF();
        previewed = true;
    });
    QVERIFY(printButton->isEnabled());
    QTest::mouseClick(printButton, Qt::LeftButton);
    QVERIFY(previewed);
    QVERIFY(QFileInfo(pdf).size() > 0);

    // Cut follows the selection and removes the block from both recordings.
    auto *cutButton = qobject_cast<QToolButton *>(bar->widgetForAction(action("actionCut")));
    QVERIFY(cutButton && cutButton->isVisible());
    // Nothing is selected yet, so there is nothing to cut. The button has to follow the selection
    // and turn on after the drag.
    QVERIFY(!cutButton->isEnabled());
    QVERIFY(dragSelectSamples(mon->plots, 10, 19));
    QVERIFY(cutButton->isEnabled());
    // The drag covers the samples 10 to 19, both included, which is 19 - 10 + 1 = 10. With 60
    // samples at first, 50 remain in the first recording.
    const int before = mon->plots->plotInfo(0).plot->getDataSet(0)->count();
    // Cutting asks for confirmation first. The answer has to be there before the click.
    guard->handler->answerMessage(QMessageBox::Yes);
    QTest::mouseClick(cutButton, Qt::LeftButton);
    QCOMPARE(mon->plots->plotInfo(0).plot->getDataSet(0)->count(), before - 10);

    // "View" shows and hides each of the five compared plots (energy, area deviation and entropy
    // included).
    const QList<QAction *> entries = mon->plots->getSelectPlotsMenu()->actions();
    // The number is checked because the loop after it would also pass on a menu with fewer
    // entries.
    QCOMPARE(entries.size(), 5);
    for (QAction *entry : entries)
        QVERIFY2(entry->isEnabled(), qPrintable(entry->text()));
    checkViewMenuSwitchesPlots(mon->plots);
}

void TestCompareWindow::diagramHolderStaysInItsPage_data()
{
    // Whether the diagram gets a splitter with its legend, and whether it has a page around it at
    // all. Without a page no row asks for a legend.
    QTest::addColumn<bool>("withLegend");
    QTest::addColumn<bool>("inPage");
    QTest::newRow("in the splitter beside its legend") << true << true;
    QTest::newRow("in the page's layout") << false << true;
    QTest::newRow("without a parent") << false << false;
}

// The column of diagram, caption and zone legend takes the diagram's place; it never comes up as
// a window of its own.
void TestCompareWindow::diagramHolderStaysInItsPage()
{
    QFETCH(bool, withLegend);
    QFETCH(bool, inPage);
    QWidget page;
    // The label added next takes index 0 of this layout, so the diagram placed after it, and later
    // its holder, belongs at index 1.
    auto *pageLayout = new QVBoxLayout(&page);
    auto *above = new QLabel(QStringLiteral("above"));
    pageLayout->addWidget(above);
    page.resize(800, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Remembers the windows that exist already. Anything that turns up in addition and is visible
    // later came from the code under test.
    const QWidgetList topsBefore = QApplication::topLevelWidgets();

    DiagramWidget *diagram
        = DiagramWidget::createDiagramWidget(false, inPage ? &page : nullptr, withLegend, -1);
    // Read before the call because the holder takes this place: the splitter when there is a
    // legend, otherwise the page itself.
    QWidget *parentBefore = diagram->parentWidget();
    auto *caption = new QLabel(QStringLiteral("caption"));
    auto *zones = new QLabel(QStringLiteral("zones"));
    zones->setObjectName(QStringLiteral("DiagramLegendLabel"));
    // The holder becomes the parent of all three widgets, so from here on it also owns them.
    QWidget *holder = FullComparison::holdDiagram(diagram, caption, zones);
    // Inside a page the page deletes the holder. Without one nobody would, so this pointer takes
    // it over and deletes it together with the three widgets in it.
    std::unique_ptr<QWidget> ownHolder(inPage ? nullptr : holder);
    QVERIFY(holder);
    QCOMPARE(diagram->parentWidget(), holder);
    QCOMPARE(caption->parentWidget(), holder);
    QCOMPARE(zones->parentWidget(), holder);

    // A new window without a parent is accepted as long as it is hidden, which is the case of the
    // row without a page.
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY2(topsBefore.contains(top) || !top->isVisible(), qPrintable(top->metaObject()->className()));
    if (!inPage) {
        // A widget without a parent counts as a window in Qt. It must therefore stay hidden, or it
        // would come up on the desktop on its own.
        QVERIFY(holder->isWindow());
        QVERIFY(holder->isHidden());
        return;
    }
    QCOMPARE(holder->window(), &page);
    QCOMPARE(holder->parentWidget(), parentBefore);
    // Waits, because a widget added to a page that is already on screen is shown by the layout
    // through the event loop.
    QTRY_VERIFY(holder->isVisible());
    QVERIFY(diagram->isVisible());
    if (withLegend) {
        auto *splitter = qobject_cast<QSplitter *>(parentBefore);
        QVERIFY(splitter);
        // The first place of the splitter is where the diagram stood, to the left of its legend.
        QCOMPARE(splitter->widget(0), holder);
    } else {
        // The holder stands directly below the label, and the diagram is no longer an item of the
        // page's own layout since it now lies inside the holder.
        QCOMPARE(pageLayout->indexOf(holder), 1);
        QCOMPARE(pageLayout->indexOf(diagram), -1);
        // Below the label above it, with the page's room.
        QTRY_VERIFY(holder->geometry().top() > above->geometry().bottom());
        QVERIFY(holder->height() > page.height() / 2);
    }
}

void TestCompareWindow::chakraButtonsStandSideBySide_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("nothing") << QString();
    QTest::newRow("larger font") << QStringLiteral("font");
    QTest::newRow("wider buttons") << QStringLiteral("sheet");
}

// The two switches over the chakra view stand side by side: "Nervous centers" starts one pixel
// under the right edge of "Colored view" as that button is on screen, also when the font or the
// look changed between making the window and showing it (so the first button's text is whole
// and nothing lies over it), and the chart is drawn below them, not behind their texts.
void TestCompareWindow::chakraButtonsStandSideBySide()
{
    QFETCH(QString, change);
    // Copies the application's font and style sheet now and puts them back on every way out of the
    // function, including a failed check. Both apply to the whole process and would change the
    // layouts of later tests.
    const auto restore = qScopeGuard([font = QApplication::font(), sheet = qApp->styleSheet()] {
        QApplication::setFont(font);
        qApp->setStyleSheet(sheet);
    });
    CompareWindow w;
    w.resize(1280, 800);
    QToolButton *colored = w.findChild<QToolButton *>(QStringLiteral("coloredViewButton"));
    QToolButton *nervous = w.nervousCentersButton();
    QVERIFY(colored && nervous);
    QCOMPARE(colored->parentWidget(), w.chakraView());
    QCOMPARE(nervous->parentWidget(), w.chakraView());
    // The change comes after the window was made and before it is shown. Positions worked out
    // during construction would then be wrong, so the buttons have to be placed again.
    if (change == QLatin1String("font")) {
        QFont larger = QApplication::font();
        larger.setPointSizeF(larger.pointSizeF() * 1.6);
        QApplication::setFont(larger);
    } else if (change == QLatin1String("sheet")) {
        // The extra padding widens tool buttons without touching the font, so a layout that only
        // reacts to font changes would fail in this row.
        qApp->setStyleSheet(QStringLiteral("QToolButton { padding: 4px 24px; }"));
    }
    w.show();
    put(601, ExperimentTypes::FULL_SCAN, QStringLiteral("Boris"), 0, m_full[0]);
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    w.tabAction(QStringLiteral("chakras"))->trigger();
    QTRY_VERIFY(colored->isVisible() && nervous->isVisible());
    QCOMPARE(colored->pos(), QPoint(2, 17));
    // A button at least as wide as its own hint has room for its whole text under the current font
    // and style.
    QVERIFY2(colored->width() >= colored->sizeHint().width(),
             qPrintable(QStringLiteral("%1 < %2").arg(colored->width()).arg(colored->sizeHint().width())));
    // With a width of 100 the first button covers the columns 2 to 101 and the second starts at
    // 99. That is right - 2, exactly the limit checked below, so three columns are shared.
    QCOMPARE(nervous->pos(), QPoint(colored->width() - 1, 17));
    // Only their borders meet.
    QVERIFY(nervous->x() >= colored->geometry().right() - 2);
    // No line of the chart runs under them: the guide lines from the chart's top to its bottom,
    // the chakras' level lines across it (as the chart laid them out when it was last painted).
    w.chakraView()->repaint();
    // The private part is asked for the geometry because the view does not offer these positions
    // itself. They are valid after the repaint before.
    const ChakraWidgetPrivate *chart = w.chakraView()->privatePart();
    const ChakraGeometry &g = chart->geometry();
    const QRect drawn = chart->chartRect();
    QVERIFY(!drawn.isEmpty());
    // The lines are kept as thin rectangles, so they can be tested against the buttons' geometry
    // with intersects().
    QVector<QRect> lines;
    // The five upright guide lines, two pixels wide each: the left one, the right one, the centre
    // and one zone width to either side of it.
    for (int x : { g.leftX, g.rightX, g.centerX - g.zoneWidth(), g.centerX + g.zoneWidth(), g.centerX })
        lines << QRect(QPoint(x, drawn.top()), QPoint(x + 1, drawn.bottom()));
    // The seven level lines, one pixel high, across the full width of the drawn chart.
    for (int i = 0; i < 7; ++i)
        lines << QRect(QPoint(drawn.left(), g.chakraY(i)), QPoint(drawn.right(), g.chakraY(i)));
    for (const QToolButton *button : { colored, nervous })
        for (const QRect &line : qAsConst(lines))
            QVERIFY2(!button->geometry().intersects(line),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 over a line at %6,%7 %8x%9")
                                    .arg(button->text())
                                    .arg(button->x())
                                    .arg(button->y())
                                    .arg(button->width())
                                    .arg(button->height())
                                    .arg(line.x())
                                    .arg(line.y())
                                    .arg(line.width())
                                    .arg(line.height())));
}

void TestCompareWindow::backPointsTheReadingWay_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

// Back's arrow follows the reading direction: it points left in left-to-right languages and right
// in Arabic, also after a language switch with the window open.
void TestCompareWindow::backPointsTheReadingWay()
{
    QFETCH(bool, rightToLeft);
    // The direction belongs to the whole application. The guard sets it back to left to right
    // however the function ends.
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    // The window is first made in the opposite direction and switched after it is on screen. Both
    // rows thus test the change in an open window and not just the state at construction.
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::LeftToRight : Qt::RightToLeft);
    CompareWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    auto *back = w.findChild<QToolButton *>(QStringLiteral("ReturnButton"));
    QVERIFY(back && back->isVisible());
    // Shows that the button has received the new direction before its icon is judged.
    QCOMPARE(back->isRightToLeft(), rightToLeft);
    // Drawn at the button's own icon size and turned into a fixed pixel format, so that the
    // comparison at the end is about the picture and not about how it is stored.
    const QImage arrow = QIcon(QStringLiteral(":/images/icons/arrow-left.svg"))
                             .pixmap(back->iconSize())
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!arrow.isNull());
    // A picture that looks the same when mirrored could not tell the two directions apart, and the
    // final comparison would prove nothing.
    QVERIFY(arrow != arrow.mirrored(true, false));
    const QImage shown
        = back->icon().pixmap(back->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
    // mirrored() with false for both directions returns the picture unchanged, so one line serves
    // both rows.
    QCOMPARE(shown, arrow.mirrored(rightToLeft, false));
}

void TestCompareWindow::nervousCentersValuesRead_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QSize>("size");
    QTest::newRow("dark, 1000 x 700") << true << QSize(1000, 700);
    QTest::newRow("dark, 1600 x 1000") << true << QSize(1600, 1000);
    QTest::newRow("light, 1000 x 700") << false << QSize(1000, 700);
}

// The energies under the nervous centres, one bar per scan in the scan's colour over the five
// energy zones: every value is written (21 for three scans), inside the plot area, and its text
// reads on what lies under it (a contrast of at least 4.5).
void TestCompareWindow::nervousCentersValuesRead()
{
    QFETCH(bool, dark);
    QFETCH(QSize, size);
    ThemeManager::instance()->init();
    ThemeManager::instance()->setTheme(dark);
    // The theme is set for the whole process. This guard brings back the light one, also when a
    // check fails on the way.
    const auto lightAgain = qScopeGuard([] { ThemeManager::instance()->setTheme(false); });
    for (int j = 0; j < 3; ++j)
        put(601 + j, ExperimentTypes::FULL_SCAN, QStringList({ "Boris", "Anna", "Carl" })[j], j == 1,
            m_full[j]);
    CompareWindow w;
    w.resize(size);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    w.tabAction(QStringLiteral("chakras"))->trigger();
    // The button is a toggle, so it is clicked only when the centres are not on already.
    if (!w.nervousCentersButton()->isChecked())
        QTest::mouseClick(w.nervousCentersButton(), Qt::LeftButton);
    QVERIFY(w.chakraView()->onlyCenters());
    auto *plot = w.findChild<EnergyBalancePlot *>(QStringLiteral("energyBalancePlot"));
    QVERIFY(plot && plot->isVisible());
    // Each scan gives one value for each of the seven centres, so three scans have 3 * 7 = 21.
    int values = 0;
    for (int i = 0; i < plot->getPlotsNumber(); ++i)
        values += plot->getPlot(i)->getPointsNumber();
    QCOMPARE(values, 21);

    // Grabbing paints the plot, and the label positions that checkValuesRead() asks for are those
    // of the last paint. The picture and the positions belong together, so nothing may repaint the
    // plot in between.
    const QImage image = plot->grab().toImage();
    // The variable names a folder for pictures to look at. When it is unset or empty nothing is
    // saved, and the checks run the same way.
    if (!qEnvironmentVariableIsEmpty("LUMETRA_COMPARE_PICTURES"))
        image.save(QDir(qEnvironmentVariable("LUMETRA_COMPARE_PICTURES"))
                       .filePath(QStringLiteral("nervous-%1-%2.png")
                                     .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"))
                                     .arg(size.width())));
    checkValuesRead(plot, image, 21);
}

void TestCompareWindow::platedValuesStayInside_data()
{
    // Size and theme of the painted plot, and the seven values that every scan in it gets.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QVector<double>>("values");
    // One value per zone, the largest at the top of the scale (7.98 ends the scale at 8).
    const QVector<double> zones { 1.1, 3.2, 5.1, 7.98, 6.4, 4.4, 0.2 };
    QTest::newRow("dark, wide") << QSize(1210, 230) << true << zones;
    QTest::newRow("dark, narrow") << QSize(700, 180) << true << zones;
    QTest::newRow("light, wide") << QSize(1210, 230) << false << zones;
    QTest::newRow("dark, whole joules")
        << QSize(1000, 200) << true << QVector<double> { 2, 4, 6, 8, 10, 1, 9 };
}

// Three scans' energies in the scans' colours on every zone, one at the very top of the scale: each
// value is written inside the plot area and reads on what lies under it.
void TestCompareWindow::platedValuesStayInside()
{
    QFETCH(QSize, size);
    QFETCH(bool, dark);
    QFETCH(QVector<double>, values);
    // The plot is used without a window. Size, font and background are therefore set by the test
    // and not by a layout or the theme.
    EnergyBalancePlot plot;
    plot.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    plot.showLegend(false);
    plot.setShowValues(true);
    // One label for each of the seven values. The texts are short and fixed, so they do not
    // influence the room left for the values.
    plot.setMarkLabels({ "1", "2", "3", "4", "5", "6", "7" });
    const QColor colours[] = { QColor(0xE5, 0x7F, 0x21), QColor(0x4A, 0x21, 0x6A), QColor(0x0B, 0x9E, 0x4B) };
    // All three scans get the same values, so their bars are equally high side by side, which
    // leaves the value texts the least room to avoid each other.
    for (const QColor &colour : colours)
        plot.addNewPlot(values, colour);
    QImage image(size, QImage::Format_RGB32);
    image.fill(dark ? QColor(0x2B, 0x2B, 0x2B) : QColor(Qt::white));
    {
        // The painter lives in this block and is finished at its end, before the picture is saved
        // and examined.
        QPainter painter(&image);
        painter.setFont(plot.font());
        // The background colour is taken from the picture that was just filled, so it matches the
        // row's theme without a second place to keep in step.
        painter.setBackground(image.pixelColor(0, 0));
        // The plot fills the whole picture from its top left corner. The positions it reports
        // afterwards are then positions in the picture, as checkValuesRead() needs them.
        plot.paintTo(painter, image.rect(), dark);
    }
    // The row's name is made fit for a file name: "dark, wide" becomes "plated-dark-wide.png".
    if (!qEnvironmentVariableIsEmpty("LUMETRA_COMPARE_PICTURES"))
        image.save(QDir(qEnvironmentVariable("LUMETRA_COMPARE_PICTURES"))
                       .filePath(QStringLiteral("plated-%1.png")
                                     .arg(QTest::currentDataTag())
                                     .replace(QLatin1Char(' '), QLatin1Char('-'))
                                     .remove(QLatin1Char(','))));
    checkValuesRead(&plot, image, 3 * values.size());
}

// Needs a picture of the plot's most recent paint in the same coordinates and at the same size. It
// works from the boxes the plot reports and the pixels found there, without knowing which colours
// the plot chose.
void TestCompareWindow::checkValuesRead(EnergyBalancePlot *plot, const QImage &picture, int count)
{
    // In this format every pixel has full alpha, so equal colours give equal keys in the counts
    // below.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRect area = plot->plotArea();
    const QVector<QRect> labels = plot->valueLabelRects();
    // Catches a value the plot left out for lack of room, which the loop over the existing labels
    // could not notice.
    QCOMPARE(labels.size(), count);
    for (const QRect &label : labels) {
        const QString where = QStringLiteral("value at %1,%2 %3x%4, plot area %5,%6 %7x%8")
                                  .arg(label.x())
                                  .arg(label.y())
                                  .arg(label.width())
                                  .arg(label.height())
                                  .arg(area.x())
                                  .arg(area.y())
                                  .arg(area.width())
                                  .arg(area.height());
        QVERIFY2(area.contains(label), qPrintable(where));
        // What lies under the text is the colour most of its box shows; the text is the colour
        // that stands out most from it.
        QHash<QRgb, int> counts;
        // bottom() and right() of a QRect are the last row and column inside it, so both loops
        // include them.
        for (int y = label.top(); y <= label.bottom(); ++y)
            for (int x = label.left(); x <= label.right(); ++x)
                ++counts[image.pixel(x, y)];
        QRgb under = 0;
        int most = -1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > most) {
                most = it.value();
                under = it.key();
            }
        // 1 is the contrast of a colour with itself. A box in which no text was drawn has one
        // colour, stays at 1 and fails.
        double best = 1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            best = std::max(best, contrastRatio(QColor(it.key()), QColor(under)));
        QVERIFY2(best >= 4.5,
                 qPrintable(QStringLiteral("%1: text on %2 reads %3:1")
                                .arg(where, QColor(under).name())
                                .arg(best, 0, 'f', 1)));
    }
}

// A stress comparison has one page with bars for stress and energy. The test loads two scans,
// saves the picture and reads the exported workbook back.
void TestCompareWindow::stressTests()
{
    put(531, ExperimentTypes::STRESSTEST_SCAN, QStringLiteral("Boris"), 0, m_stress[0]);
    put(532, ExperimentTypes::STRESSTEST_SCAN, QStringLiteral("Anna"), 1, m_stress[1]);
    CompareWindow w;
    w.resize(1000, 600);
    w.show();
    w.compare(ExperimentTypes::STRESSTEST_SCAN);
    w.waitUntilLoaded();
    QCOMPARE(w.scans().size(), 2);
    QCOMPARE(w.pages()->currentIndex(), int(CompareWindow::AnalysisPage));
    QVERIFY(!w.reportButton()->isVisibleTo(&w));
    w.grab().save(m_dir.filePath(QStringLiteral("compare2-window-stress.png")));

    auto guard = ScriptedDialogHandler::install();
    const QString png = m_dir.filePath(QStringLiteral("stress.png"));
    guard->handler->answerFile(png);
    w.pictureButton()->click();
    QVERIFY(!QImage(png).isNull());

    const QString xlsx = m_dir.filePath(QStringLiteral("stress.xlsx"));
    guard->handler->answerFile(xlsx);
    w.exportAction()->trigger();
    const QJsonArray rows = readTable(xlsx);
    // Row 0 has the scans' names, row 2 the column titles and row 3 the first figures, so four
    // rows are the least that the lines below index into.
    QVERIFY(rows.size() >= 4);
    QCOMPARE(rows[2].toArray()[0].toString(), QStringLiteral("Stress"));
    // The export has two columns for a scan, stress and energy, so column 1 is the first scan's
    // energy and the second scan's name stands in column 2.
    QCOMPARE(rows[3].toArray()[1].toDouble(), w.scans()[0]->analysisParams(false)->energy());
    QVERIFY(rows[0].toArray()[2].toString().endsWith(QStringLiteral(" - Anna")));
    // Only the stress and energy bars, whatever the scans hold.
    for (int bar = 2; bar < 5; ++bar)
        QVERIFY2(!w.stressColumn()->isVisibleWidget(bar), qPrintable(QString::number(bar)));
}

// A stress scan without analysis results has no row in the bars; the scans after it keep their
// own colours there, in the legend and in the picture the bars save.
void TestCompareWindow::stressScanWithoutAnalysisKeepsTheColours()
{
    QFile source(m_stress[1]);
    QVERIFY(source.open(QIODevice::ReadOnly));
    QByteArray bare = source.readAll();
    // Exactly one section is expected. With several, the replacement below would change more than
    // the analysis.
    QCOMPARE(bare.count("<params>"), 1);
    // Opening and closing tag are renamed together, so the file remains well formed and loads. The
    // program just does not find the analysis under its usual name.
    bare.replace("<params>", "<nothing>").replace("</params>", "</nothing>");
    const QString withoutAnalysis = m_dir.filePath(QStringLiteral("stress-without-analysis.kvx"));
    QFile file(withoutAnalysis);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bare) == bare.size());
    file.close();
    // Checks the test's own input: the changed file has to load and yet have no analysis.
    // Otherwise the scan would be skipped for another reason and the colours would prove nothing.
    DataFile check;
    QVERIFY(check.load(withoutAnalysis));
    QVERIFY(!check.analysisParams(false)->loaded());

    // The scan without analysis is put in the middle. Colours counted by row would give the third
    // scan the second colour, and that is what the checks below would notice.
    put(611, ExperimentTypes::STRESSTEST_SCAN, QStringLiteral("Boris"), 0, m_stress[0]);
    put(612, ExperimentTypes::STRESSTEST_SCAN, QStringLiteral("Anna"), 1, withoutAnalysis);
    put(613, ExperimentTypes::STRESSTEST_SCAN, QStringLiteral("Anna"), 1, m_stress[1]);
    CompareWindow w;
    w.resize(1000, 600);
    w.show();
    w.compare(ExperimentTypes::STRESSTEST_SCAN);
    w.waitUntilLoaded();
    QCOMPARE(w.scans().size(), 3);
    // The label and the colour of the third scan by its place in the comparison, index 2, although
    // it ends up in row 1 of the bars.
    const QString label = w.scanLabels().at(2);
    const QColor third = findSuitableColor(2);
    const QColor missing = findSuitableColor(1);
    SEBContainerWidget *column = w.stressColumn();
    LegendWidget *legend = column->getLegendWidget();
    QVERIFY(legend);
    QCOMPARE(legend->count(), 2);
    // An absent row gives an invalid colour, which equals none of the expected ones, so the
    // comparison fails without a null pointer being used.
    const auto rowColour = [legend](int row) {
        const QStandardItem *item = legend->legendModel()->item(row);
        return item ? item->data(LegendWidget::ColorRole).value<QColor>() : QColor();
    };
    QCOMPARE(legend->legendModel()->item(1)->text(), label);
    QCOMPARE(rowColour(0), findSuitableColor(0));
    QCOMPARE(rowColour(1), third);
    // The stress and the energy bar have value lists of their own, so both are checked for the
    // number of rows, the label and the colour.
    for (HZonesBarWidget *bar : { column->stressBar(), column->energyBar() }) {
        QCOMPARE(bar->getBarValuesCount(), 2);
        QCOMPARE(bar->getBarValue(0)->color, findSuitableColor(0));
        QCOMPARE(bar->getBarValue(1)->name, label);
        QCOMPARE(bar->getBarValue(1)->color, third);
    }
    const QImage picture = column->getAsPicture(QSize(1080, column->getSuitableVertSize()), 2.0, false)
                               .toImage()
                               .convertToFormat(QImage::Format_ARGB32);
    // Counts pixels within three steps of the colour in every channel, which allows for small
    // rounding differences in the drawing.
    const auto pixelsOf = [&picture](const QColor &colour) {
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                if (std::abs(c.red() - colour.red()) <= 3 && std::abs(c.green() - colour.green()) <= 3
                    && std::abs(c.blue() - colour.blue()) <= 3)
                    ++count;
            }
        }
        return count;
    };
    QVERIFY(pixelsOf(third) > 0);
    // The colour of the scan without analysis must not appear at all. One drawn with it would mean
    // that the picture numbers the rows afresh.
    QCOMPARE(pixelsOf(missing), 0);
}

void TestCompareWindow::focusOnTheLegendAfterLoading_data()
{
    // The kind as an int, the form in which compare() takes it and the switch statements of the
    // test use it.
    QTest::addColumn<int>("kind");
    QTest::newRow("full scans") << int(ExperimentTypes::FULL_SCAN);
    QTest::newRow("one finger") << int(ExperimentTypes::ONEFINGER_SCAN);
    QTest::newRow("stress tests") << int(ExperimentTypes::STRESSTEST_SCAN);
    QTest::newRow("environment") << int(ExperimentTypes::ENVIRONMENT_SCAN);
}

// When a comparison has loaded, the keyboard is on the legend of what it shows, so the arrow keys
// walk through the scans at once.
void TestCompareWindow::focusOnTheLegendAfterLoading()
{
    QFETCH(int, kind);
    for (int j = 0; j < 2; ++j) {
        const QString name = j == 0 ? QStringLiteral("Boris") : QStringLiteral("Anna");
        // Two scans for each kind are enough: the arrow key at the end has to move from the first
        // row to the second.
        switch (kind) {
        case ExperimentTypes::FULL_SCAN:
            put(551 + j, ExperimentTypes::FULL_SCAN, name, j, m_full[j]);
            break;
        case ExperimentTypes::ONEFINGER_SCAN:
            put(551 + j, ExperimentTypes::ONEFINGER_SCAN, name, j, m_oneFinger[j]);
            break;
        case ExperimentTypes::STRESSTEST_SCAN:
            put(551 + j, ExperimentTypes::STRESSTEST_SCAN, name, j, m_stress[j]);
            break;
        default: {
            EnvironmentRecording recording;
            recording.count = 20 + 10 * j;
            recording.person = name;
            const auto written = recording.write(m_dir.filePath(QStringLiteral("focus-env%1.kvx").arg(j)));
            QVERIFY(written);
            put(551 + j, ExperimentTypes::ENVIRONMENT_SCAN, name, j, written->fileName());
        }
        }
    }
    CompareWindow w;
    w.resize(1000, 600);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The user was on the return button when the comparison started.
    w.returnButton()->setFocus(Qt::MouseFocusReason);
    // Proves that the focus really was elsewhere before the comparison. A legend that had it from
    // the start would pass the test without any work by the window.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.returnButton()));
    w.compare(kind);
    w.waitUntilLoaded();
    QCOMPARE(w.scans().size(), 2);

    // Which legend is right depends on the kind. For full scans it also depends on the tab that is
    // active, whose key is stored as a property of its action.
    LegendWidget *legend = nullptr;
    switch (kind) {
    case ExperimentTypes::FULL_SCAN:
        QVERIFY(w.tabGroup()->checkedAction());
        legend = w.tabLegend(w.tabGroup()->checkedAction()->property("key").toString());
        break;
    case ExperimentTypes::ONEFINGER_SCAN:
        legend = w.statLegend();
        break;
    case ExperimentTypes::STRESSTEST_SCAN:
        legend = w.stressColumn()->getLegendWidget();
        break;
    default:
        legend = w.plotsLegend();
    }
    QVERIFY(legend);
    // A hidden legend cannot take the keyboard, so this check separates a wrong page from a wrong
    // focus.
    QVERIFY(legend->isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(legend));
    // The arrow keys move through the scans.
    QCOMPARE(legend->currentRow(), 0);
    // The key goes to whatever has the focus, not to the legend by name, as it would when the user
    // presses it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(legend->currentRow(), 1);
}

// The sector names of a man and a woman differ, so the sector list has to join them. The test then
// goes through the plot's points and boxes, the saved picture and the state without a chosen
// property.
void TestCompareWindow::oneFingerSectors()
{
    // The first scan is a woman's, the second a man's.
    put(541, ExperimentTypes::ONEFINGER_SCAN, QStringLiteral("Anna"), 1, m_oneFinger[0]);
    put(542, ExperimentTypes::ONEFINGER_SCAN, QStringLiteral("Boris"), 0, m_oneFinger[1]);
    CompareWindow w;
    w.compare(ExperimentTypes::ONEFINGER_SCAN);
    w.waitUntilLoaded();
    QCOMPARE(w.scans().size(), 2);
    QCOMPARE(w.pages()->currentIndex(), int(CompareWindow::OfPage));
    QCOMPARE(w.statLegend()->count(), 2);
    QCOMPARE(w.ofSectorCombo()->itemText(0), QStringLiteral("Whole image"));
    // value(0) returns an empty entry when a scan has no fingers instead of reading past the end,
    // and the check for names below reports that case.
    const QStringList woman = w.scans()[0]->fingerParams(false)->fingers().value(0)->sectorNames();
    const QStringList man = w.scans()[1]->fingerParams(false)->fingers().value(0)->sectorNames();
    QVERIFY(!woman.isEmpty());
    // The two lists are paired by position up to the length of the shorter one. The box has one
    // entry more, for the whole image at index 0, so sector j stands at j + 1.
    const int n = std::min(woman.size(), man.size());
    QCOMPARE(w.ofSectorCombo()->count(), n + 1);
    bool anyJoined = false;
    for (int j = 0; j < n; ++j) {
        // The woman's name comes first because her scan is the first in the list. "A" and "B" give
        // "A / B", while "A" with an equal or an empty second name stays "A".
        const QString expected
            = (man[j].isEmpty() || man[j] == woman[j]) ? woman[j] : woman[j] + QStringLiteral(" / ") + man[j];
        anyJoined = anyJoined || expected != woman[j];
        QCOMPARE(w.ofSectorCombo()->itemText(j + 1), expected);
    }
    Q_UNUSED(anyJoined);

    // Points mode: one series per scan, x labels numbered up to the longest series.
    QCOMPARE(w.ofParamCombo()->currentIndex(), 0);
    // The key of the property at index 0, the one the parameter box has selected. It is used below
    // to fetch the same figures from the scans.
    const QString key = FingerPropertyList::instance()->items().at(0)->propertyName();
    QCOMPARE(w.statPlot()->getPlotsNumber(), 2);
    auto *xAxis = dynamic_cast<QPlotSymbolicAxis *>(w.statPlot()->getXAxis());
    // Three images in each series give three marks, counted from 1: the mark at index 2 reads "3".
    QCOMPARE(xAxis->getMarksNumber(), 3);
    QCOMPARE(xAxis->getMarkLabel(2), QStringLiteral("3"));
    // Box mode: one box per scan at the median of its values, labelled with the scan.
    w.ofAnalysisButton()->click();
    // In box mode the scans share one plot with a box for each, so the number of plots drops to
    // one and the axis now has a mark for each scan instead of each image.
    QCOMPARE(w.statPlot()->getPlotsNumber(), 1);
    QCOMPARE(xAxis->getMarksNumber(), 2);
    QCOMPARE(xAxis->getMarkLabel(1), w.scanLabels()[1]);
    for (int k = 0; k < 2; ++k) {
        std::vector<double> v;
        for (const QVariant &value : w.scans()[k]->getFingerStatValues(0, key))
            v.push_back(value.toDouble());
        // After sorting three values the middle one, v[1], is the median. The count is checked
        // before the index is used.
        std::sort(v.begin(), v.end());
        QCOMPARE(v.size(), size_t(3));
        auto *boxes = dynamic_cast<QPlotBoxWhiskers *>(w.statPlot()->getPlot(0));
        QVERIFY(boxes);
        QCOMPARE(boxes->points().at(k).value, v[1]);
    }
    auto *yAxis = dynamic_cast<QPlotNumericAxis *>(w.statPlot()->getYAxis());
    // Both ends of the axis have to be ordinary numbers in the right order, or the plot could not
    // place a box at all.
    QVERIFY(std::isfinite(yAxis->getStart()) && std::isfinite(yAxis->getEnd()));
    QVERIFY(yAxis->getStart() < yAxis->getEnd());
    // The window is shown only now, for the picture that is kept. The checks above do not need it
    // on screen.
    w.resize(1000, 600);
    w.show();
    w.grab().save(m_dir.filePath(QStringLiteral("compare2-window-onefinger-boxes.png")));
    // The picture: the plot above its legend.
    auto guard = ScriptedDialogHandler::install();
    const QString png = m_dir.filePath(QStringLiteral("onefinger.png"));
    guard->handler->answerFile(png);
    w.pictureButton()->click();
    QVERIFY(QFileInfo(guard->handler->fileRequests.last().startPath)
                .fileName()
                .startsWith(QStringLiteral("Compare ")));
    QVERIFY(guard->handler->fileRequests.last().startPath.contains(QStringLiteral(" Statistics ")));
    const QImage picture(png);
    QVERIFY(!picture.isNull());
    // Comparing with the height of the plot alone shows that the legend was really added below it.
    QVERIFY(picture.height() > w.statPlot()->getAsPicture(QSize(-1, -1), 1.0).height());
    picture.save(m_dir.filePath(QStringLiteral("compare2-onefinger-picture.png")));
    w.ofAnalysisButton()->click();
    w.grab().save(m_dir.filePath(QStringLiteral("compare2-window-onefinger-points.png")));
    // No property chosen: the plot is emptied under the sector's title.
    w.ofSectorCombo()->setCurrentIndex(1);
    // Makes sure that there is something in the plot before it is emptied, so the count of 0 below
    // is a change and not the old state.
    QVERIFY(w.statPlot()->getPlotsNumber() > 0);
    // Index -1 clears the selection of a combo box and is reported like any other change, so the
    // slot has to cope with a parameter that does not exist.
    w.ofParamCombo()->setCurrentIndex(-1);
    QCOMPARE(w.statPlot()->getPlotsNumber(), 0);
    QCOMPARE(w.statPlot()->getTitle(), w.ofSectorCombo()->itemText(1));
}

// The same function answers for fingers and for objects: an empty list means that the export takes
// every sector and does not ask, a filled one offers the names for a choice.
void TestCompareWindow::oneFingerExportSectors()
{
    put(551, ExperimentTypes::ONEFINGER_SCAN, QStringLiteral("Anna"), 1, m_oneFinger[0]);
    CompareWindow w;
    w.compare(ExperimentTypes::ONEFINGER_SCAN);
    w.waitUntilLoaded();
    QCOMPARE(w.scans().size(), 1);
    // Finger mode (the account option is not set): no sector list, the export takes them all.
    QVERIFY(!w.scans()[0]->fingerParams(false)->fingers().value(0)->sectorNames().isEmpty());
    const QStringList names = CompareWindow::oneFingerExportSectorNames(w.scans(), false);
    QVERIFY(names.isEmpty());
    // Objects: the statistics sectors of the first image.
    const QStringList objects = CompareWindow::oneFingerExportSectorNames(w.scans(), true);
    QCOMPARE(objects, w.scans()[0]->fingerParams(false)->fingers().value(0)->statSectorNames());
    QVERIFY(!objects.isEmpty());
    // Without scans there is no first image to take names from. The answer has to be an empty list
    // and not an access to the first element.
    QVERIFY(CompareWindow::oneFingerExportSectorNames({}, true).isEmpty());

    // The export is the one-finger window's: in finger mode it asks for the file only, under the
    // proposed name, and writes every figure of every loaded scan.
    auto guard = ScriptedDialogHandler::install();
    const QString csv = m_dir.filePath(QStringLiteral("onefinger-export.csv"));
    guard->handler->answerFile(csv);
    w.exportAction()->trigger();
    QCOMPARE(guard->handler->fileRequests.size(), 1);
    const QString proposed = guard->handler->fileRequests.first().startPath;
    QVERIFY2(proposed.contains(QStringLiteral("Compare parameters")), qPrintable(proposed));
    // Finger mode has no sectors to choose from, so the question for the file name must be the
    // only one.
    QVERIFY(guard->handler->dialogs.isEmpty());
    QFile written(csv);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QString table = QString::fromUtf8(written.readAll());
    // The first sector's name in the text shows that the sectors were written although no list of
    // them was passed.
    QVERIFY2(table.contains(w.scans()[0]->fingerParams(false)->fingers().value(0)->sectorNames().first()),
             qPrintable(table.left(400)));
}

namespace {

// Sets the first value `name` met in the scan file tree (depth first) to `value`; false when the
// tree has none.
bool setFirstValue(KVXNode *node, const QString &name, double value)
{
    // The node itself is looked at before its children, and the search stops at the first hit.
    // Only one place in the tree is changed, so the other images keep their figures.
    if (node->value(name)) {
        node->appendValue(name, value);
        return true;
    }
    for (int i = 0; i < node->children().size(); ++i) {
        if (setFirstValue(node->children().at(i), name, value))
            return true;
    }
    return false;
}

// Pixels of `picture` within 40 of `color` in every channel.
int pixelsLike(const QImage &picture, const QColor &color)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The three comparisons give true or false, which count as 1 or 0. The wide tolerance
            // of 40 also takes in pixels at the smoothed edges of the plot's symbols.
            count += std::abs(c.red() - color.red()) <= 40 && std::abs(c.green() - color.green()) <= 40
                && std::abs(c.blue() - color.blue()) <= 40;
        }
    }
    return count;
}

} // namespace

void TestCompareWindow::oneFingerPlotRange_data()
{
    // 0 is a marker for the scan with one image and is not written into a file. Every other value
    // replaces the first figure in a copy of the series.
    QTest::addColumn<double>("firstValue");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("boxes");
    // A scan of a single image: all values of a property are equal.
    QTest::newRow("one image, points") << 0.0 << QStringLiteral("area") << false;
    QTest::newRow("one image, boxes") << 0.0 << QStringLiteral("area") << true;
    // A damaged file: the first image's figure is infinite or not a number.
    const double infinity = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinite value, points") << infinity << QStringLiteral("normArea") << false;
    QTest::newRow("infinite value, boxes") << infinity << QStringLiteral("normArea") << true;
    QTest::newRow("minus infinity, points") << -infinity << QStringLiteral("normArea") << false;
    QTest::newRow("NaN, points") << nan << QStringLiteral("normArea") << false;
    QTest::newRow("NaN, boxes") << nan << QStringLiteral("normArea") << true;
}

// The statistics plot shows every finite value of the scan inside its y range, however the values
// lie, and leaves out values that are not finite.
void TestCompareWindow::oneFingerPlotRange()
{
    QFETCH(double, firstValue);
    QFETCH(QString, key);
    QFETCH(bool, boxes);
    // The single image goes in as it is. For the other rows the damaged file is made first.
    if (firstValue == 0) {
        put(621, ExperimentTypes::ONEFINGER_SCAN, QStringLiteral("Anna"), 1, m_oneImage);
    } else {
        // The shared series is loaded and changed in memory. The new file name has to be set
        // before saving, otherwise the file that other tests use would be overwritten.
        DataFile damaged;
        QVERIFY(damaged.load(m_oneFinger[0]));
        // The file spells the figure "NormArea" while the property's key is "normArea", so the two
        // names are not interchangeable. A file without the figure fails here.
        QVERIFY(setFirstValue(damaged.root(), QStringLiteral("NormArea"), firstValue));
        damaged.setFileName(m_dir.filePath(QStringLiteral("damaged-onefinger.kvx")));
        QVERIFY(damaged.saveFile());
        put(621, ExperimentTypes::ONEFINGER_SCAN, QStringLiteral("Anna"), 1, damaged.fileName());
    }
    CompareWindow w;
    w.resize(1000, 600);
    w.show();
    w.compare(ExperimentTypes::ONEFINGER_SCAN);
    w.waitUntilLoaded();
    QCOMPARE(w.scans().size(), 1);
    // The parameter box lists the properties in the order of this list, so the index found here is
    // also the one to select. -1 remains when the key does not exist.
    int p = -1;
    const QVector<FingerProperty *> &properties = FingerPropertyList::instance()->items();
    for (int j = 0; j < properties.size(); ++j) {
        if (properties[j]->propertyName() == key)
            p = j;
    }
    QVERIFY(p >= 0);
    w.ofParamCombo()->setCurrentIndex(p);
    // The button toggles between points and boxes, so it is pressed only when the mode is not the
    // wanted one.
    if (w.ofAnalysisButton()->isChecked() != boxes)
        w.ofAnalysisButton()->click();

    std::vector<double> finite;
    int all = 0;
    for (const QVariant &value : w.scans()[0]->getFingerStatValues(0, key)) {
        ++all;
        if (std::isfinite(value.toDouble()))
            finite.push_back(value.toDouble());
    }
    // Three images with one damaged figure leave two finite values, and the single image leaves
    // one. The check also guarantees that the list is not empty when its smallest and largest
    // elements are read below.
    QCOMPARE(int(finite.size()), firstValue == 0 ? 1 : 2);
    QCOMPARE(all, firstValue == 0 ? 1 : 3);
    const auto [low, high] = std::minmax_element(finite.begin(), finite.end());
    // The cast gives null for an axis of another type, which is checked before the range is read.
    auto *yAxis = dynamic_cast<QPlotNumericAxis *>(w.statPlot()->getYAxis());
    QVERIFY(yAxis);
    QVERIFY(std::isfinite(yAxis->getStart()) && std::isfinite(yAxis->getEnd()));
    // Strictly inside: a value on the bottom edge is not seen.
    QVERIFY2(yAxis->getStart() < *low && *high < yAxis->getEnd(),
             qPrintable(QStringLiteral("%1 .. %2 for %3 .. %4")
                            .arg(yAxis->getStart())
                            .arg(yAxis->getEnd())
                            .arg(*low)
                            .arg(*high)));
    // The labels are made from the range, so a range spoiled by the damaged figure would show up
    // here as text even where the plot looks normal.
    for (int i = 0; i < yAxis->getMarksNumber(); ++i) {
        const QString label = yAxis->getMarkLabel(i);
        QVERIFY2(!label.contains(QLatin1String("nan")) && !label.contains(QLatin1String("inf")),
                 qPrintable(label));
    }
    QCOMPARE(w.statPlot()->getPlotsNumber(), 1);
    if (boxes) {
        auto *item = dynamic_cast<QPlotBoxWhiskers *>(w.statPlot()->getPlot(0));
        QVERIFY(item);
        // One scan gives one box, however many of its values were left out.
        QCOMPARE(item->points().size(), 1);
        const PlotWhiskerValue &box = item->points().at(0);
        // The median of the finite values.
        std::sort(finite.begin(), finite.end());
        // With two values the median is their mean: 10 and 14 would give 12. With one value it is
        // the value itself, and the box has no height.
        const double median = finite.size() == 1 ? finite[0] : (finite[0] + finite[1]) / 2;
        QCOMPARE(box.value, median);
        for (double part : { box.upperBox, box.lowerBox, box.upperWhisker, box.lowerWhisker })
            QVERIFY(std::isfinite(part));
    } else {
        auto *item = dynamic_cast<QPlotPointsArray *>(w.statPlot()->getPlot(0));
        QVERIFY(item);
        // Values that are not finite have to be left out altogether and not be placed at some
        // substitute position, so the number of points equals the number of finite values.
        QCOMPARE(item->points().size(), int(finite.size()));
        for (const PlotPointsValue &point : item->points())
            QVERIFY(std::isfinite(point.value));
    }
    // What the user sees: the scan's colour in the plot.
    const QImage picture = w.statPlot()->grab().toImage();
    // At least 20 pixels near the first scan's colour show that a symbol was drawn and can be
    // seen. All the figures above could be right with the symbol outside the visible area.
    QVERIFY2(pixelsLike(picture, findSuitableColor(0)) >= 20,
             qPrintable(QString::number(pixelsLike(picture, findSuitableColor(0)))));
}

// Three scans are in the list, one of them with its file deleted and one with its file spoiled.
// The comparison has to go on with the one that is left.
void TestCompareWindow::missingFilesAreSkipped()
{
    put(561, ExperimentTypes::FULL_SCAN, QStringLiteral("Boris"), 0, m_full[0]);
    put(562, ExperimentTypes::FULL_SCAN, QStringLiteral("Anna"), 1, m_full[1]);
    // Removes the file the cache holds under this id. m_full[1] itself has to stay, as later tests
    // load it again.
    QFile::remove(ContentSourceManager::instance()->getExpFileName(562));
    // A broken file does not load either.
    put(563, ExperimentTypes::FULL_SCAN, QStringLiteral("Carl"), 0, m_full[2]);
    {
        QFile broken(ContentSourceManager::instance()->getExpFileName(563));
        // Truncating first makes sure that nothing of the old scan remains behind the new text.
        QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("not a scan");
    }
    CompareWindow w;
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    QCOMPARE(w.scans().size(), 1);
    QCOMPARE(w.compareFields()->count(), 1);
    // Any other kind only clears the scans.
    w.compare(ExperimentTypes::MEDITATION_SCAN);
    w.waitUntilLoaded();
    QVERIFY(w.scans().isEmpty());
}

// Checks that reading the scans gives control back to the event loop between them, so the program
// can repaint and react while a long comparison loads.
void TestCompareWindow::loadingKeepsTheProgramResponsive()
{
    // Five entries from three files: the remainder picks 0, 1, 2, 0, 1. Their ids differ, so they
    // count as five scans.
    for (int j = 0; j < 5; ++j)
        put(571 + j, ExperimentTypes::FULL_SCAN, QStringLiteral("Scan%1").arg(j), j % 2, m_full[j % 3]);
    CompareWindow w;
    w.resize(1000, 700);
    w.show();
    auto *overlay = w.findChild<QWidget *>(QStringLiteral("loadingOverlay"));
    QVERIFY(overlay);
    // A timer of the program keeps firing while the scans are read, and every time it finds the
    // window busy: controls off, the overlay on top counting the scans.
    int ticksWhileLoading = 0;
    bool controlsOff = true;
    QStringList texts;
    QTimer ticker;
    // A timer with interval 0 fires each time the event loop comes round. The number of its ticks
    // thus tells how often the loading let the loop run.
    ticker.setInterval(0);
    connect(&ticker, &QTimer::timeout, &w, [&] {
        // Ticks before the start and after the end say nothing about the loading and would find
        // the controls switched on.
        if (!w.isLoading())
            return;
        ++ticksWhileLoading;
        // Once a tick finds a wrong state the flag stays false, so a short lapse is not hidden by
        // later ticks. The return button is the exception among the controls: it has to remain
        // usable, so that the user can leave.
        controlsOff = controlsOff && !w.pages()->isEnabled() && !w.exportButton()->isEnabled()
            && !w.pictureButton()->isEnabled() && !w.exportAction()->isEnabled() && overlay->isVisible()
            && w.returnButton()->isEnabled();
        // A text is recorded when it differs from the last one, because many ticks may see the
        // same text.
        const QString text = overlay->property("text").toString();
        if (texts.isEmpty() || texts.last() != text)
            texts.append(text);
    });
    ticker.start();
    QSignalSpy loaded(&w, &CompareWindow::loaded);
    w.compare(ExperimentTypes::FULL_SCAN);
    // compare() returns before the first scan is ready, and the signal for the end must not have
    // been sent yet.
    QVERIFY(w.isLoading());
    QCOMPARE(loaded.count(), 0);
    // Asking again while loading starts over with the list; the first loading is dropped.
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    ticker.stop();
    QVERIFY(!w.isLoading());
    // With five scans at least one tick for each is expected. A loading done in one piece would
    // give none.
    QVERIFY(ticksWhileLoading >= 5);
    QVERIFY(controlsOff);
    // The first and the last text are enough here. loadingText() checks the complete sequence.
    QVERIFY2(texts.contains(QStringLiteral("Loading... (1/5)"))
                 && texts.contains(QStringLiteral("Loading... (5/5)")),
             qPrintable(texts.join(QLatin1Char('|'))));
    QCOMPARE(w.scans().size(), 5);
    QCOMPARE(w.compareFields()->count(), 5);
    QVERIFY(w.pages()->isEnabled() && w.exportButton()->isEnabled() && w.exportAction()->isEnabled());
    QVERIFY(!overlay->isVisible());
    // At least one and not exactly one, because two loadings were started and the test does not
    // settle what the dropped one reports.
    QVERIFY(loaded.count() >= 1);
    // An empty list loads at once, all the same through the event loop.
    Compare::instance()->clear();
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    QVERIFY(w.scans().isEmpty());
    QVERIFY(w.pages()->isEnabled());
}

void TestCompareWindow::loadingText_data()
{
    // The kinds compared earlier in the same window, the kind under test and the expected texts.
    // The first text is the one on the overlay as it appears; the others are the changes after it.
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("texts");
    // Plain int copies of the kinds, so that they can be written into lists of int below.
    const int environment = ExperimentTypes::ENVIRONMENT_SCAN;
    const int full = ExperimentTypes::FULL_SCAN;
    const QString fullDone = QStringLiteral("Loading... (3/3)");
    // Environment recordings are not counted: the overlay keeps what it had.
    QTest::newRow("environment, new window") << QList<int>() << environment << QStringList { QString() };
    QTest::newRow("environment after full scans")
        << QList<int> { full } << environment << QStringList { fullDone };
    QTest::newRow("environment after full scans and environment")
        << QList<int> { full, environment } << environment << QStringList { fullDone };
    // The other kinds count the scans from the first one.
    QTest::newRow("full scans, new window") << QList<int>() << full
                                            << QStringList { QString(), QStringLiteral("Loading... (1/3)"),
                                                             QStringLiteral("Loading... (2/3)"), fullDone };
    QTest::newRow("full scans again") << QList<int> { full } << full
                                      << QStringList { fullDone, QStringLiteral("Loading... (1/3)"),
                                                       QStringLiteral("Loading... (2/3)"), fullDone };
    QTest::newRow("stress tests, new window")
        << QList<int>() << int(ExperimentTypes::STRESSTEST_SCAN)
        << QStringList { QString(), QStringLiteral("Loading... (1/2)"), QStringLiteral("Loading... (2/2)") };
    QTest::newRow("one-finger scans after environment")
        << QList<int> { environment } << int(ExperimentTypes::ONEFINGER_SCAN)
        << QStringList { QString(), QStringLiteral("Loading... (1/2)"), QStringLiteral("Loading... (2/2)") };
}

// The overlay's text from the moment it covers the window until the comparison has loaded.
void TestCompareWindow::loadingText()
{
    QFETCH(QList<int>, before);
    QFETCH(int, kind);
    QFETCH(QStringList, texts);
    CompareWindow w;
    w.resize(1000, 600);
    w.show();
    // On screen, as the comparison page is when the user starts a comparison.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Fetched with its real class here, since the test needs its text and the signal for changes
    // of it.
    auto *overlay = w.findChild<OverlayWidget *>(QStringLiteral("loadingOverlay"));
    QVERIFY(overlay);
    // Each earlier comparison is loaded to its end, because what interests the test is the text it
    // leaves on the overlay.
    for (int earlier : before) {
        putScans(earlier);
        w.compare(earlier);
        w.waitUntilLoaded();
        QVERIFY(!w.scans().isEmpty());
    }
    putScans(kind);
    QStringList shown;
    w.compare(kind);
    // The overlay has to be there as soon as compare() returns and not only when the first scan is
    // read.
    QVERIFY(overlay->isVisible());
    shown << overlay->text();
    // Connected after compare(), so the first text had to be taken by hand above. The connection
    // is kept in order to end it, as the function it calls writes to a local list.
    const QMetaObject::Connection watch
        = connect(overlay, &OverlayWidget::textChanged, this, [&] { shown << overlay->text(); });
    OverlayPaints painted(overlay, &w);
    w.waitUntilLoaded();
    disconnect(watch);
    // putScans() adds three full scans or recordings but two of the other kinds, as there are only
    // two files of those.
    const int count = kind == ExperimentTypes::FULL_SCAN || kind == ExperimentTypes::ENVIRONMENT_SCAN ? 3 : 2;
    QCOMPARE(w.scans().size(), count);
    // Compares the whole sequence, so a text left out, repeated or in the wrong order fails.
    QCOMPARE(shown, texts);
    QVERIFY(!overlay->isVisible());
    // The window shows each scan's text before that scan is read: with k scans read, the text of
    // scan k + 1 (an environment comparison keeps its text all along).
    for (int k = 0; k < count; ++k) {
        const QString text = kind == ExperimentTypes::ENVIRONMENT_SCAN ? texts.first() : texts.at(k + 1);
        // Looks for the pair anywhere in the list. Further paints, for example of the same text
        // after a scan is in, are allowed. For three full scans the first pair looked for is
        // "Loading... (1/3)" with 0 scans.
        QVERIFY2(painted.paints.contains(qMakePair(text, k)),
                 qPrintable(QStringLiteral("\"%1\" with %2 scans read not painted").arg(text).arg(k)));
    }
}

void TestCompareWindow::closingWhileLoading_data()
{
    // The three ways a loading can be broken off: the window is closed, left by its return button
    // or deleted while steps of the loading are still waiting.
    QTest::addColumn<QString>("how");
    QTest::newRow("close button") << QStringLiteral("close");
    QTest::newRow("back") << QStringLiteral("back");
    QTest::newRow("destroyed") << QStringLiteral("delete");
}

// Stops the loading from a timer after the first scan has come in, then lets the remaining events
// run to see that none of them touches the stopped or deleted window.
void TestCompareWindow::closingWhileLoading()
{
    QFETCH(QString, how);
    for (int j = 0; j < 5; ++j)
        put(581 + j, ExperimentTypes::FULL_SCAN, QStringLiteral("Scan%1").arg(j), j % 2, m_full[j % 3]);
    // On the heap, because one row deletes the window in the middle of the loading. The QPointer
    // turns null at that moment, so the timer's function and the checks can tell whether it still
    // exists.
    auto *w = new CompareWindow;
    QPointer<CompareWindow> guard(w);
    w->resize(1000, 700);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QSignalSpy loaded(w, &CompareWindow::loaded);
    QSignalSpy back(w, &CompareWindow::backClicked);
    // Remembers how many scans were in at the stop. The checks below compare it with the number
    // after the remaining events have run.
    int loadedWhenStopped = -1;
    bool stopped = false;
    QTimer ticker;
    ticker.setInterval(0);
    // Stops the loading as soon as the first scan is in.
    connect(&ticker, &QTimer::timeout, [&] {
        // Nothing is done after the first stop, with the window gone or before the first scan is
        // in.
        if (stopped || !guard || guard->scans().isEmpty())
            return;
        // Set before the window is closed, clicked or deleted, so that a tick arriving while that
        // is going on does not do it a second time.
        stopped = true;
        loadedWhenStopped = guard->scans().size();
        if (how == QLatin1String("close"))
            guard->close();
        else if (how == QLatin1String("back"))
            QTest::mouseClick(guard->returnButton(), Qt::LeftButton);
        else
            delete guard.data();
    });
    ticker.start();
    w->compare(ExperimentTypes::FULL_SCAN);
    // Runs the event loop until the timer's function has acted. The limit of two minutes leaves
    // time for the first scan on a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(stopped, 120000);
    ticker.stop();
    // The steps still queued do nothing after the stop.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // The plain pointer no longer leads to a window in this row, so only the guarded one may be
    // asked and the test ends here.
    if (how == QLatin1String("delete")) {
        QVERIFY(guard.isNull());
        return;
    }
    QVERIFY(!w->isLoading());
    // A loading that was broken off also reports its end, once, so whoever waits for the signal is
    // not left waiting.
    QCOMPARE(loaded.count(), 1);
    // No scan may be added after the stop, and fewer than five shows that the loading really was
    // interrupted and had not just finished.
    QCOMPARE(w->scans().size(), loadedWhenStopped);
    QVERIFY(w->scans().size() < 5);
    QVERIFY(w->pages()->isEnabled());
    QCOMPARE(back.count(), how == QLatin1String("back") ? 1 : 0);
    delete w;
}

// The two values lie close together, so an axis that began near them instead of at zero would
// exaggerate their difference. The three charts are given the same figures and measured by the
// bars they drew.
void TestCompareWindow::graphsStartFromZero()
{
    CompareWindow w;
    for (BarChartWidget *chart : { w.leftEnergyChart(), w.frontEnergyChart(), w.alignmentChart() }) {
        // Empties the chart first, so that the two bars added next are the only ones.
        chart->reset();
        chart->addValue(QStringLiteral("first"), 9.22);
        chart->addValue(QStringLiteral("second"), 9.13);
        // Making the picture lays the bars out and draws them. Their rectangles are read
        // afterwards, as the window itself is not shown.
        QVERIFY(!chart->getAsPicture(QSize(300, 400)).isNull());
        const QVector<QRect> &bars = chart->chart()->barRects();
        QCOMPARE(bars.size(), 2);
        QVERIFY(!bars[0].isNull() && !bars[1].isNull());
        // Both bars stand on the zero line, their heights in the ratio of the values.
        const int zero = chart->chart()->zeroRow();
        // The row below which no bar may start is the zero line. One pixel is allowed for the
        // difference between an edge and the last row inside it.
        for (const QRect &bar : bars)
            QVERIFY2(std::abs(bar.bottom() - zero) <= 1,
                     qPrintable(QStringLiteral("%1 %2").arg(bar.bottom()).arg(zero)));
        // For a first bar of 300 pixels the second has to be about 300 * 9.13 / 9.22 = 297 high.
        // On an axis starting at 9 it would be near 177.
        QVERIFY2(std::abs(bars[1].height() - bars[0].height() * 9.13 / 9.22) <= 2,
                 qPrintable(QStringLiteral("%1 %2").arg(bars[0].height()).arg(bars[1].height())));
    }
}

void TestCompareWindow::themedViews_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// Every page and tab of every kind in the light and the dark theme. The background behind the
// views follows the theme. LUMETRA_COMPARE_PICTURES names a folder that
// gets a picture of each view, to look at.
void TestCompareWindow::themedViews()
{
    QFETCH(bool, dark);
    ThemeManager::instance()->init();
    ThemeManager::instance()->setTheme(dark);
    // Empty when the variable is not set; the pictures are then left out and the checks stay the
    // same.
    const QString pictures = qEnvironmentVariable("LUMETRA_COMPARE_PICTURES");
    const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
    // Called once for each view on show. A failing check inside returns from this function only,
    // so the remaining views are still visited.
    auto keep = [&](CompareWindow &w, const QString &name) {
        const QImage image = w.grab().toImage();
        QVERIFY(!image.isNull());
        if (!pictures.isEmpty())
            image.save(QDir(pictures).filePath(QStringLiteral("%1-%2.png").arg(theme, name)));
        // The page on show, down to the innermost page of its own page stacks.
        QWidget *content = w.pages()->currentWidget();
        // Goes from the page to the current page of its largest stack until there is no further
        // stack. This gets past tool bars and buttons around a tab to the tab's own page.
        while (QStackedWidget *inner = shownStack(content))
            content = inner->currentWidget();
        QVERIFY2(content && content->isVisible(), qPrintable(name));
        // The page's place in window coordinates, cut to the part that is inside the picture.
        const QRect area = QRect(content->mapTo(&w, QPoint(0, 0)), content->size()) & image.rect();
        // A page that got almost no room would be judged by a few pixels of border, so a sensible
        // size is required first.
        QVERIFY2(area.width() > 200 && area.height() > 200, qPrintable(name));
        // Most of the page is its background, whatever it draws on it.
        const QColor background = commonColor(image.copy(area));
        // The steps of commonColor() fall on both sides of the limit without touching it: a grey
        // in the step 0x70 comes out as 0x78, which is 120 and dark, one in the step 0x80 as 0x88,
        // which is 136 and light.
        QVERIFY2(dark ? background.lightness() < 128 : background.lightness() >= 128,
                 qPrintable(name + QLatin1Char(' ') + background.name()));
    };

    EnvironmentRecording first;
    first.count = 60;
    auto a = first.write(m_dir.filePath(QStringLiteral("themed-env0.kvx")));
    EnvironmentRecording second;
    second.count = 40;
    second.person = QStringLiteral("Finn");
    auto b = second.write(m_dir.filePath(QStringLiteral("themed-env1.kvx")));
    QVERIFY(a && b);
    CompareWindow w;
    w.resize(1280, 800);
    w.show();
    put(591, ExperimentTypes::ENVIRONMENT_SCAN, QStringLiteral("Eve"), 1, a->fileName());
    put(592, ExperimentTypes::ENVIRONMENT_SCAN, QStringLiteral("Finn"), 0, b->fileName());
    w.compare(ExperimentTypes::ENVIRONMENT_SCAN);
    auto *overlay = w.findChild<QWidget *>(QStringLiteral("loadingOverlay"));
    // The overlay is checked between compare() and the wait, the only time at which it is on
    // screen.
    QVERIFY(overlay && overlay->isVisible());
    // The loading sheet is off-white with dark grey text in either theme.
    QCOMPARE(overlay->property("bgColor").value<QColor>(), QColor(ProgramColors::POffWhite));
    QCOMPARE(overlay->property("textColor").value<QColor>(), QColor(ProgramColors::PDarkGray));
    w.waitUntilLoaded();
    const char *const envNames[] = { "env-plots", "env-charts", "env-cloud" };
    for (int page = 0; page < 3; ++page) {
        (page == 0 ? w.plotsButton() : page == 1 ? w.chartsButton() : w.cloudButton())->click();
        keep(w, QString::fromLatin1(envNames[page]));
    }
    // The same window is used for all kinds. The list has to be emptied between them, or the scans
    // of the kind before would still be in it.
    Compare::instance()->clear();

    for (int j = 0; j < 3; ++j)
        put(593 + j, ExperimentTypes::FULL_SCAN, QStringList({ "Boris", "Anna", "Carl" })[j], j == 1,
            m_full[j]);
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    // Goes through the tabs the window has and not through a fixed list, so a new tab is tested
    // without a change here. Hidden ones cannot be chosen by the user and are passed over.
    for (const auto &tab : w.tabActions()) {
        const QString key = std::get<2>(tab);
        QAction *action = w.tabAction(key);
        if (!action->isVisible())
            continue;
        action->trigger();
        keep(w, QStringLiteral("full-") + key);
    }
    Compare::instance()->clear();

    put(596, ExperimentTypes::STRESSTEST_SCAN, QStringLiteral("Boris"), 0, m_stress[0]);
    put(597, ExperimentTypes::STRESSTEST_SCAN, QStringLiteral("Anna"), 1, m_stress[1]);
    w.compare(ExperimentTypes::STRESSTEST_SCAN);
    w.waitUntilLoaded();
    keep(w, QStringLiteral("stress"));
    Compare::instance()->clear();

    put(598, ExperimentTypes::ONEFINGER_SCAN, QStringLiteral("Anna"), 1, m_oneFinger[0]);
    put(599, ExperimentTypes::ONEFINGER_SCAN, QStringLiteral("Boris"), 0, m_oneFinger[1]);
    w.compare(ExperimentTypes::ONEFINGER_SCAN);
    w.waitUntilLoaded();
    keep(w, QStringLiteral("onefinger-points"));
    // Switches from the points to the boxes, the second view of the one-finger page.
    w.ofAnalysisButton()->click();
    keep(w, QStringLiteral("onefinger-boxes"));
    // Puts the light theme back for the tests after this one.
    ThemeManager::instance()->setTheme(false);
}

// Provides main() with a QApplication, which the widgets need, and runs the slots of the class.
// The generated file included after it belongs to the class's Q_OBJECT: the class is declared in
// this source and not in a header.
QTEST_MAIN(TestCompareWindow)
#include "tst_comparewindow.moc"
