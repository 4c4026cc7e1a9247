#include "serverdatabase.h"

#include <QDebug>
#include <QFile>

#include <sqlite3.h>

namespace {

const char *const kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts(
    id INTEGER PRIMARY KEY, login TEXT NOT NULL UNIQUE, pwhash TEXT NOT NULL,
    fname TEXT NOT NULL DEFAULT '', lname TEXT NOT NULL DEFAULT '', sex INTEGER NOT NULL DEFAULT 0,
    birthday TEXT NOT NULL DEFAULT '', account TEXT NOT NULL DEFAULT '', functions TEXT,
    kvxversion INTEGER NOT NULL DEFAULT 1, vantraversion INTEGER NOT NULL DEFAULT 1,
    sentexpcount INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS cards(
    id INTEGER PRIMARY KEY, account INTEGER NOT NULL, name TEXT NOT NULL DEFAULT '',
    sex INTEGER NOT NULL DEFAULT 0, birthday TEXT NOT NULL DEFAULT '',
    comments TEXT NOT NULL DEFAULT '', label INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS cards_account ON cards(account);
CREATE TABLE IF NOT EXISTS labels(
    id INTEGER PRIMARY KEY, account INTEGER NOT NULL, isexp INTEGER NOT NULL,
    name TEXT NOT NULL DEFAULT '', color INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS scans(
    id INTEGER PRIMARY KEY, account INTEGER NOT NULL, card INTEGER NOT NULL,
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
    if (!createSchema()) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(m_db));
        return false;
    }
    return true;
}

bool ServerDatabase::createSchema()
{
    if (!exec(kSchema))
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
    m_db.exec("BEGIN IMMEDIATE");
}

ServerDatabase::Transaction::~Transaction()
{
    if (!m_done)
        m_db.exec("ROLLBACK");
}

bool ServerDatabase::Transaction::commit()
{
    m_done = true;
    return m_db.exec("COMMIT");
}
