#pragma once

// Offline scan files built in code for the upload and editing tests: a glowing ring per finger,
// the offline data string with one record per finger, and the scan file that carries it.

#include "../support/ringpicture.h"
#include "datafile.h"
#include "experimenttypes.h"

#include <QDir>
#include <QImage>

namespace offlinescan {

inline QImage fingerImage(int seed)
{
    return testpictures::ringImage(seed);
}

inline QByteArray png(const QImage &image)
{
    return testpictures::png(image);
}

// One record per finger, images from fingerImage(finger).
inline QString records(const QList<int> &fingers)
{
    QString text;
    int index = 0;
    for (int finger : fingers) {
        text += QStringLiteral("!expdatasplitter!%1!expdatasplitter_int!%2!expdatasplitter_int!%3"
                               "!expdatasplitter_int!%4!expdatasplitter_int!%5")
                    .arg(finger)
                    .arg(160 + finger % 7)
                    .arg(120 + finger % 5)
                    .arg(QString::fromLatin1(png(fingerImage(finger)).toBase64()))
                    .arg(QString::number(index++)
                         + QStringLiteral("device{type=LUMETRA3|chipid=%cid%OFF1|gain=3|hi_volt=80}"));
    }
    return text;
}

inline QList<int> tenFingers()
{
    return { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 };
}

// Writes "off_<n>.kvx" into the folder and returns its path (empty when it could not be written).
inline QString writeScan(const QString &folder, int n, ExperimentTypes::Type type, const QString &offline,
                         const QString &person, qint64 created)
{
    DataFile document;
    document.setFileName(QDir(folder).filePath(QStringLiteral("off_%1.kvx").arg(n)));
    document.setExpType(type);
    document.setUserName(person);
    document.setUserSex(1);
    document.setUserBirthday(QDate(1970, 1, 31));
    document.setComments(QStringLiteral("offline"));
    document.setChipId(QStringLiteral("OFF1"));
    document.setCreated(QDateTime::fromSecsSinceEpoch(created, Qt::UTC));
    document.setExpLength(1);
    document.setOfflineDataString(offline);
    return document.saveFile() ? document.fileName() : QString();
}

} // namespace offlinescan
