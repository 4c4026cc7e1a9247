// The reports of the comparison window over scans computed by the stand-in server: the
// "Parameters" menu of the tab tool bar, the parameter tables it prints, and the energy comparison
// report with the modules picked in the module dialog, each opened in the report editing window
// and written as PDF (saved, and printed through the print dialog onto a PDF printer), read back
// with pdfinfo and pdftotext. The views show the same selections after the report as before.

#include "appconfig.h"
#include "auraparams.h"
#include "aurawidget.h"
#include "balancewidget.h"
#include "carditem.h"
#include "chakraparams.h"
#include "chakrawidget.h"
#include "compare.h"
#include "comparefieldswidget.h"
#include "comparescans.h"
#include "comparewindow.h"
#include "contentsourcemanager.h"
#include "diagramwidget.h"
#include "diagramwidget_p.h"
#include "doshaswidget.h"
#include "editdocumentwindow.h"
#include "energycomparereport.h"
#include "expitem.h"
#include "exttextbrowser.h"
#include "exttextedit.h"
#include "fullreportoptionsdialog.h"
#include "iconsource.h"
#include "itemorderlist.h"
#include "itemorderlistcontrol.h"
#include "legendwidget.h"
#include "lifestylecomparewidget.h"
#include "menubuttonaction.h"
#include "radardiagramwidget.h"
#include "scripteddialoghandler.h"
#include "sebcontainerwidget.h"
#include "serverfixture.h"
#include "simpleimagepanel.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>

// Drives the comparison window from adding scans to saved output and checks what comes out at each
// end. initTestCase prepares scan files once; a test then puts some of them into the shared
// Compare list, lets a CompareWindow load them and triggers its actions, while a scripted handler
// answers the dialogs. Results are read from the editor windows, the document resources, the
// stored configuration and the text of PDF files. The Compare list and AppConfig are shared by the
// tests, so the list is cleared after each test, and tests that store configuration keys remove
// them again.
class TestCompareReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void parametersMenu();
    void nothingToReport();
    void parameterTables();
    void secondPrintOpensSecondWindow();
    void reportCancelled();
    void moduleChoiceSharedWithFullReport();
    void report();
    void doshasWithoutIcons();
    void scanWithoutEnergyField();

private:
    void put(int id, ExperimentTypes::Type kind, const QString &name, int sex, const QString &file);
    // Loads the three full scans into w and returns once they can be read; tests that need another
    // mix of scans call put() themselves.
    void compareFull(CompareWindow &w);
    static QString run(const QString &program, const QStringList &args);
    // Report windows are direct children of the comparison window, so looking one level deep finds
    // them without walking its whole widget tree. The list is built anew on each call and shows
    // the state at that moment.
    static QList<EditDocumentWindow *> editors(CompareWindow &w)
    {
        return w.findChildren<EditDocumentWindow *>(QString(), Qt::FindDirectChildrenOnly);
    }

    // Holds the configuration file, the altered scan and the pictures and PDFs the tests write;
    // QTemporaryDir removes the folder when the test object is destroyed.
    QTemporaryDir m_dir;
    // Paths in the order Boris, Anna, Carl; the tests rely on these indexes, so m_full[1] is the
    // woman's scan.
    QString m_full[3];
    QString m_stress[2];
    QString m_noField;
};

void TestCompareReports::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Test mode redirects the standard paths to test locations, so it has to be on before
    // configuration and content sources are set up, or the run could touch the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    ContentSourceManager::init();
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    IconSource::registerDefaults();
    comparescans::SharedScans scans;
    const QString names[] = { QStringLiteral("Boris"), QStringLiteral("Anna"), QStringLiteral("Carl") };
    for (int j = 0; j < 3; ++j) {
        m_full[j] = scans.full(names[j], j == 1 ? 1 : 0);
        QVERIFY(!m_full[j].isEmpty());
    }
    // Carl's scan without its energy field section.
    QFile full(m_full[2]);
    QVERIFY(full.open(QIODevice::ReadOnly));
    QByteArray bytes = full.readAll();
    // Exactly one opening tag is required, so that the replacement below disables one known
    // section and the result differs from Carl's scan in nothing else.
    const int sections = bytes.count("<efield>");
    QCOMPARE(sections, 1);
    // Renaming the tags keeps the content and the nesting intact, so the file still loads while
    // its energy field is no longer found. Each new tag is one byte longer, which is why the write
    // is checked against the size after the replacement.
    bytes.replace("<efield>", "<nofield>").replace("</efield>", "</nofield>");
    m_noField = m_dir.filePath(QStringLiteral("nofield.kvx"));
    QFile out(m_noField);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
    out.close();
    DataFile check;
    QVERIFY(check.load(m_noField));
    // Proves the altered file is what later tests assume: readable, without energy field
    // parameters, but with its chakra parameters still there.
    QVERIFY(!check.auraParams(false)->loaded());
    QVERIFY(check.chakraParams(false)->loaded());
    for (int j = 0; j < 2; ++j) {
        m_stress[j] = scans.stressTest(names[j], j);
        QVERIFY(!m_stress[j].isEmpty());
    }
}

