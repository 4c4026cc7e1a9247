#pragma once

// The data text of a meditation recording that is stored on the account server as the scan's
// data: one record per sample with its time, area, intensity and entropy, and one record per
// label. The entropy passed in is the stored entropy series (the one the scan file keeps), never
// the entropy recomputed from area and intensity, so the server and the file agree after a cut.

#include "lineplotvalue.h"

#include <QString>
#include <QVector>

// Empty when the three series differ in length or hold no sample. Label texts are cleaned as the
// recording windows clean them (LabelText::clean), so that they can neither end nor add a record.
QString meditationDataText(const QVector<LinePlotValue> &area, const QVector<LinePlotValue> &intensity,
                           const QVector<LinePlotValue> &entropy);
