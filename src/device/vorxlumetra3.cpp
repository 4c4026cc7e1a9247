/*
 * Drives a device that describes itself: on open it sends a list of named, typed values, from
 * which the chip identifier, image size and model are taken. Parameter lists in both directions
 * end with a zero byte and are followed by a checksum byte, gathered by a ChecksumDevice around
 * the port. A scan sends one command, reads a count and then that many raw or run-length coded
 * pictures. Their size comes from the list, so the open must come first. A failed scan is tried
 * again after a probe exchange.
 */
#include "vorxlumetra3.h"

#include "checksumdevice.h"
#include "deviceservices.h"
#include "vorxhardware.h"

#include <QDataStream>
#include <QImage>

namespace {

const QString kFirstByteKey = QStringLiteral("device3/firstByteWaitTime");
const QString kImageWaitKey = QStringLiteral("device3/imageWaitTime");

struct KnownParam
{
    const char *name;
    const char *description;
    QVariant min;
    QVariant max;
    bool readOnly;
};

// The device sends only name, type and value; this table adds description, range and write
// permission. The translation context used here must equal the one annotate() passes on, or the
// texts would not be found.
const std::vector<KnownParam> &knownParams()
{
    static const std::vector<KnownParam> table = {
        { "chip_id", QT_TRANSLATE_NOOP("VorxLumetra3", "Chip ID"), 0, 0, true },
        { "width", QT_TRANSLATE_NOOP("VorxLumetra3", "Width"), QVariant(), QVariant(), true },
        { "height", QT_TRANSLATE_NOOP("VorxLumetra3", "Height"), QVariant(), QVariant(), true },
        { "device_type", QT_TRANSLATE_NOOP("VorxLumetra3", "Device type"), 0, 0, true },
        { "hi_volt", QT_TRANSLATE_NOOP("VorxLumetra3", "Power level"), 0, 500, false },
        { "advance", QT_TRANSLATE_NOOP("VorxLumetra3", "Advance"), 20, 5100, false },
        { "gain", QT_TRANSLATE_NOOP("VorxLumetra3", "Black level"), 0, 255, false },
        { "sync", QT_TRANSLATE_NOOP("VorxLumetra3", "Sync"), 0, 255, false },
        { "freq", QT_TRANSLATE_NOOP("VorxLumetra3", "Frequency"), 0, 30, false },
        { "battery", QT_TRANSLATE_NOOP("VorxLumetra3", "Battery"), 0, 100, true },
        { "cable", QT_TRANSLATE_NOOP("VorxLumetra3", "Cable"), 0, 1, true },
        { "version", QT_TRANSLATE_NOOP("VorxLumetra3", "Version"), 0, 0, true },
        { "fan_on", QT_TRANSLATE_NOOP("VorxLumetra3", "Fan on"), 0, 1, false },
        { "fan_timeout", QT_TRANSLATE_NOOP("VorxLumetra3", "Fan timeout"), 0, 255, false },
        { "left_cut", QT_TRANSLATE_NOOP("VorxLumetra3", "Left cut"), 0, 512, false },
    };
    return table;
}

} // namespace

VorxLumetra3::VorxLumetra3(QObject *parent)
    : VorxDevice(parent)
{
    setDeviceType(DeviceType::LUMETRA3);
    // scan() uses the first wait for the count byte and the second for the reads after it, the
    // probe answer in makeScan() included.
    m_firstByteWait = DeviceServices::intValue(kFirstByteKey, 500);
    m_imageWait = DeviceServices::intValue(kImageWaitKey, 2500);
}

VorxLumetra3::~VorxLumetra3()
{
    DeviceServices::setValue(kFirstByteKey, m_firstByteWait);
    DeviceServices::setValue(kImageWaitKey, m_imageWait);
}

