#pragma once

// Values of scans already fetched by the scan property models, per scan id (data path -> value).
// Each server and account has its own "exp_params_cache.bin" in its folder of the cache
// (QDataStream version 15); the file of the folder in use is read when first used and written back
// when another folder is taken or the engine releases the cache at shutdown. Before a folder is
// taken no file is read or written (values set then live only in memory). An entry also holds
// the creation time and kind of the scan it was fetched for, and serves only that scan: an id
// that names another scan now is fetched again. Entries are never expired otherwise: a scan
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

    // The scan the list names: its id, creation time (seconds since 1970) and kind.
    struct Scan
    {
        int id = 0;
        qint64 created = 0;
        int kind = 0;
    };

    // Takes the cache file of `folder` (a server and account's folder); the values so far are
    // written to the file they came from.
    void useFolder(const QString &folder);

    bool contains(const Scan &scan) const;
    QVariantMap value(const Scan &scan) const;
    // Replaces the scan's entry whole.
    void setValue(const Scan &scan, const QVariantMap &values);

    // The file of the folder in use; empty before a folder is taken.
    QString fileName() const;

    // The stored form; false on a damaged stream, which leaves table empty.
    static bool read(QIODevice *device, QHash<qint32, QVariantMap> &table);
    static void write(QIODevice *device, const QHash<qint32, QVariantMap> &table);

private:
    void load();
    void save() const;
    bool matches(const QVariantMap &entry, const Scan &scan) const;

    QString m_fileName;
    QHash<qint32, QVariantMap> m_table;
    mutable QMutex m_mutex;
};
