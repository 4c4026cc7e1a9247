// The meditation window on meditation scans stored by the stand-in server: what a new window
// shows, loading, the data text after a cut (the stored entropy, as the saved file keeps it) and
// its way back to the server, the statistics window with the same seven plots, printing the
// selected block, and the handlers that the form connects by name.

#include "../compare/plotclicks.h"
#include "appconfig.h"
#include "contexttranslator.h"
#include "customprintpreviewdialog.h"
#include "datafile.h"
#include "fingerscans.h"
#include "formhandlers.h"
#include "lineplotwidget.h"
#include "meditationdatatext.h"
#include "medwindow.h"
#include "monstatwindow.h"
#include "multiplotwidget.h"
#include "scanfixtures.h"
#include "scripteddialoghandler.h"
#include "servercore.h"
#include "serverfixture.h"
#include "viewmenuclicks.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// One server and one card serve the whole class. Each test stores a recording of its own through
// seedMeditation(), fetches it as a file with download() and opens its own window on it, so the
// tests do not depend on each other's order.
class TestMedWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newWindowShowsEntropyOnly();
    void everyPlotSelectsAndComputes();
    void loading();
    void viewMenu_data();
    void viewMenu();
    void textsInTheirOwnContext_data();
    void textsInTheirOwnContext();
    void cutKeepsStoredEntropyForServerAndFile();
    void statisticsGetsTheSameSevenPlots();
    void printSelected();
    void formHandlers();
    void signalHandlers_data();
    void signalHandlers();

private:
    // Stores a recording with that many samples for m_card and returns its id; the tests treat an
    // id above 0 as success.
    qint64 seedMeditation(int samples);
    std::unique_ptr<DataFile> download(qint64 id, const QString &name);
    static QAction *action(MedWindow &w, const char *name);
    static void selectBlock(MedWindow &w, int from, int to);
    static QVector<double> values(const MultiPlotWidget *stack, int plot);

    // Started once in initTestCase() and used by every test that needs a recording.
    std::unique_ptr<ServerFixture> m_server;
    // Takes the settings file, the downloaded scans, the window picture and the PDF files, and is
    // deleted with the test object.
    QTemporaryDir m_dir;
    // Stays 0 until initTestCase() has added the card that the recordings belong to.
    qint64 m_card = 0;
};

void TestMedWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    fingerscans::startServer(m_server, m_dir);
    // A failed QVERIFY inside startServer() returns only from that function. Without this question
    // the next line would go on with a server that did not start.
    if (QTest::currentTestFailed())
        return;
    m_card = m_server->addCard(QStringLiteral("Mia Calm"), 1, QStringLiteral("1984-02-03"));
    QVERIFY(m_card > 0);
}

qint64 TestMedWindow::seedMeditation(int samples)
{
    // The recording is put straight into the server's core for the account "alice", without a
    // simulated device or a request.
    ServerCore &core = m_server->server().core();
    return ScanFixtures::addMeditation(core, core.accounts().accountId(QStringLiteral("alice")), m_card,
                                       samples);
}

// Returns null when the server cannot write the file or the file cannot be read back. The name
// becomes the file name in m_dir, so a second download within a test needs another name, as "cut"
// and "cut-again" have.
std::unique_ptr<DataFile> TestMedWindow::download(qint64 id, const QString &name)
{
    const QString path = m_dir.filePath(name + QStringLiteral(".kvx"));
    if (!m_server->saveScanFile(id, path))
        return nullptr;
    auto document = std::make_unique<DataFile>();
    return document->load(path) ? std::move(document) : nullptr;
}

// Null when the window has no action of that name. Some tests rely on this to show that an action
// is absent; the others use the result directly.
QAction *TestMedWindow::action(MedWindow &w, const char *name)
{
    return w.findChild<QAction *>(QString::fromLatin1(name));
}

// Selects samples from..to, both ends included, in every plot of the stack: 10 to 19 is ten
// samples.
void TestMedWindow::selectBlock(MedWindow &w, int from, int to)
{
    for (int i = 0; i < w.plots->plotCount(); ++i) {
        w.plots->plotInfo(i).plot->setBlockBegin(from);
        w.plots->plotInfo(i).plot->setBlockEnd(to);
    }
    // Sent once after all plots are set, so the window updates its actions from a complete
    // selection and not from a half-set one.
    emit w.plots->selectionChanged();
}

