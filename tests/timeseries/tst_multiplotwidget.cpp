/*
 * Drives a MultiPlotWidget from outside and compares its numbers, texts and pixels with values the
 * tests work out themselves. Samples come from two fixed formulas that feed() turns into one
 * reading a second, so an expected value can be recomputed from its index. Each test builds its
 * own stacks; what they share is application-wide, namely the AppConfig instance, the font and,
 * for a while, the translator and layout direction. Exports pass through a scripted file dialog
 * and come back through readTable(). Tests of geometry paint onto an image or wait for an exposed
 * window before they ask for rectangles, because those describe the last painting.
 */
#include "appconfig.h"
#include "datafile.h"
#include "datatable.h"
#include "drawingutils.h"
#include "legendwidget.h"
#include "lineplotwidget.h"
#include "lumetraresources.h"
#include "multiplotwidget.h"
#include "scripteddialoghandler.h"

#include <QtTest>

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>

// The stack of line plots: its plots and menu, feeding a recording with the derived series,
// loading and saving scan documents, table export read back by Python, selection in step,
// visibility with its fallback, settings and pictures.
class TestMultiPlotWidget : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this slot once before the others, which follow in the order declared here. A
    // slot ending in _data is not a test: it supplies the rows for the slot of the same name
    // without the ending, so the two names have to change together.
    void initTestCase();
    void plotsAndMenu();
    void feedingDerivesSeries();
    void loadAndSave();
    void loadNeedsBothMeasuredSeries();
    void tables();
    void exportFiles_data();
    void exportFiles();
    void tenHourRecording();
    void selectionInStep();
    void deleteAndUndoRecompute();
    void keepSelectionAndPrintCopy();
    void visibilityFallback();
    void settings();
    void painting();
    void plotsShareOneTimeAxis();
    void recordingTextsShowWhole_data();
    void recordingTextsShowWhole();

private:
    // The default start makes the first sample read 12:26:40, a text that several table checks
    // expect literally.
    static void feed(MultiPlotWidget &stack, int count, int firstTime = 1600000000);
    static QJsonArray readTable(const QString &path);
    // Holds the settings file for the whole run. As a member it lives as long as the test object,
    // and the folder is removed with it.
    QTemporaryDir m_home;
};

// The font is fixed because several tests compare margins and text rectangles measured with it.
// The settings go to the temporary folder, so saveToConfig() in a test leaves the user's own
// settings alone.
void TestMultiPlotWidget::initTestCase()
{
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    AppConfig::instance()->load(m_home.filePath(QStringLiteral("config.ini")));
}

// Stays between 960 and 1070 and depends on the index alone: areaAt(0) is exactly 1000, areaAt(7)
// about 1041.96. Neighbouring values differ, so a series shifted by a sample shows up in a
// comparison.
static double areaAt(int i)
{
    return 1000 + 40 * std::sin(i * 0.37) + 3 * (i % 11);
}

// Repeats every 13 samples from 50 to 62; intensityAt(7) is 57 and intensityAt(30) is 54, since 30
// % 13 is 4.
static double intensityAt(int i)
{
    return 50 + (i % 13);
}

// The values start again at index 0 on each call while only the times move with firstTime. A
// second call on the same stack therefore repeats the value pattern from its beginning, and sample
// i of that call still has the value areaAt(i).
void TestMultiPlotWidget::feed(MultiPlotWidget &stack, int count, int firstTime)
{
    for (int i = 0; i < count; ++i)
        stack.addValues(areaAt(i), intensityAt(i), firstTime + i, false);
}

// Reading the file with Python checks an export independently of the program's own table code. The
// script is found through LUMETRA_SOURCE_DIR, so the variable has to be set for the export tests
// to pass.
QJsonArray TestMultiPlotWidget::readTable(const QString &path)
{
    QProcess process;
    process.start(
        QStringLiteral("/usr/bin/python3"),
        { qEnvironmentVariable("LUMETRA_SOURCE_DIR") + QStringLiteral("/tests/timeseries/readtable.py"),
          path });
    // A process that did not start, ran longer than a minute or ended with an error gives an empty
    // array after its error output is logged. Callers have to check for rows, or their count,
    // before relying on the contents.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning().noquote() << process.readAllStandardError();
        return QJsonArray();
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput()).array();
}

// Fixes the order that the other tests address by number: 0 area, 1 intensity, 2 energy, 3 area
// deviation, 4 entropy.
void TestMultiPlotWidget::plotsAndMenu()
{
    MultiPlotWidget stack;
    QStringList titles;
    for (QAction *action : stack.getSelectPlotsMenu()->actions()) {
        titles << action->text();
        QVERIFY(action->isChecked());
        QVERIFY(action->isVisible());
    }
    QCOMPARE(titles, (QStringList { "Area", "Intensity", "Energy", "Area deviation", "Entropy" }));
    QCOMPARE(stack.plotInfo(2).plot->getYAxisLabel(), QStringLiteral("10E-2 J"));
    QCOMPARE(stack.plotInfo(1).plot->getYAxisLabel(), QStringLiteral("R.U."));
    QCOMPARE(stack.plotInfo(0).plot->getXAxisLabel(), QStringLiteral("Time"));
    QCOMPARE(stack.getScaleX(), 10);
    // The two meditation plots are appended, so indexes 0 to 4 keep their meaning. Index 5 carries
    // the title "Entropy" as well, but is a measured series, while index 4 is the derived one. The
    // "Mid area" plot starts hidden, with its action storing its own index, 6.
    stack.createMedPlots();
    const QList<QAction *> actions = stack.getSelectPlotsMenu()->actions();
    QCOMPARE(actions.size(), 7);
    QCOMPARE(actions[5]->text(), QStringLiteral("Entropy"));
    QCOMPARE(actions[6]->text(), QStringLiteral("Mid area"));
    QVERIFY(!actions[6]->isVisible());
    QCOMPARE(actions[6]->data().toInt(), 6);
    // A lookup for "plotm" has to give the derived entropy at index 4 even with the meditation
    // plots present; an unknown name gives null.
    QCOMPARE(stack.searchBySaveName(QStringLiteral("plotm")), &stack.plotInfo(4));
    QVERIFY(stack.plotInfo(4).isDerived());
    QVERIFY(!stack.plotInfo(5).isDerived());
    QVERIFY(stack.searchBySaveName(QStringLiteral("none")) == nullptr);
}

