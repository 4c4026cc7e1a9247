#pragma once

// A read-only two-column view of one scan file node (names, value texts) for the script editor.
// The tree is copied once at construction; later changes of the document do not reach it. Items
// carry their dotted parameter path (energy.fingers.L1) and drag as those paths in plain text.

#include <QAbstractItemModel>

#include <memory>

class KVXNode;
class KVXTreeItem;

class KVXDocumentModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit KVXDocumentModel(const KVXNode *node, QObject *parent = nullptr);
    ~KVXDocumentModel() override;

    QString paramPath(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    KVXTreeItem *itemFor(const QModelIndex &index) const;

    std::unique_ptr<KVXTreeItem> m_root;
};