// Qt Test calls this after each test function, also after a failed one. Without it the scans of
// one test would stay in the Compare singleton, and nothingToReport() could not start from an
// empty list.
void TestCompareReports::cleanup()
{
    Compare::instance()->clear();
}

// The id also goes into the last argument, so scans with different ids get different values: 601
// gives 1700000601. A failed QVERIFY in here marks the test as failed but returns only from this
// helper; the caller carries on.
void TestCompareReports::put(int id, ExperimentTypes::Type kind, const QString &name, int sex,
                             const QString &file)
{
    QVERIFY(comparescans::addToComparison(id, kind, name, sex, file, 1700000000 + id));
}

// Scans get the ids 601 to 603, with j == 1 marking Anna as the woman. The window is shown before
// comparing because some callers check real visibility, and waitUntilLoaded() has to come before
// scans() is read.
void TestCompareReports::compareFull(CompareWindow &w)
{
    const char *names[] = { "Boris", "Anna", "Carl" };
    for (int j = 0; j < 3; ++j)
        put(601 + j, ExperimentTypes::FULL_SCAN, QString::fromLatin1(names[j]), j == 1, m_full[j]);
    w.resize(1200, 800);
    w.show();
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    QCOMPARE(w.scans().size(), 3);
}

// Returns what the program printed, or an empty string if it could not start or ran longer than 60
// seconds. Callers need no separate error path: an empty string fails the patterns and words they
// look for.
QString TestCompareReports::run(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

void TestCompareReports::parametersMenu()
{
    CompareWindow w;
    QVERIFY(w.parametersAction());
    // The menu button closes the tab tool bar and is not one of the keyed tabs.
    QCOMPARE(w.tabBar()->actions().last(), static_cast<QAction *>(w.parametersAction()));
    for (const auto &tab : w.tabActions())
        QVERIFY(!std::get<2>(tab).isEmpty());
    QToolButton *button = w.parametersAction()->button();
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Parameters"));
    // The menu is found by object name and its entries are compared by pointer, so the test pins
    // the order Print, separator, export and also that the accessors of the window return these
    // very actions.
    auto *menu = w.findChild<QMenu *>(QStringLiteral("parametersMenu"));
    QVERIFY(menu);
    const QList<QAction *> entries = menu->actions();
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries[0], w.printParametersAction());
    QCOMPARE(entries[0]->objectName(), QStringLiteral("actionPrintParameters"));
    QCOMPARE(entries[0]->text(), QStringLiteral("Print"));
    QVERIFY(entries[1]->isSeparator());
    QCOMPARE(entries[2], w.exportAction());
    QCOMPARE(entries[2]->objectName(), QStringLiteral("actionParametersExport_to_CSV"));
    // A stored tab order leaves the menu button in place.
    AppConfig::instance()->setKeyValue<bool>(QStringLiteral("viewCompare/tabs"),
                                             { { QStringLiteral("graphs"), true } });
    w.reloadTabs();
    QCOMPARE(w.tabBar()->actions().last(), static_cast<QAction *>(w.parametersAction()));
    // Windows in later tests read the same configuration; with the key left behind they would
    // start from this one-tab order.
    AppConfig::instance()->remove(QStringLiteral("viewCompare/tabs"));
}

void TestCompareReports::nothingToReport()
{
    // The handler records dialogs, file requests and messages, so its empty lists below show that
    // nothing was asked, not merely that no editor opened.
    auto guard = ScriptedDialogHandler::install();
    CompareWindow w;
    // A full-scan comparison of an empty list.
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    QCOMPARE(w.scanKind(), int(ExperimentTypes::FULL_SCAN));
    w.printParametersAction()->trigger();
    w.reportButton()->click();
    QVERIFY(editors(w).isEmpty());
    QVERIFY(guard->handler->dialogs.isEmpty());

    // Stress tests: neither report.
    for (int j = 0; j < 2; ++j)
        put(611 + j, ExperimentTypes::STRESSTEST_SCAN, QStringLiteral("Stress %1").arg(j), j, m_stress[j]);
    w.compare(ExperimentTypes::STRESSTEST_SCAN);
    w.waitUntilLoaded();
    QCOMPARE(w.scans().size(), 2);
    // The window is never shown in this test, so isVisible() would be false in any case.
    // isVisibleTo() tells whether the button would appear if the window did.
    QVERIFY(!w.reportButton()->isVisibleTo(&w));
    // Both entry points are driven directly. click() does not need a visible button, so this also
    // covers the code behind it and not just the hiding.
    w.printParametersAction()->trigger();
    w.reportButton()->click();
    QVERIFY(editors(w).isEmpty());
    QVERIFY(guard->handler->dialogs.isEmpty());
    QVERIFY(guard->handler->fileRequests.isEmpty());
}