// The whole text must match, case included; only the first name has two accepted spellings. Any
// other text, an empty one too, gives the general third-generation type.
DeviceType::Type VorxLumetra3::typeFromText(const QString &text)
{
    if (text == QLatin1String("Lumetra Tobbin") || text == QLatin1String("Lumetra tobbin"))
        return DeviceType::TOBBIN;
    if (text == QLatin1String("Lumetra Veldra"))
        return DeviceType::VELDRA;
    if (text == QLatin1String("Lumetra Kesto"))
        return DeviceType::KESTO;
    return DeviceType::LUMETRA3;
}

bool VorxLumetra3::calibrated() const
{
    if (type() == DeviceType::VELDRA)
        return false;
    return VorxDevice::calibrated();
}

// Goes by the list the device sent, so the answer is false until a list naming fan_on has been
// read.
bool VorxLumetra3::haveFan() const
{
    return findParam(QStringLiteral("fan_on")) != nullptr;
}

int VorxLumetra3::fanTimeout() const
{
    const DeviceParameter *p = findParam(QStringLiteral("fan_timeout"));
    return p ? p->value().toInt() : 0;
}

bool VorxLumetra3::setFan(bool on)
{
    if (!haveFan())
        return true;
    return writeParams({ { QStringLiteral("fan_on"), on ? 1 : 0 } });
}

// Ticks send nothing to this device; scan() refreshes the battery level by reading the list again.
void VorxLumetra3::processTicker(int counter)
{
    Q_UNUSED(counter)
}

// Success only means that the port took the byte; no acknowledgement is read here.
bool VorxLumetra3::sendCommand(unsigned char code)
{
    DeviceServices::log(QStringLiteral("Sending 0x%1").arg(code, 0, 16));
    if (!m_hardware)
        return false;
    const char c = static_cast<char>(code);
    return m_hardware->write(&c, 1) == 1;
}

bool VorxLumetra3::sendCommand(const unsigned char *data, unsigned long length)
{
    DeviceServices::log(QStringLiteral("Sending %1").arg(VorxDevice::dumpBuffer(data, length)));
    if (!m_hardware)
        return false;
    return m_hardware->write(reinterpret_cast<const char *>(data), static_cast<qint64>(length))
        == static_cast<qint64>(length);
}

bool VorxLumetra3::internalOpen()
{
    return internalReadParams(true);
}

bool VorxLumetra3::readParams()
{
    return internalReadParams(false);
}

// Consumes the closing zero byte. A null string stands for a failed read or for a text that
// reached maxTextLength, an empty one for a text without characters.
QString VorxLumetra3::readLine(QIODevice *device)
{
    QString text;
    for (;;) {
        char c;
        if (device->read(&c, 1) != 1)
            return QString();
        if (c == '\0')
            return text;
        text.append(QChar::fromLatin1(c));
        if (text.size() >= maxTextLength)
            return QString();
    }
}

// A record is a length byte, the name, a type byte and the value. A zero length ends the list, and
// so does a read that fails before the value; the checksum test in readParamsList() then decides
// whether the list is taken. A failure in the value itself gives Failed. The parameter is handed
// out only with Record; otherwise it stays null.
VorxLumetra3::RecordResult VorxLumetra3::readOneParam(QIODevice *device, DeviceParameter *&parameter)
{
    parameter = nullptr;
    QDataStream in(device);
    in.setByteOrder(QDataStream::LittleEndian);
    // With the default precision the stream would read eight bytes for a float instead of four and
    // lose its place in the list.
    in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    quint8 nameLength = 0;
    in >> nameLength;
    if (in.status() != QDataStream::Ok || nameLength == 0)
        return RecordResult::End;
    QByteArray name(nameLength, '\0');
    if (in.readRawData(name.data(), nameLength) != nameLength)
        return RecordResult::End;
    quint8 type = 0;
    in >> type;
    if (in.status() != QDataStream::Ok)
        return RecordResult::End;

    auto *p = new DeviceParameter(static_cast<DeviceParameter::Type>(type), QString::fromLatin1(name),
                                  QString(), QVariant(), QVariant(), true, this);
    QVariant value;
    if (type == DeviceParameter::Float) {
        float f = 0;
        in >> f;
        value = static_cast<double>(f);
    } else if (type == DeviceParameter::Integer) {
        qint32 i = 0;
        in >> i;
        value = static_cast<int>(i);
    } else {
        // Any type other than the two numeric ones is read as text. QDataStream keeps no
        // read-ahead of its own, so this read goes on right behind the type byte. An empty text
        // fails the list as well.
        const QString text = readLine(device);
        if (text.isEmpty()) {
            delete p;
            return RecordResult::Failed;
        }
        value = text;
    }
    if (in.status() != QDataStream::Ok) {
        delete p;
        return RecordResult::Failed;
    }
    p->setValue(value);
    DeviceServices::log(p->toString());
    parameter = p;
    return RecordResult::Record;
}

