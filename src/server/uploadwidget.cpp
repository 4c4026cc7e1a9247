/*
 * Sends the waiting scans as a chain of short steps on the GUI thread. on_UploadButton_clicked
 * queues startNextUpload, which loads one file and hands it to the source. The answer comes back
 * to readResponse, outcomeFor sorts it, and then continueBatch queues the next step or failBatch
 * ends the batch. m_batchRunning spans the whole batch, while m_submitting and m_sendingPath cover
 * the one request in flight. Message boxes and questions can let other events run, so rows are
 * found again by file path after them.
 */
#include "uploadwidget.h"

#include "ui_uploadwidget.h"

#include "appfolders.h"
#include "contentsource.h"
#include "contentsourcemanager.h"
#include "datafile.h"
#include "dialogseam.h"
#include "downloadsource.h"
#include "editofflineexpdialog.h"
#include "outsidetext.h"
#include "rpcworker.h"
#include "serverlog.h"
#include "uploadmodel.h"
#include "utilsgui.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QTimer>

// Q_INIT_RESOURCE declares a function of the global namespace, so it is kept in a free function
// outside any namespace. The constructor calls it before setupUi, so the resources are registered
// by the time the form is built.
static void initUploadWidgetResources()
{
    Q_INIT_RESOURCE(loginwidgets);
}

UploadWidget::UploadWidget(QWidget *parent, const QString &folder)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui_UploadWidget>())
{
    initUploadWidgetResources();
    m_ui->setupUi(this);
    m_source = ContentSourceManager::instance()->createSource(this);
    connect(m_source, &ContentSource::ready, this, &UploadWidget::readResponse);

    m_table = new UploadTableWidget(this);
    m_table->setObjectName(QStringLiteral("UploadTable"));
    connect(m_table, &UploadTableWidget::clickOnCellButton, this, &UploadWidget::clickOnCell);
    m_ui->verticalLayout->addWidget(m_table);

    UploadModel *model = m_table->uploadModel();
    model->setFolder(folder.isEmpty() ? defaultFolder() : folder);
    model->reload();
    m_table->setColumnWidth(UploadModel::NameColumn, 350);

    model->resetErrors();
    m_ui->progressBarTotal->setMaximum(model->getNumNotUploaded());
    m_ui->progressBarTotal->setValue(0);
    m_ui->progressBarTotal->hide();
    m_ui->UploadButton->setEnabled(true);
}

UploadWidget::~UploadWidget()
{
    // Deleted in the destructor body, while the form and the table still exist, so a signal sent
    // during its teardown does not meet a half-destroyed page. A QObject that is deleted leaves
    // its parent's child list, so no second delete follows.
    delete m_source;
}

QString UploadWidget::defaultFolder()
{
    // The scan download source decides the folder when it is registered; otherwise the local
    // "cache" directory is used.
    if (DownloadSource *source
        = ContentSourceManager::instance()->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE))
        return source->getCacheDir();
    return checkLocalDirectory(QStringLiteral("cache"));
}

int UploadWidget::getNumUploads() const
{
    return m_table->uploadModel()->getNumUploads();
}

bool UploadWidget::isAnyUploadsCanBe() const
{
    return getNumUploads() > 0;
}

void UploadWidget::updateUploadButton()
{
    m_ui->UploadButton->setEnabled(isAnyUploadsCanBe());
}

void UploadWidget::on_UploadButton_clicked()
{
    if (m_batchRunning)
        return;
    UploadModel *model = m_table->uploadModel();
    m_submitting = false;
    m_batchRunning = true;
    // Editing is locked before the first step is queued, so there is no moment between the press
    // and the first send in which a file could be edited.
    m_table->setEditLocked(true);
    // Errors are reset before the count is taken, so the bar's maximum matches the statuses the
    // batch starts with.
    model->resetErrors();
    m_ui->progressBarTotal->setMaximum(model->getNumNotUploaded());
    m_ui->progressBarTotal->setValue(0);
    m_ui->UploadButton->setEnabled(false);
    m_ui->progressBarTotal->show();
    QTimer::singleShot(0, this, &UploadWidget::startNextUpload);
}