// Follows the printed tables through three forms: the text of the editor's document, the PDF saved
// from it, and the text extracted from that PDF.
void TestCompareReports::parameterTables()
{
    auto guard = ScriptedDialogHandler::install();
    CompareWindow w;
    compareFull(w);
    w.printParametersAction()->trigger();
    const QList<EditDocumentWindow *> opened = editors(w);
    QCOMPARE(opened.size(), 1);
    EditDocumentWindow *editor = opened.first();
    // The editor has the comparison window as its parent, yet it must be a top-level window of its
    // own and not a widget embedded in it.
    QVERIFY(editor->isWindow());
    QVERIFY(editor->isVisible());
    // Hours and minutes are joined by an underscore, as in 09_05, because a colon is not allowed
    // in Windows file names and the title's opening words turn up again in the suggested file name
    // below.
    QVERIFY2(QRegularExpression(QStringLiteral("^Compare parameters \\d{4}-\\d\\d-\\d\\d \\d\\d_\\d\\d$"))
                 .match(editor->title())
                 .hasMatch(),
             qPrintable(editor->title()));
    // The scans are named by their file-name labels, the person's name made safe.
    const QString text = editor->editor()->document()->toPlainText();
    for (const QString &expected :
         { QStringLiteral("Parameters"), QStringLiteral("Chakras"), QStringLiteral("Organs and systems"),
           w.scanLabels()[0], QStringLiteral("Carl") })
        QVERIFY2(text.contains(expected), qPrintable(expected));

    const QString pdf = m_dir.filePath(QStringLiteral("params.pdf"));
    // The answer has to be queued before the action is triggered, because the file request comes
    // up while trigger() is still running.
    guard->handler->answerFile(pdf);
    editor->findChild<QAction *>(QStringLiteral("actionSave"))->trigger();
    QVERIFY(QFileInfo(guard->handler->fileRequests.last().startPath)
                .fileName()
                .startsWith(QStringLiteral("Compare parameters ")));
    QVERIFY(guard->handler->messageRequests.isEmpty());
    // Renders the first two pages at 60 dpi into the temporary folder. No check reads these
    // images, so the test does not fail if pdftoppm is not installed.
    run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-l"),
          QStringLiteral("2"), pdf, m_dir.filePath(QStringLiteral("cmpreports-params")) });
    const QString info = run(QStringLiteral("pdfinfo"), { pdf });
    // The pattern accepts 2 to 9 or a number of two or more digits: "Pages: 1" fails, "Pages: 12"
    // passes. The tables must therefore run over more than one page.
    QVERIFY2(QRegularExpression(QStringLiteral("Pages:\\s+([2-9]|\\d\\d+)\\n")).match(info).hasMatch(),
             qPrintable(info));
    const QString printed
        = run(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
    for (const QString &expected :
         { QStringLiteral("Fingers and sectors"), QStringLiteral("Anna"), w.scans()[0]->userName() })
        QVERIFY2(printed.contains(expected), qPrintable(expected));
}

void TestCompareReports::secondPrintOpensSecondWindow()
{
    // One scan: the tables of three take a loaded machine minutes to lay out twice more.
    auto guard = ScriptedDialogHandler::install();
    CompareWindow w;
    put(631, ExperimentTypes::FULL_SCAN, QStringLiteral("Anna"), 1, m_full[1]);
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    QCOMPARE(w.scans().size(), 1);
    w.printParametersAction()->trigger();
    QCOMPARE(editors(w).size(), 1);
    // The pointer is kept to tell a second window from a reused or replaced one: after the next
    // trigger there must be two editors, and this one must still be among them and visible.
    EditDocumentWindow *first = editors(w).first();
    // A second Print opens a second window; the first stays.
    w.printParametersAction()->trigger();
    QCOMPARE(editors(w).size(), 2);
    QVERIFY(editors(w).contains(first));
    QVERIFY(first->isVisible());
}

