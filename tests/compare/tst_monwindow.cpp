// The environment recording window: loading a scan file, the data text for the account server,
// cut and undo, labels from the labels dialog and the statistics window, printing all or the
// selected block, "Save selected" through the scan viewer's Save As, the table export and its
// failures, the video button, a failed save that keeps the window open, and the handlers that the
// form connects by name.

#include "../support/contexttranslator.h"
#include "../support/formhandlers.h"
#include "../support/viewmenuclicks.h"
#include "appconfig.h"
#include "appfolders.h"
#include "customprintpreviewdialog.h"
#include "datafile.h"
#include "environmentfixture.h"
#include "expwindowfactory.h"
#include "labelsdialog.h"
#include "lineplotwidget.h"
#include "monstatwindow.h"
#include "monwindow.h"
#include "multiplotwidget.h"
#include "plotclicks.h"
#include "scripteddialoghandler.h"
#include "toolbarlook.h"
#include "viewexpwidget.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <utility>

// Stands in for the desktop's file opener. QDesktopServices hands a URL to a registered object by
// calling a slot named in a string, so this class needs the meta-object and a real slot. It
// records the URL, and no media player starts during the test run.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // URLs in the order they arrive. videoButton() expects exactly one after one click.
    QList<QUrl> urls;
public slots:
    // videoButton() registers this slot as the string "open", so a rename here compiles but breaks
    // the hand-over. The handler interface also requires a single QUrl parameter.
    void open(const QUrl &url) { urls.append(url); }
};

// Qt Test runs the private slots in declaration order, after initTestCase(). A slot ending in
// _data fills the table for the test of the same name, which then runs once for each row. The
// tests build their own windows and recordings, but share the temporary folder and the
// process-wide AppConfig, so a test that changes a setting must put it back.
class TestMonWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void construction();
    void loading();
    void navigation();
    void viewMenu_data();
    void viewMenu();
    void textsInItsOwnContext();
    void moreMenuShowsTheZoomsIcons();
    void dataText_data();
    void dataText();
    void dataTextOfTheWindow();
    void cutAndUndo();
    void labelsFromTheDialog();
    void labelsFromTheStatistics();
    void printing();
    void saveSelected();
    void exports();
    void failedTableExport_data();
    void failedTableExport();
    void videoButton();
    void closingWithChanges_data();
    void closingWithChanges();
    void formHandlers();
    void signalHandlers_data();
    void signalHandlers();

private:
    // Writes the recording into the temporary folder as name.kvx and hands the caller ownership of
    // the document. Windows are then given the bare pointer.
    std::unique_ptr<DataFile> recording(const EnvironmentRecording &r, const QString &name);
    // Looks an action up by its object name in the form. The result is null when there is none,
    // and callers use it without checking.
    static QAction *action(MonWindow &w, const char *name);
    // Both ends are sample indexes and both belong to the block: 10 to 19 selects ten samples.
    static void selectBlock(MonWindow &w, int from, int to);
    static int pdfPages(const QString &path);

    // Holds the settings file, recordings and exported files, and is deleted with the test object.
    // Tests also build paths under "missing/folder" in it, which nobody creates, to get a place
    // where writing fails.
    QTemporaryDir m_dir;
};

// A failed check in this function makes Qt Test skip all the other tests, which suits a missing
// temporary folder, since they write there.
void TestMonWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Widget sizes depend on the font, and several tests depend on sizes: what fits in the tool
    // bar, how much of the plots is visible, how many pages are printed. One fixed font keeps
    // these from following the desktop's settings.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    // The settings come from a file inside the temporary folder, so stored values such as the
    // visibility of a plot cannot leak in from the user's own configuration.
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
}

std::unique_ptr<DataFile> TestMonWindow::recording(const EnvironmentRecording &r, const QString &name)
{
    auto file = r.write(m_dir.filePath(name + QStringLiteral(".kvx")));
    // QVERIFY cannot be used here, because it leaves the function with a plain return and this one
    // has to return a pointer.
    Q_ASSERT(file);
    return file;
}

QAction *TestMonWindow::action(MonWindow &w, const char *name)
{
    return w.findChild<QAction *>(QString::fromLatin1(name));
}

// A failed check in here ends just this helper. The calling test is marked as failed but continues
// with its next line.
void TestMonWindow::selectBlock(MonWindow &w, int from, int to)
{
    // The block is made by dragging with the mouse, so both samples must be inside the visible
    // part of the plots. Callers size, show and scroll the window first.
    QVERIFY(dragSelectSamples(w.plots, from, to));
    // The plots share one time axis and must agree on the block. Every plot is compared, including
    // those that are switched off.
    for (int i = 0; i < w.plots->plotCount(); ++i) {
        QCOMPARE(w.plots->plotInfo(i).plot->getBlockBegin(), from);
        QCOMPARE(w.plots->plotInfo(i).plot->getBlockEnd(), to);
    }
}

int TestMonWindow::pdfPages(const QString &path)
{
    // Counts pages with the external tool pdfinfo, which must be on the search path.
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), { path });
    p.waitForFinished(60000);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // A line such as "Pages:   7" gives 7. If the tool is missing, runs out of time or cannot read
    // the file, nothing matches, the captured text is empty and toInt() gives 0, which no caller
    // accepts as a page count.
    return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(text).captured(1).toInt();
}

void TestMonWindow::construction()
{
    // The list names the plots that are switched on at first, here 0 and 1. The second argument is
    // the host widget, which is null for a window that stands alone.
    MonWindow w(nullptr, nullptr, { 0, 1 });
    QCOMPARE(w.rootGroup, QStringLiteral("plotdata"));
    QVERIFY(!w.selectedOnly);
    QCOMPARE(w.getToolbarWidget(), w.findChild<QToolBar *>(QStringLiteral("mainToolBar")));
    // These need a recording, a selected block or an earlier cut, and a new window has none of
    // them. Passing the name to QVERIFY2 shows which action failed.
    for (const char *name :
         { "actionSave_as_picture", "actionEdit_labels", "actionCut", "actionPrint", "actionExport_to_CSV",
           "actionSave_selected", "actionUndo", "actionPrintSelected", "actionStatistics", "actionAnalysis",
           "actionTo_begin", "actionPrevious" })
        QVERIFY2(!action(w, name)->isEnabled(), name);
    // Zooming changes the view and not the data, so it is possible without a recording.
    for (const char *name : { "actionZoomIn", "actionZoomOut", "actionZoomInVertical", "actionCloud" })
        QVERIFY2(action(w, name)->isEnabled(), name);
    // With the list { 0, 1 } the switches of plots 0 and 1 are on and those of 2, 3 and 4 are off.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(w.plots->plotInfo(i).action->isChecked(), i < 2);
    // isHidden() is used because the window was never shown. isVisible() would be false for every
    // child then, and would prove nothing about the button.
    QVERIFY(w.playVideoButton->isHidden());

    // Flattens the tool bar into one string, with "|" for a separator, so that a single comparison
    // covers the order, the grouping and the words.
    QStringList texts;
    const QList<QAction *> actions = w.findChild<QToolBar *>(QStringLiteral("mainToolBar"))->actions();
    for (QAction *a : actions)
        texts.append(a->isSeparator() ? QStringLiteral("|") : a->text());
    QCOMPARE(texts.join(QLatin1Char(',')),
             QStringLiteral(
                 "Save as picture,|,Save selected,|,Edit labels,|,Cut,Undo,|,Statistics,Analysis,Cloud,|,"
                 "Print,|,Zoom in,Zoom out,|,Zoom in,Zoom out,|,To begin,Previous,Next,To end,|,View"));

    // The stored visibility of the settings group "plots" wins over the list.
    AppConfig::instance()->setValue(QStringLiteral("plots/ploten_visible"), true);
    // The setting is read when a window is built, hence a second window. Plot 2 is not in its list
    // and can be on only through the stored value.
    MonWindow stored(nullptr, nullptr, { 0, 1 });
    QVERIFY(stored.plots->plotInfo(2).action->isChecked());
    // Without this, plot 2 would also be on in the windows of the later tests.
    AppConfig::instance()->remove(QStringLiteral("plots/ploten_visible"));

    // "Cloud" before any scan opens an empty cloud window.
    action(w, "actionCloud")->trigger();
    // The cloud window is a top-level window of its own, so it is searched for among all of them
    // and recognised by class name. Closing it keeps it from staying open during the following
    // tests.
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget *top : tops)
        if (top->inherits("EnvironmentCloudWidget"))
            top->close();
}