void UploadWidget::finishBatchState()
{
    m_batchRunning = false;
    m_submitting = false;
    m_sendingPath.clear();
    m_table->setEditLocked(false);
}

// One step of the batch. A negative index means that nothing is left, and this is the place where
// a batch ends normally and endUploading is emitted. A file that cannot be loaded only marks its
// own row and the chain goes on. The bar advances once per file, when it is sent or fails to load,
// not when it is answered: with three files it shows 3 as soon as the third is sent.
void UploadWidget::startNextUpload()
{
    UploadModel *model = m_table->uploadModel();
    const int row = model->nextUploadItemIndex();
    if (row < 0) {
        m_ui->progressBarTotal->hide();
        finishBatchState();
        updateUploadButton();
        emit endUploading();
        return;
    }
    const QString path = model->getRowFileName(row);
    DataFile document;
    if (!document.load(path)) {
        const QString text = tr("Error loading file %1").arg(path);
        DialogSeam::warning(this, tr("Warning"), plainForAutoText(text));
        // The box may have let other events run: find the row again by its file.
        model->setRowStatus(model->rowOfFile(path), UploadItem::ERROR_UPLOAD, text);
        m_ui->progressBarTotal->setValue(m_ui->progressBarTotal->value() + 1);
        m_sendingPath.clear();
        QTimer::singleShot(0, this, &UploadWidget::startNextUpload);
        return;
    }
    model->setRowStatus(row, UploadItem::UPLOADING);
    // The path and the flag are set before the request goes out, because readResponse drops an
    // answer that finds m_submitting false and uses the path to find the row.
    m_sendingPath = path;
    m_submitting = true;
    m_ui->progressBarTotal->setValue(m_ui->progressBarTotal->value() + 1);
    RPCWorker::asyncUpload(m_source, &document, -1);
}

// Decides whether an answer concerns one scan or the whole batch. Code 0 accepts the file and code
// 5 rejects just that file; the other codes stop the batch, since the next file would probably
// meet the same obstacle. A missing or non-integer code, such as 2.5, becomes -1 and ends in the
// default branch.
UploadWidget::Outcome UploadWidget::outcomeFor(const QJsonRpcMessage &response, QString &message) const
{
    if (response.type() != QJsonRpcMessage::Response) {
        serverLog(QStringLiteral("Err: %1 (%2)").arg(response.errorMessage()).arg(response.errorCode()));
        message = tr("Error connect to server. Please check internet connection.");
        return Outcome::BatchFailure;
    }
    // A numeric method: a number is the code; an object is read by its "errorcode"; anything
    // else is not an answer we can trust, so the batch stops.
    const QJsonValue result = response.result();
    int code = -1;
    if (result.isDouble())
        code = result.toInt(-1);
    else if (result.isObject() && result.toObject().value(QStringLiteral("errorcode")).isDouble())
        code = result.toObject().value(QStringLiteral("errorcode")).toInt(-1);
    switch (code) {
    case 0:
        return Outcome::Accepted;
    case 1:
        message = tr("Invalid login or password. Please try again.");
        return Outcome::BatchFailure;
    case 2:
        message = tr("Incorrect password, please try again.");
        return Outcome::BatchFailure;
    case 5:
        message = tr("Experiment data was wrong and can not be calculated.");
        return Outcome::Rejected;
    case 6:
        message = tr("Access denied.");
        return Outcome::BatchFailure;
    default:
        message = tr("Please check internet connection.");
        return Outcome::BatchFailure;
    }
}

