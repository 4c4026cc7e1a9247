/*
 * Builds the full energy report. The constructor registers the report's modules under string keys,
 * and prepareReport() later tests those keys with contain() and stores a named value with
 * setReportValue() for each piece of text or HTML a section needs. Data comes from the report's
 * DataFile and the parameter objects it hands out. Sections with tables fill a DataTable and
 * render it through one of two cell callbacks, while longer sections build their HTML by string
 * concatenation, with prepareLifestyle() and yinYangMeridians() as helpers. Modules lacking the
 * data they need are removed from the active set during preparation.
 */
#include "energyfullreport.h"

#include "analysisparams.h"
#include "chakrainformation.h"
#include "chakraparams.h"
#include "datatable.h"
#include "diagramparams.h"
#include "dosha.h"
#include "doshainformation.h"
#include "drawingutils.h"
#include "enneagramparams.h"
#include "lifestyleparams.h"
#include "organsparams.h"
#include "system.h"
#include "tooth.h"
#include "userdata.h"
#include "utils.h"

#include <QCoreApplication>
#include <QDate>

#include <cmath>

namespace {

// Looks up text in the "EnergyFullReport" context. The literals passed in are wrapped in
// QT_TRANSLATE_NOOP with that same context so the extraction tool finds them; if the two contexts
// differ, the lookup misses and the source text is shown.
QString fullReportTr(const char *text, const char *disambiguation = nullptr)
{
    return QCoreApplication::translate("EnergyFullReport", text, disambiguation);
}

// Module titles use the context of the options dialog, so the QT_TRANSLATE_NOOP around each title
// must name "FullReportOptionsDialog" as well.
QString optionTr(const char *text)
{
    return QCoreApplication::translate("FullReportOptionsDialog", text);
}

// Tests the stored type, not whether the value could be converted. A string such as "12" therefore
// counts as text and gets escaped, not coloured.
bool isNumber(const QVariant &value)
{
    const int type = value.userType();
    return type == QMetaType::Double || type == QMetaType::Float || type == QMetaType::Int
        || type == QMetaType::LongLong || type == QMetaType::UInt || type == QMetaType::ULongLong;
}

// The leading space lets the result be appended directly to an existing attribute string. Pure red
// gives bgcolor="#ff0000"; name() drops the alpha channel.
QString bgcolor(const QColor &color)
{
    return QStringLiteral(" bgcolor=\"%1\"").arg(color.name());
}

} // namespace

