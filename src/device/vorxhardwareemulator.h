#pragma once

// The emulator's transport: one pseudo-device that answers the identification probe as an
// emulator and swallows every write.

#include "vorxhardware.h"

class VorxHardwareEmulator : public VorxHardware
{
    Q_OBJECT

public:
    // The emulator's chip identifier, in the form of a second-generation one.
    static const QString chipIdentifier;

    explicit VorxHardwareEmulator(QObject *parent = nullptr);

    QString getName() const override { return QStringLiteral("Emulator"); }
    bool autoConnect() const override { return false; }
    bool listDevices() override;
    bool checkConnection() override { return true; }

protected:
    bool internalOpenDevice() override { return true; }
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;
};
