#pragma once

#include <QByteArray>
#include <QString>

// The keyed string cipher of the request login data, on the server side. The byte form is the
// client's: version 3, a flags byte, then a chained XOR body holding one random byte, a CRC-16
// of the payload and the UTF-8 payload, all in Base64.
class LoginCipher
{
public:
    // The same default as the client's cipher key setting; the server takes another key from its
    // command line or environment.
    static constexpr quint64 kDefaultKey = Q_UINT64_C(0x4c756d65a7d3b1c9);

    explicit LoginCipher(quint64 key = kDefaultKey);

    QString encrypt(const QString &plain, int randomByte = -1) const;
    // False when the text is not a valid cipher text for this key.
    bool decrypt(const QString &cipherText, QString *plain) const;

    quint64 key() const { return m_key; }

private:
    quint64 m_key;
};
