/*
 * Chooses the cipher key, falling back to the built-in one when the setting cannot be used.
 */
#include "cipherkey.h"

#include "appconfig.h"
#include "simplecrypt.h"

quint64 programCipherKey()
{
    if (!AppConfig::exists() || !AppConfig::instance()->isLoaded())
        return SimpleCrypt::DefaultKey;
    const QString text = AppConfig::instance()->stringValue(QStringLiteral("security/cipherkey")).trimmed();
    if (text.isEmpty())
        return SimpleCrypt::DefaultKey;
    bool ok = false;
    // Base 0 lets the prefix decide: "0x1F" is 31, and a leading 0 means octal.
    const quint64 key = text.toULongLong(&ok, 0);
    return ok ? key : SimpleCrypt::DefaultKey;
}
