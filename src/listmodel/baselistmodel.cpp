/*
 * Keeps shared records in one flat list and shows them to Qt views, with cells found by column
 * name in a record's properties or else among the custom roles. Records are addressed by id, and a
 * negative id marks one that has none yet. Lookups that fail hand out a fresh record from
 * createItem instead of null. Drags carry ids only: mimeData encodes them, and dropMimeData
 * decodes them for processDrops.
 */
#include "baselistmodel.h"

#include "outsidetext.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>
#include <QSet>

BaseListModel::BaseListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // The row signals drive countChanged, so code that adds or removes rows needs only the begin
    // and end calls.
    connect(this, &QAbstractItemModel::rowsInserted, this, &BaseListModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &BaseListModel::countChanged);
}

// Writes four bytes per id, highest byte first: 1 and 258 become 00 00 00 01 00 00 01 02.
// decodeIds relies on the same width and byte order.
QByteArray BaseListModel::encodeIds(const QVector<int> &ids)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::BigEndian);
    for (int id : ids)
        stream << qint32(id);
    return payload;
}

QVector<int> BaseListModel::decodeIds(const QByteArray &payload)
{
    QVector<int> ids;
    QDataStream stream(payload);
    stream.setByteOrder(QDataStream::BigEndian);
    // A tail shorter than four bytes is ignored, so ten bytes give two ids.
    while (stream.device()->bytesAvailable() >= 4) {
        qint32 id = 0;
        stream >> id;
        ids.append(id);
    }
    return ids;
}

void BaseListModel::clearItems()
{
    if (m_items.isEmpty())
        return;
    // Sent while the rows are still in place, so a listener can still fetch the record by its id.
    for (const auto &item : qAsConst(m_items))
        emit itemRemoved(item->id());
    beginRemoveRows(QModelIndex(), 0, m_items.size() - 1);
    m_items.resize(0);
    endRemoveRows();
}

QSharedPointer<BaseItem> BaseListModel::createItem() const
{
    return QSharedPointer<BaseItem>(new BaseItem);
}

QVariant BaseListModel::getCustomData(const QSharedPointer<BaseItem> &, int) const
{
    return {};
}

// Picks the number after the highest one in use, starting at FirstCustomRole, so a third role gets
// FirstCustomRole + 2. The caller keeps the number, because getCustomData is later asked by it.
void BaseListModel::appendRole(int &role, const QByteArray &name)
{
    int next = FirstCustomRole;
    for (auto it = m_customRoles.cbegin(); it != m_customRoles.cend(); ++it)
        next = qMax(next, it.key() + 1);
    m_customRoles.insert(next, name);
    role = next;
}

QVariant BaseListModel::getBgColor(int, int) const
{
    return {};
}

QVariant BaseListModel::getFgColor(int, int) const
{
    return {};
}

QVariant BaseListModel::getDecoration(int, int) const
{
    return {};
}

// Reports the drop as handled and changes nothing.
bool BaseListModel::processDrops(const QVector<int> &, const QModelIndex &)
{
    return true;
}

void BaseListModel::appendItem(const QSharedPointer<BaseItem> &item)
{
    // A null record or an id already listed is dropped silently. Negative ids are not compared, so
    // several records without an id can stand side by side.
    if (!item || (item->id() >= 0 && itemExists(item->id())))
        return;
    beginInsertRows(QModelIndex(), m_items.size(), m_items.size());
    m_items.append(item);
    endInsertRows();
}

void BaseListModel::appendItem(const QVariantMap &values)
{
    QSharedPointer<BaseItem> item = createItem();
    item->setValues(values);
    appendItem(item);
}

void BaseListModel::appendItems(const QVector<QSharedPointer<BaseItem>> &items)
{
    QVector<QSharedPointer<BaseItem>> accepted;
    // The set spares a search of the list for each new record and also catches repeats within the
    // batch. With ids 1 and 2 listed, a batch of 2, 3, 3, -1, -1 adds 3, -1, -1.
    QSet<int> present;
    for (const auto &item : qAsConst(m_items))
        present.insert(item->id());
    for (const auto &item : items) {
        if (!item)
            continue;
        if (item->id() >= 0) {
            if (present.contains(item->id()))
                continue;
            present.insert(item->id());
        }
        accepted.append(item);
    }
    // An empty batch must stop here, since the range below would end before it starts. Three
    // records added to two take rows 2 to 4.
    if (accepted.isEmpty())
        return;
    beginInsertRows(QModelIndex(), m_items.size(), m_items.size() + accepted.size() - 1);
    m_items += accepted;
    endInsertRows();
}

