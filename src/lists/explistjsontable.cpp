#include "explistjsontable.h"

#include "labeledcelldelegate.h"

#include <QHeaderView>

ExpListJSONTable::ExpListJSONTable(JSONModel *model, QWidget *parent)
    : JSONTableView(model, parent)
{
    horizontalHeader()->hide();
    setItemDelegateForColumn(1, new LabeledCellDelegate(this, true));
    setColumnHidden(0, true);
    for (int column = 2; column < model->columnCount(); ++column)
        setColumnHidden(column, true);
    sortByColumn(2, Qt::DescendingOrder);
}
