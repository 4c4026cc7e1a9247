/*
 * Talks to the device in closed exchanges: a command goes out, a three-byte notice comes back,
 * then the answer if the command has one. Opening stores the reported geometry in m_imageSize, on
 * which frame reception depends, so a capture needs a successful open first. A scan looks after
 * the camera's power, starts the discharge, takes the notices that follow, requests the raw frame
 * and converts it to the output size. A notice left unread would be taken for the acknowledgement
 * of the next command.
 */
#include "vorxlumetra.h"

#include "deviceservices.h"
#include "vorxhardware.h"

#include <QThread>
#include <vector>

VorxLumetra::VorxLumetra(QObject *parent)
    : VorxDevice(parent)
{
    setDeviceType(DeviceType::LUMETRA);
    const char *const context = staticMetaObject.className();
    addOwnParameter("blacklevel", context, QT_TR_NOOP("Black level [0..255]"), 0, 255, false);
    addOwnParameter("gain", context, QT_TR_NOOP("Gain [0..255]"), 0, 255, false);
    addOwnParameter("voltage", context, QT_TR_NOOP("Discharge energy [0..255]"), 0, 255, false);
    // The unit is 100 Hz, so 5..100 stands for 500 Hz to 10 kHz. Read-only here, as
    // internalWriteParams() of this class does not send it.
    addOwnParameter("frequency", context, QT_TR_NOOP("Frequency, x100 Hz"), 5, 100, true);
}

int VorxLumetra::paramInt(const QString &name) const
{
    const DeviceParameter *p = findParam(name);
    return p ? p->value().toInt() : 0;
}

bool VorxLumetra::sendCommand(VorxCommand &command) const
{
    if (!m_hardware)
        return false;
    const unsigned int responseSize = command.getResponseSize();
    // The buffer carries first the command and then its answer, so it is sized for the larger: 4
    // bytes for a command without an answer, 12 for one that answers with 12.
    std::vector<unsigned char> buffer(std::max(4u, responseSize));
    unsigned int length = 0;
    command.prepareCommand(buffer.data(), length);
    DeviceServices::log(QStringLiteral("Sending %1 %2")
                            .arg(command.getCommandName(), VorxDevice::dumpBuffer(buffer.data(), length)));
    if (m_hardware->write(reinterpret_cast<const char *>(buffer.data()), length) <= 0)
        return false;
    // The notice precedes the answer on the wire; reading the answer first would take the notice
    // for data.
    if (!receiveNotification(Acknowledge))
        return false;
    if (responseSize == 0)
        return true;
    // A short answer is passed on with its real length, and parseResponse() decides whether it
    // will do.
    const qint64 got = m_hardware->read(reinterpret_cast<char *>(buffer.data()), responseSize);
    if (got <= 0)
        return false;
    DeviceServices::log(QStringLiteral("Read response: %1")
                            .arg(VorxDevice::dumpBuffer(buffer.data(), static_cast<size_t>(got))));
    if (!command.parseResponse(buffer.data(), static_cast<unsigned int>(got)))
        return false;
    DeviceServices::log(command.debugPrint());
    return true;
}

// The last byte must be the XOR of the first two: 45 01 44 (hex) passes because 45 ^ 01 = 44,
// while 45 01 45 fails.
bool VorxLumetra::receiveNotification(InboundCommands kind) const
{
    unsigned char packet[3];
    if (!receivePacketWithMarkerDetection(packet, 3, 0x45))
        return false;
    DeviceServices::log(QStringLiteral("Receive inbound command: %1").arg(VorxDevice::dumpBuffer(packet, 3)));
    // The kind expected is not looked at: a well-formed notice answers the request whatever its
    // code (devices send codes the protocol gives no meaning to).
    Q_UNUSED(kind)
    return packet[2] == (packet[0] ^ packet[1]);
}

// Reads one byte at a time so that nothing behind the packet is consumed. With marker 45 (hex),
// the bytes 00 FF 45 01 44 give two noise bytes and the packet 45 01 44. The marker is looked for
// only at the start; later bytes are stored whatever their value.
bool VorxLumetra::receivePacketWithMarkerDetection(unsigned char *buffer, unsigned int length,
                                                   unsigned char marker) const
{
    if (length == 0)
        return true;
    if (!m_hardware)
        return false;
    QByteArray noise;
    unsigned int collected = 0;
    while (collected < length) {
        char c;
        if (m_hardware->read(&c, 1) != 1)
            return false;
        const unsigned char b = static_cast<unsigned char>(c);
        if (collected == 0 && b != marker) {
            noise.append(c);
            if (noise.size() > maxNoiseBytes) {
                DeviceServices::log(QStringLiteral("Too many noise bytes: %1").arg(noise.size()));
                return false;
            }
            continue;
        }
        buffer[collected++] = b;
    }
    if (!noise.isEmpty())
        DeviceServices::log(QStringLiteral("Noise bytes: %1").arg(VorxDevice::dumpBuffer(noise)));
    return true;
}

