#pragma once

// Stress-test and one-finger scans computed by the stand-in server for the comparison tests: the
// pictures are posted as a device would, the scan is calculated and its file downloaded.

#include "accountstore.h"
#include "carditem.h"
#include "compare.h"
#include "contentsourcemanager.h"
#include "experimenttypes.h"
#include "expitem.h"
#include "serverfixture.h"

#include <QDebug>
#include <QFile>
#include <QJsonObject>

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
    int status = 0;
    const QByteArray body = server.get(QStringLiteral("/nuvo/expget.php?login=alice&pass=%1&expid=%2")
                                           .arg(AccountStore::passwordDigest(QStringLiteral("alice-pass")))
                                           .arg(id),
                                       &status);
    QFile file(path);
    return status == 200 && !body.isEmpty() && file.open(QIODevice::WriteOnly)
        && file.write(body) == body.size();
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

} // namespace comparescans
