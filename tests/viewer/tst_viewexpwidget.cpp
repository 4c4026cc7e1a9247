// The scan viewer over scans the stand-in server computed: one result window per kind, made on
// first need from the factory (a kind whose window is not registered opens nothing and says so),
// the same file not loaded twice, a failed load that leaves the shown scan intact, save and save
// as through the dialog seam, the properties dialog writing back into the document, and the full
// view that takes the viewer out of its splitter and puts it back.

#include "appconfig.h"
#include "appenginewidgets.h"
#include "carditem.h"
#include "datafile.h"
#include "expwindow.h"
#include "expwindowfactory.h"
#include "formhandlers.h"
#include "propertiesdialog.h"
#include "scripteddialoghandler.h"
#include "serverfixture.h"
#include "ui_propertiesdialog.h"
#include "ui_viewexpwidget.h"
#include "viewerscans.h"
#include "viewexpwidget.h"

#include <QAction>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A full-scan window stand-in with a tool bar, which counts its loads and may refuse documents.
class CountingWindow : public ExpWindow
{
public:
    // The viewer under test is handed over as the host widget, not as the parent. The tool bar
    // holds exactly one action, so in fullView() the action count goes from 1 to 4 and back to 1.
    explicit CountingWindow(QWidget *viewWidget)
        : ExpWindow(nullptr, viewWidget)
    {
        auto *layout = new QVBoxLayout(this);
        toolBar = new QToolBar(this);
        toolBar->setObjectName(QStringLiteral("mainToolBar"));
        toolBar->addAction(QStringLiteral("Summary"));
        layout->addWidget(toolBar);
    }
    bool loadFile(DataFile *document) override
    {
        // The base class takes the document before the refusal is decided, so a refused document
        // is already the window's own when false comes back. The viewer must then hand the earlier
        // document over again, which refusedDocumentKeepsTheShownScan() checks. The count and the
        // name are recorded for refused loads too, and the document must not be null.
        ExpWindow::loadFile(document);
        ++loads;
        names << document->userName();
        return !document->userName().startsWith(QStringLiteral("Refused"));
    }
    // As every window with a tool bar, it names its own: once shown in the viewer's panel the tool
    // bar is no longer among the window's descendants.
    QToolBar *getToolbarWidget() const override { return toolBar; }
    QToolBar *toolBar = nullptr;
    int loads = 0;
    QStringList names;
};

// Counts the resize events a watched widget receives.
class ResizeCounter : public QObject
{
public:
    // Returning false lets the event go on to the watched widget. An event is counted when it is
    // delivered, not when it is posted, and resizeIsPosted() depends on that difference.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            ++resizes;
        return false;
    }
    int resizes = 0;
};

// Gives each caller a factory of its own in which just the full scan has a window. Nothing
// registered here reaches the process-wide factory, so tests that use this one cannot change what
// other tests see.
std::shared_ptr<ExpWindowFactory> countingFactory()
{
    auto factory = std::make_shared<ExpWindowFactory>();
    factory->registerWindow(ExperimentTypes::FULL_SCAN,
                            [](QWidget *view) { return new CountingWindow(view); });
    return factory;
}

} // namespace

class TestViewExpWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order they are declared here, with init() and cleanup() around
    // every data row. The scans made in initTestCase() are shared by the tests, so a test that
    // writes to one of them affects those after it.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void emptyViewer();
    void windowPerKind_data();
    void windowPerKind();
    void unregisteredKindSaysSo();
    void listScanTakesThePersonAndNote_data();
    void listScanTakesThePersonAndNote();
    void resizeIsPosted();
    void diskFileKeepsItsPersonAndNote();
    void samePathNotLoadedAgain();
    void failedLoadKeepsTheShownScan();
    void refusedDocumentKeepsTheShownScan();
    void dataChangesCarryTheSender();
    void saveAndSaveAs();
    void exportShortcut_data();
    void exportShortcut();
    void properties_data();
    void properties();
    void fullView();
    void fullViewWithoutToolBarOrSplitter();
    void form_data();
    void form();
    void formHandlers();

private:
    QString scanFile(const QString &name, const QByteArray &bytes);

    ServerFixture m_server;
    // Holds the settings file, the two saved scans and the variants made from them, and is removed
    // from disk when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_ann;
    QString m_boris;
    QByteArray m_annBytes;
    // Keeps the scripted dialogs installed for the length of one test or data row. The tests reach
    // the recorded requests and queue their answers through it.
    std::unique_ptr<ScriptedDialogHandler::Guard> m_dialogs;
};

// The settings are loaded from the temporary directory, so values set by a test stay out of the
// user's own configuration. The server has to run before it can save scans. The last argument is
// the person's sex as the later tests read it back: 1 for Ann, 0 for Boris. A failure here makes
// Qt Test skip the test functions.
void TestViewExpWidget::initTestCase()
{
    QVERIFY(m_dir.isValid());
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    QVERIFY(m_server.start());
    m_ann = m_server.saveFullScan(m_dir.path(), QStringLiteral("Ann"), 1);
    m_boris = m_server.saveFullScan(m_dir.path(), QStringLiteral("Boris"), 0);
    QVERIFY(!m_ann.isEmpty() && !m_boris.isEmpty());
    // Ann's bytes stay in memory as the source for the variants: another kind, no person, no
    // results, cut in half. Each variant is written to a file of its own, so m_ann on disk stays
    // as the server made it.
    m_annBytes = viewerscans::read(m_ann);
    QVERIFY(m_annBytes.contains("<energy>"));
    AppEngineWidgets::instance();
    // QSignalSpy can record a window pointer as a signal argument only if its type is known to the
    // meta-type system. dataChangesCarryTheSender() reads such arguments back.
    qRegisterMetaType<ExpWindow *>();
}

void TestViewExpWidget::cleanupTestCase()
{
    AppEngineWidgets::free();
}

// Runs before each data row as well as before each plain test. Tests that compare exact numbers of
// requests, such as the three rows of exportShortcut(), need to start with none recorded.
void TestViewExpWidget::init()
{
    m_dialogs = ScriptedDialogHandler::install();
}

