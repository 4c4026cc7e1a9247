#pragma once

// Small re-entrant helpers for angles, polygons, ellipses, means, deviations and percentages.
// Angles are radians; integer polygons are parallel coordinate arrays, closed implicitly.

int polygonArea(const int *xs, const int *ys, int n);
double polygonLength(const int *xs, const int *ys, int n);
double getAngularSize(double a, double b);
bool isContainAngle(double start, double end, double x);
double getRelError(double mean, double deviation);
double calcMid(const int *v, int n);
double calcMidD(const double *v, int n);
// Sample standard deviation; 0 for fewer than two values.
double calcStDev(const double *v, int n);
double findMedian(const double *sorted, int first, int end);
int getClosestMidIndex(const int *v, int n);
double calcRMSandAverage(const double *v, int n, double &deviation, double &mean);
double calcRMSandAverageOnMid(const double *v, unsigned long n, double mean);
double getPercent(double a, double b);
double getPercentDiff(double a, double b, bool absolute);
double getDiff(double a, double b);
bool isHighPerc(double value, double mean, double limit);
double computeEllipseSectorArea(double a, double b, double start, double end, double step);
bool pointInEllipse(int x, int y, int cx, int cy, int a, int b);
double ellipseArea(double a, double b);
double vecLengthNorm(double x, double y);
double distancePointEllipse(double u, double v, double a, double b, double epsilon, int maxIterations,
                            int &iterations, double &x, double &y);
double distancePointEllipseSpecial(double u, double v, double a, double b, double epsilon, int maxIterations,
                                   int &iterations, double &x, double &y);
// Standard normal deviate by the polar method over the C library generator (GUI thread only).
double gaussian();
void averageArray(double *v, int n, int window);
