#pragma once

// The finger window tests' start (font, settings, stand-in server) and their scans computed by
// the stand-in: a stress test (left and right ring finger) and a one-finger series, posted as a
// device would, calculated and downloaded to a file; plus scans that were never computed with
// their offline data strings, and small checks of written files with the outside tools.

#include "appconfig.h"
#include "datafile.h"
#include "serverfixture.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace fingerscans {

// The windows' font, the settings in the test's folder and the stand-in started without demo
// data. Fails the calling test function through QVERIFY when the server does not start.
inline void startServer(std::unique_ptr<ServerFixture> &server, const QTemporaryDir &dir)
{
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    AppConfig::instance()->load(dir.filePath(QStringLiteral("config.ini")));
    server = std::make_unique<ServerFixture>();
    ServerOptions options;
    options.createDemo = false;
    QVERIFY(server->start(options));
}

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
    return server.saveScanFile(id, path);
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

// A scan that was never computed, of that kind and person, with one record per finger.
inline std::unique_ptr<DataFile> offlineScan(ExperimentTypes::Type type, const QString &userName,
                                             const QList<int> &fingers)
{
    auto scan = std::make_unique<DataFile>();
    scan->setExpType(type);
    scan->setUserName(userName);
    scan->setIsOffline(true);
    scan->setOfflineDataString(offlineRecords(fingers));
    return scan;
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