void TestMonWindow::loading()
{
    // The fixture describes a recording by its sample count, first time, step and labels, and each
    // test sets just what matters to it.
    EnvironmentRecording r;
    r.count = 300;
    auto file = recording(r, QStringLiteral("load"));
    MonWindow w(nullptr, nullptr, { 0, 1 });
    w.resize(900, 500);
    w.show();
    QVERIFY(w.loadFile(file.get()));
    for (const char *name : { "actionPrint", "actionStatistics", "actionAnalysis", "actionEdit_labels",
                              "actionSave_as_picture", "actionExport_to_CSV" })
        QVERIFY2(action(w, name)->isEnabled(), name);
    // Loading alone enables neither: there is nothing to undo yet and no block to cut.
    QVERIFY(!action(w, "actionUndo")->isEnabled());
    QVERIFY(!action(w, "actionCut")->isEnabled());
    // The first and the last plot both get one point for each sample, although plot 4 is switched
    // off in this window.
    QCOMPARE(w.plots->plotInfo(0).plot->getDataSet(0)->count(), 300);
    QCOMPARE(w.plots->plotInfo(4).plot->getDataSet(0)->count(), 300);
    QCOMPARE(w.findChild<QScrollBar *>(QStringLiteral("SB"))->value(), 0);
    QVERIFY(!action(w, "actionTo_begin")->isEnabled());

    // A document without the intensity series is no recording.
    DataFile broken;
    // Stores just one series, the one that other tests here compare with plot 0, so the load has
    // to fail for want of its partner.
    broken.setSaveData(QStringLiteral("plotdata"), QStringLiteral("plots"),
                       LineDataSet::encodeText(r.series(true)));
    MonWindow other(nullptr, nullptr, { 0, 1 });
    QVERIFY(!other.loadFile(&broken));
    // A refused load must leave the window as it was before, with printing still disabled.
    QVERIFY(!action(other, "actionPrint")->isEnabled());

    // Takes a picture for comparison by eye, on request through the environment variable. Nothing
    // about the picture is checked.
    if (qEnvironmentVariableIsSet("LUMETRA_COMPARE_SHOTS")) {
        EnvironmentRecording shot;
        shot.count = 400;
        shot.step = 60;
        shot.labels = { { 30, "door open" }, { 90, "door closed" } };
        auto shotFile = recording(shot, QStringLiteral("shot"));
        MonWindow s(nullptr, nullptr, { 0, 1 });
        s.resize(1187, 500);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QVERIFY(s.loadFile(shotFile.get()));
        s.grab().save(m_dir.filePath(QStringLiteral("compare-monwindow.png")));
    }
}

void TestMonWindow::navigation()
{
    // Dialogs and messages are answered from a script while the guard lives. Otherwise a modal
    // dialog would wait for a user and the test would hang.
    auto guard = ScriptedDialogHandler::install();
    EnvironmentRecording r;
    // 3000 samples are far wider than a window of 900 pixels, so there is something to scroll.
    r.count = 3000;
    r.labels = { { 2500, "late" } };
    auto file = recording(r, QStringLiteral("navigate"));
    MonWindow w(nullptr, nullptr, { 0, 1 });
    w.resize(900, 500);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.loadFile(file.get()));
    auto *bar = w.findChild<QScrollBar *>(QStringLiteral("SB"));
    // The scroll range depends on the width of the plots, which settles as events are processed,
    // so the test waits for it.
    QTRY_VERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
    QVERIFY(!action(w, "actionTo_begin")->isEnabled());
    QVERIFY(!action(w, "actionPrevious")->isEnabled());
    QVERIFY(action(w, "actionNext")->isEnabled());

    // One "Next" moves the view on by 20 units of the scroll bar.
    action(w, "actionNext")->trigger();
    QTRY_COMPARE(bar->value(), 20);
    QVERIFY(action(w, "actionPrevious")->isEnabled());
    action(w, "actionTo_end")->trigger();
    QTRY_COMPARE(bar->value(), bar->maximum());
    QVERIFY(!action(w, "actionTo_end")->isEnabled());
    QVERIFY(!action(w, "actionNext")->isEnabled());
    action(w, "actionTo_begin")->trigger();
    QTRY_COMPARE(bar->value(), 0);

    // Paging the scroll bar moves the plots with it.
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // Checked without waiting: the bar changes its value at once, and the plots must have followed
    // by the time triggerAction() returns. The earlier steps went the other way, from the plots to
    // the bar.
    QVERIFY(bar->value() > 0);
    QCOMPARE(w.plots->getViewPositionX(), bar->value());
    QTRY_VERIFY(action(w, "actionTo_begin")->isEnabled());
    action(w, "actionTo_begin")->trigger();
    // The return to the start must reach both sides, so the bar and the plots are each compared
    // with 0.
    QTRY_COMPARE(bar->value(), 0);
    QCOMPARE(w.plots->getViewPositionX(), 0);

    // "Go to" in the labels dialog scrolls to the picked label.
    guard->handler->answerDialog(QDialog::Accepted, [](QDialog *d) {
        // Row 0 is the recording's single label, at sample 2500. The view stands at 0 when the
        // dialog opens, so jumping to that label must move the bar. The answer is queued before
        // the action is triggered because the dialog runs inside trigger().
        d->findChild<QTableWidget *>(QStringLiteral("LabelsTable"))->selectRow(0);
    });
    action(w, "actionEdit_labels")->trigger();
    QTRY_VERIFY(bar->value() > 0);

    // Zoom limits: time scale 1 to 20, value scale 1 to 10.
    for (int i = 0; i < 40 && action(w, "actionZoomIn")->isEnabled(); ++i)
        action(w, "actionZoomIn")->trigger();
    // The loop stops when the action disables itself, so this checks that it does so exactly at
    // the limit. The cap of 40 rounds ends the loop if the action were never disabled.
    QCOMPARE(w.plots->getScaleX(), 20);
    for (int i = 0; i < 40 && action(w, "actionZoomOut")->isEnabled(); ++i)
        action(w, "actionZoomOut")->trigger();
    // Zooming out from 20 must end at 1 in the same way, and must not reach 0, which would leave
    // the plots without width.
    QCOMPARE(w.plots->getScaleX(), 1);
    for (int i = 0; i < 40 && action(w, "actionZoomInVertical")->isEnabled(); ++i)
        action(w, "actionZoomInVertical")->trigger();
    QCOMPARE(w.plots->getScaleY(), 10);
    QVERIFY(!action(w, "actionZoomInVertical")->isEnabled());

    // The action works as a switch: the first trigger draws the values as bars, the second goes
    // back.
    action(w, "actionAnalysis")->trigger();
    QVERIFY(w.plots->getShowAsBars());
    action(w, "actionAnalysis")->trigger();
    QVERIFY(!w.plots->getShowAsBars());

    // A recording narrower than one page does not scroll.
    EnvironmentRecording shortOne;
    shortOne.count = 10;
    auto small = recording(shortOne, QStringLiteral("small"));
    // Loads into the window already in use, so the long range of the previous recording must
    // shrink to 0 and not stay behind.
    QVERIFY(w.loadFile(small.get()));
    QTRY_COMPARE(bar->maximum(), 0);
    QVERIFY(!action(w, "actionNext")->isEnabled());
}

