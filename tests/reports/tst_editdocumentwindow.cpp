// The report editing window: its tool bar, formatting from the tool bar and back from the cursor,
// saving as PDF (checked with pdfinfo and pdftotext), printing through the print dialog, the page
// setup round trip, sharing through the stand-in's "share_put", and the stored geometry.

#include "appconfig.h"
#include "contentsourcemanager.h"
#include "datafile.h"
#include "debuglogger.h"
#include "downloadsource.h"
#include "editdocumentwindow.h"
#include "energyfullreport.h"
#include "exttextedit.h"
#include "fakethemechangedetector.h"
#include "formhandlers.h"
#include "imagepageddevice.h"
#include "networkmanager.h"
#include "pagedefaults.h"
#include "pageelement.h"
#include "pageoptionsdialog.h"
#include "programlanguage.h"
#include "programlook.h"
#include "reportprinter.h"
#include "reportscans.h"
#include "scripteddialoghandler.h"
#include "serverfixture.h"
#include "sharebutton.h"
#include "sharelinkdialog.h"
#include "smallscreen.h"
#include "thememanager.h"
#include "toolbaroverflow.h"
#include "utils.h"
#include "utilsgui.h"

#include <QBuffer>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextLayout>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>

// The windows of most tests share one settings name, "energyfullreport", and the program's
// singletons, so margins, pictures or a window size left by one test are read by the next. A test
// that changes the stored page layout therefore has to put back what others rely on, and one that
// needs a fresh size has to remove the stored geometry first. Qt Test runs the slots in the order
// they are declared here.
class TestEditDocumentWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this before each test function, and before each row of a test with data.
    void init();
    void toolBar();
    void widensOnceAfterLoading();
    void keepsMaximisedAfterLoading_data();
    void keepsMaximisedAfterLoading();
    void wheelScrollsAtOnce();
    void clipboardAndUndo();
    void cutAllAndPaste_data();
    void cutAllAndPaste();
    void addedPictureFitsText_data();
    void addedPictureFitsText();
    void picturesGoWithCopiedText_data();
    void picturesGoWithCopiedText();
    void formatting();
    void actionsRunOnce_data();
    void actionsRunOnce();
    void alignmentFromCursor();
    void fontBoxesFromCursor();
    void colours();
    void savePdf_data();
    void savePdf();
    void saveUnwritable();
    void printRange();
    void reportCopies_data();
    void reportCopies();
    void pageSetup();
    void pageSetupCancelled();
    void pageSetupIsNoUndoStep_data();
    void pageSetupIsNoUndoStep();
    void share();
    void geometryStored();
    void generatedReport();
    void picture();
    void formHandlers();
    void extensionOnTopAfterPageSetup_data();
    void extensionOnTopAfterPageSetup();
    // Last: it leaves the program's theme in force.
    void toolBarOverflow_data();
    void toolBarOverflow();

private:
    static QString reportHtml(int paragraphs);
    static QString run(const QString &program, const QStringList &arguments);
    // A shown window holding the test report; deleted by the caller (or by closing).
    EditDocumentWindow *makeWindow(const QString &title = QStringLiteral("Full report 2026-12-14"),
                                   int paragraphs = 70, const QString &html = QString(),
                                   const QColor &chartColour = QColor(20, 120, 200));
    // The colours at the centres of the pictures a PDF draws.
    QList<QColor> pdfPictureColours(const QString &pdfPath);
    // Gives null for a name the window does not have. The callers use the result at once, so the
    // names must be the object names of the window's actions.
    static QAction *action(EditDocumentWindow *window, const char *name)
    {
        return window->findChild<QAction *>(QLatin1String(name));
    }

    // Holds the settings file, the logs, the download cache and scratch pictures, and is removed
    // with the test object. The PDFs go to LUMETRA_TEST_OUT instead and outlive the run.
    QTemporaryDir m_dir;
    ServerFixture m_fixture;
};

// Runs once, before the first test. A QVERIFY that fails here stops the whole run, so no test
// starts without the temporary folder or the local server.
void TestEditDocumentWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_fixture.start());
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    DebugLogger::instance()->setLogPath(m_dir.filePath(QStringLiteral("logs")));
    // The login takes the MD5 of the password, not the password itself.
    ContentSourceManager::instance()->setLoginPass(QStringLiteral("alice"),
                                                   md5(QStringLiteral("alice-pass")));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("cache"))));
    // share() asks the manager for this source to learn the cache folder its PDF goes to, so the
    // source has to be registered, and its folder created, before that test runs.
    ContentSourceManager::instance()->createDownloadSource(
        m_dir.filePath(QStringLiteral("cache/")), ContentSourceManager::EXP_DOWNLOAD_SOURCE, nullptr);
    // Text widths, and with them line breaks and page counts, follow the application font. Setting
    // it here keeps them from following the desktop's own default.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    // The folder can hold files of an earlier run. That is why most tests delete their PDF before
    // saving it: a check that the file exists would otherwise pass on the old one.
    QVERIFY(QDir().mkpath(QStringLiteral(LUMETRA_TEST_OUT)));
}

void TestEditDocumentWindow::init()
{
    // Set anew each time, because the fixture's address is known only once its server runs, and
    // because a test may leave other settings behind.
    AppConfig::instance()->setValue(QStringLiteral("server/address"), m_fixture.base());
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
}

// Builds a report whose first blocks are fixed: block 0 is the centred heading, block 1 the
// centred line, then the chart and a table, and after them the numbered paragraphs. Tests count on
// that order and on the numbers. A search from the start for "Paragraph 3" stops at the third
// paragraph, before 30 to 39 can match; it needs at least three paragraphs.
QString TestEditDocumentWindow::reportHtml(int paragraphs)
{
    // The chart is shown at 120 x 60, half the 240 x 120 of the picture makeWindow() registers
    // under this address.
    QString html
        = QStringLiteral("<h1 align=\"center\">Energy report</h1><p align=\"center\">Centred line</p>"
                         "<p><img src=\"reportimage://chart\" width=\"120\" height=\"60\"></p>"
                         "<table border=\"1\"><tr><td>Left</td><td>Right</td></tr></table>");
    for (int i = 1; i <= paragraphs; ++i)
        html += QStringLiteral("<p>Paragraph %1 of the report with enough words to make a full line.</p>")
                    .arg(i);
    return html;
}

// Runs a command line tool and returns its standard output. A tool that is missing or takes more
// than 30 seconds gives an empty string, so the caller's search in the text fails instead of the
// run hanging. The exit code and the error output are not looked at.
QString TestEditDocumentWindow::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Returns null when the window does not get on the screen in time, so each caller checks the
// pointer first. An empty html stands for the numbered test report; otherwise the paragraph count
// has no effect.
EditDocumentWindow *TestEditDocumentWindow::makeWindow(const QString &title, int paragraphs,
                                                       const QString &html, const QColor &chartColour)
{
    auto *window = new EditDocumentWindow(QStringLiteral("energyfullreport"));
    QImage chart(240, 120, QImage::Format_RGB32);
    chart.fill(chartColour);
    // The picture is registered before the text is loaded, so that the address in the HTML already
    // has its picture when the document is built. The colour lets a test tell apart two reports
    // that use the same picture name.
    window->addImageResources({ { QUrl(QStringLiteral("reportimage://chart")), chart } });
    window->loadHtml(html.isEmpty() ? reportHtml(paragraphs) : html, title);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    // Brings the sheets up to date here, so that callers can read the page count directly after
    // makeWindow().
    window->editor()->updateDocument();
    return window;
}

void TestEditDocumentWindow::toolBar()
{
    std::unique_ptr<EditDocumentWindow> window(makeWindow());
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Full report 2026-12-14"));
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    auto *toolBar = window->findChild<QToolBar *>(QStringLiteral("toolBar"));
    QStringList names;
    // Turns the bar into a list of names that can be compared in one go: "|" for a separator, the
    // class name for an embedded widget, the object name for an ordinary action. The test on the
    // "action" prefix is needed because widgetForAction() also returns a widget, the tool button,
    // for an ordinary action.
    for (QAction *entry : toolBar->actions()) {
        if (entry->isSeparator())
            names << QStringLiteral("|");
        else if (QWidget *widget = toolBar->widgetForAction(entry);
                 widget && !entry->objectName().startsWith("action"))
            names << QString::fromLatin1(widget->metaObject()->className());
        else
            names << entry->objectName();
    }
    const QStringList expected { "actionSave",
                                 "ShareButton",
                                 "actionPrint",
                                 "|",
                                 "actionCut",
                                 "actionCopy",
                                 "actionPaste",
                                 "|",
                                 "actionUndo",
                                 "actionRedo",
                                 "QWidget",
                                 "QFontComboBox",
                                 "QWidget",
                                 "QComboBox",
                                 "QWidget",
                                 "actionBold",
                                 "actionItalic",
                                 "actionUnderline",
                                 "|",
                                 "actionAlign_left",
                                 "actionAlign_center",
                                 "actionAlign_right",
                                 "actionAlign_justify",
                                 "|",
                                 "actionFont_color",
                                 "actionBackground",
                                 "|",
                                 "actionInsertImage",
                                 "|",
                                 "actionPageOptions" };
    // The order is part of the check. toolBarOverflow() and extensionOnTopAfterPageSetup() rely on
    // page setup being last, since the end of the bar is what goes behind the extension button.
    QCOMPARE(names, expected);
    // No printer is installed here: the print action is hidden.
    QVERIFY(!action(window.get(), "actionPrint")->isVisible());
    QCOMPARE(action(window.get(), "actionPageOptions")->toolTip(), QStringLiteral("Page setup"));
    QVERIFY(!QIcon(QStringLiteral(":/images/icons/printer.svg")).isNull());
    for (QAction *entry : toolBar->actions())
        QVERIFY2(entry->isSeparator() || toolBar->widgetForAction(entry)->objectName() != "x"
                     || !entry->icon().isNull(),
                 qPrintable(entry->objectName()));
    QCOMPARE(window->sizeCombo()->objectName(), QStringLiteral("comboSize"));
    QCOMPARE(window->sizeCombo()->itemText(0), QString::number(QFontDatabase::standardSizes().first()));
    QVERIFY(window->editor()->usePageMode());
    // The 70 paragraphs of the default report need at least two sheets, which also leaves room to
    // scroll to 300 below.
    QVERIFY(window->editor()->getPageCount() >= 2);
    // After loading, the window widens by a pixel and shows the first page.
    window->editor()->verticalScrollBar()->setValue(300);
    const int width = window->width();
    // Calls the slot by name instead of waiting for the window's timer. The call is direct within
    // one thread, so the new width can be read on the next line. invokeMethod() returns false if
    // there is no such slot, so a renamed slot fails here.
    QVERIFY(QMetaObject::invokeMethod(window.get(), "onSingleTimer"));
    QCOMPARE(window->width(), width + 1);
    QCOMPARE(window->editor()->verticalScrollBar()->value(), 0);
}

