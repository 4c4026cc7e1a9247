// Arbitrary text as the news feed: the model reads whatever items it can, every row answers
// every role, and reading a feed twice gives the same rows.

#include "appconfig.h"
#include "debuglogger.h"
#include "feedmodel.h"
#include "fuzzharness.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

struct Harness
{
    Harness()
    {
        app = makeFuzzApplication<QApplication>("fuzz_newsfeed");
        AppConfig::instance()->load(dir.filePath(QStringLiteral("config.ini")));
        DebugLogger::instance()->setLogPath(dir.filePath(QStringLiteral("logs")));
    }
    QTemporaryDir dir;
    // Never destroyed (see makeFuzzApplication).
    QApplication *app = nullptr;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Harness harness;
    const QString rss = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    FeedModel model;
    model.loadFromString(rss);
    const int rows = model.rowCount();
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model.index(row, 0);
        for (int role = 0; role < Qt::UserRole + 16; ++role)
            model.data(index, role);
        model.item(row);
    }
    model.haveUnreadMessages();
    if (rows > 0)
        model.setRead(0);
    model.loadFromString(rss);
    if (model.rowCount() != rows)
        std::abort();
    return 0;
}
