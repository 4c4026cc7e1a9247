// The window for a scan file opened from disk, over a full scan the stand-in server computed: its
// form, the title, the person and note kept from the file, Save and Info through the dialog seam,
// failures reported, and the geometry kept under "sewin/geometry_se".

#include "appconfig.h"
#include "appenginewidgets.h"
#include "datafile.h"
#include "expwindow.h"
#include "expwindowfactory.h"
#include "formhandlers.h"
#include "propertiesdialog.h"
#include "scripteddialoghandler.h"
#include "serverfixture.h"
#include "singleexperimentwindow.h"
#include "ui_propertiesdialog.h"
#include "ui_singleexperimentwindow.h"
#include "viewerscans.h"
#include "viewexpwidget.h"

#include <QAction>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

class TestSingleExperimentWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void form();
    void loadKeepsTheFile();
    void failedLoad();
    void fileNameInMessageShownAsText_data();
    void fileNameInMessageShownAsText();
    void infoWithoutEditSavesNothing();
    void infoEditSavesAtOnce();
    void failedSaveIsReported();
    void saveCancelledChangesNothing();
    void geometryOfTheLastClosed();
    void firstOpenKeepsTheFormSize_data();
    void firstOpenKeepsTheFormSize();
    void handedOverFileComesToFront();
    void formHandlers();

private:
    // Gives a test its own file to open and change, so that a save in one test cannot reach
    // another.
    QString freshCopy(const QString &name);

    ServerFixture m_server;
    QTemporaryDir m_dir;
    // The bytes of the prepared scan, not its path. They are the source of each copy and the
    // measure for whether a file on disk was changed.
    QByteArray m_scan;
    // Raised by each freshCopy() call and used in the folder name, so two copies may carry the
    // same file name.
    int m_copies = 0;
    std::unique_ptr<ScriptedDialogHandler::Guard> m_dialogs;
};

void TestSingleExperimentWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    QVERIFY(m_server.start());
    const QString path = m_server.saveFullScan(m_dir.path(), QStringLiteral("Ann"), 1);
    QVERIFY(!path.isEmpty());
    // Adds a note to the server's scan, so that the tests can check that a comment kept in the
    // file survives opening and saving.
    DataFile noted;
    QVERIFY(noted.load(path));
    noted.setComments(QStringLiteral("Note kept in the file"));
    QVERIFY(noted.saveFile());
    // Read after the save above, so the bytes already contain the note.
    m_scan = viewerscans::read(path);
    AppEngineWidgets::instance();
    // The full-scan window lives above this library: the plain frame stands in for it.
    ExpWindowFactory::defaultFactory()->registerWindow(ExperimentTypes::FULL_SCAN,
                                                       [](QWidget *) { return new ExpWindow; });
}

void TestSingleExperimentWindow::cleanupTestCase()
{
    ExpWindowFactory::defaultFactory()->registerWindow(ExperimentTypes::FULL_SCAN, nullptr);
    AppEngineWidgets::free();
}

void TestSingleExperimentWindow::init()
{
    m_dialogs = ScriptedDialogHandler::install();
    // Closing a window stores its geometry under this key. Clearing it before each test lets
    // windows open at the form's size again, whatever an earlier test left behind.
    AppConfig::instance()->setValue(QStringLiteral("sewin/geometry_se"), QVariant());
}

void TestSingleExperimentWindow::cleanup()
{
    m_dialogs.reset();
}

// The first call with "a.kvx" gives copy1/a.kvx and the next one copy2/a.kvx. The name itself
// stays as asked, because tests compare it with the window's title. A folder or file that cannot
// be written gives an empty path.
QString TestSingleExperimentWindow::freshCopy(const QString &name)
{
    const QString folder = m_dir.filePath(QStringLiteral("copy%1").arg(++m_copies));
    if (!QDir().mkpath(folder))
        return QString();
    const QString path = folder + QLatin1Char('/') + name;
    return viewerscans::write(path, m_scan) ? path : QString();
}

