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

#include <QString>

class QTextDocument;

namespace ReportText {

// The three rules above, applied to a document after its HTML is set. Running it again changes
// nothing more.
void prepare(QTextDocument *document);

// Lines of the document break at word boundaries only.
void wrapAtWordsOnly(QTextDocument *document);
// Word joiners inside the words of every table cell where a line could otherwise break.
void keepTableWordsWhole(QTextDocument *document);
// Italic fragments that their italic face cannot draw become upright.
void uprightWhereItalicLacksGlyphs(QTextDocument *document);

// The text on one line wherever it stands: blanks become no-break spaces and every other place a
// line could break gets a word joiner (a date with its time, "17.12.2026 10:00").
QString unbreakable(const QString &text);

} // namespace ReportText
