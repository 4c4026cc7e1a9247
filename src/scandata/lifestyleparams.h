/*
 * Exposes six values both as named properties and by index, with one array behind both forms. The
 * named getters, setters and captions are fixed positions 0 to 5 in that array, so scripts can
 * loop from 0 to count() - 1 and reach the same data. Rating a single value uses LifeStyleStatus,
 * while the overall status has its own scale of 0 to 4.
 */
#pragma once

// The six lifestyle indices of a full scan ("energy/lifestyle"), each classified against its
// fixed norm band, with the overall status and the texts, colours and norm tables shown for them.

#include "paramsbase.h"

#include <QColor>
#include <QStringList>
#include <QVector>

// Limits of a norm band in percent; both limits themselves still count as normal.
struct LifestyleNormData
{
    double low = 0;
    double high = 0;
};

class LifestyleParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(double physical READ physical WRITE setPhysical NOTIFY physicalChanged)
    Q_PROPERTY(double nutrition READ nutrition WRITE setNutrition NOTIFY nutritionChanged)
    Q_PROPERTY(double environment READ environment WRITE setEnvironment NOTIFY environmentChanged)
    Q_PROPERTY(double psychology READ psychology WRITE setPsychology NOTIFY psychologyChanged)
    Q_PROPERTY(double sleeping READ sleeping WRITE setSleeping NOTIFY sleepingChanged)
    Q_PROPERTY(double hormonal READ hormonal WRITE setHormonal NOTIFY hormonalChanged)
    Q_PROPERTY(QString physicalDescription READ physicalDescription CONSTANT)
    Q_PROPERTY(QString nutritionDescription READ nutritionDescription CONSTANT)
    Q_PROPERTY(QString environmentDescription READ environmentDescription CONSTANT)
    Q_PROPERTY(QString psychologyDescription READ psychologyDescription CONSTANT)
    Q_PROPERTY(QString sleepingDescription READ sleepingDescription CONSTANT)
    Q_PROPERTY(QString hormonalDescription READ hormonalDescription CONSTANT)

public:
    // The numbers double as positions in statusZones() and select the colour in normColor(), so
    // they must stay 0, 1, 2.
    enum LifeStyleStatus
    {
        Lower = 0,
        Normal = 1,
        Ideal = 2
    };
    Q_ENUM(LifeStyleStatus)
    using LifeStyleFullStatus = int;

    // Sizes the value array and the sphere table; a further sphere also needs its property,
    // signal, switch case and texts.
    static constexpr int Count = 6;

    explicit LifestyleParams(QObject *parent = nullptr);

    void load(const QString &path, ExperimentTypes::Type kind) override;

    double physical() const { return m_values[0]; }
    double nutrition() const { return m_values[1]; }
    double environment() const { return m_values[2]; }
    double psychology() const { return m_values[3]; }
    double sleeping() const { return m_values[4]; }
    double hormonal() const { return m_values[5]; }
    void setPhysical(double value) { setValue(0, value); }
    void setNutrition(double value) { setValue(1, value); }
    void setEnvironment(double value) { setValue(2, value); }
    void setPsychology(double value) { setValue(3, value); }
    void setSleeping(double value) { setValue(4, value); }
    void setHormonal(double value) { setValue(5, value); }
    QString physicalDescription() const { return title(0); }
    QString nutritionDescription() const { return title(1); }
    QString environmentDescription() const { return title(2); }
    QString psychologyDescription() const { return title(3); }
    QString sleepingDescription() const { return title(4); }
    QString hormonalDescription() const { return title(5); }

    Q_INVOKABLE double value(int index) const;
    Q_INVOKABLE QString title(int index) const;
    Q_INVOKABLE QString fullDescription(int index) const;
    Q_INVOKABLE QString conclusion(int index) const;
    Q_INVOKABLE int status(int index) const;
    Q_INVOKABLE QColor color(int index) const;
    Q_INVOKABLE static QColor normColor(int status);
    // Runs opposite to status(): 0 is the best result and 4 the worst, so the two numbers must not
    // be compared.
    Q_INVOKABLE int fullStatus() const { return m_fullStatus; }
    Q_INVOKABLE int count() const { return Count; }
    // An index outside 0 to 5 yields a band of 0 to 0.
    Q_INVOKABLE static LifestyleNormData normData(int index);
    Q_INVOKABLE static QStringList statusZones();
    Q_INVOKABLE static QString normsText(int index);
    Q_INVOKABLE static QString normsTable();

    // The overall status of six values against their bands.
    static int computeFullStatus(const double (&values)[Count]);

signals:
    void physicalChanged();
    void nutritionChanged();
    void environmentChanged();
    void psychologyChanged();
    void sleepingChanged();
    void hormonalChanged();

private:
    // Stores and signals only on a real change; the index must already be valid.
    void setValue(int index, double value);

    // Position is the sphere index: physical, nutrition, environment, psychology, sleeping,
    // hormonal.
    double m_values[Count] = { 0, 0, 0, 0, 0, 0 };
    QStringList m_descriptions;
    QStringList m_conclusions;
    // Starts at 2 without being computed, and changes only in a load() that finds its node; the
    // setters leave it alone.
    int m_fullStatus = 2;
};

// Lets the struct travel in a QVariant; it must stand at global scope after the full definition.
Q_DECLARE_METATYPE(LifestyleNormData)
