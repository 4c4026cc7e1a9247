/*
 * Puts the card id into the list request's parameters and keeps the rows in step with it.
 */
#include "explistmodel.h"

ExpListModel::ExpListModel(QObject *parent)
    : ExpModel(parent)
{
    // The order matters: getDecoration() puts the kind icon on column 1.
    addColumn("id", QStringLiteral("id"));
    addColumn("createdlength", tr("Created (length)"));
    addColumn("dt", tr("Created"));
}

void ExpListModel::setCardId(int id)
{
    if (m_cardId == id)
        return;
    // Stored first, because refreshData() tests the new id.
    m_cardId = id;
    refreshData();
    emit cardIdChanged();
}

QSharedPointer<BaseItem> ExpListModel::createItem() const
{
    return QSharedPointer<ExpItem>::create();
}

QVariant ExpListModel::getDecoration(int row, int column) const
{
    return column == 1 ? kindIcon(row) : ExpModel::getDecoration(row, column);
}

void ExpListModel::setAddListParams(QJsonObject &params) const
{
    params.insert(QStringLiteral("cardid"), m_cardId);
}

void ExpListModel::refreshData()
{
    if (m_cardId <= 0) {
        clearItems();
        return;
    }
    ExpModel::refreshData();
}
