// The full-scan window's form and the window built on it before any scan is loaded: object names,
// texts, keys, page order, the stored tab order and the view settings.

#include "analysiszoneslist.h"
#include "appconfig.h"
#include "appenginewidgets.h"
#include "auradetailswidget.h"
#include "aurawidget.h"
#include "colorcontrast.h"
#include "directionisolates.h"
#include "energywindow.h"
#include "fakethemechangedetector.h"
#include "fingerpanel.h"
#include "fingersgridwidget.h"
#include "formhandlers.h"
#include "hzonesbarwidget.h"
#include "languageitem.h"
#include "languagemanager.h"
#include "linkopener.h"
#include "multiimagepanel.h"
#include "sebcontainerwidget.h"
#include "textorder.h"
#include "thememanager.h"
#include "translatedtables.h"
#include "ui_energywindow.h"
#include "userdata.h"

#include <QAbstractTextDocumentLayout>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QTranslator>
#include <QTreeWidget>

#include <QAction>
#include <QJsonDocument>
#include <QLabel>
#include <QMovie>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

// Where each character of text starts when a widget lays the text out in one line in the given
// direction (the bidirectional order the tree and labels paint in).
QVector<qreal> characterPositions(const QString &text, Qt::LayoutDirection direction, const QFont &font)
{
    // Builds one layout for the whole string and reads every position from it. The result is
    // indexed by the place of a character in the string, not on the screen. A caller can thus tell
    // the painted order from the numbers: where x grows from one index to the next, the run reads
    // left to right.
    const OneLineLayout line(text, direction, font);
    QVector<qreal> positions;
    // The index counts QString's 16-bit units, so an offset found with indexOf() in the same
    // string can be used directly in the returned vector, as the callers do.
    for (int i = 0; i < text.size(); ++i)
        positions.append(line.x(i));
    return positions;
}

// The rectangles of the lines of the text box's document that are in sight, in window coordinates.
QVector<QRect> visibleTextLines(const QTextEdit *edit, const QWidget *window)
{
    // Walks the laid-out blocks of the document and carries each line through three coordinate
    // systems: the block's own, the viewport's and the window's. The result can be compared with
    // any other rectangle mapped to the same window. It reflects the layout and scroll position at
    // the time of the call, so pending resizes have to be handled first.
    QVector<QRect> lines;
    const QWidget *viewport = edit->viewport();
    // The layout measures from the top of the document. Taking the scroll values away turns that
    // into viewport coordinates: a block at y 300 in a box scrolled by 250 lies at y 50 in the
    // viewport.
    const QPoint scroll(edit->horizontalScrollBar()->value(), edit->verticalScrollBar()->value());
    QAbstractTextDocumentLayout *layout = edit->document()->documentLayout();
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
        const QPointF origin = layout->blockBoundingRect(block).topLeft() - scroll;
        const QTextLayout *text = block.layout();
        for (int i = 0; i < text->lineCount(); ++i) {
            // naturalTextRect() covers only the part of the line that the text takes up, not the
            // full width on offer, so the empty end of a short line does not count as text.
            // toAlignedRect() rounds outwards, so a pixel that is touched only in part still
            // belongs to the line.
            const QRect line = text->lineAt(i).naturalTextRect().translated(origin).toAlignedRect();
            const QRect shown = line.intersected(viewport->rect());
            // A line scrolled half out of sight is kept with its visible part only, and one wholly
            // outside is dropped. Lines without characters, such as those of an empty paragraph,
            // are left out because nothing can be covered there.
            if (!shown.isEmpty() && text->lineAt(i).textLength() > 0)
                lines.append(QRect(viewport->mapTo(window, shown.topLeft()), shown.size()));
        }
    }
    return lines;
}

} // namespace

// Qt Test runs the private slots in the order of declaration, and a slot ending in _data fills the
// table for the slot it is named after. Some tests set up Ui_EnergyWindow on a bare QWidget to see
// the form alone; others build an EnergyWindow to see what the window makes of it. Settings,
// account data, theme, language and layout direction are shared by the whole process, so a test
// that changes one has to put it back or rely on init().
class TestEnergyWindowForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void actions_data();
    void actions();
    void pages();
    void widgetTexts_data();
    void widgetTexts();
    void freshWindow();
    void accountWording_data();
    void accountWording();
    void storedTabOrder();
    void viewSettings_data();
    void viewSettings();
    void paletteSwitches();
    void interpretationVideoFollowsTheInterfaceLanguage();
    void productsWaitingPictureMoves();
    void productsOnPaperInTheDarkTheme();
    void sideEnergiesStayReadableInANarrowWindow_data();
    void sideEnergiesStayReadableInANarrowWindow();
    void organValuesKeepTheirOrderRightToLeft_data();
    void organValuesKeepTheirOrderRightToLeft();
    void expandButtonCoversNoRecommendation_data();
    void expandButtonCoversNoRecommendation();
    void analysisHeadingsKeepTheScaleInOrder();
    void zoneLegends_data();
    void zoneLegends();
    void chakraHintReadsOnEitherTheme();
    void formHandlers();

private:
    // Holds the config.ini that the tests load. The folder is deleted with the test object, so
    // nothing stored here reaches a later run.
    QTemporaryDir m_dir;
};

void TestEnergyWindowForm::initTestCase()
{
    // A failed check in this slot makes Qt Test skip all the tests, so none of them runs without
    // its own settings folder.
    QVERIFY(m_dir.isValid());
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
}

void TestEnergyWindowForm::cleanupTestCase()
{
    // A run of selected tests need not have brought the engine to life, so its existence is asked
    // for first and it is freed only if it is there.
    if (AppEngineWidgets::exists())
        AppEngineWidgets::free();
}

// Runs before every test and also before every data row. Without it the palette and diagram that
// one row of viewSettings() leaves stored would be the starting state of the next row, and the tab
// order of storedTabOrder() would hide pages in later tests.
void TestEnergyWindowForm::init()
{
    for (const char *key : { "viewFullScan/tabs", "viewFullScan/palette", "viewFullScan/paletteAura",
                             "viewFullScan/areaDiagramOn" })
        AppConfig::instance()->remove(QString::fromLatin1(key));
    // accountWording() loads an account's answer into this shared object. The reset keeps those
    // names out of the windows that other tests build.
    UserData::instance()->reset();
}

