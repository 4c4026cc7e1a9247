#pragma once

// The figures of one angular sector of a finger image: a regular sector named after an organ or a
// numbered statistics sector. Filled from the "sectors" node of a scan file (keys such as Area0 or
// AreaStat0) or from a live analysis sector. Every figure has a companion "...Description"
// property with its translated caption, so tables and scripts can read figures by name.
// The figure setters exist for the live fill and for code that builds records by hand; they do
// not signal.

#include <QObject>
#include <QString>

class KVXNode;
struct Sector;

class FingerSector : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString nameDescription READ nameDescription CONSTANT)
    Q_PROPERTY(double startAngle READ startAngle WRITE setStartAngle)
    Q_PROPERTY(QString startAngleDescription READ startAngleDescription CONSTANT)
    Q_PROPERTY(double endAngle READ endAngle WRITE setEndAngle)
    Q_PROPERTY(QString endAngleDescription READ endAngleDescription CONSTANT)
    Q_PROPERTY(int area READ area WRITE setArea)
    Q_PROPERTY(QString areaDescription READ areaDescription CONSTANT)
    Q_PROPERTY(double areaC READ areaC)
    Q_PROPERTY(QString areaCDescription READ areaCDescription CONSTANT)
    Q_PROPERTY(int innerArea READ innerArea WRITE setInnerArea)
    Q_PROPERTY(QString innerAreaDescription READ innerAreaDescription CONSTANT)
    Q_PROPERTY(int innerNoiseArea READ innerNoiseArea WRITE setInnerNoiseArea)
    Q_PROPERTY(QString innerNoiseAreaDescription READ innerNoiseAreaDescription CONSTANT)
    Q_PROPERTY(double innerNoiseAreaPercent READ innerNoiseAreaPercent WRITE setInnerNoiseAreaPercent)
    Q_PROPERTY(QString innerNoiseAreaPercentDescription READ innerNoiseAreaPercentDescription CONSTANT)
    Q_PROPERTY(int intensity READ intensity WRITE setIntensity)
    Q_PROPERTY(QString intensityDescription READ intensityDescription CONSTANT)
    Q_PROPERTY(double midIntensity READ midIntensity WRITE setMidIntensity)
    Q_PROPERTY(QString midIntensityDescription READ midIntensityDescription CONSTANT)
    Q_PROPERTY(double normArea READ normArea WRITE setNormArea)
    Q_PROPERTY(QString normAreaDescription READ normAreaDescription CONSTANT)
    Q_PROPERTY(double coeffEntropy READ coeffEntropy WRITE setCoeffEntropy)
    Q_PROPERTY(QString coeffEntropyDescription READ coeffEntropyDescription CONSTANT)
    Q_PROPERTY(double outerFormCoeff READ outerFormCoeff WRITE setOuterFormCoeff)
    Q_PROPERTY(QString outerFormCoeffDescription READ outerFormCoeffDescription CONSTANT)
    Q_PROPERTY(double innerContourLength READ innerContourLength WRITE setInnerContourLength)
    Q_PROPERTY(QString innerContourLengthDescription READ innerContourLengthDescription CONSTANT)
    Q_PROPERTY(double outerContourLength READ outerContourLength WRITE setOuterContourLength)
    Q_PROPERTY(QString outerContourLengthDescription READ outerContourLengthDescription CONSTANT)
    Q_PROPERTY(int outerContourArea READ outerContourArea WRITE setOuterContourArea)
    Q_PROPERTY(QString outerContourAreaDescription READ outerContourAreaDescription CONSTANT)
    Q_PROPERTY(double innerContourRadius READ innerContourRadius WRITE setInnerContourRadius)
    Q_PROPERTY(QString innerContourRadiusDescription READ innerContourRadiusDescription CONSTANT)
    Q_PROPERTY(double outerContourRadius READ outerContourRadius WRITE setOuterContourRadius)
    Q_PROPERTY(QString outerContourRadiusDescription READ outerContourRadiusDescription CONSTANT)
    Q_PROPERTY(double energy READ energy WRITE setEnergy)
    Q_PROPERTY(QString energyDescription READ energyDescription CONSTANT)
    Q_PROPERTY(double energyI READ energyI WRITE setEnergyI)
    Q_PROPERTY(QString energyIDescription READ energyIDescription CONSTANT)
    Q_PROPERTY(double energyAbs READ energyAbs WRITE setEnergyAbs)
    Q_PROPERTY(QString energyAbsDescription READ energyAbsDescription CONSTANT)
    Q_PROPERTY(int startContourIndex READ startContourIndex WRITE setStartContourIndex)
    Q_PROPERTY(QString startContourIndexDescription READ startContourIndexDescription CONSTANT)
    Q_PROPERTY(int endContourIndex READ endContourIndex WRITE setEndContourIndex)
    Q_PROPERTY(QString endContourIndexDescription READ endContourIndexDescription CONSTANT)

