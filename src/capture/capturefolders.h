#pragma once

#include <QString>

// The cache folder of the scan downloads (ending with a separator), where offline scan files and
// the crash copy of a recording live; the data folder's "cache" when no download source is set up.
QString captureCacheFolder();
