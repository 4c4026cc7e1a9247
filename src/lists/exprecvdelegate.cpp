#include "exprecvdelegate.h"

#include "labeledcelldelegate.h"
#include "nofocusdelegate.h"

#include <QPainter>

ExpRecvDelegate::ExpRecvDelegate(QWidget *parent, bool withProgress)
    : IsolatingItemDelegate(parent)
    , m_withProgress(withProgress)
{
}

void ExpRecvDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    QStyleOptionViewItem base(option);
    base.state &= ~QStyle::State_HasFocus;
    initStyleOption(&base, index);
    const QRect cell = base.rect;
    const int middle = (cell.top() + cell.bottom()) / 2;

    QStyleOptionViewItem sender(base);
    sender.rect = QRect(QPoint(cell.left(), cell.top()), QPoint(cell.right(), middle));
    sender.font.setBold(true);
    QStyledItemDelegate::paint(painter, sender, index.sibling(index.row(), 1));

    const QRect lower(QPoint(cell.left(), middle + 1), QPoint(cell.right(), cell.bottom()));
    const auto parts = LabeledCellDelegate::splitParts(lower, base.direction);
    QStyleOptionViewItem name(base);
    name.rect = parts.first;
    QStyledItemDelegate::paint(painter, name, index.sibling(index.row(), 2));
    QStyleOptionViewItem time(base);
    time.rect = parts.second;
    QStyledItemDelegate::paint(painter, time, index.sibling(index.row(), 3));

    if (m_withProgress)
        NoFocusDelegate::drawProgressIcon(painter, qobject_cast<QWidget *>(parent()), base, index);
    LabeledCellDelegate::paintStrip(painter, base);
}
