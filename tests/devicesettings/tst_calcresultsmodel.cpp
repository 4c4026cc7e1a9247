/*
 * Checks a table model whose rows hold three measured values and ten computed ones. The tests fill
 * a model with append(), call calc() where statistics matter, and read the outcome through item(),
 * data() or the model's signals. A computed field stays 0 until enough rows precede it, and its
 * window ends at the row itself, so the expected numbers can be worked out by hand. The export
 * test writes a real CSV or Excel file and has a Python script read it back, so the writers are
 * not judged by their own code. Several tests attach QAbstractItemModelTester, which fails the
 * test when the model breaks Qt's rules for row changes and indexes.
 */
#include "calcresultsmodel.h"
#include "csvfile.h"
#include "excelfile.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>

class TestCalcResultsModel : public QObject
{
    Q_OBJECT

private slots:
    void headersAndDisplay();
    void appendClearAndRemove();
    void statisticsFromTheEleventhAndTwentyFirstRow_data();
    void statisticsFromTheEleventhAndTwentyFirstRow();
    void statisticsOverKnownWindows();
    void nearZeroMeans();
    void calcReportsComputedColumns();
    void exportReadBack_data();
    void exportReadBack();

private:
    static QJsonArray readTable(const QString &path);
};

// Runs the Python reader on the file and parses the JSON it prints, one inner array for each table
// row. A timeout of 60 s or a non-zero exit code gives an empty array, which the caller's row
// count check turns into a failure, since even an empty table has its header row.
QJsonArray TestCalcResultsModel::readTable(const QString &path)
{
    QProcess process;
    process.start(
        QStringLiteral("/usr/bin/python3"),
        { qEnvironmentVariable("LUMETRA_SOURCE_DIR") + QStringLiteral("/tests/timeseries/readtable.py"),
          path });
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning().noquote() << process.readAllStandardError();
        return QJsonArray();
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput()).array();
}

void TestCalcResultsModel::headersAndDisplay()
{
    CalcResultsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.columnCount(), 13);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Area"));
    QCOMPARE(model.headerData(11, Qt::Horizontal).toString(), QStringLiteral("St.Dev(Area)/Mid(Area),%"));
    QCOMPARE(model.headerData(12, Qt::Horizontal).toString(), QStringLiteral("St.Dev(Int)/Mid(In),%"));
    QVERIFY(!model.headerData(13, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

    model.append(1234, 3.14159, 57);
    QCOMPARE(model.data(model.index(0, 0)), QVariant(1234));
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("3.14"));
    QCOMPARE(model.data(model.index(0, 2)), QVariant(57));
    // Column 7 is a computed one: before calc() it holds 0 and is still shown with two decimals.
    QCOMPARE(model.data(model.index(0, 7)).toString(), QStringLiteral("0.00"));
    QVERIFY(!model.data(model.index(0, 1), Qt::EditRole).isValid());
    QVERIFY(!model.data(model.index(0, 1), Qt::ForegroundRole).isValid());
    QVERIFY(!model.data(QModelIndex()).isValid());
    QCOMPARE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable, Qt::ItemFlags());
}

void TestCalcResultsModel::appendClearAndRemove()
{
    CalcResultsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.clear();
    // Clearing an empty model must not announce a removal, as there is no valid row range to
    // report.
    QCOMPARE(removed.count(), 0);
    for (int i = 0; i < 5; ++i)
        model.append(100 + i, i, i);
    QCOMPARE(model.rowCount(), 5);
    QVERIFY(model.removeRows(1, 2));
    QCOMPARE(model.rowCount(), 3);
    // Rows 1 and 2 (areas 101 and 102) are gone from 100..104, so the old row 3 has moved up to
    // index 1.
    QCOMPARE(model.item(1).area, 103);
    // A range that leaves the table is refused and loses nothing.
    QVERIFY(!model.removeRows(2, 5));
    QVERIFY(!model.removeRows(0, 0));
    QVERIFY(!model.removeRows(-1, 1));
    // A count so large that row + count leaves the int range.
    QVERIFY(!model.removeRows(1, std::numeric_limits<int>::max()));
    QCOMPARE(model.rowCount(), 3);
    // The earlier removeRows() has left its signal in the spy; emptied here, the spy counts just
    // the one from clear(). Its arguments 1 and 2 are the first and last removed row, 0 and 2 for
    // the three rows left.
    removed.clear();
    model.clear();
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(1).toInt(), 0);
    QCOMPARE(removed.at(0).at(2).toInt(), 2);
}

