/*
 * Encodes each command into a four-byte request and decodes the answers of the read commands into
 * public fields. Each prepareCommand goes through FillBuf, which adds the checksum and gives the
 * length. Each parseResponse defined here first lets the base class check size and checksum, and
 * touches the fields only after that. The offsets used in a parser must agree with the
 * getResponseSize of the same class, whose last byte is the checksum. Byte order differs between
 * answers, hence the two helpers.
 */
#include "vorxcommands.h"

namespace {
int be16(const unsigned char *d)
{
    return (d[0] << 8) | d[1];
}
// Low byte first: 0x34, 0x12 gives 0x1234, that is 4660. Swapping the two helpers would still pass
// the checksum and yield wrong numbers without an error.
int le16(const unsigned char *d)
{
    return d[0] | (d[1] << 8);
}
} // namespace

// --- GetImageSizeCommand
GetImageSizeCommand::GetImageSizeCommand()
    : VorxCommand(QStringLiteral("GetImageSizeCommand"))
{
}

QString GetImageSizeCommand::debugPrint() const
{
    return QStringLiteral("Input image size = (%1, %2); Output image size = (%3, %4); Borders: %5")
        .arg(inputWidth)
        .arg(inputHeight)
        .arg(outputWidth)
        .arg(outputHeight)
        .arg(border);
}

void GetImageSizeCommand::prepareCommand(unsigned char *buffer, unsigned int &length) const
{
    length = FillBuf(buffer, 0xCF, 0x00, 0x00);
}

// Returns false in two cases that leave different fields behind. A bad size or checksum keeps the
// previous values, while a valid frame with a zero width or height has already stored its numbers.
// Callers must go by the result and not by the fields.
bool GetImageSizeCommand::parseResponse(unsigned char *data, unsigned int length)
{
    if (!VorxCommand::parseResponse(data, length))
        return false;
    resetParams();
    inputWidth = be16(data);
    inputHeight = be16(data + 2);
    outputWidth = be16(data + 4);
    outputHeight = be16(data + 6);
    // Bytes 0 to 7 hold the four sizes, byte 8 the border and byte 9 the checksum, which makes the
    // 10 bytes of getResponseSize.
    border = data[8];
    return inputWidth != 0 && inputHeight != 0 && outputWidth != 0 && outputHeight != 0;
}

void GetImageSizeCommand::resetParams()
{
    // -1 stands for "not read", since 0 is a value a response can carry and is refused by
    // parseResponse.
    inputWidth = inputHeight = outputWidth = outputHeight = -1;
    border = 0;
}

// --- GetDeviceStateCommand
GetDeviceStateCommand::GetDeviceStateCommand()
    : VorxCommand(QStringLiteral("GetDeviceStateCommand"))
{
}

QString GetDeviceStateCommand::debugPrint() const
{
    return QStringLiteral("State decoding: ACC=%1  Discharge=%2  VoltageCode=%3  EnergyLevel=%4  Discharge "
                          "Time = %5 msec")
               .arg(int(acc))
               .arg(int(discharge))
               .arg(voltageCode)
               .arg(energyLevel + 1)
               .arg(dischargeTime)
        + QLatin1Char('\n')
        + QStringLiteral(
              "Impulse length code = %1  Black level=%2  Gain=%3  Reset after discharge=%4  Reset no "
              "connection=%5  Camera is on=%6  Test mode: %7")
              .arg(impulseLengthCode)
              .arg(blackLevel)
              .arg(gain)
              .arg(int(resetAfterDischarge))
              .arg(int(resetNoConnection))
              .arg(int(cameraOn))
              .arg(int(testMode));
}

void GetDeviceStateCommand::prepareCommand(unsigned char *buffer, unsigned int &length) const
{
    length = FillBuf(buffer, 0xC1, 0x00, 0x00);
}

// On success each field is assigned, so no reset is needed first; on failure the values of the
// last good response remain.
bool GetDeviceStateCommand::parseResponse(unsigned char *data, unsigned int length)
{
    if (!VorxCommand::parseResponse(data, length))
        return false;
    // The first byte packs six flags in bits 0 to 5 and the energy level in bits 6 and 7. For
    // example 0x95 sets discharge, cameraOn and acc, leaves the other three flags false and gives
    // energy level 2.
    const unsigned char f = data[0];
    discharge = f & 0x01;
    testMode = f & 0x02;
    cameraOn = f & 0x04;
    resetNoConnection = f & 0x08;
    acc = f & 0x10;
    resetAfterDischarge = f & 0x20;
    energyLevel = (f >> 6) & 0x03;
    // The byte counts steps of 50 ms: 20 becomes 1000 ms, and the largest value, 255, becomes
    // 12750 ms.
    dischargeTime = data[1] * 50;
    voltageCode = data[2];
    impulseLengthCode = data[3];
    gain = data[4];
    blackLevel = data[5];
    return true;
}

void GetDeviceStateCommand::resetParams()
{
    discharge = testMode = cameraOn = resetNoConnection = acc = resetAfterDischarge = false;
    energyLevel = dischargeTime = voltageCode = impulseLengthCode = gain = blackLevel = 0;
}

