/*
 * Paints the cell through the base delegate first and then lays the label strip over it, so that a
 * selection cannot cover the label colour. The geometry lives in static functions that depend on
 * nothing but their arguments.
 */
#include "labeledcelldelegate.h"

#include <QPainter>

LabeledCellDelegate::LabeledCellDelegate(QWidget *parent, bool withProgress)
    : NoFocusDelegate(parent, withProgress)
{
}

QRect LabeledCellDelegate::stripRect(const QRect &cell, Qt::LayoutDirection direction)
{
    if (direction == Qt::RightToLeft)
        return QRect(cell.right() - 1, cell.top(), 2, cell.height());
    return QRect(cell.left(), cell.top(), 2, cell.height());
}

QPair<QRect, QRect> LabeledCellDelegate::splitParts(const QRect &cell, Qt::LayoutDirection direction,
                                                    int timeWidth)
{
    // For a cell from 0 to 399 the middle is 199, which would give the time 201 pixels; mid moves
    // to 230, leaving 170. With a timeWidth of 200 it then moves back to 200.
    int mid = (cell.left() + cell.right()) / 2;
    if (cell.right() - mid + 1 >= 171)
        mid = cell.right() - 169;
    // A date and time cut to "2026-12-17…" tell the day but never the time.
    const int wanted = qMin(timeWidth, cell.width() - cell.width() / 3);
    if (cell.right() - mid + 1 < wanted)
        mid = cell.right() - wanted + 1;
    QRect first(QPoint(cell.left(), cell.top()), QPoint(mid - 1, cell.bottom()));
    QRect second(QPoint(mid, cell.top()), QPoint(cell.right(), cell.bottom()));
    if (direction == Qt::RightToLeft) {
        // Mirror: the time part on the left, the person on the right.
        const int width = second.width();
        second = QRect(cell.left(), cell.top(), width, cell.height());
        first = QRect(cell.left() + width, cell.top(), cell.width() - width, cell.height());
    }
    return { first, second };
}

void LabeledCellDelegate::paintStrip(QPainter *painter, const QStyleOptionViewItem &option)
{
    if (!(option.state & QStyle::State_Selected) || option.backgroundBrush.style() == Qt::NoBrush)
        return;
    painter->fillRect(stripRect(option.rect, option.direction), option.backgroundBrush);
}

void LabeledCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    QStyleOptionViewItem copy(option);
    defaultPaint(painter, copy, index);
    // A fresh copy of the option is filled from the index, because paintStrip takes the label
    // colour from its backgroundBrush.
    QStyleOptionViewItem strip(option);
    initStyleOption(&strip, index);
    paintStrip(painter, strip);
}
