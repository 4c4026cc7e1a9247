/*
 * Builds the report that sets several scans side by side. The constructor registers the modules;
 * prepareReport() then walks the scans once and grows the tables, texts and picture lists
 * together, so a scan has the same label and colour wherever it appears. Tables are opened with
 * their heading row before the loop, gain one row per scan inside it and are closed only when they
 * are handed to setReportValue(). The small static helpers turn names, pictures and percentages
 * into text ready for the HTML.
 */
#include "energycomparereport.h"

#include "auraparams.h"
#include "chakrainformation.h"
#include "chakraparam.h"
#include "chakraparams.h"
#include "colortable.h"
#include "diagramparams.h"
#include "dosha.h"
#include "doshainformation.h"
#include "enneagramparams.h"
#include "languagemanager.h"
#include "lifestyleparams.h"
#include "organsparams.h"
#include "reporttext.h"
#include "userdata.h"
#include "utils.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace {

// Qt's text extraction does not follow this wrapper, so callers mark their texts with
// QT_TRANSLATE_NOOP. The context named there must match the one here, or the lookup finds nothing
// and returns the source text.
QString compareReportTr(const char *text)
{
    return QCoreApplication::translate("EnergyCompareReport", text);
}

// Looks in the context of another dialog, so the module titles use the translations stored under
// that name.
QString compareOptionTr(const char *text)
{
    return QCoreApplication::translate("FullReportOptionsDialog", text);
}

QString lifestyleTr(const char *text)
{
    return QCoreApplication::translate("LifestyleParams", text);
}

// The six spheres in value order (value(0) ... value(5)).
const char *const kCompareSpheres[] = {
    QT_TRANSLATE_NOOP("LifestyleParams", "Physical activity"),
    QT_TRANSLATE_NOOP("LifestyleParams", "Nutrition"),
    QT_TRANSLATE_NOOP("LifestyleParams", "Environment"),
    QT_TRANSLATE_NOOP("LifestyleParams", "Psychology"),
    QT_TRANSLATE_NOOP("LifestyleParams", "Regime of the day"),
    QT_TRANSLATE_NOOP("LifestyleParams", "Hormonal activity"),
};

const QString kCompareTable540
    = QStringLiteral("<table border=\"1\" style=\"border-style:solid\" cellspacing=\"-1\" cellpadding=\"3\" "
                     "width=\"540\">");

} // namespace