// Covers the difference between live feeding, where the entropy counts from the moment started()
// was called, and a full recalculation, where it counts from the first sample.
void TestMultiPlotWidget::feedingDerivesSeries()
{
    MultiPlotWidget stack;
    stack.addNewPlotData(QStringLiteral("rec"));
    feed(stack, 100);
    stack.started();
    // started() notes the index of the newest sample: after 100 samples that is 99.
    QCOMPARE(stack.plotInfo(4).calcData.toMap().value(QStringLiteral("startindex")).toInt(), 99);
    for (int i = 100; i < 320; ++i)
        stack.addValues(areaAt(i), intensityAt(i), 1600000000 + i, false);
    // These pointers are read again after recalcGraphs(), so the test relies on a recalculation
    // refilling the same data sets and not replacing them.
    const LineDataSet *energy = stack.plotInfo(2).plot->getDataSet(0);
    const LineDataSet *deviation = stack.plotInfo(3).plot->getDataSet(0);
    const LineDataSet *entropy = stack.plotInfo(4).plot->getDataSet(0);
    QCOMPARE(energy->count(), 320);
    // Energy is area times intensity times 4e-6. For sample 7 that is about 1041.96 * 57 * 4e-6,
    // or roughly 0.2376.
    QVERIFY(qFuzzyCompare(energy->points()[7].value, areaAt(7) * intensityAt(7) * 4 * 1e-6));
    QCOMPARE(energy->points()[7].time, 1600000007u);
    // A derived series holds a gap where it has too little history, so its points keep the same
    // indexes as the measured ones. The deviation gets its first value at index 20.
    QCOMPARE(deviation->points()[19].value, LinePlotValue::GapValue);
    QVERIFY(deviation->points()[20].isValid());
    // The live entropy needs 180 samples after the start index: 99 + 180 = 279 is the first valid
    // point.
    QCOMPARE(entropy->points()[278].value, LinePlotValue::GapValue);
    QVERIFY(entropy->points()[279].isValid());
    // Recalculated, the same 180 samples are counted from index 0, so points 180 to 278, which
    // were gaps before, now have values. The count stays at 320.
    stack.recalcGraphs();
    QCOMPARE(entropy->points()[179].value, LinePlotValue::GapValue);
    QVERIFY(entropy->points()[180].isValid());
    QCOMPARE(entropy->count(), 320);
    // With a sample a second, the span from index 0 to the last of 320 samples is 319 seconds.
    // Index 320 lies past the end and gives 0.
    QCOMPARE(stack.getSelectedExpLength(0), 319);
    QCOMPARE(stack.getSelectedExpLength(320), 0);

    // Labels reach every plot; the derived series recomputed later carry them too.
    stack.addLabel(QStringLiteral("Start"), 5);
    stack.recalcGraphs();
    QCOMPARE(stack.plotInfo(3).plot->getDataSet(0)->getLabel(5), QStringLiteral("Start"));
    // Clearing drops the noted start index along with the values, but leaves one empty data set in
    // the area plot.
    stack.clearAll();
    QVERIFY(!stack.plotInfo(4).calcData.isValid());
    QCOMPARE(stack.getMaxValuesCount(), 0);
    QCOMPARE(stack.plotInfo(0).plot->getDataSetCount(), 1);
}

// Follows a recording through its stored text into another stack, and shows which series are
// stored and which are rebuilt on loading.
void TestMultiPlotWidget::loadAndSave()
{
    MultiPlotWidget recorder;
    recorder.createMedPlots();
    recorder.addNewPlotData(QStringLiteral("rec"));
    feed(recorder, 250);
    // The measured meditation entropy is fed by its window, not by addValues.
    QCOMPARE(recorder.plotInfo(5).plot->getMaxValuesCount(), 0);
    DataFile file;
    file.setComments(QStringLiteral("calm"));
    QVERIFY(recorder.save(&file, QStringLiteral("meddata"), false));
    // Only measured series are written. The "plotm" entry is there although its series has no
    // points, because an empty series still yields some text; that is why the viewer below finds
    // an entry to read.
    for (const char *name : { "plots", "plote", "plotm" })
        QVERIFY2(!file.stringData(QStringLiteral("meddata"), QString::fromLatin1(name)).isEmpty(), name);
    for (const char *name : { "ploten", "plotdev", "plotmids" })
        QVERIFY2(file.stringData(QStringLiteral("meddata"), QString::fromLatin1(name)).isEmpty(), name);

    // A stored energy series is used as it is; without it the energy is recomputed.
    LineDataSet fakeEnergy;
    // A constant 7 cannot be mistaken for a computed energy, which is about 0.24 at point 10, so
    // the check further down tells a stored series from a recomputed one.
    for (int i = 0; i < 250; ++i)
        fakeEnergy.addValue(7, 1600000000 + i);
    QString energyText;
    fakeEnergy.saveToString(energyText);

    MultiPlotWidget viewer;
    QVERIFY(viewer.load(&file, QStringLiteral("meddata"), QStringLiteral("scan 1")));
    QCOMPARE(viewer.plotInfo(2).plot->getDataSet(0)->points()[10].value,
             areaAt(10) * intensityAt(10) * 4 * 1e-6);
    QCOMPARE(viewer.plotInfo(0).plot->getDataSet(0)->name(), QStringLiteral("scan 1"));
    QCOMPARE(viewer.plotInfo(0).plot->getDataSet(0)->comments(), QStringLiteral("calm"));
    // A loaded recording has no start moment of its own, so the start index is 0, as in a full
    // recalculation.
    QCOMPARE(viewer.plotInfo(4).calcData.toMap().value(QStringLiteral("startindex")).toInt(), 0);
    // The stored "plotm" is the meditation window's own entropy: a stack without it reads it into
    // its derived entropy (empty here) instead of recomputing.
    QCOMPARE(viewer.plotInfo(4).plot->getDataSet(0)->count(), 0);
    QCOMPARE(viewer.plotInfo(3).plot->getDataSet(0)->count(), 250);

    // Loading into a stack that already holds a recording adds a second data set beside the first,
    // so the new values are read from set 1.
    file.setSaveData(QStringLiteral("meddata"), QStringLiteral("ploten"), energyText);
    QVERIFY(viewer.load(&file, QStringLiteral("meddata"), QStringLiteral("scan 2")));
    QCOMPARE(viewer.plotInfo(2).plot->getDataSetCount(), 2);
    QCOMPARE(viewer.plotInfo(2).plot->getDataSet(1)->points()[10].value, 7.0);
}