void TestEditDocumentWindow::toolBarOverflow_data()
{
    // One language read from left to right and one from right to left, as the extension button
    // changes sides and its chevron turns with the direction.
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("Arabic") << QStringLiteral("ar");
}

// On a small screen the report window's last actions (insert picture, page options) lie behind
// the tool bar's extension button: the themed chevron, pointing the reading way, that shows them.
void TestEditDocumentWindow::toolBarOverflow()
{
    QFETCH(QString, language);
    const ProgramLanguage shown(language);
    QVERIFY(shown.isLoaded());
    setRTL(nullptr);
    // A failed QVERIFY leaves the function at once. The guard still sets the direction back, so
    // that an Arabic row does not mirror the windows that come after it.
    const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    // The program's light theme, with its room around the buttons.
    ThemeManager *theme = ThemeManager::instance();
    // The fake detector stands in for the desktop's light or dark setting, and the automatic
    // choice is switched off below, so the look does not depend on the machine. The ThemeManager
    // is one object for the whole program and keeps these settings after the test.
    theme->setDetector(new FakeThemeChangeDetector(false));
    theme->init();
    theme->setAutoTheme(false);
    theme->setDarkTheme(false);
    std::unique_ptr<EditDocumentWindow> window(makeWindow());
    QVERIFY(window);
    QCOMPARE(window->isRightToLeft(), language == QLatin1String("ar"));
    window->resize(SmallScreen::maximised());
    auto *bar = window->findChild<QToolBar *>(QStringLiteral("toolBar"));
    QVERIFY(bar);
    // The bar is laid out again through events after the resize, so the check is repeated until it
    // holds. An action that no longer fits has its button hidden, which is how the test knows that
    // the extension is in use.
    QTRY_VERIFY(!bar->widgetForAction(action(window.get(), "actionPageOptions"))->isVisible());
    ToolBarOverflow::check(bar);
}

namespace {

// Where the bar's extension button should be under the pointer: empty when it is the widget a
// click at its centre reaches and no other item of the bar lies under it, else what is wrong.
QString extensionCovered(QMainWindow *window, QToolBar *bar)
{
    QToolButton *more = toolBarOverflowButton(bar);
    if (!more || !more->isVisible())
        return QStringLiteral("no extension button");
    // childAt() wants window coordinates and returns the topmost visible child there, or null over
    // bare window.
    const QPoint centre = more->mapTo(window, more->rect().center());
    QWidget *top = window->childAt(centre);
    if (top != more) {
        // The tool buttons that the bar makes for its actions are named after the action in the
        // message, since the action's object name is the one a reader can look up.
        QString name = top ? top->objectName() : QString();
        for (QAction *entry : bar->actions())
            if (top && bar->widgetForAction(entry) == top)
                name = entry->objectName();
        return QStringLiteral("at the extension's centre: %1 \"%2\"")
            .arg(QLatin1String(top ? top->metaObject()->className() : "nothing"), name);
    }
    // The extension being on top is not enough: a button whose rectangle overlaps it would still
    // show at its edges. Both rectangles are given relative to the bar, so they can be compared
    // without mapping.
    for (QAction *entry : bar->actions()) {
        QWidget *item = bar->widgetForAction(entry);
        if (item && item->isVisible() && item->geometry().intersects(more->geometry()))
            return QStringLiteral("%1 \"%2\" lies under the extension")
                .arg(QLatin1String(item->metaObject()->className()), entry->objectName());
    }
    return QString();
}

// Clicks where the user sees the widget's centre: the click goes to whatever lies on top there.
void clickAt(QMainWindow *window, QWidget *widget)
{
    // The widget asked for may be covered. The click is sent to the one found at that point, with
    // the point mapped into its own coordinates, so a covering button takes the click just as it
    // would from a real mouse.
    const QPoint point = widget->mapTo(window, widget->rect().center());
    QWidget *hit = window->childAt(point);
    // A failure here leaves only this helper. The calling test is marked as failed but goes on
    // with its next line.
    QVERIFY(hit);
    QTest::mouseMove(hit, hit->mapFrom(window, point));
    QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(window, point));
}

} // namespace

void TestEditDocumentWindow::extensionOnTopAfterPageSetup_data()
{
    QTest::addColumn<QString>("language");
    // Where the pointer leaves the bar's open row: into the page setup while it is open, or onto
    // the report after its OK.
    QTest::addColumn<bool>("whileOpen");
    // Five languages with two ways of leaving the row make ten rows. The length of the translated
    // texts and the reading direction change what fits on the bar.
    for (const char *language : { "de", "el", "ru", "fr", "ar" }) {
        QTest::addRow("%s, after OK", language) << QString::fromLatin1(language) << false;
        QTest::addRow("%s, while open", language) << QString::fromLatin1(language) << true;
    }
}

