#include "serverdatabase.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>

namespace {

const char *const kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts(
    id INTEGER PRIMARY KEY AUTOINCREMENT, login TEXT NOT NULL UNIQUE, pwhash TEXT NOT NULL,
    fname TEXT NOT NULL DEFAULT '', lname TEXT NOT NULL DEFAULT '', sex INTEGER NOT NULL DEFAULT 0,
    birthday TEXT NOT NULL DEFAULT '', account TEXT NOT NULL DEFAULT '', functions TEXT,
    kvxversion INTEGER NOT NULL DEFAULT 1, vantraversion INTEGER NOT NULL DEFAULT 1,
    sentexpcount INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS cards(
    id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER NOT NULL, name TEXT NOT NULL DEFAULT '',
    sex INTEGER NOT NULL DEFAULT 0, birthday TEXT NOT NULL DEFAULT '',
    comments TEXT NOT NULL DEFAULT '', label INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS cards_account ON cards(account);
CREATE TABLE IF NOT EXISTS labels(
    id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER NOT NULL, isexp INTEGER NOT NULL,
    name TEXT NOT NULL DEFAULT '', color INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS scans(
    id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER NOT NULL, card INTEGER NOT NULL,
    exptype INTEGER NOT NULL, dt INTEGER NOT NULL, length INTEGER NOT NULL DEFAULT 0,
    comments TEXT NOT NULL DEFAULT '', expdata TEXT NOT NULL DEFAULT '',
    label INTEGER NOT NULL DEFAULT 0, chipid TEXT NOT NULL DEFAULT '',
    state INTEGER NOT NULL DEFAULT 0, result TEXT, fromlogin TEXT NOT NULL DEFAULT '',
    origin INTEGER NOT NULL DEFAULT 0, modified INTEGER NOT NULL DEFAULT 0,
    dedupe TEXT);
CREATE INDEX IF NOT EXISTS scans_account ON scans(account);
CREATE INDEX IF NOT EXISTS scans_card ON scans(card);
CREATE TABLE IF NOT EXISTS images(
    scan INTEGER NOT NULL, slot INTEGER NOT NULL, finger INTEGER NOT NULL, png BLOB NOT NULL,
    adddata TEXT NOT NULL DEFAULT '', ellipse TEXT NOT NULL DEFAULT '', node TEXT,
    code INTEGER NOT NULL DEFAULT 0, analysis BLOB, calkey TEXT NOT NULL DEFAULT '',
    PRIMARY KEY(scan, slot));
CREATE TABLE IF NOT EXISTS devices(
    chipid TEXT PRIMARY KEY, firststart INTEGER NOT NULL DEFAULT 0,
    laststart INTEGER NOT NULL DEFAULT 0, lastcalibration INTEGER NOT NULL DEFAULT 0,
    expcount INTEGER NOT NULL DEFAULT 0, scancount INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS calibrations(
    id INTEGER PRIMARY KEY, chipid TEXT NOT NULL, calvalue REAL NOT NULL, multiplier REAL NOT NULL,
    devicetype TEXT NOT NULL, testobjectarea REAL NOT NULL, stamp INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS shares(
    token TEXT PRIMARY KEY, content BLOB NOT NULL, type TEXT NOT NULL, title TEXT);
CREATE TABLE IF NOT EXISTS sends(
    origin INTEGER NOT NULL, recipient INTEGER NOT NULL, PRIMARY KEY(origin, recipient));
)sql";

// Where the store names a row's id besides the row itself: a scan sent on keeps its original's id
// (scans.origin, sends.origin) after the original is deleted, and so on.
struct IdMention
{
    const char *owner;
    const char *table;
    const char *column;
};
const IdMention kIdMentions[] = {
    { "accounts", "cards", "account" }, { "accounts", "labels", "account" },
    { "accounts", "scans", "account" }, { "accounts", "sends", "recipient" },
    { "cards", "scans", "card" },       { "labels", "cards", "label" },
    { "labels", "scans", "label" },     { "scans", "scans", "origin" },
    { "scans", "sends", "origin" },     { "scans", "images", "scan" },
};

const QString kBeforeUniqueIds = QStringLiteral("_before_unique_ids");

// The tables whose ids are kept unique.
const char *const kIdTables[] = { "accounts", "cards", "labels", "scans" };

} // namespace

ServerDatabase::~ServerDatabase()
{
    sqlite3_close(m_db);
}

bool ServerDatabase::open(const QString &path, QString *error)
{
    m_failure.clear();
    m_path = path;
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr)
        != SQLITE_OK) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(m_db));
        return false;
    }
    // SQLite opens a file it may not write (its mode, its owner, a file system mounted read-only)
    // for reading alone and says so only at the first write: a server started on it would refuse
    // every change. Told before the mode below is changed, which would hide the cause.
    if (sqlite3_db_readonly(m_db, "main") == 1) {
        if (error)
            *error = QStringLiteral("the store %1 can only be read here: the server needs to write it. Let "
                                    "the user the server runs as write the file and its folder.")
                         .arg(path);
        return false;
    }
    // The store holds password hashes: owner-only.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    sqlite3_busy_timeout(m_db, 5000);
    if (useWriteAheadLog()) {
        exec("PRAGMA synchronous=NORMAL");
        // Closing would move the log into the database and wait for the disk twice, which on a busy
        // machine held a stop for seconds. Every commit is in the log already; the next open reads
        // it, and checkpoints while serving keep it short.
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        exec("PRAGMA foreign_keys=OFF");
        if (createSchema())
            return true;
    }
    if (error)
        *error = m_failure.isEmpty() ? QString::fromUtf8(sqlite3_errmsg(m_db)) : m_failure;
    return false;
}

