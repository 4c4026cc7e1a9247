#pragma once

// The pure geometry of the plot library: value <-> pixel mapping, mark positions, the frame
// layout, legend rows, bar, box and slot rectangles, the bar chart scale and the histogram level
// under the pointer. Painting code only measures texts and calls these; tests check them with
// tables. Rectangles are inclusive integer rectangles (QRect: right = left + width - 1) and integer
// divisions truncate toward zero. Results that would not fit an int are clamped, so far-away values
// give far-away (clipped) pixels instead of undefined conversions.

#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

namespace PlotGeometry {

// Truncation toward zero and rounding with halves upward (2.5 -> 3, -2.5 -> -2), both clamped to
// +-1e9; NaN gives 0.
int truncToInt(double value);
int roundHalfUp(double value);

// Numeric mark label: "%[+].<precision>lf", or "%1.5g" when that is longer than precision + 6.
QString formatAxisLabel(double value, int precision, bool alwaysShowSign);

// Offset of a value from the near edge of an axis `length` pixels long:
// roundHalfUp((value - start) * length / (end - start)); 0 when start == end.
int axisOffset(double start, double end, int length, double value);
// start + (end - start) * offset / length; start when length is 0.
double axisValue(double start, double end, int length, int offset);

// Item coordinates on numeric axes: trunc(x1 + W (u - a) / (b - a)) and trunc(y2 - H (u - a) / (b - a)).
int numericX(const QRect &area, double start, double end, double value);
int numericY(const QRect &area, double start, double end, double value);
// Centre of entry `index` of a symbolic axis with `marks` cells: x1 + i W / M + (W / M) / 2, and
// the same from the top for y. Integer arithmetic.
int symbolicX(const QRect &area, int marks, int index);
int symbolicY(const QRect &area, int marks, int index);

// Cell `index` of `marks` equal cells along `length` pixels: begin = trunc(i L / M),
// end = trunc((i + 1) L / M), size = end - begin.
struct Slot
{
    int begin = 0;
    int end = 0;
    int size = 0;
};
Slot categorySlot(int length, int marks, int index);

// Histogram bars. `count`/`position`: the number of side-by-side items of the same kind and this
// item's place among them; `axisPosition`: the solid axis line's mark index (0: the area's edge).
// A null rectangle means "not drawn" (empty value range, no marks).
QRect verticalBar(const QRect &area, int xMarks, int index, int count, int position, int minimalProportion,
                  double value, double start, double end, int axisPosition, int yMarks);
QRect horizontalBar(const QRect &area, int yMarks, int index, int count, int position, int minimalProportion,
                    double value, double start, double end, int axisPosition, int xMarks);
// Both axes symbolic: the value, read as a whole number k, raises a bar to row k of the Y axis.
QRect markBar(const QRect &area, int xMarks, int index, int count, int position, int yMarks, double value);

// Box plots: the centre line and width of box `index` (vertical boxes: a column, horizontal: a row).
struct BoxPlace
{
    int centre = 0;
    int width = 0;
    int share = 0;
};
BoxPlace verticalBox(const QRect &area, int xMarks, int index, int count, int position,
                     int minimalProportion);
BoxPlace horizontalBox(const QRect &area, int yMarks, int index, int count, int position,
                       int minimalProportion);

// Frame marks: numeric mark i of n (X from the left, Y from the bottom); symbolic mark j (1..n)
// closes cell j - 1.
int numericMarkX(const QRect &area, int marks, int index);
int numericMarkY(const QRect &area, int marks, int index);
int symbolicMarkX(const QRect &area, int cells, int index);
int symbolicMarkY(const QRect &area, int cells, int index);

// The band of a value zone along a numeric axis, clipped to the inside of the plot area; null when
// the zone lies outside. `vertical` selects the Y axis.
QRect zoneBand(const QRect &area, double start, double end, double from, double to, bool vertical);

// Legend rows: each entry is its name width + 2 spacing + 50 pixels (the 50-pixel sample).
struct LegendLayout
{
    QVector<int> entryWidths;
    int rows = 0;
    int width = 0;
    int rowHeight = 0;
    int height = 0;
};
LegendLayout legendLayout(const QVector<int> &nameWidths, int availableWidth, int spacing, int fontHeight,
                          int largestPointSize);

// The frame layout of a plot in a target rectangle, from measured text sizes.
struct PlotLayoutInput
{
    QRect target;
    int spacing = 4;
    QSize xLabel { 0, 0 }; // widest and tallest mark label; 0 x 0 when the axis shows no labels
    QSize yLabel { 0, 0 };
    QSize xName { 0, 0 }; // 0 x 0 for an empty name
    QSize yName { 0, 0 }; // unrotated text size; drawn rotated
    QSize title { 0, 0 }; // 0 x 0 when hidden or empty
    QSize legend { 0, 0 };
    bool xNumeric = true;
    bool yNumeric = true;
    bool xShowsLabels = false;
    bool yShowsLabels = false;
};
struct PlotLayout
{
    QRect plotArea;
    QRect title;
    QRect xName;
    QRect yName; // top-left is where the rotated text starts (it runs upwards)
    QPoint legendTopLeft;
};
PlotLayout plotLayout(const PlotLayoutInput &input);

// Bar chart scale. The ends start at lo = 1,000,000 and hi = -1,000,000 and take in every value;
// `normalized` rounds hi up and lo down in magnitude (normalizeValue), so a bar at the rounded lo
// can fall below the area; `fromZero` puts lo at 0 unless every value is below 0, and hi at 0 or
// above. Both ends within 1e-4 of 0 give -5 .. 5.
struct BarChartScale
{
    double lo = 0;
    double hi = 0;
};
BarChartScale barChartScale(const QVector<double> &values, bool normalized, bool fromZero);

// Brightness level (0..255) under pointer column x of a histogram area; -1 outside or when the
// area has no width.
int histogramLevelAt(int areaLeft, int areaWidth, int x);

} // namespace PlotGeometry
