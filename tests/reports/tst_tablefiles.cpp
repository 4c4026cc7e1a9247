/*
 * Writes CSV and xlsx files into a temporary folder and checks what landed on disk, either byte by
 * byte or by reading it back with Python. A typical test opens a writer, streams values into it
 * with <<, moves the position with incCol and incRow, calls finish, and only then reads the file.
 * Some tests skip finish on purpose, to show that releasing the writer completes the file. The
 * tests share the folder and the interpreter that initTestCase looks up before they run. The last
 * test watches its folder through inotify, so the program needs Linux.
 */
#include "csvfile.h"
#include "datatable.h"
#include "excelfile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSharedPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <cmath>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// A file that cannot be opened reads as empty, so a missing export fails the comparisons with
// expected content.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A Python interpreter that can import openpyxl (Debian's python3-openpyxl), or empty.
QString pythonWithOpenpyxl()
{
    // The absolute path goes first because a python3 found through PATH may be another
    // installation without the package.
    for (const QString &candidate : { QStringLiteral("/usr/bin/python3"), QStringLiteral("python3") }) {
        QProcess process;
        process.start(candidate, { QStringLiteral("-c"), QStringLiteral("import openpyxl") });
        // An interpreter that cannot be started makes waitForFinished return false, and the loop
        // goes on to the next candidate.
        if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0)
            return candidate;
    }
    return QString();
}

// The script sees args from sys.argv[1] on and must print nothing but JSON to standard output. A
// timeout, a non-zero exit code or unreadable output gives a null document, so the callers'
// isArray or isObject check fails.
QJsonDocument runPython(const QString &python, const QString &script, const QStringList &args)
{
    QProcess process;
    process.start(python, QStringList { QStringLiteral("-c"), script } + args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning().noquote() << process.readAllStandardError();
        return QJsonDocument();
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput());
}

} // namespace

class TestTableFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void csvValues_data();
    void csvValues();
    void csvTable();
    void csvReadBack();
    void csvOpenFailure();
    void csvIsUtf8WhateverTheLocale();
    void xlsxReadBack();
    void xlsxFailureIsReported();
    void xlsxWrittenWhenReleased();
    void xlsxReplacesTheOldExportInOneStep();

private:
    QTemporaryDir m_dir;
    // Empty when no interpreter has openpyxl. csvReadBack looks up its own python3, because the
    // csv module is part of the standard library.
    QString m_python;
};

void TestTableFiles::initTestCase()
{
    m_python = pythonWithOpenpyxl();
}

// asVariant picks the overload under test. The same number is written bare through its own type
// and quoted through QVariant: 5 gives 5 or "5".
void TestTableFiles::csvValues_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("asVariant");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("quote doubled") << QVariant(QStringLiteral("a\"b")) << false << QByteArray("\"a\"\"b\"");
    // The separator is removed from text, not escaped.
    QTest::newRow("semicolon dropped") << QVariant(QStringLiteral("a;b")) << false << QByteArray("\"ab\"");
    QTest::newRow("int plain") << QVariant(5) << false << QByteArray("5");
    QTest::newRow("int as variant") << QVariant(5) << true << QByteArray("\"5\"");
    QTest::newRow("double plain") << QVariant(1234.5) << false << QByteArray("1234.50");
    QTest::newRow("double as variant") << QVariant(1234.5) << true << QByteArray("\"1234.50\"");
    // 0.125 is exact in binary, so two decimals are a true tie. The expected 0.13 rounds it up,
    // where half-to-even would give 0.12.
    QTest::newRow("float as variant") << QVariant(0.125f) << true << QByteArray("\"0.13\"");
    QTest::newRow("invalid") << QVariant() << true << QByteArray("\"\"");
    QTest::newRow("char") << QVariant(QChar('x')) << false << QByteArray("x");
    QTest::newRow("utf-8 text") << QVariant(QStringLiteral("Zoë")) << true << QByteArray("\"Zo\xc3\xab\"");
}