void TestEnergyWindowForm::actions_data()
{
    // The values streamed into newRow() below must follow the order and the types of these
    // columns. The plain C strings of the table become QString when they are streamed, which is
    // why all six columns are declared as such.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("page");

    const struct
    {
        // An empty field has a meaning of its own. An empty tip stands for a tool tip that falls
        // back to the action's text. An empty page stands for an action that opens no page, which
        // must then not be checkable and is not triggered by the test.
        const char *name, *key, *text, *tip, *icon, *page;
    } rows[] = {
        { "actionSummary", "", "Summary", "Summary", "summary.svg", "SummaryTab" },
        { "actionLifestyle", "lifestyle", "Lifestyle", "Lifestyle", "lifestyle.svg", "LifestyleTab" },
        { "actionEnergy_field", "fullscan", "Energy field", "Energy field", "aura.svg", "EnergyFieldTab" },
        { "actionChakras", "chakras", "Chakras", "Chakras", "chakras.svg", "ChakrasFieldTab" },
        { "actionDoshas", "doshas", "Doshas", "", "ayurveda.svg", "DoshasTab" },
        { "actionVertebras", "vertebras", "Vertebrae", "Vertebrae", "vertebra.svg", "VertebrasTab" },
        { "actionTeeth", "teeth", "Teeth", "Teeth", "teeth.svg", "TeethTab" },
        { "actionEnneagram", "enneagram", "Enneagram", "Enneagram", "enneagram.svg", "EnneagramTab" },
        { "actionAnalysis", "analysis", "Analysis", "Analysis", "analysis.svg", "AnalysisTab" },
        { "actionDiagram", "diagram", "Diagrams", "Diagrams", "diagram.svg", "DiagramTab" },
        { "actionBalance", "balance", "Balance", "Balance", "balance.svg", "BalanceTab" },
        { "actionScreening", "screening", "Organs energy", "Organs energy", "organs_energy.svg",
          "ScreenTab" },
        { "actionYinYang", "yinyang", "Yin Yang", "Yin Yang", "yin-yang.svg", "YinYangTab" },
        { "actionBiorhythms", "biorhytms", "Biorhythms", "Biorhythms", "biorthythms.svg", "BiorhytmsTab" },
        { "actionProducts", "products", "Products", "Products", "cart.svg", "ProductsTab" },
        // The partner page shares the first one's key (one tab in the settings) but has a name of
        // its own, or the two would read alike beside each other and in the tool bar's menu.
        { "actionProducts2", "products", "Partner products", "Partner products", "cart.svg", "Products2Tab" },
        { "actionFingers", "fingers", "Fingers", "Fingers", "one_finger.svg", "FingersTab" },
        { "actionConclusions", "", "Report", "", "printer.svg", "" },
        { "actionExportParameters", "", "Export", "Export", "file-delimited.svg", "" },
    };
    // Each row bears the action's object name, so a failure names the action and one row can be
    // run alone, for example as actions:actionTeeth.
    for (const auto &r : rows)
        QTest::newRow(r.name) << r.name << r.key << r.text << r.tip << r.icon << r.page;
}

void TestEnergyWindowForm::actions()
{
    QFETCH(QString, name);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QString, icon);
    QFETCH(QString, page);

    // Checks the action twice: first in the bare form, for its texts and properties, then in a
    // real window, for the page it opens. The window may replace texts with the account's wording,
    // so the texts are read from the form.
    QWidget host;
    Ui_EnergyWindow ui;
    ui.setupUi(&host);
    auto *action = host.findChild<QAction *>(name);
    QVERIFY(action);
    // The key is a dynamic property. A property that was never set reads as an empty string, so
    // the rows with an empty key also accept an action without one.
    QCOMPARE(action->property("key").toString(), key);
    QCOMPARE(action->text(), text);
    // A tool tip left empty shows the text; only the Doshas and Report actions have none of their own.
    QCOMPARE(action->toolTip(), toolTip.isEmpty() ? QString(text).remove(QLatin1Char('&')) : toolTip);
    QVERIFY(!QIcon(QStringLiteral(":/images/icons/") + icon).isNull());
    // Ties the check mark to the page: 17 of the 19 rows name a page and must be checkable, the
    // report and export actions must not be.
    QCOMPARE(action->isCheckable(), !page.isEmpty());
    QCOMPARE(action->property("first").toBool(), name == QLatin1String("actionSummary"));
    QVERIFY(ui.mainToolBar->actions().contains(action));

    // The window's tab handler shows the page.
    EnergyWindow window;
    if (!page.isEmpty()) {
        // The action is looked up again by name, because the one found above belongs to the bare
        // form, where no window handler is connected.
        window.findChild<QAction *>(name)->trigger();
        QCOMPARE(window.form()->stackedWidget->currentWidget()->objectName(), page);
    }
}

void TestEnergyWindowForm::pages()
{
    QWidget host;
    Ui_EnergyWindow ui;
    ui.setupUi(&host);
    QCOMPARE(host.objectName(), QStringLiteral("EnergyWindow"));
    QCOMPARE(host.size(), QSize(1171, 543));
    // Comparing the whole list checks number, names and order in one go. A page added, removed or
    // moved in the form fails here, and the list has to change with it.
    const QStringList expected { "SummaryTab",  "FingersTab",   "EnergyFieldTab", "ChakrasFieldTab",
                                 "YinYangTab",  "DoshasTab",    "LifestyleTab",   "EnneagramTab",
                                 "TeethTab",    "VertebrasTab", "DiagramTab",     "BalanceTab",
                                 "ScreenTab",   "AnalysisTab",  "BiorhytmsTab",   "ProductsTab",
                                 "Products2Tab" };
    QStringList names;
    for (int i = 0; i < ui.stackedWidget->count(); ++i)
        names << ui.stackedWidget->widget(i)->objectName();
    QCOMPARE(names, expected);
    QStringList toolbar;
    for (QAction *action : ui.mainToolBar->actions())
        toolbar << action->objectName();
    // actions() also returns separators, so the count covers everything on the tool bar. The 19
    // entries match the 19 rows of actions_data(), and a new action needs a change in both places.
    QCOMPARE(toolbar.size(), 19);
    QCOMPARE(toolbar.first(), QStringLiteral("actionSummary"));
    QCOMPARE(toolbar.last(), QStringLiteral("actionExportParameters"));
    QCOMPARE(ui.mainToolBar->iconSize(), QSize(16, 16));
    QCOMPARE(ui.mainToolBar->property("class").toString(), QStringLiteral("tabtoolbar"));
    QCOMPARE(ui.stackedWidget->property("class").toString(), QStringLiteral("tabarea"));

    // Every picture and information button of the pages.
    int pictureButtons = 0;
    // The search goes through all levels below the host, so buttons are found on every page,
    // whether it is the current one or not. They are told apart by the end of their object names,
    // so a new picture or information button that keeps to the naming is checked here without
    // further work.
    for (auto *button : host.findChildren<QToolButton *>()) {
        if (button->objectName().endsWith(QLatin1String("SaveAsPictureButton"))) {
            ++pictureButtons;
            QCOMPARE(button->toolTip(), QStringLiteral("Save as picture"));
            QCOMPARE(button->iconSize(), QSize(24, 24));
        } else if (button->objectName().endsWith(QLatin1String("InfoButton"))) {
            QCOMPARE(button->toolTip(), QStringLiteral("Information"));
            QCOMPARE(button->property("class").toString(), QStringLiteral("btn-danger-std"));
        }
    }
    // The count keeps the loop from passing on nothing if the names change. It agrees with the 14
    // SaveAsPictureButton handlers listed in formHandlers(); the button that saves all pictures
    // has another ending and is not counted.
    QCOMPARE(pictureButtons, 14);
}

