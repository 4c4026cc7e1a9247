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
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRectF>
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

// The words of the PDF with their page and place: "page word x y" a line, in points to a tenth.
inline QStringList placedWords(const QString &pdfPath)
{
    static const QRegularExpression page(QStringLiteral("<page width="));
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    QStringList placed;
    int pageNumber = 0;
    const QString boxes
        = run(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdfPath, QStringLiteral("-") }, 120000);
    for (const QString &line : boxes.split(QLatin1Char('\n'))) {
        if (page.match(line).hasMatch()) {
            ++pageNumber;
            continue;
        }
        const QRegularExpressionMatch match = word.match(line);
        if (match.hasMatch())
            placed.append(QStringLiteral("%1 %2 %3 %4")
                              .arg(pageNumber)
                              .arg(match.captured(3))
                              .arg(match.captured(1).toDouble(), 0, 'f', 1)
                              .arg(match.captured(2).toDouble(), 0, 'f', 1));
    }
    return placed;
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
    // The wide charts at the width and height the comparison window gives them.
    for (const char *marker : { "PARAMSWIDTH", "DOSHASWIDTH", "LIFESTYLEWIDTH" })
        report.setReportValue(QLatin1String(marker), 486);
    for (const char *marker : { "PARAMSHEIGHT", "DOSHASHEIGHT", "LIFESTYLEHEIGHT" })
        report.setReportValue(QLatin1String(marker), 135);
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

// Where the PDF's pages draw outside their text, between the top and the bottom margin: the words
// (pdftotext's word boxes, half a point of leeway) and anything else drawn there (the pages as
// pictures at 40 dots an inch, the side margins white). `body` is the text's rectangle on the page,
// as fractions of its width and height. One line a finding (page, what, where); none when the
// text stays inside.
inline QStringList drawnOutsideText(const QString &pdfPath, const QRectF &body)
{
    QStringList found;
    const QString boxes
        = run(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdfPath, QStringLiteral("-") }, 120000);
    static const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    int pageNumber = 0;
    qreal width = 0;
    qreal height = 0;
    int pages = 0;
    for (const QString &line : boxes.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch pageMatch = page.match(line);
        if (pageMatch.hasMatch()) {
            ++pageNumber;
            ++pages;
            width = pageMatch.captured(1).toDouble();
            height = pageMatch.captured(2).toDouble();
            continue;
        }
        const QRegularExpressionMatch w = word.match(line);
        if (!w.hasMatch() || width <= 0)
            continue;
        const QRectF box(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                         QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()));
        const QRectF text(body.left() * width, body.top() * height, body.width() * width,
                          body.height() * height);
        if (box.top() < text.top() || box.bottom() > text.bottom())
            continue; // the header, the footer, the page number
        if (box.left() < text.left() - 0.5 || box.right() > text.right() + 0.5)
            found.append(QStringLiteral("page %1: \"%2\" from %3 to %4 pt, the text from %5 to %6 pt")
                             .arg(pageNumber)
                             .arg(w.captured(5))
                             .arg(box.left(), 0, 'f', 1)
                             .arg(box.right(), 0, 'f', 1)
                             .arg(text.left(), 0, 'f', 1)
                             .arg(text.right(), 0, 'f', 1));
    }
    if (pages == 0)
        found.append(QStringLiteral("no pages read from %1").arg(pdfPath));

    QTemporaryDir sheets;
    run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"), pdfPath,
          sheets.filePath(QStringLiteral("sheet")) },
        120000);
    const QStringList names
        = QDir(sheets.path()).entryList({ QStringLiteral("sheet-*.png") }, QDir::Files, QDir::Name);
    if (names.size() != pages)
        found.append(QStringLiteral("%1 sheets drawn of %2 pages").arg(names.size()).arg(pages));
    for (const QString &name : names) {
        const QImage image(sheets.filePath(name));
        const int left = int(body.left() * image.width()) - 1;
        const int right = int(body.right() * image.width()) + 1;
        const int top = int(body.top() * image.height()) + 1;
        const int bottom = int(body.bottom() * image.height()) - 1;
        if (image.isNull() || left <= 0 || right >= image.width() || bottom <= top) {
            found.append(QStringLiteral("%1: not read").arg(name));
            continue;
        }
        bool drawn = false;
        for (int y = top; y < bottom && !drawn; ++y)
            for (int x = 0; x < image.width() && !drawn; x = x == left - 1 ? right + 1 : x + 1)
                if (qGray(image.pixel(x, y)) <= 240) {
                    drawn = true;
                    found.append(QStringLiteral("%1: drawn at %2, %3 of %4 x %5; the text from %6 to %7")
                                     .arg(name)
                                     .arg(x)
                                     .arg(y)
                                     .arg(image.width())
                                     .arg(image.height())
                                     .arg(left)
                                     .arg(right));
                }
    }
    return found;
}

} // namespace reportscans
