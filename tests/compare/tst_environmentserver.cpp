// Environment recordings through the stand-in server: recordings of different lengths are
// uploaded as the data text the environment window builds, downloaded as scan files and shown;
// an edit (a cut and a label typed with ";" and the record separator) goes back as the scan's
// data and comes down again intact, without extra records.

#include "accountstore.h"
#include "appconfig.h"
#include "datafile.h"
#include "environmentfixture.h"
#include "lineplotwidget.h"
#include "monstatwindow.h"
#include "monwindow.h"
#include "multiplotwidget.h"
#include "plotclicks.h"
#include "scripteddialoghandler.h"
#include "serverfixture.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Takes generated recordings through a running server and checks what the plot and statistics
// windows make of them afterwards. upload() sends a recording and finds its id, download() fetches
// that id as a file and parses it into a DataFile, and the test functions compare the loaded
// result with the generated values. initTestCase() has to come first, as Qt Test arranges, because
// both helpers use the server it starts. That server lives as long as the test object, so
// recordings of one test are still stored during the next and need comments of their own.
class TestEnvironmentServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recordingsOfDifferentLengths();
    void editsGoBackToTheServer();

private:
    qint64 upload(const EnvironmentRecording &r);
    std::unique_ptr<DataFile> download(qint64 id, const QString &name);

    std::unique_ptr<ServerFixture> m_server;
    QTemporaryDir m_dir;
};

void TestEnvironmentServer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    // A path inside the fresh temporary directory keeps the run independent of a config file
    // already on the machine.
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
    m_server = std::make_unique<ServerFixture>();
    ServerOptions options;
    options.createDemo = false;
    QVERIFY(m_server->start(options));
}

// Returns the id of the stored recording, or -1 on refusal or when the list does not show it, so
// callers check for a positive id. The upload reply serves only as a status code; the id is looked
// up by comments, and with equal comments the first match in the list would win.
qint64 TestEnvironmentServer::upload(const EnvironmentRecording &r)
{
    const QString text = MonWindow::environmentDataText(r.series(true), r.series(false));
    // A reply that is not a number turns into -1 through toInt(-1) and so counts as refused. The
    // length covers the steps between samples: 400 samples at step 5 give 399 * 5 = 1995.
    const int code
        = m_server
              ->result(QStringLiteral("exp_uploadExperiment"),
                       { { QStringLiteral("exptype"), 1 },
                         { QStringLiteral("expdata"), text },
                         { QStringLiteral("comments"), r.comments },
                         { QStringLiteral("chipid"), QStringLiteral("CHIP1") },
                         { QStringLiteral("created"), qint64(r.firstTime) },
                         { QStringLiteral("explength"), (r.count - 1) * r.step },
                         { QStringLiteral("fieldsarray"),
                           QJsonObject { { QStringLiteral("name"), r.person },
                                         { QStringLiteral("sex"), 1 },
                                         { QStringLiteral("birthday"), QStringLiteral("1980-05-06") } } } })
              .toInt(-1);
    if (code != 0) {
        qWarning() << "upload refused with" << code;
        return -1;
    }
    const QJsonArray scans = m_server
                                 ->result(QStringLiteral("exp_getLastExpList"),
                                          { { QStringLiteral("frompos"), 0 },
                                            { QStringLiteral("limit"), 0 },
                                            { QStringLiteral("typefilter"), -1 } })
                                 .toObject()
                                 .value(QStringLiteral("explist"))
                                 .toArray();
    for (const QJsonValue &scan : scans)
        if (scan.toObject().value(QStringLiteral("comments")).toString() == r.comments)
            return qint64(scan.toObject().value(QStringLiteral("id")).toDouble());
    return -1;
}

