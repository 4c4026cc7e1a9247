/*
 * Announces the current document size again, so the view refreshes its scroll range.
 */
#include "jsdoclayout.h"

JSDocLayout::JSDocLayout(QTextDocument *document)
    : QPlainTextDocumentLayout(document)
{
}

void JSDocLayout::forceUpdate()
{
    emit documentSizeChanged(documentSize());
}
