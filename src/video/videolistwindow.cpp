/*
 * Lists the videos of one folder in a sortable table and lets the user open, copy or delete them
 * or export their frames. A QFileSystemModel fills the table; its change signals lead to
 * updateInfo() and selection changes to updateButtons(), which work out the label and the buttons
 * anew. Frame export runs VideoDecoder in a worker thread that touches no widget: it posts each
 * result to frameExportStep(), and frameExportFinished() cleans up and reports on the window's
 * thread. m_exportThread is non-null exactly while an export is under way, and that blocks a
 * second export and deletion.
 */
#include "videolistwindow.h"

#include "appfolders.h"
#include "custommessageform.h"
#include "debuglogger.h"
#include "dialogseam.h"
#include "outsidetext.h"
#include "selectdirdialog.h"
#include "ui_videolistwindow.h"
#include "utils.h"
#include "utilsgui.h"
#include "videodecoder.h"
#include "videoencoder.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPalette>
#include <QStorageInfo>
#include <QThread>
#include <QUrl>

#include <algorithm>

namespace {

// Only videos are listed and opened: anything else that lands in the folder is never handed to
// the system's opener.
bool isVideoFile(const QString &path)
{
    // Only the part after the last dot counts, in any letter case: "a.MOV" is a video, "a.mov.txt"
    // is not.
    return QFileInfo(path).suffix().compare(VideoEncoder::extension(), Qt::CaseInsensitive) == 0;
}

// Shared by the model's filter and the listing in updateInfo(), so the table and the totals cover
// the same files.
QString videoPattern()
{
    return QStringLiteral("*.") + VideoEncoder::extension();
}

} // namespace

VideoListWindow::VideoListWindow(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui_VideoListWindow)
    , m_folder(checkLocalDirectory(QStringLiteral("video")))
{
    m_ui->setupUi(this);
    m_ui->InfoLabel->clear();
    QTableView *view = m_ui->FileListTableView;
    setupModel();
    view->setSortingEnabled(true);
    // Column 3 of a QFileSystemModel is the modification date, so the newest video comes first.
    view->sortByColumn(3, Qt::DescendingOrder);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->horizontalHeader()->setStretchLastSection(true);
    // Gives the selection the same colours when the window is inactive, so it stays easy to see.
    QPalette palette = view->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    view->setPalette(palette);

    m_waitPanel = new CustomMessageForm(CustomMessageForm::WaitMessage,
                                        tr("Please wait while exporting frames"), QString(), view);
    m_waitPanel->hide();

    updateInfo();
}

// Replaces the model, both at construction, where there is no previous one, and on refresh(). The
// selection is lost, since the view gets a new selection model.
void VideoListWindow::setupModel()
{
    QTableView *view = m_ui->FileListTableView;
    QFileSystemModel *previous = m_model;
    // setModel() creates a new selection model without deleting the old one, so the old one is
    // remembered here and deleted below.
    QItemSelectionModel *previousSelection = view->selectionModel();
    m_model = new QFileSystemModel(this);
    m_model->setFilter(QDir::Files);
    m_model->setNameFilters({ videoPattern() });
    // Hides files that do not match the pattern; by default they would be listed but greyed out.
    m_model->setNameFilterDisables(false);
    m_model->setRootPath(m_folder);
    view->setModel(m_model);
    view->setRootIndex(m_model->index(m_folder));
    view->setColumnHidden(2, true);
    // A new model starts in its own order, so the column and direction shown in the header are
    // applied again. The constructor's first call skips this because sorting is not enabled yet.
    if (view->isSortingEnabled())
        m_model->sort(view->horizontalHeader()->sortIndicatorSection(),
                      view->horizontalHeader()->sortIndicatorOrder());
    connect(m_model, &QFileSystemModel::rowsInserted, this, &VideoListWindow::updateInfo);
    connect(m_model, &QFileSystemModel::rowsRemoved, this, &VideoListWindow::updateInfo);
    connect(m_model, &QFileSystemModel::directoryLoaded, this, &VideoListWindow::updateInfo);
    // Has to follow setModel(), as the selection model belongs to the new model and the old
    // connection ends with the old object.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &VideoListWindow::selectionChanged);
    // Deleted only now that the view no longer uses them; deleting null on the first call does
    // nothing.
    delete previousSelection;
    delete previous;
    emit modelReplaced();
}

