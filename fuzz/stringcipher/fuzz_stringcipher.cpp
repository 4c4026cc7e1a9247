// Arbitrary bytes into the string cipher's decipher, as raw cipher bytes and as the Base64 text
// that login data and stored secrets travel in. Byte 0 picks the integrity mode the reader
// expects. Whatever deciphers enciphers again to something that deciphers to the same text.

#include "simplecrypt.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), int(size - 1));
    SimpleCrypt crypt(SimpleCrypt::DefaultKey);
    crypt.setIntegrityMode(SimpleCrypt::IntegrityProtectionMode(data[0] % 3));
    crypt.setCompressionMode(SimpleCrypt::CompressionMode((data[0] / 3) % 3));

    const QByteArray plain = crypt.decryptToByteArray(bytes);
    const bool ok = crypt.lastErrorCode() == SimpleCrypt::CipherErrorNone;
    const QString text = crypt.decryptToString(QString::fromLatin1(bytes));
    crypt.decryptToByteArray(QString::fromLatin1(bytes));
    crypt.decryptToString(bytes);
    if (!ok)
        return 0;
    const QByteArray again = crypt.encryptToByteArray(plain);
    if (crypt.lastErrorCode() != SimpleCrypt::CipherErrorNone || crypt.decryptToByteArray(again) != plain)
        std::abort();
    (void)text;
    return 0;
}