// At the report window's own size the last actions (highlight, insert picture, page setup) lie
// behind the extension button, whose row shows them. Page setup taken from that row folds it
// back; the extension stays on top where it was, with no action under it, and leads to page
// setup again.
void TestEditDocumentWindow::extensionOnTopAfterPageSetup()
{
    QFETCH(QString, language);
    QFETCH(bool, whileOpen);
    const SmallScreen::ProgramLook look(language, false);
    QVERIFY(look.isLoaded());
    auto dialogs = ScriptedDialogHandler::install();
    // The size the window takes by itself, as on its first opening.
    AppConfig::instance()->remove(QStringLiteral("energyfullreport/geometry_edit"));
    // The constructor reads the stored geometry, so the key has to be removed before this line.
    // Windows closed by earlier tests have written it under the same settings name.
    std::unique_ptr<EditDocumentWindow> window(makeWindow());
    QVERIFY(window);
    // The window has settled: a second after loading it widens by a pixel, which lays the bar out.
    const int loadedWidth = window->width();
    QTRY_COMPARE(window->width(), loadedWidth + 1);
    auto *bar = window->findChild<QToolBar *>(QStringLiteral("toolBar"));
    QToolButton *more = toolBarOverflowButton(bar);
    QVERIFY(more);
    // The button exists even while it is folded away; it is merely not visible. So the pointer can
    // be fetched once, and its visibility tells whether the row is open.
    QWidget *pageSetup = bar->widgetForAction(action(window.get(), "actionPageOptions"));
    QTRY_VERIFY(more->isVisible() && !pageSetup->isVisible());
    QCOMPARE(extensionCovered(window.get(), bar), QString());
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    // Saves a picture of the window when LUMETRA_TEST_SHOTS names a folder, and does nothing
    // otherwise. Language, way and moment are part of the file name, so the ten rows do not
    // overwrite each other's pictures.
    const auto shoot = [&](QWidget *widget, const QString &when) {
        if (!shots.isEmpty())
            widget->grab().save(QDir(shots).filePath(
                QStringLiteral("report-extension-%1-%2-%3.png")
                    .arg(language, whileOpen ? QStringLiteral("open") : QStringLiteral("ok"), when)));
    };

    clickAt(window.get(), more);
    QTRY_VERIFY(pageSetup->isVisible());
    // Counts the dialogs the callback has seen. Without the count the test could pass although
    // page setup never opened, because the checks inside the callback would simply not run.
    int setups = 0;
    dialogs->handler->useDialog([&](QDialog *dialog) {
        ++setups;
        QVERIFY(qobject_cast<PageOptionsDialog *>(dialog));
        // Here the row has to fold while the dialog is still open, so the checks run inside the
        // callback. In the other rows the pointer leaves only after OK, and the same checks follow
        // further down.
        if (whileOpen) {
            // The pointer goes into the dialog: the row folds behind it.
            QTest::mouseMove(dialog);
            QTRY_VERIFY(!pageSetup->isVisible());
            QTRY_COMPARE(extensionCovered(window.get(), bar), QString());
            shoot(window.get(), QStringLiteral("behind-setup"));
        }
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QVERIFY(buttons);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    // The dialog is shown and answered within this click, so the count can be compared on the next
    // line.
    clickAt(window.get(), pageSetup);
    QCOMPARE(setups, 1);
    // Back on the report.
    QTest::mouseMove(window->editor()->viewport());
    QTRY_VERIFY(!pageSetup->isVisible());
    QTRY_COMPARE(extensionCovered(window.get(), bar), QString());
    shoot(window.get(), QStringLiteral("after"));

    // A click on the extension opens its row again, and page setup with it; no other action
    // takes the click.
    clickAt(window.get(), more);
    QTRY_VERIFY(pageSetup->isVisible());
    // Still the one dialog from before and no request for a file: the click opened the row and did
    // not reach a button beneath, such as highlight, which would ask for a colour, or insert
    // picture, which would ask for a file.
    QCOMPARE(dialogs->handler->dialogs.size(), 1);
    QVERIFY(dialogs->handler->fileRequests.isEmpty());
    bool again = false;
    // This time the dialog is cancelled. The flag records its type, since a size of 2 alone would
    // also fit some other dialog.
    dialogs->handler->answerDialog(
        QDialog::Rejected, [&again](QDialog *dialog) { again = qobject_cast<PageOptionsDialog *>(dialog); });
    clickAt(window.get(), pageSetup);
    QCOMPARE(dialogs->handler->dialogs.size(), 2);
    QVERIFY(again);
}

void TestEditDocumentWindow::widensOnceAfterLoading()
{
    // Uses a settings name no other test has, so no stored size or state from them applies. In
    // contrast to toolBar(), which calls the slot itself, this waits for the window's own timer to
    // add the pixel.
    std::unique_ptr<EditDocumentWindow> window(new EditDocumentWindow(QStringLiteral("widening")));
    window->loadHtml(reportHtml(3), QStringLiteral("Widening"));
    const int width = window->width();
    window->show();
    QTRY_COMPARE(window->width(), width + 1);
}

void TestEditDocumentWindow::keepsMaximisedAfterLoading_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("maximised") << Qt::WindowMaximized;
    QTest::newRow("full screen") << Qt::WindowFullScreen;
}

// A window the user left maximised (or full screen) opens so again and stays so once the text has
// settled after loading, its sheets laid out for that size.
void TestEditDocumentWindow::keepsMaximisedAfterLoading()
{
    QFETCH(Qt::WindowState, state);
    // Both windows must use this same name: the state the first one leaves under it is what the
    // second one opens with.
    const QString settings = QStringLiteral("keptstate");
    {
        // The first window has to be gone before the second is built, hence the block. It lives on
        // the stack and must not be closed here: these windows have WA_DeleteOnClose set, and
        // closing would delete an object that was never allocated with new.
        EditDocumentWindow first(settings);
        first.setWindowState(state);
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        QTRY_VERIFY(first.windowState() & state);
    }
    std::unique_ptr<EditDocumentWindow> window(new EditDocumentWindow(settings));
    window->loadHtml(reportHtml(70), QStringLiteral("Kept state"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY(window->windowState() & state);
    // The size taken before settling is compared afterwards. A normal window grows by a pixel at
    // that moment; a maximised or full screen one must not, since a resize would take it out of
    // its state.
    const QSize size = window->size();
    ExtTextEdit *editor = window->editor();
    QScrollBar *bar = editor->verticalScrollBar();
    // The bar must be able to reach 300. With a smaller maximum setValue() would be cut to it, and
    // with a maximum of 0 the wait for the return to the top would end at once, before the window
    // had settled.
    QTRY_VERIFY(bar->maximum() > 300);
    // Settled: the first page is shown again.
    bar->setValue(300);
    QTRY_COMPARE(bar->value(), 0);
    // Lets resizes and state changes that are still queued take effect, so that they show in the
    // checks below.
    QCoreApplication::sendPostedEvents();
    QVERIFY(window->windowState() & state);
    QCOMPARE(window->size(), size);
    // The sheets laid out for the editor's size, all of the text on them.
    const int pages = editor->getPageCount();
    QVERIFY(pages >= 2);
    // The scroll range has to fit the sheets: its end is the height of all sheets less what the
    // viewport shows. Three sheets 1000 high in a viewport 700 high give 3000 - 700 = 2300. A
    // maximum left over from another size would cut off the end or scroll past it.
    QCOMPARE(bar->pageStep(), editor->viewport()->height());
    QCOMPARE(bar->maximum(),
             qRound(pages * editor->document()->pageSize().height()) - editor->viewport()->height());
    // Qt lays out text step by step, so a last block without lines would mean that the layout
    // stopped before the end of the report.
    QVERIFY(editor->document()->lastBlock().layout()->lineCount() > 0);
}

// A window just opened scrolls with the wheel over its sheets, before any key was pressed.
void TestEditDocumentWindow::wheelScrollsAtOnce()
{
    // Built without makeWindow(), so that nothing here calls updateDocument(): the editor is in
    // the state a user finds after opening.
    std::unique_ptr<EditDocumentWindow> window(new EditDocumentWindow(QStringLiteral("energyfullreport")));
    window->loadHtml(reportHtml(150), QStringLiteral("Wheel"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    ExtTextEdit *editor = window->editor();
    QScrollBar *bar = editor->verticalScrollBar();
    // There must be something to scroll to, more than one viewport's height, or the wheel could
    // not move the bar at all.
    QTRY_VERIFY(bar->maximum() > editor->viewport()->height());
    const int before = bar->value();
    const QPoint onSheet = editor->viewport()->rect().center();
    // An angle of -120 is one notch of a usual wheel, turned towards the user, which scrolls down.
    // The event needs the position both in the viewport and on the screen.
    QWheelEvent wheel(onSheet, editor->viewport()->mapToGlobal(onSheet), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(editor->viewport(), &wheel);
    // Qt moves no more than one page step per wheel event, so a page step still at 0 would hold
    // the bar where it is. The message prints the step for that reason.
    QVERIFY2(bar->value() > before, qPrintable(QStringLiteral("page step %1").arg(bar->pageStep())));
    QCOMPARE(bar->pageStep(), editor->viewport()->height());
}

void TestEditDocumentWindow::clipboardAndUndo()
{
    // Paste is enabled by what the clipboard holds, and other tests put text and pictures there.
    // It has to be empty before the window is made for the checks on the disabled actions to mean
    // anything.
    QApplication::clipboard()->clear();
    std::unique_ptr<EditDocumentWindow> window(makeWindow());
    QVERIFY(window);
    ExtTextEdit *editor = window->editor();
    QVERIFY(!action(window.get(), "actionUndo")->isEnabled());
    QVERIFY(!action(window.get(), "actionRedo")->isEnabled());
    QVERIFY(!action(window.get(), "actionCut")->isEnabled());
    QVERIFY(!action(window.get(), "actionCopy")->isEnabled());
    QVERIFY(!action(window.get(), "actionPaste")->isEnabled());

    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, QStringLiteral("typed"));
    QVERIFY(action(window.get(), "actionUndo")->isEnabled());
    // The word was typed right after the full stop of the last paragraph. StartOfWord goes back to
    // that stop, so the selection is the five typed letters and not the end of the sentence.
    editor->moveCursor(QTextCursor::StartOfWord, QTextCursor::KeepAnchor);
    QVERIFY(action(window.get(), "actionCopy")->isEnabled());
    QVERIFY(action(window.get(), "actionCut")->isEnabled());
    action(window.get(), "actionCopy")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("typed"));
    QVERIFY(action(window.get(), "actionPaste")->isEnabled());
    // Moving without KeepAnchor drops the selection, and Copy has to be disabled with it.
    editor->moveCursor(QTextCursor::End);
    QVERIFY(!action(window.get(), "actionCopy")->isEnabled());
    action(window.get(), "actionUndo")->trigger();
    QVERIFY(action(window.get(), "actionRedo")->isEnabled());
    QVERIFY(!editor->toPlainText().endsWith(QLatin1String("typed")));
}

void TestEditDocumentWindow::cutAllAndPaste_data()
{
    // An empty text makes makeWindow() build the numbered test report.
    QTest::addColumn<QString>("html");
    // The test report: a centred heading, a centred line, a picture, a table, paragraphs.
    QTest::newRow("centred heading first") << QString();
    // As the parameters report starts: a centred title in a paragraph of a larger size, then tables.
    QTest::newRow("centred title paragraph first") << QStringLiteral(
        "<p align=\"center\" style=\"font-size:14pt; color:#0096d6\">Boris Ivanov 2026-12-14</p>"
        "<table border=\"1\" width=\"540\"><tr><td>Parameter</td><td>Value</td></tr>"
        "<tr><td>Energy</td><td>high</td></tr></table>"
        "<p align=\"center\">Closing line</p>");
}

// Select all, Cut, Paste gives back the report as it was: every paragraph keeps its alignment and
// the PDF has every word where it stood. The first paragraph took the alignment of the empty
// paragraph the cut left (left-aligned), so the report's centred title moved to the left.
void TestEditDocumentWindow::cutAllAndPaste()
{
    QFETCH(QString, html);
    auto dialogs = ScriptedDialogHandler::install();
    std::unique_ptr<EditDocumentWindow> window(makeWindow(QStringLiteral("Cut and paste"), 12, html));
    QVERIFY(window);
    ExtTextEdit *editor = window->editor();
    // Reads the alignment of each block in order, table cells and empty paragraphs included.
    // Comparing the lists therefore also notices a paragraph that was added or lost.
    const auto alignments = [editor] {
        QList<int> found;
        for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next())
            found.append(int(block.blockFormat().alignment()));
        return found;
    };
    const QList<int> aligned = alignments();
    // The first paragraph is the one at risk, so the test needs it to be centred to begin with. If
    // it were left-aligned, losing its alignment would not show.
    QVERIFY(aligned.first() & Qt::AlignHCenter);
    const QString text = editor->toPlainText();
    const QString folder = QStringLiteral(LUMETRA_TEST_OUT);
    const QString before = folder + QStringLiteral("/cut_paste_before.pdf");
    const QString after = folder + QStringLiteral("/cut_paste_after.pdf");
    for (const QString &path : { before, after })
        QFile::remove(path);
    // The answer is queued before the action is triggered, because the file dialog asks for it
    // while the action runs.
    dialogs->handler->answerFile(before);
    action(window.get(), "actionSave")->trigger();
    QVERIFY(QFile::exists(before));

    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(action(window.get(), "actionCut")->isEnabled());
    action(window.get(), "actionCut")->trigger();
    // Cut must leave nothing behind; otherwise the text compared below would be a mix of old and
    // pasted paragraphs.
    QVERIFY(editor->toPlainText().isEmpty());
    QVERIFY(action(window.get(), "actionPaste")->isEnabled());
    action(window.get(), "actionPaste")->trigger();
    QCOMPARE(editor->toPlainText(), text);
    QCOMPARE(alignments(), aligned);

    dialogs->handler->answerFile(after);
    action(window.get(), "actionSave")->trigger();
    QVERIFY(QFile::exists(after));
    const QStringList placedBefore = reportscans::placedWords(before);
    // Makes sure that words were read at all. Two PDFs that could not be read would both give
    // empty lists, and these would compare as equal.
    QVERIFY(placedBefore.size() > 5);
    QCOMPARE(reportscans::placedWords(after), placedBefore);
}

void TestEditDocumentWindow::addedPictureFitsText_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("inserted from a file") << "insert";
    QTest::newRow("pasted picture") << "paste picture";
    QTest::newRow("dropped file") << "drop";
    // HTML from another program names its picture without a size: drawn at its own.
    QTest::newRow("pasted HTML without a size") << "paste html";
}

// A picture the user adds, wider than the text, is drawn at the text's width, on the sheets and in
// the PDF: drawn at its own width it ran past the sheet's edge and was cut there. Its own size
// stays its own: on wider margins it is drawn wider.
void TestEditDocumentWindow::addedPictureFitsText()
{
    QFETCH(QString, how);
    auto dialogs = ScriptedDialogHandler::install();
    std::unique_ptr<EditDocumentWindow> window(makeWindow(QStringLiteral("Added picture"), 12));
    QVERIFY(window);
    ExtTextEdit *editor = window->editor();
    const QMarginsF margins = editor->getPageMargins();
    // The window goes first, because it stores its page layout when it is destroyed; margins
    // written before that would be replaced by the narrow ones set below. The guard is declared
    // after the window pointer, so it runs while that pointer still exists, also when a check
    // fails half way.
    const auto restore = qScopeGuard([&window, margins] {
        window.reset();
        ReportPrinter(QStringLiteral("energyfullreport")).setPageMargins(margins);
    });
    // The width left for text in the document's own units: the page less the side margins of the
    // root frame. A page 800 wide with margins of 80 on both sides leaves 640.
    const auto textWidth = [editor] {
        const QTextFrameFormat root = editor->document()->rootFrame()->frameFormat();
        return editor->document()->pageSize().width() - root.leftMargin() - root.rightMargin();
    };
    const double text = textWidth();
    // Twice as wide as the page, in a colour nothing else of the report has.
    QImage wide(2 * int(editor->document()->pageSize().width()), 300, QImage::Format_RGB32);
    wide.fill(QColor(200, 40, 160));
    const QString file = m_dir.filePath(QStringLiteral("wide.png"));
    QVERIFY(wide.save(file));

    // At the end of the second paragraph.
    QTextCursor at(editor->document()->findBlockByNumber(1));
    at.movePosition(QTextCursor::EndOfBlock);
    editor->setTextCursor(at);
    editor->setFocus();
    if (how == QLatin1String("insert")) {
        dialogs->handler->answerFile(file);
        action(window.get(), "actionInsertImage")->trigger();
    } else if (how == QLatin1String("paste picture")) {
        QApplication::clipboard()->setImage(wide);
        action(window.get(), "actionPaste")->trigger();
    } else if (how == QLatin1String("drop")) {
        // A drop is played as the three events Qt sends: enter, move and drop, to the viewport,
        // which is the widget under the pointer in a scrolling editor. sendEvent() returns only
        // after the event was handled, so the mime data may live on the stack.
        QMimeData dropped;
        dropped.setUrls({ QUrl::fromLocalFile(file) });
        const QPoint drop = editor->cursorRect().center();
        QDragEnterEvent enter(drop, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(editor->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent over(drop, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(editor->viewport(), &over);
        QDropEvent event(drop, Qt::CopyAction, &dropped, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(editor->viewport(), &event);
        QVERIFY(event.isAccepted());
    } else {
        // The picture travels inside the HTML as a base64 data address, so pasting needs no file
        // and no network.
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && wide.save(&buffer, "PNG"));
        auto *data = new QMimeData;
        data->setHtml(QStringLiteral("<p>From elsewhere <img src=\"data:image/png;base64,%1\"></p>")
                          .arg(QString::fromLatin1(png.toBase64())));
        // The clipboard takes ownership of the data, which is why it was allocated with new and is
        // not deleted here.
        QApplication::clipboard()->setMimeData(data);
        action(window.get(), "actionPaste")->trigger();
    }
    // The PDF: the picture within the text, nothing in the side margins.
    const QString pdf = QStringLiteral(LUMETRA_TEST_OUT "/added_picture_%1.pdf")
                            .arg(QString(how).replace(QLatin1Char(' '), QLatin1Char('_')));
    QFile::remove(pdf);
    dialogs->handler->answerFile(pdf);
    action(window.get(), "actionSave")->trigger();
    QVERIFY(QFile::exists(pdf));
    const QSizeF page = editor->reportPrinter()->getPxPageSize();
    const QMarginsF body = editor->reportPrinter()->getTotalPageMargins();
    // The text area is handed over as fractions of the page, so it does not depend on the unit of
    // the PDF. A left margin of 80 on a page 800 wide becomes 0.1; with the same on the right, the
    // width becomes 1 - 160 / 800 = 0.8. The third and fourth values are width and height, not the
    // far edges.
    const QStringList outside
        = reportscans::drawnOutsideText(pdf,
                                        QRectF(body.left() / page.width(), body.top() / page.height(),
                                               1 - (body.left() + body.right()) / page.width(),
                                               1 - (body.top() + body.bottom()) / page.height()));
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral("; "))));

    // Finds the added picture as the one whose name is not that of the report's chart. The name
    // differs with the way the picture came in, so it cannot be written here.
    QTextImageFormat added;
    for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()
                && it.fragment().charFormat().toImageFormat().name() != QLatin1String("reportimage://chart"))
                added = it.fragment().charFormat().toImageFormat();
    QVERIFY2(added.isValid(), qPrintable(editor->toHtml().left(2000)));
    // The width may be off by one from rounding. The second condition checks the proportions
    // without a division: for a picture 1600 wide and 300 high drawn 640 wide, the height should
    // be 120, and 120 * 1600 equals 300 * 640. The allowance of one picture width amounts to one
    // unit of height.
    QVERIFY2(
        added.width() > 0 && qAbs(added.width() - text) <= 1
            && qAbs(added.height() * wide.width() - 300 * added.width()) <= wide.width(),
        qPrintable(
            QStringLiteral("%1 x %2 on a text %3 wide").arg(added.width()).arg(added.height()).arg(text)));

    // Narrower margins: drawn wider, still at the text's width.
    dialogs->handler->answerDialog(QDialog::Accepted, [](QDialog *dialog) {
        for (const char *name : { "LeftMarginSpin", "RightMarginSpin" }) {
            auto *spin = dialog->findChild<QSpinBox *>(QLatin1String(name));
            QVERIFY(spin);
            spin->setValue(5);
        }
    });
    action(window.get(), "actionPageOptions")->trigger();
    // Fitting the pictures to the new margins may wait in the event queue, so the queue is worked
    // off before the widths are read.
    QCoreApplication::sendPostedEvents();
    // Shows that the margins did get narrower. Without this the picture could keep its old width
    // and still match the text.
    QVERIFY(textWidth() > text + 10);
    // Looks the picture up again by name, since the format held in "added" is a copy from before
    // the page setup and keeps the old width.
    for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()
                && it.fragment().charFormat().toImageFormat().name() == added.name())
                QVERIFY2(qAbs(it.fragment().charFormat().toImageFormat().width() - textWidth()) <= 1,
                         qPrintable(QString::number(it.fragment().charFormat().toImageFormat().width())));
}

