#include "reporttext.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QtTest>

#include <limits>

// ReportText's last resort for a table whose words do not fit a narrow text even in the smallest
// print: the widest words are broken with soft hyphens, the widest first and no more of them than
// the table needs to fit, whatever the number of its words.
class TestReportText : public QObject
{
    Q_OBJECT

private slots:
    void widestWordsBroken_data();
    void widestWordsBroken();
    void longTableFits_data();
    void longTableFits();
};

namespace {

const QChar SoftHyphen(0x00ad);

// A document of a paragraph and a table with `rows` (its <tr> elements) as the reports write their
// tables, on a page whose text is `width` pixels wide, prepared and fitted as a report window or a
// report's PDF does it.
struct FittedTable
{
    FittedTable(const QString &rows, qreal width)
        : width(width)
    {
        QImage wide(500, 10, QImage::Format_RGB32);
        wide.fill(Qt::cyan);
        document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("wide.png")), wide);
        document.setHtml(QStringLiteral("<p>Befunde</p><table border=\"1\" style=\"border-style:solid\" "
                                        "cellspacing=\"-1\" cellpadding=\"3\" width=\"540\">%1</table>")
                             .arg(rows));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(12);
        document.setDefaultFont(font);
        ReportText::prepare(&document);
        QTextFrameFormat root = document.rootFrame()->frameFormat();
        root.setMargin(0);
        document.rootFrame()->setFrameFormat(root);
        document.setPageSize(QSizeF(width, 1000));
        ReportText::limitToWidth(&document, width);
        document.pageCount();
        const QList<QTextFrame *> frames = document.rootFrame()->childFrames();
        table = frames.isEmpty() ? nullptr : qobject_cast<QTextTable *>(frames.first());
        if (!table)
            return;
        QObject::connect(&document, &QTextDocument::contentsChange, [this] { ++edits; });
        fitted = ReportText::fitTablesToWidth(&document, width);
    }

    qreal tableWidth() const { return document.documentLayout()->frameBoundingRect(table).width(); }

    // The words with soft hyphens, in the order they stand, as "row, column: word" without them.
    QStringList brokenWords() const
    {
        QStringList found;
        for (QTextBlock block = document.findBlock(table->firstPosition());
             block.isValid() && block.position() <= table->lastPosition(); block = block.next()) {
            const QTextTableCell cell = table->cellAt(block.position());
            for (QString word : block.text().split(QLatin1Char(' '))) {
                if (word.contains(SoftHyphen))
                    found.append(QStringLiteral("%1, %2: %3")
                                     .arg(cell.row() + 1)
                                     .arg(cell.column() + 1)
                                     .arg(word.remove(SoftHyphen)));
            }
        }
        return found;
    }

    QTextDocument document;
    qreal width;
    QTextTable *table = nullptr;
    int fitted = 0;
    int edits = 0; // the changes of the document while it is fitted
};

// The letters of a word as the text has it (with what stands before or after them, a comma or a
// bracket) and the soft hyphens among them.
struct LettersAndBreaks
{
    QString letters;
    int offset = 0; // where the letters start in the word
    QVector<int> breaks; // positions in `letters` before which a soft hyphen stands
    bool plain = true; // only letters and soft hyphens between the first letter and the last
};

LettersAndBreaks lettersAndBreaks(const QString &word)
{
    LettersAndBreaks result;
    int first = 0;
    while (first < word.size() && !word.at(first).isLetter())
        ++first;
    int last = word.size() - 1;
    while (last >= first && !word.at(last).isLetter())
        --last;
    result.offset = first;
    for (int i = first; i <= last; ++i) {
        const QChar c = word.at(i);
        if (c == SoftHyphen)
            result.breaks.append(result.letters.size());
        else if (c.isLetter())
            result.letters.append(c);
        else
            result.plain = false;
    }
    return result;
}

// The width a word is drawn at where it starts: its fragment's face at the fragment's size.
qreal drawnWidth(QTextDocument *document, int position, const QString &letters)
{
    QTextCursor cursor(document);
    cursor.setPosition(position + 1);
    return QFontMetricsF(cursor.charFormat().font().resolve(document->defaultFont()))
        .horizontalAdvance(letters);
}

