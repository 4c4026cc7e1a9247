/*
 * Builds complete reports from two scans that a local server computes once, and checks both the
 * HTML and the text, page count and pictures of the PDF. initTestCase() starts the server and
 * fills the two shared scans, one for each sex; the tests read them, and a test that changes one
 * has to put the values back. Tests of limits and wording use scans made by hand instead, so their
 * figures are exact. The PDF checks go through pdfText(), which needs the command-line programs
 * pdfinfo, pdfimages, pdftoppm and pdftotext.
 */
#include "accountstore.h"
#include "analysisparams.h"
#include "datafile.h"
#include "datatable.h"
#include "drawingutils.h"
#include "energyfullreport.h"
#include "fingerparam.h"
#include "fingerparams.h"
#include "fingersector.h"
#include "lifestyleparams.h"
#include "paramsreport.h"
#include "products2report.h"
#include "serverfixture.h"
#include "vantrareport.h"

#include <QFile>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QThreadPool>
#include <QtTest>

#include <cmath>
#include <memory>

// The reports over full scans computed by the stand-in server: HTML and PDF of the full-scan
// report with every module, the conclusions, the parameters report of two scans, the partner
// report from the server's product list and the product supplement report.
class TestReportFamily : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this once before the tests and cleanupTestCase() once after them. If a check
    // fails in it, the tests don't run.
    void initTestCase();
    void cleanupTestCase();
    void fullReport();
    void conclusions_data();
    void conclusions();
    void conclusionsWithoutData();
    void paramsReport();
    void organColouring_data();
    void organColouring();
    void organsOfAManAndAWoman_data();
    void organsOfAManAndAWoman();
    void partnerReport();
    void fittedSize_data();
    void fittedSize();
    void productReport();
    void unwritablePdf();
    void pagePictures_data();
    void pagePictures();

private:
    // Creates a card, starts a scan, posts ten fingers, has the scan calculated and loads the
    // saved file. Returns false at the first step that fails.
    bool computeScan(const QString &name, int sex, std::unique_ptr<DataFile> &file, qint64 *id);
    static QString run(const QString &program, const QStringList &args, int *exitCode = nullptr);
    QString pdfText(Report &report, const QString &name, QString *info = nullptr, QString *images = nullptr);

    std::unique_ptr<ServerFixture> m_server;
    // Holds the scan files and the PDFs, and is deleted with its content when the test object
    // goes.
    QTemporaryDir m_dir;
    // The index is the sex passed to computeScan(), and the same number is part of the scan's file
    // name.
    std::unique_ptr<DataFile> m_scans[2];
    // The server's numbers of the two scans, needed to ask it for a product list.
    qint64 m_ids[2] = { 0, 0 };
};

namespace {

// If a key is given twice, the later value replaces the earlier one.
QJsonObject jsonObject(std::initializer_list<QPair<QString, QJsonValue>> list)
{
    QJsonObject result;
    for (const auto &pair : list)
        result.insert(pair.first, pair.second);
    return result;
}

// A plain picture standing in for a chart the results window would render.
QImage chartPicture(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it has to be filled before something is drawn on it.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setBrush(color);
    painter.drawEllipse(image.rect().adjusted(4, 4, -4, -4));
    return image;
}

} // namespace

void TestReportFamily::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_server = std::make_unique<ServerFixture>();
    ServerOptions options;
    options.createDemo = false;
    QVERIFY(m_server->start(options));
    // The name holds markup on purpose. The tests look for it escaped in the HTML and as plain
    // text in the PDF.
    QVERIFY(computeScan(QStringLiteral("Boris <b>Ivanov</b>"), 0, m_scans[0], &m_ids[0]));
    QVERIFY(computeScan(QStringLiteral("Anna"), 1, m_scans[1], &m_ids[1]));
}

void TestReportFamily::cleanupTestCase()
{
    for (auto &scan : m_scans)
        scan.reset();
    m_server.reset();
    // Pool threads still ending when the process exits can trip the leak checker's own scan.
    QThreadPool::globalInstance()->waitForDone();
}

bool TestReportFamily::computeScan(const QString &name, int sex, std::unique_ptr<DataFile> &file, qint64 *id)
{
    const qint64 card = m_server->addCard(name, sex, QStringLiteral("1981-04-12"));
    if (card <= 0)
        return false;
    const QJsonObject started
        = m_server
              ->result(QStringLiteral("exp_startExperiment"),
                       jsonObject({ { QStringLiteral("cardid"), card },
                                    { QStringLiteral("exptype"), 2 },
                                    { QStringLiteral("comments"), QString() },
                                    { QStringLiteral("chipid"), QStringLiteral("CHIP1") } }))
              .toObject();
    // A missing or non-numeric error code reads as -1 and so counts as a failure, not as 0.
    if (started.value(QStringLiteral("errorcode")).toInt(-1) != 0)
        return false;
    *id = qint64(started.value(QStringLiteral("retid")).toDouble());
    // The picture number is finger plus sex, so one scan uses pictures 0 to 9 and the other 1 to
    // 10, and the same finger gets a different picture number in each.
    for (int finger = 0; finger < 10; ++finger) {
        const QJsonObject posted
            = m_server
                  ->result(
                      QStringLiteral("exp_postNewFinger"),
                      jsonObject({ { QStringLiteral("exptype"), 2 },
                                   { QStringLiteral("expid"), *id },
                                   { QStringLiteral("expfinger"), finger },
                                   { QStringLiteral("exppic"),
                                     QString::fromLatin1(ServerFixture::fingerPng(finger + sex).toBase64()) },
                                   { QStringLiteral("expcx"), 160 },
                                   { QStringLiteral("expcy"), 120 },
                                   { QStringLiteral("chipid"), QStringLiteral("CHIP1") },
                                   { QStringLiteral("adddata"),
                                     QStringLiteral(
                                         "device{type=LUMETRA3|chipid=%cid%CHIP1|gain=3|hi_volt=80}") } }))
                  .toObject();
        // An empty object means that the call gave no usable answer. One missing finger ends the
        // whole scan.
        if (posted.isEmpty())
            return false;
    }
    // The scan can be saved with its results only after this step. The reply is a bare number, and
    // anything but 0 is a failure.
    if (m_server->result(QStringLiteral("exp_calcExp"), jsonObject({ { QStringLiteral("expid"), *id } }))
            .toInt(-1)
        != 0)
        return false;
    // conclusionsWithoutData() opens scan_0.kvx by this name, so the pattern has to stay the same
    // in both places.
    const QString path = m_dir.filePath(QStringLiteral("scan_%1.kvx").arg(sex));
    if (!m_server->saveScanFile(*id, path))
        return false;
    // The object is handed to the caller before loading, so after a failed load the pointer is set
    // but the scan is not usable.
    file = std::make_unique<DataFile>();
    return file->load(path);
}

