#pragma once

#include <QPainter>
#include <QStyledItemDelegate>

// A cell filled with the colour its value names (the colour column of the label list).
class ColorCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QVariant value = index.data(Qt::DisplayRole);
        const QColor colour = value.canConvert<QColor>() ? value.value<QColor>() : QColor();
        painter->fillRect(option.rect, colour);
    }
};
