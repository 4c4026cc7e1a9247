#include "serverdatabase.h"

#include <QDebug>
#include <QFile>

#include <sqlite3.h>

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
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr)
        != SQLITE_OK) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(m_db));
        return false;
    }
    // The store holds password hashes: owner-only.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    sqlite3_busy_timeout(m_db, 5000);
    exec("PRAGMA journal_mode=WAL");
    exec("PRAGMA synchronous=NORMAL");
    // Closing would move the log into the database and wait for the disk twice, which on a busy
    // machine held a stop for seconds. Every commit is in the log already; the next open reads it,
    // and checkpoints while serving keep it short.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    exec("PRAGMA foreign_keys=OFF");
    m_failure.clear();
    if (!createSchema()) {
        if (error)
            *error = m_failure.isEmpty() ? QString::fromUtf8(sqlite3_errmsg(m_db)) : m_failure;
        return false;
    }
    return true;
}

bool ServerDatabase::createSchema()
{
    // Looked at before anything is written: a refused start leaves the store as it found it.
    for (const char *table : kIdTables) {
        if (!refuseClashingIds(QString::fromLatin1(table)))
            return false;
    }
    if (!exec(kSchema) || !keepIdsUnique())
        return false;
    // Stores made before images kept their analysis get the columns added (empty: not reused).
    bool hasAnalysis = false;
    {
        auto columns = prepare("PRAGMA table_info(images)");
        while (columns->next())
            hasAnalysis = hasAnalysis || columns->text(1) == QLatin1String("analysis");
    }
    if (!hasAnalysis)
        return exec("ALTER TABLE images ADD COLUMN analysis BLOB")
            && exec("ALTER TABLE images ADD COLUMN calkey TEXT NOT NULL DEFAULT ''");
    return true;
}