// Waits up to 60 seconds and returns the standard output. If the program can't be started or takes
// too long, the result is empty and exitCode is not written.
QString TestReportFamily::run(const QString &program, const QStringList &args, int *exitCode)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000))
        return QString();
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString TestReportFamily::pdfText(Report &report, const QString &name, QString *info, QString *images)
{
    const QString path = m_dir.filePath(name + QStringLiteral(".pdf"));
    // A failed save gives an empty text, so the callers' searches for a heading fail and show the
    // problem.
    if (!report.saveToPDF(path, 150))
        return QString();
    // The two outputs are optional, and each program is started only when its result is wanted.
    if (info)
        *info = run(QStringLiteral("pdfinfo"), { path });
    if (images)
        *images = run(QStringLiteral("pdfimages"), { QStringLiteral("-list"), path });
    // The first pages as pictures, to be looked at.
    run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-l"),
          QStringLiteral("12"), path, QDir(QStringLiteral(LUMETRA_TEST_OUT)).filePath(name) });
    // The option -layout keeps the columns of a table beside each other, and the dash sends the
    // text to standard output, where run() picks it up.
    return run(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") });
}

void TestReportFamily::fullReport()
{
    DataFile *scan = m_scans[0].get();
    // Remembered for the check of leftover markers, where a scan without lifestyle data is allowed
    // to keep those of that module.
    const bool lifestyle = scan->lifestyleParams()->loaded();
    EnergyFullReport report(false, true, true, true, true);
    report.setDataFile(scan);
    QStringList all;
    for (const ReportItem &item : report.modules())
        all.append(item.id);
    // The selection below names all of these modules, so a new module has to be covered by this
    // test and its number raised.
    QCOMPARE(all.size(), 16);
    QCOMPARE(all.first(), QStringLiteral("about"));
    QCOMPARE(all.last(), QStringLiteral("organs"));
    report.setActiveModules(all);
    // One flag of each kind: the block of the first is cut out, and the second leaves
    // <!--ifdef1--> in the text, which is checked below.
    report.setReportFlag(QStringLiteral("CHAKRASCENTERS"), false);
    report.setReportFlag(QStringLiteral("CHAKRASNORMAL"), true);
    report.setReportValue(QStringLiteral("CHAKRASHEADER"), QStringLiteral("Chakras"));
    report.setReportValue(QStringLiteral("ANALYSISHEADER"), QStringLiteral("Analysis"));
    report.setReportValue(QStringLiteral("VERTEBRAENAME"), QStringLiteral("Vertebrae"));
    report.setReportValue(QStringLiteral("BALANCELEGEND"), QStringLiteral("Left and right"));
    report.setReportValue(QStringLiteral("PARAMSHEIGHT"), 80);
    report.setReportValue(QStringLiteral("DOSHASHEIGHT"), 120);
    report.addImage(QStringLiteral("logo.png"), QImage(QStringLiteral(":/images/logo@2x.png")));
    // The names are the addresses under which the template asks for the pictures. A picture can be
    // added under any order, but before content() is called.
    const struct
    {
        const char *name;
        QSize size;
        QColor color;
    } pictures[] = { { "aura.png", { 540, 360 }, Qt::yellow },
                     { "chakras.png", { 540, 360 }, Qt::magenta },
                     { "diagram.png", { 540, 240 }, Qt::cyan },
                     { "diagrami.png", { 540, 240 }, Qt::blue },
                     { "params.png", { 540, 240 }, Qt::green },
                     { "doshas.png", { 540, 360 }, Qt::red },
                     { "vertebrae.png", EnergyFullReport::spinePictureSize(), Qt::darkGreen },
                     { "teeth.png", EnergyFullReport::spinePictureSize(), Qt::darkCyan },
                     { "enneagram.png", { 500, 500 }, Qt::darkYellow },
                     { "orgbalance.png", { 540, 460 }, Qt::gray },
                     { "biorhythms.png", { 540, 360 }, Qt::darkRed } };
    for (const auto &picture : pictures)
        report.addImage(QLatin1String(picture.name), chartPicture(picture.size, picture.color));
    // Six pictures, numbered from 1.
    for (int i = 1; i <= 6; ++i)
        report.addImage(QStringLiteral("lifestyle_%1.png").arg(i),
                        chartPicture({ 160, 160 }, Qt::darkMagenta));

    // Called after all values, flags and pictures are set, since the text is kept from the first
    // call on.
    const QString html = report.content();
    // The scan's person name is text, never markup.
    QVERIFY(html.contains(QStringLiteral("Boris &lt;b&gt;Ivanov&lt;/b&gt;")));
    QVERIFY(!html.contains(QStringLiteral("<b>Ivanov")));
    // Every module the scan has data for is filled: no marker of a module is left.
    static const QRegularExpression leftover(QStringLiteral("\\[%([A-Z0-9_]+)%\\]"));
    // Collects the names of the markers that were not filled, so a failing comparison prints which
    // ones they are.
    QStringList left;
    auto it = leftover.globalMatch(html);
    while (it.hasNext())
        left.append(it.next().captured(1));
    left.removeDuplicates();
    // Without lifestyle data the markers starting with LIFESTYLE are expected to stay and are
    // taken off the list. With such data they count like the others.
    if (!lifestyle)
        left.erase(std::remove_if(left.begin(), left.end(),
                                  [](const QString &m) { return m.startsWith(QLatin1String("LIFESTYLE")); }),
                   left.end());
    QCOMPARE(left, QStringList());
    QVERIFY(html.contains(QStringLiteral("<p class=\"subhead\" align=\"center\">Recommendations</p>")));
    QVERIFY(html.contains(QStringLiteral("meridian0.png")));
    // Every enneagram type opens with a blank cell in its colour.
    QVERIFY(
        QRegularExpression(QStringLiteral("<tr><td bgcolor=\"#[0-9a-f]{6}\" width=\"20\">&nbsp;</td><td>"))
            .match(html)
            .hasMatch());
    QVERIFY(html.contains(QStringLiteral("bgcolor=\"#")));
    // A selection was made, so the module list was rebuilt and its opening comment is gone.
    QVERIFY(!html.contains(QStringLiteral("<!--modules-->")));
    // The chakra explanation and description table are in, the centres list is out.
    QVERIFY(html.contains(QStringLiteral("<!--ifdef1-->")));
    QVERIFY(html.contains(QStringLiteral(":/images/chakra_7@2x.png")));

    QString info;
    QString images;
    const QString text = pdfText(report, QStringLiteral("fullreport"), &info, &images);
    QVERIFY2(info.contains(QStringLiteral("Creator:         Lumetra")), qPrintable(info));
    // The title shows the name with its tags as plain characters: neither escaped as in the HTML
    // nor removed.
    QVERIFY2(info.contains(QStringLiteral("Title:           Boris <b>Ivanov</b> - ")), qPrintable(info));
    // If the line is not found, the captured text is empty and converts to 0, which fails the next
    // check.
    const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    QVERIFY2(pages >= 16, qPrintable(info));
    for (const QString &heading :
         { QStringLiteral("Analysis of a Personal Energetic"), QStringLiteral("About Lumetra"),
           QStringLiteral("Energy Field"), QStringLiteral("Area diagram"), QStringLiteral("Energy diagram"),
           QStringLiteral("Energy balance"), QStringLiteral("Doshas"), QStringLiteral("Vertebrae"),
           QStringLiteral("Teeth"), QStringLiteral("Enneagram"), QStringLiteral("Biorhythms"),
           QStringLiteral("Yin - Yang meridians"), QStringLiteral("Recommendations"),
           QStringLiteral("Energy Reserve"), QStringLiteral("Boris <b>Ivanov</b>"),
           QStringLiteral("Lumetra is not a medical device") })
        // A heading may wrap onto a second line of the page.
        QVERIFY2(text.simplified().contains(heading), qPrintable(heading));
    // The report prints whole joules, so the figure is rounded in the same way before it is
    // searched for.
    const double energy = scan->analysisParams(false)->energy();
    QVERIFY2(text.contains(QStringLiteral("Energy %1 Joules").arg(qRound(energy))),
             qPrintable(text.left(3000)));
    // The handed-in pictures and the built-in ones are embedded.
    const int imageRows = images.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size() - 2;
    // The test hands in 18 pictures: the logo, 11 charts and 6 for the lifestyle module. A limit
    // of 20 therefore asks for more than those.
    QVERIFY2(imageRows >= 20, qPrintable(images));
}

