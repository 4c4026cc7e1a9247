// The recorded-video page on the real data folder: listing (videos only, newest first), the
// information line, the buttons' states, saving copies, deleting and exporting frames, with the
// dialogs answered through the dialog seam.

#include "appconfig.h"
#include "appfolders.h"
#include "custommessageform.h"
#include "debuglogger.h"
#include "formhandlers.h"
#include "scripteddialoghandler.h"
#include "selectdirdialog.h"
#include "videoencoder.h"
#include "videolistwindow.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <memory>

// Stands in for the system's opener. QDesktopServices calls the handler's slot by its name, so
// open() has to stay a slot that takes a URL.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

// Counts the Show events of the widget it watches.
class ShowWatcher : public QObject
{
public:
    int shown = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shown;
        // Passes on the base class's answer, which is false, so the watched widget still receives
        // its events.
        return QObject::eventFilter(watched, event);
    }
};

class TestVideoListWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void emptyFolder();
    void listsVideosNewestFirst();
    void selectionEnablesButtons();
    void saveKeepsExistingFiles();
    void deleteSelected();
    void exportFrames();
    void failedFrameExportsShareOneBox();
    void closingDuringFrameExport();
    void formHandlers();

private:
    // The helpers that check something return void, because a failed QVERIFY or QCOMPARE leaves
    // the function with a plain return.
    void writeVideo(const QString &name, int frames, const QDateTime &modified);
    void writeFile(const QString &name, const QByteArray &content, const QDateTime &modified);
    // Waits until the page lists count rows, sorted when first (the newest) is given.
    void waitForRows(VideoListWindow &page, int count, const QString &first = QString());
    void selectRows(VideoListWindow &page, const QList<int> &rows);
    static QTableView *table(VideoListWindow &page)
    {
        return page.findChild<QTableView *>(QStringLiteral("FileListTableView"));
    }
    static QToolButton *button(VideoListWindow &page, const char *name)
    {
        return page.findChild<QToolButton *>(QString::fromLatin1(name));
    }
    // Queues a folder chooser answer: accepted with folder as the chosen path.
    static void answerFolder(ScriptedDialogHandler::Guard &dialogs, const QString &folder);

    QTemporaryDir m_home;
    // Ends with a slash, as file names are appended to it directly. init() sets it before each
    // test function.
    QString m_videos;
};

void TestVideoListWindow::initTestCase()
{
    QVERIFY(m_home.isValid());
    AppConfig::instance()->load(m_home.filePath(QStringLiteral("config.ini")));
    DebugLogger::instance()->setLogPath(m_home.filePath(QStringLiteral("logs")));
}

void TestVideoListWindow::init()
{
    m_videos = checkLocalDirectory(QStringLiteral("video"));
    QDir folder(m_videos);
    // The tests count rows exactly, so files left by an earlier test or run have to go first.
    for (const QString &name : folder.entryList(QDir::Files))
        QVERIFY(folder.remove(name));
}

