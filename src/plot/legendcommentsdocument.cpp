/*
 * Lays out comment HTML in one text colour at a fixed width.
 */
#include "legendcommentsdocument.h"

#include <QColor>

LegendCommentsDocument::LegendCommentsDocument(const QString &comments, const QColor &textColor, int width)
{
    // Set before setHtml(), because a default style sheet affects only HTML inserted later.
    setDefaultStyleSheet(QStringLiteral("body { color: %1; }").arg(textColor.name()));
    setHtml(QStringLiteral("<body>") + comments + QStringLiteral("</body>"));
    setTextWidth(width);
}
