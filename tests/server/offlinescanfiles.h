#pragma once

// Offline scan files built in code for the upload and editing tests: a glowing ring per finger,
// the offline data string with one record per finger, and the scan file that carries it.

#include "datafile.h"
#include "experimenttypes.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

#include <cmath>

namespace offlinescan {

inline QImage fingerImage(int seed)
{
    QImage image(320, 240, QImage::Format_Grayscale8);
    image.fill(0);
    const double cx = 160 + seed % 7, cy = 120 + seed % 5;
    for (int y = 0; y < image.height(); ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const double dx = (x - cx) / 70.0, dy = (y - cy) / 55.0;
            const double r = std::sqrt(dx * dx + dy * dy);
            if (r > 0.6 && r < 1.2)
                line[x] = uchar(90 + (x * 7 + y * 3 + seed * 11) % 120);
        }
    }
    return image;
}

inline QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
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
