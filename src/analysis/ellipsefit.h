#pragma once

class CMatrix;
struct CalcParams;
struct CountourPoint;

// Direct least-squares ellipse fit to the inner contour. Writes CX, CY, AxisA, AxisB, Theta; axes
// -1 mark a failed fit (too small, or numbers that are not finite), in which case a non-finite
// centre is not stored. Fewer than 6 contour points leave the record unchanged.
void calcEllipse(CalcParams &record);

// Sum of D * D^T with D = (x^2, xy, y^2, x, y, 1) over the inner points; s must be 6 x 6.
void fillEllipseScatterMat(CMatrix &s, const CountourPoint *points, int count);

// Turns the conic A x^2 + B xy + C y^2 + D x + E y + F = 0 into centre, semi-axes and angle with the
// orientation rules of the finger ellipse. Returns false when the conic is not an ellipse
// (4AC - B^2 not positive); the outputs are then untouched.
bool ellipseFromConic(const double conic[6], double &cx, double &cy, double &axisA, double &axisB,
                      double &theta);

// The last steps of the fit: the conic's ellipse (or the bounding box of the inner points when the
// conic is no ellipse) goes into the record; axes below 3 or numbers that are not finite mark a
// failed fit with axes -1.
void setEllipseFromConic(CalcParams &record, const double conic[6]);
