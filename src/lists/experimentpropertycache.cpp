#include "experimentpropertycache.h"

#include "../app/debuglogger.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Reads the stored table with the layout QDataStream (version 15) gives it: a count and the
// entries (scan id, then its values as a count and pairs of path and variant). Only the variant
// types a JSON value turns into are read, so no other type's reader (pictures and the like) ever
// sees the file; every count is bounded by the bytes left, nesting is bounded, and bytes past the
// table count as damage.
class CacheFileReader
{
public:
    explicit CacheFileReader(const QByteArray &bytes)
        : m_bytes(bytes)
    {
        m_buffer.setBuffer(&m_bytes);
        m_buffer.open(QIODevice::ReadOnly);
        m_stream.setDevice(&m_buffer);
        m_stream.setVersion(QDataStream::Qt_5_2);
    }

    bool readTable(QHash<qint32, QVariantMap> &table)
    {
        quint32 count = 0;
        if (!readCount(count, MinEntryBytes))
            return false;
        for (quint32 i = 0; i < count; ++i) {
            qint32 id = 0;
            m_stream >> id;
            QVariantMap values;
            if (!ok() || !readMap(values, 0))
                return false;
            table.insert(id, values);
        }
        return ok() && m_buffer.atEnd();
    }

private:
    // The fewest bytes an entry, a pair and a variant take.
    static constexpr qint64 MinVariantBytes = 5; // type and null flag
    static constexpr qint64 MinPairBytes = 4 + MinVariantBytes; // empty path and a variant
    static constexpr qint64 MinEntryBytes = 4 + 4; // scan id and an empty map
    static constexpr int MaxDepth = 32;

    // QMetaType numbers of Qt 5, as the stream holds them.
    enum Type : quint32
    {
        Invalid = 0,
        Bool = 1,
        LongLong = 4,
        Double = 6,
        Map = 8,
        List = 9,
        String = 10,
        Nullptr = 51
    };

    bool ok() const { return m_stream.status() == QDataStream::Ok; }
    qint64 bytesLeft() const { return m_buffer.size() - m_buffer.pos(); }

    bool readCount(quint32 &count, qint64 leastEach)
    {
        m_stream >> count;
        return ok() && qint64(count) <= bytesLeft() / leastEach;
    }

    bool readText(QString &text)
    {
        quint32 bytes = 0;
        m_stream >> bytes;
        if (!ok())
            return false;
        if (bytes == 0xffffffffu) {
            text = QString();
            return true;
        }
        if (bytes % 2 != 0 || qint64(bytes) > bytesLeft())
            return false;
        const QByteArray raw = m_buffer.read(bytes);
        text.resize(int(bytes / 2));
        for (int i = 0; i < text.size(); ++i)
            text[i] = QChar(ushort(quint8(raw.at(2 * i)) << 8 | quint8(raw.at(2 * i + 1))));
        return true;
    }

    bool readMap(QVariantMap &map, int depth)
    {
        quint32 count = 0;
        if (depth > MaxDepth || !readCount(count, MinPairBytes))
            return false;
        for (quint32 i = 0; i < count; ++i) {
            QString key;
            QVariant value;
            if (!readText(key) || !readVariant(value, depth))
                return false;
            map.insert(key, value);
        }
        return true;
    }

    bool readVariant(QVariant &value, int depth)
    {
        quint32 type = 0;
        qint8 isNull = 0;
        m_stream >> type >> isNull;
        if (!ok())
            return false;
        switch (type) {
        case Invalid:
            value = QVariant();
            return true;
        case Nullptr:
            value = QVariant::fromValue(nullptr);
            return true;
        case Bool: {
            bool b = false;
            m_stream >> b;
            value = b;
            return ok();
        }
        case LongLong: {
            qint64 n = 0;
            m_stream >> n;
            value = n;
            return ok();
        }
        case Double: {
            double d = 0;
            m_stream >> d;
            value = d;
            return ok();
        }
        case String: {
            QString text;
            if (!readText(text))
                return false;
            value = text;
            return true;
        }
        case Map: {
            QVariantMap map;
            if (!readMap(map, depth + 1))
                return false;
            value = map;
            return true;
        }
        case List: {
            quint32 count = 0;
            if (depth >= MaxDepth || !readCount(count, MinVariantBytes))
                return false;
            QVariantList list;
            for (quint32 i = 0; i < count; ++i) {
                QVariant item;
                if (!readVariant(item, depth + 1))
                    return false;
                list.append(item);
            }
            value = list;
            return true;
        }
        default:
            return false;
        }
    }

