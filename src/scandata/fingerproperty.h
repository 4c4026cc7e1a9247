#pragma once

// One selectable finger figure: the name of its FingerParam property, its translated caption and
// the colour rule for its values (none for plain figures).

#include <QColor>
#include <QObject>
#include <QString>

class FingerProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString propertyName READ propertyName WRITE setPropertyName NOTIFY propertyNameChanged)
    Q_PROPERTY(QString propertyDescription READ propertyDescription WRITE setPropertyDescription NOTIFY
                   propertyDescriptionChanged)
public:
    explicit FingerProperty(QObject *parent = nullptr);

    QString propertyName() const { return m_propertyName; }
    void setPropertyName(const QString &name);
    QString propertyDescription() const { return m_propertyDescription; }
    void setPropertyDescription(const QString &description);

    Q_INVOKABLE virtual QColor color(double value) const;

signals:
    void propertyNameChanged();
    void propertyDescriptionChanged();

private:
    QString m_propertyName;
    QString m_propertyDescription;
};
