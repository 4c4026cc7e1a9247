#pragma once

// Left-to-right runs inside right-to-left text. Numbers with their units, dates, times, scan labels
// and names in Latin letters keep their own order when they stand in Arabic text only when they
// are wrapped in Unicode directional isolates (LRI … PDI, or FSI … PDI when the run's direction is
// not known in advance). Without isolates the bidirectional algorithm reorders their parts: a unit
// "(×10ˉ²)" reads "(²ˉ10×)", a time "07_18" reads "18_07".
//
// The functions wrap only while the application lays out right to left, so texts in left-to-right
// languages keep exactly their characters. Texts for files (names, exported tables) must not go
// through them.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

class QFontMetrics;
class QPainter;
class QRect;
class QSize;
class QSpinBox;

namespace DirectionIsolates {
// U+2066 LEFT-TO-RIGHT ISOLATE, U+2068 FIRST STRONG ISOLATE, U+2069 POP DIRECTIONAL ISOLATE.
constexpr QChar LeftToRight(0x2066);
constexpr QChar FirstStrong(0x2068);
constexpr QChar Pop(0x2069);

// Whether the application lays out right to left (the isolating functions act only then).
bool active();
// text as one left-to-right run: values with units, dates, times, scan labels.
QString ltr(const QString &text);
// text as one run in the direction of its first strong letter: names, notes, other outside text.
QString firstStrong(const QString &text);
// text with every occurrence of each of runs (fixed left-to-right fragments a translation keeps,
// such as a unit's scale) made one left-to-right run. Occurrences inside an isolate stay as they
// are, so a longer run listed first keeps a shorter one inside it from being isolated again.
QString ltrRuns(const QString &text, const QStringList &runs);
// text with every match of pattern (outside isolates) made one left-to-right run, such as the
// ranges "[2.0 &gt; 3.0]" of an information text.
QString ltrMatches(const QString &text, const QRegularExpression &pattern);
// text without the isolates these functions add.
QString stripped(const QString &text);
// The spin box's value with its prefix and suffix as one left-to-right run ("3 pt" reads "pt 3"
// otherwise): while the application lays out right to left its prefix opens an isolate and its
// suffix closes it, and else neither holds one. Called again after the suffix is set anew.
void isolateValue(QSpinBox *box);
// Draws text into rect with flags, as QPainter::drawText does, and gives its bounding rectangle
// when asked. Text that is one left-to-right run as a whole (a value or mark made by ltr()) is
// drawn without its outer isolate, as a left-to-right paragraph: few fonts have the isolate
// characters, and where a fallback font supplies them its taller line enters the layout, so the
// same number would stand lower right to left than left to right.
void drawText(QPainter &painter, const QRect &rect, int flags, const QString &text,
              QRect *bounding = nullptr);
// The size of text on one line as drawText() draws it: a whole left-to-right run is measured
// without its outer isolate, so room laid out for it is the room it takes when drawn.
QSize lineSize(const QFontMetrics &metrics, const QString &text);
} // namespace DirectionIsolates