// Stores the area without the intensity. Loading has to fail as a whole: no plot may be left with
// a data set, not even the area plot whose series was there.
void TestMultiPlotWidget::loadNeedsBothMeasuredSeries()
{
    MultiPlotWidget recorder;
    recorder.addNewPlotData(QStringLiteral("rec"));
    feed(recorder, 30);
    DataFile file;
    recorder.plotInfo(0).plot->save(&file, QStringLiteral("plotdata"), QStringLiteral("plots"), false);
    MultiPlotWidget viewer;
    QVERIFY(!viewer.load(&file, QStringLiteral("plotdata"), QString()));
    for (int i = 0; i < viewer.plotCount(); ++i)
        QCOMPARE(viewer.plotInfo(i).plot->getDataSetCount(), 0);
}

// Pins down the cell layout of both table forms, which the export tests below then find again in
// the files.
void TestMultiPlotWidget::tables()
{
    MultiPlotWidget stack;
    stack.addNewPlotData(QStringLiteral("first"));
    feed(stack, 25);
    stack.addLabel(QStringLiteral("Start"), 2);
    DataTable one;
    stack.createTable(one, 0, false, false);
    // One heading row and 25 samples make 26 rows; time, label and the five plots make 7 columns.
    // The expected time texts are the UTC reading of 1600000000.
    QCOMPARE(one.rowCount(), 26);
    QCOMPARE(one.columnCount(), 7);
    QCOMPARE(one.at(0, 0).toString(), QStringLiteral("13.09.2020"));
    QCOMPARE(one.at(0, 1).toString(), QStringLiteral("Label"));
    QCOMPARE(one.at(0, 2).toString(), QStringLiteral("Area"));
    QCOMPARE(one.at(0, 6).toString(), QStringLiteral("Entropy"));
    QCOMPARE(one.at(1, 0).toString(), QStringLiteral("12:26:40"));
    // The heading takes row 0, so the label on sample 2 stands in row 3.
    QCOMPARE(one.at(3, 1).toString(), QStringLiteral("Start"));
    QCOMPARE(one.at(1, 2).toDouble(), areaAt(0));
    // Gaps of the derived series are written as 0.
    QCOMPARE(one.at(1, 5).toDouble(), 0.0);
    QCOMPARE(one.at(1, 6).toDouble(), 0.0);

    stack.addNewPlotData(QStringLiteral("second"));
    feed(stack, 10, 1600100000);
    // With several recordings each call adds a block of seven columns. The name stands in row 0,
    // the column titles in row 2 and the samples from row 3 on. The second block starts at column
    // 7, which puts its area at 7 + 2 = 9.
    DataTable two;
    stack.createTable(two, 0, true, true);
    stack.createTable(two, 1, true, true);
    QCOMPARE(two.at(0, 0).toString(), QStringLiteral("first"));
    QCOMPARE(two.at(2, 2).toString(), QStringLiteral("Area"));
    QCOMPARE(two.at(3, 0).toString(), QStringLiteral("12:26:40"));
    QCOMPARE(two.at(0, 7).toString(), QStringLiteral("second"));
    QCOMPARE(two.at(2, 9).toString(), QStringLiteral("Area"));
    // The rows add up although the blocks stand side by side: 3 heading rows, 25 samples of the
    // first recording and 10 of the second make 38.
    QCOMPARE(two.rowCount(), 3 + 35);
}

// The suffix becomes part of the chosen file name, and that is all that tells the export which
// format to write.
void TestMultiPlotWidget::exportFiles_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("sets");
    QTest::newRow("csv, one recording") << "csv" << 1;
    QTest::newRow("xlsx, one recording") << "xlsx" << 1;
    QTest::newRow("csv, two recordings") << "csv" << 2;
    QTest::newRow("xlsx, two recordings") << "xlsx" << 2;
}

