#pragma once

// What the GUI thread may know of the open driver, copied by the worker in the device thread after
// every change. Reading it never touches the driver, which lives in the device thread and may
// rebuild its parameter list at any read.

#include "devicetype.h"

#include <QSize>
#include <QString>
#include <QVariant>
#include <QVector>

struct DeviceSnapshot
{
    struct Parameter
    {
        int type = 0;
        QString name;
        // The description's source text and its translation context (see DeviceParameter).
        QString description;
        QByteArray descriptionContext;
        QVariant value;
        QVariant min;
        QVariant max;
        bool readOnly = false;
    };

    bool open = false;
    DeviceType::Type type = DeviceType::UNKNOWN;
    QString chipId;
    QString serialNumber;
    QSize imageSize { -1, -1 };
    bool haveFan = false;
    int fanTimeout = 0;
    bool calibrated = false;
    QVariantMap imageProcessParameters;
    int brightness = 0;
    int contrast = 0;
    QVector<Parameter> parameters;
};
