#pragma once

// Text that leaves the program through the clipboard or a drag. The program puts characters that
// draw nothing into what it shows: word joiners that hold a report's words and numbers together on
// its sheets, and, right to left, directional isolates and marks around numbers, dates and Latin
// names. Another program takes them as part of the text: a spreadsheet reads a copied number as
// text, a search finds no copied word. What is copied goes without them. Reentrant.

#include <QString>

class QMimeData;

// text without the word joiners (U+2060), the directional marks (U+200E, U+200F) and the
// directional isolates (U+2066 to U+2069).
QString withoutInvisibleMarks(const QString &text);
// The selection for other programs: its plain text and HTML without those characters; other
// flavours (an office document one would carry them too) are left out. The caller owns it.
QMimeData *copiedMimeData(const QMimeData &selection);
