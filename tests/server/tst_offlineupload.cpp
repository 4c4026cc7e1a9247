/*
 * Runs an UploadWidget over a temporary folder of scan files and checks it against a local test
 * server: row status, files left on disk, message boxes and the number of scans stored. One server
 * and one configuration serve the whole run, while the folder and the injected faults are reset
 * before each test. A test writes its scan files first and builds the page afterwards, because the
 * rows are expected as soon as the page is constructed. Uploads start with a click on the page's
 * button and are followed through endUploading, and boxes are answered by a scripted handler, so
 * no user is needed.
 */
#include "appconfig.h"
#include "contentsourcemanager.h"
#include "debuglogger.h"
#include "formhandlers.h"
#include "listmodeltester.h"
#include "networkmanager.h"
#include "offlinescanfiles.h"
#include "scripteddialoghandler.h"
#include "servercore.h"
#include "serverfixture.h"
#include "uploadmodel.h"
#include "uploadwidget.h"
#include "utils.h"

#include <QtTest>

#include <QProgressBar>
#include <QPushButton>

class TestOfflineUpload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void emptyFolder();
    void twoScansOneRejected();
    void batchFailure_data();
    void batchFailure();
    void deleteDuringBatchKeepsOtherFiles();
    void cellButtons();
    void deleteLastScan();
    void unreadableFileInBatch();
    void formHandlers();

private:
    // Returns -1 when the reply carries no numeric total.
    int scansOnServer();
    QPoint buttonPoint(UploadTableWidget *table, int row, UploadTableWidget::EditButtonKind kind);
    bool runBatch(UploadWidget &page);

    // Holds config.ini and the logs for the whole run, unlike m_folder, which is replaced before
    // each test.
    QTemporaryDir m_logDir;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<ServerFixture> m_server;
    // Record data for a scan the server accepts; m_bad is the same minus one finger, so the two
    // differ in nothing but completeness.
    QString m_good;
    QString m_bad;
};

void TestOfflineUpload::initTestCase()
{
    QVERIFY(m_logDir.isValid());
    // QSignalSpy can store the enum argument of clickOnCellButton only if its type is registered;
    // cellButtons reads it back from the spy.
    qRegisterMetaType<UploadTableWidget::EditButtonKind>();
    m_server = std::make_unique<ServerFixture>();
    QVERIFY(m_server->start());
    AppConfig::instance()->load(m_logDir.filePath(QStringLiteral("config.ini")));
    // Comes after load(), so the running server's address is set on top of whatever the
    // configuration file gave.
    AppConfig::instance()->setValue(QStringLiteral("server/address"), m_server->base());
    DebugLogger::instance()->setLogPath(m_logDir.filePath(QStringLiteral("logs")));
    NetworkManager::instance()->setCountry(QStringLiteral("en"));
    ContentSourceManager::init();
    ContentSourceManager::instance()->setLoginPass(QStringLiteral("alice"),
                                                   md5(QStringLiteral("alice-pass")));
    m_good = offlinescan::records(offlinescan::tenFingers());
    // A full scan needs all ten fingers: the stand-in refuses nine with code 5.
    m_bad = offlinescan::records(offlinescan::tenFingers().mid(0, 9));
}

