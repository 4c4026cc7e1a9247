#pragma once

// One offline scan file waiting in the upload list.

#include "experimenttypes.h"

#include <QDateTime>
#include <QString>

struct UploadItem
{
    enum Status
    {
        NOT_UPLOADED = 0,
        UPLOADED = 1,
        UPLOADING = 2,
        ERROR_UPLOAD = 3
    };

    int id = -1; // position among the files that loaded, from 0
    Status status = NOT_UPLOADED;
    ExperimentTypes::Type type = ExperimentTypes::UNKNOWN_SCAN;
    QString path;
    QString errorcode; // the error text shown in the status column
    bool isofflineedit = false;
    QDateTime created;
    QString userName;
    QString chipId;

    bool canUpload() const { return status == NOT_UPLOADED || status == ERROR_UPLOAD; }
    static bool isEditableKind(ExperimentTypes::Type type)
    {
        return type == ExperimentTypes::FULL_SCAN || type == ExperimentTypes::STRESSTEST_SCAN
            || type == ExperimentTypes::ONEFINGER_SCAN;
    }
};
