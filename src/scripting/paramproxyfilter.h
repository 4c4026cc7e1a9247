#pragma once

// The script window's parameter tree filter: a row is shown when its name matches or any row below
// it matches.

#include <QSortFilterProxyModel>

class ParamProxyFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit ParamProxyFilter(QObject *parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};