QList<QColor> TestEditDocumentWindow::pdfPictureColours(const QString &pdfPath)
{
    // The pictures are unpacked into a folder of their own, so a second call does not read those
    // of the first. The folder is removed when the function returns.
    QTemporaryDir pictures(m_dir.filePath(QStringLiteral("pdfimages-XXXXXX")));
    if (!pictures.isValid())
        return {};
    QProcess process;
    // The last argument is the start of the file names; pdfimages adds a number and the suffix.
    // Sorting by name then gives the order in which the pictures were found. On a failure the list
    // stays empty, and the caller's count of expected colours does not match.
    process.start(QStringLiteral("pdfimages"),
                  { QStringLiteral("-png"), pdfPath, pictures.filePath(QStringLiteral("p")) });
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    QList<QColor> colours;
    const QStringList files
        = QDir(pictures.path()).entryList({ QStringLiteral("*.png") }, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QImage image(pictures.filePath(file));
        // One pixel in the middle is enough, because the test pictures are filled with a single
        // colour.
        if (!image.isNull())
            colours.append(image.pixelColor(image.width() / 2, image.height() / 2));
    }
    return colours;
}

void TestEditDocumentWindow::picturesGoWithCopiedText_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("copy and paste into another report") << "copy";
    QTest::newRow("the copied report closed before the paste") << "close";
    QTest::newRow("a pasted picture copied on") << "pasted";
    QTest::newRow("cut and paste in one report") << "same";
}

