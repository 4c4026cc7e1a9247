/*
 * Paints one row of received scans from several columns of the model within a single cell. paint()
 * prepares one base option and copies it for each text, reading columns 1, 2 and 3 through sibling
 * indexes. The lower half is divided by partsOf(), which parts() also uses, so positions asked for
 * from outside agree with the painted ones.
 */
#include "exprecvdelegate.h"

#include "labeledcelldelegate.h"
#include "nofocusdelegate.h"

#include <QPainter>

ExpRecvDelegate::ExpRecvDelegate(QWidget *parent, bool withProgress)
    : IsolatingItemDelegate(parent)
    , m_withProgress(withProgress)
{
}

QPair<QRect, QRect> ExpRecvDelegate::parts(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Measured as painted: from the row's own item option, as paint() hands it on.
    QStyleOptionViewItem base(option);
    initStyleOption(&base, index);
    return partsOf(base, index);
}

QPair<QRect, QRect> ExpRecvDelegate::partsOf(const QStyleOptionViewItem &item, const QModelIndex &index) const
{
    const QRect cell = item.rect;
    // For a cell from 0 to 39 the middle is 19, so the lower half covers 20 to 39. paint() must
    // use the same formula for the upper half, or the two would overlap or leave a gap.
    const int middle = (cell.top() + cell.bottom()) / 2;
    const QRect lower(QPoint(cell.left(), middle + 1), QPoint(cell.right(), cell.bottom()));
    const int timeWidth = QStyledItemDelegate::sizeHint(item, index.sibling(index.row(), 3)).width();
    return LabeledCellDelegate::splitParts(lower, item.direction, timeWidth);
}

void ExpRecvDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    QStyleOptionViewItem base(option);
    // Cleared before the copies are made, so none of the three texts gets a focus frame.
    base.state &= ~QStyle::State_HasFocus;
    initStyleOption(&base, index);
    const QRect cell = base.rect;
    const int middle = (cell.top() + cell.bottom()) / 2;

    QStyleOptionViewItem sender(base);
    sender.rect = QRect(QPoint(cell.left(), cell.top()), QPoint(cell.right(), middle));
    // Bold is set on this copy only; name and time start from the unchanged base.
    sender.font.setBold(true);
    QStyledItemDelegate::paint(painter, sender, index.sibling(index.row(), 1));

    const auto lowerParts = partsOf(base, index);
    QStyleOptionViewItem name(base);
    name.rect = lowerParts.first;
    QStyledItemDelegate::paint(painter, name, index.sibling(index.row(), 2));
    QStyleOptionViewItem time(base);
    time.rect = lowerParts.second;
    QStyledItemDelegate::paint(painter, time, index.sibling(index.row(), 3));

    if (m_withProgress)
        NoFocusDelegate::drawProgressIcon(painter, qobject_cast<QWidget *>(parent()), base, index);
    LabeledCellDelegate::paintStrip(painter, base);
}
