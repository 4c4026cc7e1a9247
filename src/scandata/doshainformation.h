/*
 * Pairs an observable record with the singleton table that owns three of them. Views bind to the
 * records through doshas, while C++ code can fetch one with at(); the description functions turn
 * the same records into text. Energy and deviation reach that text as arguments and are not taken
 * from the record, so setting them on a DoshaInfo does not change a description.
 */
#pragma once

// The translatable description table of the three doshas (index 0 Vata, 1 Pitta, 2 Kapha) and
// the rich-text builders used by the dosha chart, the full-scan window and reports. Texts are
// translated when built: loadItems() rebuilds them (language switch, login), deleting the old
// DoshaInfo objects, so nobody may keep a DoshaInfo pointer across it. GUI thread only.

#include "singleton.h"

#include <QList>
#include <QVector>

// One dosha as a bindable object: writable texts and figures that signal changes, plus a fixed
// caption for each of them. A text written from outside also shows up in the table's descriptions,
// but lasts only until the next loadItems().
class DoshaInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString association READ association WRITE setAssociation NOTIFY associationChanged)
    Q_PROPERTY(QString governs READ governs WRITE setGoverns NOTIFY governsChanged)
    Q_PROPERTY(QString organs READ organs WRITE setOrgans NOTIFY organsChanged)
    Q_PROPERTY(QString imbalance READ imbalance WRITE setImbalance NOTIFY imbalanceChanged)
    Q_PROPERTY(QString balance READ balance WRITE setBalance NOTIFY balanceChanged)
    Q_PROPERTY(double energy READ energy WRITE setEnergy NOTIFY energyChanged)
    Q_PROPERTY(double deviation READ deviation WRITE setDeviation NOTIFY deviationChanged)
    Q_PROPERTY(QString nameDescription READ nameDescription CONSTANT)
    Q_PROPERTY(QString associationDescription READ associationDescription CONSTANT)
    Q_PROPERTY(QString governsDescription READ governsDescription CONSTANT)
    Q_PROPERTY(QString organsDescription READ organsDescription CONSTANT)
    Q_PROPERTY(QString imbalanceDescription READ imbalanceDescription CONSTANT)
    Q_PROPERTY(QString balanceDescription READ balanceDescription CONSTANT)
    Q_PROPERTY(QString energyDescription READ energyDescription CONSTANT)
    Q_PROPERTY(QString deviationDescription READ deviationDescription CONSTANT)

public:
    explicit DoshaInfo(QObject *parent = nullptr);

    QString name() const { return m_name; }
    QString association() const { return m_association; }
    QString governs() const { return m_governs; }
    QString organs() const { return m_organs; }
    QString imbalance() const { return m_imbalance; }
    QString balance() const { return m_balance; }
    double energy() const { return m_energy; }
    double deviation() const { return m_deviation; }

    // Each setter returns without a signal when the value is unchanged.
    void setName(const QString &value);
    void setAssociation(const QString &value);
    void setGoverns(const QString &value);
    void setOrgans(const QString &value);
    void setImbalance(const QString &value);
    void setBalance(const QString &value);
    void setEnergy(double value);
    void setDeviation(double value);

    // The caption getters pick by fixed position from the array that the constructor fills, so
    // both places must change together. Their properties can be CONSTANT because the captions are
    // never rewritten afterwards.
    QString nameDescription() const { return m_labels[0]; }
    QString associationDescription() const { return m_labels[1]; }
    QString governsDescription() const { return m_labels[2]; }
    QString organsDescription() const { return m_labels[3]; }
    QString imbalanceDescription() const { return m_labels[4]; }
    QString balanceDescription() const { return m_labels[5]; }
    QString energyDescription() const { return m_labels[6]; }
    QString deviationDescription() const { return m_labels[7]; }

signals:
    void nameChanged();
    void associationChanged();
    void governsChanged();
    void organsChanged();
    void imbalanceChanged();
    void balanceChanged();
    void energyChanged();
    void deviationChanged();

private:
    QString m_name;
    QString m_association;
    QString m_governs;
    QString m_organs;
    QString m_imbalance;
    QString m_balance;
    double m_energy = 0;
    double m_deviation = 0;
    // In the order of the properties: six texts, then energy at 6 and deviation at 7.
    QString m_labels[8];
};

class DoshaInformation : public Singleton<DoshaInformation>
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> doshas READ doshasList NOTIFY doshasChanged)

public:
    // Fills the table at once, so count() is 3 as soon as the object exists.
    explicit DoshaInformation(QObject *parent = nullptr);

    // Subscribes the table to language switches (rebuilt through the singleton, so the first
    // switch creates it). Safe to call more than once.
    static void registerTranslatedTable();

    // Invalidates each pointer handed out earlier by at() or doshasList(); fetch them again
    // afterwards.
    Q_INVOKABLE void loadItems();
    Q_INVOKABLE QString getDoshasDescription() const;
    // Energy and deviation are ignored when withValues is false.
    Q_INVOKABLE QString getDoshaDescriptionStr(int index, double energy, double deviation,
                                               bool withValues) const;

    int count() const { return m_doshas.size(); }
    DoshaInfo *at(int index) const
    {
        // Valid indexes are 0 to 2 with the table filled; others give nullptr, which callers have
        // to check.
        return index >= 0 && index < m_doshas.size() ? m_doshas.at(index) : nullptr;
    }
    QList<QObject *> doshasList() const;

signals:
    void doshasChanged();

private:
    // Owns the records, in the order of the source table; the position is the public index.
    QVector<DoshaInfo *> m_doshas;
};
