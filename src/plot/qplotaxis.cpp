/*
 * Sets up the settings that axes share, either fresh or from another axis.
 */
#include "qplotaxis.h"

QPlotAxis::QPlotAxis(const QString &name, Type type)
    : m_name(name)
    , m_type(type)
{
}

// Unlike this constructor, the defaulted assignment also takes over the always-show-labels switch.
QPlotAxis::QPlotAxis(const QPlotAxis &other)
    : m_name(other.m_name)
    , m_type(other.m_type)
    , m_showGridLines(other.m_showGridLines)
    , m_showLabels(other.m_showLabels)
    , m_alwaysShowLabels(false)
    , m_valuePrecision(other.m_valuePrecision)
{
}
