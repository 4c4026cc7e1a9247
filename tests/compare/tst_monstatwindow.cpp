// The interval statistics window: copying a plot stack (gap padding of shorter recordings),
// labels by right click and through the labels dialog, navigation limits, the printout on a PDF
// printer read back with pdftotext, and the table export read back with Python.

#include "../support/formhandlers.h"
#include "appconfig.h"
#include "customprintpreviewdialog.h"
#include "datafile.h"
#include "environmentfixture.h"
#include "labelsdialog.h"
#include "lineplotwidget.h"
#include "monstatwindow.h"
#include "multiplotwidget.h"
#include "plotclicks.h"
#include "programcolors.h"
#include "qplothistogram.h"
#include "qplotnumericaxis.h"
#include "qplotwidget.h"
#include "scripteddialoghandler.h"
#include "toolbaroverflow.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

// The tests share only the temporary folder, which holds the recordings, the PDFs and the exported
// tables. Each test builds its own owner stack and window, so labels and zoom do not carry over.
// Two tests write recordings named "long" and "short", so a file there belongs to the test that
// wrote it last.
class TestMonStatwindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void construction();
    void loadFromPadsWithGaps();
    void rightClickLabels();
    void labelsDialogWritesBack();
    void clearLabels();
    void zoomLimits();
    void printout();
    void printoutOfTwoRecordings();
    void activityPageCarriesNoRecordingName();
    void paddingHasNoValue();
    void calculateOpensThePreview();
    void charts();
    void meditationAndTinyStacks();
    void gridBlocksAndPages();
    void exportFailure();
    void formHandlers();
    void signalHandlers_data();
    void signalHandlers();
    void narrowedToolBarShowsMore_data();
    void narrowedToolBarShowsMore();

private:
    std::unique_ptr<DataFile> recording(const EnvironmentRecording &r, const QString &name);
    static QAction *action(MonStatwindow &w, const char *name);
    // Runs the window's table export as the preview's export button does; true when written.
    static bool exportTable(MonStatwindow &w)
    {
        bool written = false;
        // Goes through the meta-object because onExport is a private slot. invokeMethod() returns
        // false only when the call could not be made; whether the table was written comes back in
        // written.
        if (!QMetaObject::invokeMethod(&w, "onExport", Q_RETURN_ARG(bool, written)))
            qFatal("onExport is not a slot");
        return written;
    }
    static QString pdfText(const QString &path);
    static int pdfPages(const QString &path);
    static QJsonArray readTable(const QString &path);
    // Prints window as its Print action does, landscape at screen resolution, into a PDF file of
    // the test's folder, and gives its path.
    template<typename Window> QString printToPdf(Window &window, const QString &fileName)
    {
        const QString pdf = m_dir.filePath(fileName);
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // The argument type named in Q_ARG has to match the slot's signature, or the call is not
        // made and the run stops with qFatal. Format and file name are set first, since painting
        // starts inside this call.
        if (!QMetaObject::invokeMethod(&window, "paintRequested", Q_ARG(QPrinter *, &printer)))
            qFatal("paintRequested is not a slot");
        return pdf;
    }

    // The folder and its files are removed with the test object, so pictures kept there can be
    // looked at only while the test runs.
    QTemporaryDir m_dir;
};

void TestMonStatwindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Page breaks, column widths and the extracted text depend on the font, so it is fixed here
    // instead of being left to the desktop.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    // Loads the settings from the test's own folder, which keeps the user's configuration out of
    // the results.
    AppConfig::instance()->load(m_dir.filePath(QStringLiteral("config.ini")));
}

// Writes the recording as a file in the test's folder and hands the open data file to the caller,
// who owns it. The same name gives the same path again, so recordings used side by side need
// different names.
std::unique_ptr<DataFile> TestMonStatwindow::recording(const EnvironmentRecording &r, const QString &name)
{
    auto file = r.write(m_dir.filePath(name + QStringLiteral(".kvx")));
    Q_ASSERT(file);
    return file;
}

QAction *TestMonStatwindow::action(MonStatwindow &w, const char *name)
{
    return w.findChild<QAction *>(QString::fromLatin1(name));
}

// The lone dash sends the text to standard output, and -layout keeps table cells of one row on one
// line, so that a name and its count such as "B/A (100)" can be searched as one string. The text
// is empty when the tool could not run.
QString TestMonStatwindow::pdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") });
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Picks the number out of the "Pages:" line of pdfinfo, for example 6 from "Pages:   6". Without
// such a line the capture is empty and the result is 0, which matches none of the expected counts.
int TestMonStatwindow::pdfPages(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), { path });
    p.waitForFinished(60000);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(text).captured(1).toInt();
}

// Has a Python script read the exported file, so the check does not rest on the program's own
// table code. The script's JSON is an array of rows, each an array of cells; output that is not
// such an array gives an empty one.
QJsonArray TestMonStatwindow::readTable(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral(LUMETRA_READTABLE_SCRIPT), path });
    p.waitForFinished(60000);
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

