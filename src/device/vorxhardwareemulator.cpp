/*
 * Stands in for a real transport without any input or output: listing yields one fixed item, a
 * read succeeds only for one length, and writes are discarded.
 */
#include "vorxhardwareemulator.h"

#include <cstring>

const QString VorxHardwareEmulator::chipIdentifier = QStringLiteral("E0A1B2C3D4E5F60718293A4B");

VorxHardwareEmulator::VorxHardwareEmulator(QObject *parent)
    : VorxHardware(parent)
{
    m_icon = QStringLiteral("memory.svg");
}

bool VorxHardwareEmulator::listDevices()
{
    setItems({ VorxHardwareItem { QStringLiteral("Emulator"), QStringLiteral("Emulator"), chipIdentifier,
                                  QStringLiteral("Vorx device emulator") } });
    return true;
}

qint64 VorxHardwareEmulator::readData(char *data, qint64 maxSize)
{
    // Only a request for exactly 12 bytes gets the answer; other lengths read as no data.
    if (maxSize != 12)
        return 0;
    static const char answer[12] = { 0x45, 0x00, 0x45, 'e', 'm', 'u', 'l', 'a', 't', 'o', 'r', 0x19 };
    std::memcpy(data, answer, 12);
    return 12;
}

// Reports everything as written and bypasses the base version, as there is no stale input to
// drain.
qint64 VorxHardwareEmulator::writeData(const char *data, qint64 size)
{
    Q_UNUSED(data)
    return size;
}
