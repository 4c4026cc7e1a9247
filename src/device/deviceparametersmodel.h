#pragma once

// The list model over copies of the open driver's parameters, for the windows on the GUI thread.
// It never holds the driver's own objects: the driver lives in the device thread and may rebuild
// its list at any read.

#include "deviceparameter.h"

#include <QAbstractListModel>
#include <QVector>

class DeviceParametersModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles
    {
        TypeRole = Qt::UserRole + 1,
        NameRole,
        DescriptionRole,
        ValueRole,
        MinRole,
        MaxRole,
        ReadOnlyRole
    };

    explicit DeviceParametersModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    Q_INVOKABLE QVariantMap getValues() const;
    Q_INVOKABLE QVariantMap getWritableValues() const;
    Q_INVOKABLE void setValues(const QVariantMap &values);
    Q_INVOKABLE void setParameter(const QString &name, const QVariant &value);
    Q_INVOKABLE QVariant parameter(const QString &name) const;
    Q_INVOKABLE bool parameterExists(const QString &name) const;
    Q_INVOKABLE DeviceParameter *findParameter(const QString &name) const;
    Q_INVOKABLE DeviceParameter *parameter(int row) const;
    int count() const { return m_params.size(); }

    // Refresh from the driver's parameters (or from copies of them handed over by the worker).
    void setValues(const QVector<DeviceParameter *> &driverParameters);
    void clear();

signals:
    void countChanged();

private:
    QVector<DeviceParameter *> m_params;
};
