#include "reporttext.h"

#include "debuglogger.h"
#include "drawingutils.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QSizeF>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextOption>
#include <QTextTable>
#include <QVector>

#include <algorithm>
#include <climits>
#include <functional>
#include <numeric>

namespace {

const QChar WordJoiner(0x2060);
const QChar SoftHyphen(0x00ad);
// A word broken as the last resort keeps at least this many letters on each line.
constexpr int MinBrokenPiece = 3;

// The width (and for a picture the height) a picture or table had when limitToWidth first saw it.
constexpr int OwnWidthProperty = QTextFormat::UserProperty + 0x4c57;
constexpr int OwnHeightProperty = QTextFormat::UserProperty + 0x4c48;
// The alignment a table had when limitToWidth first saw it.
constexpr int OwnAlignmentProperty = QTextFormat::UserProperty + 0x4c41;
// The size, in pixels or in points, of a stretch of table text before fitTablesToWidth set it smaller,
// and the size it set: text of that size still is the fitted text, text of another size was given it
// by the user since, and that size is its own.
constexpr int OwnPixelSizeProperty = QTextFormat::UserProperty + 0x4c50;
constexpr int OwnPointSizeProperty = QTextFormat::UserProperty + 0x4c53;
constexpr int FittedSizeProperty = QTextFormat::UserProperty + 0x4c46;
// A soft hyphen the fitting put into a word too wide for the text: taken out again before every fitting.
constexpr int InsertedBreakProperty = QTextFormat::UserProperty + 0x4c42;

// Positions inside `text` (neither end) where a line may break although no word ends there.
QVector<int> breaksInsideWords(const QString &text)
{
    QVector<int> positions;
    if (text.size() < 2)
        return positions;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    for (int p = lines.toNextBoundary(); p > 0 && p < text.size(); p = lines.toNextBoundary()) {
        // A break after a blank or a joiner already there is where it belongs.
        if (text.at(p - 1).isSpace() || text.at(p - 1) == WordJoiner || text.at(p) == WordJoiner)
            continue;
        words.setPosition(p);
        if (!words.isAtBoundary())
            positions.append(p);
    }
    return positions;
}

void joinWordsOfBlock(QTextDocument *document, const QTextBlock &block)
{
    const QVector<int> positions = breaksInsideWords(block.text());
    // From the end, so that earlier positions stay where they are.
    for (auto it = positions.crbegin(); it != positions.crend(); ++it) {
        QTextCursor cursor(document);
        cursor.setPosition(block.position() + *it);
        cursor.insertText(QString(WordJoiner));
    }
}

void joinWordsOfFrame(QTextDocument *document, QTextFrame *frame)
{
    const QList<QTextFrame *> children = frame->childFrames();
    for (QTextFrame *child : children) {
        auto *table = qobject_cast<QTextTable *>(child);
        if (!table) {
            joinWordsOfFrame(document, child);
            continue;
        }
        for (int row = 0; row < table->rows(); ++row) {
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                if (!cell.isValid() || cell.row() != row || cell.column() != column)
                    continue; // the rest of a spanned cell
                for (auto it = cell.begin(); !it.atEnd(); ++it) {
                    if (it.currentFrame())
                        joinWordsOfFrame(document, it.currentFrame());
                    else
                        joinWordsOfBlock(document, it.currentBlock());
                }
            }
        }
    }
}

// A word of a laid-out block: where it stands in the document and where it is drawn, from `left`
// to `right` in the coordinates of the block's layout.
struct LaidOutWord
{
    int position;
    int length;
    qreal left;
    qreal right;
    qreal width() const { return right - left; }
};

// The places inside `word` where a soft hyphen may break it: between two letters, MinBrokenPiece
// letters or more from either end, never beside a joiner (which holds letters together on purpose).
QVector<int> hyphenPlaces(const QString &word)
{
    QVector<int> places;
    for (int i = MinBrokenPiece; i <= word.size() - MinBrokenPiece; ++i) {
        const QChar before = word.at(i - 1);
        const QChar after = word.at(i);
        if (before.isLetter() && after.isLetter()) // not inside a surrogate pair nor before a mark
            places.append(i);
    }
    if (word.contains(WordJoiner) || word.contains(SoftHyphen))
        places.clear();
    return places;
}

