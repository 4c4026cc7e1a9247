#pragma once

// Every result of one finger image: whole-image figures, the ellipse, the stored and filtered
// histograms, the contour, the regular and statistics sectors, the picture in three colourings and
// the capture settings. Filled from a finger node of a scan file (on a pool thread: the sectors are
// created without parent, moved to the record's thread and adopted by reparent() on that thread)
// or from a live analysis record on the GUI thread. Child objects (ellipse, spectra, contour,
// device info) keep their identity across loads; sector pointers do not survive a load.
// Figures have companion "...Description" properties with their translated captions.

#include "contour.h"
#include "ellipse.h"
#include "fingerdeviceinfo.h"
#include "fingerfigures.h"
#include "fingerhistogram.h"
#include "fingersector.h"
#include "fingertype.h"

#include <QImage>
#include <QObject>
#include <QQmlListProperty>
#include <QRgb>
#include <QStringList>
#include <QVariantList>
#include <QVector>

class KVXNode;
struct CalcParams;

class FingerParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(QString nameDescription READ nameDescription CONSTANT)
    Q_PROPERTY(FingerType::Type finger READ finger)
    Q_PROPERTY(QString fingerDescription READ fingerDescription CONSTANT)
    Q_PROPERTY(double areaC READ areaC)
    Q_PROPERTY(QString areaCDescription READ areaCDescription CONSTANT)
    Q_PROPERTY(double energyI READ energyI)
    Q_PROPERTY(QString energyIDescription READ energyIDescription CONSTANT)
    Q_PROPERTY(double energyAbs READ energyAbs)
    Q_PROPERTY(QString energyAbsDescription READ energyAbsDescription CONSTANT)
    Q_PROPERTY(int area READ area)
    Q_PROPERTY(QString areaDescription READ areaDescription CONSTANT)
    Q_PROPERTY(double innerArea READ innerArea)
    Q_PROPERTY(QString innerAreaDescription READ innerAreaDescription CONSTANT)
    LUMETRA_SHARED_FINGER_FIGURES(LUMETRA_FINGER_FIGURE_PROPERTY)
    Q_PROPERTY(uchar noiseLevel READ noiseLevel)
    Q_PROPERTY(QString noiseLevelDescription READ noiseLevelDescription CONSTANT)
    Q_PROPERTY(double varS READ varS)
    Q_PROPERTY(double varSCal READ varSCal)
    Q_PROPERTY(double varI READ varI)
    Q_PROPERTY(double varR READ varR)
    Q_PROPERTY(double stress READ stress)
    Q_PROPERTY(Ellipse *ellipse READ ellipse CONSTANT)
    Q_PROPERTY(Spectrum *spectrum READ spectrum CONSTANT)
    Q_PROPERTY(Spectrum *spectrumFiltered READ spectrumFiltered CONSTANT)
    Q_PROPERTY(Contour *contour READ contour CONSTANT)
    Q_PROPERTY(FingerDeviceInfo *deviceInfo READ deviceInfo CONSTANT)
    Q_PROPERTY(QImage picture READ picture)
    Q_PROPERTY(QImage pictureEnergy READ pictureEnergy)
    Q_PROPERTY(QImage pictureNewEnergy READ pictureNewEnergy)
    Q_PROPERTY(QVector<QRgb> palette READ palette)
    Q_PROPERTY(QVector<QRgb> paletteEnergy READ paletteEnergy)
    Q_PROPERTY(QVector<QRgb> paletteNewEnergy READ paletteNewEnergy)
    Q_PROPERTY(QVariantList paletteData READ paletteData)
    Q_PROPERTY(QVariantList paletteEnergyData READ paletteEnergyData)
    Q_PROPERTY(QVariantList paletteNewEnergyData READ paletteNewEnergyData)
    Q_PROPERTY(QStringList sectorNames READ sectorNames NOTIFY sectorsChanged)
    Q_PROPERTY(QStringList statSectorNames READ statSectorNames NOTIFY statSectorsChanged)
    Q_PROPERTY(QQmlListProperty<FingerSector> sectors READ sectorsList NOTIFY sectorsChanged)
    Q_PROPERTY(QQmlListProperty<FingerSector> statSectors READ statSectorsList NOTIFY statSectorsChanged)