// Qt Test calls this after a failed test too, so the guard is gone before the next init() installs
// another one.
void TestViewExpWidget::cleanup()
{
    m_dialogs.reset();
}

// Writes the bytes under the given name in the temporary directory and returns the full path, or
// an empty string if the write failed. Callers pass the result straight on, so a failed write
// shows up as a failed load. Using a name again overwrites the earlier file.
QString TestViewExpWidget::scanFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    return viewerscans::write(path, bytes) ? path : QString();
}

// A viewer without a scan is on its loading page with no text. Both kinds of save must return
// false, and the empty request list shows that saveAs() gives up before it opens a file dialog.
void TestViewExpWidget::emptyViewer()
{
    ViewExpWidget viewer;
    QVERIFY(viewer.isLoadingShown());
    QCOMPARE(viewer.loadingText(), QString());
    QVERIFY(!viewer.fullViewButton()->isEnabled());
    QCOMPARE(viewer.fullViewButton()->text(), QStringLiteral("Full screen"));
    QCOMPARE(viewer.fullViewButton()->property("class").toString(), QStringLiteral("tabtoolbarbtn"));
    QCOMPARE(viewer.fullViewButton()->focusPolicy(), Qt::NoFocus);
    QVERIFY(!viewer.shownWindow());
    QVERIFY(!viewer.save());
    QVERIFY(!viewer.saveAs());
    QVERIFY((*m_dialogs)->fileRequests.isEmpty());
    QCOMPARE(viewer.exportAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+E")));
    QVERIFY(viewer.actions().contains(viewer.exportAction()));
    QVERIFY(viewer.findChild<QLabel *>(QStringLiteral("LoadingLabel")));
    QVERIFY(viewer.findChild<QWidget *>(QStringLiteral("ToolBarContainer")));
    QCOMPARE(viewer.toolBarContainerLayout()->objectName(), QStringLiteral("ToolBarContainerLayout"));
}

// ownWindow is true for kinds that need a registered window and false for those shown in the plain
// ExpWindow. Numbers such as 7, 12 and 42 are passed as integers, since they have to reach the
// code as well, and they count as kinds without a window of their own.
void TestViewExpWidget::windowPerKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("ownWindow");
    QTest::newRow("no kind") << int(ExperimentTypes::UNKNOWN_SCAN) << false;
    QTest::newRow("kind 0") << int(ExperimentTypes::KALVEP_SCAN) << false;
    QTest::newRow("environment") << int(ExperimentTypes::ENVIRONMENT_SCAN) << true;
    QTest::newRow("full scan") << int(ExperimentTypes::FULL_SCAN) << true;
    QTest::newRow("calibration") << int(ExperimentTypes::CALIBRATION_SCAN) << false;
    QTest::newRow("stress test") << int(ExperimentTypes::STRESSTEST_SCAN) << true;
    QTest::newRow("before/after") << int(ExperimentTypes::BA_SCAN) << true;
    QTest::newRow("meditation") << int(ExperimentTypes::MEDITATION_SCAN) << true;
    QTest::newRow("kind 7") << 7 << false;
    QTest::newRow("one finger") << int(ExperimentTypes::ONEFINGER_SCAN) << true;
    QTest::newRow("outside the kinds") << 12 << false;
    QTest::newRow("far outside the kinds") << 42 << false;
}

void TestViewExpWidget::windowPerKind()
{
    QFETCH(int, kind);
    QFETCH(bool, ownWindow);
    const auto type = ExperimentTypes::Type(kind);
    QCOMPARE(ExpWindowFactory::hasOwnWindow(type), ownWindow);
    ExpWindowFactory plain;
    // Nothing is registered on this factory, so a kind that needs its own window gives null and
    // the others give a plain window. The caller owns the result, and the unique_ptr deletes it.
    std::unique_ptr<ExpWindow> made(plain.createWindow(type, nullptr));
    QCOMPARE(made == nullptr, ownWindow);

    // Through the viewer, on the computed scan turned into this kind.
    const QString path
        = scanFile(QStringLiteral("kind%1.kvx").arg(kind), viewerscans::withKind(m_annBytes, kind));
    // This viewer keeps the process-wide factory, so the rows with ownWindow set need that factory
    // to have no window registered for their kind.
    ViewExpWidget viewer;
    QCOMPARE(viewer.loadFile(path), !ownWindow);
    // The document pointer is valid even after the load has failed, but then the document does not
    // have the requested kind. For the "one finger" row the load returns false and the types
    // differ; for "calibration" it returns true and they match.
    QCOMPARE(viewer.document()->expType() == type, !ownWindow);
    if (ownWindow)
        return;
    ExpWindow *window = viewer.shownWindow();
    QVERIFY(window);
    QCOMPARE(window->metaObject(), &ExpWindow::staticMetaObject);
    QCOMPARE(window->hostWidget(), &viewer);
    QCOMPARE(window->document(), viewer.document());
    // Asking for the kind again must return the window already made, not a second one.
    QCOMPARE(viewer.getExpWindow(type), window);
    QVERIFY(viewer.fullViewButton()->isEnabled());
    QVERIFY(!viewer.currentToolBar());
    QCOMPARE(viewer.toolBarContainerLayout()->count(), 0);
}

void TestViewExpWidget::unregisteredKindSaysSo()
{
    // Ann's scan is a full scan, and no window is registered for that kind on the process-wide
    // factory at this point. The file itself can be read, so the refusal comes from the missing
    // window, and the user sees the reason on the loading page.
    ViewExpWidget viewer;
    QVERIFY(!viewer.loadFile(m_ann));
    QVERIFY(viewer.isLoadingShown());
    QCOMPARE(viewer.loadingText(), QStringLiteral("Scans of this kind cannot be shown yet."));
    QCOMPARE(viewer.errorString(), viewer.loadingText());
    QVERIFY(!viewer.fullViewButton()->isEnabled());
    // The single page is the loading page, so the failed attempt left no half-made window in the
    // stack.
    QCOMPARE(viewer.findChild<QStackedWidget *>()->count(), 1);

    // Registered later on the process-wide factory, the next viewer shows the kind.
    ExpWindowFactory::defaultFactory()->registerWindow(
        ExperimentTypes::FULL_SCAN, [](QWidget *view) { return new CountingWindow(view); });
    ViewExpWidget later;
    QVERIFY(later.loadFile(m_ann));
    // CountingWindow has no Q_OBJECT macro, which qobject_cast requires, so the tests use
    // dynamic_cast to recognise it.
    QVERIFY(dynamic_cast<CountingWindow *>(later.shownWindow()));
    // The process-wide factory outlives this test, so the registration is taken back by
    // registering nullptr. Otherwise full scans would open in every later test that uses the
    // default factory. The third viewer shows that the kind is refused again.
    ExpWindowFactory::defaultFactory()->registerWindow(ExperimentTypes::FULL_SCAN, nullptr);
    ViewExpWidget again;
    QVERIFY(!again.loadFile(m_ann));
}