// A window without data: Calculate and the four moves are disabled, while the labels command is
// enabled from the start. Of the five plots only the first two are switched on.
void TestMonStatwindow::construction()
{
    MonStatwindow w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Statistics"));
    QVERIFY(!w.isWindowModified());
    QVERIFY(!action(w, "actionCalculate")->isEnabled());
    QVERIFY(action(w, "actionEdit_labels")->isEnabled());
    for (const char *name : { "actionTo_begin", "actionPrevious", "actionNext", "actionTo_end" })
        QVERIFY2(!action(w, name)->isEnabled(), name);
    QCOMPARE(w.plots->plotCount(), 5);
    QVERIFY(w.plots->plotInfo(0).action->isChecked());
    QVERIFY(w.plots->plotInfo(1).action->isChecked());
    for (int i = 2; i < 5; ++i)
        QVERIFY(!w.plots->plotInfo(i).action->isChecked());
}

void TestMonStatwindow::loadFromPadsWithGaps()
{
    // A comparison of a long and a short recording.
    EnvironmentRecording longer;
    longer.count = 120;
    longer.labels = { { 0, "A" }, { 40, "B" } };
    EnvironmentRecording shorter;
    shorter.count = 70;
    shorter.labels = { { 0, "A" }, { 40, "B" } };
    auto a = recording(longer, QStringLiteral("long"));
    auto b = recording(shorter, QStringLiteral("short"));
    MultiPlotWidget owner;
    // Hides one plot in the owner, so the loop after loadFrom() can tell a copied visibility from
    // the window's defaults, which show only plots 0 and 1.
    owner.setVisiblePlot(2, false, true);
    QVERIFY(owner.load(a.get(), QStringLiteral("plotdata"), QStringLiteral("long")));
    QVERIFY(owner.load(b.get(), QStringLiteral("plotdata"), QStringLiteral("short")));

    MonStatwindow w;
    w.loadFrom(&owner);
    QVERIFY(action(w, "actionCalculate")->isEnabled());
    for (int i = 0; i < 5; ++i)
        QCOMPARE(w.plots->plotInfo(i).action->isChecked(), i != 2);

    // Data set 1 is the short recording: 70 measured samples followed by 50 invalid ones, which
    // brings it to the 120 of the long one.
    const QVector<LinePlotValue> *padded = w.plots->plotInfo(0).plot->getValuesArray(1);
    QCOMPARE(padded->size(), 120);
    for (int i = 70; i < 120; ++i)
        QVERIFY(!LinePlotValue::isValid(padded->at(i).value));
    // Padded samples go on in time, so durations stay positive.
    QVERIFY(padded->at(119).time > padded->at(69).time);

    // The short recording's last interval keeps its own figures: the padding adds points but no values.
    QVector<StatLblData> figures;
    MonStatwindow::calcStatData(*padded, figures, -1);
    // Two labels make two intervals: samples 0 to 39, and 40 to the end of the series.
    QCOMPARE(figures.size(), 2);
    double sum = 0;
    const QVector<LinePlotValue> raw = shorter.series(true);
    for (int i = 40; i < 70; ++i)
        sum += raw[i].value;
    // The expected mean divides by the 30 measured samples from 40 to 69. If the 50 padded points
    // entered the count, the divisor would be 80 and the mean would be far lower.
    QVERIFY(qFuzzyCompare(figures[1].mean, sum / 30));
    QVector<StatTableData> tests;
    MonStatwindow::calcStatTableData(*padded, tests);
    QVERIFY(tests[1].tTest < 0.001);
}

void TestMonStatwindow::rightClickLabels()
{
    auto guard = ScriptedDialogHandler::install();
    EnvironmentRecording r;
    r.count = 50;
    r.labels = { { 0, "A" } };
    auto file = recording(r, QStringLiteral("click"));
    MultiPlotWidget owner;
    QVERIFY(owner.load(file.get(), QStringLiteral("plotdata"), QString()));
    MonStatwindow w;
    // Qt needs the [*] mark in the title to show the modified state, and it warns when
    // setWindowModified() is used on a title without it.
    w.setWindowTitle(QStringLiteral("Statistics - x [*]"));
    w.show();
    w.loadFrom(&owner);
    // One label is not enough for Calculate. The command follows the number of labels through this
    // test: off with one, on with two, off again with one.
    QVERIFY(!action(w, "actionCalculate")->isEnabled());

    // Cancel: nothing.
    QVERIFY(rightClickSample(w.plots, 20));
    QCOMPARE(guard->handler->dialogs.size(), 1);
    QVERIFY(!w.isWindowModified());
    QVERIFY(w.plots->plotInfo(3).plot->getLabelFromSelected(20).isEmpty());

    guard->handler->answerDialog(QDialog::Accepted, [](QDialog *d) {
        auto *input = qobject_cast<QInputDialog *>(d);
        QVERIFY(input);
        QCOMPARE(input->labelText(), QStringLiteral("Please enter label"));
        // Without the semicolon and the separator the text is "B2", which has to arrive in all
        // five plots.
        input->setTextValue(QStringLiteral("B;!expdatasplitter!2"));
    });
    QVERIFY(rightClickSample(w.plots, 20));
    // One click, one question.
    QCOMPARE(guard->handler->dialogs.size(), 2);
    QVERIFY(w.isWindowModified());
    QVERIFY(action(w, "actionCalculate")->isEnabled());
    for (int p = 0; p < 5; ++p)
        QCOMPARE(w.plots->plotInfo(p).plot->getDataSet(0)->getLabel(20), QStringLiteral("B2"));

    // An empty text removes the label; one label is too few to calculate.
    guard->handler->answerDialog(QDialog::Accepted, [](QDialog *d) {
        // The question opens with the label already on the sample, so clearing the field is a
        // deliberate removal, unlike the cancelled question above.
        QCOMPARE(qobject_cast<QInputDialog *>(d)->textValue(), QStringLiteral("B2"));
        qobject_cast<QInputDialog *>(d)->setTextValue(QString());
    });
    QVERIFY(rightClickSample(w.plots, 20));
    QCOMPARE(guard->handler->dialogs.size(), 3);
    QVERIFY(!action(w, "actionCalculate")->isEnabled());
    QVERIFY(w.plots->plotInfo(1).plot->getDataSet(0)->getLabel(20).isEmpty());
}

