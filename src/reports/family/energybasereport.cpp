/*
 * Keeps the centres flag for derived reports and drops the other four, which a derived class has
 * to act on itself; it also supplies shared HTML table attributes.
 */
#include "energybasereport.h"

EnergyBaseReport::EnergyBaseReport(bool centres, bool lifestyle, bool doshas, bool vertebrae, bool teeth,
                                   QObject *parent)
    : Report(parent)
    , m_centres(centres)
{
    Q_UNUSED(lifestyle)
    Q_UNUSED(doshas)
    Q_UNUSED(vertebrae)
    Q_UNUSED(teeth)
}

QString EnergyBaseReport::tableAttributes(bool withWidth)
{
    // Both strings begin with a space, so they can directly follow a tag name.
    return withWidth
        ? QStringLiteral(" border=\"1\" style=\"border-style:solid\" cellspacing=\"-1\" cellpadding=\"3\" "
                         "width=\"540\"")
        : QStringLiteral(" border=\"1\" style=\"border-style:solid\" cellspacing=\"-1\" cellpadding=\"3\"");
}