void TestViewExpWidget::listScanTakesThePersonAndNote_data()
{
    QTest::addColumn<bool>("fileHasPerson");
    QTest::addColumn<bool>("withCard");
    // The card was edited after the scan: the file's person stays with the scan.
    QTest::newRow("file names the person") << true << true;
    // An old file without a person section takes the card's.
    QTest::newRow("file without a person") << false << true;
    // No card at all is an empty card: no card id, and the file's person where it has one.
    QTest::newRow("no card, file names the person") << true << false;
    QTest::newRow("no card, file without a person") << false << false;
}

void TestViewExpWidget::listScanTakesThePersonAndNote()
{
    // The four rows cover each combination of person in the file and card in the list. The file's
    // person wins, then the card's, then the document's empty values. The card id, the scan id and
    // the note come from the call whatever the file holds.
    QFETCH(bool, fileHasPerson);
    QFETCH(bool, withCard);
    QString path = m_ann;
    if (!fileHasPerson) {
        const QByteArray bytes = viewerscans::withoutPerson(m_annBytes);
        // Makes sure the person section was really cut out; if it were still there, the two rows
        // without a person would be testing the wrong case.
        QVERIFY(!bytes.contains("<userinfo>") && bytes.size() < m_annBytes.size());
        path = scanFile(QStringLiteral("noperson.kvx"), bytes);
    }
    ViewExpWidget viewer;
    viewer.setWindowFactory(countingFactory());
    QSharedPointer<CardItem> card;
    if (withCard) {
        card = QSharedPointer<CardItem>::create();
        card->setId(17);
        card->setName(QStringLiteral("Card Name"));
        // Not the sex of the file's person, nor the document's default where the file has none.
        card->setSex(fileHasPerson ? 0 : 1);
        card->setBirthday(QDate(1970, 5, 6));
        card->setComments(QStringLiteral("card note"));
    }
    // The card carries "card note" while the call passes "server note". The comparison further
    // down expects the second one in all rows, so the card's note must not end up in the document.
    QVERIFY(viewer.loadFile(path, card, 33, QStringLiteral("server note")));
    DataFile *document = viewer.document();
    // The card's id in any case: the file holds none.
    QCOMPARE(document->cardId(), withCard ? 17 : -1);
    if (fileHasPerson) {
        // The stand-in server wrote Ann as a woman born 1981-04-12.
        QCOMPARE(document->userName(), QStringLiteral("Ann"));
        QCOMPARE(document->userSex(), 1);
        QCOMPARE(document->userBirthday(), QDate(1981, 4, 12));
    } else if (withCard) {
        QCOMPARE(document->userName(), QStringLiteral("Card Name"));
        QCOMPARE(document->userSex(), 1);
        QCOMPARE(document->userBirthday(), QDate(1970, 5, 6));
    } else {
        QCOMPARE(document->userName(), QString());
        QCOMPARE(document->userSex(), 0);
        QCOMPARE(document->userBirthday(), QDate());
    }
    QCOMPARE(document->comments(), QStringLiteral("server note"));
    QCOMPARE(document->expId(), 33);
    QCOMPARE(document->fileName(), path);
    QCOMPARE(viewer.shownFileName(), path);

    auto *window = dynamic_cast<CountingWindow *>(viewer.shownWindow());
    QVERIFY(window);
    // The tool bar has moved from the window into the viewer's container. That is why the window
    // has to name its tool bar itself and the viewer cannot look for it among the window's
    // children.
    QCOMPARE(viewer.currentToolBar(), window->toolBar);
    QCOMPARE(window->toolBar->parentWidget(),
             viewer.findChild<QWidget *>(QStringLiteral("ToolBarContainer")));
    QVERIFY(!window->toolBar->isHidden());
    QVERIFY(viewer.fullViewButton()->isEnabled());
}

void TestViewExpWidget::resizeIsPosted()
{
    // The window lays out again once the event loop runs: the resize is posted, not sent.
    ViewExpWidget viewer;
    viewer.setWindowFactory(countingFactory());
    ResizeCounter counter;
    // The window does not exist before the first load, so Boris is loaded to create it and the
    // counter is attached afterwards. Ann's load then reuses the same window.
    QVERIFY(viewer.loadFile(m_boris));
    viewer.shownWindow()->installEventFilter(&counter);
    QVERIFY(viewer.loadFile(m_ann));
    // Still zero right after loadFile(), so nothing was sent directly. Qt merges a newly posted
    // resize with one still waiting for the same widget, so a resize left over from Boris's load
    // does not raise the count above one.
    QCOMPARE(counter.resizes, 0);
    QCoreApplication::sendPostedEvents(viewer.shownWindow(), QEvent::Resize);
    QCOMPARE(counter.resizes, 1);
}

void TestViewExpWidget::diskFileKeepsItsPersonAndNote()
{
    QByteArray bytes = m_annBytes;
    // Loaded from the untouched file to give the expected name and birthday. The note is written
    // through a second DataFile, so the viewer meets a file that already holds a note of its own.
    DataFile original;
    QVERIFY(original.load(m_ann));
    const QString path = scanFile(QStringLiteral("noted.kvx"), bytes);
    DataFile noted;
    QVERIFY(noted.load(path));
    noted.setComments(QStringLiteral("Note from the file"));
    QVERIFY(noted.saveFile());

    ViewExpWidget viewer;
    viewer.setWindowFactory(countingFactory());
    // Loaded by path alone, as a file from disk: no card and no note is passed that could replace
    // what the file says, and the scan id stays at -1.
    QVERIFY(viewer.loadFile(path));
    QCOMPARE(viewer.document()->comments(), QStringLiteral("Note from the file"));
    QCOMPARE(viewer.document()->userName(), original.userName());
    QCOMPARE(viewer.document()->userSex(), 1);
    QCOMPARE(viewer.document()->userBirthday(), original.userBirthday());
    QCOMPARE(viewer.document()->expId(), -1);
}