void TestMonStatwindow::labelsDialogWritesBack()
{
    auto guard = ScriptedDialogHandler::install();
    EnvironmentRecording r;
    r.count = 60;
    r.labels = { { 0, "A" }, { 20, "B" }, { 40, "C" } };
    auto file = recording(r, QStringLiteral("dialog"));
    MultiPlotWidget owner;
    QVERIFY(owner.load(file.get(), QStringLiteral("plotdata"), QString()));
    MonStatwindow w;
    w.show();
    w.loadFrom(&owner);

    // Closed without changes: nothing is written back.
    guard->handler->answerDialog(QDialog::Rejected);
    QAction *edit = action(w, "actionEdit_labels");
    QVERIFY(edit->isEnabled());
    // trigger() runs the labels dialog to its end before it returns, so the counts can be checked
    // right away.
    edit->trigger();
    QCOMPARE(guard->handler->dialogs.size(), 1);
    QVERIFY(!w.isWindowModified());

    // Closed with Close after deleting two labels: they are gone from every plot.
    guard->handler->answerDialog(QDialog::Rejected, [](QDialog *d) {
        auto *labels = qobject_cast<LabelsDialog *>(d);
        QVERIFY(labels);
        QCOMPARE(labels->values.size(), 60);
        labels->values[20].label.clear();
        labels->values[40].label.clear();
        // The labels were cleared directly in the public values, past the dialog's own commands,
        // so the flag they would have set is set by hand.
        labels->setWindowModified(true);
    });
    edit->trigger();
    QCOMPARE(guard->handler->dialogs.size(), 2);
    QVERIFY(w.isWindowModified());
    QVERIFY(!action(w, "actionCalculate")->isEnabled());
    for (int p = 0; p < 5; ++p) {
        QCOMPARE(w.plots->plotInfo(p).plot->getDataSet(0)->getNumLabels(), 1);
        QCOMPARE(w.plots->plotInfo(p).plot->getDataSet(0)->getLabel(0), QStringLiteral("A"));
    }
}

void TestMonStatwindow::clearLabels()
{
    EnvironmentRecording r;
    r.count = 500;
    // The first and the last sample (499) carry labels too, so a clearing loop that stops one
    // short at either end would be noticed.
    r.labels = { { 0, "A" }, { 250, "B" }, { 499, "Z" } };
    auto file = recording(r, QStringLiteral("clear"));
    MultiPlotWidget owner;
    QVERIFY(owner.load(file.get(), QStringLiteral("plotdata"), QString()));
    MonStatwindow w;
    w.loadFrom(&owner);
    QVERIFY(action(w, "actionCalculate")->isEnabled());
    w.clearLabels();
    for (int p = 0; p < 5; ++p)
        QCOMPARE(w.plots->plotInfo(p).plot->getDataSet(0)->getNumLabels(), 0);
    QVERIFY(!action(w, "actionCalculate")->isEnabled());
    // The owner's labels stay.
    QCOMPARE(owner.plotInfo(0).plot->getDataSet(0)->getNumLabels(), 3);
}

void TestMonStatwindow::zoomLimits()
{
    MonStatwindow w;
    QAction *in = action(w, "actionZoomIn");
    QAction *out = action(w, "actionZoomOut");
    // Zooms in until the action disables itself. The limit of 40 steps ends the loop when that
    // does not happen, and the checks below then fail instead of the test hanging.
    for (int i = 0; i < 40 && in->isEnabled(); ++i)
        in->trigger();
    QCOMPARE(w.plots->getScaleX(), 20);
    QVERIFY(!in->isEnabled());
    for (int i = 0; i < 40 && out->isEnabled(); ++i)
        out->trigger();
    QCOMPARE(w.plots->getScaleX(), 1);
    QAction *vin = action(w, "actionZoomInVertical");
    for (int i = 0; i < 40 && vin->isEnabled(); ++i)
        vin->trigger();
    QCOMPARE(w.plots->getScaleY(), 10);
    // At the largest vertical zoom only the way in is closed; the way back has to stay open.
    QVERIFY(action(w, "actionZoomOutVertical")->isEnabled());
}

