/*
 * Filters a tree depth first, keeping the ancestors of a match so that it stays reachable.
 */
#include "paramproxyfilter.h"

ParamProxyFilter::ParamProxyFilter(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

bool ParamProxyFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const bool accepted = QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    const int children = sourceModel()->rowCount(row);
    if (children == 0 || accepted)
        return accepted;
    // Reached only by a rejected parent; the recursion stops at the first child that passes.
    for (int i = 0; i < children; ++i) {
        if (filterAcceptsRow(i, row))
            return true;
    }
    return false;
}
