/*
 * Turns each line of the log document into coloured spans, one block at a time and with no state
 * carried from one block to the next. The theme flag selects the colours, buildFormats() turns
 * them into stored formats, and highlightBlock() applies those formats whenever Qt asks for a
 * block. A theme change therefore has to rebuild the formats first and then have the whole
 * document highlighted again. The keyword lists and the picture pattern are static, so other code
 * can use the same rules without a highlighter object.
 */
#include "loghighlighter.h"

#include "thememanager.h"

namespace {

// Index of the first character of the entry text. The "|" sits just before it, at StampLength - 1
// = 23.
constexpr int StampLength = 24;

// A normal weight is not written into the format, so such a span leaves the weight to the
// document's font.
QTextCharFormat colourFormat(const QColor &colour, int weight = QFont::Normal)
{
    QTextCharFormat format;
    format.setForeground(colour);
    if (weight != QFont::Normal)
        format.setFontWeight(weight);
    return format;
}

} // namespace

QColor LogHighlighter::colour(Kind kind, bool dark)
{
    // On the dark window (#1E1E1E) Qt's dark colours read at 1.0:1 (darkBlue) to 3.2:1
    // (darkGreen); the lighter ones keep the hue at 5.5:1 or more.
    switch (kind) {
    case Banner:
        return dark ? QColor(0xFF, 0x5C, 0x5C) : QColor(Qt::red);
    case TimeStamp:
        return QColor(Qt::gray);
    case PictureLink:
        return dark ? QColor(0x8C, 0x8C, 0xFF) : QColor(Qt::blue);
    case Bracketed:
        return dark ? QColor(0xB4, 0xB4, 0xFF) : QColor(Qt::darkBlue);
    case Quoted:
    case JsonLine:
        return dark ? QColor(0x66, 0xCC, 0x66) : QColor(Qt::darkGreen);
    case DeviceKeyword:
        return dark ? QColor(0xE0, 0x7B, 0xE0) : QColor(Qt::darkMagenta);
    case ErrorKeyword:
        return dark ? QColor(0xFF, 0x80, 0x80) : QColor(Qt::darkRed);
    }
    // Reached only by a value outside the enumeration, since each listed kind returns above.
    return QColor(Qt::black);
}

QColor LogHighlighter::popupQuotedColour(bool dark)
{
    // Green on the dark tool-tip colour (#383838) reads at 2.3:1.
    return dark ? QColor(0x7F, 0xD8, 0x7F) : QColor(Qt::darkGreen);
}

// Group 1 is the file name without the "Image: " prefix. The match is greedy: "Image: a.png,
// b.png" yields the single name "a.png, b.png". Built on the first call and kept until the program
// ends, so the reference stays valid.
const QRegularExpression &LogHighlighter::picturePattern()
{
    static const QRegularExpression pattern(QStringLiteral("Image\\: (.*\\.png)"));
    return pattern;
}

const QStringList &LogHighlighter::deviceKeywords()
{
    static const QStringList words = {
        QStringLiteral("Calibration complete"),
        QStringLiteral("Calibration started"),
        QStringLiteral("Calibration stopped"),
        QStringLiteral("Sending 0xc1"),
        QStringLiteral("Sending 0xc2"),
        QStringLiteral("Sending 0xce"),
        QStringLiteral("Sending GetDeviceState2Command"),
        QStringLiteral("Sending GetDeviceStateCommand"),
        QStringLiteral("Sending GetFirmwareCommand"),
        QStringLiteral("Sending GetImageSizeCommand"),
        QStringLiteral("Sending GetProtocolVersionCommand"),
        QStringLiteral("Sending GetSerialNumber2Command"),
        QStringLiteral("Sending SetDischargeEnergyCommand"),
        QStringLiteral("Sending SetPulseParametersCommand"),
        QStringLiteral("Sending StartCommand"),
        QStringLiteral("GetCoilVoltageCommand"),
        QStringLiteral("SetVideoCameraParametersCommand"),
        QStringLiteral("GetEnvironmentCommand"),
        QStringLiteral("Receive inbound command"),
        QStringLiteral("Read response"),
    };
    return words;
}

const QStringList &LogHighlighter::errorKeywords()
{
    static const QStringList words = {
        QStringLiteral("Can't get serial number:"),
        QStringLiteral("Can't open Serial device:"),
        QStringLiteral("List empty"),
        QStringLiteral("No suitable devices found."),
    };
    return words;
}

