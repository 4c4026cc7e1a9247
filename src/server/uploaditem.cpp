#include "uploaditem.h"

namespace {

// Stores a value and announces it only when it changed.
template<typename T> bool uploadItemAssign(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

UploadItem::UploadItem(QObject *parent)
    : BaseItem(parent)
{
}

void UploadItem::setName(const QString &name)
{
    if (uploadItemAssign(m_name, name))
        emit nameChanged();
}

void UploadItem::setType(ExperimentTypes::Type type)
{
    if (uploadItemAssign(m_type, type))
        emit typeChanged();
}

void UploadItem::setPath(const QString &path)
{
    if (uploadItemAssign(m_path, path))
        emit pathChanged();
}

void UploadItem::setStatus(Status status)
{
    if (uploadItemAssign(m_status, status))
        emit statusChanged();
}

void UploadItem::setChipId(const QString &chipId)
{
    if (uploadItemAssign(m_chipId, chipId))
        emit chipIdChanged();
}

void UploadItem::setErrorcode(const QString &errorcode)
{
    if (uploadItemAssign(m_errorcode, errorcode))
        emit errorcodeChanged();
}

void UploadItem::setIsofflineedit(bool editable)
{
    if (uploadItemAssign(m_isofflineedit, editable))
        emit isofflineeditChanged();
}