bool ServerDatabase::useWriteAheadLog()
{
    // synchronous=NORMAL keeps the store whole through a power cut, an account command reads
    // beside the serving server without making its commits wait, and a stop may leave the log
    // unmoved: all of it only with the write-ahead log. Where it cannot be had (a file system
    // without shared memory, a store in memory) the pragma answers the mode that stays, and the
    // server would run without those guarantees unnoticed.
    auto st = prepare("PRAGMA journal_mode=WAL");
    if (!st->next())
        return failOpening();
    const QString mode = st->text(0);
    if (mode.compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0)
        return true;
    m_failure
        = QStringLiteral("the store cannot use a write-ahead log: its journal mode stays \"%1\". The server "
                         "needs the log to write safely while other commands read the store; keep the "
                         "data folder on a local file system.")
              .arg(mode);
    return false;
}

bool ServerDatabase::createSchema()
{
    // Everything a start changes in the store is one transaction: a start that is stopped (a kill,
    // a full disk) or refused leaves the store as it found it, and the next start begins afresh.
    // The write lock comes first and every table is looked at under it, so another process (an
    // account command started during the server's upgrade) waits and then finds the work done.
    m_done.clear();
    Transaction transaction(*this);
    if (!transaction.begun())
        return failOpening();
    if (!exec(kSchema))
        return fail();
    if (!addMissingColumns() || !keepIdsUnique())
        return false;
    if (!transaction.commit()) {
        m_failure = m_lastError;
        return false;
    }
    for (const QString &done : qAsConst(m_done))
        qInfo().noquote() << done;
    m_done.clear();
    return true;
}

bool ServerDatabase::addMissingColumns()
{
    // Stores made before images kept their analysis get its columns (empty: not reused). Each one
    // is looked for: an earlier version added them one at a time and could stop between them.
    static const char *const columns[][2]
        = { { "analysis", "analysis BLOB" }, { "calkey", "calkey TEXT NOT NULL DEFAULT ''" } };
    const QStringList present = columnNames(QStringLiteral("images"));
    for (const auto &column : columns) {
        if (present.contains(QLatin1String(column[0])))
            continue;
        if (!exec(QStringLiteral("ALTER TABLE images ADD COLUMN %1")
                      .arg(QLatin1String(column[1]))
                      .toUtf8()
                      .constData()))
            return fail();
    }
    return true;
}

