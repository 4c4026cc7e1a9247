// The log folder's other files: diagnostic pictures and the support archive.
#include "debuglogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <private/qzipwriter_p.h>

#include <algorithm>
#include <vector>

namespace {

// Holds a picture's path with its time, read once before sorting so that comparisons need not ask
// the file system.
struct DirFileEntry
{
    QString path;
    QDateTime created;
};

QDateTime creationTime(const QFileInfo &info)
{
    // Not every file system records a birth time; the modification time is the next best thing.
    const QDateTime born = info.birthTime();
    return born.isValid() ? born : info.lastModified();
}

} // namespace

void DebugLogger::writeImage(const QImage &image)
{
    writeImage(image, QString());
}

// Must be called without the mutex, since getLogPath(), now() and write() each take it. At
// 14:05:09.042 the prefix "scan_" gives "scan_14_05_09_042.png". Old pictures are cleared first to
// make room for this one.
void DebugLogger::writeImage(const QImage &image, const QString &prefix)
{
    const QString folder = getLogPath();
    const QString name
        = prefix + QLocale::c().toString(now(), QStringLiteral("hh_mm_ss_zzz")) + QStringLiteral(".png");
    deleteOldImages(folder);
    image.save(folder + name);
    write(QStringLiteral("Image: %1 (%2x%3)").arg(name).arg(image.width()).arg(image.height()));
}

void DebugLogger::deleteOldImages(const QString &folder) const
{
    QDir dir(folder);
    const QFileInfoList infos
        = dir.entryInfoList({ QStringLiteral("*.png") }, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    const int maxImageCount = m_maxImageCount.load(std::memory_order_relaxed);
    if (infos.size() < maxImageCount)
        return;
    std::vector<DirFileEntry> entries;
    entries.reserve(infos.size());
    for (const QFileInfo &info : infos)
        entries.push_back({ QDir::toNativeSeparators(info.absoluteFilePath()), creationTime(info) });
    // The files arrive sorted by name, and the stable sort keeps that order among equal times.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const DirFileEntry &a, const DirFileEntry &b) { return a.created < b.created; });
    auto oldest = entries.begin();
    // Stops one below the limit, leaving a place for the picture about to be saved: with 203 files
    // and a limit of 200, remaining runs 203, 202, 201, 200, so the four oldest go and 199 stay.
    for (int remaining = int(entries.size()); remaining >= maxImageCount; --remaining, ++oldest) {
        if (QFile::exists(oldest->path))
            QFile::remove(oldest->path);
    }
}

// Replaces an existing file of that name. A log or picture that cannot be opened is left out and
// the archive is still made.
bool DebugLogger::saveLogArchive(const QString &fileName)
{
    if (QFile::exists(fileName))
        QFile::remove(fileName);
    QZipWriter zip(fileName, QIODevice::WriteOnly | QIODevice::Truncate);
    if (zip.status() != QZipWriter::NoError)
        return false;
    zip.setCompressionPolicy(QZipWriter::AutoCompress);

    // Fetched before the loop, because getLogPath() takes the same mutex. The loop locks anew for
    // each file, so writers in other threads wait for one file at a time.
    const QString folder = getLogPath();
    const QFileInfoList infos = QDir(folder).entryInfoList(
        { QStringLiteral("*.png"), QStringLiteral("*.txt") }, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &info : infos) {
        // Under the mutex no archived copy of the log holds half an entry.
        QMutexLocker locker(&m_mutex);
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QString entryName = QDir::toNativeSeparators(info.absoluteFilePath());
        // Entries are stored relative to the log folder, so "debug.txt" appears without its
        // directories. A path that does not begin with the folder keeps its full form.
        if (entryName.startsWith(folder))
            entryName.remove(0, folder.size());
        // Applies to entries added afterwards, so it has to come before addFile().
        zip.setCreationPermissions(file.permissions());
        zip.addFile(entryName, file.readAll());
    }

    const QString updaterLog = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QDir::separator() + QStringLiteral("Drenlo") + QDir::separator() + QStringLiteral("Kovrin")
        + QDir::separator() + QStringLiteral("app.log");
    // This log lies outside the log folder and is optional: when it cannot be opened, the archive
    // simply lacks it.
    QFile updater(updaterLog);
    if (updater.open(QIODevice::ReadOnly))
        zip.addFile(QStringLiteral("app.log"), updater.readAll());

    // Writes the zip's central directory, so every entry must have been added by now.
    zip.close();
    return true;
}