VideoListWindow::~VideoListWindow()
{
    if (m_exportThread) {
        // The video under way is finished; its frames stay, the rest are not started.
        m_exportCancelled = true;
        // The thread's function uses this object, so it must end before the members go. The flag
        // is read only between videos, so the wait can last for the rest of one video.
        m_exportThread->wait();
        delete m_exportThread;
    }
    delete m_ui;
}

void VideoListWindow::refresh()
{
    // A file-system model reads a folder once and then relies on change notices, which can be
    // missed (for example when the system's watch limit is reached): a fresh model reads it again.
    setupModel();
    updateInfo();
}

// Returns the paths in table order, whatever order the rows were selected in. Being plain strings,
// they stay valid when rows move or disappear while a caller works through them.
QStringList VideoListWindow::selectedFiles() const
{
    QModelIndexList rows = m_ui->FileListTableView->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    QStringList files;
    for (const QModelIndex &row : qAsConst(rows))
        files << QFileInfo(m_model->filePath(row)).absoluteFilePath();
    return files;
}

void VideoListWindow::updateInfo()
{
    qint64 total = 0;
    // Reads the folder directly, because the model loads in the background and may not hold all
    // files yet.
    const QList<QFileInfo> files = listDirectory(m_folder, videoPattern(), QString());
    for (const QFileInfo &file : files)
        total += file.size();
    if (files.isEmpty()) {
        m_ui->InfoLabel->clear();
    } else {
        const QStorageInfo volume(m_folder);
        // A volume that is not ready counts as 0 bytes free.
        const qint64 available = volume.isValid() && volume.isReady() ? volume.bytesAvailable() : 0;
        m_ui->InfoLabel->setText(
            tr("Total number of files: <b>%1</b> (<b>%2</b>)").arg(files.size()).arg(getFileSizeString(total))
            + QStringLiteral(" / ") + tr("Free space: <b>%1</b>").arg(getFileSizeString(available)));
    }
    updateButtons();
}

void VideoListWindow::selectionChanged(const QItemSelection &, const QItemSelection &)
{
    updateButtons();
}

void VideoListWindow::updateButtons()
{
    const bool any = m_ui->FileListTableView->selectionModel()->hasSelection()
        && !m_ui->FileListTableView->selectionModel()->selectedRows().isEmpty();
    // Copying only reads the videos, so it stays possible during a frame export.
    m_ui->ExportButton->setEnabled(any);
    // No second export, and no deletion of a video that may be read right now.
    m_ui->ExportFramesButton->setEnabled(any && !m_exportThread);
    m_ui->DeleteButton->setEnabled(any && !m_exportThread);
}

void VideoListWindow::on_FileListTableView_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QString path = m_model->filePath(index);
    if (!isVideoFile(path))
        return;
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        DebugLogger::instance()->write(QStringLiteral("The video \"%1\" cannot be opened").arg(path));
}

// Does nothing for an empty list, so callers pass their list without checking. The log gets one
// line, the message box one file per line.
void VideoListWindow::reportFailures(const QString &heading, const QStringList &files)
{
    if (files.isEmpty())
        return;
    DebugLogger::instance()->write(heading + QLatin1Char(' ') + files.join(QStringLiteral(", ")));
    QStringList lines;
    for (const QString &file : files)
        lines << QDir::toNativeSeparators(file);
    DialogSeam::critical(this, tr("Error"),
                         plainForAutoText(heading + QLatin1Char('\n') + lines.join(QLatin1Char('\n'))));
}

void VideoListWindow::on_ExportButton_clicked()
{
    const QString target = SelectDirDialog::path(tr("Select a directory to save the video"), QString(), this);
    if (target.isEmpty())
        return;
    const QString folder = QDir(target).absolutePath() + QLatin1Char('/');
    QStringList failed;
    for (const QString &file : selectedFiles()) {
        // An existing file of the same name is never overwritten; it counts as a failed copy.
        if (!QFile::copy(file, folder + QFileInfo(file).fileName()))
            failed << file;
    }
    reportFailures(tr("These videos could not be saved to \"%1\":").arg(QDir::toNativeSeparators(target)),
                   failed);
}

