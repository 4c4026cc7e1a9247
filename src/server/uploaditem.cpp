/*
 * Defines the record's setters through one macro, each line naming the setter, its field, the
 * argument type and the change signal.
 */
#include "uploaditem.h"

#include "resultvalue.h"

UploadItem::UploadItem(QObject *parent)
    : BaseItem(parent)
{
}

// The signal given last has to be the NOTIFY signal of the same property in the class.
LUMETRA_NOTIFYING_SETTER(UploadItem, setName, m_name, const QString &, nameChanged)
LUMETRA_NOTIFYING_SETTER(UploadItem, setType, m_type, ExperimentTypes::Type, typeChanged)
LUMETRA_NOTIFYING_SETTER(UploadItem, setPath, m_path, const QString &, pathChanged)
LUMETRA_NOTIFYING_SETTER(UploadItem, setStatus, m_status, Status, statusChanged)
LUMETRA_NOTIFYING_SETTER(UploadItem, setChipId, m_chipId, const QString &, chipIdChanged)
LUMETRA_NOTIFYING_SETTER(UploadItem, setErrorcode, m_errorcode, const QString &, errorcodeChanged)
LUMETRA_NOTIFYING_SETTER(UploadItem, setIsofflineedit, m_isofflineedit, bool, isofflineeditChanged)