void TestEnergyWindowForm::widgetTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cssClass");

    const struct
    {
        // These are the texts before any window code has run. "TextLabel" is what Qt Designer
        // writes into a new label, so those labels get their real text only at run time, and the
        // empty ones likewise hold nothing in the form.
        const char *name, *text, *cls;
    } rows[] = {
        { "SummaryHeaderLabel", "Summary", "largetitle" },
        { "SummaryReportButton", "Report", "btn-info btn_big" },
        { "label_4", "Fingers", "largetitle" },
        { "EnergyHeaderLabel", "Energy", "largetitle" },
        { "ChakrasHeaderLabel", "Chakras", "largetitle" },
        { "BalancedChakrasButton", "See balanced view", "" },
        { "ChakraSimpleViewButton", "Colored view", "" },
        { "ChakraOnlyCentersButton", "Nervous centers", "" },
        { "ChakrasDynamicButton", "Dynamic", "btn-info" },
        { "ChakraDetailsLabel", "Description", "panellabel" },
        { "label_15", "Yin \u2013 Yang balance", "largetitle" },
        { "YinYangLeftNameLabel", "Left side", "headline" },
        { "YinYangRightNameLabel", "Right side", "headline" },
        { "YinYangOrgNameLabel", "TextLabel", "subtitle" },
        { "YinYangTreeLabel", "Meridian", "panellabel" },
        { "YinYangDescrHeaderLabel", "Description", "panellabel" },
        { "DoshasHeaderLabel", "Doshas", "largetitle" },
        { "LifestyleHeaderLabel", "Lifestyle", "largetitle" },
        { "EnneagramHeaderLabel", "Enneagram", "largetitle" },
        { "TeethHeaderLabel", "Teeth", "largetitle" },
        { "VertebrasHeaderLabel", "Vertebrae", "largetitle" },
        { "AreaDiagramButton", "Area diagram", "largetitle" },
        { "EnergyDiagramButton", "Energy diagram", "largetitle" },
        { "OptimalHealthStatusButton", "See optimal area diagram", "" },
        { "OptimalEnergyStatusButton", "See optimal energy diagram", "" },
        { "ShowHealthStatusButton", "Show area diagram", "" },
        { "HSLabel", "TextLabel", "subtitle" },
        { "label_10", "Energy balance", "largetitle" },
        { "label_14", "Organs energy", "largetitle" },
        { "ScreenTreeLabel", "Organs and systems", "panellabel" },
        { "ScreenLegendLabel", "", "smallfont" },
        { "AnalysisHeaderLabel", "Energy Scan Analysis", "largetitle" },
        { "label", "Recommendations", "title" },
        { "BiorhytmsHeaderLabel", "Biorhythms", "largetitle" },
        { "ProductsHeaderLabel", "", "largetitle" },
        { "Products2HeaderLabel", "", "largetitle" },
    };
    // The Yin Yang heading holds an en dash, which lies outside ASCII, so the bytes are explicitly
    // read as UTF-8.
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString::fromUtf8(r.name) << QString::fromUtf8(r.text) << r.cls;
}

void TestEnergyWindowForm::widgetTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, cssClass);

    QWidget host;
    Ui_EnergyWindow ui;
    ui.setupUi(&host);
    QWidget *widget = host.findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    // Labels and buttons both have a property named "text", so reading it by name serves both
    // without a cast to either type. The style class on the next line is a dynamic property and
    // reads as empty where the form sets none.
    QCOMPARE(widget->property("text").toString(), text);
    QCOMPARE(widget->property("class").toString(), cssClass);
}

void TestEnergyWindowForm::freshWindow()
{
    // init() has removed the stored view settings, so this window shows the defaults: the summary
    // page and the area diagram.
    EnergyWindow window;
    Ui_EnergyWindow *ui = window.form();
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->SummaryTab);
    QVERIFY(ui->AreaDiagramButton->isChecked());
    QCOMPARE(ui->DiagramStack->currentWidget(), ui->AreaDiagramPage);
    // The window is never shown here, so isVisible() would be false for every child. isHidden()
    // tells whether the button itself was hidden, which is the question here.
    QVERIFY(ui->OptimalEnergyStatusButton->isHidden());
    // One action for each of the 17 pages of the stack. They share one exclusive group, so
    // checking one page's action unchecks the last.
    QCOMPARE(window.pageActions().size(), 17);
    QCOMPARE(window.tabGroup()->actions(), window.pageActions());
    QVERIFY(window.tabGroup()->isExclusive());

    const QList<EnergyWindow::TabAction> tabs = window.tabActions();
    // The summary page is missing from this list, which leaves 16 of the 17 pages. Counted like
    // the rows of actions_data() without the summary, lifestyle is at 0, the two product pages at
    // 13 and 14, and fingers at 15.
    QCOMPARE(tabs.size(), 16);
    QCOMPARE(std::get<2>(tabs.first()), QStringLiteral("lifestyle"));
    QCOMPARE(std::get<0>(tabs.at(13)), QStringLiteral("Products"));
    QCOMPARE(std::get<0>(tabs.at(14)), QStringLiteral("Partner products"));
    // Both product pages carry the same key.
    QCOMPARE(std::get<2>(tabs.at(13)), QStringLiteral("products"));
    QCOMPARE(std::get<2>(tabs.at(14)), QStringLiteral("products"));
    QCOMPARE(window.summaryCards().size(), 9);
    QVERIFY(window.getToolbarWidget() == ui->mainToolBar);
    QVERIFY(window.meridianPictures()->count() == 12);
    QVERIFY(!window.meridianPictures()->getImage(0).isNull());
    // The form alone says "Organs and systems", as widgetTexts() checks; the window adds what the
    // two values in brackets behind each name are.
    QCOMPARE(ui->ScreenTreeLabel->text(), QStringLiteral("Organs and systems (Energy/Balance)"));
}

void TestEnergyWindowForm::accountWording_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("analysis");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("vertebrae");

    // This row has ordinary names, a header that carries markup and a site whose address and name
    // hold characters special to HTML. It is the one row that sends "urls", so the tool tip checks
    // at the end of the test have something to find here.
    QTest::newRow("options sent") << QByteArray(
        R"({"errorcode":0,"functions":{"view":{"analysis_name":"Auswertung",
             "analysis_header":"Energy <b>check</b>","vertebras_name":"Spine"},
             "urls":{"site":"https://example.org/?a=1&b=\"2\"","site_name":"<Shop>"}}})")
                                  << "Auswertung"
                                  << "Energy <b>check</b>"
                                  << "Spine";
    // Names that look like markup, with a tag, a bare "<60" and an ampersand, have to come out
    // character for character. The header holds entities already, and they must not be decoded
    // into a tag on the way to the screen.
    QTest::newRow("markup in names") << QByteArray(
        R"({"errorcode":0,"functions":{"view":{"analysis_name":"<h1>BIG</h1>pulse <60 & a<b>c</b>",
             "analysis_header":"&lt;img src=x&gt;","vertebras_name":"<i>Spine</i>"}}})")
                                     << "<h1>BIG</h1>pulse <60 & a<b>c</b>"
                                     << "&lt;img src=x&gt;"
                                     << "<i>Spine</i>";
    // An answer without view options leaves these names empty. The window then shows empty texts
    // and not the "Analysis" and "Vertebrae" of the form.
    QTest::newRow("no options") << QByteArray(R"({"errorcode":0,"functions":{}})") << ""
                                << ""
                                << "";
}

void TestEnergyWindowForm::accountWording()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, analysis);
    QFETCH(QString, header);
    QFETCH(QString, vertebrae);

    // The account's answer has to be in place before the window is built, since the names are
    // checked straight after construction with no update in between.
    UserData::instance()->load(QJsonDocument::fromJson(answer).object());
    EnergyWindow window;
    Ui_EnergyWindow *ui = window.form();
    QCOMPARE(ui->actionAnalysis->text(), analysis);
    QCOMPARE(ui->AnalysisHeaderLabel->text(), header);
    QCOMPARE(ui->actionVertebras->text(), vertebrae);
    QCOMPARE(ui->VertebrasHeaderLabel->text(), vertebrae);
    // The account's names are shown as they are, in the headers and in the tool tips.
    const auto shown = [](const QString &text, bool rich) {
        // Renders the text as a label or tool tip would and returns the characters a reader sees.
        // If "<i>Spine</i>" were taken as rich text it would come back as "Spine" and differ from
        // the account's name; as plain text it comes back whole.
        QTextDocument document;
        if (rich)
            document.setHtml(text);
        else
            document.setPlainText(text);
        return document.toPlainText();
    };
    for (QLabel *label : { ui->AnalysisHeaderLabel, ui->VertebrasHeaderLabel }) {
        // Follows the rule QLabel itself uses: rich text if the format says so, and under AutoText
        // if the content looks like markup. The test therefore renders the text in the same way as
        // the label.
        const bool rich = label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        QCOMPARE(shown(label->text(), rich), label == ui->AnalysisHeaderLabel ? header : vertebrae);
    }
    for (QAction *action : { ui->actionAnalysis, ui->actionVertebras }) {
        // A tool tip has no text format to set; Qt decides from the content alone. A name that
        // looks like markup must therefore be escaped in the tip, and once rendered it must read
        // the same as the action's text.
        const QString tip = action->toolTip();
        QCOMPARE(shown(tip, Qt::mightBeRichText(tip)), action->text());
    }
    // The site's address and name are outside text: escaped in the tool tip's link.
    const QString tip = ui->CreateMusicButton->toolTip();
    // A raw "<Shop>" would be taken for a tag and vanish from the tip, and a raw quotation mark in
    // the address would end the link's attribute early.
    QVERIFY(!tip.contains(QStringLiteral("<Shop>")));
    QVERIFY(!tip.contains(QStringLiteral("\"2\"")));
}

