#pragma once

// Icons of the scan kinds, registered by the engine's start-up and shown by the scan lists.
// Keyed by the scan kind's integer value (ExperimentTypes::Type converts implicitly), so this
// foundation library does not depend on the scan document library. GUI thread only.

#include "singleton.h"

#include <QHash>
#include <QIcon>

// The icon is made when it is first asked for: making one loads the image plugin of its format,
// which the start-up does not need.
struct IconSourceRecord
{
    QString path;
    QString file;
    mutable QIcon icon;
    mutable bool made = false;
};

class IconSource : public Singleton<IconSource>
{
    Q_OBJECT

public:
    explicit IconSource(QObject *parent = nullptr);

    static void put(int kind, const QString &path);
    Q_INVOKABLE QString path(int kind) const;
    QIcon icon(int kind) const;

    // Registers the built-in icons of every scan kind that has one.
    static void registerDefaults();

private:
    QHash<int, IconSourceRecord> m_records;
};
