#pragma once

// Resolves named entities that scan files use without declaring them (HTML names such as "nbsp" or
// "laquo" in comments). The table is constant, so one resolver may serve any number of readers.
// An unknown name (case counts: "Nbsp" is unknown) looks up as U+0000; the reader drops it instead
// of failing the whole file on it.

#include <QChar>
#include <QXmlStreamEntityResolver>

#include <cstddef>

class XmlStreamEntityResolver : public QXmlStreamEntityResolver
{
public:
    static constexpr std::size_t entityCount = 258;

    // The entity's character, or U+0000 for a name not in the table.
    static QChar lookup(const QString &name);

    QString resolveUndeclaredEntity(const QString &name) override;
};