// The words of the block that could still be broken, with the widths they are drawn at.
QVector<LaidOutWord> breakableWords(const QTextBlock &block)
{
    QVector<LaidOutWord> words;
    const QTextLayout *layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return words;
    const QString text = block.text();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    int start = 0;
    for (int end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        const int length = end - start;
        if (length >= 2 * MinBrokenPiece && text.at(start).isLetter()
            && !hyphenPlaces(text.mid(start, length)).isEmpty()) {
            const QTextLine line = layout->lineForTextPosition(start);
            if (line.isValid() && end <= line.textStart() + line.textLength()) {
                const qreal a = line.cursorToX(start);
                const qreal b = line.cursorToX(end);
                words.append({ block.position() + start, length, qMin(a, b), qMax(a, b) });
            }
        }
        start = end;
    }
    return words;
}

// Soft hyphens between the letters of the word: it may break there, with a hyphen at the break.
void breakWord(QTextDocument *document, const LaidOutWord &word)
{
    QTextCursor cursor(document);
    cursor.setPosition(word.position);
    cursor.setPosition(word.position + word.length, QTextCursor::KeepAnchor);
    const QVector<int> places = hyphenPlaces(cursor.selectedText());
    for (auto it = places.crbegin(); it != places.crend(); ++it) {
        cursor.setPosition(word.position + *it);
        QTextCharFormat format = cursor.charFormat();
        format.setProperty(InsertedBreakProperty, true);
        cursor.insertText(QString(SoftHyphen), format);
    }
}

// The soft hyphens breakWord put between `from` and `to`, taken out again.
void removeInsertedBreaks(QTextDocument *document, int from, int to)
{
    QVector<int> positions;
    for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().hasProperty(InsertedBreakProperty))
                for (int i = 0; i < fragment.length(); ++i)
                    if (document->characterAt(fragment.position() + i) == SoftHyphen)
                        positions.append(fragment.position() + i);
        }
    QTextCursor cursor(document);
    for (auto it = positions.crbegin(); it != positions.crend(); ++it) {
        cursor.setPosition(*it);
        cursor.setPosition(*it + 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
}

// Whether the italic face lacks a letter of `text` that the upright face draws.
bool italicLacksGlyphs(const QString &text, const QFont &italic)
{
    QFont upright = italic;
    upright.setItalic(false);
    const QFontMetricsF italicMetrics(italic);
    const QFontMetricsF uprightMetrics(upright);
    const QVector<uint> characters = text.toUcs4();
    return std::any_of(characters.cbegin(), characters.cend(), [&](uint c) {
        return QChar::isLetterOrNumber(c) && !italicMetrics.inFontUcs4(c) && uprightMetrics.inFontUcs4(c);
    });
}

// A stretch of a table's text with the size its face has before the table is fitted.
struct SizedText
{
    int position;
    int length;
    bool inPixels;
    qreal size;
};

// The size of the fragment's text with nothing set smaller, and the size it is drawn at (both 0 when
// its face has no size of its own).
struct TextSize
{
    bool inPixels = false;
    qreal own = 0;
    qreal current = 0;
};

TextSize sizeOfFragment(QTextDocument *document, const QTextFragment &fragment)
{
    TextSize size;
    const QTextCharFormat format = fragment.charFormat();
    const QFont font = format.font().resolve(document->defaultFont());
    if (format.hasProperty(OwnPixelSizeProperty) || format.hasProperty(OwnPointSizeProperty)) {
        size.inPixels = format.hasProperty(OwnPixelSizeProperty);
        size.current = size.inPixels ? qreal(font.pixelSize()) : font.pointSizeF();
        const bool fitted = qFuzzyCompare(size.current, format.doubleProperty(FittedSizeProperty));
        size.own = fitted ? format.doubleProperty(size.inPixels ? OwnPixelSizeProperty : OwnPointSizeProperty)
                          : size.current;
    } else if (font.pixelSize() > 0) {
        size.inPixels = true;
        size.own = size.current = font.pixelSize();
    } else if (font.pointSizeF() > 0) {
        size.own = size.current = font.pointSizeF();
    }
    return size;
}

QVector<SizedText> sizesOfTable(QTextDocument *document, const QTextTable *table)
{
    QVector<SizedText> sizes;
    for (QTextBlock block = document->findBlock(table->firstPosition());
         block.isValid() && block.position() <= table->lastPosition(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || fragment.charFormat().isImageFormat())
                continue;
            const TextSize size = sizeOfFragment(document, fragment);
            if (size.own > 0)
                sizes.append({ fragment.position(), fragment.length(), size.inPixels, size.own });
        }
    }
    return sizes;
}

