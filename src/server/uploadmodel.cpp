#include "uploadmodel.h"

#include "datafile.h"
#include "iconsource.h"
#include "outsidetext.h"

#include <QDir>

#include <algorithm>

UploadModel::UploadModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void UploadModel::reload()
{
    beginResetModel();
    m_items.clear();
    if (!m_folder.isEmpty()) {
        // Oldest file first, equal times by name, so the queue follows the order of capture.
        QFileInfoList files = QDir(m_folder).entryInfoList({ QStringLiteral("off_*.kvx") },
                                                           QDir::Files | QDir::NoSymLinks, QDir::Name);
        std::stable_sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
            return a.lastModified() < b.lastModified();
        });
        for (const QFileInfo &file : files) {
            DataFile document;
            if (!document.load(file.absoluteFilePath()))
                continue;
            UploadItem item;
            item.id = m_items.size();
            item.path = file.absoluteFilePath();
            item.type = document.expType();
            item.isofflineedit = UploadItem::isEditableKind(item.type);
            item.created = document.created();
            item.userName = document.userName();
            item.chipId = document.chipId();
            m_items.append(item);
        }
    }
    endResetModel();
}

void UploadModel::resetErrors()
{
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items.at(row).status == UploadItem::ERROR_UPLOAD)
            setRowStatus(row, UploadItem::NOT_UPLOADED, m_items.at(row).errorcode);
    }
}

void UploadModel::resetUploading()
{
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items.at(row).status == UploadItem::UPLOADING)
            setRowStatus(row, UploadItem::NOT_UPLOADED);
    }
}

int UploadModel::getNumNotUploaded() const
{
    return int(std::count_if(m_items.cbegin(), m_items.cend(),
                             [](const UploadItem &i) { return i.status == UploadItem::NOT_UPLOADED; }));
}

int UploadModel::getNumUploads() const
{
    return int(
        std::count_if(m_items.cbegin(), m_items.cend(), [](const UploadItem &i) { return i.canUpload(); }));
}

int UploadModel::nextUploadItemIndex() const
{
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items.at(row).status == UploadItem::NOT_UPLOADED)
            return row;
    }
    return -1;
}

void UploadModel::setRowStatus(int row, UploadItem::Status status, const QString &text)
{
    if (row < 0 || row >= m_items.size())
        return;
    m_items[row].status = status;
    m_items[row].errorcode = text;
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

QString UploadModel::getRowFileName(int row) const
{
    return row >= 0 && row < m_items.size() ? m_items.at(row).path : QString();
}

int UploadModel::rowOfFile(const QString &path) const
{
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items.at(row).path == path)
            return row;
    }
    return -1;
}

bool UploadModel::canEdit(int row) const
{
    return row >= 0 && row < m_items.size() && m_items.at(row).isofflineedit;
}

const UploadItem *UploadModel::getItemByRow(int row) const
{
    return row >= 0 && row < m_items.size() ? &m_items.at(row) : nullptr;
}

void UploadModel::removeRow(int row)
{
    if (row < 0 || row >= m_items.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_items.remove(row);
    endRemoveRows();
}

int UploadModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

int UploadModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString UploadModel::displayName(const UploadItem &item)
{
    return QStringLiteral("%1 %2")
        .arg(item.created.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), item.userName)
        .trimmed();
}

QString UploadModel::statusText(const UploadItem &item)
{
    switch (item.status) {
    case UploadItem::NOT_UPLOADED:
        return tr("Not uploaded");
    case UploadItem::UPLOADING:
        return tr("Uploading...");
    case UploadItem::UPLOADED:
        return tr("Uploaded");
    case UploadItem::ERROR_UPLOAD:
        return item.errorcode;
    }
    return QString();
}

QVariant UploadModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return QVariant();
    const UploadItem &item = m_items.at(index.row());
    if (index.column() == NameColumn && role == Qt::DisplayRole)
        return displayName(item);
    if (index.column() == NameColumn && role == Qt::ToolTipRole)
        return plainForAutoText(displayName(item));
    if (index.column() == NameColumn && role == Qt::DecorationRole)
        return IconSource::instance()->icon(int(item.type));
    if (index.column() == StatusColumn) {
        if (role == Qt::DisplayRole)
            return statusText(item);
        if (role == Qt::DecorationRole) {
            switch (item.status) {
            case UploadItem::UPLOADED:
                return m_uploadedIcon;
            case UploadItem::UPLOADING:
                return m_uploadingIcon;
            case UploadItem::ERROR_UPLOAD:
                return m_errorIcon;
            case UploadItem::NOT_UPLOADED:
                break;
            }
        }
    }
    return QVariant();
}

QVariant UploadModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    return section == NameColumn ? tr("Name") : (section == StatusColumn ? tr("Status") : QVariant());
}
