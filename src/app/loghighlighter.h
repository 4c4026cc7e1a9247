#pragma once

// Colours the program log as the log viewer shows it. Lines follow the log's grammar: a time
// stamp in characters 0-22, "|" at 23, the entry text from 24. A start banner ("---" after the
// stamp) and a collapsed JSON line take one format for the whole line; everything else is
// layered: picture names, bracketed and quoted spans, then device and error keywords, a later
// rule winning where two overlap.

#include <QRegularExpression>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class LogHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit LogHighlighter(QTextDocument *document);

    // Shared with the viewer, which opens the picture a clicked line names.
    static const QRegularExpression &picturePattern();
    static const QStringList &deviceKeywords();
    static const QStringList &errorKeywords();

protected:
    void highlightBlock(const QString &text) override;

private:
    QRegularExpression m_pictureExpression;
    QRegularExpression m_bracketExpression;
    QRegularExpression m_quotedExpression;

    QTextCharFormat m_bannerFormat;
    QTextCharFormat m_timeFormat;
    QTextCharFormat m_pictureFormat;
    QTextCharFormat m_bracketFormat;
    QTextCharFormat m_quotedFormat;
    QTextCharFormat m_jsonFormat;
    QTextCharFormat m_deviceFormat;
    QTextCharFormat m_errorFormat;
};
