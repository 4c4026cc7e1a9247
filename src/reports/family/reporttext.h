#pragma once

// How report text is broken into lines and which face draws it, on screen (the report editor) and
// on the page alike. A report's tables are narrow: a heading or a date broken inside a word
// ("Окружающа" / "я", "17.12.20" / "26") reads as two words, and an italic face without the
// letters of a script prints boxes.
//
// - Lines break only where a word ends (never "anywhere" when a word is wider than its column):
//   a table column is then at least as wide as its longest word.
// - Inside the cells of a table, a word that the line-breaking rules would still split (a
//   katakana word such as "ジュール", which the rules break between any two kana) is held
//   together with word joiners (U+2060), which draw nothing.
// - Italic text whose italic face lacks letters the upright face has is set upright (Arabic in a
//   face whose oblique has Latin, Greek and Cyrillic only).
// - On a page, a table whose whole words need more room than the page's text width (long
//   compound headings in German or Greek) has its text set smaller, a step at a time, until it
//   fits; a hyphen already in a word remains a place to break. Only where the smallest print is
//   still too wide (wide side margins) are words broken, the widest first, with a hyphen at the
//   break; a word wider than the text on its own (a title in large print) is broken so too. A table
//   never reaches past the text; nor does a picture, which is drawn smaller where it would.

#include <QString>

class QSizeF;
class QTextDocument;
class QTextImageFormat;

namespace ReportText {

// The first three rules above, applied to a document after its HTML is set. Running it again changes
// nothing more.
void prepare(QTextDocument *document);

// Lines of the document break at word boundaries only.
void wrapAtWordsOnly(QTextDocument *document);
// Word joiners inside the words of every table cell where a line could otherwise break.
void keepTableWordsWhole(QTextDocument *document);
// Italic fragments that their italic face cannot draw become upright.
void uprightWhereItalicLacksGlyphs(QTextDocument *document);

// Every table of the document, laid out on its pages, at most `width` wide: a table of a fixed
// width that its collapsed borders push a pixel or two past is narrowed by that much; a table
// whose whole words do not fit has the tables in its cells narrowed where they hold it, the text
// of its cells set smaller, 5 % at a time, down to TableFontFloor of its size, and where that is
// not enough its widest words are broken, the widest first and no more of them than it needs, with
// a hyphen where they break (three letters or more on each line); a few layouts of the table find
// them, however many words it has. Returns how many
// tables were set smaller or tried to be. Applied after the document's page size and margins are
// set; a table still too wide (a picture wider than the page, a word that holds together) keeps
// its text's own size, its words whole, and is logged.
int fitTablesToWidth(QTextDocument *document, qreal width);
// Words outside tables that are wider than their line on their own (a title in large print on wide
// side margins) become breakable as the tables' are. Applied after fitTablesToWidth; returns how
// many words. limitToWidth takes every break back out, so that other margins break afresh.
int breakOverlongWords(QTextDocument *document, qreal width);
// Small print rather than cut words: on wide side margins (35 mm on A4) the comparison report's
// enneagram legend, eleven columns of whole words, needs its text at 45 % in Russian and Swedish.
constexpr qreal TableFontFloor = 0.4;

// Pictures and tables (those in cells too) at their own widths where those are at most `width`,
// else at `width` (a picture keeping its proportions): the document's pictures and tables as they
// were first seen by this function (a picture without a size at its pixel size), for a text
// `width` wide, the text fitTablesToWidth set smaller at its own size again and the words it or
// breakOverlongWords broke whole again. Laid out again on other margins the document then fits
// the new text as it fitted the old one, and on the first margins it is as it was;
// fitTablesToWidth follows.
void limitToWidth(QTextDocument *document, qreal width);

// The size the user gave a picture becomes its own, the one limitToWidth gives back where the text
// has room for it; drawn at most `width` wide (0: no limit).
void setPictureSize(QTextImageFormat &format, const QSizeF &size, qreal width);

// The text on one line wherever it stands: blanks become no-break spaces and every other place a
// line could break gets a word joiner (a date with its time, "17.12.2026 10:00").
QString unbreakable(const QString &text);

} // namespace ReportText
