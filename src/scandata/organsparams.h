#pragma once

// Organ, body-system, meridian, vertebra, dosha and tooth results of a full scan. This holds the
// lists the result tables read; reading them from the scan file's "energy/organs" section belongs
// to the organ results reader, which is not part of this library yet, so load() leaves the loader
// not loaded.

#include "paramsbase.h"

#include <QVector>

class Organ : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(double value READ value CONSTANT)
    Q_PROPERTY(double balance READ balance CONSTANT)
public:
    explicit Organ(const QString &name = QString(), double value = 0, double balance = 0,
                   QObject *parent = nullptr)
        : QObject(parent)
        , m_name(name)
        , m_value(value)
        , m_balance(balance)
    {
    }
    QString name() const { return m_name; }
    double value() const { return m_value; }
    double balance() const { return m_balance; }

private:
    QString m_name;
    double m_value;
    double m_balance;
};

class System : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(double value READ value CONSTANT)
    Q_PROPERTY(double balance READ balance CONSTANT)
    Q_PROPERTY(QVector<int> organs READ organs CONSTANT)
public:
    explicit System(const QString &name = QString(), double value = 0, double balance = 0,
                    const QVector<int> &organs = {}, QObject *parent = nullptr)
        : QObject(parent)
        , m_name(name)
        , m_value(value)
        , m_balance(balance)
        , m_organs(organs)
    {
    }
    QString name() const { return m_name; }
    double value() const { return m_value; }
    double balance() const { return m_balance; }
    QVector<int> organs() const { return m_organs; }

private:
    QString m_name;
    double m_value;
    double m_balance;
    QVector<int> m_organs;
};

class Dosha : public System
{
    Q_OBJECT
    Q_PROPERTY(double dev READ dev CONSTANT)
public:
    explicit Dosha(const QString &name = QString(), double value = 0, double dev = 0,
                   QObject *parent = nullptr)
        : System(name, value, 0, {}, parent)
        , m_dev(dev)
    {
    }
    double dev() const { return m_dev; }

private:
    double m_dev;
};

class Tooth : public System
{
    Q_OBJECT
    Q_PROPERTY(int index READ index CONSTANT)
public:
    explicit Tooth(int index = 0, const QString &name = QString(), double value = 0,
                   QObject *parent = nullptr)
        : System(name, value, 0, {}, parent)
        , m_index(index)
    {
    }
    int index() const { return m_index; }

private:
    int m_index;
};

class OrgansParams : public ParamsBase
{
    Q_OBJECT
public:
    explicit OrgansParams(QObject *parent = nullptr)
        : ParamsBase(parent)
    {
    }

    void load(const QString &path, ExperimentTypes::Type kind) override;

    const QVector<Organ *> &organs() const { return m_organs; }
    const QVector<System *> &systems() const { return m_systems; }
    const QVector<System *> &meridians() const { return m_meridians; }
    const QVector<System *> &vertebras() const { return m_vertebras; }
    const QVector<Dosha *> &doshas() const { return m_doshas; }
    const QVector<Tooth *> &teeths() const { return m_teeths; }

    // The organs at the positions the system lists, in that order; positions outside the organ
    // list are skipped.
    QVector<Organ *> systemOrgans(const System *system) const;

    // The lists take ownership of their items (which become children of the loader).
    void setOrgans(const QVector<Organ *> &items);
    void setSystems(const QVector<System *> &items);
    void setMeridians(const QVector<System *> &items);
    void setVertebras(const QVector<System *> &items);
    void setDoshas(const QVector<Dosha *> &items);
    void setTeeths(const QVector<Tooth *> &items);

private:
    QVector<Organ *> m_organs;
    QVector<System *> m_systems;
    QVector<System *> m_meridians;
    QVector<System *> m_vertebras;
    QVector<Dosha *> m_doshas;
    QVector<Tooth *> m_teeths;
};