bool ServerDatabase::keepIdsUnique()
{
    // Stores made before ids were kept unique hand a deleted newest row's id to the next row, so a
    // client that cached the deleted scan under that id would take it for the new one. Each such
    // table is rebuilt with the same rows and ids; from then on SQLite's sequence remembers the
    // highest id ever given.
    for (const char *name : kIdTables) {
        const QString table = QString::fromLatin1(name);
        const bool leftover = tableExists(table + kBeforeUniqueIds);
        if (leftover && !settleLeftover(table))
            return false;
        QString definition;
        {
            auto st = prepare("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?");
            st->bind(1, table);
            if (st->next())
                definition = st->text(0);
        }
        if (definition.contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive)) {
            if (leftover && !seedSequence(table))
                return fail();
            continue;
        }
        if (!definition.isEmpty() && !rebuildWithUniqueIds(table))
            return false;
    }
    return true;
}

bool ServerDatabase::tableExists(const QString &table)
{
    auto st = prepare("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?");
    st->bind(1, table);
    return st->next() && st->integer(0) > 0;
}

QStringList ServerDatabase::columnNames(const QString &table)
{
    QStringList columns;
    auto st = prepare("SELECT name FROM pragma_table_info(?)");
    st->bind(1, table);
    while (st->next())
        columns << st->text(0);
    return columns;
}

bool ServerDatabase::ids(const QString &sql, QList<qint64> *found)
{
    auto st = prepare(sql.toUtf8().constData());
    while (st->next())
        *found << st->integer(0);
    return st->ok();
}

namespace {

// "4, 6, 9", or the first twenty "and 3 more".
QString idList(const QList<qint64> &ids)
{
    QStringList shown;
    for (int i = 0; i < ids.size() && i < 20; ++i)
        shown << QString::number(ids.at(i));
    if (ids.size() > shown.size())
        shown << QStringLiteral("and %1 more").arg(ids.size() - shown.size());
    return shown.join(QStringLiteral(", "));
}

} // namespace