void TestTableFiles::csvValues()
{
    QFETCH(QVariant, value);
    QFETCH(bool, asVariant);
    QFETCH(QByteArray, expected);

    const QString path = m_dir.filePath(QStringLiteral("value.csv"));
    {
        CSVFile csv;
        QVERIFY(csv.open(path));
        // The overload is chosen at compile time, so the value has to be unpacked to its static
        // type before it is streamed.
        if (asVariant)
            csv << value;
        else if (value.userType() == QMetaType::Int)
            csv << value.toInt();
        else if (value.userType() == QMetaType::Double)
            csv << value.toDouble();
        else if (value.userType() == QMetaType::QChar)
            csv << value.toChar();
        else
            csv << value.toString();
        QVERIFY(csv.finish());
    }
    QCOMPARE(readAll(path), expected);
}

void TestTableFiles::csvTable()
{
    // The table starts empty and grows as cells are set. Cell (1,1) is never set and is expected
    // as an empty quoted field.
    DataTable table(0, 0);
    table.set(0, 0, QStringLiteral("A"));
    table.set(0, 1, 1);
    table.set(1, 0, 2.5);
    const QString path = m_dir.filePath(QStringLiteral("table.csv"));
    {
        // There is no finish call here: dropping the last reference has to leave the complete
        // file.
        QSharedPointer<BaseOutFile> out(new CSVFile);
        QVERIFY(out->open(path));
        *out << table;
        // The table ends without a line break, so two row steps leave one blank line before the
        // next values.
        out->incRow(2);
        *out << QStringLiteral("x") << QStringLiteral("y");
    }
    // Without incCol no separator is written, so x and y stand directly side by side.
    QCOMPARE(readAll(path), QByteArray("\"A\";\"1\"\n\"2.50\";\"\"\n\n\"x\"\"y\""));
}

void TestTableFiles::csvReadBack()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    DataTable table(0, 0);
    table.set(0, 0, QStringLiteral("Name \"quoted\""));
    table.set(0, 1, QStringLiteral("line\nbreak"));
    table.set(1, 0, 3.14159);
    table.set(1, 2, QStringLiteral("=1+1"));
    const QString path = m_dir.filePath(QStringLiteral("readback.csv"));
    {
        CSVFile csv;
        QVERIFY(csv.open(path));
        csv << table;
        QVERIFY(csv.finish());
    }
    // newline='' stops Python from translating line ends, so the break inside a quoted field
    // reaches the csv reader unchanged.
    const QJsonDocument rows
        = runPython(python,
                    QStringLiteral("import csv, json, sys\n"
                                   "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                   "    print(json.dumps(list(csv.reader(f, delimiter=';'))))"),
                    { path });
    QVERIFY(rows.isArray());
    const QJsonArray all = rows.array();
    // The file has three physical lines but two rows, since a line break inside quotes does not
    // end a row.
    QCOMPARE(all.size(), 2);
    QCOMPARE(all.at(0).toArray().at(0).toString(), QStringLiteral("Name \"quoted\""));
    QCOMPARE(all.at(0).toArray().at(1).toString(), QStringLiteral("line\nbreak"));
    QCOMPARE(all.at(0).toArray().at(2).toString(), QString());
    QCOMPARE(all.at(1).toArray().at(0).toString(), QStringLiteral("3.14"));
    QCOMPARE(all.at(1).toArray().at(2).toString(), QStringLiteral("=1+1"));
}

void TestTableFiles::csvOpenFailure()
{
    CSVFile csv;
    QVERIFY(!csv.open(m_dir.filePath(QStringLiteral("no/such/folder/x.csv"))));
    QVERIFY(!csv.isOpen());
    // Writing after a failed open must be harmless; finish still has to report the failure.
    csv << QStringLiteral("ignored") << 1 << 2.0;
    QVERIFY(!csv.finish());
    QVERIFY(!csv.errorString().isEmpty());
}

void TestTableFiles::csvIsUtf8WhateverTheLocale()
{
    QTextCodec *before = QTextCodec::codecForLocale();
    // The locale codec is global to the process. The guard puts it back even when a failed check
    // returns early.
    const auto restore = qScopeGuard([before] { QTextCodec::setCodecForLocale(before); });
    // Latin-1 has no Cyrillic letters and stores ü as the single byte FC, so output that followed
    // the locale would differ from the expected bytes.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    const QString path = m_dir.filePath(QStringLiteral("utf8.csv"));
    {
        CSVFile csv;
        QVERIFY(csv.open(path));
        csv << QStringLiteral("J\u00fcrgen \u0416\u0435\u043d\u044f");
        QVERIFY(csv.finish());
    }
    QCOMPARE(readAll(path), QByteArray("\"J\xc3\xbcrgen \xd0\x96\xd0\xb5\xd0\xbd\xd1\x8f\""));
}