// The base class keeps only the centres flag; lifestyle and doshas take effect here, by adding
// their modules. They do not reach prepareReport(), which fills the values of both sections in any
// case.
EnergyCompareReport::EnergyCompareReport(bool centres, bool lifestyle, bool doshas, bool unused1,
                                         bool unused2, QObject *parent)
    : EnergyBaseReport(centres, lifestyle, doshas, unused1, unused2, parent)
{
    setSettingsName(QStringLiteral("energycomparereport"));
    setTemplateName("energy_compare.html");
    UserData *user = UserData::instance();
    addModule(compareOptionTr(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "About Lumetra")),
              QStringLiteral("about"), QStringLiteral(":/images/icons/information_blue.svg"));
    if (lifestyle)
        addModule(compareOptionTr(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Lifestyle")),
                  QStringLiteral("lifestyle"), QStringLiteral(":/images/icons/lifestyle.svg"));
    addModule(compareOptionTr(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Energy Field")),
              QStringLiteral("efield"), QStringLiteral(":/images/icons/aura.svg"));
    // This title comes from the user data, not from the translations above; without a UserData
    // instance it is empty and the module is still added.
    addModule(user ? user->getTranslated(QStringLiteral("view"), QStringLiteral("analysis_name")) : QString(),
              QStringLiteral("analysis"), QStringLiteral(":/images/icons/analysis.svg"));
    addModule(compareOptionTr(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Area diagram")),
              QStringLiteral("areadiagram"), QStringLiteral(":/images/icons/diagram.svg"));
    addModule(compareOptionTr(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Energy diagram")),
              QStringLiteral("energydiagram"), QStringLiteral(":/images/icons/diagram.svg"));
    addModule(compareOptionTr(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Energy balance")),
              QStringLiteral("energybalance"), QStringLiteral(":/images/icons/balance.svg"));
    // Only the title depends on the mode; the key and the icon stay the same.
    addModule(centres ? compareOptionTr(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Nervous centers"))
                      : compareOptionTr(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Chakras")),
              QStringLiteral("chakras"), QStringLiteral(":/images/icons/chakras.svg"));
    if (doshas)
        addModule(compareOptionTr(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Doshas")),
                  QStringLiteral("doshas"), QStringLiteral(":/images/icons/ayurveda.svg"));
    addModule(compareOptionTr(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Enneagram")),
              QStringLiteral("enneagram"), QStringLiteral(":/images/icons/enneagram.svg"));
}

// Name and date are escaped together, after unbreakable() has run, so the label goes straight into
// the HTML and must not be escaped again. A name containing < or & is then shown as typed.
QString EnergyCompareReport::scanLabel(const DataFile *file, const QLocale &locale)
{
    // The date with its time stays on one line of the narrow name column.
    return (file->userName() + QLatin1Char(' ')
            + ReportText::unbreakable(locale.toString(file->created().toLocalTime(), QLocale::ShortFormat)))
        .toHtmlEscaped();
}

// The index names the picture file, while the place counts the paragraphs already in the list;
// they differ once a scan has been skipped. With the prefix "aura" and index 2 the source is
// aura2.png.
QString EnergyCompareReport::pictureParagraph(int index, int place, const QString &label,
                                              const QString &picturePrefix, int height)
{
    // Two pictures share a page: places 2, 4 and 6 start a new one, while place 0 does not, as no
    // picture of this list precedes it.
    const bool pageBreak = place > 0 && place % 2 == 0;
    // arg() binds to the last literal alone and fills its four places in one pass, so a %1 inside
    // a user's name is not taken for a placeholder.
    return QStringLiteral("<p align=\"center\" class=\"subdescr")
        + (pageBreak ? QStringLiteral(" pagebreak") : QString())
        + QStringLiteral("\">%1<br /><img src=\"%2%3.png\" width=\"540\" height=\"%4\" border=\"0\" /></p>")
              .arg(label, picturePrefix, QString::number(index), QString::number(height));
}

QString EnergyCompareReport::energyReserveText(double hs)
{
    const double rounded = std::floor(hs + 0.5);
    if (!std::isfinite(rounded) || rounded < 0)
        return QStringLiteral("-");
    return QString::number(qint64(rounded)) + QLatin1Char('%');
}

// Drops the fraction toward zero, so 99.9 becomes 99 and -3.7 becomes -3. NaN and infinity give 0,
// because converting them to int is undefined.
int EnergyCompareReport::truncated(double value)
{
    if (!std::isfinite(value))
        return 0;
    return int(std::trunc(value));
}

void EnergyCompareReport::prepareReport()
{
    // "CREATED" is when the report was made, not when the first scan was taken.
    m_timeStamp = QDateTime::currentDateTime();
    Report::prepareReport();
    const bool centresMode = centres();
    // A report given just one scan treats it as a list of one. With no scan at all the list is
    // empty and the tables keep only their heading rows.
    const DataFileList files
        = dataFileList().isEmpty() && dataFile() ? DataFileList { dataFile() } : dataFileList();

    // Shared start of the two chakra grids: an empty cell above the colour swatches, then the name
    // heading. The row stays open so that the loop below can append one heading per chakra.
    const QString tableHead = QStringLiteral(
        "<table border=\"1\" style=\"border-style:solid\" cellspacing=\"-1\" cellpadding=\"1\" "
        "width=\"540\"><tr><td>&nbsp;</td><td><b>%1</b></td>");
    // The inner arg() puts the energy suffix into the translated text and the outer one puts the
    // result into the heading, so a translation has to keep its %1.
    QString chakraEnergy = QStringLiteral("<p><b>%1</b></p>")
                               .arg(compareReportTr(QT_TRANSLATE_NOOP("EnergyCompareReport", "Energy,%1"))
                                        .arg(createEnergySuffix(true)))
        + tableHead.arg(compareReportTr(QT_TRANSLATE_NOOP("EnergyCompareReport", "Name")));
    QString chakraAlign = QStringLiteral("<p><b>%1</b></p>")
                              .arg(compareReportTr(QT_TRANSLATE_NOOP("EnergyCompareReport", "Alignment")))
        + tableHead.arg(compareReportTr(QT_TRANSLATE_NOOP("EnergyCompareReport", "Name")));
    const QVector<ChakraInfo *> chakraInfo
        = ChakraInformation::instance() ? ChakraInformation::instance()->items() : QVector<ChakraInfo *>();
    // The headings follow this list while the cells further down follow each scan's own chakras,
    // so both need the same order and length for the columns to line up.
    for (int k = 0; k < chakraInfo.size(); ++k) {
        const QString cell = QStringLiteral("<td><b>%1</b></td>")
                                 .arg(centresMode ? QString::number(k + 1) : chakraInfo.at(k)->name());
        chakraEnergy += cell;
        chakraAlign += cell;
    }
    chakraEnergy += QStringLiteral("</tr>");
    chakraAlign += QStringLiteral("</tr>");
    // The heading above the swatches is fixed, so the numbering starts at %2. arg() gives its
    // first argument to the lowest number present, which puts the name in %2 and the alignment in
    // %3.
    QString chakraSummary
        = QStringLiteral(
              "<table border=\"1\" style=\"border-style:solid\" cellspacing=\"-1\" cellpadding=\"3\" "
              "width=\"540\"><tr><td><b>&nbsp;</b></td><td><b>%2</b></td><td><b>%3</b></td></tr>")
              .arg(compareReportTr(QT_TRANSLATE_NOOP("EnergyCompareReport", "Name")),
                   compareReportTr(QT_TRANSLATE_NOOP("EnergyCompareReport", "Alignment")));
    QString areaTable = kCompareTable540
        + QStringLiteral("<tr><td><b>%1</b></td><td><b>%2</b></td><td><b>%3</b></td><td><b>%4</b></td></tr>")
              .arg(compareReportTr(QT_TRANSLATE_NOOP("EnergyCompareReport", "Color")),
                   compareReportTr(QT_TRANSLATE_NOOP("EnergyCompareReport", "Name")),
                   compareReportTr(QT_TRANSLATE_NOOP("EnergyCompareReport", "HS left")),
                   compareReportTr(QT_TRANSLATE_NOOP("EnergyCompareReport", "HS right")));
    QString energyTable = kCompareTable540
        + QStringLiteral("<tr><td><b>%1</b></td><td><b>%2</b></td><td><b>%3</b></td></tr>")
              .arg(compareReportTr(QT_TRANSLATE_NOOP("EnergyCompareReport", "Color")),
                   compareReportTr(QT_TRANSLATE_NOOP("EnergyCompareReport", "Name")),
                   compareReportTr(QT_TRANSLATE_NOOP("EnergyCompareReport", "Energy diagram")));
    QString lifestyleTable = kCompareTable540 + QStringLiteral("<tr>");
    QStringList lifestyleHeads { compareReportTr(QT_TRANSLATE_NOOP("EnergyCompareReport", "Color")),
                                 compareReportTr(QT_TRANSLATE_NOOP("EnergyCompareReport", "Name")) };
    // Two fixed headings and six spheres make eight columns. A scan's row has two cells plus
    // LifestyleParams::Count, so that count and this array must agree.
    for (const char *sphere : kCompareSpheres)
        lifestyleHeads.append(lifestyleTr(sphere));
    for (const QString &head : qAsConst(lifestyleHeads))
        lifestyleTable += QStringLiteral("<td align=\"center\"><b>%1</b></td>").arg(head);
    lifestyleTable += QStringLiteral("</tr>");
    QString doshaText
        = compareReportTr(QT_TRANSLATE_NOOP("EnergyCompareReport", "Deviation")) + QStringLiteral("<br>");
    QString enneagramTable
        = QStringLiteral(
              "<table border=\"1\" style=\"border-style:solid\" cellspacing=\"-1\" cellpadding=\"3\" "
              "width=\"540\"><tr><td><b>%1</b></td><td><b>%2</b></td>")
              .arg(compareReportTr(QT_TRANSLATE_NOOP("EnergyCompareReport", "Color")),
                   compareReportTr(QT_TRANSLATE_NOOP("EnergyCompareReport", "Name")));
    // The column titles are read from the first scan and serve all rows; with no scans they stay
    // empty.
    const EnneagramParams *firstEnneagram = files.isEmpty() ? nullptr : files.first()->enneagramParams();
    for (int t = 0; t < EnneagramParams::Count; ++t)
        enneagramTable += QStringLiteral("<td><b>%1</b></td>")
                              .arg(firstEnneagram ? firstEnneagram->title(t) : QString());
    enneagramTable += QStringLiteral("</tr>");

    // Dates read as the program's language writes them, whatever the system's locale is.
    const QLocale locale = LanguageManager::chosenLocale();
    QStringList names;
    QString auraList;
    int auraPlace = 0;
    QString balanceList;
    for (int i = 0; i < files.size(); ++i) {
        const DataFile *file = files.at(i);
        const QString label = scanLabel(file, locale);
        names.append(label);
        // Chosen by position alone, so the scan's swatch has the same colour in each table.
        const QString colour = findSuitableColor(i).name();
        // The comparison window draws no energy field picture of a scan without a field.
        const AuraParams *aura = file->auraParams(false);
        // The place advances only when a picture is added, so page breaks ignore skipped scans. If
        // scan 1 of scans 0 to 3 has no field, aura0, aura2 and aura3 take places 0, 1 and 2, and
        // the break comes before aura3.
        if (aura && aura->loaded())
            auraList += pictureParagraph(i, auraPlace++, label, QStringLiteral("aura"), 220);
        // No scan is skipped here, so the index is also the place.
        balanceList += pictureParagraph(i, i, label, QStringLiteral("balance"), 260);

        const ChakraParams *chakras = file->chakraParams(false);
        // In %3% the second sign is a literal percent: an alignment of 87.6 prints as 87%.
        chakraSummary
            += QStringLiteral("<tr><td bgcolor=\"%1\" width=\"20\">&nbsp;</td><td>%2</td><td>%3%</td></tr>")
                   .arg(colour, label, QString::number(truncated(chakras->midAlign())));
        const QString rowHead
            = QStringLiteral("<tr><td bgcolor=\"%1\" width=\"20\">&nbsp;</td><td>%2</td>").arg(colour, label);
        chakraEnergy += rowHead;
        chakraAlign += rowHead;
        // One pass fills both grids, which keeps their columns in step; energy gets two decimals,
        // alignment is cut to a whole percentage.
        for (const ChakraParam *chakra : chakras->chakras()) {
            chakraEnergy += QStringLiteral("<td>%1</td>").arg(QString::number(chakra->value(), 'f', 2));
            chakraAlign += QStringLiteral("<td>%1%</td>").arg(truncated(chakra->align()));
        }
        chakraEnergy += QStringLiteral("</tr>");
        chakraAlign += QStringLiteral("</tr>");

        const DiagramParams *diagram = file->diagramParams(false);
        areaTable
            += QStringLiteral(
                   "<tr><td bgcolor=\"%1\" width=\"50\">&nbsp;</td><td>%2</td><td>%3</td><td>%4</td></tr>")
                   .arg(colour, label, QString::number(diagram->leftValue(), 'f', 2),
                        QString::number(diagram->rightValue(), 'f', 2));
        energyTable
            += QStringLiteral("<tr><td bgcolor=\"%1\" width=\"50\">&nbsp;</td><td>%2</td><td>%3</td></tr>")
                   .arg(colour, label, energyReserveText(diagram->hs()));

        doshaText += label + QStringLiteral(":     ");
        // Dosha names are escaped here, unlike the label, which scanLabel() has already escaped.
        for (const Dosha *dosha : file->organsParams()->doshas())
            doshaText += QStringLiteral("%1: %2%   ")
                             .arg(dosha->name().toHtmlEscaped(), QString::number(dosha->dev(), 'f', 2));
        doshaText += QStringLiteral("<br />");

        const LifestyleParams *lifestyle = file->lifestyleParams();
        lifestyleTable += QStringLiteral("<tr><td bgcolor=\"%1\" width=\"50\">&nbsp;</td>"
                                         "<td valign=\"middle\" align=\"center\">%2</td>")
                              .arg(colour, label);
        for (int s = 0; s < LifestyleParams::Count; ++s)
            lifestyleTable += QStringLiteral("<td valign=\"middle\" align=\"center\">%1%</td>")
                                  .arg(truncated(lifestyle->value(s)));
        lifestyleTable += QStringLiteral("</tr>");

        const EnneagramParams *enneagram = file->enneagramParams();
        enneagramTable += QStringLiteral("<tr><td bgcolor=\"%1\">&nbsp;</td><td>%2</td>").arg(colour, label);
        for (int t = 0; t < EnneagramParams::Count; ++t)
            enneagramTable += QStringLiteral("<td>%1%</td>").arg(truncated(enneagram->value(t)));
        enneagramTable += QStringLiteral("</tr>");
    }
    const QString close = QStringLiteral("</table>");
    setReportValue(QStringLiteral("NAMES"), names.join(QStringLiteral("<br>")));
    setReportValue(QStringLiteral("AURALIST"), auraList);
    // The three chakra tables are still open at this point and take one closing tag each; together
    // they form a single report value.
    setReportValue(QStringLiteral("CHAKRALIST"),
                   chakraSummary + close + chakraEnergy + close + chakraAlign + close);
    setReportValue(QStringLiteral("LIFESTYLEHEADER"),
                   compareReportTr(QT_TRANSLATE_NOOP("EnergyCompareReport", "Lifestyle")));
    setReportValue(QStringLiteral("LIFESTYLELEGEND"), lifestyleTable + close);
    setReportValue(QStringLiteral("LIFESTYLEDESCRIPTION"), LifestyleParams::normsTable());
    setReportValue(QStringLiteral("DIAGRAMLEGEND"), areaTable + close);
    setReportValue(QStringLiteral("DIAGRAMILEGEND"), energyTable + close);
    setReportValue(QStringLiteral("ORGBALANCELIST"), balanceList);
    // A missing information object leaves this description empty and the rest of the report is
    // still filled.
    setReportValue(QStringLiteral("CHAKRASFULLDESCRIPTION"),
                   ChakraInformation::instance()
                       ? ChakraInformation::instance()->getChakrasDescription(centresMode)
                       : QString());
    setReportValue(QStringLiteral("DOSHASPARAMS"), doshaText.trimmed());
    setReportValue(QStringLiteral("DOSHASDESCRIPTION"),
                   DoshaInformation::instance() ? DoshaInformation::instance()->getDoshasDescription()
                                                : QString());
    setReportValue(QStringLiteral("ENNEAGRAMLEGEND"), enneagramTable + close);
    // The descriptions come from the first scan alone. Spheres count from 0 in the code and from 1
    // in the value names, so index 0 fills LIFESTYLETITLE1 and LIFESTYLEDESCR1. Without scans the
    // titles are still set and the descriptions are empty.
    const LifestyleParams *firstLifestyle = files.isEmpty() ? nullptr : files.first()->lifestyleParams();
    for (int s = 0; s < LifestyleParams::Count; ++s) {
        setReportValue(QStringLiteral("LIFESTYLETITLE%1").arg(s + 1), lifestyleTr(kCompareSpheres[s]));
        setReportValue(QStringLiteral("LIFESTYLEDESCR%1").arg(s + 1),
                       firstLifestyle ? firstLifestyle->fullDescription(s) : QString());
    }
}