void TestCalcResultsModel::statisticsFromTheEleventhAndTwentyFirstRow_data()
{
    // first10 and first20 are the indexes of the first row that has the 10-row and the 20-row
    // statistics, or -1 where the table is too short. Having ten rows is not enough: index 10, the
    // eleventh row, is the first to get a value.
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("first10");
    QTest::addColumn<int>("first20");
    QTest::newRow("9 rows") << 9 << -1 << -1;
    QTest::newRow("10 rows: every computed field stays 0") << 10 << -1 << -1;
    QTest::newRow("11 rows") << 11 << 10 << -1;
    QTest::newRow("20 rows: no row gets the 20-row fields") << 20 << 10 << -1;
    QTest::newRow("21 rows") << 21 << 10 << 20;
    QTest::newRow("25 rows") << 25 << 10 << 20;
}

void TestCalcResultsModel::statisticsFromTheEleventhAndTwentyFirstRow()
{
    QFETCH(int, rows);
    QFETCH(int, first10);
    QFETCH(int, first20);
    CalcResultsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (int i = 0; i < rows; ++i)
        model.append(1000 + 10 * i, 50.0 + i, 57);
    model.calc();
    for (int j = 0; j < rows; ++j) {
        const ResultItem &item = model.item(j);
        const bool has10 = first10 >= 0 && j >= first10;
        const bool has20 = first20 >= 0 && j >= first20;
        // Zero stands for "not computed" here. That works because the areas and intensities grow
        // from row to row, so no mean, spread or deviation of a full window can come out as 0 by
        // itself.
        QCOMPARE(item.midArea10 != 0.0, has10);
        QCOMPARE(item.diffIntensity != 0.0, has10);
        QCOMPARE(item.midArea20 != 0.0, has20);
        QCOMPARE(item.stDevIntensityPercent != 0.0, has20);
    }
}

void TestCalcResultsModel::statisticsOverKnownWindows()
{
    CalcResultsModel model;
    // Areas 1..21; intensities alternate 9 and 11.
    for (int i = 0; i < 21; ++i)
        model.append(i + 1, (i % 2) ? 11.0 : 9.0, 50);
    model.calc();
    const ResultItem &r10 = model.item(10); // rows 1..10: areas 2..11
    // The window covers the row itself and the nine before it, leaving row 0 out: (2 + 11) / 2 =
    // 6.5.
    QCOMPARE(r10.midArea10, 6.5);
    QCOMPARE(r10.midIntensity10, 10.0);
    // The spread is the largest minus the smallest value in percent of the mean: (11 - 2) * 100 /
    // 6.5 for the areas, (11 - 9) * 100 / 10 = 20 for the intensities.
    QCOMPARE(r10.diffArea, 9.0 * 100.0 / 6.5);
    QCOMPARE(r10.diffIntensity, 20.0);
    QCOMPARE(r10.midArea20, 0.0);
    const ResultItem &r20 = model.item(20);
    QCOMPARE(r20.midArea10, 16.5); // rows 11..20 only: no later or earlier rows leak in
    QCOMPARE(r20.midArea20, 11.5); // rows 1..20: areas 2..21
    // Sample deviation of 20 consecutive numbers: sqrt(sum (i - mean)^2 / 19) = sqrt(665 / 19).
    QVERIFY(std::fabs(r20.stDevArea - std::sqrt(35.0)) < 1e-12);
    QVERIFY(std::fabs(r20.stDevAreaPercent - std::sqrt(35.0) * 100.0 / 11.5) < 1e-9);
    // Twenty values of 9 and 11 about 10: sqrt(20 / 19).
    QVERIFY(std::fabs(r20.stDevIntensity - std::sqrt(20.0 / 19.0)) < 1e-12);
    QCOMPARE(model.data(model.index(20, 9)).toString(), QStringLiteral("5.92"));
}

void TestCalcResultsModel::nearZeroMeans()
{
    CalcResultsModel model;
    for (int i = 0; i < 21; ++i)
        model.append(0, 0.0, 0);
    // A row after the one examined: its area of 7 must not reach the window of row 20, which ends
    // at row 20.
    model.append(7, 0.0, 0);
    model.calc();
    const ResultItem &zero = model.item(20);
    // With a mean of 0 the percentage would be a division by zero. The 10-row spread is then
    // reported as 100, while the deviation percentages stay 0.
    QCOMPARE(zero.diffArea, 100.0);
    QCOMPARE(zero.diffIntensity, 100.0);
    QCOMPARE(zero.stDevIntensity, 0.0);
    QCOMPARE(zero.stDevIntensityPercent, 0.0);
    QCOMPARE(zero.stDevAreaPercent, 0.0);

    // Equal values with a mean well away from zero give a spread of 0, not the 100 of the
    // zero-mean case.
    CalcResultsModel equal;
    for (int i = 0; i < 11; ++i)
        equal.append(500, 42.0, 57);
    equal.calc();
    QCOMPARE(equal.item(10).diffArea, 0.0);
    QCOMPARE(equal.item(10).diffIntensity, 0.0);
}