// The numbers of one plot without times and labels. With no block selected they cover the whole
// series: 120 values after a load of 120 samples.
QVector<double> TestMedWindow::values(const MultiPlotWidget *stack, int plot)
{
    QVector<double> out;
    const QVector<LinePlotValue> *points = stack->plotInfo(plot).plot->getSelectedValuesArray();
    // A plot without an array yields an empty list, which the size checks of the callers then
    // catch.
    if (points)
        for (const LinePlotValue &p : *points)
            out.append(p.value);
    return out;
}

void TestMedWindow::newWindowShowsEntropyOnly()
{
    // Stored visibility of the settings group "plots" does not count here.
    AppConfig::instance()->setValue(QStringLiteral("plots/plots_visible"), true);
    // Written before the window is made, so that its constructor would find them if it read this
    // group.
    AppConfig::instance()->setValue(QStringLiteral("plots/plotmids_visible"), true);
    MedWindow w(nullptr, nullptr);
    // The same group name under which the document keeps the plots' data, as in
    // stringData("meddata", "plotm").
    QCOMPARE(w.rootGroup, QStringLiteral("meddata"));
    QCOMPARE(w.plots->plotCount(), 7);
    // The indices used throughout: 0 is area, 1 intensity, 4 the entropy on show and 5 the stored
    // entropy. The last two share the save name "plotm", so a plot is picked by index here, not by
    // name.
    const QStringList names { "plots", "plote", "ploten", "plotdev", "plotm", "plotm", "plotmids" };
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(w.plots->plotInfo(i).saveName, names[i]);
        // Of the seven plots only the entropy at index 4 starts out checked.
        QCOMPARE(w.plots->plotInfo(i).action->isChecked(), i == 4);
    }
    QCOMPARE(w.plots->plotInfo(6).title, QStringLiteral("Mid area"));
    QStringList view;
    // Hidden entries are left out. The text compared below has six names for seven plots; "Mid
    // area" is the one without a visible entry.
    const QList<QAction *> menu = w.plots->getSelectPlotsMenu()->actions();
    for (QAction *a : menu)
        if (a->isVisible())
            view.append(a->text());
    QCOMPARE(view.join(QLatin1Char(',')),
             QStringLiteral("Area,Intensity,Energy,Area deviation,Entropy,Entropy"));

    // Absent, not merely disabled: action() finds no such child.
    QVERIFY(!action(w, "actionAnalysis"));
    QVERIFY(!action(w, "actionCloud"));
    const QList<QToolButton *> buttons = w.findChildren<QToolButton *>();
    for (QToolButton *button : buttons)
        QVERIFY(button->text() != QStringLiteral("Play video"));
    for (const char *name :
         { "actionSave_as_picture", "actionEdit_labels", "actionCut", "actionPrint", "actionExport_to_CSV",
           "actionSave_selected", "actionUndo", "actionStatistics" })
        QVERIFY2(!action(w, name)->isEnabled(), name);
    // Separators are written as "|", so that one string covers both the order of the actions and
    // their grouping.
    QStringList texts;
    const QList<QAction *> actions = w.findChild<QToolBar *>(QStringLiteral("mainToolBar"))->actions();
    for (QAction *a : actions)
        texts.append(a->isSeparator() ? QStringLiteral("|") : a->text());
    // "Zoom in,Zoom out" appears twice because the horizontal and the vertical pair have the same
    // texts; their tool tips tell them apart.
    QCOMPARE(
        texts.join(QLatin1Char(',')),
        QStringLiteral("Save as picture,|,Save selected,|,Edit labels,|,Cut,Undo,|,Statistics,|,"
                       "Print,|,Zoom in,Zoom out,|,Zoom in,Zoom out,|,To begin,Previous,Next,To end,|,View"));
    QCOMPARE(w.getToolbarWidget(), w.findChild<QToolBar *>(QStringLiteral("mainToolBar")));
    // The settings object is shared by the whole program, so the two values are taken out again
    // before the next test makes its window.
    AppConfig::instance()->remove(QStringLiteral("plots"));
}

