#pragma once

// Scans computed by the stand-in server for the comparison tests: the pictures are posted as a
// device would, the scan is calculated and its file downloaded. SharedScans keeps them in one
// folder of the build tree, so that the comparison test programs compute them once between them:
// the program tst_comparescans computes them anew before the others run (a CTest fixture), and a
// program run on its own computes only the files the folder lacks.

#include "carditem.h"
#include "compare.h"
#include "contentsourcemanager.h"
#include "experimenttypes.h"
#include "expitem.h"
#include "ringpicture.h"
#include "serverfixture.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace comparescans {

inline bool computeScan(ServerFixture &server, int exptype, const QString &cardName, int sex,
                        const QList<int> &fingers, const QString &path)
{
    const qint64 card = server.addCard(cardName, sex, QStringLiteral("1985-07-01"));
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
    int seed = int(sex) * 7;
    int index = 0;
    for (int finger : fingers) {
        const QJsonObject posted
            = server
                  .result(QStringLiteral("exp_postNewFinger"),
                          { { QStringLiteral("exptype"), exptype },
                            { QStringLiteral("expid"), id },
                            { QStringLiteral("expfinger"), finger },
                            { QStringLiteral("exppic"),
                              QString::fromLatin1(ServerFixture::fingerPng(seed++).toBase64()) },
                            { QStringLiteral("expcx"), 160 },
                            { QStringLiteral("expcy"), 120 },
                            { QStringLiteral("chipid"), QStringLiteral("CHIP1") },
                            { QStringLiteral("adddata"),
                              (exptype == 8 ? QString::number(index++) : QString())
                                  + QStringLiteral(
                                      "device{type=LUMETRA3|chipid=%cid%CHIP1|gain=3|hi_volt=80}") } })
                  .toObject();
        if (posted.value(QStringLiteral("errorcode")).toInt(-1) != 0) {
            qWarning() << "posting a picture failed:" << posted;
            return false;
        }
    }
    const QJsonValue calculated
        = server.result(QStringLiteral("exp_calcExp"), { { QStringLiteral("expid"), id } });
    if (calculated.toInt(-1) != 0) {
        qWarning() << "calculating the scan failed:" << calculated;
        return false;
    }
    return server.saveScanFile(id, path);
}

inline bool computeStressTest(ServerFixture &server, const QString &cardName, int sex, const QString &path)
{
    return computeScan(server, 4, cardName, sex, { 8, 3 }, path);
}

// `count` pictures of the right ring finger.
inline bool computeOneFinger(ServerFixture &server, const QString &cardName, int sex, int count,
                             const QString &path)
{
    QList<int> fingers;
    for (int i = 0; i < count; ++i)
        fingers.append(3);
    return computeScan(server, 8, cardName, sex, fingers, path);
}

// Puts the scan file into the download cache under `id` and the scan, with a card of id 100 + id,
// into the comparison. False when the file cannot be copied.
inline bool addToComparison(int id, ExperimentTypes::Type kind, const QString &name, int sex,
                            const QString &file, qint64 time, const QString &comments = QString())
{
    const QString cached = ContentSourceManager::instance()->getExpFileName(id);
    // The server and account's folder is made by the first download, which a test skips.
    if (!QDir().mkpath(QFileInfo(cached).absolutePath()))
        return false;
    QFile::remove(cached);
    if (!QFile::copy(file, cached))
        return false;
    auto card = QSharedPointer<CardItem>::create();
    card->setId(100 + id);
    card->setName(name);
    card->setSex(sex);
    auto scan = QSharedPointer<ExpItem>::create();
    scan->setId(id);
    scan->setExptype(kind);
    scan->setDt(time);
    if (!comments.isEmpty())
        scan->setComments(comments);
    Compare::instance()->addToCompare(card, scan);
    Compare::instance()->setExpType(int(kind));
    return true;
}

// A ring picture whose size, width and brightness follow the scan variant, the hand and the
// finger, so that the chakras of the scans differ in energy, asymmetry and alignment: variant 1
// has a small, thin, dark left hand, variant 2 such a right hand, variant 3 is dark on both,
// variants 0 and 4 are bright with their own sizes.
inline QByteArray variedFingerPng(int variant, int finger)
{
    const int right = finger < 5 ? 1 : 0;
    const double size[5][2] = { { 1.0, 1.0 }, { 0.6, 1.2 }, { 1.2, 0.6 }, { 0.9, 0.85 }, { 1.1, 0.8 } };
    const double light[5][2] = { { 0.95, 1.0 }, { 0.3, 1.0 }, { 1.0, 0.3 }, { 0.3, 0.3 }, { 0.7, 0.9 } };
    const double width[5][2] = { { 1.0, 1.0 }, { 0.75, 1.0 }, { 1.0, 0.75 }, { 0.9, 0.9 }, { 1.0, 0.85 } };
    const double outer
        = 0.6 + 0.6 * width[variant % 5][right] * (0.8 + 0.1 * ((finger * 5 + variant * 2) % 3));
    const double scale = size[variant % 5][right] * (0.95 + 0.05 * (finger % 3));
    const double gain = light[variant % 5][right] * (0.8 + 0.1 * ((variant * 3 + finger * 7) % 4));
    const int seed = variant * 3 + finger;
    QImage image(320, 240, QImage::Format_Grayscale8);
    image.fill(0);
    const double cx = 160 + seed % 7, cy = 120 + seed % 5;
    for (int y = 0; y < image.height(); ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const double dx = (x - cx) / (70.0 * scale), dy = (y - cy) / (55.0 * scale);
            const double r = std::sqrt(dx * dx + dy * dy);
            if (r > 0.6 && r < outer)
                line[x] = uchar(std::min(255.0, (90 + (x * 7 + y * 3 + seed * 11) % 120) * gain));
        }
    }
    return testpictures::png(image);
}