void TestCompareReports::reportCancelled()
{
    auto guard = ScriptedDialogHandler::install();
    CompareWindow w;
    compareFull(w);
    QVERIFY(w.reportButton()->isVisibleTo(&w));
    // Queued first because click() returns only after the dialog has been answered. One recorded
    // dialog together with no editor shows that the user was asked and that the refusal ended the
    // report.
    guard->handler->answerDialog(QDialog::Rejected);
    w.reportButton()->click();
    QCOMPARE(guard->handler->dialogs.size(), 1);
    QVERIFY(editors(w).isEmpty());
    QVERIFY(guard->handler->messageRequests.isEmpty());
}

// Both reports share one remembered module choice: the comparison starts from the full-scan
// report's choice, and its own choice, stored over the shared one, keeps the places of the modules
// only the full-scan report offers.
void TestCompareReports::moduleChoiceSharedWithFullReport()
{
    AppConfig *config = AppConfig::instance();
    // The order matters for the checks below: "areadiagram" is at index 4 and "energydiagram" at
    // 5, and "efield" is the only module switched off.
    const QList<QPair<QString, bool>> fullOrder {
        { "about", true },        { "lifestyle", true },     { "efield", false },       { "analysis", true },
        { "areadiagram", true },  { "energydiagram", true }, { "energybalance", true }, { "chakras", true },
        { "chakrasdescr", true }, { "doshas", true },        { "vertebra", true },      { "teeth", true },
        { "enneagram", true },    { "biorhythms", true },    { "yinyang", true },       { "organs", true }
    };
    config->setKeyValue<bool>(QStringLiteral("fullreport/tabs"), fullOrder);
    // With no choice of its own stored, the comparison has to fall back on the full-scan report's
    // key set above.
    config->remove(QStringLiteral("comparereport/tabs"));
    auto guard = ScriptedDialogHandler::install();
    CompareWindow w;
    compareFull(w);
    QStringList chosen;
    // This callback works the dialog like a user and closes it with OK itself, whereas
    // answerDialog() is given the result to return. A QVERIFY that fails inside leaves only the
    // callback, not the test function.
    guard->handler->useDialog([&chosen](QDialog *dialog) {
        auto *options = qobject_cast<FullReportOptionsDialog *>(dialog);
        QVERIFY(options);
        auto *list = options->findChild<ItemOrderList *>(QStringLiteral("ItemList"));
        QVERIFY(list);
        // The row is looked up by key because the dialog need not list the same modules as the
        // stored order, so index 4 there is not a row number here.
        int area = -1;
        for (int row = 0; row < list->count(); ++row)
            if (list->control(row)->key() == QLatin1String("areadiagram"))
                area = row;
        QVERIFY(area >= 0);
        list->control(area)->downButton()->click(); // "Area diagram" below "Energy diagram"
        // Delivers queued slot calls at once. Without this, a move that the button click has only
        // posted would not yet show in modules().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        chosen = options->modules();
        options->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    w.reportButton()->click();
    QCOMPARE(guard->handler->dialogs.size(), 1);
    QCOMPARE(editors(w).size(), 1);
    // The full-scan report's choice applies: the energy field stays out.
    QVERIFY(!chosen.contains(QStringLiteral("efield")));
    // The comparison also fails if both modules are absent: indexOf() then gives -1 for each, and
    // -1 is not -1 + 1.
    QCOMPARE(chosen.indexOf(QStringLiteral("areadiagram")),
             chosen.indexOf(QStringLiteral("energydiagram")) + 1);
    // Only the two neighbours trade places, which leaves "energydiagram" at 4 and "areadiagram" at
    // 5. The other entries, including those the comparison does not offer, must keep their place
    // and their flag.
    QList<QPair<QString, bool>> expected = fullOrder;
    expected.swapItemsAt(4, 5);
    QCOMPARE(config->keyValue<bool>(QStringLiteral("fullreport/tabs")), expected);
    QVERIFY(!config->contains(QStringLiteral("comparereport/tabs")));
    for (QWidget *editor : editors(w))
        editor->close();
    // report() expects the energy field to be offered, which the stored "efield" set to false
    // would prevent.
    config->remove(QStringLiteral("fullreport/tabs"));
}

void TestCompareReports::report()
{
    auto guard = ScriptedDialogHandler::install();
    CompareWindow w;
    compareFull(w);
    // What the user looks at before the report.
    w.auraView()->getLegendWidget()->setCurrentRow(1);
    w.balanceLegend()->setCurrentRow(2);
    w.chakraView()->getLegendWidget()->setCurrentRow(2);
    w.radarView()->setSelectedData(1);
    // These settings are remembered rather than set, since drawing the report pictures may change
    // them for a while; they are compared again once the pictures are finished.
    const bool drawAura = w.auraView()->getDrawAura();
    const bool areaParams = w.areaDiagram()->getShowParams();
    const bool energyTitle = w.energyDiagram()->privatePart()->getShowTitle();
    const int chakraSelected = w.chakraView()->selectedChakraData();
    const QString balanceSystem = w.balanceView()->getCurrentSystem();

    QStringList offered;
    // The callback only looks at the dialog, and the queued result then accepts it. It writes
    // through references, so offered and w must outlive the click below.
    guard->handler->answerDialog(QDialog::Accepted, [&offered, &w](QDialog *dialog) {
        auto *options = qobject_cast<FullReportOptionsDialog *>(dialog);
        QVERIFY(options);
        // It belongs to the window, so it stands over it, also over a maximised one.
        QCOMPARE(options->parentWidget(), static_cast<QWidget *>(&w));
        offered = options->modules();
    });
    w.reportButton()->click();
    QCOMPARE(guard->handler->dialogs.size(), 1);
    QVERIFY(offered.contains(QStringLiteral("efield")));
    QVERIFY(offered.contains(QStringLiteral("energybalance")));
    // Modules whose view has nothing to show must not be offered. The expectation follows the view
    // itself, so the test holds whether or not these scans have such data.
    QCOMPARE(offered.contains(QStringLiteral("doshas")), !w.doshasView()->empty());
    QCOMPARE(offered.contains(QStringLiteral("lifestyle")), !w.lifestyleView()->empty());

    const QList<EditDocumentWindow *> opened = editors(w);
    QCOMPARE(opened.size(), 1);
    EditDocumentWindow *editor = opened.first();
    QVERIFY(editor->title().startsWith(QStringLiteral("Compare parameters ")));
    QTextDocument *document = editor->editor()->document();

    // One energy field and one balance picture per scan, drawn at three times their page size
    // and shown reduced: their device pixel ratio stays 1.
    for (int i = 0; i < 3; ++i) {
        // An energy field takes 540 by 220 on the page, and three times that is 1620 by 660; a
        // balance picture takes 540 by 260, which gives 1620 by 780. size() counts real pixels, so
        // a picture drawn at page size would fail here.
        for (const auto &picture : { std::make_pair(QStringLiteral("aura%1.png"), QSize(1620, 660)),
                                     std::make_pair(QStringLiteral("balance%1.png"), QSize(1620, 780)) }) {
            const QString name = picture.first.arg(i);
            const QVariant resource = document->resource(QTextDocument::ImageResource, QUrl(name));
            QVERIFY2(resource.isValid(), qPrintable(name));
            const QPixmap pixmap = resource.value<QPixmap>();
            QCOMPARE(pixmap.devicePixelRatio(), 1.0);
            QCOMPARE(pixmap.size(), picture.second);
        }
    }
    for (const char *name :
         { "logo.png", "chakras.png", "diagram.png", "diagrami.png", "params.png", "enneagram.png" })
        QVERIFY2(document->resource(QTextDocument::ImageResource, QUrl(QLatin1String(name))).isValid(), name);
    const QImage aura0 = document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("aura0.png")))
                             .value<QPixmap>()
                             .toImage();
    aura0.save(m_dir.filePath(QStringLiteral("cmpreports-aura0.png")));

    // Only the chosen modules get pictures; the analysis column is shown at 45 % of its suitable
    // height, 486 wide.
    {
        // Filled without dialog or editor, so the values and pictures that addReportPictures()
        // supplies can be read straight from the report.
        EnergyCompareReport direct(false, true, true, false, false);
        direct.setDataFileList(w.scans());
        direct.setActiveModules({ QStringLiteral("analysis"), QStringLiteral("enneagram") });
        w.addReportPictures(&direct);
        const int h = w.analysisColumn()->getSuitableVertSize();
        QVERIFY(h > 0);
        // Adding 0.5 before floor() rounds to the nearest whole number: a height of 1002 gives
        // 450.9 and so 451, while 1001 gives 450.45 and so 450.
        QCOMPARE(direct.reportValue(QStringLiteral("PARAMSHEIGHT")).toInt(), int(std::floor(h * 0.45 + 0.5)));
        QCOMPARE(direct.reportValue(QStringLiteral("PARAMSWIDTH")).toInt(), 486);
        QCOMPARE(direct.reportValue(QStringLiteral("CHAKRASHEADER")).toString(), QStringLiteral("Chakras"));
        QStringList names;
        for (const QUrl &url : direct.resources().keys())
            names.append(url.toString());
        // A QMap returns its keys sorted, so the names can be compared in alphabetical order. The
        // logo is there although it belongs to neither of the two modules.
        QCOMPARE(names, QStringList({ "enneagram.png", "logo.png", "params.png" }));
        const QPixmap params = direct.resources().value(QUrl(QStringLiteral("params.png"))).value<QPixmap>();
        QCOMPARE(params.devicePixelRatio(), 1.0);
        // At a shown width of 486, 2160 pixels leave more than four pixels for each unit of width,
        // so the column stays sharp in print.
        QVERIFY(params.width() >= 2160);
    }

    // The views show what they showed before.
    QCOMPARE(w.auraView()->getLegendWidget()->currentRow(), 1);
    QCOMPARE(w.auraView()->getDrawAura(), drawAura);
    QCOMPARE(w.balanceLegend()->currentRow(), 2);
    QCOMPARE(w.balanceView()->getCurrentSystem(), balanceSystem);
    QCOMPARE(w.radarView()->selectedData(), 1);
    QCOMPARE(w.chakraView()->selectedChakraData(), chakraSelected);
    QCOMPARE(w.areaDiagram()->getShowParams(), areaParams);
    QCOMPARE(w.energyDiagram()->privatePart()->getShowTitle(), energyTitle);

    // Each energy field picture shows its own scan: the view's data set of that scan drawn alone.
    // (Scans with the same fields look alike: in the contrast palette the field covers the figure.)
    w.auraView()->setDrawAura(true);
    for (int i = 0; i < 3; ++i) {
        // Hiding everything first leaves data set i as the only one drawn. All three scans have a
        // field here, so the index of a scan is also its index in the view;
        // scanWithoutEnergyField() covers the case where the two differ.
        w.auraView()->hideAllAuras();
        w.auraView()->setVisibleAura(i, true);
        w.auraView()->getLegendWidget()->setCurrentRow(i);
        // The size and the factor 3.0 must match those of the report's picture, 1620 by 660
        // pixels, because the images are compared pixel by pixel.
        QPixmap alone = w.auraView()->getAsPicture(QSize(540, 220), true, 3.0, false, false, PALETTE_NEW);
        alone.setDevicePixelRatio(1.0);
        const QImage shown
            = document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("aura%1.png").arg(i)))
                  .value<QPixmap>()
                  .toImage();
        QVERIFY2(shown == alone.toImage(), qPrintable(QString::number(i)));
    }

    // Printed through the print dialog onto a PDF printer.
    const QString pdf = m_dir.filePath(QStringLiteral("compare-report.pdf"));
    // The callback runs before the dialog is accepted, so the printer already points to the PDF
    // file when the editor starts printing.
    guard->handler->answerDialog(QDialog::Accepted, [&pdf](QDialog *dialog) {
        auto *print = qobject_cast<QPrintDialog *>(dialog);
        QVERIFY(print);
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(pdf);
    });
    editor->findChild<QAction *>(QStringLiteral("actionPrint"))->trigger();
    QVERIFY(guard->handler->messageRequests.isEmpty());
    run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-l"),
          QStringLiteral("20"), pdf, m_dir.filePath(QStringLiteral("cmpreports-window")) });
    const QString info = run(QStringLiteral("pdfinfo"), { pdf });
    // If pdfinfo printed nothing, captured(1) is empty and toInt() gives 0, which fails the check
    // below. That check asks for one page per offered module and one more: ten modules need at
    // least eleven pages.
    const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    QVERIFY2(pages >= offered.size() + 1, qPrintable(info));
    // Words only: the large cover title wraps.
    const QString text
        = run(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") })
              .simplified();
    for (const QString &expected :
         { QStringLiteral("Comparison of Energy Field Scans"), w.scans()[0]->userName(),
           QStringLiteral("Energy Field"), QStringLiteral("Energy balance"), QStringLiteral("HS left"),
           QStringLiteral("Chakras"), QStringLiteral("Enneagram") })
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text.left(600)));
}

