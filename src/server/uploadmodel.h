#pragma once

// The offline scan files ("off_*.kvx") of one folder as a list of UploadItem records with two
// columns, "name" (creation time and person) and "statustext" (the upload status, also the
// custom role of that name). Status changes go through setRowStatus, which refreshes the whole
// row. Rows are found by file path as well as by number, so that an answer for a file never
// lands on another row after rows were removed. GUI thread only.

#include "baselistmodel.h"
#include "uploaditem.h"

#include <QIcon>

class UploadModel : public BaseListModel
{
    Q_OBJECT

public:
    enum Column
    {
        NameColumn = 0,
        StatusColumn = 1,
        ColumnCount = 2
    };

    explicit UploadModel(QObject *parent = nullptr);

    // The role of the status text.
    int statusTextRole() const { return m_statusTextRole; }

    void setFolder(const QString &folder) { m_folder = folder; }
    QString folder() const { return m_folder; }
    // Lists the folder's offline scan files that load as scan documents, all NOT_UPLOADED, the
    // oldest file first.
    Q_INVOKABLE void reload();

    void setUploadedIcon(const QIcon &icon) { m_uploadedIcon = icon; }
    void setUploadingIcon(const QIcon &icon) { m_uploadingIcon = icon; }
    void setErrorIcon(const QIcon &icon) { m_errorIcon = icon; }

    QSharedPointer<BaseItem> createItem() const override;
    QVariant getCustomData(const QSharedPointer<BaseItem> &item, int role) const override;
    QVariant getDecoration(int row, int column) const override;

    // Failed rows wait again (their error text stays).
    void resetErrors();
    // Rows still marked as being sent go back to NOT_UPLOADED (after a failed batch).
    void resetUploading();
    int getNumNotUploaded() const;
    // Rows that can still be sent: waiting or failed.
    int getNumUploads() const;
    Q_INVOKABLE bool isAnyUploadsCanBe() const { return getNumUploads() > 0; }
    int nextUploadItemIndex() const;
    // Sets a row's status and error text and refreshes the row; nothing for a row out of range.
    void setRowStatus(int row, UploadItem::Status status, const QString &error = QString());
    QString getRowFileName(int row) const;
    int rowOfFile(const QString &path) const;
    bool canEdit(int row) const;
    // The record of a row; null for a row out of range.
    QSharedPointer<UploadItem> uploadItem(int row) const;

    static QString statusText(const UploadItem &item);

private:
    QString m_folder;
    int m_statusTextRole = 0;
    QIcon m_uploadedIcon;
    QIcon m_uploadingIcon;
    QIcon m_errorIcon;
};