void BaseListModel::emitRowChanged(int row)
{
    const int last = qMax(0, m_columns.size() - 1);
    // The empty role list tells views that every role may have changed.
    emit dataChanged(index(row, 0), index(row, last), {});
}

void BaseListModel::editItem(const QVariantMap &values)
{
    const int row = getRowById(values.value(QStringLiteral("id")).toInt());
    if (row < 0)
        return;
    // The stored object is changed in place, so whoever shares its pointer sees the new values.
    m_items.at(row)->setValues(values);
    emitRowChanged(row);
}

void BaseListModel::editItem(const QSharedPointer<BaseItem> &item)
{
    if (!item)
        return;
    const int row = getRowById(item->id());
    if (row < 0)
        return;
    const QSharedPointer<BaseItem> stored = m_items.at(row);
    // The given record is not adopted; only what the stored one's diff returns is written into it.
    stored->setValues(stored->diff(item->getValues()));
    emitRowChanged(row);
}

QSharedPointer<BaseItem> BaseListModel::getItem(int id) const
{
    for (const auto &item : m_items) {
        if (item->id() == id)
            return item;
    }
    // The fresh record is not in the list, so changes to it do not reach the model.
    return createItem();
}

QSharedPointer<BaseItem> BaseListModel::getItemByRow(int row) const
{
    if (row < 0 || row >= m_items.size())
        return createItem();
    return m_items.at(row);
}

QVariantMap BaseListModel::getByRow(int row) const
{
    return getItemByRow(row)->getValues();
}

QVariantMap BaseListModel::get(int id) const
{
    const QSharedPointer<BaseItem> item = getItem(id);
    QVariantMap values = item->getValues();
    // Custom values go in last and replace a property of the same name, whereas a displayed cell
    // prefers the property.
    for (auto it = m_customRoles.cbegin(); it != m_customRoles.cend(); ++it)
        values.insert(QString::fromUtf8(it.value()), getCustomData(item, it.key()));
    return values;
}

QVariantList BaseListModel::getItems() const
{
    QVariantList list;
    for (const auto &item : m_items)
        list.append(item->getValues());
    return list;
}

QVector<QSharedPointer<BaseItem>> BaseListModel::getItemsById(const QVector<int> &ids) const
{
    QVector<QSharedPointer<BaseItem>> result;
    for (int id : ids) {
        const int row = getRowById(id);
        // Unknown ids get a fresh record, so the result has the length and order of the ids.
        result.append(row >= 0 ? m_items.at(row) : createItem());
    }
    return result;
}

void BaseListModel::removeItem(int id)
{
    const int row = getRowById(id);
    if (row >= 0)
        removeRow(row);
}

void BaseListModel::removeRow(int row)
{
    if (row < 0 || row >= m_items.size())
        return;
    // The id must be read before the removal, after which this row number belongs to the next
    // record or to none.
    emit itemRemoved(m_items.at(row)->id());
    beginRemoveRows(QModelIndex(), row, row);
    m_items.remove(row);
    endRemoveRows();
}

bool BaseListModel::itemExists(int id) const
{
    // Without the first test, -1 would match any listed record that has no id yet.
    return id >= 0 && getRowById(id) >= 0;
}

// A row out of range gives the fresh record's id, which is -1 with the createItem above.
int BaseListModel::getIdByRow(int row) const
{
    return getItemByRow(row)->id();
}

int BaseListModel::getRowById(int id) const
{
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items.at(row)->id() == id)
            return row;
    }
    return -1;
}

// Returns the first match in row order. -1 means no match, but also a match whose record has no id
// yet.
int BaseListModel::findByProperty(const char *property, const QVariant &value) const
{
    for (const auto &item : m_items) {
        if (item->property(property) == value)
            return item->id();
    }
    return -1;
}

