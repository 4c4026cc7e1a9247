#pragma once

// One row of the scan tree model: a node or value name, the value's text (empty for nodes), the
// owned children and the parent (not owned; none for the root).

#include <QString>
#include <QVector>

class KVXTreeItem
{
public:
    KVXTreeItem(const QString &name, const QString &value, KVXTreeItem *parent);
    ~KVXTreeItem();
    KVXTreeItem(const KVXTreeItem &) = delete;
    KVXTreeItem &operator=(const KVXTreeItem &) = delete;

    void appendChild(KVXTreeItem *item);
    KVXTreeItem *child(int row) const;
    int childCount() const { return m_children.size(); }
    QString name() const { return m_name; }
    QString value() const { return m_value; }
    KVXTreeItem *parentItem() const { return m_parent; }
    // Position among the parent's children: 0 without parent, -1 when the parent does not list it.
    int row() const;

private:
    QString m_name;
    QString m_value;
    QVector<KVXTreeItem *> m_children;
    KVXTreeItem *m_parent;
};