// The stack's settings reach the two meditation plots as well: every plot shows its computed
// values and selects a block with the mouse, and a drag on the stored entropy selects the block in
// all seven plots.
void TestMedWindow::everyPlotSelectsAndComputes()
{
    const qint64 id = seedMeditation(40);
    QVERIFY(id > 0);
    auto document = download(id, QStringLiteral("drag"));
    QVERIFY(document);
    MedWindow w(nullptr, nullptr);
    QCOMPARE(w.plots->plotCount(), 7);
    for (int i = 0; i < w.plots->plotCount(); ++i) {
        const LinePlotWidget *plot = w.plots->plotInfo(i).plot;
        QVERIFY2(plot->canMouseSelect(), qPrintable(QString::number(i)));
        QVERIFY2(plot->getShowCalcValues(), qPrintable(QString::number(i)));
    }
    // The drag below goes by positions on the screen, so the window needs a size and must be
    // exposed first.
    w.resize(1187, 420);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.loadFile(document.get()));
    // Only the stored entropy is shown.
    w.plots->setVisiblePlot(4, false, true);
    // With the plot at index 4 switched off, this is the only plot the mouse can reach.
    w.plots->setVisiblePlot(5, true, true);
    // Makes sure that the drag lands on the stored entropy and not on another plot.
    QCOMPARE(firstVisiblePlot(w.plots), w.plots->plotInfo(5).plot);
    QVERIFY(dragSelectSamples(w.plots, 3, 12));
    QVERIFY(w.plots->isBlockSelected());
    for (int i = 0; i < w.plots->plotCount(); ++i) {
        // The hidden plots are checked too, since a cut has to take the same samples out of every
        // series.
        QCOMPARE(w.plots->plotInfo(i).plot->getBlockBegin(), 3);
        QCOMPARE(w.plots->plotInfo(i).plot->getBlockEnd(), 12);
    }
    QVERIFY(action(w, "actionCut")->isEnabled());
}

void TestMedWindow::loading()
{
    const qint64 id = seedMeditation(120);
    QVERIFY(id > 0);
    auto document = download(id, QStringLiteral("calm"));
    QVERIFY(document);
    // The document must bring its own entropy; otherwise the comparison of plots 4 and 5 below
    // would not be about a stored series.
    QVERIFY(!document->stringData(QStringLiteral("meddata"), QStringLiteral("plotm")).isEmpty());

    MedWindow w(nullptr, nullptr);
    w.resize(1187, 420);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.loadFile(document.get()));
    for (const char *name : { "actionPrint", "actionStatistics", "actionEdit_labels", "actionSave_as_picture",
                              "actionExport_to_CSV" })
        QVERIFY2(action(w, name)->isEnabled(), name);
    // A load leaves nothing to undo and no block selected, so these two actions stay off while the
    // others come on.
    QVERIFY(!action(w, "actionUndo")->isEnabled());
    QVERIFY(!action(w, "actionCut")->isEnabled());
    QCOMPARE(w.plots->plotInfo(0).plot->getDataSet(0)->count(), 120);
    // The shown entropy is the stored series.
    QCOMPARE(values(w.plots, 4), values(w.plots, 5));
    // Two empty lists would be equal as well, hence the length.
    QCOMPARE(values(w.plots, 4).size(), 120);
    // The recording labels area and intensity; the entropy shown carries the same labels.
    for (int plot : { 4, 5 })
        QCOMPARE(w.plots->plotInfo(plot).plot->getDataSet(0)->getLabel(60), QStringLiteral("Deep breathing"));
    w.grab().save(m_dir.filePath(QStringLiteral("medwin-window.png")));

    // n sample records of four fields and k label records.
    const QString text = w.getUpdatedDataToServer();
    // The text begins with a separator, so splitting it would give an empty first piece; it is
    // skipped to keep the count exact.
    const QStringList records = text.split(QStringLiteral("!expdatasplitter!"), Qt::SkipEmptyParts);
    // The recording has 120 samples and two labels, at 0 and 60.
    QCOMPARE(records.size(), 120 + 2);
    QCOMPARE(records.filter(QRegularExpression(QStringLiteral("^lbl;"))),
             QStringList({ QStringLiteral("lbl;0;Start"), QStringLiteral("lbl;60;Deep breathing") }));
    // The first record is a sample: time, area, intensity and entropy.
    QCOMPARE(records[0].split(QLatin1Char(';')).size(), 4);

    // A document without intensity is not loaded; one of another kind neither.
    DataFile broken;
    // Takes over the area series alone from the good document.
    broken.setSaveData(QStringLiteral("meddata"), QStringLiteral("plots"),
                       document->stringData(QStringLiteral("meddata"), QStringLiteral("plots")));
    MedWindow other(nullptr, nullptr);
    // loadFile() answers false and leaves the window as a new one: printing stays off and there is
    // no text for the server.
    QVERIFY(!other.loadFile(&broken));
    QVERIFY(!action(other, "actionPrint")->isEnabled());
    QVERIFY(other.getUpdatedDataToServer().isEmpty());

    // Series of different lengths give no text.
    MultiPlotWidget *stack = w.plots;
    // The stored entropy now has 121 values against 120 in the other series, and the text becomes
    // empty instead of being cut to the shorter length.
    stack->plotInfo(5).plot->addValue(1.0, 2000000000, false);
    QVERIFY(w.getUpdatedDataToServer().isEmpty());
}

