// The full-scan report of a scan computed by the stand-in server, as the user waits for it: the
// full-scan window draws its charts for the report, the report builds its HTML with every module
// and writes it as a PDF (goal: at most 1 s on one core, all three together). The parts are
// measured on their own too: the charts alone, content() alone (goal: at most 20 ms) and the PDF
// of a report whose charts are plain pictures of the same sizes. The comparison's parameter
// tables of five full scans loaded into the report window (goal: at most 1 s): the HTML is built
// once, each repetition opens a fresh window, loads it, shows it and waits until the pages are
// laid out. A long table of long German words in a new report window on the page setup's widest side
// margins (goal: at most 1 s): the smallest print is not enough, and the widest words are broken.

#include "../support/peerreporter.h"
#include "accountstore.h"
#include "appconfig.h"
#include "datafile.h"
#include "editdocumentwindow.h"
#include "energyfullreport.h"
#include "energywindow.h"
#include "exttextedit.h"
#include "pagedefaults.h"
#include "paramsreport.h"
#include "reportprinter.h"
#include "serverfixture.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

struct BenchScan
{
    QTemporaryDir dir;
    std::unique_ptr<ServerFixture> server;
    std::unique_ptr<DataFile> file;
    DataFileList five;
};

QJsonObject benchObject(std::initializer_list<QPair<QString, QJsonValue>> list)
{
    QJsonObject result;
    for (const auto &pair : list)
        result.insert(pair.first, pair.second);
    return result;
}

BenchScan *benchScans()
{
    static BenchScan *scan = [] {
        auto *s = new BenchScan;
        AppConfig::instance()->load(s->dir.filePath(QStringLiteral("config.ini")));
        s->server = std::make_unique<ServerFixture>();
        ServerOptions options;
        options.createDemo = false;
        if (!s->server->start(options))
            qFatal("stand-in server did not start");
        const qint64 card
            = s->server->addCard(QStringLiteral("Bench Person"), 0, QStringLiteral("1980-01-01"));
        const qint64 id
            = qint64(s->server
                         ->result(QStringLiteral("exp_startExperiment"),
                                  benchObject({ { QStringLiteral("cardid"), card },
                                                { QStringLiteral("exptype"), 2 },
                                                { QStringLiteral("comments"), QString() },
                                                { QStringLiteral("chipid"), QStringLiteral("CHIP1") } }))
                         .toObject()
                         .value(QStringLiteral("retid"))
                         .toDouble());
        for (int finger = 0; finger < 10; ++finger)
            s->server->result(
                QStringLiteral("exp_postNewFinger"),
                benchObject({ { QStringLiteral("exptype"), 2 },
                              { QStringLiteral("expid"), id },
                              { QStringLiteral("expfinger"), finger },
                              { QStringLiteral("exppic"),
                                QString::fromLatin1(ServerFixture::fingerPng(finger).toBase64()) },
                              { QStringLiteral("expcx"), 160 },
                              { QStringLiteral("expcy"), 120 },
                              { QStringLiteral("chipid"), QStringLiteral("CHIP1") } }));
        s->server->result(QStringLiteral("exp_calcExp"), benchObject({ { QStringLiteral("expid"), id } }));
        int status = 0;
        const QByteArray body
            = s->server->get(QStringLiteral("/nuvo/expget.php?login=alice&pass=%1&expid=%2")
                                 .arg(AccountStore::passwordDigest(QStringLiteral("alice-pass")))
                                 .arg(id),
                             &status);
        const QString path = s->dir.filePath(QStringLiteral("scan.kvx"));
        QFile out(path);
        if (status != 200 || !out.open(QIODevice::WriteOnly) || out.write(body) != body.size())
            qFatal("scan download failed");
        out.close();
        s->file = std::make_unique<DataFile>();
        if (!s->file->load(path))
            qFatal("scan did not load");
        const char *names[] = { "Anna", "Boris", "Carl", "Dora", "Emil" };
        for (int j = 0; j < 5; ++j) {
            const QString saved = s->server->saveFullScan(s->dir.path(), QLatin1String(names[j]), j % 2);
            auto *file = new DataFile;
            if (saved.isEmpty() || !file->load(saved))
                qFatal("comparison scan did not load");
            s->five.append(file);
        }
        return s;
    }();
    return scan;
}

DataFile *benchScan()
{
    return benchScans()->file.get();
}