// Gives the caller ownership of the parsed document, or null when the request, the writing or the
// parsing fails. The name becomes the file name in the shared temporary directory, so reusing one
// would overwrite an earlier download.
std::unique_ptr<DataFile> TestEnvironmentServer::download(qint64 id, const QString &name)
{
    int status = 0;
    const QByteArray body = m_server->get(QStringLiteral("/nuvo/expget.php?login=alice&pass=%1&expid=%2")
                                              .arg(AccountStore::passwordDigest(QStringLiteral("alice-pass")))
                                              .arg(id),
                                          &status);
    if (status != 200 || body.isEmpty())
        return nullptr;
    const QString path = m_dir.filePath(name + QStringLiteral(".kvx"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size())
        return nullptr;
    // Closing flushes the buffered bytes; load() opens the same path and could otherwise read a
    // truncated file.
    file.close();
    auto document = std::make_unique<DataFile>();
    return document->load(path) ? std::move(document) : nullptr;
}

void TestEnvironmentServer::recordingsOfDifferentLengths()
{
    EnvironmentRecording kitchen;
    kitchen.count = 400;
    kitchen.step = 5;
    kitchen.comments = QStringLiteral("kitchen");
    kitchen.labels = { { 0, "quiet" }, { 200, "oven on" } };
    EnvironmentRecording bedroom;
    bedroom.count = 150;
    bedroom.step = 5;
    // The kitchen recording spans 1995 time units, so a shift of 100000 keeps the two from
    // overlapping.
    bedroom.firstTime += 100000;
    bedroom.comments = QStringLiteral("bedroom");
    bedroom.labels = { { 0, "quiet" }, { 75, "lamp on" } };
    const qint64 first = upload(kitchen);
    const qint64 second = upload(bedroom);
    QVERIFY(first > 0 && second > 0);
    auto a = download(first, QStringLiteral("kitchen"));
    auto b = download(second, QStringLiteral("bedroom"));
    QVERIFY(a && b);

    // The documents are declared before the window and stay owned by this function, so they
    // outlive the window that was loaded from them.
    MonWindow w(nullptr, nullptr, { 0, 1 });
    QVERIFY(w.loadFile(a.get()));
    const LineDataSet *area = w.plots->plotInfo(0).plot->getDataSet(0);
    QCOMPARE(area->count(), 400);
    QCOMPARE(area->getLabel(200), QStringLiteral("oven on"));
    QCOMPARE(area->points()[17].time, kitchen.firstTime + 17 * 5);
    // Six significant digits on the way.
    QVERIFY(qAbs(area->points()[17].value - kitchen.series(true)[17].value) < 0.01);
    // The window gives the server back what it holds.
    QCOMPARE(w.getUpdatedDataToServer(),
             MonWindow::environmentDataText(kitchen.series(true), kitchen.series(false)));

    // Both recordings in one statistics window: the shorter one is padded with gaps.
    MultiPlotWidget stack;
    QVERIFY(stack.load(a.get(), QStringLiteral("plotdata"), QStringLiteral("kitchen")));
    QVERIFY(stack.load(b.get(), QStringLiteral("plotdata"), QStringLiteral("bedroom")));
    MonStatwindow statistics;
    statistics.loadFrom(&stack);
    QVector<StatTableData> tests;
    // Index 1 is the shorter recording, padded to 400 points. Its second interval runs from label
    // 75 to the last point, 399, which is not counted: 324 values, of which only samples 75 to 149
    // are measured.
    MonStatwindow::calcStatTableData(*statistics.plots->plotInfo(0).plot->getValuesArray(1), tests);
    QCOMPARE(tests.size(), 2);
    QCOMPARE(tests[1].label, QStringLiteral("lamp on"));
    QCOMPARE(tests[1].intervalValues.size(), 399 - 75);
    QVERIFY(tests[1].tTest < 0.001);
    QVector<StatLblData> figures;
    MonStatwindow::calcStatData(*statistics.plots->plotInfo(0).plot->getValuesArray(1), figures, -1);
    // Gap markers are large negative numbers, so a mean above 5000 shows that the padding was left
    // out of the average.
    QVERIFY(figures[1].mean > 5000);
}

void TestEnvironmentServer::editsGoBackToTheServer()
{
    // The handler has to be in place before an action opens a dialog, since a modal dialog would
    // otherwise wait for a user. Each answer below is queued before the trigger that needs it.
    auto guard = ScriptedDialogHandler::install();
    EnvironmentRecording office;
    office.count = 120;
    office.comments = QStringLiteral("office");
    office.firstTime += 200000;
    const qint64 id = upload(office);
    QVERIFY(id > 0);
    auto document = download(id, QStringLiteral("office"));
    QVERIFY(document);

    MonWindow w(nullptr, nullptr, { 0, 1 });
    w.show();
    QVERIFY(w.loadFile(document.get()));
    // Created after loading, so that only the edits are counted: one signal for the cut and one
    // for the label.
    QSignalSpy changed(&w, &ExpWindow::expDataChanged);
    // Cut samples 10 to 19.
    QVERIFY(dragSelectSamples(w.plots, 10, 19));
    guard->handler->answerMessage(QMessageBox::Yes);
    w.findChild<QAction *>(QStringLiteral("actionCut"))->trigger();
    // A label typed into the statistics window with the data text's separators in it.
    guard->handler->answerDialog(QDialog::Rejected, [](QDialog *d) {
        auto *statistics = qobject_cast<MonStatwindow *>(d);
        QVERIFY(statistics);
        statistics->show();
        QVERIFY(rightClickSample(statistics->plots, 50));
        statistics->hide();
    });
    guard->handler->answerDialog(QDialog::Accepted, [](QDialog *d) {
        qobject_cast<QInputDialog *>(d)->setTextValue(QStringLiteral("door;open!expdatasplitter!lbl;0;fake"));
    });
    w.findChild<QAction *>(QStringLiteral("actionStatistics"))->trigger();
    QCOMPARE(changed.count(), 2);

    const QString text = w.getUpdatedDataToServer();
    // 120 samples less the 10 cut leave 110, plus one further separator. The one typed into the
    // label would make it 112 if it got through.
    QCOMPARE(text.count(QStringLiteral("!expdatasplitter!")), 110 + 1);
    QCOMPARE(m_server
                 ->result(QStringLiteral("exp_editExp"),
                          { { QStringLiteral("expid"), id },
                            { QStringLiteral("comments"), office.comments },
                            { QStringLiteral("expdata"), text } })
                 .toInt(-1),
             0);

    // A new file name leaves the first download, which the open window was loaded from, untouched.
    auto again = download(id, QStringLiteral("office2"));
    QVERIFY(again);
    MultiPlotWidget check;
    QVERIFY(check.load(again.get(), QStringLiteral("plotdata"), QString()));
    const LineDataSet *area = check.plotInfo(0).plot->getDataSet(0);
    QCOMPARE(area->count(), 110);
    QCOMPARE(area->getNumLabels(), 1);
    // The semicolons and the whole record separator are gone while the rest of the typed text
    // stays. Together with the label count of 1 this shows that "lbl;0;fake" did not become a
    // label of its own.
    QCOMPARE(area->getLabel(50), QStringLiteral("dooropenlbl0fake"));
    QCOMPARE(area->points()[10].time, office.firstTime + 20);
}

// Widgets are created here, so the test needs the full QApplication that this macro sets up.
QTEST_MAIN(TestEnvironmentServer)
#include "tst_environmentserver.moc"