// Two reports name their pictures alike ("aura.png" in every full report). Text copied with its
// pictures from one report into another brings the pictures it shows: the other report's picture of
// the same name took their place on the sheets and in the PDF, and a picture pasted into the first
// came as the error picture.
void TestEditDocumentWindow::picturesGoWithCopiedText()
{
    QFETCH(QString, how);
    auto dialogs = ScriptedDialogHandler::install();
    // Red marks the chart of the first report, blue that of the second, and green the user's own
    // picture. Both charts have the same name, so the colour is the one thing that tells which of
    // them is shown.
    const QColor red(220, 30, 30);
    const QColor blue(20, 120, 200);
    const QColor green(40, 190, 60);
    std::unique_ptr<EditDocumentWindow> first(makeWindow(QStringLiteral("First scan"), 4, QString(), red));
    std::unique_ptr<EditDocumentWindow> second(makeWindow(QStringLiteral("Second scan"), 4, QString(), blue));
    QVERIFY(first && second);
    ExtTextEdit *from = first->editor();
    // In the "same" row the text goes back into the report it was cut from; otherwise it goes into
    // the second one.
    EditDocumentWindow *target = how == QLatin1String("same") ? first.get() : second.get();
    ExtTextEdit *to = target->editor();
    // The colours the pasted text should bring, one entry for each picture. The "pasted" row adds
    // green to it.
    QList<QColor> expected { red };
    if (how == QLatin1String("pasted")) {
        // A picture of the user's own, pasted into the first report first.
        QImage own(160, 90, QImage::Format_RGB32);
        own.fill(green);
        from->moveCursor(QTextCursor::End);
        QApplication::clipboard()->setImage(own);
        action(first.get(), "actionPaste")->trigger();
        expected.append(green);
    }
    // The first paragraphs with the chart, as a user selects them: from the start, Shift+Down.
    from->setFocus();
    from->moveCursor(QTextCursor::Start);
    // The user's picture stands at the end of the report, so that row selects everything. In the
    // others four lines down from the heading are enough to pass the centred line and the chart.
    if (how == QLatin1String("pasted"))
        QTest::keyClick(from, Qt::Key_A, Qt::ControlModifier);
    else
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(from, Qt::Key_Down, Qt::ShiftModifier);
    QVERIFY(from->textCursor().hasSelection());
    action(first.get(), how == QLatin1String("same") ? "actionCut" : "actionCopy")->trigger();
    // Once the first window is gone its pictures can no longer be asked for, so the paste has to
    // get them from what was copied. The editor pointer "from" is not valid after this either; the
    // lines below use only the target.
    if (how == QLatin1String("close")) {
        QVERIFY(first->close());
        first.reset();
    }

    to->setFocus();
    to->moveCursor(QTextCursor::End);
    // The end of the report before the paste. Pictures in front of this position are the report's
    // own, those from it onward came with the paste.
    const int start = to->textCursor().position();
    action(target, "actionPaste")->trigger();
    QCoreApplication::sendPostedEvents();

    // Every picture of the pasted text shows what it showed where it was copied, on the sheets
    // and in the PDF; the report's own chart keeps its own.
    QList<QColor> pasted;
    for (QTextBlock block = to->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            const QTextImageFormat format = fragment.charFormat().toImageFormat();
            // Asks the editor for the picture it shows for this format, since the name in the
            // format could lead to the other report's chart.
            const QImage shown = to->getFragmentImage(format);
            QVERIFY(!shown.isNull());
            const QColor colour = shown.pixelColor(shown.width() / 2, shown.height() / 2);
            // The second report's chart must still be blue after the paste. In the "same" row no
            // picture is left in front, as the chart was cut from there.
            if (fragment.position() < start) {
                QCOMPARE(colour, blue);
                continue;
            }
            QVERIFY2(expected.contains(colour),
                     qPrintable(QStringLiteral("%1 shows %2 at %3 px")
                                    .arg(format.name(), colour.name())
                                    .arg(shown.width())));
            // Within one report a moved picture keeps its name.
            if (how == QLatin1String("same"))
                QCOMPARE(format.name(), QStringLiteral("reportimage://chart"));
            pasted.append(colour);
        }
    // Without the count, a paste that dropped its pictures would pass, because the loop would find
    // none to compare.
    QCOMPARE(pasted.size(), expected.size());

    const QString pdf = QStringLiteral(LUMETRA_TEST_OUT "/copied_pictures_%1.pdf").arg(how);
    QFile::remove(pdf);
    dialogs->handler->answerFile(pdf);
    action(target, "actionSave")->trigger();
    QVERIFY(QFile::exists(pdf));
    // Pictures in a PDF may be stored with some loss, so each channel may differ by up to 12 of
    // 255. Red at 220, 30, 30 still matches 212, 35, 28, while the three colours used here stay
    // far apart.
    const auto near = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) <= 12 && qAbs(a.green() - b.green()) <= 12
            && qAbs(a.blue() - b.blue()) <= 12;
    };
    // (The sheets' own logo is a picture of the PDF too.)
    QStringList drawn;
    const QList<QColor> colours = pdfPictureColours(pdf);
    for (const QColor &colour : colours)
        drawn.append(colour.name());
    // The number has to match exactly. With red and green expected, the PDF must draw one picture
    // of each: none means that the picture was lost, two that it also took the place of another.
    for (const QColor &colour : expected)
        QVERIFY2(
            std::count_if(colours.cbegin(), colours.cend(), [&](const QColor &c) { return near(c, colour); })
                == std::count(expected.cbegin(), expected.cend(), colour),
            qPrintable(QStringLiteral("%1 in %2").arg(colour.name(), drawn.join(QLatin1Char(' ')))));

    // Undo takes the pasted text back, pictures and all.
    action(target, "actionUndo")->trigger();
    if (how != QLatin1String("same")) {
        int left = 0;
        for (QTextBlock block = to->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                left += it.fragment().charFormat().isImageFormat() ? 1 : 0;
        QCOMPARE(left, 1);
    }
}

void TestEditDocumentWindow::formatting()
{
    std::unique_ptr<EditDocumentWindow> window(makeWindow());
    QVERIFY(window);
    ExtTextEdit *editor = window->editor();
    QTextCursor cursor = editor->document()->find(QStringLiteral("Paragraph 3"));
    QVERIFY(!cursor.isNull());
    // Setting the position without keeping the anchor drops the selection that find() made and
    // leaves the cursor inside the word, two letters in.
    cursor.setPosition(cursor.selectionStart() + 2);
    editor->setTextCursor(cursor);
    // Without a selection, the word under the cursor takes the format.
    action(window.get(), "actionBold")->trigger();
    action(window.get(), "actionItalic")->trigger();
    action(window.get(), "actionUnderline")->trigger();
    QTextCursor word = editor->document()->find(QStringLiteral("Paragraph 3"));
    // charFormat() describes the character in front of the cursor, so the cursor is put one letter
    // into the word and not at its start.
    word.setPosition(word.selectionStart() + 1);
    QCOMPARE(word.charFormat().fontWeight(), int(QFont::Bold));
    QVERIFY(word.charFormat().fontItalic());
    QVERIFY(word.charFormat().fontUnderline());
    // On to the next word, the number, and past its first character for the same reason. It must
    // have kept its normal weight: the format ends with the word.
    word.movePosition(QTextCursor::NextWord);
    word.movePosition(QTextCursor::NextCharacter);
    QCOMPARE(word.charFormat().fontWeight(), int(QFont::Normal));

    window->sizeCombo()->setCurrentText(QStringLiteral("18"));
    // Setting the text of a combo box from code does not send textActivated(), which Qt sends only
    // for a user's choice. The signal is therefore sent by hand, here and for the font box below.
    emit window->sizeCombo()->textActivated(QStringLiteral("18"));
    QCOMPARE(editor->textCursor().charFormat().fontPointSize(), 18.0);
    emit window->fontCombo()->textActivated(QStringLiteral("DejaVu Serif"));
    QCOMPARE(editor->textCursor().charFormat().fontFamily(), QStringLiteral("DejaVu Serif"));
    // A size text that is no number changes nothing.
    emit window->sizeCombo()->textActivated(QStringLiteral("big"));
    QCOMPARE(editor->textCursor().charFormat().fontPointSize(), 18.0);
}

void TestEditDocumentWindow::actionsRunOnce_data()
{
    // A slot connected twice would run twice: bold would be set and removed again in two undo
    // steps, and a dialog would be requested two times. Each row gives the numbers for a single
    // run.
    QTest::addColumn<QString>("action");
    // A format change is one undo step; a dialog is one request to the seam (answered Cancel).
    QTest::addColumn<int>("undoSteps");
    QTest::addColumn<int>("requests");
    QTest::newRow("bold") << "actionBold" << 1 << 0;
    QTest::newRow("italic") << "actionItalic" << 1 << 0;
    QTest::newRow("underline") << "actionUnderline" << 1 << 0;
    QTest::newRow("align left") << "actionAlign_left" << 1 << 0;
    QTest::newRow("align center") << "actionAlign_center" << 1 << 0;
    QTest::newRow("align right") << "actionAlign_right" << 1 << 0;
    QTest::newRow("align justify") << "actionAlign_justify" << 1 << 0;
    QTest::newRow("font colour") << "actionFont_color" << 0 << 1;
    QTest::newRow("background") << "actionBackground" << 0 << 1;
    QTest::newRow("save") << "actionSave" << 0 << 1;
    QTest::newRow("print") << "actionPrint" << 0 << 1;
    QTest::newRow("page options") << "actionPageOptions" << 0 << 1;
}

void TestEditDocumentWindow::actionsRunOnce()
{
    QFETCH(QString, action);
    QFETCH(int, undoSteps);
    QFETCH(int, requests);
    std::unique_ptr<EditDocumentWindow> window(makeWindow());
    QVERIFY(window);
    ExtTextEdit *editor = window->editor();
    // Puts the cursor inside a word without a selection, so that the format actions have something
    // to change and leave an undo step.
    QTextCursor cursor = editor->document()->find(QStringLiteral("Paragraph 3"));
    QVERIFY(!cursor.isNull());
    cursor.setPosition(cursor.selectionStart() + 2);
    editor->setTextCursor(cursor);
    // Justified alignment is never the one set by the other alignment actions; justify itself
    // starts from the left.
    editor->setAlignment(action == QLatin1String("actionAlign_justify") ? Qt::AlignLeft : Qt::AlignJustify);
    // Loading and the alignment set above are not to be counted, so the undo history starts empty
    // here.
    editor->document()->clearUndoRedoStacks();
    auto seam = ScriptedDialogHandler::install();

    // The column variable "action" hides the helper function of the same name, so the action is
    // looked up directly.
    window->findChild<QAction *>(action)->trigger();
    QCOMPARE(editor->document()->availableUndoSteps(), undoSteps);
    // Dialogs, file requests and messages are added up, so a message box that appears on top of
    // the expected dialog also makes the number wrong.
    QCOMPARE((*seam)->dialogs.size() + (*seam)->fileRequests.size() + (*seam)->messageRequests.size(),
             requests);
}