// The format that draws text at `size` and remembers `own` as its size.
QTextCharFormat sizedFormat(bool inPixels, qreal own, qreal size)
{
    QTextCharFormat format;
    if (inPixels)
        format.setProperty(QTextFormat::FontPixelSize, qMax(1, qRound(size))); // read as an int only
    else
        format.setFontPointSize(size);
    format.setProperty(inPixels ? OwnPixelSizeProperty : OwnPointSizeProperty, own);
    format.setProperty(FittedSizeProperty, size);
    return format;
}

void mergeFormat(QTextDocument *document, int position, int length, const QTextCharFormat &format)
{
    QTextCursor cursor(document);
    cursor.setPosition(position);
    cursor.setPosition(position + length, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(format);
}

// Table text set smaller for other margins at its own size again, so that every width fits it
// afresh: fitted once more from the smaller sizes, it would shrink at every new page setup and
// never grow back. Text the user gave another size since keeps that size as its own.
void restoreTableTextSizes(QTextDocument *document)
{
    // Found first, changed afterwards: a changed fragment may merge with its neighbour.
    QVector<SizedText> changes;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            if (!format.hasProperty(OwnPixelSizeProperty) && !format.hasProperty(OwnPointSizeProperty))
                continue;
            const TextSize size = sizeOfFragment(document, fragment);
            if (size.own > 0
                && !(qFuzzyCompare(size.current, size.own)
                     && qFuzzyCompare(format.doubleProperty(FittedSizeProperty), size.own)))
                changes.append({ fragment.position(), fragment.length(), size.inPixels, size.own });
        }
    }
    for (const SizedText &text : qAsConst(changes))
        mergeFormat(document, text.position, text.length, sizedFormat(text.inPixels, text.size, text.size));
}

// The table's text at `scale` times the sizes it had (1 puts them back), laid out once.
void scaleTableText(QTextDocument *document, const QVector<SizedText> &sizes, qreal scale)
{
    QTextCursor edit(document);
    edit.beginEditBlock();
    for (const SizedText &text : sizes) {
        const qreal size = text.inPixels ? qreal(qMax(1, qRound(text.size * scale))) : text.size * scale;
        mergeFormat(document, text.position, text.length, sizedFormat(text.inPixels, text.size, size));
    }
    edit.endEditBlock();
}

// A table in the smallest print that still comes out up to a pixel wider than the text is taken as
// fitting: the layout gives a frame a width of whole pixels, the text has the width the margins
// leave. Broken words or the table's own text for that pixel would be far worse.
constexpr qreal FrameLeeway = 1;

// How much wider than `width` the table is laid out; 0 or less when it fits.
qreal tableOverflow(QTextDocument *document, QTextTable *table, qreal width)
{
    return document->documentLayout()->frameBoundingRect(table).width() - width;
}

// How far layTableOut narrows a table of a fixed width that comes out wider than the text.
enum class Narrowing
{
    // As far as it helps: the table stays as laid out.
    Whole,
    // Not again where narrowing changed nothing and the table is still more than the leeway too
    // wide: its columns' least widths hold it, and the layout that follows (smaller text, broken
    // words or its own text again) replaces it.
    UntilHeld,
    // Nor where it already fits within the leeway: only whether it fits is asked, and a table that
    // is kept so is laid out Whole.
    UntilDecided,
};

