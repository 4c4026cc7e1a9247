// Arbitrary bytes as the crash copy of a recording ("tmpdata.tmp"): reading it into a scan
// document, the copy check, the recording length and keeping it as an offline scan. The reader
// always gives a document, the length is never negative, and the copy is never lost unless kept.

#include "datafile.h"
#include "debuglogger.h"
#include "experimenttempfile.h"
#include "fuzzharness.h"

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
        app = makeFuzzApplication<QApplication>("fuzz_crashcopy");
        DebugLogger::instance()->setLogPath(dir.filePath(QStringLiteral("logs")));
        file = ExperimentTempFile::fileName();
        if (!QDir::cleanPath(file).startsWith(QDir::cleanPath(dir.path())))
            std::abort();
    }
    QTemporaryDir dir;
    // Never destroyed (see makeFuzzApplication).
    QApplication *app = nullptr;
    QString file;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Harness harness;
    if (!writeFuzzInput(harness.file, data, size))
        std::abort();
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
