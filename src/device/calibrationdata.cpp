/*
 * Keeps a calibration parameter set as dynamic properties of the object, readable by name as int
 * or double. setType comes first: it fixes the settings group and loads each value from there, or
 * a default that depends on the device type. setParams then lays further values over the set in
 * memory, and they reach the settings only through save. Both fill the set through put, which also
 * records the names that save walks through.
 */
#include "calibrationdata.h"

#include "deviceservices.h"

namespace {

struct Default
{
    const char *key;
    bool isDouble;
    double first; // type 1
    double middle; // types 0 and 2
    double third; // types 3 to 7
};

// The rows not marked isDouble hold whole numbers in all three columns, so the cast to int in
// setType loses nothing.
const Default kDefaults[] = {
    { "delayTime", false, 5000, 1000, 1000 },
    { "numImages", false, 10, 4, 4 },
    { "numImagesFirstCheck", false, 2, 2, 2 },
    { "delay", false, 0, 0, 18 },
    { "startBrightness", false, 0, 0, 0 },
    { "startContrast", false, 0, 0, 0 },
    { "startBlackLevel", false, 32, 32, 140 },
    { "spectrumMin", false, 23, 23, 23 },
    { "spectrumMinDelta", false, 2, 2, 2 },
    { "blackLevelStep", true, 1.0, 1.0, 1.3 },
    { "blackLevelStepContrast", true, 2.0, 2.0, 2.2 },
    { "spectrumWidth", false, 227, 227, 180 },
    { "contrastStep", true, 1.3, 1.3, 1.1 },
    { "maxRetriesCount", false, 5, 5, 5 },
    { "targetArea", false, 12300, 12300, 12300 },
    { "lowAreaBound", false, 13000, 12049, 12049 },
    { "highAreaBound", false, 14000, 12551, 12551 },
    { "lowAreaBoundFirst", false, 11800, 11800, 11800 },
    { "highAreaBoundFirst", false, 12800, 12800, 12800 },
    { "pulseK", false, 200, 500, 75 },
    { "lowPowerLevel", false, 100, 18, 160 },
    { "midPowerLevel", false, 155, 30, 300 },
    { "highPowerLevel", false, 210, 45, 500 },
    { "powerDelta", false, 0, 0, 15 },
};

} // namespace

CalibrationData::CalibrationData(QObject *parent)
    : QObject(parent)
{
}

bool CalibrationData::acceptableName(const QString &name)
{
    // A name that keySafe would alter is refused rather than altered, so the property name and the
    // settings key stay identical.
    if (name.isEmpty() || name.size() > 64 || DeviceServices::keySafe(name) != name
        || name.contains(QLatin1Char('-')))
        return false;
    // Never a real property of the object ("objectName").
    return CalibrationData::staticMetaObject.indexOfProperty(name.toLatin1().constData()) < 0;
}

void CalibrationData::put(const QString &name, const QVariant &value)
{
    if (!acceptableName(name))
        return;
    // A name set again keeps its first place and is saved once.
    if (!m_order.contains(name))
        m_order.append(name);
    setProperty(name.toLatin1().constData(), value);
}

void CalibrationData::setType(DeviceType::Type type, const QString &chipId, const QString &section)
{
    m_type.setType(type);
    m_group = section + QLatin1Char('_') + QString::fromLatin1(m_type.typeString()) + QLatin1Char('_')
        + DeviceServices::keySafe(chipId);
    for (const Default &d : kDefaults) {
        // For pulseK this gives 200 for LUMETRA, 75 for types above LUMETRA2 and 500 for the
        // remaining ones.
        const double def
            = type == DeviceType::LUMETRA ? d.first : (type > DeviceType::LUMETRA2 ? d.third : d.middle);
        const QString key = m_group + QLatin1Char('/') + QLatin1String(d.key);
        const QVariant stored = DeviceServices::value(key, QVariant());
        if (d.isDouble) {
            bool ok = false;
            const double v = stored.toDouble(&ok);
            put(QLatin1String(d.key), stored.isValid() && ok ? v : def);
        } else {
            // ok tells a stored 0 from text that is no number; the latter gets the default instead
            // of 0.
            bool ok = false;
            const int v = stored.toInt(&ok);
            put(QLatin1String(d.key), stored.isValid() && ok ? v : static_cast<int>(def));
        }
    }
}

void CalibrationData::setParams(const QMap<QString, QVariant> &params)
{
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        put(it.key(), it.value());
}

void CalibrationData::save() const
{
    // The group is empty until setType has run, and without it the keys would have no group to go
    // to.
    if (m_group.isEmpty())
        return;
    for (const QString &name : m_order)
        DeviceServices::setValue(m_group + QLatin1Char('/') + name, property(name.toLatin1().constData()));
}

int CalibrationData::iParam(const char *name) const
{
    return property(name).toInt();
}

double CalibrationData::dParam(const char *name) const
{
    return property(name).toDouble();
}
