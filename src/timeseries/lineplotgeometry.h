#pragma once

// Geometry of the line plot without state: text unit and sample step, the plotting area inside
// the widget, the visible samples, time-mark spacing, bar box widths, value rows, the sample under
// the pointer, view clamping and the pixel steps of the thin polyline. Painting and the mouse
// handling call these; tests check them with tables.

#include <QPoint>
#include <QRect>
#include <QVector>

namespace LinePlotGeometry {

// Pixels per zoom step: 1 for a "0" narrower than 7 pixels, else its width / 7.
int unit(int zeroWidth);
// The plotting area inside rect (title band already taken off): margins from the font's ascent a
// and "0" width w0, then room for the value labels.
QRect plotArea(const QRect &rect, int zeroWidth, int ascent, int valueLabelWidth);
// Visible samples first .. last (last may lie beyond the series).
void visibleRange(int viewPositionX, int pointStep, int areaWidth, int &first, int &last);
// Samples between two time marks: max(12, ceil(g / pointStep)).
int timeMarkInterval(int timeTextWidth, int pointStep);
// Bars mode: box width per data set and width of a bar group.
int barBoxWidth(int groupMinimum, int sets);
int barGroupWidth(int groupMinimum, int sets);
// The pixel row of value v for a zero row y0 and scale (pixels per unit).
int zeroRow(double topValue, double scale, int areaTop, int viewPositionY);
int valueRow(int y0, double value, double scale);
// Decimals of the value labels at bottom + j * range / graduation (j = 0 .. graduation): the
// plot's precision, or more where the grid steps are so fine that neighbouring labels would read
// the same number at it (a precision of 0 over a range of 1.2 would label the lines 0, 0, 0, 1, 1,
// 1). At most 10 decimals.
int gridLabelDecimals(double bottom, double range, int graduation, int precision);
// Sample index under x; -1 without samples or step.
int pointIndexFromX(int x, int viewPositionX, int areaLeft, int pointStep, int maxCount);
// The view position held inside the graph (when both rectangles are valid) and at least 0.
QPoint clampViewPosition(QPoint position, const QRect &graphRect, const QRect &viewRect);
// The points a thin line through the given points sets (each segment without its end point).
QVector<QPoint> polylinePixels(const QVector<QPoint> &points);
void appendSegmentPixels(QVector<QPoint> &out, QPoint from, QPoint to);

} // namespace LinePlotGeometry