bool ServerDatabase::settleLeftover(const QString &table)
{
    // An earlier version upgraded a table in steps that each stood alone (rename it, make the new
    // table, copy the rows, drop the old one) and went on serving from the new table when it was
    // stopped between them. The copy was one statement into the new, empty table, and it took the
    // table's id sequence up to the old rows' highest id. Only while the new table has never given
    // an id (SQLite keeps no sequence for it, or 0) was nothing made there since: the old rows are
    // copied. A sequence above 0 but below the old rows' highest id still tells that the copy
    // never ran, but rows were made there since, and may have been deleted again: an old row
    // copied under an id given since would make it an id given twice. Otherwise a copy may have
    // run and rows been deleted or edited since, rows been made since under the old ids, or old
    // rows been settled by hand after an earlier refusal (which takes the old table's highest id
    // down, and leaves new rows whose id the old table lacks): the store does not tell which, so
    // no row is copied. The old table is dropped when every row left there stands unchanged in the
    // new one; otherwise the start is refused with the rows, and a person settles them.
    const QString old = table + kBeforeUniqueIds;
    const QString list = columnNames(old).join(QLatin1Char(','));
    const QString sequence = tableExists(QStringLiteral("sqlite_sequence"))
        ? QStringLiteral("(SELECT seq FROM sqlite_sequence WHERE name = '%1')").arg(table)
        : QStringLiteral("NULL");
    qint64 given = 0;
    bool neverCopied = false;
    bool empty = false;
    {
        auto st
            = prepare(QStringLiteral("SELECT coalesce(%3, 0), coalesce(%3, 0) < (SELECT max(id) FROM %2), "
                                     "NOT EXISTS(SELECT 1 FROM %1)")
                          .arg(table, old, sequence)
                          .toUtf8()
                          .constData());
        if (!st->next())
            return fail();
        given = st->integer(0);
        neverCopied = st->integer(1) == 1;
        empty = st->integer(2) == 1;
    }
    // The old rows that do not stand unchanged in the new table, by whether their id is there.
    const QString unlike
        = QStringLiteral("SELECT id FROM (SELECT %3 FROM %2 EXCEPT SELECT %3 FROM %1) WHERE id %4 "
                         "(SELECT id FROM %1) ORDER BY id");
    QList<qint64> missing, different;
    if (!ids(unlike.arg(table, old, list, QStringLiteral("NOT IN")), &missing)
        || !ids(unlike.arg(table, old, list, QStringLiteral("IN")), &different))
        return fail();
    const bool copy = given <= 0 && empty;
    // Where the copy never ran, an old row whose id the new table has given since is another row
    // than the one made under that id, whether that one is still there or was deleted.
    QList<qint64> taken = different;
    if (neverCopied) {
        for (qint64 id : qAsConst(missing)) {
            if (id <= given)
                taken << id;
        }
        std::sort(taken.begin(), taken.end());
    }
    if (!copy && neverCopied && !taken.isEmpty()) {
        // Two rows under one id, and every row of the other tables that names it, cannot be told
        // apart: no change by hand is safe.
        m_failure
            = QStringLiteral(
                  "table %1: an upgrade to unique ids that an earlier version cut short left rows in %2 "
                  "that were never copied into %1, and rows made in %1 since hold or held the same ids "
                  "(%3). Nothing was changed, so that no row is lost. The other tables name these ids for "
                  "both rows alike, so they cannot be parted by hand. Keep the data folder as it is and "
                  "restore a backup copy of it made before that upgrade, or go on with the earlier "
                  "version on this folder.")
                  .arg(table, old, idList(taken));
        return false;
    }
    if (!copy && !(missing.isEmpty() && different.isEmpty())) {
        QStringList which;
        if (!missing.isEmpty())
            which << QStringLiteral("missing there: %1").arg(idList(missing));
        if (!different.isEmpty())
            which << QStringLiteral("different there: %1").arg(idList(different));
        const QString named
            = QStringLiteral("table %1: an upgrade to unique ids that an earlier version cut short left "
                             "rows in %2 that do not stand unchanged in %1 (%3). ")
                  .arg(table, old, which.join(QStringLiteral("; ")));
        const QString settled
            = QStringLiteral(" A row settled so is not named again, and a start never copies a row of "
                             "%2 by itself. When every row left in %2 stands unchanged in %1, start "
                             "again: the start then drops %2.")
                  .arg(table, old);
        if (neverCopied) {
            // Every row named was never copied, and its id was never given in the new table: it is
            // the one row under that id, and the old table holds its only copy.
            m_failure = named
                + QStringLiteral(
                      "These rows were never copied into %1: their ids were never given there, and each "
                      "of them exists only in %2. Nothing was changed. Keep a copy of the data folder, "
                      "then copy each of these rows into %1 under its own id, as it is in %2; do not "
                      "delete any of them, as %2 holds their only copy.")
                      .arg(table, old)
                + settled;
            return false;
        }
        // The sequence reached the old ids: by the copy, after which a row named is one row edited
        // or deleted since, or by rows made since, which then hold or held the old ids as other
        // rows. Only a person who knows which can settle a row, and never by deleting one of two.
        m_failure = named
            + QStringLiteral(
                  "Whether they were copied and then deleted or edited in %1, or never copied while rows "
                  "made in %1 since took their ids, the store does not tell, so nothing was changed. Keep "
                  "a copy of the data folder. Where you know they were copied (after the upgrade was cut "
                  "short the earlier version still showed them), decide for each of these rows which one "
                  "stands: the row in %1 (delete the one in %2) or the row in %2 (copy it into %1 in place "
                  "of the row there, if any). Otherwise two different rows hold or held each of these ids, "
                  "and the other tables name these ids for both rows alike, so they cannot be parted by "
                  "hand: to keep both, keep the data folder as it is and restore a backup copy of it made "
                  "before that upgrade, or go on with the earlier version on this folder.")
                  .arg(table, old)
            + settled;
        return false;
    }
    if ((copy
         && !exec(QStringLiteral("INSERT INTO %1(%3) SELECT %3 FROM %2")
                      .arg(table, old, list)
                      .toUtf8()
                      .constData()))
        || !exec(QStringLiteral("DROP TABLE %1").arg(old).toUtf8().constData())
        // The old table kept the indexes, and took them along.
        || !exec(kSchema))
        return fail();
    m_done << QStringLiteral("Table %1: the upgrade to unique ids that an earlier version cut short is "
                             "finished (old rows copied: %2)")
                  .arg(table)
                  .arg(copy ? missing.size() : 0);
    return true;
}

bool ServerDatabase::fail()
{
    // Kept before the transaction is undone: the rollback's own message would take its place.
    m_failure = QString::fromUtf8(sqlite3_errmsg(m_db));
    return false;
}

