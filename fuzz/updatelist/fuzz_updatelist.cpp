// Arbitrary bytes as the update list body: its lines and the version search. A version found
// is always newer than the running one and prints as a version that reads back to itself.

#include "appversion.h"
#include "debuglogger.h"
#include "fuzzharness.h"
#include "updater.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

struct Harness
{
    Harness()
    {
        app = makeFuzzApplication<QCoreApplication>("fuzz_updatelist");
        DebugLogger::instance()->setLogPath(dir.filePath(QStringLiteral("logs")));
    }
    QTemporaryDir dir;
    // Never destroyed (see makeFuzzApplication).
    QCoreApplication *app = nullptr;
    Updater updater;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Harness harness;
    const QByteArray body(reinterpret_cast<const char *>(data), int(size));
    const QStringList lines = Updater::updateListLines(body);
    for (const QString &line : lines) {
        if (line.isEmpty() || line != line.trimmed())
            std::abort();
    }
    AppVersion found;
    if (harness.updater.parseUpdateFile(lines, found)) {
        if (!(found > harness.updater.currentVersion()))
            std::abort();
        AppVersion again;
        if (!again.parse(found.toString()) || again.toString() != found.toString())
            std::abort();
    }
    return 0;
}
