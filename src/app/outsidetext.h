#pragma once

// Outside text (scan notes, card names, logins, the account's option names, file names, logged
// text) on its way into places that read rich text. Whatever it looks like, it is shown as the
// characters it holds. All functions are reentrant.

#include <QString>

// True for a note the scan list's note editor wrote: the body of the rich text Qt writes, each
// block carrying "-qt-block-indent", or a whole document Qt wrote (its "qrichtext" meta). Only such a note is
// read as HTML (and then without loading any resource, ResourceFreeDocument); any other note is text as
// typed.
bool isEditorNote(const QString &note);
// A scan's or card's note as plain text, trimmed and cut to maxLength when that is above 0. The
// scan list's note editor stores the body of the rich text Qt writes (each block carries
// "-qt-block-indent"); such a note becomes its text. Any other note is text as typed, markup
// characters included.
QString noteToPlainText(const QString &note, int maxLength = 0);
// Plain text as an HTML fragment that shows exactly these characters; line feeds become breaks.
QString plainTextToHtml(const QString &text);
// An outside note ready to be put into rich text: noteToPlainText, then plainTextToHtml.
QString noteToHtml(const QString &note, int maxLength = 0);
// This text for a place that reads rich text when the text looks like markup (tooltips, message
// boxes, labels in the automatic format; Qt::mightBeRichText), so that it shows exactly these
// characters: such a text is given as escaped rich text, any other unchanged.
QString plainForAutoText(const QString &text);