void TestMultiPlotWidget::exportFiles()
{
    QFETCH(QString, suffix);
    QFETCH(int, sets);
    auto guard = ScriptedDialogHandler::install();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plots.") + suffix);
    // Scripts the answer for one file dialog. The first exportData() uses it up, so the calls at
    // the end of the test find no file chosen and have to return false.
    guard->handler->answerFile(path);
    MultiPlotWidget stack;
    stack.addNewPlotData(QStringLiteral("first"));
    feed(stack, 30);
    if (sets == 2) {
        stack.addNewPlotData(QStringLiteral("second"));
        feed(stack, 12);
    }
    QVERIFY(stack.exportData(nullptr, QStringLiteral("plots")));
    const QJsonArray rows = readTable(path);
    QVERIFY(!rows.isEmpty());
    // With two recordings two more rows stand above the column titles, so every row checked below
    // moves down by r0.
    const int r0 = sets == 2 ? 2 : 0;
    QCOMPARE(rows[r0].toArray()[1].toString(), QStringLiteral("Label"));
    QCOMPARE(rows[r0].toArray()[2].toString(), QStringLiteral("Area"));
    QCOMPARE(rows[r0 + 1].toArray()[0].toString(), QStringLiteral("12:26:40"));
    // The area may arrive as text or as a number, depending on the file format, so both are
    // accepted. The tolerance of 0.006 leaves room for rounding to two decimals, which is off by
    // at most 0.005.
    const QJsonValue area = rows[r0 + 1].toArray()[2];
    const double areaValue = area.isString() ? area.toString().toDouble() : area.toDouble();
    QVERIFY(qAbs(areaValue - areaAt(0)) < 0.006);
    if (sets == 2) {
        QCOMPARE(rows[0].toArray()[0].toString(), QStringLiteral("first"));
        QCOMPARE(rows[0].toArray()[7].toString(), QStringLiteral("second"));
        QCOMPARE(rows[2].toArray()[9].toString(), QStringLiteral("Area"));
    }

    // Cancelling the file choice writes nothing.
    MultiPlotWidget empty;
    QVERIFY(!empty.exportData(nullptr, QStringLiteral("x")));
    QVERIFY(!stack.exportData(nullptr, QStringLiteral("plots")));
}

// Uses a long recording to check index arithmetic, scrolling limits and row counts at a size the
// other tests do not reach. The series are stored as text first, so the test passes through load()
// and its recalculation instead of addValues().
void TestMultiPlotWidget::tenHourRecording()
{
    // Ten hours at one image a second: stored, loaded, recomputed, drawn and exported.
    constexpr int Samples = 36000;
    LineDataSet area, intensity;
    for (int i = 0; i < Samples; ++i) {
        area.addValue(areaAt(i), 1600000000 + i);
        intensity.addValue(intensityAt(i), 1600000000 + i);
    }
    area.addLabel(QStringLiteral("Start"), 180);
    DataFile file;
    QString text;
    area.saveToString(text);
    file.setSaveData(QStringLiteral("plotdata"), QStringLiteral("plots"), text);
    intensity.saveToString(text);
    file.setSaveData(QStringLiteral("plotdata"), QStringLiteral("plote"), text);

    MultiPlotWidget stack;
    stack.resize(1200, 900);
    QVERIFY(stack.load(&file, QStringLiteral("plotdata"), QString()));
    QCOMPARE(stack.getMaxValuesCount(), Samples);
    // The derived entropy has to reach the very last sample, not stop somewhere in the long
    // series.
    QVERIFY(stack.plotInfo(4).plot->getDataSet(0)->points()[Samples - 1].isValid());
    QImage image(1200, 900, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        stack.paintTo(painter, image.rect(), false, false);
    }
    QCOMPARE(stack.plotInfo(0).plot->getGraphRect().width(),
             Samples * stack.plotInfo(0).plot->getPointStep());
    // A position far beyond the end is held at the graph's width minus the view's width, so the
    // last sample stands at the right edge and no empty space follows it.
    stack.setViewPositionX(1 << 30, true);
    QCOMPARE(stack.plotInfo(0).plot->getViewPositionX(),
             stack.plotInfo(0).plot->getGraphRect().width() - stack.plotInfo(0).plot->getViewRect().width());

    auto guard = ScriptedDialogHandler::install();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ten hours.csv"));
    guard->handler->answerFile(path);
    QVERIFY(stack.exportData(nullptr, QStringLiteral("ten hours")));
    const QJsonArray rows = readTable(path);
    // The heading shifts everything by one: label index 180 is in row 181, and the last sample,
    // 35999, is in row 36000. Its time is 12:26:40 plus 9:59:59, which is 22:26:39.
    QCOMPARE(rows.size(), Samples + 1);
    QCOMPARE(rows[181].toArray()[1].toString(), QStringLiteral("Start"));
    QCOMPARE(rows[Samples].toArray()[0].toString(), QStringLiteral("22:26:39"));
}

// Drags with the right button over the intensity plot alone and expects every plot in the stack to
// take over the same block.
void TestMultiPlotWidget::selectionInStep()
{
    MultiPlotWidget stack;
    stack.resize(600, 900);
    stack.setCanMouseSelect(true);
    stack.addNewPlotData(QStringLiteral("rec"));
    feed(stack, 40);
    LinePlotWidget *intensity = stack.plotInfo(1).plot;
    // The stack is never shown here, so the plot is sized and painted by hand. Without that
    // painting the drawing rectangle used for the mouse positions would not match the plot.
    intensity->resize(600, 180);
    QImage image(600, 180, QImage::Format_ARGB32);
    {
        QPainter painter(&image);
        intensity->paintTo(painter, intensity->contentsRect(), false, false);
    }
    QSignalSpy selection(&stack, &MultiPlotWidget::selectionChanged);
    QSignalSpy clicked(&stack, &MultiPlotWidget::rightClicked);
    const QRect area = intensity->getDrawRect();
    const int step = intensity->getPointStep();
    QTest::mousePress(intensity, Qt::RightButton, Qt::NoModifier,
                      QPoint(area.left() + 4 * step + 1, area.center().y()));
    QTest::mouseRelease(intensity, Qt::RightButton, Qt::NoModifier,
                        QPoint(area.left() + 9 * step + 1, area.center().y()));
    // The press at the fourth step sets the block to 4 and reports the click there, and the
    // release at the ninth step moves its end to 9. Press and release each announce the selection
    // once, hence two signals; clearSelection(true) below adds the third.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 4);
    QCOMPARE(selection.count(), 2);
    for (int i = 0; i < stack.plotCount(); ++i) {
        QCOMPARE(stack.plotInfo(i).plot->getBlockBegin(), 4);
        QCOMPARE(stack.plotInfo(i).plot->getBlockEnd(), 9);
    }
    QVERIFY(stack.isBlockSelected());
    stack.clearSelection(true);
    QVERIFY(!stack.isBlockSelected());
    QCOMPARE(selection.count(), 3);
}