void TestEditDocumentWindow::alignmentFromCursor()
{
    std::unique_ptr<EditDocumentWindow> window(makeWindow());
    QVERIFY(window);
    ExtTextEdit *editor = window->editor();
    editor->setTextCursor(editor->document()->find(QStringLiteral("Centred")));
    QVERIFY(action(window.get(), "actionAlign_center")->isChecked());
    QVERIFY(!action(window.get(), "actionAlign_left")->isChecked());
    // A paragraph without an align attribute has to show as left-aligned; the centre button must
    // not stay checked from the paragraph before.
    editor->setTextCursor(editor->document()->find(QStringLiteral("Paragraph 5")));
    QVERIFY(action(window.get(), "actionAlign_left")->isChecked());
    action(window.get(), "actionAlign_right")->trigger();
    QCOMPARE(editor->alignment(), Qt::AlignRight);
    action(window.get(), "actionAlign_justify")->trigger();
    QCOMPARE(editor->alignment(), Qt::AlignJustify);
    action(window.get(), "actionAlign_center")->trigger();
    // Centring from the tool bar sets both flags, horizontal and vertical. The horizontal one
    // alone would not compare as equal here.
    QCOMPARE(editor->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    // Goes to a left-aligned paragraph and back, so the button has to be set again from the text.
    // It must recognise the combined flags as centred, too.
    editor->setTextCursor(editor->document()->find(QStringLiteral("Paragraph 6")));
    editor->setTextCursor(editor->document()->find(QStringLiteral("Paragraph 5")));
    QVERIFY(action(window.get(), "actionAlign_center")->isChecked());
}

void TestEditDocumentWindow::fontBoxesFromCursor()
{
    std::unique_ptr<EditDocumentWindow> window(makeWindow());
    QVERIFY(window);
    ExtTextEdit *editor = window->editor();
    QTextCharFormat format;
    format.setFontFamily(QStringLiteral("DejaVu Sans"));
    format.setFontPointSize(12);
    // The signal is sent by hand with a made-up format, so the boxes are tested without changing
    // the document.
    emit editor->currentCharFormatChanged(format);
    QCOMPARE(window->fontCombo()->currentText(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(window->sizeCombo()->currentText(), QStringLiteral("12"));
    // 13 is not among Qt's standard font sizes, so the box has no entry for it and selects none,
    // instead of staying at 12.
    format.setFontPointSize(13);
    // Weights here are on Qt 5's scale, where normal is 50 and bold 75. The button has to be
    // checked at 60 and unchecked at 57, so the limit lies between these two.
    format.setFontWeight(60);
    emit editor->currentCharFormatChanged(format);
    QCOMPARE(window->sizeCombo()->currentIndex(), -1);
    QVERIFY(action(window.get(), "actionBold")->isChecked());
    format.setFontWeight(57);
    emit editor->currentCharFormatChanged(format);
    QVERIFY(!action(window.get(), "actionBold")->isChecked());
}

void TestEditDocumentWindow::colours()
{
    auto dialogs = ScriptedDialogHandler::install();
    std::unique_ptr<EditDocumentWindow> window(makeWindow());
    QVERIFY(window);
    ExtTextEdit *editor = window->editor();
    editor->setTextCursor(editor->document()->find(QStringLiteral("Paragraph 7")));
    QVERIFY(window->fontColorButton()->styleSheet().isEmpty());

    // The callback gets the dialog before it is accepted, so the colour set in it is the one the
    // window reads.
    dialogs->handler->answerDialog(QDialog::Accepted, [](QDialog *dialog) {
        auto *colours = qobject_cast<QColorDialog *>(dialog);
        QVERIFY(colours);
        QVERIFY(colours->windowTitle().isEmpty());
        colours->setCurrentColor(Qt::red);
    });
    action(window.get(), "actionFont_color")->trigger();
    QCOMPARE(window->fontColorButton()->styleSheet(),
             QStringLiteral("padding-bottom: -3px; border-bottom: 4px solid #ff0000;"));
    // find() leaves its cursor behind the match, so charFormat() describes the last character
    // found, the "7", which was part of the coloured selection.
    QTextCursor probe = editor->document()->find(QStringLiteral("Paragraph 7"));
    QCOMPARE(probe.charFormat().foreground().color(), QColor(Qt::red));

    // Cancelled: nothing changes.
    action(window.get(), "actionBackground")->trigger();
    QVERIFY(window->backgroundButton()->styleSheet().isEmpty());
    QCOMPARE(probe.charFormat().background().style(), Qt::NoBrush);

    // Text without a colour of its own clears the bar.
    editor->setTextCursor(editor->document()->find(QStringLiteral("Paragraph 9")));
    QVERIFY(window->fontColorButton()->styleSheet().isEmpty());
}

void TestEditDocumentWindow::savePdf_data()
{
    // A name without a suffix gets ".pdf"; a name that has one is kept, even if it is another.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("no suffix") << "report"
                               << "report.pdf";
    QTest::newRow("other suffix") << "report.doc"
                                  << "report.doc";
    QTest::newRow("pdf") << "saved.pdf"
                         << "saved.pdf";
}

void TestEditDocumentWindow::savePdf()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    auto dialogs = ScriptedDialogHandler::install();
    std::unique_ptr<EditDocumentWindow> window(makeWindow());
    QVERIFY(window);
    const QString folder = QStringLiteral(LUMETRA_TEST_OUT);
    QFile::remove(folder + QLatin1Char('/') + written);
    dialogs->handler->answerFile(folder + QLatin1Char('/') + chosen);
    action(window.get(), "actionSave")->trigger();
    QCOMPARE(dialogs->handler->fileRequests.size(), 1);
    QCOMPARE(dialogs->handler->fileRequests[0].caption, QStringLiteral("Save as PDF"));
    // The proposed name is made from the window's title, whatever the folder in front of it.
    QVERIFY(
        dialogs->handler->fileRequests[0].startPath.endsWith(QLatin1String("/Full report 2026-12-14.pdf")));
    QCOMPARE(dialogs->handler->fileRequests[0].filter, QStringLiteral("*.pdf"));
    QVERIFY(dialogs->handler->messageRequests.isEmpty());

    const QString path = folder + QLatin1Char('/') + written;
    const QString info = run(QStringLiteral("pdfinfo"), { path });
    // The PDF must have as many pages as the editor shows sheets. The line break in the pattern
    // keeps a count of 2 from matching 20.
    const int pages = window->editor()->getPageCount();
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))),
             qPrintable(info));
    QVERIFY2(info.contains(QLatin1String("595 x 842 pts (A4)")), qPrintable(info));
    // The last argument, "-", sends the text to the standard output. pdftotext ends each page with
    // a form feed, so splitting there gives the pages in order, with an empty entry after the
    // last.
    const QStringList pageTexts
        = run(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") })
              .split(QLatin1Char('\f'));
    QVERIFY(pageTexts.value(0).contains(QLatin1String("Energy report")));
    // The page number is the last thing on each page. The word boundary keeps page 2 from passing
    // with a 12. value() gives an empty text for a page that is missing, so the check fails
    // without reading past the list.
    for (int page = 1; page <= pages; ++page)
        QVERIFY(
            pageTexts.value(page - 1).contains(QRegularExpression(QStringLiteral("\\b%1\\s*$").arg(page))));

    // A cancelled dialog writes nothing.
    action(window.get(), "actionSave")->trigger();
    QCOMPARE(dialogs->handler->fileRequests.size(), 2);
    QVERIFY(dialogs->handler->messageRequests.isEmpty());
}

void TestEditDocumentWindow::saveUnwritable()
{
    auto dialogs = ScriptedDialogHandler::install();
    std::unique_ptr<EditDocumentWindow> window(makeWindow());
    QVERIFY(window);
    // The folders in this path do not exist, and saving is expected not to create them.
    const QString path = m_dir.filePath(QStringLiteral("missing/folder/report.pdf"));
    dialogs->handler->answerFile(path);
    action(window.get(), "actionSave")->trigger();
    QVERIFY(!QFile::exists(path));
    // One warning and not two, and it has to name the file, so that the user knows which one was
    // not written.
    QCOMPARE(dialogs->handler->messageRequests.size(), 1);
    QCOMPARE(dialogs->handler->messageRequests[0].kind, MessageRequest::Warning);
    QVERIFY(dialogs->handler->messageRequests[0].text.contains(path));
}

