/*
 * Keeps shared BaseItem records in m_items and a list of columns in m_columns, and serves both
 * through Qt's item model interface. Views work through rowCount, data and roleNames, while other
 * code reaches records by id or by row. Derived classes shape the list: they declare columns with
 * addColumn and can override createItem, getCustomData, appendRole, the colour and icon getters
 * and processDrops.
 */
#pragma once

// The list model behind every list of records: properties as columns and as roles (257 + the
// property index), computed roles from 65791, and drag and drop of record ids as
// "application/jsondata.list" (big-endian 32-bit ids, each once, no header).

#include "baseitem.h"

#include <QAbstractListModel>
#include <QHash>
#include <QIcon>
#include <QPair>
#include <QVector>

class QMimeData;

class BaseListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ getCount NOTIFY countChanged)

public:
    // Qt::UserRole is 256, so the property with index 4 has role 261. The two starting points
    // leave 65534 roles for properties before they would run into the computed ones.
    static constexpr int FirstPropertyRole = Qt::UserRole + 1;
    static constexpr int FirstCustomRole = Qt::UserRole + 65535;

    explicit BaseListModel(QObject *parent = nullptr);

    // Static, so that code without a model at hand, such as the paste in CardListWidget, can name
    // the same type.
    static QString mimeType() { return QStringLiteral("application/jsondata.list"); }
    static QByteArray encodeIds(const QVector<int> &ids);
    static QVector<int> decodeIds(const QByteArray &payload);

    // Read straight from the vector, but a QML binding on count looks again only after
    // countChanged. Code that adds or removes records has to emit that signal.
    int getCount() const { return m_items.size(); }
    Q_INVOKABLE virtual void clearItems();
    virtual QSharedPointer<BaseItem> createItem() const;
    virtual QVariant getCustomData(const QSharedPointer<BaseItem> &item, int role) const;
    // The role is passed by reference, so an override can change the number its caller goes on
    // with.
    virtual void appendRole(int &role, const QByteArray &name);
    virtual QVariant getBgColor(int row, int column) const;
    virtual QVariant getFgColor(int row, int column) const;
    virtual QVariant getDecoration(int row, int column) const;
    virtual bool processDrops(const QVector<int> &ids, const QModelIndex &parent);

    Q_INVOKABLE void appendItem(const QSharedPointer<BaseItem> &item);
    Q_INVOKABLE void appendItem(const QVariantMap &values);
    Q_INVOKABLE void appendItems(const QVector<QSharedPointer<BaseItem>> &items);
    Q_INVOKABLE void editItem(const QVariantMap &values);
    Q_INVOKABLE void editItem(const QSharedPointer<BaseItem> &item);
    Q_INVOKABLE QSharedPointer<BaseItem> getItem(int id) const;
    Q_INVOKABLE QSharedPointer<BaseItem> getItemByRow(int row) const;
    Q_INVOKABLE QVariantMap getByRow(int row) const;
    Q_INVOKABLE QVariantMap get(int id) const;
    Q_INVOKABLE QVariantList getItems() const;
    // The vector is a copy but its pointers are shared: adding or dropping entries leaves the
    // model alone, while changing a record changes the model's own record.
    QVector<QSharedPointer<BaseItem>> getAll() const { return m_items; }
    QVector<QSharedPointer<BaseItem>> getItemsById(const QVector<int> &ids) const;
    Q_INVOKABLE void removeItem(int id);
    Q_INVOKABLE void removeRow(int row);
    Q_INVOKABLE bool itemExists(int id) const;
    Q_INVOKABLE int getIdByRow(int row) const;
    Q_INVOKABLE int getRowById(int id) const;
    Q_INVOKABLE int findByProperty(const char *property, const QVariant &value) const;
    void setNoThumbIcon(const QIcon &icon) { m_noThumbIcon = icon; }
    QIcon noThumbIcon() const { return m_noThumbIcon; }
    QVector<int> getIdListFromMimeData(const QMimeData *data) const;

    // Column index of a column name, -1 when absent.
    int columnOf(const QByteArray &name) const;
    QByteArray columnName(int column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    Qt::DropActions supportedDropActions() const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    void itemRemoved(int id);

protected:
    // Columns are numbered from 0 in the order of these calls. No column signal is sent, so an
    // attached view would not hear of a new column; declare them before a view uses the model.
    void addColumn(const QByteArray &name, const QString &title) { m_columns.append({ name, title }); }
    void emitRowChanged(int row);

    // Open to derived classes. One that adds or removes entries directly must wrap that in the
    // begin and end row calls of QAbstractItemModel, or views keep stale rows.
    QVector<QSharedPointer<BaseItem>> m_items;
    QHash<int, QByteArray> m_customRoles;
    QVector<QPair<QByteArray, QString>> m_columns;

private:
    QIcon m_noThumbIcon;
};
