/*
 * Offers one finger's device settings as read-only properties that load() fills in one pass. The
 * properties have no change signal, so load() has to run before a binding reads them if the
 * binding is to show the loaded values. The DeviceInfo object is created by the constructor and
 * kept from then on, so its property can be CONSTANT although the type inside it changes with a
 * load.
 */
#pragma once

// The capture settings stored with a finger image (the finger node's "device" child). Values a
// file lacks read as -1; a new object holds 0 everywhere.

#include "deviceinfo.h"

#include <QObject>
#include <QString>

class KVXNode;

class FingerDeviceInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DeviceInfo *device READ device CONSTANT)
    Q_PROPERTY(QString chipId READ chipId)
    Q_PROPERTY(int blackLevel READ blackLevel)
    Q_PROPERTY(int gain READ gain)
    Q_PROPERTY(int energyLevel READ energyLevel)
    Q_PROPERTY(int frequencyCode READ frequencyCode)
    Q_PROPERTY(int pulseWidth READ pulseWidth)
    Q_PROPERTY(int delay READ delay)
    Q_PROPERTY(int advance READ advance)
public:
    explicit FingerDeviceInfo(QObject *parent = nullptr);

    // key names the child of fingerNode to read. A null fingerNode is accepted and handled like a
    // missing child.
    void load(const KVXNode *fingerNode, const QString &key);

    DeviceInfo *device() const { return m_device; }
    QString chipId() const { return m_chipId; }
    int blackLevel() const { return m_blackLevel; }
    int gain() const { return m_gain; }
    int energyLevel() const { return m_energyLevel; }
    int frequencyCode() const { return m_frequencyCode; }
    int pulseWidth() const { return m_pulseWidth; }
    int delay() const { return m_delay; }
    int advance() const { return m_advance; }

private:
    // Owned through the QObject parent link, so no delete is needed here.
    DeviceInfo *m_device;
    QString m_chipId;
    int m_blackLevel = 0;
    int m_gain = 0;
    int m_energyLevel = 0;
    int m_frequencyCode = 0;
    int m_pulseWidth = 0;
    int m_delay = 0;
    int m_advance = 0;
};