// The block is inclusive at both ends: 10 to 29 are 20 samples, which leaves 40 of 60.
void TestMultiPlotWidget::deleteAndUndoRecompute()
{
    MultiPlotWidget stack;
    stack.addNewPlotData(QStringLiteral("rec"));
    feed(stack, 60);
    for (int i = 0; i < stack.plotCount(); ++i) {
        stack.plotInfo(i).plot->setBlockBegin(10);
        stack.plotInfo(i).plot->setBlockEnd(29);
    }
    QSignalSpy selection(&stack, &MultiPlotWidget::selectionChanged);
    stack.deleteSelectedBlock();
    QCOMPARE(selection.count(), 1);
    QCOMPARE(stack.plotInfo(0).plot->getDataSet(0)->count(), 40);
    // Kept across undo(), so the energy series has to be refilled in place both when the block is
    // deleted and when it comes back.
    const LineDataSet *energy = stack.plotInfo(2).plot->getDataSet(0);
    QCOMPARE(energy->count(), 40);
    // Recomputed from the shortened area series: point 10 is now image 30.
    QVERIFY(qFuzzyCompare(energy->points()[10].value, areaAt(30) * intensityAt(30) * 4 * 1e-6));
    stack.undo();
    QCOMPARE(stack.plotInfo(0).plot->getDataSet(0)->count(), 60);
    QCOMPARE(energy->count(), 60);
    QVERIFY(qFuzzyCompare(energy->points()[10].value, areaAt(10) * intensityAt(10) * 4 * 1e-6));
}

// A copy can be cut down to its selection without touching the stack it was made from. The
// selection has to travel with assign(), as the copy never sets one itself.
void TestMultiPlotWidget::keepSelectionAndPrintCopy()
{
    MultiPlotWidget stack;
    stack.addNewPlotData(QStringLiteral("rec"));
    feed(stack, 50);
    for (int i = 0; i < stack.plotCount(); ++i) {
        stack.plotInfo(i).plot->setBlockBegin(20);
        stack.plotInfo(i).plot->setBlockEnd(30);
    }
    MultiPlotWidget copy;
    copy.assign(&stack);
    copy.deleteUnselected(false);
    // 20 to 30 inclusive are 11 samples. The derived series are cut to the same length, so all
    // plots still share one set of indexes.
    QCOMPARE(copy.plotInfo(0).plot->getDataSet(0)->count(), 11);
    QCOMPARE(copy.plotInfo(4).plot->getDataSet(0)->count(), 11);
    QCOMPARE(stack.plotInfo(0).plot->getDataSet(0)->count(), 50);

    // Here the argument is true and the step can be undone. It removes two pieces, samples 0 to 19
    // and 31 to 49; checking every time afterwards proves that both return to their old places and
    // in order.
    stack.deleteUnselected(true);
    QCOMPARE(stack.plotInfo(1).plot->getDataSet(0)->count(), 11);
    stack.undo();
    // One step puts back both sides of the kept block.
    const LineDataSet *area = stack.plotInfo(0).plot->getDataSet(0);
    QCOMPARE(area->count(), 50);
    for (int i = 0; i < 50; ++i)
        QCOMPARE(area->points()[i].time, quint32(1600000000 + i));
    QCOMPARE(stack.plotInfo(2).plot->getDataSet(0)->count(), 50);
}

// The last argument decides whether the stack may end up with nothing shown: with false one plot
// stays visible, with true even the last one goes.
void TestMultiPlotWidget::visibilityFallback()
{
    MultiPlotWidget stack;
    stack.resize(400, 600);
    // isVisible() on a plot is true only while its parent window is shown, so the test needs a
    // real window before it can check anything.
    stack.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stack));
    for (int i = 1; i < stack.plotCount(); ++i)
        stack.setVisiblePlot(i, false, false);
    QAction *first = stack.getSelectPlotsMenu()->actions().constFirst();
    first->trigger(); // unchecks the only visible plot
    QVERIFY(first->isChecked());
    QVERIFY(stack.plotInfo(0).plot->isVisible());
    // Hiding with true leaves no plot at all, and the queries have to cope: no first visible plot,
    // and a total width of 0.
    stack.setVisiblePlot(0, false, true);
    QVERIFY(!first->isChecked());
    QVERIFY(!stack.plotInfo(0).plot->isVisible());
    QVERIFY(stack.findFirstVisible() == nullptr);
    QCOMPARE(stack.getTotalWidth(), 0);
    stack.setVisibleAll(true, true);
    // Hiding all of them with false leaves one plot standing, and it is the last, not the first.
    stack.setVisibleAll(false, false);
    QVERIFY(stack.plotInfo(stack.plotCount() - 1).plot->isVisible());
    QVERIFY(!stack.plotInfo(0).plot->isVisible());
    stack.setVisiblePlot(QStringLiteral("plote"), true, false);
    QVERIFY(stack.plotInfo(1).plot->isVisible());
    // An index outside the stack has to be ignored; the test only needs the call to return.
    stack.setVisiblePlot(99, false, false);
}

