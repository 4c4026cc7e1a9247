#pragma once

// The finger images of a scan in progress or of a saved offline scan, kept as PNG files under an
// integer index together with each finger's type, ellipse and info text, and the offline data
// string that carries them in an offline scan file:
//   for each index, ascending: "!expdatasplitter!" type "!expdatasplitter_int!" cx
//   "!expdatasplitter_int!" cy "!expdatasplitter_int!" Base64 PNG "!expdatasplitter_int!" info
//
// Every cache names its files with its own prefix (starting "off_finger_", so the download
// cache's housekeeping leaves them alone): clearing or destroying one cache never touches the
// images of another. A new cache also removes the pictures left by a program that ended without
// clearing its caches (those whose process no longer runs). Separators, and fragments of them at
// either end, are removed from info texts when writing, and reading takes the fields by position,
// so an info text can never shift the image field or split a record.
//
// Not thread-safe for changes. Once loaded, several threads may call the get...() functions at
// once while nothing changes the cache.

#include "fingercacherecord.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QString>

class Ellipse;

class OfflineFingerCache
{
public:
    static const QString RecordSeparator;
    static const QString FieldSeparator;

    // The cache folder of the per-user data folder.
    OfflineFingerCache();
    // Keeps its files in the given folder (created when missing).
    explicit OfflineFingerCache(const QString &folder);
    ~OfflineFingerCache();
    OfflineFingerCache(const OfflineFingerCache &) = delete;
    OfflineFingerCache &operator=(const OfflineFingerCache &) = delete;

    void clear();
    // False when the picture cannot be written (full disk, missing folder): the cache then keeps
    // what it held for the index before, record and picture.
    [[nodiscard]] bool addFile(int index, FingerType::Type finger, const Ellipse *ellipse,
                               const QImage &image, const QString &info);
    [[nodiscard]] bool replaceFile(int index, FingerType::Type finger, const Ellipse *ellipse,
                                   const QImage &image);
    void removeFile(int index);
    void changeFingerNum(FingerType::Type finger);

    bool getFingerImage(int index, QImage &image) const;
    bool getFingerType(int index, FingerType::Type &finger) const;
    bool getFingerEllipse(int index, Ellipse *ellipse) const;
    bool getFile(int index, FingerType::Type &finger, Ellipse *ellipse, QImage &image, QString &info) const;
    bool getInfo(int index, QString &info) const;

    int count() const { return m_records.size(); }
    bool contains(int index) const { return m_records.contains(index); }
    int maxIndex() const;
    QList<int> indexes() const { return m_records.keys(); }

    QString getOfflineString() const;
    // Rebuilds the cache from an offline data string, from record `start` on. False for an empty
    // string (cache untouched), a start beyond the records, a record with fewer than four fields
    // or without a PNG picture, or a picture that cannot be written; records read before stay,
    // and so does the record whose picture could not be written (without a file).
    bool loadFromOffline(const QString &text, int start);

    QString folder() const { return m_folder; }
    QString fileName(int index) const;

    // The info text as it is written: both separators removed, however they were nested, and
    // no fragment left at either end that could complete one with a neighbouring separator.
    // Labels of the environment data text are cleaned the same way.
    static QString cleanInfo(const QString &info);

private:
    void init();

    QString m_folder;
    QString m_prefix;
    QMap<int, FingerCacheRecord> m_records;
};
