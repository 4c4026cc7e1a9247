/*
 * Enciphers and deciphers short byte strings with an eight-byte key. Encryption compresses the
 * data if the mode asks for it, computes the integrity value over the result, puts a random byte
 * in front and chains the whole body through exclusive-or. Decryption undoes these steps in
 * reverse order, steered by the flags byte of the cipher text and not by the object's own modes. A
 * key must be set before either direction; a missing key, a wrong version or a failed integrity
 * check returns an empty array and leaves its code in m_lastError.
 */
#include "simplecrypt.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QRandomGenerator>
#include <QtDebug>

namespace {
std::function<quint8()> clockSeededSource()
{
    // Seeded from the low 16 bits of the millisecond clock: objects made in the same millisecond
    // draw the same first byte, which the format allows (only the byte's presence matters).
    auto generator
        = std::make_shared<QRandomGenerator>(quint32(QDateTime::currentMSecsSinceEpoch() & 0xFFFF));
    // The generator sits behind a shared pointer, so copies of this function, and with them copies
    // of a SimpleCrypt, draw from one common sequence.
    return [generator]() { return quint8(generator->generate() & 0xFF); };
}
} // namespace

// Leaves m_keyParts empty, which is how both directions recognise a missing key; a key of 0 set on
// purpose still fills eight parts and counts as set.
SimpleCrypt::SimpleCrypt()
    : m_random(clockSeededSource())
{
}

SimpleCrypt::SimpleCrypt(quint64 key)
    : m_key(key)
    , m_random(clockSeededSource())
{
    splitKey();
}

void SimpleCrypt::setKey(quint64 key)
{
    m_key = key;
    splitKey();
}

// Reads exactly eight bytes, so zero bytes are allowed and no terminator is needed. Null leaves
// the present key in place, and key() does not reflect parts set this way.
void SimpleCrypt::setKeyParts(const char *parts)
{
    if (!parts)
        return;
    m_keyParts.resize(8);
    for (int i = 0; i < 8; ++i)
        m_keyParts[i] = parts[i];
}

void SimpleCrypt::setRandomSource(std::function<quint8()> source)
{
    if (source)
        m_random = std::move(source);
}

void SimpleCrypt::splitKey()
{
    m_keyParts.resize(8);
    // Lowest byte first: the key 0x0102030405060708 gives the parts 08, 07, 06 and so on up to 01.
    for (int i = 0; i < 8; ++i)
        m_keyParts[i] = char((m_key >> (8 * i)) & 0xFF);
}

QByteArray SimpleCrypt::encryptToByteArray(const QString &plain)
{
    return encryptToByteArray(plain.toUtf8());
}

QByteArray SimpleCrypt::encryptToByteArray(const QByteArray &plain)
{
    if (m_keyParts.isEmpty()) {
        qWarning() << "No key set.";
        m_lastError = CipherErrorNoKey;
        return QByteArray();
    }

    QByteArray payload = plain;
    char flags = 0;
    if (m_compressionMode == CompressionForced) {
        payload = qCompress(payload, 9);
        flags |= 0x01;
    } else if (m_compressionMode == CompressionShorter) {
        // Compression adds a header and can make a short text longer, so the compressed form is
        // taken only when it is strictly smaller; the flag tells decryption which form was stored.
        const QByteArray compressed = qCompress(payload, 9);
        if (compressed.size() < payload.size()) {
            payload = compressed;
            flags |= 0x01;
        }
    }

    QByteArray integrity;
    if (m_integrityMode == IntegrityCrc16) {
        // The checksum covers the payload as stored, after compression, so decryption can check it
        // before it decompresses anything. The high byte goes first: 0x1234 is written as 12 34.
        const quint16 crc = qChecksum(payload.constData(), uint(payload.size()));
        integrity.append(char(crc >> 8));
        integrity.append(char(crc & 0xFF));
        flags |= 0x02;
    } else if (m_integrityMode == IntegritySha1) {
        integrity = QCryptographicHash::hash(payload, QCryptographicHash::Sha1);
        flags |= 0x04;
    }

    QByteArray body;
    body.reserve(1 + integrity.size() + payload.size());
    body.append(char(m_random()));
    body.append(integrity);
    body.append(payload);

    // Each byte is mixed with the enciphered byte before it, so the random first byte alters every
    // byte after it. With key parts 10 20 (hex), the body 41 42 becomes 51, then 42 ^ 20 ^ 51 =
    // 33.
    char previous = 0;
    for (int i = 0; i < body.size(); ++i) {
        body[i] = char(body.at(i) ^ m_keyParts.at(i % 8) ^ previous);
        previous = body.at(i);
    }

    QByteArray result;
    result.reserve(2 + body.size());
    result.append(char(3));
    result.append(flags);
    result.append(body);
    m_lastError = CipherErrorNone;
    return result;
}

