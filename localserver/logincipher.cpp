/*
 * Encrypts login text to keyed Base64 and back, with a fresh SimpleCrypt in each call, so the key
 * is the one thing calls share. Decrypting checks the encoding and flags before it uses the key,
 * and writes to the output just on success.
 */
#include "logincipher.h"

#include "simplecrypt.h"

#include <QRandomGenerator>

namespace {

constexpr char kFlagCompressed = 0x01;
constexpr char kFlagHash = 0x04;

} // namespace

LoginCipher::LoginCipher(quint64 key)
    : m_key(key)
{
}

QString LoginCipher::encrypt(const QString &plain, int randomByte) const
{
    SimpleCrypt crypt(m_key);
    crypt.setCompressionMode(SimpleCrypt::CompressionOff);
    crypt.setIntegrityMode(SimpleCrypt::IntegrityCrc16);
    // A value from 0 up fixes the random byte to its low eight bits (256 gives 0); a negative one
    // draws from 0 to 255.
    if (randomByte >= 0)
        crypt.setRandomSource([randomByte] { return quint8(randomByte & 0xff); });
    else
        crypt.setRandomSource([] { return quint8(QRandomGenerator::global()->bounded(256)); });
    return crypt.encryptToString(plain);
}

bool LoginCipher::decrypt(const QString &cipherText, QString *plain) const
{
    auto decoded
        = QByteArray::fromBase64Encoding(cipherText.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // The size test must come first, as the flags are read at index 1.
    if (!decoded || decoded.decoded.size() < 3)
        return false;
    // The client never compresses or hashes login data; anything else is not ours.
    const char flags = decoded.decoded.at(1);
    if ((flags & kFlagCompressed) || (flags & kFlagHash))
        return false;

    SimpleCrypt crypt(m_key);
    const QByteArray body = crypt.decryptToByteArray(decoded.decoded);
    if (crypt.lastErrorCode() != SimpleCrypt::CipherErrorNone)
        return false;
    *plain = QString::fromUtf8(body);
    return true;
}