// A group with nothing stored has to leave the present visibility alone, so the hidden intensity
// is still hidden after loading.
void TestMultiPlotWidget::settings()
{
    MultiPlotWidget stack;
    stack.setVisiblePlot(1, false, true);
    stack.loadFromConfig(QStringLiteral("nothingstored"));
    QVERIFY(!stack.plotInfo(1).action->isChecked());
    QVERIFY(stack.plotInfo(0).action->isChecked());
    stack.setGraduation(5);
    stack.saveToConfig(QStringLiteral("envplotsget"));
    AppConfig::instance()->beginGroup(QStringLiteral("envplotsget"));
    // Each fallback passed here is the opposite of the expected value, so a key that was never
    // written fails the check instead of passing by chance. The group is closed again before the
    // second stack loads, since both use the same AppConfig instance.
    QVERIFY(!AppConfig::instance()->boolValue(QStringLiteral("plote_visible"), true));
    QVERIFY(AppConfig::instance()->boolValue(QStringLiteral("ploten_visible"), false));
    QCOMPARE(AppConfig::instance()->intValue(QStringLiteral("Graduation"), 0), 5);
    AppConfig::instance()->endGroup();
    MultiPlotWidget other;
    other.loadFromConfig(QStringLiteral("envplotsget"));
    QVERIFY(!other.plotInfo(1).action->isChecked());
    QCOMPARE(other.getGraduation(), 5);
}

void TestMultiPlotWidget::painting()
{
    MultiPlotWidget stack;
    stack.resize(700, 900);
    stack.addNewPlotData(QStringLiteral("rec"));
    feed(stack, 400);
    stack.started();
    stack.recalcGraphs();
    stack.addLabel(QStringLiteral("Start"), 3);
    // Off screen there is no picture, but painting works.
    QVERIFY(stack.getAsPicture(false).isNull());
    // Leaves three plots: area, intensity and entropy. They share 100 rows of pixels, 33 each, at
    // 0 to 32, 33 to 65 and 66 to 98. Row 99 is the remainder and stays unpainted.
    for (int i = 2; i < 4; ++i)
        stack.setVisiblePlot(i, false, true);
    const QColor magenta(255, 0, 255);
    QImage image(400, 100, QImage::Format_ARGB32);
    // Magenta is a colour to tell apart from the plots' white background, so a pixel still showing
    // it was not painted.
    image.fill(magenta);
    {
        QPainter painter(&image);
        stack.paintTo(painter, image.rect(), false, false);
    }
    QCOMPARE(stack.plotInfo(0).plot->getDrawRect().bottom() < 33, true);
    QVERIFY(stack.plotInfo(4).plot->getDrawRect().top() >= 66);
    QCOMPARE(QColor(image.pixel(200, 98)), QColor(Qt::white));
    QCOMPARE(QColor(image.pixel(200, 99)), magenta);

    stack.setVisibleAll(true, true);
    LegendWidget legend;
    stack.setLegendWidget(&legend);
    stack.prepareAll();
    // The legend lists recordings, not plots: five plots with one data set give one entry.
    QCOMPARE(legend.count(), 1);
    stack.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stack));
    const QPixmap picture = stack.getAsPicture(false);
    QVERIFY(!picture.isNull());
    const LinePlotWidget *last = stack.plotInfo(4).plot;
    // The legend stands beside the plots in the picture, so it adds to the width, while the height
    // is that of the taller of the two columns.
    QVERIFY(picture.width() > last->width() + 10);
    QCOMPARE(picture.height(), qMax(5 * last->height(), legend.getAsPicture(1.0, false).height()));
    const QString folder = qEnvironmentVariable("LUMETRA_BINARY_DIR", QDir::tempPath()) + "/plotpictures";
    QDir().mkpath(folder);
    stack.saveAsPicture(folder + "/multiplot.png", false);
    QVERIFY(QFile::exists(folder + "/multiplot.png"));
}

// Room left of a plotting area for value labels of these decimals, as the DejaVu font measures it.
static int labelMarginFor(int fontSize, int decimals)
{
    // Font metrics depend on the device's resolution, so they are taken from an image like the
    // ones the tests paint on. One pixel is enough, as nothing is drawn.
    QImage probe(1, 1, QImage::Format_ARGB32);
    QPainter painter(&probe);
    painter.setFont(QApplication::font());
    const QFontMetrics fm(setupFont(painter, fontSize), &probe);
    const int w0 = fm.horizontalAdvance(QLatin1Char('0'));
    // The two integer divisions are kept apart on purpose of matching the expected pixels: with a
    // digit 7 wide they give 1 + 3 = 4, while three quarters taken at once would give 5. The
    // widest label is assumed to be 99999, or 99999.0 with one decimal.
    return w0 / 4 + w0 / 2 + fm.horizontalAdvance(QString::number(99999.0, 'f', decimals));
}

static QString joined(const QVector<int> &values)
{
    QStringList texts;
    for (int v : values)
        texts << QString::number(v);
    return texts.join(QStringLiteral(", "));
}

// Lefts of the plotting areas of the shown plots as last painted.
static QVector<int> shownAreaLefts(const MultiPlotWidget &stack)
{
    // Goes by the menu's check marks, so the length of the result says how many plots are shown.
    // Comparing it with a vector of equal entries checks their number and their common left edge
    // together.
    QVector<int> lefts;
    for (int i = 0; i < stack.plotCount(); ++i) {
        if (stack.plotInfo(i).action->isChecked())
            lefts.append(stack.plotInfo(i).plot->getDrawRect().left());
    }
    return lefts;
}