public:
    explicit FingerParam(QObject *parent = nullptr);
    ~FingerParam() override;

    // Fills the record from the child of `fingers` named `key`; false, changing nothing, when there
    // is no such child. May run on a pool thread (see the note at the top).
    bool load(const KVXNode *fingers, const QString &key, bool femaleNames);
    void load(const CalcParams &record, const QImage &image);
    void setPicture(const QImage &image, bool fromFiltered);
    // Adopts every sector; call on the record's thread after a pool-thread load.
    void reparent();
    // Appends a sector that the record then owns (records built by hand, live fills).
    void addSector(FingerSector *sector, bool statistics = false);

    static QStringList sectorNamesForFinger(FingerType::Type finger);
    static QStringList statSectorNamesStatic();
    // A colour table for scripts: one map {"r","g","b"} per colour.
    static QVariantList paletteList(const QVector<QRgb> &palette);

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    FingerType::Type finger() const { return m_finger; }
    void setFinger(FingerType::Type finger) { m_finger = finger; }
    double areaC() const;
    double energyI() const { return m_energy; }
    double energyAbs() const { return m_energy; }
    int area() const { return m_area; }
    double innerArea() const { return m_innerArea; }
    LUMETRA_SHARED_FINGER_FIGURES(LUMETRA_FINGER_FIGURE_ACCESSORS)
    uchar noiseLevel() const { return m_noiseLevel; }
    double varS() const { return m_varS; }
    double varSCal() const { return m_varSCal; }
    double varI() const { return m_varI; }
    double varR() const { return m_varR; }
    double stress() const { return m_stress; }

    void setArea(int value) { m_area = value; }
    void setInnerArea(double value) { m_innerArea = value; }
    void setNoiseLevel(uchar value) { m_noiseLevel = value; }
    void setVarS(double value) { m_varS = value; }
    void setVarSCal(double value) { m_varSCal = value; }
    void setVarI(double value) { m_varI = value; }
    void setVarR(double value) { m_varR = value; }
    void setStress(double value) { m_stress = value; }

    Ellipse *ellipse() const { return m_ellipse; }
    Spectrum *spectrum() const { return m_spectrum; }
    Spectrum *spectrumFiltered() const { return m_spectrumFiltered; }
    Contour *contour() const { return m_contour; }
    FingerDeviceInfo *deviceInfo() const { return m_deviceInfo; }
    QImage picture() const { return m_picture; }
    QImage pictureEnergy() const { return m_pictureEnergy; }
    QImage pictureNewEnergy() const { return m_pictureNewEnergy; }
    QVector<QRgb> palette() const { return m_palette; }
    QVector<QRgb> paletteEnergy() const { return m_paletteEnergy; }
    QVector<QRgb> paletteNewEnergy() const { return m_paletteNewEnergy; }
    QVariantList paletteData() const { return paletteList(m_palette); }
    QVariantList paletteEnergyData() const { return paletteList(m_paletteEnergy); }
    QVariantList paletteNewEnergyData() const { return paletteList(m_paletteNewEnergy); }
    QStringList sectorNames() const;
    QStringList statSectorNames() const;
    const QVector<FingerSector *> &sectors() const { return m_sectors; }
    const QVector<FingerSector *> &statSectors() const { return m_statSectors; }
    QQmlListProperty<FingerSector> sectorsList();
    QQmlListProperty<FingerSector> statSectorsList();

    QString nameDescription() const;
    QString fingerDescription() const;
    QString areaCDescription() const;
    QString energyIDescription() const;
    QString energyAbsDescription() const;
    QString areaDescription() const;
    QString innerAreaDescription() const;
    LUMETRA_SHARED_FINGER_FIGURES(LUMETRA_FINGER_FIGURE_DESCRIPTION)
    QString noiseLevelDescription() const;

signals:
    void sectorsChanged();
    void statSectorsChanged();

private:
    void deleteSectors();
    void loadCommon(const KVXNode *finger);
    void loadEllipse(const KVXNode *finger);
    void loadContour(const KVXNode *finger);
    void loadSectors(const KVXNode *finger, bool femaleNames);
    void loadStatistics(const KVXNode *finger);

    QString m_name;
    FingerType::Type m_finger = FingerType::FINGER_1R;
    int m_area = 0;
    double m_innerArea = 0;
    LUMETRA_SHARED_FINGER_FIGURES(LUMETRA_FINGER_FIGURE_MEMBER)
    uchar m_noiseLevel = 0;
    double m_varS = 0;
    double m_varSCal = 0;
    double m_varI = 0;
    double m_varR = 0;
    double m_stress = 0;
    Ellipse *m_ellipse;
    Spectrum *m_spectrum;
    Spectrum *m_spectrumFiltered;
    Contour *m_contour;
    FingerDeviceInfo *m_deviceInfo;
    QImage m_picture;
    QImage m_pictureEnergy;
    QImage m_pictureNewEnergy;
    QVector<QRgb> m_palette;
    QVector<QRgb> m_paletteEnergy;
    QVector<QRgb> m_paletteNewEnergy;
    QVector<FingerSector *> m_sectors;
    QVector<FingerSector *> m_statSectors;
};