void TestViewExpWidget::samePathNotLoadedAgain()
{
    const QString path = scanFile(QStringLiteral("same.kvx"), m_annBytes);
    ViewExpWidget viewer;
    viewer.setWindowFactory(countingFactory());
    QVERIFY(viewer.loadFile(path));
    // The window's count is followed through the test: 1 after the first load, still 1 when the
    // same path is asked for again, 2 after the loading page and a readable file, 3 after Boris.
    // The broken file never reaches the window.
    auto *window = dynamic_cast<CountingWindow *>(viewer.shownWindow());
    QVERIFY(window);
    DataFile *document = viewer.document();

    // Changed on disk, loaded again: nothing is read.
    QVERIFY(viewerscans::write(path, QByteArray("<lumetra>broken")));
    // The file on disk is now unreadable, so success here can only mean that the viewer knew the
    // path and read nothing.
    QVERIFY(viewer.loadFile(path));
    QCOMPARE(window->loads, 1);
    QCOMPARE(viewer.document(), document);
    QCOMPARE(viewer.loadCount(), 1);

    // After the loading page the same path is read again (and now fails).
    viewer.setLoadingProgress(QStringLiteral("45%"), QStringLiteral("Loading..."));
    QCOMPARE(viewer.loadingText(), QStringLiteral("Loading... 45%"));
    QVERIFY(viewer.isLoadingShown());
    QVERIFY(!viewer.fullViewButton()->isEnabled());
    // The viewer is never shown in this test, so isVisible() would be false in any case.
    // isHidden() tells whether the tool bar itself was hidden explicitly.
    QVERIFY(window->toolBar->isHidden());
    // Showing the loading page forgets the path, which is what makes the next loadFile() read the
    // file again. save() refuses in this state as well, so a scan that is no longer on screen is
    // not written.
    QCOMPARE(viewer.shownFileName(), QString());
    QVERIFY(!viewer.save());
    QVERIFY(!viewer.loadFile(path));
    QVERIFY(viewerscans::write(path, m_annBytes));
    QVERIFY(viewer.loadFile(path));
    QCOMPARE(window->loads, 2);

    // Two files of one kind share one window.
    QVERIFY(viewer.loadFile(m_boris));
    QCOMPARE(viewer.shownWindow(), window);
    QCOMPARE(window->loads, 3);
    QCOMPARE(window->names.last(), QStringLiteral("Boris"));
    // Two pages: the loading page and the one full-scan window that both files use.
    QCOMPARE(viewer.findChild<QStackedWidget *>()->count(), 2);
}

void TestViewExpWidget::failedLoadKeepsTheShownScan()
{
    // Half of a real scan starts out as valid content and breaks off in the middle, so reading
    // fails only after part of it has been taken in.
    QByteArray truncated = m_annBytes.left(m_annBytes.size() / 2);
    const QString broken = scanFile(QStringLiteral("truncated.kvx"), truncated);
    ViewExpWidget viewer;
    viewer.setWindowFactory(countingFactory());
    QVERIFY(viewer.loadFile(m_boris));
    auto *window = dynamic_cast<CountingWindow *>(viewer.shownWindow());
    DataFile *shown = viewer.document();

    for (const QString &path : { broken, m_dir.filePath(QStringLiteral("missing.kvx")) }) {
        QVERIFY(!viewer.loadFile(path));
        QVERIFY(viewer.errorString().contains(QStringLiteral("cannot be read")));
        QCOMPARE(viewer.document(), shown);
        QCOMPARE(window->document(), shown);
        // Comparing pointers would not notice a document overwritten in place by the failed read,
        // so its name and file are checked as well.
        QCOMPARE(shown->userName(), QStringLiteral("Boris"));
        QCOMPARE(shown->fileName(), m_boris);
        QCOMPARE(viewer.shownWindow(), window);
        QCOMPARE(viewer.shownFileName(), m_boris);
        QVERIFY(viewer.fullViewButton()->isEnabled());
        QVERIFY(!window->toolBar->isHidden());
        // The window was given Boris's scan once and never saw the files that could not be read.
        QCOMPARE(window->loads, 1);
    }
    // Saving still writes Boris's scan, whole.
    QVERIFY(viewer.save());
    // The save rewrote m_boris itself, which later tests load again, so reading it back also
    // guards the scan they share.
    DataFile reread;
    QVERIFY(reread.load(m_boris));
    QCOMPARE(reread.userName(), QStringLiteral("Boris"));
}

void TestViewExpWidget::refusedDocumentKeepsTheShownScan()
{
    ViewExpWidget viewer;
    viewer.setWindowFactory(countingFactory());
    QVERIFY(viewer.loadFile(m_boris));
    auto *window = dynamic_cast<CountingWindow *>(viewer.shownWindow());
    DataFile *shown = viewer.document();
    // A file without a person of its own takes the card's name, which the window refuses.
    auto refused = QSharedPointer<CardItem>::create();
    refused->setName(QStringLiteral("Refused person"));
    // The person section has to go. With it the document would be named Ann, the window would
    // accept it and there would be no refusal to test.
    const QString path = scanFile(QStringLiteral("refused.kvx"), viewerscans::withoutPerson(m_annBytes));
    QVERIFY(!viewer.loadFile(path, refused, 5, QString()));
    QVERIFY(!viewer.errorString().isEmpty());
    QCOMPARE(viewer.document(), shown);
    // The window had already taken the refused document, so this holds only if the viewer loads
    // the earlier one into it again.
    QCOMPARE(window->document(), shown);
    QCOMPARE(window->names.last(), QStringLiteral("Boris")); // given back its own document
    QCOMPARE(viewer.shownWindow(), window);
    QCOMPARE(shown->userName(), QStringLiteral("Boris"));
}