// Sets the table's text to `scale` times its own sizes (none given: as it is), makes `change`,
// and lays it out once for all of them at its own width, or, for a fixed width, narrowed by as
// much as the layout reaches past `width`: a table of many columns with collapsed borders comes
// out a pixel or two wider than its fixed width. Returns how much wider than `width` it is laid
// out.
qreal layTableOut(QTextDocument *document, QTextTable *table, const QVector<SizedText> &sizes,
                  const QTextLength &ownWidth, qreal scale, qreal width,
                  Narrowing narrowing = Narrowing::Whole, const std::function<void()> &change = {})
{
    QTextTableFormat format = table->format();
    QTextCursor edit(document);
    edit.beginEditBlock();
    if (change)
        change();
    if (format.width() != ownWidth) {
        format.setWidth(ownWidth);
        table->setFormat(format);
    }
    if (!sizes.isEmpty())
        scaleTableText(document, sizes, scale);
    edit.endEditBlock();
    qreal overflow = tableOverflow(document, table, width);
    // Twice at most: the frame's width comes out on whole pixels.
    for (int pass = 0; pass < 2 && overflow > 0 && ownWidth.type() == QTextLength::FixedLength; ++pass) {
        if (narrowing == Narrowing::UntilDecided && overflow <= FrameLeeway)
            break;
        format.setWidth(
            QTextLength(QTextLength::FixedLength, qMax(0.0, format.width().rawValue() - overflow)));
        table->setFormat(format);
        const qreal before = overflow;
        overflow = tableOverflow(document, table, width);
        if (narrowing != Narrowing::Whole && overflow == before && overflow > FrameLeeway)
            break;
    }
    return overflow;
}

// A paragraph of a table at the smallest print: the column it stands in and the room it needs
// there, as the layout takes it for the column's least width (its widest stretch that no line
// breaks, and its margins).
struct TableParagraph
{
    int column;
    qreal margins;
    qreal whole; // with no word broken
    qreal broken = 0; // with all its words that may be broken broken, its widest piece
};

// The words of a table that may be broken, each whole or broken.
struct BreakableWords
{
    QVector<LaidOutWord> words; // where each stands with none of them broken
    QVector<int> places; // how many soft hyphens each gets
    QVector<bool> broken;
};

