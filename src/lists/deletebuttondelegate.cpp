/*
 * Draws the cell as usual and then the icon over it, both from the same cell rectangle.
 */
#include "deletebuttondelegate.h"

#include <QPainter>

DeleteButtonDelegate::DeleteButtonDelegate(const QString &iconPath, QWidget *parent)
    : QStyledItemDelegate(parent)
    , m_icon(iconPath)
{
}

QRect DeleteButtonDelegate::iconRect(const QRect &cell) const
{
    // A 20 by 22 cell at (100, 0) puts the 16 pixel icon at (102, 3).
    return QRect(cell.left() + (cell.width() - m_iconSize.width()) / 2,
                 cell.top() + (cell.height() - m_iconSize.height()) / 2, m_iconSize.width(),
                 m_iconSize.height());
}

void DeleteButtonDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    QStyleOptionViewItem copy(option);
    // Without this flag the style draws no focus frame around the icon.
    copy.state &= ~QStyle::State_HasFocus;
    initStyleOption(&copy, index);
    QStyledItemDelegate::paint(painter, copy, index);
    const QIcon::Mode mode = option.state.testFlag(QStyle::State_Selected) ? QIcon::Selected : QIcon::Normal;
    m_icon.paint(painter, iconRect(option.rect), Qt::AlignCenter, mode, QIcon::Off);
}

QSize DeleteButtonDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // One pixel of margin on each side, 18 by 18 in all.
    return m_iconSize + QSize(2, 2);
}