// The rows sit on both sides of each limit. Energy of 40 still counts as low and 40.01 doesn't.
// Above 40, stress of 3.99 is optimal, 4 and 6 are elevated and 6.01 is high. The expected phrases
// follow the order of the report: energy and stress, autonomic balance, resilience, energy
// reserve.
void TestReportFamily::conclusions_data()
{
    QTest::addColumn<double>("energy");
    QTest::addColumn<double>("stress");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("resilience");
    QTest::addColumn<double>("reserve");
    QTest::addColumn<QStringList>("expected");
    // The phrases are searched for literally, so entities and tags have to be written as in the
    // report's HTML.
    const QString lowStress = QStringLiteral("Low energy and high stress reinforce each other");
    const QString lowEnergy = QStringLiteral("Drink 1-2 litters of water per day.");
    const QString elevated = QStringLiteral("For the next two weeks, prioritize consistency over intensity:");
    const QString high
        = QStringLiteral("High stress is not simply a matter of &laquo;trying to relax.&raquo;");
    const QString optimal = QStringLiteral("You are in optimal zone. Keep moving this way.");
    const QString ansOk = QStringLiteral("Your Autonomic balance is in optimal condition. Proceed this way.");
    const QString unstable = QStringLiteral("Unstable Autonomic Nervous System (ANS)");
    const QString sympathetic = QStringLiteral("Use <b>Restiva</b> device every night in bad before sleep.");
    const QString para
        = QStringLiteral("Balancing parasympathetic dominance with appropriate sympathetic responses");
    const QString good = QStringLiteral("state of good balance");
    const QString lowered = QStringLiteral("state of lowered balance");
    const QString lowBalance = QStringLiteral("state of low balance");
    const QString rOpt = QStringLiteral("mitochondria is optimal");
    const QString rAvg = QStringLiteral("mitochondria is averaged");
    const QString rLowered = QStringLiteral("mitochondria is lowered");
    // The full stop matters: without it this phrase would also be found at the start of the one
    // for a lowered reserve.
    const QString rLow = QStringLiteral("mitochondria is low.");
    // Comparisons with a value that is not a number are false, so such a figure ends in whichever
    // branch asks for no limit. The last two rows fix which branch that is.
    const double nan = std::nan("");
    // Resilience of 50 is still lowered and a reserve of 60 still averaged; the better grades
    // start just above, at 50.01 and 60.01 in later rows.
    QTest::newRow("e40 s5") << 40.0 << 5.0 << 0.0 << 0.0 << 50.0 << 60.0
                            << QStringList { lowStress, ansOk, lowered, rAvg };
    // Both sides at exactly 2.3 are still in balance, as the limit has to be exceeded. With low
    // energy, stress of 4 gives the advice on energy, where 5 in the row above gives the combined
    // one.
    QTest::newRow("e40 s4") << 40.0 << 4.0 << 2.3 << 2.3 << 30.0 << 40.0
                            << QStringList { lowEnergy, ansOk, lowered, rAvg };
    // Both sides above 2.3 mean an unstable system. Resilience of 29.99 falls just under the 30 of
    // the row above and a reserve of 20 is still lowered.
    QTest::newRow("e40.01 s4") << 40.01 << 4.0 << 3.0 << 3.0 << 29.99 << 20.0
                               << QStringList { elevated, unstable, lowBalance, rLowered };
    // Only the left side is above 2.3, which gives the sympathetic advice; the next row has just
    // the right side above it and gives the parasympathetic one.
    QTest::newRow("e40.01 s6") << 40.01 << 6.0 << 2.31 << 0.0 << 50.01 << 19.99
                               << QStringList { elevated, sympathetic, good, rLow };
    QTest::newRow("e40.01 s6.01") << 40.01 << 6.01 << 0.0 << 2.31 << 51.0 << 60.01
                                  << QStringList { high, para, good, rOpt };
    QTest::newRow("e40.01 s3.99") << 40.01 << 3.99 << 0.0 << 0.0 << 0.0 << 0.0
                                  << QStringList { optimal, ansOk, lowBalance, rLow };
    // With no number for the left side, a right side of 3.0 is not enough for the parasympathetic
    // advice. Resilience and reserve without a number land in the lowest grade.
    QTest::newRow("not numbers, energy high")
        << 50.0 << nan << nan << 3.0 << nan << nan << QStringList { optimal, ansOk, lowBalance, rLow };
    // Energy without a number is treated like low energy, so stress of 5 gives the combined
    // advice.
    QTest::newRow("not numbers, energy nan")
        << nan << 5.0 << 0.0 << 0.0 << 60.0 << 70.0 << QStringList { lowStress, ansOk, good, rOpt };
}

