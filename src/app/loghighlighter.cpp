#include "loghighlighter.h"

namespace {

constexpr int StampLength = 24;

QTextCharFormat colourFormat(Qt::GlobalColor colour, int weight = QFont::Normal)
{
    QTextCharFormat format;
    format.setForeground(QColor(colour));
    if (weight != QFont::Normal)
        format.setFontWeight(weight);
    return format;
}

} // namespace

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
    m_pictureExpression.optimize();
    m_bracketExpression.optimize();
    m_quotedExpression.optimize();

    m_bannerFormat = colourFormat(Qt::red, QFont::Bold);
    m_timeFormat = colourFormat(Qt::gray);
    m_pictureFormat = colourFormat(Qt::blue);
    m_pictureFormat.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    m_pictureFormat.setAnchor(true);
    m_bracketFormat = colourFormat(Qt::darkBlue);
    m_quotedFormat = colourFormat(Qt::darkGreen);
    m_jsonFormat = colourFormat(Qt::darkGreen);
    m_jsonFormat.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    m_deviceFormat = colourFormat(Qt::darkMagenta);
    m_errorFormat = colourFormat(Qt::darkRed, QFont::Bold);
}

void LogHighlighter::highlightBlock(const QString &text)
{
    if (text.size() >= StampLength) {
        if (text.midRef(StampLength, 3) == QLatin1String("---")) {
            setFormat(0, text.size(), m_bannerFormat);
            return;
        }
        if (text.at(StampLength - 1) == QLatin1Char('|'))
            setFormat(0, StampLength, m_timeFormat);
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
        setFormat(match.capturedStart(1), match.capturedLength(1), format);
    }

    const auto applyAll = [this, &text](const QRegularExpression &expression, const QTextCharFormat &format) {
        auto matches = expression.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            setFormat(match.capturedStart(), match.capturedLength(), format);
        }
    };
    applyAll(m_bracketExpression, m_bracketFormat);
    applyAll(m_quotedExpression, m_quotedFormat);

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
