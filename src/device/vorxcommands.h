/*
 * Declares one class for each request, with its parameters or decoded answer as public fields. A
 * caller lets prepareCommand fill a buffer of at least four bytes, uses getResponseSize to know
 * how many bytes the answer has, and hands them to parseResponse before reading the fields. For
 * the set and start commands the order is turned round: the fields must be set before
 * prepareCommand, which copies them into the frame. Those commands expect no answer, so their size
 * is 0 and their parseResponse accepts anything.
 */
#pragma once

// The twelve commands of the four-byte protocol. Read commands fill their fields only from a
// response whose checksum is right; a fresh object keeps its initial values otherwise.

#include "devicetype.h"
#include "vorxcommand.h"

// Reads the input and output image sizes and the border. The parser also refuses a response in
// which a width or height is 0.
class GetImageSizeCommand : public VorxCommand
{
public:
    GetImageSizeCommand();
    QString debugPrint() const override;
    void prepareCommand(unsigned char *buffer, unsigned int &length) const override;
    unsigned int getResponseSize() const override { return 10; }
    bool parseResponse(unsigned char *data, unsigned int length) override;
    void resetParams() override;

    // -1 until a response with a right checksum has been parsed.
    int inputWidth = -1;
    int inputHeight = -1;
    int outputWidth = -1;
    int outputHeight = -1;
    int border = 0;
};

// Reads the flags, the exposure settings and the camera settings in six data bytes plus the
// checksum.
class GetDeviceStateCommand : public VorxCommand
{
public:
    GetDeviceStateCommand();
    QString debugPrint() const override;
    void prepareCommand(unsigned char *buffer, unsigned int &length) const override;
    unsigned int getResponseSize() const override { return 7; }
    bool parseResponse(unsigned char *data, unsigned int length) override;
    void resetParams() override;

    bool discharge = false;
    bool testMode = false;
    bool cameraOn = false;
    bool resetNoConnection = false;
    bool acc = false;
    bool resetAfterDischarge = false;
    // Two bits wide, so 0..3; debugPrint shows it one higher.
    int energyLevel = 0;
    // In milliseconds, a multiple of 50 up to 12750.
    int dischargeTime = 0;
    int voltageCode = 0;
    int impulseLengthCode = 0;
    int gain = 0;
    int blackLevel = 0;
};

// The second page of the device state: same request code as GetDeviceStateCommand with another
// parameter. Five data bytes, the last two forming currentCommand.
class GetDeviceState2Command : public VorxCommand
{
public:
    GetDeviceState2Command();
    QString debugPrint() const override;
    void prepareCommand(unsigned char *buffer, unsigned int &length) const override;
    unsigned int getResponseSize() const override { return 6; }
    bool parseResponse(unsigned char *data, unsigned int length) override;
    void resetParams() override;

    unsigned char pulseWidth = 0;
    unsigned char timeAfterCapture = 0;
    unsigned char lowVoltage = 0;
    int currentCommand = 0;
};

class GetProtocolVersionCommand : public VorxCommand
{
public:
    GetProtocolVersionCommand();
    QString debugPrint() const override;
    void prepareCommand(unsigned char *buffer, unsigned int &length) const override;
    unsigned int getResponseSize() const override { return 2; }
    bool parseResponse(unsigned char *data, unsigned int length) override;
    void resetParams() override;

    int version = 0;
};

// Holds either a purely textual answer, where name has 16 characters and the numbers stay 0, or a
// numeric one, where name has 7 characters.
class GetFirmwareCommand : public VorxCommand
{
public:
    GetFirmwareCommand();
    QString debugPrint() const override;
    void prepareCommand(unsigned char *buffer, unsigned int &length) const override;
    unsigned int getResponseSize() const override { return 17; }
    bool parseResponse(unsigned char *data, unsigned int length) override;
    void resetParams() override;

    int version = 0;
    unsigned char build = 0;
    int platform = 0;
    int options = 0;
    unsigned char camera = 0;
    QString name;
};