void TestMedWindow::viewMenu_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::newRow("before a load") << false;
    QTest::newRow("after a load") << true;
}

// The "View" menu switches each of its six plots (the five standard ones and the stored
// entropy), before and after a load.
void TestMedWindow::viewMenu()
{
    // Both rows run the same checks; only the second puts a recording into the window first.
    QFETCH(bool, loaded);
    MedWindow w(nullptr, nullptr);
    w.resize(1187, 700);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    std::unique_ptr<DataFile> document;
    if (loaded) {
        const qint64 id = seedMeditation(80);
        QVERIFY(id > 0);
        document = download(id, QStringLiteral("view"));
        QVERIFY(document);
        QVERIFY(w.loadFile(document.get()));
    }
    int entries = 0;
    const QList<QAction *> menu = w.plots->getSelectPlotsMenu()->actions();
    for (QAction *entry : menu) {
        // Skips the hidden entry, so the count below speaks of what the user sees.
        if (!entry->isVisible())
            continue;
        ++entries;
        QVERIFY2(entry->isEnabled(), qPrintable(entry->text()));
    }
    // Also guards the loop above, which would pass without a single check on an empty menu.
    QCOMPARE(entries, 6);
    checkViewMenuSwitchesPlots(w.plots);
}

void TestMedWindow::textsInTheirOwnContext_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("icon");
    // Columns: object name, text, tool tip, shortcut and icon file without its ending. A nullptr
    // tool tip is not compared, while an empty shortcut or icon means that the action must have
    // none.
    const char *const rows[][5] = {
        { "actionSave_as_picture", "Save as picture", "Save as picture", "", "image-outline" },
        { "actionEdit_labels", "Edit labels", nullptr, "", "comment" },
        { "actionCut", "Cut", nullptr, "Ctrl+X", "content-cut" },
        { "actionPrint", "Print all", nullptr, "Ctrl+P", "printer" },
        { "actionZoomIn", "Zoom in", "Increase X scale", "Ctrl++", "magnify-plus" },
        { "actionZoomOut", "Zoom out", "Decrease X scale", "Ctrl+-", "magnify-minus" },
        { "actionTo_begin", "To begin", nullptr, "Home", "skip-backward" },
        { "actionTo_end", "To end", nullptr, "End", "skip-forward" },
        { "actionPrevious", "Previous", nullptr, "Left", "skip-previous" },
        { "actionNext", "Next", nullptr, "Right", "skip-next" },
        { "actionExport_to_CSV", "Export", "Export", "", "file-delimited" },
        { "actionSave_selected", "Save selected", "Save selected to new file", "", "content-save" },
        { "actionUndo", "Undo", nullptr, "", "undo" },
        { "actionZoomInVertical", "Zoom in", "Increase Y scale", "", "magnify-plus-cursor" },
        { "actionZoomOutVertical", "Zoom out", "Decrease Y scale", "", "magnify-minus-cursor" },
        { "actionPrintSelected", "Print selected", "Print selected", "", "" },
        { "actionStatistics", "Statistics", nullptr, "", "school" },
    };
    // The object name also serves as the row name, so a failure says which action it is about. A
    // missing tool tip turns into an empty string, which the test takes as "do not compare".
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1])
                              << (row[2] ? QString::fromLatin1(row[2]) : QString())
                              << QString::fromLatin1(row[3]) << QString::fromLatin1(row[4]);
}

namespace {
// Answers as ContextTranslator does and notes every context a text is looked up in.
class ContextRecorder : public ContextTranslator
{
public:
    QString translate(const char *context, const char *source, const char *disambiguation,
                      int n) const override
    {
        // Noted before the lookup is passed on, so a context counts whether or not it has a
        // translation.
        contexts.insert(QString::fromLatin1(context));
        return ContextTranslator::translate(context, source, disambiguation, n);
    }
    // Mutable because translate() is const in QTranslator and has to stay so to override it.
    mutable QSet<QString> contexts;
};
} // namespace

