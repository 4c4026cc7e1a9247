#pragma once

// The inner and outer contour of a finger glow along the beams of the analysis: five parallel
// lists with one entry per beam (360 for a live image; a scan file may hold any number).

#include <QObject>
#include <QPoint>
#include <QVariantList>
#include <QVector>

class KVXNode;
struct CountourPoint;

class Contour : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVector<QPoint> innerPoints READ innerPoints CONSTANT)
    Q_PROPERTY(QVector<QPoint> outerPoints READ outerPoints CONSTANT)
    Q_PROPERTY(QVector<int> iDist READ iDist CONSTANT)
    Q_PROPERTY(QVector<int> oDist READ oDist CONSTANT)
    Q_PROPERTY(QVector<qreal> angles READ angles CONSTANT)
    Q_PROPERTY(QVariantList inner READ inner CONSTANT)
    Q_PROPERTY(QVariantList outer READ outer CONSTANT)
public:
    // The most numbers read from one stored array.
    static constexpr int MaxStoredNumbers = 10000;

    explicit Contour(QObject *parent = nullptr);

    void load(const KVXNode *contourNode);
    void load(const CountourPoint *points, int count);
    void reset();

    const QVector<QPoint> &innerPoints() const { return m_innerPoints; }
    const QVector<QPoint> &outerPoints() const { return m_outerPoints; }
    const QVector<int> &iDist() const { return m_iDist; }
    const QVector<int> &oDist() const { return m_oDist; }
    const QVector<qreal> &angles() const { return m_angles; }
    Q_INVOKABLE QVariantList inner() const;
    Q_INVOKABLE QVariantList outer() const;

private:
    QVector<QPoint> m_innerPoints;
    QVector<QPoint> m_outerPoints;
    QVector<int> m_iDist;
    QVector<int> m_oDist;
    QVector<qreal> m_angles;
};