QString SimpleCrypt::encryptToString(const QString &plain)
{
    return encryptToString(plain.toUtf8());
}

QString SimpleCrypt::encryptToString(const QByteArray &plain)
{
    return QString::fromLatin1(encryptToByteArray(plain).toBase64());
}

QByteArray SimpleCrypt::decryptToByteArray(const QString &cipher)
{
    // Characters outside the Base64 alphabet are skipped by fromBase64, not reported.
    return decryptToByteArray(QByteArray::fromBase64(cipher.toLatin1()));
}

QByteArray SimpleCrypt::decryptToByteArray(const QByteArray &cipher)
{
    if (m_keyParts.isEmpty()) {
        qWarning() << "No key set.";
        m_lastError = CipherErrorNoKey;
        return QByteArray();
    }
    // A version byte without a flags byte is not a cipher text either.
    if (cipher.size() < 2 || cipher.at(0) != char(3)) {
        qWarning() << "Invalid version or not a cyphertext.";
        m_lastError = CipherErrorVersion;
        return QByteArray();
    }

    const char flags = cipher.at(1);
    QByteArray body = cipher.mid(2);
    char previous = 0;
    for (int i = 0; i < body.size(); ++i) {
        // The cipher byte must be saved before it is overwritten, since the next byte is chained
        // to it and not to the plain one: 33 ^ 51 ^ 20 gives 42 again.
        const char current = body.at(i);
        body[i] = char(current ^ previous ^ m_keyParts.at(i % 8));
        previous = current;
    }
    body.remove(0, 1);

    // The CRC is looked at first, so if both integrity flags are set the SHA-1 flag is ignored.
    if (flags & 0x02) {
        if (body.size() < 2) {
            m_lastError = CipherErrorIntegrity;
            return QByteArray();
        }
        const quint16 stored = quint16((quint8(body.at(0)) << 8) | quint8(body.at(1)));
        body.remove(0, 2);
        if (qChecksum(body.constData(), uint(body.size())) != stored) {
            m_lastError = CipherErrorIntegrity;
            return QByteArray();
        }
    } else if (flags & 0x04) {
        if (body.size() < 20) {
            m_lastError = CipherErrorIntegrity;
            return QByteArray();
        }
        const QByteArray stored = body.left(20);
        body.remove(0, 20);
        if (QCryptographicHash::hash(body, QCryptographicHash::Sha1) != stored) {
            m_lastError = CipherErrorIntegrity;
            return QByteArray();
        }
    }

    if (flags & 0x01) {
        // The texts we carry are short; a forged length prefix must not make us reserve gigabytes.
        constexpr quint32 maxPlainSize = 64u * 1024 * 1024;
        // qCompress puts the plain length in front as four bytes, highest first: 00 00 01 00 reads
        // as 256.
        quint32 claimed = 0;
        for (int i = 0; i < 4 && i < body.size(); ++i)
            claimed = (claimed << 8) | quint8(body.at(i));
        body = claimed > maxPlainSize ? QByteArray() : qUncompress(body);
    }

    m_lastError = CipherErrorNone;
    return body;
}

QString SimpleCrypt::decryptToString(const QString &cipher)
{
    return QString::fromUtf8(decryptToByteArray(cipher));
}

QString SimpleCrypt::decryptToString(const QByteArray &cipher)
{
    return QString::fromUtf8(decryptToByteArray(cipher));
}