void TestMonStatwindow::printout()
{
    auto guard = ScriptedDialogHandler::install();
    // Five-minute sampling: the second interval lasts 33 h 20 min, beyond a day.
    EnvironmentRecording r;
    r.count = 900;
    r.step = 300;
    // The intervals hold 100, 400 and 399 steps, the last one running from sample 500 to sample
    // 899. At 300 s each, 100 steps are 30000 s or 08:20:00 and 400 steps are 120000 s or
    // 33:20:00, so hours must not wrap at 24.
    r.labels = { { 0, "A" }, { 100, "B" }, { 500, "C" } };
    auto file = recording(r, QStringLiteral("print"));
    MultiPlotWidget owner;
    QVERIFY(owner.load(file.get(), QStringLiteral("plotdata"), QStringLiteral("single")));
    MonStatwindow w;
    w.setWindowTitle(QStringLiteral("Statistics - 2023-11-14 22_13 - Ann Smith [*]"));
    w.loadFrom(&owner);

    // Painting also fills w.statTable, which the checks below and the export rely on. Printing
    // therefore has to come first.
    const QString pdf = printToPdf(w, QStringLiteral("statistics.pdf"));
    if (qEnvironmentVariableIsSet("LUMETRA_COMPARE_SHOTS")) {
        QProcess::execute(QStringLiteral("pdftoppm"),
                          { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
                            m_dir.filePath(QStringLiteral("compare-printout")) });
        QFile::copy(pdf, m_dir.filePath(QStringLiteral("compare-printout.pdf")));
        w.resize(1150, 471);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.grab().save(m_dir.filePath(QStringLiteral("compare-statwindow.png")));
    }

    // Five plot pages and the activity page (intervals B and C have at least 360 points).
    QCOMPARE(pdfPages(pdf), 6);
    // The heading of the t-test is counted below as well: it appears four times although five
    // plots are printed, so one plot goes without it.
    const QString text = pdfText(pdf);
    for (const char *expected :
         { "Area", "Intensity", "Energy", "Deviation S", "Entropy", "Student's t-test", "Mann-Whitney U-test",
           "B/A (100)", "C/B (400)", "End/C (399)", "A (08:20:00)", "B (33:20:00)",
           "Activity Level of Environment", "Hypoactive / geopatogenic stress", "Type of the environment",
           "Chaotic changes of stress level" })
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    QCOMPARE(text.count(QStringLiteral("Student's t-test")), 4);
    // A single data set prints no data-set title.
    QVERIFY(!text.contains(QStringLiteral("single")));

    // The export table: headers, one row per interval, figures per plot.
    const DataTable &t = w.statTable;
    // Rows 0 and 1 are headers and rows 2 to 4 the intervals. Columns 0 to 3 describe the
    // interval, then each plot takes three columns from 4 on: plot 3 starts at 4 + 3 * 3 = 13, and
    // the activity column follows the five plots at 4 + 3 * 5 = 19.
    QCOMPARE(t.rowCount(), 5);
    QCOMPARE(t.at(1, 0).toString(), QStringLiteral("N"));
    QCOMPARE(t.at(1, 3).toString(), QStringLiteral("Length"));
    QCOMPARE(t.at(0, 4).toString(), QStringLiteral("Area"));
    QCOMPARE(t.at(1, 4).toString(), QStringLiteral("Value, PX"));
    QCOMPARE(t.at(0, 13).toString(), QStringLiteral("Deviation S"));
    QCOMPARE(t.at(1, 5).toString(), QStringLiteral("Student's t-test"));
    QCOMPARE(t.at(3, 1).toString(), QStringLiteral("C/B"));
    QCOMPARE(t.at(3, 2).toInt(), 400);
    QCOMPARE(t.at(3, 3).toString(), QStringLiteral("33:20:00"));
    QCOMPARE(t.at(0, 19).toString(), QStringLiteral("Activity Level of Environment"));
    // The first interval has 100 points, below the 360 that the activity level needs, so its cell
    // holds a dash; the second, with 400, has a number.
    QCOMPARE(t.at(2, 19).toString(), QStringLiteral("-"));
    QVERIFY(t.at(3, 19).toDouble() > 0);
    QVector<StatLblData> figures;
    MonStatwindow::calcStatData(r.series(true), figures, -1);
    // Table row 3 belongs to figures[1], because the two header rows shift the intervals down by
    // two.
    QCOMPARE(t.at(3, 4).toDouble(), figures[1].mean);
    QVERIFY(t.at(3, 5).toString().contains(QLatin1Char('.')));
    // The significance is stored as text with four digits after the point.
    QCOMPARE(t.at(3, 5).toString().section(QLatin1Char('.'), 1).size(), 4);

    // Both table files, read back with Python.
    for (const QString &suffix : { QStringLiteral("csv"), QStringLiteral("xlsx") }) {
        const QString path = m_dir.filePath(QStringLiteral("statistics.") + suffix);
        // The format follows the suffix of the path answered here. The name offered to the user
        // ends in .csv both times and is the window title without its [*] mark.
        guard->handler->answerFile(path);
        QVERIFY(exportTable(w));
        QVERIFY2(guard->handler->fileRequests.last().startPath.endsWith(
                     QStringLiteral("Statistics - 2023-11-14 22_13 - Ann Smith.csv")),
                 qPrintable(guard->handler->fileRequests.last().startPath));
        const QJsonArray rows = readTable(path);
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows[1].toArray()[0].toString(), QStringLiteral("N"));
        QCOMPARE(rows[3].toArray()[1].toString(), QStringLiteral("C/B"));
        QCOMPARE(rows[3].toArray()[3].toString(), QStringLiteral("33:20:00"));
        QCOMPARE(rows[0].toArray()[19].toString(), QStringLiteral("Activity Level of Environment"));
        // The xlsx file holds the mean as a number in full precision, so it is compared within a
        // tiny tolerance. The csv file holds it as text rounded to two decimals, so the strings
        // have to be equal.
        if (suffix == QLatin1String("xlsx"))
            QVERIFY(qAbs(rows[3].toArray()[4].toDouble() - figures[1].mean) < 1e-9);
        else
            QCOMPARE(rows[3].toArray()[4].toString(), QString::number(figures[1].mean, 'f', 2));
    }
}