void TestReportFamily::conclusions()
{
    QFETCH(double, energy);
    QFETCH(double, stress);
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(double, resilience);
    QFETCH(double, reserve);
    QFETCH(QStringList, expected);
    DataFile file;
    AnalysisParams::Values values;
    values.energy = energy;
    values.stress = stress;
    values.leftBalanceEnergyDomination = left;
    values.rightBalanceEnergyDomination = right;
    values.resilience = resilience;
    values.energyReserve = reserve;
    file.analysisParams(false)->setValues(values);
    // Values alone are not enough: a scan whose parameters are not loaded gets the answer that
    // there is no data, as conclusionsWithoutData() shows.
    file.analysisParams(false)->setLoaded(true);
    EnergyFullReport report(false, false, false, false, false);
    report.setDataFile(&file);
    // Calls the part that writes the conclusions directly, so no other module is needed.
    const QString html = report.analysisReport();
    int pos = 0;
    // Four titles in order, one block after each.
    const QStringList titles {
        QStringLiteral("<p style=\"font-size: 15pt\"><b>Energy & Stress</b></p>"),
        QStringLiteral("<p style=\"font-size: 15pt\"><b>Balance Sympathetic/Parasympathetic</b></p>"),
        QStringLiteral("<p style=\"font-size: 15pt\"><b>Resilience</b></p>"),
        QStringLiteral("<p style=\"font-size: 15pt\"><b>Energy Reserve</b></p>")
    };
    for (int i = 0; i < 4; ++i) {
        const int title = html.indexOf(titles.at(i), pos);
        QVERIFY2(title >= pos, qPrintable(titles.at(i)));
        // The search starts at the title, so a phrase that stands in an earlier section is not
        // taken for this one.
        const int block = html.indexOf(expected.at(i), title);
        // A missing next title gives -1, and the check below then fails because no position lies
        // before it.
        const int next = i < 3 ? html.indexOf(titles.at(i + 1), title) : html.size();
        // The phrase has to lie between its own title and the next, which catches advice printed
        // in the wrong section.
        QVERIFY2(block > title && block < next, qPrintable(expected.at(i)));
        // The next title has to start after this one, which enforces their order.
        pos = title + 1;
    }
}

void TestReportFamily::conclusionsWithoutData()
{
    // Nothing was loaded or set in this scan, so the report must say so and must not take the
    // missing energy for a low one.
    DataFile file;
    EnergyFullReport report(false, false, false, false, false);
    report.setDataFile(&file);
    QVERIFY(report.analysisReport().contains(QStringLiteral("no data")));
    QVERIFY(!report.analysisReport().contains(QStringLiteral("Drink 1-2 litters")));

    // A summary without balance figures gives no autonomic advice.
    const QString path = m_dir.filePath(QStringLiteral("nobalance.kvx"));
    // The file that computeScan() saved for the first scan. A changed copy is written beside it
    // and the original stays as it is.
    QFile source(m_dir.filePath(QStringLiteral("scan_0.kvx")));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(source.readAll());
    const int before = text.size();
    // Takes out the elements of both sides, each with and without the W at the end of its name.
    text.remove(
        QRegularExpression(QStringLiteral("<(Left|Right)BalanceEnergyDominationW? value=\"[^\"]*\"/>")));
    // Makes sure that something was removed; otherwise the rest would test an unchanged scan. The
    // message shows the text around the elements.
    QVERIFY2(text.size() < before,
             qPrintable(text.mid(text.indexOf(QStringLiteral("BalanceEnergyDomination")) - 200, 400)));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(text.toUtf8());
    // The data has to be on disk before the next step loads the file.
    out.close();
    DataFile stripped;
    QVERIFY(stripped.load(path));
    // The summary as a whole still counts as loaded; just the balance is unknown. That is the case
    // which must not be read as two zeros.
    QVERIFY(stripped.analysisParams(false)->loaded());
    QVERIFY(!stripped.analysisParams(false)->balanceKnown());
    // The untouched scan is the counterpart: its balance is known, so the difference comes from
    // the removed elements.
    QVERIFY(m_scans[0]->analysisParams(false)->balanceKnown());
    EnergyFullReport strippedReport(false, false, false, false, false);
    strippedReport.setDataFile(&stripped);
    const QString html = strippedReport.analysisReport();
    QVERIFY(html.contains(QStringLiteral("no figures of the autonomic balance")));
    QVERIFY(!html.contains(QStringLiteral("Unstable Autonomic Nervous System")));
}

