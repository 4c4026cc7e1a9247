#pragma once

// Converts between an object's Qt properties and a QVariantMap, compares such maps and lists
// property names. Static functions only, no state.

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QVariantMap>

class QObject;

class QObjectHelper
{
public:
    static QVariantMap qobject2qvariant(const QObject *object, const QStringList &ignored = QStringList());
    static void qvariant2qobject(const QVariantMap &map, QObject *object);
    // Entries of `second` whose text differs from `first`'s under the same key.
    static QVariantMap qvariantdiff(const QVariantMap &first, const QVariantMap &second);
    static QList<QByteArray> propertyNames(const QObject *object, const QStringList &ignored = QStringList());
};