// The window's own form: the environment window's without "Analysis" and "Cloud", every text
// looked up in the meditation window's own context ("MedWindow"), so a language can word them
// apart from the environment window's; none in the environment window's.
void TestMedWindow::textsInTheirOwnContext()
{
    QFETCH(QString, action);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QString, shortcut);
    QFETCH(QString, icon);
    // Installed before the window is made, since the window's texts are looked up while it is
    // being built.
    ContextRecorder translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Runs on an early return too, when a check fails. The window is declared later and so is gone
    // before the translator is removed.
    const auto removeTranslator
        = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    MedWindow w(nullptr, nullptr);
    QVERIFY(translator.contexts.contains(QStringLiteral("MedWindow")));
    QVERIFY(!translator.contexts.contains(QStringLiteral("MonWindow")));
    QCOMPARE(w.objectName(), QStringLiteral("MedWindow"));
    // ContextTranslator answers with the context, "|" and the source text, so each expected text
    // shows where it was looked up. "[*]" is Qt's placeholder for the mark of a modified window.
    QCOMPARE(w.windowTitle(), QStringLiteral("MedWindow|[*]"));
    QCOMPARE(w.size(), QSize(1187, 339));
    QVERIFY(w.autoFillBackground());
    // The fetched variable named action hides the helper of the same name here, so the child is
    // searched directly.
    QAction *a = w.findChild<QAction *>(action);
    QVERIFY(a);
    QCOMPARE(a->text(), QStringLiteral("MedWindow|") + text);
    if (!toolTip.isEmpty())
        QCOMPARE(a->toolTip(), QStringLiteral("MedWindow|") + toolTip);
    // An empty text gives an empty key sequence, so rows without a shortcut check that none is
    // set.
    QCOMPARE(a->shortcut(), QKeySequence(shortcut));
    // QIcon has no comparison of its own; the two icons are drawn at 16 pixels and compared as
    // images.
    if (icon.isEmpty())
        QVERIFY(a->icon().isNull());
    else
        QCOMPARE(a->icon().pixmap(16).toImage(),
                 QIcon(QStringLiteral(":/images/icons/%1.svg").arg(icon)).pixmap(16).toImage());
    // The form holds these seventeen actions and no others.
    int formActions = 0;
    // Direct children only, and only names that begin with "action": entries made by the plot
    // stack or by menus do not count.
    for (QAction *item : w.findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly))
        formActions += item->objectName().startsWith(QLatin1String("action")) ? 1 : 0;
    QCOMPARE(formActions, 17);
    // The frame: tool bar, scroll bar and below them the plots.
    auto *frame = qobject_cast<QVBoxLayout *>(w.layout());
    QVERIFY(frame);
    QCOMPARE(frame->objectName(), QStringLiteral("verticalLayout"));
    QCOMPARE(frame->spacing(), 0);
    // Default margins are all zero, so the tool bar, scroll bar and plots reach the window's
    // edges.
    QCOMPARE(frame->contentsMargins(), QMargins());
    QCOMPARE(frame->count(), 3);
    auto *bar = qobject_cast<QToolBar *>(frame->itemAt(0)->widget());
    QVERIFY(bar);
    QCOMPARE(bar->objectName(), QStringLiteral("mainToolBar"));
    QVERIFY(bar->autoFillBackground());
    QVERIFY(!bar->isFloatable());
    QCOMPARE(bar->iconSize(), QSize(16, 16));
    QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QCOMPARE(frame->itemAt(1)->widget()->objectName(), QStringLiteral("SB"));
    QCOMPARE(qobject_cast<QScrollBar *>(frame->itemAt(1)->widget())->orientation(), Qt::Horizontal);
    QCOMPARE(frame->itemAt(2)->widget(), w.plots);
    // The print and view menu buttons of the shared tool bar too.
    QStringList buttons;
    // The two menu buttons carry no object name, which is how they are told from the form's
    // actions; separators are passed over.
    const QList<QAction *> actions = bar->actions();
    for (QAction *item : actions)
        if (item->objectName().isEmpty() && !item->isSeparator())
            buttons.append(item->text());
    QCOMPARE(buttons, QStringList({ "MedWindow|Print", "MedWindow|View" }));
}