// A full scan of a new card from the varied pictures.
inline bool computeVariedFullScan(ServerFixture &server, int variant, const QString &name, int sex,
                                  const QString &path)
{
    const qint64 card = server.addCard(name, sex, QStringLiteral("1979-02-03"));
    const QJsonObject started
        = server
              .result(QStringLiteral("exp_startExperiment"),
                      { { QStringLiteral("cardid"), card },
                        { QStringLiteral("exptype"), 2 },
                        { QStringLiteral("comments"), QStringLiteral("round %1").arg(variant) },
                        { QStringLiteral("chipid"), QStringLiteral("CHIP1") } })
              .toObject();
    if (started.value(QStringLiteral("errorcode")).toInt(-1) != 0)
        return false;
    const qint64 id = qint64(started.value(QStringLiteral("retid")).toDouble());
    for (int finger = 0; finger < 10; ++finger) {
        const QJsonObject posted
            = server
                  .result(QStringLiteral("exp_postNewFinger"),
                          { { QStringLiteral("exptype"), 2 },
                            { QStringLiteral("expid"), id },
                            { QStringLiteral("expfinger"), finger },
                            { QStringLiteral("exppic"),
                              QString::fromLatin1(variedFingerPng(variant, finger).toBase64()) },
                            { QStringLiteral("expcx"), 160 },
                            { QStringLiteral("expcy"), 120 },
                            { QStringLiteral("chipid"), QStringLiteral("CHIP1") },
                            { QStringLiteral("adddata"),
                              QStringLiteral("device{type=LUMETRA3|chipid=%cid%CHIP1|gain=3|hi_volt=80}") } })
                  .toObject();
        if (posted.value(QStringLiteral("errorcode")).toInt(-1) != 0) {
            qWarning() << "posting finger" << finger << "of variant" << variant << "failed:" << posted;
            return false;
        }
    }
    const QJsonValue calculated
        = server.result(QStringLiteral("exp_calcExp"), { { QStringLiteral("expid"), id } });
    if (calculated.toInt(-1) != 0) {
        qWarning() << "calculating variant" << variant << "failed:" << calculated;
        return false;
    }
    return server.saveScanFile(id, path);
}

#ifdef LUMETRA_COMPARE_SCANS
// The shared scan files, by what they hold. Each getter returns the file's path, computing the scan
// on a stand-in server (started on first need) when the folder lacks it or when `recompute` is set;
// empty when computing fails. Files are replaced whole, so a program reading at the same time
// never sees half a scan.
class SharedScans
{
public:
    explicit SharedScans(bool recompute = false,
                         const QString &folder = QStringLiteral(LUMETRA_COMPARE_SCANS))
        : m_folder(folder)
        , m_recompute(recompute)
    {
        QDir().mkpath(m_folder);
    }

    // A full scan of the fixture's ring pictures (ServerFixture::computeFullScan).
    QString full(const QString &name, int sex)
    {
        return file(QStringLiteral("full-%1-%2.kvx").arg(name).arg(sex),
                    [&](ServerFixture &server) { return server.computeFullScan(name, sex); });
    }
    // A full scan of Dana (a woman) from the varied pictures of `variant`.
    QString variedFull(int variant)
    {
        return file(QStringLiteral("varied-%1.kvx").arg(variant), [&](ServerFixture &server) {
            return viaFile(server, [variant](ServerFixture &s, const QString &path) {
                return computeVariedFullScan(s, variant, QStringLiteral("Dana"), 1, path);
            });
        });
    }
    QString stressTest(const QString &name, int sex)
    {
        return file(QStringLiteral("stress-%1-%2.kvx").arg(name).arg(sex), [&](ServerFixture &server) {
            return viaFile(server, [&](ServerFixture &s, const QString &path) {
                return computeStressTest(s, name, sex, path);
            });
        });
    }
    QString oneFinger(const QString &name, int sex, int count)
    {
        return file(QStringLiteral("onefinger-%1-%2-%3.kvx").arg(name).arg(sex).arg(count),
                    [&](ServerFixture &server) {
                        return viaFile(server, [&](ServerFixture &s, const QString &path) {
                            return computeOneFinger(s, name, sex, count, path);
                        });
                    });
    }

private:
    using Compute = std::function<QByteArray(ServerFixture &)>;

    QString file(const QString &fileName, const Compute &compute)
    {
        const QString path = QDir(m_folder).filePath(fileName);
        if (!m_recompute && QFileInfo(path).size() > 0)
            return path;
        ServerFixture *server = this->server();
        if (!server)
            return QString();
        const QByteArray body = compute(*server);
        QSaveFile out(path);
        if (body.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(body) != body.size()
            || !out.commit())
            return QString();
        return path;
    }

    // The computations that write a file: through a file of their own, read back.
    QByteArray viaFile(ServerFixture &server,
                       const std::function<bool(ServerFixture &, const QString &)> &compute)
    {
        const QString path = server.dataDir() + QStringLiteral("/shared-scan.kvx");
        QFile::remove(path);
        if (!compute(server, path))
            return {};
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    ServerFixture *server()
    {
        if (!m_server) {
            auto server = std::make_unique<ServerFixture>();
            ServerOptions options;
            options.createDemo = false;
            if (!server->start(options))
                return nullptr;
            m_server = std::move(server);
        }
        return m_server.get();
    }

    QString m_folder;
    bool m_recompute = false;
    std::unique_ptr<ServerFixture> m_server;
};
#endif

} // namespace comparescans
