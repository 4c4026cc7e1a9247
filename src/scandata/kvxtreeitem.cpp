/*
 * Implements a tree node that deletes its children with itself and finds its row by searching the
 * parent's list.
 */
#include "kvxtreeitem.h"

KVXTreeItem::KVXTreeItem(const QString &name, const QString &value, KVXTreeItem *parent)
    : m_name(name)
    , m_value(value)
    , m_parent(parent)
{
}

KVXTreeItem::~KVXTreeItem()
{
    qDeleteAll(m_children);
}

void KVXTreeItem::appendChild(KVXTreeItem *item)
{
    if (item)
        m_children.append(item);
}

KVXTreeItem *KVXTreeItem::child(int row) const
{
    return row >= 0 && row < m_children.size() ? m_children.at(row) : nullptr;
}

int KVXTreeItem::row() const
{
    if (!m_parent)
        return 0;
    // The cast only matches the list's pointer type; nothing is modified.
    return m_parent->m_children.indexOf(const_cast<KVXTreeItem *>(this));
}