bool VorxLumetra::internalOpen()
{
    m_imageSize.resetParams();
    const bool ok = sendCommand(m_imageSize);
    if (ok && m_imageSize.outputWidth > 0 && m_imageSize.outputHeight > 0) {
        // The products are formed in 64 bits, so that very large sides cannot wrap round to a
        // small number and pass the limit below.
        const qint64 frame = qint64(m_imageSize.inputWidth) * m_imageSize.inputHeight;
        const qint64 output = qint64(m_imageSize.outputWidth) * m_imageSize.outputHeight;
        // The conversion needs a useful area inside the border and a frame that fits in memory.
        if (2 * m_imageSize.border >= m_imageSize.inputWidth
            || 2 * m_imageSize.border >= m_imageSize.inputHeight || frame > maxFrameBytes
            || output > maxFrameBytes) {
            DeviceServices::log(QStringLiteral("Wrong image size"));
            return false;
        }
        setImageSize(QSize(m_imageSize.outputWidth, m_imageSize.outputHeight));
        // The call is virtual: a derived driver's own readParams() runs here, before the rest of
        // that driver's open.
        return readParams();
    }
    DeviceServices::log(QStringLiteral("Wrong image size"));
    return false;
}

bool VorxLumetra::readParams()
{
    GetDeviceStateCommand state;
    if (!sendCommand(state))
        return false;
    setParameter(QStringLiteral("blacklevel"), state.blackLevel);
    setParameter(QStringLiteral("gain"), state.gain);
    setParameter(QStringLiteral("voltage"), state.voltageCode);
    setParameter(QStringLiteral("frequency"), state.impulseLengthCode);
    emit parametersChanged();
    return true;
}

// Stops at the first command that fails, so the discharge energy may already be changed when false
// is returned. Black level and gain share one command: a change of either sends both, the other
// with its current value.
bool VorxLumetra::internalWriteParams(const QStringList &names)
{
    if (names.contains(QStringLiteral("voltage"))) {
        SetDischargeEnergyCommand cmd;
        cmd.voltageCode = static_cast<unsigned char>(paramInt(QStringLiteral("voltage")) & 0xFF);
        if (!sendCommand(cmd))
            return false;
    }
    if (names.contains(QStringLiteral("blacklevel")) || names.contains(QStringLiteral("gain"))) {
        SetVideoCameraParametersCommand cmd;
        cmd.blackLevel = static_cast<unsigned char>(paramInt(QStringLiteral("blacklevel")) & 0xFF);
        cmd.gain = static_cast<unsigned char>(paramInt(QStringLiteral("gain")) & 0xFF);
        if (!sendCommand(cmd))
            return false;
    }
    return true;
}

void VorxLumetra::processTicker(int counter)
{
    // The type test keeps derived drivers, which inherit this slot, from polling. The state
    // received is dropped; the parameters change only through readParams().
    if (counter % 5 == 0 && type() == DeviceType::LUMETRA) {
        GetDeviceStateCommand state;
        sendCommand(state);
    }
}

bool VorxLumetra::makeScan(QList<QByteArray> &images, bool &compressed, int finger, bool receiveOnly)
{
    Q_UNUSED(finger)
    compressed = false;
    images.clear();
    if (!receiveOnly) {
        checkAnalogCameraPower();
        if (!analogCameraStartAndDigitizeImage(DischargeAndTransfer))
            return false;
    }
    QByteArray image;
    if (!receiveImageFromAnalogCamera(image))
        return false;
    images.append(image);
    return true;
}

bool VorxLumetra::captureImage(QByteArray &image, int mode, bool checkPower) const
{
    if (mode != TransferOnly) {
        if (checkPower)
            checkAnalogCameraPower();
        if (!analogCameraStartAndDigitizeImage(mode))
            return false;
    }
    return receiveImageFromAnalogCamera(image);
}

// Switches the camera on only if the device reports it off, so the warm-up wait is not paid on
// every scan.
bool VorxLumetra::checkAnalogCameraPower() const
{
    GetDeviceStateCommand state;
    if (!sendCommand(state))
        return false;
    if (state.cameraOn)
        return true;
    return ensureCameraTurnedOn();
}