void TestMonWindow::viewMenu_data()
{
    // The column's name and type must match the QFETCH in viewMenu(), which looks the value up by
    // name at run time.
    QTest::addColumn<bool>("loaded");
    QTest::newRow("before a load") << false;
    QTest::newRow("after a load") << true;
}

// Before a load only the zoom actions, "Cloud" and "View" work; the "View" menu switches each of
// the five plots, before and after a load.
void TestMonWindow::viewMenu()
{
    QFETCH(bool, loaded);
    EnvironmentRecording r;
    r.count = 120;
    // Written for both rows, though the "before a load" row never opens it.
    auto file = recording(r, QStringLiteral("view"));
    MonWindow w(nullptr, nullptr, { 0, 1 });
    w.resize(900, 700);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    if (loaded)
        QVERIFY(w.loadFile(file.get()));
    // The menu belongs to the plot stack and not to the window, and its entries are the same
    // actions that plotInfo() gives out.
    const QList<QAction *> entries = w.plots->getSelectPlotsMenu()->actions();
    QCOMPARE(entries.size(), 5);
    for (QAction *entry : entries)
        QVERIFY2(entry->isEnabled(), qPrintable(entry->text()));
    // The helper needs the plot stack and nothing else of the window.
    checkViewMenuSwitchesPlots(w.plots);
}

// The shared recording window's texts are looked up in this window's context ("MonWindow"): the
// tool bar's menu buttons and the question before a cut.
void TestMonWindow::textsInItsOwnContext()
{
    // The expected texts below show the effect of this translator: each text comes out as
    // "context|source". It has to be installed before the window is built, since the window's
    // texts are looked up during construction.
    ContextTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Removes the translator even when a failed check leaves the test early. The later tests
    // compare plain texts and would all fail with it still installed.
    const auto removeTranslator
        = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    auto guard = ScriptedDialogHandler::install();
    EnvironmentRecording r;
    r.count = 60;
    auto file = recording(r, QStringLiteral("context"));
    MonWindow w(nullptr, nullptr, { 0, 1 });
    w.resize(900, 500);
    w.show();
    QVERIFY(w.loadFile(file.get()));
    QStringList buttons;
    const QList<QAction *> actions = w.findChild<QToolBar *>(QStringLiteral("mainToolBar"))->actions();
    // The form's own actions have object names, while the entries for the two menu buttons have
    // none. Skipping the separators leaves just those buttons.
    for (QAction *item : actions)
        if (item->objectName().isEmpty() && !item->isSeparator())
            buttons.append(item->text());
    QCOMPARE(buttons, QStringList({ "MonWindow|Print", "MonWindow|View" }));
    QCOMPARE(action(w, "actionCut")->text(), QStringLiteral("MonWindow|Cut"));
    selectBlock(w, 10, 19);
    // "No" is enough, because the subject is the wording of the question and not the cut.
    guard->handler->answerMessage(QMessageBox::No);
    action(w, "actionCut")->trigger();
    QCOMPARE(guard->handler->messageRequests.size(), 1);
    QCOMPARE(guard->handler->messageRequests.last().title, QStringLiteral("MonWindow|Question"));
    QCOMPARE(guard->handler->messageRequests.last().text, QStringLiteral("MonWindow|Cut selected ?"));
}

