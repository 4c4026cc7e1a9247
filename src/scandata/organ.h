#pragma once

// One organ of a scan: its name (translated), the energy of each side, their mean and balance,
// whether the organ view shows it, and the finger sectors its energy is read from (children).

#include "fingersectorpair.h"

#include <QObject>
#include <QQmlListProperty>
#include <QVector>

class KVXNode;

class Organ : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool showInOrgans READ showInOrgans CONSTANT)
    Q_PROPERTY(double leftValue READ leftValue CONSTANT)
    Q_PROPERTY(double rightValue READ rightValue CONSTANT)
    Q_PROPERTY(double value READ value CONSTANT)
    Q_PROPERTY(double balance READ balance CONSTANT)
    Q_PROPERTY(bool isPair READ isPair CONSTANT)
    Q_PROPERTY(QQmlListProperty<FingerSectorPair> fingersSectors READ fingersSectorsProperty NOTIFY
                   fingersSectorsChanged)

public:
    explicit Organ(QObject *parent = nullptr);
    // An organ filled in code, shown in the organ view.
    Organ(const QString &name, double value, double balance, QObject *parent = nullptr);

    // Reads organ i of the list node; false (and nothing read) when its name is empty.
    bool load(const KVXNode *node, int i);

    QString name() const { return m_name; }
    bool showInOrgans() const { return m_showInOrgans; }
    double leftValue() const { return m_leftValue; }
    double rightValue() const { return m_rightValue; }
    double value() const { return m_value; }
    double balance() const { return m_balance; }
    bool isPair() const { return m_isPair; }
    const QVector<FingerSectorPair *> &fingersSectors() const { return m_fingersSectors; }
    QQmlListProperty<FingerSectorPair> fingersSectorsProperty();

signals:
    void fingersSectorsChanged();

private:
    QString m_name;
    bool m_showInOrgans = false;
    double m_leftValue = 0;
    double m_rightValue = 0;
    double m_value = 0;
    double m_balance = 0;
    bool m_isPair = false;
    QVector<FingerSectorPair *> m_fingersSectors;
};