void TestEnergyWindowForm::storedTabOrder()
{
    AppConfig *config = AppConfig::instance();
    // Each entry pairs a tab's key with whether it is shown, and the order of the entries is the
    // order of the tabs. The entries are out of the usual order on purpose, and "unknown" belongs
    // to no page: it must neither leave a gap nor stop the entries behind it from being applied.
    config->setKeyValue<bool>(QStringLiteral("viewFullScan/tabs"),
                              { { QStringLiteral("chakras"), true },
                                { QStringLiteral("lifestyle"), false },
                                { QStringLiteral("unknown"), true },
                                { QStringLiteral("products"), false },
                                { QStringLiteral("fingers"), true } });
    EnergyWindow window;
    const QList<QAction *> actions = window.form()->mainToolBar->actions();
    // The summary has no key and so no entry in the stored list; it keeps the first place and the
    // stored tabs follow it.
    QCOMPARE(actions.at(0), window.form()->actionSummary);
    QCOMPARE(actions.at(1), window.form()->actionChakras);
    // The visible flag of an action does not depend on its window being shown, so it can be read
    // here although the window never appears.
    QVERIFY(!window.form()->actionLifestyle->isVisible());
    QVERIFY(window.form()->actionLifestyle->property("hidden").toBool());
    // The one "products" entry hides both product pages, which stay side by side.
    for (QAction *products : { window.form()->actionProducts, window.form()->actionProducts2 }) {
        QVERIFY(!products->isVisible());
        QVERIFY(products->property("hidden").toBool());
    }
    // "products" stands right before "fingers" in the stored order, and its one entry places two
    // actions. If the first is at n, the partner page is at n + 1 and fingers at n + 2.
    const int first = actions.indexOf(window.form()->actionProducts);
    QCOMPARE(actions.indexOf(window.form()->actionProducts2), first + 1);
    QCOMPARE(actions.indexOf(window.form()->actionFingers), first + 2);
    QCOMPARE(window.form()->stackedWidget->currentWidget(), window.form()->SummaryTab);
}

void TestEnergyWindowForm::viewSettings_data()
{
    QTest::addColumn<int>("palette");
    QTest::addColumn<bool>("areaOn");
    // The first two rows differ in both settings, so each diagram is started from once with a
    // palette other than the fallback.
    QTest::newRow("grey, energy diagram") << 0 << false;
    QTest::newRow("energy palette") << 1 << true;
    // A damaged stored value falls back to the contrast palette.
    QTest::newRow("out of range") << 7 << true;
}

void TestEnergyWindowForm::viewSettings()
{
    QFETCH(int, palette);
    QFETCH(bool, areaOn);

    AppConfig *config = AppConfig::instance();
    // All three values are stored before the window is built, since it is their effect on a new
    // window that is tested.
    config->setValue(QStringLiteral("viewFullScan/palette"), palette);
    config->setValue(QStringLiteral("viewFullScan/paletteAura"), palette);
    config->setValue(QStringLiteral("viewFullScan/areaDiagramOn"), areaOn);
    {
        // The window lives in a block of its own because the checks after the block read what it
        // has stored by the time it is destroyed.
        EnergyWindow window;
        Ui_EnergyWindow *ui = window.form();
        const QList<QAction *> fingerActions { ui->actionShowOriginalImage, ui->actionShowOldPalette,
                                               ui->actionShowNewPalette };
        // Palette numbers run from 0 to 2 in the order of the three actions above: original
        // picture, old palette, new palette. A stored 0 or 1 is used as it is, while 7 lies
        // outside the range and is expected to show as 2.
        const int shown = palette >= 0 && palette <= 2 ? palette : 2;
        for (int i = 0; i < 3; ++i)
            QCOMPARE(fingerActions.at(i)->isChecked(), i == shown);
        for (FingerPanel *panel : window.fingersGrid()->getPanels())
            QCOMPARE(panel->showImagePalette(), shown);
        QCOMPARE(int(window.auraWidget()->imagePalette()), shown);
        // The energy field's details show its pictures in the same palette from the start.
        auto *details = window.findChild<AuraDetailsWidget *>();
        QVERIFY(details);
        QVERIFY(details->fingerPanel());
        QCOMPARE(details->fingerPanel()->showImagePalette(), shown);
        QCOMPARE(ui->DiagramStack->currentWidget(), areaOn ? ui->AreaDiagramPage : ui->EnergyDiagramPage);
        // Each of the two buttons goes with one diagram, so exactly one of them may be left
        // unhidden. isHidden() is used because the window is not shown.
        QCOMPARE(ui->OptimalHealthStatusButton->isHidden() == false, areaOn);
        QCOMPARE(ui->ShowHealthStatusButton->isHidden() == false, !areaOn);

        // The user switches to the contrast palette and the other diagram; closing keeps both.
        ui->actionShowNewPalette->trigger();
        // Clicks whichever diagram button is not checked. Starting with areaOn false, the energy
        // diagram is shown, the area button is clicked and true is stored; hence the comparison
        // with !areaOn below.
        ui->AreaDiagramButton->isChecked() ? ui->EnergyDiagramButton->click()
                                           : ui->AreaDiagramButton->click();
    }
    // The new palette was chosen by hand in every row, so 2 is stored whether the row began with
    // 0, 1 or the damaged 7.
    QCOMPARE(config->intValue(QStringLiteral("viewFullScan/palette")), 2);
    QCOMPARE(config->boolValue(QStringLiteral("viewFullScan/areaDiagramOn")), !areaOn);
}

void TestEnergyWindowForm::paletteSwitches()
{
    EnergyWindow window;
    Ui_EnergyWindow *ui = window.form();
    FingerPanel *first = window.fingersGrid()->getPanels().first();
    // The spy watches one panel to count the signals; that the other panels follow is checked by
    // reading their palettes further down.
    QSignalSpy changed(first, &FingerPanel::showImagePaletteChanged);
    // The contrast palette is already shown: choosing it again changes nothing.
    ui->ShowNewPaletteButton->click();
    QCOMPARE(changed.count(), 0);
    ui->ShowOldPaletteButton->click();
    QCOMPARE(changed.count(), 1);
    QVERIFY(ui->actionShowOldPalette->isChecked());
    QVERIFY(!ui->actionShowNewPalette->isChecked());
    for (FingerPanel *panel : window.fingersGrid()->getPanels())
        QCOMPARE(panel->showImagePalette(), 1);
    // The finger pictures and the energy field keep separate palettes. After this click the energy
    // field is at 0 while the finger panels stay at the 1 chosen before.
    ui->ShowOriginalImageButtonAura->click();
    QCOMPARE(int(window.auraWidget()->imagePalette()), 0);
    QCOMPARE(first->showImagePalette(), 1);

    // Only the language part counts, in either case: "RU" and "ru_RU" lead to the same video,
    // another language to a different one.
    QVERIFY(EnergyWindow::interpretationVideo(QStringLiteral("RU"))
            == EnergyWindow::interpretationVideo(QStringLiteral("ru_RU")));
    QVERIFY(EnergyWindow::interpretationVideo(QStringLiteral("ru"))
            != EnergyWindow::interpretationVideo(QStringLiteral("de")));
    // The first colour is the "Increased" zone of the legends and is turned into that of the
    // "High" zone; the "Optimal" green is passed through unchanged. The values are those in
    // zoneLegends().
    QCOMPARE(window.correctSummaryColor(QColor(0xfb, 0xf9, 0xd2)), QColor(0xfc, 0xf5, 0xa5));
    QCOMPARE(window.correctSummaryColor(QColor(0xb3, 0xd7, 0x9c)), QColor(0xb3, 0xd7, 0x9c));
}

