#pragma once

// One item of a group list of the organ results (a body system, meridian or vertebra; Dosha and
// Tooth add their own figures): name (translated), side values, and the positions of its organs
// in the loader's organ list. Only meridians get a description.

#include <QObject>
#include <QString>
#include <QVector>

class KVXNode;

class System : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(double leftValue READ leftValue CONSTANT)
    Q_PROPERTY(double rightValue READ rightValue CONSTANT)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(double balance READ balance CONSTANT)
    Q_PROPERTY(bool isPair READ isPair CONSTANT)
    Q_PROPERTY(QVector<int> organs READ organs CONSTANT)

public:
    explicit System(QObject *parent = nullptr);
    // An item filled in code.
    System(const QString &name, double value, double balance, const QVector<int> &organs = {},
           QObject *parent = nullptr);

    // Reads item i of the list node; false when its name is empty.
    virtual bool load(const KVXNode *node, int i);

    QString name() const { return m_name; }
    QString description() const { return m_description; }
    void setDescription(const QString &value);
    double leftValue() const { return m_leftValue; }
    double rightValue() const { return m_rightValue; }
    double value() const { return m_value; }
    void setValue(double value);
    double balance() const { return m_balance; }
    bool isPair() const { return m_isPair; }
    QVector<int> organs() const { return m_organs; }

signals:
    void descriptionChanged();
    void valueChanged();

protected:
    // Index lists hold at most this many entries.
    static constexpr int MaxListCount = 1000;

private:
    QString m_name;
    QString m_description;
    double m_leftValue = 0;
    double m_rightValue = 0;
    double m_value = 0;
    double m_balance = 0;
    bool m_isPair = false;
    QVector<int> m_organs;
};
