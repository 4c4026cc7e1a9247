/*
 * Shows one visible column: the delegate on column 1 also paints column 2, which can therefore
 * stay hidden.
 */
#include "explastjsontable.h"

#include "explastdelegate.h"

#include <QHeaderView>

ExpLastJSONTable::ExpLastJSONTable(JSONModel *model, QWidget *parent)
    : JSONTableView(model, parent)
{
    horizontalHeader()->hide();
    setItemDelegateForColumn(1, new ExpLastDelegate(this, true));
    for (int column : { 0, 2, 3 })
        setColumnHidden(column, true);
}
