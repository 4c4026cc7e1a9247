#pragma once

// Colours the program log as the log viewer shows it. Lines follow the log's grammar: a time
// stamp in characters 0-22, "|" at 23, the entry text from 24. A start banner ("---" after the
// stamp) and a collapsed JSON line take one format for the whole line; everything else is
// layered: picture names, bracketed and quoted spans, then device and error keywords, a later
// rule winning where two overlap.
//
// The colours are Qt's named ones (red, gray, blue, darkBlue, darkGreen, darkMagenta, darkRed) on
// the light theme; on the dark theme, where the dark ones would vanish into the background, lighter
// colours of the same hues (each at least 4.5:1 against the dark window colour). The highlighter
// follows ThemeManager::changed when the manager exists; setDarkTheme() switches by hand.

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

    // The colour of each kind of span, in the order of the table above: banner, time stamp,
    // picture link, bracketed, quoted, JSON line, device keyword, error keyword.
    enum Kind
    {
        Banner,
        TimeStamp,
        PictureLink,
        Bracketed,
        Quoted,
        JsonLine,
        DeviceKeyword,
        ErrorKeyword
    };
    static QColor colour(Kind kind, bool dark);
    // The colour of quoted strings in the JSON pop-up, whose background is the tool-tip colour.
    static QColor popupQuotedColour(bool dark);

    bool darkTheme() const { return m_dark; }
    // Recolours and highlights the document again; nothing happens when unchanged.
    void setDarkTheme(bool dark);

protected:
    void highlightBlock(const QString &text) override;

private:
    void buildFormats();

    bool m_dark = false;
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
