/*
 * Copies properties out of and into objects by walking their meta-object, so inherited properties
 * such as objectName take part, while dynamic ones do not. Reading and name listing share one
 * filter: readable and not ignored. Writing skips whatever does not fit and reports nothing, so a
 * map may hold keys the object lacks.
 */
#include "qobjecthelper.h"

#include <QMetaProperty>
#include <QObject>

QVariantMap QObjectHelper::qobject2qvariant(const QObject *object, const QStringList &ignored)
{
    QVariantMap map;
    if (!object)
        return map;
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString name = QString::fromLatin1(property.name());
        if (!property.isReadable() || ignored.contains(name))
            continue;
        map.insert(name, object->property(property.name()));
    }
    return map;
}

void QObjectHelper::qvariant2qobject(const QVariantMap &map, QObject *object)
{
    if (!object)
        return;
    const QMetaObject *meta = object->metaObject();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const int index = meta->indexOfProperty(it.key().toLatin1().constData());
        if (index < 0)
            continue;
        const QMetaProperty property = meta->property(index);
        if (!property.isWritable())
            continue;
        // type() says no more than UserType for registered custom types; the conversion needs
        // their real id from userType().
        const int target = property.type() == QVariant::UserType ? property.userType() : int(property.type());
        QVariant value = it.value();
        if (value.canConvert(target)) {
            value.convert(target);
        } else if (value.userType() == QMetaType::Double && property.isEnumType()) {
            // Qt's JSON numbers arrive as doubles, so an enum stored as 2.0 is written as 2.
            value.convert(QMetaType::Int);
        } else if (qstrcmp(property.typeName(), "QVariant") != 0) {
            // A property declared as QVariant takes the value unconverted; for other types a
            // mismatch leaves the property as it was.
            continue;
        }
        property.write(object, value);
    }
}

QVariantMap QObjectHelper::qvariantdiff(const QVariantMap &first, const QVariantMap &second)
{
    QVariantMap diff;
    for (auto it = second.cbegin(); it != second.cend(); ++it) {
        // A key missing from first reads as empty text, so a new empty value is not listed. Number
        // 1 and text "1" count as equal, and keys found just in first are not reported.
        if (it.value().toString() != first.value(it.key()).toString())
            diff.insert(it.key(), it.value());
    }
    return diff;
}

QList<QByteArray> QObjectHelper::propertyNames(const QObject *object, const QStringList &ignored)
{
    QList<QByteArray> names;
    if (!object)
        return names;
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isReadable() || ignored.contains(QString::fromLatin1(property.name())))
            continue;
        names.append(QByteArray(property.name()));
    }
    return names;
}