void TestCalcResultsModel::calcReportsComputedColumns()
{
    CalcResultsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.calc();
    // No rows means no cells to report, so calc() stays silent on an empty model.
    QCOMPARE(changed.count(), 0);
    for (int i = 0; i < 12; ++i)
        model.append(i, i, i);
    model.calc();
    QCOMPARE(changed.count(), 1);
    const auto topLeft = changed.at(0).at(0).value<QModelIndex>();
    const auto bottomRight = changed.at(0).at(1).value<QModelIndex>();
    // One signal covers the computed columns 3 to 12 of all 12 rows. The measured columns 0 to 2
    // are left out because calc() does not change them.
    QCOMPARE(topLeft, model.index(0, 3));
    QCOMPARE(bottomRight, model.index(11, 12));
}

void TestCalcResultsModel::exportReadBack_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("rows");
    QTest::newRow("csv empty") << QStringLiteral("csv") << 0;
    QTest::newRow("csv") << QStringLiteral("csv") << 21;
    QTest::newRow("xlsx empty") << QStringLiteral("xlsx") << 0;
    QTest::newRow("xlsx") << QStringLiteral("xlsx") << 21;
}

void TestCalcResultsModel::exportReadBack()
{
    QFETCH(QString, suffix);
    QFETCH(int, rows);
    CalcResultsModel model;
    for (int i = 0; i < rows; ++i)
        model.append(1000 + i, 50.0 + 0.25 * i, 56 + i % 3);
    model.calc();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("params.") + suffix);
    QSharedPointer<BaseOutFile> file;
    if (suffix == QLatin1String("csv"))
        file.reset(new CSVFile);
    else
        file.reset(new ExcelFile);
    // The order is open, export, finish. The file is read only after finish() has succeeded, so
    // the reader sees a completed file.
    QVERIFY(file->open(path));
    model.exportData(file);
    QVERIFY2(file->finish(), qPrintable(file->errorString()));

    const QJsonArray table = readTable(path);
    QCOMPARE(table.size(), rows + 1);
    const QJsonArray header = table.at(0).toArray();
    // The file has the model's 13 columns and a row number "N" in front of them, so model column c
    // is found in file column c + 1.
    QCOMPARE(header.size(), 14);
    QCOMPARE(header.at(0).toString(), QStringLiteral("N"));
    for (int c = 0; c < 13; ++c)
        QCOMPARE(header.at(c + 1).toString(), model.headerData(c, Qt::Horizontal).toString());
    if (rows == 0)
        return;
    // Accepts a cell that arrives either as a JSON number or as text holding a number, so both
    // formats go through the same checks.
    const auto number
        = [](const QJsonValue &v) { return v.isDouble() ? v.toDouble() : v.toString().toDouble(); };
    // The header takes index 0, so data row 21 is at table index 21. With 21 rows it reads N = 21,
    // area 1020, intensity 50 + 0.25 * 20 = 55 and 56 + 20 % 3 = 58.
    const QJsonArray last = table.at(rows).toArray();
    QCOMPARE(last.size(), 14);
    QCOMPARE(number(last.at(0)), double(rows));
    QCOMPARE(number(last.at(1)), 1000.0 + rows - 1);
    QCOMPARE(number(last.at(2)), 55.0);
    QCOMPARE(number(last.at(3)), double(56 + (rows - 1) % 3));
    const ResultItem &item = model.item(rows - 1);
    // The file keeps two decimals of every real.
    QVERIFY(std::fabs(number(last.at(4)) - item.midArea20) < 0.006);
    QVERIFY(std::fabs(number(last.at(13)) - item.stDevIntensityPercent) < 0.006);
    // Guards the comparison above: if the deviation were 0, an export of an uncomputed field would
    // match as well. 21 rows are just enough for the last one to have it.
    QVERIFY(item.stDevIntensityPercent > 0.0);
}

// The model needs no widgets, so the test runs on a QCoreApplication and without a display.
QTEST_GUILESS_MAIN(TestCalcResultsModel)
#include "tst_calcresultsmodel.moc"