// The Doshas tab shows the zone bars without the three dosha icons: on the screen, in the saved
// picture and in the report's picture, each less tall than the same view with its icons.
void TestCompareReports::doshasWithoutIcons()
{
    auto guard = ScriptedDialogHandler::install();
    CompareWindow w;
    compareFull(w);
    DoshasWidget *doshas = w.doshasView();
    QVERIFY(!doshas->empty());
    w.tabAction(QStringLiteral("doshas"))->trigger();
    QVERIFY(doshas->isVisible());
    for (int i = 0; i < DoshasWidget::DoshaCount; ++i) {
        QVERIFY(doshas->getIcon(i));
        // Visibility is asked relative to the view, so the answer depends on the icons being
        // hidden and not on the state of the window around them.
        QVERIFY2(!doshas->getIcon(i)->isVisibleTo(doshas), qPrintable(QString::number(i)));
    }
    // The three sizes are taken while the icons are off, then again with them on. QSize(-1, -1)
    // leaves the size to the view, while the report's picture has a fixed width of 1080 and the
    // view's suitable height, drawn at factor 2.
    const int height = doshas->getSuitableVertSize();
    const QSize picture = doshas->getAsPicture(QSize(-1, -1), 1.0, true).size();
    const QSize reportPicture = doshas->getAsPicture(QSize(1080, height), 2.0, false).size();
    // The same view with its icons, for comparison.
    doshas->setShowIcons(true);
    const int iconsHeight = doshas->getSuitableVertSize();
    const QSize iconsPicture = doshas->getAsPicture(QSize(-1, -1), 1.0, true).size();
    const QSize iconsReportPicture = doshas->getAsPicture(QSize(1080, iconsHeight), 2.0, false).size();
    // The icons must be off again before the saved picture and the report's picture are made, as
    // both are compared with the sizes measured without icons.
    doshas->setShowIcons(false);
    QVERIFY(height < iconsHeight);
    QVERIFY(picture.height() < iconsPicture.height());
    QVERIFY(reportPicture.height() < iconsReportPicture.height());

    // "Save as picture" on the Doshas tab.
    const QString png = m_dir.filePath(QStringLiteral("cmpreports-doshas.png"));
    guard->handler->answerFile(png);
    w.pictureButton()->click();
    QCOMPARE(QImage(png).size(), picture);

    // The report's picture and the height it is shown at.
    EnergyCompareReport direct(false, false, true, false, false);
    direct.setDataFileList(w.scans());
    direct.setActiveModules({ QStringLiteral("doshas") });
    w.addReportPictures(&direct);
    QCOMPARE(direct.resources().value(QUrl(QStringLiteral("doshas.png"))).value<QPixmap>().size(),
             reportPicture);
    // Height and width shrink by the same factor, which keeps the proportions: 45 % of the drawing
    // width 1080 is 486.
    QCOMPARE(direct.reportValue(QStringLiteral("DOSHASHEIGHT")).toInt(),
             int(std::floor(height * 0.45 + 0.5)));
    QCOMPARE(direct.reportValue(QStringLiteral("DOSHASWIDTH")).toInt(), 486);
}

