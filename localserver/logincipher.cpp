#include "logincipher.h"

#include <QRandomGenerator>

namespace {

constexpr char kVersion = 3;
constexpr char kFlagCrc = 0x02;
constexpr char kFlagCompressed = 0x01;
constexpr char kFlagHash = 0x04;

} // namespace

LoginCipher::LoginCipher(quint64 key)
    : m_key(key)
{
}

QString LoginCipher::encrypt(const QString &plain, int randomByte) const
{
    const QByteArray payload = plain.toUtf8();
    QByteArray body;
    const int rnd = randomByte >= 0 ? (randomByte & 0xff) : int(QRandomGenerator::global()->bounded(256));
    body.append(char(rnd));
    const quint16 crc = qChecksum(payload.constData(), uint(payload.size()));
    body.append(char(crc >> 8));
    body.append(char(crc & 0xff));
    body.append(payload);

    char last = 0;
    for (int i = 0; i < body.size(); ++i) {
        const char k = char((m_key >> (8 * (i % 8))) & 0xff);
        body[i] = char(body[i] ^ k ^ last);
        last = body[i];
    }
    QByteArray out;
    out.append(kVersion);
    out.append(kFlagCrc);
    out.append(body);
    return QString::fromLatin1(out.toBase64());
}

bool LoginCipher::decrypt(const QString &cipherText, QString *plain) const
{
    const QByteArray latin = cipherText.toLatin1();
    auto decoded = QByteArray::fromBase64Encoding(latin, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() < 3)
        return false;
    const QByteArray &raw = decoded.decoded;
    if (raw.at(0) != kVersion)
        return false;
    const char flags = raw.at(1);
    // The client never compresses or hashes login data; anything else is not ours.
    if ((flags & kFlagCompressed) || (flags & kFlagHash))
        return false;

    QByteArray body = raw.mid(2);
    char last = 0;
    for (int i = 0; i < body.size(); ++i) {
        const char cur = body[i];
        const char k = char((m_key >> (8 * (i % 8))) & 0xff);
        body[i] = char(cur ^ k ^ last);
        last = cur;
    }
    body.remove(0, 1); // the random byte
    if (flags & kFlagCrc) {
        if (body.size() < 2)
            return false;
        const quint16 stored = quint16((quint8(body[0]) << 8) | quint8(body[1]));
        body.remove(0, 2);
        if (qChecksum(body.constData(), uint(body.size())) != stored)
            return false;
    }
    *plain = QString::fromUtf8(body);
    return true;
}
