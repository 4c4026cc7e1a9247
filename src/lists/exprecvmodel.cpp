/*
 * Defines the columns, item type, icons and list parameters of the received scans.
 */
#include "exprecvmodel.h"

ExpRecvModel::ExpRecvModel(QObject *parent)
    : ExpModel(parent)
{
    // The order is fixed by use elsewhere: the delegate reads columns 1 to 3 by number, and the
    // table hides 0 to 3 and paints in 4.
    addColumn("id", QStringLiteral("id"));
    addColumn("fromlogin", tr("From user"));
    addColumn("name", tr("Name"));
    addColumn("createdlength", tr("Created (length)"));
    addColumn("dt", tr("Created"));
}

QSharedPointer<BaseItem> ExpRecvModel::createItem() const
{
    return QSharedPointer<RecvExpItem>::create();
}

QVariant ExpRecvModel::getDecoration(int row, int column) const
{
    // These numbers follow the order of the addColumn() calls: 2 is the name, 3 the
    // created-and-length text.
    if (column == 2)
        return noThumbIcon();
    if (column == 3)
        return kindIcon(row);
    return ExpModel::getDecoration(row, column);
}

void ExpRecvModel::setAddListParams(QJsonObject &params) const
{
    params.insert(QStringLiteral("qfilter"), getFilter());
    params.insert(QStringLiteral("adddata"), QString());
}
