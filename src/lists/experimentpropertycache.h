#pragma once

// Values of scans already fetched by the scan property models, per scan id (data path -> value).
// Read from "exp_params_cache.bin" of the cache folder when first used and written back when the
// engine releases it at shutdown (QDataStream version 15). Entries are never expired: a scan
// recomputed on the server keeps the values first fetched. Thread-safe.

#include "../app/singleton.h"

#include <QHash>
#include <QIODevice>
#include <QMutex>
#include <QVariantMap>

class ExperimentPropertyCache : public Singleton<ExperimentPropertyCache>
{
    Q_OBJECT

public:
    explicit ExperimentPropertyCache(QObject *parent = nullptr);
    ~ExperimentPropertyCache() override;

    bool contains(int id) const;
    QVariantMap value(int id) const;
    // Replaces the scan's entry whole.
    void setValue(int id, const QVariantMap &values);

    QString fileName() const { return m_fileName; }

    // The stored form; false on a damaged stream, which leaves table empty.
    static bool read(QIODevice *device, QHash<qint32, QVariantMap> &table);
    static void write(QIODevice *device, const QHash<qint32, QVariantMap> &table);

private:
    QString m_fileName;
    QHash<qint32, QVariantMap> m_table;
    mutable QMutex m_mutex;
};