void TestEnergyWindowForm::interpretationVideoFollowsTheInterfaceLanguage()
{
    QList<QUrl> opened;
    // Puts a recorder in the place of the real opener, so a click adds its address to the list and
    // starts no browser. The opener that was set before is kept to be put back at the end.
    const LinkOpener::Opener previous = LinkOpener::setOpener([&opened](const QUrl &url) {
        opened << url;
        return true;
    });
    const QLocale before;
    const QUrl russian = EnergyWindow::interpretationVideo(QStringLiteral("ru"));
    const QUrl other = EnergyWindow::interpretationVideo(QStringLiteral("en"));
    // If both languages led to one address, the comparison at the end could not tell a right
    // choice from a wrong one.
    QVERIFY(russian != other);

    // The program's engine, as at start-up; it reads its own settings file, so the test's file is
    // loaded again after it.
    AppEngineWidgets *engine = AppEngineWidgets::instance();
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    LanguageManager *languages = engine->languageManager();
    // Languages are chosen by their index in the manager's list, which is looked up by code here
    // so the test does not depend on the list's order. A language that is not there gives -1,
    // which the check below refuses.
    const auto indexOf = [languages](const QString &code) {
        const QVector<LanguageItem *> &items = languages->getLanguagesVector();
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i)->locale() == code)
                return i;
        return -1;
    };
    const int englishIndex = indexOf(QStringLiteral("en"));
    const int russianIndex = indexOf(QStringLiteral("ru"));
    QVERIFY(englishIndex >= 0 && russianIndex >= 0);
    // Runs on every way out from here on, also when a check fails and returns early. The window is
    // created after the guard, so it is destroyed first and does not see the language change back.
    const auto restore = qScopeGuard([&] {
        languages->setCurrentLangIndex(englishIndex);
        QLocale::setDefault(before);
        LinkOpener::setOpener(previous);
    });
    EnergyWindow window;

    // The interface switched to Russian on a German system.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    languages->setCurrentLangIndex(russianIndex);
    QCOMPARE(engine->getCurrentLanguageLocale(), QStringLiteral("ru"));
    window.interpretationButton()->click();
    // A Russian system with the interface in English.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    languages->setCurrentLangIndex(englishIndex);
    window.interpretationButton()->click();
    // A stored choice the interface does not show (written by hand, or by a newer version with a
    // language this one lacks): the video follows what the interface shows.
    AppConfig::instance()->setValue(QStringLiteral("lang/sellang"), QStringLiteral("ru"));
    QCOMPARE(engine->getCurrentLanguageLocale(), QStringLiteral("en"));
    window.interpretationButton()->click();
    // init() does not clear this key, so it is removed here, or the tests that follow would start
    // with a stored language.
    AppConfig::instance()->remove(QStringLiteral("lang/sellang"));

    // One address for each click, in order: interface Russian on a German system, interface
    // English on a Russian one, and interface English with "ru" stored.
    QCOMPARE(opened, QList<QUrl>({ russian, other, other }));
}

void TestEnergyWindowForm::productsOnPaperInTheDarkTheme()
{
    // The product report's text is black for print: on the dark theme it still stands on white.
    ThemeManager *theme = ThemeManager::instance();
    theme->setDetector(new FakeThemeChangeDetector(true));
    theme->init();
    // The automatic choice is switched off before the dark theme is set, so the theme under test
    // is the one chosen here and not the one the detector reports.
    theme->setAutoTheme(false);
    theme->setDarkTheme(true);
    EnergyWindow window;
    window.resize(900, 700);
    window.form()->actionProducts->trigger();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Makes sure that the dark theme has reached the window. On a light window the white page
    // below would prove nothing.
    QVERIFY(window.palette().color(QPalette::Window).lightness() < 60);
    for (QTextBrowser *products : { window.productsBrowser(), window.products2Browser() }) {
        products->setHtml(QStringLiteral("<p style=\"color: #000000\">Morning Balance Tea</p>"));
        const QImage page = products->viewport()->grab().toImage();
        QVERIFY(!page.isNull());
        // The short line of text stands at the top of the page, so a pixel next to the bottom
        // right corner shows bare paper.
        QCOMPARE(page.pixelColor(page.width() - 2, page.height() - 2), QColor(Qt::white));
    }
    // The theme manager is one object for the whole run, so the light theme is set again for the
    // tests that follow.
    theme->setDarkTheme(false);
}

void TestEnergyWindowForm::productsWaitingPictureMoves()
{
    // Looks at the picture file on its own first, so a missing file or a GIF format that Qt cannot
    // read is reported as such and not as a picture that does not move.
    QMovie loader(QStringLiteral(":/images/loader@2x.gif"));
    QVERIFY2(loader.isValid(), qPrintable(loader.lastErrorString()));
    QCOMPARE(loader.frameCount(), 12);

    EnergyWindow window;
    QTextBrowser *products = window.productsBrowser();
    products->resize(200, 120);
    // The image name in the text is not a path but the name of a resource in the document. The
    // same name is used below to fetch the frame that the window has put there.
    products->setHtml(QStringLiteral("<p align=\"center\"><img src=\"zf-wait-loader.gif\" width=\"24\" "
                                     "height=\"24\"/><br />Loading...</p>"));
    const QUrl name(QStringLiteral("zf-wait-loader.gif"));
    // Both sets hold raw picture bytes, so a picture seen before adds nothing and the size is the
    // number of different ones.
    QSet<QByteArray> frames;
    QSet<QByteArray> shown;
    // The macro evaluates the block again and again and handles events in between, which lets the
    // animation run. It stops once both sets hold three different pictures and fails after ten
    // seconds. Three frames in the document show that the resource is replaced; three different
    // grabs show that the box is also repainted.
    QTRY_VERIFY_WITH_TIMEOUT(
        ([&] {
            const QImage frame
                = products->document()->resource(QTextDocument::ImageResource, name).value<QImage>();
            if (!frame.isNull())
                frames.insert(
                    QByteArray(reinterpret_cast<const char *>(frame.constBits()), int(frame.sizeInBytes())));
            const QImage page = products->viewport()->grab().toImage();
            shown.insert(
                QByteArray(reinterpret_cast<const char *>(page.constBits()), int(page.sizeInBytes())));
            return frames.size() >= 3 && shown.size() >= 3;
        }()),
        10000);
    // The frame keeps its full 64 x 64 pixels in the document and is scaled to the 24 x 24 of the
    // text only when painted.
    QCOMPARE(products->document()->resource(QTextDocument::ImageResource, name).value<QImage>().size(),
             QSize(64, 64));
}

void TestEnergyWindowForm::sideEnergiesStayReadableInANarrowWindow_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");

    QTest::newRow("organs") << "ScreenTab"
                            << "LeftScreenValueLabel"
                            << "RightScreenValueLabel";
    QTest::newRow("yin yang") << "YinYangTab"
                              << "YinYangLeftValueLabel"
                              << "YinYangRightValueLabel";
}

