// Arbitrary text as an offline data string: reading must never crash, a failed read keeps only
// whole records, and whatever was read writes out as a string that reads back to itself.

#include "offlinefingercache.h"

#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.path();
    if (size < 1)
        return 0;
    // The first byte picks the start record; the rest is the text.
    const int start = int(data[0] % 4) - 1;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), int(size - 1));

    OfflineFingerCache cache(path);
    const bool loaded = cache.loadFromOffline(text, start);
    if (loaded && cache.count() == 0)
        std::abort();
    const QList<int> indexes = cache.indexes();
    for (int i = 0; i < indexes.size(); ++i) {
        if (indexes.at(i) != i)
            std::abort();
        QImage image;
        if (!cache.getFingerImage(i, image))
            std::abort();
    }
    if (!loaded)
        return 0;

    const QString written = cache.getOfflineString();
    OfflineFingerCache copy(path);
    if (!copy.loadFromOffline(written, 0) || copy.count() != cache.count())
        std::abort();
    if (copy.getOfflineString() != written)
        std::abort();
    return 0;
}