// A window too narrow for its tool bar lists the actions it has no room for in the "More" menu.
// The two axes' zoom actions share their words there ("Zoom in", "Zoom out"), so each entry
// shows its own icon, which tells the axis: the entries of the same words look different.
void TestMonWindow::moreMenuShowsTheZoomsIcons()
{
    MonWindow w(nullptr, nullptr, { 0, 1 });
    // 260 pixels cannot hold the whole tool bar, which forces the overflow button to appear.
    w.resize(260, 400);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QToolBar *bar = w.findChild<QToolBar *>(QStringLiteral("mainToolBar"));
    QToolButton *more = toolBarOverflowButton(bar);
    QVERIFY(more);
    // The button shows up once the tool bar has been laid out, hence the wait.
    QTRY_VERIFY(more->isVisible());
    QMenu *menu = more->menu();
    QVERIFY(menu);
    // With this application-wide attribute set, menus draw no icons, and the comparison of
    // pictures below would have nothing to compare.
    QVERIFY(!QCoreApplication::testAttribute(Qt::AA_DontShowIconsInMenus));
    // Zoomed in once on each axis, every zoom can act.
    action(w, "actionZoomIn")->trigger();
    action(w, "actionZoomInVertical")->trigger();
    // popup() returns at once, whereas exec() would block here until the menu was closed.
    menu->popup(w.mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // Closes the menu on every way out of the test, so a failed check cannot leave a popup holding
    // the mouse and keyboard.
    const auto closeMenu = qScopeGuard([menu] { menu->close(); });
    // An entry under the pointer is drawn highlighted. Two entries could then differ by their
    // background alone, which would hide equal icons.
    menu->setActiveAction(nullptr);
    // One picture serves all entries, so they are compared in the same state of the menu.
    const QImage shown = menu->grab().toImage();
    // The square at the start of an entry, where its icon stands (its words and shortcut follow).
    const auto entryIcon = [&](const char *name) {
        QAction *a = action(w, name);
        const QRect row = menu->actionGeometry(a);
        // An entry 180 wide and 24 high gives the 24 by 24 square at its left end. The null image
        // reports an action that is not in the menu or shows no icon, and the loop below rejects
        // it.
        return menu->actions().contains(a) && a->isIconVisibleInMenu() && !a->icon().isNull()
            ? shown.copy(QRect(row.topLeft(), QSize(row.height(), row.height())))
            : QImage();
    };
    const std::pair<const char *, const char *> pairs[]
        = { { "actionZoomIn", "actionZoomInVertical" }, { "actionZoomOut", "actionZoomOutVertical" } };
    for (const auto &pair : pairs) {
        // The same words in the same state; the icons tell the entries apart.
        QCOMPARE(action(w, pair.first)->text(), action(w, pair.second)->text());
        QCOMPARE(action(w, pair.first)->isEnabled(), action(w, pair.second)->isEnabled());
        const QImage x = entryIcon(pair.first);
        const QImage y = entryIcon(pair.second);
        QVERIFY2(!x.isNull() && !y.isNull(), pair.first);
        // Images of different size are always unequal. Without this check, different row heights
        // would pass for different icons.
        QCOMPARE(x.size(), y.size());
        QVERIFY2(x != y, pair.first);
    }
}

void TestMonWindow::dataText_data()
{
    // Each row gives the two series, the labels by sample index and the exact text. Every record
    // starts with the separator: first "time;area;intensity" for a sample, then, if that sample
    // has a label, "lbl;index;text".
    QTest::addColumn<QVector<double>>("areas");
    QTest::addColumn<QVector<double>>("intensities");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("expected");
    // Times of the samples 0 and 1. dataText() spaces the samples 5 seconds apart, and the
    // constants must follow that.
    const QString T = QString::number(1700000000);
    const QString T5 = QString::number(1700000005);
    const QString s = QStringLiteral("!expdatasplitter!");
    // The empty second label adds no record. 12400.5 has exactly six significant digits and comes
    // through unchanged.
    QTest::newRow("example") << QVector<double> { 12345, 12400.5 } << QVector<double> { 0.5, 0.75 }
                             << QStringList { "start", "" }
                             << s + T + ";12345;0.5" + s + "lbl;0;start" + s + T5 + ";12400.5;0.75";
    // Numbers keep six significant digits: 1234567 becomes 1.23457e+06 and 0.123456789 becomes
    // 0.123457.
    QTest::newRow("six digits") << QVector<double> { 1234567, -2000000 } << QVector<double> { 0.123456789, 1 }
                                << QStringList { "", "" }
                                << s + T + ";1.23457e+06;0.123457" + s + T5 + ";-2e+06;1";
    // Label text must not contain ";" or a separator, as a reader splits on both. Here
    // "a;b!expdatasplitter!9;9;9" loses the separator and its four semicolons and leaves "ab999".
    // The order matters too: if separators were removed first and semicolons second,
    // "!expdata;splitter!" would turn into a new separator.
    QTest::newRow("label cannot break the records") << QVector<double> { 1, 2 } << QVector<double> { 3, 4 }
                                                    << QStringList { "", "a;b!expdatasplitter!9;9;9" }
                                                    << s + T + ";1;3" + s + T5 + ";2;4" + s + "lbl;1;ab999";
    // The piece of a separator at the label's end would complete one with the next record's.
    QTest::newRow("separator piece at the label's end")
        << QVector<double> { 1, 2 } << QVector<double> { 3, 4 } << QStringList { "end!expdatasplitter", "" }
        << s + T + ";1;3" + s + "lbl;0;end" + s + T5 + ";2;4";
    // Removing ";" must not join the pieces of a separator.
    QTest::newRow("separator split by a semicolon")
        << QVector<double> { 1, 2 } << QVector<double> { 3, 4 } << QStringList { "!expdata;splitter!x", "" }
        << s + T + ";1;3" + s + "lbl;0;x" + s + T5 + ";2;4";
    // Two areas but one intensity cannot be paired, so the result is an empty text and not a
    // shortened one.
    QTest::newRow("lengths differ") << QVector<double> { 1, 2 } << QVector<double> { 3 }
                                    << QStringList { "", "" } << QString();
    // No samples give no text at all, not even a leading separator.
    QTest::newRow("empty") << QVector<double>() << QVector<double>() << QStringList() << QString();
}

void TestMonWindow::dataText()
{
    QFETCH(QVector<double>, areas);
    QFETCH(QVector<double>, intensities);
    QFETCH(QStringList, labels);
    QFETCH(QString, expected);
    // a becomes the area series and b the intensities, in the order environmentDataText() takes
    // them.
    QVector<LinePlotValue> a, b;
    for (int i = 0; i < areas.size(); ++i) {
        LinePlotValue v;
        v.value = areas[i];
        v.time = 1700000000 + 5 * i;
        // value(i) gives an empty string past the end of the list, so a row may have fewer labels
        // than samples.
        v.label = labels.value(i);
        a.append(v);
    }
    for (int i = 0; i < intensities.size(); ++i) {
        LinePlotValue v;
        // Points of the second series get no label, so the expected label records can come from
        // the first series alone.
        v.value = intensities[i];
        v.time = 1700000000 + 5 * i;
        b.append(v);
    }
    // A static function, so the format is tested without a window or a file.
    QCOMPARE(MonWindow::environmentDataText(a, b), expected);
}

void TestMonWindow::dataTextOfTheWindow()
{
    EnvironmentRecording r;
    r.count = 40;
    r.labels = { { 3, "in" }, { 17, "out" } };
    auto file = recording(r, QStringLiteral("text"));
    MonWindow w(nullptr, nullptr, { 0, 1 });
    // Without a recording the text is empty, not an error.
    QVERIFY(w.getUpdatedDataToServer().isEmpty());
    QVERIFY(w.loadFile(file.get()));
    const QStringList records = w.getUpdatedDataToServer().split(QStringLiteral("!expdatasplitter!"));
    // The text starts with a separator, so splitting gives an empty first piece, then 40 sample
    // records and 2 label records: 43 pieces.
    QCOMPARE(records.size(), 1 + 40 + 2);
    QVERIFY(records.first().isEmpty());
    // Sample 0 is piece 1, so sample 3 is piece 4 and its label follows as piece 5.
    QCOMPARE(records[5], QStringLiteral("lbl;3;in"));
    QCOMPARE(records[4].section(QLatin1Char(';'), 0, 0).toUInt(), r.firstTime + 3);
    // The label of sample 3 has moved everything after it by one: sample 17 is piece 1 + 17 + 1 =
    // 19, and its label is piece 20.
    QCOMPARE(records[20], QStringLiteral("lbl;17;out"));
}

void TestMonWindow::cutAndUndo()
{
    auto guard = ScriptedDialogHandler::install();
    EnvironmentRecording r;
    r.count = 50;
    auto file = recording(r, QStringLiteral("cut"));
    MonWindow w(nullptr, nullptr, { 0, 1 });
    w.resize(900, 500);
    w.show();
    QVERIFY(w.loadFile(file.get()));
    // Counts the signal that tells others about new data. A declined cut must not send it, a cut
    // and an undo must each send it once.
    QSignalSpy changed(&w, &ExpWindow::expDataChanged);
    QSignalSpy modifiedTime(file.get(), &DataFile::modifiedChanged);
    // Ten samples out of 50, which is why 40 remain below.
    selectBlock(w, 10, 19);
    QVERIFY(action(w, "actionCut")->isEnabled());
    QVERIFY(action(w, "actionSave_selected")->isEnabled());
    QVERIFY(action(w, "actionPrintSelected")->isEnabled());

    // "No" keeps everything.
    guard->handler->answerMessage(QMessageBox::No);
    action(w, "actionCut")->trigger();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(guard->handler->messageRequests.size(), 1);
    QCOMPARE(guard->handler->messageRequests.last().text, QStringLiteral("Cut selected ?"));

    // The same block is still selected: answering "No" did not drop it.
    guard->handler->answerMessage(QMessageBox::Yes);
    action(w, "actionCut")->trigger();
    QCOMPARE(changed.count(), 1);
    QVERIFY(w.isWindowModified());
    // The cut also marks the document itself as modified, once, not once for each plot.
    QCOMPARE(modifiedTime.count(), 1);
    QCOMPARE(w.plots->plotInfo(0).plot->getDataSet(0)->count(), 40);
    // Plot 3 is switched off in this window but must lose the same samples, or the series would no
    // longer match in length.
    QCOMPARE(w.plots->plotInfo(3).plot->getDataSet(0)->count(), 40);
    // The recording has no labels, so the number of separators is the number of samples: the text
    // for the server follows the cut at once.
    QCOMPARE(w.getUpdatedDataToServer().count(QStringLiteral("!expdatasplitter!")), 40);
    QVERIFY(action(w, "actionUndo")->isEnabled());

    // Undo restores the data and announces it like a change, so listeners do not keep the
    // shortened recording. It is disabled again afterwards, since there was one cut to take back.
    action(w, "actionUndo")->trigger();
    QCOMPARE(changed.count(), 2);
    QVERIFY(!action(w, "actionUndo")->isEnabled());
    QCOMPARE(w.plots->plotInfo(0).plot->getDataSet(0)->count(), 50);
    QCOMPARE(w.plots->plotInfo(2).plot->getDataSet(0)->count(), 50);
    // Sample 15 was inside the removed block. Its value shows that the old data is back, not just
    // the old count.
    QCOMPARE(w.plots->plotInfo(0).plot->getDataSet(0)->points()[15].value, r.series(true)[15].value);
}

void TestMonWindow::labelsFromTheDialog()
{
    auto guard = ScriptedDialogHandler::install();
    EnvironmentRecording r;
    r.count = 30;
    r.labels = { { 5, "five" } };
    auto file = recording(r, QStringLiteral("labels"));
    MonWindow w(nullptr, nullptr, { 0, 1 });
    w.show();
    QVERIFY(w.loadFile(file.get()));
    QSignalSpy changed(&w, &ExpWindow::expDataChanged);

    // Closed without changes.
    action(w, "actionEdit_labels")->trigger();
    // No answer was queued for this dialog, and the test relies on it closing by itself without
    // edits.
    QCOMPARE(changed.count(), 0);
    QVERIFY(!w.isWindowModified());

    // Closed with Close after adding a label: written into every plot and sent.
    guard->handler->answerDialog(QDialog::Rejected, [](QDialog *d) {
        // Runs while the dialog is open. The result code is Rejected, yet the edits must be taken
        // over: Close means "done" here, and Accepted is kept for "Go to".
        auto *labels = qobject_cast<LabelsDialog *>(d);
        QVERIFY(labels);
        // isVisibleTo() asks whether the button would show once the dialog is visible, so the
        // answer does not depend on the dialog being on screen already.
        QVERIFY(labels->findChild<QWidget *>(QStringLiteral("AddLabelsButton"))->isVisibleTo(labels));
        // The index in values is the sample index. One label is added at 12 and the old one at 5
        // is cleared, so that both adding and removing are covered.
        labels->values[12].label = QStringLiteral("twelve");
        labels->values[5].label.clear();
        // The values are written directly and not typed into the table, so the mark for unsaved
        // edits is set by hand.
        labels->setWindowModified(true);
    });
    action(w, "actionEdit_labels")->trigger();
    QCOMPARE(changed.count(), 1);
    QVERIFY(w.isWindowModified());
    // Each plot holds its own copy of the labels, so all five are checked, hidden ones included.
    for (int p = 0; p < 5; ++p) {
        QCOMPARE(w.plots->plotInfo(p).plot->getDataSet(0)->getLabel(12), QStringLiteral("twelve"));
        QVERIFY(w.plots->plotInfo(p).plot->getDataSet(0)->getLabel(5).isEmpty());
    }
    QVERIFY(w.getUpdatedDataToServer().contains(QStringLiteral("!expdatasplitter!lbl;12;twelve")));

    // "Go to" scrolls to the picked label.
    guard->handler->answerDialog(QDialog::Accepted, [](QDialog *d) {
        auto *table = d->findChild<QTableWidget *>(QStringLiteral("LabelsTable"));
        table->selectRow(0);
    });
    action(w, "actionEdit_labels")->trigger();
    // Jumping to a label is no edit, so the count stays at 1.
    QCOMPARE(changed.count(), 1);
}

void TestMonWindow::labelsFromTheStatistics()
{
    auto guard = ScriptedDialogHandler::install();
    EnvironmentRecording r;
    r.count = 30;
    auto file = recording(r, QStringLiteral("stat"));
    MonWindow w(nullptr, nullptr, { 0, 1 });
    QVERIFY(w.loadFile(file.get()));
    QSignalSpy changed(&w, &ExpWindow::expDataChanged);
    QString title;
    // The script keeps a reference to title, which is valid because the dialog opens and closes
    // within trigger() below.
    guard->handler->answerDialog(QDialog::Rejected, [&title](QDialog *d) {
        auto *statistics = qobject_cast<MonStatwindow *>(d);
        QVERIFY(statistics);
        title = statistics->windowTitle();
        // The labels are placed on samples 0 and 14 of the statistics window's plots and must
        // arrive at the same indexes in the recording window.
        statistics->plots->addLabel(QStringLiteral("A"), 0);
        statistics->plots->addLabel(QStringLiteral("B"), 14);
        statistics->setWindowModified(true);
    });
    action(w, "actionStatistics")->trigger();
    // "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it as written, even
    // while the window is marked as modified.
    QCOMPARE(title, QStringLiteral("Statistics - %1 [*]").arg(file->defaultSaveFileName()));
    QCOMPARE(changed.count(), 1);
    // Checks the first and the last plot, so labels that reached only the visible ones would be
    // noticed.
    QCOMPARE(w.plots->plotInfo(0).plot->getDataSet(0)->getLabel(14), QStringLiteral("B"));
    QCOMPARE(w.plots->plotInfo(4).plot->getDataSet(0)->getLabel(0), QStringLiteral("A"));

    // Closed without changes: nothing taken over.
    guard->handler->answerDialog(QDialog::Rejected);
    action(w, "actionStatistics")->trigger();
    QCOMPARE(changed.count(), 1);
}

void TestMonWindow::printing()
{
    auto guard = ScriptedDialogHandler::install();
    EnvironmentRecording r;
    r.count = 3000;
    auto file = recording(r, QStringLiteral("print"));
    MonWindow w(nullptr, nullptr, { 0, 1 });
    w.resize(900, 500);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.loadFile(file.get()));
    // Scrolls away from the start, so that a print that moves the view and does not bring it back
    // is noticed. The position is read back afterwards because the comparison needs the one really
    // reached.
    w.plots->setViewPositionX(200, true);
    const int position = w.plots->getViewPositionX();

    const QString all = m_dir.filePath(QStringLiteral("all.pdf"));
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(all);
    // The preview calls the window's slot for its pages.
    QVERIFY(QMetaObject::invokeMethod(&w, "paintRequested", Q_ARG(QPrinter *, &printer)));
    const int total = w.plots->getTotalWidth();
    const int page = w.plots->getOnePageWidth();
    // Guards the division below.
    QVERIFY(page > 0);
    const int pages = pdfPages(all);
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    // Division rounded up, so a partly filled last page counts: with a total of 6000 and pages of
    // 900, (6000 + 899) / 900 gives 7.
    QCOMPARE(pages, (total + page - 1) / page);
    QCOMPARE(w.plots->getViewPositionX(), position);

    // "Print selected": fewer pages; afterwards everything prints again.
    selectBlock(w, 30, 60);
    const QString selected = m_dir.filePath(QStringLiteral("selected.pdf"));
    // Two answers are queued: this file name for the PDF export inside the preview, and below it
    // the script for the preview itself.
    guard->handler->answerFile(selected);
    // Proves that the preview came up. If it did not, the checks inside the script would never run
    // and could not fail.
    bool previewed = false;
    guard->handler->answerDialog(QDialog::Rejected, [&w, &previewed](QDialog *d) {
        auto *preview = qobject_cast<CustomPrintPreviewDialog *>(d);
        QVERIFY(preview);
        // The flag limits painting to the selected block and is on just while the preview is open.
        // Left on, it would limit the next ordinary print as well.
        QVERIFY(w.selectedOnly);
        preview->exportToPDF();
        previewed = true;
    });
    action(w, "actionPrintSelected")->trigger();
    QVERIFY(previewed);
    QVERIFY(!w.selectedOnly);
    QCOMPARE(pdfPages(selected), 1);
    // The selection is a filter for printing, and the recording itself stays complete.
    QCOMPARE(w.plots->plotInfo(0).plot->getDataSet(0)->count(), 3000);

    // A selected block several printed pages wide (in a window wide enough to drag over it) prints
    // on as many pages as the block needs, like the whole recording does.
    w.resize(4000, 500);
    // Back to the start, so that samples 5 to 384 are all on screen for the drag.
    w.plots->setViewPositionX(0, true);
    selectBlock(w, 5, 384);
    const QString wide = m_dir.filePath(QStringLiteral("wide.pdf"));
    guard->handler->answerFile(wide);
    guard->handler->answerDialog(QDialog::Rejected, [](QDialog *d) {
        auto *preview = qobject_cast<CustomPrintPreviewDialog *>(d);
        QVERIFY(preview);
        preview->exportToPDF();
    });
    action(w, "actionPrintSelected")->trigger();
    // Width of one sample, taken from the whole recording of 3000 samples.
    const int perSample = total / 3000;
    const int widePages = pdfPages(wide);
    QVERIFY2(widePages > 1, qPrintable(QString::number(widePages)));
    // Samples 5 to 384 are 380 samples. With 4 units for each and pages of 900, that is 1520
    // units, and (1520 + 899) / 900 gives 2 pages.
    QCOMPARE(widePages, (380 * perSample + page - 1) / page);
    QCOMPARE(w.plots->plotInfo(0).plot->getDataSet(0)->count(), 3000);
}

