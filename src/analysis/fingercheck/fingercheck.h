#pragma once

#include "fingercheckdata.h"

#include <QString>
#include <QVector>

// Placement check of the fingers of a full scan (10 entries indexed by finger number) or of a
// stress test (2 entries). Each function appends the positions of badly placed fingers to `bad`
// and sets a translated message (context "fingercheck") when it fails; on success the list is
// emptied and the message left as it was.

// fingerCount 2 selects the stress-test rules, anything else the 10-finger rules. data must hold
// 2 or 10 entries accordingly.
bool checkFingers(const FingerCheckData *data, int fingerCount, QVector<int> &bad, QString &message);
bool checkVertical(const FingerCheckData *data, bool twoFingers, QVector<int> &bad, QString &message);
bool checkCountours(const FingerCheckData *data, bool twoFingers, QVector<int> &bad, QString &message);
// True when at most one point lies in the border band (1/32 of the size at each edge).
bool checkContour(const QVector<QPoint> &points, int width, int height);
QString getLRText(bool left, bool right);
// Translated short finger name, "Right thumb" ... "Left little"; empty for other numbers.
QString fingerTypeName(int finger);