// --- GetDeviceState2Command
GetDeviceState2Command::GetDeviceState2Command()
    : VorxCommand(QStringLiteral("GetDeviceState2Command"))
{
}

QString GetDeviceState2Command::debugPrint() const
{
    return QStringLiteral("State2 decoding: PulseWidth=%1  TimeAfterCapture=%2  VLow=%3  ICommand=%4")
        .arg(pulseWidth)
        .arg(timeAfterCapture)
        .arg(lowVoltage)
        .arg(currentCommand);
}

void GetDeviceState2Command::prepareCommand(unsigned char *buffer, unsigned int &length) const
{
    // Same code as GetDeviceStateCommand; the first parameter, 1 instead of 0, selects this second
    // answer, which has another size and layout.
    length = FillBuf(buffer, 0xC1, 0x01, 0x00);
}

bool GetDeviceState2Command::parseResponse(unsigned char *data, unsigned int length)
{
    if (!VorxCommand::parseResponse(data, length))
        return false;
    pulseWidth = data[0];
    timeAfterCapture = data[1];
    lowVoltage = data[2];
    // Bytes 3 and 4 come low byte first, unlike the two-byte values in the image size, firmware
    // and environment answers.
    currentCommand = le16(data + 3);
    return true;
}

void GetDeviceState2Command::resetParams()
{
    pulseWidth = timeAfterCapture = lowVoltage = 0;
    currentCommand = 0;
}

// --- GetProtocolVersionCommand
GetProtocolVersionCommand::GetProtocolVersionCommand()
    : VorxCommand(QStringLiteral("GetProtocolVersionCommand"))
{
}

QString GetProtocolVersionCommand::debugPrint() const
{
    return QStringLiteral("Protocol version: %1").arg(version);
}

void GetProtocolVersionCommand::prepareCommand(unsigned char *buffer, unsigned int &length) const
{
    // Code 0xC0 is shared by three reads, told apart by the first parameter: 1 for the protocol
    // version, 2 for the firmware, 3 for the chip id.
    length = FillBuf(buffer, 0xC0, 0x01, 0x00);
}

bool GetProtocolVersionCommand::parseResponse(unsigned char *data, unsigned int length)
{
    if (!VorxCommand::parseResponse(data, length))
        return false;
    resetParams();
    version = data[0];
    return true;
}

void GetProtocolVersionCommand::resetParams()
{
    version = 0;
}

// --- GetFirmwareCommand
GetFirmwareCommand::GetFirmwareCommand()
    : VorxCommand(QStringLiteral("GetFirmwareCommand"))
{
}

QString GetFirmwareCommand::debugPrint() const
{
    return QStringLiteral("Firmware: version %1  build %2  platform %3  options %4  camera %5  name %6")
        .arg(version)
        .arg(build)
        .arg(platform)
        .arg(options)
        .arg(camera)
        .arg(name);
}

void GetFirmwareCommand::prepareCommand(unsigned char *buffer, unsigned int &length) const
{
    length = FillBuf(buffer, 0xC0, 0x02, 0x00);
}

// The answer has two layouts, chosen by the first byte. Non-zero means that all 16 data bytes are
// text; zero means that numeric fields follow, with a shorter name at the end. Both return true,
// so a caller tells them apart by the numbers, which stay 0 in the text layout.
bool GetFirmwareCommand::parseResponse(unsigned char *data, unsigned int length)
{
    if (!VorxCommand::parseResponse(data, length))
        return false;
    // The name is appended to character by character, so without this reset a second parse on the
    // same object would lengthen the old name.
    resetParams();
    if (data[0] != 0) {
        // The length is fixed: zero bytes and padding are not trimmed and become characters of the
        // name.
        for (int i = 0; i < 16; ++i)
            name.append(QChar::fromLatin1(static_cast<char>(data[i])));
        return true;
    }
    version = be16(data + 1);
    build = data[3];
    platform = be16(data + 4);
    options = be16(data + 6);
    camera = data[8];
    // Bytes 9 to 15 give seven characters; byte 16 is the checksum and must stay out of the name.
    for (int i = 9; i < 16; ++i)
        name.append(QChar::fromLatin1(static_cast<char>(data[i])));
    return true;
}

void GetFirmwareCommand::resetParams()
{
    version = platform = options = 0;
    build = camera = 0;
    name.clear();
}

// --- GetSerialNumber2Command
GetSerialNumber2Command::GetSerialNumber2Command()
    : VorxCommand(QStringLiteral("GetSerialNumber2Command"))
{
}

QString GetSerialNumber2Command::debugPrint() const
{
    return QStringLiteral("STM32 Device ID: %1").arg(chipId);
}

void GetSerialNumber2Command::prepareCommand(unsigned char *buffer, unsigned int &length) const
{
    length = FillBuf(buffer, 0xC0, 0x03, 0x00);
}

