#include "analysiszoneslist.h"

#include "analysisparams.h"
#include "programcolors.h"
#include "serviceregistry.h"
#include "translatedtables.h"

#include <QCoreApplication>

#include <vector>

namespace {

using namespace ZoneColors;

struct Band
{
    double min;
    double max;
    double sizek;
    const char *name;
    QColor color;
    double stripePos = 0;
    double stripeWidth = 0;
    QColor stripeColor = Qt::transparent;
};

// Band names are translated with the set word as the disambiguation, so "High" stress and "High"
// energy may read differently.
void fill(AnalysisZones *set, const QString &name, const char *disambiguation, const std::vector<Band> &bands)
{
    set->setName(name);
    set->clear();
    for (const Band &band : bands)
        set->add(band.min, band.max, band.sizek,
                 QCoreApplication::translate("AnalysisZonesList", band.name, disambiguation), band.color,
                 QString(), band.stripePos, band.stripeWidth, band.stripeColor);
    set->calc();
}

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
    TranslatedTables::add(TranslatedTables::AnalysisZonesList,
                          [] { AnalysisZonesList::instance()->loadItems(); });
    loadItems();
}

void AnalysisZonesList::loadItems()
{
    fill(m_stress, paramsText(QT_TRANSLATE_NOOP("AnalysisParams", "Stress")), "Stress",
         { { 0, 2, 2, QT_TRANSLATE_NOOP("AnalysisZonesList", "Low"), ZYellow },
           { 2, 3, 3, QT_TRANSLATE_NOOP("AnalysisZonesList", "Optimal"), ZGreen.lighter(110), 0.5, 0.5,
             ZGreen },
           { 3, 4, 3, QT_TRANSLATE_NOOP("AnalysisZonesList", "Increased"), ZGreen.darker(110), 0.5, 0.5,
             ZGreen.darker(120) },
           { 4, 6, 2, QT_TRANSLATE_NOOP("AnalysisZonesList", "High"), ZOrange },
           { 6, 8, 2, QT_TRANSLATE_NOOP("AnalysisZonesList", "Very high"), ZLightRed },
           { 8, 10, 2, QT_TRANSLATE_NOOP("AnalysisZonesList", "Excessive"), ZRed } });

    const std::vector<Band> energyBands
        = { { 0, 20, 1, QT_TRANSLATE_NOOP("AnalysisZonesList", "Low"), ZRed },
            { 20, 40, 1, QT_TRANSLATE_NOOP("AnalysisZonesList", "Lowered"), ZLightRed },
            { 40, 60, 1, QT_TRANSLATE_NOOP("AnalysisZonesList", "Optimal"), ZGreen },
            { 60, 80, 1, QT_TRANSLATE_NOOP("AnalysisZonesList", "Heightened"), ZYellow },
            { 80, 100, 1, QT_TRANSLATE_NOOP("AnalysisZonesList", "High"), ZDarkYellow } };
    fill(m_energy, paramsText(QT_TRANSLATE_NOOP("AnalysisParams", "Energy")), "Energy", energyBands);
    std::vector<Band> energyOneBands = energyBands;
    for (Band &band : energyOneBands) {
        band.min /= 10;
        band.max /= 10;
    }
    fill(m_energyOne, paramsText(QT_TRANSLATE_NOOP("AnalysisParams", "Energy")), "Energy", energyOneBands);

    fill(m_organsDisbalanceDomination, AnalysisParams::organsDisalanceEnergyDescription(),
         "Disbalance energy",
         { { -4, -2.3, 17, QT_TRANSLATE_NOOP("AnalysisZonesList", "High"), ZRed },
           { -2.3, -1.5, 8, QT_TRANSLATE_NOOP("AnalysisZonesList", "Medium"), ZDarkYellow },
           { -1.5, 1.5, 30, QT_TRANSLATE_NOOP("AnalysisZonesList", "Optimal"), ZGreen },
           { 1.5, 2.3, 8, QT_TRANSLATE_NOOP("AnalysisZonesList", "Medium"), ZDarkYellow },
           { 2.3, 4, 17, QT_TRANSLATE_NOOP("AnalysisZonesList", "High"), ZRed } });

    fill(m_resilience, paramsText(QT_TRANSLATE_NOOP("AnalysisParams", "Resilience")), "Resilience",
         { { 0, 10, 1, QT_TRANSLATE_NOOP("AnalysisZonesList", "Very low"), ZRed },
           { 10, 30, 2, QT_TRANSLATE_NOOP("AnalysisZonesList", "Low"), ZLightRed },
           { 30, 50, 2, QT_TRANSLATE_NOOP("AnalysisZonesList", "Lowered"), ZDarkYellow },
           { 50, 80, 3, QT_TRANSLATE_NOOP("AnalysisZonesList", "Optimal"), ZGreen },
           { 80, 100, 2, QT_TRANSLATE_NOOP("AnalysisZonesList", "High"), ZGreen.darker(110) } });

    fill(m_energyReserve, paramsText(QT_TRANSLATE_NOOP("AnalysisParams", "Energy reserve")), "Energy reserve",
         { { 0, 20, 1, QT_TRANSLATE_NOOP("AnalysisZonesList", "Low"), ZRed },
           { 20, 40, 1, QT_TRANSLATE_NOOP("AnalysisZonesList", "Lowered"), ZLightRed },
           { 40, 60, 1, QT_TRANSLATE_NOOP("AnalysisZonesList", "Averaged"), ZDarkYellow },
           { 60, 80, 1, QT_TRANSLATE_NOOP("AnalysisZonesList", "Normal"), ZGreen.lighter(110) },
           { 80, 100, 1, QT_TRANSLATE_NOOP("AnalysisZonesList", "High"), ZGreen.darker(110) } });

    fill(m_doshas, QCoreApplication::translate("AnalysisZonesList", "Doshas"), "Doshas",
         { { -5, -3, 1, QT_TRANSLATE_NOOP("AnalysisZonesList", "Low"), ZRed },
           { -3, -1, 1, QT_TRANSLATE_NOOP("AnalysisZonesList", "Lowered"), ZDarkYellow },
           { -1, 1, 1, QT_TRANSLATE_NOOP("AnalysisZonesList", "Optimal"), ZGreen },
           { 1, 3, 1, QT_TRANSLATE_NOOP("AnalysisZonesList", "Heightened"), ZDarkYellow },
           { 3, 5, 1, QT_TRANSLATE_NOOP("AnalysisZonesList", "High"), ZRed } });
}