void TestMedWindow::cutKeepsStoredEntropyForServerAndFile()
{
    // Must be in place before the cut, which asks a question first.
    auto guard = ScriptedDialogHandler::install();
    const qint64 id = seedMeditation(60);
    QVERIFY(id > 0);
    auto document = download(id, QStringLiteral("cut"));
    QVERIFY(document);
    MedWindow w(nullptr, nullptr);
    w.show();
    QVERIFY(w.loadFile(document.get()));
    // Kept to work out the expected series after the cut and to compare with after the undo.
    const QVector<double> storedBefore = values(w.plots, 5);
    QSignalSpy changed(&w, &ExpWindow::expDataChanged);

    selectBlock(w, 10, 19);
    QVERIFY(action(w, "actionCut")->isEnabled());
    // The answer is queued before the action is triggered, because trigger() does not return until
    // the question is answered.
    guard->handler->answerMessage(QMessageBox::Yes);
    action(w, "actionCut")->trigger();
    // One signal for the whole cut, although seven plots lose samples.
    QCOMPARE(changed.count(), 1);
    QVERIFY(w.isWindowModified());
    QVERIFY(action(w, "actionUndo")->isEnabled());

    QVector<double> stored = storedBefore;
    // The expected series is made independently of the window: ten values from index 10 on are
    // taken out, leaving 50 of 60.
    stored.remove(10, 10);
    QCOMPARE(values(w.plots, 5), stored);
    // The shown entropy is computed again from area and intensity.
    QCOMPARE(values(w.plots, 4).size(), 50);
    // The two entropies must differ here, or the checks below could not tell which of them was
    // sent and saved.
    QVERIFY(values(w.plots, 4) != stored);

    // The server gets the stored entropy, the same the file keeps.
    const QVector<LinePlotValue> *area = w.plots->plotInfo(0).plot->getSelectedValuesArray();
    const QVector<LinePlotValue> *intensity = w.plots->plotInfo(1).plot->getSelectedValuesArray();
    const QVector<LinePlotValue> *entropy = w.plots->plotInfo(5).plot->getSelectedValuesArray();
    const QString text = w.getUpdatedDataToServer();
    // Built from plots 0, 1 and 5, so the stored entropy is the one in the text.
    QCOMPARE(text, meditationDataText(*area, *intensity, *entropy));
    // Writes the changed plots back into the document, whose "plotm" entry is decoded next.
    QVERIFY(w.saveFile());
    QVector<LinePlotValue> saved;
    QVERIFY(LineDataSet::decodeText(document->stringData(QStringLiteral("meddata"), QStringLiteral("plotm")),
                                    saved));
    // Compared first, because the loop below goes by the saved list's own length.
    QCOMPARE(saved.size(), 50);
    for (int i = 0; i < saved.size(); ++i)
        QCOMPARE(saved[i].value, stored[i]);

    // Stored on the server as the scan's data and downloaded again: the same recording.
    QCOMPARE(m_server
                 ->result(QStringLiteral("exp_editExp"),
                          { { QStringLiteral("expid"), id },
                            { QStringLiteral("comments"), QString() },
                            { QStringLiteral("expdata"), text } })
                 .toInt(-1),
             0);
    // A new file name keeps this download apart from the first one.
    auto again = download(id, QStringLiteral("cut-again"));
    QVERIFY(again);
    MedWindow reloaded(nullptr, nullptr);
    QVERIFY(reloaded.loadFile(again.get()));
    // The recording has been through text, server, file and window, and yields the same text
    // again, so the trip loses no digits beyond the first rounding.
    QCOMPARE(reloaded.getUpdatedDataToServer(), text);
    QCOMPARE(values(reloaded.plots, 4).size(), 50);
    // A tolerance is needed because the text carries six significant digits. After this load the
    // entropy on show is the stored series again, not the computed one that followed the cut.
    for (int i = 0; i < 50; ++i)
        QVERIFY(qAbs(values(reloaded.plots, 4)[i] - stored[i]) < 1e-4);

    // Undo brings the samples back.
    action(w, "actionUndo")->trigger();
    // The undo counts as a change of its own, so the total is two.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(values(w.plots, 5), storedBefore);
    // There was one cut, so one step back uses up the undo.
    QVERIFY(!action(w, "actionUndo")->isEnabled());
    w.setWindowModified(false);
}