void TestReportFamily::paramsReport()
{
    ParamsReport report(false);
    // The order of the list is the order of the names in the title checked below.
    report.setDataFileList({ m_scans[0].get(), m_scans[1].get() });
    report.setReportValue(QStringLiteral("CHAKRASHEADER"), QStringLiteral("Chakras"));
    const QString html = report.content();
    // The names are escaped one by one and joined by a comma without a space.
    const QString title = m_scans[0]->defaultSaveFileName().toHtmlEscaped() + QLatin1Char(',')
        + m_scans[1]->defaultSaveFileName().toHtmlEscaped();
    QVERIFY2(html.contains(QStringLiteral("<p align=\"center\" class=\"subhead\">") + title
                           + QStringLiteral("</p>")),
             qPrintable(title));
    QVERIFY(html.contains(QStringLiteral("<p align=\"center\" class=\"subhead\">Parameters</p>")));
    // These five sections each start on a new page. The heading for the parameters, checked above,
    // has no page break, which makes six headed sections.
    for (const QString &heading :
         { QStringLiteral("Chakras"), QStringLiteral("Doshas"), QStringLiteral("Yin Yang"),
           QStringLiteral("Organs and systems"), QStringLiteral("Fingers and sectors") })
        QVERIFY2(html.contains(QStringLiteral("<p align=\"center\" class=\"subhead pagebreak\">") + heading),
                 qPrintable(heading));
    QVERIFY(!html.contains(QStringLiteral("<b>Ivanov")));
    const QString text = pdfText(report, QStringLiteral("paramsreport"));
    for (const QString &heading : { QStringLiteral("Parameters"), QStringLiteral("Organs and systems"),
                                    QStringLiteral("Fingers and sectors"), QStringLiteral("Anna") })
        QVERIFY2(text.contains(heading), qPrintable(heading));
    // Two decimals as in the report. The figure is the second scan's, so its column has reached
    // the PDF as well.
    const QString stress = QString::number(m_scans[1]->analysisParams(false)->stress(), 'f', 2);
    QVERIFY2(text.contains(stress), qPrintable(stress));
}

// Fixes the background of table cells at the limits of the bands. Header cells and the columns
// before the values must stay without a colour.
void TestReportFamily::organColouring_data()
{
    QTest::addColumn<bool>("single");
    // A flat list read in groups of three, with one entry in the colours column for each group.
    QTest::addColumn<QVariantList>("cells"); // row, column, value
    // An empty entry means no attribute. In the first row, energy 2.0 is red and 2.01 already has
    // the next colour, while 69.9 and 70.0 in the later rows mark the same kind of step for the
    // balance.
    QTest::addColumn<QStringList>("colours");
    // One scan: column 2 energy, column 3 balance (a 30 % balance is red, not an energy band).
    QTest::newRow("single") << true << QVariantList { 1, 2, 2.0,  1, 3, 30.0, 2, 2, 2.01,
                                                      2, 3, 70.0, 0, 2, 5.0,  1, 1, 5.0 }
                            << QStringList { QStringLiteral("#e6859f"),
                                             QStringLiteral("#e6859f"),
                                             QStringLiteral("#f0ba8a"),
                                             QStringLiteral("#b3d79c"),
                                             QString(),
                                             QString() };
    // Several scans: energy block, the separator row, then balance bands.
    QTest::newRow("several") << false
                             << QVariantList { 1, 2, 5.0, 1, 3, 9.0, 5, 2, QString(), 7, 2, 69.9, 7, 3, 70.0 }
                             << QStringList { QStringLiteral("#b3d79c"), QStringLiteral("#fcf5a5"), QString(),
                                              QStringLiteral("#f0ba8a"), QStringLiteral("#b3d79c") };
    // An organ one scan lacks: its empty value stands beside the organ's name, not in the
    // separator row, so the energy block goes on.
    QTest::newRow("several, an organ one scan lacks")
        << false << QVariantList { 2, 0, QString(), 2, 1, QStringLiteral("Prostate"),
                                   2, 2, QString(), 2, 3, 5.0,
                                   3, 0, QString(), 3, 1, QStringLiteral("Liver"),
                                   3, 2, 9.0,       3, 3, 1.0,
                                   5, 0, QString(), 5, 1, QString(),
                                   5, 2, QString(), 7, 2, 69.9 }
        << QStringList { QString(),
                         QString(),
                         QString(),
                         QStringLiteral("#b3d79c"),
                         QString(),
                         QString(),
                         QStringLiteral("#fcf5a5"),
                         QStringLiteral("#e6859f"),
                         QString(),
                         QString(),
                         QString(),
                         QStringLiteral("#f0ba8a") };
}

void TestReportFamily::organColouring()
{
    QFETCH(bool, single);
    QFETCH(QVariantList, cells);
    QFETCH(QStringList, colours);
    // One state for the whole row of test data: the function remembers in it whether the separator
    // has been passed. The cells therefore have to come in the order of the table, from top to
    // bottom.
    ParamsReport::OrganColouring state;
    state.singleScan = single;
    for (int i = 0; i < colours.size(); ++i) {
        // Fresh for each cell, so a colour can't carry over from the one before.
        QString attributes;
        QVariant value = cells.at(i * 3 + 2);
        ParamsReport::energyBalanceCellProcessFunction(state, cells.at(i * 3).toInt(),
                                                       cells.at(i * 3 + 1).toInt(), attributes, value);
        // The attribute starts with a space because it is placed directly after the name of the
        // tag.
        QCOMPARE(attributes,
                 colours.at(i).isEmpty() ? QString() : QStringLiteral(" bgcolor=\"%1\"").arg(colours.at(i)));
    }
}

void TestReportFamily::organsOfAManAndAWoman_data()
{
    // The index of the scan that comes first; the other one is found as 1 minus it.
    QTest::addColumn<int>("first");
    QTest::newRow("man first") << 0;
    QTest::newRow("woman first") << 1;
}

