/*
 * Turns a JSON product list into one HTML table for the report. Preparation parses the text,
 * builds a row for each item with its picture scaled to a box of 100 pixels, and sets the table,
 * or a short notice when there are no rows, as a single report value. Titles are escaped and
 * descriptions filtered before they enter the HTML, and an address is used only when it passes the
 * web address check.
 */
#include "vantrareport.h"

#include "jsonguard.h"
#include "reporthtml.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace {

// A picture side in whole pixels, cut to an integer: partners write sizes such as 400.5; anything
// that is not a positive finite number counts as absent (0).
int pictureSide(const QJsonValue &value)
{
    // A missing value, or a number written as a string, converts to 0 and so counts as absent
    // below.
    const double side = value.toDouble();
    if (!std::isfinite(side) || side <= 0)
        return 0;
    // Converting a double beyond the range of int is undefined behaviour, so large values are
    // capped before the cast.
    if (side >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    // 400.5 becomes 400; a side below 1 becomes 0, which fittedSize treats like an absent one.
    return int(side);
}

} // namespace

VantraReport::VantraReport(QObject *parent)
    : Report(parent)
{
    setSettingsName(QStringLiteral("vantraparamsreport"));
    setTemplateName("vantra_report.html");
}

void VantraReport::setJsonContent(const QString &value)
{
    if (m_jsonContent == value)
        return;
    m_jsonContent = value;
    emit jsonContentChanged();
}

QSize VantraReport::fittedSize(int width, int height)
{
    // This also keeps a zero out of the divisions below.
    if (width <= 0 || height <= 0)
        return QSize(100, 100);
    // The longer side becomes 100 and the other follows: 400 x 300 gives 100 x 75. The factor
    // 100.0 makes the product a double, so capped sides cannot overflow an int.
    if (width >= height)
        return QSize(100, int(100.0 * height / width));
    return QSize(int(100.0 * width / height), 100);
}

void VantraReport::prepareReport()
{
    Report::prepareReport();
    const QByteArray bytes = m_jsonContent.toUtf8();
    QString error;
    const QJsonDocument document = JsonGuard::parse(bytes, &error);
    QString rows;
    // A parse error, a top level that is not an object or "items" that is not an array leaves the
    // rows empty, which ends in the notice below.
    if (error.isEmpty() && document.isObject()
        && document.object().value(QStringLiteral("items")).isArray()) {
        const QJsonArray items = document.object().value(QStringLiteral("items")).toArray();
        for (const QJsonValue &entry : items) {
            // An entry or image that is not an object reads as an empty object, so the lookups
            // give defaults instead of failing.
            const QJsonObject item = entry.toObject();
            const QJsonObject image = item.value(QStringLiteral("image")).toObject();
            const QSize size = fittedSize(pictureSide(image.value(QStringLiteral("width"))),
                                          pictureSide(image.value(QStringLiteral("height"))));
            const QUrl imageUrl(image.value(QStringLiteral("url")).toString(), QUrl::TolerantMode);
            const QUrl pageUrl(item.value(QStringLiteral("url")).toString(), QUrl::TolerantMode);
            rows += QStringLiteral("<tr>");
            rows += ReportHtml::isWebUrl(imageUrl)
                ? QStringLiteral("<td><img src=\"%1\" width=\"%2\" height=\"%3\" /></td>")
                      .arg(imageUrl.toString(QUrl::FullyEncoded).toHtmlEscaped())
                      .arg(size.width())
                      .arg(size.height())
                : QStringLiteral("<td></td>");
            rows += QStringLiteral("<td><h2>%1</h2>")
                        .arg(item.value(QStringLiteral("title")).toString().toHtmlEscaped());
            rows += ReportHtml::allowListed(item.value(QStringLiteral("description")).toString());
            // Both addresses go in with one arg call, so a percent code in the encoded one is not
            // taken for the second place marker.
            if (ReportHtml::isWebUrl(pageUrl)) {
                // The reader sees the address as the partner wrote it ("Käse", not "K%C3%A4se");
                // the target stays encoded.
                rows += QStringLiteral("<p><a href=\"%1\">%2</a></p>")
                            .arg(pageUrl.toString(QUrl::FullyEncoded).toHtmlEscaped(),
                                 pageUrl.toString(QUrl::PrettyDecoded).toHtmlEscaped());
            }
            rows += QStringLiteral("</td></tr>");
        }
    }
    // An empty "items" array gives the notice too, not a table without rows.
    setReportValue(QStringLiteral("PRODUCTLIST"),
                   rows.isEmpty() ? QCoreApplication::translate("VantraReport", "List empty")
                                  : QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" border=\"0\" "
                                                   "width=\"100%\">")
                           + rows + QStringLiteral("</table>"));
}
