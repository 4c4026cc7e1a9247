/*
 * Reads six lifestyle values from the "common" node of a scan, rates them against fixed bands and
 * renders the bands as rich text. One sphere index, 0 to 5, ties together kSpheres, m_values and
 * both text lists, so their orders must agree. load() fills the values through setValue(), which
 * signals changes, and then derives the overall status. The public lookups accept any index and
 * fall back to a neutral result when it is out of range.
 */
#include "lifestyleparams.h"

#include "datafile.h"
#include "kvxnode.h"
#include "programcolors.h"

#include <QCoreApplication>

namespace {

struct Sphere
{
    const char *key;
    const char *femaleKey;
    const char *title;
    LifestyleNormData norm;
};

// The row order is the sphere index used by the setters and by the switch in setValue(), so a row
// cannot be moved alone.
const Sphere kSpheres[LifestyleParams::Count] = {
    { "physical", "physicalW", QT_TRANSLATE_NOOP("LifestyleParams", "Physical activity"), { 66, 79 } },
    { "nutrition", "nutritionW", QT_TRANSLATE_NOOP("LifestyleParams", "Nutrition"), { 69, 81 } },
    { "environment", "environmentW", QT_TRANSLATE_NOOP("LifestyleParams", "Environment"), { 78, 91 } },
    { "psychology", "psychologyW", QT_TRANSLATE_NOOP("LifestyleParams", "Psychology"), { 74, 85 } },
    { "sleeping", "sleepingW", QT_TRANSLATE_NOOP("LifestyleParams", "Regime of the day"), { 75, 86 } },
    { "hormonal", "hormonalW", QT_TRANSLATE_NOOP("LifestyleParams", "Hormonal activity"), { 72, 85 } },
};

bool validLifestyleIndex(int index)
{
    return index >= 0 && index < LifestyleParams::Count;
}

} // namespace

// Defined in lifestyletexts.cpp.
QStringList lifestyleShortDescriptions();
QStringList lifestyleConclusions();

// Both text lists are translated here once and keep that language, whereas title() translates on
// each call.
LifestyleParams::LifestyleParams(QObject *parent)
    : ParamsBase(parent)
    , m_descriptions(lifestyleShortDescriptions())
    , m_conclusions(lifestyleConclusions())
{
}

void LifestyleParams::load(const QString &path, ExperimentTypes::Type)
{
    // Without an owner or a "common" node the previous values stay as they are, and only the
    // loaded flag turns false.
    const KVXNode *common = owner() ? owner()->path(path + QStringLiteral("/common")) : nullptr;
    if (!common) {
        setLoaded(false);
        return;
    }
    const bool female = getSex() != 0;
    for (int i = 0; i < Count; ++i)
        setValue(i,
                 common->doubleValueAlt(QLatin1String(kSpheres[i].key), QLatin1String(kSpheres[i].femaleKey),
                                        female, 0));
    // Has to follow the loop, as it reads the freshly stored values.
    m_fullStatus = computeFullStatus(m_values);
    setLoaded(true);
}

// Returns 0 when all six values lie above their bands, 1 for three to five above, 2 for one or
// two, 3 for none, and 4 as soon as one lies below. For example, 80, 82 and 92 in the first three
// spheres with the rest in band give 1, but a physical value of 65 gives 4 whatever the others
// are.
int LifestyleParams::computeFullStatus(const double (&values)[Count])
{
    int above = 0;
    for (int i = 0; i < Count; ++i) {
        // Both comparisons are strict, so a value equal to a limit, such as 66 or 79 for physical,
        // counts as in band.
        if (values[i] < kSpheres[i].norm.low)
            return 4;
        if (values[i] > kSpheres[i].norm.high)
            ++above;
    }
    if (above == Count)
        return 0;
    if (above >= 3)
        return 1;
    if (above >= 1)
        return 2;
    return 3;
}

void LifestyleParams::setValue(int index, double value)
{
    // The comparison is relative, so starting from 0 any nonzero value counts as a change. The
    // index is not checked here; callers pass 0 to 5.
    if (qFuzzyCompare(m_values[index], value))
        return;
    m_values[index] = value;
    switch (index) {
    case 0:
        emit physicalChanged();
        break;
    case 1:
        emit nutritionChanged();
        break;
    case 2:
        emit environmentChanged();
        break;
    case 3:
        emit psychologyChanged();
        break;
    case 4:
        emit sleepingChanged();
        break;
    default:
        emit hormonalChanged();
        break;
    }
}