void TestMonStatwindow::printoutOfTwoRecordings()
{
    EnvironmentRecording first;
    first.count = 80;
    first.labels = { { 0, "A" }, { 40, "B" } };
    EnvironmentRecording second;
    second.count = 50;
    second.labels = { { 0, "A" }, { 20, "B" } };
    auto a = recording(first, QStringLiteral("first"));
    auto b = recording(second, QStringLiteral("second"));
    MultiPlotWidget owner;
    QVERIFY(owner.load(a.get(), QStringLiteral("plotdata"), QStringLiteral("Kitchen")));
    QVERIFY(owner.load(b.get(), QStringLiteral("plotdata"), QStringLiteral("Bedroom")));
    MonStatwindow w;
    w.loadFrom(&owner);

    const QString pdf = printToPdf(w, QStringLiteral("two.pdf"));
    // Five pages per recording, no activity page (no interval of 360 points).
    QCOMPARE(pdfPages(pdf), 10);
    const QString text = pdfText(pdf);
    // Each recording's name is printed once on each of its five pages; with a single recording the
    // name is left out, as printout() checks.
    QCOMPARE(text.count(QStringLiteral("Kitchen")), 5);
    QCOMPARE(text.count(QStringLiteral("Bedroom")), 5);

    // Name row, the first table, an empty row, name row, the second table.
    const DataTable &t = w.statTable;
    // With two recordings each table has a name row above it, which moves its headers and
    // intervals down by one. The first takes rows 0 to 4, row 5 is empty and the second takes rows
    // 6 to 10, so there are 11.
    QCOMPARE(t.at(0, 0).toString(), QStringLiteral("Kitchen"));
    QCOMPARE(t.at(2, 0).toString(), QStringLiteral("N"));
    QCOMPARE(t.at(3, 1).toString(), QStringLiteral("B/A"));
    QCOMPARE(t.at(4, 1).toString(), QStringLiteral("End/B"));
    QVERIFY(!t.at(5, 0).isValid() || t.at(5, 0).toString().isEmpty());
    QCOMPARE(t.at(6, 0).toString(), QStringLiteral("Bedroom"));
    QCOMPARE(t.at(8, 0).toString(), QStringLiteral("N"));
    QCOMPARE(t.rowCount(), 11);
    // The gap padding of the shorter recording does not enter its last interval.
    QCOMPARE(t.at(10, 2).toInt(), 59);
    QVector<StatLblData> figures;
    MonStatwindow::calcStatData(second.series(true), figures, -1);
    QVERIFY(t.at(10, 4).toDouble() > 4000);
}

void TestMonStatwindow::activityPageCarriesNoRecordingName()
{
    // Each recording prints its five plot pages and then its activity page where an interval has
    // 360 measured points: the shorter one is padded to the longer one's length, but padding is no
    // data, so it prints no activity page.
    EnvironmentRecording first;
    first.count = 800;
    // Intervals of about 400 points each are long enough for the activity page, so the count is 5
    // + 1 pages for this recording and 5 for the short one, 11 together.
    first.labels = { { 0, "A" }, { 400, "B" } };
    EnvironmentRecording second;
    second.count = 50;
    second.labels = { { 0, "A" }, { 20, "B" } };
    auto a = recording(first, QStringLiteral("long"));
    auto b = recording(second, QStringLiteral("short"));
    MultiPlotWidget owner;
    QVERIFY(owner.load(a.get(), QStringLiteral("plotdata"), QStringLiteral("Kitchen")));
    QVERIFY(owner.load(b.get(), QStringLiteral("plotdata"), QStringLiteral("Bedroom")));
    MonStatwindow w;
    w.loadFrom(&owner);

    const QString pdf = printToPdf(w, QStringLiteral("activity-two.pdf"));
    QCOMPARE(pdfPages(pdf), 11);
    const QString text = pdfText(pdf);
    QVERIFY(text.contains(QStringLiteral("Activity Level of Environment")));
    // The name heads the five plot pages of its recording, not the activity page.
    QCOMPARE(text.count(QStringLiteral("Kitchen")), 5);
    QCOMPARE(text.count(QStringLiteral("Bedroom")), 5);
}

