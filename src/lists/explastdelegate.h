#pragma once

#include "isolatingitemdelegate.h"

// A recent-scan row: the person on the left, created-and-length on the right.
class ExpLastDelegate : public IsolatingItemDelegate
{
    Q_OBJECT

public:
    ExpLastDelegate(QWidget *parent, bool withProgress);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    bool m_withProgress;
};
