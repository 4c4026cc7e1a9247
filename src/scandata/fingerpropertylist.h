#pragma once

// The process-wide table of the 15 finger figures users can pick for tables, comparisons and
// exports, with translated captions read from a template FingerParam. loadItems() rebuilds the
// table after a language change; entries of earlier loads stay alive (as children of the list)
// until the list is destroyed, so callers' pointers never dangle.

#include "fingerproperty.h"
#include "singleton.h"

#include <QQmlListProperty>
#include <QStringList>
#include <QVector>

class FingerParam;

class FingerPropertyList : public Singleton<FingerPropertyList>
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<FingerProperty> properties READ propertiesList NOTIFY propertiesChanged)
    Q_PROPERTY(QStringList propertyNames READ propertyNames NOTIFY propertyNamesChanged)
public:
    explicit FingerPropertyList(QObject *parent = nullptr);

    Q_INVOKABLE void loadItems();
    void append(FingerProperty *property);

    const QVector<FingerProperty *> &items() const { return m_items; }
    QQmlListProperty<FingerProperty> propertiesList();
    QStringList propertyNames() const { return m_propertyNames; }

signals:
    void propertiesChanged();
    void propertyNamesChanged();

private:
    QVector<FingerProperty *> m_items;
    QStringList m_propertyNames;
    FingerParam *m_template;
};