void TestEnergyWindowForm::sideEnergiesStayReadableInANarrowWindow()
{
    QFETCH(QString, page);
    QFETCH(QString, left);
    QFETCH(QString, right);

    // A long translation of the energy line above each side's finger pictures, on a page that
    // is narrower than the two lines side by side: each line keeps all of its text, wrapped. The
    // form sits in a frame of fixed size, as in a main window that fills a narrow screen.
    QWidget frame;
    // A layout keeps a top-level window from becoming smaller than its minimum, which would hide
    // the fault this test looks for. As a child of the fixed frame, the form gets the 560 pixels
    // and no more.
    frame.setFixedSize(560, 900);
    QWidget host(&frame);
    Ui_EnergyWindow ui;
    ui.setupUi(&host);
    auto *tab = host.findChild<QWidget *>(page);
    QVERIFY(tab);
    ui.stackedWidget->setCurrentWidget(tab);
    const QString text = QStringLiteral("Energie des Organsystems 5.02 Joule (\u00d710\u02c9\u00b2)");
    for (const QString &name : { left, right }) {
        auto *label = host.findChild<QLabel *>(name);
        QVERIFY(label);
        label->setText(text);
    }
    // The size is given after the long texts are set, so the layout has to share out the narrow
    // width with them in place.
    host.setGeometry(frame.rect());
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    for (const QString &name : { left, right }) {
        auto *label = host.findChild<QLabel *>(name);
        // The space the label has is compared with what the same text needs when wrapped to that
        // width. A line too few shows in the height; a single word wider than the label shows in
        // the width.
        const QRect room = label->contentsRect();
        const QRect needed
            = label->fontMetrics().boundingRect(room, Qt::TextWordWrap | Qt::AlignCenter, text);
        QVERIFY2(room.width() >= needed.width() && room.height() >= needed.height(),
                 qPrintable(QStringLiteral("%1: %2x%3 shown of %4x%5")
                                .arg(name)
                                .arg(room.width())
                                .arg(room.height())
                                .arg(needed.width())
                                .arg(needed.height())));
    }
}

void TestEnergyWindowForm::organValuesKeepTheirOrderRightToLeft_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("pair");
    QTest::addColumn<QString>("run");

    // The run is what 5.1234 and 95.6 come to: the energy with two decimals, the balance rounded
    // to a whole percentage. Without a balance the slash and the second value are left out,
    // although the test hands over the same 95.6.
    QTest::newRow("system with balance")
        << QStringLiteral("\u0627\u0644\u0631\u0623\u0633") << true << QStringLiteral("(5.12/96%)");
    QTest::newRow("organ without balance")
        << QStringLiteral("\u0627\u0644\u0642\u0644\u0628") << false << QStringLiteral("(5.12)");
}

void TestEnergyWindowForm::organValuesKeepTheirOrderRightToLeft()
{
    QFETCH(QString, name);
    QFETCH(bool, pair);
    QFETCH(QString, run);

    // An Arabic organs tree: the value run after the organ's name reads "(5.12/96%)" from left to
    // right, each of its characters right of the one before, as in a left-to-right program.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // The layout direction belongs to the whole application, so it is put back however the test
    // ends.
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    EnergyWindow window;
    QTreeWidgetItem *row = window.addScreenTreeItem(name, 5.1234, 0, pair, 95.6, nullptr);
    const QString shown = row->text(0);
    // The row may hold invisible direction marks around the values. They are stripped for this
    // comparison, which is about the readable characters only.
    QCOMPARE(DirectionIsolates::stripped(shown), name + QLatin1Char(' ') + run);

    // Searched for in the row as it is, marks included, so the run has to be unbroken: any mark
    // may stand around it but not inside. The offset is above 0 because the name comes first.
    const int at = shown.indexOf(run);
    QVERIFY2(at > 0, qPrintable(shown));
    const QVector<qreal> x
        = characterPositions(shown, Qt::RightToLeft, window.form()->ScreenTreeWidget->font());
    // Each character must start right of the one before. Without isolation the opening bracket,
    // standing between Arabic letters and digits, would take the direction of the row and land
    // right of the number.
    for (int i = 1; i < run.size(); ++i)
        QVERIFY2(x.at(at + i) > x.at(at + i - 1),
                 qPrintable(QStringLiteral("\"%1\" stands left of \"%2\" in %3")
                                .arg(run.at(i))
                                .arg(run.at(i - 1))
                                .arg(run)));
    // The name stays right of its values.
    QVERIFY(x.at(0) > x.at(at + run.size() - 1));

    // Left to right the row is its characters only.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    // Nothing is stripped here, so a direction mark left in the text would fail the comparison.
    QCOMPARE(window.addScreenTreeItem(QStringLiteral("Head"), 5.1234, 1, pair, 95.6, nullptr)->text(0),
             QStringLiteral("Head ") + run);
}

void TestEnergyWindowForm::expandButtonCoversNoRecommendation_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QSize>("size");

    QTest::newRow("right to left, 1000 x 700") << Qt::RightToLeft << QSize(1000, 700);
    QTest::newRow("right to left, 1600 x 1000") << Qt::RightToLeft << QSize(1600, 1000);
    QTest::newRow("left to right, 1000 x 700") << Qt::LeftToRight << QSize(1000, 700);
    QTest::newRow("left to right, 1600 x 1000") << Qt::LeftToRight << QSize(1600, 1000);
}

void TestEnergyWindowForm::expandButtonCoversNoRecommendation()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QSize, size);

    // The recommendations of the analysis page start with a heading whose line reaches the far
    // side of the box: the expand button stands where it covers none of their lines, before and
    // after it is pressed.
    QGuiApplication::setLayoutDirection(direction);
    // Also covers the early returns of the checks, so a failing row does not leave the
    // right-to-left direction to the next.
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    EnergyWindow window;
    window.resize(size);
    Ui_EnergyWindow *ui = window.form();
    const QString heading = direction == Qt::RightToLeft
        ? QStringLiteral("\u062a\u0648\u0627\u0632\u0646 \u0627\u0644\u062c\u0647\u0627\u0632 "
                         "\u0627\u0644\u0648\u062f\u064a")
        : QStringLiteral("Stress");
    QString html;
    // The paragraphs repeat the heading 12, 24 and 36 times, which gives wrapped lines that run
    // across the box and more of them further down. With short text alone the button could miss
    // every line by luck.
    for (int i = 0; i < 3; ++i)
        html += QStringLiteral("<h2>%1</h2><p>%2</p>")
                    .arg(heading, QString(heading + QLatin1Char(' ')).repeated(12 * (i + 1)));
    ui->AnalysisRecommendationsText->setHtml(html);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QToolButton *analysis = nullptr;
    // The tool bar makes a button of its own for each action, found here by the action it stands
    // for. Clicking it takes the user's way to the page instead of calling the action directly.
    for (QToolButton *button : ui->mainToolBar->findChildren<QToolButton *>())
        if (button->defaultAction() == ui->actionAnalysis)
            analysis = button;
    QVERIFY(analysis);
    QTest::mouseClick(analysis, Qt::LeftButton);
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->AnalysisTab);
    // The button may be shown only after further events, so its visibility is waited for and not
    // checked once.
    QTRY_VERIFY(window.expandButton()->isVisible());

    // Two passes through the same checks: the first with the box as it opens, the second after the
    // click at the end of the first pass.
    for (const bool expanded : { false, true }) {
        // Lets pending layout work finish, so that the rectangles of the button and the lines
        // belong to the same state.
        QCoreApplication::processEvents();
        const QRect button(window.expandButton()->mapTo(&window, QPoint(0, 0)),
                           window.expandButton()->size());
        const QVector<QRect> lines = visibleTextLines(ui->AnalysisRecommendationsText, &window);
        // Without any line in sight the loop below would pass without having checked anything.
        QVERIFY(!lines.isEmpty());
        for (const QRect &line : lines)
            QVERIFY2(!line.intersects(button),
                     qPrintable(QStringLiteral("button %1,%2 %3x%4 over the line %5,%6 %7x%8")
                                    .arg(button.x())
                                    .arg(button.y())
                                    .arg(button.width())
                                    .arg(button.height())
                                    .arg(line.x())
                                    .arg(line.y())
                                    .arg(line.width())
                                    .arg(line.height())));
        // The whole button is in sight.
        QVERIFY(window.rect().contains(button));
        if (!expanded) {
            QTest::mouseClick(window.expandButton(), Qt::LeftButton);
            QVERIFY(window.expandButton()->isChecked());
            QCOMPARE(window.expandButton()->text(), QStringLiteral("Collapse"));
        }
    }
}

