#pragma once

// Resolves named entities the markup does not declare (HTML names such as "nbsp" or "laquo" that
// scan comments may carry). An unknown name resolves to nothing, so that the reader goes on instead
// of failing the whole file (a U+0000 character would be rejected by the reader itself).

#include <QXmlStreamEntityResolver>

class XmlStreamEntityResolver : public QXmlStreamEntityResolver
{
public:
    QString resolveUndeclaredEntity(const QString &name) override;
};