// The soft hyphens breakWord put into the word now at `position`, `length` characters long with
// them, taken out again.
void joinWord(QTextDocument *document, int position, int length)
{
    QTextCursor cursor(document);
    cursor.setPosition(position);
    cursor.setPosition(position + length, QTextCursor::KeepAnchor);
    QString text = cursor.selectedText();
    text.remove(SoftHyphen);
    const QVector<int> places = hyphenPlaces(text);
    // From the end, so that the places before stay where they are: the i-th hyphen stands i
    // characters further on than its place in the whole word.
    for (int i = places.size() - 1; i >= 0; --i) {
        const int at = position + places.at(i) + i;
        if (document->characterAt(at) != SoftHyphen)
            continue;
        cursor.setPosition(at);
        cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
}

// The first `count` words of `order` broken and the others whole, in one edit: the table is laid
// out once for all of them.
void breakFirst(QTextDocument *document, BreakableWords &breakable, const QVector<int> &order, int count)
{
    QVector<bool> wanted(breakable.words.size());
    for (int i = 0; i < count; ++i)
        wanted[order.at(i)] = true;
    int hyphensBefore = 0;
    for (int i = 0; i < breakable.words.size(); ++i)
        hyphensBefore += breakable.broken.at(i) ? breakable.places.at(i) : 0;
    QTextCursor edit(document);
    edit.beginEditBlock();
    // From the end, so that the words before stay where they are.
    for (int i = breakable.words.size() - 1; i >= 0; --i) {
        if (breakable.broken.at(i))
            hyphensBefore -= breakable.places.at(i);
        if (wanted.at(i) == breakable.broken.at(i))
            continue;
        LaidOutWord word = breakable.words.at(i);
        word.position += hyphensBefore;
        if (wanted.at(i))
            breakWord(document, word);
        else
            joinWord(document, word.position, word.length + breakable.places.at(i));
        breakable.broken[i] = wanted.at(i);
    }
    edit.endEditBlock();
}

// How many of the widest words the table needs broken, as its columns' least widths tell: a
// column is as wide as its widest paragraph needs, a paragraph as its widest whole word or what
// it keeps whole with all of them broken. `overflow` is with none broken.
int expectedBreaks(const QVector<LaidOutWord> &words, const QVector<int> &paragraphOf,
                   const QVector<int> &order, const QVector<TableParagraph> &paragraphs, qreal overflow)
{
    int columns = 0;
    for (const TableParagraph &paragraph : paragraphs)
        columns = qMax(columns, paragraph.column + 1);
    QVector<QVector<int>> inColumn(columns);
    QVector<qreal> needs(paragraphs.size());
    for (int i = 0; i < paragraphs.size(); ++i) {
        inColumn[paragraphs.at(i).column].append(i);
        needs[i] = paragraphs.at(i).whole + paragraphs.at(i).margins;
    }
    // Each paragraph's words, the widest first: the order restricted to the paragraph.
    QVector<QVector<int>> wordsOf(paragraphs.size());
    for (int word : order)
        wordsOf[paragraphOf.at(word)].append(word);
    QVector<int> brokenIn(paragraphs.size());
    const auto columnWidth = [&](int column) {
        qreal widest = 0;
        for (int paragraph : inColumn.at(column))
            widest = qMax(widest, needs.at(paragraph));
        return widest;
    };
    QVector<qreal> columnWidths(columns);
    for (int column = 0; column < columns; ++column)
        columnWidths[column] = columnWidth(column);
    for (int count = 0; count < order.size(); ++count) {
        const int paragraph = paragraphOf.at(order.at(count));
        const QVector<int> &own = wordsOf.at(paragraph);
        const int next = ++brokenIn[paragraph];
        needs[paragraph]
            = qMax(paragraphs.at(paragraph).broken, next < own.size() ? words.at(own.at(next)).width() : 0)
            + paragraphs.at(paragraph).margins;
        const int column = paragraphs.at(paragraph).column;
        const qreal narrower = columnWidth(column);
        overflow -= columnWidths.at(column) - narrower;
        columnWidths[column] = narrower;
        // Half a pixel more: the layout gives the table a width of whole pixels.
        if (overflow <= FrameLeeway + 0.5)
            return count + 1;
    }
    return order.size();
}

// The widest words of the table broken, the widest first, until it fits at `width`: where the
// smallest print leaves it `overflow` too wide. Those are the words that breaking one at a time
// and laying the table out after each would break, but a few layouts find them, whatever their
// number (one at a time, 80 rows of long words took minutes): all broken shows whether that is
// enough and what each paragraph keeps whole, the columns' least widths then tell how many it
// takes, and the layouts with one fewer and with that many prove it. Returns how much wider than
// `width` the table is laid out.
qreal breakWidestWords(QTextDocument *document, QTextTable *table, const QTextLength &ownWidth, qreal width,
                       qreal overflow)
{
    BreakableWords breakable;
    QVector<int> paragraphOf;
    QVector<TableParagraph> paragraphs;
    QVector<QTextBlock> blocks;
    const qreal indentWidth = document->indentWidth();
    for (QTextBlock block = document->findBlock(table->firstPosition());
         block.isValid() && block.position() <= table->lastPosition(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        const QTextLayout *layout = block.layout();
        paragraphs.append({ qMax(0, table->cellAt(block.position()).column()),
                            format.leftMargin() + format.rightMargin() + format.indent() * indentWidth,
                            layout ? layout->minimumWidth() : 0 });
        blocks.append(block);
        const QString text = block.text();
        for (const LaidOutWord &word : breakableWords(block)) {
            breakable.words.append(word);
            breakable.places.append(
                hyphenPlaces(text.mid(word.position - block.position(), word.length)).size());
            paragraphOf.append(paragraphs.size() - 1);
        }
    }
    const QVector<LaidOutWord> &words = breakable.words;
    if (words.isEmpty())
        return overflow;
    breakable.broken.resize(words.size());
    // One at a time, the widest would be broken first, and of words as wide the first of them.
    QVector<int> order(words.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&words](int a, int b) { return words.at(a).width() > words.at(b).width(); });

    // None broken is too wide, all broken fits (or nothing will): the fewest that fit lie after
    // `tooFew`, at `enough` at the most.
    const int all = order.size();
    int tooFew = 0;
    int enough = all;
    qreal laidOut = overflow;
    const auto fitsWith = [&](int count) {
        laidOut
            = layTableOut(document, table, QVector<SizedText>(), ownWidth, 1, width, Narrowing::UntilDecided,
                          [&] { breakFirst(document, breakable, order, count); });
        return laidOut <= FrameLeeway;
    };
    if (!fitsWith(all))
        return laidOut; // not the words' doing
    for (int i = 0; i < blocks.size(); ++i)
        paragraphs[i].broken = blocks.at(i).layout() ? blocks.at(i).layout()->minimumWidth() : 0;

    const int expected = qBound(1, expectedBreaks(words, paragraphOf, order, paragraphs, overflow), all);
    for (const int count : { expected - 1, expected }) {
        if (count > tooFew && count < enough)
            (fitsWith(count) ? enough : tooFew) = count;
    }
    // Where the columns' widths missed (a picture, a cell across columns, a nested table), the search
    // widens from there, twice as far each time, and halves what is left.
    int step = 1;
    while (enough - tooFew > 1) {
        const int middle = tooFew + (enough - tooFew) / 2;
        const int count = expected <= tooFew ? qMin(tooFew + step, middle) : qMax(enough - step, middle);
        if (fitsWith(count))
            enough = count;
        else
            tooFew = count;
        step *= 2;
    }
    // Kept so, and laid out as far as it goes: where the last try broke these words, only the
    // narrowing it left is still to do.
    return layTableOut(document, table, QVector<SizedText>(), ownWidth, 1, width, Narrowing::Whole,
                       [&] { breakFirst(document, breakable, order, enough); });
}

// The tables inside `frame`, those in cells too, at every depth, the outer ones first.
QList<QTextTable *> nestedTables(const QTextFrame *frame)
{
    QList<QTextTable *> tables;
    const QList<QTextFrame *> children = frame->childFrames();
    for (QTextFrame *child : children) {
        if (auto *table = qobject_cast<QTextTable *>(child))
            tables.append(table);
        tables += nestedTables(child);
    }
    return tables;
}

// A table of a fixed width in a cell holds its column at least that wide, whatever the text of the
// table around it: those in `table`'s cells are narrowed by as much as it runs past `width`, as long
// as that narrows it. Returns how much wider than `width` the table is laid out.
qreal narrowNestedTables(QTextDocument *document, QTextTable *table, qreal width, qreal overflow)
{
    QList<QTextTable *> nested = nestedTables(table);
    nested.erase(std::remove_if(nested.begin(), nested.end(),
                                [](const QTextTable *inner) {
                                    return inner->format().width().type() != QTextLength::FixedLength;
                                }),
                 nested.end());
    // Twice at most, as the table itself: the frames' widths come out on whole pixels.
    for (int pass = 0; pass < 2 && overflow > FrameLeeway && !nested.isEmpty(); ++pass) {
        QVector<QTextTableFormat> before;
        QTextCursor edit(document);
        edit.beginEditBlock();
        for (QTextTable *inner : qAsConst(nested)) {
            QTextTableFormat format = inner->format();
            before.append(format);
            format.setWidth(
                QTextLength(QTextLength::FixedLength, qMax(1.0, format.width().rawValue() - overflow)));
            inner->setFormat(format);
        }
        edit.endEditBlock();
        const qreal narrowed = tableOverflow(document, table, width);
        if (narrowed < overflow - 0.5) {
            overflow = narrowed;
            continue;
        }
        // Not what holds the table (its own words do): they keep their width.
        edit.beginEditBlock();
        for (int i = 0; i < nested.size(); ++i)
            nested.at(i)->setFormat(before.at(i));
        edit.endEditBlock();
        return tableOverflow(document, table, width);
    }
    return overflow;
}

// Whether `table` had to be changed to fit `width`.
bool fitTable(QTextDocument *document, QTextTable *table, qreal width)
{
    qreal overflow = tableOverflow(document, table, width);
    if (overflow <= 0)
        return false;
    // The tables in its cells no wider than their cells can be, as the table itself is no wider
    // than the text: a table pasted into a cell kept the table around it past the sheet's edge.
    overflow = narrowNestedTables(document, table, width, overflow);
    const QTextLength ownWidth = table->format().width();
    const QVector<SizedText> sizes = sizesOfTable(document, table);
    // At its own size first (only the borders too wide), then smaller text, 5 % at a time.
    const int steps = qRound((1 - ReportText::TableFontFloor) / 0.05);
    for (int step = 0; step <= steps && overflow > 0; ++step)
        overflow = layTableOut(document, table, step == 0 ? QVector<SizedText>() : sizes, ownWidth,
                               1 - 0.05 * step, width, Narrowing::UntilHeld);
    // Words too long even in the smallest print: as the last resort they are broken, the widest
    // first, until the table fits (a table that runs past the page is text no one can read).
    if (overflow > FrameLeeway)
        overflow = breakWidestWords(document, table, ownWidth, width, overflow);
    if (overflow > FrameLeeway) {
        // Not the text's doing (a picture wider than the page, a word of one script that holds
        // together): the table keeps its own text, whole.
        overflow = layTableOut(document, table, sizes, ownWidth, 1, width, Narrowing::Whole, [&] {
            removeInsertedBreaks(document, table->firstPosition(), table->lastPosition());
        });
        DebugLogger::Helper() << "Report table" << width + overflow << "px wide on a text width of" << width
                              << "px";
    }
    return true;
}

// The picture at its own size where that is at most `width` (0: no limit), else `width` wide in
// its own proportions. Returns whether its size changed.
bool fitPicture(QTextImageFormat &format, qreal width)
{
    const qreal ownWidth = format.doubleProperty(OwnWidthProperty);
    const qreal ownHeight = format.doubleProperty(OwnHeightProperty);
    const qreal wantedWidth = width > 0 ? qMin(ownWidth, width) : ownWidth;
    const qreal wantedHeight = ownWidth > 0 ? ownHeight * wantedWidth / ownWidth : ownHeight;
    if (qFuzzyCompare(format.width(), wantedWidth) && qFuzzyCompare(format.height(), wantedHeight))
        return false;
    format.setWidth(wantedWidth);
    format.setHeight(wantedHeight);
    return true;
}

// The size a picture is drawn at: its format's width and height, or where one or both are
// missing, the picture's own pixels (a side given keeps the proportions). Empty when the document
// has no such picture.
QSizeF drawnPictureSize(QTextDocument *document, const QTextImageFormat &format)
{
    const bool hasWidth = format.width() > 0;
    const bool hasHeight = format.height() > 0;
    if (hasWidth && hasHeight)
        return QSizeF(format.width(), format.height());
    const QImage image = documentPicture(document, format.name());
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return QSizeF();
    const QSizeF own = QSizeF(image.size()) / image.devicePixelRatio();
    if (hasWidth)
        return QSizeF(format.width(), format.width() * own.height() / own.width());
    if (hasHeight)
        return QSizeF(format.height() * own.width() / own.height(), format.height());
    return own;
}

// The pictures of the document's characters `from` to `to` at their own sizes where those are at
// most `width`, else `width` wide. A picture seen for the first time takes the size it is drawn
// at as its own.
void limitPictures(QTextDocument *document, qreal width, int from, int to)
{
    changeDocumentPictures(
        document,
        [document, width](QTextImageFormat &format) {
            const bool known = format.hasProperty(OwnWidthProperty);
            if (!known) {
                const QSizeF size = drawnPictureSize(document, format);
                if (size.isEmpty())
                    return false; // no picture to draw: the document draws its placeholder
                format.setProperty(OwnWidthProperty, size.width());
                format.setProperty(OwnHeightProperty, size.height());
            }
            return fitPicture(format, width) || !known;
        },
        from, to);
}

} // namespace

