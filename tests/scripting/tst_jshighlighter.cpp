/*
 * Checks a JavaScript syntax highlighter by what it leaves on a QTextDocument: colour ranges in a
 * block's layout, brace positions in its user data and a number in its user state. The colour
 * tests turn the ranges into one letter per character, so a whole line compares as a string. The
 * tests that use a document attach the highlighter, let the event loop turn once and only then set
 * the text, after which the results can be read at once. Two data tables feed colours() and
 * braceRecords(), while nameLists() needs no document.
 */
#include "jsblockdata.h"
#include "jshighlighter.h"

#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

// Each character of a line is shown as one letter of the colour it got: K keyword, B built-in,
// N number, S string or regular expression, O operator, C comment, M marked, "." none.
class TestJSHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void colours_data();
    void colours();
    void braceRecords_data();
    void braceRecords();
    void depthAndCommentCarryToTheNextLine();
    void marks();
    void keywordsCanBeReplaced();
    void deletedBraceLeavesNoRecord();
    void nameLists();

private:
    // A new highlighter colours the document on its first turn of the event loop and ignores
    // edits until then, as in the editor.
    static void settle() { QCoreApplication::processEvents(); }
    static QString colourCodes(const QTextBlock &block);
};

// Starts with dots and paints each range over them, so an uncovered character stays "." and the
// later range wins where two overlap. A range in an unlisted colour shows as "?", which no
// expected string contains, so the comparison fails.
QString TestJSHighlighter::colourCodes(const QTextBlock &block)
{
    // The length of a block counts its separator, so a line of 4 characters has length 5.
    QString codes(block.length() - 1, QLatin1Char('.'));
    const auto ranges = block.layout()->formats();
    for (const QTextLayout::FormatRange &range : ranges) {
        QChar code = QLatin1Char('?');
        // The background is tested first because a marked character counts as M whatever its text
        // colour is.
        if (range.format.background().color() == QColor(255, 255, 0)) {
            code = QLatin1Char('M');
        } else {
            const QColor c = range.format.foreground().color();
            if (c == QColor(0, 0, 128))
                code = QLatin1Char('K');
            else if (c == QColor(0, 128, 128))
                code = QLatin1Char('B');
            else if (c == QColor(0, 128, 0))
                code = QLatin1Char('N');
            else if (c == QColor(128, 0, 0))
                code = QLatin1Char('S');
            else if (c == QColor(128, 128, 0))
                code = QLatin1Char('O');
            else if (c == QColor(128, 128, 128))
                code = QLatin1Char('C');
        }
        // The second bound keeps a range that reaches past the text from writing outside the
        // string.
        for (int i = range.start; i < range.start + range.length && i < codes.size(); ++i)
            codes[i] = code;
    }
    return codes;
}

void TestJSHighlighter::colours_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("codes");

    QTest::newRow("declaration") << "var x = 10;"
                                 << "KKK...O.NNO";
    // The dot at index 1 is coloured as an operator, apart from the digits around it.
    QTest::newRow("decimal point") << "3.14"
                                   << "NONN";
    // Only the leading 0 is a number; x1F is one plain word, so its digit 1 gets no colour.
    QTest::newRow("hex is digits then a word") << "0x1F"
                                               << "N...";
    QTest::newRow("unit suffix") << "12px"
                                 << "NN..";
    QTest::newRow("dollar") << "$el"
                            << "O..";
    QTest::newRow("built-ins") << "Math.max(a, b)"
                               << "BBBBOBBB..O...";
    // Names are matched by case: the two words differ only in their first letter and fall in
    // different lists.
    QTest::newRow("keyword vs built-in") << "Function function"
                                         << "BBBBBBBB.KKKKKKKK";
    // The slash at index 2 pairs with the one at index 6, so everything from 2 to 6 takes the
    // literal colour.
    QTest::newRow("division opens a literal") << "a / b / c"
                                              << "..SSSSS..";
    // No second slash follows, so nothing from index 6 on is coloured, not even the keyword "if"
    // or the semicolon.
    QTest::newRow("unterminated literal") << "x = a / 2; if (x) {"
                                          << "..O................";
    // The quote at index 7 follows a backslash and does not close the string, which runs from 4 to
    // 9.
    QTest::newRow("escaped quote") << R"(s = "a\"b";)"
                                   << "..O.SSSSSSO";
    QTest::newRow("escaped backslash keeps it open") << R"(s = "a\\"; x)"
                                                     << "..O.........";
    QTest::newRow("line comment") << "// {"
                                  << "CCCC";
    QTest::newRow("block comment in a line") << "a /* b */ c"
                                             << "..CCCCCCC..";
    // The star of the opening pair does not also serve the closing pair, so the comment runs on to
    // the end of the line.
    QTest::newRow("slash star slash stays open") << "/*/ x"
                                                 << "CCCCC";
    QTest::newRow("single quotes") << "'x' + \"y\""
                                   << "SSS.O.SSS";
    // Letters and digits go by Unicode: the Arabic-Indic digits are coloured as a number.
    QTest::newRow("non-ASCII letters and digits") << QString::fromUtf8("äb ١٢") << "...NN";
}

void TestJSHighlighter::colours()
{
    QFETCH(QString, text);
    QFETCH(QString, codes);
    QTextDocument document;
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    // Declared after the document, so it is destroyed first and never outlives the text it
    // colours.
    JSHighlighter highlighter(&document);
    settle();
    document.setPlainText(text);
    QCOMPARE(colourCodes(document.firstBlock()), codes);
}

