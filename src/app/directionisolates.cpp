/*
 * Wraps fragments of text in Unicode isolates, and draws, measures and unwraps the result. The
 * wrapping functions ask active() at each call, so a text built before a change of layout
 * direction keeps its old form. drawText() and lineSize() share one test for a wholly wrapped text
 * and must go on agreeing on it, or a line would be measured differently from how it is drawn.
 */
#include "directionisolates.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QSpinBox>

namespace DirectionIsolates {

bool active()
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft;
}

QString ltr(const QString &text)
{
    if (!active() || text.isEmpty())
        return text;
    return LeftToRight + text + Pop;
}

QString firstStrong(const QString &text)
{
    if (!active() || text.isEmpty())
        return text;
    return FirstStrong + text + Pop;
}

// Whether position at of text lies inside an isolate (between an initiator and its PDI).
static bool insideIsolate(const QString &text, int at)
{
    // Nesting is counted from the start of text at each call; a stray PDI at depth 0 is ignored.
    int depth = 0;
    for (int i = 0; i < at; ++i) {
        const QChar c = text.at(i);
        if (c == LeftToRight || c == FirstStrong || c == QChar(0x2067))
            ++depth;
        else if (c == Pop && depth > 0)
            --depth;
    }
    return depth > 0;
}

QString ltrRuns(const QString &text, const QStringList &runs)
{
    if (!active())
        return text;
    QString result = text;
    for (const QString &run : runs) {
        if (run.isEmpty())
            continue;
        for (int at = result.indexOf(run); at >= 0; at = result.indexOf(run, at + 1)) {
            if (insideIsolate(result, at))
                continue;
            // The PDI goes in first, while at still gives the run's place. A run of 3 at 5 moves
            // to 6..8 with its PDI at 9; at becomes 9 and the search resumes at 10.
            result.insert(at + run.size(), Pop);
            result.insert(at, LeftToRight);
            at += run.size() + 1;
        }
    }
    return result;
}

QString ltrMatches(const QString &text, const QRegularExpression &pattern)
{
    if (!active() || !pattern.isValid())
        return text;
    QString result;
    int last = 0;
    QRegularExpressionMatchIterator matches = pattern.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // A skipped match is not lost: last stays put, so the next copied piece or the tail
        // carries it along.
        if (match.capturedLength() == 0 || insideIsolate(text, match.capturedStart()))
            continue;
        result += text.mid(last, match.capturedStart() - last);
        result += LeftToRight + match.captured() + Pop;
        last = match.capturedEnd();
    }
    return result + text.mid(last);
}

// Whether text is one isolate from its first to its last character.
static bool wholeLeftToRightRun(const QString &text)
{
    if (text.size() < 2 || text.front() != LeftToRight || text.back() != Pop)
        return false;
    int depth = 0;
    for (int i = 0; i < text.size() - 1; ++i) {
        const QChar c = text.at(i);
        // Depth 0 before the last character means separate runs, as in LRI a PDI b LRI c PDI,
        // which must keep their isolates.
        if (c == LeftToRight || c == FirstStrong || c == QChar(0x2067))
            ++depth;
        else if (c == Pop && --depth == 0)
            return false;
    }
    return depth == 1;
}

void drawText(QPainter &painter, const QRect &rect, int flags, const QString &text, QRect *bounding)
{
    if (wholeLeftToRightRun(text)) {
        // The run is laid out left to right; its place in rect still follows the painter's
        // direction unless the flags say the alignment is absolute.
        int aligned = flags;
        // TextForceLeftToRight keeps the painter from mirroring the alignment, so it is mirrored
        // here: AlignLeft or no horizontal flag becomes AlignRight, AlignRight becomes AlignLeft,
        // and centred or justified text keeps its flags.
        if (!(flags & Qt::AlignAbsolute) && painter.layoutDirection() == Qt::RightToLeft) {
            const int horizontal
                = flags & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify);
            aligned &= ~(Qt::AlignLeft | Qt::AlignRight);
            if (horizontal == 0 || horizontal == Qt::AlignLeft)
                aligned |= Qt::AlignRight;
            else if (horizontal == Qt::AlignRight)
                aligned |= Qt::AlignLeft;
            else
                aligned = flags;
        }
        const QString run = text.mid(1, text.size() - 2);
        painter.drawText(rect, aligned | Qt::TextForceLeftToRight, run, bounding);
        return;
    }
    painter.drawText(rect, flags, text, bounding);
}

QSize lineSize(const QFontMetrics &metrics, const QString &text)
{
    const QString drawn = wholeLeftToRightRun(text) ? text.mid(1, text.size() - 2) : text;
    return metrics.size(Qt::TextSingleLine, drawn);
}

QString stripped(const QString &text)
{
    QString result = text;
    result.remove(LeftToRight);
    result.remove(FirstStrong);
    result.remove(Pop);
    return result;
}

void isolateValue(QSpinBox *box)
{
    // Old isolates are stripped first, so repeated calls do not stack them.
    const QString prefix = stripped(box->prefix());
    const QString suffix = stripped(box->suffix());
    box->setPrefix(active() ? LeftToRight + prefix : prefix);
    box->setSuffix(active() ? suffix + Pop : suffix);
}

} // namespace DirectionIsolates
