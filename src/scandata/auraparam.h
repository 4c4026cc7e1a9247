#pragma once

// One energy-field projection (left, front or right): the cropped field picture and its
// black-and-white original, the outline contour relative to the fitted ellipse's centre, the
// ellipse (centre in crop coordinates), the named sectors and the whole-field figures.
//
// load() runs on a pool thread while its loader waits: it touches only this projection and
// reads the shared tree without changing it, so its change signals come from that thread.
// Sectors it creates are moved to this object's thread; reparent() gives them their parent on
// the owner's thread after the join.

#include "aurasector.h"
#include "ellipse.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QQmlListProperty>
#include <QVariantList>
#include <QVector>

class KVXNode;

class AuraParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int area READ area NOTIFY areaChanged)
    Q_PROPERTY(int intencity READ intencity NOTIFY intencityChanged)
    Q_PROPERTY(double midIntencity READ midIntencity NOTIFY midIntencityChanged)
    Q_PROPERTY(double symmetry READ symmetry NOTIFY symmetryChanged)
    Q_PROPERTY(double energy READ energy NOTIFY energyChanged)
    Q_PROPERTY(Ellipse *ellipse READ ellipse CONSTANT)
    Q_PROPERTY(int ellipseWidth READ ellipseWidth NOTIFY ellipseWidthChanged)
    Q_PROPERTY(QQmlListProperty<AuraSector> sectors READ sectorsProperty NOTIFY sectorsChanged)
    Q_PROPERTY(QVector<QPoint> contourPoints READ contourPoints NOTIFY contourPointsChanged)
    Q_PROPERTY(QVariantList contour READ contour NOTIFY contourPointsChanged)
    Q_PROPERTY(QImage imageOriginal READ imageOriginal NOTIFY imageOriginalChanged)
    Q_PROPERTY(QImage image READ image NOTIFY imageChanged)
    Q_PROPERTY(
        QImage imageNewPalette READ imageNewPalette WRITE setImageNewPalette NOTIFY imageNewPaletteChanged)

public:
    explicit AuraParam(QObject *parent = nullptr);

    // Clears every figure, the ellipse, the sectors, the contour and the pictures.
    void reset();
    // Reads one projection node; false at the first missing piece (keeping what was read).
    bool load(const KVXNode *node);
    // Makes this projection the parent of its sectors; call on this object's thread.
    void reparent();

    int area() const { return m_area; }
    int intencity() const { return m_intencity; }
    double midIntencity() const { return m_midIntencity; }
    double symmetry() const { return m_symmetry; }
    double energy() const { return m_energy; }
    Ellipse *ellipse() const { return m_ellipse; }
    int ellipseWidth() const { return m_ellipseWidth; }
    const QVector<AuraSector *> &sectors() const { return m_sectors; }
    QQmlListProperty<AuraSector> sectorsProperty();
    QVector<QPoint> contourPoints() const { return m_contourPoints; }
    // One map per contour point with the keys "x" and "y".
    QVariantList contour() const;
    QImage imageOriginal() const { return m_imageOriginal; }
    QImage image() const { return m_image; }
    QImage imageNewPalette() const { return m_imageNewPalette; }
    void setImageNewPalette(const QImage &value);

    // Fills the area and energy in code, for a loader without a file.
    void setFigures(int area, double energy);

signals:
    void areaChanged();
    void intencityChanged();
    void midIntencityChanged();
    void symmetryChanged();
    void energyChanged();
    void ellipseWidthChanged();
    void sectorsChanged();
    void contourPointsChanged();
    void imageOriginalChanged();
    void imageChanged();
    void imageNewPaletteChanged();

private:
    void setArea(int value);
    void setIntencity(int value);
    void setMidIntencity(double value);
    void setSymmetry(double value);
    void setEnergy(double value);
    void setEllipseWidth(int value);
    void setImageOriginal(const QImage &value);
    void setImage(const QImage &value);

    int m_area = 0;
    int m_intencity = 0;
    double m_midIntencity = 0;
    double m_symmetry = 0;
    double m_energy = 0;
    Ellipse *m_ellipse;
    int m_ellipseWidth = 0;
    QVector<AuraSector *> m_sectors;
    QVector<QPoint> m_contourPoints;
    QImage m_imageOriginal;
    QImage m_image;
    QImage m_imageNewPalette;
};