// Checks that the fitted table holds its words as the last resort leaves them: each broken word has
// a soft hyphen between every two of its letters three or more from either end, no word left whole
// is wider than a broken one (the widest are broken first), and no fewer would do: with the last
// one broken (the narrowest, of words as wide the last) whole again, the table runs past the text.
void checkWidestBroken(FittedTable &fitted)
{
    qreal narrowestBroken = std::numeric_limits<qreal>::max();
    QString narrowestBrokenWord;
    int lastBrokenAt = -1; // where the last one broken starts
    int lastBrokenLength = 0;
    qreal widestWhole = 0;
    QString widestWholeWord;
    QTextDocument &document = fitted.document;
    for (QTextBlock block = document.findBlock(fitted.table->firstPosition());
         block.isValid() && block.position() <= fitted.table->lastPosition(); block = block.next()) {
        const QString text = block.text();
        int start = 0;
        for (const QString &word : text.split(QLatin1Char(' '))) {
            const LettersAndBreaks parts = lettersAndBreaks(word);
            const int position = block.position() + start + parts.offset;
            start += word.size() + 1;
            if (parts.letters.size() < 6 || !parts.plain)
                continue; // not a word the last resort breaks
            const qreal drawn = drawnWidth(&document, position, parts.letters);
            if (parts.breaks.isEmpty()) {
                if (drawn > widestWhole) {
                    widestWhole = drawn;
                    widestWholeWord = parts.letters;
                }
                continue;
            }
            QVector<int> expected;
            for (int i = 3; i <= parts.letters.size() - 3; ++i)
                expected.append(i);
            QCOMPARE(parts.breaks, expected);
            if (drawn <= narrowestBroken) {
                narrowestBroken = drawn;
                narrowestBrokenWord = parts.letters;
                lastBrokenAt = position;
                lastBrokenLength = parts.letters.size() + parts.breaks.size();
            }
        }
    }
    // Half a pixel for the layout's shaping against the metrics' sum of advances.
    QVERIFY2(widestWhole <= narrowestBroken + 0.5,
             qPrintable(QStringLiteral("\"%1\" is whole at %2 px, \"%3\" broken at %4 px")
                            .arg(widestWholeWord)
                            .arg(widestWhole)
                            .arg(narrowestBrokenWord)
                            .arg(narrowestBroken)));
    QVERIFY(lastBrokenAt >= 0);
    QTextCursor cursor(&document);
    for (int at = lastBrokenAt + lastBrokenLength - 1; at >= lastBrokenAt; --at) {
        if (document.characterAt(at) != SoftHyphen)
            continue;
        cursor.setPosition(at);
        cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    QVERIFY2(fitted.tableWidth() > fitted.width + 1,
             qPrintable(QStringLiteral("with \"%1\" whole again the table is %2 px wide on a text %3 px wide")
                            .arg(narrowestBrokenWord)
                            .arg(fitted.tableWidth())
                            .arg(fitted.width)));
}

QString row(const QStringList &cells)
{
    return QStringLiteral("<tr><td>%1</td></tr>").arg(cells.join(QStringLiteral("</td><td>")));
}

// `rows` rows of four cells of one to three long German compound words each.
QString longGermanRows(int rows)
{
    const QStringList words = { QStringLiteral("Umgebungsbedingungen"),
                                QStringLiteral("Widerstandsfähigkeit"),
                                QStringLiteral("Lebensversicherungsgesellschaft"),
                                QStringLiteral("Arbeitsunfähigkeitsbescheinigung"),
                                QStringLiteral("Kraftfahrzeughaftpflichtversicherung"),
                                QStringLiteral("Rechtsschutzversicherung"),
                                QStringLiteral("Durchblutungsstörungen"),
                                QStringLiteral("Stoffwechselregulation"),
                                QStringLiteral("Verdauungsbeschwerden"),
                                QStringLiteral("Immunabwehrschwäche"),
                                QStringLiteral("Konzentrationsfähigkeit"),
                                QStringLiteral("Schilddrüsenunterfunktion"),
                                QStringLiteral("Bauchspeicheldrüse"),
                                QStringLiteral("Nebennierenrinde"),
                                QStringLiteral("Wirbelsäulenbeschwerden"),
                                QStringLiteral("Kreislaufregulationsstörung"),
                                QStringLiteral("Atemwegserkrankungen"),
                                QStringLiteral("Lymphgefäßsystem"),
                                QStringLiteral("Muskelverspannungen") };
    QString html;
    int next = 0;
    for (int r = 0; r < rows; ++r) {
        QStringList cells;
        for (int column = 0; column < 4; ++column) {
            QStringList cell;
            for (int i = 0; i <= (r + column) % 3; ++i)
                cell.append(words.at((7 * next++ + 3) % words.size()));
            cells.append(cell.join(QLatin1Char(' ')));
        }
        html += row(cells);
    }
    return html;
}

} // namespace