// The shorter recording of a comparison is padded to the longer one's length: an interval wholly
// in the padding has no value in the table, the export and the printout, not a value of 0.
void TestMonStatwindow::paddingHasNoValue()
{
    EnvironmentRecording first;
    first.count = 1000;
    EnvironmentRecording second;
    second.count = 400;
    auto a = recording(first, QStringLiteral("padlong"));
    auto b = recording(second, QStringLiteral("padshort"));
    MultiPlotWidget owner;
    QVERIFY(owner.load(a.get(), QStringLiteral("plotdata"), QStringLiteral("Kitchen")));
    QVERIFY(owner.load(b.get(), QStringLiteral("plotdata"), QStringLiteral("Bedroom")));
    MonStatwindow w;
    w.loadFrom(&owner);
    // The labels are added to the window's copy after loading, since sample 500 does not exist in
    // the 400 samples of the short recording. There it falls into the padding, so the interval
    // from 500 on holds no measured value.
    w.plots->addLabel(QStringLiteral("A"), 0);
    w.plots->addLabel(QStringLiteral("B"), 500);
    const QString pdf = printToPdf(w, QStringLiteral("padding.pdf"));
    // Five plot pages and an activity page each: interval A of the shorter one has 400 points.
    QCOMPARE(pdfPages(pdf), 12);
    const DataTable &t = w.statTable;
    // The second table starts at row 6 with the name; row 7 has the plot titles, row 8 the column
    // headers, and rows 9 and 10 the two intervals.
    QCOMPARE(t.at(6, 0).toString(), QStringLiteral("Bedroom"));
    QCOMPARE(t.at(9, 1).toString(), QStringLiteral("B/A"));
    QCOMPARE(t.at(10, 1).toString(), QStringLiteral("End/B"));
    const int plotCount = w.plots->plotCount();
    // Interval A is measured, interval B is all padding: "-" for every figure and the activity.
    for (int j = 0; j < plotCount; ++j) {
        // A plot whose title cell is empty has no figures in the table, so there is nothing to
        // compare. The value column of plot j is 3 * j + 4, for example 10 for plot 2.
        if (t.at(7, 3 * j + 4).toString().isEmpty())
            continue;
        QVERIFY2(t.at(9, 3 * j + 4).toString() != QLatin1String("-"), qPrintable(QString::number(j)));
        QCOMPARE(t.at(10, 3 * j + 4).toString(), QStringLiteral("-"));
    }
    // The activity column comes right after the last plot's three columns, at 3 * 5 + 4 = 19 for
    // five plots.
    QCOMPARE(t.at(7, 3 * plotCount + 4).toString(), QStringLiteral("Activity Level of Environment"));
    QVERIFY(t.at(9, 3 * plotCount + 4).toDouble() > 0);
    QCOMPARE(t.at(10, 3 * plotCount + 4).toString(), QStringLiteral("-"));
    // The longer recording keeps a value in both intervals.
    QVERIFY(t.at(4, 3 * plotCount + 4).toDouble() > 0);
}

void TestMonStatwindow::calculateOpensThePreview()
{
    auto guard = ScriptedDialogHandler::install();
    EnvironmentRecording r;
    r.count = 40;
    r.labels = { { 0, "A" }, { 20, "B" } };
    auto file = recording(r, QStringLiteral("calc"));
    MultiPlotWidget owner;
    QVERIFY(owner.load(file.get(), QStringLiteral("plotdata"), QString()));
    MonStatwindow w;
    w.setWindowTitle(QStringLiteral("Statistics - calc [*]"));
    w.loadFrom(&owner);
    const QString pdf = m_dir.filePath(QStringLiteral("calc.pdf"));
    // The file answer is queued before the preview opens, because exportToPDF() asks for the path
    // from inside the dialog callback.
    guard->handler->answerFile(pdf);
    // A failing QVERIFY leaves only the callback, not the test function. The flag is set at the
    // callback's end, so it stays false when a check failed or the preview did not open.
    bool checked = false;
    guard->handler->answerDialog(QDialog::Rejected, [&checked](QDialog *d) {
        auto *preview = qobject_cast<CustomPrintPreviewDialog *>(d);
        QVERIFY(preview);
        QCOMPARE(preview->windowTitle(), QStringLiteral("Statistics - calc"));
        QVERIFY(preview->csvExportAction()->isVisible());
        preview->exportToPDF();
        checked = true;
    });
    QVERIFY(action(w, "actionCalculate")->isEnabled());
    action(w, "actionCalculate")->trigger();
    QVERIFY(checked);
    QCOMPARE(guard->handler->dialogs.size(), 1);
    // Intervals of about 20 points are too short for an activity page, which leaves the five plot
    // pages.
    QCOMPARE(pdfPages(pdf), 5);
    QVERIFY(pdfText(pdf).contains(QStringLiteral("B/A (20)")));
}

void TestMonStatwindow::meditationAndTinyStacks()
{
    // A meditation stack: its mid area plot gets no page.
    MonStatwindow meditation;
    // Switches the stack to the meditation plots before a data set is added. The remainders in the
    // loop below make the values vary, so the intervals are not made of equal numbers.
    meditation.plots->createMedPlots();
    meditation.plots->addNewPlotData(QStringLiteral("calm"));
    for (int i = 0; i < 60; ++i)
        meditation.plots->addValues(1000 + i % 7, 0.5 + 0.01 * (i % 5), 1700000000 + i, false);
    meditation.plots->addLabel(QStringLiteral("A"), 0);
    meditation.plots->addLabel(QStringLiteral("B"), 30);
    const QString pdf = printToPdf(meditation, QStringLiteral("meditation.pdf"));
    // One page less than there are plots, because the mid area plot is left out; with 60 samples
    // there is no activity page to make up for it.
    QCOMPARE(pdfPages(pdf), meditation.plots->plotCount() - 1);
    QVERIFY(!pdfText(pdf).contains(QStringLiteral("Mid area")));

    // One sample: no intervals, no bars, no significance table, only the table's header rows.
    MonStatwindow tiny;
    // A lone sample without labels still prints its five plot pages, but has no interval to list,
    // so the table ends after its two header rows.
    tiny.plots->addNewPlotData(QStringLiteral("one"));
    tiny.plots->addValues(1000, 0.5, 1700000000, false);
    const QString onePdf = printToPdf(tiny, QStringLiteral("one.pdf"));
    QCOMPARE(pdfPages(onePdf), 5);
    QVERIFY(!pdfText(onePdf).contains(QStringLiteral("Student")));
    QCOMPARE(tiny.statTable.rowCount(), 2);

    // No data set at all: nothing painted, an empty table.
    MonStatwindow empty;
    // Puts in a cell as left over from an earlier printout. The row count of 0 afterwards shows
    // that printing empties the table even when there is nothing to paint.
    empty.statTable.set(3, 3, 1);
    printToPdf(empty, QStringLiteral("empty.pdf"));
    QCOMPARE(empty.statTable.rowCount(), 0);
}

