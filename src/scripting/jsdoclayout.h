#pragma once

// The script editor's document layout; folding hides lines and then tells the view through
// documentSizeChanged so the scroll range follows.

#include <QPlainTextDocumentLayout>

class JSDocLayout : public QPlainTextDocumentLayout
{
    Q_OBJECT

public:
    explicit JSDocLayout(QTextDocument *document);
    void forceUpdate();
};
