#pragma once

// The capture device type stored with a finger image, for views and scripts.

#include "devicetype.h"

#include <QObject>
#include <QString>

class DeviceInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int type READ type WRITE setType NOTIFY deviceChanged)
    Q_PROPERTY(QString name READ name NOTIFY deviceChanged)
    Q_PROPERTY(bool isUnknown READ isUnknown NOTIFY deviceChanged)
    Q_PROPERTY(bool isZf2 READ isZf2 NOTIFY deviceChanged)
public:
    explicit DeviceInfo(QObject *parent = nullptr);

    int type() const { return m_device.type(); }
    void setType(int type);
    // Selects the type by its stored name (unknown names give type 0) and always signals.
    void setTypeName(const QString &name);
    QString name() const;
    bool isUnknown() const { return m_device.type() == DeviceType::UNKNOWN; }
    bool isZf2() const { return m_device.type() >= 2; }

signals:
    void deviceChanged();

private:
    DeviceType m_device;
};