// The organ table of a man and a woman, in either order: each lacks an organ of the other, so
// the table aligned by name holds an empty value beside that organ. Every energy of the energy
// block is coloured by the energy bands, every value of the balance block by the balance bands.
void TestReportFamily::organsOfAManAndAWoman()
{
    QFETCH(int, first);
    const DataFileList files { m_scans[first].get(), m_scans[1 - first].get() };
    DataTable table(0, 0);
    // The same table the report prints, built separately, so that the HTML can be compared with it
    // cell by cell.
    DataFile::createOrgansTable(files, table, false);
    int balanceHeader = -1;
    // The search starts below the first row, the table's own header. The next row with this word
    // in column 0 heads the balance block.
    for (int r = 1; r < table.rowCount() && balanceHeader < 0; ++r)
        if (table.at(r, 0).toString() == QLatin1String("System"))
            balanceHeader = r;
    QVERIFY(balanceHeader > 0);
    bool gap = false;
    // Looks for a row with an organ name but without a value in one of the scans. The last row
    // before the balance header is the separator, so it is left out.
    for (int r = 1; r < balanceHeader - 1; ++r)
        for (int c = 2; c < table.columnCount(); ++c)
            gap = gap || (!table.at(r, 1).toString().isEmpty() && table.at(r, c).toString().isEmpty());
    // Without such a gap the test would not reach the case it is written for.
    QVERIFY2(gap, "one scan lacks an organ of the other");

    ParamsReport report(false);
    report.setDataFileList(files);
    const QString html = report.content();
    const int heading = html.indexOf(QStringLiteral(">Organs and systems</p>"));
    QVERIFY(heading > 0);
    // The first table after the heading is the one wanted; the report holds others before it.
    const int start = html.indexOf(QStringLiteral("<table"), heading);
    const int end = html.indexOf(QStringLiteral("</table>"), start);
    QVERIFY(start > 0 && end > start);
    const QString organs = html.mid(start, end - start);
    // The dot doesn't match a line break, so this works as long as a row is written on one line.
    // The short match stops at the first end of a row.
    static const QRegularExpression rowPattern(QStringLiteral("<tr>(.*?)</tr>"));
    // Captures the attributes only, which is where the colour stands; a cell without any gives an
    // empty string.
    static const QRegularExpression cellPattern(QStringLiteral("<td([^>]*)>"));
    QVector<QStringList> rows;
    for (auto it = rowPattern.globalMatch(organs); it.hasNext();) {
        QStringList cells;
        for (auto cell = cellPattern.globalMatch(it.next().captured(1)); cell.hasNext();)
            cells << cell.next().captured(1);
        rows << cells;
    }
    // Rows are compared by index from here on, so both tables must have the same number of them.
    QCOMPARE(rows.size(), table.rowCount());
    int energies = 0;
    int balances = 0;
    for (int r = 1; r < table.rowCount(); ++r) {
        QCOMPARE(rows.at(r).size(), table.columnCount());
        for (int c = 0; c < table.columnCount(); ++c) {
            const QVariant value = table.at(r, c);
            // Only numbers get a colour. Headers, names, the separator and the values of a missing
            // organ must have no attribute at all.
            if (value.userType() != QMetaType::Double && value.userType() != QMetaType::Float) {
                QCOMPARE(rows.at(r).at(c), QString());
                continue;
            }
            // The block is decided by the row alone, not by the size of the number, since a small
            // balance could pass for an energy.
            const bool energy = r < balanceHeader;
            (energy ? energies : balances) += 1;
            const QColor colour
                = energy ? getEnergyColor(value.toDouble()) : getBalanceColor(value.toDouble());
            QVERIFY2(rows.at(r).at(c) == QStringLiteral(" bgcolor=\"%1\"").arg(colour.name()),
                     qPrintable(QStringLiteral("row %1 (%2), column %3: %4")
                                    .arg(r)
                                    .arg(table.at(r, 0).toString() + table.at(r, 1).toString())
                                    .arg(c)
                                    .arg(rows.at(r).at(c))));
        }
    }
    // Both counts make sure that the loop has really compared coloured cells in each block.
    QVERIFY(energies > 10);
    QVERIFY(balances > 10);
}