bool ServerDatabase::failOpening()
{
    fail();
    // A store kept with the write-ahead log is opened with the log beside it ("-wal") and the log's
    // index, which the connections share in memory mapped from "-shm". Where SQLite cannot have
    // them it tells only that it cannot open the store, that it is read-only, or of a disk I/O
    // error: the cause is named only where it is known.
    const int code = sqlite3_errcode(m_db);
    const int extended = sqlite3_extended_errcode(m_db);
    if (code != SQLITE_CANTOPEN && code != SQLITE_READONLY && code != SQLITE_IOERR)
        return false;
    const QString log = m_path + QStringLiteral("-wal");
    const QString index = m_path + QStringLiteral("-shm");
    QStringList causes;
    bool logFilesThere = false;
    for (const QString &path : { log, index }) {
        const QFileInfo file(path);
        if (file.isSymLink()) {
            // SQLite opens neither through a link.
            causes << (file.exists() ? QStringLiteral("%1 is a link to %2").arg(path, file.symLinkTarget())
                                     : QStringLiteral("%1 is a link to %2, which does not exist")
                                           .arg(path, file.symLinkTarget()));
        } else if (file.isDir()) {
            causes << QStringLiteral("%1 is a folder").arg(path);
        } else if (file.exists() && !file.isWritable()) {
            causes << QStringLiteral("%1 cannot be written").arg(path);
        }
        logFilesThere = logFilesThere || file.exists() || file.isSymLink();
    }
    // Linux answers a file system that cannot share the index in memory with these.
    const bool sharedMemoryRefused = extended == SQLITE_IOERR_SHMOPEN || extended == SQLITE_IOERR_SHMSIZE
        || extended == SQLITE_IOERR_SHMMAP || extended == SQLITE_IOERR_SHMLOCK;
    if (causes.isEmpty() && !sharedMemoryRefused && !logFilesThere && !keepsWriteAheadLog())
        return false;
    if (causes.isEmpty() && !QFileInfo(QFileInfo(m_path).absolutePath()).isWritable())
        causes << QStringLiteral("its folder cannot be written");
    // An error on the store's own file (a failing disk under its first page): the log has no part
    // in it, and advice about the log would send the reader after the wrong file.
    if (causes.isEmpty() && code == SQLITE_IOERR && !sharedMemoryRefused) {
        m_failure = QStringLiteral("the store could not be read (%1)").arg(m_failure);
        return false;
    }
    if (causes.isEmpty() && sharedMemoryRefused)
        causes << QStringLiteral("the log's index %1 cannot be shared in memory here").arg(index);
    if (causes.isEmpty() && code == SQLITE_CANTOPEN && !offersSharedMemory())
        causes << QStringLiteral("the file system offers no shared memory");
    const QString advice
        = QStringLiteral("The server needs the log to write safely while other commands read the store; keep "
                         "the data folder on a local file system where the server may create and write %1 "
                         "and %2.")
              .arg(log, index);
    if (causes.isEmpty()) {
        m_failure = QStringLiteral("the store keeps a write-ahead log that SQLite could not open here (%1). ")
                        .arg(m_failure)
            + advice;
        return false;
    }
    m_failure = QStringLiteral("the store keeps a write-ahead log that SQLite cannot use here (%1). ")
                    .arg(causes.join(QStringLiteral("; ")))
        + advice;
    return false;
}

bool ServerDatabase::offersSharedMemory() const
{
    // The methods SQLite's file system gave the store's file: those without shared memory leave
    // out the mapping of the log's index.
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
        || !file->pMethods)
        return true;
    return file->pMethods->iVersion >= 2 && file->pMethods->xShmMap;
}

bool ServerDatabase::keepsWriteAheadLog() const
{
    // The file format's read and write versions (bytes 18 and 19 of its header) are 2 while the
    // store is kept with the write-ahead log.
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(20);
    return header.size() == 20 && header.at(18) == 2 && header.at(19) == 2;
}

bool ServerDatabase::rebuildWithUniqueIds(const QString &table)
{
    const QString old = table + kBeforeUniqueIds;
    const QString list = columnNames(table).join(QLatin1Char(','));
    if (!exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(table, old).toUtf8().constData())
        || !exec(kSchema)
        || !exec(
            QStringLiteral("INSERT INTO %1(%3) SELECT %3 FROM %2").arg(table, old, list).toUtf8().constData())
        || !exec(QStringLiteral("DROP TABLE %1").arg(old).toUtf8().constData())
        // The renamed table took its indexes along and dropped them with it.
        || !exec(kSchema) || !seedSequence(table))
        return fail();
    m_done << QStringLiteral("Table %1 now keeps its ids unique (%2 columns kept)")
                  .arg(table)
                  .arg(list.count(QLatin1Char(',')) + 1);
    return true;
}

