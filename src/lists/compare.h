#pragma once

// The process-wide selection of scans put aside for comparison. Only environment, full, stress
// and one-finger scans can be compared. The kind filter shows the scans of one kind at a time;
// every compare panel follows it. Cleared at log-out. GUI thread only.

#include "carditem.h"
#include "comparemodel.h"
#include "expitem.h"

#include "../app/singleton.h"

#include <QModelIndex>
#include <QSharedPointer>
#include <QVector>

class QSortFilterProxyModel;

class Compare : public Singleton<Compare>
{
    Q_OBJECT

public:
    explicit Compare(QObject *parent = nullptr);

    CompareModel *model() const { return m_model; }
    QSortFilterProxyModel *proxyModel() const { return m_proxy; }
    int expType() const;

    static bool canCompare(const ExpItem &scan);
    // Every scan comparable and its file in the local cache; true for an empty selection.
    static bool enableCompare(const QVector<QSharedPointer<ExpItem>> &scans);

    void addToCompare(const QSharedPointer<CardItem> &card, const QSharedPointer<ExpItem> &scan);
    void updateInCompare(const QSharedPointer<CardItem> &card, const QSharedPointer<ExpItem> &scan);
    bool allExperimentsExistsInCompare(const QVector<QSharedPointer<ExpItem>> &scans) const;
    // index is an index of the kind filter.
    void remove(const QModelIndex &index);

public slots:
    void setExpType(int type);
    void clear();

signals:
    void numRowsChanged();
    void expTypefilterChanged(int exptype);
    void added(int exptype);

private slots:
    void updateTableCompare();

private:
    CompareModel *m_model = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;
};
