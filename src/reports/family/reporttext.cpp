#include "reporttext.h"

#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVector>

#include <algorithm>

namespace {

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
    uprightWhereItalicLacksGlyphs(document);
    edit.endEditBlock();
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

} // namespace ReportText
