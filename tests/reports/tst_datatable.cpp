/*
 * Checks a table of QVariant cells that grows on demand: when a cell outside it is set, when a row
 * is added, and when another table is copied in below or to the right. Each test builds its own
 * tables, so no state passes between them. The HTML tests compare the output literally, so a
 * change of a tag or of the number format shows there.
 */
#include "datatable.h"

#include <QtTest>

class TestDataTable : public QObject
{
    Q_OBJECT

private slots:
    void emptyTable();
    void setGrows();
    void appendBelowAndRight();
    void neverShrinks();
    void html();
    void htmlCallback();
};

void TestDataTable::emptyTable()
{
    DataTable table(0, 0);
    QVERIFY(!table.at(0, 0).isValid());
    QVERIFY(!table.at(-1, -5).isValid());
    QCOMPARE(table.saveToHTML(QString()), QString());
    // A row without columns counts as a row, yet the HTML stays an empty string without a bare
    // table tag.
    table.appendRow();
    QCOMPARE(table.rowCount(), 1);
    QCOMPARE(table.columnCount(), 0);
    QCOMPARE(table.saveToHTML(QString()), QString());
}

void TestDataTable::setGrows()
{
    DataTable table(0, 0);
    table.set(2, 3, QStringLiteral("v"));
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(table.columnCount(), 4);
    QCOMPARE(table.at(2, 3).toString(), QStringLiteral("v"));
    // Setting row 2, column 3 makes 3 x 4 = 12 cells; one is written, so 11 are left invalid.
    int invalid = 0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            invalid += table.at(r, c).isValid() ? 0 : 1;
    QCOMPARE(invalid, 11);
    table.set(-1, 0, 5);
    QCOMPARE(table.rowCount(), 3);
}

void TestDataTable::appendBelowAndRight()
{
    DataTable table(1, 3);
    DataTable other(0, 0);
    other.set(0, 0, 1);
    other.set(0, 1, 2);
    other.set(1, 0, 3);
    other.set(1, 1, 4);
    // The second argument is the column offset: the 2 x 2 values land in rows 1 and 2, columns 1
    // and 2.
    table.append(other, 1);
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(table.columnCount(), 3);
    QCOMPARE(table.at(1, 1).toInt(), 1);
    QCOMPARE(table.at(2, 2).toInt(), 4);
    QVERIFY(!table.at(1, 0).isValid());

    DataTable square(2, 2);
    DataTable one(0, 0);
    one.set(0, 0, QStringLiteral("x"));
    square.appendRight(one, 0);
    QCOMPARE(square.columnCount(), 3);
    QCOMPARE(square.at(0, 2).toString(), QStringLiteral("x"));
    QVERIFY(!square.at(1, 2).isValid());

    DataTable copy = square;
    copy.set(0, 0, 9);
    QVERIFY(!square.at(0, 0).isValid());
    square.append(DataTable(0, 0), 0);
    QCOMPARE(square.rowCount(), 2);
}

void TestDataTable::neverShrinks()
{
    DataTable table(3, 3);
    table.resize(1, 1);
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(table.columnCount(), 3);
    // A smaller resize() changes nothing; clear() is what brings the table back to 0 x 0.
    table.clear();
    QCOMPARE(table.rowCount(), 0);
    QCOMPARE(table.columnCount(), 0);
}

void TestDataTable::html()
{
    DataTable table(0, 0);
    table.set(0, 0, 1234.5);
    table.set(0, 1, 7);
    table.set(1, 0, QVariant(float(0.25f)));
    table.set(1, 1, QStringLiteral("<b>x</b>"));
    QCOMPARE(table.saveToHTML(QStringLiteral(" border=\"1\"")),
             QStringLiteral("<table border=\"1\"><tr><td>1234.50</td><td>7</td></tr>"
                            "<tr><td>0.25</td><td><b>x</b></td></tr></table>"));
    // Without decimals 1234.5 is a tie, expected as 1235 and not as the even 1234.
    table.setPrecission(0);
    QVERIFY(table.saveToHTML(QString()).startsWith(QStringLiteral("<table><tr><td>1235</td>")));
}

void TestDataTable::htmlCallback()
{
    DataTable table(0, 0);
    table.set(0, 0, QStringLiteral("a"));
    table.set(0, 1, QStringLiteral("b"));
    const QString html = table.saveToHTML(QString(), [](int, int col, QString &attributes, QVariant &value) {
        if (col == 0) {
            attributes = QStringLiteral("bgcolor=red");
            value = 2.0;
        }
    });
    QCOMPARE(html, QStringLiteral("<table><tr><tdbgcolor=red>2.00</td><td>b</td></tr></table>"));
    // The callback changed the value for the output; the cell keeps its own.
    QCOMPARE(table.at(0, 0).toString(), QStringLiteral("a"));
}

QTEST_MAIN(TestDataTable)
#include "tst_datatable.moc"
