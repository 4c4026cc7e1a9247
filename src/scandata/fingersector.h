#pragma once

// The figures of one angular sector of a finger image: a regular sector named after an organ or a
// numbered statistics sector. Filled from the "sectors" node of a scan file (keys such as Area0 or
// AreaStat0) or from a live analysis sector. Every figure has a companion "...Description"
// property with its translated caption, so tables and scripts can read figures by name.
// The figure setters exist for the live fill and for code that builds records by hand; they do
// not signal.

#include "fingerfigures.h"

#include <QObject>
#include <QString>

class KVXNode;
struct Sector;

class FingerSector : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString nameDescription READ nameDescription CONSTANT)
    Q_PROPERTY(double startAngle READ startAngle)
    Q_PROPERTY(QString startAngleDescription READ startAngleDescription CONSTANT)
    Q_PROPERTY(double endAngle READ endAngle)
    Q_PROPERTY(QString endAngleDescription READ endAngleDescription CONSTANT)
    Q_PROPERTY(int area READ area)
    Q_PROPERTY(QString areaDescription READ areaDescription CONSTANT)
    Q_PROPERTY(double areaC READ areaC)
    Q_PROPERTY(QString areaCDescription READ areaCDescription CONSTANT)
    Q_PROPERTY(int innerArea READ innerArea)
    Q_PROPERTY(QString innerAreaDescription READ innerAreaDescription CONSTANT)
    LUMETRA_SHARED_FINGER_FIGURES(LUMETRA_FINGER_FIGURE_PROPERTY)
    Q_PROPERTY(double energyI READ energyI)
    Q_PROPERTY(QString energyIDescription READ energyIDescription CONSTANT)
    Q_PROPERTY(double energyAbs READ energyAbs)
    Q_PROPERTY(QString energyAbsDescription READ energyAbsDescription CONSTANT)
    Q_PROPERTY(int startContourIndex READ startContourIndex)
    Q_PROPERTY(QString startContourIndexDescription READ startContourIndexDescription CONSTANT)
    Q_PROPERTY(int endContourIndex READ endContourIndex)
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
    LUMETRA_SHARED_FINGER_FIGURES(LUMETRA_FINGER_FIGURE_ACCESSORS)
    double energyI() const { return m_energyI; }
    double energyAbs() const { return m_energyAbs; }
    int startContourIndex() const { return m_startContourIndex; }
    int endContourIndex() const { return m_endContourIndex; }

    void setStartAngle(double value) { m_startAngle = value; }
    void setEndAngle(double value) { m_endAngle = value; }
    void setArea(int value) { m_area = value; }
    void setInnerArea(int value) { m_innerArea = value; }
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
    LUMETRA_SHARED_FINGER_FIGURES(LUMETRA_FINGER_FIGURE_DESCRIPTION)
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
    LUMETRA_SHARED_FINGER_FIGURES(LUMETRA_FINGER_FIGURE_MEMBER)
    double m_energyI = 0;
    double m_energyAbs = 0;
    int m_startContourIndex = 0;
    int m_endContourIndex = 0;
};