// Reads a 12-byte chip id; the 13th byte of the response is the checksum.
class GetSerialNumber2Command : public VorxCommand
{
public:
    GetSerialNumber2Command();
    QString debugPrint() const override;
    void prepareCommand(unsigned char *buffer, unsigned int &length) const override;
    unsigned int getResponseSize() const override { return 13; }
    bool parseResponse(unsigned char *data, unsigned int length) override;
    void resetParams() override;

    // Empty until a good response, then 24 upper-case hex digits.
    QString chipId;
};

// Reads three unsigned 16-bit values, kept in the device's own units.
class GetEnvironmentCommand : public VorxCommand
{
public:
    GetEnvironmentCommand();
    QString debugPrint() const override;
    void prepareCommand(unsigned char *buffer, unsigned int &length) const override;
    unsigned int getResponseSize() const override { return 7; }
    bool parseResponse(unsigned char *data, unsigned int length) override;
    void resetParams() override;

    int temperature = 0;
    int humidity = 0;
    int pressure = 0;
};

class GetCoilVoltageCommand : public VorxCommand
{
public:
    GetCoilVoltageCommand();
    QString debugPrint() const override;
    void prepareCommand(unsigned char *buffer, unsigned int &length) const override;
    unsigned int getResponseSize() const override { return 3; }
    bool parseResponse(unsigned char *data, unsigned int length) override;
    void resetParams() override;

    // Holds whole numbers from 0 to 65535, since the parser does no scaling.
    double voltage = 0;
};

class SetDischargeEnergyCommand : public VorxCommand
{
public:
    SetDischargeEnergyCommand();
    QString debugPrint() const override;
    void prepareCommand(unsigned char *buffer, unsigned int &length) const override;
    unsigned int getResponseSize() const override { return 0; }
    // Overridden because the base version refuses a length of 0, which would make a command
    // without an answer look failed.
    bool parseResponse(unsigned char *, unsigned int) override { return true; }
    void resetParams() override { voltageCode = 0; }

    unsigned char voltageCode = 0;
};

// Both values go out in one frame, so to change one of them the other must be filled in with the
// value to keep.
class SetVideoCameraParametersCommand : public VorxCommand
{
public:
    SetVideoCameraParametersCommand();
    QString debugPrint() const override;
    void prepareCommand(unsigned char *buffer, unsigned int &length) const override;
    unsigned int getResponseSize() const override { return 0; }
    bool parseResponse(unsigned char *, unsigned int) override { return true; }
    void resetParams() override { blackLevel = gain = 0; }

    unsigned char blackLevel = 0;
    unsigned char gain = 0;
};

// Sends frequency code and pulse width together; a field left at its initial value is sent as 0.
class SetPulseParametersCommand : public VorxCommand
{
public:
    SetPulseParametersCommand();
    QString debugPrint() const override;
    void prepareCommand(unsigned char *buffer, unsigned int &length) const override;
    unsigned int getResponseSize() const override { return 0; }
    bool parseResponse(unsigned char *, unsigned int) override { return true; }
    void resetParams() override { frequencyCode = pulseWidth = 0; }

    unsigned char frequencyCode = 0;
    unsigned char pulseWidth = 0;
};

// The byte sent depends on the device type as well as on startMode, so the type has to be given at
// construction.
class StartCommand : public VorxCommand
{
public:
    explicit StartCommand(DeviceType::Type deviceType);
    QString debugPrint() const override { return QString(); }
    void prepareCommand(unsigned char *buffer, unsigned int &length) const override;
    unsigned int getResponseSize() const override { return 0; }
    bool parseResponse(unsigned char *, unsigned int) override { return true; }
    // The device type is left alone, as it belongs to the object and not to one use.
    void resetParams() override { startMode = 0; }
    unsigned char modeByte() const;

    // 0..3; modeByte maps other values to 0.
    int startMode = 0;
    DeviceType::Type deviceType;
};
