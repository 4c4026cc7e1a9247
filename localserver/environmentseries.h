#pragma once

#include "scannode.h"

#include <QString>

// The recorded series of environment and meditation scans. Parses the data text ("t;area;
// intensity[;entropy]" samples and "lbl;index;text" labels, each record after
// "!expdatasplitter!") and writes the series values of the scan file.
class EnvironmentSeries
{
public:
    // kind 1 gives "plotdata" with "plots" and "plote"; kind 6 gives "meddata" with "plotm" too.
    // False when the text is malformed.
    static bool build(int exptype, const QString &expdata, ScanNode *section, qint64 *firstTime = nullptr,
                      qint64 *lastTime = nullptr);

    struct Sample
    {
        double value = 0;
        QString label; // null: no label
        // Seconds since 1970 UTC, as the recorder writes them: unsigned 32-bit, so past 2038.
        quint32 time = 0;
    };
    // The series text: Base64 of the big-endian stream (count, then value, label, time).
    static QString encode(const QVector<Sample> &samples);
};
