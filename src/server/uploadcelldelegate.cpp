/*
 * Paints a status cell and, for a row that can be sent, leaves room at its right end for the
 * button icons. Whether the edit icon appears and where both icons go is asked from the table,
 * which uses the same answers for mouse presses.
 */
#include "uploadcelldelegate.h"

#include "uploadmodel.h"
#include "uploadtablewidget.h"

#include <QPainter>

UploadCellDelegate::UploadCellDelegate(UploadTableWidget *table)
    : QStyledItemDelegate(table)
    , m_table(table)
    , m_editIcon(QStringLiteral(":/images/icons/square-edit-outline.svg"))
    , m_deleteIcon(QStringLiteral(":/images/icons/delete.svg"))
{
}

void UploadCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    const QSharedPointer<UploadItem> item = m_table->uploadModel()->uploadItem(index.row());
    if (!item || !item->canUpload()) {
        QStyledItemDelegate::paint(painter, opt, index);
        return;
    }
    // The full cell is kept because the button places are measured from its right edge. With that
    // edge at 199 the text ends at 151, the edit icon starts at 155 and the delete icon at 179.
    const QRect cell = opt.rect;
    opt.rect.setRight(opt.rect.right() - 48);
    QStyledItemDelegate::paint(painter, opt, index);

    const int top = cell.center().y() - 8;
    const auto drawIcon = [&](const QIcon &icon, const QRect &area) {
        icon.paint(painter, QRect(area.left(), top, 16, 16), Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    };
    if (m_table->showsEditButton(index.row()))
        drawIcon(m_editIcon, UploadTableWidget::editButtonRect(cell));
    drawIcon(m_deleteIcon, UploadTableWidget::deleteButtonRect(cell));
}
