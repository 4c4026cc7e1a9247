/*
 * Overrides Qt's resource lookup with fixed answers and lends that lookup to HTML parsing.
 */
#include "resourcefreedocument.h"

#include <QImage>
#include <QTextDocumentFragment>
#include <QVariant>

ResourceFreeDocument::ResourceFreeDocument(QObject *parent)
    : QTextDocument(parent)
{
}

QString ResourceFreeDocument::htmlToPlainText(const QString &html)
{
    // Serves the parser purely as resource provider; the text goes into the fragment.
    const ResourceFreeDocument provider;
    return QTextDocumentFragment::fromHtml(html, &provider).toPlainText();
}

QVariant ResourceFreeDocument::loadResource(int type, const QUrl &)
{
    if (type == QTextDocument::ImageResource) {
        QImage empty(1, 1, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has uninitialised pixels.
        empty.fill(Qt::transparent);
        return empty;
    }
    return QVariant();
}
