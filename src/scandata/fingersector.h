#pragma once

// The numeric figures of one angular sector of a finger image, readable by property name (the
// names of the finger property list). FingerParam carries the same figures for the whole image.

#include <QObject>
#include <QString>

class FingerSector : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER m_name)
    Q_PROPERTY(double area MEMBER m_area)
    Q_PROPERTY(double areaC MEMBER m_areaC)
    Q_PROPERTY(double normArea MEMBER m_normArea)
    Q_PROPERTY(double midIntensity MEMBER m_midIntensity)
    Q_PROPERTY(double innerArea MEMBER m_innerArea)
    Q_PROPERTY(double innerNoiseArea MEMBER m_innerNoiseArea)
    Q_PROPERTY(double innerNoiseAreaPercent MEMBER m_innerNoiseAreaPercent)
    Q_PROPERTY(double energyAbs MEMBER m_energyAbs)
    Q_PROPERTY(double energyI MEMBER m_energyI)
    Q_PROPERTY(double outerFormCoeff MEMBER m_outerFormCoeff)
    Q_PROPERTY(double coeffEntropy MEMBER m_coeffEntropy)
    Q_PROPERTY(double innerContourLength MEMBER m_innerContourLength)
    Q_PROPERTY(double innerContourRadius MEMBER m_innerContourRadius)
    Q_PROPERTY(double outerContourLength MEMBER m_outerContourLength)
    Q_PROPERTY(double outerContourRadius MEMBER m_outerContourRadius)
public:
    explicit FingerSector(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    QString name() const { return m_name; }
    double outerFormCoeff() const { return m_outerFormCoeff; }
    double coeffEntropy() const { return m_coeffEntropy; }

protected:
    QString m_name;
    double m_area = 0;
    double m_areaC = 0;
    double m_normArea = 0;
    double m_midIntensity = 0;
    double m_innerArea = 0;
    double m_innerNoiseArea = 0;
    double m_innerNoiseAreaPercent = 0;
    double m_energyAbs = 0;
    double m_energyI = 0;
    double m_outerFormCoeff = 0;
    double m_coeffEntropy = 0;
    double m_innerContourLength = 0;
    double m_innerContourRadius = 0;
    double m_outerContourLength = 0;
    double m_outerContourRadius = 0;
};
