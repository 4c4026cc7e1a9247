/*
 * Turns notes and other text into plain text or escaped HTML. noteToHtml() chains the two steps,
 * so a length limit counts displayed characters, not markup.
 */
#include "outsidetext.h"

#include "resourcefreedocument.h"
#include "utils.h"

#include <QTextDocument>

bool isEditorNote(const QString &note)
{
    const QString text = note.trimmed();
    return text.startsWith(QLatin1Char('<'))
        && (text.contains(QLatin1String("-qt-block-indent:"))
            || text.contains(QLatin1String("<meta name=\"qrichtext\"")));
}

QString noteToPlainText(const QString &note, int maxLength)
{
    QString text = note.trimmed();
    if (isEditorNote(text))
        text = ResourceFreeDocument::htmlToPlainText(cutHtmlBody(text));
    if (maxLength > 0 && text.size() > maxLength)
        text.truncate(maxLength);
    // The cut can end on a blank: "ab cd" cut to 3 leaves "ab ", trimmed here to "ab".
    return text.trimmed();
}

QString plainTextToHtml(const QString &text)
{
    // Escaping comes first; otherwise the inserted breaks would be escaped too.
    return htmlSpecialChars(text).replace(QLatin1Char('\n'), QLatin1String("<br />"));
}

QString noteToHtml(const QString &note, int maxLength)
{
    return plainTextToHtml(noteToPlainText(note, maxLength));
}

QString plainForAutoText(const QString &text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}
