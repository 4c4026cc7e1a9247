#pragma once

// Colours JavaScript line by line with a six-state scanner (no regular expressions) and records the
// braces of every line in its JSBlockData. The line state is depth * 16 + carried state, where the
// carried state is 4 when the line ends inside a block comment, so a brace added or removed outside
// literals re-colours the rest of the document. GUI thread only.

#include "jseditcolors.h"

#include <QColor>
#include <QHash>
#include <QSet>
#include <QSyntaxHighlighter>

class JSHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    enum State
    {
        Idle = 0,
        InNumber = 1,
        InWord = 2,
        InString = 3,
        InBlockComment = 4,
        InRegExp = 5
    };

    explicit JSHighlighter(QTextDocument *document);

    void setColor(JSEditColors::ColorComponent component, const QColor &color);
    // Several entries at once with one re-highlight, for a theme switch over a long script.
    void setColors(const QHash<int, QColor> &colors);
    QColor color(JSEditColors::ColorComponent component) const { return m_colorTable.value(component); }
    void mark(const QString &text, Qt::CaseSensitivity sensitivity);
    QStringList keywords() const;
    void setKeywords(const QStringList &keywords);

    static QStringList defaultKeywords();
    static QStringList builtInNames();

protected:
    void highlightBlock(const QString &text) override;

private:
    QSet<QString> m_keywordSet;
    QSet<QString> m_builtInNames;
    QHash<int, QColor> m_colorTable;
    QString m_markText;
    Qt::CaseSensitivity m_markSensitivity = Qt::CaseInsensitive;
};
