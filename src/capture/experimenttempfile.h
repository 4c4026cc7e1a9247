#pragma once

// The crash copy of a running environment recording: "tmpdata.tmp" in the scan download cache
// folder, a Qt data stream (version 15, big-endian) of a header (login, card id, person name,
// sex, birthday, chip id, creation time in UTC, scan type) followed by one text per sample or
// label record. Every record is appended and the file closed at once, so the recording survives
// a crash, a power loss or a killed program; the next start uploads it.
//
// A running recording has one copy. An earlier copy that still holds records (its upload has not
// happened yet) is never thrown away by a new recording: create() sets it aside as a kept copy
// ("tmpdata_N.tmp", the same format) that waits for its own account's next login: no other
// account is offered it. A recording made offline (before any login) has no account and no card
// (an empty login, card OfflineCardId): like an offline scan it goes with the next login, to that
// account's card of the person. The files hold personal data and are readable by their owner
// only. GUI thread only; all operations are static.

#include "experimenttypes.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

class DataFile;

class ExperimentTempFile
{
public:
    static constexpr int StreamVersion = 15; // QDataStream::Qt_5_2
    // The card of an offline recording: none, the server chooses it by the person, as for an
    // offline scan.
    static constexpr int OfflineCardId = -1;

    static QString fileName();
    static bool exists();

    // Writes a new copy with the header. An existing copy with records is first set aside as a
    // kept copy for its account; a copy without records is deleted. False when the file cannot be
    // written, or when the earlier copy could not be set aside (it then stays as it is).
    static bool create(const QString &login, int cardId, const QString &userName, int userSex,
                       const QDate &userBirthday, const QString &chipId, const QDateTime &created,
                       ExperimentTypes::Type type);
    // Appends one record when a copy exists; nothing otherwise. False when the write failed.
    static bool append(const QString &record);
    static void remove();

    // Reads the copy into a scan document (offline, with the data text and the length). A record
    // cut short by a crash: a label keeps the whole characters that were written, a sample is
    // dropped (its last number may be cut). False without a copy.
    static bool getData(DataFile &file, QString &login, int &cardId);
    // The same for a kept copy's path.
    static bool getData(const QString &path, DataFile &file, QString &login, int &cardId);
    // True when the copy exists and mirrors the recording of that kind started at that time.
    static bool isCopyOf(const QDateTime &created, ExperimentTypes::Type type);
    // The copies set aside by later recordings, oldest first.
    static QStringList keptCopies();

    // Sends the interrupted recordings of this login and those made offline (the copy and the
    // kept copies) and deletes each one the server took; one it refused or could not take stays
    // for the next login. An empty login sends every copy, whoever made it. A copy of another
    // login is left for its owner; a copy without records is deleted without a request.
    static void upload(const QString &login);
    // Whether a copy with this stored login and card was recorded offline.
    static bool isOfflineCopy(const QString &storedLogin, int cardId);

    // Seconds from the first to the last sample of an environment data text (labels skipped);
    // 0 with fewer than two records.
    static int dataLength(const QString &data);

private:
    // Moves a copy with records aside for its account, deletes one without; false when it stays.
    static bool setAsideCopy();
};
