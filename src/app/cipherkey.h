#pragma once

#include <QtGlobal>

// The key of the string cipher: the setting "security/cipherkey" (a decimal or 0x-prefixed
// number) when present and valid, else the program's built-in key. Login data and remembered
// secrets are readable only with the key they were made with.
quint64 programCipherKey();
