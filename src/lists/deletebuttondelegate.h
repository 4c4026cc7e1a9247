#pragma once

// Paints a delete icon centred in its cell (selected mode on selected rows). It has no click area
// of its own: the view reacts to clicks in the column.

#include <QIcon>
#include <QSize>
#include <QStyledItemDelegate>

class DeleteButtonDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    DeleteButtonDelegate(const QString &iconPath, QWidget *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Where paint puts the icon inside a cell rectangle.
    QRect iconRect(const QRect &cell) const;

private:
    QIcon m_icon;
    QSize m_iconSize { 16, 16 };
};
