// Arbitrary bytes as a log file in the log viewer: lines, events, collapsed JSON messages and
// picture names. Every event points at a line of the document and every picture path stays in
// the log folder.

#include "fuzzharness.h"
#include "logviewer.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

struct Harness
{
    Harness()
    {
        app = makeFuzzApplication<QApplication>("fuzz_logviewer");
        file = dir.filePath(QStringLiteral("debug.txt"));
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
        return 0;

    LogViewer viewer;
    if (!viewer.load(harness.file, harness.dir.path()))
        std::abort();
    const int lines = viewer.document()->blockCount();
    const QVector<LogViewer::Event> events = viewer.events();
    for (const LogViewer::Event &event : events) {
        if (event.second < 0 || event.second > lines)
            std::abort();
        viewer.scrollToEvent(event.first);
    }
    viewer.getEvents();
    for (int line = 0; line < lines && line < 64; ++line)
        viewer.jsonMessage(line);
    // Picture names come from the log text: the first words of each line.
    const QStringList words
        = viewer.toPlainText().split(QRegularExpression(QStringLiteral("[\\s\"]+")), Qt::SkipEmptyParts);
    for (int i = 0; i < words.size() && i < 64; ++i) {
        const QString path = viewer.picturePath(words.at(i));
        if (!path.isEmpty() && !QDir::cleanPath(path).startsWith(QDir::cleanPath(harness.dir.path())))
            std::abort();
    }
    viewer.findString(QStringLiteral("Calibration"), false, false, true);
    return 0;
}