// Plots under one another can be read against one time axis only if their plotting areas start at
// the same x. The test follows that margin through painting on an image, on screen, and while
// plots and ranges change.
void TestMultiPlotWidget::plotsShareOneTimeAxis()
{
    // As the environment page sets its stack up: no decimals, five grid intervals.
    MultiPlotWidget stack;
    stack.resize(700, 900);
    stack.setPrecission(0);
    stack.setGraduation(5);
    stack.addNewPlotData(QStringLiteral("rec"));
    feed(stack, 200);
    LinePlotWidget *area = stack.plotInfo(0).plot;
    LinePlotWidget *intensity = stack.plotInfo(1).plot;
    // Five intervals of 0.24 give 0, 0.24, 0.48, 0.72, 0.96 and 1.2, which read 0.0, 0.2, 0.5,
    // 0.7, 1.0 and 1.2 with one decimal. Automatic scaling is switched off so that the samples
    // around 50 do not replace this range.
    intensity->setYMinMax(0, 1.2);
    intensity->setAutoScale(false);
    for (int i = 2; i < stack.plotCount(); ++i)
        stack.setVisiblePlot(i, false, true);

    QImage image(700, 600, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(QApplication::font());
        stack.paintTo(painter, image.rect(), false, false);
    }
    const QString folder = qEnvironmentVariable("LUMETRA_BINARY_DIR", QDir::tempPath()) + "/plotpictures";
    QDir().mkpath(folder);
    image.save(folder + "/sharedmargin.png");

    // The intensity reads 0 .. 1.2 with one decimal, the area whole numbers.
    QCOMPARE(intensity->getValueLabels(), QStringList({ "0.0", "0.2", "0.5", "0.7", "1.0", "1.2" }));
    const QStringList areaLabels = area->getValueLabels();
    QCOMPARE(areaLabels.size(), 6);
    // With no decimals a small step could print the same number twice, so neighbouring labels have
    // to differ.
    for (int j = 0; j < areaLabels.size(); ++j) {
        QVERIFY2(!areaLabels[j].contains(QLatin1Char('.')), qPrintable(areaLabels.join(", ")));
        if (j > 0)
            QVERIFY(areaLabels[j] != areaLabels[j - 1]);
    }
    // Both plotting areas start where the wider labels need: one time axis down the stack.
    const int wide = labelMarginFor(area->getFontSize(), 1);
    const int narrow = labelMarginFor(area->getFontSize(), 0);
    QVERIFY(wide > narrow);
    QCOMPARE(intensity->getDrawRect().left(), wide);
    QCOMPARE(area->getDrawRect().left(), wide);
    QCOMPARE(area->getDrawRect().width(), intensity->getDrawRect().width());
    // The area's own labels need less: alone it starts further left.
    LinePlotWidget alone;
    alone.resize(700, 300);
    alone.assign(area);
    QImage single(alone.size(), QImage::Format_ARGB32);
    single.fill(Qt::white);
    {
        QPainter painter(&single);
        painter.setFont(QApplication::font());
        alone.paintTo(painter, alone.contentsRect(), false, false);
    }
    QCOMPARE(alone.getDrawRect().left(), narrow);

    // On screen each plot paints on its own, yet all start at the same x; switching the
    // intensity off in the plot menu gives the others the margin they need without it.
    // Measured on a picture of the screen's resolution, as the plots measure when they paint.
    auto widestOfShown = [&stack] {
        QImage probe(1, 1, QImage::Format_ARGB32);
        // Converts dots per inch to dots per metre, an inch being 0.0254 m: 96 dpi becomes 3780.
        probe.setDotsPerMeterX(qRound(stack.logicalDpiX() / 0.0254));
        probe.setDotsPerMeterY(qRound(stack.logicalDpiY() / 0.0254));
        QPainter painter(&probe);
        painter.setFont(QApplication::font());
        int margin = 0;
        for (int i = 0; i < stack.plotCount(); ++i) {
            if (stack.plotInfo(i).action->isChecked())
                margin = std::max(margin, stack.plotInfo(i).plot->valueLabelMargin(painter));
        }
        return margin;
    };
    const int withAll = widestOfShown();
    stack.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stack));
    // The window repaints from the event loop, so the check is repeated until the margins match or
    // time runs out. The same holds for the later checks after a plot is toggled or its range
    // changes.
    QTRY_VERIFY2(shownAreaLefts(stack) == QVector<int>(2, withAll),
                 qPrintable(QStringLiteral("%1 against %2").arg(joined(shownAreaLefts(stack))).arg(withAll)));
    stack.getSelectPlotsMenu()->actions().at(1)->trigger();
    QVERIFY(!intensity->isVisible());
    const int without = widestOfShown();
    QVERIFY(without < withAll);
    QTRY_VERIFY2(shownAreaLefts(stack) == QVector<int>(1, without),
                 qPrintable(QStringLiteral("%1 against %2").arg(joined(shownAreaLefts(stack))).arg(without)));
    stack.grab().save(folder + "/sharedmargin-screen.png");
    // Shown again, the intensity widens the area plot's margin with its own.
    stack.getSelectPlotsMenu()->actions().at(1)->trigger();
    QTRY_VERIFY2(shownAreaLefts(stack) == QVector<int>(2, withAll),
                 qPrintable(QStringLiteral("%1 against %2").arg(joined(shownAreaLefts(stack))).arg(withAll)));
    // A range of whole numbers on the intensity narrows both, though only the intensity changed.
    intensity->setYMinMax(0, 1000);
    QTRY_VERIFY2(shownAreaLefts(stack) == QVector<int>(2, without),
                 qPrintable(QStringLiteral("%1 against %2").arg(joined(shownAreaLefts(stack))).arg(without)));
}

void TestMultiPlotWidget::recordingTextsShowWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("startAt");
    QTest::addColumn<bool>("bars");
    QTest::addColumn<int>("viewX");
    // Four languages, three start positions and, for each pair, one line view and three bar views
    // make 48 rows.
    for (const char *language : { "de", "ar", "fr", "el" })
        for (int startAt : { 0, 1, 2 }) {
            QTest::addRow("%s, start at %d", language, startAt)
                << QString::fromLatin1(language) << startAt << false << 0;
            // Bars: the marks stand centred on the groups' edges; a view moved by part of a group
            // brings the first edge close to the time axis's start, and the last to the picture's
            // edge.
            for (int viewX : { 0, 20, 40 })
                QTest::addRow("%s, start at %d, bars from %d", language, startAt, viewX)
                    << QString::fromLatin1(language) << startAt << true << viewX;
        }
}

