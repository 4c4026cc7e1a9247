/*
 * Reads the capture settings of one finger from a child of its scan file node. The device type is
 * set before the other values, because load() picks the key names for energy and frequency by it.
 */
#include "fingerdeviceinfo.h"

#include "deviceinfo.h"
#include "kvxnode.h"

FingerDeviceInfo::FingerDeviceInfo(QObject *parent)
    : QObject(parent)
    , m_device(new DeviceInfo(this))
{
}

void FingerDeviceInfo::load(const KVXNode *fingerNode, const QString &key)
{
    const KVXNode *node = fingerNode ? fingerNode->child(key) : nullptr;
    // A null finger node and a missing child both end here, with the device type set to UNKNOWN.
    if (!node) {
        m_device->setType(DeviceType::UNKNOWN);
        return;
    }
    m_device->setTypeName(node->stringValue(QStringLiteral("type"), QString()));
    m_chipId = node->stringValue(QStringLiteral("chipid"), QString());
    // The prefix is stripped when present: "%cid%A7" is kept as "A7", while a plain "A7" stays as
    // it is.
    static const QString chipPrefix = QStringLiteral("%cid%");
    if (m_chipId.startsWith(chipPrefix, Qt::CaseSensitive))
        m_chipId.remove(0, chipPrefix.size());
    // Third-generation devices store their energy and frequency under their own keys.
    const bool third = m_device->type() >= 3;
    m_blackLevel = node->intValue(QStringLiteral("blacklevel"), -1);
    m_gain = node->intValue(QStringLiteral("gain"), -1);
    m_energyLevel = node->intValue(third ? QStringLiteral("hi_volt") : QStringLiteral("energy"), -1);
    m_frequencyCode = node->intValue(third ? QStringLiteral("freq") : QStringLiteral("frequency"), -1);
    m_pulseWidth = node->intValue(QStringLiteral("pulsewidth"), -1);
    m_delay = node->intValue(QStringLiteral("delay2"), -1);
    m_advance = node->intValue(QStringLiteral("advance"), -1);
}
