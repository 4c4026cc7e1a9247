#pragma once

// Scans of the finger windows computed by the stand-in server: a stress test (left and right ring
// finger) and a one-finger series, posted as a device would, calculated and downloaded to a file;
// plus the offline data strings of scans that were never computed, and small checks of written
// files with the outside tools.

#include "accountstore.h"
#include "serverfixture.h"

#include <QDir>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

namespace fingerscans {

inline QString device()
{
    return QStringLiteral("device{type=LUMETRA3|chipid=%cid%CHIP1|gain=3|hi_volt=80}");
}

// Posts the pictures (finger number, picture seed, extra data prefix), calculates the scan and
// writes the file to `path`; false on any failure.
inline bool computeScan(ServerFixture &server, int exptype, const QString &cardName,
                        const QList<QPair<int, QString>> &images, const QString &path)
{
    const qint64 card = server.addCard(cardName, 1, QStringLiteral("1985-07-01"));
    const QJsonObject started = server
                                    .result(QStringLiteral("exp_startExperiment"),
                                            { { QStringLiteral("cardid"), card },
                                              { QStringLiteral("exptype"), exptype },
                                              { QStringLiteral("comments"), QString() },
                                              { QStringLiteral("chipid"), QStringLiteral("CHIP1") } })
                                    .toObject();
    if (started.value(QStringLiteral("errorcode")).toInt(-1) != 0)
        return false;
    const qint64 id = qint64(started.value(QStringLiteral("retid")).toDouble());
    int seed = 0;
    for (const auto &image : images) {
        const QJsonObject posted
            = server
                  .result(QStringLiteral("exp_postNewFinger"),
                          { { QStringLiteral("exptype"), exptype },
                            { QStringLiteral("expid"), id },
                            { QStringLiteral("expfinger"), image.first },
                            { QStringLiteral("exppic"),
                              QString::fromLatin1(ServerFixture::fingerPng(seed++).toBase64()) },
                            { QStringLiteral("expcx"), 160 },
                            { QStringLiteral("expcy"), 120 },
                            { QStringLiteral("chipid"), QStringLiteral("CHIP1") },
                            { QStringLiteral("adddata"), image.second + device() } })
                  .toObject();
        if (posted.value(QStringLiteral("errorcode")).toInt(-1) != 0)
            return false;
    }
    if (server.result(QStringLiteral("exp_calcExp"), { { QStringLiteral("expid"), id } }).toInt(-1) != 0)
        return false;
    int status = 0;
    const QByteArray body = server.get(QStringLiteral("/nuvo/expget.php?login=alice&pass=%1&expid=%2")
                                           .arg(AccountStore::passwordDigest(QStringLiteral("alice-pass")))
                                           .arg(id),
                                       &status);
    QFile file(path);
    return status == 200 && !body.isEmpty() && file.open(QIODevice::WriteOnly)
        && file.write(body) == body.size();
}

inline bool computeStressTest(ServerFixture &server, const QString &cardName, const QString &path)
{
    return computeScan(server, 4, cardName, { { 8, QString() }, { 3, QString() } }, path);
}

// A series of `count` images of the right ring finger.
inline bool computeOneFinger(ServerFixture &server, const QString &cardName, int count, const QString &path)
{
    QList<QPair<int, QString>> images;
    for (int i = 0; i < count; ++i)
        images.append({ 3, QString::number(i) });
    return computeScan(server, 8, cardName, images, path);
}

// The offline data string of a scan with one record per finger.
inline QString offlineRecords(const QList<int> &fingers)
{
    QString data;
    int index = 0;
    for (int finger : fingers) {
        const QStringList fields { QString::number(finger), QStringLiteral("160"), QStringLiteral("120.5"),
                                   QString::fromLatin1(ServerFixture::fingerPng(finger).toBase64()),
                                   QString::number(index++) + device() };
        data += QStringLiteral("!expdatasplitter!") + fields.join(QStringLiteral("!expdatasplitter_int!"));
    }
    return data;
}

// "PNG <width> <height>" as ImageMagick's identify reads the file; empty when it cannot.
inline QString identify(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("identify"),
                  { QStringLiteral("-format"), QStringLiteral("%m %w %h"), path });
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

inline QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace fingerscans
