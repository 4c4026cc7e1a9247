/*
 * Draws and measures legend rows with LegendWidget's static helpers, so the view and the legend
 * pictures share one painting routine. Both methods need a QStandardItemModel behind the view,
 * because they hand over the item itself; with another model nothing is painted and the size is
 * invalid.
 */
#include "legenddelegate.h"

#include "legendwidget.h"

#include <QPainter>
#include <QStandardItemModel>

LegendDelegate::LegendDelegate(LegendWidget *legend)
    : QStyledItemDelegate(legend)
    , m_legend(legend)
{
}

void LegendDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const
{
    const auto *model = qobject_cast<const QStandardItemModel *>(index.model());
    if (!model)
        return;
    QStyleOptionViewItem copy(option);
    copy.state &= ~QStyle::State_HasFocus;
    initStyleOption(&copy, index);
    const QPalette::ColorGroup group
        = copy.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    QColor textColor = copy.palette.color(group, QPalette::WindowText);
    if (copy.state & QStyle::State_Selected) {
        painter->fillRect(copy.rect, copy.palette.color(group, QPalette::Highlight));
        textColor = copy.palette.color(group, QPalette::HighlightedText);
    }
    painter->save();
    painter->setFont(copy.font);
    // The 2-pixel margin at top and bottom is the 4 added to the height in sizeHint().
    LegendWidget::paintItem(painter, model->itemFromIndex(index), copy.rect.adjusted(2, 2, -2, -2), textColor,
                            true);
    painter->restore();
}

QSize LegendDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const QStandardItemModel *>(index.model());
    if (!model)
        return QSize(-1, -1);
    const int width = m_legend->viewport()->width();
    const QStandardItem *item = model->itemFromIndex(index);
    // Must match paint(): 4 of the width go to the margins and 20 to the colour square and its
    // gap, so a viewport of 224 measures the comments at 200.
    return QSize(width,
                 4 + LegendWidget::titleHeight(QFontMetrics(option.font))
                     + LegendWidget::commentsHeight(item, width - 24));
}
