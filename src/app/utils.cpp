/*
 * Free helper functions for hashing, text and HTML conversion, time and energy texts, number
 * rounding, value grouping and event handling. They keep no state between calls, and most stand
 * alone. A few build on each other: cutHtmlBody() uses toPlainText() for its length limit,
 * formatExpTimes() uses secondsToTimeString(), and both energy texts pass through
 * isolateEnergyScale() so that the scale reads the same in right-to-left languages.
 */
#include "utils.h"

#include "directionisolates.h"
#include "resourcefreedocument.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QTextStream>
#include <QThread>
#include <QTimeZone>

#include <cmath>

QString md5(const QString &text)
{
    // The account server compares against the hash of the UTF-8 bytes (the platform's 8-bit
    // encoding on every system we ship to); we say so explicitly instead of trusting the locale.
    QByteArray bytes = text.toUtf8();
    // The hash covers the text up to the first NUL, as a C string would end there: "ab", NUL, "cd"
    // hashes like "ab".
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

quint8 computeXorChecksum(const void *data, unsigned count)
{
    quint8 sum = 0;
    const auto *bytes = static_cast<const quint8 *>(data);
    // Null data or a zero count gives 0. The order of the bytes does not matter: 0x0F, 0xF0 and
    // 0xFF also give 0.
    for (unsigned i = 0; i < count && bytes; ++i)
        sum ^= bytes[i];
    return sum;
}

QString getOSName()
{
    return QStringLiteral("linux");
}

int defaultDpi(bool vertical)
{
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 96;
    // Screens exist only under a QGuiApplication, so a console program gets the fixed 100.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return 100;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 100;
    return qRound(vertical ? screen->logicalDotsPerInchY() : screen->logicalDotsPerInchX());
}

QString htmlSpecialChars(const QString &text, bool layout)
{
    QString out = text;
    // The ampersand goes first; later it would also escape the entities inserted below, turning
    // "&lt;" into "&amp;lt;".
    out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    out.replace(QLatin1Char('\''), QLatin1String("&#039;"));
    out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    out.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    if (layout) {
        // Blanks first, so that the blank inside the inserted line break tag survives.
        out.replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
        out.replace(QLatin1Char('\n'), QLatin1String("<br />\n"));
        out.replace(QLatin1Char('\t'), QLatin1String("&nbsp;&nbsp;&nbsp;&nbsp;"));
    }
    return out;
}

QString toPlainText(const QString &html, int maxLength)
{
    QString text = ResourceFreeDocument::htmlToPlainText(html);
    // The cut comes before the trim, so the result can be shorter than maxLength. Zero or a
    // negative maxLength means no limit.
    if (maxLength > 0 && text.size() > maxLength)
        text.truncate(maxLength);
    return text.trimmed();
}

QString cutHtmlBody(const QString &html, int maxLength)
{
    QString body = html;
    // Searched without the closing bracket so that a body tag with attributes is found too.
    // Without a body tag the whole input is kept.
    const int start = body.indexOf(QLatin1String("<body"));
    if (start >= 0) {
        body.remove(0, start);
        const int close = body.indexOf(QLatin1Char('>'));
        if (close >= 0)
            body.remove(0, close + 1);
        const int end = body.lastIndexOf(QLatin1String("</body>"));
        if (end >= 0)
            body.truncate(end);
    }
    // A positive limit also changes the kind of result, from HTML to plain text, since cutting
    // markup could split a tag.
    if (maxLength > 0)
        body = toPlainText(body, maxLength);
    return body.trimmed();
}

bool isEmail(const QString &text)
{
    // The classes list capitals only; the case option makes them match small letters as well.
    static const QRegularExpression re(QStringLiteral("\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,16}\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(text).hasMatch();
}

QString secondsToTimeString(quint64 seconds, bool withSeconds)
{
    // Hours do not wrap at a day: 90061 seconds give 25:01, or 25:01:01 with seconds. Without
    // seconds the rest is dropped, not rounded, so 119 gives 00:01.
    QString text = QStringLiteral("%1:%2")
                       .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                       .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'));
    if (withSeconds)
        text += QStringLiteral(":%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return text;
}

QString formatExpTimes(qint64 startTime, quint64 duration, bool withSeconds)
{
    const QDateTime start = QDateTime::fromSecsSinceEpoch(startTime).toLocalTime();
    QString text = start.toString(withSeconds ? QStringLiteral("yyyy-MM-dd hh:mm:ss")
                                              : QStringLiteral("yyyy-MM-dd hh:mm"));
    // A zero duration leaves the start time alone, without "(00:00)" behind it.
    if (duration != 0)
        text += QStringLiteral(" (") + secondsToTimeString(duration, withSeconds) + QLatin1Char(')');
    return text;
}

QString getLocalTimeZoneOffset()
{
    const int offset = QDateTime::currentDateTime().offsetFromUtc();
    // The sign is written separately, so the divisions work on the magnitude: -12600 gives -03:30.
    // The offset is today's, daylight saving included.
    const int absOffset = std::abs(offset);
    return QStringLiteral("%1%2:%3")
        .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(absOffset / 3600, 2, 10, QLatin1Char('0'))
        .arg((absOffset / 60) % 60, 2, 10, QLatin1Char('0'));
}

QString getMonthName(int month)
{
    static const char *const names[]
        = { QT_TRANSLATE_NOOP("MonthNames", "Jan"), QT_TRANSLATE_NOOP("MonthNames", "Feb"),
            QT_TRANSLATE_NOOP("MonthNames", "Mar"), QT_TRANSLATE_NOOP("MonthNames", "Apr"),
            QT_TRANSLATE_NOOP("MonthNames", "May"), QT_TRANSLATE_NOOP("MonthNames", "Jun"),
            QT_TRANSLATE_NOOP("MonthNames", "Jul"), QT_TRANSLATE_NOOP("MonthNames", "Aug"),
            QT_TRANSLATE_NOOP("MonthNames", "Sep"), QT_TRANSLATE_NOOP("MonthNames", "Oct"),
            QT_TRANSLATE_NOOP("MonthNames", "Nov"), QT_TRANSLATE_NOOP("MonthNames", "Dec") };
    // Months count from 0, so 0 is Jan and 11 is Dec; anything else gives an empty string.
    if (month < 0 || month > 11)
        return QString();
    // Translated on each call, so the name follows a language switch although the table is static.
    return QCoreApplication::translate("MonthNames", names[month]);
}

// The scale of the energy unit as the translations keep it, in both forms; the longer runs first,
// so that the bare power ("Energy, 10<sup>-2</sup> Joules") is isolated only where it stands alone.
static QStringList energyScaleRuns()
{
    return { QStringLiteral("(×10<sup>-2</sup>)"), QStringLiteral("(×10ˉ²)"),
             QStringLiteral("×10<sup>-2</sup>"), QStringLiteral("×10ˉ²"), QStringLiteral("10<sup>-2</sup>") };
}

QString isolateEnergyScale(const QString &text)
{
    return DirectionIsolates::ltrRuns(text, energyScaleRuns());
}

QString createEnergySuffix(bool richText)
{
    // The unit with its scale is one text: languages order and inflect it their own way. Right to
    // left the scale stays one left-to-right run ("(²ˉ10×)" otherwise).
    return QLatin1Char(' ')
        + isolateEnergyScale(richText ? QCoreApplication::translate("common", "Joules (×10<sup>-2</sup>)")
                                      : QCoreApplication::translate("common", "Joules (×10ˉ²)"));
}

QString createEnergyText(double energy, bool asInteger, bool richText)
{
    // The value is filled in after the scale has been isolated, so the search for the scale sees
    // only the translated sentence.
    const QString value = asInteger ? QString::number(qRound(energy)) : QString::number(energy, 'f', 2);
    // One sentence with the value in it, so that the unit's form and the word order may follow
    // the value in each language.
    return isolateEnergyScale(
               richText ? QCoreApplication::translate("common", "Energy %1 Joules (×10<sup>-2</sup>)")
                        : QCoreApplication::translate("common", "Energy %1 Joules (×10ˉ²)"))
        .arg(DirectionIsolates::ltr(value));
}

QString ini2xmlstring(const QString &path, int indent)
{
    if (!QFileInfo::exists(path))
        return QString();
    QSettings ini(path, QSettings::IniFormat);
    const QString pad(qMax(indent, 0), QLatin1Char(' '));
    QString out;
    // Only keys inside a group are written. With indent 0, a group A holding b=1 gives " <A>",
    // then "  <b value="1"/>", then " </A>", each on its own line.
    const QStringList groups = ini.childGroups();
    for (const QString &group : groups) {
        out += pad + QStringLiteral(" <") + group + QStringLiteral(">\n");
        ini.beginGroup(group);
        const QStringList keys = ini.childKeys();
        for (const QString &key : keys) {
            out += pad + QStringLiteral("  <") + key + QStringLiteral(" value=\"") + ini.value(key).toString()
                + QStringLiteral("\"/>\n");
        }
        ini.endGroup();
        out += pad + QStringLiteral(" </") + group + QStringLiteral(">\n");
    }
    return out;
}

int calcPrecission(double value, unsigned decimals)
{
    const double scaled = value * std::pow(10.0, decimals);
    // Beyond this range the rounding to 64 bits would overflow, so the full number of decimals is
    // returned, as for infinity and NaN.
    if (!std::isfinite(scaled) || std::fabs(scaled) > 9.0e18)
        return int(decimals);
    qint64 digits = std::llabs(qRound64(scaled));
    int needed = int(decimals);
    // Each trailing zero saves one decimal. With two decimals, 1.5 scales to 150 and needs 1, 1.25
    // needs 2, and 2 or 0 needs none.
    while (needed > 0 && digits % 10 == 0) {
        --needed;
        digits /= 10;
    }
    return needed;
}

int findn(int value)
{
    // Counts decimal digits without the sign: 0 gives 1 and -120 gives 3. Widening first keeps the
    // magnitude of the smallest int representable.
    qint64 v = std::llabs(qint64(value));
    int n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

double normalizeValue(double value, bool roundUp, double threshold)
{
    const double sign = value < 0 ? -1.0 : 1.0;
    const double m = std::fabs(value);
    // Rounding acts on the magnitude: "up" moves away from zero for negative values too.
    auto roundSigned
        = [&](double magnitude) { return sign * (roundUp ? std::ceil(magnitude) : std::floor(magnitude)); };
    // Magnitudes up to the threshold round to a whole number; larger ones round to a step of ten
    // or more.
    if (m <= threshold)
        return roundSigned(m);
    const double g = std::floor(m);
    double step = 10;
    if (g >= 10) {
        const double p = std::pow(10.0, std::floor(std::log10(g)));
        // The step is a tenth of the leading power of ten, but at least 10: 15 uses 10, 234 uses
        // 10 and 2345 uses 100. Rounded up they give 20, 240 and 2400.
        step = p < 20 ? p : p / 10;
    }
    double result = roundSigned(m / step) * step;
    // A positive value already on a step still moves one step on, so 240 becomes 250 upwards and
    // 230 downwards.
    if (std::fabs(result - value) < 0.0001)
        result += roundUp ? step : -step;
    return result;
}

int getEnergyGroup(double energy)
{
    // Only this bound includes its own value: 2 is still group 0, while 4, 6 and 8 each open the
    // next group.
    if (energy <= 2)
        return 0;
    if (energy < 4)
        return 1;
    if (energy < 6)
        return 2;
    if (energy < 8)
        return 3;
    return 4;
}

int getYinYangMeridianGroup(double value)
{
    if (value < 4)
        return 0;
    // Both 4 and 6 belong to group 1. Above 6 the result is 3, so callers never get 2.
    if (value <= 6)
        return 1;
    return 3;
}

void waitTime(int ms)
{
    QElapsedTimer timer;
    timer.start();
    // Handlers run inside this loop, so the caller's objects may have changed on return, and a
    // slow handler can stretch the wait. Zero or less returns without handling events.
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void processEventsAndSleep()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // The short sleep keeps a loop that polls through this function from using a full core.
    QThread::msleep(1);
    QThread::yieldCurrentThread();
}
