// Arbitrary text as a stored settings value, read back through every reader that decodes one:
// the lists (string list, ordered key/flag list), the JSON object and the pictures. Byte 0
// says whether the rest is stored as it is or Base64-encoded first (as the writers store it).

#include "appconfig.h"
#include "debuglogger.h"
#include "fuzzharness.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

namespace {

struct Harness
{
    Harness()
    {
        app = makeFuzzApplication<QApplication>("fuzz_appconfig");
        DebugLogger::instance()->setLogPath(dir.filePath(QStringLiteral("logs")));
        AppConfig::instance()->load(dir.filePath(QStringLiteral("config.ini")));
    }
    QTemporaryDir dir;
    // Never destroyed (see makeFuzzApplication).
    QApplication *app = nullptr;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Harness harness;
    if (size < 1)
        return 0;
    const QByteArray raw(reinterpret_cast<const char *>(data + 1), int(size - 1));
    const QString stored = (data[0] & 1) ? QString::fromLatin1(raw.toBase64()) : QString::fromLatin1(raw);
    AppConfig *config = AppConfig::instance();
    const QString key = QStringLiteral("fuzz/value");
    config->setValue(key, stored);
    config->listValue<QString>(key);
    config->listValue<int>(key);
    config->keyValue<bool>(key);
    config->keyValue<QString>(key);
    config->jsonValue(key);
    config->imageValue(key);
    config->pixmapValue(key);
    config->remove(key);
    return 0;
}