bool ServerDatabase::seedSequence(const QString &table)
{
    // The rows copied set the sequence to the highest surviving id. A newest row deleted before
    // the upgrade may still be named elsewhere: the sequence starts past every id named. An id
    // deleted with every mention of it cannot be known and may be given once more.
    qint64 highest = 0;
    for (const IdMention &mention : kIdMentions) {
        if (table != QLatin1String(mention.owner))
            continue;
        {
            auto column = prepare("SELECT count(*) FROM pragma_table_info(?) WHERE name = ?");
            column->bind(1, QString::fromLatin1(mention.table)).bind(2, QString::fromLatin1(mention.column));
            if (!column->next() || column->integer(0) == 0)
                continue;
        }
        auto st = prepare(QStringLiteral("SELECT max(%1) FROM %2")
                              .arg(QLatin1String(mention.column), QLatin1String(mention.table))
                              .toUtf8()
                              .constData());
        if (st->next())
            highest = qMax(highest, st->integer(0));
    }
    if (highest <= 0)
        return true;
    auto raise = prepare("UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = ?");
    raise->bind(1, highest).bind(2, table);
    if (!raise->exec())
        return false;
    if (changes() > 0)
        return true;
    auto add = prepare("INSERT INTO sqlite_sequence(name, seq) VALUES(?, ?)");
    add->bind(1, table).bind(2, highest);
    return add->exec();
}

std::unique_ptr<SqlStatement> ServerDatabase::prepare(const char *sql)
{
    return std::make_unique<SqlStatement>(m_db, sql, &m_lastError, &m_transaction);
}

bool ServerDatabase::exec(const char *sql)
{
    char *message = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        m_lastError = QString::fromUtf8(message ? message : sqlite3_errmsg(m_db));
        qWarning() << "SQL failed:" << (message ? message : "");
        sqlite3_free(message);
        return false;
    }
    return true;
}

void ServerDatabase::rollback()
{
    // After some errors (RAISE(ROLLBACK), a full disk, an I/O error) SQLite has undone the whole
    // transaction itself; a ROLLBACK then only adds "no transaction is active" to the real error.
    if (!sqlite3_get_autocommit(m_db))
        exec("ROLLBACK");
}

bool ServerDatabase::inTransaction() const
{
    return !sqlite3_get_autocommit(m_db);
}

qint64 ServerDatabase::lastInsertId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

int ServerDatabase::changes() const
{
    return sqlite3_changes(m_db);
}

ServerDatabase::Transaction::Transaction(ServerDatabase &db)
    : m_db(db)
{
    // Another connection may hold the write lock past the busy time-out: then there is no
    // transaction, and nothing may be undone or committed in its name.
    m_begun = m_db.exec("BEGIN IMMEDIATE");
    m_db.m_transaction = TransactionState { m_begun, false };
}

ServerDatabase::Transaction::~Transaction()
{
    if (m_begun && !m_done)
        m_db.rollback();
    if (m_begun)
        m_db.m_transaction = TransactionState {};
}

bool ServerDatabase::Transaction::commit()
{
    if (!m_begun || m_done)
        return false;
    m_done = true;
    const bool failed = m_db.m_transaction.failed;
    m_db.m_transaction = TransactionState {};
    // A read in it failed: what it wrote may rest on a part read (a row taken for one not there).
    if (failed) {
        m_db.rollback();
        return false;
    }
    // SQLite undid it already (a full disk, an I/O error): the error that did so stands, and a
    // COMMIT would only add "no transaction is active".
    if (!m_db.inTransaction())
        return false;
    const bool committed = m_db.exec("COMMIT");
    // A COMMIT can fail and leave the transaction open (a deferred constraint): undone here, or
    // every later BEGIN on the connection would fail until a restart.
    if (!committed)
        m_db.rollback();
    else
        SqlStatement::noteStoredWrite();
    return committed;
}
