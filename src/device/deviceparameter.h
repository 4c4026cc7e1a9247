#pragma once

// One named, typed device parameter that keeps written values within its bounds.
// Bounds that are invalid or equal mean "unbounded".
// A description the program itself gives (with a translation context) is kept as its source text
// and translated each time it is read, so a parameter made before the user chose a language shows
// in that language; a description the device sends is shown as it came.

#include <QObject>
#include <QVariant>

class DeviceParameter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Type type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QVariant min READ min WRITE setMin NOTIFY minChanged)
    Q_PROPERTY(QVariant max READ max WRITE setMax NOTIFY maxChanged)
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly NOTIFY readOnlyChanged)

public:
    // A fixed underlying type: a device may send any type byte (text), and it must round-trip.
    enum Type : int
    {
        String = 0,
        Integer = 1,
        Float = 2
    };
    Q_ENUM(Type)

    DeviceParameter(Type type, const QString &name, const QString &description, const QVariant &lower,
                    const QVariant &upper, bool readOnly, QObject *parent = nullptr);

    Type type() const { return m_type; }
    QString name() const { return m_name; }
    QString description() const;
    QString descriptionSource() const { return m_description; }
    QByteArray descriptionContext() const { return m_descriptionContext; }
    QVariant value() const { return m_value; }
    QVariant min() const { return m_min; }
    QVariant max() const { return m_max; }
    bool readOnly() const { return m_readOnly; }

    void setType(Type type);
    void setName(const QString &name);
    void setDescription(const QString &description);
    void setDescription(const QString &source, const QByteArray &context);
    void setValue(const QVariant &value);
    void setMin(const QVariant &min);
    void setMax(const QVariant &max);
    void setReadOnly(bool readOnly);

    QVariant bound(const QVariant &v) const;
    bool notEqual(const QVariant &v) const;
    void assign(const DeviceParameter *other);
    void setAddData(const QString &description, const QVariant &min, const QVariant &max, bool readOnly,
                    const QByteArray &context = QByteArray());
    QString toString() const;

signals:
    void typeChanged();
    void nameChanged();
    void descriptionChanged();
    void valueChanged();
    void minChanged();
    void maxChanged();
    void readOnlyChanged();

private:
    bool bounded() const;

    Type m_type;
    QString m_name;
    QString m_description;
    QByteArray m_descriptionContext;
    QVariant m_value;
    QVariant m_min;
    QVariant m_max;
    bool m_readOnly;
};
