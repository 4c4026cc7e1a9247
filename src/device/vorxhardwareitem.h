/*
 * A plain value describing one device, compared by all four fields and registered so that it can
 * travel in a QVariant.
 */
#pragma once

#include <QMetaType>
#include <QString>

// One device of a transport's list.
struct VorxHardwareItem
{
    QString name;
    // What the transport opens by: the serial number for FTDI, the port name for serial ports.
    QString openKey;
    QString serial;
    QString details;

    bool operator==(const VorxHardwareItem &o) const
    {
        return name == o.name && openKey == o.openKey && serial == o.serial && details == o.details;
    }
};

Q_DECLARE_METATYPE(VorxHardwareItem)
