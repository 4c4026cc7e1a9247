/*
 * Holds one scan kind's type, display name and shown flag as notifying properties. Each setter
 * returns early on an equal value and otherwise stores before it emits, so a receiver that reads
 * the property back inside the signal gets the new value.
 */
#pragma once

#include "baseitem.h"
#include "experimenttypes.h"

// A scan kind row of the scan kind model.
class ExpItemType : public BaseItem
{
    Q_OBJECT
    Q_PROPERTY(ExperimentTypes::Type type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)

public:
    ExpItemType(ExperimentTypes::Type type, const QString &name, bool visible, QObject *parent = nullptr)
        : BaseItem(parent)
        , m_type(type)
        , m_name(name)
        , m_visible(visible)
    {
    }

    ExperimentTypes::Type type() const { return m_type; }
    void setType(ExperimentTypes::Type type)
    {
        if (m_type == type)
            return;
        m_type = type;
        emit typeChanged();
    }
    QString name() const { return m_name; }
    void setName(const QString &name)
    {
        if (m_name == name)
            return;
        m_name = name;
        emit nameChanged();
    }
    bool visible() const { return m_visible; }
    // ExpTypesModel counts its shown rows separately, so rows it owns are shown or hidden through
    // its onlyShowItems() or hideItems(), which recount them and tell the views.
    void setVisible(bool visible)
    {
        if (m_visible == visible)
            return;
        m_visible = visible;
        emit visibleChanged();
    }

signals:
    void typeChanged();
    void nameChanged();
    void visibleChanged();

private:
    ExperimentTypes::Type m_type;
    QString m_name;
    bool m_visible;
};
