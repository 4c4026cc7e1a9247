#pragma once

// The start of the report tests that lay out computed scans: the stand-in server without demo
// data, full scans of the named people computed by it, saved as "<name>.kvx" in the test's folder
// and loaded; and the small tools those tests share.

#include "datafile.h"
#include "energycomparereport.h"
#include "energyfullreport.h"
#include "serverfixture.h"
#include "translatedtables.h"
#include "utilsgui.h"

#include <QCoreApplication>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTranslator>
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

// The scans and the server gone, and the threads the scans' loading started ended.
inline void stopWithScans(std::unique_ptr<ServerFixture> &server, std::unique_ptr<DataFile> *scans,
                          std::size_t count)
{
    for (std::size_t j = 0; j < count; ++j)
        scans[j].reset();
    server.reset();
    QThreadPool::globalInstance()->waitForDone();
}

// The program's translation for `code` ("de", "jp") installed as its language switch installs it:
// the tables of translated names rebuilt, the layout direction following the language. Fails the
// calling test function through QVERIFY when the translation is not in the program.
inline void installLanguage(std::unique_ptr<QTranslator> &translator, const QString &code)
{
    translator = std::make_unique<QTranslator>();
    QVERIFY(translator->load(QStringLiteral("lumetra_%1.qm").arg(code), QStringLiteral(":/lang")));
    QCoreApplication::installTranslator(translator.get());
    TranslatedTables::rebuild();
    setRTL(nullptr);
}

// The program's own texts again (English, left to right).
inline void removeLanguage(std::unique_ptr<QTranslator> &translator)
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
    TranslatedTables::rebuild();
    setRTL(nullptr);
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

// The words of text that pdftotext wrote: compatibility forms folded (Arabic presentation forms,
// full-width letters, no-break spaces), and the direction marks it puts around right-to-left runs
// and the word joiners removed.
inline QStringList pdfWords(const QString &text)
{
    static const QRegularExpression marks(
        QStringLiteral("[\\x{200e}\\x{200f}\\x{202a}-\\x{202e}\\x{2066}-\\x{2069}\\x{2060}]"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.normalized(QString::NormalizationForm_KC).remove(marks).split(blanks, Qt::SkipEmptyParts);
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

// The full-scan report of `scan` with every module chosen and stand-in pictures for its charts.
inline void fillFullReport(EnergyFullReport &report, DataFile *scan)
{
    report.setDataFile(scan);
    QStringList all;
    for (const ReportItem &item : report.modules())
        all << item.id;
    report.setActiveModules(all);
    report.setReportFlag(QStringLiteral("CHAKRASCENTERS"), false);
    report.setReportFlag(QStringLiteral("CHAKRASNORMAL"), true);
    report.setReportValue(QStringLiteral("CHAKRASHEADER"),
                          QCoreApplication::translate("FullReportOptionsDialog", "Chakras"));
    report.setReportValue(QStringLiteral("ANALYSISHEADER"), QStringLiteral("Analysis"));
    report.setReportValue(QStringLiteral("VERTEBRAENAME"), QStringLiteral("Vertebrae"));
    report.setReportValue(QStringLiteral("PARAMSHEIGHT"), 120);
    report.setReportValue(QStringLiteral("DOSHASHEIGHT"), 120);
    report.addImage(QStringLiteral("logo.png"), QImage(QStringLiteral(":/images/logo@2x.png")));
    const struct
    {
        const char *name;
        QSize size;
    } pictures[] = { { "aura.png", { 540, 360 } },      { "chakras.png", { 540, 360 } },
                     { "diagram.png", { 540, 240 } },   { "diagrami.png", { 540, 240 } },
                     { "params.png", { 540, 240 } },    { "doshas.png", { 540, 240 } },
                     { "vertebrae.png", { 220, 440 } }, { "teeth.png", { 220, 440 } },
                     { "enneagram.png", { 500, 500 } }, { "orgbalance.png", { 540, 460 } },
                     { "biorhythms.png", { 540, 360 } } };
    for (const auto &p : pictures)
        report.addImage(QLatin1String(p.name), picture(p.size, Qt::cyan));
    for (int i = 1; i <= 6; ++i)
        report.addImage(QStringLiteral("lifestyle_%1.png").arg(i), picture({ 160, 160 }, Qt::magenta));
}

// The comparison report of two scans with every module chosen and stand-in pictures.
inline void fillCompareReport(EnergyCompareReport &report, DataFile *first, DataFile *second)
{
    report.setDataFileList({ first, second });
    QStringList all;
    for (const ReportItem &item : report.modules())
        all << item.id;
    report.setActiveModules(all);
    report.setReportValue(QStringLiteral("CHAKRASHEADER"),
                          QCoreApplication::translate("FullReportOptionsDialog", "Chakras"));
    report.setReportValue(QStringLiteral("ANALYSISHEADER"), QStringLiteral("Analysis"));
    report.addImage(QStringLiteral("logo.png"), QImage(QStringLiteral(":/images/logo@2x.png")));
    for (int i = 0; i < 2; ++i) {
        report.addImage(QStringLiteral("aura%1.png").arg(i), picture({ 540, 220 }, Qt::cyan));
        report.addImage(QStringLiteral("balance%1.png").arg(i), picture({ 540, 260 }, Qt::gray));
    }
    const struct
    {
        const char *name;
        QSize size;
    } pictures[] = { { "chakras.png", { 540, 360 } },  { "diagram.png", { 540, 360 } },
                     { "diagrami.png", { 540, 360 } }, { "params.png", { 1080, 300 } },
                     { "doshas.png", { 1080, 300 } },  { "lifestyle.png", { 1080, 300 } },
                     { "enneagram.png", { 500, 500 } } };
    for (const auto &p : pictures)
        report.addImage(QLatin1String(p.name), picture(p.size, Qt::green));
    for (int i = 1; i <= 6; ++i)
        report.addImage(QStringLiteral("lifestyle_%1.png").arg(i), picture({ 160, 160 }, Qt::magenta));
}

} // namespace reportscans