void TestSingleExperimentWindow::form()
{
    SingleExperimentWindow window;
    Ui::SingleExperimentWindow *form = window.form();
    QCOMPARE(window.objectName(), QStringLiteral("SingleExperimentWindow"));
    QCOMPARE(window.size(), QSize(700, 450));
    // close() deletes such a window. Tests that close one therefore create it on the heap and
    // watch it through a QPointer, and a window on the stack must not be closed.
    QVERIFY(window.testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(form->actionSave->text(), QStringLiteral("Save"));
    QCOMPARE(form->actionInfo->text(), QStringLiteral("Info"));
    QCOMPARE(window.centralWidget()->objectName(), QStringLiteral("MainLayoutWidget"));
    QCOMPARE(form->MainLayout->spacing(), 0);
    QCOMPARE(form->MainLayout->contentsMargins(), QMargins());
    QCOMPARE(form->MainLayout->indexOf(window.viewer()), 0);
    QCOMPARE(window.viewer()->parentWidget(), window.centralWidget());
    // isHidden() is true only for a widget that was hidden explicitly. The window is never shown
    // here, so isVisible() would be false for the button in any case and prove nothing.
    QVERIFY(window.viewer()->fullViewButton()->isHidden());

    QToolBar *toolBar = form->toolBar;
    QCOMPARE(window.toolBarArea(toolBar), Qt::TopToolBarArea);
    QCOMPARE(toolBar->windowTitle(), QStringLiteral("toolBar"));
    QVERIFY(!toolBar->isMovable());
    QVERIFY(!toolBar->isFloatable());
    QCOMPARE(toolBar->iconSize(), QSize(24, 24));
    QCOMPARE(toolBar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(toolBar->property("class").toString(),
             QStringLiteral("notop_border noright_border noleft_border"));
    const QList<QAction *> actions = toolBar->actions();
    // The separator counts as an action too, hence three. The size is checked first because at()
    // must not go past the end.
    QCOMPARE(actions.size(), 3);
    QCOMPARE(actions.at(0), form->actionSave);
    QVERIFY(actions.at(1)->isSeparator());
    QCOMPARE(actions.at(2), form->actionInfo);
    // A null pixmap would mean that the icon's image was not found, which an action does not
    // report by itself.
    QVERIFY(!form->actionSave->icon().pixmap(24).isNull());
    QVERIFY(!form->actionInfo->icon().pixmap(24).isNull());
}

// Opens one file and checks what the document took from it, then opens a second one beside it to
// show that the windows share neither viewer nor document.
void TestSingleExperimentWindow::loadKeepsTheFile()
{
    const QString path = freshCopy(QStringLiteral("2019-04-02 09_05 - Ann.kvx"));
    // Owned by the unique_ptr and never closed, so the delete-on-close attribute does not come
    // into play and there is a single owner.
    auto window = std::make_unique<SingleExperimentWindow>();
    QVERIFY(window->loadFile(path));
    // The title is the bare file name, without the folder that freshCopy() made.
    QCOMPARE(window->windowTitle(), QStringLiteral("2019-04-02 09_05 - Ann.kvx"));
    DataFile *document = window->viewer()->document();
    QCOMPARE(document->comments(), QStringLiteral("Note kept in the file"));
    QCOMPARE(document->userName(), QStringLiteral("Ann"));
    QCOMPARE(document->userSex(), 1);
    QCOMPARE(document->expId(), -1);
    // No card of the account: nothing asks the server about one.
    QCOMPARE(document->cardId(), -1);
    // Not null only if the factory had a window for this type of scan, so this also relies on the
    // registration in initTestCase().
    QVERIFY(window->viewer()->shownWindow());

    // Two files, two independent windows.
    auto second = std::make_unique<SingleExperimentWindow>();
    QVERIFY(second->loadFile(freshCopy(QStringLiteral("second.kvx"))));
    QCOMPARE(second->windowTitle(), QStringLiteral("second.kvx"));
    QVERIFY(second->viewer() != window->viewer());
    QVERIFY(second->viewer()->document() != document);
}

void TestSingleExperimentWindow::failedLoad()
{
    const QString broken = m_dir.filePath(QStringLiteral("broken.kvx"));
    // The first third of a good scan makes a file that exists and can be read but breaks off too
    // early to load.
    QVERIFY(viewerscans::write(broken, m_scan.left(m_scan.size() / 3)));
    SingleExperimentWindow window;
    // A marker: a load that fails must leave the title as it was, and the form's own title would
    // not show the difference so clearly.
    window.setWindowTitle(QStringLiteral("before"));
    QVERIFY(!window.loadFile(broken));
    QCOMPARE(window.windowTitle(), QStringLiteral("before"));

    // Opening through the program's operation: no window, and the user is told why.
    QVERIFY(!SingleExperimentWindow::openFile(broken));
    QCOMPARE((*m_dialogs)->messageRequests.size(), 1);
    QCOMPARE((*m_dialogs)->messageRequests.first().kind, MessageRequest::Warning);
    QVERIFY((*m_dialogs)->messageRequests.first().text.contains(QStringLiteral("broken.kvx")));

    // The window deletes itself after closing, and the QPointer then turns null, so the test can
    // wait for that without touching a deleted object.
    QPointer<SingleExperimentWindow> opened
        = SingleExperimentWindow::openFile(freshCopy(QStringLiteral("ok.kvx")));
    QVERIFY(opened);
    QVERIFY(opened->isVisible());
    opened->close();
    // The deletion is left to the event loop and has not happened when close() returns, so the
    // check has to wait for it.
    QTRY_VERIFY(opened.isNull());
}

// Each name would change if it were read as rich text: tags would vanish, and "a &amp; b.kvx"
// would be shown as "a & b.kvx".
void TestSingleExperimentWindow::fileNameInMessageShownAsText_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("markup") << "<h1>BIG<h1>pulse <60 & a<b>c<b>.kvx";
    QTest::newRow("escaped tag") << "&lt;img src=x&gt;.kvx";
    QTest::newRow("entity only") << "a &amp; b.kvx";
}

// A message box reads its text as rich text when it looks like markup; the file's name is text.
void TestSingleExperimentWindow::fileNameInMessageShownAsText()
{
    QFETCH(QString, name);
    const QString broken = m_dir.filePath(name);
    QVERIFY(viewerscans::write(broken, m_scan.left(m_scan.size() / 3)));
    QVERIFY(!SingleExperimentWindow::openFile(broken));
    QCOMPARE((*m_dialogs)->messageRequests.size(), 1);
    const QString text = (*m_dialogs)->messageRequests.first().text;
    // Repeats the message box's own choice between rich and plain text, so that the comparison is
    // made with what the user would see and not with the raw string.
    QTextDocument shown;
    if (Qt::mightBeRichText(text))
        shown.setHtml(text);
    else
        shown.setPlainText(text);
    // The whole path must appear with native separators, as the message shows it. The blank after
    // it marks the end of the name, so a name with something added to it would not pass.
    QVERIFY2(shown.toPlainText().contains(QDir::toNativeSeparators(broken) + QLatin1Char(' ')),
             qPrintable(shown.toPlainText()));
}

void TestSingleExperimentWindow::infoWithoutEditSavesNothing()
{
    const QString path = freshCopy(QStringLiteral("info.kvx"));
    SingleExperimentWindow window;
    QVERIFY(window.loadFile(path));
    (*m_dialogs)->answerDialog(QDialog::Rejected, [](QDialog *dialog) {
        // Runs on the dialog that Info opens. Edit is enabled, so a file opened from disk may be
        // changed even though nothing is changed here.
        QVERIFY(qobject_cast<PropertiesDialog *>(dialog)->form()->EditButton->isEnabled());
    });
    // The slot runs inside trigger(), dialog included, so the answer has to be prepared before
    // this call, and the result can be checked right after it.
    window.form()->actionInfo->trigger();
    QCOMPARE((*m_dialogs)->dialogs.size(), 1);
    // The comparison is byte for byte, so even a save with unchanged contents but a new
    // modification time would be noticed.
    QCOMPARE(viewerscans::read(path), m_scan);
}

void TestSingleExperimentWindow::infoEditSavesAtOnce()
{
    const QString path = freshCopy(QStringLiteral("edit.kvx"));
    SingleExperimentWindow window;
    QVERIFY(window.loadFile(path));
    // One second is taken off so that a time stored in whole seconds still counts as later: an
    // edit at 12:00:05.7 kept as 12:00:05 is not before 12:00:04.7.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    (*m_dialogs)->answerDialog(QDialog::Accepted, [](QDialog *dialog) {
        Ui::PropertiesDialog *form = qobject_cast<PropertiesDialog *>(dialog)->form();
        // Edit comes first, as it would for a user; accepting after it is what sets this test
        // apart from infoWithoutEditSavesNothing().
        form->EditButton->click();
        form->CommentsEdit->setPlainText(QStringLiteral("Edited note"));
    });
    window.form()->actionInfo->trigger();
    DataFile reread;
    // Read from the disk by a separate document, and Save was never triggered, so the new note can
    // only have been written by Info itself.
    QVERIFY(reread.load(path));
    QCOMPARE(reread.comments(), QStringLiteral("Edited note"));
    QCOMPARE(reread.userName(), QStringLiteral("Ann"));
    QVERIFY(reread.modified() >= before);
    QVERIFY((*m_dialogs)->messageRequests.isEmpty());
}