LogHighlighter::LogHighlighter(QTextDocument *document)
    : QSyntaxHighlighter(document)
    , m_pictureExpression(picturePattern())
    , m_bracketExpression(QStringLiteral("\\[.*\\]"))
    , m_quotedExpression(QStringLiteral("(\".*\")"))
{
    // Compiles the patterns now instead of during the first highlighted lines.
    m_pictureExpression.optimize();
    m_bracketExpression.optimize();
    m_quotedExpression.optimize();

    // Without a theme manager m_dark keeps its default, the light theme, until setDarkTheme() is
    // called.
    if (ThemeManager::exists()) {
        ThemeManager *themes = ThemeManager::instance();
        m_dark = themes->dark();
        connect(themes, &ThemeManager::changed, this, &LogHighlighter::setDarkTheme);
    }
    // Has to follow the reading of the theme, because the formats are computed from m_dark.
    buildFormats();
}

void LogHighlighter::setDarkTheme(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    buildFormats();
    // Formats already applied to the text are copies, so the new colours show only after each
    // block has been highlighted again.
    rehighlight();
}

void LogHighlighter::buildFormats()
{
    m_bannerFormat = colourFormat(colour(Banner, m_dark), QFont::Bold);
    m_timeFormat = colourFormat(colour(TimeStamp, m_dark));
    m_pictureFormat = colourFormat(colour(PictureLink, m_dark));
    m_pictureFormat.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    // Only marks the span as a link; the target differs per match and is added in
    // highlightBlock().
    m_pictureFormat.setAnchor(true);
    m_bracketFormat = colourFormat(colour(Bracketed, m_dark));
    m_quotedFormat = colourFormat(colour(Quoted, m_dark));
    m_jsonFormat = colourFormat(colour(JsonLine, m_dark));
    m_jsonFormat.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    m_deviceFormat = colourFormat(colour(DeviceKeyword, m_dark));
    m_errorFormat = colourFormat(colour(ErrorKeyword, m_dark), QFont::Bold);
}

void LogHighlighter::highlightBlock(const QString &text)
{
    if (text.size() >= StampLength) {
        // On a line of exactly 24 characters this compares an empty piece, which matches neither
        // here nor in the JSON test below.
        if (text.midRef(StampLength, 3) == QLatin1String("---")) {
            setFormat(0, text.size(), m_bannerFormat);
            return;
        }
        if (text.at(StampLength - 1) == QLatin1Char('|'))
            setFormat(0, StampLength, m_timeFormat);
        // The placeholder line that LogViewer::load() writes for a folded message. The stamp keeps
        // its own colour, and returning here keeps the layered rules off the line.
        if (text.midRef(StampLength, 4) == QLatin1String("JSON")) {
            setFormat(StampLength, text.size() - StampLength, m_jsonFormat);
            return;
        }
    }

    auto pictures = m_pictureExpression.globalMatch(text);
    while (pictures.hasNext()) {
        const QRegularExpressionMatch match = pictures.next();
        QTextCharFormat format = m_pictureFormat;
        format.setAnchorHref(match.captured(1));
        format.setToolTip(match.captured(1));
        // Only the name is coloured and linked, not the words before it.
        setFormat(match.capturedStart(1), match.capturedLength(1), format);
    }

    // Formats each match as a whole. setFormat() replaces what an earlier rule put on those
    // characters and does not merge with it, so the order of the calls below decides overlaps.
    const auto applyAll = [this, &text](const QRegularExpression &expression, const QTextCharFormat &format) {
        auto matches = expression.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            setFormat(match.capturedStart(), match.capturedLength(), format);
        }
    };
    // Both patterns are greedy: "[a] text [b]" becomes one span from the first "[" to the last
    // "]", and quotes behave likewise.
    applyAll(m_bracketExpression, m_bracketFormat);
    applyAll(m_quotedExpression, m_quotedFormat);

    // Marks the first occurrence of each word in the line, matching case. Different words of the
    // list can all be marked in one line.
    const auto applyFirst = [this, &text](const QStringList &words, const QTextCharFormat &format) {
        for (const QString &word : words) {
            const int at = text.indexOf(word, 0, Qt::CaseSensitive);
            if (at >= 0)
                setFormat(at, word.size(), format);
        }
    };
    applyFirst(deviceKeywords(), m_deviceFormat);
    applyFirst(errorKeywords(), m_errorFormat);
}
