#pragma once

// The rows of the comparison selection: one scan and its person per row, with the creation time
// and length as one text and the kind as a plain number that the kind filter matches.

#include "baselistmodel.h"

class CompareModel : public BaseListModel
{
    Q_OBJECT

public:
    enum Column
    {
        IdColumn = 0,
        NameColumn = 1,
        CreatedLengthColumn = 2,
        TypeColumn = 3,
        DeleteColumn = 4,
        DtColumn = 5,
        ITypeColumn = 6
    };

    explicit CompareModel(QObject *parent = nullptr);

    QSharedPointer<BaseItem> createItem() const override;
    QVariant getCustomData(const QSharedPointer<BaseItem> &item, int role) const override;
    QVariant getDecoration(int row, int column) const override;
    bool processDrops(const QVector<int> &ids, const QModelIndex &parent) override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    int createdLengthRole() const { return m_createdLengthRole; }
    int itypeRole() const { return m_itypeRole; }

signals:
    // Scans dropped on the list; the main window adds the scans selected in its active list.
    void expDropped(QVector<int> idlist);

private:
    int m_createdLengthRole = 0;
    int m_itypeRole = 0;
};