void TestReportText::widestWordsBroken_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("broken");
    // Three rows of long words, short ones and words beside a comma or in brackets. The broken
    // words are those the fitting broke one at a time, the widest first, until the table fitted
    // (before it found them all at once).
    const QString mixed = row({ QStringLiteral("Herz und Umgebungsbedingungen"), QStringLiteral("Lunge"),
                                QStringLiteral("Kraftfahrzeughaftpflichtversicherung"),
                                QStringLiteral("Widerstandsfähigkeit, Leber") })
        + row({ QStringLiteral("Durchblutungsstörungen"), QStringLiteral("Stoffwechselregulation und Niere"),
                QStringLiteral("Milz"), QStringLiteral("Konzentrationsfähigkeit") })
        + row({ QStringLiteral("Magen"), QStringLiteral("Schilddrüsenunterfunktion"),
                QStringLiteral("Bauchspeicheldrüse (Pankreas)"), QStringLiteral("Galle") });
    QTest::newRow("one word, 320 px")
        << mixed << 320 << QStringList { QStringLiteral("1, 3: Kraftfahrzeughaftpflichtversicherung") };
    QTest::newRow("several cells, 280 px")
        << mixed << 280
        << QStringList { QStringLiteral("1, 1: Umgebungsbedingungen"),
                         QStringLiteral("1, 3: Kraftfahrzeughaftpflichtversicherung"),
                         QStringLiteral("2, 1: Durchblutungsstörungen"),
                         QStringLiteral("3, 2: Schilddrüsenunterfunktion") };
    QTest::newRow("several cells, 200 px")
        << mixed << 200 << QStringList { QStringLiteral("1, 1: Umgebungsbedingungen"),
                                         QStringLiteral("1, 3: Kraftfahrzeughaftpflichtversicherung"),
                                         QStringLiteral("2, 1: Durchblutungsstörungen"),
                                         QStringLiteral("2, 2: Stoffwechselregulation"),
                                         QStringLiteral("2, 4: Konzentrationsfähigkeit"),
                                         QStringLiteral("3, 2: Schilddrüsenunterfunktion") };
    QTest::newRow("several cells, 160 px")
        << mixed << 160
        << QStringList { QStringLiteral("1, 1: Umgebungsbedingungen"),
                         QStringLiteral("1, 3: Kraftfahrzeughaftpflichtversicherung"),
                         QStringLiteral("1, 4: Widerstandsfähigkeit,"),
                         QStringLiteral("2, 1: Durchblutungsstörungen"),
                         QStringLiteral("2, 2: Stoffwechselregulation"),
                         QStringLiteral("2, 4: Konzentrationsfähigkeit"),
                         QStringLiteral("3, 2: Schilddrüsenunterfunktion") };
    // One word in two columns: breaking one of them is enough, and of words as wide the first is.
    const QString twice = row({ QStringLiteral("Herz"), QStringLiteral("Widerstandsfähigkeit"),
                                QStringLiteral("Lunge"), QStringLiteral("Widerstandsfähigkeit") })
        + row({ QStringLiteral("Stoffwechsel"), QStringLiteral("Leber"), QStringLiteral("Niere"),
                QStringLiteral("Milz") });
    QTest::newRow("as wide, the first")
        << twice << 200 << QStringList { QStringLiteral("1, 2: Widerstandsfähigkeit") };
    QTest::newRow("as wide, both") << twice << 160
                                   << QStringList { QStringLiteral("1, 2: Widerstandsfähigkeit"),
                                                    QStringLiteral("1, 4: Widerstandsfähigkeit") };
    // A picture wider than the text: no broken word would fit it, so none stays broken.
    const QString picture = row({ QStringLiteral("<img src=\"wide.png\" width=\"500\" height=\"10\" />"),
                                  QStringLiteral("Herz"), QStringLiteral("Lunge"), QStringLiteral("Leber") });
    QTest::newRow("picture") << mixed + picture << 280 << QStringList();
}