void TestMonWindow::saveSelected()
{
    auto guard = ScriptedDialogHandler::install();
    EnvironmentRecording r;
    r.count = 60;
    r.labels = { { 25, "mid" } };
    auto written = recording(r, QStringLiteral("whole"));
    // The type is what the factory below is keyed by. It must be in the file before the viewer
    // loads it, or the viewer could not pick this window.
    written->setExpType(ExperimentTypes::ENVIRONMENT_SCAN);
    QVERIFY(written->saveFile());
    const QString original = written->fileName();

    // The window as the program shows it: a page of the scan viewer, which hosts it.
    auto factory = std::make_shared<ExpWindowFactory>();
    // The viewer calls this with itself or a part of itself as host, and gets a window that shows
    // the same two plots as in the other tests.
    factory->registerWindow(ExperimentTypes::ENVIRONMENT_SCAN, [](QWidget *host) -> ExpWindow * {
        return new MonWindow(nullptr, host, { 0, 1 });
    });
    ViewExpWidget viewer;
    viewer.setWindowFactory(factory);
    viewer.resize(900, 500);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QVERIFY2(viewer.loadFile(original), qPrintable(viewer.errorString()));
    auto *w = qobject_cast<MonWindow *>(viewer.shownWindow());
    QVERIFY(w);
    // The viewer has loaded a document of its own from the file. All later checks use that one and
    // not the written object above.
    DataFile *file = viewer.document();
    QCOMPARE(w->document(), file);
    // Lets the hosted window take its final size before the drag works out pixel positions.
    QCoreApplication::processEvents();
    selectBlock(*w, 20, 29);
    // Created after loading, so it counts just the name changes made by "Save selected".
    QSignalSpy renamed(file, &DataFile::fileNameChanged);

    // Cancelled: the viewer's "Save As" dialog, nothing said, the document keeps its name.
    action(*w, "actionSave_selected")->trigger();
    // No file answer was queued, which the scripted handler treats as cancelling.
    QCOMPARE(guard->handler->fileRequests.size(), 1);
    const FileDialogRequest asked = guard->handler->fileRequests.last();
    // The parent shows who asks: the question belongs to the viewer, so its Save As does the work
    // and not a dialog of the window.
    QCOMPARE(asked.parent.data(), static_cast<QWidget *>(&viewer));
    QCOMPARE(asked.caption, QStringLiteral("Save As"));
    QCOMPARE(asked.filter, QStringLiteral("Lumetra files (*.kvx);;All Files (*)"));
    QVERIFY(asked.startPath.endsWith(file->defaultSaveFileName(QStringLiteral("kvx"), QString())));
    QVERIFY(guard->handler->messageRequests.isEmpty());
    QCOMPARE(file->fileName(), original);
    QCOMPARE(renamed.count(), 0);
    QVERIFY(!w->selectedOnly);

    // Saved: the new file holds the selected block; the window goes on with its own file and the
    // whole recording.
    const QString part = m_dir.filePath(QStringLiteral("part.kvx"));
    guard->handler->answerFile(part);
    action(*w, "actionSave_selected")->trigger();
    QCOMPARE(guard->handler->fileRequests.size(), 2);
    QCOMPARE(guard->handler->fileRequests.last().parent.data(), static_cast<QWidget *>(&viewer));
    QVERIFY(guard->handler->messageRequests.isEmpty());
    QCOMPARE(file->fileName(), original);
    // Two changes for one save: the document takes the new name to write the part and gets its own
    // name back afterwards.
    QCOMPARE(renamed.count(), 2);
    QVERIFY(!w->selectedOnly);
    // The block was narrowed for writing only, and the window still has all 60 samples.
    QCOMPARE(w->plots->plotInfo(0).plot->getDataSet(0)->count(), 60);

    DataFile saved;
    // Read back with a fresh document and plot stack, so the checks see what is on disk and not
    // what the window remembers.
    QVERIFY(saved.load(part));
    MultiPlotWidget check;
    QVERIFY(check.load(&saved, QStringLiteral("plotdata"), QString()));
    QCOMPARE(check.plotInfo(0).plot->getDataSet(0)->count(), 10);
    QCOMPARE(check.plotInfo(1).plot->getDataSet(0)->count(), 10);
    // Labels move with their samples: 25 in the whole recording is 25 - 20 = 5 in the part.
    QCOMPARE(check.plotInfo(0).plot->getDataSet(0)->getLabel(5), QStringLiteral("mid"));
    // Times are kept and not restarted: the first saved sample still has the time of sample 20.
    QCOMPARE(check.plotInfo(0).plot->getDataSet(0)->points()[0].time, r.firstTime + 20);
    // The last saved point of the second plot is sample 29, so the block includes its end.
    QCOMPARE(check.plotInfo(1).plot->getDataSet(0)->points()[9].value, r.series(false)[29].value);
    // The window's own file still holds the whole recording.
    DataFile whole;
    QVERIFY(whole.load(original));
    MultiPlotWidget wholeCheck;
    QVERIFY(wholeCheck.load(&whole, QStringLiteral("plotdata"), QString()));
    QCOMPARE(wholeCheck.plotInfo(0).plot->getDataSet(0)->count(), 60);

    // An unwritable place: the viewer's warning, once, naming the file; nothing written.
    const QString unwritable = m_dir.filePath(QStringLiteral("missing/folder/part.kvx"));
    guard->handler->answerFile(unwritable);
    action(*w, "actionSave_selected")->trigger();
    QCOMPARE(guard->handler->messageRequests.size(), 1);
    const MessageRequest warned = guard->handler->messageRequests.last();
    QCOMPARE(warned.kind, MessageRequest::Warning);
    QCOMPARE(warned.parent.data(), static_cast<QWidget *>(&viewer));
    QCOMPARE(warned.title, QStringLiteral("Save As"));
    QVERIFY2(warned.text.contains(QDir::toNativeSeparators(unwritable)), qPrintable(warned.text));
    QVERIFY(!QFileInfo::exists(unwritable));
    // A failed save must also give the document its old name back, or the next plain save would go
    // to the unwritable place.
    QCOMPARE(file->fileName(), original);
    QVERIFY(!w->selectedOnly);
}

