#pragma once

// The outline of every tooth over ":/images/teeth.svg", in drawing units (160 x 256), by tooth
// index (0..31: teeth 11..18, 21..28, 31..38, 41..48).

#include "imagenoteitem.h"

#include <QVector>

const QVector<QVector<ImageNoteItemPathItem>> &teethOutlines();