bool ServerDatabase::keepIdsUnique()
{
    // Stores made before ids were kept unique hand a deleted newest row's id to the next row, so a
    // client that cached the deleted scan under that id would take it for the new one. Each such
    // table is rebuilt with the same rows and ids; from then on SQLite's sequence remembers the
    // highest id ever given.
    for (const char *table : kIdTables) {
        // An upgrade cut short by an earlier version, which went on without its transaction, left
        // the rows in the renamed table and an empty new one in its place.
        if (tableExists(QString::fromLatin1(table) + kBeforeUniqueIds)) {
            if (!rebuildWithUniqueIds(QString::fromLatin1(table), true))
                return false;
            continue;
        }
        QString definition;
        {
            auto st = prepare("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?");
            st->bind(1, QString::fromLatin1(table));
            if (st->next())
                definition = st->text(0);
        }
        if (definition.isEmpty() || definition.contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive))
            continue;
        if (!rebuildWithUniqueIds(QString::fromLatin1(table), false))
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

QString ServerDatabase::columnList(const QString &table)
{
    QStringList columns;
    auto st = prepare(QStringLiteral("PRAGMA table_info(%1)").arg(table).toUtf8().constData());
    while (st->next())
        columns << st->text(1);
    return columns.join(QLatin1Char(','));
}

bool ServerDatabase::refuseClashingIds(const QString &table)
{
    // An earlier version that was stopped halfway through the upgrade served from the new, empty
    // table and gave ids from 1 again. A row made then may hold the id of a row still waiting in
    // the old table, and the other tables (a scan's card, its images, its sends) name both by the
    // same id: finishing would drop the old row or mix the two. Someone has to part them by hand.
    const QString old = table + kBeforeUniqueIds;
    if (!tableExists(old) || !tableExists(table) || copiedAlready(table))
        return true;
    const QString list = columnList(old);
    // A row copied over before the stop holds the same values as the old one: the same row.
    auto st = prepare(QStringLiteral("SELECT id FROM (SELECT %3 FROM %1 EXCEPT SELECT %3 FROM %2) "
                                     "WHERE id IN (SELECT id FROM %2) ORDER BY id")
                          .arg(table, old, list)
                          .toUtf8()
                          .constData());
    QStringList ids;
    int clashes = 0;
    while (st->next()) {
        if (++clashes <= 20)
            ids << QString::number(st->integer(0));
    }
    if (clashes == 0)
        return true;
    if (clashes > ids.size())
        ids << QStringLiteral("and %1 more").arg(clashes - ids.size());
    m_failure
        = QStringLiteral(
              "table %1: an upgrade to unique ids that an earlier version cut short left rows in %2, and "
              "rows made in %1 since hold the same ids (%3). Nothing was changed, so that no row is lost. "
              "Keep a copy of the store, then give the newer rows in %1 ids that neither table holds and "
              "change every mention of them in the other tables to match (or delete them), and start again.")
              .arg(table, old, ids.join(QStringLiteral(", ")));
    return false;
}

bool ServerDatabase::copiedAlready(const QString &table)
{
    // The copy is one statement: one row of the new table that holds every value of its old row
    // means they all came over, and the earlier version went on serving from the new table. A
    // row missing there or holding other values was deleted or edited since, not left behind.
    // When no row is left as it was copied, nothing tells a finished copy from rows made anew.
    // A row made anew can also match an old one by chance (a label made again as it was), so the
    // copy must also have taken the new table's id sequence up to the old rows' highest id, which
    // rows counted from 1 again rarely reach.
    const QString old = table + kBeforeUniqueIds;
    const QString list = columnList(old);
    auto st = prepare(
        QStringLiteral("SELECT (SELECT count(*) FROM (SELECT %3 FROM %1 INTERSECT SELECT %3 FROM %2)) "
                       "> 0 AND coalesce((SELECT seq FROM sqlite_sequence WHERE name = '%1'), 0) "
                       ">= (SELECT max(id) FROM %2)")
            .arg(table, old, list)
            .toUtf8()
            .constData());
    return st->next() && st->integer(0) == 1;
}

bool ServerDatabase::fail()
{
    // Kept before the transaction is undone: the rollback's own message would take its place.
    m_failure = QString::fromUtf8(sqlite3_errmsg(m_db));
    return false;
}

bool ServerDatabase::rebuildWithUniqueIds(const QString &table, bool renamed)
{
    const QString old = table + kBeforeUniqueIds;
    const QString list = columnList(renamed ? old : table);
    // Without its transaction each step would stand alone, and a stop between them would leave
    // the rows apart from the table the server reads.
    Transaction transaction(*this);
    if (!transaction.begun())
        return fail();
    // Looked at again under the write lock: no row may have come since. A copy made before the
    // stop is not made again, which would bring back the rows deleted since.
    const bool copied = renamed && copiedAlready(table);
    if (renamed && !copied && !refuseClashingIds(table))
        return false;
    if (!renamed
        && (!exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(table, old).toUtf8().constData())
            || !exec(kSchema)))
        return fail();
    // Rows the earlier version made in the new table under ids no old row holds stay beside them.
    if ((!copied
         && !exec(QStringLiteral("INSERT INTO %1(%3) SELECT %3 FROM %2 WHERE id NOT IN (SELECT id FROM %1)")
                      .arg(table, old, list)
                      .toUtf8()
                      .constData()))
        || !exec(QStringLiteral("DROP TABLE %1").arg(old).toUtf8().constData())
        // The renamed table took its indexes along and dropped them with it.
        || !exec(kSchema) || !seedSequence(table) || !transaction.commit())
        return fail();
    qInfo().noquote() << QStringLiteral("Table %1 now keeps its ids unique (%2 columns kept)")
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
    return std::make_unique<SqlStatement>(m_db, sql);
}

bool ServerDatabase::exec(const char *sql)
{
    char *message = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        qWarning() << "SQL failed:" << (message ? message : "");
        sqlite3_free(message);
        return false;
    }
    return true;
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
}

ServerDatabase::Transaction::~Transaction()
{
    if (m_begun && !m_done)
        m_db.exec("ROLLBACK");
}

bool ServerDatabase::Transaction::commit()
{
    if (!m_begun || m_done)
        return false;
    m_done = true;
    return m_db.exec("COMMIT");
}
