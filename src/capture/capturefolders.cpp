/*
 * Prefers the download source's cache folder, created if absent, over the local one.
 */
#include "capturefolders.h"

#include "appfolders.h"
#include "contentsourcemanager.h"
#include "downloadsource.h"

#include <QDir>

QString captureCacheFolder()
{
    QString folder;
    if (DownloadSource *source = ContentSourceManager::instance()->getDownloadSource())
        folder = source->getCacheDir();
    if (folder.isEmpty())
        return checkLocalDirectory(QStringLiteral("cache"));
    // Callers append bare file names, so the slash must be there.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    QDir().mkpath(folder);
    return folder;
}