bool VorxLumetra3::readParamsList()
{
    deleteParameters();
    if (!sendCommand(0xC1))
        return false;
    // The wrapper sees the list alone: the command byte went out before it, and the checksum byte
    // is read from the port itself, so neither enters the sum.
    ChecksumDevice wrapper(m_hardware);
    if (!wrapper.open(QIODevice::ReadWrite))
        return false;
    for (;;) {
        DeviceParameter *p = nullptr;
        const RecordResult r = readOneParam(&wrapper, p);
        if (r == RecordResult::End)
            break;
        if (r == RecordResult::Failed)
            return false;
        addParameter(p);
        if (parameters().size() > maxParameters) {
            DeviceServices::log(QStringLiteral("Too many parameters"));
            return false;
        }
    }
    wrapper.close();
    char checksum = 0;
    if (m_hardware->read(&checksum, 1) != 1) {
        DeviceServices::log(QStringLiteral("Cant read checksum."));
        return false;
    }
    // The list bytes and their terminating 0 must XOR to the checksum byte; a corrupt list is
    // never taken (its values would be written back to the device).
    if (static_cast<unsigned char>(checksum) != wrapper.checksumR()) {
        DeviceServices::log(QStringLiteral("Wrong checksum 0x%1, expected 0x%2")
                                .arg(static_cast<unsigned char>(checksum), 0, 16)
                                .arg(wrapper.checksumR(), 0, 16));
        return false;
    }
    return true;
}

void VorxLumetra3::annotate(DeviceParameter *p, bool opening)
{
    const QString name = p->name();
    for (const KnownParam &k : knownParams()) {
        if (name != QLatin1String(k.name))
            continue;
        if (!opening
            && (name == QLatin1String("chip_id") || name == QLatin1String("width")
                || name == QLatin1String("height")))
            break;
        p->setAddData(QString::fromUtf8(k.description), k.min, k.max, k.readOnly, "VorxLumetra3");
        return;
    }
    // A name the table does not know gets no range or description but may be written.
    p->setReadOnly(false);
}

bool VorxLumetra3::internalReadParams(bool opening)
{
    if (!readParamsList()) {
        deleteParameters();
        return false;
    }
    for (DeviceParameter *p : parameters()) {
        const QString name = p->name();
        // Chip identifier, image size and type are taken at open only; later reads leave them as
        // they are.
        if (opening) {
            if (name == QLatin1String("chip_id")) {
                setChipId(p->value().toString());
            } else if (name == QLatin1String("width")) {
                // Width and height come in separate records, so each one keeps the other half of
                // the size: a width of 640 gives 640 x the old height until the height arrives.
                // That is why the size is tested only after the loop.
                setImageSize(QSize(p->value().toInt(), imageSize().height()));
            } else if (name == QLatin1String("height")) {
                setImageSize(QSize(imageSize().width(), p->value().toInt()));
            } else if (name == QLatin1String("device_type")) {
                setDeviceType(typeFromText(p->value().toString()));
            }
        }
        // Starts the minute after which scan() reads the list again.
        if (name == QLatin1String("battery")) {
            m_batteryPowered = true;
            m_batteryTimer.start();
        }
        annotate(p, opening);
    }
    // Done after the loop because the type record may come behind hi_volt, and because annotate()
    // sets the maximum to 500 on each read.
    if (type() == DeviceType::VELDRA) {
        if (DeviceParameter *p = findParam(QStringLiteral("hi_volt")))
            p->setMax(10000);
    }
    if (opening) {
        const QSize s = imageSize();
        if (s.width() <= 0 || s.height() <= 0 || qint64(s.width()) * s.height() > maxImageBytes) {
            DeviceServices::log(QStringLiteral("Wrong image size"));
            deleteParameters();
            return false;
        }
    }
    emit parametersChanged();
    return true;
}