void TestViewExpWidget::dataChangesCarryTheSender()
{
    ViewExpWidget viewer;
    viewer.setWindowFactory(countingFactory());
    QVERIFY(viewer.loadFile(m_ann));
    ExpWindow *window = viewer.shownWindow();
    QSignalSpy changed(&viewer, &ViewExpWidget::expDataChanged);
    // The signal is emitted once without an argument and once with the window. The viewer has to
    // pass on the window in both cases, so that a receiver can tell which one changed.
    emit window->expDataChanged();
    emit window->expDataChanged(window);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).value<ExpWindow *>(), window);
    QCOMPARE(changed.at(1).at(0).value<ExpWindow *>(), window);
    QCOMPARE(window->getUpdatedDataToServer(), QString());
}

void TestViewExpWidget::saveAndSaveAs()
{
    // Puts the stored folder of the file dialog inside the temporary directory, so the test does
    // not depend on a path kept from elsewhere.
    AppConfig::instance()->setValue(QStringLiteral("fnamedialog/currentpath"), m_dir.path());
    const QString path = scanFile(QStringLiteral("tosave.kvx"), m_annBytes);
    ViewExpWidget viewer;
    viewer.setWindowFactory(countingFactory());
    QVERIFY(viewer.loadFile(path));
    DataFile *document = viewer.document();

    // Cancelled: nothing changes.
    QVERIFY(!viewer.saveAs());
    // No answer has been queued, so the scripted dialog is cancelled; the request is still
    // recorded and can be examined.
    QCOMPARE((*m_dialogs)->fileRequests.size(), 1);
    const FileDialogRequest request = (*m_dialogs)->fileRequests.first();
    QCOMPARE(request.kind, FileDialogRequest::Save);
    QCOMPARE(request.caption, QStringLiteral("Save As"));
    QCOMPARE(request.filter, QStringLiteral("Lumetra files (*.kvx);;All Files (*)"));
    // Only the file name part of the suggested path is compared; the folder in front of it is left
    // open.
    QCOMPARE(QFileInfo(request.startPath).fileName(), document->defaultSaveFileName(QStringLiteral("kvx")));
    QCOMPARE(document->fileName(), path);

    // A name chosen: the document takes it and is written there.
    const QString copy = m_dir.filePath(QStringLiteral("chosen.kvx"));
    (*m_dialogs)->answerFile(copy);
    // The note is changed in memory just before saving. Finding it in the new file shows that the
    // current document was written, not a copy of the old file.
    document->setComments(QStringLiteral("saved as"));
    QVERIFY(viewer.saveAs());
    QCOMPARE(document->fileName(), copy);
    DataFile reread;
    QVERIFY(reread.load(copy));
    QCOMPARE(reread.comments(), QStringLiteral("saved as"));

    // A name that cannot be written: reported, and the document keeps its file.
    (*m_dialogs)->answerFile(m_dir.filePath(QStringLiteral("no folder/x.kvx")));
    QVERIFY(!viewer.saveAs());
    // The folder does not exist, so the write fails. The document must still point at the last
    // file that was written, or a later plain save would go to the bad path.
    QCOMPARE(document->fileName(), copy);
    QCOMPARE((*m_dialogs)->messageRequests.size(), 1);
    QCOMPARE((*m_dialogs)->messageRequests.first().kind, MessageRequest::Warning);
    QVERIFY((*m_dialogs)->messageRequests.first().text.contains(QStringLiteral("x.kvx")));

    // Ctrl+Shift+E inside the viewer asks for a name too.
    viewer.show();
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    viewer.shownWindow()->setFocus();
    // Three calls of saveAs() have asked for a name by now, so the test compares with the count
    // taken here. No answer is queued for the key press either, so that dialog is cancelled and
    // the document keeps chosen.kvx for the plain save below.
    const int asked = (*m_dialogs)->fileRequests.size();
    QTest::keyClick(viewer.shownWindow(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE((*m_dialogs)->fileRequests.size(), asked + 1);

    // Plain save writes under the current name.
    document->setComments(QStringLiteral("saved"));
    QVERIFY(viewer.save());
    QVERIFY(reread.load(copy));
    QCOMPARE(reread.comments(), QStringLiteral("saved"));
}

void TestViewExpWidget::exportShortcut_data()
{
    // The last row puts the focus on the list because a widget on a hidden page cannot hold it.
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("viewerShown");
    QTest::addColumn<bool>("asks");
    QTest::newRow("inside the viewer") << QStringLiteral("viewer") << true << true;
    QTest::newRow("on the list beside it") << QStringLiteral("list") << true << true;
    QTest::newRow("viewer on a hidden page") << QStringLiteral("list") << false << false;
}

// The viewer sits in its window beside the scan list: Ctrl+Shift+E exports the shown scan wherever
// the window's focus is, and not while the viewer is not shown.
void TestViewExpWidget::exportShortcut()
{
    QFETCH(QString, focus);
    QFETCH(bool, viewerShown);
    QFETCH(bool, asks);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *splitter = new QSplitter(&window);
    layout->addWidget(splitter);
    auto *list = new QLineEdit(splitter);
    auto *viewer = new ViewExpWidget(splitter);
    viewer->setWindowFactory(countingFactory());
    QVERIFY(viewer->loadFile(m_ann));
    window.resize(800, 500);
    window.show();
    // Qt acts on such shortcuts only in the active window, so the key must not be sent earlier.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Hidden only after the window is up and the scan is loaded, so in the last row the missing
    // dialog is due to visibility and not to a missing scan.
    viewer->setVisible(viewerShown);
    QWidget *target = focus == QLatin1String("viewer") ? static_cast<QWidget *>(viewer->shownWindow()) : list;
    target->setFocus();
    // Focus may arrive only once events have run, so the check is repeated until it holds or times
    // out.
    QTRY_VERIFY(target->hasFocus());
    QTest::keyClick(target, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE((*m_dialogs)->fileRequests.size(), asks ? 1 : 0);
    if (asks)
        QCOMPARE((*m_dialogs)->fileRequests.first().caption, QStringLiteral("Save As"));
}

void TestViewExpWidget::properties_data()
{
    // Changes are stored in one case alone: the dialog is editable and it is accepted. Accepting a
    // read-only dialog stores nothing.
    QTest::addColumn<bool>("editable");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("stored");
    QTest::newRow("read-only, closed") << false << int(QDialog::Rejected) << false;
    QTest::newRow("read-only, accepted") << false << int(QDialog::Accepted) << false;
    QTest::newRow("edit cancelled") << true << int(QDialog::Rejected) << false;
    QTest::newRow("edit saved") << true << int(QDialog::Accepted) << true;
}

void TestViewExpWidget::properties()
{
    QFETCH(bool, editable);
    QFETCH(int, answer);
    QFETCH(bool, stored);
    ViewExpWidget viewer;
    viewer.setWindowFactory(countingFactory());
    QVERIFY(viewer.loadFile(m_boris));
    DataFile *document = viewer.document();
    document->setComments(QStringLiteral("first note"));
    const QDateTime modified = document->modified();
    // One second of slack lets a modified time kept in whole seconds pass too: a save at
    // 10:00:05.7 stored as 10:00:05 is still later than 10:00:04.7.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);

    // A failed check inside the callback returns from the callback only, not from the test. The
    // flag is set on its last line, so checking it afterwards also shows that the callback ran to
    // its end.
    bool filled = false;
    (*m_dialogs)->answerDialog(answer, [&](QDialog *dialog) {
        auto *properties = qobject_cast<PropertiesDialog *>(dialog);
        QVERIFY(properties);
        QCOMPARE(dialog->parentWidget(), &viewer);
        Ui::PropertiesDialog *form = properties->form();
        QCOMPARE(form->FilenameLabel->text(), document->defaultSaveFileName(QStringLiteral("kvx")));
        QCOMPARE(form->CreatedLabel->text(), document->created().toLocalTime().toString(Qt::TextDate));
        QCOMPARE(form->ModifiedLabel->text(), document->modified().toLocalTime().toString(Qt::TextDate));
        QCOMPARE(form->NameEdit->text(), QStringLiteral("Boris"));
        QVERIFY(form->MaleButton->isChecked());
        QVERIFY(!form->FemaleButton->isCheckable());
        QCOMPARE(form->BirthdayEdit->date(), document->userBirthday());
        QCOMPARE(form->CommentsEdit->toPlainText(), QStringLiteral("first note"));
        QCOMPARE(form->EditButton->isEnabled(), editable);
        if (editable) {
            // Edit has to be clicked first: until then the button for the other sex is not
            // checkable and a click on it would change nothing.
            form->EditButton->click();
            // The leading space is deliberate: the name has to reach the document exactly as
            // typed, without trimming.
            form->NameEdit->setText(QStringLiteral(" Bea"));
            form->FemaleButton->click();
            form->BirthdayEdit->setDate(QDate(1990, 1, 2));
            form->CommentsEdit->setPlainText(QStringLiteral("new note"));
        }
        filled = true;
    });
    QCOMPARE(viewer.showProperties(editable), stored);
    QVERIFY(filled);
    QCOMPARE((*m_dialogs)->dialogs.size(), 1);
    if (stored) {
        QCOMPARE(document->userName(), QStringLiteral(" Bea"));
        QCOMPARE(document->userSex(), 1);
        QCOMPARE(document->userBirthday(), QDate(1990, 1, 2));
        QCOMPARE(document->comments(), QStringLiteral("new note"));
        QVERIFY(document->modified() >= before);
        QCOMPARE(document->modified().timeSpec(), Qt::UTC);
    } else {
        QCOMPARE(document->userName(), QStringLiteral("Boris"));
        QCOMPARE(document->userSex(), 0);
        QCOMPARE(document->comments(), QStringLiteral("first note"));
        // A rejected or read-only run must not touch the modified time either, or the scan would
        // look changed when nothing was edited.
        QCOMPARE(document->modified(), modified);
    }
    // The dialog was deleted after its run.
    QVERIFY(!viewer.findChild<PropertiesDialog *>());
}

void TestViewExpWidget::fullView()
{
    QSplitter splitter;
    // The splitter becomes the parent of both widgets and deletes them. During full view the
    // viewer has no parent, so it must be back in the splitter at the end of the test.
    auto *list = new QWidget;
    splitter.addWidget(list);
    auto *viewer = new ViewExpWidget;
    splitter.addWidget(viewer);
    viewer->setWindowFactory(countingFactory());
    splitter.resize(800, 400);
    splitter.show();
    QVERIFY(viewer->loadFile(m_ann));
    auto *window = dynamic_cast<CountingWindow *>(viewer->shownWindow());
    // Taken as a base because full view adds three actions to the window's own tool bar, and
    // leaving it must remove exactly those.
    const int actionsBefore = window->toolBar->actions().size();

    // Escape outside full view does nothing; closing is accepted.
    viewer->setFocus();
    QTest::keyClick(viewer, Qt::Key_Escape);
    QVERIFY(!viewer->isFullView());
    QCOMPARE(viewer->parentWidget(), &splitter);

    viewer->fullViewButton()->click();
    QVERIFY(viewer->isFullView());
    QVERIFY(!viewer->parentWidget());
    QVERIFY(viewer->isFullScreen());
    // The count stays at two because another widget holds the viewer's place at index 1. The list
    // keeps its position, and the viewer can return to the same index.
    QCOMPARE(splitter.count(), 2);
    QVERIFY(splitter.widget(1) != viewer);
    QCOMPARE(splitter.widget(0), list);
    QCOMPARE(viewer->fullViewButton()->text(), QStringLiteral("Back"));
    QCOMPARE(window->toolBar->actions().size(), actionsBefore + 3);
    bool headline = false;
    for (QLabel *label : viewer->findChildren<QLabel *>()) {
        // The headline is found by its style class, as it has no object name to look for. Its text
        // is the document's default file name after two spaces.
        if (label->property("class").toString() == QLatin1String("headline")) {
            QCOMPARE(label->text(), QStringLiteral("  ") + viewer->document()->defaultSaveFileName());
            headline = true;
        }
    }
    QVERIFY(headline);

    // The detached viewer refuses to close.
    QVERIFY(!viewer->close());
    QVERIFY(viewer->isVisible());

    // Escape leaves full view like Back.
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    QTest::keyClick(viewer->shownWindow(), Qt::Key_Escape);
    QVERIFY(!viewer->isFullView());
    QCOMPARE(viewer->parentWidget(), &splitter);
    QCOMPARE(splitter.indexOf(viewer), 1);
    QCOMPARE(splitter.count(), 2);
    QCOMPARE(viewer->fullViewButton()->text(), QStringLiteral("Full screen"));
    QCOMPARE(window->toolBar->actions().size(), actionsBefore);

    // Back again through the button, then in and out once more: no headline piles up.
    viewer->fullViewButton()->click();
    QCOMPARE(window->toolBar->actions().size(), actionsBefore + 3);
    viewer->fullViewButton()->click();
    QCOMPARE(window->toolBar->actions().size(), actionsBefore);
    QCOMPARE(splitter.indexOf(viewer), 1);
    const QList<QLabel *> left = viewer->findChildren<QLabel *>();
    for (QLabel *label : left)
        QVERIFY(label->property("class").toString() != QLatin1String("headline"));
    // Back in the splitter the viewer accepts closing again, so the refusal is tied to full view.
    QVERIFY(viewer->close());
}

void TestViewExpWidget::fullViewWithoutToolBarOrSplitter()
{
    // A plain window has no tool bar: nothing is added, the viewer still detaches.
    const QString plain = scanFile(QStringLiteral("plain.kvx"), viewerscans::withoutResults(m_annBytes));
    QSplitter splitter;
    auto *viewer = new ViewExpWidget;
    splitter.addWidget(new QWidget);
    splitter.addWidget(viewer);
    splitter.show();
    // Without results the scan has no kind, and such a scan opens in the plain window. The default
    // factory is therefore enough here, and no window has to be registered.
    QVERIFY(viewer->loadFile(plain));
    QCOMPARE(viewer->document()->expType(), ExperimentTypes::UNKNOWN_SCAN);
    viewer->fullViewButton()->click();
    QVERIFY(viewer->isFullView());
    QVERIFY(!viewer->parentWidget());
    viewer->fullViewButton()->click();
    QCOMPARE(splitter.indexOf(viewer), 1);

    // Another host than a splitter: the button does nothing.
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *hosted = new ViewExpWidget(&host);
    layout->addWidget(hosted);
    QVERIFY(hosted->loadFile(plain));
    // Only a splitter gives the viewer a place to return to, so with this host the click must
    // leave parent and state as they were.
    hosted->fullViewButton()->click();
    QVERIFY(!hosted->isFullView());
    QCOMPARE(hosted->parentWidget(), &host);

    // The splitter goes while the viewer is detached: the viewer goes with it.
    auto *owner = new QSplitter;
    // The detached viewer is no longer a child of the splitter, so deleting the splitter does not
    // delete it through Qt's parent ownership. The QPointer turns null when the viewer is really
    // gone, and the check is repeated because that may take a turn of the event loop.
    QPointer<ViewExpWidget> detached = new ViewExpWidget;
    owner->addWidget(detached);
    QVERIFY(detached->loadFile(plain));
    detached->fullViewButton()->click();
    QVERIFY(detached->isFullView());
    delete owner;
    QTRY_VERIFY(detached.isNull());

    // Going to full view runs no events of its own: a host deletion already pending runs only
    // after the switch, and takes the detached viewer with it.
    auto *pending = new QSplitter;
    QPointer<ViewExpWidget> switching = new ViewExpWidget;
    pending->addWidget(new QWidget);
    pending->addWidget(switching);
    pending->show();
    QVERIFY(switching->loadFile(plain));
    // The queued call needs a living receiver: Qt drops it if the context object is destroyed
    // first.
    QObject context;
    QMetaObject::invokeMethod(
        &context, [pending] { delete pending; }, Qt::QueuedConnection);
    // If the switch ran the event loop itself, the queued deletion would strike in the middle of
    // the click. The viewer must still be alive on the next line, and the deletion runs only when
    // the repeated check processes events.
    switching->fullViewButton()->click();
    QVERIFY(switching->isFullView());
    QTRY_VERIFY(switching.isNull());
}

// What a reader of the form sees of one of its objects, in words: the settings that tell the
// viewer's form apart (texts, look, focus, layout spacing and margins, what a layout or a page holds).
static QString formFacts(QObject *object)
{
    QStringList facts;
    // A dash stands for a missing object. In a layout it also marks an entry that is not a widget,
    // such as a spacer or a nested layout.
    auto named = [](QObject *item) { return item ? item->objectName() : QStringLiteral("-"); };
    // The order of the casts matters: tool buttons, labels and stacked widgets are widgets too, so
    // the general widget case has to come last or it would swallow them.
    if (auto *layout = qobject_cast<QLayout *>(object)) {
        const QMargins m = layout->contentsMargins();
        facts << QStringLiteral("spacing %1, margins %2 %3 %4 %5")
                     .arg(layout->spacing())
                     .arg(m.left())
                     .arg(m.top())
                     .arg(m.right())
                     .arg(m.bottom());
        QStringList items;
        for (int i = 0; i < layout->count(); ++i)
            items << named(layout->itemAt(i)->widget());
        facts << QStringLiteral("holds [%1]").arg(items.join(QLatin1Char(' ')));
    } else if (auto *action = qobject_cast<QAction *>(object)) {
        facts << QStringLiteral("\"%1\", %2").arg(action->text(), action->shortcut().toString());
        const auto *viewer = qobject_cast<QWidget *>(action->parent());
        // Having the viewer as parent is not enough for a shortcut to work; the action must also
        // be added to a widget, so this is checked separately.
        facts << (viewer && viewer->actions().contains(action) ? QStringLiteral("on the viewer")
                                                               : QStringLiteral("on no widget"));
    } else if (auto *button = qobject_cast<QToolButton *>(object)) {
        const QSizePolicy policy = button->sizePolicy();
        facts << QStringLiteral("\"%1\", style %2, policy %3/%4, focus %5, enabled %6")
                     .arg(button->text())
                     .arg(button->toolButtonStyle())
                     .arg(policy.horizontalPolicy())
                     .arg(policy.verticalPolicy())
                     .arg(button->focusPolicy())
                     .arg(button->isEnabled());
        const QString icon = QStringLiteral(":/images/icons/fullscreen.svg");
        // QIcon has no comparison, so both icons are drawn at 16 pixels and their images compared.
        // Where the resource is not built into the test, there is nothing to compare with, and any
        // icon that is not null is reported as the full-screen icon.
        if (QFile::exists(icon))
            facts << (button->icon().pixmap(16).toImage() == QIcon(icon).pixmap(16).toImage()
                          ? QStringLiteral("full-screen icon")
                          : QStringLiteral("another icon"));
        else
            facts << (button->icon().isNull() ? QStringLiteral("no icon")
                                              : QStringLiteral("full-screen icon"));
    } else if (auto *label = qobject_cast<QLabel *>(object)) {
        // The alignment is printed in hexadecimal, so centred text appears as 84. For the loading
        // label the whole result is "", alignment 84, format 0; class largetitle.
        facts << QStringLiteral("\"%1\", alignment %2, format %3")
                     .arg(label->text())
                     .arg(int(label->alignment()), 0, 16)
                     .arg(label->textFormat());
    } else if (auto *stack = qobject_cast<QStackedWidget *>(object)) {
        facts << QStringLiteral("first page %1").arg(named(stack->widget(0)));
    } else if (auto *widget = qobject_cast<QWidget *>(object)) {
        facts << QStringLiteral("layout %1").arg(named(widget->layout()));
    }
    // The style class is read from every kind of object, but it is added only when it is set. Rows
    // without a class therefore end after the other facts.
    const QString styleClass = object->property("class").toString();
    if (!styleClass.isEmpty())
        facts << QStringLiteral("class %1").arg(styleClass);
    return facts.join(QStringLiteral("; "));
}

void TestViewExpWidget::form_data()
{
    // Plain literals streamed into a row become QString, which suits the first and last columns.
    // The class name column holds QByteArray and needs the explicit conversion, or the types would
    // not match.
    QTest::addColumn<QString>("object");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QString>("facts");
    // Qt::ToolButtonTextBesideIcon 2, QSizePolicy::Fixed 0 / Preferred 5, Qt::NoFocus 0,
    // Qt::AlignCenter 0x84, Qt::PlainText 0.
    QTest::newRow("Export") << "actionExport" << QByteArray("QAction")
                            << "\"Export\", Ctrl+Shift+E; on the viewer";
    QTest::newRow("viewer layout") << "verticalLayout" << QByteArray("QVBoxLayout")
                                   << "spacing 0, margins 0 0 0 0; holds [TopPanelWidget stackedWidget]";
    QTest::newRow("top panel") << "TopPanelWidget" << QByteArray("QWidget") << "layout TopPanelLayout";
    QTest::newRow("top panel layout")
        << "TopPanelLayout" << QByteArray("QHBoxLayout")
        << "spacing 0, margins 0 0 0 0; holds [ToolBarContainer FullViewButton]";
    QTest::newRow("tool bar container")
        << "ToolBarContainer" << QByteArray("QWidget") << "layout ToolBarContainerLayout";
    QTest::newRow("tool bar container layout")
        << "ToolBarContainerLayout" << QByteArray("QVBoxLayout") << "spacing 0, margins 0 0 0 0; holds []";
    QTest::newRow("Full screen")
        << "FullViewButton" << QByteArray("QToolButton")
        << "\"Full screen\", style 2, policy 0/5, focus 0, enabled 0; full-screen icon; "
           "class tabtoolbarbtn";
    QTest::newRow("stack") << "stackedWidget" << QByteArray("QStackedWidget") << "first page LoadingPage";
    QTest::newRow("loading page") << "LoadingPage" << QByteArray("QWidget") << "layout verticalLayout_2";
    QTest::newRow("loading page layout") << "verticalLayout_2" << QByteArray("QVBoxLayout")
                                         << "spacing 4, margins 8 8 8 8; holds [LoadingLabel]";
    QTest::newRow("loading text") << "LoadingLabel" << QByteArray("QLabel")
                                  << "\"\", alignment 84, format 0; class largetitle";
}

// The viewer's form, as the generated form alone gives it and as a new viewer has it: its objects
// by name, with their class and settings, in a widget of 718 by 345 pixels with no window title.
void TestViewExpWidget::form()
{
    QFETCH(QString, object);
    QFETCH(QByteArray, className);
    QFETCH(QString, facts);
    // The generated form is set up on a bare widget and compared with a finished viewer. A setting
    // changed in the form fails on the first, one changed by the viewer's constructor on the
    // second.
    QWidget bare;
    Ui_ViewExpWidget ui;
    ui.setupUi(&bare);
    ViewExpWidget viewer;
    for (QWidget *root : { &bare, static_cast<QWidget *>(&viewer) }) {
        QCOMPARE(root->size(), QSize(718, 345));
        QCOMPARE(root->windowTitle(), QString());
        const QList<QObject *> found = root->findChildren<QObject *>(object);
        // Exactly one object may have the name. A second one would make lookups by name ambiguous,
        // and none would leave nothing to describe.
        QCOMPARE(found.size(), 1);
        QCOMPARE(QByteArray(found.first()->metaObject()->className()), className);
        QCOMPARE(formFacts(found.first()), facts);
    }
}

// Every handler of the form, as its meta-object lists them, is a private slot that the form
// connects by name, once; the handlers it must have are named.
void TestViewExpWidget::formHandlers()
{
    // Has to exist before the viewer does, because Qt gives its warnings about handlers without a
    // matching child while the form is being set up.
    ByNameWarnings warnings;
    ViewExpWidget viewer;
    // Every handler of the form found its child: Qt says so only with a warning.
    QCOMPARE(warnings.messages(), QStringList());
    QCOMPARE(byNameHandlerFaults(&viewer, { "on_FullViewButton_clicked()", "on_actionExport_triggered()" }),
             QString());
}

// Creates the QApplication that widgets need and runs the test class. The moc output is included
// below because the class is declared in a source file and not in a header.
QTEST_MAIN(TestViewExpWidget)
#include "tst_viewexpwidget.moc"