QImage benchPicture(int width, int height)
{
    QImage image(width * 3, height * 3, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setBrush(QColor(0, 150, 214));
    painter.drawEllipse(image.rect().adjusted(10, 10, -10, -10));
    return image;
}

void setUpReport(EnergyFullReport &report)
{
    report.setDataFile(benchScan());
    QStringList all;
    for (const ReportItem &item : report.modules())
        all.append(item.id);
    report.setActiveModules(all);
    report.setReportFlag(QStringLiteral("CHAKRASNORMAL"), true);
    report.setReportFlag(QStringLiteral("CHAKRASCENTERS"), false);
    report.setReportValue(QStringLiteral("PARAMSHEIGHT"), 80);
    report.setReportValue(QStringLiteral("DOSHASHEIGHT"), 120);
    report.addImage(QStringLiteral("logo.png"), QImage(QStringLiteral(":/images/logo@2x.png")));
    const struct
    {
        const char *name;
        int width;
        int height;
    } pictures[]
        = { { "aura.png", 540, 360 },       { "chakras.png", 540, 360 },   { "diagram.png", 540, 240 },
            { "diagrami.png", 540, 240 },   { "params.png", 540, 240 },    { "doshas.png", 540, 360 },
            { "vertebrae.png", 220, 440 },  { "teeth.png", 220, 440 },     { "enneagram.png", 500, 500 },
            { "orgbalance.png", 540, 460 }, { "biorhythms.png", 540, 360 } };
    for (const auto &picture : pictures)
        report.addImage(QLatin1String(picture.name), benchPicture(picture.width, picture.height));
}

void BM_FullReportContent(benchmark::State &state)
{
    EnergyFullReport report(false, true, true, true, true);
    setUpReport(report);
    for (auto _ : state) {
        report.reset();
        benchmark::DoNotOptimize(report.content());
    }
}
BENCHMARK(BM_FullReportContent)->Unit(benchmark::kMillisecond);

void BM_FullReportPdf(benchmark::State &state)
{
    EnergyFullReport report(false, true, true, true, true);
    setUpReport(report);
    report.content();
    for (auto _ : state)
        benchmark::DoNotOptimize(report.saveToPDF(150));
}
BENCHMARK(BM_FullReportPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// The full-scan window with the scan loaded, and the ids of every module of its report.
struct ReportWindow
{
    ReportWindow()
    {
        window.resize(1400, 900);
        window.loadFile(benchScan());
        const std::unique_ptr<EnergyFullReport> probe = window.createConclusionsReport({});
        for (const ReportItem &item : probe->modules())
            modules.append(item.id);
    }
    EnergyWindow window;
    QStringList modules;
};

// What the window draws for the report: every chart of every module.
void BM_FullReportCharts(benchmark::State &state)
{
    ReportWindow report;
    for (auto _ : state)
        benchmark::DoNotOptimize(report.window.createConclusionsReport(report.modules));
    state.counters["modules"] = double(report.modules.size());
}
BENCHMARK(BM_FullReportCharts)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole wait: the charts drawn, the HTML built and the PDF written.
void BM_FullReportPdfWithCharts(benchmark::State &state)
{
    ReportWindow report;
    qint64 bytes = 0;
    for (auto _ : state) {
        const std::unique_ptr<EnergyFullReport> full = report.window.createConclusionsReport(report.modules);
        full->content();
        const QByteArray pdf = full->saveToPDF(150);
        bytes = pdf.size();
        if (pdf.isEmpty())
            state.SkipWithError("no PDF written");
    }
    state.counters["pdf_kB"] = double(bytes) / 1024;
}
BENCHMARK(BM_FullReportPdfWithCharts)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ParamsReportLoad(benchmark::State &state)
{
    ParamsReport report(false);
    report.setDataFileList(benchScans()->five);
    const QString html = report.content();
    const auto resources = report.resources();
    for (auto _ : state) {
        EditDocumentWindow window(QStringLiteral("paramsreport"));
        window.resize(900, 700);
        window.addImageResources(resources);
        window.loadHtml(html, QStringLiteral("Compare parameters"));
        window.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.editor()->getPageCount());
    }
}
BENCHMARK(BM_ParamsReportLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

// A table of `rows` rows and four columns of one to three long German compound words, as the
// reports write their tables.
QString longGermanTable(int rows)
{
    const char *words[] = { "Umgebungsbedingungen",
                            "Widerstandsfähigkeit",
                            "Lebensversicherungsgesellschaft",
                            "Arbeitsunfähigkeitsbescheinigung",
                            "Kraftfahrzeughaftpflichtversicherung",
                            "Rechtsschutzversicherung",
                            "Durchblutungsstörungen",
                            "Stoffwechselregulation",
                            "Verdauungsbeschwerden",
                            "Immunabwehrschwäche",
                            "Konzentrationsfähigkeit",
                            "Schilddrüsenunterfunktion",
                            "Bauchspeicheldrüse",
                            "Nebennierenrinde",
                            "Wirbelsäulenbeschwerden",
                            "Kreislaufregulationsstörung",
                            "Atemwegserkrankungen",
                            "Lymphgefäßsystem",
                            "Muskelverspannungen" };
    const int count = int(sizeof words / sizeof *words);
    QString html = QStringLiteral("<p>Befunde</p><table border=\"1\" style=\"border-style:solid\" "
                                  "cellspacing=\"-1\" cellpadding=\"3\" width=\"540\">");
    int next = 0;
    for (int row = 0; row < rows; ++row) {
        html += QStringLiteral("<tr>");
        for (int column = 0; column < 4; ++column) {
            QStringList cell;
            for (int i = 0; i <= (row + column) % 3; ++i)
                cell.append(QString::fromUtf8(words[(7 * next++ + 3) % count]));
            html += QStringLiteral("<td>%1</td>").arg(cell.join(QLatin1Char(' ')));
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// The long table loaded into a new report window whose stored side margins are the page setup's
// widest (52 mm on A4), shown and laid out: the wait until the fitted document can be used.
void BM_LongTableWideMargins(benchmark::State &state)
{
    const QString settingsName = QStringLiteral("benchlongtable");
    {
        ReportPrinter stored(settingsName);
        QMarginsF margins = PageDefaults::pageMargins();
        margins.setLeft(52);
        margins.setRight(52);
        stored.setPageMargins(margins);
    }
    const QString html = longGermanTable(int(state.range(0)));
    qreal textWidth = 0;
    qreal tableWidth = 0;
    int broken = 0;
    for (auto _ : state) {
        EditDocumentWindow window(settingsName);
        window.resize(900, 700);
        window.loadHtml(html, QStringLiteral("Befunde"));
        window.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.editor()->getPageCount());
        state.PauseTiming();
        QTextDocument *document = window.editor()->document();
        const QTextFrameFormat root = document->rootFrame()->frameFormat();
        textWidth = document->pageSize().width() - root.leftMargin() - root.rightMargin();
        for (QTextFrame *frame : document->rootFrame()->childFrames())
            if (qobject_cast<QTextTable *>(frame))
                tableWidth = document->documentLayout()->frameBoundingRect(frame).width();
        const QStringList words = document->toPlainText().split(QRegularExpression(QStringLiteral("\\s+")));
        broken = int(std::count_if(words.cbegin(), words.cend(),
                                   [](const QString &word) { return word.contains(QChar(0x00ad)); }));
        state.ResumeTiming();
    }
    // Measured only where the table was fitted by breaking words: a pixel past the text counts as
    // fitting.
    if (tableWidth <= 0 || tableWidth > textWidth + 1 || broken == 0)
        state.SkipWithError("the table was not fitted to the text by broken words");
    state.counters["text_px"] = textWidth;
    state.counters["table_px"] = tableWidth;
    state.counters["broken_words"] = broken;
}
BENCHMARK(BM_LongTableWideMargins)->Arg(80)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchScans();
    PeerReporter reporter({});
    reporter.addLimit("BM_FullReportPdfWithCharts", 1.0,
                      "the full-scan window's charts drawn for the report, its HTML with every module built "
                      "and written as a PDF at 150 dpi",
                      false, "full-scan report PDF with its charts (CPU)");
    reporter.addLimit(
        "BM_ParamsReportLoad", 1.0,
        "the comparison's parameter tables of five scans loaded into a new report window, shown and "
        "laid out",
        false, "comparison parameters document, five scans, report window (CPU)");
    reporter.addLimit("BM_LongTableWideMargins", 1.0,
                      "a table of 80 rows of long German words loaded into a new report window on 52 mm side "
                      "margins, shown and laid out, its widest words broken to fit",
                      false, "long table at 52 mm side margins, report window (CPU)");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    return 0;
}
