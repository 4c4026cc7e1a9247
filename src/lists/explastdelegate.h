#pragma once

#include "isolatingitemdelegate.h"

// A recent-scan row: the person on the left, created-and-length on the right, as wide as the
// date, time and length need.
class ExpLastDelegate : public IsolatingItemDelegate
{
    Q_OBJECT

public:
    ExpLastDelegate(QWidget *parent, bool withProgress);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    // Where the row's cell (option.rect) shows the person and the time of the scan at index.
    QPair<QRect, QRect> parts(const QStyleOptionViewItem &option, const QModelIndex &index) const;

private:
    // parts() from the row's item option as initStyleOption gives it (paint() has it already).
    QPair<QRect, QRect> partsOf(const QStyleOptionViewItem &item, const QModelIndex &index) const;

    bool m_withProgress;
};
