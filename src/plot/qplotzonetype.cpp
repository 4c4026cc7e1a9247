/*
 * Holds a zone's caption and colours; two kinds are equal only if the name and both colours match.
 */
#include "qplotzonetype.h"

QPlotZoneType::QPlotZoneType(const QString &name, const QColor &background, const QColor &foreground)
    : name(name)
    , backgroundColor(background)
    , foregroundColor(foreground)
{
}

bool QPlotZoneType::operator==(const QPlotZoneType &other) const
{
    return name == other.name && foregroundColor == other.foregroundColor
        && backgroundColor == other.backgroundColor;
}
