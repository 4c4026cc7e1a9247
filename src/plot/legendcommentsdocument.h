#pragma once

// The rich-text document of legend comments. Comments come from users and from scan files, so
// the document loads no resources: an <img> or a style-sheet link shows nothing instead of pulling
// local files into exported pictures.

#include <QTextDocument>

class LegendCommentsDocument : public QTextDocument
{
    Q_OBJECT
public:
    LegendCommentsDocument(const QString &comments, const QColor &textColor, int width);

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};
