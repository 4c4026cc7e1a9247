#pragma once

// The offline scan files ("off_*.kvx") of one folder as a two-column table: "Name" (creation
// time and person) and "Status". Rows are found by file path as well as by number, so that an
// answer for a file never lands on another row after rows were removed. GUI thread only.

#include "uploaditem.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QVector>

class UploadModel : public QAbstractTableModel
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

    void setFolder(const QString &folder) { m_folder = folder; }
    QString folder() const { return m_folder; }
    // Lists the folder's offline scan files that load as scan documents, all NOT_UPLOADED.
    void reload();

    void setUploadedIcon(const QIcon &icon) { m_uploadedIcon = icon; }
    void setUploadingIcon(const QIcon &icon) { m_uploadingIcon = icon; }
    void setErrorIcon(const QIcon &icon) { m_errorIcon = icon; }

    void resetErrors();
    // Rows still marked as being sent go back to NOT_UPLOADED (after a failed batch).
    void resetUploading();
    int getNumNotUploaded() const;
    int getNumUploads() const;
    bool isAnyUploadsCanBe() const { return getNumUploads() > 0; }
    int nextUploadItemIndex() const;
    void setRowStatus(int row, UploadItem::Status status, const QString &text = QString());
    QString getRowFileName(int row) const;
    int rowOfFile(const QString &path) const;
    bool canEdit(int row) const;
    const UploadItem *getItemByRow(int row) const;
    void removeRow(int row);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    static QString statusText(const UploadItem &item);
    // "creation time (local, yyyy-MM-dd hh:mm:ss) person", without a trailing blank.
    static QString displayName(const UploadItem &item);

private:
    QString m_folder;
    QVector<UploadItem> m_items;
    QIcon m_uploadedIcon;
    QIcon m_uploadingIcon;
    QIcon m_errorIcon;
};