QVector<int> BaseListModel::getIdListFromMimeData(const QMimeData *data) const
{
    if (!data || !data->hasFormat(mimeType()))
        return {};
    return decodeIds(data->data(mimeType()));
}

int BaseListModel::columnOf(const QByteArray &name) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).first == name)
            return i;
    }
    return -1;
}

QByteArray BaseListModel::columnName(int column) const
{
    return column >= 0 && column < m_columns.size() ? m_columns.at(column).first : QByteArray();
}

int BaseListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : m_items.size();
}

int BaseListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns.size();
}

QVariant BaseListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const QSharedPointer<BaseItem> &item = m_items.at(index.row());
    switch (role) {
    // Asks again as DisplayRole, so columns filled from custom roles get their tooltip too.
    case Qt::ToolTipRole: {
        // Cells hold outside text (names, logins, notes): the tooltip shows it as it is.
        const QVariant value = data(index, Qt::DisplayRole);
        return value.userType() == QMetaType::QString ? QVariant(plainForAutoText(value.toString())) : value;
    }
    case Qt::DisplayRole: {
        if (index.column() < 0 || index.column() >= m_columns.size())
            return {};
        const QByteArray name = m_columns.at(index.column()).first;
        // A property wins over a custom role of the same name; custom roles are searched only when
        // the record lacks the property.
        if (item->getPropertyNames().contains(name))
            return item->property(name.constData());
        for (auto it = m_customRoles.cbegin(); it != m_customRoles.cend(); ++it) {
            if (it.value() == name)
                return getCustomData(item, it.key());
        }
        return {};
    }
    case Qt::DecorationRole:
        return getDecoration(index.row(), index.column());
    case Qt::BackgroundRole:
        return getBgColor(index.row(), index.column());
    case Qt::ForegroundRole:
        return getFgColor(index.row(), index.column());
    default:
        break;
    }
    // Only roles below FirstCustomRole reach the second test. There FirstPropertyRole + 2 reads
    // the third property name, and a number past the last name gives an empty value.
    if (role >= FirstCustomRole)
        return getCustomData(item, role);
    if (role >= FirstPropertyRole)
        return item->getValue(role - FirstPropertyRole);
    return {};
}

QVariant BaseListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= m_columns.size())
        return {};
    return m_columns.at(section).second;
}

QStringList BaseListModel::mimeTypes() const
{
    return { mimeType() };
}

QMimeData *BaseListModel::mimeData(const QModelIndexList &indexes) const
{
    QVector<int> ids;
    for (const QModelIndex &index : indexes) {
        if (!index.isValid())
            continue;
        const int id = getIdByRow(index.row());
        // A selected row arrives once per column, so three selected cells of one row must still
        // give one id.
        if (!ids.contains(id))
            ids.append(id);
    }
    auto *data = new QMimeData;
    data->setData(mimeType(), encodeIds(ids));
    return data;
}

bool BaseListModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int, int,
                                 const QModelIndex &parent)
{
    // An ignored drop counts as handled without a look at its data. The row and column are unused;
    // processDrops learns the target from the parent index alone.
    if (action == Qt::IgnoreAction)
        return true;
    if (!data || !data->hasFormat(mimeType()))
        return false;
    return processDrops(decodeIds(data->data(mimeType())), parent);
}

Qt::DropActions BaseListModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

Qt::ItemFlags BaseListModel::flags(const QModelIndex &index) const
{
    // The root is enabled and nothing more; the models that take part in drag and drop add their
    // own flags.
    if (!index.isValid())
        return Qt::ItemIsEnabled;
    return QAbstractListModel::flags(index) | Qt::ItemNeverHasChildren;
}

QHash<int, QByteArray> BaseListModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    // A sample record supplies the names, so they are known even while the list is empty. The
    // numbering must match getValue, which holds when the listed records have the same properties
    // as those createItem makes.
    const QSharedPointer<BaseItem> sample = createItem();
    const QVector<QByteArray> properties = sample->getPropertyNames();
    for (int i = 0; i < properties.size(); ++i)
        names.insert(FirstPropertyRole + i, properties.at(i));
    for (auto it = m_customRoles.cbegin(); it != m_customRoles.cend(); ++it)
        names.insert(it.key(), it.value());
    return names;
}