void TestEditDocumentWindow::printRange()
{
    auto dialogs = ScriptedDialogHandler::install();
    std::unique_ptr<EditDocumentWindow> window(makeWindow(QStringLiteral("Print test"), 90));
    QVERIFY(window);
    const int pages = window->editor()->getPageCount();
    // The range printed below ends at page 3, so the report must have that many.
    QVERIFY(pages >= 3);
    const QString path = QStringLiteral(LUMETRA_TEST_OUT "/printed.pdf");
    QFile::remove(path);
    // The callback plays the user's part in the dialog. First it checks what the window offers,
    // then it changes the printer, which the window goes on to print with after the dialog is
    // accepted.
    dialogs->handler->answerDialog(QDialog::Accepted, [&](QDialog *dialog) {
        auto *print = qobject_cast<QPrintDialog *>(dialog);
        QVERIFY(print);
        QCOMPARE(print->windowTitle(), QStringLiteral("Print Document"));
        QCOMPARE(print->minPage(), 1);
        QCOMPARE(print->maxPage(), pages);
        QVERIFY(print->testOption(QAbstractPrintDialog::PrintCollateCopies));
        QVERIFY(print->testOption(QAbstractPrintDialog::PrintPageRange));
        QVERIFY(!print->testOption(QAbstractPrintDialog::PrintToFile));
        QVERIFY(!print->testOption(QAbstractPrintDialog::PrintSelection));
        QPrinter *printer = print->printer();
        // The report puts its own margins, header and footer on the sheet, so the printer must use
        // the full page and not add margins of its own.
        QVERIFY(printer->fullPage());
        // Output goes to a PDF file, so no printer is needed and the pages can be read back.
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        printer->setPrintRange(QPrinter::PageRange);
        printer->setFromTo(2, 3);
        // Pages 2 to 3 with the last one first: the file has to hold page 3 and then page 2.
        printer->setPageOrder(QPrinter::LastPageFirst);
    });
    action(window.get(), "actionPrint")->trigger();
    QVERIFY(dialogs->handler->messageRequests.isEmpty());
    QVERIFY(run(QStringLiteral("pdfinfo"), { path })
                .contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))));
    const QStringList printed
        = run(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") })
              .split(QLatin1Char('\f'));
    QVERIFY(printed.value(0).contains(QRegularExpression(QStringLiteral("\\b3\\s*$"))));
    QVERIFY(printed.value(1).contains(QRegularExpression(QStringLiteral("\\b2\\s*$"))));

    // Two collated copies on a printer that leaves the copies to the program (a PDF writer).
    dialogs->handler->answerDialog(QDialog::Accepted, [&](QDialog *dialog) {
        QPrinter *printer = qobject_cast<QPrintDialog *>(dialog)->printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        printer->setPrintRange(QPrinter::PageRange);
        // Two collated copies of pages 1 and 2 come out as 1, 2, 1, 2. Without collating they
        // would be 1, 1, 2, 2, so the order of the numbers tells both cases apart.
        printer->setFromTo(1, 2);
        printer->setPageOrder(QPrinter::FirstPageFirst);
        printer->setCopyCount(2);
        printer->setCollateCopies(true);
        QVERIFY(!printer->supportsMultipleCopies());
    });
    action(window.get(), "actionPrint")->trigger();
    const QStringList copies
        = run(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") })
              .split(QLatin1Char('\f'));
    QStringList numbers;
    // Takes the last number on each page, which is its page number. A missing page gives an empty
    // text and the lists differ.
    for (int i = 0; i < 4; ++i)
        numbers << QRegularExpression(QStringLiteral("(\\d+)\\s*$")).match(copies.value(i)).captured(1);
    QCOMPARE(numbers, (QStringList { "1", "2", "1", "2" }));

    // Cancelled: nothing is printed.
    QFile::remove(path);
    action(window.get(), "actionPrint")->trigger();
    QVERIFY(!QFile::exists(path));
}

void TestEditDocumentWindow::reportCopies_data()
{
    QTest::addColumn<bool>("systemCopies");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("printed");
    // When the print system repeats the job itself, the report must be drawn once: drawing three
    // copies and having each repeated three times would give nine. A request for 0 copies still
    // prints one.
    QTest::newRow("print system makes the copies") << true << 3 << 1;
    QTest::newRow("report printer makes the copies") << false << 3 << 3;
    QTest::newRow("one copy") << false << 1 << 1;
    QTest::newRow("no copy asked") << false << 0 << 1;
}

void TestEditDocumentWindow::reportCopies()
{
    QFETCH(bool, systemCopies);
    QFETCH(int, requested);
    QFETCH(int, printed);
    QCOMPARE(EditDocumentWindow::reportCopies(systemCopies, requested), printed);
}

void TestEditDocumentWindow::pageSetup()
{
    auto dialogs = ScriptedDialogHandler::install();
    std::unique_ptr<EditDocumentWindow> window(makeWindow(QStringLiteral("Setup"), 60));
    QVERIFY(window);
    ExtTextEdit *editor = window->editor();
    // These elements belong to the editor and stay the same objects through page setup, so they
    // can be read after each dialog. They are not to be used once the window is gone.
    PageElement *header = editor->pageElement(QStringLiteral("Header"));
    PageElement *footer = editor->pageElement(QStringLiteral("Footer"));
    // Kept for comparison after the dialog. QImage compares by content, so this notices a picture
    // that was scaled or converted on the way.
    const QImage headerBefore = header->image();
    const int pagesBefore = editor->getPageCount();

    dialogs->handler->answerDialog(QDialog::Accepted, [&](QDialog *dialog) {
        auto *setup = qobject_cast<PageOptionsDialog *>(dialog);
        QVERIFY(setup);
        QCOMPARE(setup->findChild<QLabel *>(QStringLiteral("PageFormatLabel"))->text(), QStringLiteral("A4"));
        QCOMPARE(setup->pageMargins(), editor->getPageMargins());
        QCOMPARE(setup->headerSizemm(), QSizeF(190, 21));
        // Margins are given in the order left, top, right, bottom. Each is compared again after
        // OK, and they leave less room for text, which the page count at the end relies on.
        setup->setPageMargins(QMarginsF(30, 40, 30, 35));
        setup->setPageNumbersAlignment(Qt::AlignTop | Qt::AlignLeft);
        setup->setPageNumbersFontSize(9);
        setup->setHeaderAlignment(Qt::AlignRight);
        setup->findChild<QPushButton *>(QStringLiteral("FooterClearPictureButton"))->click();
    });
    action(window.get(), "actionPageOptions")->trigger();
    QCOMPARE(editor->getPageMargins(), QMarginsF(30, 40, 30, 35));
    QCOMPARE(int(editor->pageNumbersAlignment()), int(Qt::AlignTop | Qt::AlignLeft));
    QCOMPARE(editor->pageNumbersFontSize(), 9);
    // 130 is Qt::AlignRight (2) plus Qt::AlignVCenter (128): only the horizontal part was set in
    // the dialog, and the header is centred vertically with it.
    QCOMPARE(int(header->alignment()), 130);
    // The header picture was not touched in the dialog: it stays the same picture.
    QCOMPARE(header->image(), headerBefore);
    QVERIFY(footer->image().isNull());
    QCOMPARE(footer->sizemm(), QSizeF(0, 0));
    // The sheets are laid out again at once.
    QCOMPARE(editor->document()->rootFrame()->frameFormat().leftMargin(),
             editor->reportPrinter()->getTotalPageMargins().left());
    QVERIFY(editor->getPageCount() > pagesBefore);

    // A new header picture replaces the old one.
    QImage stripe(600, 60, QImage::Format_RGB32);
    stripe.fill(Qt::darkGreen);
    const QString picture = m_dir.filePath(QStringLiteral("stripe.png"));
    QVERIFY(stripe.save(picture));
    // The file answer is queued too, because the button clicked inside the dialog opens a file
    // dialog of its own while page setup is still open.
    dialogs->handler->answerFile(picture);
    dialogs->handler->answerDialog(QDialog::Accepted, [](QDialog *dialog) {
        dialog->findChild<QPushButton *>(QStringLiteral("HeaderLoadPictureButton"))->click();
    });
    action(window.get(), "actionPageOptions")->trigger();
    // The picture keeps its own size in pixels; how large it is drawn on the sheet is a separate
    // value.
    QCOMPARE(header->image().size(), QSize(600, 60));

    // The layout is stored when the window goes and read by the next one.
    window.reset();
    // Built with the settings name the window used, so it reads what the window stored. It has to
    // come after the window is gone, because the layout is written at that point.
    ReportPrinter stored(QStringLiteral("energyfullreport"));
    QCOMPARE(stored.getPageMargins(), QMarginsF(30, 40, 30, 35));
    QCOMPARE(stored.pageElement(QStringLiteral("Header"))->image().size(), QSize(600, 60));
    // Back to the factory layout for the other tests.
    stored.setPageMargins(PageDefaults::pageMargins());
    stored.setPageNumbersAlignment(PageDefaults::pageNumbersAlignment());
    stored.setPageNumbersFontSize(PageDefaults::pageNumbersFontSize());
    stored.pageElement(QStringLiteral("Header"))->setImage(PageDefaults::headerImage());
    stored.pageElement(QStringLiteral("Header"))->setSizemm(PageDefaults::headerSizemm());
    stored.pageElement(QStringLiteral("Header"))->setAlignment(PageDefaults::headerAlignment());
}

void TestEditDocumentWindow::pageSetupCancelled()
{
    auto dialogs = ScriptedDialogHandler::install();
    std::unique_ptr<EditDocumentWindow> window(makeWindow());
    QVERIFY(window);
    ExtTextEdit *editor = window->editor();
    const QMarginsF margins = editor->getPageMargins();
    // Changes a margin and removes the header picture, then cancels. Neither may reach the editor,
    // so the dialog has to work on values of its own until OK.
    dialogs->handler->answerDialog(QDialog::Rejected, [](QDialog *dialog) {
        auto *setup = qobject_cast<PageOptionsDialog *>(dialog);
        setup->setPageMargins(QMarginsF(1, 1, 1, 1));
        setup->findChild<QPushButton *>(QStringLiteral("HeaderClearPictureButton"))->click();
    });
    action(window.get(), "actionPageOptions")->trigger();
    QCOMPARE(editor->getPageMargins(), margins);
    QVERIFY(!editor->pageElement(QStringLiteral("Header"))->image().isNull());
}

void TestEditDocumentWindow::pageSetupIsNoUndoStep_data()
{
    QTest::addColumn<bool>("typed");
    QTest::newRow("typed, then the top margin changed") << true;
    QTest::newRow("page setup alone") << false;
}

// The page setup is no edit of the text. After a page setup that only moves the top margin (no
// table or picture to fit again), Undo is enabled only while it has something to take back, and
// each click takes back something.
void TestEditDocumentWindow::pageSetupIsNoUndoStep()
{
    QFETCH(bool, typed);
    auto dialogs = ScriptedDialogHandler::install();
    std::unique_ptr<EditDocumentWindow> window(makeWindow());
    QVERIFY(window);
    // Waits for the pixel added after loading, so that the new layout it causes is over before the
    // undo state is looked at.
    const int width = window->width();
    // The window settles on its size a moment after loading.
    QTRY_COMPARE(window->width(), width + 1);
    ExtTextEdit *editor = window->editor();
    const QMarginsF margins = editor->getPageMargins();
    // If the margin were 30 already, the dialog would change nothing and the test would prove
    // nothing.
    QVERIFY(margins.top() != 30);
    // The window is destroyed before the margins are written, because it stores its own when it
    // goes and would replace them.
    const auto restore = qScopeGuard([&window, margins] {
        window.reset();
        ReportPrinter(QStringLiteral("energyfullreport")).setPageMargins(margins);
    });
    QAction *undo = action(window.get(), "actionUndo");
    // Loading a report and settling must leave nothing to undo, or the clicks counted below would
    // include those steps.
    QVERIFY(!undo->isEnabled());
    if (typed) {
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral(" Xyzzy"));
        QVERIFY(editor->toPlainText().endsWith(QLatin1String(" Xyzzy")));
        QVERIFY(undo->isEnabled());
    }

    dialogs->handler->answerDialog(QDialog::Accepted, [](QDialog *dialog) {
        auto *spin = dialog->findChild<QSpinBox *>(QStringLiteral("TopMarginSpin"));
        QVERIFY(spin);
        // The value is typed as a user would do it. Selecting first makes the digits replace the
        // old number instead of being added to it.
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, QStringLiteral("30"));
    });
    action(window.get(), "actionPageOptions")->trigger();
    QCOMPARE(dialogs->handler->dialogs.size(), 1);
    QCoreApplication::sendPostedEvents();
    // Only the top margin may differ: the other three went through the dialog and have to come
    // back unchanged.
    QCOMPARE(editor->getPageMargins(), QMarginsF(margins.left(), 30, margins.right(), margins.bottom()));
    QCOMPARE(editor->document()->rootFrame()->frameFormat().topMargin(),
             editor->reportPrinter()->getTotalPageMargins().top());
    if (!typed)
        QVERIFY(!undo->isEnabled());

    // Each click of an enabled Undo takes something back, and it greys once nothing is left.
    for (int click = 0; undo->isEnabled(); ++click) {
        // Ends the loop if Undo never gets disabled. The few typed letters need far fewer than 20
        // steps.
        QVERIFY2(click < 20, "Undo stays enabled");
        const QString before = editor->toPlainText();
        undo->trigger();
        QCoreApplication::sendPostedEvents();
        // The plain text has to change with each click. A step that only restored the margins of
        // the frame would leave it the same and be reported here.
        QVERIFY2(editor->toPlainText() != before,
                 qPrintable(QStringLiteral("click %1 did nothing").arg(click + 1)));
    }
    // After all the undoing the sheet must still have the new margin. If Undo had brought the old
    // one back, the text would no longer match the page setup that the printer holds.
    QCOMPARE(editor->document()->rootFrame()->frameFormat().topMargin(),
             editor->reportPrinter()->getTotalPageMargins().top());
}

