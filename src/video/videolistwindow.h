#pragma once

// The page listing the capture videos ("*.mov") recorded in the data folder's "video" folder,
// newest first, with an information line (count, total size, free space) and buttons to save
// copies elsewhere, export the frames as JPEG pictures and delete videos; a double click opens a
// video with the system's player. Failed copies, deletions and exports are listed in an error box
// and in the log. The frames are exported on a thread of the page's own, one video after another,
// while the waiting panel shows how many are done; closing the page stops the export after the
// video under way.

#include <QItemSelection>
#include <QModelIndex>
#include <QWidget>

#include <atomic>

class CustomMessageForm;
class QFileSystemModel;
class QThread;
class Ui_VideoListWindow;

class VideoListWindow : public QWidget
{
    Q_OBJECT

public:
    explicit VideoListWindow(QWidget *parent = nullptr);
    ~VideoListWindow() override;

    // Reads the video folder again (with a new model).
    void refresh();

    QString videoFolder() const { return m_folder; }
    QFileSystemModel *model() const { return m_model; }
    CustomMessageForm *waitPanel() const { return m_waitPanel; }
    // The absolute paths of the selected videos, top to bottom.
    QStringList selectedFiles() const;
    bool isExportingFrames() const { return m_exportThread != nullptr; }

signals:
    void videoRemoved();
    // refresh() put a new model in place of the one model() gave before.
    void modelReplaced();

public slots:
    void updateInfo();
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    // Connected by name by the form.
    void on_FileListTableView_doubleClicked(const QModelIndex &index);
    void on_ExportButton_clicked();
    void on_DeleteButton_clicked();
    void on_ExportFramesButton_clicked();

private:
    void setupModel();
    void updateButtons();
    void reportFailures(const QString &heading, const QStringList &files);
    void frameExportStep(int done, int count, const QString &failedFile);
    void frameExportFinished();

    Ui_VideoListWindow *m_ui = nullptr;
    QString m_folder;
    QFileSystemModel *m_model = nullptr;
    CustomMessageForm *m_waitPanel = nullptr;
    QThread *m_exportThread = nullptr;
    std::atomic<bool> m_exportCancelled { false };
    QStringList m_exportFailures;
};