void TestReportFamily::partnerReport()
{
    int status = 0;
    // Asks the server as a logged-in partner. The password travels as the digest that AccountStore
    // makes, not as plain text.
    const QByteArray json
        = m_server->get(QStringLiteral("/nuvo/expreport.php?login=alice&pass=%1&expid=%2&type=vantra")
                            .arg(AccountStore::passwordDigest(QStringLiteral("alice-pass")))
                            .arg(m_ids[0]),
                        &status);
    QCOMPARE(status, 200);
    VantraReport report;
    report.setDataFile(m_scans[0].get());
    // The same content is set twice below and must be announced once, so setting an equal text is
    // no change.
    QSignalSpy changed(&report, &VantraReport::jsonContentChanged);
    report.setJsonContent(QString::fromUtf8(json));
    report.setJsonContent(QString::fromUtf8(json));
    QCOMPARE(changed.count(), 1);
    const QString html = report.content();
    const QString base = m_server->base();
    // Picture addresses are completed with the server's own, and the sizes are those fittedSize()
    // gives for a box of 100 x 100.
    QVERIFY(html.contains(
        QStringLiteral("<td><img src=\"%1/images/product1.png\" width=\"100\" height=\"50\" /></td>")
            .arg(base)));
    QVERIFY(html.contains(
        QStringLiteral("<td><img src=\"%1/images/product3.png\" width=\"62\" height=\"100\" /></td>")
            .arg(base)));
    QVERIFY(html.contains(QStringLiteral("<p><a href=\"%1/products/2\">%1/products/2</a></p>").arg(base)));
    QVERIFY(html.contains(QStringLiteral("A calm start: <b>herbal</b> blend.")));
    // The products keep the order in which the server lists them.
    QVERIFY(html.indexOf(QStringLiteral("Morning Balance Tea"))
            < html.indexOf(QStringLiteral("Breathing Course")));
    const QString text = pdfText(report, QStringLiteral("partnerreport"));
    QVERIFY2(text.contains(QStringLiteral("Recommended products")), qPrintable(text));
    QVERIFY2(text.contains(QString::fromUtf8("Kräutertee Ruhe – Abendmischung")), qPrintable(text));
    QVERIFY2(text.contains(QString::fromUtf8("Melisse, Lavendel & Hopfen für den Abend.")), qPrintable(text));

    // Outside markup and addresses: titles are text, only web addresses are kept.
    VantraReport hostile;
    // Three entries: one with markup, a marker and addresses that must not be used, one that is no
    // object, and a plain one with special characters in its address.
    const char *hostileJson
        = "{\"items\":[{\"title\":\"<img src=\\\"file:///etc/passwd\\\">[%SITEURL%]\","
          "\"description\":\"<a href=\\\"javascript:x\\\">x</a><i>ok</i>\",\"url\":\"javascript:alert(1)\","
          "\"image\":{\"url\":\"file:///etc/passwd\",\"width\":10,\"height\":10}},\"not an object\","
          "{\"title\":\"Plain\",\"url\":\"https://shop.example.com/p?a=1&b=<2>\"}]}";
    hostile.setDataFile(m_scans[0].get());
    hostile.setJsonContent(QString::fromUtf8(hostileJson));
    const QString bad = hostile.content();
    QVERIFY(!bad.contains(QStringLiteral("<img src=\"file")));
    QVERIFY(!bad.contains(QStringLiteral("alert(1)")));
    QVERIFY(!bad.contains(QStringLiteral("<a href=\"javascript")));
    // The title is escaped as a whole. The marker in it has to stay as it was written and not turn
    // into the address.
    QVERIFY2(
        bad.contains(QStringLiteral("<h2>&lt;img src=&quot;file:///etc/passwd&quot;&gt;[%SITEURL%]</h2>")),
        qPrintable(bad));
    // In a description the permitted tag stays, although the link around the other word was
    // removed.
    QVERIFY(bad.contains(QStringLiteral("<i>ok</i>")));
    // The entry that is no object is not skipped but gives a product with an empty title.
    QVERIFY(bad.contains(QStringLiteral("<h2></h2>")));
    // The ampersand becomes an entity and the brackets are percent-encoded, so <2> reads %3C2%3E.
    QVERIFY(bad.contains(QStringLiteral("href=\"https://shop.example.com/p?a=1&amp;b=%3C2%3E\"")));

    // Four contents without usable products: an empty list, an array in place of the object, text
    // that is no JSON, and a key given twice. Each must give the notice and not an error.
    for (const QString &empty :
         { QStringLiteral(R"({"items":[]})"), QStringLiteral("[1,2]"), QStringLiteral("not json"),
           QStringLiteral(R"({"items":[],"items":[1]})") }) {
        VantraReport none;
        none.setJsonContent(empty);
        none.setReportValue(QStringLiteral("X"), 1); // a caller value; the list is still built without a scan
        // The scan is set after the content, the other way round from the reports above; the order
        // of the two must not matter.
        none.setDataFile(m_scans[0].get());
        QVERIFY2(none.content().contains(QStringLiteral("List empty")), qPrintable(empty));
    }
}

void TestReportFamily::fittedSize_data()
{
    QTest::addColumn<QSize>("in");
    QTest::addColumn<QSize>("out");
    // Scaled so that the longer side is 100: both sides are divided by 4.
    QTest::newRow("wide") << QSize(400, 200) << QSize(100, 50);
    // The width would be 50 * 100 / 80 = 62.5, and the fraction is cut off, not rounded.
    QTest::newRow("tall cut") << QSize(50, 80) << QSize(62, 100);
    // Without a size the picture gets the whole box. This and the next row also make sure that
    // nothing is divided by zero.
    QTest::newRow("none") << QSize(0, 0) << QSize(100, 100);
    QTest::newRow("zero side") << QSize(30, 0) << QSize(100, 100);
    // Smaller pictures are enlarged to the box too.
    QTest::newRow("small square") << QSize(10, 10) << QSize(100, 100);
}

void TestReportFamily::fittedSize()
{
    QFETCH(QSize, in);
    QFETCH(QSize, out);
    QCOMPARE(VantraReport::fittedSize(in.width(), in.height()), out);
}