void TestMonStatwindow::charts()
{
    MonStatwindow w;
    // One set of figures serves both charts: the activity chart draws the deviations, the other
    // one the means, so each is given its own numbers.
    QVector<StatLblData> figures(3);
    figures[0].deviation = 31.2;
    figures[1].deviation = 0;
    figures[2].deviation = 101;
    figures[0].mean = 12;
    figures[1].mean = 57;
    figures[2].mean = 33;
    // The caller owns the returned chart, hence the unique_ptr. The colour function is applied bar
    // by bar: 31.2 gives dark green, 0 dark blue and 101 red.
    std::unique_ptr<QPlotWidget> activity(w.createDevPlot(QStringLiteral("Activity Level of Environment"),
                                                          QStringLiteral("rel. units"), figures,
                                                          &MonStatwindow::GetActivityLevelColor));
    auto *bars = dynamic_cast<QPlotHistogram *>(activity->getPlot(0));
    QVERIFY(bars);
    QCOMPARE(bars->points().size(), 3);
    QCOMPARE(bars->points()[0].color, ProgramColors::PDarkGreen);
    QCOMPARE(bars->points()[1].color, ProgramColors::PDarkBlue);
    QCOMPARE(bars->points()[2].color, ProgramColors::PRed);
    QCOMPARE(bars->getMinimalProportion(), 2);

    std::unique_ptr<QPlotWidget> means(w.createPlot(QStringLiteral("Area"), QStringLiteral("PX"), figures));
    auto *meanBars = dynamic_cast<QPlotHistogram *>(means->getPlot(0));
    // A bar without a valid colour of its own is drawn with the brush of the histogram, so the
    // brush is what has to be checked here.
    QVERIFY(!meanBars->points()[0].color.isValid());
    QCOMPARE(meanBars->getBrush().color(), ProgramColors::PRed.darker(200));
    auto *axis = dynamic_cast<QPlotNumericAxis *>(means->getYAxis());
    // The axis has to enclose the smallest and the largest mean, 12 and 57, or bars would be cut
    // off.
    QVERIFY(axis->getStart() <= 12 && axis->getEnd() >= 57);
    QCOMPARE(axis->getMarksNumber(), 11);

    // One interval, or equal values, still get a value axis with a range.
    std::unique_ptr<QPlotWidget> flat(
        w.createPlot(QStringLiteral("Area"), QStringLiteral("PX"), figures.mid(0, 1)));
    auto *flatAxis = dynamic_cast<QPlotNumericAxis *>(flat->getYAxis());
    QVERIFY(flatAxis->getEnd() > flatAxis->getStart());
    std::unique_ptr<QPlotWidget> none(w.createPlot(QStringLiteral("Area"), QStringLiteral("PX"), {}));
    auto *noneAxis = dynamic_cast<QPlotNumericAxis *>(none->getYAxis());
    // Without figures there is no smallest or largest value to start from, so the test asks for
    // finite limits as well as for a range above zero.
    QVERIFY(std::isfinite(noneAxis->getStart()) && noneAxis->getEnd() > noneAxis->getStart());
}

void TestMonStatwindow::gridBlocksAndPages()
{
    const QString pdf = m_dir.filePath(QStringLiteral("grid.pdf"));
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // The paintable area in pixels at the printer's resolution, the units in which the painter
    // draws.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    QPainter painter(&printer);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(12);
    painter.setFont(font);
    const QFontMetrics metrics = painter.fontMetrics();
    const int fh = metrics.height();
    const int rh = 5 * fh / 4;
    // These heights repeat the grid's own measures in whole numbers: a row is 5/4 of the font
    // height, and a block is three rows and a gap of 5/16 of it. With a font height of 16 a row is
    // 20, the gap 5 and a block 65.
    const int bh = 3 * rh + 5 * fh / 16;

    // The column is as wide as its widest text plus one digit as margin. The metrics were taken
    // after the font was set on the painter, so they fit what is drawn.
    const int columnWidth = metrics.horizontalAdvance(QStringLiteral("Interval 99 (12:34)"))
        + metrics.horizontalAdvance(QLatin1Char('0'));
    // Three blocks' worth of columns.
    const int perBlock = page.width() / columnWidth;
    // One column more than two blocks can hold forces a third: with 4 columns in a block there are
    // 9, split into 4, 4 and 1.
    const int columns = 2 * perBlock + 1;
    QStringList cells;
    // The cells are listed row by row. The middle row holds the long texts, and c % 90 + 10 keeps
    // their number at two digits, so no cell is wider than the text measured above.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < columns; ++c)
            cells.append(r == 1 ? QStringLiteral("Interval %1 (12:34)").arg(c % 90 + 10)
                                : QString::number(c + 1));

    // Room below: the table goes on in blocks under each other on the same page.
    QRect drawn;
    const QRect top(0, 0, page.width(), page.height() / 2);
    MonStatwindow::paintGrid(painter, &printer, top, cells, {}, Qt::black, 3, columns, drawn);
    QCOMPARE(drawn.top(), 0);
    // Three blocks of three rows with a gap between each two: at a row of 20 and a gap of 5 that
    // is 180 + 10 = 190.
    QCOMPARE(drawn.height(), 3 * 3 * rh + 2 * (bh - 3 * rh));
    QVERIFY(drawn.right() <= page.width());

    // No room for a second block: the rest goes to the top of a new page.
    printer.newPage();
    const QRect low(0, page.height() - 2 * bh, page.width(), 2 * bh);
    MonStatwindow::paintGrid(painter, &printer, low, cells, {}, Qt::black, 3, columns, drawn);
    // After the page change the drawn area describes only the new page: it starts at the top and
    // holds the two remaining blocks with one gap between them.
    QCOMPARE(drawn.top(), 0);
    QCOMPARE(drawn.height(), 2 * 3 * rh + (bh - 3 * rh));
    // The PDF is complete only once the painter has ended, so this comes before the pages are
    // counted. They are the first page, the one asked for above and the one paintGrid() began.
    painter.end();
    QCOMPARE(pdfPages(pdf), 3);
}

