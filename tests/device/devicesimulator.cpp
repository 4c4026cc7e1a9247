/*
 * Answers capture-device requests byte by byte, with faults mixed in on demand. feed() appends the
 * host's bytes to m_in, process() cuts complete requests off its front, and out() queues the
 * answers in m_out until takeOutput() collects them. The public methods that touch these buffers
 * or the command list take m_mutex; the private ones run with it already held and must not call
 * back into those. paramValue() takes no lock, which lets an image model call it while a picture
 * is being built.
 */
#include "devicesimulator.h"

#include <QDataStream>

namespace {
// XOR of all bytes, 0 for an empty array. Appending the result makes the whole message XOR to 0;
// for example 45 and 00 give 45.
char x8(const QByteArray &b)
{
    unsigned char x = 0;
    for (char c : b)
        x ^= static_cast<unsigned char>(c);
    return static_cast<char>(x);
}
} // namespace

DeviceSimulator::DeviceSimulator(Generation generation)
    : m_generation(generation)
{
    // The order here is the order in which the list is sent. Width and height are only reported
    // values: pictures are sized by imageSize, so a test that changes one has to change the other
    // too.
    params = { { QStringLiteral("chip_id"), 0, QStringLiteral("3C0031000D51333338363233") },
               { QStringLiteral("width"), 1, 20 },
               { QStringLiteral("height"), 1, 10 },
               { QStringLiteral("device_type"), 0, QStringLiteral("Lumetra Tobbin") },
               { QStringLiteral("hi_volt"), 1, 300 },
               { QStringLiteral("gain"), 1, 12 },
               { QStringLiteral("advance"), 2, 100.5 },
               { QStringLiteral("fan_on"), 1, 1 },
               { QStringLiteral("fan_timeout"), 1, 30 },
               { QStringLiteral("custom"), 1, 7 } };
}

// Gives an invalid QVariant for an unknown name, which toInt() turns into 0.
QVariant DeviceSimulator::paramValue(const QString &name) const
{
    for (const Param &p : params)
        if (p.name == name)
            return p.value;
    return QVariant();
}

// Each name is eight characters long, so a probe answer is 3 + 8 + 1 = 12 bytes for every
// generation.
QString DeviceSimulator::kind() const
{
    switch (m_generation) {
    case Gen1:
        return QStringLiteral("05vidcam");
    case Gen2:
        return QStringLiteral("qelmatin");
    case Gen3:
        return QStringLiteral("lumetra3");
    default:
        return QStringLiteral("xxxxxxxx");
    }
}

// A request may arrive in pieces: an incomplete one stays in m_in until a later call brings the
// rest. Answers are queued before this returns.
void DeviceSimulator::feed(const QByteArray &bytes)
{
    QMutexLocker lock(&m_mutex);
    m_in.append(bytes);
    process();
}

QByteArray DeviceSimulator::takeOutput(int maxSize)
{
    QMutexLocker lock(&m_mutex);
    // Noise fills the whole request and leaves m_out untouched, so real answers are still there
    // once the fault is switched off.
    if (m_faults.endlessNoise)
        return QByteArray(maxSize, '\x11');
    const QByteArray part = m_out.left(maxSize);
    m_out.remove(0, part.size());
    return part;
}

int DeviceSimulator::pendingOutput() const
{
    QMutexLocker lock(&m_mutex);
    // Only the announced count is hidden here; takeOutput() still hands the bytes over.
    return m_faults.endlessNoise || m_faults.outputUnannounced ? 0 : m_out.size();
}

QList<QByteArray> DeviceSimulator::commands() const
{
    QMutexLocker lock(&m_mutex);
    return m_commands;
}

void DeviceSimulator::clearCommands()
{
    QMutexLocker lock(&m_mutex);
    m_commands.clear();
}

void DeviceSimulator::out(const QByteArray &bytes)
{
    // A silent device still records commands and applies settings; only its answers are dropped.
    if (!m_faults.silent)
        m_out.append(bytes);
}

void DeviceSimulator::notice(unsigned char code)
{
    QByteArray n;
    n.append(m_faults.noiseBeforeNotice);
    n.append('\x45');
    n.append(static_cast<char>(code));
    // With code 0 the notice is 45 00 45, and the fault turns it into 45 00 00.
    n.append(static_cast<char>(m_faults.badNoticeChecksum ? 0x00 : (0x45 ^ code)));
    out(n);
}

