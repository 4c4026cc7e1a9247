#pragma once

// Paints the rows of a LegendWidget: the selected row on the highlight colour, each row with its
// colour square, title and comments.

#include <QStyledItemDelegate>

class LegendWidget;

class LegendDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit LegendDelegate(LegendWidget *legend);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    LegendWidget *m_legend;
};
