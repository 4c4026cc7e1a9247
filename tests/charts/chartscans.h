#pragma once

// The start of the charts tests that draw computed scans: DejaVu Sans at 12 pixels as the
// program's font (so texts measure alike on every machine), the settings in the test's folder,
// the stand-in server without demo data, and a man's full scan ("Boris") and a woman's ("Anna")
// computed by it and written to "scan_0.kvx" and "scan_1.kvx" in that folder.

#include "appconfig.h"
#include "serverfixture.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace chartscans {

// Fails the calling test function through QVERIFY when the server does not start or a scan
// cannot be computed or written; the caller checks QTest::currentTestFailed() before going on.
// `birthdays` holds the man's and the woman's birthday (the server's default when empty);
// `bodies`, when given, receives the two files' contents.
inline void startWithTwoScans(std::unique_ptr<ServerFixture> &server, const QTemporaryDir &dir,
                              QStringList &scans, const QStringList &birthdays = {},
                              QList<QByteArray> *bodies = nullptr)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    QGuiApplication::setFont(font);
    AppConfig::instance()->load(dir.filePath(QStringLiteral("config.ini")));
    server = std::make_unique<ServerFixture>();
    ServerOptions options;
    options.createDemo = false;
    QVERIFY(server->start(options));
    for (int sex = 0; sex < 2; ++sex) {
        const QString name = sex ? QStringLiteral("Anna") : QStringLiteral("Boris");
        const QByteArray body = birthdays.isEmpty() ? server->computeFullScan(name, sex)
                                                    : server->computeFullScan(name, sex, birthdays.at(sex));
        QVERIFY(!body.isEmpty());
        const QString path = dir.filePath(QStringLiteral("scan_%1.kvx").arg(sex));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(body), qint64(body.size()));
        scans << path;
        if (bodies)
            bodies->append(body);
    }
}

} // namespace chartscans