void TestEnergyWindowForm::analysisHeadingsKeepTheScaleInOrder()
{
    // Right to left, the heading of the sympathetic/parasympathetic bar ends with the energy unit's
    // scale "(\u00d710\u02c9\u00b2)" in its own order after the program turned to Arabic.
    const auto restore = qScopeGuard([] {
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        AnalysisZonesList::instance()->loadItems();
    });
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    // The items are loaded in English first, so the test starts from filled tables and sees
    // whether the rebuild really replaces their texts.
    AnalysisZonesList::instance()->loadItems();
    QTranslator arabic;
    QVERIFY(arabic.load(QStringLiteral(":/lang/lumetra_ar.qm")));
    QCoreApplication::installTranslator(&arabic);
    const auto english = qScopeGuard([&arabic] { QCoreApplication::removeTranslator(&arabic); });
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // Called once both translator and direction are set, and before the window is built, so that
    // the bar takes its title from the renewed tables.
    TranslatedTables::rebuild();
    EnergyWindow window;
    const QString title = window.analysisBars()->organsDisbalanceDominationBar()->title();
    const QString scale = QStringLiteral("(\u00d710\u02c9\u00b2)");
    // A title that still begins with the English word would mean that the translation did not
    // arrive, and the check of the order would be made on the wrong text.
    QVERIFY(!title.startsWith(QLatin1String("Balance")));
    // The title as hexadecimal character codes for the failure messages, since direction marks
    // cannot be seen in printed text.
    QString codes;
    for (const QChar c : title)
        codes += QString::number(c.unicode(), 16) + QLatin1Char(' ');
    const int at = title.indexOf(scale);
    QVERIFY2(at > 0, qPrintable(codes));
    // The bar writes its title in capitals.
    QFont capitals = window.font();
    capitals.setCapitalization(QFont::AllUppercase);
    for (const QFont &font : { window.font(), capitals }) {
        const QVector<qreal> x = characterPositions(title, Qt::RightToLeft, font);
        // The scale has seven characters, which makes six comparisons. Each must start right of
        // the one before, although the heading around it runs from right to left.
        for (int i = 1; i < scale.size(); ++i)
            QVERIFY2(x.at(at + i) > x.at(at + i - 1), qPrintable(codes));
    }
}

void TestEnergyWindowForm::zoneLegends_data()
{
    QTest::addColumn<QString>("name");
    // The page is needed only for the pictures at the end of the test; the checks of the legend
    // work on the label alone.
    QTest::addColumn<QString>("page");
    QTest::newRow("yin yang") << "YinYangLegendLabel"
                              << "YinYangTab";
    QTest::newRow("teeth") << "TeethLegendLabel"
                           << "TeethTab";
    // The legend of the vertebrae page bears the teeth legend's name with a number, so the pair of
    // label and page has to be read from this row and not from the name.
    QTest::newRow("vertebrae") << "TeethLegendLabel_2"
                               << "VertebrasTab";
    QTest::newRow("diagrams") << "DiagramLegendLabel"
                              << "DiagramTab";
    QTest::newRow("balance") << "BalanceLegendLabel"
                             << "BalanceTab";
}

// Each zone legend is one centred row without border: the zone's colour swatch 15 pixels wide,
// the zone's word on its own, and two no-break spaces before the next zone; "Lowered" never wraps.
void TestEnergyWindowForm::zoneLegends()
{
    QFETCH(QString, name);
    QFETCH(QString, page);

    QWidget host;
    Ui_EnergyWindow ui;
    ui.setupUi(&host);
    auto *label = host.findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->textFormat(), Qt::RichText);
    // The label's HTML is loaded into a document of its own, because there the table, its cells
    // and their formats can be asked for one by one.
    QTextDocument legend;
    legend.setHtml(label->text());
    // A table is a child frame of the document's root frame. Exactly one child means that the
    // legend is a single table with no other frame beside it.
    const QList<QTextFrame *> frames = legend.rootFrame()->childFrames();
    QCOMPARE(frames.size(), 1);
    auto *table = qobject_cast<QTextTable *>(frames.first());
    QVERIFY(table);
    QCOMPARE(table->rows(), 1);
    // Five zones take a swatch, a word and a gap each, but no gap follows the last: 5 * 3 - 1 =
    // 14.
    QCOMPARE(table->columns(), 14);
    const QTextTableFormat format = table->format();
    QCOMPARE(format.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(format.border(), 0.0);

    const QString space(QChar::Nbsp);
    const struct
    {
        QColor color;
        QString word;
    } zones[] = { { QColor(0xe6, 0x85, 0x9f), QStringLiteral("Low") },
                  { QColor(0xf0, 0xba, 0x8a), QStringLiteral("Lowered") },
                  { QColor(0xb3, 0xd7, 0x9c), QStringLiteral("Optimal") },
                  { QColor(0xfb, 0xf9, 0xd2), QStringLiteral("Increased") },
                  { QColor(0xfc, 0xf5, 0xa5), QStringLiteral("High") } };
    // Selects from the first to the last cursor position of the cell and returns just that cell's
    // text, with no-break spaces kept as they are.
    const auto cellText = [table](int column) {
        const QTextTableCell cell = table->cellAt(0, column);
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return cursor.selectedText();
    };
    // Qt's import keeps no trace of "nowrap": the cell is read in the text itself.
    QVERIFY(label->text().contains(QStringLiteral("<td nowrap>Lowered</td>")));
    const QVector<QTextLength> widths = format.columnWidthConstraints();
    QCOMPARE(widths.size(), 14);
    for (int zone = 0; zone < 5; ++zone) {
        // The swatches stand in columns 0, 3, 6, 9 and 12, each followed by its word and then the
        // gap. For the last zone that is 12 and 13; a column 14 does not exist, which is why the
        // gap is checked only for the first four.
        const int swatch = zone * 3;
        QCOMPARE(table->cellAt(0, swatch).format().background().color(), zones[zone].color);
        QCOMPARE(cellText(swatch), space);
        QCOMPARE(widths.at(swatch), QTextLength(QTextLength::FixedLength, 15));
        QCOMPARE(cellText(swatch + 1), zones[zone].word);
        if (zone < 4)
            QCOMPARE(cellText(swatch + 2), space + space);
    }

    // With LUMETRA_TEST_SHOTS naming a folder, the page with its legend goes there on both themes.
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    // An ordinary run ends here. What follows writes pictures for a person to look at and is done
    // only when asked for.
    if (shots.isEmpty())
        return;
    QVERIFY(QDir().mkpath(shots));
    ThemeManager *theme = ThemeManager::instance();
    theme->setDetector(new FakeThemeChangeDetector(false));
    theme->init();
    theme->setAutoTheme(false);
    for (bool dark : { false, true }) {
        theme->setDarkTheme(dark);
        // A new window is built for each theme, so each picture shows a window that started in it.
        EnergyWindow window;
        window.resize(900, 600);
        window.form()->stackedWidget->setCurrentWidget(window.findChild<QWidget *>(page));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString look = dark ? QStringLiteral("dark") : QStringLiteral("light");
        QVERIFY(window.findChild<QLabel *>(name)->grab().save(
            QStringLiteral("%1/legend-%2-%3.png").arg(shots, name, look)));
        QVERIFY(window.grab().save(QStringLiteral("%1/page-%2-%3.png").arg(shots, page, look)));
    }
    theme->setDarkTheme(false);
}

