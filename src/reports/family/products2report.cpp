/*
 * Lists the finger sectors of one scan whose energy lies outside the two thresholds, each with
 * links to its products, and stores the table as PRODUCTLIST. prepareReport() picks the low or
 * high catalogue for a sector, looks the products up by finger and sector position, and lets
 * addProducts() append the row.
 */
#include "products2report.h"

#include "drawingutils.h"
#include "fingerparam.h"
#include "fingerparams.h"
#include "fingersector.h"

#include <QCoreApplication>

Products2Report::Products2Report(QObject *parent)
    : Report(parent)
    , m_baseAddress(QStringLiteral("https://shop.example.com/products/"))
    , m_lowTable(lowEnergyCatalogue())
    , m_highTable(highEnergyCatalogue())
{
    setSettingsName(QStringLiteral("nutrireport"));
    setTemplateName("nutri_report.html");
}

// An empty product list still gives a row, with the coloured name and an empty second cell. The
// multi-argument arg() fills all placeholders in one go, so a "%3" inside a name is not replaced
// by the links.
void Products2Report::addProducts(QString &html, const QString &name, const QStringList &products,
                                  const QColor &color) const
{
    QString links;
    for (const QString &product : products) {
        if (!links.isEmpty())
            links += QStringLiteral("<br>");
        links += QStringLiteral("<a href=\"%1%2/\">%1%2/</a>").arg(m_baseAddress, product);
    }
    html += QStringLiteral("<tr><td bgcolor=\"%2\">%1</td><td>%3</td></tr>")
                .arg(name.toHtmlEscaped(), color.name(), links);
}

void Products2Report::prepareReport()
{
    Report::prepareReport();
    QString html;
    const FingerParam *lastFinger = nullptr;
    const QVector<FingerParam *> &fingers = dataFile()->fingerParams(false)->fingers();
    for (int f = 0; f < fingers.size(); ++f) {
        const FingerParam *finger = fingers.at(f);
        const QVector<FingerSector *> &sectors = finger->sectors();
        for (int s = 0; s < sectors.size(); ++s) {
            const double energy = sectors.at(s)->energyI();
            const QVector<QVector<QStringList>> *table = nullptr;
            QColor color;
            // Both limits are exclusive: with 3.0 and 7.0, an energy of 2.9 is low, 7.1 is high,
            // and exactly 3.0 or 7.0 is left out.
            if (energy < m_lowThreshold) {
                table = &m_lowTable;
                color = getEnergyColor(energy).lighter(130);
            } else if (energy > m_highThreshold) {
                table = &m_highTable;
                color = getEnergyColor(energy).lighter(110);
            } else {
                continue;
            }
            // The finger's heading waits for its first listed sector, so a finger with no sector
            // outside the limits leaves no empty heading.
            if (finger != lastFinger) {
                html += QStringLiteral("<tr><td colspan=\"2\"><b>%1</b></td></tr>")
                            .arg(finger->name().toHtmlEscaped());
                lastFinger = finger;
            }
            // The catalogues are indexed by position, so their order must match that of fingers()
            // and sectors(). A position beyond the table gives an empty list, not an out-of-range
            // access.
            const QStringList products
                = f < table->size() && s < table->at(f).size() ? table->at(f).at(s) : QStringList();
            addProducts(html, sectors.at(s)->name(), products, color);
        }
    }
    setReportValue(QStringLiteral("PRODUCTLIST"),
                   html.isEmpty()
                       ? QCoreApplication::translate("Products2Report", "List empty")
                       : QStringLiteral("<table border=\"1\" style=\"border-style:solid\" cellspacing=\"-1\" "
                                        "cellpadding=\"3\" width=\"100%\">")
                           + html + QStringLiteral("</table>"));
}
