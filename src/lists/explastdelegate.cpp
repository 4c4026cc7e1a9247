/*
 * Paints two columns of a row inside one cell: column 1 on the left part, column 2 on the right,
 * with the progress icon and the strip on top. partsOf() does the split for both paint() and
 * parts(), so the places reported to callers match what is drawn.
 */
#include "explastdelegate.h"

#include "labeledcelldelegate.h"
#include "nofocusdelegate.h"

#include <QPainter>

ExpLastDelegate::ExpLastDelegate(QWidget *parent, bool withProgress)
    : IsolatingItemDelegate(parent)
    , m_withProgress(withProgress)
{
}

QPair<QRect, QRect> ExpLastDelegate::parts(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Measured as painted: from the row's own item option, as paint() hands it on.
    QStyleOptionViewItem base(option);
    initStyleOption(&base, index);
    return partsOf(base, index);
}

QPair<QRect, QRect> ExpLastDelegate::partsOf(const QStyleOptionViewItem &item, const QModelIndex &index) const
{
    // The time part gets the width its own text needs in this font; the name gets what is left.
    const int timeWidth = QStyledItemDelegate::sizeHint(item, index.sibling(index.row(), 2)).width();
    return LabeledCellDelegate::splitParts(item.rect, item.direction, timeWidth);
}

void ExpLastDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    QStyleOptionViewItem base(option);
    // Cleared before the option is copied, so neither half draws a focus frame.
    base.state &= ~QStyle::State_HasFocus;
    initStyleOption(&base, index);
    const auto cellParts = partsOf(base, index);
    QStyleOptionViewItem name(base);
    name.rect = cellParts.first;
    QStyledItemDelegate::paint(painter, name, index.sibling(index.row(), 1));
    QStyleOptionViewItem time(base);
    time.rect = cellParts.second;
    QStyledItemDelegate::paint(painter, time, index.sibling(index.row(), 2));
    if (m_withProgress)
        NoFocusDelegate::drawProgressIcon(painter, qobject_cast<QWidget *>(parent()), base, index);
    // Painted last, over both halves, from the option with the full cell rectangle.
    LabeledCellDelegate::paintStrip(painter, base);
}
