#pragma once

// The start of the report tests that lay out computed scans: the stand-in server without demo
// data, full scans of the named people computed by it, saved as "<name>.kvx" in the test's folder
// and loaded; and the small tools those tests share.

#include "datafile.h"
#include "serverfixture.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <utility>
#include <vector>

namespace reportscans {

// Standard paths go to test mode. One scan per person (name, sex) lands in `scans`, in order.
// Fails the calling test function through QVERIFY when the server does not start or a scan
// cannot be computed or loaded; the caller checks QTest::currentTestFailed() before going on.
inline void startWithScans(std::unique_ptr<ServerFixture> &server, const QTemporaryDir &dir,
                           const std::vector<std::pair<QString, int>> &people,
                           std::unique_ptr<DataFile> *scans)
{
    QStandardPaths::setTestModeEnabled(true);
    server = std::make_unique<ServerFixture>();
    ServerOptions options;
    options.createDemo = false;
    QVERIFY(server->start(options));
    for (std::size_t j = 0; j < people.size(); ++j) {
        const QString path = server->saveFullScan(dir.path(), people[j].first, people[j].second);
        QVERIFY(!path.isEmpty());
        scans[j] = std::make_unique<DataFile>();
        QVERIFY(scans[j]->load(path));
    }
}

// The program's standard output; empty when it does not end in time.
inline QString run(const QString &program, const QStringList &args, int timeoutMs = 60000)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(timeoutMs))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A stand-in for a chart's picture: a filled circle on white.
inline QImage picture(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setBrush(color);
    painter.drawEllipse(image.rect().adjusted(4, 4, -4, -4));
    return image;
}

} // namespace reportscans