void TestReportFamily::productReport()
{
    Products2Report report;
    // The catalogue has the shape of a full scan's finger sectors.
    const int sectorCounts[] = { 8, 9, 7, 9, 6, 8, 9, 7, 9, 6 };
    // Counts different names, while the other counter takes every entry, so a product listed for
    // several sectors shows up in the difference.
    QSet<QString> distinct;
    int entries = 0;
    // One table for sectors below the range and one for those above it. Both are indexed by finger
    // and then by sector, so their shape has to match the scan's.
    for (const auto *table : { &report.lowTable(), &report.highTable() }) {
        QCOMPARE(table->size(), 10);
        for (int f = 0; f < 10; ++f) {
            QCOMPARE(table->at(f).size(), sectorCounts[f]);
            for (const QStringList &cell : table->at(f)) {
                entries += cell.size();
                for (const QString &name : cell) {
                    // A name becomes the last part of a product's address, so it is held to small
                    // letters, digits and single hyphens between them, which need no encoding.
                    QVERIFY(QRegularExpression(QStringLiteral("^[a-z0-9]+(-[a-z0-9]+)*$"))
                                .match(name)
                                .hasMatch());
                    distinct.insert(name);
                }
            }
        }
    }
    // These totals change with each edit of the catalogue and then have to be adjusted.
    QCOMPARE(entries, 235);
    QCOMPARE(distinct.size(), 42);

    QString row;
    // Appends one table row to the text. The sector name is escaped, the products become links
    // joined by a line break, and the colour 1, 2, 3 is written as #010203.
    report.addProducts(row, QStringLiteral("S<1>"), { QStringLiteral("a-b"), QStringLiteral("c") },
                       QColor(1, 2, 3));
    QCOMPARE(row,
             QStringLiteral("<tr><td bgcolor=\"#010203\">S&lt;1&gt;</td><td><a href=\"%1a-b/\">%1a-b/</a><br>"
                            "<a href=\"%1c/\">%1c/</a></td></tr>")
                 .arg(report.baseAddress()));

    // The stand-in scan with its sectors pushed out of range, so both tables are used.
    DataFile *scan = m_scans[1].get();
    const QVector<FingerParam *> &fingers = scan->fingerParams(false)->fingers();
    QCOMPARE(fingers.size(), 10);
    // The scan is shared with other tests, so all its energies are noted before they are changed.
    QVector<double> saved;
    for (FingerParam *finger : fingers)
        for (FingerSector *sector : finger->sectors())
            saved.append(sector->energyI());
    // Just outside the range on both sides: the first sector is too low and the second too high.
    fingers.at(0)->sectors().at(0)->setEnergyI(2.99);
    fingers.at(0)->sectors().at(1)->setEnergyI(7.01);
    // Puts the other fingers inside the range, with the last finger at exactly 3.0, the lower
    // limit.
    for (int f = 1; f < 10; ++f)
        for (FingerSector *sector : fingers.at(f)->sectors())
            sector->setEnergyI(f == 9 ? 3.0 : 5.0);
    // Exactly at the upper limit, which is still in range. The finger's first sector, set to 1.0
    // next, is the one that must be listed.
    fingers.at(9)->sectors().last()->setEnergyI(7.0);
    fingers.at(9)->sectors().first()->setEnergyI(1.0);
    // The rest of the first finger alternates between the two limits, 7.0 for even and 3.0 for odd
    // numbers, and must not be listed.
    for (int s = 2; s < fingers.at(0)->sectors().size(); ++s)
        fingers.at(0)->sectors().at(s)->setEnergyI(s % 2 ? 3.0 : 7.0);
    report.setDataFile(scan);
    const QString html = report.content();
    // The energies go back in the order in which they were saved. This happens before the checks,
    // because a failing one leaves the function and would hand the changed scan to later tests.
    int i = 0;
    for (FingerParam *finger : fingers)
        for (FingerSector *sector : finger->sectors())
            sector->setEnergyI(saved.at(i++));
    // Two fingers have a sector out of range, the first and the last, and each gets one heading
    // across both columns.
    QCOMPARE(html.count(QStringLiteral("<td colspan=\"2\">")), 2);
    // Three sectors are listed: 2.99 and 7.01 on the first finger and 1.0 on the last. The values
    // at exactly 3.0 and 7.0 add no row.
    QCOMPARE(html.count(QStringLiteral("<tr><td bgcolor=")), 3);
    // The colour for a low sector, and below it the one for a high sector, each made lighter by
    // its own factor.
    QVERIFY(html.contains(QStringLiteral("<tr><td bgcolor=\"%1\">%2</td>")
                              .arg(QColor(0xF0, 0xBA, 0x8A).lighter(130).name(),
                                   fingers.at(0)->sectors().at(0)->name().toHtmlEscaped())));
    QVERIFY(html.contains(QStringLiteral("<tr><td bgcolor=\"%1\">%2</td>")
                              .arg(QColor(0xFB, 0xF9, 0xD2).lighter(110).name(),
                                   fingers.at(0)->sectors().at(1)->name().toHtmlEscaped())));
    // The low sector takes its products from the low table at its own finger and sector; the high
    // one is looked up in the other table.
    for (const QString &product : report.lowTable().at(0).at(0))
        QVERIFY(html.contains(report.baseAddress() + product + QLatin1Char('/')));
    for (const QString &product : report.highTable().at(0).at(1))
        QVERIFY(html.contains(report.baseAddress() + product + QLatin1Char('/')));
    const QString text = pdfText(report, QStringLiteral("productreport"));
    QVERIFY2(text.contains(QStringLiteral("Recommended products")), qPrintable(text));
    QVERIFY2(text.contains(fingers.at(9)->name()), qPrintable(text));

    // Every sector in range: nothing to list.
    Products2Report inRange;
    DataFile empty;
    inRange.setDataFile(&empty);
    QVERIFY(inRange.content().contains(QStringLiteral("List empty")));
}

void TestReportFamily::unwritablePdf()
{
    // The writes are what is checked here, not the tables: a scan without values gives the
    // report's six headed pages in a fraction of a computed scan's layout time.
    DataFile blank;
    ParamsReport report(false);
    report.setDataFile(&blank);
    // A folder can't be created under /proc, not even by an administrator, so this save fails for
    // whoever runs the test.
    QVERIFY(!report.saveToPDF(QStringLiteral("/proc/no-such-folder/report.pdf"), 96));
    // The same report must be able to save after a failed attempt.
    QVERIFY(report.saveToPDF(m_dir.filePath(QStringLiteral("ok.pdf")), 96));
    // Makes sure that pages were written and not just an empty file.
    QVERIFY(QFileInfo(m_dir.filePath(QStringLiteral("ok.pdf"))).size() > 1000);
    const QVariantList pages = report.saveToImages(72);
    QVERIFY(!pages.isEmpty());
    // An A4 page measures about 595 x 842 points, and at 72 dots per inch a point is one pixel.
    QCOMPARE(pages.first().value<QImage>().size(), QSize(595, 842));
}

// Page pictures at the resolution asked for; a resolution without pixels gives every page as a
// picture without pixels, never a crash.
void TestReportFamily::pagePictures_data()
{
    QTest::addColumn<int>("resolution");
    QTest::addColumn<QSize>("pageSize");
    QTest::newRow("72 dpi") << 72 << QSize(595, 842);
    // A4 is 210 x 297 mm. At 150 dots per inch that is 210 / 25.4 * 150 = 1240.2 and 297 / 25.4 *
    // 150 = 1753.9, rounded to whole pixels.
    QTest::newRow("150 dpi") << 150 << QSize(1240, 1754);
    QTest::newRow("zero") << 0 << QSize(0, 0);
    QTest::newRow("negative") << -96 << QSize(0, 0);
}

void TestReportFamily::pagePictures()
{
    QFETCH(int, resolution);
    QFETCH(QSize, pageSize);
    DataFile blank;
    ParamsReport report(false);
    report.setDataFile(&blank);
    // The count at a normal resolution is the measure for the others: the number of pages must not
    // depend on the resolution.
    const int pageCount = report.saveToImages(72).size();
    // With a single page, a loop that stops after the first one would go unnoticed.
    QVERIFY(pageCount > 1);
    const QVariantList pages = report.saveToImages(resolution);
    QCOMPARE(pages.size(), pageCount);
    // For a resolution of zero or less, each page must be a null picture, whose size is 0 x 0.
    for (const QVariant &page : pages)
        QCOMPARE(page.value<QImage>().size(), pageSize);
}

QTEST_MAIN(TestReportFamily)
#include "tst_reportfamily.moc"