void TestMonWindow::exports()
{
    auto guard = ScriptedDialogHandler::install();
    EnvironmentRecording r;
    r.count = 25;
    r.labels = { { 4, "x" } };
    auto file = recording(r, QStringLiteral("export"));
    MonWindow w(nullptr, nullptr, { 0, 1 });
    w.resize(800, 400);
    w.show();
    QVERIFY(w.loadFile(file.get()));

    const QString csv = m_dir.filePath(QStringLiteral("export.csv"));
    guard->handler->answerFile(csv);
    QAction *exportAction = action(w, "actionExport_to_CSV");
    QVERIFY(exportAction->isEnabled());
    exportAction->trigger();
    // One command, one file question.
    QCOMPARE(guard->handler->fileRequests.size(), 1);
    QVERIFY(QFileInfo(csv).size() > 0);
    QVERIFY(guard->handler->fileRequests.last().startPath.endsWith(
        file->defaultSaveFileName(QStringLiteral("csv"))));
    QProcess python;
    // The table is read by an independent script, which prints its rows as JSON. The script's path
    // is a macro set by the build.
    python.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral(LUMETRA_READTABLE_SCRIPT), csv });
    QVERIFY(python.waitForFinished(60000));
    const QJsonArray rows = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    // One heading and 25 samples. Output that is not JSON gives an empty array, so this check
    // stops the test before the rows are used.
    QCOMPARE(rows.size(), 26);
    QCOMPARE(rows[0].toArray()[2].toString(), QStringLiteral("Area"));
    // Row 0 is the heading, so sample 4 is in row 5. Its label is in column 1, and column 2 holds
    // the area.
    QCOMPARE(rows[5].toArray()[1].toString(), QStringLiteral("x"));

    const QString png = m_dir.filePath(QStringLiteral("picture.png"));
    guard->handler->answerFile(png);
    action(w, "actionSave_as_picture")->trigger();
    QCOMPARE(guard->handler->fileRequests.size(), 2);
    QCOMPARE(guard->handler->fileRequests.last().filter, QStringLiteral("PNG files (*.png)"));
    // Loading the picture back proves that the file is a readable image and not merely present.
    QImage picture(png);
    QVERIFY(!picture.isNull());
    // Remembers the count so far, so the next check is about the failed picture alone.
    const int messages = guard->handler->messageRequests.size();

    // A picture that cannot be written is reported.
    guard->handler->answerFile(m_dir.filePath(QStringLiteral("missing/folder/picture.png")));
    action(w, "actionSave_as_picture")->trigger();
    QCOMPARE(guard->handler->messageRequests.size(), messages + 1);
    QCOMPARE(guard->handler->messageRequests.last().kind, MessageRequest::Warning);
    QVERIFY(
        guard->handler->messageRequests.last().text.contains(QStringLiteral("missing/folder/picture.png")));
}

