#pragma once

// The ordered list of the numeric finger figures shown in tables, with translated descriptions.

#include "singleton.h"

#include <QString>
#include <QVector>

struct FingerProperty
{
    QString propertyName;
    QString propertyDescription;
};

class FingerPropertyList : public Singleton<FingerPropertyList>
{
    Q_OBJECT
public:
    explicit FingerPropertyList(QObject *parent = nullptr);

    void loadItems();
    const QVector<FingerProperty> &items() const { return m_items; }

private:
    QVector<FingerProperty> m_items;
};