namespace ReportText {

void prepare(QTextDocument *document)
{
    if (!document)
        return;
    QTextCursor edit(document);
    edit.beginEditBlock();
    wrapAtWordsOnly(document);
    keepTableWordsWhole(document);
    uprightWhereItalicLacksGlyphs(document);
    edit.endEditBlock();
}

void wrapAtWordsOnly(QTextDocument *document)
{
    if (!document)
        return;
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document->setDefaultTextOption(option);
}

void keepTableWordsWhole(QTextDocument *document)
{
    if (document)
        joinWordsOfFrame(document, document->rootFrame());
}

void uprightWhereItalicLacksGlyphs(QTextDocument *document)
{
    if (!document)
        return;
    // Found first, changed afterwards: a changed fragment may merge with its neighbour.
    QVector<QPair<int, int>> ranges;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().fontItalic())
                continue;
            const QFont font = fragment.charFormat().font().resolve(document->defaultFont());
            if (italicLacksGlyphs(fragment.text(), font))
                ranges.append({ fragment.position(), fragment.length() });
        }
    }
    QTextCharFormat upright;
    upright.setFontItalic(false);
    for (const auto &range : qAsConst(ranges)) {
        QTextCursor cursor(document);
        cursor.setPosition(range.first);
        cursor.setPosition(range.first + range.second, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(upright);
    }
}

