/*
 * Supplies the texts, icons and drop handling of the comparison rows on top of BaseListModel.
 * Roles and columns are registered once in the constructor; later requests arrive by role or by
 * column and are answered from the CompareItem of the row. Dropped scans are not inserted here but
 * passed on through expDropped.
 */
#include "comparemodel.h"

#include "compareitem.h"

#include "../app/iconsource.h"
#include "../app/utils.h"

CompareModel::CompareModel(QObject *parent)
    : BaseListModel(parent)
{
    appendRole(m_createdLengthRole, "createdlength");
    appendRole(m_itypeRole, "itype");
    // The order must match the Column enum, whose numbers the panel uses to hide, size and paint
    // columns: "emptycolumn" is the fifth and so DeleteColumn, 4.
    addColumn("id", QStringLiteral("id"));
    addColumn("name", tr("Name"));
    addColumn("createdlength", tr("Created (length)"));
    addColumn("type", QStringLiteral("type"));
    addColumn("emptycolumn", QStringLiteral("emptycolumn"));
    addColumn("dt", QStringLiteral("dt"));
    addColumn("itype", QStringLiteral("itype"));
}

QSharedPointer<BaseItem> CompareModel::createItem() const
{
    return QSharedPointer<BaseItem>(new CompareItem);
}

QVariant CompareModel::getCustomData(const QSharedPointer<BaseItem> &item, int role) const
{
    const auto *row = qobject_cast<const CompareItem *>(item.data());
    if (!row)
        return {};
    if (role == m_createdLengthRole)
        return formatExpTimes(row->dt(), quint64(qMax(0, row->length())), false);
    if (role == m_itypeRole)
        return int(row->type());
    return {};
}

QVariant CompareModel::getDecoration(int row, int column) const
{
    if (row < 0 || row >= m_items.size())
        return {};
    if (column == NameColumn)
        return noThumbIcon();
    if (column == CreatedLengthColumn) {
        const auto *item = qobject_cast<const CompareItem *>(m_items.at(row).data());
        return item ? IconSource::instance()->icon(int(item->type())) : QIcon();
    }
    return {};
}

bool CompareModel::processDrops(const QVector<int> &ids, const QModelIndex &)
{
    // A drag from one of our lists carries at least one scan; an empty payload is another program's.
    if (ids.isEmpty())
        return false;
    emit expDropped(ids);
    return true;
}

QVariant CompareModel::data(const QModelIndex &index, int role) const
{
    // The kind filter matches the kind's number; the property alone would read as the enumerator
    // name.
    if (index.isValid() && index.column() == TypeColumn
        && (role == Qt::DisplayRole || role == Qt::ToolTipRole) && index.row() < m_items.size()) {
        // An item of another class gives an empty value here instead of falling back to the base
        // model.
        const auto *item = qobject_cast<const CompareItem *>(m_items.at(index.row()).data());
        return item ? QVariant(int(item->type())) : QVariant();
    }
    return BaseListModel::data(index, role);
}

Qt::ItemFlags CompareModel::flags(const QModelIndex &index) const
{
    // Added for the invalid index too, so a drop on the free area or on an empty table is
    // possible.
    return BaseListModel::flags(index) | Qt::ItemIsDropEnabled;
}