// The scan without a field stands in the middle on purpose of the numbering: Boris, Carl and Anna
// are scans 0, 1 and 2, but the aura view holds only Boris as data set 0 and Anna as data set 1.
// Code that mixed up the two numberings would give Anna's picture the name aura1.
void TestCompareReports::scanWithoutEnergyField()
{
    auto guard = ScriptedDialogHandler::install();
    // Boris and Carl have the same fields; Anna is a woman.
    const QString paths[] = { m_full[0], m_noField, m_full[1] };
    const char *names[] = { "Boris", "Carl", "Anna" };
    for (int j = 0; j < 3; ++j)
        put(621 + j, ExperimentTypes::FULL_SCAN, QString::fromLatin1(names[j]), j == 2, paths[j]);
    CompareWindow w;
    w.resize(1200, 800);
    w.show();
    w.compare(ExperimentTypes::FULL_SCAN);
    w.waitUntilLoaded();
    QCOMPARE(w.scans().size(), 3);
    QCOMPARE(w.auraView()->count(), 2);
    QCOMPARE(w.balanceLegend()->count(), 3);

    EnergyCompareReport report(false, false, false, false, false);
    report.setDataFileList(w.scans());
    report.setActiveModules({ QStringLiteral("efield"), QStringLiteral("energybalance") });
    w.addReportPictures(&report);
    // Each energy field picture carries its own scan's number; the scan without a field has none,
    // and every scan has its balance picture.
    const QMap<QUrl, QVariant> pictures = report.resources();
    QVERIFY(pictures.contains(QUrl(QStringLiteral("aura0.png"))));
    QVERIFY(!pictures.contains(QUrl(QStringLiteral("aura1.png"))));
    QVERIFY(pictures.contains(QUrl(QStringLiteral("aura2.png"))));
    for (int j = 0; j < 3; ++j)
        QVERIFY(pictures.contains(QUrl(QStringLiteral("balance%1.png").arg(j))));
    // Carl's and Anna's balance pictures must differ, which catches one picture being stored under
    // several names.
    QVERIFY(pictures.value(QUrl(QStringLiteral("balance1.png"))).value<QPixmap>().toImage()
            != pictures.value(QUrl(QStringLiteral("balance2.png"))).value<QPixmap>().toImage());
    // Anna's field is the second data set of the view: drawn alone it is what aura2 shows.
    w.auraView()->setDrawAura(true);
    w.auraView()->hideAllAuras();
    // Data set 1 is compared with aura2 because the picture is named after the scan, not after its
    // place in the view.
    w.auraView()->setVisibleAura(1, true);
    w.auraView()->getLegendWidget()->setCurrentRow(1);
    QPixmap anna = w.auraView()->getAsPicture(QSize(540, 220), true, 3.0, false, false, PALETTE_NEW);
    anna.setDevicePixelRatio(1.0);
    QCOMPARE(pictures.value(QUrl(QStringLiteral("aura2.png"))).value<QPixmap>().toImage(), anna.toImage());
    // Boris's field, the first data set, is what aura0 shows.
    w.auraView()->hideAllAuras();
    w.auraView()->setVisibleAura(0, true);
    w.auraView()->getLegendWidget()->setCurrentRow(0);
    QPixmap boris = w.auraView()->getAsPicture(QSize(540, 220), true, 3.0, false, false, PALETTE_NEW);
    boris.setDevicePixelRatio(1.0);
    QCOMPARE(pictures.value(QUrl(QStringLiteral("aura0.png"))).value<QPixmap>().toImage(), boris.toImage());

    // The report names only pictures it holds: no energy field paragraph for Carl, and Anna's, the
    // second one shown, shares Boris's page.
    const QString html = report.content();
    QStringList named;
    static const QRegularExpression source(QStringLiteral("<img src=\"([^\"]+)\""));
    for (auto it = source.globalMatch(html); it.hasNext();) {
        const QString name = it.next().captured(1);
        named.append(name);
        // Names starting with ":/" are resources built into the program, so they need not be among
        // the report's pictures; any other name must be.
        QVERIFY2(name.startsWith(QLatin1String(":/")) || pictures.contains(QUrl(name)), qPrintable(name));
    }
    QVERIFY(named.contains(QStringLiteral("aura0.png")));
    QVERIFY(named.contains(QStringLiteral("aura2.png")));
    QVERIFY(!named.contains(QStringLiteral("aura1.png")));
    QVERIFY(named.contains(QStringLiteral("balance1.png")));
    const int annaAt = html.indexOf(QStringLiteral("<img src=\"aura2.png\""));
    // Searching backwards from the picture finds the paragraph that holds it. The class text is
    // left open after "subdescr" because further classes may follow, and a page break class would
    // stand between this point and the picture.
    const int paragraph = html.lastIndexOf(QStringLiteral("<p align=\"center\" class=\"subdescr"), annaAt);
    QVERIFY(paragraph >= 0);
    QVERIFY(!html.mid(paragraph, annaAt - paragraph).contains(QStringLiteral("pagebreak")));

    // The report the user opens shows every picture it names: none is the editor's error picture.
    guard->handler->answerDialog(QDialog::Accepted, [](QDialog *dialog) {
        auto *options = qobject_cast<FullReportOptionsDialog *>(dialog);
        QVERIFY(options);
        QVERIFY(options->modules().contains(QStringLiteral("efield")));
    });
    w.reportButton()->click();
    QCOMPARE(editors(w).size(), 1);
    QTextDocument *document = editors(w).first()->editor()->document();
    const QImage error = ExtTextBrowser::errorPicture();
    QStringList shown;
    // Inline images are fragments with an image format inside the text blocks, so walking the
    // blocks finds the pictures as the document shows them, independent of the HTML searched
    // above.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QString name = format.toImageFormat().name();
            shown.append(name);
            const QVariant resource = document->resource(QTextDocument::ImageResource, QUrl(name));
            QVERIFY2(resource.isValid(), qPrintable(name));
            // A valid resource is not enough, since the error picture is valid too. The document
            // may hold an image or a pixmap, so both kinds are brought to QImage before comparing.
            const bool isError = (resource.type() == QVariant::Image && resource.value<QImage>() == error)
                || (resource.type() == QVariant::Pixmap && resource.value<QPixmap>().toImage() == error);
            QVERIFY2(!isError, qPrintable(name));
        }
    }
    QVERIFY(shown.contains(QStringLiteral("aura0.png")));
    QVERIFY(shown.contains(QStringLiteral("aura2.png")));
    QVERIFY(!shown.contains(QStringLiteral("aura1.png")));
}

// Creates the application object and runs the test slots in the order they are declared. The moc
// output is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestCompareReports)
#include "tst_comparereports.moc"
