#pragma once

// A rich-text document for text that comes from outside (scan notes, server texts). It loads no
// resources: an <img>, a table background, a style-sheet link or an @import names a local file or
// a device, and reading it could pull another file's content into what is shown or exported, or
// never end (/dev/zero). Images become an empty one-pixel picture, every other resource is absent.
// Qt falls back to reading an image file itself when the document gives it nothing, so the empty
// picture is what keeps the file shut, not only the missing data.

#include <QTextDocument>

class ResourceFreeDocument : public QTextDocument
{
    Q_OBJECT
public:
    explicit ResourceFreeDocument(QObject *parent = nullptr);

    // The plain text of an HTML fragment, parsed without reading any resource.
    static QString htmlToPlainText(const QString &html);

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};
