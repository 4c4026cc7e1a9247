#pragma once

#include "isolatingitemdelegate.h"

// A received-scan row: the sender in bold above, the person and created-and-length below.
class ExpRecvDelegate : public IsolatingItemDelegate
{
    Q_OBJECT

public:
    ExpRecvDelegate(QWidget *parent, bool withProgress);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    bool m_withProgress;
};
