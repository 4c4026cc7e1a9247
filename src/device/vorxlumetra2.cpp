/*
 * Extends the first generation's open, read and write steps with further commands, each sent
 * through the inherited sendCommand(). The open fails if any of its queries fails, and the chip
 * identifier is set only after all of them succeeded.
 */
#include "vorxlumetra2.h"

#include "deviceservices.h"

VorxLumetra2::VorxLumetra2(QObject *parent)
    : VorxLumetra(parent)
{
    setDeviceType(DeviceType::LUMETRA2);
    if (DeviceParameter *frequency = findParam(QStringLiteral("frequency")))
        frequency->setReadOnly(false);
    addOwnParameter("pulsewidth", staticMetaObject.className(), QT_TR_NOOP("Power level [0..100]"), 0, 255,
                    false);
}

bool VorxLumetra2::internalOpen()
{
    // This already runs readParams() below, as the base open calls it virtually.
    if (!VorxLumetra::internalOpen())
        return false;
    GetProtocolVersionCommand protocol;
    if (!sendCommand(protocol)) {
        DeviceServices::log(QStringLiteral("Can't get protocol version number"));
        return false;
    }
    GetFirmwareCommand firmware;
    if (!sendCommand(firmware)) {
        DeviceServices::log(QStringLiteral("Can't get firmware information"));
        return false;
    }
    GetSerialNumber2Command serial;
    if (!sendCommand(serial)) {
        DeviceServices::log(QStringLiteral("Can't get chip id"));
        return false;
    }
    setChipId(serial.chipId);
    return true;
}

bool VorxLumetra2::readParams()
{
    GetDeviceState2Command state2;
    if (!sendCommand(state2))
        return false;
    setParameter(QStringLiteral("pulsewidth"), state2.pulseWidth);
    // The base part comes last because it emits parametersChanged(); by then the pulse width is up
    // to date as well.
    return VorxLumetra::readParams();
}

bool VorxLumetra2::internalWriteParams(const QStringList &names)
{
    // Both values travel in one command, so a change of either sends the other with its current
    // value.
    if (names.contains(QStringLiteral("frequency")) || names.contains(QStringLiteral("pulsewidth"))) {
        SetPulseParametersCommand cmd;
        cmd.frequencyCode = static_cast<unsigned char>(paramInt(QStringLiteral("frequency")) & 0xFF);
        cmd.pulseWidth = static_cast<unsigned char>(paramInt(QStringLiteral("pulsewidth")) & 0xFF);
        if (!sendCommand(cmd))
            return false;
    }
    return VorxLumetra::internalWriteParams(names);
}

bool VorxLumetra2::makeScan(QList<QByteArray> &images, bool &compressed, int finger, bool receiveOnly)
{
    Q_UNUSED(finger)
    compressed = false;
    images.clear();
    QByteArray image;
    // The camera's power is not checked before the discharge, unlike in the first generation's
    // scan.
    if (!captureImage(image, receiveOnly ? TransferOnly : DischargeAndTransfer, false))
        return false;
    images.append(image);
    return true;
}
