#pragma once

// The organ results of a full scan ("energy/organs"): the organs with their two sides, and the
// same energies grouped five ways (body systems, meridians, vertebrae, doshas, teeth), each group
// item naming its organs by their position in the organ list. Every load rebuilds all lists,
// deleting the items of the previous load, so callers keep no item across a load. A female
// person's lists come from the "W" children where they exist. GUI thread only.
//
// The twelve meridians are stored in the calculation's order and shown in the order of the daily
// cycle; the loader reorders them and renumbers the teeth's meridian positions to match.

#include "dosha.h"
#include "organ.h"
#include "paramsbase.h"
#include "system.h"
#include "tooth.h"

#include <QMap>
#include <QQmlListProperty>
#include <QStringList>
#include <QVector>

class OrgansParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(double midEnergySystems READ midEnergySystems NOTIFY midEnergySystemsChanged)
    Q_PROPERTY(double midEnergyMeridians READ midEnergyMeridians NOTIFY midEnergyMeridiansChanged)
    Q_PROPERTY(double midEnergyVertebras READ midEnergyVertebras NOTIFY midEnergyVertebrasChanged)
    Q_PROPERTY(double midEnergyDoshas READ midEnergyDoshas NOTIFY midEnergyDoshasChanged)
    Q_PROPERTY(double midEnergyTeeth READ midEnergyTeeth NOTIFY midEnergyTeethChanged)
    Q_PROPERTY(double midBalanceSystems READ midBalanceSystems NOTIFY midBalanceSystemsChanged)
    Q_PROPERTY(double midBalanceMeridians READ midBalanceMeridians NOTIFY midBalanceMeridiansChanged)
    Q_PROPERTY(double midBalanceVertebras READ midBalanceVertebras NOTIFY midBalanceVertebrasChanged)
    Q_PROPERTY(double midBalanceDoshas READ midBalanceDoshas NOTIFY midBalanceDoshasChanged)
    Q_PROPERTY(double midBalanceTeeth READ midBalanceTeeth NOTIFY midBalanceTeethChanged)
    Q_PROPERTY(QQmlListProperty<System> systems READ systemsProperty NOTIFY systemsChanged)
    Q_PROPERTY(QQmlListProperty<System> meridians READ meridiansProperty NOTIFY meridiansChanged)
    Q_PROPERTY(QQmlListProperty<System> vertebras READ vertebrasProperty NOTIFY vertebrasChanged)
    Q_PROPERTY(QQmlListProperty<Dosha> doshas READ doshasProperty NOTIFY doshasChanged)
    Q_PROPERTY(QQmlListProperty<Tooth> teeths READ teethsProperty NOTIFY teethsChanged)
    Q_PROPERTY(QQmlListProperty<Organ> organs READ organsProperty NOTIFY organsChanged)