// The chakra description box's hint reads on either theme, also after the theme changed while
// the window is open.
void TestEnergyWindowForm::chakraHintReadsOnEitherTheme()
{
    ThemeManager *theme = ThemeManager::instance();
    theme->setDetector(new FakeThemeChangeDetector(false));
    theme->init();
    theme->setAutoTheme(false);
    // Sets the light theme again on every way out, also when a check in the loop fails.
    const auto restore = qScopeGuard([theme] { theme->setDarkTheme(false); });
    theme->setDarkTheme(true);
    EnergyWindow window;
    window.resize(900, 700);
    window.form()->stackedWidget->setCurrentWidget(window.form()->ChakrasFieldTab);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTextEdit *box = window.form()->ChakraDescriptionLabel;
    const QString hint = QStringLiteral("Hover over to see description");
    // The first pass leaves the theme the window was built with. The next two change it while the
    // window is open, to light and back to dark, so the hint has to follow in both directions.
    for (bool dark : { true, false, true }) {
        theme->setDarkTheme(dark);
        QCOMPARE(box->toPlainText(), hint);
        QColor text;
        // The hint's colour is taken from the formatted piece of text itself, because a colour set
        // in the text wins over the palette. If no piece matches the hint, the colour stays
        // invalid and the check below fails.
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().text() == hint)
                    text = it.fragment().charFormat().foreground().color();
        QVERIFY(text.isValid());
        const QImage shown = box->viewport()->grab().toImage();
        // A pixel close to the corner shows the background without text. It is taken from the
        // painted box, so the contrast is measured against what is really on the screen.
        const QColor paper = shown.pixelColor(2, 2);
        QCOMPARE(paper.lightness() < 60, dark);
        // The contrast must be at least 4.5 to 1 on both themes, so a hint colour that suits only
        // one background fails in the other pass.
        QVERIFY2(contrastRatio(text, paper) >= 4.5,
                 qPrintable(QStringLiteral("%1 on %2: %3 to 1")
                                .arg(text.name(), paper.name())
                                .arg(contrastRatio(text, paper), 0, 'f', 2)));
        const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
        // The dark theme comes up twice and uses the same file name, so the picture kept is the
        // one taken after the theme changed back.
        if (!shots.isEmpty() && QDir().mkpath(shots))
            QVERIFY(
                window.grab().save(QStringLiteral("%1/chakras-%2.png")
                                       .arg(shots, dark ? QStringLiteral("dark") : QStringLiteral("light"))));
    }
}

void TestEnergyWindowForm::formHandlers()
{
    // One window for all handlers: the window takes a while to build.
    // The handlers the window must have; every other on_<object>_<signal> slot is checked too.
    const QList<QByteArray> named = {
        "on_actionSummary_triggered()",
        "on_actionFingers_triggered()",
        "on_actionEnergy_field_triggered()",
        "on_actionChakras_triggered()",
        "on_actionYinYang_triggered()",
        "on_actionDoshas_triggered()",
        "on_actionTeeth_triggered()",
        "on_actionDiagram_triggered()",
        "on_actionBalance_triggered()",
        "on_actionAnalysis_triggered()",
        "on_actionVertebras_triggered()",
        "on_actionLifestyle_triggered()",
        "on_actionEnneagram_triggered()",
        "on_actionScreening_triggered()",
        "on_actionBiorhythms_triggered()",
        "on_actionProducts_triggered()",
        "on_actionProducts2_triggered()",
        "on_ScreenTreeWidget_itemSelectionChanged()",
        "on_YinYangListWidget_itemSelectionChanged()",
        "on_actionExportParameters_triggered()",
        "on_actionConclusions_triggered()",
        "on_EnergyFieldSaveAsPictureButton_clicked()",
        "on_ChakraSaveAsPictureButton_clicked()",
        "on_DiagramSaveAsPictureButton_clicked()",
        "on_BalanceSaveAsPictureButton_clicked()",
        "on_ScreenSaveAsPictureButton_clicked()",
        "on_YinYangSaveAsPictureButton_clicked()",
        "on_VertebrasSaveAsPictureButton_clicked()",
        "on_DoshasSaveAsPictureButton_clicked()",
        "on_TeethSaveAsPictureButton_clicked()",
        "on_LifestyleSaveAsPictureButton_clicked()",
        "on_EnneagramSaveAsPictureButton_clicked()",
        "on_AnalysisSaveAsPictureButton_clicked()",
        "on_BiorhytmsSaveAsPictureButton_clicked()",
        "on_FingersSaveAsPictureButton_clicked()",
        "on_EnergyFieldSaveAllPicturesButton_clicked()",
        "on_CreateMusicButton_clicked()",
        "on_FingersInfoButton_clicked()",
        "on_EnergyFieldInfoButton_clicked()",
        "on_ChakraInfoButton_clicked()",
        "on_YinYangInfoButton_clicked()",
        "on_DoshasInfoButton_clicked()",
        "on_LifestyleInfoButton_clicked()",
        "on_EnneagramInfoButton_clicked()",
        "on_TeethInfoButton_clicked()",
        "on_VertebrasInfoButton_clicked()",
        "on_DiagramInfoButton_clicked()",
        "on_BalanceInfoButton_clicked()",
        "on_OrgansEnergyInfoButton_clicked()",
        "on_AnalysisInfoButton_clicked()",
        "on_BiorhytmsInfoButton_clicked()",
        "on_ProductsSaveAsPDFButton_clicked()",
        "on_Products2SaveAsPDFButton_clicked()",
        "on_actionShowOriginalImage_triggered()",
        "on_actionShowOldPalette_triggered()",
        "on_actionShowNewPalette_triggered()",
        "on_actionShowOriginalImageAura_triggered()",
        "on_actionShowOldPaletteAura_triggered()",
        "on_actionShowNewPaletteAura_triggered()",
        "on_ChakraSimpleViewButton_clicked(bool)",
        "on_BalancedChakrasButton_clicked()",
        "on_ChakrasDynamicButton_clicked()",
        "on_OptimalHealthStatusButton_clicked()",
        "on_OptimalEnergyStatusButton_clicked()",
        "on_ShowHealthStatusButton_clicked()",
        "on_ChakraOnlyCentersButton_clicked(bool)",
    };
    // Has to exist before the window, because Qt connects the slots by name while the window is
    // being built and gives its warnings at that moment.
    ByNameWarnings warnings;
    EnergyWindow window;
    // Every handler of the form found its child: Qt says so only with a warning.
    QCOMPARE(warnings.messages(), QStringList());
    // The list goes by full signatures, so "clicked(bool)" and "clicked()" are different entries.
    // An empty answer means that no fault was found; otherwise the text appears in the failure
    // message. A handler renamed in the window has to be renamed in the list as well.
    QCOMPARE(byNameHandlerFaults(&window, named), QString());
}

// Creates the QApplication that the widgets need and runs the slots. The class is declared in a
// .cpp file, so the output of moc for it has to be included after it.
QTEST_MAIN(TestEnergyWindowForm)
#include "tst_energywindowform.moc"
