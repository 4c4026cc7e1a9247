/*
 * Copies a scan node into a KVXTreeItem tree once and serves that tree to Qt views. An index
 * carries its item as the internal pointer, which itemFor() reads back, while the invalid index
 * stands for the hidden root. Drags turn name cells into dotted paths through paramPath().
 */
#include "kvxdocumentmodel.h"

#include "kvxnode.h"
#include "kvxtreeitem.h"

#include <QMimeData>

namespace {

// Adds child nodes before values, so within one level the node rows come first. A null node adds
// nothing, which leaves an empty model. Each new item is owned by the item it is appended to.
void buildTree(const KVXNode *node, KVXTreeItem *item)
{
    if (!node)
        return;
    const auto &children = node->children();
    for (int i = 0; i < children.size(); ++i) {
        auto *child = new KVXTreeItem(children.nameAt(i), QString(), item);
        item->appendChild(child);
        buildTree(children.at(i), child);
    }
    const auto &values = node->values();
    for (int i = 0; i < values.size(); ++i)
        item->appendChild(new KVXTreeItem(values.nameAt(i), values.at(i)->toString(), item));
}

} // namespace

KVXDocumentModel::KVXDocumentModel(const KVXNode *node, QObject *parent)
    : QAbstractItemModel(parent)
    , m_root(std::make_unique<KVXTreeItem>(tr("Parameter"), tr("Value"), nullptr))
{
    buildTree(node, m_root.get());
}

KVXDocumentModel::~KVXDocumentModel() = default;

KVXTreeItem *KVXDocumentModel::itemFor(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<KVXTreeItem *>(index.internalPointer()) : m_root.get();
}

QModelIndex KVXDocumentModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    KVXTreeItem *child = itemFor(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex KVXDocumentModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    KVXTreeItem *parentItem = itemFor(index)->parentItem();
    // Top-level items report an invalid parent because the root is never shown; paramPath() relies
    // on this to stop before the root's caption.
    if (!parentItem || parentItem == m_root.get())
        return QModelIndex();
    // Parents are given in column 0, the only column for which rowCount() reports children.
    return createIndex(parentItem->row(), 0, parentItem);
}

int KVXDocumentModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    return itemFor(parent)->childCount();
}

int KVXDocumentModel::columnCount(const QModelIndex &) const
{
    return 2;
}

QVariant KVXDocumentModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    const KVXTreeItem *item = itemFor(index);
    switch (index.column()) {
    case 0:
        return item->name();
    case 1:
        return item->value();
    default:
        return QVariant();
    }
}

QVariant KVXDocumentModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    if (section == 0)
        return tr("Parameter");
    if (section == 1)
        return tr("Value");
    return QVariant();
}

Qt::ItemFlags KVXDocumentModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
}

QStringList KVXDocumentModel::mimeTypes() const
{
    return { QStringLiteral("text/plain") };
}

QMimeData *KVXDocumentModel::mimeData(const QModelIndexList &indexes) const
{
    auto *mime = new QMimeData;
    QByteArray text;
    bool first = true;
    for (const QModelIndex &index : indexes) {
        // A selected row can deliver one index per column; taking only column 0 keeps its path
        // from appearing twice.
        if (!index.isValid() || index.column() != 0)
            continue;
        if (!first)
            text += '\n';
        text += paramPath(index).toUtf8();
        first = false;
    }
    mime->setData(QStringLiteral("text/plain"), text);
    return mime;
}

QString KVXDocumentModel::paramPath(const QModelIndex &index) const
{
    // A value cell is first moved to the name cell of its row.
    QModelIndex current = index.column() == 0 ? index : index.sibling(index.row(), 0);
    QString path;
    while (current.isValid()) {
        const QString name = current.data(Qt::DisplayRole).toString();
        // Names are put in front while climbing: L1, then fingers.L1, then energy.fingers.L1.
        path = path.isEmpty() ? name : name + QLatin1Char('.') + path;
        current = current.parent();
    }
    return path;
}