// A recording's plots as the environment page shows them, in a language: the value axes' units are
// the language's, the "Start" label stands clear of the unit, and every time mark shows whole.
void TestMultiPlotWidget::recordingTextsShowWhole()
{
    QFETCH(QString, language);
    QFETCH(int, startAt);
    QFETCH(bool, bars);
    QFETCH(int, viewX);
    // The translations are read from the program's resources, which have to be registered before a
    // ":/lang" path can be opened.
    lumetraInitResources();
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/lang/lumetra_%1.qm").arg(language)));
    // Declared after the translator, so it runs first when the function ends and the application
    // never holds a destroyed translator. Both guards also run when a check fails and returns
    // early, which keeps the next row from starting in this one's language or direction.
    const auto remove = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const bool rightToLeft = language == QLatin1String("ar");
    const auto direction = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

    MultiPlotWidget stack;
    stack.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    stack.resize(800, 600);
    stack.setPrecission(0);
    stack.setGraduation(5);
    stack.addNewPlotData(QStringLiteral("rec"));
    // Makes startAt the index of the newest sample when started() is called. The later feed
    // continues the times without a gap: for startAt 2 the first samples end at second 2 and the
    // next begin at second 3.
    feed(stack, startAt + 1);
    stack.addLabel(QCoreApplication::translate("NewExpWidget", "Start"), -1);
    stack.started();
    // Bars hold 300 samples each: enough of them to fill the plots' width.
    feed(stack, bars ? 300 * 30 : 300, 1600000000 + startAt + 1);
    stack.setShowAsBars(bars);
    stack.setViewPositionX(viewX, true);
    QImage image(stack.size(), QImage::Format_ARGB32);
    // The pixel scan at the end takes anything not pure white for something drawn, so the
    // background has to start out white.
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(QApplication::font());
        painter.setLayoutDirection(stack.layoutDirection());
        stack.paintTo(painter, image.rect(), false, false);
    }
    // The pictures are for looking at only, and are written when the variable names a folder.
    const QString shots = qEnvironmentVariable("LUMETRA_TEST_SHOTS");
    if (!shots.isEmpty())
        image.save(QDir(shots).filePath(QStringLiteral("recording-%1-%2%3.png")
                                            .arg(language)
                                            .arg(startAt)
                                            .arg(bars ? QStringLiteral("-bars%1").arg(viewX) : QString())));

    // The unit of the area plots is the language's, set in capitals: no English "PX".
    const QString pixels = QCoreApplication::translate("MultiPlotWidget", "px").toUpper();
    // German is exempt because its unit may read "PX" too; for the others that text would mean the
    // translation was not found.
    if (language != QLatin1String("de"))
        QVERIFY2(pixels != QLatin1String("PX"), qPrintable(pixels));
    QFontMetrics fm(QApplication::font());
    for (int i = 0; i < stack.plotCount(); ++i) {
        const LinePlotWidget *plot = stack.plotInfo(i).plot;
        if (!stack.plotInfo(i).action->isChecked())
            continue;
        const QString where = QStringLiteral("plot %1").arg(i);
        if (stack.plotInfo(i).saveName == QLatin1String("plots")
            || stack.plotInfo(i).saveName == QLatin1String("plotdev"))
            QCOMPARE(plot->getYAxisLabel(), pixels);
        // The start label stands clear of the unit.
        const QRect unit = plot->getYAxisLabelRect();
        // A missing unit or an empty list of labels would let the intersection check pass without
        // testing anything, so both are ruled out first. The minimum of three time marks below
        // serves the same end.
        QVERIFY2(unit.isValid(), qPrintable(where));
        QVERIFY2(!plot->getLabelRects().isEmpty(), qPrintable(where));
        for (const QRect &label : plot->getLabelRects())
            QVERIFY2(!label.intersects(unit), qPrintable(where));
        // Every time mark drawn shows whole between the time axis's start and the picture's edge.
        const QVector<QRect> marks = plot->getTimeMarkRects();
        QVERIFY2(marks.size() >= 3, qPrintable(where));
        // QRect::right() is the last column inside the rectangle, so a mark that ends in column
        // 799 of an 800 pixel picture still fits.
        for (const QRect &mark : marks)
            QVERIFY2(mark.left() >= plot->getDrawRect().left() && mark.right() < image.width(),
                     qPrintable(QStringLiteral("%1: mark %2..%3 in %4")
                                    .arg(where)
                                    .arg(mark.left())
                                    .arg(mark.right())
                                    .arg(image.width())));
        // Nothing else is drawn under the plotting area, above the next plot's title, but the time
        // axis's arrow at its end: a text there outside every mark is a mark's text cut by the
        // axis's start or the picture's edge.
        const QRect area = plot->getDrawRect();
        // With an ascent of 12 this scans from 3 to 21 pixels below the plotting area. It stops
        // one ascent short of the right end to leave out the arrow.
        for (int y = area.bottom() + 3; y < area.bottom() + 2 * fm.ascent() - 2; ++y)
            for (int x = area.left(); x < area.right() - fm.ascent(); ++x) {
                // Compares with exact white, so even the pale edge pixels of smoothed text count
                // and have to lie within a mark.
                if (image.pixel(x, y) == qRgb(255, 255, 255))
                    continue;
                const bool inMark = std::any_of(marks.cbegin(), marks.cend(),
                                                [x, y](const QRect &mark) { return mark.contains(x, y); });
                QVERIFY2(inMark, qPrintable(QStringLiteral("%1: a text at %2,%3 outside every mark")
                                                .arg(where)
                                                .arg(x)
                                                .arg(y)));
            }
    }
}

// Creates the application object and runs the slots. The class is declared in a source file, so
// the generated moc code is included after it; without that include its meta-object would be
// missing at link time.
QTEST_MAIN(TestMultiPlotWidget)
#include "tst_multiplotwidget.moc"