// Handles the answer for the file in m_sendingPath. The path has to stay set until the status is
// written and the file removed, so continueBatch, which clears it, comes last.
void UploadWidget::readResponse(const QJsonRpcMessage &response)
{
    if (!m_submitting)
        return;
    QString message;
    const Outcome outcome = outcomeFor(response, message);
    UploadModel *model = m_table->uploadModel();
    const int row = model->rowOfFile(m_sendingPath);
    switch (outcome) {
    case Outcome::Accepted:
        model->setRowStatus(row, UploadItem::UPLOADED);
        if (QFile::exists(m_sendingPath))
            QFile::remove(m_sendingPath);
        continueBatch();
        break;
    case Outcome::Rejected:
        model->setRowStatus(row, UploadItem::ERROR_UPLOAD, message);
        continueBatch();
        break;
    case Outcome::BatchFailure:
        failBatch(message);
        break;
    }
}

void UploadWidget::continueBatch()
{
    m_sendingPath.clear();
    m_submitting = false;
    // Queued instead of called, so the source's signal handler returns before the next request
    // starts and the stack does not grow with the number of files.
    QTimer::singleShot(0, this, &UploadWidget::startNextUpload);
}

void UploadWidget::failBatch(const QString &message)
{
    // Cleared before the box opens, so an answer arriving meanwhile is ignored. m_batchRunning and
    // m_sendingPath keep their values until finishBatchState, which still blocks a new batch,
    // edits and the deletion of this file while the box is open.
    m_submitting = false;
    DialogSeam::warning(this, tr("Warning"), message);
    UploadModel *model = m_table->uploadModel();
    // The scan in flight was not taken: it waits for the next batch like the others.
    model->resetUploading();
    model->resetErrors();
    finishBatchState();
    m_ui->progressBarTotal->setMaximum(model->getNumNotUploaded());
    m_ui->progressBarTotal->setValue(0);
    m_ui->progressBarTotal->hide();
    m_ui->UploadButton->setEnabled(true);
}

void UploadWidget::clickOnCell(UploadTableWidget::EditButtonKind kind, int row)
{
    switch (kind) {
    case UploadTableWidget::DeleteButton:
        deleteRow(row);
        break;
    case UploadTableWidget::EditButton:
        editRow(row);
        break;
    }
}

void UploadWidget::deleteRow(int row)
{
    UploadModel *model = m_table->uploadModel();
    const QString path = model->getRowFileName(row);
    if (path.isEmpty() || !askQuestion(this, tr("Question"), tr("Delete experiment?")))
        return;
    // The question let events run; the row may have moved or been sent meanwhile.
    const int current = model->rowOfFile(path);
    const QSharedPointer<UploadItem> item = model->uploadItem(current);
    // Refuses when the row has gone, when its file is the one in flight, or when its status no
    // longer allows an upload.
    if (!item || path == m_sendingPath || !item->canUpload())
        return;
    if (QFile::exists(path))
        QFile::remove(path);
    model->removeRow(current);
    // The button is only ever disabled here. Calling updateUploadButton instead could enable it in
    // the middle of a batch.
    if (!isAnyUploadsCanBe())
        m_ui->UploadButton->setEnabled(false);
    emit uploadRemoved();
}

void UploadWidget::editRow(int row)
{
    if (m_batchRunning)
        return;
    UploadModel *model = m_table->uploadModel();
    const QString path = model->getRowFileName(row);
    if (path.isEmpty())
        return;
    DataFile document;
    auto dialog = std::make_unique<EditOfflineExpDialog>(this);
    if (!document.load(path) || !dialog->load(document)) {
        DialogSeam::warning(this, tr("Warning"), plainForAutoText(tr("Error loading file %1").arg(path)));
        return;
    }
    if (DialogSeam::exec(dialog.get()) != QDialog::Accepted)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool saved = dialog->save(document);
    // The normal cursor is back before the warning below can open.
    QApplication::restoreOverrideCursor();
    if (!saved) {
        DialogSeam::warning(this, tr("Warning"), plainForAutoText(tr("Error saving file %1").arg(path)));
        return;
    }
    // An edited scan counts as not uploaded again, so one that was rejected before can go out with
    // the next batch.
    model->setRowStatus(model->rowOfFile(path), UploadItem::NOT_UPLOADED);
    updateUploadButton();
}
