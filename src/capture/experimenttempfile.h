#pragma once

// The crash copy of a running environment recording: "tmpdata.tmp" in the scan download cache
// folder, a Qt data stream (version 15, big-endian) of a header (login, card id, person name,
// sex, birthday, chip id, creation time in UTC, scan type) followed by one text per sample or
// label record. Every record is appended and the file closed at once, so the recording survives
// a crash, a power loss or a killed program; the next start uploads it.
//
// There is never more than one copy. A copy that still holds records is never thrown away by a
// new recording: create() first keeps it as an offline scan file. The file holds personal data
// and is readable by its owner only. GUI thread only; all operations are static.

#include "experimenttypes.h"

#include <QDate>
#include <QDateTime>
#include <QString>

class DataFile;

class ExperimentTempFile
{
public:
    static constexpr int StreamVersion = 15; // QDataStream::Qt_5_2

    static QString fileName();
    static bool exists();

    // Writes a new copy with the header. An existing copy with records is first saved as an
    // offline scan file ("off_N.kvx" in the cache folder); a copy without records is deleted.
    // False when the file cannot be written.
    static bool create(const QString &login, int cardId, const QString &userName, int userSex,
                       const QDate &userBirthday, const QString &chipId, const QDateTime &created,
                       ExperimentTypes::Type type);
    // Appends one record when a copy exists; nothing otherwise. False when the write failed.
    static bool append(const QString &record);
    static void remove();

    // Reads the copy into a scan document (offline, with the data text and the length). Reading
    // stops at the first incomplete field; a record cut short is dropped. False without a copy.
    static bool getData(DataFile &file, QString &login, int &cardId);
    // True when the copy exists and mirrors the recording of that kind started at that time.
    static bool isCopyOf(const QDateTime &created, ExperimentTypes::Type type);
    // Saves a copy that holds records as an offline scan file in the cache folder and deletes the
    // copy; a copy without records is only deleted. The file's path, empty when nothing was saved.
    static QString keepAsOfflineScan();

    // Sends an interrupted recording of this login and deletes the copy on success. A copy of
    // another login, or any copy while no one is signed in, is left for its owner. A copy without
    // records is deleted without a request.
    static void upload(const QString &login);

    // Seconds from the first to the last sample of an environment data text (labels skipped);
    // 0 with fewer than two records.
    static int dataLength(const QString &data);
};