double LifestyleParams::value(int index) const
{
    return validLifestyleIndex(index) ? m_values[index] : 0;
}

QString LifestyleParams::title(int index) const
{
    return validLifestyleIndex(index) ? tr(kSpheres[index].title) : QString();
}

QString LifestyleParams::fullDescription(int index) const
{
    return validLifestyleIndex(index) ? m_descriptions.value(index) : QString();
}

QString LifestyleParams::conclusion(int index) const
{
    return validLifestyleIndex(index) ? m_conclusions.value(index) : QString();
}

int LifestyleParams::status(int index) const
{
    if (!validLifestyleIndex(index))
        return Normal;
    if (m_values[index] < kSpheres[index].norm.low)
        return Lower;
    if (m_values[index] > kSpheres[index].norm.high)
        return Ideal;
    return Normal;
}

QColor LifestyleParams::color(int index) const
{
    return validLifestyleIndex(index) ? normColor(status(index)) : ZoneColors::ZGreen;
}

QColor LifestyleParams::normColor(int status)
{
    switch (status) {
    case Lower:
        return ZoneColors::ZRed;
    case Ideal:
        return ProgramColors::PViolet;
    default:
        return ZoneColors::ZGreen;
    }
}

LifestyleNormData LifestyleParams::normData(int index)
{
    return validLifestyleIndex(index) ? kSpheres[index].norm : LifestyleNormData {};
}

QStringList LifestyleParams::statusZones()
{
    // The order matches LifeStyleStatus, so a status can serve as an index. The third argument is
    // a disambiguation that belongs to the translation key.
    return { QCoreApplication::translate("LifestyleParams", "Lower", "Lifestyle"),
             QCoreApplication::translate("LifestyleParams", "Normal", "Lifestyle"),
             QCoreApplication::translate("LifestyleParams", "Ideal", "Lifestyle") };
}

QString LifestyleParams::normsText(int index)
{
    const LifestyleNormData norm = normData(index);
    const QStringList zones = statusZones();
    // The two-string arg() fills %1 and %2 in one pass, then the number takes %3; the percent sign
    // after it stays literal. Physical reads <66%, >66% and >79%.
    return QStringLiteral("<font color=\"%1\">%2:</font> &lt;%3%<br>")
               .arg(ZoneColors::ZRed.name(), zones.at(0))
               .arg(int(norm.low))
        + QStringLiteral("<font color=\"%1\">%2:</font> &gt;%3%<br>")
              .arg(ZoneColors::ZGreen.name(), zones.at(1))
              .arg(int(norm.low))
        + QStringLiteral("<font color=\"%1\">%2:</font> &gt;%3%")
              .arg(ProgramColors::PViolet.name(), zones.at(2))
              .arg(int(norm.high));
}

QString LifestyleParams::normsTable()
{
    const QStringList zones = statusZones();
    const QColor colors[3] = { ZoneColors::ZRed, ZoneColors::ZGreen, ProgramColors::PViolet };
    QString html = QStringLiteral("<table border=\"1\" style=\"border-style:solid\" cellspacing=\"-1\" "
                                  "cellpadding=\"3\"><tr><td>%1</td>")
                       .arg(tr("Sphere of the lifestyle"));
    for (int z = 0; z < 3; ++z)
        html += QStringLiteral("<td><b><font color=\"%1\">%2</font></b></td>")
                    .arg(colors[z].name(), zones.at(z));
    html += QStringLiteral("</tr>");
    for (int i = 0; i < Count; ++i) {
        // Repeated markers are filled together, so two limits yield three cells: <66%, 66-79% and
        // >79% for physical.
        html += QStringLiteral("<tr><td>%1</td><td>&lt;%2%</td><td>%2-%3%</td><td>&gt;%3%</td></tr>")
                    .arg(tr(kSpheres[i].title))
                    .arg(int(kSpheres[i].norm.low))
                    .arg(int(kSpheres[i].norm.high));
    }
    html += QStringLiteral("</table>");
    return html;
}
