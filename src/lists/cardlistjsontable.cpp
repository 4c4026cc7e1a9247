/*
 * Reduces the card model to a single visible column and hands find values to the model. The value
 * given at construction waits in m_findValue until the first resize; later searches go straight
 * through.
 */
#include "cardlistjsontable.h"

#include "labeledcelldelegate.h"
#include "userdata.h"

#include <QHeaderView>

CardListJSONTable::CardListJSONTable(JSONModel *model, const QString &findValue, QWidget *parent)
    : JSONTableView(model, parent)
    , m_findValue(findValue.isEmpty() ? UserData::instance()->login() : findValue)
{
    horizontalHeader()->hide();
    setItemDelegateForColumn(1, new LabeledCellDelegate(this, false));
    setColumnHidden(0, true);
    // With five columns, 2, 3 and 4 are hidden here and 0 above, which leaves column 1.
    for (int column = 2; column < model->columnCount(); ++column)
        setColumnHidden(column, true);
    sortByColumn(1, Qt::AscendingOrder);
}

void CardListJSONTable::findCard(const QString &value)
{
    jsonModel()->setFindFieldValue(value);
}

void CardListJSONTable::findMyCard()
{
    jsonModel()->setFindFieldValue(UserData::instance()->login());
}

void CardListJSONTable::afterResize()
{
    if (!m_firstResize)
        return;
    m_firstResize = false;
    if (!m_findValue.isEmpty()) {
        const QString value = m_findValue;
        // Cleared before the model is called, so pendingFindValue is already empty if that call
        // leads back here.
        m_findValue.clear();
        jsonModel()->setFindFieldValue(value);
    }
}