int fitTablesToWidth(QTextDocument *document, qreal width)
{
    if (!document || width <= 0 || document->pageSize().width() <= 0)
        return 0;
    // Nested tables are set smaller with the table around them.
    std::function<int(QTextFrame *)> fitIn = [&](QTextFrame *parent) {
        int fitted = 0;
        const QList<QTextFrame *> children = parent->childFrames();
        for (QTextFrame *frame : children) {
            if (auto *table = qobject_cast<QTextTable *>(frame))
                fitted += fitTable(document, table, width) ? 1 : 0;
            else
                fitted += fitIn(frame);
        }
        return fitted;
    };
    return fitIn(document->rootFrame());
}

int breakOverlongWords(QTextDocument *document, qreal width)
{
    if (!document || width <= 0 || document->pageSize().width() <= 0)
        return 0;
    document->pageCount(); // laid out to its end
    const QTextFrameFormat root = document->rootFrame()->frameFormat();
    const qreal left = root.leftMargin() + root.border() + root.padding();
    // A word runs past the text only where it does not fit on a line of its own.
    QVector<LaidOutWord> overlong;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (QTextCursor(block).currentFrame() != document->rootFrame())
            continue; // in a table: fitTablesToWidth's
        const qreal x = block.layout()->position().x();
        for (const LaidOutWord &word : breakableWords(block))
            if (x + word.right > left + width + 0.5 || x + word.left < left - 0.5)
                overlong.append(word);
    }
    QTextCursor edit(document);
    edit.beginEditBlock();
    // From the end, so that the places found earlier stay where they are.
    for (auto it = overlong.crbegin(); it != overlong.crend(); ++it)
        breakWord(document, *it);
    edit.endEditBlock();
    return overlong.size();
}