void TestMonWindow::failedTableExport_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("warnings");
    // An empty answer means that the user cancelled, which must pass without a warning.
    QTest::newRow("cancelled") << QString() << 0;
    QTest::newRow("csv in a missing folder") << QStringLiteral("missing/folder/table.csv") << 1;
    QTest::newRow("xlsx in a missing folder") << QStringLiteral("missing/folder/table.xlsx") << 1;
}

void TestMonWindow::failedTableExport()
{
    QFETCH(QString, answer);
    QFETCH(int, warnings);
    auto guard = ScriptedDialogHandler::install();
    EnvironmentRecording r;
    r.count = 25;
    auto file = recording(r, QStringLiteral("unwritable"));
    MonWindow w(nullptr, nullptr, { 0, 1 });
    w.resize(800, 400);
    w.show();
    QVERIFY(w.loadFile(file.get()));

    // Joined to the folder, an empty answer would become the folder's own path and no longer mean
    // "cancelled".
    const QString path = answer.isEmpty() ? QString() : m_dir.filePath(answer);
    guard->handler->answerFile(path);
    action(w, "actionExport_to_CSV")->trigger();
    // The question comes once in every case: a failure is reported and not followed by a second
    // question.
    QCOMPARE(guard->handler->fileRequests.size(), 1);
    QCOMPARE(guard->handler->messageRequests.size(), warnings);
    if (warnings > 0) {
        const MessageRequest warned = guard->handler->messageRequests.last();
        QCOMPARE(warned.kind, MessageRequest::Warning);
        QCOMPARE(warned.title, QStringLiteral("Export"));
        QVERIFY2(warned.text.contains(QDir::toNativeSeparators(path)), qPrintable(warned.text));
        QVERIFY(!QFileInfo::exists(path));
    }
}

void TestMonWindow::videoButton()
{
    EnvironmentRecording withVideo;
    // The start time links a recording to its video: 1700001234 is also the number in the file
    // name below.
    withVideo.firstTime = 1700001234;
    auto first = recording(withVideo, QStringLiteral("video"));
    EnvironmentRecording without;
    without.firstTime = 1700009999;
    auto second = recording(without, QStringLiteral("novideo"));
    const QString folder = checkLocalDirectory(QStringLiteral("video"));
    // The name is appended directly, so the folder has to come with its closing separator.
    const QString video = folder + QStringLiteral("scan_1700001234.mov");
    QFile f(video);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The contents do not matter. The window looks for the file and leaves playing it to the
    // desktop.
    f.write("x");
    f.close();

    MonWindow w(nullptr, nullptr, { 0, 1 });
    QVERIFY(w.loadFile(first.get()));
    QVERIFY(!w.playVideoButton->isHidden());
    QCOMPARE(w.playVideoButton->property("videofile").toString(), QFileInfo(video).absoluteFilePath());
    UrlCatcher catcher;
    // Takes over opening files for the whole process. It is given back right after the click and
    // before the checks, so an early return cannot leave a handler pointing to a destroyed object.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    w.playVideoButton->click();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.first().toLocalFile(), QFileInfo(video).absoluteFilePath());

    // The same window gets a recording without a video, so the button must disappear and not keep
    // offering the previous one.
    QVERIFY(w.loadFile(second.get()));
    QVERIFY(w.playVideoButton->isHidden());
}