// Names that are unknown or read-only are left out; if none remains, a list of just the closing
// zero is sent. An integer named freq takes 1 + 4 + 1 + 4 = 10 bytes, and the closing zero makes
// 11.
bool VorxLumetra3::internalWriteParams(const QStringList &names)
{
    DeviceServices::log(QStringLiteral("Start writing parameters..."));
    QByteArray buffer;
    {
        QDataStream out(&buffer, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out.setFloatingPointPrecision(QDataStream::SinglePrecision);
        for (const QString &name : names) {
            const DeviceParameter *p = findParam(name);
            if (!p || p->readOnly())
                continue;
            DeviceServices::log(p->toString());
            // The length has to fit into its single byte, hence the cut at 255.
            const QByteArray latin = name.toLatin1().left(255);
            out << static_cast<quint8>(latin.size());
            out.writeRawData(latin.constData(), latin.size());
            out << static_cast<quint8>(p->type());
            if (p->type() == DeviceParameter::Float) {
                out << static_cast<float>(p->value().toDouble());
            } else if (p->type() == DeviceParameter::Integer) {
                out << static_cast<qint32>(p->value().toInt());
            } else {
                const QByteArray text = p->value().toString().toUtf8();
                out.writeRawData(text.constData(), text.size());
                out << static_cast<quint8>(0);
            }
        }
        out << static_cast<quint8>(0);
    }
    // Sent outside the wrapper, so that the checksum covers the list alone.
    if (!sendCommand(0xCE))
        return false;
    DeviceServices::log(VorxDevice::dumpBuffer(buffer));
    ChecksumDevice wrapper(m_hardware);
    if (!wrapper.open(QIODevice::ReadWrite))
        return false;
    if (wrapper.write(buffer) < buffer.size())
        return false;
    wrapper.close();
    const unsigned char checksum = wrapper.checksumW();
    DeviceServices::log(QStringLiteral("Writing checksum 0x%1").arg(checksum, 0, 16));
    const char c = static_cast<char>(checksum);
    return m_hardware->write(&c, 1) == 1;
}

bool VorxLumetra3::scan(QList<QByteArray> &images, bool &compressed, int finger)
{
    images.clear();
    if (m_batteryPowered && m_batteryTimer.elapsed() > 60000) {
        // Restarted before the read, so that a read that fails is tried again after another minute
        // and not at every scan.
        m_batteryTimer.restart();
        readParams();
    }
    // This model is told the finger: 7 sends C3 07 (hex). A finger outside 0..9 falls back to the
    // general command.
    if (type() == DeviceType::KESTO && finger >= 0 && finger <= 9) {
        const unsigned char cmd[2] = { 0xC3, static_cast<unsigned char>(finger) };
        if (!sendCommand(cmd, 2))
            return false;
    } else if (!sendCommand(0xC2)) {
        return false;
    }
    DeviceServices::log(QStringLiteral("Start receive image"));
    m_hardware->setTimeout(static_cast<unsigned int>(qMax(0, m_firstByteWait)));
    char countByte = 0;
    const qint64 gotCount = m_hardware->read(&countByte, 1);
    // Set before the count is tested, so that the image wait is in force after a failed scan too.
    m_hardware->setTimeout(static_cast<unsigned int>(qMax(0, m_imageWait)));
    if (gotCount != 1)
        return false;
    // Taken as unsigned, since a plain char may be signed and 200 would then become -56.
    const int count = static_cast<unsigned char>(countByte);
    if (count == 0) {
        DeviceServices::log(QStringLiteral("Wrong number of images"));
        return false;
    }
    const int pixels = imageSize().width() * imageSize().height();
    if (pixels <= 0 || pixels > maxImageBytes)
        return false;
    for (int i = 0; i < count; ++i) {
        DeviceServices::log(QStringLiteral("Receive image %1/%2").arg(i).arg(count));
        QByteArray image(pixels, '\0');
        char format = 0;
        if (m_hardware->read(&format, 1) != 1)
            return false;
        if (format == 0) {
            compressed = false;
            DeviceServices::log(QStringLiteral("Uncompressed image"));
            const qint64 got = m_hardware->read(image.data(), pixels);
            DeviceServices::log(QStringLiteral("Received bytes %1/%2").arg(qMax<qint64>(got, 0)).arg(pixels));
            if (got < pixels) {
                writeBadImage(image);
                return false;
            }
        } else if (format == 1) {
            compressed = true;
            DeviceServices::log(QStringLiteral("Compressed image"));
            int filled = 0;
            char *dst = image.data();
            while (filled < pixels) {
                unsigned char run[2];
                // The length is read alone because a zero length ends the picture and no value
                // byte is expected behind it.
                if (m_hardware->read(reinterpret_cast<char *>(run), 1) != 1)
                    return false;
                const int length = run[0];
                if (length == 0)
                    break;
                if (m_hardware->read(reinterpret_cast<char *>(run + 1), 1) != 1)
                    return false;
                // Tested before the fill, as memset would otherwise write past the picture: with
                // 100 pixels and 90 filled, a run of 20 would reach 110 and is refused.
                if (filled + length > pixels) {
                    DeviceServices::log(
                        QStringLiteral("To many image bytes %1/%2").arg(filled + length).arg(pixels));
                    return false;
                }
                memset(dst + filled, run[1], static_cast<size_t>(length));
                filled += length;
            }
            if (filled < pixels) {
                DeviceServices::log(QStringLiteral("Image too small: %1/%2").arg(filled).arg(pixels));
                writeBadImage(image);
                return false;
            }
        } else {
            DeviceServices::log(
                QStringLiteral("Wrong image format: %1").arg(static_cast<unsigned char>(format)));
            return false;
        }
        // Pictures received before a later failure stay in the list, so it counts only when scan()
        // returns true.
        images.append(image);
    }
    return true;
}

// Each attempt is a complete scan, whatever receiveOnly says, and scan() clears the pictures of
// the attempt before.
bool VorxLumetra3::makeScan(QList<QByteArray> &images, bool &compressed, int finger, bool receiveOnly)
{
    Q_UNUSED(receiveOnly)
    for (int i = 0; i < scanAttempts; ++i) {
        if (scan(images, compressed, finger))
            return true;
        DeviceServices::log(QStringLiteral("Try to make scan again %1/%2").arg(i).arg(scanAttempts));
        static const unsigned char probe[4] = { 0xC0, 0x00, 0x00, 0xC0 };
        if (!sendCommand(probe, 4))
            return false;
        char answer[12];
        // All twelve bytes must arrive before the next attempt, but their content is not looked
        // at. A device that does not answer ends the attempts at once.
        if (m_hardware->read(answer, 12) < 12) {
            DeviceServices::log(QStringLiteral("Cant read answer."));
            return false;
        }
    }
    return false;
}

void VorxLumetra3::writeBadImage(const QByteArray &image)
{
    const QSize s = imageSize();
    // The copy below takes width * height bytes, so a shorter buffer would be read past its end.
    if (s.width() <= 0 || s.height() <= 0 || image.size() < s.width() * s.height())
        return;
    QImage picture(s, QImage::Format_Indexed8);
    DeviceServices::createGrayscalePalette(picture);
    // Copied row by row because QImage pads each line to a multiple of four bytes: a width of 510
    // takes 512 bytes there but 510 in the received picture.
    for (int y = 0; y < s.height(); ++y)
        memcpy(picture.scanLine(y), image.constData() + y * s.width(), static_cast<size_t>(s.width()));
    DeviceServices::writeImage(picture, QStringLiteral("bad_"));
}
