#pragma once

// The series the plot stack derives from the measured glow area and intensity of a recording:
// energy, area deviation, entropy and mid area. Each function computes one point (index i of the
// area series) and returns LinePlotValue::GapValue where the point has no value. Only the entropy
// reads calcData: a QVariantMap whose "startindex" marks where the recording counts from.

#include "lineplotvalue.h"

#include <QVariant>
#include <QVector>

using LinePlotCalcFunction
    = double (*)(const QVector<LinePlotValue> *area, const QVector<LinePlotValue> *intensity,
                 QVariant &calcData, int index);

// Sample standard deviation (divisor count - 1) of the count values ending at i; the gap for
// i < count, too few samples or a window mean of at most 1e-6.
double calcDevS(const QVector<LinePlotValue> *values, int count, int i);

double plotEncalcfunction(const QVector<LinePlotValue> *area, const QVector<LinePlotValue> *intensity,
                          QVariant &calcData, int index);
double plotDevcalcfunction(const QVector<LinePlotValue> *area, const QVector<LinePlotValue> *intensity,
                           QVariant &calcData, int index);
double plotEntropyCalcfunction(const QVector<LinePlotValue> *area, const QVector<LinePlotValue> *intensity,
                               QVariant &calcData, int index);
double plotMidAreaCalcFunction(const QVector<LinePlotValue> *area, const QVector<LinePlotValue> *intensity,
                               QVariant &calcData, int index);
