#pragma once

// The rich-text document of legend comments. Comments come from users and from scan files, so
// the document loads no resources (ResourceFreeDocument): an <img> or a style-sheet link shows
// nothing instead of pulling local files into exported pictures.

#include "resourcefreedocument.h"

class LegendCommentsDocument : public ResourceFreeDocument
{
    Q_OBJECT
public:
    LegendCommentsDocument(const QString &comments, const QColor &textColor, int width);
};
