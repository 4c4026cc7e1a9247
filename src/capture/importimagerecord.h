#pragma once

#include "fingertype.h"

#include <QImage>
#include <QString>

// One image queued for analysis by a re-analysis pass or an import: from a file (path set, image
// null) or held in memory, with an optional ellipse that the analysis must use.
struct ImportImageRecord
{
    QString filePath;
    FingerType::Type finger = FingerType::FINGER_1R;
    int index = 0;
    QImage image;
    bool customEllipse = false;
    double cx = 0.0;
    double cy = 0.0;
    double axisA = 0.0;
    double axisB = 0.0;
    double theta = 0.0;
};