void TestTableFiles::xlsxReadBack()
{
    if (m_python.isEmpty())
        QSKIP("no Python with openpyxl");
    const QString path = m_dir.filePath(QStringLiteral("cells.xlsx"));
    {
        ExcelFile xlsx;
        QVERIFY(xlsx.open(path));
        xlsx << 42;
        xlsx.incCol(1) << 2.5;
        xlsx.incCol(1) << QStringLiteral("12.75");
        // Text that looks like a formula must stay text: type s below, where openpyxl reports f
        // for a formula.
        xlsx.incCol(1) << QStringLiteral("=SUM(A1:B1)");
        xlsx.incCol(1) << QStringLiteral("nan");
        // Two values without incCol go to the same cell and the later one wins, unlike in CSV,
        // where both are written.
        xlsx.incCol(1) << QStringLiteral("replaced") << QStringLiteral("second");
        xlsx.incCol(1) << QVariant(true);
        // incRow also returns to the first column, so this text lands in A2.
        xlsx.incRow(1) << QStringLiteral("A fairly long text that widens its column");
        xlsx.incCol(1) << QVariant();
        xlsx.incCol(1) << QChar('x');
        xlsx.incCol(1) << QVariant(std::nan(""));
        // Two rows down from row 2 is row 4. "+1-2" replaces "@cmd" in A4 and stays text because
        // it is not a number as a whole, while "-3" in B4 becomes one.
        xlsx.incRow(2) << QStringLiteral("@cmd") << QVariant(QStringLiteral("+1-2"));
        xlsx.incCol(1) << QVariant(QStringLiteral("-3"));
        QVERIFY2(xlsx.finish(), qPrintable(xlsx.errorString()));
    }
    // Cells without a value are left out of the map, which is what the contains checks rely on.
    // NaN, the one float unequal to itself, is replaced by a string because Qt's JSON parser
    // rejects a bare NaN.
    const QJsonDocument doc = runPython(
        m_python,
        QStringLiteral(
            "import json, sys, openpyxl\n"
            "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
            "cells = {c.coordinate: [c.value if not isinstance(c.value, float) or c.value == c.value "
            "else 'NaN', c.data_type] for row in ws.iter_rows() for c in row if c.value is not None}\n"
            "widths = {k: v.width for k, v in ws.column_dimensions.items()}\n"
            "print(json.dumps({'cells': cells, 'widths': widths}))"),
        { path });
    QVERIFY(doc.isObject());
    const QJsonObject cells = doc.object().value(QStringLiteral("cells")).toObject();
    auto cell = [&cells](const char *ref) { return cells.value(QLatin1String(ref)).toArray(); };
    QCOMPARE(cell("A1").at(0).toDouble(), 42.0);
    QCOMPARE(cell("A1").at(1).toString(), QStringLiteral("n"));
    QCOMPARE(cell("B1").at(0).toDouble(), 2.5);
    QCOMPARE(cell("C1").at(0).toDouble(), 12.75);
    QCOMPARE(cell("C1").at(1).toString(), QStringLiteral("n"));
    QCOMPARE(cell("D1").at(0).toString(), QStringLiteral("=SUM(A1:B1)"));
    QCOMPARE(cell("D1").at(1).toString(), QStringLiteral("s"));
    QCOMPARE(cell("E1").at(0).toString(), QStringLiteral("nan"));
    QCOMPARE(cell("E1").at(1).toString(), QStringLiteral("s"));
    QCOMPARE(cell("F1").at(0).toString(), QStringLiteral("second"));
    QCOMPARE(cell("G1").at(1).toString(), QStringLiteral("b"));
    QCOMPARE(cell("A2").at(1).toString(), QStringLiteral("s"));
    QVERIFY(!cells.contains(QStringLiteral("B2")));
    QVERIFY(!cells.contains(QStringLiteral("C2")));
    QCOMPARE(cell("D2").at(1).toString(), QStringLiteral("s"));
    QCOMPARE(cell("A4").at(0).toString(), QStringLiteral("+1-2"));
    QCOMPARE(cell("A4").at(1).toString(), QStringLiteral("s"));
    QCOMPARE(cell("B4").at(0).toDouble(), -3.0);
    const QJsonObject widths = doc.object().value(QStringLiteral("widths")).toObject();
    // The text in A2 has 41 characters, so a column fitted to it is wider than 40.
    QVERIFY(widths.value(QStringLiteral("A")).toDouble() > 40);
}

