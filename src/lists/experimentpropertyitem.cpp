/*
 * Keeps the fetched values of a scan, signalling only when the map really differs, and turns dt's
 * epoch seconds into local time.
 */
#include "experimentpropertyitem.h"

ExperimentPropertyItem::ExperimentPropertyItem(QObject *parent)
    : ExpItem(parent)
{
}

void ExperimentPropertyItem::setExpValues(const QVariantMap &values)
{
    if (m_expValues == values)
        return;
    m_expValues = values;
    emit expValuesChanged();
}

QDateTime ExperimentPropertyItem::created() const
{
    return QDateTime::fromSecsSinceEpoch(dt(), Qt::LocalTime);
}