void TestMedWindow::statisticsGetsTheSameSevenPlots()
{
    auto guard = ScriptedDialogHandler::install();
    const qint64 id = seedMeditation(40);
    auto document = download(id, QStringLiteral("stat"));
    QVERIFY(document);
    MedWindow w(nullptr, nullptr);
    QVERIFY(w.loadFile(document.get()));
    // Shows the area next to the entropy, so that the dialog has a visibility to take over that
    // differs from a new window's.
    w.plots->setVisiblePlot(0, true, true);
    QSignalSpy changed(&w, &ExpWindow::expDataChanged);
    // Registered before the action is triggered; the function runs while the statistics window is
    // open. A failed check inside returns from this function only, and the test goes on after
    // trigger().
    guard->handler->answerDialog(QDialog::Rejected, [&w](QDialog *d) {
        auto *statistics = qobject_cast<MonStatwindow *>(d);
        QVERIFY(statistics);
        QCOMPARE(statistics->plots->plotCount(), 7);
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(statistics->plots->plotInfo(i).saveName, w.plots->plotInfo(i).saveName);
            // Index 0 was switched on above and 4 is on from the start; the other five stay off.
            QCOMPARE(statistics->plots->plotInfo(i).action->isChecked(), i == 0 || i == 4);
            QVERIFY2(statistics->plots->plotInfo(i).plot->getShowCalcValues(),
                     qPrintable(QString::number(i)));
        }
        // No padding: the recording keeps its length.
        QCOMPARE(statistics->plots->plotInfo(0).plot->getSelectedValuesArray()->size(), 40);
        QVERIFY(!statistics->plots->isBlockSelected());
        // Two labels: the statistics can be calculated.
        QVERIFY(statistics->findChild<QAction *>(QStringLiteral("actionCalculate"))->isEnabled());
        // The label is added in the dialog, not in the window. The checks after trigger() look for
        // it in the window's plots, even though the dialog is answered with Rejected.
        statistics->plots->addLabel(QStringLiteral("Eyes closed"), 30);
        statistics->setWindowModified(true);
    });
    w.findChild<QAction *>(QStringLiteral("actionStatistics"))->trigger();
    // The window reports the label from the statistics as one change of its data.
    QCOMPARE(changed.count(), 1);
    // Plot 5 is looked at because the entropy series must carry the new label too, not only the
    // area.
    QCOMPARE(w.plots->plotInfo(5).plot->getDataSet(0)->getLabel(30), QStringLiteral("Eyes closed"));
    // The label goes into the server text as a record with the sample index 30.
    QVERIFY(w.getUpdatedDataToServer().contains(QStringLiteral("!expdatasplitter!lbl;30;Eyes closed")));
    w.setWindowModified(false);
}

void TestMedWindow::printSelected()
{
    auto guard = ScriptedDialogHandler::install();
    // Long enough to fill several pages, so that the single page of the selection means something.
    const qint64 id = seedMeditation(1500);
    auto document = download(id, QStringLiteral("long"));
    QVERIFY(document);
    MedWindow w(nullptr, nullptr);
    w.resize(900, 500);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.loadFile(document.get()));
    // 31 samples, few enough to fit on one page.
    selectBlock(w, 100, 130);
    const QString selected = m_dir.filePath(QStringLiteral("selected.pdf"));
    // Answers the file question that exportToPDF() asks inside the preview, so it has to be queued
    // before the preview opens.
    guard->handler->answerFile(selected);
    // Set at the end of the function below. If the preview never opened, or a check in it failed,
    // the flag stays false and the test fails.
    bool previewed = false;
    guard->handler->answerDialog(QDialog::Rejected, [&w, &previewed](QDialog *d) {
        auto *preview = qobject_cast<CustomPrintPreviewDialog *>(d);
        QVERIFY(preview);
        // The flag is on while the preview is open, since the pages are painted then, and off
        // again afterwards; otherwise the next full print would hold the block alone.
        QVERIFY(w.selectedOnly);
        preview->exportToPDF();
        previewed = true;
    });
    action(w, "actionPrintSelected")->trigger();
    QVERIFY(previewed);
    QVERIFY(!w.selectedOnly);
    // The page count comes from the pdfinfo tool, which must be installed where the tests run.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), { selected });
    QVERIFY(info.waitForFinished(60000));
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    // If nothing matches, the captured text is empty and converts to 0, so a missing or unreadable
    // file fails here.
    QCOMPARE(QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(out).captured(1).toInt(), 1);
    // Accepts either the word or the size of a landscape A4 page in points.
    QVERIFY(out.contains(QStringLiteral("landscape")) || out.contains(QStringLiteral("842 x 595")));
    // Printing the block must not touch the recording itself.
    QCOMPARE(w.plots->plotInfo(0).plot->getDataSet(0)->count(), 1500);

    // Everything prints on several pages.
    const QString all = m_dir.filePath(QStringLiteral("all.pdf"));
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(all);
    // The preview calls the window's slot for its pages.
    QVERIFY(QMetaObject::invokeMethod(&w, "paintRequested", Q_ARG(QPrinter *, &printer)));
    // Checked to be positive before it serves as a divisor below.
    const int page = w.plots->getOnePageWidth();
    QVERIFY(page > 0);
    info.start(QStringLiteral("pdfinfo"), { all });
    QVERIFY(info.waitForFinished(60000));
    const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                          .match(QString::fromUtf8(info.readAllStandardOutput()))
                          .captured(1)
                          .toInt();
    // The division rounds up, as a page begun is a page printed: a width of 2500 with pages of
    // 1000 gives (2500 + 999) / 1000 = 3.
    QCOMPARE(pages, (w.plots->getTotalWidth() + page - 1) / page);
    // Rules out that the formula is met trivially by a single page.
    QVERIFY(pages >= 2);
}