void TestSingleExperimentWindow::failedSaveIsReported()
{
    const QString path = freshCopy(QStringLiteral("gone.kvx"));
    SingleExperimentWindow window;
    QVERIFY(window.loadFile(path));
    // The folder goes after the file was loaded, so the document is complete in memory and only
    // writing it back can fail.
    QVERIFY(QDir(QFileInfo(path).path()).removeRecursively());
    (*m_dialogs)->answerDialog(QDialog::Accepted, [](QDialog *dialog) {
        Ui::PropertiesDialog *form = qobject_cast<PropertiesDialog *>(dialog)->form();
        form->EditButton->click();
        form->CommentsEdit->setPlainText(QStringLiteral("Lost?"));
    });
    window.form()->actionInfo->trigger();
    // Exactly one message: the failure is reported once, as a warning that names the file.
    QCOMPARE((*m_dialogs)->messageRequests.size(), 1);
    QCOMPARE((*m_dialogs)->messageRequests.first().kind, MessageRequest::Warning);
    QVERIFY((*m_dialogs)->messageRequests.first().text.contains(QStringLiteral("gone.kvx")));
    // The edit stays in the document, so a later Save can still keep it.
    QCOMPARE(window.viewer()->document()->comments(), QStringLiteral("Lost?"));
}