void TestEditDocumentWindow::share()
{
    auto dialogs = ScriptedDialogHandler::install();
    // The title holds characters that matter in a path. The file name expected below has lost both
    // slashes but kept the two dots, so "../Report of A/B 2026" stays one name inside the cache
    // folder and does not lead out of it.
    const QString title = QStringLiteral("../Report of A/B 2026");
    std::unique_ptr<EditDocumentWindow> window(makeWindow(title, 40));
    QVERIFY(window);
    const QString cache = ContentSourceManager::instance()
                              ->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE)
                              ->getCacheDir();
    // The title becomes a safe file name inside the cache folder.
    QCOMPARE(window->shareFilePath(), QDir::cleanPath(cache) + QStringLiteral("/..Report of AB 2026.pdf"));

    QString link;
    QString sharedTitle;
    // Link and title are copied out of the dialog, because it is gone by the time they are
    // compared.
    dialogs->handler->answerDialog(QDialog::Accepted, [&](QDialog *dialog) {
        auto *share = qobject_cast<ShareLinkDialog *>(dialog);
        QVERIFY(share);
        link = share->link();
        sharedTitle = share->windowTitle();
    });
    // The entry is chosen by its place, the fourth in the menu, so a change in the order of the
    // menu has to be followed here. The upload and the dialog with the link both run within this
    // call.
    window->shareButton()->menu()->actions().at(3)->trigger();
    QVERIFY2(dialogs->handler->messageRequests.isEmpty(),
             qPrintable(dialogs->handler->messageRequests.value(0).text));
    QCOMPARE(sharedTitle, title);
    QVERIFY(link.startsWith(m_fixture.base()));
    QVERIFY(QFile::exists(window->shareFilePath()));

    int status = 0;
    // Fetches the shared file back from the test server by the path of the link, which shows that
    // the link leads to what was uploaded.
    const QByteArray served = m_fixture.get(QUrl(link).path(), &status);
    QCOMPARE(status, 200);
    // A PDF starts with these four characters; an error page sent in its place would not.
    QVERIFY(served.startsWith("%PDF"));
    const QString copy = QStringLiteral(LUMETRA_TEST_OUT "/shared.pdf");
    QFile file(copy);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(served);
    // Closing writes out what is still buffered, so that pdfinfo and pdftotext, which are separate
    // programs, see the whole file.
    file.close();
    QVERIFY(run(QStringLiteral("pdfinfo"), { copy })
                .contains(QRegularExpression(
                    QStringLiteral("Pages:\\s+%1\\n").arg(window->editor()->getPageCount()))));
    // Paragraph 40 is the last one of this report, so finding it shows that the file is complete
    // to the end.
    QVERIFY(run(QStringLiteral("pdftotext"), { copy, QStringLiteral("-") })
                .contains(QLatin1String("Paragraph 40")));
}

void TestEditDocumentWindow::geometryStored()
{
    // A plain pointer and not a unique_ptr, because the window deletes itself when it is closed
    // and must not be deleted a second time.
    auto *window = makeWindow(QStringLiteral("Geometry"), 5);
    QVERIFY(window);
    window->resize(700, 500);
    // QPointer turns to null when its object is deleted. The deletion goes through the event loop
    // after close(), so the check below waits for it.
    QPointer<EditDocumentWindow> guard(window);
    window->close();
    QTRY_VERIFY(guard.isNull());
    const QByteArray geometry
        = AppConfig::instance()->value(QStringLiteral("energyfullreport/geometry_edit")).toByteArray();
    QVERIFY(!geometry.isEmpty());
    // The next window takes its size from the stored geometry in the constructor, so it can be
    // compared without being shown.
    std::unique_ptr<EditDocumentWindow> next(new EditDocumentWindow(QStringLiteral("energyfullreport")));
    QCOMPARE(next->size(), QSize(700, 500));
}

void TestEditDocumentWindow::generatedReport()
{
    // A report of the family with its pictures, as the results window hands it over.
    DataFile scan;
    EnergyFullReport report(false, true, true, true, true);
    report.setDataFile(&scan);
    report.setActiveModules({ QStringLiteral("about"), QStringLiteral("efield"), QStringLiteral("chakras") });
    QImage aura(540, 360, QImage::Format_RGB32);
    aura.fill(Qt::white);
    {
        // The painter has its own block so that it is finished before the picture is copied,
        // mirrored and handed to the report.
        QPainter painter(&aura);
        painter.setBrush(QColor(240, 200, 40));
        painter.drawEllipse(aura.rect().adjusted(20, 20, -20, -20));
    }
    report.addImage(QStringLiteral("logo.png"), QImage(QStringLiteral(":/images/logo@2x.png")));
    report.addImage(QStringLiteral("aura.png"), aura);
    report.addImage(QStringLiteral("chakras.png"), aura.mirrored());
    // The pictures are added before this call, and afterwards resources() hands them to the
    // window, so that the names in the HTML find their pictures there.
    const QString html = report.content();
    QVERIFY(!html.isEmpty());

    auto dialogs = ScriptedDialogHandler::install();
    auto *window = new EditDocumentWindow(QStringLiteral("energyfullreport"));
    std::unique_ptr<EditDocumentWindow> owner(window);
    window->addImageResources(report.resources());
    window->loadHtml(html, QStringLiteral("Full report"));
    window->resize(1000, 800);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->editor()->updateDocument();
    // The return to the top marks the end of settling, so the picture of the window shows the
    // first page.
    QTRY_COMPARE(window->editor()->verticalScrollBar()->value(), 0);
    QVERIFY(window->grab().save(m_dir.filePath(QStringLiteral("reports-fullreport-window.png"))));

    // Edited: a line typed at the start.
    QTextCursor cursor(window->editor()->document());
    cursor.insertText(QStringLiteral("Edited by hand. "));
    const QString path = QStringLiteral(LUMETRA_TEST_OUT "/fullreport.pdf");
    dialogs->handler->answerFile(path);
    action(window, "actionSave")->trigger();
    const int pages = window->editor()->getPageCount();
    QVERIFY(run(QStringLiteral("pdfinfo"), { path })
                .contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))));
    const QString text = run(QStringLiteral("pdftotext"), { path, QStringLiteral("-") });
    QVERIFY(text.contains(QLatin1String("Edited by hand.")));

    // The first page as the page image device renders it at 300 DPI.
    ImagePagedDevice device;
    device.setResolution(300);
    device.setPageSize(QPageSize(QPageSize::A4));
    // Prints page 1 alone, one copy without collating, through the same print function but onto a
    // device that renders to an image instead of a file.
    QVERIFY(window->editor()->print(&device, 1, 1, QPrinter::FirstPageFirst, 1, false));
    const QImage page = device.renderPage(0);
    // A4 is 210 mm wide: 210 / 25.4 * 300 = 2480.3 pixels at 300 DPI. Two pixels either way allow
    // for rounding.
    QVERIFY(qAbs(page.width() - 2480) <= 2);
    QVERIFY(page.scaledToWidth(800, Qt::SmoothTransformation)
                .save(m_dir.filePath(QStringLiteral("reports-fullreport-page1.png"))));
    // The header picture sits in the top band: some non-white pixels there.
    bool inked = false;
    // Row 150 lies 150 / 300 inch, or 12.7 mm, below the top edge. Every fourth pixel along it is
    // looked at until one is not white.
    for (int x = 0; x < page.width() && !inked; x += 4)
        inked = page.pixelColor(x, 150) != QColor(Qt::white);
    QVERIFY(inked);
}

void TestEditDocumentWindow::picture()
{
    std::unique_ptr<EditDocumentWindow> window(makeWindow(QStringLiteral("Energy report of a scan"), 30));
    QVERIFY(window);
    window->resize(1000, 700);
    QCoreApplication::sendPostedEvents();
    window->editor()->updateDocument();
    // At this size the window is wider than a sheet, so the editor keeps a margin beside it. It is
    // set in the course of the layout, hence the wait.
    QTRY_VERIFY(window->editor()->currentViewportMargins().left() > 0);
    // The first page is at the top once the window has settled after loading.
    QTRY_COMPARE(window->editor()->verticalScrollBar()->value(), 0);
    // The sheet fits in the width, so there is nothing to scroll sideways.
    QCOMPARE(window->editor()->horizontalScrollBar()->value(), 0);
    QVERIFY(window->grab().save(m_dir.filePath(QStringLiteral("reports-editwindow.png"))));
}

// The twelve actions reach their private slots by name, once each.
void TestEditDocumentWindow::formHandlers()
{
    // Created before the window, so that it is there to collect the warnings Qt gives while the
    // form's slots are connected by name in the constructor.
    ByNameWarnings warnings;
    EditDocumentWindow window(QStringLiteral("energyfullreport"));
    // This window lives on the stack and is destroyed with the function; closing it must not
    // delete it as well.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QCOMPARE(warnings.messages(), QStringList());
    // Takes full slot signatures, as the connection by name depends on the exact spelling. An
    // empty result means that no fault was found; otherwise the text says which slot it was.
    QCOMPARE(byNameHandlerFaults(&window,
                                 { "on_actionSave_triggered()", "on_actionPrint_triggered()",
                                   "on_actionPageOptions_triggered()", "on_actionBold_triggered()",
                                   "on_actionItalic_triggered()", "on_actionUnderline_triggered()",
                                   "on_actionAlign_left_triggered()", "on_actionAlign_center_triggered()",
                                   "on_actionAlign_right_triggered()", "on_actionAlign_justify_triggered()",
                                   "on_actionFont_color_triggered()", "on_actionBackground_triggered()" }),
             QString());
}

// Supplies main() with a QApplication and runs the slots. The moc file is included below because
// the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestEditDocumentWindow)
#include "tst_editdocumentwindow.moc"