bool GetSerialNumber2Command::parseResponse(unsigned char *data, unsigned int length)
{
    if (!VorxCommand::parseResponse(data, length))
        return false;
    resetParams();
    // The 12 raw bytes become 24 upper-case hex digits in the order received: 0x0A, 0xFF starts
    // the text with "0AFF". The explicit length keeps zero bytes inside the id and leaves out the
    // checksum in byte 12.
    chipId = QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(data), 12).toHex().toUpper());
    return true;
}

void GetSerialNumber2Command::resetParams()
{
    chipId.clear();
}

// --- GetEnvironmentCommand
GetEnvironmentCommand::GetEnvironmentCommand()
    : VorxCommand(QStringLiteral("GetEnvironmentCommand"))
{
}

QString GetEnvironmentCommand::debugPrint() const
{
    return QStringLiteral("Environment decoding: Temperature=%1  Humidity=%2  Pressure=%3")
        .arg(temperature)
        .arg(humidity)
        .arg(pressure);
}

void GetEnvironmentCommand::prepareCommand(unsigned char *buffer, unsigned int &length) const
{
    length = FillBuf(buffer, 0xC3, 0x00, 0x00);
}

bool GetEnvironmentCommand::parseResponse(unsigned char *data, unsigned int length)
{
    if (!VorxCommand::parseResponse(data, length))
        return false;
    // Three pairs, high byte first, stored as received without scaling: 0x01, 0x2C gives 300.
    temperature = be16(data);
    humidity = be16(data + 2);
    pressure = be16(data + 4);
    return true;
}

void GetEnvironmentCommand::resetParams()
{
    temperature = humidity = pressure = 0;
}

// --- GetCoilVoltageCommand
GetCoilVoltageCommand::GetCoilVoltageCommand()
    : VorxCommand(QStringLiteral("GetCoilVoltageCommand"))
{
}

QString GetCoilVoltageCommand::debugPrint() const
{
    return QStringLiteral("Coil voltage: %1").arg(voltage, 0, 'g');
}

void GetCoilVoltageCommand::prepareCommand(unsigned char *buffer, unsigned int &length) const
{
    length = FillBuf(buffer, 0xC5, 0x00, 0x00);
}

bool GetCoilVoltageCommand::parseResponse(unsigned char *data, unsigned int length)
{
    if (!VorxCommand::parseResponse(data, length))
        return false;
    // Low byte first, stored unscaled: 0x10, 0x27 gives 10000.
    voltage = le16(data);
    return true;
}

void GetCoilVoltageCommand::resetParams()
{
    voltage = 0;
}

// --- set commands
SetDischargeEnergyCommand::SetDischargeEnergyCommand()
    : VorxCommand(QStringLiteral("SetDischargeEnergyCommand"))
{
}

QString SetDischargeEnergyCommand::debugPrint() const
{
    return QStringLiteral("Voltage code: %1").arg(voltageCode);
}

void SetDischargeEnergyCommand::prepareCommand(unsigned char *buffer, unsigned int &length) const
{
    length = FillBuf(buffer, 0xC9, voltageCode, 0x00);
}

SetVideoCameraParametersCommand::SetVideoCameraParametersCommand()
    : VorxCommand(QStringLiteral("SetVideoCameraParametersCommand"))
{
}

QString SetVideoCameraParametersCommand::debugPrint() const
{
    return QStringLiteral("Black level: %1 Gain: %2").arg(blackLevel).arg(gain);
}

void SetVideoCameraParametersCommand::prepareCommand(unsigned char *buffer, unsigned int &length) const
{
    // Gain goes first and black level second, the reverse of the order in which the fields are
    // declared and printed.
    length = FillBuf(buffer, 0xCE, gain, blackLevel);
}

SetPulseParametersCommand::SetPulseParametersCommand()
    : VorxCommand(QStringLiteral("SetPulseParametersCommand"))
{
}

QString SetPulseParametersCommand::debugPrint() const
{
    return QStringLiteral("Frequency code: %1 Pulse width: %2").arg(frequencyCode).arg(pulseWidth);
}

void SetPulseParametersCommand::prepareCommand(unsigned char *buffer, unsigned int &length) const
{
    length = FillBuf(buffer, 0xCA, frequencyCode, pulseWidth);
}

StartCommand::StartCommand(DeviceType::Type type)
    : VorxCommand(QStringLiteral("StartCommand"))
    , deviceType(type)
{
}

// Translates startMode to the byte sent. Modes 1, 2 and 3 give 2, 3 and 4 for each device type;
// mode 0 gives 1, except on LUMETRA2, where it gives 0. A mode outside 0..3 also gives 0, the same
// byte as mode 0 on LUMETRA2.
unsigned char StartCommand::modeByte() const
{
    switch (startMode) {
    case 0:
        return deviceType == DeviceType::LUMETRA2 ? 0x00 : 0x01;
    case 1:
        return 0x02;
    case 2:
        return 0x03;
    case 3:
        return 0x04;
    default:
        return 0x00;
    }
}

void StartCommand::prepareCommand(unsigned char *buffer, unsigned int &length) const
{
    // The mode travels in the second parameter, with the first fixed at 0: mode 1 sends C2 00 02
    // C0.
    length = FillBuf(buffer, 0xC2, 0x00, modeByte());
}