void limitToWidth(QTextDocument *document, qreal width)
{
    if (!document || width <= 0)
        return;
    QTextCursor edit(document);
    edit.beginEditBlock();
    removeInsertedBreaks(document, 0, document->characterCount());
    restoreTableTextSizes(document);
    // The tables in cells too: fitTablesToWidth narrows them where their cells have less room,
    // and other margins give them their own width back as they give it to the tables around them.
    const QList<QTextTable *> tables = nestedTables(document->rootFrame());
    for (QTextTable *table : tables) {
        QTextTableFormat format = table->format();
        if (!format.hasProperty(OwnWidthProperty)) {
            if (format.width().type() != QTextLength::FixedLength)
                continue;
            format.setProperty(OwnWidthProperty, format.width().rawValue());
            format.setProperty(OwnAlignmentProperty, int(format.alignment()));
        }
        const qreal ownWidth = format.doubleProperty(OwnWidthProperty);
        const QTextLength wanted(QTextLength::FixedLength, qMin(ownWidth, width));
        // A table as wide as the text starts where the text starts. Centred, the layout would place
        // it half the left margin too far right as soon as its collapsed borders come out a fraction
        // of a pixel narrower than its width: on 35 mm side margins, 18 mm into the right one.
        const Qt::Alignment alignment = ownWidth >= width
            ? Qt::Alignment(Qt::AlignLeft)
            : Qt::Alignment(format.intProperty(OwnAlignmentProperty));
        if (format.width() != wanted || format.alignment() != alignment
            || !table->format().hasProperty(OwnWidthProperty)) {
            format.setWidth(wanted);
            format.setAlignment(alignment);
            table->setFormat(format);
        }
    }
    limitPictures(document, width, 0, INT_MAX);
    edit.endEditBlock();
}

void setPictureSize(QTextImageFormat &format, const QSizeF &size, qreal width)
{
    format.setProperty(OwnWidthProperty, size.width());
    format.setProperty(OwnHeightProperty, size.height());
    format.setWidth(size.width());
    format.setHeight(size.height());
    fitPicture(format, width);
}

QString unbreakable(const QString &text)
{
    QString result = text;
    for (QChar &c : result)
        if (c == QLatin1Char(' '))
            c = QChar(QChar::Nbsp);
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, result);
    QVector<int> positions;
    for (int p = lines.toNextBoundary(); p > 0 && p < result.size(); p = lines.toNextBoundary())
        positions.append(p);
    for (auto it = positions.crbegin(); it != positions.crend(); ++it)
        result.insert(*it, WordJoiner);
    return result;
}

} // namespace ReportText
