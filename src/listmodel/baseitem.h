#pragma once

// A row of any list: a record whose Qt properties are its fields. Records travel as
// QSharedPointer<BaseItem>; JSON keys are the property names.

#include <QJsonObject>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

class BaseItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QVariantMap values READ getValues WRITE setValues NOTIFY valuesChanged)

public:
    explicit BaseItem(QObject *parent = nullptr);

    int id() const { return m_id; }
    void setId(int id);

    QVariantMap getValues() const;
    void setValues(const QVariantMap &values);
    QVariantMap getSavedProperties() const;
    QVector<QByteArray> getPropertyNames();
    QVariant getValue(int index);

public slots:
    virtual QVariantMap diff(const QVariantMap &other) const;
    virtual QJsonObject toJson() const;
    virtual void fromJson(const QJsonObject &object);

signals:
    void idChanged();
    void valuesChanged();

protected:
    // Names toJson leaves out.
    QStringList m_unsavedNames;

private:
    int m_id = -1;
    QVector<QByteArray> m_propertyNames;
};

using BaseItemPtr = QSharedPointer<BaseItem>;
Q_DECLARE_METATYPE(QSharedPointer<BaseItem>)

// A "birthday" text of a server record: exactly "yyyy-MM-dd"; "0000-00-00", other lengths and
// non-texts are unknown (a null date).
QDate birthdayFromJson(const QJsonValue &value);