void TestMonWindow::closingWithChanges_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("messages");
    // The last column counts messages after the cut: the question alone is 1, and a failed save
    // adds its warning. "discard" uses an unwritable place to show that nothing is written then.
    QTest::newRow("save") << int(QMessageBox::Save) << true << true << 1;
    QTest::newRow("save fails") << int(QMessageBox::Save) << false << false << 2;
    QTest::newRow("discard") << int(QMessageBox::Discard) << false << true << 1;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << true << false << 1;
}

void TestMonWindow::closingWithChanges()
{
    QFETCH(int, answer);
    QFETCH(bool, writable);
    QFETCH(bool, closes);
    QFETCH(int, messages);
    auto guard = ScriptedDialogHandler::install();
    EnvironmentRecording r;
    r.count = 30;
    auto file = recording(r, QStringLiteral("close"));
    // Renamed after writing, so the recording loads normally and just the later save fails.
    if (!writable)
        file->setFileName(m_dir.filePath(QStringLiteral("missing/folder/close.kvx")));
    MonWindow w(nullptr, nullptr, { 0, 1 });
    w.resize(900, 500);
    w.show();
    QVERIFY(w.loadFile(file.get()));
    // Unmodified: closes without asking.
    QVERIFY(w.maybeSave());
    QVERIFY(guard->handler->messageRequests.isEmpty());

    // Answers the question before the cut. It is the first message, which is why the counts below
    // start at 1.
    guard->handler->answerMessage(QMessageBox::Yes);
    selectBlock(w, 0, 4);
    action(w, "actionCut")->trigger();
    QVERIFY(w.isWindowModified());

    guard->handler->answerMessage(QMessageBox::StandardButton(answer));
    QCloseEvent event;
    // The event is sent directly and not through close(), so that its state can be read: an
    // ignored event means that the window stays open.
    QApplication::sendEvent(&w, &event);
    QCOMPARE(event.isAccepted(), closes);
    QCOMPARE(guard->handler->messageRequests.size(), 1 + messages);
    // Entry 0 is the question before the cut, and entry 1 is the one about saving.
    const MessageRequest &ask = guard->handler->messageRequests[1];
    QCOMPARE(ask.text, QStringLiteral("The file has been modified.\nDo you want to save your changes?"));
    QCOMPARE(ask.buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (messages == 2)
        QCOMPARE(guard->handler->messageRequests.last().kind, MessageRequest::Warning);
    if (answer == QMessageBox::Save && writable) {
        DataFile saved;
        QVERIFY(saved.load(file->fileName()));
        MultiPlotWidget check;
        QVERIFY(check.load(&saved, QStringLiteral("plotdata"), QString()));
        // The cut removed samples 0 to 4, and 30 - 5 = 25 are in the saved file.
        QCOMPARE(check.plotInfo(0).plot->getDataSet(0)->count(), 25);
    }
}

// Every handler of the form, as its meta-object lists them, is a private slot that the form
// connects by name, once; the handlers it must have are named.
void TestMonWindow::formHandlers()
{
    // Must exist before the window: Qt connects the on_... slots during construction and prints
    // its warnings at that moment.
    ByNameWarnings warnings;
    MonWindow w(nullptr, nullptr, { 0, 1 });
    // Every handler of the form found its child: Qt says so only with a warning.
    QCOMPARE(warnings.messages(), QStringList());
    // The helper returns a description of what is wrong and an empty string if nothing is, so a
    // failure shows the reason. A new handler that the window cannot do without belongs in this
    // list.
    QCOMPARE(byNameHandlerFaults(&w,
                                 { "on_SB_valueChanged(int)",
                                   "on_actionTo_begin_triggered()",
                                   "on_actionTo_end_triggered()",
                                   "on_actionPrevious_triggered()",
                                   "on_actionNext_triggered()",
                                   "on_actionZoomIn_triggered()",
                                   "on_actionZoomOut_triggered()",
                                   "on_actionZoomInVertical_triggered()",
                                   "on_actionZoomOutVertical_triggered()",
                                   "on_actionAnalysis_triggered(bool)",
                                   "on_actionCloud_triggered()",
                                   "on_actionCut_triggered()",
                                   "on_actionUndo_triggered()",
                                   "on_actionEdit_labels_triggered()",
                                   "on_actionStatistics_triggered()",
                                   "on_actionPrint_triggered()",
                                   "on_actionPrintSelected_triggered()",
                                   "on_actionSave_as_picture_triggered()",
                                   "on_actionExport_to_CSV_triggered()",
                                   "on_actionSave_selected_triggered()" }),
             QString());
}

void TestMonWindow::signalHandlers_data()
{
    // The sender is given as a name because the rows are made before any window exists.
    // signalHandlers() turns it into an object.
    QTest::addColumn<QByteArray>("handler");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QByteArray>("signal");
    // Signatures are in Qt's normalised form, without spaces or parameter names, since the
    // meta-object is searched by exact text.
    QTest::newRow("scroll bar") << QByteArray("updateScrollBar(int,int,int,int)") << QStringLiteral("plots")
                                << QByteArray("visibleAreaChanged(int,int,int,int)");
    QTest::newRow("selection") << QByteArray("onPlotSelectionChanged()") << QStringLiteral("plots")
                               << QByteArray("selectionChanged()");
    QTest::newRow("video") << QByteArray("playVideo()") << QStringLiteral("playVideoButton")
                           << QByteArray("clicked(bool)");
    // Connected to each print preview while it is open.
    QTest::newRow("pages") << QByteArray("paintRequested(QPrinter*)") << QString() << QByteArray();
}

// The handlers of the plot stack, the video button and the print preview are private slots that
// their signal reaches; what they do is tested above.
void TestMonWindow::signalHandlers()
{
    QFETCH(QByteArray, handler);
    QFETCH(QString, sender);
    QFETCH(QByteArray, signal);
    MonWindow w(nullptr, nullptr, { 0, 1 });
    // Stays null for the "pages" row, whose sender is a preview that exists just while printing.
    // That row has no signal to try, and leaves the slot itself to be checked.
    QObject *source = nullptr;
    if (sender == QLatin1String("plots"))
        source = w.plots;
    else if (sender == QLatin1String("playVideoButton"))
        source = w.playVideoButton;
    // An empty result means that the slot has the expected access and its signal reaches it.
    // Otherwise the text says what is wrong.
    QCOMPARE(signalHandlerFault(&w, handler.constData(), QMetaMethod::Private, source, signal.constData()),
             QString());
}

// Provides main() with a QApplication, which widgets need. The include below it brings in the
// meta-object code, necessary because both classes are declared in a source file and not in a
// header.
QTEST_MAIN(TestMonWindow)
#include "tst_monwindow.moc"
