#pragma once

// Paints the status cell of the upload table, with the edit and delete buttons of a waiting row
// in the places where UploadTableWidget answers presses.

#include <QIcon>
#include <QStyledItemDelegate>

class UploadTableWidget;

class UploadCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit UploadCellDelegate(UploadTableWidget *table);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    UploadTableWidget *m_table = nullptr;
    QIcon m_editIcon;
    QIcon m_deleteIcon;
};
