#pragma once

// One set of calibration parameters for one device type and chip, kept in its own settings group
// (calibration_<TYPE>_<chip>), with generation-dependent defaults for every key the group lacks.
// Values from the account server override the set; only plain names are accepted as keys.

#include "devicetype.h"

#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVariant>

class CalibrationData : public QObject
{
    Q_OBJECT

public:
    explicit CalibrationData(QObject *parent = nullptr);

    void setType(DeviceType::Type type, const QString &chipId, const QString &section);
    void setParams(const QMap<QString, QVariant> &params);
    void save() const;
    int iParam(const char *name) const;
    double dParam(const char *name) const;
    QString group() const { return m_group; }
    DeviceType::Type type() const { return static_cast<DeviceType::Type>(m_type.type()); }
    QStringList names() const { return m_order; }

    static bool acceptableName(const QString &name);

private:
    void put(const QString &name, const QVariant &value);

    DeviceType m_type;
    QString m_group;
    QStringList m_order; // names in the order first set, for saving
};