void DeviceSimulator::response(QByteArray payload)
{
    // The checksum goes on before the cut, so truncateResponse counts it as well: a 9-byte payload
    // becomes 10 bytes, and a limit of 9 removes just the checksum.
    payload.append(static_cast<char>(x8(payload) ^ (m_faults.badResponseChecksum ? 0x5A : 0)));
    if (m_faults.truncateResponse >= 0)
        payload.truncate(m_faults.truncateResponse);
    out(payload);
}

void DeviceSimulator::probeAnswer()
{
    // These notice bytes are written directly, so the notice faults do not touch a probe answer.
    // The checksum after the name covers the name alone.
    QByteArray a = QByteArray::fromHex("450045");
    const QByteArray k = kind().toLatin1();
    a.append(k);
    a.append(static_cast<char>(x8(k) ^ (m_faults.badProbeChecksum ? 1 : 0)));
    out(a);
}

void DeviceSimulator::process()
{
    // One write can hold several requests, so the loop runs until a handler reports that it
    // consumed nothing. The probe is matched first because it is answered alike for every
    // generation, while the handlers would swallow it without an answer.
    for (;;) {
        if (m_in.size() >= 4 && m_in.startsWith(QByteArray::fromHex("C00000C0"))) {
            m_commands.append(m_in.left(4));
            m_in.remove(0, 4);
            probeAnswer();
            continue;
        }
        const bool progressed = (m_generation == Gen3) ? processGen3() : processGen12();
        if (!progressed)
            return;
    }
}

bool DeviceSimulator::processGen12()
{
    // Requests are fixed frames of four bytes: code, two parameters and the XOR of those three.
    // Four bytes are removed even when the checksum is wrong, so a stray byte shifts all the
    // framing after it.
    if (m_in.size() < 4)
        return false;
    const QByteArray frame = m_in.left(4);
    m_in.remove(0, 4);
    m_commands.append(frame);
    const auto b = reinterpret_cast<const unsigned char *>(frame.constData());
    if (b[3] != (b[0] ^ b[1] ^ b[2]))
        return true; // a corrupt request gets no answer
    // Big-endian, so 40 becomes 00 28.
    auto be16 = [](int v) {
        QByteArray r;
        r.append(static_cast<char>((v >> 8) & 0xFF));
        r.append(static_cast<char>(v & 0xFF));
        return r;
    };
    const unsigned char code = b[0], p1 = b[1], p2 = b[2];
    if (code == 0xCF) {
        notice();
        // Four 16-bit sizes and the border make 9 bytes. The defaults fit together as 40 - 2 * 2 =
        // 36 and 30 - 2 * 2 = 26, but the fields are independent and nothing recalculates them.
        QByteArray p = be16(inputWidth) + be16(inputHeight) + be16(outputWidth)
            + be16(m_faults.zeroImageSize ? 0 : outputHeight);
        p.append(static_cast<char>(border));
        response(p);
    } else if (code == 0xC1 && p1 == 0) {
        notice();
        QByteArray p;
        // The first byte is 0x54 with the camera on and 0x50 with it off. The settings that follow
        // are cut to one byte each, so 256 would read back as 0.
        p.append(static_cast<char>((cameraOn ? 0x04 : 0) | 0x10 | 0x40));
        p.append('\x02');
        p.append(static_cast<char>(voltage));
        p.append(static_cast<char>(impulseCode));
        p.append(static_cast<char>(gain));
        p.append(static_cast<char>(blackLevel));
        response(p);
    } else if (code == 0xC1 && p1 == 1 && m_generation == Gen2) {
        // On the first generation this request matches no branch, so it is recorded but gets no
        // answer.
        notice();
        QByteArray p;
        p.append(static_cast<char>(pulseWidth));
        p.append('\x05');
        p.append('\x06');
        p.append('\x34');
        p.append('\x12');
        response(p);
    } else if (code == 0xC0 && p1 == 1 && m_generation == Gen2) {
        notice();
        response(QByteArray(1, '\x03'));
    } else if (code == 0xC0 && p1 == 2 && m_generation == Gen2) {
        notice();
        QByteArray p = QByteArray::fromHex("000102030004000501") + QByteArray("SIMCAM2");
        response(p);
    } else if (code == 0xC0 && p1 == 3 && m_generation == Gen2) {
        notice();
        response(chipBytes.left(12));
    } else if (code == 0xC2) {
        // Every C2 request gets one notice at once. Parameter 02 adds a second, 03 two more, and
        // 04 the picture; other values add nothing.
        notice();
        if (p2 == 0x02) {
            cameraOn = true;
            notice();
        } else if (p2 == 0x03) {
            notice();
            notice();
        } else if (p2 == 0x04) {
            sendFrame();
        }
    } else if (code == 0xC9) {
        // Settings are stored before the notice goes out, so a following C1 read shows them: C9 96
        // 00 5F sets the voltage to 150.
        voltage = p1;
        notice();
    } else if (code == 0xCE) {
        gain = p1;
        blackLevel = p2;
        notice();
    } else if (code == 0xCA && m_generation == Gen2) {
        impulseCode = p1;
        pulseWidth = p2;
        notice();
    } else if (code == 0xC3 || code == 0xC5) {
        notice();
        // Both lengths are even, so the 01 bytes cancel out and the checksum is 0.
        response(QByteArray(code == 0xC3 ? 6 : 2, '\x01'));
    }
    // A valid frame with an unhandled code also ends here, consumed and unanswered.
    return true;
}