void TestJSHighlighter::braceRecords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("braces");

    // Braces are recorded by their index in the line, opening and closing alike; round parentheses
    // are left out.
    QTest::newRow("code") << "if (a) { b(); }" << QList<int> { 7, 14 };
    // The brace at index 5 belongs to the string, so only the one at 9 is recorded.
    QTest::newRow("string") << "s = '{'; {" << QList<int> { 9 };
    QTest::newRow("comment") << "x; // {" << QList<int> {};
    QTest::newRow("regexp") << "r = /{/; }" << QList<int> { 9 };
    QTest::newRow("block comment") << "/* { */ {" << QList<int> { 8 };
}

void TestJSHighlighter::braceRecords()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, braces);
    QTextDocument document;
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    JSHighlighter highlighter(&document);
    settle();
    document.setPlainText(text);
    const auto *data = static_cast<JSBlockData *>(document.firstBlock().userData());
    // A line without braces may have no block data or an empty list. When braces are expected,
    // missing data is compared as an empty list and fails instead of being dereferenced.
    if (braces.isEmpty())
        QVERIFY(!data || data->bracePositions.isEmpty());
    else
        QCOMPARE(data ? data->bracePositions : QList<int>(), braces);
}

void TestJSHighlighter::depthAndCommentCarryToTheNextLine()
{
    QTextDocument document;
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    JSHighlighter highlighter(&document);
    settle();
    document.setPlainText(QStringLiteral("f() {\n/* a\nb */ c\n{ {\n}}}}\nx"));
    QTextBlock block = document.firstBlock();
    // The user state is the brace depth times 16, plus 4 while a block comment is open at the end
    // of the line.
    QCOMPARE(block.userState(), 1 * 16);
    block = block.next();
    QCOMPARE(colourCodes(block), QStringLiteral("CCCC"));
    QCOMPARE(block.userState(), 1 * 16 + 4);
    block = block.next();
    QCOMPARE(colourCodes(block), QStringLiteral("CCCC.."));
    QCOMPARE(block.userState(), 1 * 16);
    block = block.next();
    QCOMPARE(block.userState(), 3 * 16);
    block = block.next();
    // Depth 3 less four closing braces gives -1, stored as -16.
    QCOMPARE(block.userState(), -1 * 16);
    // A negative depth does not carry: the next line starts again at depth 0.
    block = block.next();
    QCOMPARE(block.userState(), 0);

    // Removing the opening brace re-colours the rest of the document.
    QTextCursor cursor(&document);
    // Position 4 is the brace that ends "f() {". Without it the fourth line, number 3, drops from
    // depth 3 to 2, which shows that the change travelled through the lines between.
    cursor.setPosition(4);
    cursor.deleteChar();
    QCOMPARE(document.findBlockByNumber(3).userState(), 2 * 16);
}

void TestJSHighlighter::marks()
{
    QTextDocument document;
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    JSHighlighter highlighter(&document);
    settle();
    document.setPlainText(QStringLiteral("a+A aaa"));
    highlighter.mark(QStringLiteral("A"), Qt::CaseInsensitive);
    QCOMPARE(colourCodes(document.firstBlock()), QStringLiteral("MOM.MMM"));
    highlighter.mark(QStringLiteral("A"), Qt::CaseSensitive);
    QCOMPARE(colourCodes(document.firstBlock()), QStringLiteral(".OM...."));
    // An empty pattern removes the marks, and the operator colour beneath them is still there.
    highlighter.mark(QString(), Qt::CaseInsensitive);
    QCOMPARE(colourCodes(document.firstBlock()), QStringLiteral(".O....."));
}

void TestJSHighlighter::keywordsCanBeReplaced()
{
    QTextDocument document;
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    JSHighlighter highlighter(&document);
    settle();
    document.setPlainText(QStringLiteral("var Math"));
    QStringList keywords = highlighter.keywords();
    QCOMPARE(keywords.size(), 28);
    keywords.removeAll(QStringLiteral("var"));
    highlighter.setKeywords(keywords);
    // With "var" off the list the word loses its colour, while the built-in names are unaffected.
    QCOMPARE(colourCodes(document.firstBlock()), QStringLiteral("....BBBB"));
}

void TestJSHighlighter::deletedBraceLeavesNoRecord()
{
    QTextDocument document;
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    JSHighlighter highlighter(&document);
    settle();
    document.setPlainText(QStringLiteral("a {"));
    QTextCursor cursor(&document);
    cursor.setPosition(2);
    cursor.deleteChar();
    const auto *data = static_cast<JSBlockData *>(document.firstBlock().userData());
    // The data object must still be attached but hold no positions; a leftover index 2 would lie
    // past the end of the shortened line "a ".
    QVERIFY(data);
    QVERIFY(data->bracePositions.isEmpty());
}

void TestJSHighlighter::nameLists()
{
    QCOMPARE(JSHighlighter::defaultKeywords().size(), 28);
    const QStringList names = JSHighlighter::builtInNames();
    QCOMPARE(names.size(), 131);
    // A set drops duplicates, so an equal size proves that each name is listed once. The loop then
    // checks that no keyword is also a built-in, which would leave its colour ambiguous.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 131);
    for (const QString &keyword : JSHighlighter::defaultKeywords())
        QVERIFY2(!names.contains(keyword), qPrintable(keyword));
}

QTEST_MAIN(TestJSHighlighter)
#include "tst_jshighlighter.moc"