    QByteArray m_bytes;
    QBuffer m_buffer;
    QDataStream m_stream;
};

} // namespace

namespace {

const QString kPropertyCacheFileName = QStringLiteral("exp_params_cache.bin");
// Kept in each entry beside the data paths, which never start with '@'.
const QString kPropertyCreatedKey = QStringLiteral("@created");
const QString kPropertyKindKey = QStringLiteral("@kind");

} // namespace

ExperimentPropertyCache::ExperimentPropertyCache(QObject *parent)
    : Singleton<ExperimentPropertyCache>(parent)
{
    // No file until a server and account's folder is taken: the one file of earlier versions in
    // the cache folder mixed every server's scans under their ids and is never read.
    registerRelease(ServiceRegistry::ExperimentPropertyCache);
}

ExperimentPropertyCache::~ExperimentPropertyCache()
{
    save();
}

void ExperimentPropertyCache::load()
{
    m_table.clear();
    if (m_fileName.isEmpty())
        return;
    QFile file(m_fileName);
    if (file.exists() && file.open(QIODevice::ReadOnly) && !read(&file, m_table)) {
        // A damaged cache is dropped and filled again from the server.
        file.close();
        QFile::remove(m_fileName);
        DebugLogger::instance()->write(
            QStringLiteral("Scan property cache %1 is damaged; it is rebuilt").arg(m_fileName));
    }
}

void ExperimentPropertyCache::save() const
{
    if (m_fileName.isEmpty() || (m_table.isEmpty() && !QFile::exists(m_fileName)))
        return;
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly))
        return;
    write(&file, m_table);
    // A cache that cannot be saved is fetched again next time.
    if (file.flush())
        file.commit();
}

void ExperimentPropertyCache::useFolder(const QString &folder)
{
    QString name = folder;
    if (!name.isEmpty()) {
        if (!name.endsWith(QLatin1Char('/')))
            name += QLatin1Char('/');
        name += kPropertyCacheFileName;
    }
    QMutexLocker locker(&m_mutex);
    if (name == m_fileName)
        return;
    save();
    m_fileName = name;
    load();
}

QString ExperimentPropertyCache::fileName() const
{
    QMutexLocker locker(&m_mutex);
    return m_fileName;
}

bool ExperimentPropertyCache::read(QIODevice *device, QHash<qint32, QVariantMap> &table)
{
    QHash<qint32, QVariantMap> loaded;
    CacheFileReader reader(device->readAll());
    if (!reader.readTable(loaded)) {
        table.clear();
        return false;
    }
    table = loaded;
    return true;
}

void ExperimentPropertyCache::write(QIODevice *device, const QHash<qint32, QVariantMap> &table)
{
    QDataStream stream(device);
    stream.setVersion(QDataStream::Qt_5_2);
    stream << table;
}

bool ExperimentPropertyCache::matches(const QVariantMap &entry, const Scan &scan) const
{
    return entry.contains(kPropertyCreatedKey) && entry.contains(kPropertyKindKey)
        && entry.value(kPropertyCreatedKey).toLongLong() == scan.created
        && entry.value(kPropertyKindKey).toLongLong() == scan.kind;
}

bool ExperimentPropertyCache::contains(const Scan &scan) const
{
    QMutexLocker locker(&m_mutex);
    const auto entry = m_table.constFind(scan.id);
    return entry != m_table.cend() && matches(*entry, scan);
}

QVariantMap ExperimentPropertyCache::value(const Scan &scan) const
{
    QMutexLocker locker(&m_mutex);
    const auto entry = m_table.constFind(scan.id);
    if (entry == m_table.cend() || !matches(*entry, scan))
        return {};
    QVariantMap values = *entry;
    values.remove(kPropertyCreatedKey);
    values.remove(kPropertyKindKey);
    return values;
}

void ExperimentPropertyCache::setValue(const Scan &scan, const QVariantMap &values)
{
    QVariantMap entry = values;
    entry.insert(kPropertyCreatedKey, scan.created);
    entry.insert(kPropertyKindKey, qint64(scan.kind));
    QMutexLocker locker(&m_mutex);
    m_table.insert(scan.id, entry);
}