// At the smallest print the table is still wider than the text: its widest words are broken, the
// same words the fitting broke when it broke them one at a time, and then it fits, each word
// broken wherever three letters stay on either side.
void TestReportText::widestWordsBroken()
{
    QFETCH(QString, rows);
    QFETCH(int, width);
    QFETCH(QStringList, broken);
    QVERIFY(QFontDatabase().families().contains(QStringLiteral("DejaVu Sans")));
    FittedTable fitted(rows, width);
    QVERIFY(fitted.table);
    QCOMPARE(fitted.fitted, 1);
    const QStringList actual = fitted.brokenWords();
    QVERIFY2(actual == broken,
             qPrintable(QStringLiteral("broken: %1; expected: %2")
                            .arg(actual.join(QStringLiteral("; ")), broken.join(QStringLiteral("; ")))));
    if (broken.isEmpty()) {
        // The table keeps its own text, whole, and runs past the text as the picture does.
        QVERIFY2(fitted.tableWidth() > width + 100, qPrintable(QString::number(fitted.tableWidth())));
        QVERIFY(!fitted.document.toPlainText().contains(SoftHyphen));
        return;
    }
    QVERIFY2(fitted.tableWidth() <= width + 1, qPrintable(QString::number(fitted.tableWidth())));
    checkWidestBroken(fitted);
}

void TestReportText::longTableFits_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("8 rows") << 8;
    QTest::newRow("80 rows") << 80;
}

// Four columns of long German compound words on a text 360 px wide, as many rows as a long report
// table has: every cell stays inside the text, and the fitting changes the document a few dozen
// times however many words it breaks (breaking them one at a time, it changed it once for every
// soft hyphen and laid the table out each time: 80 rows took minutes).
void TestReportText::longTableFits()
{
    QFETCH(int, rows);
    const qreal width = 360;
    FittedTable fitted(longGermanRows(rows), width);
    QVERIFY(fitted.table);
    QCOMPARE(fitted.fitted, 1);
    // Thirteen sizes of the text, each with the table's width narrowed twice at most, then all the
    // words broken, one fewer than the columns' widths ask for and as many, and the last narrowing.
    QVERIFY2(fitted.edits <= 60, qPrintable(QStringLiteral("%1 changes").arg(fitted.edits)));
    const QStringList broken = fitted.brokenWords();
    QVERIFY2(broken.size() >= rows, qPrintable(QString::number(broken.size())));
    QVERIFY2(fitted.tableWidth() <= width + 1, qPrintable(QString::number(fitted.tableWidth())));
    const QTextDocument &document = fitted.document;
    for (QTextBlock block = document.findBlock(fitted.table->firstPosition());
         block.isValid() && block.position() <= fitted.table->lastPosition(); block = block.next()) {
        const QRectF placed = document.documentLayout()->blockBoundingRect(block);
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qreal right = placed.left() + line.x() + line.naturalTextWidth();
            QVERIFY2(placed.left() + line.x() >= 0 && right <= width + 1,
                     qPrintable(QStringLiteral("\"%1\" drawn from %2 to %3 px on a text %4 px wide")
                                    .arg(block.text().mid(line.textStart(), line.textLength()))
                                    .arg(placed.left() + line.x())
                                    .arg(right)
                                    .arg(width)));
        }
    }
    checkWidestBroken(fitted);
}

QTEST_MAIN(TestReportText)
#include "tst_reporttext.moc"
