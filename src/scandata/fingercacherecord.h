#pragma once

// One finger kept by an offline finger cache: its type, its own ellipse (shared between copies of
// the record) and the info text. The picture lives in the cache's file for the record's index.

#include "ellipse.h"
#include "fingertype.h"

#include <QSharedPointer>
#include <QString>

struct FingerCacheRecord
{
    FingerType::Type finger = FingerType::FINGER_1R;
    QSharedPointer<Ellipse> ellipse = QSharedPointer<Ellipse>::create();
    QString info;
};
