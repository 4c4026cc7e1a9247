#pragma once

#include <QPoint>
#include <QVector>

// Placement-check input for one captured finger, filled by the scan controller.
struct FingerCheckData
{
    int finger = 0; // FingerType::Type
    double cx = 0.0;
    double cy = 0.0;
    double axisA = 0.0;
    double axisB = 0.0;
    double theta = 0.0;
    double innerContourLength = 0.0; // the size compared between fingers
    QVector<QPoint> contour; // outer contour points
    int width = 0;
    int height = 0;
};
