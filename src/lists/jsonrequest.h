/*
 * Pairs a request type with a QVariant payload, so that one queue can hold requests of different
 * kinds.
 */
#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QVariant>

// One queued request of a server-backed list: what is asked and its payload.
class JSONRequest : public QObject
{
    Q_OBJECT
    Q_PROPERTY(JSONRequestType type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChanged)

public:
    // The type decides what data() holds. JSONModel passes nothing for List and ListAppend, an
    // item pointer for Append and Edit, an id for Delete and Get, the id with the changed fields
    // for SetSomeFields, and the text for Find.
    enum JSONRequestType
    {
        List = 0,
        ListAppend = 1,
        Append = 2,
        Edit = 3,
        Delete = 4,
        Get = 5,
        SetSomeFields = 6,
        Find = 7,
        Move = 8
    };
    Q_ENUM(JSONRequestType)

    explicit JSONRequest(JSONRequestType type, const QVariant &data = QVariant(), QObject *parent = nullptr)
        : QObject(parent)
        , m_type(type)
        , m_data(data)
    {
    }

    JSONRequestType type() const { return m_type; }
    void setType(JSONRequestType type)
    {
        if (m_type == type)
            return;
        m_type = type;
        emit typeChanged();
    }
    QVariant data() const { return m_data; }
    void setData(const QVariant &data)
    {
        if (m_data == data)
            return;
        m_data = data;
        emit dataChanged();
    }

signals:
    void typeChanged();
    void dataChanged();

private:
    JSONRequestType m_type;
    QVariant m_data;
};
