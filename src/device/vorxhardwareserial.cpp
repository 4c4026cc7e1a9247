/*
 * Talks to the capture device through an operating system serial port, using a port lister that
 * can be replaced. Opening refreshes the list, requires a port chosen by name and looks up its
 * serial number. Reading builds a blocking call with an idle time-out on top of QSerialPort and
 * ends early when the stop flag is set. That flag stays set until the base open() clears it, so
 * reads return 0 in between.
 */
#include "vorxhardwareserial.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QThread>

VorxHardwareSerial::VorxHardwareSerial(SerialPortLister::Function lister, QObject *parent)
    : VorxHardware(parent)
    , m_lister(lister ? std::move(lister) : SerialPortLister::Function(&SerialPortLister::systemPorts))
    , m_port(new QSerialPort(this))
{
    m_icon = QStringLiteral("serial-port.svg");
    m_port->setBaudRate(921600, QSerialPort::AllDirections);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::HardwareControl);
    // Closing the port raises the stop flag, so a read loop does not go on waiting for a port that
    // is gone.
    connect(m_port, &QSerialPort::aboutToClose, this, &VorxHardware::stop);
}

void VorxHardwareSerial::close()
{
    m_port->close();
    VorxHardware::close();
}

qint64 VorxHardwareSerial::bytesAvailable() const
{
    return m_port->bytesAvailable() + QIODevice::bytesAvailable();
}

bool VorxHardwareSerial::listDevices()
{
    QVector<VorxHardwareItem> found;
    const QVector<SerialPortEntry> ports = m_lister();
    for (const SerialPortEntry &p : ports) {
        // Either match is enough: a port with another description is still listed when its
        // manufacturer is FTDI.
        if (p.description != m_description && p.manufacturer != QLatin1String("FTDI"))
            continue;
        VorxHardwareItem item;
        item.name = p.portName;
        item.openKey = p.portName;
        item.serial = p.serialNumber;
        item.details = QStringLiteral("Port: %1\n").arg(p.portName)
            + QStringLiteral(" Location: %1\n").arg(p.systemLocation)
            + QStringLiteral(" Description: %1\n").arg(orNA(p.description))
            + QStringLiteral(" Manufacturer: %1\n").arg(orNA(p.manufacturer))
            + QStringLiteral(" Serial number: %1\n").arg(orNA(p.serialNumber))
            + QStringLiteral(" Vendor Identifier: %1\n")
                  .arg(p.hasVendorIdentifier ? QString::number(p.vendorIdentifier, 16)
                                             : QStringLiteral("N/A"))
            + QStringLiteral(" Product Identifier: %1\n")
                  .arg(p.hasProductIdentifier ? QString::number(p.productIdentifier, 16)
                                              : QStringLiteral("N/A"));
        found.append(item);
    }
    setItems(found);
    return true;
}

bool VorxHardwareSerial::internalOpenDevice()
{
    if (!listDevices() || items().isEmpty())
        return false;
    // No port is picked automatically, since the list may hold unrelated FTDI adapters.
    if (m_prefferedName.isEmpty()) {
        setLastError(QStringLiteral("Preffered port not selected"));
        return false;
    }
    m_port->setPortName(m_prefferedName);
    if (!m_port->open(QIODevice::ReadWrite)) {
        setLastError(
            QStringLiteral("Failed to open port %1, error: %2").arg(m_prefferedName, m_port->errorString()));
        return false;
    }
    // Cleared first, so a port that opens but is not in the list ends up with an empty serial
    // number and not the previous one's.
    m_serial.clear();
    const QVector<VorxHardwareItem> list = items();
    for (const VorxHardwareItem &item : list) {
        if (item.openKey == m_prefferedName) {
            m_serial = item.serial;
            break;
        }
    }
    return true;
}

bool VorxHardwareSerial::checkConnection()
{
    // Drops any earlier error, so the result reflects only the query that follows; the state of
    // the DTR line itself does not matter.
    m_port->clearError();
    m_port->isDataTerminalReady();
    return m_port->error() == QSerialPort::NoError;
}

// Collects bytes until the request is full, the line has been silent for longer than the time-out,
// or a stop is requested. A time-out returns the bytes received so far, possibly 0.
qint64 VorxHardwareSerial::readData(char *data, qint64 maxSize)
{
    if (maxSize <= 0)
        return 0;
    QElapsedTimer timer;
    timer.start();
    qint64 received = 0;
    while (!m_stopRequest) {
        const qint64 available = m_port->bytesAvailable();
        if (available <= 0) {
            // Waits in short slices so that a stop request is noticed after about 100 ms, not
            // after the whole time-out.
            m_port->waitForReadyRead(100);
        } else {
            // Limited to the space still free: with 12 requested and 8 received, at most 4 more
            // are taken and the rest stays in the port.
            const qint64 n = m_port->read(data + received, qMin(available, maxSize - received));
            if (n > 0)
                received += n;
            if (received >= maxSize)
                return received;
            // Any arrival restarts the clock, so the limit applies to silence and not to the
            // total: with 2000 ms, 12 bytes arriving one per second are still read completely.
            timer.restart();
        }
        QThread::msleep(1);
        QThread::yieldCurrentThread();
        if (timer.elapsed() > static_cast<qint64>(m_timeout))
            return received;
    }
    // After a stop, a partly received answer is reported as nothing.
    return 0;
}

qint64 VorxHardwareSerial::writeData(const char *data, qint64 size)
{
    // Removes leftovers of an earlier answer before the new request goes out. The drain asks only
    // for bytes already waiting, so it does not sit through the time-out.
    VorxHardware::writeData(data, size);
    // QSerialPort returns -1 on failure, which is turned into 0 so that callers see a plain byte
    // count.
    qint64 accepted = m_port->write(data, size);
    if (accepted < 0)
        accepted = 0;
    if (accepted == size) {
        if (!m_port->waitForBytesWritten(static_cast<int>(m_timeout)))
            setLastError(QStringLiteral("Operation timed out or an error occurred for port %1, error: %2")
                             .arg(m_port->portName(), m_port->errorString()));
        return size;
    }
    setLastError(QStringLiteral("Failed to write all the data to port %1, error: %2")
                     .arg(m_port->portName(), m_port->errorString()));
    return accepted;
}
