/*
 * Keeps its own copies of a device's parameters in one vector and serves them both as list rows
 * and by name. Edits by row, by name or by map all pass through setData(), which bounds the value,
 * drops it if nothing changes and otherwise signals the row. A refresh from the driver's list
 * either rebuilds the copies or updates them in place, depending on whether the set of names is
 * still the same.
 */
#include "deviceparametersmodel.h"

#include <algorithm>

DeviceParametersModel::DeviceParametersModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int DeviceParametersModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : m_params.size();
}

QVariant DeviceParametersModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_params.size())
        return QVariant();
    const DeviceParameter *p = m_params.at(index.row());
    switch (role) {
    case TypeRole:
        return static_cast<int>(p->type());
    case NameRole:
        return p->name();
    case DescriptionRole:
        return p->description().isEmpty() ? p->name() : p->description();
    case ValueRole:
        return p->value();
    case MinRole:
        return p->min();
    case MaxRole:
        return p->max();
    case ReadOnlyRole:
        return p->readOnly();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> DeviceParametersModel::roleNames() const
{
    return { { TypeRole, "type" },        { NameRole, "name" }, { DescriptionRole, "description" },
             { ValueRole, "value" },      { MinRole, "min" },   { MaxRole, "max" },
             { ReadOnlyRole, "readonly" } };
}

Qt::ItemFlags DeviceParametersModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsEnabled;
    Qt::ItemFlags f = QAbstractListModel::flags(index);
    // The row is checked against the present size because an index can outlast a rebuild to a
    // shorter list.
    if (index.row() < m_params.size() && !m_params.at(index.row())->readOnly())
        f |= Qt::ItemIsEditable;
    return f;
}

bool DeviceParametersModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != ValueRole || !index.isValid() || index.row() < 0 || index.row() >= m_params.size())
        return false;
    DeviceParameter *p = m_params.at(index.row());
    // The bounded value is the one compared, so a request that bound() turns into the present
    // value returns false and signals nothing. readOnly() is not consulted, since the in-place
    // refresh brings read-only values through here too.
    const QVariant v = p->bound(value);
    if (!p->notEqual(v))
        return false;
    p->setValue(v);
    emit dataChanged(index, index, { Qt::EditRole, Qt::DisplayRole, ValueRole });
    return true;
}

QVariantMap DeviceParametersModel::getValues() const
{
    QVariantMap map;
    for (const DeviceParameter *p : m_params)
        map.insert(p->name(), p->value());
    return map;
}

QVariantMap DeviceParametersModel::getWritableValues() const
{
    QVariantMap map;
    for (const DeviceParameter *p : m_params) {
        if (!p->readOnly())
            map.insert(p->name(), p->value());
    }
    return map;
}

void DeviceParametersModel::setValues(const QVariantMap &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        setParameter(it.key(), it.value());
}

void DeviceParametersModel::setParameter(const QString &name, const QVariant &value)
{
    // The loop goes on after a match, so each row of that name is set; an unknown name changes
    // nothing.
    for (int row = 0; row < m_params.size(); ++row) {
        if (m_params.at(row)->name() == name)
            setData(index(row), value, ValueRole);
    }
}

QVariant DeviceParametersModel::parameter(const QString &name) const
{
    const DeviceParameter *p = findParameter(name);
    // An unknown name gives an invalid QVariant; parameterExists() answers that question directly.
    return p ? p->value() : QVariant();
}

bool DeviceParametersModel::parameterExists(const QString &name) const
{
    return findParameter(name) != nullptr;
}

// The first match wins. The model keeps ownership, and the pointer dies at the next clear() or
// rebuild, so callers must not hold on to it.
DeviceParameter *DeviceParametersModel::findParameter(const QString &name) const
{
    for (DeviceParameter *p : m_params) {
        if (p->name() == name)
            return p;
    }
    return nullptr;
}

DeviceParameter *DeviceParametersModel::parameter(int row) const
{
    return (row >= 0 && row < m_params.size()) ? m_params.at(row) : nullptr;
}

void DeviceParametersModel::setValues(const QVector<DeviceParameter *> &driverParameters)
{
    QStringList driverNames;
    for (const DeviceParameter *p : driverParameters)
        driverNames.append(p->name());
    QStringList ownNames;
    for (const DeviceParameter *p : qAsConst(m_params))
        ownNames.append(p->name());
    // Sorting makes the comparison blind to order but not to duplicates: b,a equals a,b, while
    // a,a,b differs from a,b.
    std::sort(driverNames.begin(), driverNames.end());
    std::sort(ownNames.begin(), ownNames.end());

    if (driverNames != ownNames) {
        // The reset must enclose the deletion, so that views drop their indexes before the objects
        // behind them go.
        beginResetModel();
        qDeleteAll(m_params);
        m_params.clear();
        for (const DeviceParameter *p : driverParameters) {
            auto *copy = new DeviceParameter(p->type(), p->name(), QString(), p->min(), p->max(),
                                             p->readOnly(), this);
            copy->assign(p);
            m_params.append(copy);
        }
        endResetModel();
        emit countChanged();
        return;
    }
    // Same names: rows are matched by name, not position, and views keep their selection. If only
    // one value moved from 5 to 7, only its row is signalled.
    for (const DeviceParameter *p : driverParameters) {
        for (int row = 0; row < m_params.size(); ++row) {
            if (m_params.at(row)->name() == p->name())
                setData(index(row), p->value(), ValueRole);
        }
    }
}

void DeviceParametersModel::clear()
{
    beginResetModel();
    qDeleteAll(m_params);
    m_params.clear();
    endResetModel();
    emit countChanged();
}
