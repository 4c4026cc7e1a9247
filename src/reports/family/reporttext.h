#pragma once

// Which face draws report text, on screen (the report editor) and on the page alike: italic text
// whose italic face lacks letters the upright face has is set upright (Arabic in a face whose
// oblique has Latin, Greek and Cyrillic only), where it would otherwise print as boxes.

class QTextDocument;

namespace ReportText {

// Applied to a document after its HTML is set. Running it again changes nothing more.
void prepare(QTextDocument *document);

// Italic fragments that their italic face cannot draw become upright.
void uprightWhereItalicLacksGlyphs(QTextDocument *document);

} // namespace ReportText
