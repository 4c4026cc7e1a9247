#include "explastdelegate.h"

#include "labeledcelldelegate.h"
#include "nofocusdelegate.h"

#include <QPainter>

ExpLastDelegate::ExpLastDelegate(QWidget *parent, bool withProgress)
    : IsolatingItemDelegate(parent)
    , m_withProgress(withProgress)
{
}

void ExpLastDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    QStyleOptionViewItem base(option);
    base.state &= ~QStyle::State_HasFocus;
    initStyleOption(&base, index);
    const auto parts = LabeledCellDelegate::splitParts(base.rect, base.direction);
    QStyleOptionViewItem name(base);
    name.rect = parts.first;
    QStyledItemDelegate::paint(painter, name, index.sibling(index.row(), 1));
    QStyleOptionViewItem time(base);
    time.rect = parts.second;
    QStyledItemDelegate::paint(painter, time, index.sibling(index.row(), 2));
    if (m_withProgress)
        NoFocusDelegate::drawProgressIcon(painter, qobject_cast<QWidget *>(parent()), base, index);
    LabeledCellDelegate::paintStrip(painter, base);
}
