/*
 * Prepares a one-scan report: after the base class has run, the energy text, the biorhythm values
 * and the product table are set, with flags that tell the template whether the last two are there.
 * The products arrive beforehand through the property and are cut down to their table only during
 * preparation.
 */
#include "vantrafullreport.h"

#include "analysisparams.h"
#include "utils.h"

VantraFullReport::VantraFullReport(QObject *parent)
    : Report(parent)
{
    setSettingsName(QStringLiteral("vantraenergyfullreport"));
    setTemplateName(QT_TRANSLATE_NOOP("Report names", "vantra_energy_full.html"));
}

void VantraFullReport::setProducts(const QString &value)
{
    if (m_products == value)
        return;
    m_products = value;
    emit productsChanged();
}

QString VantraFullReport::productTable(const QString &html)
{
    const QLatin1String close("</table>");
    const int begin = html.indexOf(QLatin1String("<table"), 0, Qt::CaseInsensitive);
    const int end = html.lastIndexOf(close, -1, Qt::CaseInsensitive);
    // A missing closing tag gives an end of -1, which is below every valid begin, so the second
    // test covers that case as well as a closing tag before the first opening one.
    if (begin < 0 || end < begin)
        return QString();
    return html.mid(begin, end + close.size() - begin);
}

void VantraFullReport::setBiorhythmValues(Report &report, const QDate &birthday)
{
    if (!birthday.isValid()) {
        report.setReportFlag(QStringLiteral("BIORHYTMSEXISTS"), false);
        return;
    }
    const QDate today = QDate::currentDate();
    // getMonthName is given a month counted from 0, so January goes in as 0.
    report.setReportValue(QStringLiteral("BRCURDATE"),
                          QStringLiteral("%1 %2").arg(getMonthName(today.month() - 1)).arg(today.year()));
    report.setReportFlag(QStringLiteral("BIORHYTMSEXISTS"), true);
}

void VantraFullReport::prepareReport()
{
    Report::prepareReport();
    const AnalysisParams *analysis = dataFile()->analysisParams(false);
    // The value is set even without a loaded analysis, then as an empty text.
    setReportValue(QStringLiteral("AURADESCR"),
                   analysis && analysis->loaded() ? createEnergyText(analysis->energy(), true, true)
                                                  : QString());
    setBiorhythmValues(*this, m_birthday);
    const QString table = productTable(m_products);
    setReportFlag(QStringLiteral("PRODUCTSEXISTS"), !table.isEmpty());
    setReportValue(QStringLiteral("PRODUCTLIST"), table);
}
