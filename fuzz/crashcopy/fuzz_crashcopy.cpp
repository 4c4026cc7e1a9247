// Arbitrary bytes as the crash copy of a recording ("tmpdata.tmp"): reading it into a scan
// document, the copy check, the recording length and setting it aside when a new recording starts.
// The reader always gives a document; an environment recording's length is the span of its
// sample times (negative when the clock was set back, so the same samples in the reverse order
// give the same span with the other sign), any other kind has none; and a copy with records is
// never lost: a new recording sets it aside with the same bytes.

#include "datafile.h"
#include "debuglogger.h"
#include "experimenttempfile.h"
#include "fuzzharness.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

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
    if (!ExperimentTempFile::getData(scan, login, cardId))
        std::abort();
    const QString records = scan.offlineDataString();
    const int span = ExperimentTempFile::dataLength(records);
    if (scan.expLength() != (scan.expType() == ExperimentTypes::ENVIRONMENT_SCAN ? span : 0))
        std::abort();
    // Reversed, the span changes its sign; only the ends of the int range, where the span is
    // held, are not symmetric.
    if (span > std::numeric_limits<int>::min() && span < std::numeric_limits<int>::max()) {
        const QString separator = QStringLiteral("!expdatasplitter!");
        QStringList reversed = records.split(separator, Qt::SkipEmptyParts);
        std::reverse(reversed.begin(), reversed.end());
        if (ExperimentTempFile::dataLength(separator + reversed.join(separator)) != -span)
            std::abort();
    }
    ExperimentTempFile::isCopyOf(scan.created(), scan.expType());

    const bool hadRecords = !scan.offlineDataString().isEmpty();
    const QStringList before = ExperimentTempFile::keptCopies();
    if (ExperimentTempFile::create(QStringLiteral("fuzz"), 1, QStringLiteral("Fuzz"), 0, QDate(2020, 1, 1),
                                   QString(), QDateTime::currentDateTimeUtc(), ExperimentTypes::Type(0))) {
        const QStringList after = ExperimentTempFile::keptCopies();
        if (hadRecords && after.size() != before.size() + 1)
            std::abort();
        for (const QString &path : after) {
            if (!before.contains(path)) {
                DataFile kept;
                QString keptLogin;
                int keptCard = 0;
                if (!ExperimentTempFile::getData(path, kept, keptLogin, keptCard)
                    || kept.offlineDataString() != scan.offlineDataString() || keptLogin != login)
                    std::abort();
            }
        }
    }
    for (const QString &path : ExperimentTempFile::keptCopies())
        QFile::remove(path);
    ExperimentTempFile::remove();
    return 0;
}