void TestVideoListWindow::writeVideo(const QString &name, int frames, const QDateTime &modified)
{
    VideoEncoder encoder;
    QVERIFY(encoder.start(m_videos + name, 1, 1, 40, 30));
    for (int i = 0; i < frames; ++i)
        QVERIFY(encoder.addFrame(QByteArray(40 * 30, char(i * 50)).constData()));
    QVERIFY(encoder.end());
    // The time is set only after end(), since finishing the file would change it again. ReadWrite
    // opens the recording without cutting it to nothing, which WriteOnly alone would do.
    QFile file(m_videos + name);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

void TestVideoListWindow::writeFile(const QString &name, const QByteArray &content, const QDateTime &modified)
{
    QFile file(m_videos + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Without the flush the content would be written when the file closes, and that would replace
    // the modification time set on the next line.
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

void TestVideoListWindow::waitForRows(VideoListWindow &page, int count, const QString &first)
{
    // The file-system model fills in the background, so the count is polled. Rows are counted
    // below the table's root index, because the model's own top level is not the video folder. The
    // macro evaluates the whole expression again at each try.
    QTRY_COMPARE_WITH_TIMEOUT(page.model()->rowCount(table(page)->rootIndex()), count, 30000);
    // The right number of rows can be there before they are sorted. Tests that pick rows by number
    // therefore name the newest file and wait for it in row 0.
    if (!first.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(page.model()->index(0, 0, table(page)->rootIndex()).data().toString(),
                                  first, 30000);
}

void TestVideoListWindow::selectRows(VideoListWindow &page, const QList<int> &rows)
{
    QTableView *view = table(page);
    view->clearSelection();
    // Select without Clear adds each row to those already chosen, and Rows extends the selection
    // over all columns.
    for (int row : rows)
        view->selectionModel()->select(page.model()->index(row, 0, view->rootIndex()),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void TestVideoListWindow::answerFolder(ScriptedDialogHandler::Guard &dialogs, const QString &folder)
{
    // Queued before the button is clicked and run once the chooser is open. The folder is captured
    // by value, so the answer does not depend on the caller's string still existing.
    dialogs->answerDialog(QDialog::Accepted, [folder](QDialog *dialog) {
        auto *chooser = qobject_cast<SelectDirDialog *>(dialog);
        QVERIFY(chooser);
        QCOMPARE(chooser->windowTitle(), QStringLiteral("Select a directory to save the video"));
        chooser->model()->setRootPath(QString());
        const QModelIndex index = chooser->model()->index(folder);
        QVERIFY(index.isValid());
        // The choice is made as a user would make it: the folder becomes the tree's current entry
        // and the real OK button is clicked, so the chooser's own accept path runs too.
        chooser->findChild<QTreeView *>(QStringLiteral("DirTreeView"))->setCurrentIndex(index);
        chooser->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Ok)
            ->click();
    });
}

void TestVideoListWindow::emptyFolder()
{
    // No model tester on the page's file-system model: walking it lists the folder's ancestors,
    // which other programs change meanwhile (a checkout under /tmp), and the tester then reports
    // the file-system model's own asynchronous updates.
    VideoListWindow page;
    QCOMPARE(page.windowTitle(), QStringLiteral("Videos"));
    QVERIFY(page.videoFolder().endsWith(QStringLiteral("/video/")));
    QVERIFY(QDir(page.videoFolder()).exists());
    // Lets events that are already queued run once, so an update posted by the constructor would
    // show in the label.
    QTest::qWait(0);
    QVERIFY(page.findChild<QLabel *>(QStringLiteral("InfoLabel"))->text().isEmpty());
    for (const char *name : { "ExportButton", "ExportFramesButton", "DeleteButton" })
        QVERIFY2(!button(page, name)->isEnabled(), name);
    // Column 2 of a QFileSystemModel is the file type.
    QVERIFY(table(page)->isColumnHidden(2));
    QVERIFY(!table(page)->verticalHeader()->isVisible());
}

void TestVideoListWindow::listsVideosNewestFirst()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The files are written in an order that is neither by age nor by name, so the expected
    // newest, middle, older can only come from sorting by time. The upper-case .MOV has to be
    // recognised as a video too.
    writeVideo(QStringLiteral("older.mov"), 2, now.addDays(-2));
    writeVideo(QStringLiteral("newest.mov"), 3, now.addSecs(-60));
    writeVideo(QStringLiteral("middle.MOV"), 1, now.addDays(-1));
    // Anything else in the folder is neither listed nor opened.
    writeFile(QStringLiteral("run.desktop"), "[Desktop Entry]\nExec=true\n", now);
    // Both other files are dated now, later than the videos, so if listed they would take the
    // first rows.
    writeFile(QStringLiteral("notes.txt"), "text", now);

    VideoListWindow page;
    waitForRows(page, 3);
    QTableView *view = table(page);
    QTRY_COMPARE(page.model()->index(0, 0, view->rootIndex()).data().toString(),
                 QStringLiteral("newest.mov"));
    QCOMPARE(page.model()->index(1, 0, view->rootIndex()).data().toString(), QStringLiteral("middle.MOV"));
    QCOMPARE(page.model()->index(2, 0, view->rootIndex()).data().toString(), QStringLiteral("older.mov"));

    // Only the three videos are added up; the sizes of the text files must not appear in the
    // total.
    qint64 total = 0;
    for (const char *name : { "older.mov", "newest.mov", "middle.MOV" })
        total += QFileInfo(m_videos + QLatin1String(name)).size();
    const QString info = page.findChild<QLabel *>(QStringLiteral("InfoLabel"))->text();
    // Compared only up to the free space, whose value depends on the disk and changes between
    // runs.
    QVERIFY2(info.startsWith(QStringLiteral("Total number of files: <b>3</b> (<b>%1</b>) / Free space: <b>")
                                 .arg(getFileSizeString(total))),
             qPrintable(info));

    // A double click hands the video to the system's opener.
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Column 1 is the size, so the double click has to open the row's video even when it does not
    // land on the name.
    const QModelIndex first = page.model()->index(0, 1, view->rootIndex());
    // Through the window, as the platform delivers a double click.
    const QPoint centre = view->viewport()->mapTo(&page, view->visualRect(first).center());
    QTest::mouseDClick(page.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
    // An invalid index, as for a click beside the rows, must open nothing. The comparison below
    // therefore expects a single URL.
    QVERIFY(QMetaObject::invokeMethod(view, "doubleClicked", Q_ARG(QModelIndex, QModelIndex())));
    // Removed before the comparison, because a failed QCOMPARE leaves the function and destroys
    // the catcher while the handler would still point to it.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(catcher.urls, QList<QUrl> { QUrl::fromLocalFile(m_videos + QStringLiteral("newest.mov")) });

    // A new recording appears on refresh.
    writeVideo(QStringLiteral("latest.mov"), 1, now);
    QSignalSpy replaced(&page, &VideoListWindow::modelReplaced);
    page.refresh();
    // Checked without waiting, so refresh() has to emit modelReplaced before it returns, and only
    // once.
    QCOMPARE(replaced.count(), 1);
    waitForRows(page, 4, QStringLiteral("latest.mov"));
    // The label is polled on its own, since the rows being listed does not mean that the label has
    // been updated.
    QTRY_VERIFY(
        page.findChild<QLabel *>(QStringLiteral("InfoLabel"))->text().contains(QStringLiteral("<b>4</b>")));
}

void TestVideoListWindow::selectionEnablesButtons()
{
    writeVideo(QStringLiteral("one.mov"), 1, QDateTime::currentDateTimeUtc());
    VideoListWindow page;
    waitForRows(page, 1);
    selectRows(page, { 0 });
    for (const char *name : { "ExportButton", "ExportFramesButton", "DeleteButton" })
        QVERIFY2(button(page, name)->isEnabled(), name);
    // Clearing the selection has to disable the buttons again, not just leave them as the first
    // selection set them.
    table(page)->clearSelection();
    for (const char *name : { "ExportButton", "ExportFramesButton", "DeleteButton" })
        QVERIFY2(!button(page, name)->isEnabled(), name);
}

void TestVideoListWindow::saveKeepsExistingFiles()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    writeVideo(QStringLiteral("first.mov"), 2, now.addSecs(-10));
    writeVideo(QStringLiteral("second.mov"), 1, now.addSecs(-20));
    QTemporaryDir target;
    // A file of the same name waits in the target folder. Its content differs from the video, so
    // overwriting it would be noticed.
    QFile existing(target.filePath(QStringLiteral("second.mov")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("keep me");
    existing.close();

    VideoListWindow page;
    waitForRows(page, 2, QStringLiteral("first.mov"));
    selectRows(page, { 0, 1 });
    {
        // Cancelled: nothing is copied.
        auto dialogs = ScriptedDialogHandler::install();
        button(page, "ExportButton")->click();
        QCOMPARE((*dialogs).handler->dialogs.size(), 1);
        QVERIFY((*dialogs)->messageRequests.isEmpty());
    }
    QVERIFY(!QFile::exists(target.filePath(QStringLiteral("first.mov"))));
    // A fresh handler starts with empty records, so the counts below cover only this second click.
    auto dialogs = ScriptedDialogHandler::install();
    answerFolder(*dialogs, target.path());
    button(page, "ExportButton")->click();
    QCOMPARE(QFileInfo(target.filePath(QStringLiteral("first.mov"))).size(),
             QFileInfo(m_videos + "first.mov").size());
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("keep me"));
    // The copy that failed is named in an error box and in the log.
    QCOMPARE((*dialogs)->messageRequests.size(), 1);
    const MessageRequest box = (*dialogs)->messageRequests.first();
    QCOMPARE(box.kind, MessageRequest::Critical);
    QVERIFY2(box.text.contains(m_videos + QStringLiteral("second.mov")), qPrintable(box.text));
    // The copy that succeeded must not be listed among the failures.
    QVERIFY(!box.text.contains(QStringLiteral("first.mov")));
    QFile log(DebugLogger::instance()->getLogName());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(log.readAll()).contains(m_videos + QStringLiteral("second.mov")));
}

void TestVideoListWindow::deleteSelected()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    writeVideo(QStringLiteral("a.mov"), 1, now.addSecs(-10));
    writeVideo(QStringLiteral("b.mov"), 2, now.addSecs(-20));
    writeVideo(QStringLiteral("c.mov"), 3, now.addSecs(-30));
    VideoListWindow page;
    QSignalSpy removed(&page, &VideoListWindow::videoRemoved);
    waitForRows(page, 3, QStringLiteral("a.mov"));
    // Rows 0 and 2 leave a gap, so deleting the range from first to last instead of the selected
    // rows would also take b.mov.
    selectRows(page, { 0, 2 });
    QCOMPARE(page.selectedFiles(), QStringList({ m_videos + "a.mov", m_videos + "c.mov" }));
    {
        auto dialogs = ScriptedDialogHandler::install();
        (*dialogs)->answerMessage(QMessageBox::No);
        button(page, "DeleteButton")->click();
        QCOMPARE((*dialogs)->messageRequests.first().text, QStringLiteral("Delete file?"));
        QCOMPARE((*dialogs)->messageRequests.first().title, QStringLiteral("Question"));
    }
    QVERIFY(QFile::exists(m_videos + "a.mov"));
    // Answering No must neither delete a file nor announce a removal.
    QCOMPARE(removed.count(), 0);

    auto dialogs = ScriptedDialogHandler::install();
    (*dialogs)->answerMessage(QMessageBox::Yes);
    button(page, "DeleteButton")->click();
    QVERIFY(!QFile::exists(m_videos + "a.mov"));
    QVERIFY(!QFile::exists(m_videos + "c.mov"));
    QVERIFY(QFile::exists(m_videos + "b.mov"));
    // One signal for the whole deletion, although two files were removed.
    QCOMPARE(removed.count(), 1);
    // The question is the only message; an error box would raise the count to 2.
    QCOMPARE((*dialogs)->messageRequests.size(), 1);
    waitForRows(page, 1);
    QTRY_VERIFY(page.findChild<QLabel *>(QStringLiteral("InfoLabel"))
                    ->text()
                    .startsWith(QStringLiteral("Total number of files: <b>1</b> (<b>%1</b>)")
                                    .arg(getFileSizeString(QFileInfo(m_videos + "b.mov").size()))));
}

void TestVideoListWindow::exportFrames()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    writeVideo(QStringLiteral("two.mov"), 2, now.addSecs(-10));
    // The unreadable file is dated between the two good ones, so three.mov shows that the export
    // goes on after a failure.
    writeFile(QStringLiteral("broken.mov"), "not a movie", now.addSecs(-20));
    writeVideo(QStringLiteral("three.mov"), 3, now.addSecs(-30));
    QTemporaryDir target;
    VideoListWindow page;
    page.resize(600, 400);
    page.show();
    waitForRows(page, 3, QStringLiteral("two.mov"));
    selectRows(page, { 0, 1, 2 });
    auto dialogs = ScriptedDialogHandler::install();
    answerFolder(*dialogs, target.path());
    // States what the test relies on: the folder comes without a trailing slash, so the page has
    // to join folder and file name itself. Otherwise the frames would land beside the folder.
    QVERIFY(!target.path().endsWith(QLatin1Char('/')));
    ShowWatcher watcher;
    // Installed before the click, so the first showing of the panel is counted too.
    page.waitPanel()->installEventFilter(&watcher);
    button(page, "ExportFramesButton")->click();
    // The click returns while the frames are exported off the GUI thread: no second export, no
    // deletion meanwhile, the panel shows how many videos are done.
    QVERIFY(page.isExportingFrames());
    QVERIFY(page.waitPanel()->isVisible());
    QVERIFY(!button(page, "ExportFramesButton")->isEnabled());
    QVERIFY(!button(page, "DeleteButton")->isEnabled());
    // A click on a disabled button has no effect. The queued call after it emits clicked()
    // regardless of that state and arrives once the event loop runs, so the page itself has to
    // refuse a second export. The single dialog counted below proves it.
    button(page, "ExportFramesButton")->click();
    QVERIFY(QMetaObject::invokeMethod(button(page, "ExportFramesButton"), "clicked", Qt::QueuedConnection,
                                      Q_ARG(bool, false)));
    auto *bottom = page.waitPanel()->findChild<QLabel *>(QStringLiteral("BottomTextLabel"));
    QStringList steps;
    // The comma expression records the label at each poll and then yields the condition. Removing
    // the text before appending it keeps one entry for each value: 0/3, 0/3, 1/3 leaves "0/3",
    // "1/3". Polling can miss a value, so only the first one is compared.
    QTRY_VERIFY_WITH_TIMEOUT(
        (steps.removeAll(bottom->text()), steps << bottom->text(), !page.isExportingFrames()), 60000);
    QCOMPARE(steps.first(), QStringLiteral("0/3"));
    QCOMPARE((*dialogs)->dialogs.size(), 1);
    // The panel is shown once for the whole export, not again for each video.
    QCOMPARE(watcher.shown, 1);
    QVERIFY(!page.waitPanel()->isVisible());
    QVERIFY(button(page, "ExportFramesButton")->isEnabled());
    QVERIFY(button(page, "DeleteButton")->isEnabled());
    QCOMPARE(page.waitPanel()->findChild<QLabel *>(QStringLiteral("TopTextLabel"))->text(),
             QStringLiteral("Please wait while exporting frames"));
    // Two and three frames give five pictures, and the broken file adds none.
    QCOMPARE(QDir(target.path()).entryList(QDir::Files, QDir::Name),
             QStringList({ "three_0.jpg", "three_1.jpg", "three_2.jpg", "two_0.jpg", "two_1.jpg" }));
    QCOMPARE((*dialogs)->messageRequests.size(), 1);
    const MessageRequest box = (*dialogs)->messageRequests.first();
    QCOMPARE(box.kind, MessageRequest::Critical);
    QCOMPARE(box.title, QStringLiteral("Error"));
    // A single failure has its own wording; several are listed under a heading, as
    // failedFrameExportsShareOneBox() checks.
    QCOMPARE(box.text, QStringLiteral("Error exporting frames for file \"%1\"").arg(m_videos + "broken.mov"));
    // No busy cursor may remain after the export.
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

// Several videos whose frames cannot be exported are named in one box, after the export ends.
void TestVideoListWindow::failedFrameExportsShareOneBox()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The failures stand on both sides of the good video, so the box has to collect them over the
    // whole export.
    writeFile(QStringLiteral("bad1.mov"), "not a movie", now.addSecs(-10));
    writeVideo(QStringLiteral("good.mov"), 2, now.addSecs(-20));
    writeFile(QStringLiteral("bad2.mov"), "nor this", now.addSecs(-30));
    QTemporaryDir target;
    VideoListWindow page;
    page.resize(600, 400);
    page.show();
    waitForRows(page, 3, QStringLiteral("bad1.mov"));
    selectRows(page, { 0, 1, 2 });
    auto dialogs = ScriptedDialogHandler::install();
    answerFolder(*dialogs, target.path());
    button(page, "ExportFramesButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!page.isExportingFrames(), 60000);
    QCOMPARE(QDir(target.path()).entryList(QDir::Files, QDir::Name),
             QStringList({ "good_0.jpg", "good_1.jpg" }));
    QCOMPARE((*dialogs)->messageRequests.size(), 1);
    const MessageRequest box = (*dialogs)->messageRequests.first();
    QCOMPARE(box.kind, MessageRequest::Critical);
    QCOMPARE(box.title, QStringLiteral("Error"));
    QVERIFY2(box.text.startsWith(QStringLiteral("Frames could not be exported for these videos:\n")),
             qPrintable(box.text));
    const int first = box.text.indexOf(m_videos + QStringLiteral("bad1.mov"));
    const int second = box.text.indexOf(m_videos + QStringLiteral("bad2.mov"));
    // The heading comes first, so a found path lies beyond 0, while indexOf() gives -1 for a
    // missing one. The second check demands the order of the list.
    QVERIFY2(first > 0 && second > first, qPrintable(box.text));
    QVERIFY(!box.text.contains(QStringLiteral("good.mov")));
}

void TestVideoListWindow::closingDuringFrameExport()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Each video is dated 10 seconds before the previous one, so v0.mov is in row 0. Twenty frames
    // in each of four videos keep the export busy while the page is closed.
    for (int i = 0; i < 4; ++i)
        writeVideo(QStringLiteral("v%1.mov").arg(i), 20, now.addSecs(-10 * i));
    QTemporaryDir target;
    // Held by pointer so that the page can be destroyed in the middle of the export, while the
    // dialog handler and the target folder live on.
    auto page = std::make_unique<VideoListWindow>();
    page->resize(600, 400);
    page->show();
    waitForRows(*page, 4, QStringLiteral("v0.mov"));
    selectRows(*page, { 0, 1, 2, 3 });
    auto dialogs = ScriptedDialogHandler::install();
    answerFolder(*dialogs, target.path());
    button(*page, "ExportFramesButton")->click();
    QVERIFY(page->isExportingFrames());
    // Closing the page mid-export stops it after the video under way; the exported frames are
    // whole pictures and no message appears.
    page.reset();
    // Delivers what the export may still have queued, so a late message would be recorded before
    // the next check.
    QCoreApplication::processEvents();
    QVERIFY((*dialogs)->messageRequests.isEmpty());
    // How many frames exist depends on when the page was closed, so their number is not checked,
    // only that each file loads as a picture.
    for (const QFileInfo &frame : QDir(target.path()).entryInfoList(QDir::Files)) {
        QImage picture;
        QVERIFY2(picture.load(frame.absoluteFilePath()), qPrintable(frame.fileName()));
    }
}

// The table's double click and the three buttons reach their private slots by name, once.
void TestVideoListWindow::formHandlers()
{
    // Created before the page, so that it can catch warnings about slot names given while the page
    // is being built.
    ByNameWarnings warnings;
    VideoListWindow page;
    QCOMPARE(warnings.messages(), QStringList());
    // An empty string means that no fault was found; otherwise the failed comparison prints the
    // faults.
    QCOMPARE(
        byNameHandlerFaults(&page,
                            { "on_FileListTableView_doubleClicked(QModelIndex)", "on_ExportButton_clicked()",
                              "on_DeleteButton_clicked()", "on_ExportFramesButton_clicked()" }),
        QString());
}

// The page is a widget, so the generated main() has to create a QApplication, which it does when
// Qt Widgets is part of the build.
QTEST_MAIN(TestVideoListWindow)
#include "tst_videolistwindow.moc"