void TestMonStatwindow::exportFailure()
{
    auto guard = ScriptedDialogHandler::install();
    MonStatwindow w;
    // Gives the export something to write, so the failures below come from the cancelled question
    // and the path, not from an empty table.
    w.statTable.set(0, 0, QStringLiteral("x"));
    // Cancelled: nothing written, nothing said.
    QVERIFY(!exportTable(w));
    QVERIFY(guard->handler->messageRequests.isEmpty());
    // A folder that does not exist: the failure is said.
    guard->handler->answerFile(m_dir.filePath(QStringLiteral("missing/folder/table.csv")));
    QVERIFY(!exportTable(w));
    QCOMPARE(guard->handler->messageRequests.size(), 1);
    QCOMPARE(guard->handler->messageRequests.first().kind, MessageRequest::Warning);
}

// Every handler of the form, as its meta-object lists them, is a private slot that the form
// connects by name, once; the handlers it must have are named.
void TestMonStatwindow::formHandlers()
{
    // Created before the window, since the connections by name are made, and complained about,
    // during its construction.
    ByNameWarnings warnings;
    MonStatwindow w(nullptr);
    // Every handler of the form found its child: Qt says so only with a warning.
    QCOMPARE(warnings.messages(), QStringList());
    QCOMPARE(byNameHandlerFaults(&w,
                                 { "on_SB_valueChanged(int)", "on_actionTo_begin_triggered()",
                                   "on_actionTo_end_triggered()", "on_actionPrevious_triggered()",
                                   "on_actionNext_triggered()", "on_actionZoomIn_triggered()",
                                   "on_actionZoomOut_triggered()", "on_actionZoomInVertical_triggered()",
                                   "on_actionZoomOutVertical_triggered()", "on_actionEdit_labels_triggered()",
                                   "on_actionCalculate_triggered()" }),
             QString());
}

// Signatures are written in the form the meta-object stores them, without blanks, as in
// "QPrinter*". An empty signal marks a slot that has no connection to check while the preview is
// closed.
void TestMonStatwindow::signalHandlers_data()
{
    QTest::addColumn<QByteArray>("handler");
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("scroll bar") << QByteArray("updateScrollBar(int,int,int,int)")
                                << QByteArray("visibleAreaChanged(int,int,int,int)");
    QTest::newRow("label") << QByteArray("rightClicked(int)") << QByteArray("rightClicked(int)");
    // Connected to the statistics preview while it is open.
    QTest::newRow("pages") << QByteArray("paintRequested(QPrinter*)") << QByteArray();
    QTest::newRow("export") << QByteArray("onExport()") << QByteArray();
}

// The plot stack's two signals reach private slots of the window.
void TestMonStatwindow::signalHandlers()
{
    QFETCH(QByteArray, handler);
    QFETCH(QByteArray, signal);
    MonStatwindow w(nullptr);
    // With an empty signal both the sender and the signal are passed as null, so that row checks
    // the slot without a connection; the other rows use the plot stack as sender.
    QCOMPARE(signalHandlerFault(&w, handler.constData(), QMetaMethod::Private, signal.isEmpty() ? nullptr : w.plots,
                                signal.isEmpty() ? nullptr : signal.constData()),
             QString());
}

void TestMonStatwindow::narrowedToolBarShowsMore_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

// A statistics window the user narrows keeps its last actions behind the themed extension button,
// pointing the reading way.
void TestMonStatwindow::narrowedToolBarShowsMore()
{
    QFETCH(bool, rightToLeft);
    // The direction holds for the whole application, so it is set before the window is built. The
    // guard puts it back even when a failed check leaves the function early, which keeps the next
    // row from inheriting it.
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    MonStatwindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Narrows the window to the least width its layout suggests, where the tool bar has no room
    // for its last action.
    w.resize(w.minimumSizeHint().width(), w.height());
    auto *bar = w.findChild<QToolBar *>(QStringLiteral("mainToolBar"));
    QVERIFY(bar);
    // The tool bar lays itself out again only as events are handled, so the check is repeated
    // until the last button is hidden or the time is up.
    QTRY_VERIFY(!bar->widgetForAction(bar->actions().last())->isVisible());
    ToolBarOverflow::check(bar);
}

QTEST_MAIN(TestMonStatwindow)
#include "tst_monstatwindow.moc"
