#include "offlinefingercache.h"

#include "appfolders.h"
#include "utils.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <limits>
#include <signal.h>
#include <sys/types.h>

const QString OfflineFingerCache::RecordSeparator = QStringLiteral("!expdatasplitter!");
const QString OfflineFingerCache::FieldSeparator = QStringLiteral("!expdatasplitter_int!");

namespace {

std::atomic<int> cacheCounter { 0 };

QString filePrefix()
{
    return QStringLiteral("off_finger_");
}

bool processRunning(qint64 pid)
{
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    // Signal 0 only asks whether the process exists; EPERM: it does, under another user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Pictures left by a program that ended without clearing its caches (a crash, a kill) belong to
// no cache any more: nothing else would ever remove them. Those of running programs stay.
void removeLeftPictures(const QString &folder)
{
    const QString prefix = filePrefix();
    const QStringList names = QDir(folder).entryList({ prefix + QStringLiteral("*.png") }, QDir::Files);
    for (const QString &name : names) {
        // "off_finger_<pid>x<cache>_<index>.png"; a name without a process id is no cache's.
        const int end = name.indexOf(QLatin1Char('x'), prefix.size());
        bool ok = false;
        const qint64 pid = end < 0 ? 0 : name.midRef(prefix.size(), end - prefix.size()).toLongLong(&ok);
        if (!ok || !processRunning(pid))
            QFile::remove(folder + name);
    }
}

double readCoordinate(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

// The file is replaced only once the new bytes are completely on disk: a full disk keeps the
// previous picture of the index.
bool writeCacheBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The bytes may sit in the file's buffer: a failed flush is the full disk commit() would miss.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QByteArray encodeCachePng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return QByteArray();
    return bytes;
}

} // namespace

OfflineFingerCache::OfflineFingerCache()
    : m_folder(checkLocalDirectory(QStringLiteral("cache")))
{
    init();
}

OfflineFingerCache::OfflineFingerCache(const QString &folder)
    : m_folder(QDir::cleanPath(folder) + QLatin1Char('/'))
{
    makeDirectory(m_folder);
    init();
}

void OfflineFingerCache::init()
{
    // Process id and a per-process counter: no two live caches share a prefix, even across two
    // running programs.
    m_prefix = QStringLiteral("off_finger_%1x%2_")
                   .arg(QCoreApplication::applicationPid())
                   .arg(cacheCounter.fetch_add(1, std::memory_order_relaxed));
    clear();
    removeLeftPictures(m_folder);
}

OfflineFingerCache::~OfflineFingerCache()
{
    clear();
}

QString OfflineFingerCache::fileName(int index) const
{
    return m_folder + m_prefix + QString::number(index) + QStringLiteral(".png");
}

void OfflineFingerCache::clear()
{
    clearDirectory(m_folder, m_prefix + QStringLiteral("*.png"), QString());
    m_records.clear();
}

bool OfflineFingerCache::addFile(int index, FingerType::Type finger, const Ellipse *ellipse,
                                 const QImage &image, const QString &info)
{
    // The picture is written first: a capture whose picture cannot be stored fails now, instead
    // of leaving a record that only fails when the scan is loaded again.
    const QByteArray png = encodeCachePng(image);
    if (png.isEmpty() || !writeCacheBytes(fileName(index), png))
        return false;
    FingerCacheRecord record;
    record.finger = finger;
    record.ellipse->assign(ellipse);
    record.info = info;
    m_records.insert(index, record);
    return true;
}

bool OfflineFingerCache::replaceFile(int index, FingerType::Type finger, const Ellipse *ellipse,
                                     const QImage &image)
{
    const auto it = m_records.constFind(index);
    const QString info = it == m_records.constEnd() ? QString() : it->info;
    return addFile(index, finger, ellipse, image, info);
}

void OfflineFingerCache::removeFile(int index)
{
    if (!m_records.contains(index))
        return;
    QFile::remove(fileName(index));
    m_records.remove(index);
}

void OfflineFingerCache::changeFingerNum(FingerType::Type finger)
{
    for (auto it = m_records.begin(); it != m_records.end(); ++it)
        it->finger = finger;
}

bool OfflineFingerCache::getFingerImage(int index, QImage &image) const
{
    if (!m_records.contains(index))
        return false;
    return image.load(fileName(index), "PNG");
}

bool OfflineFingerCache::getFingerType(int index, FingerType::Type &finger) const
{
    const auto it = m_records.constFind(index);
    if (it == m_records.constEnd())
        return false;
    finger = it->finger;
    return true;
}

bool OfflineFingerCache::getFingerEllipse(int index, Ellipse *ellipse) const
{
    const auto it = m_records.constFind(index);
    if (it == m_records.constEnd())
        return false;
    if (ellipse)
        ellipse->assign(it->ellipse.data());
    return true;
}

bool OfflineFingerCache::getInfo(int index, QString &info) const
{
    const auto it = m_records.constFind(index);
    if (it == m_records.constEnd())
        return false;
    info = it->info;
    return true;
}

bool OfflineFingerCache::getFile(int index, FingerType::Type &finger, Ellipse *ellipse, QImage &image,
                                 QString &info) const
{
    const auto it = m_records.constFind(index);
    if (it == m_records.constEnd())
        return false;
    finger = it->finger;
    if (ellipse)
        ellipse->assign(it->ellipse.data());
    info = it->info;
    return image.load(fileName(index), "PNG");
}

int OfflineFingerCache::maxIndex() const
{
    return m_records.isEmpty() ? -1 : m_records.lastKey();
}

QString OfflineFingerCache::cleanInfo(const QString &info)
{
    // Both separators share this word; a text without it holds no part of one.
    if (!info.contains(QLatin1String("expdatasplitter")))
        return info;
    // The text is written between separators, and each separator begins and ends with "!": a
    // fragment at an end of the text ("end!expdatasplitter", "expdatasplitter!start") would
    // complete a separator with its neighbour. So the text is cleaned as it stands between two
    // "!": the part inside the text of every separator found there goes, and removing one can
    // join the pieces of another, so until none is left.
    const QLatin1Char edge('!');
    QString framed = edge + info + edge;
    for (bool removed = true; removed;) {
        removed = false;
        for (const QString *separator : { &FieldSeparator, &RecordSeparator }) {
            const int at = framed.indexOf(*separator);
            if (at < 0)
                continue;
            // A separator is longer than the two edges, so at least one character of the text goes.
            const int from = std::max(at, 1);
            const int to = std::min(at + int(separator->size()), int(framed.size()) - 1);
            framed.remove(from, to - from);
            removed = true;
        }
    }
    return framed.mid(1, framed.size() - 2);
}

QString OfflineFingerCache::getOfflineString() const
{
    QString text;
    for (auto it = m_records.constBegin(); it != m_records.constEnd(); ++it) {
        text += RecordSeparator + QString::number(int(it->finger));
        text += FieldSeparator + QString::number(it->ellipse->cx(), 'g', 6);
        text += FieldSeparator + QString::number(it->ellipse->cy(), 'g', 6);
        text += FieldSeparator + file2base64(fileName(it.key()));
        text += FieldSeparator + cleanInfo(it->info);
    }
    return text;
}

bool OfflineFingerCache::loadFromOffline(const QString &text, int start)
{
    if (text.isEmpty())
        return false;
    clear();
    const QStringList records = text.split(RecordSeparator, Qt::SkipEmptyParts, Qt::CaseSensitive);
    if (start < 0 || start >= records.size())
        return false;
    int index = 0;
    for (int r = start; r < records.size(); ++r) {
        // By position: an empty image field must not let the info text take its place.
        const QStringList parts = records.at(r).split(FieldSeparator, Qt::KeepEmptyParts, Qt::CaseSensitive);
        if (parts.size() < 4)
            return false;
        const QByteArray encoded = parts.at(3).toLatin1();
        const auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
        if (parts.at(3).isEmpty() || !decoded || QImage::fromData(*decoded, "PNG").isNull())
            return false;
        FingerCacheRecord record;
        record.finger = FingerType::Type(parts.at(0).toInt(nullptr, 10));
        record.ellipse->setCx(readCoordinate(parts.at(1)));
        record.ellipse->setCy(readCoordinate(parts.at(2)));
        // Strings from older writers may hold separators inside the info text: it runs to the end.
        if (parts.size() >= 5)
            record.info = parts.mid(4).join(FieldSeparator);
        // The record is stored before its picture is written: when the picture cannot be written
        // the load ends there and the record stays, without a picture (getFingerImage and getFile
        // fail for it). No caller writes a cache back after a failed load.
        m_records.insert(index, record);
        if (!writeCacheBytes(fileName(index), *decoded)) {
            // No picture of an earlier load may stand for it.
            QFile::remove(fileName(index));
            return false;
        }
        ++index;
    }
    return true;
}