void TestSingleExperimentWindow::saveCancelledChangesNothing()
{
    const QString path = freshCopy(QStringLiteral("cancel.kvx"));
    SingleExperimentWindow window;
    QVERIFY(window.loadFile(path));
    // No file answer was prepared, so the handler records the request and the save ends as if the
    // user had cancelled.
    window.form()->actionSave->trigger();
    QCOMPARE((*m_dialogs)->fileRequests.size(), 1);
    QCOMPARE((*m_dialogs)->fileRequests.first().caption, QStringLiteral("Save As"));
    // A cancelled Save As must leave the document's file name alone as well, or a later save would
    // go to the wrong place.
    QCOMPARE(window.viewer()->document()->fileName(), path);
    QCOMPARE(viewerscans::read(path), m_scan);

    // A chosen name: the scan is written there and the window keeps working on it.
    const QString chosen = m_dir.filePath(QStringLiteral("chosen-single.kvx"));
    (*m_dialogs)->answerFile(chosen);
    // Now an answer is waiting, so the same action goes through to the write.
    window.form()->actionSave->trigger();
    // The document takes over the chosen name, so later saves go to the new file and no longer to
    // the one that was opened.
    QCOMPARE(window.viewer()->document()->fileName(), chosen);
    DataFile reread;
    QVERIFY(reread.load(chosen));
    QCOMPARE(reread.comments(), QStringLiteral("Note kept in the file"));
}

// Both windows store under one key, so the later close wins: 640 by 400 is written first, then
// replaced by 720 by 480, the size the third window must take.
void TestSingleExperimentWindow::geometryOfTheLastClosed()
{
    QPointer<SingleExperimentWindow> first = new SingleExperimentWindow;
    QPointer<SingleExperimentWindow> second = new SingleExperimentWindow;
    QVERIFY(first->loadFile(freshCopy(QStringLiteral("a.kvx"))));
    QVERIFY(second->loadFile(freshCopy(QStringLiteral("b.kvx"))));
    first->show();
    second->show();
    first->resize(640, 400);
    second->resize(720, 480);
    first->close();
    // Waiting until the first window is gone before closing the second fixes the order in which
    // the two geometries are stored.
    QTRY_VERIFY(first.isNull());
    QVERIFY(!AppConfig::instance()->value(QStringLiteral("sewin/geometry_se")).toByteArray().isEmpty());
    second->close();
    QTRY_VERIFY(second.isNull());

    // Neither loaded nor shown before its size is compared, so the kept geometry must already be
    // applied while the window is constructed.
    SingleExperimentWindow third;
    QCOMPARE(third.size(), QSize(720, 480));
}

// Two rows, one starting with no kept geometry and one with a geometry left by a failed opening.
// Both must lead to the form's size.
void TestSingleExperimentWindow::firstOpenKeepsTheFormSize_data()
{
    QTest::addColumn<bool>("brokenFirst");
    QTest::newRow("first file") << false;
    // The window of a file that could not be opened stores the geometry it was given.
    QTest::newRow("after a file that could not be opened") << true;
}

