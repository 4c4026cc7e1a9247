#pragma once

// The "Offline experiments" page: lists the offline scan files of the scan cache folder, lets
// the user edit or delete a waiting scan, and on "Upload" sends them one at a time with
// "exp_uploadExperiment", deleting each file the server accepts. The scan in flight is bound to
// its file path, never to a row number, so rows removed meanwhile cannot redirect its answer to
// another scan's file. At most one request is outstanding; steps are chained through 0 ms
// timers and the asynchronous answer. GUI thread only.

#include "qjsonrpcmessage.h"
#include "uploadtablewidget.h"

#include <QWidget>

#include <memory>

class ContentSource;
class Ui_UploadWidget;

class UploadWidget : public QWidget
{
    Q_OBJECT

public:
    // folder: where the offline scan files lie; empty means the scan download source's folder.
    explicit UploadWidget(QWidget *parent = nullptr, const QString &folder = QString());
    ~UploadWidget() override;

    bool isSubmitting() const { return m_submitting; }
    bool isBatchRunning() const { return m_batchRunning; }
    int getNumUploads() const;
    bool isAnyUploadsCanBe() const;
    UploadTableWidget *table() const { return m_table; }

    static QString defaultFolder();

signals:
    void endUploading();
    void uploadRemoved();

private slots:
    void startNextUpload();
    void readResponse(const QJsonRpcMessage &response);
    void clickOnCell(UploadTableWidget::EditButtonKind kind, int row);
    // Connected by name by the form.
    void on_UploadButton_clicked();

private:
    enum class Outcome
    {
        Accepted,
        Rejected,
        BatchFailure
    };

    void continueBatch();
    void failBatch(const QString &message);
    void finishBatchState();
    void deleteRow(int row);
    void editRow(int row);
    void updateUploadButton();
    Outcome outcomeFor(const QJsonRpcMessage &response, QString &message) const;

    std::unique_ptr<Ui_UploadWidget> m_ui;
    UploadTableWidget *m_table = nullptr;
    ContentSource *m_source = nullptr;
    QString m_sendingPath; // the file in flight; empty when none
    bool m_submitting = false;
    bool m_batchRunning = false;
};
