#pragma once

#include "isolatingitemdelegate.h"

// A received-scan row: the sender in bold above, the person and created-and-length below, the
// latter as wide as the date, time and length need.
class ExpRecvDelegate : public IsolatingItemDelegate
{
    Q_OBJECT

public:
    ExpRecvDelegate(QWidget *parent, bool withProgress);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    // Where the lower half of the row's cell (option.rect) shows the person and the time of the
    // scan at index.
    QPair<QRect, QRect> parts(const QStyleOptionViewItem &option, const QModelIndex &index) const;

private:
    // parts() from the row's item option as initStyleOption gives it (paint() has it already).
    QPair<QRect, QRect> partsOf(const QStyleOptionViewItem &item, const QModelIndex &index) const;

    bool m_withProgress;
};