public:
    explicit FingerSector(QObject *parent = nullptr);

    // True when the sectors node holds "Area" + prefix + index.
    static bool exists(const KVXNode *sectors, int index, const QString &prefix);
    void load(const KVXNode *sectors, int index, bool femaleNames, const QString &prefix);
    void load(const Sector &sector);

    QString name() const { return m_name; }
    void setName(const QString &name);

    double startAngle() const { return m_startAngle; }
    double endAngle() const { return m_endAngle; }
    int area() const { return m_area; }
    double areaC() const { return m_energy; }
    int innerArea() const { return m_innerArea; }
    int innerNoiseArea() const { return m_innerNoiseArea; }
    double innerNoiseAreaPercent() const { return m_innerNoiseAreaPercent; }
    int intensity() const { return m_intensity; }
    double midIntensity() const { return m_midIntensity; }
    double normArea() const { return m_normArea; }
    double coeffEntropy() const { return m_coeffEntropy; }
    double outerFormCoeff() const { return m_outerFormCoeff; }
    double innerContourLength() const { return m_innerContourLength; }
    double outerContourLength() const { return m_outerContourLength; }
    int outerContourArea() const { return m_outerContourArea; }
    double innerContourRadius() const { return m_innerContourRadius; }
    double outerContourRadius() const { return m_outerContourRadius; }
    double energy() const { return m_energy; }
    double energyI() const { return m_energyI; }
    double energyAbs() const { return m_energyAbs; }
    int startContourIndex() const { return m_startContourIndex; }
    int endContourIndex() const { return m_endContourIndex; }

    void setStartAngle(double value) { m_startAngle = value; }
    void setEndAngle(double value) { m_endAngle = value; }
    void setArea(int value) { m_area = value; }
    void setInnerArea(int value) { m_innerArea = value; }
    void setInnerNoiseArea(int value) { m_innerNoiseArea = value; }
    void setInnerNoiseAreaPercent(double value) { m_innerNoiseAreaPercent = value; }
    void setIntensity(int value) { m_intensity = value; }
    void setMidIntensity(double value) { m_midIntensity = value; }
    void setNormArea(double value) { m_normArea = value; }
    void setCoeffEntropy(double value) { m_coeffEntropy = value; }
    void setOuterFormCoeff(double value) { m_outerFormCoeff = value; }
    void setInnerContourLength(double value) { m_innerContourLength = value; }
    void setOuterContourLength(double value) { m_outerContourLength = value; }
    void setOuterContourArea(int value) { m_outerContourArea = value; }
    void setInnerContourRadius(double value) { m_innerContourRadius = value; }
    void setOuterContourRadius(double value) { m_outerContourRadius = value; }
    void setEnergy(double value) { m_energy = value; }
    void setEnergyI(double value) { m_energyI = value; }
    void setEnergyAbs(double value) { m_energyAbs = value; }
    void setStartContourIndex(int value) { m_startContourIndex = value; }
    void setEndContourIndex(int value) { m_endContourIndex = value; }

    QString nameDescription() const;
    QString startAngleDescription() const;
    QString endAngleDescription() const;
    QString areaDescription() const;
    QString areaCDescription() const;
    QString innerAreaDescription() const;
    QString innerNoiseAreaDescription() const;
    QString innerNoiseAreaPercentDescription() const;
    QString intensityDescription() const;
    QString midIntensityDescription() const;
    QString normAreaDescription() const;
    QString coeffEntropyDescription() const;
    QString outerFormCoeffDescription() const;
    QString innerContourLengthDescription() const;
    QString outerContourLengthDescription() const;
    QString outerContourAreaDescription() const;
    QString innerContourRadiusDescription() const;
    QString outerContourRadiusDescription() const;
    QString energyDescription() const;
    QString energyIDescription() const;
    QString energyAbsDescription() const;
    QString startContourIndexDescription() const;
    QString endContourIndexDescription() const;

signals:
    void nameChanged();

private:
    QString m_name;
    double m_startAngle = 0;
    double m_endAngle = 0;
    int m_area = 0;
    int m_innerArea = 0;
    int m_innerNoiseArea = 0;
    double m_innerNoiseAreaPercent = 0;
    int m_intensity = 0;
    double m_midIntensity = 0;
    double m_normArea = 0;
    double m_coeffEntropy = 0;
    double m_outerFormCoeff = 0;
    double m_innerContourLength = 0;
    double m_outerContourLength = 0;
    int m_outerContourArea = 0;
    double m_innerContourRadius = 0;
    double m_outerContourRadius = 0;
    double m_energy = 0;
    double m_energyI = 0;
    double m_energyAbs = 0;
    int m_startContourIndex = 0;
    int m_endContourIndex = 0;
};