void TestTableFiles::xlsxFailureIsReported()
{
    const QString path = m_dir.filePath(QStringLiteral("missing/folder/x.xlsx"));
    ExcelFile xlsx;
    // Unlike the CSV writer, open succeeds although the folder is missing; the error appears only
    // in finish.
    QVERIFY(xlsx.open(path));
    xlsx << 1;
    QVERIFY(!xlsx.finish());
    QVERIFY(!xlsx.errorString().isEmpty());
    QVERIFY(!QFile::exists(path));
}

void TestTableFiles::xlsxWrittenWhenReleased()
{
    const QString path = m_dir.filePath(QStringLiteral("released.xlsx"));
    {
        QSharedPointer<BaseOutFile> out(new ExcelFile);
        QVERIFY(out->open(path));
        *out << QStringLiteral("x");
        // Nothing is on disk until the writer is released.
        QVERIFY(!QFile::exists(path));
    }
    // An xlsx file is a ZIP archive, which starts with the letters PK.
    QVERIFY(readAll(path).startsWith("PK"));
}

void TestTableFiles::xlsxReplacesTheOldExportInOneStep()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("again.xlsx"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the earlier export");
    old.close();

    // A failed export leaves the earlier one as it was.
    {
        ExcelFile xlsx;
        // The path treats the existing file as a folder, so this export cannot be written.
        QVERIFY(xlsx.open(folder.filePath(QStringLiteral("again.xlsx/inside.xlsx"))));
        xlsx << 1;
        QVERIFY(!xlsx.finish());
    }
    QCOMPARE(readAll(path), QByteArray("the earlier export"));

    // The folder is watched while the new export replaces the old: the old name is never deleted
    // (which would leave no export at all for a moment, or for good when the next step fails),
    // the finished file is moved over it.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    QVERIFY(inotify_add_watch(watch, QFile::encodeName(folder.path()).constData(), IN_DELETE | IN_MOVED_TO)
            >= 0);
    {
        ExcelFile xlsx;
        QVERIFY(xlsx.open(path));
        xlsx << QStringLiteral("new");
        QVERIFY2(xlsx.finish(), qPrintable(xlsx.errorString()));
    }
    QStringList deleted;
    QStringList movedIn;
    // Events are read in place through a cast, so the buffer needs their alignment.
    alignas(inotify_event) char buffer[4096];
    ssize_t length = 0;
    // The descriptor is non-blocking: once the queue is empty, read returns -1 and the loop ends
    // instead of waiting.
    while ((length = ::read(watch, buffer, sizeof buffer)) > 0) {
        for (char *at = buffer; at < buffer + length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(at);
            const QString name = event->len ? QFile::decodeName(event->name) : QString();
            if (event->mask & IN_DELETE)
                deleted.append(name);
            if (event->mask & IN_MOVED_TO)
                movedIn.append(name);
            // One read can return several events of different lengths, each a fixed header
            // followed by len bytes of name.
            at += sizeof(inotify_event) + event->len;
        }
    }
    ::close(watch);
    QVERIFY2(!deleted.contains(QStringLiteral("again.xlsx")), qPrintable(deleted.join(QLatin1Char(','))));
    // Exactly one rename into the folder is expected, and it must carry the final name.
    QCOMPARE(movedIn, QStringList { QStringLiteral("again.xlsx") });
    QVERIFY(readAll(path).startsWith("PK"));
    // Other users may read the export but not write it. A temporary file with owner-only
    // permissions, moved into place as it is, would fail here.
    QCOMPARE(QFile::permissions(path) & (QFile::ReadOther | QFile::WriteOther), QFile::ReadOther);
    // Hidden files are counted too, so a leftover temporary file with a dot name is noticed.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

QTEST_MAIN(TestTableFiles)
#include "tst_tablefiles.moc"
