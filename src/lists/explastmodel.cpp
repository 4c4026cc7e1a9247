/*
 * Sets up the columns, icons and request parameters of the recent-scan list; its rows are
 * LastExpItem objects.
 */
#include "explastmodel.h"

ExpLastModel::ExpLastModel(QObject *parent)
    : ExpModel(parent)
{
    // The order counts: getDecoration(), the delegate and the table address these columns by
    // number, with name as 1 and createdlength as 2.
    addColumn("id", QStringLiteral("id"));
    addColumn("name", tr("Name"));
    addColumn("createdlength", tr("Created (length)"));
    addColumn("dt", tr("Created"));
}

QSharedPointer<BaseItem> ExpLastModel::createItem() const
{
    return QSharedPointer<LastExpItem>::create();
}

QVariant ExpLastModel::getDecoration(int row, int column) const
{
    if (column == 1)
        return noThumbIcon();
    if (column == 2)
        return kindIcon(row);
    return ExpModel::getDecoration(row, column);
}

void ExpLastModel::setAddListParams(QJsonObject &params) const
{
    params.insert(QStringLiteral("qfilter"), getFilter());
    params.insert(QStringLiteral("adddata"), QString());
}