bool VorxLumetra::ensureCameraTurnedOn() const
{
    StartCommand start(type());
    start.startMode = 1;
    // Switching on brings two notices: sendCommand() takes the first, and the second is awaited
    // here. The sleep then holds up the whole device thread, 3000 ms by default.
    if (sendCommand(start) && receiveNotification(Acknowledge)) {
        if (m_cameraOnDelay > 0)
            QThread::msleep(static_cast<unsigned long>(m_cameraOnDelay));
        return true;
    }
    return false;
}

bool VorxLumetra::analogCameraStartAndDigitizeImage(int mode) const
{
    StartCommand start(type());
    // DischargeAndTransfer gives start mode 2, TransferOnly 3, and any other value 1.
    start.startMode = mode == DischargeAndTransfer ? 2 : (mode == TransferOnly ? 3 : 1);
    const bool ok = sendCommand(start);
    // Beyond the acknowledgement taken by sendCommand(), a discharge brings two more notices and a
    // plain start one; a transfer is followed by the frame itself, so none may be awaited.
    if (ok && mode != TransferOnly) {
        bool notices = receiveNotification(Acknowledge);
        if (notices && mode == DischargeAndTransfer)
            notices = receiveNotification(Acknowledge);
        if (!notices) {
            // Late bytes are drained so that the next command does not read them as its notice.
            // The result still tells only whether the start command was acknowledged.
            char sink[1024];
            m_hardware->read(sink, sizeof(sink));
        }
    }
    return ok;
}

bool VorxLumetra::receiveImageFromAnalogCamera(QByteArray &image) const
{
    StartCommand start(type());
    start.startMode = 3;
    if (!sendCommand(start))
        return false;
    const int iw = m_imageSize.inputWidth;
    const int ih = m_imageSize.inputHeight;
    const int ow = m_imageSize.outputWidth;
    const int oh = m_imageSize.outputHeight;
    const int b = m_imageSize.border;
    if (iw <= 2 * b || ih <= 2 * b || ow <= 0 || oh <= 0)
        return false;
    image = QByteArray(ow * oh, '\0');
    QByteArray raw(iw * ih, '\0');
    DeviceServices::log(QStringLiteral("Start receive image"));
    // A raw frame takes several seconds on the wire; give the read the time the frame needs.
    const unsigned int oldTimeout = m_hardware->timeout();
    // A 640 x 480 frame has 307200 bytes, which gives 2000 + 3840 = 5840 ms. The time-out is only
    // ever raised, and it is put back before the result of the read is tested, so that no return
    // leaves it changed.
    const unsigned int needed = 2000u + static_cast<unsigned int>(raw.size() / 80);
    if (needed > oldTimeout)
        m_hardware->setTimeout(needed);
    const qint64 got = m_hardware->read(raw.data(), raw.size());
    if (needed > oldTimeout)
        m_hardware->setTimeout(oldTimeout);
    if (got <= 0)
        return false;
    if (got < raw.size()) {
        // A part-black frame must never pass as a finger image.
        DeviceServices::log(QStringLiteral("Received bytes %1/%2").arg(got).arg(raw.size()));
        return false;
    }
    DeviceServices::log(QStringLiteral("End receive image"));
    image = convertFrame(raw, iw, ih, ow, oh, b);
    return true;
}

// Cuts the border off and picks the nearest lower source pixel for each output pixel. The raw
// frame must hold iw * ih bytes; this is not tested here. With iw = 100 and b = 10 the useful
// width is 80; for ow = 40, column 39 takes 39 * 80 / 40 = 78, which is raw column 88.
QByteArray VorxLumetra::convertFrame(const QByteArray &raw, int iw, int ih, int ow, int oh, int b)
{
    QByteArray out(ow * oh, '\0');
    const int cw = iw - 2 * b;
    const int ch = ih - 2 * b;
    const char *src = raw.constData();
    char *dst = out.data();
    if (ow == cw && oh == ch) {
        for (int y = 0; y < ch; ++y)
            memcpy(dst + y * cw, src + (b + y) * iw + b, static_cast<size_t>(cw));
        return out;
    }
    for (int y = 0; y < oh; ++y) {
        const int sy = b + static_cast<int>((qint64(y) * ch) / oh);
        const char *row = src + sy * iw;
        for (int x = 0; x < ow; ++x)
            dst[qint64(y) * ow + x] = row[b + static_cast<int>((qint64(x) * cw) / ow)];
    }
    return out;
}
