/*
 * Loads and saves the two chart switches under the same keys in the caller's group, with defaults
 * for missing keys.
 */
#include "chakraviewoptions.h"

#include "appconfig.h"

void StoredChakraViewOptions::loadFromConfig(const QString &group)
{
    AppConfig *config = AppConfig::instance();
    // The group is opened on the shared configuration object, so each beginGroup() needs its
    // endGroup().
    config->beginGroup(group);
    m_simpleView = config->boolValue(QStringLiteral("simpleview"), true);
    m_onlyCenters = config->boolValue(QStringLiteral("onlyCenters"), false);
    config->endGroup();
}

void StoredChakraViewOptions::saveToConfig(const QString &group) const
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    config->setValue(QStringLiteral("simpleview"), m_simpleView);
    config->setValue(QStringLiteral("onlyCenters"), m_onlyCenters);
    config->endGroup();
}