// Every handler of the form, as its meta-object lists them, is a private slot that the form
// connects by name, once; the handlers it must have are named.
void TestMedWindow::formHandlers()
{
    // Must exist before the window, because the connections by name, and Qt's warnings about them,
    // come while the window is being built.
    ByNameWarnings warnings;
    MedWindow w(nullptr, nullptr);
    // Every handler of the form found its child: Qt says so only with a warning.
    QCOMPARE(warnings.messages(), QStringList());
    // One handler for the scroll bar and one for each of the form's seventeen actions. An empty
    // result means no fault.
    QCOMPARE(
        byNameHandlerFaults(&w,
                            { "on_SB_valueChanged(int)", "on_actionTo_begin_triggered()",
                              "on_actionTo_end_triggered()", "on_actionPrevious_triggered()",
                              "on_actionNext_triggered()", "on_actionZoomIn_triggered()",
                              "on_actionZoomOut_triggered()", "on_actionZoomInVertical_triggered()",
                              "on_actionZoomOutVertical_triggered()", "on_actionCut_triggered()",
                              "on_actionUndo_triggered()", "on_actionEdit_labels_triggered()",
                              "on_actionStatistics_triggered()", "on_actionPrint_triggered()",
                              "on_actionPrintSelected_triggered()", "on_actionSave_as_picture_triggered()",
                              "on_actionExport_to_CSV_triggered()", "on_actionSave_selected_triggered()" }),
        QString());
    // The window has neither the environment's bar display, cloud nor video.
    for (const char *absent :
         { "on_actionAnalysis_triggered(bool)", "on_actionCloud_triggered()", "playVideo()" })
        QVERIFY2(w.metaObject()->indexOfSlot(absent) < 0, absent);
}

void TestMedWindow::signalHandlers_data()
{
    // Both columns hold normalized signatures, with no spaces or parameter names, the way the
    // meta-object spells them.
    QTest::addColumn<QByteArray>("handler");
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("scroll bar") << QByteArray("updateScrollBar(int,int,int,int)")
                                << QByteArray("visibleAreaChanged(int,int,int,int)");
    // This is the connection that selectBlock() relies on when it emits selectionChanged() itself.
    QTest::newRow("selection") << QByteArray("onPlotSelectionChanged()") << QByteArray("selectionChanged()");
    // Connected to each print preview while it is open.
    QTest::newRow("pages") << QByteArray("paintRequested(QPrinter*)") << QByteArray();
}

// The handlers of the plot stack and the print preview are private slots that their signal
// reaches; what they do is tested above.
void TestMedWindow::signalHandlers()
{
    QFETCH(QByteArray, handler);
    QFETCH(QByteArray, signal);
    MedWindow w(nullptr, nullptr);
    // The row "pages" names no signal and so has no sender either; its slot is checked without
    // one.
    QObject *sender = signal.isEmpty() ? nullptr : w.plots;
    // The slot must be private as well as reached, so a change of its access fails here even if
    // the connection still works.
    QCOMPARE(signalHandlerFault(&w, handler.constData(), QMetaMethod::Private, sender, signal.constData()),
             QString());
}

// These tests show windows and draw icons, so they need a full QApplication, unlike those of the
// data text.
QTEST_MAIN(TestMedWindow)
#include "tst_medwindow.moc"
