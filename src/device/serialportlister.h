#pragma once

// Where the serial transport learns which ports exist. The system lister asks QSerialPortInfo;
// tests hand in their own entries (pseudo-terminals are never listed by the system).

#include <QString>
#include <QVector>
#include <functional>

struct SerialPortEntry
{
    QString portName;
    QString systemLocation;
    QString description;
    QString manufacturer;
    QString serialNumber;
    bool hasVendorIdentifier = false;
    quint16 vendorIdentifier = 0;
    bool hasProductIdentifier = false;
    quint16 productIdentifier = 0;
};

class SerialPortLister
{
public:
    using Function = std::function<QVector<SerialPortEntry>()>;
    static QVector<SerialPortEntry> systemPorts();
};
