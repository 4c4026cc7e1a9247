#pragma once

// One scan of a scan property model: the scan record plus the fetched values, keyed by data path.

#include "expitem.h"

#include <QDateTime>
#include <QVariantMap>

class ExperimentPropertyItem : public ExpItem
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap expValues READ expValues WRITE setExpValues NOTIFY expValuesChanged)

public:
    explicit ExperimentPropertyItem(QObject *parent = nullptr);

    QVariantMap expValues() const { return m_expValues; }
    void setExpValues(const QVariantMap &values);

    // The scan time in local time.
    Q_INVOKABLE QDateTime created() const;

signals:
    void expValuesChanged();

private:
    QVariantMap m_expValues;
};
