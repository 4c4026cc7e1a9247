/*
 * Holds plot display options in memory and copies them to and from a settings group. Setters
 * change only the object; nothing is stored until saveToConfig() is called. Load and save must use
 * the same key names.
 */
#include "plotviewoptions.h"

#include "appconfig.h"
#include "programcolors.h"

StoredPlotViewOptions::StoredPlotViewOptions()
    : m_labelColor(ProgramColors::PRed)
    , m_blockColor(ProgramColors::PLightGreen)
{
}

void StoredPlotViewOptions::loadFromConfig(const QString &group)
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    // A missing key falls back to the same default the object is constructed with, so loading an
    // empty group resets earlier changes.
    m_labelColor = config->colorValue(QStringLiteral("LabelColor"), ProgramColors::PRed);
    m_blockColor = config->colorValue(QStringLiteral("BlockColor"), ProgramColors::PLightGreen);
    m_graduation = config->intValue(QStringLiteral("Graduation"), 10);
    // The key's spelling is part of the stored format; changing it would orphan saved values.
    m_precission = config->intValue(QStringLiteral("Precission"), 2);
    m_fontSize = config->intValue(QStringLiteral("FontSize"), 10);
    m_showSeconds = config->boolValue(QStringLiteral("ShowSeconds"), false);
    m_showPoints = config->boolValue(QStringLiteral("ShowPoints"), true);
    config->endGroup();
}

void StoredPlotViewOptions::saveToConfig(const QString &group) const
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    config->setValue(QStringLiteral("LabelColor"), m_labelColor);
    config->setValue(QStringLiteral("BlockColor"), m_blockColor);
    config->setValue(QStringLiteral("Graduation"), m_graduation);
    config->setValue(QStringLiteral("Precission"), m_precission);
    config->setValue(QStringLiteral("FontSize"), m_fontSize);
    config->setValue(QStringLiteral("ShowSeconds"), m_showSeconds);
    config->setValue(QStringLiteral("ShowPoints"), m_showPoints);
    // The config object is shared, so the group must be closed again.
    config->endGroup();
}
