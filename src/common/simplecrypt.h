#pragma once

// Keyed, reversible obfuscation of short texts (login data, remembered secrets) with a random
// first byte and an integrity check. Not cryptographic protection: the byte layout is shared with
// the account server and must not change.
//
// Cipher text: version byte 3, flags byte (1 compressed, 2 CRC-16 follows, 4 SHA-1 follows), then
// the body [random byte, integrity data, payload] enciphered with a chained exclusive-or:
// c[i] = b[i] ^ key[i % 8] ^ c[i - 1], c[-1] = 0.
//
// A plain value class; one object per use, one thread at a time.

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>

class SimpleCrypt
{
public:
    enum CompressionMode
    {
        CompressionShorter = 0,
        CompressionForced = 1,
        CompressionOff = 2
    };
    enum IntegrityProtectionMode
    {
        IntegrityNone = 0,
        IntegrityCrc16 = 1,
        IntegritySha1 = 2
    };
    enum Error
    {
        CipherErrorNone = 0,
        CipherErrorNoKey = 1,
        CipherErrorVersion = 2,
        CipherErrorIntegrity = 3
    };

    // The program's built-in key; the setting that may replace it lives in cipherkey.h.
    static constexpr quint64 DefaultKey = Q_UINT64_C(0x4c756d65a7d3b1c9);

    SimpleCrypt();
    explicit SimpleCrypt(quint64 key);

    void setKey(quint64 key);
    void setKeyParts(const char *parts);
    quint64 key() const { return m_key; }

    void setCompressionMode(CompressionMode mode) { m_compressionMode = mode; }
    CompressionMode compressionMode() const { return m_compressionMode; }
    void setIntegrityMode(IntegrityProtectionMode mode) { m_integrityMode = mode; }
    IntegrityProtectionMode integrityMode() const { return m_integrityMode; }
    Error lastErrorCode() const { return m_lastError; }

    // Replaces the source of the random first byte (tests pin it to check exact bytes).
    void setRandomSource(std::function<quint8()> source);

    QByteArray encryptToByteArray(const QByteArray &plain);
    QByteArray encryptToByteArray(const QString &plain);
    QString encryptToString(const QString &plain);
    QString encryptToString(const QByteArray &plain);

    QByteArray decryptToByteArray(const QByteArray &cipher);
    QByteArray decryptToByteArray(const QString &cipher);
    QString decryptToString(const QString &cipher);
    QString decryptToString(const QByteArray &cipher);

private:
    void splitKey();

    quint64 m_key = 0;
    QVector<char> m_keyParts;
    CompressionMode m_compressionMode = CompressionShorter;
    IntegrityProtectionMode m_integrityMode = IntegrityCrc16;
    Error m_lastError = CipherErrorNone;
    std::function<quint8()> m_random;
};
