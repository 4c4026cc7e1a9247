#include "itemorderlist.h"

#include "itemorderlistcontrol.h"
#include "nofocusdelegate.h"

#include <QCheckBox>
#include <QToolButton>

ItemOrderList::ItemOrderList(QWidget *parent)
    : QListWidget(parent)
{
    setUniformItemSizes(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new NoFocusDelegate(this, false));
}

ItemOrderList::~ItemOrderList() = default;

ItemOrderListControl *ItemOrderList::control(int row) const
{
    return qobject_cast<ItemOrderListControl *>(itemWidget(item(row)));
}

void ItemOrderList::connectControl(ItemOrderListControl *control)
{
    // Queued: the handlers may replace the row widget, which must not die inside its own signal.
    connect(control, &ItemOrderListControl::moved, this, &ItemOrderList::moveItem, Qt::QueuedConnection);
    connect(control, &ItemOrderListControl::clicked, this, &ItemOrderList::clicked, Qt::QueuedConnection);
}

void ItemOrderList::add(const QString &text, const QIcon &icon, const QString &key, bool checked)
{
    const bool wasEmpty = count() == 0;
    auto *row = new ItemOrderListControl(text, icon, key, checked);
    row->setRow(count());
    row->upButton()->setVisible(!wasEmpty);
    row->downButton()->setVisible(false);
    auto *entry = new QListWidgetItem(this);
    entry->setFlags(Qt::ItemIsEnabled);
    entry->setSizeHint(QSize(0, row->sizeHint().height()));
    setItemWidget(entry, row);
    connectControl(row);
    if (count() >= 2)
        control(count() - 2)->downButton()->setVisible(true);
}

void ItemOrderList::setOrderAndVisible(const QList<QPair<QString, bool>> &order)
{
    // Each listed key goes to its own position in the list, counted over the whole stored list;
    // a key that names no row is passed over. A position past the last row means the end.
    for (int position = 0; position < order.size(); ++position) {
        const auto &pair = order.at(position);
        for (int row = 0; row < count(); ++row) {
            ItemOrderListControl *rowControl = control(row);
            if (rowControl->key() != pair.first)
                continue;
            rowControl->checkBox()->setChecked(pair.second);
            if (row != position)
                moveItem(row, position);
            break;
        }
    }
}

QList<QPair<QString, bool>> ItemOrderList::order() const
{
    QList<QPair<QString, bool>> result;
    for (int row = 0; row < count(); ++row) {
        const ItemOrderListControl *rowControl = control(row);
        result.append(qMakePair(rowControl->key(), rowControl->checkBox()->isChecked()));
    }
    return result;
}

void ItemOrderList::moveItem(int fromRow, int toRow)
{
    if (fromRow < 0 || fromRow >= count() || toRow < 0)
        return;
    // A stored position past the last row puts the row at the end, as an insert there would.
    toRow = qMin(toRow, count() - 1);
    if (fromRow == toRow)
        return;
    // Taking an item out of the list destroys its widget, so the row is rebuilt from the old one.
    const ItemOrderListControl *old = control(fromRow);
    auto *row = new ItemOrderListControl(old->checkBox()->text(), old->checkBox()->icon(), old->key(),
                                         old->checkBox()->isChecked());
    QListWidgetItem *entry = takeItem(fromRow);
    insertItem(toRow, entry);
    setItemWidget(entry, row);
    entry->setSizeHint(QSize(0, row->sizeHint().height()));
    connectControl(row);
    renumber();
}

void ItemOrderList::renumber()
{
    for (int row = 0; row < count(); ++row) {
        ItemOrderListControl *rowControl = control(row);
        rowControl->setRow(row);
        rowControl->upButton()->setVisible(row != 0);
        rowControl->downButton()->setVisible(row != count() - 1);
    }
}

void ItemOrderList::clicked(bool checked)
{
    if (checked || !m_noEmpty)
        return;
    for (int row = 0; row < count(); ++row) {
        if (control(row)->checkBox()->isChecked())
            return;
    }
    if (auto *rowControl = qobject_cast<ItemOrderListControl *>(sender()))
        rowControl->checkBox()->setChecked(true);
}
