#include "experimentpropertycache.h"

#include "../app/appfolders.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

ExperimentPropertyCache::ExperimentPropertyCache(QObject *parent)
    : Singleton<ExperimentPropertyCache>(parent)
    , m_fileName(checkLocalDirectory(QStringLiteral("cache")) + QStringLiteral("exp_params_cache.bin"))
{
    registerRelease(ServiceRegistry::ExperimentPropertyCache);
    QFile file(m_fileName);
    if (file.exists() && file.open(QIODevice::ReadOnly))
        read(&file, m_table);
}

ExperimentPropertyCache::~ExperimentPropertyCache()
{
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly))
        return;
    write(&file, m_table);
    // A cache that cannot be saved is fetched again next time.
    if (file.flush())
        file.commit();
}

bool ExperimentPropertyCache::read(QIODevice *device, QHash<qint32, QVariantMap> &table)
{
    QDataStream stream(device);
    stream.setVersion(QDataStream::Qt_5_2);
    QHash<qint32, QVariantMap> loaded;
    stream >> loaded;
    if (stream.status() != QDataStream::Ok) {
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

bool ExperimentPropertyCache::contains(int id) const
{
    QMutexLocker locker(&m_mutex);
    return m_table.contains(id);
}

QVariantMap ExperimentPropertyCache::value(int id) const
{
    QMutexLocker locker(&m_mutex);
    return m_table.value(id);
}

void ExperimentPropertyCache::setValue(int id, const QVariantMap &values)
{
    QMutexLocker locker(&m_mutex);
    m_table.insert(id, values);
}
