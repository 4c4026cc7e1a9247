#pragma once

// The contour of one finger image as three curves against the angle around the finger (inner
// distance, outer distance and the glow width between them), the angle counted from the rotation
// the caller gives (the angle of the finger's fitted ellipse).

#include "qplotwidget.h"

#include <QVector>

class Contour;

struct Isolines
{
    double angle = 0;
    double inner = 0;
    double outer = 0;
    double width = 0;
};

class IsolinePlot : public QPlotWidget
{
    Q_OBJECT

public:
    explicit IsolinePlot(QWidget *parent = nullptr);

    // fallbackTop: the distance scale when the contour has no positive outer distance; rotation in
    // radians.
    void load(const Contour *contour, int fallbackTop, double rotation);

    // The samples of a contour, sorted by angle (degrees in 0..360); the lists are walked together
    // up to the end of the shortest.
    static QVector<Isolines> samples(const QVector<int> &inner, const QVector<int> &outer,
                                     const QVector<double> &angles, double rotation);
};
