#pragma once

// The image palette a page of the full-scan window stored in the settings.

#include "appconfig.h"
#include "colortable.h"

#include <QString>

// A stored palette outside the three known ones (a damaged settings file) counts as the default.
inline int storedPalette(const QString &key)
{
    const int palette = AppConfig::instance()->intValue(key, PALETTE_NEW);
    return palette >= PALETTE_GREY && palette <= PALETTE_NEW ? palette : PALETTE_NEW;
}
