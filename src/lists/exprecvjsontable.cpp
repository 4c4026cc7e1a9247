/*
 * Shows each received scan as one cell, whose delegate on column 4 paints texts from the hidden
 * columns.
 */
#include "exprecvjsontable.h"

#include "exprecvdelegate.h"

#include <QHeaderView>

ExpRecvJSONTable::ExpRecvJSONTable(JSONModel *model, QWidget *parent)
    : JSONTableView(model, parent)
{
    horizontalHeader()->hide();
    setItemDelegateForColumn(4, new ExpRecvDelegate(this, true));
    for (int column : { 0, 1, 2, 3 })
        setColumnHidden(column, true);
}