void DeviceSimulator::sendFrame()
{
    // The picture has the input size, 40 * 30 = 1200 bytes by default, and is sent without a
    // checksum.
    QByteArray frame(inputWidth * inputHeight, '\0');
    for (int y = 0; y < inputHeight; ++y)
        for (int x = 0; x < inputWidth; ++x)
            frame[y * inputWidth + x] = static_cast<char>(framePixel(x, y));
    if (m_faults.truncateFrame >= 0)
        frame.truncate(m_faults.truncateFrame);
    out(frame);
}

// Each record is a length byte, the name, a type byte and the value; a zero length ends the list.
// A gain of 12 is sent as 04, "gain", 01, 0C 00 00 00. The CE write parsed in processGen3() uses
// the same layout.
QByteArray DeviceSimulator::listBytes() const
{
    QByteArray list;
    QDataStream s(&list, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    // Without this QDataStream would write a float as eight bytes, while a record has room for
    // four.
    s.setFloatingPointPrecision(QDataStream::SinglePrecision);
    for (const Param &p : params) {
        const QByteArray name = p.name.toLatin1();
        s << static_cast<quint8>(name.size());
        // Raw writing avoids the 32-bit length QDataStream puts before a QByteArray.
        s.writeRawData(name.constData(), name.size());
        s << static_cast<quint8>(p.type);
        if (p.type == 1) {
            s << static_cast<qint32>(p.value.toInt());
        } else if (p.type == 2) {
            s << static_cast<float>(p.value.toDouble());
        } else {
            QByteArray text = p.value.toString().toLatin1();
            if (m_faults.emptyTextValue && p.name == QLatin1String("device_type"))
                text.clear();
            s.writeRawData(text.constData(), text.size());
            s << static_cast<quint8>(0);
        }
    }
    s << static_cast<quint8>(0);
    return list;
}

void DeviceSimulator::sendImages()
{
    // The counter falls with each scan, so a value of 2 gives two empty answers and then pictures
    // again.
    if (m_faults.zeroImageCountScans > 0) {
        --m_faults.zeroImageCountScans;
        out(QByteArray(1, '\0'));
        return;
    }
    const int pixels = imageSize.width() * imageSize.height();
    QByteArray o;
    o.append(static_cast<char>(imagesPerScan));
    for (int n = 0; n < imagesPerScan; ++n) {
        if (!compressed) {
            o.append('\0');
            // A model's picture is padded with zeros or cut to exactly the announced size.
            // Compressed pictures ignore the model and use the test pattern.
            QByteArray img(pixels, '\0');
            if (imageModel)
                img = imageModel(*this).leftJustified(pixels, '\0', true);
            else
                for (int i = 0; i < pixels; ++i)
                    img[i] = static_cast<char>(imagePixel(i));
            if (m_faults.truncateFrame >= 0)
                img.truncate(m_faults.truncateFrame);
            o.append(img);
        } else {
            o.append('\x01');
            int filled = 0;
            // Both run-length faults stop the regular runs four pixels early. For 200 pixels that
            // is 196; the overrun then adds a run of 5 and reaches 201, while the underrun adds a
            // run length of 0 and stays at 196.
            int target = pixels;
            if (m_faults.rle != Faults::RleNone)
                target = pixels - 4;
            // The pattern changes value every four pixels, so no run may cross a multiple of four.
            // Ten pixels become runs of 4, 4 and 2.
            while (filled < target) {
                const int run = qMin(4 - (filled % 4), target - filled);
                o.append(static_cast<char>(run));
                o.append(static_cast<char>(imagePixel(filled)));
                filled += run;
            }
            if (m_faults.rle == Faults::RleUnderrun)
                o.append('\0');
            if (m_faults.rle == Faults::RleOverrun) {
                o.append('\x05');
                o.append('\x01');
            }
        }
    }
    out(o);
}

// The first byte decides the request's length. Returning false leaves m_in as it was, so an
// incomplete request is parsed again from its start after the next feed().
bool DeviceSimulator::processGen3()
{
    if (m_in.isEmpty())
        return false;
    const unsigned char code = static_cast<unsigned char>(m_in.at(0));
    if (code == 0xC0) {
        if (m_in.size() < 4)
            return false;
        // The probe was already taken in process(); other C0 frames are recorded without an
        // answer.
        m_commands.append(m_in.left(4));
        m_in.remove(0, 4);
        return true;
    }
    if (code == 0xC1) {
        m_commands.append(m_in.left(1));
        m_in.remove(0, 1);
        QByteArray list = listBytes();
        list.append(static_cast<char>(x8(list) ^ (m_faults.badListChecksum ? 0x21 : 0)));
        out(list);
        return true;
    }
    if (code == 0xC2) {
        m_commands.append(m_in.left(1));
        m_in.remove(0, 1);
        sendImages();
        return true;
    }
    if (code == 0xC3) {
        if (m_in.size() < 2)
            return false;
        // The second byte is only recorded; the answer is the same as for C2.
        m_commands.append(m_in.left(2));
        m_in.remove(0, 2);
        sendImages();
        return true;
    }
    if (code == 0xCE) {
        // CE, records, 0, checksum: wait until the whole write is here.
        int pos = 1;
        // Walks the records without consuming anything. For CE 04 "gain" 01 20 00 00 00 00 and a
        // checksum, pos goes from 1 to the type at 6, then to the ending 0 at 11, and the request
        // is pos + 2 = 13 bytes long.
        for (;;) {
            if (pos >= m_in.size())
                return false;
            const int len = static_cast<unsigned char>(m_in.at(pos));
            if (len == 0) {
                if (pos + 1 >= m_in.size())
                    return false;
                break;
            }
            pos += 1 + len;
            if (pos >= m_in.size())
                return false;
            const int type = static_cast<unsigned char>(m_in.at(pos));
            pos += 1;
            if (type == 1 || type == 2) {
                // This may step past the received bytes; the check at the top of the loop then
                // waits for more.
                pos += 4;
            } else {
                const int zero = m_in.indexOf('\0', pos);
                if (zero < 0)
                    return false;
                pos = zero + 1;
            }
        }
        const QByteArray records = m_in.mid(1, pos); // records and the terminating 0
        const char checksum = m_in.at(pos + 1);
        // A wrong checksum is only noted here: the values are applied all the same, and the write
        // gets no answer either way.
        lastWrittenList = records;
        lastWriteChecksumOk = x8(records) == checksum;
        m_commands.append(m_in.left(pos + 2));
        m_in.remove(0, pos + 2);
        // Apply integer values so a re-read shows them.
        QDataStream s(records);
        s.setByteOrder(QDataStream::LittleEndian);
        s.setFloatingPointPrecision(QDataStream::SinglePrecision);
        for (;;) {
            quint8 len = 0;
            s >> len;
            if (len == 0 || s.status() != QDataStream::Ok)
                break;
            QByteArray name(len, '\0');
            s.readRawData(name.data(), len);
            quint8 type = 0;
            s >> type;
            QVariant value;
            if (type == 1) {
                qint32 v;
                s >> v;
                value = v;
            } else if (type == 2) {
                float f;
                s >> f;
                value = double(f);
            } else {
                QByteArray t;
                char c;
                while (s.readRawData(&c, 1) == 1 && c)
                    t.append(c);
                value = QString::fromLatin1(t);
            }
            // Unknown names are ignored. The parameter keeps its own type, and that type decides
            // how the next list sends the value.
            for (Param &p : params)
                if (p.name == QLatin1String(name))
                    p.value = value;
        }
        return true;
    }
    // An unknown code costs one byte, so parsing goes on with the next.
    m_commands.append(m_in.left(1));
    m_in.remove(0, 1);
    return true;
}
