/*
 * Turns the scan files of a folder into upload records and keeps track of their progress. reload()
 * builds the rows; afterwards status changes, including both resets, run through setRowStatus(),
 * which also refreshes the view. The queries walk the rows through uploadItem(), whose null result
 * covers a bad row number, so callers test one thing. Text and icon of a row are derived from its
 * status when asked for.
 */
#include "uploadmodel.h"

#include "datafile.h"
#include "iconsource.h"
#include "outsidetext.h"

#include <QDir>

#include <algorithm>

UploadModel::UploadModel(QObject *parent)
    : BaseListModel(parent)
{
    appendRole(m_statusTextRole, QByteArrayLiteral("statustext"));
    // The columns are added in the order of the Column enum: name is 0, status is 1.
    // getDecoration() relies on these numbers.
    addColumn(QByteArrayLiteral("name"), tr("Name"));
    addColumn(QByteArrayLiteral("statustext"), tr("Status"));
}

// Records have to be UploadItem objects, because uploadItem() casts to that type and gives null
// for others.
QSharedPointer<BaseItem> UploadModel::createItem() const
{
    return QSharedPointer<UploadItem>::create();
}

void UploadModel::reload()
{
    // Cleared before the folder is tested, so an empty folder name leaves an empty list and not
    // the old rows.
    clearItems();
    if (m_folder.isEmpty())
        return;
    // Oldest file first, equal times by name, so the queue follows the order of capture.
    QFileInfoList files = QDir(m_folder).entryInfoList({ QStringLiteral("off_*.kvx") },
                                                       QDir::Files | QDir::NoSymLinks, QDir::Name);
    // A stable sort keeps the name order of the directory listing for files with equal times; a
    // plain sort could mix them.
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.lastModified() < b.lastModified();
    });
    int loaded = 0;
    for (const QFileInfo &file : files) {
        DataFile document;
        if (!document.load(file.absoluteFilePath()))
            continue;
        auto item = QSharedPointer<UploadItem>::create();
        // Only loaded files are numbered: if the second of three files fails to load, the other
        // two get the ids 0 and 1.
        item->setId(loaded++);
        item->setName(
            QStringLiteral("%1 %2")
                .arg(document.created().toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                     document.userName())
                .trimmed());
        item->setType(document.expType());
        item->setPath(file.absoluteFilePath());
        item->setChipId(document.chipId());
        item->setIsofflineedit(UploadItem::isEditableKind(document.expType()));
        appendItem(item);
    }
}

QSharedPointer<UploadItem> UploadModel::uploadItem(int row) const
{
    if (row < 0 || row >= m_items.size())
        return {};
    return m_items.at(row).objectCast<UploadItem>();
}

void UploadModel::resetErrors()
{
    for (int row = 0; row < m_items.size(); ++row) {
        const QSharedPointer<UploadItem> item = uploadItem(row);
        // The error text is passed along on purpose, since the default argument of setRowStatus()
        // would clear it.
        if (item && item->status() == UploadItem::ERROR_UPLOAD)
            setRowStatus(row, UploadItem::NOT_UPLOADED, item->errorcode());
    }
}

void UploadModel::resetUploading()
{
    for (int row = 0; row < m_items.size(); ++row) {
        const QSharedPointer<UploadItem> item = uploadItem(row);
        // Here the default argument applies, so any error text of the row is emptied.
        if (item && item->status() == UploadItem::UPLOADING)
            setRowStatus(row, UploadItem::NOT_UPLOADED);
    }
}

int UploadModel::getNumNotUploaded() const
{
    int count = 0;
    for (int row = 0; row < m_items.size(); ++row) {
        const QSharedPointer<UploadItem> item = uploadItem(row);
        if (item && item->status() == UploadItem::NOT_UPLOADED)
            ++count;
    }
    return count;
}

// Failed rows count here but not in getNumNotUploaded(): with one row in each of the four states
// this gives 2 and the other gives 1.
int UploadModel::getNumUploads() const
{
    int count = 0;
    for (int row = 0; row < m_items.size(); ++row) {
        const QSharedPointer<UploadItem> item = uploadItem(row);
        if (item && item->canUpload())
            ++count;
    }
    return count;
}

// Failed rows are passed over, so a failing file cannot hold up the queue; resetErrors() makes
// them eligible again. The result is -1 when no row is waiting.
int UploadModel::nextUploadItemIndex() const
{
    for (int row = 0; row < m_items.size(); ++row) {
        const QSharedPointer<UploadItem> item = uploadItem(row);
        if (item && item->status() == UploadItem::NOT_UPLOADED)
            return row;
    }
    return -1;
}

void UploadModel::setRowStatus(int row, UploadItem::Status status, const QString &error)
{
    const QSharedPointer<UploadItem> item = uploadItem(row);
    if (!item)
        return;
    item->setStatus(status);
    item->setErrorcode(error);
    // The record itself: nothing differs any more, the whole row is announced as changed.
    editItem(item.staticCast<BaseItem>());
}

QString UploadModel::getRowFileName(int row) const
{
    const QSharedPointer<UploadItem> item = uploadItem(row);
    return item ? item->path() : QString();
}

// The comparison is exact, so the path has to be written as reload() stored it, as an absolute
// file path. An unknown path gives -1.
int UploadModel::rowOfFile(const QString &path) const
{
    for (int row = 0; row < m_items.size(); ++row) {
        const QSharedPointer<UploadItem> item = uploadItem(row);
        if (item && item->path() == path)
            return row;
    }
    return -1;
}

// Looks at the kind of scan and not at the status; the table adds the status test itself.
bool UploadModel::canEdit(int row) const
{
    const QSharedPointer<UploadItem> item = uploadItem(row);
    return item && item->isofflineedit();
}

QString UploadModel::statusText(const UploadItem &item)
{
    switch (item.status()) {
    case UploadItem::NOT_UPLOADED:
        return tr("Not uploaded");
    case UploadItem::UPLOADING:
        return tr("Uploading...");
    case UploadItem::UPLOADED:
        return tr("Uploaded");
    case UploadItem::ERROR_UPLOAD:
        return item.errorcode();
    }
    return QString();
}

QVariant UploadModel::getCustomData(const QSharedPointer<BaseItem> &item, int role) const
{
    // Other roles are left to the base class.
    if (role != m_statusTextRole)
        return BaseListModel::getCustomData(item, role);
    const auto *upload = qobject_cast<const UploadItem *>(item.data());
    if (!upload)
        return {};
    switch (upload->status()) {
    case UploadItem::NOT_UPLOADED:
    case UploadItem::UPLOADING:
    case UploadItem::UPLOADED:
    case UploadItem::ERROR_UPLOAD:
        return statusText(*upload);
    }
    return {};
}

QVariant UploadModel::getDecoration(int row, int column) const
{
    const QSharedPointer<UploadItem> item = uploadItem(row);
    if (!item)
        return {};
    // The name column shows an icon for the kind of scan, the status column one for the upload
    // state; a waiting row has no status icon.
    if (column == NameColumn)
        return IconSource::instance()->icon(int(item->type()));
    if (column != StatusColumn)
        return {};
    switch (item->status()) {
    case UploadItem::UPLOADED:
        return m_uploadedIcon;
    case UploadItem::UPLOADING:
        return m_uploadingIcon;
    case UploadItem::ERROR_UPLOAD:
        return m_errorIcon;
    case UploadItem::NOT_UPLOADED:
        break;
    }
    return {};
}
