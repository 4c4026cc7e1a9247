/*
 * Wraps one DeviceType for property bindings: type, name and both flags are read live from it and
 * share one change signal.
 */
#include "deviceinfo.h"

DeviceInfo::DeviceInfo(QObject *parent)
    : QObject(parent)
{
}

void DeviceInfo::setType(int type)
{
    if (type == m_device.type())
        return;
    m_device.setType(type);
    emit deviceChanged();
}

void DeviceInfo::setTypeName(const QString &name)
{
    // Keeps the UTF-8 bytes alive for the call, since constData() points into this array.
    const QByteArray bytes = name.toUtf8();
    m_device.setType(bytes.constData());
    emit deviceChanged();
}

QString DeviceInfo::name() const
{
    return QString::fromUtf8(m_device.typeString());
}