EnergyFullReport::EnergyFullReport(bool centres, bool lifestyle, bool doshas, bool vertebrae, bool teeth,
                                   QObject *parent)
    : EnergyBaseReport(centres, lifestyle, doshas, vertebrae, teeth, parent)
{
    setSettingsName(QStringLiteral("energyfullreport"));
    setTemplateName("energy_full.html");
    UserData *user = UserData::instance();
    // Only the visible title depends on the centres flag. The keys "chakras" and "chakrasdescr"
    // stay the same in both views, so prepareReport() needs one test for each.
    const QString chakrasTitle = centres
        ? optionTr(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Nervous centers"))
        : optionTr(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Chakras"));
    // The second argument is the key that contain() and removeActiveModule() use later, so
    // renaming one here means renaming it in prepareReport() too. Titles are translated at this
    // point, when the report object is constructed.
    addModule(optionTr(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "About Lumetra")),
              QStringLiteral("about"), QStringLiteral(":/images/icons/information_blue.svg"));
    // Lifestyle, doshas, vertebrae and teeth are registered only when their constructor flag is
    // set; the other modules are registered unconditionally.
    if (lifestyle)
        addModule(optionTr(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Lifestyle")),
                  QStringLiteral("lifestyle"), QStringLiteral(":/images/icons/lifestyle.svg"));
    addModule(optionTr(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Energy Field")),
              QStringLiteral("efield"), QStringLiteral(":/images/icons/aura.svg"));
    addModule(user->getTranslated(QStringLiteral("view"), QStringLiteral("analysis_name")),
              QStringLiteral("analysis"), QStringLiteral(":/images/icons/analysis.svg"));
    addModule(optionTr(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Area diagram")),
              QStringLiteral("areadiagram"), QStringLiteral(":/images/icons/diagram.svg"));
    addModule(optionTr(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Energy diagram")),
              QStringLiteral("energydiagram"), QStringLiteral(":/images/icons/diagram.svg"));
    addModule(optionTr(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Energy balance")),
              QStringLiteral("energybalance"), QStringLiteral(":/images/icons/balance.svg"));
    addModule(chakrasTitle, QStringLiteral("chakras"), QStringLiteral(":/images/icons/chakras.svg"));
    // The description has a title of its own in both views: two rows of one name could not be told apart.
    addModule(chakrasTitle + QLatin1Char(' ')
                  + optionTr(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "description")),
              QStringLiteral("chakrasdescr"), QStringLiteral(":/images/icons/chakras.svg"));
    if (doshas)
        addModule(optionTr(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Doshas")), QStringLiteral("doshas"),
                  QStringLiteral(":/images/icons/ayurveda.svg"));
    if (vertebrae)
        addModule(user->getTranslated(QStringLiteral("view"), QStringLiteral("vertebras_name")),
                  QStringLiteral("vertebra"), QStringLiteral(":/images/icons/vertebra.svg"));
    if (teeth)
        addModule(optionTr(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Teeth")), QStringLiteral("teeth"),
                  QStringLiteral(":/images/icons/teeth.svg"));
    addModule(optionTr(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Enneagram")),
              QStringLiteral("enneagram"), QStringLiteral(":/images/icons/enneagram.svg"));
    addModule(optionTr(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Biorhythms")),
              QStringLiteral("biorhythms"), QStringLiteral(":/images/icons/biorthythms.svg"));
    addModule(optionTr(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Yin - Yang meridians")),
              QStringLiteral("yinyang"), QStringLiteral(":/images/icons/yin-yang.svg"));
    addModule(
        optionTr(QT_TRANSLATE_NOOP("FullReportOptionsDialog", "Functional condition of organs and systems")),
        QStringLiteral("organs"), QStringLiteral(":/images/icons/organs_energy.svg"));
}

// Cell callback for the organs table. Numbers keep their value and only gain a background: column
// 2 is coloured on the energy scale and numbers in other columns on the balance scale. Text is
// replaced by its escaped form.
void EnergyFullReport::cellprocessfunction(int row, int column, QString &attributes, QVariant &value)
{
    Q_UNUSED(row)
    if (isNumber(value)) {
        attributes
            += bgcolor(column == 2 ? getEnergyColor(value.toDouble()) : getBalanceColor(value.toDouble()));
        return;
    }
    const QString text = value.toString();
    // The energy heading is recognised by its translated text, not by its position, so the string
    // must match the one in the "common" context. The suffix is added after escaping, so markup in
    // it is kept.
    if (text == QCoreApplication::translate("common", "Energy"))
        value = text.toHtmlEscaped() + QLatin1Char(',') + createEnergySuffix(true);
    else
        value = text.toHtmlEscaped();
}

// Cell callback for the vertebrae and teeth tables. Unlike cellprocessfunction(), it finds the
// energy heading by position, row 0 and column 1, and takes column 1 as energy and later columns
// as balance.
void EnergyFullReport::energyProcessFunction(int row, int column, QString &attributes, QVariant &value)
{
    // Tested before the number check, so this cell is treated as a heading whatever type it holds.
    if (row == 0 && column == 1) {
        value = value.toString().toHtmlEscaped() + QLatin1Char(',') + createEnergySuffix(true);
        return;
    }
    if (column >= 1 && isNumber(value)) {
        attributes
            += bgcolor(column == 1 ? getEnergyColor(value.toDouble()) : getBalanceColor(value.toDouble()));
        return;
    }
    // A number that gets this far is in column 0 and stays as it is, without colour; text is
    // escaped.
    if (!isNumber(value))
        value = value.toString().toHtmlEscaped();
}

// Fills the values for the modules that are active. The base preparation runs first, then each
// block is guarded by its own module key, so data for a deselected section is not computed here.
void EnergyFullReport::prepareReport()
{
    Report::prepareReport();
    DataFile *file = dataFile();
    const bool centresMode = centres();

    if (contain(QStringLiteral("efield"))) {
        const AnalysisParams *analysis = file->analysisParams(false);
        // The value is set even when no analysis is loaded, as an empty string in that case.
        setReportValue(QStringLiteral("AURADESCR"),
                       analysis->loaded() ? createEnergyText(analysis->energy(), true, true) : QString());
    }
    if (contain(QStringLiteral("chakras"))) {
        // The cast cuts off the fraction, so an alignment of 87.9 is shown as 87%.
        setReportValue(QStringLiteral("CHAKRAPARAMS"),
                       QStringLiteral("%1 %2%")
                           .arg(QCoreApplication::translate("ChakraParams", "Alignment"))
                           .arg(int(file->chakraParams(false)->midAlign())));
        setReportValue(QStringLiteral("CHAKRASFULLDESCRIPTION"),
                       ChakraInformation::instance()->getChakrasDescription(centresMode));
    }
    if (contain(QStringLiteral("chakrasdescr"))) {
        // Indexes run from 0 to 6 while the value names run from CHAKRADESCR1 to CHAKRADESCR7.
        for (int i = 0; i < 7; ++i)
            setReportValue(QStringLiteral("CHAKRADESCR%1").arg(i + 1),
                           file->chakraParams(false)->description(i, centresMode));
    }
    if (contain(QStringLiteral("analysis"))) {
        setReportValue(QStringLiteral("ANALYSYSREPORT"),
                       QStringLiteral("<p class=\"subhead\" align=\"center\">%1</p>%2")
                           .arg(fullReportTr(QT_TRANSLATE_NOOP("EnergyFullReport", "Recommendations")),
                                analysisReport()));
    }
    if (contain(QStringLiteral("energydiagram"))) {
        // Rounds halves upwards: 42.5 becomes 43 and -0.5 becomes 0. A result below zero, such as
        // -1 from -0.6, leaves the text empty instead of printing a negative reserve.
        const int reserve = int(std::floor(file->diagramParams(false)->hs() + 0.5));
        setReportValue(QStringLiteral("ENERGYRESERVE"),
                       reserve < 0
                           ? QString()
                           : QStringLiteral("%1 %2%")
                                 .arg(fullReportTr(QT_TRANSLATE_NOOP("EnergyFullReport", "Energy reserve")))
                                 .arg(reserve));
    }
    // Biorhythms need a birth date, so the module is dropped without one. Otherwise the current
    // month is only a default: a BRCURDATE that is already valid is kept.
    if (!m_birthday.isValid()) {
        removeActiveModule(QStringLiteral("biorhythms"));
    } else if (contain(QStringLiteral("biorhythms")) && !reportValue(QStringLiteral("BRCURDATE")).isValid()) {
        const QDate today = QDate::currentDate();
        // getMonthName() is given a zero-based month, so January is passed as 0.
        setReportValue(QStringLiteral("BRCURDATE"),
                       QStringLiteral("%1 %2").arg(getMonthName(today.month() - 1)).arg(today.year()));
    }
    if (contain(QStringLiteral("organs"))) {
        DataTable table(0, 0);
        // The table builders take a list of files; this report passes a list holding just its own
        // file.
        DataFile::createOrgansTable(DataFileList { file }, table, false);
        setReportValue(QStringLiteral("PARAMSLIST"),
                       table.saveToHTML(tableAttributes(), &cellprocessfunction));
    }
    // Fetched outside any module test because the meridian, dosha, vertebra and tooth blocks below
    // all read from it.
    const OrgansParams *organs = file->organsParams();
    if (organs->meridians().isEmpty())
        removeActiveModule(QStringLiteral("yinyang"));
    else if (contain(QStringLiteral("yinyang")))
        setReportValue(QStringLiteral("YINYANGMERIDIANS"), yinYangMeridians());
    if (contain(QStringLiteral("doshas"))) {
        QString params
            = fullReportTr(QT_TRANSLATE_NOOP("EnergyFullReport", "Deviation")) + QStringLiteral("<br>");
        // Each dosha is written with two decimals, so 12.5 appears as 12.50%, followed by spaces
        // as a separator. The trimmed() call below removes the separator left after the last one.
        for (const Dosha *dosha : organs->doshas())
            params += QStringLiteral("%1: %2%   ")
                          .arg(dosha->name().toHtmlEscaped(), QString::number(dosha->dev(), 'f', 2));
        setReportValue(QStringLiteral("DOSHASPARAMS"), params.trimmed());
        setReportValue(QStringLiteral("DOSHASDESCRIPTION"),
                       DoshaInformation::instance()->getDoshasDescription());
    }
    // Opens both a paragraph and a table, so each user must finish with the matching closing tags
    // for both. Nothing is inserted after "<table", so the attribute string has to bring its own
    // leading space.
    const QString openTable
        = QStringLiteral("<p class=\"pagebreak\"><table") + tableAttributes() + QLatin1Char('>');
    if (contain(QStringLiteral("vertebra"))) {
        DataTable table(0, 0);
        DataFile::createVertebraeTable(DataFileList { file }, table, false);
        setReportValue(QStringLiteral("VERTEBRAETABLE"),
                       table.saveToHTML(tableAttributes(false), &energyProcessFunction));
        QString html = openTable
            + QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                  .arg(fullReportTr(QT_TRANSLATE_NOOP("EnergyFullReport", "Name")),
                       fullReportTr(QT_TRANSLATE_NOOP("EnergyFullReport", "Organs")));
        const QVector<System *> &vertebrae = organs->vertebras();
        // The loop position, not a property of the vertebra, is what organNamesForVertebras()
        // receives, so the rows must follow the order of vertebras().
        for (int i = 0; i < vertebrae.size(); ++i)
            html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                        .arg(vertebrae.at(i)->name().toHtmlEscaped(),
                             organs->organNamesForVertebras(i).join(QStringLiteral(", ")).toHtmlEscaped());
        setReportValue(QStringLiteral("VERTEBRAEDESCRIPTION"), html + QStringLiteral("</table></p>"));
    }
    if (contain(QStringLiteral("teeth"))) {
        DataTable table(0, 0);
        DataFile::createTeethTable(DataFileList { file }, table, false);
        setReportValue(QStringLiteral("TEETHTABLE"),
                       table.saveToHTML(tableAttributes(false), &energyProcessFunction));
        QString html = openTable
            + QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>")
                  .arg(fullReportTr(QT_TRANSLATE_NOOP("EnergyFullReport", "Tooth")),
                       fullReportTr(QT_TRANSLATE_NOOP("EnergyFullReport", "Organs")),
                       fullReportTr(QT_TRANSLATE_NOOP("EnergyFullReport", "Meridians")),
                       fullReportTr(QT_TRANSLATE_NOOP("EnergyFullReport", "Vertebrae")));
        const QVector<Tooth *> &teeth = organs->teeths();
        // Two numbers are in play: index() is the tooth number printed after "#", while the
        // lookups for organs, meridians and vertebrae take the position i in teeths(). All five
        // strings go into one arg() call, so a percent sign in a name is not mistaken for a
        // placeholder.
        for (int i = 0; i < teeth.size(); ++i)
            html += QStringLiteral("<tr><td>#%1 %2</td><td>%3</td><td>%4</td><td>%5</td></tr>")
                        .arg(QString::number(teeth.at(i)->index()), teeth.at(i)->name().toHtmlEscaped(),
                             organs->organNamesForTooth(i).join(QStringLiteral(", ")).toHtmlEscaped(),
                             organs->toothMeridianNames(i).join(QStringLiteral(", ")).toHtmlEscaped(),
                             organs->toothVertebraeNames(i).join(QStringLiteral(", ")).toHtmlEscaped());
        setReportValue(QStringLiteral("TEETHDESCRIPTION"), html + QStringLiteral("</table></p>"));
    }
    if (contain(QStringLiteral("lifestyle")))
        prepareLifestyle();
    if (contain(QStringLiteral("enneagram"))) {
        const EnneagramParams *enneagram = file->enneagramParams();
        QString html = QStringLiteral("<table") + tableAttributes() + QLatin1Char('>');
        const QVector<int> order = enneagram->orderedByValue();
        // The order vector holds type indexes, which are used to fetch colour, title, value and
        // description. The description is substituted last, so percent signs in it are not read as
        // placeholders.
        for (int i : order)
            html += QStringLiteral(
                        "<tr><td bgcolor=\"%1\" width=\"20\">&nbsp;</td><td>%2 %3%</td><td>%4</td></tr>")
                        .arg(enneagram->color(i).name(), enneagram->title(i))
                        .arg(qRound(enneagram->value(i)))
                        .arg(enneagram->fullDescription(i));
        setReportValue(QStringLiteral("ENNEAGRAMDESCRIPTION"), html + QStringLiteral("</table>"));
    }
}

// Fills the LIFESTYLE values: a title, description and percentage for each sphere, then a
// conclusion whose form depends on the overall status.
void EnergyFullReport::prepareLifestyle()
{
    const LifestyleParams *lifestyle = dataFile()->lifestyleParams();
    setReportValue(QStringLiteral("LIFESTYLEHEADER"),
                   fullReportTr(QT_TRANSLATE_NOOP("EnergyFullReport", "Lifestyle")));
    setReportValue(QStringLiteral("LIFESTYLECONCLHEADER"),
                   fullReportTr(QT_TRANSLATE_NOOP(
                       "EnergyFullReport",
                       "Lifestyle conclusions and recommendations<br><i class=\"subhead\">by the Lumetra "
                       "lifestyle team</i>")));
    for (int i = 0; i < LifestyleParams::Count; ++i) {
        const QString n = QString::number(i + 1);
        setReportValue(QStringLiteral("LIFESTYLETITLE") + n, lifestyle->title(i));
        setReportValue(QStringLiteral("LIFESTYLEDESCR") + n, lifestyle->fullDescription(i));
        // The fraction is cut off, so 79.9 is shown as 79%. Status 1 is printed in the default
        // text colour; other statuses get the sphere's own colour.
        QString value = QString::number(int(lifestyle->value(i))) + QLatin1Char('%');
        if (lifestyle->status(i) != 1)
            value = QStringLiteral("<font color=\"%1\">%2</font>").arg(lifestyle->color(i).name(), value);
        setReportValue(QStringLiteral("LIFESTYLEVALUE") + n, value);
    }
    setReportValue(QStringLiteral("LIFESTYLEDESCRIPTION"), LifestyleParams::normsTable());
    QString intro;
    QString list;
    // Closes the paragraph the intro is placed in and opens a centred one, which it leaves open,
    // so the surrounding markup must supply the opening and closing tags. The arg() call applies
    // only to the image literal, so percent signs in the text are untouched.
    auto award = [](const QString &text, const char *picture) {
        return QStringLiteral("</p><p align=\"center\">") + text
            + QStringLiteral("<br><br><img src=\":/reports/reports/images/%1\" width=\"270\" height=\"270\" "
                             "border=\"0\"/>")
                  .arg(QLatin1String(picture));
    };
    // The overall status and the status of a sphere use different scales: an overall 0 selects the
    // ideal message, whereas a sphere with status 0 is one that needs correcting.
    switch (lifestyle->fullStatus()) {
    case 4:
        intro = fullReportTr(QT_TRANSLATE_NOOP("EnergyFullReport",
                                               "Following spheres of your life need to be corrected:"))
            + QStringLiteral("<ul>");
        // Collects the spheres with status 0 in two parallel outputs: titles as list items in the
        // intro, conclusions as paragraphs in the list, both in index order.
        for (int i = 0; i < LifestyleParams::Count; ++i) {
            if (lifestyle->status(i) != 0)
                continue;
            intro += QStringLiteral("<li>%1</li>").arg(lifestyle->title(i));
            list += QStringLiteral("<p>%1</p>").arg(lifestyle->conclusion(i));
        }
        intro += QStringLiteral("</ul>");
        break;
    case 0:
        intro = award(
            fullReportTr(QT_TRANSLATE_NOOP(
                "EnergyFullReport",
                "Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.")),
            "LifeStyleGuru.png");
        break;
    case 1:
        intro = award(fullReportTr(QT_TRANSLATE_NOOP(
                          "EnergyFullReport", "Your lifestyle is almost ideal. We are quite impressed!")),
                      "LifeStyleMaster.png");
        break;
    case 2:
        intro = award(
            fullReportTr(QT_TRANSLATE_NOOP(
                "EnergyFullReport",
                "You are having normal lifestyle, but there is a space to improve. You can do even better.")),
            "LifeStyleExpert.png");
        break;
    // Takes 3 and any other value without a case of its own; it shares its picture with case 2.
    default:
        intro = award(fullReportTr(QT_TRANSLATE_NOOP(
                          "EnergyFullReport", "You are having a standard lifestyle, but you can do better!")),
                      "LifeStyleExpert.png");
        break;
    }
    setReportValue(QStringLiteral("LIFESTYLECONCLINTRO"), intro);
    // Only case 4 adds to the list, so for the other statuses this stores an empty string.
    setReportValue(QStringLiteral("LIFESTYLECONCLLIST"), list);
    setReportValue(QStringLiteral("LIFESTYLECONCLFOOTER"), QString());
}

// Returns one HTML block per meridian: heading, energy level, energy text with an optional
// balance, then a picture beside the description. An empty list gives an empty string, but
// prepareReport() removes the module before that happens.
QString EnergyFullReport::yinYangMeridians() const
{
    const QVector<System *> &meridians = dataFile()->organsParams()->meridians();
    QString html;
    for (int k = 0; k < meridians.size(); ++k) {
        const System *meridian = meridians.at(k);
        // QT_TRANSLATE_NOOP3 expands to a braced pair of source and comment, which is why the
        // entries have these two fields in this order. The comment is part of the lookup key and
        // must reach fullReportTr() with the text.
        static const struct
        {
            const char *source;
            const char *comment;
        } levels[] = { QT_TRANSLATE_NOOP3("EnergyFullReport", "Low", "Yin - Yang Meridian"),
                       QT_TRANSLATE_NOOP3("EnergyFullReport", "Normal", "Yin - Yang Meridian"),
                       QT_TRANSLATE_NOOP3("EnergyFullReport", "High", "Yin - Yang Meridian") };
        const int group = getYinYangMeridianGroup(meridian->value());
        // Group 0 is low and 1 is normal; any other value falls to the last entry, which keeps the
        // index within the array.
        const auto &entry = levels[group == 0 || group == 1 ? group : 2];
        const QString level = fullReportTr(entry.source, entry.comment);
        // Only paired meridians have a balance to show. It directly follows the energy text in the
        // same paragraph, hence the leading slash; for the others it is empty.
        const QString balance = meridian->isPair()
            ? QStringLiteral(" / %1 %2%")
                  .arg(fullReportTr(QT_TRANSLATE_NOOP("EnergyFullReport", "Balance")))
                  .arg(qRound(meridian->balance()))
            : QString();
        // Odd positions get the extra "pagebreak" class: of five meridians, those at 1 and 3 carry
        // it and those at 0, 2 and 4 do not. The picture name uses the same zero-based position,
        // starting at meridian0.png, so reordering the meridians would also change which picture
        // each one gets.
        html
            += QStringLiteral(
                   "<p align=\"center\" class=\"biggerfont%1\">%2</p><p align=\"center\">%3</p>"
                   "<p align=\"center\">%4%5</p><table border=\"0\" cellpadding=\"0\" cellspacing=\"5\" "
                   "width=\"540\"><tr><td width=\"120\" valign=\"top\"><img src=\"meridian%6.png\" "
                   "width=\"120\" height=\"240\" border=\"0\" /></td><td valign=\"top\">%7</td></tr></table>")
                   .arg(k % 2 ? QStringLiteral(" pagebreak") : QString(), meridian->name().toHtmlEscaped(),
                        fullReportTr(QT_TRANSLATE_NOOP("EnergyFullReport", "Level of energy: %1")).arg(level),
                        createEnergyText(meridian->value(), false, true), balance, QString::number(k),
                        meridian->description());
    }
    return html;
}