void VideoListWindow::on_DeleteButton_clicked()
{
    if (!askQuestion(this, tr("Question"), tr("Delete file?")))
        return;
    QStringList failed;
    for (const QString &file : selectedFiles()) {
        // Looked up again for each file, since every removal can shift the rows of those that
        // follow.
        const QModelIndex index = m_model->index(file);
        if (!index.isValid() || !m_model->remove(index))
            failed << file;
    }
    // Brings the totals up to date at once, without waiting for the model's change notice.
    updateInfo();
    // Emitted after every confirmed deletion, even if some files could not be removed.
    emit videoRemoved();
    reportFailures(tr("These videos could not be deleted:"), failed);
}

void VideoListWindow::on_ExportFramesButton_clicked()
{
    if (m_exportThread)
        return;
    const QString target = SelectDirDialog::path(tr("Select a directory to save the video"), QString(), this);
    // Checked again because events are still handled while the dialog is open, so an export may
    // have begun meanwhile.
    if (target.isEmpty() || m_exportThread)
        return;
    QString folder = QDir::toNativeSeparators(QDir(target).absolutePath());
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    // Read after the dialog has closed, so it is the selection at that moment that counts.
    const QStringList files = selectedFiles();
    if (files.isEmpty())
        return;

    m_waitPanel->setBottomText(QStringLiteral("%1/%2").arg(0).arg(files.size()));
    m_waitPanel->resizeToParent();
    m_waitPanel->show();
    m_waitPanel->raise();
    setCursor(Qt::BusyCursor);
    m_exportFailures.clear();
    m_exportCancelled = false;
    // The list and the folder are captured by value, so the thread never asks the table or the
    // model for them.
    m_exportThread = QThread::create([this, files, folder] {
        for (int i = 0; i < files.size() && !m_exportCancelled; ++i) {
            const QString failed = VideoDecoder::decode(files.at(i), folder) ? QString() : files.at(i);
            const int count = files.size();
            // Runs the step on the window's thread. After the first of three videos the panel
            // shows "1/3", whether that video succeeded or not.
            QMetaObject::invokeMethod(
                this, [this, i, count, failed] { frameExportStep(i + 1, count, failed); },
                Qt::QueuedConnection);
        }
    });
    m_exportThread->setObjectName(QStringLiteral("FrameExport"));
    // Queued after every step the thread posted.
    connect(m_exportThread, &QThread::finished, this, &VideoListWindow::frameExportFinished);
    m_exportThread->start();
    // Called after m_exportThread is set, which is what turns off the export and delete buttons.
    updateButtons();
}

void VideoListWindow::frameExportStep(int done, int count, const QString &failedFile)
{
    m_waitPanel->setBottomText(QStringLiteral("%1/%2").arg(done).arg(count));
    if (!failedFile.isEmpty())
        m_exportFailures << failedFile;
}

void VideoListWindow::frameExportFinished()
{
    // The finished signal is sent shortly before the thread really ends, and a running QThread
    // must not be deleted.
    m_exportThread->wait();
    delete m_exportThread;
    // Must be null before updateButtons() below, or the buttons would stay disabled.
    m_exportThread = nullptr;
    unsetCursor();
    m_waitPanel->hide();
    m_waitPanel->setBottomText(QString());
    updateButtons();
    // Copied and cleared before a message box opens: the box handles events, and a new export
    // could start and refill the list. With no failures, reportFailures() stays silent.
    const QStringList failures = m_exportFailures;
    m_exportFailures.clear();
    // One box for the whole export, however many videos failed.
    if (failures.size() == 1)
        DialogSeam::critical(
            this, tr("Error"),
            plainForAutoText(tr("Error exporting frames for file \"%1\"").arg(failures.first())));
    else
        reportFailures(tr("Frames could not be exported for these videos:"), failures);
}

void VideoListWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The panel is sized by hand, so it has to be fitted again whenever the window changes size.
    m_waitPanel->resizeToParent();
}
