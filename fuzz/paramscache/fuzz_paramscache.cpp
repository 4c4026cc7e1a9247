// Arbitrary bytes as the scan property cache file ("exp_params_cache.bin"): the reader takes
// whatever it can or nothing at all (never part of a table), and a table that was read writes out
// and reads back to the same values, entry by entry.

#include "experimentpropertycache.h"

#include <QBuffer>
#include <QDataStream>

#include <cstdint>
#include <cstdlib>

namespace {

bool readTable(const QByteArray &bytes, QHash<qint32, QVariantMap> &table)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ExperimentPropertyCache::read(&buffer, table);
}

// One entry's values in the stored form (a map writes in key order, so equal values give equal
// bytes, NaN included).
QByteArray storedForm(const QVariantMap &values)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_2);
    stream << values;
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QHash<qint32, QVariantMap> table { { -1, {} } };
    if (!readTable(bytes, table)) {
        if (!table.isEmpty())
            std::abort();
        return 0;
    }
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    ExperimentPropertyCache::write(&out, table);
    QHash<qint32, QVariantMap> again;
    if (!readTable(out.data(), again) || again.size() != table.size())
        std::abort();
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (!again.contains(it.key()) || storedForm(again.value(it.key())) != storedForm(it.value()))
            std::abort();
    }
    return 0;
}