public:
    explicit OrgansParams(QObject *parent = nullptr);
    ~OrgansParams() override;

    void load(const QString &path, ExperimentTypes::Type kind) override;

    double midEnergySystems() const { return m_systems.midEnergy; }
    double midEnergyMeridians() const { return m_meridians.midEnergy; }
    double midEnergyVertebras() const { return m_vertebras.midEnergy; }
    double midEnergyDoshas() const { return m_doshas.midEnergy; }
    double midEnergyTeeth() const { return m_teeths.midEnergy; }
    double midBalanceSystems() const { return m_systems.midBalance; }
    double midBalanceMeridians() const { return m_meridians.midBalance; }
    double midBalanceVertebras() const { return m_vertebras.midBalance; }
    double midBalanceDoshas() const { return m_doshas.midBalance; }
    double midBalanceTeeth() const { return m_teeths.midBalance; }

    const QVector<Organ *> &organs() const { return m_organs; }
    const QVector<System *> &systems() const { return m_systems.items; }
    const QVector<System *> &meridians() const { return m_meridians.items; }
    const QVector<System *> &vertebras() const { return m_vertebras.items; }
    const QVector<Dosha *> &doshas() const { return m_doshas.items; }
    const QVector<Tooth *> &teeths() const { return m_teeths.items; }

    QQmlListProperty<System> systemsProperty();
    QQmlListProperty<System> meridiansProperty();
    QQmlListProperty<System> vertebrasProperty();
    QQmlListProperty<Dosha> doshasProperty();
    QQmlListProperty<Tooth> teethsProperty();
    QQmlListProperty<Organ> organsProperty();

    // Meridian name (translated) -> description: the short part, "<!-- sep -->", the long part.
    const QMap<QString, QString> &meridianDescriptions() const { return m_meridianDescriptions; }

    // Relation queries; each returns a new container. Index -1 gives every organ shown in the
    // organ view; an index outside the list gives nothing.
    QVector<const Organ *> systemOrgans(const System *system) const;
    QVector<const Organ *> organsForSystem(int index) const;
    QVector<const Organ *> organsForMeridian(int index) const;
    QVector<const Organ *> organsForVertebras(int index) const;
    QVector<const Organ *> organsForDosha(int index) const;
    QVector<const Organ *> organsForTooth(int index) const;
    QStringList organNamesForVertebras(int index) const;
    QStringList organNamesForTooth(int index) const;
    QStringList toothMeridianNames(int index) const;
    QStringList toothVertebraeNames(int index) const;
    // The organs of all given group items, each organ once, in the order first met (items in list
    // order, organs in each item's order).
    template<typename T> QVector<const Organ *> getOrgansForSystems(const QVector<T *> &systems) const;

    // Lists filled in code; they take ownership of their items (which become children).
    void setOrgans(const QVector<Organ *> &items);
    void setSystems(const QVector<System *> &items);
    void setMeridians(const QVector<System *> &items);
    void setVertebras(const QVector<System *> &items);
    void setDoshas(const QVector<Dosha *> &items);
    void setTeeths(const QVector<Tooth *> &items);

    // Fills one group list from the child key (or key + "W" for a female person); false when
    // the child is missing, which empties the list and zeroes its mean balance.
    template<typename T>
    bool loadSystem(const KVXNode *node, const QString &key, QVector<T *> &list, double &midBalance,
                    double &midEnergy);

signals:
    void midEnergySystemsChanged();
    void midEnergyMeridiansChanged();
    void midEnergyVertebrasChanged();
    void midEnergyDoshasChanged();
    void midEnergyTeethChanged();
    void midBalanceSystemsChanged();
    void midBalanceMeridiansChanged();
    void midBalanceVertebrasChanged();
    void midBalanceDoshasChanged();
    void midBalanceTeethChanged();
    void systemsChanged();
    void meridiansChanged();
    void vertebrasChanged();
    void doshasChanged();
    void teethsChanged();
    void organsChanged();

private:
    template<typename T> struct Group
    {
        QVector<T *> items;
        double midBalance = 0;
        double midEnergy = 0;
    };

    template<typename T>
    void loadGroup(const KVXNode *node, const QString &key, Group<T> &group,
                   void (OrgansParams::*balanceSignal)(), void (OrgansParams::*energySignal)(),
                   void (OrgansParams::*listSignal)());
    void loadOrgans(const KVXNode *list);
    void describeAndOrderMeridians();
    void renumberToothMeridians();
    QVector<const Organ *> shownOrgans() const;
    template<typename T> QVector<const Organ *> organsOf(const QVector<T *> &list, int index) const;
    static QMap<QString, QString> buildMeridianDescriptions();

    QVector<Organ *> m_organs;
    Group<System> m_systems;
    Group<System> m_meridians;
    Group<System> m_vertebras;
    Group<Dosha> m_doshas;
    Group<Tooth> m_teeths;
    QMap<QString, QString> m_meridianDescriptions;
};

#include "kvxnode.h"

template<typename T>
bool OrgansParams::loadSystem(const KVXNode *node, const QString &key, QVector<T *> &list, double &midBalance,
                              double &midEnergy)
{
    qDeleteAll(list);
    list.clear();
    const KVXNode *child = node->childAlt(key, key + QLatin1Char('W'), female());
    if (!child) {
        midBalance = 0;
        return false;
    }
    midBalance = 100 - child->doubleValue(QStringLiteral("middisbalance"), 0);
    midEnergy = 0;
    for (int i = 0; child->value(QStringLiteral("Name") + QString::number(i)); ++i) {
        auto *item = new T(this);
        if (item->load(child, i)) {
            list.append(item);
            midEnergy += item->value();
        } else {
            delete item;
        }
    }
    if (!list.isEmpty())
        midEnergy /= list.size();
    return true;
}

template<typename T>
QVector<const Organ *> OrgansParams::getOrgansForSystems(const QVector<T *> &systems) const
{
    QVector<const Organ *> result;
    for (const T *system : systems) {
        for (const Organ *organ : systemOrgans(system)) {
            if (!result.contains(organ))
                result.append(organ);
        }
    }
    return result;
}
