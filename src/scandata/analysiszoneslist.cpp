/*
 * Defines the bounds, weights, names and colours of the built-in sets and fills the sets from
 * them. The constructor creates empty sets, registers a reload callback and runs loadItems() once.
 * Each loadItems() call passes every set through fill(), which replaces title and bands in the
 * current language and then lays out the bar. The set objects themselves stay the same, so their
 * pointers remain valid across reloads.
 */
#include "analysiszoneslist.h"

#include "analysisparams.h"
#include "programcolors.h"
#include "serviceregistry.h"
#include "translatedtables.h"

#include <QCoreApplication>

#include <vector>

namespace {

using namespace ZoneColors;

// Takes the brace pair that QT_TRANSLATE_NOOP3 expands to, so source must come before comment. The
// literals stay untranslated here; fill() looks them up on each run.
struct BandName
{
    const char *source;
    const char *comment;
};

// One table row, initialised by position: changing the order of the fields changes the meaning of
// every table below. Rows without a stripe leave out the last three fields.
struct Band
{
    double min;
    double max;
    double sizek;
    BandName name;
    QColor color;
    double stripePos = 0;
    double stripeWidth = 0;
    QColor stripeColor = Qt::transparent;
};

// Band names are marked with the set word as the disambiguation, so a language can give "High"
// stress, energy and balance each its own form.
void fill(AnalysisZones *set, const QString &name, const std::vector<Band> &bands)
{
    set->setName(name);
    // Must come before the adds, since fill() runs again on the same set at each reload and would
    // otherwise append a second copy of the bands.
    set->clear();
    // The value name is passed empty, so findZoneNameByValue() returns the translated band name.
    for (const Band &band : bands)
        set->add(band.min, band.max, band.sizek,
                 QCoreApplication::translate("AnalysisZonesList", band.name.source, band.name.comment),
                 band.color, QString(), band.stripePos, band.stripeWidth, band.stripeColor);
    // Runs after the last add, because each share depends on the total of all weights.
    set->calc();
}

// The context here must match the one in the QT_TRANSLATE_NOOP marks at the calls, or the
// translation is not found.
QString paramsText(const char *text)
{
    return QCoreApplication::translate("AnalysisParams", text);
}

} // namespace

AnalysisZonesList::AnalysisZonesList(QObject *parent)
    : Singleton<AnalysisZonesList>(parent)
    , m_stress(new AnalysisZones(this))
    , m_energy(new AnalysisZones(this))
    , m_energyOne(new AnalysisZones(this))
    , m_organsDisbalanceDomination(new AnalysisZones(this))
    , m_energyReserve(new AnalysisZones(this))
    , m_resilience(new AnalysisZones(this))
    , m_doshas(new AnalysisZones(this))
{
    registerRelease(ServiceRegistry::AnalysisZonesList);
    // The callback fetches the instance when it runs instead of capturing this.
    TranslatedTables::add(TranslatedTables::AnalysisZonesList,
                          [] { AnalysisZonesList::instance()->loadItems(); });
    // The first fill; the sets made in the initialiser list are empty until here.
    loadItems();
}

