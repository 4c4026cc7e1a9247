#pragma once

// Environment recordings for the window tests: real scan files written and read back through
// DataFile, with the measured series "plots" (area) and "plote" (intensity) under "plotdata".
// Area and intensity follow smooth formulas with a raised stretch after every label, so labelled
// intervals differ from the stretch before them.

#include "datafile.h"
#include "linedataset.h"

#include <QDateTime>
#include <QMap>
#include <QString>

#include <cmath>
#include <memory>

struct EnvironmentRecording
{
    int count = 100;
    int step = 1;
    quint32 firstTime = 1700000000;
    QMap<int, QString> labels;
    QString comments = QStringLiteral("office");
    QString person = QStringLiteral("Ann Smith");

    static double areaAt(int i, int level)
    {
        return 5000 + 60 * std::sin(i * 0.37) + 7 * (i % 5) + 150 * level;
    }
    static double intensityAt(int i) { return 0.5 + 0.01 * (i % 13); }

    QVector<LinePlotValue> series(bool area) const
    {
        QVector<LinePlotValue> out;
        int level = 0;
        for (int i = 0; i < count; ++i) {
            if (labels.contains(i) && i > 0)
                level = 1 - level;
            LinePlotValue v;
            v.value = area ? areaAt(i, level) : intensityAt(i);
            v.time = firstTime + i * step;
            v.label = labels.value(i);
            out.append(v);
        }
        return out;
    }

    // Writes the scan file and reads it back into a new document.
    std::unique_ptr<DataFile> write(const QString &path) const
    {
        DataFile file;
        file.setUserName(person);
        file.setComments(comments);
        file.setCreated(QDateTime::fromSecsSinceEpoch(firstTime, Qt::UTC));
        file.setSaveData(QStringLiteral("plotdata"), QStringLiteral("plots"),
                         LineDataSet::encodeText(series(true)));
        file.setSaveData(QStringLiteral("plotdata"), QStringLiteral("plote"),
                         LineDataSet::encodeText(series(false)));
        file.setFileName(path);
        if (!file.saveFile())
            return nullptr;
        auto loaded = std::make_unique<DataFile>();
        if (!loaded->load(path))
            return nullptr;
        return loaded;
    }
};
