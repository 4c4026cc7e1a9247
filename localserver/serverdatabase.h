#pragma once

#include "sqlstatement.h"

#include <QString>

#include <memory>
#include <mutex>

struct sqlite3;

// The server's SQLite store. One connection, used under one lock: every request holds the lock
// for its whole unit of work, so readers never see half a change.
class ServerDatabase
{
public:
    ServerDatabase() = default;
    ~ServerDatabase();
    ServerDatabase(const ServerDatabase &) = delete;
    ServerDatabase &operator=(const ServerDatabase &) = delete;

    bool open(const QString &path, QString *error);
    std::recursive_mutex &mutex() { return m_mutex; }

    std::unique_ptr<SqlStatement> prepare(const char *sql);
    bool exec(const char *sql);
    qint64 lastInsertId() const;
    int changes() const;

    // Groups the writes of one request; rolled back unless commit() was called. When it could
    // not begin (the write lock held elsewhere past the busy time-out) it commits and undoes
    // nothing: commit() fails, and the writes must not be made.
    class Transaction
    {
    public:
        explicit Transaction(ServerDatabase &db);
        ~Transaction();
        bool begun() const { return m_begun; }
        bool commit();

    private:
        ServerDatabase &m_db;
        bool m_begun = false;
        bool m_done = false;
    };

private:
    bool createSchema();
    bool keepIdsUnique();
    // renamed: the rows wait in "<table>_before_unique_ids" already, the new table made.
    bool rebuildWithUniqueIds(const QString &table, bool renamed);
    bool tableExists(const QString &table);
    // False, with the store's error set, when rows made after an upgrade of the table was cut
    // short hold ids of rows still waiting in the old table.
    bool refuseClashingIds(const QString &table);
    // True when the rows of "<table>_before_unique_ids" were copied into the new table already.
    bool copiedAlready(const QString &table);
    QString columnList(const QString &table);
    // Notes the failing statement's message as the store's error; false.
    bool fail();
    bool seedSequence(const QString &table);

    sqlite3 *m_db = nullptr;
    QString m_failure;
    std::recursive_mutex m_mutex;
};