void AnalysisZonesList::loadItems()
{
    // The weights total 14 and do not follow the widths: "Optimal" spans one unit but takes 3/14
    // of the bar, while "High" spans two and takes 2/14. Equal steps in value are therefore not
    // equal steps on this bar.
    fill(m_stress, paramsText(QT_TRANSLATE_NOOP("AnalysisParams", "Stress")),
         { { 0, 2, 2, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Low", "Stress"), ZYellow },
           { 2, 3, 3, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Optimal", "Stress"), ZGreen.lighter(110), 0.5,
             0.5, ZGreen },
           { 3, 4, 3, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Increased", "Stress"), ZGreen.darker(110), 0.5,
             0.5, ZGreen.darker(120) },
           { 4, 6, 2, QT_TRANSLATE_NOOP3("AnalysisZonesList", "High", "Stress"), ZOrange },
           { 6, 8, 2, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Very high", "Stress"), ZLightRed },
           { 8, 10, 2, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Excessive", "Stress"), ZRed } });

    // Five equal weights, so each band takes a fifth of the bar. A value of exactly 40 is still
    // "Lowered", as the lookup takes the first band whose max reaches it.
    const std::vector<Band> energyBands
        = { { 0, 20, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Low", "Energy"), ZRed },
            { 20, 40, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Lowered", "Energy"), ZLightRed },
            { 40, 60, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Optimal", "Energy"), ZGreen },
            { 60, 80, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Heightened", "Energy"), ZYellow },
            { 80, 100, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "High", "Energy"), ZDarkYellow } };
    fill(m_energy, paramsText(QT_TRANSLATE_NOOP("AnalysisParams", "Energy")), energyBands);
    std::vector<Band> energyOneBands = energyBands;
    // The same bands on a scale of 0..10: "Optimal" becomes 4..6. Weights, names and colours are
    // untouched, so both energy bars look alike and a change to the table above reaches both.
    for (Band &band : energyOneBands) {
        band.min /= 10;
        band.max /= 10;
    }
    fill(m_energyOne, paramsText(QT_TRANSLATE_NOOP("AnalysisParams", "Energy")), energyOneBands);

    // Symmetric around 0, with both sides sharing names and colours. Each weight is ten times the
    // band's width (1.7 gives 17, 0.8 gives 8, 3 gives 30), 80 in all, so the bar is true to
    // scale; keep that ratio when moving a bound. The shared bounds are not symmetric: -1.5 is
    // "Medium" while 1.5 is "Optimal".
    fill(m_organsDisbalanceDomination, AnalysisParams::organsDisalanceEnergyDescription(),
         { { -4, -2.3, 17, QT_TRANSLATE_NOOP3("AnalysisZonesList", "High", "Disbalance energy"), ZRed },
           { -2.3, -1.5, 8, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Medium", "Disbalance energy"),
             ZDarkYellow },
           { -1.5, 1.5, 30, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Optimal", "Disbalance energy"), ZGreen },
           { 1.5, 2.3, 8, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Medium", "Disbalance energy"),
             ZDarkYellow },
           { 2.3, 4, 17, QT_TRANSLATE_NOOP3("AnalysisZonesList", "High", "Disbalance energy"), ZRed } });

    // Weights are the widths divided by 10 and total 10, so band edges on the bar equal the bounds
    // divided by 100: "Optimal" lies at 0.5..0.8.
    fill(m_resilience, paramsText(QT_TRANSLATE_NOOP("AnalysisParams", "Resilience")),
         { { 0, 10, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Very low", "Resilience"), ZRed },
           { 10, 30, 2, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Low", "Resilience"), ZLightRed },
           { 30, 50, 2, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Lowered", "Resilience"), ZDarkYellow },
           { 50, 80, 3, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Optimal", "Resilience"), ZGreen },
           { 80, 100, 2, QT_TRANSLATE_NOOP3("AnalysisZonesList", "High", "Resilience"),
             ZGreen.darker(110) } });

    // Equal weights over equal widths, so this bar is true to scale as well.
    fill(m_energyReserve, paramsText(QT_TRANSLATE_NOOP("AnalysisParams", "Energy reserve")),
         { { 0, 20, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Low", "Energy reserve"), ZRed },
           { 20, 40, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Lowered", "Energy reserve"), ZLightRed },
           { 40, 60, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Averaged", "Energy reserve"), ZDarkYellow },
           { 60, 80, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Normal", "Energy reserve"),
             ZGreen.lighter(110) },
           { 80, 100, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "High", "Energy reserve"),
             ZGreen.darker(110) } });

    // Signed scale around 0 with equal bands. Unlike the disbalance set, the two sides share
    // colours but not names: -2 is "Lowered" and 2 is "Heightened".
    fill(m_doshas, QCoreApplication::translate("AnalysisZonesList", "Doshas"),
         { { -5, -3, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Low", "Doshas"), ZRed },
           { -3, -1, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Lowered", "Doshas"), ZDarkYellow },
           { -1, 1, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Optimal", "Doshas"), ZGreen },
           { 1, 3, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Heightened", "Doshas"), ZDarkYellow },
           { 3, 5, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "High", "Doshas"), ZRed } });
}
