/*
 * Strips invisible characters from text and rebuilds a selection from its cleaned HTML and plain
 * text.
 */
#include "copiedtext.h"

#include <QMimeData>

QString withoutInvisibleMarks(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == 0x2060 || u == 0x200e || u == 0x200f || (u >= 0x2066 && u <= 0x2069))
            continue;
        result.append(c);
    }
    return result;
}

QMimeData *copiedMimeData(const QMimeData &selection)
{
    // A new object, so the selection stays unchanged; one with neither flavour gives an empty
    // object, not null.
    auto *data = new QMimeData;
    if (selection.hasHtml())
        data->setHtml(withoutInvisibleMarks(selection.html()));
    if (selection.hasText())
        data->setText(withoutInvisibleMarks(selection.text()));
    return data;
}