// Without a kept geometry the window opens at its form's size; a geometry the user left is kept.
void TestSingleExperimentWindow::firstOpenKeepsTheFormSize()
{
    QFETCH(bool, brokenFirst);
    if (brokenFirst) {
        const QString broken = m_dir.filePath(QStringLiteral("broken-first.kvx"));
        QVERIFY(viewerscans::write(broken, m_scan.left(m_scan.size() / 3)));
        QVERIFY(!SingleExperimentWindow::openFile(broken));
        QCOMPARE((*m_dialogs)->messageRequests.size(), 1);
        // Makes sure the row tests what it claims: the failed opening did store something, and the
        // next window will start from that.
        QVERIFY(!AppConfig::instance()->value(QStringLiteral("sewin/geometry_se")).toByteArray().isEmpty());
    }
    QPointer<SingleExperimentWindow> window
        = SingleExperimentWindow::openFile(freshCopy(QStringLiteral("size.kvx")));
    QVERIFY(window);
    // The size is compared once the window is on the screen, so a change made while it was being
    // shown would be noticed too.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->size(), QSize(700, 450));
    window->close();
    QTRY_VERIFY(window.isNull());

    // A geometry the user left is kept.
    QPointer<SingleExperimentWindow> again
        = SingleExperimentWindow::openFile(freshCopy(QStringLiteral("size2.kvx")));
    QVERIFY(again);
    // Differs from the form's 700 by 450, so the next window can have this size only from the
    // stored geometry.
    again->resize(500, 400);
    again->close();
    // The next window must not be opened before this one is gone, so that the geometry it reads is
    // the one left here.
    QTRY_VERIFY(again.isNull());
    QPointer<SingleExperimentWindow> kept
        = SingleExperimentWindow::openFile(freshCopy(QStringLiteral("size3.kvx")));
    QVERIFY(kept);
    QCOMPARE(kept->size(), QSize(500, 400));
    kept->close();
    QTRY_VERIFY(kept.isNull());
    // A file that cannot be opened leaves that geometry as it was.
    const QString broken = m_dir.filePath(QStringLiteral("broken-last.kvx"));
    QVERIFY(viewerscans::write(broken, m_scan.left(m_scan.size() / 3)));
    // This window is built and dropped between two good ones. It takes over 500 by 400 and must
    // hand the same size on to the next.
    QVERIFY(!SingleExperimentWindow::openFile(broken));
    QPointer<SingleExperimentWindow> still
        = SingleExperimentWindow::openFile(freshCopy(QStringLiteral("size4.kvx")));
    QVERIFY(still);
    QCOMPARE(still->size(), QSize(500, 400));
    still->close();
    QTRY_VERIFY(still.isNull());
}

// A second copy of the program hands a file over: the running copy opens it and then brings its
// (maximised) main window forward for the same message. The file's window ends in front, active.
void TestSingleExperimentWindow::handedOverFileComesToFront()
{
    QMainWindow main;
    main.showMaximized();
    main.activateWindow();
    // The main window must really be active before the file is opened; otherwise the file's window
    // would have nothing to take the front from.
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QPointer<SingleExperimentWindow> window
        = SingleExperimentWindow::openFile(freshCopy(QStringLiteral("front.kvx")));
    QVERIFY(window);
    // What the main window's answer to the message does after opening the file.
    main.show();
    // Raised after the file's window was opened, so for a moment the main window is on top, and
    // the file's window must come forward again later by itself.
    main.raise();
    main.activateWindow();
    // Activation arrives through the event loop, so the check is repeated until the file's window
    // has become the active one.
    QTRY_COMPARE(QApplication::activeWindow(), window.data());
    QVERIFY(window->isActiveWindow());
    QVERIFY(!main.isActiveWindow());
    window->close();
    QTRY_VERIFY(window.isNull());
}

// Every handler of the form, as its meta-object lists them, is a private slot that the form
// connects by name, once; the handlers it must have are named.
void TestSingleExperimentWindow::formHandlers()
{
    // Collects from before the window is built, since the by-name connections, and any warning
    // about them, are made during its construction.
    ByNameWarnings warnings;
    SingleExperimentWindow widget;
    // The window is on the stack here. With the attribute off, a close during the check could not
    // try to delete it.
    widget.setAttribute(Qt::WA_DeleteOnClose, false);
    // Every handler of the form found its child: Qt says so only with a warning.
    QCOMPARE(warnings.messages(), QStringList());
    // The faults come back as text, so a failure prints which slot is wrong; an empty string means
    // that both named slots and the other handlers are in order.
    QCOMPARE(byNameHandlerFaults(&widget, { "on_actionSave_triggered()", "on_actionInfo_triggered()" }),
             QString());
}

QTEST_MAIN(TestSingleExperimentWindow)
#include "tst_singleexperimentwindow.moc"
