#include "itemorderlist.h"

#include "nofocusdelegate.h"

ItemOrderList::ItemOrderList(QWidget *parent)
    : QListWidget(parent)
{
    setUniformItemSizes(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setItemDelegate(new NoFocusDelegate(this));
    connect(this, &QListWidget::itemChanged, this, &ItemOrderList::rowChanged);
}

void ItemOrderList::add(const QString &text, const QIcon &icon, const QString &key, bool checked)
{
    auto *item = new QListWidgetItem(icon, text);
    item->setData(KeyRole, key);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable
                   | Qt::ItemIsDragEnabled);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    addItem(item);
}

void ItemOrderList::setOrderAndVisible(const QList<QPair<QString, bool>> &order)
{
    const QSignalBlocker blocker(this);
    int position = 0;
    for (const auto &pair : order) {
        int found = -1;
        for (int row = position; row < count(); ++row) {
            if (item(row)->data(KeyRole).toString() == pair.first) {
                found = row;
                break;
            }
        }
        if (found < 0)
            continue;
        QListWidgetItem *row = item(found);
        row->setCheckState(pair.second ? Qt::Checked : Qt::Unchecked);
        if (found != position)
            insertItem(position, takeItem(found));
        ++position;
    }
}

QList<QPair<QString, bool>> ItemOrderList::order() const
{
    QList<QPair<QString, bool>> result;
    for (int row = 0; row < count(); ++row) {
        const QListWidgetItem *entry = item(row);
        result.append(qMakePair(entry->data(KeyRole).toString(), entry->checkState() == Qt::Checked));
    }
    return result;
}

void ItemOrderList::rowChanged(QListWidgetItem *changed)
{
    if (!m_noEmpty || !changed || changed->checkState() == Qt::Checked)
        return;
    for (int row = 0; row < count(); ++row) {
        if (item(row)->checkState() == Qt::Checked)
            return;
    }
    const QSignalBlocker blocker(this);
    changed->setCheckState(Qt::Checked);
}
