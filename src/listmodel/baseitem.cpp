/*
 * Turns a record's Qt properties into maps and JSON and back, so new properties take part without
 * code of their own. Reading starts at getValues; getSavedProperties narrows its map for toJson,
 * while fromJson passes the whole object to setValues. The functions at the end handle birthday
 * texts apart from the other fields.
 */
#include "baseitem.h"

#include "qobjecthelper.h"

#include <QDate>
#include <QMetaProperty>

namespace {
// Reading "values" calls getValues, so leaving it in the map would recurse without end.
const QStringList &baseItemHiddenNames()
{
    static const QStringList names { QStringLiteral("objectName"), QStringLiteral("values") };
    return names;
}
} // namespace

BaseItem::BaseItem(QObject *parent)
    : QObject(parent)
    , m_unsavedNames(baseItemHiddenNames())
{
    // The local static registers the pointer type once, when the first record is built.
    static const int registered = qRegisterMetaType<QSharedPointer<BaseItem>>();
    Q_UNUSED(registered)
}

void BaseItem::setId(int id)
{
    if (m_id == id)
        return;
    m_id = id;
    emit idChanged();
}

QVariantMap BaseItem::getValues() const
{
    return QObjectHelper::qobject2qvariant(this, baseItemHiddenNames());
}

void BaseItem::setValues(const QVariantMap &values)
{
    // Every writable property, "objectName" and "values" (a nested map, written in turn) among
    // them: a map holds no reference to itself, so the nesting ends with the map.
    QObjectHelper::qvariant2qobject(values, this);
    emit valuesChanged();
}

QVariantMap BaseItem::getSavedProperties() const
{
    QVariantMap map = getValues();
    for (const QString &name : m_unsavedNames)
        map.remove(name);
    return map;
}

// Also refreshes the cached names; a name's position here is the index getValue takes.
QVector<QByteArray> BaseItem::getPropertyNames()
{
    const QList<QByteArray> names = QObjectHelper::propertyNames(this, baseItemHiddenNames());
    m_propertyNames = QVector<QByteArray>(names.begin(), names.end());
    return m_propertyNames;
}

QVariant BaseItem::getValue(int index)
{
    if (m_propertyNames.isEmpty())
        getPropertyNames();
    if (index < 0 || index >= m_propertyNames.size())
        return {};
    return property(m_propertyNames.at(index).constData());
}

QVariantMap BaseItem::diff(const QVariantMap &other) const
{
    return QObjectHelper::qvariantdiff(getValues(), other);
}

QJsonObject BaseItem::toJson() const
{
    return QJsonObject::fromVariantMap(getSavedProperties());
}

void BaseItem::fromJson(const QJsonObject &object)
{
    setValues(object.toVariantMap());
}

QDate birthdayFromJson(const QJsonValue &value)
{
    if (!value.isString())
        return {};
    const QString text = value.toString();
    if (text.size() != 10 || text == QLatin1String("0000-00-00"))
        return {};
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

QJsonObject withoutBirthday(const QJsonObject &object, const std::function<void(const QDate &)> &setBirthday)
{
    QJsonObject rest = object;
    const auto found = rest.find(QStringLiteral("birthday"));
    if (found != rest.end()) {
        // Runs only when the key exists, with a null date for an unusable text; without the key
        // the setter is not called.
        setBirthday(birthdayFromJson(*found));
        rest.erase(found);
    }
    return rest;
}
