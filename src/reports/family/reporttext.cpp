#include "reporttext.h"

#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextOption>
#include <QTextTable>
#include <QVector>

#include <algorithm>

namespace {

const QChar WordJoiner(0x2060);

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