void TestOfflineUpload::init()
{
    // The server outlives a test, and so would its faults: deleteDuringBatchKeepsOtherFiles leaves
    // its 1500 ms delay set and relies on this line to remove it.
    m_server->server().core().faults().clear();
    // Replacing the pointer destroys the previous QTemporaryDir, which deletes its directory, so
    // rejected scans left behind by one test are not listed in the next.
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

int TestOfflineUpload::scansOnServer()
{
    // The -1 fallback cannot hide a failed query: if both calls in a test returned it, the check
    // against before + 1 would compare -1 with 0 and fail.
    return m_server
        ->result(QStringLiteral("exp_getLastExpList"), QJsonObject { { QStringLiteral("limit"), 0 } })
        .toObject()
        .value(QStringLiteral("total"))
        .toInt(-1);
}

QPoint TestOfflineUpload::buttonPoint(UploadTableWidget *table, int row,
                                      UploadTableWidget::EditButtonKind kind)
{
    // Both buttons lie in the status cell. visualRect() answers in viewport coordinates, which is
    // why callers send their mouse events to table->viewport() and not to the table.
    const QRect cell = table->visualRect(table->model()->index(row, UploadModel::StatusColumn));
    const QRect button = kind == UploadTableWidget::DeleteButton ? UploadTableWidget::deleteButtonRect(cell)
                                                                 : UploadTableWidget::editButtonRect(cell);
    return button.center();
}

bool TestOfflineUpload::runBatch(UploadWidget &page)
{
    // QSignalSpy::wait() returns true only for a signal that arrives while it waits. So this
    // passes only if endUploading comes from the event loop after click() has returned, and just
    // once by then. On a disabled button click() does nothing, and the result is false after 60
    // seconds.
    QSignalSpy end(&page, &UploadWidget::endUploading);
    page.findChild<QPushButton *>(QStringLiteral("UploadButton"))->click();
    return end.wait(60000) && end.count() == 1;
}

void TestOfflineUpload::emptyFolder()
{
    UploadWidget page(nullptr, m_folder->path());
    QCOMPARE(page.table()->model()->rowCount(), 0);
    QCOMPARE(page.getNumUploads(), 0);
    QVERIFY(!page.isAnyUploadsCanBe());
    // True here means that the button was enabled with no rows at all, and that a batch with
    // nothing to send still announces its end.
    QVERIFY(runBatch(page));
    QVERIFY(!page.isSubmitting());
}

void TestOfflineUpload::twoScansOneRejected()
{
    // Scans from earlier tests may still be on the shared server, so the checks below compare with
    // this starting total and not with a fixed number.
    const int before = scansOnServer();
    const QString good = offlinescan::writeScan(m_folder->path(), 1, ExperimentTypes::FULL_SCAN, m_good,
                                                QStringLiteral("Good Person"), 1700000000);
    const QString bad = offlinescan::writeScan(m_folder->path(), 2, ExperimentTypes::FULL_SCAN, m_bad,
                                               QStringLiteral("Bad Person"), 1700000100);
    QVERIFY(!good.isEmpty() && !bad.isEmpty());
    auto seam = ScriptedDialogHandler::install();

    UploadWidget page(nullptr, m_folder->path());
    ListModelTester tester(page.table()->model());
    UploadModel *model = page.table()->uploadModel();
    QCOMPARE(model->rowCount(), 2);
    // Later checks address scans by row number; this pins the good scan to row 0 and so leaves the
    // bad one in row 1.
    QCOMPARE(model->getRowFileName(0), good);
    QVERIFY(model->data(model->index(0, UploadModel::NameColumn)).toString().contains("Good Person"));
    QCOMPARE(model->data(model->index(0, UploadModel::StatusColumn)).toString(),
             QStringLiteral("Not uploaded"));
    QCOMPARE(page.getNumUploads(), 2);

    QVERIFY(runBatch(page));
    QCOMPARE(model->uploadItem(0)->status(), UploadItem::UPLOADED);
    // A scan's file is deleted once the server has taken it. For the rejected scan the file has to
    // stay, since it is the only copy that a later batch can send.
    QVERIFY(!QFile::exists(good));
    QCOMPARE(model->uploadItem(1)->status(), UploadItem::ERROR_UPLOAD);
    QCOMPARE(model->data(model->index(1, UploadModel::StatusColumn)).toString(),
             QStringLiteral("Experiment data was wrong and can not be calculated."));
    QVERIFY(QFile::exists(bad));
    QVERIFY2(seam->handler->messageRequests.isEmpty(), "a rejected scan shows no box");
    QCOMPARE(scansOnServer(), before + 1);
    // Was 2 before the batch. The uploaded row no longer counts although it stays in the table,
    // while the rejected row still does.
    QCOMPARE(page.getNumUploads(), 1);
    QVERIFY(page.findChild<QPushButton *>(QStringLiteral("UploadButton"))->isEnabled());
    // Asks isHidden() because the page is never shown: isVisible() would be false here even if the
    // bar had not been hidden.
    QVERIFY(page.findChild<QProgressBar *>(QStringLiteral("progressBarTotal"))->isHidden());

    // The next batch retries only the rejected scan.
    QVERIFY(runBatch(page));
    QCOMPARE(model->uploadItem(0)->status(), UploadItem::UPLOADED);
    QCOMPARE(model->uploadItem(1)->status(), UploadItem::ERROR_UPLOAD);
    // An unchanged total shows that the good scan was not sent a second time.
    QCOMPARE(scansOnServer(), before + 1);
}

void TestOfflineUpload::batchFailure_data()
{
    // "fault" chooses which member of Fault receives "value": the call either fails as a JSON-RPC
    // error or returns the value as its result code.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("message");

    QTest::newRow("connection failure")
        << "rpcError" << -32000 << "Error connect to server. Please check internet connection.";
    QTest::newRow("invalid login") << "result" << 1 << "Invalid login or password. Please try again.";
    QTest::newRow("wrong password") << "result" << 2 << "Incorrect password, please try again.";
    QTest::newRow("access denied") << "result" << 6 << "Access denied.";
    // Stands for codes without a text of their own. Code 5 is missing from this table on purpose
    // of contrast: it rejects a single scan and lets the batch go on, as twoScansOneRejected
    // shows.
    QTest::newRow("other code") << "result" << 9 << "Please check internet connection.";
}

void TestOfflineUpload::batchFailure()
{
    QFETCH(QString, fault);
    QFETCH(int, value);
    QFETCH(QString, message);
    const QString first = offlinescan::writeScan(m_folder->path(), 1, ExperimentTypes::FULL_SCAN, m_good,
                                                 QStringLiteral("First"), 1700000000);
    const QString second = offlinescan::writeScan(m_folder->path(), 2, ExperimentTypes::FULL_SCAN, m_good,
                                                  QStringLiteral("Second"), 1700000100);
    Fault injected;
    if (fault == QLatin1String("result"))
        injected.result = value;
    else
        injected.rpcError = value;
    m_server->server().core().faults().setFault(QStringLiteral("exp_uploadExperiment"), injected);
    auto seam = ScriptedDialogHandler::install();

    UploadWidget page(nullptr, m_folder->path());
    // runBatch() does not fit the failing attempt: a stopped batch does not emit endUploading, so
    // it would wait its full 60 seconds. The test waits for the message box instead.
    QSignalSpy end(&page, &UploadWidget::endUploading);
    auto *button = page.findChild<QPushButton *>(QStringLiteral("UploadButton"));
    button->click();
    // Checked before the event loop runs again, so the click itself has to disable the button;
    // otherwise a second click could start another batch.
    QVERIFY(!button->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(seam->handler->messageRequests.size(), 1, 30000);
    QCOMPARE(seam->handler->messageRequests.first().title, QStringLiteral("Warning"));
    QCOMPARE(seam->handler->messageRequests.first().text, message);
    // The batch stops; every scan, the one in flight included, waits for the next try.
    UploadModel *model = page.table()->uploadModel();
    // No waiting between the box and these checks: statuses, button and submitting flag must be
    // back in place by the time control returns to the test.
    QCOMPARE(model->uploadItem(0)->status(), UploadItem::NOT_UPLOADED);
    QCOMPARE(model->uploadItem(1)->status(), UploadItem::NOT_UPLOADED);
    QVERIFY(QFile::exists(first) && QFile::exists(second));
    QVERIFY(button->isEnabled());
    QVERIFY(!page.isSubmitting());
    QCOMPARE(end.count(), 0);

    // Once the server answers again, the next batch takes both.
    m_server->server().core().faults().clear();
    // Uses the same page, which proves that the stopped batch left nothing behind that blocks a
    // new one.
    QVERIFY(runBatch(page));
    QCOMPARE(model->uploadItem(0)->status(), UploadItem::UPLOADED);
    QCOMPARE(model->uploadItem(1)->status(), UploadItem::UPLOADED);
    QVERIFY(!QFile::exists(first) && !QFile::exists(second));
}

void TestOfflineUpload::deleteDuringBatchKeepsOtherFiles()
{
    // The rejected scan is listed first; while the second is in flight the user deletes the
    // first row, so every row below moves up by one.
    const QString rejected = offlinescan::writeScan(m_folder->path(), 1, ExperimentTypes::FULL_SCAN, m_bad,
                                                    QStringLiteral("Rejected"), 1700000000);
    const QString inFlight = offlinescan::writeScan(m_folder->path(), 2, ExperimentTypes::FULL_SCAN, m_good,
                                                    QStringLiteral("In flight"), 1700000100);
    const QString waiting = offlinescan::writeScan(m_folder->path(), 3, ExperimentTypes::FULL_SCAN, m_good,
                                                   QStringLiteral("Waiting"), 1700000200);
    Fault slow;
    // Keeps an upload in flight for 1.5 seconds, long enough to press the delete button while row
    // 1 is still being sent.
    slow.delayMs = 1500;
    m_server->server().core().faults().setFault(QStringLiteral("exp_uploadExperiment"), slow);
    auto seam = ScriptedDialogHandler::install();
    // Queued before the press, because the question is asked and answered inside the mousePress()
    // call below.
    seam->handler->answerMessage(QMessageBox::Yes);

    UploadWidget page(nullptr, m_folder->path());
    page.resize(700, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    UploadModel *model = page.table()->uploadModel();
    QSignalSpy end(&page, &UploadWidget::endUploading);
    page.findChild<QPushButton *>(QStringLiteral("UploadButton"))->click();
    // Row 1 is sent only after row 0 has its result, so at this moment the rejected row can be
    // deleted while another upload is running.
    QTRY_COMPARE_WITH_TIMEOUT(model->uploadItem(1)->status(), UploadItem::UPLOADING, 30000);
    QCOMPARE(model->uploadItem(0)->status(), UploadItem::ERROR_UPLOAD);

    QTest::mousePress(page.table()->viewport(), Qt::LeftButton, {},
                      buttonPoint(page.table(), 0, UploadTableWidget::DeleteButton));
    QCOMPARE(seam->handler->messageRequests.size(), 1);
    QCOMPARE(seam->handler->messageRequests.first().text, QStringLiteral("Delete experiment?"));
    QVERIFY(!QFile::exists(rejected));
    // Three rows became two: the scan in flight moved from row 1 to row 0 and the waiting one from
    // row 2 to row 1.
    QCOMPARE(model->rowCount(), 2);

    QVERIFY(end.wait(60000));
    QVERIFY(!QFile::exists(inFlight));
    QVERIFY(!QFile::exists(waiting));
    // The result must follow the scan and not its old row number. Applied to row 1, the reply for
    // the scan in flight would mark the waiting scan as uploaded, and its file could be deleted
    // without having been sent.
    QCOMPARE(model->uploadItem(0)->path(), inFlight);
    QCOMPARE(model->uploadItem(0)->status(), UploadItem::UPLOADED);
    QCOMPARE(model->uploadItem(1)->status(), UploadItem::UPLOADED);
}

void TestOfflineUpload::cellButtons()
{
    offlinescan::writeScan(m_folder->path(), 1, ExperimentTypes::FULL_SCAN, m_good, QStringLiteral("Full"),
                           1700000000);
    offlinescan::writeScan(m_folder->path(), 2, ExperimentTypes::CALIBRATION_SCAN,
                           QStringLiteral("{\"chipid\":\"OFF1\"}"), QString(), 1700000100);
    // A press on an edit button opens the editor: answered, never shown.
    auto seam = ScriptedDialogHandler::install();
    UploadWidget page(nullptr, m_folder->path());
    page.resize(700, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    UploadTableWidget *table = page.table();
    QSignalSpy clicks(table, &UploadTableWidget::clickOnCellButton);

    // sendEvent() delivers the move synchronously, so the returned tool tip already belongs to
    // this point, and neither the real cursor nor mouse tracking plays a part.
    const auto hover = [&](const QPoint &point) {
        QMouseEvent move(QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &move);
        return table->toolTip();
    };
    QCOMPARE(hover(buttonPoint(table, 0, UploadTableWidget::DeleteButton)), QStringLiteral("Delete"));
    QCOMPARE(hover(buttonPoint(table, 0, UploadTableWidget::EditButton)), QStringLiteral("Edit"));
    // A point 24 pixels left of the edit button's centre is outside both buttons. The tip was
    // "Edit" a line earlier, so an empty one shows that it is cleared and not just left unset.
    QCOMPARE(hover(buttonPoint(table, 0, UploadTableWidget::EditButton) - QPoint(24, 0)), QString());
    // A calibration scan cannot be edited, but it can be deleted.
    QCOMPARE(hover(buttonPoint(table, 1, UploadTableWidget::EditButton)), QString());
    QCOMPARE(hover(buttonPoint(table, 1, UploadTableWidget::DeleteButton)), QStringLiteral("Delete"));

    // Presses where the edit button would be if this row had one; the spy must stay empty.
    QTest::mousePress(table->viewport(), Qt::LeftButton, {},
                      buttonPoint(table, 1, UploadTableWidget::EditButton));
    QCOMPARE(clicks.count(), 0);

    // Rows that are uploaded or being sent have no buttons.
    table->uploadModel()->setRowStatus(0, UploadItem::UPLOADED);
    // The status is set directly on the model, without a batch, to test the buttons for that state
    // alone.
    QCOMPARE(hover(buttonPoint(table, 0, UploadTableWidget::DeleteButton)), QString());
    QTest::mousePress(table->viewport(), Qt::LeftButton, {},
                      buttonPoint(table, 0, UploadTableWidget::DeleteButton));
    table->uploadModel()->setRowStatus(0, UploadItem::UPLOADING);
    QTest::mousePress(table->viewport(), Qt::LeftButton, {},
                      buttonPoint(table, 0, UploadTableWidget::EditButton));
    QCOMPARE(clicks.count(), 0);

    // A rejected row keeps both buttons, and they answer.
    table->uploadModel()->setRowStatus(0, UploadItem::ERROR_UPLOAD, QStringLiteral("x"));
    QTest::mousePress(table->viewport(), Qt::LeftButton, {},
                      buttonPoint(table, 0, UploadTableWidget::EditButton));
    QCOMPARE(clicks.count(), 1);
    // The signal carries the button kind first and the row second.
    QCOMPARE(clicks.first().at(0).value<UploadTableWidget::EditButtonKind>(), UploadTableWidget::EditButton);
    QCOMPARE(clicks.first().at(1).toInt(), 0);
}

void TestOfflineUpload::deleteLastScan()
{
    const QString path
        = offlinescan::writeScan(m_folder->path(), 1, ExperimentTypes::STRESSTEST_SCAN,
                                 offlinescan::records({ 8, 3 }), QStringLiteral("Only"), 1700000000);
    auto seam = ScriptedDialogHandler::install();
    // Answers are used up in order: No for the first press, Yes for the second.
    seam->handler->answerMessage(QMessageBox::No);
    seam->handler->answerMessage(QMessageBox::Yes);
    UploadWidget page(nullptr, m_folder->path());
    page.resize(700, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy removed(&page, &UploadWidget::uploadRemoved);
    auto *button = page.findChild<QPushButton *>(QStringLiteral("UploadButton"));
    // Can be used for both presses, since the refused deletion leaves row 0 where it is.
    const QPoint point = buttonPoint(page.table(), 0, UploadTableWidget::DeleteButton);

    QTest::mousePress(page.table()->viewport(), Qt::LeftButton, {}, point);
    QVERIFY(QFile::exists(path));
    QCOMPARE(removed.count(), 0);

    QTest::mousePress(page.table()->viewport(), Qt::LeftButton, {}, point);
    // Takes the last request because the first belongs to the press that was answered with No.
    QCOMPARE(seam->handler->messageRequests.last().title, QStringLiteral("Question"));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(page.table()->model()->rowCount(), 0);
    QCOMPARE(removed.count(), 1);
    // Deleting the last row disables the button, whereas a page built over an empty folder starts
    // with it enabled, as emptyFolder relies on.
    QVERIFY(!button->isEnabled());
}

void TestOfflineUpload::unreadableFileInBatch()
{
    const QString broken = offlinescan::writeScan(m_folder->path(), 1, ExperimentTypes::FULL_SCAN, m_good,
                                                  QStringLiteral("Broken"), 1700000000);
    const QString good = offlinescan::writeScan(m_folder->path(), 2, ExperimentTypes::FULL_SCAN, m_good,
                                                QStringLiteral("Good"), 1700000100);
    auto seam = ScriptedDialogHandler::install();
    UploadWidget page(nullptr, m_folder->path());
    // The file goes bad after it was listed.
    QFile file(broken);
    // Runs after the page has listed the scan, so the failure shows up when the batch reads the
    // file and not when the folder is read.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<lumetra><expinfo");
    // Closing flushes the cut-off XML to disk before the batch opens the file.
    file.close();

    // A local read error shows a box like a server failure does, but the batch goes on to the next
    // scan and still ends normally.
    QVERIFY(runBatch(page));
    UploadModel *model = page.table()->uploadModel();
    const QString text = QStringLiteral("Error loading file %1").arg(broken);
    QCOMPARE(seam->handler->messageRequests.size(), 1);
    QCOMPARE(seam->handler->messageRequests.first().text, text);
    QCOMPARE(model->uploadItem(0)->status(), UploadItem::ERROR_UPLOAD);
    QCOMPARE(model->data(model->index(0, UploadModel::StatusColumn)).toString(), text);
    QVERIFY(QFile::exists(broken));
    QCOMPARE(model->uploadItem(1)->status(), UploadItem::UPLOADED);
    QVERIFY(!QFile::exists(good));
}

// "Upload" reaches its private slot by name, once.
void TestOfflineUpload::formHandlers()
{
    // Has to exist before the page, because Qt prints its warnings about slots connected by name
    // while the form is being set up.
    ByNameWarnings warnings;
    UploadWidget page(nullptr, m_folder->path());
    QCOMPARE(warnings.messages(), QStringList());
    QCOMPARE(byNameHandlerFaults(&page, { "on_UploadButton_clicked()" }), QString());
}

QTEST_MAIN(TestOfflineUpload)
#include "tst_offlineupload.moc"
