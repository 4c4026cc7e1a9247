// Arbitrary bytes as the crash copy of a recording ("tmpdata.tmp"): reading it into a scan
// document, the copy check, the recording length and keeping it as an offline scan. The reader
// always gives a document, the length is never negative, and the copy is never lost unless kept.

#include "datafile.h"
#include "debuglogger.h"
#include "experimenttempfile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

struct Harness
{
    Harness()
    {
        // Every folder of the program inside the harness's own.
        for (const char *name : { "HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME" })
            qputenv(name, QFile::encodeName(dir.path() + QLatin1Char('/') + QString::fromLatin1(name)));
        static int argc = 1;
        static char name[] = "fuzz_crashcopy";
        static char *argv[] = { name, nullptr };
        app = new QApplication(argc, argv);
        DebugLogger::instance()->setLogPath(dir.filePath(QStringLiteral("logs")));
        file = ExperimentTempFile::fileName();
        if (!QDir::cleanPath(file).startsWith(QDir::cleanPath(dir.path())))
            std::abort();
    }
    QTemporaryDir dir;
    // Never destroyed: the fuzzer ends the process, and what the application holds (fonts,
    // caches) stays reachable instead of turning up as leaks at exit.
    QApplication *app = nullptr;
    QString file;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Harness harness;
    {
        QFile out(harness.file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        out.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    DataFile scan;
    QString login;
    int cardId = 0;
    if (!ExperimentTempFile::getData(scan, login, cardId) || scan.expLength() < 0)
        std::abort();
    if (ExperimentTempFile::dataLength(scan.offlineDataString()) < 0)
        std::abort();
    ExperimentTempFile::isCopyOf(scan.created(), scan.expType());

    const QString kept = ExperimentTempFile::keepAsOfflineScan();
    if (!kept.isEmpty())
        QFile::remove(kept);
    else if (!scan.offlineDataString().isEmpty() && !ExperimentTempFile::exists())
        std::abort();
    ExperimentTempFile::remove();
    return 0;
}
