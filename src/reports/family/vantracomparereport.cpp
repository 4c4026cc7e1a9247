/*
 * Fills in the values of a report over several scans. Preparation runs the base class first, then
 * walks the scans once, building the name labels and two lists of picture cells side by side, and
 * hands all three over as report values. The biorhythm values come from a static function shared
 * with the one-scan report.
 */
#include "vantracomparereport.h"

#include "vantrafullreport.h"

#include <QDateTime>

VantraCompareReport::VantraCompareReport(QObject *parent)
    : Report(parent)
{
    setSettingsName(QStringLiteral("vantraenergycomparereport"));
    setTemplateName(QT_TRANSLATE_NOOP("Report names", "vantra_compare.html"));
}

void VantraCompareReport::prepareReport()
{
    // "CREATED" is when the report was made.
    m_timeStamp = QDateTime::currentDateTime();
    Report::prepareReport();
    // A report given a single file and no list is treated as a list of one; with neither, names
    // and pictures stay empty.
    const DataFileList files
        = dataFileList().isEmpty() && dataFile() ? DataFileList { dataFile() } : dataFileList();
    const QString rowStart
        = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\" width=\"540\"><tr>");
    const QString rowEnd = QStringLiteral("</tr></table>");
    QStringList names;
    QString auraList;
    QString chakraList;
    for (int i = 0; i < files.size(); ++i) {
        const DataFile *file = files.at(i);
        names << (file->userName() + QLatin1Char(' ')
                  + file->created().toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))
                     .toHtmlEscaped();
        // An even index opens a new row and, except at 0, closes the one before: of three scans, 0
        // and 1 share the first table and 2 stands alone in the second.
        if (i % 2 == 0) {
            if (i > 0) {
                auraList += rowEnd;
                chakraList += rowEnd;
            }
            auraList += rowStart;
            chakraList += rowStart;
        }
        auraList
            += QStringLiteral("<td><p align=\"center\"><img src=\"aura%1.png\" width=\"180\" height=\"360\" "
                              "border=\"0\" /></p></td>")
                   .arg(i);
        chakraList += QStringLiteral("<td><p align=\"center\"><img src=\"chakras%1.png\" width=\"240\" "
                                     "height=\"160\" border=\"0\" /></p></td>")
                          .arg(i);
    }
    // The loop leaves its last row open, so it is closed here; without scans no row was opened.
    if (!files.isEmpty()) {
        auraList += rowEnd;
        chakraList += rowEnd;
    }
    // The labels were escaped one by one, so the line breaks that join them stay markup.
    setReportValue(QStringLiteral("NAMES"), names.join(QStringLiteral("<br />")));
    setReportValue(QStringLiteral("AURALIST"), auraList);
    setReportValue(QStringLiteral("CHAKRALIST"), chakraList);
    VantraFullReport::setBiorhythmValues(*this, m_birthday);
}
