/*
 * Keeps the contour data of one finger as five lists, filled either from a stored node or from an
 * array of computed points. Both loads start with reset(), so nothing of an earlier contour is
 * left, and a null source gives empty lists.
 */
#include "contour.h"

#include "countourpoint.h"
#include "kvxnode.h"

#include <QVariantMap>

namespace {

// Turns the points into maps with "x" and "y", a form that QML script can read by key.
QVariantList pointList(const QVector<QPoint> &points)
{
    QVariantList list;
    list.reserve(points.size());
    for (const QPoint &p : points)
        list.append(QVariantMap { { QStringLiteral("x"), p.x() }, { QStringLiteral("y"), p.y() } });
    return list;
}

} // namespace

Contour::Contour(QObject *parent)
    : QObject(parent)
{
}

void Contour::load(const KVXNode *contourNode)
{
    reset();
    if (!contourNode)
        return;
    m_innerPoints = contourNode->pointArray(QStringLiteral("inner"), MaxStoredNumbers);
    m_outerPoints = contourNode->pointArray(QStringLiteral("outer"), MaxStoredNumbers);
    // Each stored pair holds two distances, not a position: (12, 30) appends 12 to m_iDist and 30
    // to m_oDist.
    const QVector<QPoint> dist = contourNode->pointArray(QStringLiteral("dist"), MaxStoredNumbers);
    m_iDist.reserve(dist.size());
    m_oDist.reserve(dist.size());
    for (const QPoint &d : dist) {
        m_iDist.append(d.x());
        m_oDist.append(d.y());
    }
    m_angles = contourNode->doubleArray(QStringLiteral("angle"), MaxStoredNumbers);
}

void Contour::load(const CountourPoint *points, int count)
{
    reset();
    if (!points || count <= 0)
        return;
    // One append to each list per point keeps index i the same beam in all five.
    for (int i = 0; i < count; ++i) {
        const CountourPoint &p = points[i];
        m_innerPoints.append(QPoint(p.innerX, p.innerY));
        m_outerPoints.append(QPoint(p.outerX, p.outerY));
        m_iDist.append(p.innerDist);
        m_oDist.append(p.outerDist);
        m_angles.append(p.angle);
    }
}

void Contour::reset()
{
    m_innerPoints.clear();
    m_outerPoints.clear();
    m_iDist.clear();
    m_oDist.clear();
    m_angles.clear();
}

QVariantList Contour::inner() const
{
    return pointList(m_innerPoints);
}

QVariantList Contour::outer() const
{
    return pointList(m_outerPoints);
}
