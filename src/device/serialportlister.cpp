/*
 * Copies what QSerialPortInfo reports into plain SerialPortEntry values, one for each port and in
 * the order reported.
 */
#include "serialportlister.h"

#include <QSerialPortInfo>

QVector<SerialPortEntry> SerialPortLister::systemPorts()
{
    QVector<SerialPortEntry> out;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports) {
        SerialPortEntry e;
        e.portName = info.portName();
        e.systemLocation = info.systemLocation();
        e.description = info.description();
        e.manufacturer = info.manufacturer();
        e.serialNumber = info.serialNumber();
        // A port without USB numbers reports 0 for them, so the flag tells a missing number from a
        // real 0.
        e.hasVendorIdentifier = info.hasVendorIdentifier();
        e.vendorIdentifier = info.vendorIdentifier();
        e.hasProductIdentifier = info.hasProductIdentifier();
        e.productIdentifier = info.productIdentifier();
        out.append(e);
    }
    return out;
}
